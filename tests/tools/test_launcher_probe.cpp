#include <QByteArray>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

// What tests/launcher/Launcher.cmake runs through the tests' launcher and server: a test that ends as its
// environment asks, and says the folder it runs in, so that an entry run by the server can be seen to take
// its caller's environment and folder and to end as its test did. Run as any entry, it passes.
TEST(LauncherProbe, EndsAsItsEnvironmentAsks) {
    const QByteArray asked = qgetenv("KESTROVA_LAUNCHER_PROBE");
    std::printf("probe runs in %s\n", qPrintable(QDir::currentPath()));
    std::fflush(stdout);
    if (asked == "fail")
        FAIL() << "failed as asked";
    if (asked == "abort")
        std::abort();
    if (asked == "exit")
        std::exit(7);
}
