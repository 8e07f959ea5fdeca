#include "platform/ui/boxes/UpDown.h"

#include <QTest>
#include <gtest/gtest.h>

// A narrow up-down control beside its box: the arrows fill it, clicks on either half step, and typing
// changes nothing (it shows no text to type into).
TEST(UpDown, ArrowsFillTheNarrowControlAndOnlyStep) {
    QWidget window;
    auto* u = new ui::UpDown(&window);
    u->setRange(-4000, 4000);
    u->setGeometry(10, 10, 24, 21);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(u, Qt::LeftButton, {}, QPoint(4, 3));
    EXPECT_EQ(u->value(), 1);
    QTest::mouseClick(u, Qt::LeftButton, {}, QPoint(4, 18));
    QTest::mouseClick(u, Qt::LeftButton, {}, QPoint(20, 18));
    EXPECT_EQ(u->value(), -1);

    u->setFocus();
    QTest::keyClick(u, Qt::Key_Up);
    EXPECT_EQ(u->value(), 0);
    QTest::keyClicks(u, QStringLiteral("57"));
    QTest::keyClick(u, Qt::Key_Return);
    EXPECT_EQ(u->value(), 0);
}
