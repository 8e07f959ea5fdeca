// The keys that press a button of the program's windows and message boxes: a plain Space on the button, or
// Enter where the box makes a button its default; with Ctrl, Shift, Alt or Meta (the input method's and
// the desktop's own keys), repeated as a key is held, or Select, nothing is pressed.
#include "platform/ui/CheckBox.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Keys that press no button, each given to the window that holds the button with the focus.
const struct {
    const char* what;
    std::function<void(QWindow*)> keys;
} pressNothing[] = {
    {"Ctrl+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ControlModifier); }},
    {"Shift+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ShiftModifier); }},
    {"Meta+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::MetaModifier); }},
    {"Alt+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::AltModifier); }},
    {"Ctrl+Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return, Qt::ControlModifier); }},
    {"Shift+Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return, Qt::ShiftModifier); }},
    {"Select", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Select); }},
    // An Enter held down where the box opened under the cashier's fingers.
    {"a repeated Enter", [](QWindow* w) { QTest::simulateEvent(w, true, Qt::Key_Return, {}, {}, true); }},
};

// The record question that comes before a print ("是否保存记录", OK its default): its 取消 prints without a
// record, so neither of its buttons may be pressed by the input method's keys. None of them answers it; a
// plain Space answers with the button that has the focus, Enter with the default.
TEST(ButtonKeys, OnlyAPlainSpaceOrEnterAnswersAMessageBox) {
    ui::QtMessages messages;
    const struct {
        const char* what;
        QMessageBox::StandardButton focus;
        Qt::Key key;
        ui::Answer answer;
    } answers[] = {
        {"Space on 取消", QMessageBox::Cancel, Qt::Key_Space, ui::Answer::Cancel},
        {"Space on 确定", QMessageBox::Ok, Qt::Key_Space, ui::Answer::Ok},
        {"Enter", QMessageBox::Ok, Qt::Key_Return, ui::Answer::Ok},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        QString answeredBy;
        // Once she could have read it: a key in its first half second is no answer.
        whenMessageIsUp(ui::kReadingStartMs + 100, [&](QWidget* message) {
            auto* box = qobject_cast<QMessageBox*>(message);
            ASSERT_TRUE(box);
            box->button(a.focus)->setFocus();
            for (const auto& k : pressNothing) {
                k.keys(box->windowHandle());
                if (!box->isVisible()) {
                    answeredBy = QString::fromUtf8(k.what);
                    return;
                }
            }
            QTest::keyClick(box->windowHandle(), a.key);
            if (box->isVisible())
                box->done(QMessageBox::Retry);
        });
        const ui::Answer answer = messages.show(u"是否保存记录"_s, u"Kestrova票据打印"_s,
                                                ui::Buttons::OkCancel, ui::Icon::Question);
        EXPECT_TRUE(answeredBy.isEmpty()) << "answered by " << answeredBy.toStdString();
        if (answeredBy.isEmpty()) {
            EXPECT_EQ(answer, a.answer);
        }
    }
}

// A tick is a button too: a tick that prints (打印封口, a currency) keeps its state under the input
// method's keys, and a plain Space turns it.
TEST(ButtonKeys, OnlyAPlainSpaceTurnsATick) {
    QDialog window;
    auto* tick = new ui::CheckBox(u"打印封口"_s, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    tick->setFocus();
    for (const auto& k : pressNothing) {
        SCOPED_TRACE(k.what);
        k.keys(window.windowHandle());
        EXPECT_FALSE(tick->isSet());
    }
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(tick->isSet());
}

} // namespace
