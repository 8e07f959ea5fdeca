#include "tests/support/TestServer.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

// Every test executable runs with a Qt application (offscreen where no display is set), in Chinese as
// the program runs; started as its own server (tests/support/TestServer.h), it runs each test it is asked
// for in a process of its own.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], testserver::kServeOption) == 0)
        return serveTests(argc, argv);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
