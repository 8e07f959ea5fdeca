#include "app/FrmMain.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// On a narrow screen the status bar's greeting gives way (its whole text in the tip), so the panels
// after it, the web address last, stay whole.
TEST(MainWindowScreen, NarrowStatusBarKeepsTheAddressWhole) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = QStringLiteral("admin");
    FrmMain m;
    m.resize(800, 600);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    auto* greeting = m.findChild<QLabel*>(QStringLiteral("Panel6"));
    auto* address = m.findChild<QLabel*>(QStringLiteral("Panel7"));
    ASSERT_TRUE(greeting && address);
    EXPECT_GE(address->width(), address->sizeHint().width());
    EXPECT_LE(address->geometry().right(), m.width());
    EXPECT_EQ(greeting->toolTip(), greeting->text());
    EXPECT_EQ(greeting->text(), QStringLiteral("欢迎使用Kestrova票据打印软件"));
}
