// The print button from the keyboard and on the screen, in every voucher window. 打印 is pressed from the
// keyboard only where Tab took the keyboard there, and only by a plain Space. The pointer resting on it
// marks it and nothing else: every key is her box's then, a plain Space too. Ctrl+Space and Shift+Space
// are the input method's own keys, Meta+Space and Alt+Space the desktop's; no window makes Enter press it;
// Select, a Space held down and the end of a Space pressed elsewhere press nothing either. The button shows
// the keyboard focus with a frame that stays clear of its picture, and the pointer's mark as the desktop
// draws a hover, never with that frame; the mark goes as the pointer leaves, at a click elsewhere, Esc or the
// window losing the activation. Only a real move of the pointer marks it, the one that brings the pointer in
// from outside the window too, and none while the cashier is picking a word with the input method; the
// keyboard never leaves her box for it.
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/PointerFocus.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class PrintButton : public EveryWindowPrinting {
  protected:
    qsizetype storedRows(const engine::VoucherDesign& d) {
        if (d.history.table.isEmpty())
            return 0;
        return prog.scalar(u"SELECT count(*) FROM \"%1\""_s.arg(d.history.table)).toLongLong();
    }
};

// A key going down or coming up as the platform hands it to the window; `repeat`: one of the repeats of a
// key held down.
void press(QWindow* window, int key, Qt::KeyboardModifiers held = {}, bool repeat = false) {
    QTest::simulateEvent(window, true, key, held, key == Qt::Key_Space ? u" "_s : QString(), repeat);
}
void release(QWindow* window, int key, Qt::KeyboardModifiers held = {}, bool repeat = false) {
    QTest::simulateEvent(window, false, key, held, key == Qt::Key_Space ? u" "_s : QString(), repeat);
}

const struct {
    const char* what;
    std::function<void(QWindow*)> keys;
} pressNothing[] = {
    {"Ctrl+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ControlModifier); }},
    {"Shift+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ShiftModifier); }},
    {"Meta+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::MetaModifier); }},
    {"Alt+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::AltModifier); }},
    {"Ctrl+Shift+Space",
     [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); }},
    {"Enter of the keypad", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); }},
    {"Ctrl+Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return, Qt::ControlModifier); }},
    {"Select", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Select); }},
    // Held down in the box before, the focus coming to 打印 meanwhile: its repeats and its end.
    {"the repeats and the end of a Space pressed elsewhere",
     [](QWindow* w) {
         for (int i = 0; i < 3; ++i) {
             press(w, Qt::Key_Space, {}, true);
             release(w, Qt::Key_Space, {}, true);
         }
         release(w, Qt::Key_Space);
     }},
    {"a Space with Ctrl joining it before it comes up",
     [](QWindow* w) {
         press(w, Qt::Key_Space);
         press(w, Qt::Key_Control, Qt::ControlModifier);
         release(w, Qt::Key_Space, Qt::ControlModifier);
         release(w, Qt::Key_Control);
     }},
};

