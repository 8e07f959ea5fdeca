// A box's refusal is told from one place: once the event that caused it is over, never inside another
// message, over a dialog, a composition or another window, nor between a press of the pointer and its
// release or while another program is in use, not while the cashier is still typing, moving the pointer or
// clicking (the keys she types after the one refused reach the boxes, and the message comes when she
// stops), and only while it is true.
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStyleHints>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with a count box, which refuses what makes no number, and a box after it.
struct CountWindow {
    CountWindow() {
        count->setObjectName(u"Txt_Sheet"_s);
        count->setGeometry(0, 0, 120, 24);
        next->setGeometry(0, 30, 120, 24);
        ui::NumberBox::attach(count, 10, u"输入的票据张数必须是数据型数据，请重输!"_s, u"进帐单"_s);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QLineEdit* count = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
};

TEST(Refusals, TheMessageWaitsUntilTheCashierStopsTypingAndNoKeyIsLost) {
    ui::ScopedScriptedMessages msgs;
    CountWindow w;
    w.count->setFocus();
    // Typed at a cashier's pace: the stray key is refused with a beep where it was typed, the keys after
    // it land where the focus is, and nothing is told while she types.
    const int beeps = msgs.beeps;
    typeAtPace(u"2x"_s);
    QTest::keyClick(w.count, Qt::Key_Tab);
    typeAtPace(u"甲方"_s);
    EXPECT_EQ(w.count->text(), u"2"_s);
    EXPECT_EQ(w.next->text(), u"甲方"_s);
    EXPECT_EQ(msgs.beeps - beeps, 1);
    EXPECT_TRUE(msgs.shown.isEmpty()) << "said while the cashier types";
    EXPECT_TRUE(ui::refusalWaiting(w.count));
    // She stops: told once, and the focus is back in the box that refused.
    QTest::qWait(2 * ui::typingPause());
    EXPECT_EQ(msgs.texts(), QStringList{u"输入的票据张数必须是数据型数据，请重输!"_s});
    EXPECT_EQ(msgs.shown[0].caption, u"进帐单"_s);
    EXPECT_EQ(QApplication::focusWidget(), w.count);
    EXPECT_FALSE(ui::refusalWaiting());
}

// A refusal is judged again before it is told: a box that has since taken what she typed is told
// nothing, and one whose own judge no longer refuses it neither.
TEST(Refusals, WhatABoxNoLongerRefusesIsNotTold) {
    ui::ScopedScriptedMessages msgs;
    CountWindow w;
    w.count->setFocus();
    typeAtPace(u"2x3"_s); // the x refused, the 3 typed on: the box holds the number she typed
    afterEvents();
    EXPECT_EQ(w.count->text(), u"23"_s);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    // A refusal that rests on another box: told only while that still makes it one.
    bool stillWrong = true;
    ui::sayWhy(w.next, u"甲"_s, {}, {}, [&] { return stillWrong; });
    stillWrong = false;
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty());
    ui::sayWhy(w.next, u"乙"_s, {}, {}, [&] { return stillWrong; });
    stillWrong = true;
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{u"乙"_s});
}

// No refusal is lost to another: refusals of two boxes in one turn of the event loop, or of two windows,
// are each told in turn; a box refusing anew before it is told is told what it refuses now.
TEST(Refusals, EachBoxsRefusalIsToldInTurnAndNoneIsLost) {
    ui::ScopedScriptedMessages msgs;
    CountWindow w, other;
    ui::sayWhy(w.count, u"甲"_s);
    ui::sayWhy(other.count, u"丙"_s);
    ui::sayWhy(w.next, u"乙"_s);
    ui::sayWhy(w.next, u"丁"_s); // the same box again: what it refuses now
    afterEvents();
    EXPECT_EQ(msgs.texts(), (QStringList{u"甲"_s, u"丙"_s, u"丁"_s}));
    EXPECT_EQ(w.window.focusWidget(), w.next);
}

