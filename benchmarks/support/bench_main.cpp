#include "app/Startup.h"
#include "benchmarks/support/BenchSupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Benchmarks run with a Qt application, offscreen where no display is set, set up as the program sets
// itself up at start (its fonts, its language, the keys of its buttons), so they measure what runs.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    runStartRegistrations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
