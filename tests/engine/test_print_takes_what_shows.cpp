// The print takes what every box shows at the click on 打印, whatever holds the focus. The pointer resting
// on the print button clicks it without moving the focus: a date picker then takes the date typed into
// it or refuses it with its message before anything is asked or printed, and an input method's
// composition left open in a box is dropped, never printed or stored as raw letters, whether the click
// moves the focus or not. Only a pointer that really moves over 打印 marks it, and the mark says nothing
// and leaves the keyboard in the box: what a box refuses is said once, after the click, never inside
// another message; an enter with no move (a candidate bar or a popup closing over the resting pointer)
// gives no mark, and the next keys are the box's.
#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/keyboard/PointerFocus.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputContext.h"
#include "tests/support/InputMethod.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The month begun "0" and left, as each test below leaves it.
const QString noMonth0 = u"日期不对，没有0月，请重输！"_s;

class PrintMoment : public EveryWindowPrinting {
  protected:
    // What the window is told when a popup, an input method's candidate bar or a message box closes over
    // the pointer resting on the button: the pointer left it for the popup and enters it again where it
    // was, and Qt moves it to where it already is (as it does for a widget hidden under it).
    static void popupClosesOver(QWidget* button) {
        const QPoint resting = QCursor::pos();
        QEvent left(QEvent::Leave); // as the platform tells the window the popup came over the pointer
        QCoreApplication::sendEvent(button->window()->windowHandle(), &left);
        QCursor::setPos(QPoint(-100, -100)); // over the popup, which no window of the program is
        QCoreApplication::processEvents();
        QCursor::setPos(resting);
        QCoreApplication::processEvents();
        QMouseEvent still(QEvent::MouseMove, button->mapFromGlobal(QPointF(resting)), QPointF(resting),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &still);
    }
};

// Each test types into one window: CTest runs the windows side by side.
class PrintMomentEach : public EachWindow<PrintMoment> {};
EACH_WINDOW(PrintMomentEach);

// The windows the rules below are tried in, so that none passes by finding nothing to try: the 19 with a
// date picker, and those with a typed amount.
TEST_F(PrintMoment, EachRuleIsTriedInTheWindowsItIsFor) {
    int pickers = 0, amounts = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        pickers += w.ctl<ui::DatePicker>(d.date.picker) != nullptr;
        auto* amount = w.ctl<QLineEdit>(d.amount.typedBox);
        amounts += amount && amount->isVisible() && amount->isEnabled();
    });
    EXPECT_EQ(pickers, 19);
    EXPECT_GE(amounts, 30);
}

// Keys typed where the focus is ("→" the arrow Right), and the texts an input method gives ("[年]").
void enter(FakeInputMethod& ime, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget* f = QApplication::focusWidget();
        if (keys[i] == u'→') {
            QTest::keyClick(f, Qt::Key_Right);
        } else if (keys[i] == u'[') {
            const qsizetype end = keys.indexOf(u']', i);
            ime.choose(keys.mid(i + 1, end - i - 1));
            i = end;
        } else {
            QTest::keyClicks(f, keys.mid(i, 1));
        }
    }
}

