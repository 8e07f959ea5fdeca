// The date picker's parts in every window with one, typed at a cashier's pace against her typing
// pause: a part refused is typed again, never stepped; a month "00" is refused naming it; a Right or a
// digit straight after the year's four goes into the month the picker shows selected; Alt+Down opens the
// calendar. The picker, the page and the history row agree.
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PickerParts : public EveryWindowPrinting {
  protected:
    // Keys typed into the picker at her pace, 60 ms apart, the event loop turning between them as on a
    // desktop ("\r" is Enter, "\t" Tab, ">" Right, "~" a wheel notch towards her over the picker). Each
    // key comes from a timer due one gap after the last as the program heard it, so a loaded machine never
    // makes the program take her for stopped between two of them.
    static void typeAtHerPace(ui::DatePicker* picker, const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'\r')
                pressKey(Qt::Key_Return);
            else if (c == u'\t')
                pressKey(Qt::Key_Tab);
            else if (c == u'>')
                pressKey(Qt::Key_Right);
            else if (c == u'~')
                turnWheel(picker, QPoint(6, picker->height() / 2), -1);
            else
                typeAtPace(QString(c), 60);
            sheWaits(60);
        }
    }
    // A click at her pace into the picker's text, on the left half of its `index`th character.
    static void clickCharacter(ui::DatePicker* picker, int index) {
        auto* line = picker->findChild<QLineEdit*>();
        for (int x = 1; x < line->width(); ++x)
            if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == index + 1) {
                clickAt(line, QPoint(x - 1, line->height() / 2));
                return;
            }
        ADD_FAILURE() << "no character " << index;
    }
    // Every text of the last page printed, with its place.
    std::string printedText() const { return lastPage().join(u'\n').toStdString(); }
    // The page the window prints with the picker set to `date` itself.
    std::string pageOf(engine::VoucherForm& w, ui::DatePicker* picker, QDate date) {
        picker->setDate(date.addDays(1));
        picker->setDate(date);
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        return printedText();
    }
};

// Each test types into one window: CTest runs the windows side by side.
class PickerPartsEach : public EachWindow<PickerParts> {};
EACH_WINDOW(PickerPartsEach);

// Over 2025-10-06 (or 2025-06-30), at her pace: a wheel notch over "2026-02-31" before she is told steps
// nothing (the day was made the 28th, the refusal never told); "2026-13", Enter and "05" at once is the month
// typed again, 2026-05-06, told nothing; "2026-00" is refused for the month 00. After the year's fourth digit
// the picker moves on to the month by itself: a Right typed then stays on the month ("2026" Right "2" Right
// "5" skipped the month, 2026-06-05), and a digit is the month's, never the year's fifth
// (「年份不能超过四位」); the day 30 the month 2 lacks is refused as she leaves. A part refused is told once
// she stops, stays as she typed it with the part selected, and 打印 prints and stores nothing until it is
// typed again; then the page and the history carry her date, the page the one the picker set to it prints.
TEST_P(PickerPartsEach, APartRefusedIsTypedAgainNeverStepped) {
    const struct {
        const char* what;
        const char* typed;
        const char* why; // told once she stops; none: nothing
        const char* shown;
        const char* selected;
        const char* retyped; // after the message
        QDate printed;
        QDate from = {2025, 10, 6};
    } cases[] = {
        {"a wheel notch over the day refused",
         "2026-02-31~",
         "日期不对，2026年2月没有31日，请重输！",
         "2026-02-31",
         "31",
         "28",
         {2026, 2, 28}},
        {"the month refused typed again at once",
         "2026-13\r05",
         nullptr,
         "2026-05-06",
         "06",
         "",
         {2026, 5, 6}},
        {"a Right straight after the year's four",
         "2026>2>5",
         nullptr,
         "2026-02-5",
         "",
         "",
         {2026, 2, 5},
         {2025, 6, 30}},
        {"a digit straight after the year's four, the picker left",
         "20262\t",
         "日期不对，2026年2月没有30日，请重输！",
         "2026-02-30",
         "30",
         "28",
         {2026, 2, 28},
         {2025, 6, 30}},
        {"a month 00", "2026-00", "日期不对，没有00月，请重输！", "2026-00-06", "00", "5", {2026, 5, 6}},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        QWidget* print = w.control(d.print.printButton);
        auto* line = picker->findChild<QLineEdit*>();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const QStringList told = c.why ? QStringList{QString::fromUtf8(c.why)} : QStringList{};
            picker->setDate(c.from);
            print->setFocus();
            picker->setFocus(Qt::TabFocusReason);
            msgs.clear();
            msgs.beeps = 0;
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            typeAtHerPace(picker, QString::fromLatin1(c.typed));
            // (Her last key is followed by a turn of the event loop, which a loaded machine may start
            // later than her pause: what is told then is told once she has stopped.)
            EXPECT_TRUE(msgs.toldWhileSheTypes().isEmpty()) << "told while she types";
            // The wheel notch refused is heard.
            EXPECT_EQ(msgs.beeps, QString::fromLatin1(c.typed).count(u'~'));
            afterEvents();
            EXPECT_EQ(msgs.texts(), told);
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(line->selectedText(), QString::fromLatin1(c.selected));
            if (c.why) {
                EXPECT_FALSE(picker->shownDate().isValid());
                msgs.clear();
                QTest::mouseClick(print, Qt::LeftButton);
                afterEvents();
                EXPECT_EQ(msgs.texts(), told) << "printed";
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
                EXPECT_EQ(QApplication::focusWidget(), picker);
                typeAtHerPace(picker, QString::fromLatin1(c.retyped));
            }
            msgs.clear();
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty())
                << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(picker->shownDate(), c.printed);
            if (!d.history.table.isEmpty()) {
                EXPECT_EQ(storedDate(d), c.printed.toString(u"yyyyMMdd"_s));
            }
            const std::string printed = printedText();
            EXPECT_EQ(printed, pageOf(w, picker, c.printed));
            msgs.clear();
        }
    });
}

