#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

// Every test executable runs with a Qt application (offscreen where no display is set), in Chinese as
// the program runs.
int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