// A date part no calendar has ("0" of 2-30) is refused at its key, and the picker shows what was typed: the
// keys the cashier types on before she is told make no other date of what is left. Tab keeps her in the
// picker, which holds no date; a letter typed there is refused with a beep, never typed into a message box,
// and the message comes once she stops, with the focus in the picker and the day she got wrong selected.
// Digits typed there are the day typed again, as the message would ask: the refusal, no longer true, is
// never told.
TEST(Refusals, KeysTypedAfterARefusedDatePartMakeNoOtherDate) {
    ui::ScopedScriptedMessages msgs;
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new ui::DatePicker(&window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(0, 0, 120, 24);
    picker->setGeometry(0, 30, 120, 24);
    after->setGeometry(0, 60, 120, 24);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool retyped : {false, true}) {
        SCOPED_TRACE(retyped ? "the day typed again" : "a letter typed");
        picker->setDate({2025, 1, 31});
        msgs.clear();
        msgs.beeps = 0;
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        for (const QChar k : u"2026-2-30"_s)
            QTest::keyClicks(QApplication::focusWidget(), QString(k));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), retyped ? u"05"_s : u"a"_s);
        EXPECT_TRUE(msgs.shown.isEmpty()) << "said while the cashier types";
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), retyped ? u"2026-02-05"_s : u"2026-02-30"_s);
        EXPECT_EQ(picker->shownDate().isValid(), retyped);
        EXPECT_EQ(msgs.beeps, retyped ? 0 : 1);
        EXPECT_TRUE(after->text().isEmpty());
        QTest::qWait(2 * ui::typingPause());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        if (retyped) {
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(picker->shownDate(), QDate(2026, 2, 5));
            continue;
        }
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年2月没有30日，请重输！"_s});
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), u"30"_s); // the day got wrong
    }
}

namespace {

// A key as the platform hands it to the widget with the focus, at `at` on its clock.
void fromThePlatform(QEvent::Type type, Qt::Key key, bool repeat, quint64 at) {
    QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
    e.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(QApplication::focusWidget(), &e);
}

} // namespace

// The Return that answers a refusal closes the message as it goes down; the desktop hands what follows of
// that key to the window the keyboard goes back to: its release, and its repeats where she holds it a
// moment (marked as repeats, or, where the platform missed the mark, a release and a press at the one
// time). There it is no key of the refused part: an Enter reaching the picker told the month 13 again,
// and her digits went into that second message, lost. However soon after her answer she types the month
// again, it is the month, and the refusal is told once.
TEST(Refusals, TheKeyThatAnsweredAMessageIsNoKeyOfTheBoxUnderIt) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new ui::DatePicker(&window);
    before->setGeometry(0, 0, 120, 24);
    picker->setGeometry(0, 30, 120, 24);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    enum class After { Release, Repeats, UnmarkedRepeat };
    for (const After after : {After::Release, After::Repeats, After::UnmarkedRepeat})
        for (const int gap : {120, 300, 450}) {
            SCOPED_TRACE(testing::Message() << "after " << int(after) << ", her digits " << gap << " ms later");
            ModalMessages msgs(3000);
            msgs.likeADesktop = true;
            picker->setDate({2025, 1, 15});
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            for (const QChar k : u"2026-13"_s)
                QTest::keyClicks(QApplication::focusWidget(), QString(k));
            whenMessageIsUp(700, [](QWidget* message) {
                QTest::simulateEvent(message->windowHandle(), true, Qt::Key_Return, {}, {}, false);
            });
            afterEvents();
            ASSERT_EQ(msgs.shown.size(), 1);
            ASSERT_TRUE(msgs.shown[0].byKey);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            quint64 at = 1000;
            if (after == After::Repeats)
                for (int i = 0; i < 3; ++i, at += 40) {
                    fromThePlatform(QEvent::KeyRelease, Qt::Key_Return, true, at);
                    fromThePlatform(QEvent::KeyPress, Qt::Key_Return, true, at);
                }
            if (after == After::UnmarkedRepeat) {
                fromThePlatform(QEvent::KeyRelease, Qt::Key_Return, false, at);
                fromThePlatform(QEvent::KeyPress, Qt::Key_Return, false, at);
                at += 40;
            }
            fromThePlatform(QEvent::KeyRelease, Qt::Key_Return, false, at);
            sheWaits(gap);
            typeAtPace(u"04"_s);
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，没有13月，请重输！"_s});
            EXPECT_EQ(msgs.keysToMessages(), QStringList{u"日期不对，没有13月，请重输！: Return"_s}); // her answer
            EXPECT_EQ(picker->shownDate(), QDate(2026, 4, 15)) << picker->text().toStdString();
        }
}

