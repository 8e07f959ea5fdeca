#include "ChequeFixture.h"

#include <QTest>

// The stub's date boxes are narrow: with the cursor after the last digit, the first digit must still be
// in sight (a box too narrow for its font scrolls it out and the stub reads "026").
TEST_F(ChequeTest, DateBoxesShowEveryDigit) {
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    for (const char* name : {"Txt_Year", "Txt_Month", "Txt_Day"}) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->end(false);
        EXPECT_EQ(b->cursorPositionAt(QPoint(4, b->height() / 2)), 0) << name;
        EXPECT_GE(b->font().pointSizeF(), 6) << name;
    }
}
