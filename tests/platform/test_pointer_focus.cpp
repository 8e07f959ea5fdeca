// The focus the pointer gives a button is the pointer's, not the cashier's: the keys she types on are still
// meant for the box she was typing in. A key that types text, an arrow, Backspace or Delete typed while the
// button holds it goes back to that box, where the cursor and the selection were, through her input method
// (letters compose there and Space picks the word); only a plain Space as the first key presses the button,
// and Tab or a click goes on from it as from any focus.
#include "platform/ui/DatePicker.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PointerFocus.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with a name box, a date picker, the print button the pointer gives the focus to, and a box
// after it in the Tab order.
struct PrintWindow {
    PrintWindow() {
        name->setGeometry(10, 10, 160, 24);
        picker->setGeometry(10, 40, 160, 24);
        print->setGeometry(200, 10, 60, 54);
        after->setGeometry(10, 80, 160, 24);
        print->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(name, picker);
        QWidget::setTabOrder(picker, print);
        QWidget::setTabOrder(print, after);
        QObject::connect(print, &QAbstractButton::clicked, &window, [this] { ++printed; });
        ui::focusWithPointer(print);
        window.resize(300, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The pointer sweeps from the box across the print button and on beyond it, as the platform tells
    // the window; 打印 takes the focus on the way.
    void pointerCrosses(QWidget* from) {
        const QPoint start = from->mapTo(&window, from->rect().center());
        const QPoint over = print->geometry().center(), beyond = over + QPoint(30, 40);
        for (const QPoint at : {start, (start + over) / 2, over, beyond})
            QTest::mouseMove(window.windowHandle(), at);
        EXPECT_EQ(QApplication::focusWidget(), print);
    }
    // A click on the print button, as the platform tells the window.
    void clickPrint() {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, print->geometry().center());
    }
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    ui::DatePicker* picker = new ui::DatePicker(&window);
    ui::ImageButton* print = new ui::ImageButton(&window);
    QLineEdit* after = new QLineEdit(&window);
    int printed = 0;
};

void key(int k, Qt::KeyboardModifiers held = {}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), held);
}

// What a key does in the box she was typing in, the pointer crossing 打印 before it or not: the box ends
// the same, she is in it, and nothing is pressed.
TEST(PointerFocus, TheKeysTypedAfterThePointerGaveTheFocusActInTheBox) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> before; // what the box holds, and where she is in it
        std::function<void()> keys;
        const char* ends;
    } cases[] = {
        {"a letter", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { typeAtPace(u"d"_s); }, "abcd"},
        {"a capital", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { typeAtPace(u"D"_s); }, "abcD"},
        {"Shift+Space", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ShiftModifier); }, "abc "},
        {"Left and a letter", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             key(Qt::Key_Left);
             typeAtPace(u"x"_s);
         },
         "abxc"},
        {"Backspace", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { key(Qt::Key_Backspace); }, "ab"},
        {"Delete",
         [](QLineEdit* b) {
             b->setText(u"abc"_s);
             b->setCursorPosition(1);
         },
         [] { key(Qt::Key_Delete); }, "ac"},
        {"a letter over a selection",
         [](QLineEdit* b) {
             b->setText(u"abc"_s);
             b->setSelection(1, 2);
         },
         [] { typeAtPace(u"x"_s); }, "ax"},
    };
    for (const auto& c : cases)
        for (const bool crossed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (crossed ? ", the pointer across 打印" : ""));
            PrintWindow w;
            w.name->setFocus(Qt::OtherFocusReason);
            c.before(w.name);
            if (crossed)
                w.pointerCrosses(w.name);
            c.keys();
            afterEvents();
            EXPECT_EQ(w.name->text(), QString::fromUtf8(c.ends));
            EXPECT_EQ(QApplication::focusWidget(), w.name);
            EXPECT_EQ(w.printed, 0);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
}

