// The pointer on a button marks it: the button shows the desktop's hover while the pointer is on it, never
// the keyboard's focus frame, and the keyboard stays in the box the cashier is typing in. The mark is a look:
// every key, Space and Enter included, is the box's as if the pointer had never moved, through her input
// method first, and a key presses the button only where it holds the keyboard focus; the pointer leaving, a
// click elsewhere, Esc or the window losing the activation ends the mark.
#include "platform/ui/ImageButton.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/keyboard/PointerFocus.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with a name box, a date picker, the print button the pointer marks, and a box after it in the
// Tab order.
struct PrintWindow {
    PrintWindow() {
        name->setObjectName(u"name"_s);
        picker->setObjectName(u"picker"_s);
        after->setObjectName(u"after"_s);
        name->setGeometry(10, 10, 160, 24);
        picker->setGeometry(10, 40, 160, 24);
        print->setGeometry(200, 10, 60, 54);
        after->setGeometry(10, 80, 160, 24);
        print->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(name, picker);
        QWidget::setTabOrder(picker, print);
        QWidget::setTabOrder(print, after);
        QObject::connect(print, &QAbstractButton::clicked, &window, [this] { ++printed; });
        ui::markWithPointer(print);
        window.resize(300, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The pointer moves from the middle of `from` onto the print button, as the platform tells the window,
    // and rests there.
    void pointerOnto(QWidget* from) {
        const QPoint start = from->mapTo(&window, from->rect().center()), over = print->geometry().center();
        for (const QPoint at : {start, (start + over) / 2, over})
            QTest::mouseMove(window.windowHandle(), at);
        EXPECT_TRUE(ui::pointerMarks(print)) << "the pointer gave 打印 no mark";
    }
    // ... and on beyond it, never resting there.
    void pointerAcross(QWidget* from) {
        pointerOnto(from);
        QTest::mouseMove(window.windowHandle(), print->geometry().center() + QPoint(30, 40));
        EXPECT_FALSE(ui::pointerMarks(print));
    }
    // A click on the print button, as the platform tells the window.
    void clickPrint() {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, print->geometry().center());
    }
    // Whether the button is drawn with its focus frame: a line of the selection colour inside each edge.
    bool framed() const {
        QPixmap p(print->size());
        p.fill(Qt::white);
        print->render(&p);
        const QImage drawn = p.toImage();
        const QRgb mark = print->palette().color(QPalette::Highlight).rgb();
        const int in = ui::ImageButton::kMarkInset, w = drawn.width(), h = drawn.height();
        for (const QPoint at :
             {QPoint(in, h / 2), QPoint(w - 1 - in, h / 2), QPoint(w / 2, in), QPoint(w / 2, h - 1 - in)})
            if (drawn.pixel(at) != mark)
                return false;
        return true;
    }
    // The button as drawn now.
    QImage drawn() const {
        QPixmap p(print->size());
        p.fill(Qt::white);
        print->render(&p);
        return p.toImage();
    }
    // A plain tool button of the same picture and size as the style draws it, with the pointer on it or
    // not: how the desktop draws a button and its hover.
    QImage styleDraws(bool pointerOn) const {
        QToolButton plain;
        plain.setToolButtonStyle(Qt::ToolButtonIconOnly);
        plain.setIcon(print->icon());
        plain.setIconSize(print->iconSize());
        plain.resize(print->size());
        plain.setAttribute(Qt::WA_UnderMouse, pointerOn);
        QPixmap p(plain.size());
        p.fill(Qt::white);
        plain.render(&p);
        return p.toImage();
    }
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    ui::DatePicker* picker = new ui::DatePicker(&window);
    ui::ImageButton* print = new ui::ImageButton(&window);
    QLineEdit* after = new QLineEdit(&window);
    int printed = 0;
};

// What a widget hears of the keyboard: the keys that reach it, and its focus lost within its window (not
// as the window loses the activation).
struct Heard : QObject {
    QList<int> pressed, released;
    int left = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress)
            pressed << static_cast<QKeyEvent*>(e)->key();
        if (e->type() == QEvent::KeyRelease)
            released << static_cast<QKeyEvent*>(e)->key();
        if (e->type() == QEvent::FocusOut)
            left += static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason;
        return false;
    }
};

QString focusName() {
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : u"(none)"_s;
}

