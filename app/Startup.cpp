#include "app/Startup.h"

#include "app/FrmEnter.h"
#include "app/ModulePubvar.h"
#include "app/Pictures.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/Language.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/WheelTurns.h"

#include <QApplication>
#include <csignal>

void setUpApplication(QApplication& app) {
    app.setApplicationName(ProgramTitle);
    app.setWindowIcon(programIcon());
    ui::useChineseLanguage(app);
    ui::useProgramFonts(app);
    ui::setMessageCaption(MessageTitle);
    ui::pressButtonsByPlainKeys();
    ui::wheelTurnsOnlyTheFocusedBox();
    // A write past the file size limit the program runs under fails, and is told as any failed write,
    // instead of ending the program with what the cashier has filled in.
    std::signal(SIGXFSZ, SIG_IGN);
}

int runProgram(QApplication& app) {
    setUpApplication(app);
    // The login window is the first window; the run ends when the last window closes.
    auto* login = new FrmEnter;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return app.exec();
}