// In every window with a date picker, the click on 打印 by a resting pointer prints the date the picker
// shows, or refuses it with the date message before the record question (and before the print, where the
// window asks none); a date refused as the pointer came over the button is told then, once. The picker
// keeps what was typed and holds no date; once the window is active again after the message, the part got
// wrong is selected: typed again, it prints with the parts typed before (2026, never the year the picker
// had before the cashier typed).
TEST_F(PrintMoment, EveryPickerGivesThePrintTheDateItShowsOrRefusesItFirst) {
    msgs.likeADesktop = true;
    const struct {
        const char* what;
        QDate from;
        const char* keys;
        QDate printed; // invalid: refused ...
        bool pointerEnters = false;
        QString why = noMonth0;             // ... saying this, and showing ...
        QString shown = u"2026-0-30"_s;     // ... this, the part named selected: typed there, ...
        const char* retyped = "11-30";      // ... this makes ...
        QDate retypedDate = {2026, 11, 30}; // ... this date
    } cases[] = {
        {"a year typed short", {2025, 6, 30}, "26", {2026, 6, 30}},
        {"a date typed whole", {2025, 6, 30}, "2026-1-5", {2026, 1, 5}},
        {"a month begun", {2025, 6, 30}, "2026-0", {}},
        {"a month retyped that lacks the day",
         {2026, 12, 31},
         "→2",
         {},
         false,
         u"日期不对，2026年2月没有31日，请重输！"_s,
         u"2026-02-31"_s,
         "28",
         {2026, 2, 28}},
        {"the Chinese way", {2025, 6, 30}, "2026[年]11[月]5[日]", {2026, 11, 5}},
        {"full width", {2025, 6, 30}, "[２０２６－１１－５]", {2026, 11, 5}},
        {"a month begun, the pointer coming over 打印", {2025, 6, 30}, "2026-0", {}, true},
        {"a month retyped that lacks the day, the pointer coming over 打印",
         {2026, 12, 31},
         "→2",
         {},
         true,
         u"日期不对，2026年2月没有31日，请重输！"_s,
         u"2026-02-31"_s,
         "28",
         {2026, 2, 28}},
        {"a year typed short, the pointer coming over 打印", {2025, 6, 30}, "26", {2026, 6, 30}, true},
    };
    FakeInputMethod ime;
    QStringList withPicker, askingNothing;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            continue;
        withPicker << c.window;
        if (d.history.table.isEmpty())
            askingNothing << c.window;
        QWidget* print = w->control(d.print.printButton);
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            // Reached by Tab from the box before it, as the cashier reaches it.
            picker->setDate(k.from);
            print->setFocus();
            picker->setFocus(Qt::TabFocusReason);
            msgs.clear();
            enter(ime, QString::fromUtf8(k.keys));
            const qsizetype jobs = printer.jobs.size();
            const qsizetype rows = storedRows(d);
            if (k.pointerEnters) {
                // The pointer on its way marks 打印, says nothing and leaves the keyboard in the picker.
                pointerCrosses(print);
                afterEvents();
                EXPECT_TRUE(ui::pointerMarks(print));
                EXPECT_EQ(controlHolding(*w, QApplication::focusWidget()), picker);
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            }
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents(); // what the click refuses is said once it is over
            if (!k.printed.isValid()) {
                // Said first and alone: nothing asked, printed or stored.
                EXPECT_EQ(msgs.texts(), QStringList{k.why});
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(picker->text(), k.shown);
                EXPECT_FALSE(picker->shownDate().isValid());
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{k.why}) << "told again after";
                EXPECT_EQ(QApplication::focusWidget(), picker);
                // The part the message names is selected: the month begun, the day the month lacks.
                enter(ime, QString::fromUtf8(k.retyped));
                QTest::mouseClick(print, Qt::LeftButton);
                afterEvents();
                ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(picker->shownDate(), k.retypedDate);
                if (const QString stored = storedDate(d); !d.history.table.isEmpty() && !stored.isEmpty()) {
                    EXPECT_EQ(stored, k.retypedDate.toString(u"yyyyMMdd"_s));
                }
                afterEvents();
                continue;
            }
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty());
            EXPECT_EQ(picker->shownDate(), k.printed);
            // What the form prints of the date is what the window shows of it.
            if (!d.date.yearBox.isEmpty()) {
                bool yearPrinted = false;
                for (const auto& t : printer.lastJob().texts)
                    yearPrinted = yearPrinted || t.text == w->textOf(d.date.yearBox);
                EXPECT_TRUE(yearPrinted) << w->textOf(d.date.yearBox).toStdString();
            }
            if (const QString stored = storedDate(d); !d.history.table.isEmpty() && !stored.isEmpty()) {
                EXPECT_EQ(stored, k.printed.toString(u"yyyyMMdd"_s));
            }
            afterEvents();
            EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty()) << "told after the page went";
        }
    }
    EXPECT_EQ(withPicker.size(), 19) << withPicker.join(u' ').toStdString();
    // 收费凭证, 业务委托书(带回执) and the two 托收凭证 ask no record question: the date is taken or refused
    // all the same.
    EXPECT_EQ(askingNothing,
              (QStringList{u"FrmgsCharge"_s, u"frmgsproxy"_s, u"FrmConsign"_s, u"FrmConsign1"_s}));
}