// 收费凭证 with its amount and the pointer come to rest on 打印, 电汇凭证 asking 是否保存记录, every window
// alike: the keys above print nothing, ask nothing and store nothing, on the pointer's mark (they are her
// box's, which keeps the keyboard) and with 打印 reached by Tab. A plain Space on the mark is her box's too
// and asks nothing; reached by Tab, it prints once. The keyboard is where it was.
TEST_F(PrintButton, OnlyAPlainSpaceWherePrintHoldsTheKeyboardPressesItInEveryWindow) {
    int windows = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        ++windows;
        const engine::VoucherDesign& d = w->design();
        auto* print = w->ctl<QAbstractButton>(d.print.printButton);
        ASSERT_TRUE(print);
        QWidget* box = w->control(c.fill.first().first);
        QWindow* window = w->windowHandle();
        for (const bool pointers : {true, false}) {
            SCOPED_TRACE(pointers ? "the pointer's mark" : "reached by Tab");
            // Each key the first after the pointer came onto 打印 from the box, or after Tab took her there.
            const auto onPrint = [&] {
                if (!pointers) {
                    print->setFocus(Qt::TabFocusReason);
                    ASSERT_EQ(QApplication::focusWidget(), print);
                    return;
                }
                box->setFocus(Qt::OtherFocusReason);
                pointerCrosses(print);
                ASSERT_TRUE(ui::pointerMarks(print));
                ASSERT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
            };
            for (const auto& k : pressNothing) {
                SCOPED_TRACE(k.what);
                onPrint();
                msgs.clear();
                const qsizetype jobs = printer.jobs.size();
                const qsizetype rows = storedRows(d);
                k.keys(window);
                afterEvents();
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_FALSE(print->isDown());
                if (pointers)
                    EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
                else
                    ASSERT_EQ(QApplication::focusWidget(), print);
            }
            onPrint();
            msgs.clear();
            const qsizetype jobs = printer.jobs.size();
            const qsizetype rows = storedRows(d);
            QTest::keyClick(window, Qt::Key_Space);
            afterEvents();
            if (pointers) {
                EXPECT_EQ(printer.jobs.size(), jobs) << "a Space on the mark pressed 打印";
                EXPECT_FALSE(msgs.texts().contains(d.history.question))
                    << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_FALSE(print->isDown());
                EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
                continue;
            }
            EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            if (!d.history.table.isEmpty()) {
                EXPECT_TRUE(msgs.texts().contains(d.history.question))
                    << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(storedRows(d), rows + 1);
            }
            // Where the cashier's next keys go: where they went before.
            EXPECT_EQ(QApplication::focusWidget(), print);
        }
    }
    EXPECT_EQ(windows, everywindow::cases().size());
}

// The cashier is picking a word in the first box she fills ("jiafang" composed, its candidates shown) and her
// hand moves the pointer across 打印: in every window the focus and the composition stay in the box, and
// the key that ends the composition is the input method's, never 打印's: Space picks 甲方, a digit the
// word it numbers, Enter gives the letters, Esc drops them. Nothing is printed, asked or stored meanwhile.
// With the word picked, the pointer coming onto 打印 marks it, and a click there prints what the box shows:
// the same page and history row as the word put in by the window itself.
TEST_F(PrintButton, APointerMoveLeavesAnOpenCompositionInItsBox) {
    FakeInputMethod ime;
    const struct {
        const char* what;
        std::function<void(QWindow*)> key;
        QString lands;
    } ends[] = {
        {"a digit", [](QWindow* w) { QTest::keyClick(w, '2'); }, u"家访"_s},
        {"Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); }, u"jiafang"_s},
        {"Esc", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }, QString()},
        {"Space", [](QWindow* w) { QTest::keyClick(w, ' '); }, u"甲方"_s}, // last: the word printed below
    };
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        QWidget* print = w->control(d.print.printButton);
        const QString name = c.fill.first().first;
        QWidget* box = w->control(name);
        ASSERT_TRUE(print && box);
        // What the window prints and keeps with the word put in by itself.
        everywindow::fillBox(w.get(), name, u"甲方"_s);
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        ASSERT_FALSE(printer.jobs.isEmpty());
        const auto page = [this] {
            QStringList texts;
            for (const auto& t : printer.lastJob().texts)
                texts << u"%1 @%2,%3"_s.arg(t.text).arg(t.x).arg(t.y);
            return texts;
        };
        const QStringList expectedPage = page();
        const QString expectedRow = lastStored(d);
        for (const auto& k : ends) {
            SCOPED_TRACE(k.what);
            everywindow::fillBox(w.get(), name, QString());
            box->setFocus(Qt::TabFocusReason);
            msgs.clear();
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            ime.compose(u"jiafang"_s, {u"甲方"_s, u"家访"_s});
            pointerCrosses(print);
            EXPECT_FALSE(ui::pointerMarks(print)) << "marked over an open composition";
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box)
                << "the pointer took the box's focus";
            EXPECT_TRUE(ui::isComposing(box)) << "the word being picked is lost";
            k.key(w->windowHandle());
            afterEvents();
            EXPECT_EQ(shownText(box), k.lands);
            EXPECT_FALSE(ui::isComposing(box));
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_EQ(storedRows(d), rows);
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
        pointerCrosses(print);
        ASSERT_TRUE(ui::pointerMarks(print));
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        EXPECT_EQ(page(), expectedPage);
        EXPECT_EQ(lastStored(d), expectedRow);
    }
}