// "yifang" and Space commit 乙方 in 户名; the hand sweeps the pointer across 打印, with no pause after the
// word and with 1.5 s; "maoyi" and Space: the letters compose in 户名 through the input method, and the
// Space picks 贸易 there. Nothing is pressed.
TEST(PointerFocus, AWordTypedAfterThePointerGaveTheFocusComposesInTheBox) {
    ui::ScopedScriptedMessages msgs;
    FakeInputMethod ime;
    ime.spell({{u"yifang"_s, {u"乙方"_s}}, {u"maoyi"_s, {u"贸易"_s}}});
    for (const int pause : {0, 1500}) {
        SCOPED_TRACE(pause);
        PrintWindow w;
        w.name->setFocus(Qt::TabFocusReason);
        typeAtPace(u"yifang "_s, 120);
        ASSERT_EQ(w.name->text(), u"乙方"_s) << "the tests' input method did not spell";
        QTest::qWait(pause);
        w.pointerCrosses(w.name);
        typeAtPace(u"mao"_s, 120);
        EXPECT_EQ(QApplication::focusWidget(), w.name);
        EXPECT_TRUE(ui::isComposing(w.name)) << "the letters are no composition in the box";
        typeAtPace(u"yi "_s, 120);
        afterEvents();
        EXPECT_EQ(w.name->text(), u"乙方贸易"_s);
        EXPECT_FALSE(ui::isComposing(w.name));
        EXPECT_EQ(w.printed, 0);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

// "2026-11-05" typed into the picker, the pointer across 打印, then Right and "11": the picker ends as it
// ends without the pointer's crossing, the focus in it, nothing pressed.
TEST(PointerFocus, ADateTypedOnAfterThePointerGaveTheFocusGoesOnInThePicker) {
    ui::ScopedScriptedMessages msgs;
    QString without;
    for (const bool crossed : {false, true}) {
        SCOPED_TRACE(crossed ? "the pointer across 打印" : "as she types it");
        PrintWindow w;
        w.picker->setDate({2025, 6, 30});
        w.name->setFocus();
        QTest::keyClick(w.name, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.picker);
        typeAtPace(u"2026-11-05"_s, 120);
        if (crossed)
            w.pointerCrosses(w.picker);
        key(Qt::Key_Right);
        typeAtPace(u"11"_s, 120);
        afterEvents();
        EXPECT_EQ(QApplication::focusWidget(), w.picker);
        EXPECT_EQ(w.printed, 0);
        if (!crossed)
            without = w.picker->text() + u' ' + w.picker->shownDate().toString(Qt::ISODate) + u' ' +
                      msgs.texts().join(u'|');
        else
            EXPECT_EQ(w.picker->text() + u' ' + w.picker->shownDate().toString(Qt::ISODate) + u' ' +
                          msgs.texts().join(u'|'),
                      without);
        msgs.clear();
    }
}

// A date part typed in two halves, the pointer across 打印 between them: the box was only crossed, so it
// ends no edit there ("1" of the month "11" is no January, "20" of the year 2026 no 2020) and the picker
// holds the date she typed, as without the crossing.
TEST(PointerFocus, APartTypedOnAfterThePointerGaveTheFocusIsTheWholePart) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"2026-1", "1-05"}, {"20", "26-11-05"}, {"2026-11-0", "5"}, {"2026-0", "2-28"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.after);
        PrintWindow w;
        w.picker->setDate({2025, 6, 30});
        w.name->setFocus();
        QTest::keyClick(w.name, Qt::Key_Tab);
        typeAtPace(QString::fromLatin1(c.before), 120);
        w.pointerCrosses(w.picker);
        typeAtPace(QString::fromLatin1(c.after), 120);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterEvents();
        const QString whole = QString::fromLatin1(c.before) + QString::fromLatin1(c.after);
        EXPECT_EQ(w.picker->shownDate(), QDate::fromString(whole, u"yyyy-M-d"_s));
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(w.printed, 0);
    }
}