// A composition left open ("gong si" typed after 戊方单位, no character chosen yet) is dropped at the click
// on 打印: the box shows what it held, and neither the paper nor the history gets the letters, whether the
// pointer came over the button (which leaves the focus and the composition in the box) or rests on it.
TEST_F(PrintMoment, NoOpenCompositionIsPrintedOrStored) {
    FakeInputMethod ime;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        const auto& [name, text] = c.fill.first();
        QWidget* box = w->control(name);
        ASSERT_TRUE(box);
        QWidget* print = w->control(d.print.printButton);
        for (const bool pointerEnters : {false, true}) {
            SCOPED_TRACE(pointerEnters ? "the pointer coming over 打印" : "the pointer resting on 打印");
            box->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            ime.compose(u"gong si"_s);
            ASSERT_TRUE(ui::isComposing(box));
            msgs.clear();
            const qsizetype jobs = printer.jobs.size();
            if (pointerEnters)
                pointerCrosses(print);
            QTest::mouseClick(print, Qt::LeftButton);
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_FALSE(ui::isComposing(box));
            EXPECT_EQ(shownText(box), text);
            for (const auto& t : printer.lastJob().texts)
                EXPECT_FALSE(t.text.contains(u"gong"_s)) << t.text.toStdString();
            EXPECT_FALSE(lastStored(d).contains(u"gong"_s)) << lastStored(d).toStdString();
        }
    }
}

// A candidate bar, a list's drop-down or a message box closing over the pointer resting on 打印 is no
// move: in every window it gives 打印 no mark again, the word the cashier picks lands in the box being
// typed in, and the Space she types next goes there too and prints nothing.
TEST_F(PrintMoment, AnEnterWithNoMoveLeavesTheFocusAndTheNextKeysInTheBoxBeingTypedIn) {
    FakeInputMethod ime;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* print = w.control(w.design().print.printButton);
        ASSERT_TRUE(print);
        const auto& [name, text] = c.fill.first();
        QWidget* box = w.control(name);
        ASSERT_TRUE(box);
        // The pointer came to rest on 打印, which shows the mark; the cashier types on in the box.
        box->setFocus(Qt::TabFocusReason);
        pointerCrosses(print);
        ASSERT_TRUE(ui::pointerMarks(print));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        ime.compose(u"gong si"_s);
        ASSERT_TRUE(ui::isComposing(box));
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        popupClosesOver(print);
        EXPECT_FALSE(ui::pointerMarks(print)) << "the popup closing marked 打印 again";
        EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), box);
        EXPECT_TRUE(ui::isComposing(box)) << "the word being picked is lost";
        ime.choose(u"公司"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        afterEvents();
        EXPECT_EQ(shownText(box), text + u"公司 "_s);
        EXPECT_EQ(printer.jobs.size(), jobs);
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
    });
}

// A date half typed into the picker, the pointer come onto 打印 (which takes nothing from the picker), is
// refused once the cashier goes on from the picker by keys (Tab) or by a click into another box, once,
// with the focus back in the picker. A click back into the picker is no going on: she never left it, and
// nothing is told; the month she clicked is typed again there. The picker shows what was typed and holds no
// date until the month is typed again; then it goes on without a word.
TEST_F(PrintMoment, ADateCrossedByThePointerIsRefusedOnceTheCashierGoesOn) {
    FakeInputMethod ime;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        QWidget* print = w.control(d.print.printButton);
        QWidget* box = w.control(c.fill.first().first);
        auto* line = picker->findChild<QLineEdit*>();
        // The click lands on the picker's own box, the widget under the pointer, on the month's "0".
        const auto clickMonth = [line] {
            for (int x = 1; x < line->width(); ++x)
                if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == 6) {
                    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x - 1, line->height() / 2));
                    return;
                }
            ADD_FAILURE() << "no month to click";
        };
        const struct {
            const char* what;
            std::function<void()> goOn;
            bool goesOn;
        } ways[] = {
            {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, true},
            {"a click into a box", [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }, true},
            {"a click back into the picker's month", clickMonth, false},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.what);
            picker->setDate({2025, 6, 30});
            picker->setFocus(Qt::TabFocusReason);
            enter(ime, u"2026-0"_s);
            pointerCrosses(print);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << "told as the pointer crossed 打印";
            msgs.clear();
            way.goOn();
            afterEvents();
            EXPECT_EQ(msgs.texts(), way.goesOn ? QStringList{noMonth0} : QStringList{});
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_EQ(picker->text(), u"2026-0-30"_s);
            EXPECT_FALSE(picker->shownDate().isValid());
            // The month typed again, the cashier goes on without a word.
            msgs.clear();
            QTest::keyClicks(picker, u"1"_s);
            QTest::keyClick(picker, Qt::Key_Tab);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_NE(QApplication::focusWidget(), picker);
            EXPECT_EQ(picker->shownDate(), QDate(2026, 1, 30));
        }
    });
}

