// One print of a voucher window as a cashier makes it, in a process of its own, for the tests of a print
// made by another user than theirs and with another temporary folder (the process is started as that
// user, with that folder). Usage: print_as_cashier <program folder> <window> <mark>; with the folder
// alone it only opens its database and exits 0 where that can be done. It opens the window
// for its bank over the folder's database, fills it as the every-window fills do (the first box ending in
// the mark), prints it on the program's printer (pub().PrinterName: the first argument after the mark, or
// the default printer), answering the record question and any off-paper question yes, and writes one
// line "printed" or "not printed", then each message shown, its line ends written as "\n". The program's
// bound of a wait for the print service is KESTROVA_SERVICE_WAIT_MS milliseconds where that is set.

#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/ServiceWait.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() < 4) {
        std::fprintf(stderr, "usage: print_as_cashier <program folder> [<window> <mark> [printer]]\n");
        return 2;
    }
    setProgramDir(args[1]);
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn) {
        std::cout << "not printed\n" << error.toStdString() << std::endl;
        return 1;
    }
    if (args.size() == 2)
        return 0; // the folder alone: whether this user can print from it
    if (const int bound = qEnvironmentVariableIntValue("KESTROVA_SERVICE_WAIT_MS"); bound > 0)
        print::setServiceWaitLimit(bound);
    pub().CurrentUser = QStringLiteral("admin");
    pub().PrinterName = args.value(4);
    fillUnitWords();
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Ok;
    printEvenOffPaper(msgs);
    printEvenOverOthers(msgs);
    const QString window = args[2];
    bool printed = false;
    {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        if (!w) {
            std::cout << "not printed\nno window " << window.toStdString() << std::endl;
            return 1;
        }
        for (const everywindow::WindowCase& c : everywindow::cases())
            if (c.window == window) {
                everywindow::Fill fill = c.fill;
                fill[0].second += args[3];
                for (const auto& [name, text] : fill)
                    everywindow::fillBox(w.get(), name, text);
            }
        // An error number left by something unrelated must never be told as this print's reason.
        errno = EDOM;
        printed = w->printVoucher();
    }
    std::cout << (printed ? "printed" : "not printed") << '\n';
    for (const QString& t : msgs.texts())
        std::cout << QString(t).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString() << '\n';
    std::cout.flush();
    return 0;
}
