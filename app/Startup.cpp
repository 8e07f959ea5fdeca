#include "app/Startup.h"

#include "app/FrmEnter.h"
#include "app/Pictures.h"
#include "platform/ui/Language.h"
#include "platform/ui/ScreenFonts.h"

#include <QApplication>

int runProgram(QApplication& app) {
    app.setApplicationName(QStringLiteral("Kestrova票据打印软件"));
    app.setWindowIcon(programIcon());
    ui::useChineseLanguage(app);
    ui::useProgramFonts(app);
    // The login window is the first window; the run ends when the last window closes.
    auto* login = new FrmEnter;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return app.exec();
}