// The pixels where `a` and `b` differ, and whether any of them lies in `keepOut`.
struct Difference {
    int pixels = 0;
    bool inside = false;
};
Difference differ(const QImage& a, const QImage& b, const QRect& keepOut) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++d.pixels;
                d.inside = d.inside || keepOut.contains(x, y);
            }
    return d;
}
// How many pixels of the selection colour follow one another from `from` in the direction `step`, after
// the first of them.
int run(const QImage& image, QPoint from, QPoint step, QRgb colour) {
    while (image.rect().contains(from) && image.pixel(from) != colour)
        from += step;
    int n = 0;
    for (; image.rect().contains(from) && image.pixel(from) == colour; from += step)
        ++n;
    return n;
}

// Whether `image` shows the frame: the selection colour from the mark's inset inside each edge as deep as
// the mark is wide, on the middle lines.
bool framed(const QImage& image, qreal ratio, QRgb colour) {
    const int inset = int(ui::ImageButton::kMarkInset * ratio),
              wide = int(ui::ImageButton::kMarkWidth * ratio);
    const QPoint middle = image.rect().center();
    for (int i = inset; i < inset + wide; ++i)
        for (const QPoint at : {QPoint(i, middle.y()), QPoint(image.width() - 1 - i, middle.y()),
                                QPoint(middle.x(), i), QPoint(middle.x(), image.height() - 1 - i)})
            if (image.pixel(at) != colour)
                return false;
    return true;
}

// The button looks different with the focus than without, however the focus came (Tab, the program), at
// 100% and at 200%: a frame of the selection colour inside its edge, as wide on every side, that leaves
// the printer's picture as it is; the pointer resting on it shows the hover, not that frame (which would
// promise that her Space presses it), the keyboard staying in the box. The pointer leaving, a click
// elsewhere, Esc and the window losing the activation take the hover away again.
TEST_F(PrintButton, ShowsWhenItHasTheFocusOrThePointersMark) {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        auto* print = w->ctl<ui::ImageButton>(w->design().print.printButton);
        ASSERT_TRUE(print);
        QWidget* box = w->control(c.fill.first().first);
        const QRgb mark = print->palette().color(QPalette::Highlight).rgb();
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio == 1 ? "100%" : "200%");
            const auto shown = [&] {
                QPixmap p(print->size() * ratio);
                p.setDevicePixelRatio(ratio);
                p.fill(Qt::white);
                print->render(&p);
                return p.toImage().convertToFormat(QImage::Format_RGB32);
            };
            box->setFocus();
            const QImage without = shown();
            QRect picture(QPoint(), print->iconSize() * ratio);
            picture.moveCenter(QRect(QPoint(), print->size() * ratio).center());
            picture.adjust(-ratio, -ratio, ratio, ratio); // a pixel of rounding either way
            print->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(print->hasFocus());
            const QImage with = shown();
            const Difference d = differ(without, with, picture);
            EXPECT_GT(d.pixels, 0) << "the same pixels with and without the focus";
            EXPECT_FALSE(d.inside) << "the mark covers the picture";
            const int wide = ui::ImageButton::kMarkWidth * ratio;
            const QPoint middle = with.rect().center();
            EXPECT_EQ(run(with, {0, middle.y()}, {1, 0}, mark), wide) << "left";
            EXPECT_EQ(run(with, {with.width() - 1, middle.y()}, {-1, 0}, mark), wide) << "right";
            EXPECT_EQ(run(with, {middle.x(), 0}, {0, 1}, mark), wide) << "top";
            EXPECT_EQ(run(with, {middle.x(), with.height() - 1}, {0, -1}, mark), wide) << "bottom";
            // Away by Shift+Tab and back by Tab, after which the style would draw a mark of its own.
            QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_FALSE(print->hasFocus());
            QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            ASSERT_TRUE(print->hasFocus());
            EXPECT_EQ(shown(), with) << "another mark where the focus came by keys";
            print->setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(shown(), with) << "another mark where the program gave the focus";
            box->setFocus();
            EXPECT_EQ(shown(), without);
            pointerCrosses(print);
            ASSERT_TRUE(ui::pointerMarks(print));
            const QImage hovered = shown();
            EXPECT_FALSE(framed(hovered, ratio, mark)) << "the pointer on 打印 shows the keyboard's frame";
            EXPECT_NE(hovered, without) << "the pointer on 打印 shows nothing";
            EXPECT_NE(hovered, with);
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
            QTest::mouseMove(w->windowHandle(), box->mapTo(w.get(), box->rect().center()));
        }
        QWindow* window = w->windowHandle();
        const struct {
            const char* what;
            std::function<void()> ends;
        } ends[] = {
            {"the pointer leaving", [&] { QTest::mouseMove(window, box->mapTo(w.get(), QPoint(2, 2))); }},
            {"a click elsewhere",
             [&] { QTest::mouseClick(window, Qt::LeftButton, {}, box->mapTo(w.get(), QPoint(2, 2))); }},
            {"Esc", [&] { QTest::keyClick(window, Qt::Key_Escape); }},
            {"the window losing the activation",
             [&] {
                 testime::activateAnotherProgram();
                 EXPECT_FALSE(ui::pointerMarks(print));
                 w->activateWindow();
                 EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
             }},
        };
        for (const auto& end : ends) {
            SCOPED_TRACE(end.what);
            box->setFocus();
            pointerCrosses(print);
            ASSERT_TRUE(ui::pointerMarks(print));
            QPixmap before(print->size());
            before.fill(Qt::white);
            print->render(&before);
            end.ends();
            EXPECT_FALSE(ui::pointerMarks(print));
            QPixmap p(print->size());
            p.fill(Qt::white);
            print->render(&p);
            EXPECT_FALSE(framed(p.toImage().convertToFormat(QImage::Format_RGB32), 1, mark));
            EXPECT_NE(p.toImage(), before.toImage()) << "the hover stays";
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
        }
    }
}

