#include "app/Startup.h"

#include "app/FrmEnter.h"
#include "app/ModulePubvar.h"
#include "app/Pictures.h"
#include "app/WindowPlacement.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/ProgramContext.h"
#include "platform/ui/Language.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/AccessibleBoxes.h"
#include "platform/ui/keyboard/ButtonKeys.h"
#include "platform/ui/keyboard/WheelTurns.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <csignal>
#include <signal.h>

namespace {

// What the engine needs of the program: its shared values, its database and the windows it holds.
engine::ProgramContext programContext() {
    engine::ProgramContext c;
    c.programDir = [] { return programDir(); };
    c.connection = [] { return pub().Conn.get(); };
    c.runSql = [](const QString& statement, const QVariantList& params) { return runSql(statement, params); };
    c.openCursor = [](const QString& statement, const QVariantList& params) {
        return openCursor(statement, params);
    };
    c.showSqlError = [](const QString& error) { showSqlError(error); };
    c.user = [] { return pub().CurrentUser; };
    c.bank = [] { return pub().CurrentBank; };
    c.printer = [] { return pub().PrinterName; };
    c.slipFromCheque = [](engine::DepositSlip slip, int source) {
        (slip == engine::DepositSlip::One ? pub().ReckoningFromCheck : pub().ReckonFromCheck) = 1;
        pub().CheckSource = source;
    };
    c.createWindow = [](const QString& name, QWidget* parent) { return createWindow(name, parent); };
    c.printPicture = [] { return toolbarIcon(QStringLiteral("set_print")); };
    c.windowRoom = LaidOutScreenWidth - tw(PaneLeftTwips + NodeWindowIndent) - 2 * WindowBorderPixels;
    return c;
}

} // namespace

void setUpApplication(QApplication& app) {
    app.setApplicationName(ProgramTitle);
    app.setWindowIcon(programIcon());
    ui::useChineseLanguage(app);
    ui::useProgramFonts(app);
    ui::setMessageCaption(MessageTitle);
    engine::setProgramContext(programContext());
    ui::pressButtonsByPlainKeys();
    // What an on-screen keyboard or a screen reader writes into a box is judged as an input method's text.
    ui::judgeAccessibleEdits();
    ui::wheelTurnsOnlyTheFocusedBox();
    // A write past the file size limit the program runs under fails, and is told as any failed write,
    // instead of ending the program with what the cashier has filled in. The signal is caught rather than
    // ignored: a program started from here (a calculator, the desktop's opener of a document) then begins
    // with its default, since a caught signal, unlike an ignored one, does not outlive the start.
    struct sigaction caught {};
    caught.sa_handler = [](int) {};
    sigemptyset(&caught.sa_mask);
    sigaction(SIGXFSZ, &caught, nullptr);
}

int runProgram(QApplication& app) {
    setUpApplication(app);
    // The login window is the first window; the run ends when the last window closes.
    auto* login = new FrmEnter;
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return app.exec();
}
