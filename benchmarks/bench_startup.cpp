// Start-up to a shown login window, and a login to a shown main window with the whole bank tree.
#include "app/FrmEnter.h"
#include "app/ModulePubvar.h"
#include "benchmarks/support/BenchSupport.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_StartupToLoginShown(benchmark::State& state) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs; // a machine without a printer would otherwise wait for an OK
    for (auto _ : state) {
        auto* login = new FrmEnter;
        login->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(login->isVisible());
        state.PauseTiming();
        delete login;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToLoginShown)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LoginToMainShown(benchmark::State& state) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    for (auto _ : state) {
        state.PauseTiming();
        auto* login = new FrmEnter;
        login->show();
        // The printers are read while it shows; she logs in with them.
        QElapsedTimer reading;
        reading.start();
        while (!login->printersTaken() && reading.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();

        login->login();
        QApplication::processEvents();
        QMainWindow* main = login->mainWindow();
        if (!main ||
            main->findChild<QTreeWidget*>(QStringLiteral("ctList_Manage"))->topLevelItemCount() == 0) {
            state.SkipWithError("the login did not open the main window with its tree");
            break;
        }

        state.PauseTiming();
        delete main;
        delete login;
        pub().Conn = openConnection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoginToMainShown)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