// A refused date keeps what was typed, in every window with a date picker. Over an earlier date
// (2025-10-06), "2026-01-31" typed at a cashier's pace and the month retyped as 2 is refused at 打印 for the
// day February lacks; "2026-02-30" typed whole for its day, "2026-13-05" for its month. The picker then
// shows what she typed with the part got wrong selected, and so do the boxes that show its date; it holds
// no date: a print straight after the message, the pointer crossing 打印, Tab, or the window losing its
// activation brings back no date from before her typing, and every print is refused again, nothing asked,
// printed or stored. The part typed again prints with her other parts, on the page and in the history.
TEST_P(PrintMomentEach, ARefusedDateKeepsWhatWasTypedInEveryWindowWithAPicker) {
    const struct {
        const char* typed; // at her pace; "←" the arrow Left
        const char* why;
        const char* shown;
        const char* selected;
        const char* retyped;
        QDate printed;
    } cases[] = {
        {"2026-01-31←2", "日期不对，2026年2月没有31日，请重输！", "2026-02-31", "31", "28", {2026, 2, 28}},
        {"2026-02-30", "日期不对，2026年2月没有30日，请重输！", "2026-02-30", "30", "28", {2026, 2, 28}},
        {"2026-13-05", "日期不对，没有13月，请重输！", "2026-13-05", "13", "11", {2026, 11, 5}},
    };
    // The page the window prints with the picker set to `date` itself.
    const auto pageOf = [this](engine::VoucherForm& w, ui::DatePicker* picker, QDate date) {
        picker->setDate(date.addDays(1));
        picker->setDate(date);
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        QStringList page;
        for (const auto& t : printer.lastJob().texts)
            page << u"%1 @%2,%3"_s.arg(t.text).arg(t.x).arg(t.y);
        return page.join(u'\n').toStdString();
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        QWidget* print = w.control(d.print.printButton);
        auto* line = picker->findChild<QLineEdit*>();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            const QString shown = QString::fromLatin1(c.shown), why = QString::fromUtf8(c.why);
            picker->setDate({2025, 10, 6});
            print->setFocus();
            picker->setFocus(Qt::TabFocusReason);
            const QStringList pieces = QString::fromUtf8(c.typed).split(u'←');
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(picker, Qt::Key_Left);
                typeAtPace(pieces[i], 60);
            }
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            // Refused, and held so, however the cashier goes on.
            const auto refusedAgain = [&](const char* after) {
                SCOPED_TRACE(after);
                EXPECT_EQ(msgs.texts(), QStringList{why});
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->text(), shown);
                EXPECT_EQ(line->selectedText(), QString::fromLatin1(c.selected));
                EXPECT_FALSE(picker->shownDate().isValid());
                if (!d.date.yearBox.isEmpty()) {
                    EXPECT_EQ(w.textOf(d.date.yearBox), u"2026"_s);
                }
                msgs.clear();
            };
            msgs.clear();
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            refusedAgain("printed");
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            refusedAgain("printed straight after the message");
            pointerCrosses(print);
            EXPECT_EQ(picker->text(), shown);
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            refusedAgain("the pointer crossing 打印");
            QTest::keyClick(picker, Qt::Key_Tab);
            afterEvents();
            refusedAgain("Tab");
            testime::activateAnotherProgram();
            EXPECT_EQ(picker->text(), shown);
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            refusedAgain("the window's activation lost and back");
            // The part typed again: printed and stored with the parts she typed before.
            typeAtPace(QString::fromLatin1(c.retyped), 60);
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty())
                << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(picker->shownDate(), c.printed);
            if (!d.history.table.isEmpty()) {
                EXPECT_EQ(storedDate(d), c.printed.toString(u"yyyyMMdd"_s));
            }
            QStringList page;
            for (const auto& t : printer.lastJob().texts)
                page << u"%1 @%2,%3"_s.arg(t.text).arg(t.x).arg(t.y);
            EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(w, picker, c.printed));
            msgs.clear();
        }
    });
}