// Crossed by the pointer, a picker holding a date no calendar has is judged when she goes on from 打印: by
// Tab to the box after it, or by a click on 打印 (which prints nothing then). The refusal is told once, and
// the focus is back in the picker.
TEST(PointerFocus, ABoxCrossedIsJudgedWhenSheGoesOnFromTheButton) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> goOn;
    } cases[] = {
        {"Tab", [](PrintWindow& w) { QTest::keyClick(w.print, Qt::Key_Tab); }},
        {"a click on 打印", [](PrintWindow& w) { w.clickPrint(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintWindow w;
        // 打印 prints only a date the picker holds, as a voucher's print does.
        QObject::disconnect(w.print, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(w.print, &QAbstractButton::clicked, &w.window, [&w] {
            if (w.picker->takeShown())
                ++w.printed;
        });
        w.picker->setDate({2025, 6, 30});
        w.name->setFocus();
        QTest::keyClick(w.name, Qt::Key_Tab);
        msgs.clear();
        typeAtPace(u"2026-02-31"_s, 120);
        w.pointerCrosses(w.picker);
        c.goOn(w);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年2月没有31日，请重输！"_s});
        EXPECT_EQ(QApplication::focusWidget(), w.picker);
        EXPECT_EQ(w.printed, 0);
    }
}

// The box the pointer crosses hears nothing of the crossing, and hears it is left once she presses 打印 (a
// plain Space as her first key, or a click there): once, before the button acts on the press, and never
// again as the window the print opens takes the focus.
TEST(PointerFocus, TheBoxCrossedHearsItIsLeftOnceAsSheCommitsToTheButton) {
    struct Heard : QObject {
        int left = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            left += e->type() == QEvent::FocusOut;
            return false;
        }
    };
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> press;
    } cases[] = {
        {"Space", [](PrintWindow& w) { QTest::keyClick(w.window.windowHandle(), Qt::Key_Space); }},
        {"a click on 打印", [](PrintWindow& w) { w.clickPrint(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintWindow w;
        Heard heard;
        w.name->installEventFilter(&heard);
        int leftAtThePress = -1;
        QObject::connect(w.print, &QAbstractButton::clicked, &w.window, [&] {
            leftAtThePress = heard.left;
            // The print's question takes the focus from the button.
            QWidget question(&w.window, Qt::Dialog);
            auto* answer = new QLineEdit(&question);
            question.show();
            QApplication::setActiveWindow(&question);
            answer->setFocus(Qt::ActiveWindowFocusReason);
            afterEvents();
        });
        w.name->setFocus();
        w.pointerCrosses(w.name);
        EXPECT_EQ(heard.left, 0);
        c.press(w);
        afterEvents();
        EXPECT_EQ(w.printed, 1);
        EXPECT_EQ(leftAtThePress, 1);
        EXPECT_EQ(heard.left, 1);
    }
}

// Only a plain Space as her first key after the pointer gave the focus presses 打印; a key that presses
// nothing (Ctrl+Space, Enter) leaves the focus there, and a plain Space after it is a blank she types into
// the box. Tab goes on from 打印 to the box after it, a click to the box clicked, as from any focus.
TEST(PointerFocus, OnlyAPlainSpaceAsTheFirstKeyPressesTheButton) {
    ui::ScopedScriptedMessages msgs;
    {
        PrintWindow w;
        w.name->setText(u"甲方"_s);
        w.name->setFocus();
        w.pointerCrosses(w.name);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(w.printed, 1);
        EXPECT_EQ(QApplication::focusWidget(), w.print);
        // Pressed, the focus there is hers: her next Space presses it again.
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(w.printed, 2);
        EXPECT_EQ(w.name->text(), u"甲方"_s);
    }
    for (const auto& [what, first] :
         {std::pair{"Ctrl+Space", Qt::Key_Space}, std::pair{"Enter", Qt::Key_Return}}) {
        SCOPED_TRACE(what);
        PrintWindow w;
        w.name->setText(u"甲方"_s);
        w.name->setFocus();
        w.pointerCrosses(w.name);
        QTest::keyClick(w.window.windowHandle(), first,
                        first == Qt::Key_Space ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), w.print);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(w.printed, 0);
        EXPECT_EQ(QApplication::focusWidget(), w.name);
        EXPECT_EQ(w.name->text(), u"甲方 "_s);
    }
    {
        PrintWindow w;
        w.name->setFocus();
        w.pointerCrosses(w.name);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.after);
        typeAtPace(u"x"_s);
        EXPECT_EQ(w.after->text(), u"x"_s);
        EXPECT_TRUE(w.name->text().isEmpty());
    }
    {
        PrintWindow w;
        w.name->setFocus();
        w.pointerCrosses(w.name);
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, w.after->geometry().center());
        EXPECT_EQ(QApplication::focusWidget(), w.after);
        typeAtPace(u"x"_s);
        EXPECT_EQ(w.after->text(), u"x"_s);
        EXPECT_TRUE(w.name->text().isEmpty());
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

} // namespace
