#include "platform/ui/Language.h"
#include "platform/ui/ScreenFonts.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test executable runs with a Qt application (offscreen where no display is set), in Chinese as
// the program runs.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::useChineseLanguage(app);
    ui::useProgramFonts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
