#include "platform/ui/ComboBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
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

// Typing never writes more than was typed: the change reports every text typed key by key or committed by
// an input method, also the one that spells out an entry whole, so what the boxes the list feeds hold
// always matches what the list shows.
TEST(ComboBox, ATypedTextIsWhatWasTypedAndItsChangeReportsIt) {
    QWidget window;
    auto* box = new ui::ComboBox(&window);
    box->addItems({QStringLiteral("Epson Stylus"), QString::fromUtf8("甲方公司")});
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QSignalSpy changed(box, &ui::ComboBox::changed);
    const auto typeKeyByKey = [box](const QStringList& keys) {
        for (const QString& k : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, k);
            QApplication::sendEvent(box->lineEdit(), &press);
        }
    };
    const auto commitByInputMethod = [box](const QStringList& words) {
        for (const QString& w : words) {
            QInputMethodEvent commit;
            commit.setCommitString(w);
            QApplication::sendEvent(box->lineEdit(), &commit);
        }
    };
    const struct {
        QStringList pieces;
        bool inputMethod;
    } cases[] = {{{"E", "p", "s"}, false},
                 {QStringLiteral("Epson Stylus").split(QString(), Qt::SkipEmptyParts), false},
                 {QStringLiteral("epson stylus").split(QString(), Qt::SkipEmptyParts), false},
                 {QString::fromUtf8("甲方公司").split(QString(), Qt::SkipEmptyParts), false},
                 {{QString::fromUtf8("甲方"), QString::fromUtf8("公司")}, true}};
    for (const auto& c : cases) {
        const QString typed = c.pieces.join(QString());
        SCOPED_TRACE(typed.toStdString());
        box->lineEdit()->clear();
        changed.clear();
        c.inputMethod ? commitByInputMethod(c.pieces) : typeKeyByKey(c.pieces);
        EXPECT_EQ(box->text(), typed);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last()[0].toString(), typed);
    }
}