// Alt+Down in the picker opens its calendar on the date shown and steps nothing; the day picked there is
// the one printed and stored.
TEST_P(PickerPartsEach, AltDownOpensTheCalendar) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        picker->setDate({2026, 7, 4});
        picker->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right); // the day
        QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << "no calendar";
        auto* calendar = popup->findChild<QCalendarWidget*>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 7, 4));
        EXPECT_EQ(picker->text(), u"2026-07-04"_s);
        QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
        QTest::keyClick(keys, Qt::Key_Down); // a week on
        QTest::keyClick(keys, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::setActiveWindow(&w); // the closed calendar leaves no window active here
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(picker->shownDate(), QDate(2026, 7, 11));
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
        afterEvents();
        ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        if (!d.history.table.isEmpty()) {
            EXPECT_EQ(storedDate(d), u"20260711"_s);
        }
    });
}

// A date typed whole over the whole selection, at her pace: a click into the picker's year, month or day,
// Ctrl+A, then "2027-03-15" with its dashes (once seen to leave 2027-03-20 in 电汇凭证), without them, with
// a month of one digit, with slashes or the Chinese way, then Tab. Over the same date or another, the
// picker and the picture's boxes hold 2027-03-15, nothing is said or beeped, and the page and the history
// carry it.
TEST_P(PickerPartsEach, ADateTypedWholeOverTheWholeSelectionIsThatDate) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        const QDate meant(2027, 3, 15);
        const std::string page = pageOf(w, picker, meant);
        for (const char* typed : {"2027-03-15", "20270315", "2027-3-15", "2027/03/15", "2027年3月15日"}) {
            SCOPED_TRACE(typed);
            for (const QDate from : {meant, QDate(2026, 12, 29)})
                for (const int at : {1, 6, 9}) { // a character of the year, the month, the day
                    SCOPED_TRACE(from.toString(Qt::ISODate).toStdString() + " clicked at " +
                                 std::to_string(at));
                    picker->setDate(from);
                    w.control(d.print.printButton)->setFocus();
                    msgs.clear();
                    msgs.beeps = 0;
                    clickCharacter(picker, at);
                    ASSERT_EQ(QApplication::focusWidget(), picker);
                    pressKey(Qt::Key_A, Qt::ControlModifier);
                    typeAtHerPace(picker, QString::fromUtf8(typed) + u"\t"_s);
                    afterEvents();
                    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                    EXPECT_EQ(msgs.beeps, 0);
                    EXPECT_EQ(picker->text(), u"2027-03-15"_s);
                    EXPECT_EQ(picker->shownDate(), meant);
                    if (QWidget* day = w.control(d.date.dayBox)) {
                        EXPECT_EQ(w.textOf(d.date.dayBox), u"15"_s) << day->objectName().toStdString();
                    }
                }
            msgs.clear();
            const qsizetype jobs = printer.jobs.size();
            QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(printedText(), page);
            if (!d.history.table.isEmpty()) {
                EXPECT_EQ(storedDate(d), u"20270315"_s);
            }
        }
    });
}

// A date typed whole into one part, the day clicked and her Ctrl+A not taken: "20270315" into the picker's
// day over 2027-03-29 made the 20th, each digit after it refused with a beep alone, and Tab took 2027-03-20;
// on the picture's day box alike. A digit past a day's two makes no day: it is told how a date is typed, the
// day selected, and the picker holds no date until the day is typed again, so the page and the history
// never carry a date she did not type.
TEST_P(PickerPartsEach, ADateTypedWholeIntoTheDayIsToldHowADateIsTyped) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker)
            return;
        const QString noDate = u"日期不对，请按 2026-11-05 的格式重输！"_s;
        const QSet<QString> readOnly = engine::readOnlyBoxes(d);
        QList<QWidget*> days{picker};
        if (auto* day = w.ctl<QLineEdit>(d.date.dayBox);
            day && day->isVisible() && !readOnly.contains(d.date.dayBox))
            days << day;
        for (QWidget* day : days) {
            SCOPED_TRACE(day->objectName().toStdString());
            picker->setDate({2027, 3, 29});
            w.control(d.print.printButton)->setFocus();
            afterEvents();
            msgs.clear();
            if (day == picker) {
                clickCharacter(picker, 9);
            } else {
                clickAt(day, QPoint(4, day->height() / 2));
            }
            ASSERT_EQ(QApplication::focusWidget(), day);
            typeAtHerPace(picker, u"20270315"_s);
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{noDate});
            msgs.clear();
            EXPECT_FALSE(picker->shownDate().isValid()) << picker->text().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), day);
            const qsizetype jobs = printer.jobs.size();
            QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            EXPECT_EQ(printer.jobs.size(), jobs) << "printed " << lastPage().join(u' ').toStdString();
            msgs.clear();
        }
    });
}

} // namespace