// One click, one message. The press and the release of a click on 打印 handled in one pass, with an
// amount kept for correcting (a third decimal) and a date half typed into the picker before the pointer
// crossed to 打印: the print stops at the first box that cannot take what it shows and says so once,
// and no message opens inside another, though each turns the event loop as a message box does. The next
// click says the other refusal, once.
TEST_F(PrintMoment, OneClickSaysOneRefusalAndNoMessageOpensInsideAnother) {
    ModalMessages modal(herMs(400));
    modal.defaultAnswer = ui::Answer::Ok;
    printEvenOffPaper(modal);
    const QString decimals = u"输入金额应只有两位小数"_s;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        auto* amount = w.ctl<QLineEdit>(d.amount.typedBox);
        if (!picker || !amount || !amount->isVisible())
            return;
        QWidget* print = w.control(d.print.printButton);
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_End);
        QTest::keyClicks(amount, amount->text().contains(u'.') ? u"5"_s : u".505"_s);
        afterEvents();
        ASSERT_EQ(modal.shown.size(), 1) << modal.texts().join(u'|').toStdString();
        picker->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(picker, u"2026-0"_s);
        pointerCrosses(print);
        modal.clear();
        modal.deepest = 0;
        const qsizetype jobs = printer.jobs.size();
        QStringList said;
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            ASSERT_EQ(modal.shown.size(), 1) << modal.texts().join(u'|').toStdString();
            said << modal.last();
            modal.clear();
            // The box mended where it was refused (the focus is back there): the amount, or the month the
            // picker holds no date of until it is typed again.
            if (said.last().startsWith(decimals)) {
                amount->selectAll();
                QTest::keyClicks(amount, u"12"_s);
            } else {
                EXPECT_EQ(QApplication::focusWidget(), picker);
                QTest::keyClicks(picker, u"1"_s);
            }
            pointerCrosses(print);
        }
        EXPECT_EQ(modal.deepest, 1);
        EXPECT_EQ(printer.jobs.size(), jobs);
        ASSERT_EQ(said.size(), 2);
        EXPECT_EQ(said.filter(decimals).size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.contains(noMonth0)) << said.join(u'|').toStdString();
    });
}

// A fast cashier's amount "1,234": the comma is refused and empties the box, its message waits until she
// stops typing, and 打印 pressed at once printed 234 (the keys after the comma made it) before she was told.
// Now the keys after a refusal that emptied the box make no amount, and the print waits for the message:
// nothing is printed or stored, and the message comes once. An amount begun with its point (".5") is one
// still being typed, not refused at the point (it became 5).
TEST_P(PrintMomentEach, ARefusalStillToBeToldStopsThePrintAndTheKeysAfterItMakeNoAmount) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* amount = w.ctl<QLineEdit>(d.amount.typedBox);
        if (!amount || !amount->isVisible() || !amount->isEnabled())
            return;
        QWidget* print = w.control(d.print.printButton);
        amount->setFocus();
        emptyByKeys(amount);
        msgs.clear();
        const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
        QTest::keyClicks(amount, u"1,234"_s);
        EXPECT_EQ(amount->text(), QString());
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(printer.jobs.size(), jobs);
        EXPECT_EQ(storedRows(d), rows);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs.shown.isEmpty(); }, 2000));
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
        EXPECT_EQ(amount->text(), QString());
        EXPECT_EQ(printer.jobs.size(), jobs);
        // Begun with its point: still being typed, no refusal.
        msgs.clear();
        amount->setFocus();
        QTest::keyClicks(amount, u".5"_s);
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(amount->text(), u".5"_s);
        const QString capitals = w.textOf(d.amount.capitalsTarget);
        emptyByKeys(amount);
        QTest::keyClicks(amount, u"0.5"_s);
        EXPECT_FALSE(capitals.isEmpty());
        EXPECT_EQ(capitals, w.textOf(d.amount.capitalsTarget)) << "not the capitals of 0.5";
    });
}

} // namespace