// What refuses while a message is open waits until it has closed, then is told in its turn; the same
// refusal of a box said again before it is told is told once.
TEST(Refusals, NoMessageOpensInsideAnother) {
    ModalMessages msgs;
    CountWindow w;
    w.count->setFocus();
    msgs.alsoWhileOpen = [&] { ui::sayWhy(w.next, u"乙"_s); };
    ui::sayWhy(w.count, u"甲"_s);
    ui::sayWhy(w.count, u"甲"_s);
    EXPECT_TRUE(msgs.shown.isEmpty()) << "said before the event is over";
    afterEvents();
    EXPECT_EQ(msgs.texts(), (QStringList{u"甲"_s, u"乙"_s}));
    EXPECT_EQ(msgs.deepest, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.next);
    // A question open (the record question, a message of the program's own) holds a refusal back too.
    msgs.clear();
    msgs.alsoWhileOpen = [&] { typeKeys(w.count, u"x"_s); };
    ui::messages().show(u"是否保存记录"_s, u"进帐单"_s, ui::Buttons::YesNo, ui::Icon::Question);
    EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
    afterEvents();
    EXPECT_EQ(msgs.texts(), (QStringList{u"是否保存记录"_s, u"输入的票据张数必须是数据型数据，请重输!"_s}));
    EXPECT_EQ(msgs.deepest, 1);
}

// Nor is a refusal told over another window of the program that holds the cashier (a dialog opened
// over the box's window) or over a composition she has open: it waits until that is over, and is told
// then. What she is still typing is not judged while she is in another window: she comes back to it.
TEST(Refusals, ARefusalWaitsForADialogACompositionAndTheWindow) {
    ui::ScopedScriptedMessages msgs;
    CountWindow w;
    w.count->setFocus();
    QStringList whileDialogOpen;
    QDialog dialog(&w.window);
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(w.count, Qt::Key_X); // refused as the dialog opens
        QTest::qWait(3 * ui::typingPause());
        afterEvents();
        whileDialogOpen = msgs.texts();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(whileDialogOpen.isEmpty()) << whileDialogOpen.join(u'|').toStdString();
    QApplication::setActiveWindow(&w.window); // as the desktop makes it, the dialog gone
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{u"输入的票据张数必须是数据型数据，请重输!"_s});

    msgs.clear();
    FakeInputMethod ime;
    QTest::keyClick(w.count, Qt::Key_X);
    w.next->setFocus();
    ime.compose(u"huokuan"_s);
    QTest::qWait(3 * ui::typingPause());
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << "told over the composition";
    EXPECT_EQ(QApplication::focusWidget(), w.next);
    ime.choose(u"货款"_s);
    afterEvents();
    EXPECT_EQ(w.next->text(), u"货款"_s);
    EXPECT_EQ(msgs.texts(), QStringList{u"输入的票据张数必须是数据型数据，请重输!"_s});
    EXPECT_EQ(QApplication::focusWidget(), w.count);

    msgs.clear();
    auto* decimal = new QLineEdit(&w.window);
    decimal->setGeometry(0, 60, 120, 24);
    decimal->show();
    ui::NumberBox::attach(decimal, 10, u"应是数据，请重输!"_s, u"收费凭证"_s);
    decimal->setFocus();
    typeAtPace(u"."_s);
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << "judged while she is in another window";
    QApplication::setActiveWindow(&w.window);
    EXPECT_EQ(QApplication::focusWidget(), decimal);
    typeAtPace(u"5"_s);
    QTest::keyClick(decimal, Qt::Key_Tab);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(decimal->text(), u".5"_s);
}

// A box gone, or whose window closed, before its refusal is told is told of no more.
TEST(Refusals, NothingIsToldOfABoxThatIsGone) {
    ui::ScopedScriptedMessages msgs;
    {
        CountWindow w;
        typeKeys(w.count, u"x"_s); // told once the typing is over
        EXPECT_EQ(msgs.shown.size(), 1);
        msgs.clear();
        QTest::keyClick(w.count, Qt::Key_X);
        w.window.close();
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        w.window.show();
        QTest::keyClick(w.count, Qt::Key_X);
        EXPECT_TRUE(ui::refusalWaiting(w.count));
    }
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_FALSE(ui::refusalWaiting());
}

