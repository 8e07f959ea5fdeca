// The program as it starts, its login closed the moment it is on the screen, as she closes it while the
// printers are still being read, for the tests of a run that ends then. Usage: login_and_leave <program
// folder>. It writes one line, how many milliseconds the run took to end after the close, and exits with what
// the run ended with. The program's bound of a wait for the print service is KESTROVA_SERVICE_WAIT_MS
// milliseconds where that is set.

#include "app/ModulePubvar.h"
#include "app/Startup.h"
#include "platform/print/ServiceWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: login_and_leave <program folder>\n";
        return 2;
    }
    setProgramDir(QString::fromLocal8Bit(argv[1]));
    if (const int bound = qEnvironmentVariableIntValue("KESTROVA_SERVICE_WAIT_MS"); bound > 0)
        print::setServiceWaitLimit(bound);
    QElapsedTimer sinceClose;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmEnter") && w->isVisible()) {
                look.stop();
                sinceClose.start();
                w->close();
                return;
            }
    });
    look.start();
    const int ended = runProgram(app);
    std::cout << (sinceClose.isValid() ? sinceClose.elapsed() : -1) << std::endl;
    return ended;
}