// One move that brings the pointer from outside the window straight onto 打印 (the platform tells the
// window the pointer entered it there and moved there) marks it; the pointer entering where it rests, as a
// message box, a drop-down or a candidate bar closes over it, gives no mark, though the platform or Qt
// then moves it to where it already is. The keyboard stays in the box throughout.
TEST_F(PrintButton, TheMoveFromOutsideTheWindowGivesTheMark) {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        QWidget* print = w->control(w->design().print.printButton);
        QWidget* box = w->control(c.fill.first().first);
        QWindow* window = w->windowHandle();
        const QPoint on = window->mapFromGlobal(print->mapToGlobal(print->rect().center()));
        const auto enters = [&] {
            QEnterEvent e(on, on, window->mapToGlobal(on));
            QCoreApplication::sendEvent(window, &e);
        };
        // Out of the window, as the platform tells it the pointer left: no mark.
        const auto outside = [&] {
            QCursor::setPos(window->geometry().bottomRight() + QPoint(50, 50));
            QEvent left(QEvent::Leave);
            QCoreApplication::sendEvent(window, &left);
            QCoreApplication::processEvents();
            EXPECT_FALSE(ui::pointerMarks(print));
        };
        box->setFocus();
        const auto marked = [&](const char* what) {
            EXPECT_TRUE(ui::pointerMarks(print)) << what;
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box) << what;
        };
        const auto unmarked = [&](const char* what) {
            EXPECT_FALSE(ui::pointerMarks(print)) << what;
            EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box) << what;
        };
        outside();
        enters();
        QTest::mouseMove(window, on);
        marked("the move from outside");

        outside();
        QTest::mouseMove(window, on + QPoint(-20, 0));
        QTest::mouseMove(window, on + QPoint(1, 1));
        marked("a move over it");

        // A window closing over the resting pointer: the enter alone, or with a move Qt makes up there.
        outside();
        enters();
        unmarked("the enter alone");
        outside();
        QCursor::setPos(window->mapToGlobal(on));
        QCoreApplication::processEvents();
        unmarked("the enter with a move made up where it is");
    }
}

} // namespace