// The pointer is the cashier going on, not her pause. After a key the count box refused: while she moves
// the pointer nothing is told, and it comes once she rests; while she holds a button down nothing is told,
// and it comes once she rests after letting go in the box; a click into the next box, or a double click
// there, tells nothing before she has rested after it (her keys there come at once); while another program
// holds the activation it waits for her to come back, and then for her to rest. Each time it is told once,
// the focus back in the box that refused.
TEST(Refusals, ThePointerIsTheCashierGoingOn) {
    const int pause = ui::typingPause();
    const auto press = [](QWidget* on) {
        QTest::mousePress(on->window()->windowHandle(), Qt::LeftButton, {},
                          on->mapTo(on->window(), QPoint(4, 4)));
    };
    const auto release = [](QWidget* on) {
        QTest::mouseRelease(on->window()->windowHandle(), Qt::LeftButton, {},
                            on->mapTo(on->window(), QPoint(4, 4)));
    };
    const struct {
        const char* what;
        std::function<void(CountWindow&)> meanwhile; // nothing may be told while she does this
        std::function<void(CountWindow&)> then;      // it is told once she has done this
    } cases[] = {
        {"the pointer moving",
         [pause](CountWindow& w) {
             for (int step = 0; step * 100 < 2 * pause; ++step) {
                 QTest::mouseMove(w.window.windowHandle(), QPoint(10 + 5 * step, 40));
                 QTest::qWait(100);
             }
         },
         [pause](CountWindow&) { QTest::qWait(2 * pause); }},
        {"a button held down",
         [pause, press](CountWindow& w) {
             press(w.count);
             QTest::qWait(2 * pause);
         },
         [pause, release](CountWindow& w) {
             release(w.count);
             QTest::qWait(2 * pause);
         }},
        {"a click into the next box",
         [pause, press, release](CountWindow& w) {
             press(w.next);
             release(w.next);
             QTest::qWait(pause / 2); // her first key there would come now
         },
         [pause](CountWindow&) { QTest::qWait(2 * pause); }},
        {"a double click into the next box",
         [pause](CountWindow& w) {
             QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {},
                                w.next->mapTo(&w.window, QPoint(4, 4)));
             QTest::qWait(pause / 2);
         },
         [pause](CountWindow&) { QTest::qWait(2 * pause); }},
        {"another program in use",
         [pause](CountWindow& w) {
             testime::activateAnotherProgram();
             QTest::qWait(2 * pause);
             // Back, by a key or a click there.
             w.window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&w.window));
             QTest::qWait(pause / 2);
         },
         [pause](CountWindow&) { QTest::qWait(2 * pause); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScopedScriptedMessages msgs;
        CountWindow w;
        w.count->setFocus();
        QTest::keyClicks(w.count, u"x"_s);
        c.meanwhile(w);
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she goes on";
        c.then(w);
        EXPECT_EQ(msgs.texts(), QStringList{u"输入的票据张数必须是数据型数据，请重输!"_s});
        EXPECT_EQ(QApplication::focusWidget(), w.count);
        afterEvents();
        EXPECT_EQ(msgs.shown.size(), 1);
    }
}

// Where the desktop's double-click interval is longer than its typing pause, a refusal waits it out after
// each click as well: it never opens between the two clicks of a double click, where the second would land
// on the message. Told once the interval after her last click is over, the focus back in the box.
TEST(Refusals, ARefusalWaitsOutTheDoubleClickInterval) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const struct Desktop {
        explicit Desktop(QStyleHints* hints) : hints(hints), interval(hints->mouseDoubleClickInterval()) {
            ui::setTypingPause(150);
            hints->setMouseDoubleClickInterval(900);
        }
        ~Desktop() {
            ui::setTypingPause(-1);
            hints->setMouseDoubleClickInterval(interval);
        }
        QStyleHints* hints;
        int interval;
    } desktop(hints);
    ui::ScopedScriptedMessages msgs;
    CountWindow w;
    w.count->setFocus();
    QTest::keyClicks(w.count, u"x"_s);
    const QPoint at = w.next->mapTo(&w.window, QPoint(4, 4));
    for (const char* click : {"the first click", "the second click"}) {
        SCOPED_TRACE(click);
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(500); // her pause over, the interval not
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told within the double-click interval";
    }
    QTest::qWait(800);
    EXPECT_EQ(msgs.texts(), QStringList{u"输入的票据张数必须是数据型数据，请重输!"_s});
    EXPECT_EQ(QApplication::focusWidget(), w.count);
}

} // namespace