// The mark shows while the pointer is on 打印, drawn as the style draws the hover of a button the pointer is
// on, never with the frame the button shows with the keyboard focus (which promises that Space presses it),
// and the focus never leaves the box; the pointer leaving, a click elsewhere, Esc (which the box still
// hears), the window losing the activation and a click on 打印 (which prints) each end it, and the button
// looks as it did before.
TEST(PointerFocus, TheMarkShowsWhileThePointerIsOnTheButtonAndTheKeyboardStaysInTheBox) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> ends;
        const char* focus; // where the focus is then
        int printed = 0;
    } ways[] = {
        {"the pointer leaving",
         [](PrintWindow& w) { QTest::mouseMove(w.window.windowHandle(), w.after->geometry().center()); },
         "name"},
        {"a click elsewhere",
         [](PrintWindow& w) {
             QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, w.after->geometry().center());
         },
         "after"},
        {"Esc", [](PrintWindow&) { pressKey(Qt::Key_Escape); }, "name"},
        {"the window losing the activation and getting it back",
         [](PrintWindow& w) {
             testime::activateAnotherProgram();
             EXPECT_FALSE(ui::pointerMarks(w.print));
             w.window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&w.window));
         },
         "name"},
        {"a click on 打印", [](PrintWindow& w) { w.clickPrint(); }, "name", 1},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        PrintWindow w;
        Heard heard;
        w.name->installEventFilter(&heard);
        w.name->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(w.framed());
        const QImage plain = w.drawn();
        EXPECT_EQ(plain, w.styleDraws(false));
        w.pointerOnto(w.name);
        EXPECT_EQ(focusName(), u"name"_s);
        EXPECT_FALSE(w.framed()) << "the mark shows the keyboard's focus frame";
        EXPECT_EQ(w.drawn(), w.styleDraws(true)) << "the mark is not the style's hover";
        EXPECT_NE(w.drawn(), plain) << "the mark shows nothing";
        way.ends(w);
        afterEvents();
        EXPECT_FALSE(ui::pointerMarks(w.print));
        EXPECT_FALSE(w.framed());
        EXPECT_EQ(w.drawn(), plain);
        EXPECT_EQ(focusName(), QString::fromLatin1(way.focus));
        EXPECT_EQ(w.printed, way.printed);
        if (std::string_view(way.what) == "Esc") {
            EXPECT_TRUE(heard.pressed.contains(Qt::Key_Escape)) << "Esc taken from the box";
        }
        if (way.focus == std::string_view("name")) {
            EXPECT_EQ(heard.left, 0) << "the box was told it is left";
        }
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// What a key does in the box she was typing in, the pointer resting on 打印 or swept across it before the
// key or not: the box ends the same, the focus where the same key takes it, nothing pressed.
TEST(PointerFocus, TheKeysTypedOnTheMarkAreTheBoxsAsIfThePointerHadNeverMoved) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> before; // what the box holds, and where she is in it
        std::function<void()> keys;
    } cases[] = {
        {"a letter", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { typeAtPace(u"d"_s); }},
        {"a capital", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { typeAtPace(u"D"_s); }},
        {"Shift+Space", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] { pressKey(Qt::Key_Space, Qt::ShiftModifier); }},
        {"Ctrl+Space", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] { pressKey(Qt::Key_Space, Qt::ControlModifier); }},
        {"Left and a letter", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             pressKey(Qt::Key_Left);
             typeAtPace(u"x"_s);
         }},
        {"Backspace", [](QLineEdit* b) { b->setText(u"abc"_s); }, [] { pressKey(Qt::Key_Backspace); }},
        {"Delete",
         [](QLineEdit* b) {
             b->setText(u"abc"_s);
             b->setCursorPosition(1);
         },
         [] { pressKey(Qt::Key_Delete); }},
        {"a letter over a selection",
         [](QLineEdit* b) {
             b->setText(u"abc"_s);
             b->setSelection(1, 2);
         },
         [] { typeAtPace(u"x"_s); }},
        {"a letter and a Space", [](QLineEdit* b) { b->setText(u"Acme"_s); }, [] { typeAtPace(u"s Co"_s); }},
        {"a Space first", [](QLineEdit* b) { b->setText(u"Acme"_s); }, [] { typeAtPace(u" Trading Co"_s); }},
        {"a Space alone", [](QLineEdit* b) { b->setText(u"甲方"_s); }, [] { pressKey(Qt::Key_Space); }},
        {"Enter alone", [](QLineEdit* b) { b->setText(u"甲方"_s); }, [] { pressKey(Qt::Key_Return); }},
        {"Enter and a Space", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             pressKey(Qt::Key_Return);
             pressKey(Qt::Key_Space);
         }},
        {"Shift alone and a Space", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             pressKey(Qt::Key_Shift);
             pressKey(Qt::Key_Space);
         }},
        {"Tab and a letter", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             pressKey(Qt::Key_Tab);
             typeAtPace(u"7"_s);
         }},
        {"Shift+Tab and a letter", [](QLineEdit* b) { b->setText(u"abc"_s); },
         [] {
             pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
             typeAtPace(u"x"_s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString without;
        for (const char* pointer : {"", "the pointer resting on 打印", "the pointer across 打印"}) {
            SCOPED_TRACE(pointer);
            PrintWindow w;
            w.picker->setDate({2025, 6, 30});
            w.name->setFocus(Qt::OtherFocusReason);
            c.before(w.name);
            if (pointer == std::string_view("the pointer resting on 打印"))
                w.pointerOnto(w.name);
            else if (*pointer)
                w.pointerAcross(w.name);
            c.keys();
            afterEvents();
            const QString now = w.name->text() + u'|' + w.picker->text() + u'|' + w.after->text() + u'|' +
                                focusName() + u'|' + QString::number(w.printed);
            if (!*pointer)
                without = now;
            else
                EXPECT_EQ(now, without);
            EXPECT_EQ(w.printed, 0);
        }
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// A plain Space on the mark is a blank in the box, however it came: straight after the pointer came onto
// 打印, held down while she turns to another program where it comes up, or after the pointer moved onto
// 打印 while another program was in use; 打印 is not pressed, and the box is not told it is left. Space
// presses 打印 only where Tab took the keyboard there, the pointer resting on it or not: once, the focus
// staying on 打印.
TEST(PointerFocus, SpacePressesTheButtonOnlyWhereItHoldsTheKeyboardFocus) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> space;
    } ways[] = {
        {"on the mark",
         [](PrintWindow& w) {
             w.pointerOnto(w.name);
             pressKey(Qt::Key_Space);
             EXPECT_TRUE(ui::pointerMarks(w.print)) << "a key ended the mark";
         }},
        {"down on the mark, up in another program",
         [](PrintWindow& w) {
             w.pointerOnto(w.name);
             QTest::simulateEvent(w.window.windowHandle(), true, Qt::Key_Space, {}, u" "_s, false);
             EXPECT_FALSE(w.print->isDown());
             testime::activateAnotherProgram(); // where it comes up
             w.window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
         }},
        {"the pointer moved onto 打印 while another program was in use",
         [](PrintWindow& w) {
             testime::activateAnotherProgram();
             for (const QPoint at : {w.name->geometry().center(), w.print->geometry().center()})
                 QTest::mouseMove(w.window.windowHandle(), at);
             EXPECT_FALSE(ui::pointerMarks(w.print));
             w.window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
             pressKey(Qt::Key_Space);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        PrintWindow w;
        Heard heard;
        w.name->installEventFilter(&heard);
        w.name->setText(u"甲方"_s);
        w.name->setFocus();
        way.space(w);
        afterEvents();
        EXPECT_EQ(w.printed, 0);
        EXPECT_EQ(w.name->text(), u"甲方 "_s);
        EXPECT_EQ(focusName(), u"name"_s);
        EXPECT_EQ(heard.left, 0) << "the box was told it is left";
    }
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "the pointer resting on 打印" : "the pointer elsewhere");
        PrintWindow w;
        w.name->setText(u"甲方"_s);
        w.name->setFocus(Qt::TabFocusReason);
        if (marked)
            w.pointerOnto(w.name);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.print);
        pressKey(Qt::Key_Space);
        afterEvents();
        EXPECT_EQ(w.printed, 1);
        EXPECT_EQ(QApplication::focusWidget(), w.print);
        EXPECT_EQ(w.name->text(), u"甲方"_s);
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// "yifang" and Space commit 乙方 in 户名; the hand sweeps the pointer across 打印 (with no pause after the
// word, and with 1.5 s), or brings it to rest there and she turns to another program and back; "maoyi"
// and Space: the letters compose in 户名 through the input method, and the Space picks 贸易 there. The word
// picked by its number, the pointer resting on 打印, the Space after it is a blank in the box. Shift alone is
// her input method's switch to English as ever: "maoyi" after it is typed as letters. Nothing is pressed.
TEST(PointerFocus, AWordTypedOnTheMarkComposesInTheBox) {
    ui::ScopedScriptedMessages msgs;
    FakeInputMethod ime;
    ime.spell({{u"yifang"_s, {u"乙方"_s}}, {u"maoyi"_s, {u"贸易"_s}}});
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> pointer;
        bool shift = false;
        const char* ends = "乙方贸易";
        const char* keys = "yi ";
    } cases[] = {
        {"across at once", [](PrintWindow& w) { w.pointerAcross(w.name); }},
        {"across after 1.5 s",
         [](PrintWindow& w) {
             QTest::qWait(1500);
             w.pointerAcross(w.name);
         }},
        {"resting on 打印, another program and back",
         [](PrintWindow& w) {
             w.pointerOnto(w.name);
             testime::activateAnotherProgram();
             w.window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&w.window));
             EXPECT_EQ(focusName(), u"name"_s);
         }},
        {"resting on 打印, the word picked by its number and a Space",
         [](PrintWindow& w) { w.pointerOnto(w.name); }, false, "乙方贸易 ", "yi1 "},
        {"resting on 打印, Shift alone", [](PrintWindow& w) { w.pointerOnto(w.name); }, true, "乙方maoyi "},
        {"Shift alone, the pointer nowhere near", [](PrintWindow&) {}, true, "乙方maoyi "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintWindow w;
        w.name->setFocus(Qt::TabFocusReason);
        typeAtPace(u"yifang "_s, 120);
        ASSERT_EQ(w.name->text(), u"乙方"_s) << "the tests' input method did not spell";
        c.pointer(w);
        if (c.shift)
            pressKey(Qt::Key_Shift);
        typeAtPace(u"mao"_s, 120);
        EXPECT_EQ(focusName(), u"name"_s);
        EXPECT_EQ(ui::isComposing(w.name), !c.shift);
        typeAtPace(QString::fromLatin1(c.keys), 120);
        afterEvents();
        EXPECT_EQ(w.name->text(), QString::fromUtf8(c.ends));
        EXPECT_FALSE(ui::isComposing(w.name));
        EXPECT_EQ(w.printed, 0);
        if (c.shift)
            pressKey(Qt::Key_Shift); // Chinese again
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// A date typed into the picker and a part typed in two halves, the pointer across 打印 or resting there
// between them: the picker never left, so it ends no edit there ("1" of the month "11" is no January, "20"
// of the year 2026 no 2020), and it holds the date she typed, as without the pointer.
TEST(PointerFocus, ADateTypedOnTheMarkGoesOnInThePicker) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"2026-1", "1-05"}, {"20", "26-11-05"}, {"2026-11-0", "5"}, {"2026-0", "2-28"}};
    for (const auto& c : cases)
        for (const bool rests : {false, true}) {
            SCOPED_TRACE(std::string(c.before) + " | " + c.after +
                         (rests ? ", resting on 打印" : ", across"));
            PrintWindow w;
            w.picker->setDate({2025, 6, 30});
            w.name->setFocus();
            QTest::keyClick(w.name, Qt::Key_Tab);
            typeAtPace(QString::fromLatin1(c.before), 120);
            if (rests)
                w.pointerOnto(w.picker);
            else
                w.pointerAcross(w.picker);
            typeAtPace(QString::fromLatin1(c.after), 120);
            EXPECT_EQ(focusName(), u"picker"_s);
            pressKey(Qt::Key_Tab);
            afterEvents();
            const QString whole = QString::fromLatin1(c.before) + QString::fromLatin1(c.after);
            EXPECT_EQ(w.picker->shownDate(), QDate::fromString(whole, u"yyyy-M-d"_s));
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(w.printed, 0);
        }
}

// A picker holding a date no calendar has, the pointer across 打印 or resting on it, is judged when she
// goes on from the picker by Tab, or at a click on 打印 (which prints nothing then). The refusal is told
// once, and the focus is back in the picker.
TEST(PointerFocus, ADateRefusedIsJudgedWhenSheGoesOnFromThePicker) {
    ui::ScopedScriptedMessages msgs;
    const struct {
        const char* what;
        std::function<void(PrintWindow&)> goOn;
    } cases[] = {
        {"Tab", [](PrintWindow&) { pressKey(Qt::Key_Tab); }},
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
        w.pointerOnto(w.picker);
        c.goOn(w);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年2月没有31日，请重输！"_s});
        EXPECT_EQ(focusName(), u"picker"_s);
        EXPECT_EQ(w.printed, 0);
    }
}

} // namespace
