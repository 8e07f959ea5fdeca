#include "platform/ui/ComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// A typed text is never a pick, even when it ends (Enter, or the focus leaving) on an entry's text; a
// pick from the list is one.
TEST(ComboBox, TypingAnEntrysTextIsNoPick) {
    QWidget window;
    auto* box = new ui::ComboBox(&window);
    auto* other = new QPushButton(&window);
    box->addItems({QStringLiteral("Epson"), QStringLiteral("HP")});
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy chosen(box, &ui::ComboBox::chosen);
    QSignalSpy changed(box, &ui::ComboBox::changed);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("HP"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Epson"));
    other->setFocus();
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(changed.count(), 7); // one a keystroke
    EXPECT_EQ(box->text(), QStringLiteral("Epson"));

    box->pick(QStringLiteral("HP"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("HP"));
}
