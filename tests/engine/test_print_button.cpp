// The print button from the keyboard and on the screen, in every voucher window. 打印 holds the focus after
// the pointer crossed it and after every print, so whatever the cashier's keys do there decides what
// prints: only a plain Space presses it. Ctrl+Space and Shift+Space are the input method's own keys,
// Meta+Space and Alt+Space the desktop's; no window makes Enter press it; Select, a Space held down and
// the end of a Space pressed elsewhere press nothing either. The button shows that it has the focus, with
// a mark that stays clear of its picture. Only a real move of the pointer gives it the focus, the one that
// brings the pointer in from outside the window too, and none while the cashier is picking a word with the
// input method.
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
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
    bool typesText = false; // into a box: while 打印 holds the pointer's focus, it goes back to the box
} pressNothing[] = {
    {"Ctrl+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ControlModifier); }},
    {"Shift+Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space, Qt::ShiftModifier); }, true},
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

// 收费凭证 with its amount and the pointer moved across 打印, 电汇凭证 asking 是否保存记录, every window
// alike: the keys above print nothing, ask nothing and store nothing, as the first key after the pointer
// gave 打印 the focus and after a print, and a plain Space prints once. Shift+Space types a blank: after
// the pointer's focus it goes back to the box she was in.
TEST_F(PrintButton, OnlyAPlainSpacePressesItInEveryWindow) {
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
            SCOPED_TRACE(pointers ? "the pointer's focus" : "after the print");
            // The pointer's focus: each key the first after the pointer crossed 打印 from the box.
            const auto crossed = [&] {
                if (!pointers)
                    return;
                box->setFocus(Qt::OtherFocusReason);
                pointerCrosses(print);
            };
            for (const auto& k : pressNothing) {
                SCOPED_TRACE(k.what);
                crossed();
                ASSERT_EQ(QApplication::focusWidget(), print);
                msgs.clear();
                const qsizetype jobs = printer.jobs.size();
                const qsizetype rows = storedRows(d);
                k.keys(window);
                afterEvents();
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_FALSE(print->isDown());
                if (pointers && k.typesText)
                    EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), box);
                else
                    ASSERT_EQ(QApplication::focusWidget(), print);
            }
            crossed();
            msgs.clear();
            const qsizetype jobs = printer.jobs.size();
            const qsizetype rows = storedRows(d);
            QTest::keyClick(window, Qt::Key_Space);
            afterEvents();
            EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            if (!d.history.table.isEmpty()) {
                EXPECT_TRUE(msgs.texts().contains(d.history.question))
                    << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(storedRows(d), rows + 1);
            }
            // Where the cashier's next keys go.
            ASSERT_EQ(QApplication::focusWidget(), print);
        }
    }
    EXPECT_EQ(windows, everywindow::cases().size());
}

// The cashier is picking a word in the first box she fills ("jiafang" composed, its candidates shown) and her
// hand moves the pointer across 打印: in every window the focus and the composition stay in the box, and
// the key that ends the composition is the input method's, never 打印's: Space picks 甲方, a digit the
// word it numbers, Enter gives the letters, Esc drops them. Nothing is printed, asked or stored meanwhile.
// With the word picked, the pointer crossing 打印 gives it the focus, and a Space prints what the box
// shows: the same page and history row as the word put in by the window itself.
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
        ASSERT_EQ(QApplication::focusWidget(), print);
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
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

// The button looks different with the focus than without, however the focus came (the pointer, Tab, the
// program after a print), at 100% and at 200%: a frame of the selection colour inside its edge, as wide
// on every side, that leaves the printer's picture as it is.
TEST_F(PrintButton, ShowsWhenItHasTheFocus) {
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
        }
    }
}

// One move that brings the pointer from outside the window straight onto 打印 (the platform tells the
// window the pointer entered it there and moved there) gives it the focus; the pointer entering where it
// rests, as a message box, a drop-down or a candidate bar closes over it, gives none, though the
// platform or Qt then moves it to where it already is.
TEST_F(PrintButton, TheMoveFromOutsideTheWindowGivesTheFocus) {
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
        // Outside the window first.
        QCursor::setPos(window->geometry().bottomRight() + QPoint(50, 50));
        QCoreApplication::processEvents();

        box->setFocus();
        enters();
        QTest::mouseMove(window, on);
        EXPECT_EQ(QApplication::focusWidget(), print) << "the move from outside";

        box->setFocus();
        QTest::mouseMove(window, on + QPoint(1, 1));
        EXPECT_EQ(QApplication::focusWidget(), print) << "a move over it";

        // A window closing over the resting pointer: the enter alone, or with a move Qt makes up there.
        box->setFocus();
        enters();
        EXPECT_EQ(QApplication::focusWidget(), box) << "the enter alone";
        QCursor::setPos(window->geometry().bottomRight() + QPoint(50, 50));
        QCoreApplication::processEvents();
        box->setFocus();
        QCursor::setPos(window->mapToGlobal(on));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << "the enter with a move made up where it is";
    }
}

} // namespace
