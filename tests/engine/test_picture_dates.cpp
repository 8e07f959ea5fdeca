// The date typed on the voucher's picture. Beside a date picker the picture's year, month and day boxes
// print the date, and the history keeps the picker's: with the picker on 2012-02-05, "13" typed into the
// day printed 2012 02 13 and stored 20120205, and "ab" typed as the month printed "ab". What the cashier
// types, pastes, drops or gives by an input method into those boxes is the picker's date now, judged as
// the picker judges a part typed into it, so the page and the history hold one date: the page equals the
// one the picker prints when it is set to that date itself. Without a picker the three boxes are the date,
// judged alike as she types it in the order they stand.
#include "app/ModulePubvar.h"
#include "engine/Capitals.h"
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/dates/DatePartBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How a text comes into a box: typed, given by an input method, pasted or dropped over its text, or the
// text rubbed out.
enum class Way { Keys, Given, Pasted, Dropped, RubbedOut };

class PictureDates : public EveryWindowPrinting {
  protected:
    // The window's picker where the picture's year, month and day boxes beside it take typing, with those
    // boxes; null where it has no picker, no such boxes, or only the program writes them.
    static ui::DatePicker* typedPictureDate(engine::VoucherForm& w, QWidget* (&parts)[3]) {
        const engine::DateDesign& d = w.design().date;
        const QString names[] = {d.yearBox, d.monthBox, d.dayBox};
        for (int i = 0; i < 3; ++i)
            parts[i] = w.control(names[i]);
        auto* picker = w.ctl<ui::DatePicker>(d.picker);
        if (!picker || !parts[0] || !parts[1] || !parts[2] ||
            engine::readOnlyBoxes(w.design()).contains(d.yearBox))
            return nullptr;
        return picker;
    }
    // Whether the window has no picker and its picture's year, month and day boxes take the date typed and
    // judge it (a free date only where the history keeps it), with those boxes.
    static bool boxesAreTheDate(engine::VoucherForm& w, QWidget* (&parts)[3]) {
        const engine::VoucherDesign& d = w.design();
        const QString names[] = {d.date.yearBox, d.date.monthBox, d.date.dayBox};
        for (int i = 0; i < 3; ++i)
            parts[i] = w.control(names[i]);
        return d.date.picker.isEmpty() && parts[0] && parts[1] && parts[2] &&
               (d.date.style != engine::DateStyle::Free || engine::keepsFreeDate(d)) &&
               !engine::readOnlyBoxes(d).contains(d.date.yearBox);
    }
    // Prints the window as it stands, one row more in its history: the picker holds `date`, the page is the
    // one it prints with the picker set to that date itself, and the history keeps it.
    void expectPrinted(engine::VoucherForm& w, QDate date, bool capitals) {
        const engine::VoucherDesign& d = w.design();
        const qsizetype rows = storedRows(d);
        ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(w.ctl<ui::DatePicker>(d.date.picker)->shownDate(), date);
        const QStringList page = lastPage();
        if (!d.history.table.isEmpty()) {
            EXPECT_EQ(storedRows(d), rows + 1);
            EXPECT_EQ(storedDate(d), date.toString(u"yyyyMMdd"_s));
        }
        EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(w, date, capitals).join(u'\n').toStdString());
    }
    // Whether the picture shows the picker's date in capitals once the tick 日期小写 is cleared.
    static bool showsCapitals(engine::VoucherForm& w) {
        auto* lower = w.ctl<ui::CheckBox>(w.design().date.lowerTick);
        return lower && lower->isVisible();
    }
    // Prints; false (after a failure) where nothing was printed.
    bool print(engine::VoucherForm& w) {
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        QApplication::processEvents();
        return printer.jobs.size() == jobs + 1;
    }
    // The page the window prints with the picker set to `date` itself (its boxes in capitals where
    // `capitals`, as the tick 日期小写 cleared shows them).
    QStringList pageOf(engine::VoucherForm& w, QDate date, bool capitals) {
        auto* picker = w.ctl<ui::DatePicker>(w.design().date.picker);
        picker->setDate(date.addDays(1));
        picker->setDate(date);
        if (capitals) {
            auto* lower = w.ctl<ui::CheckBox>(w.design().date.lowerTick);
            lower->setSet(true);
            lower->setSet(false);
        }
        msgs.clear();
        EXPECT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
        return lastPage();
    }
    // Brings the text into the box the given way: typed or given over its text (the box entered by Tab,
    // which selects it), pasted over it, or dropped from another program while the focus is elsewhere.
    static void enter(FakeInputMethod& ime, QWidget* box, QWidget* elsewhere, Way way, const QString& text) {
        if (way == Way::Dropped) {
            elsewhere->setFocus(Qt::TabFocusReason);
            dropText(box, text);
            QApplication::processEvents(); // a drop is told once it is over
            return;
        }
        elsewhere->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        if (way == Way::Pasted)
            pasteOver(box, text);
        else if (way == Way::RubbedOut)
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (way == Way::Given)
            ime.choose(text);
        else
            typeKeys(box, text);
    }
};

// Each test types into one window: CTest runs the windows side by side.
class PictureDatesEach : public EachWindow<PictureDates> {};
EACH_WINDOW(PictureDatesEach);

// The windows the rules below are tried in, so that none passes by finding nothing to try: every picker
// (the picture's boxes beside 19 of them), the 18 whose picture boxes take typing, the capitals style among
// them, and the 12 whose picture boxes are the date without a picker.
TEST_F(PictureDates, EachRuleIsTriedInTheWindowsItIsFor) {
    QStringList pickers, pictureBoxes, typedBoxes, inCapitals, withoutPicker;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::DateDesign& d = w.design().date;
        auto* picker = w.ctl<ui::DatePicker>(d.picker);
        if (picker && picker->isVisible())
            pickers << c.window;
        if (picker && w.control(d.yearBox) && w.control(d.monthBox) && w.control(d.dayBox))
            pictureBoxes << c.window;
        QWidget* parts[3];
        if (typedPictureDate(w, parts)) {
            typedBoxes << c.window;
            if (showsCapitals(w))
                inCapitals << c.window;
        }
        if (boxesAreTheDate(w, parts))
            withoutPicker << c.window;
    });
    EXPECT_TRUE(pickers.contains(u"FrmTeleCredence"_s) && pickers.contains(u"FrmgsCharge"_s) &&
                pickers.contains(u"FrmConsign"_s))
        << pickers.join(u' ').toStdString();
    EXPECT_EQ(pictureBoxes.size(), 19) << pictureBoxes.join(u' ').toStdString();
    EXPECT_EQ(typedBoxes.size(), 18) << typedBoxes.join(u' ').toStdString();
    EXPECT_TRUE(inCapitals.contains(u"FrmTeleCredence"_s) && inCapitals.contains(u"Frmproxy"_s))
        << inCapitals.join(u' ').toStdString();
    EXPECT_EQ(withoutPicker.size(), 12) << withoutPicker.join(u' ').toStdString();
    EXPECT_TRUE(withoutPicker.contains(u"FrmReckoning"_s) && withoutPicker.contains(u"FrmCheck"_s) &&
                withoutPicker.contains(u"FrmCash"_s))
        << withoutPicker.join(u' ').toStdString();
}

// In every window with a date picker and the date boxes on its picture where they take typing, a part
// typed, given, pasted or dropped there is the picker's date, the other parts kept: the page prints that
// date and the history keeps it. A paste or a drop that is no part, or one no calendar has, is refused with
// the date message, the box shows the date as before, and the page and the history keep the picker's date;
// a letter leaves no trace. (A part typed that is refused is kept: PartsRefusedOnThePicture below.)
TEST_F(PictureDates, APartTypedOnThePictureIsTheVouchersDate) {
    const QDate feb5(2012, 2, 5), jan31(2012, 1, 31);
    const struct {
        const char* what;
        QDate from;
        int part; // 0 year, 1 month, 2 day
        Way way;
        const char* text;
        QDate date;                // printed and stored
        const char* why = nullptr; // refused, saying this
        bool printAtOnce = false;  // the print clicked with the cursor still in the box
    } cases[] = {
        {"the day typed", feb5, 2, Way::Keys, "13", {2012, 2, 13}},
        {"the month typed", feb5, 1, Way::Keys, "11", {2012, 11, 5}},
        {"a year of two digits", feb5, 0, Way::Keys, "13", {2013, 2, 5}},
        {"full-width digits given", feb5, 2, Way::Given, "１３", {2012, 2, 13}},
        {"full-width digits typed", feb5, 1, Way::Keys, "１１", {2012, 11, 5}},
        {"the month pasted from a cell", feb5, 1, Way::Pasted, "11\r\n", {2012, 11, 5}},
        {"the year dropped", feb5, 0, Way::Dropped, "2014", {2014, 2, 5}},
        {"letters typed", feb5, 1, Way::Keys, "ab", feb5},
        {"letters pasted", feb5, 1, Way::Pasted, "ab", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {"two cells pasted", feb5, 2, Way::Pasted, "13\t14", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {"the 30th dropped under February", feb5, 2, Way::Dropped, "30", feb5,
         "日期不对，2012年2月没有30日，请重输！"},
        {"the 2nd pasted under the 31st", jan31, 1, Way::Pasted, "2", jan31,
         "日期不对，2012年2月没有31日，请重输！"},
        {"the day printed at once", feb5, 2, Way::Keys, "13", {2012, 2, 13}, nullptr, true},
    };
    FakeInputMethod ime;
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker)
            return;
        windows << c.window;
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            QWidget* box = parts[k.part];
            picker->setDate(k.from);
            const QMap<QString, QString> before = textsOf(&w);
            msgs.clear();
            msgs.beeps = 0;
            const QString text = QString::fromUtf8(k.text),
                          why = k.why ? QString::fromUtf8(k.why) : QString();
            enter(ime, box, picker, k.way, text);
            QApplication::processEvents();
            // Refused as it came: shown as before, the cursor in the box with its text selected.
            if (!msgs.texts().isEmpty()) {
                EXPECT_EQ(textsOf(&w), before);
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(selectionOf(box), shownText(box));
            }
            if (text.contains(u'a')) {
                EXPECT_EQ(shownText(box), before.value(box->objectName())) << "a letter left a trace";
            }
            if (!k.printAtOnce) {
                if (k.way != Way::Dropped)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
                afterEvents();
                EXPECT_EQ(msgs.texts(), why.isEmpty() ? QStringList{} : QStringList{why});
                EXPECT_EQ(textsOf(&w) == before, k.date == k.from);
                msgs.clear();
            }
            afterEvents();
            expectPrinted(w, k.date, false);
        }
    });
    EXPECT_EQ(windows.size(), 18) << windows.join(u' ').toStdString();
}

// While the picker holds no date (2026-01-31 typed over 2025-10-06 and the month retyped as 2), the boxes on
// the picture show what it shows, 2026 02 31: never the date from before the cashier typed, nor the 28th the
// date edit would mend it to. She cannot leave the picker for them so: the click into the picture's day is
// refused, once, the focus back in the picker. The day typed there makes the date with her year and month,
// on the picture, the page and in the history.
TEST_P(PictureDatesEach, WhileThePickerHoldsNoDateThePictureShowsWhatItShows) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& form) {
        engine::VoucherForm* w = &form;
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        QWidget* parts[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        if (!picker || !parts[0] || !parts[1] || !parts[2])
            return;
        picker->setDate({2025, 10, 6});
        picker->setFocus(Qt::TabFocusReason);
        typeAtPace(u"2026-01-31"_s, 60);
        QTest::keyClick(picker, Qt::Key_Left);
        typeAtPace(u"2"_s, 60);
        const auto picturesShown = [&] {
            EXPECT_FALSE(picker->shownDate().isValid());
            EXPECT_EQ(shownText(parts[0]), u"2026"_s);
            EXPECT_EQ(shownText(parts[1]), u"02"_s);
            EXPECT_EQ(shownText(parts[2]), u"31"_s);
        };
        picturesShown();
        msgs.clear();
        QTest::mouseClick(parts[2], Qt::LeftButton, {}, QPoint(4, 4));
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年2月没有31日，请重输！"_s});
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), u"2026-02-31"_s);
        picturesShown();
        msgs.clear();
        typeAtPace(u"28"_s, 60); // into the day the message names
        EXPECT_EQ(shownText(parts[2]), u"28"_s);
        ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty()) << msgs.texts().join(u'|').toStdString();
        const QStringList page = lastPage();
        if (const QString stored = storedDate(d); !stored.isEmpty()) {
            EXPECT_EQ(stored, u"20260228"_s);
        }
        EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(*w, {2026, 2, 28}, false).join(u'\n').toStdString());
    });
}

// With the tick 日期小写 cleared the picture's boxes show the date in capitals. The cashier types a part
// in digits there: the box shows its digits while she is in it, and once the part is taken every box
// shows the new date in capitals again, as the page prints it.
TEST_F(PictureDates, APartTypedWhereTheDateShowsInCapitalsIsTakenInDigits) {
    const QDate feb5(2012, 2, 5);
    const struct {
        const char* what;
        int part;
        const char* text;
        QDate date;
    } cases[] = {
        {"the month", 1, "11", {2012, 11, 5}},
        {"the year", 0, "2013", {2013, 2, 5}},
        {"the day, rubbed out and typed", 2, "\b\b9", {2012, 2, 9}},
    };
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker || !showsCapitals(w))
            return;
        windows << c.window;
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            pageOf(w, feb5, true);
            EXPECT_EQ(shownText(parts[1]), u"零贰"_s);
            QWidget* box = parts[k.part];
            picker->setFocus(Qt::TabFocusReason);
            box->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(shownText(box), k.part == 0 ? u"2012"_s : k.part == 1 ? u"02"_s : u"05"_s);
            msgs.clear();
            for (const QChar ch : QString::fromUtf8(k.text)) {
                if (ch == u'\b')
                    QTest::keyClick(box, Qt::Key_Backspace);
                else
                    QTest::keyClicks(box, QString(ch));
            }
            QTest::keyClick(box, Qt::Key_Tab);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_NE(QApplication::focusWidget(), box);
            EXPECT_EQ(picker->shownDate(), k.date);
            EXPECT_EQ(shownText(parts[0]), yearToCapital(QString::number(k.date.year())));
            afterEvents();
            expectPrinted(w, k.date, true);
        }
    });
    EXPECT_TRUE(windows.contains(u"FrmTeleCredence"_s) && windows.contains(u"Frmproxy"_s))
        << windows.join(u' ').toStdString();
}

// The box that shows the whole date on the picture (the receipt's 委托日期) takes a date written as the
// picker takes one pasted into it, full-width forms included; what is no date is refused with the
// message: pasted, the box shows the date as before; typed, the box keeps what she typed, selected for her
// to type it again, and a print meanwhile is refused again.
TEST_F(PictureDates, ADateTypedIntoTheWholeDateBoxIsTheVouchersDate) {
    const QDate feb5(2012, 2, 5), mar5(2013, 3, 5);
    const struct {
        Way way;
        const char* text;
        QDate date;
        const char* why = nullptr;
    } cases[] = {
        {Way::Keys, "2013-3-4", {2013, 3, 4}},
        {Way::Keys, "２０１３．３．４", {2013, 3, 4}},
        {Way::Given, "2013年3月4日", {2013, 3, 4}},
        {Way::Pasted, "2013/03/04", {2013, 3, 4}},
        {Way::Dropped, "20130304", {2013, 3, 4}},
        {Way::Keys, "2013-2-30", mar5, "日期不对，2013年2月没有30日，请重输！"},
        {Way::Pasted, "明天", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {Way::Keys, "2013-3", mar5, "日期不对，请按 2026-11-05 的格式重输！"},
    };
    FakeInputMethod ime;
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        QWidget* box = w->control(d.date.pickerTextBox);
        if (!picker || !box)
            continue;
        windows << c.window;
        for (const auto& k : cases) {
            SCOPED_TRACE(k.text);
            picker->setDate(feb5);
            const QMap<QString, QString> before = textsOf(w.get());
            msgs.clear();
            const QString text = QString::fromUtf8(k.text);
            enter(ime, box, picker, k.way, text);
            QApplication::processEvents();
            if (k.way != Way::Dropped && msgs.texts().isEmpty())
                QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            afterEvents();
            EXPECT_EQ(msgs.texts(), k.why ? QStringList{QString::fromUtf8(k.why)} : QStringList{});
            msgs.clear();
            if (k.why && k.way == Way::Keys) {
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(shownText(box), text);
                EXPECT_EQ(selectionOf(box), text);
                EXPECT_FALSE(print(*w));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(k.why)});
                msgs.clear();
                typeAtPace(u"2013-3-5"_s, 60);
                QTest::keyClick(box, Qt::Key_Tab);
                afterEvents();
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            } else if (k.why) {
                EXPECT_EQ(textsOf(w.get()), before);
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            EXPECT_EQ(shownText(box), k.date.toString(u"yyyy-MM-dd"_s));
            afterEvents();
            ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            const QStringList page = lastPage();
            EXPECT_EQ(picker->shownDate(), k.date);
            EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(*w, k.date, false).join(u'\n').toStdString());
        }
    }
    EXPECT_EQ(windows, QStringList{u"frmgsproxy"_s});
}

// In every window with a date picker, a month or a year retyped so that the day no longer fits is refused
// as the cashier leaves the picker (Tab, or a click on 打印), the message naming the day, and the day is
// selected: "2" typed over the clicked month of 2026-01-31 and then "28" is 2026-02-28, never 2026-02-08;
// 2026 typed over the year of 2028-02-29 and then "28" is 2026-02-28, never 2028-02-29. A month no year has
// is named and selected: "28" typed there next is no month either, said so, never the month 2 and the
// day 8. Nothing prints or is kept meanwhile; the date she meant prints, on the picture, the page and in
// the history.
TEST_P(PictureDatesEach, InEveryPickerThePartTheMessageNamesTakesTheNextKeys) {
    const QString noFeb31 = u"日期不对，2026年2月没有31日，请重输！"_s;
    const struct {
        const char* what;
        QDate from;
        int clicked; // the character of the picker's text clicked, in the part retyped
        const char* typed;
        bool byPrint; // left by a click on 打印, not by Tab
        QString why;
        const char* kept;     // what the picker shows then
        const char* selected; // the part the message names
        const char* next;     // typed there next, at her pace ...
        QString thenWhy;      // ... refused, saying this, the part then typed: ...
        const char* last;
        QDate date;
    } cases[] = {
        {"a month retyped, Tab",
         {2026, 1, 31},
         6,
         "2",
         false,
         noFeb31,
         "2026-02-31",
         "31",
         "28",
         {},
         "",
         {2026, 2, 28}},
        {"a month retyped, 打印",
         {2026, 1, 31},
         6,
         "2",
         true,
         noFeb31,
         "2026-02-31",
         "31",
         "28",
         {},
         "",
         {2026, 2, 28}},
        {"a year retyped, Tab",
         {2028, 2, 29},
         1,
         "2026",
         false,
         u"日期不对，2026年2月没有29日，请重输！"_s,
         "2026-02-29",
         "29",
         "28",
         {},
         "",
         {2026, 2, 28}},
        {"a month no year has",
         {2026, 1, 31},
         6,
         "13",
         false,
         u"日期不对，没有13月，请重输！"_s,
         "2026-13-31",
         "13",
         "28",
         u"日期不对，没有28月，请重输！"_s,
         "12",
         {2026, 12, 31}},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        if (!picker || !picker->isVisible())
            return;
        auto* text = picker->findChild<QLineEdit*>();
        QWidget* printButton = w.control(d.print.printButton);
        QWidget* parts[] = {w.control(d.date.yearBox), w.control(d.date.monthBox), w.control(d.date.dayBox)};
        // The picture's boxes show what the picker shows, its parts where it holds no date.
        const auto pictureShows = [&](const QString& shown) {
            const QStringList p = shown.split(u'-');
            for (int i = 0; i < 3; ++i)
                if (parts[i]) {
                    EXPECT_EQ(shownText(parts[i]), p[i]) << i;
                }
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            picker->setDate(k.from);
            msgs.clear();
            w.control(d.amount.typedBox.isEmpty() ? d.print.printButton : d.amount.typedBox)->setFocus();
            // The click lands in the part, whether or not the picker had the focus.
            for (int x = 1; x < text->width(); ++x)
                if (text->cursorPositionAt(QPoint(x, text->height() / 2)) == k.clicked) {
                    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
                    break;
                }
            ASSERT_EQ(QApplication::focusWidget(), picker);
            typeAtPace(QString::fromLatin1(k.typed));
            if (k.byPrint)
                QTest::mouseClick(printButton, Qt::LeftButton);
            else
                QTest::keyClick(picker, Qt::Key_Tab);
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{k.why});
            msgs.clear();
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_EQ(picker->text(), QString::fromLatin1(k.kept));
            EXPECT_EQ(text->selectedText(), QString::fromLatin1(k.selected));
            EXPECT_FALSE(picker->shownDate().isValid());
            pictureShows(QString::fromLatin1(k.kept));
            typeAtPace(QString::fromLatin1(k.next));
            if (!k.thenWhy.isEmpty()) {
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{k.thenWhy});
                msgs.clear();
                EXPECT_EQ(text->selectedText(), QString::fromLatin1(k.next));
                EXPECT_FALSE(picker->shownDate().isValid());
                typeAtPace(QString::fromLatin1(k.last));
            }
            EXPECT_EQ(printer.jobs.size(), jobs); // nothing printed ...
            EXPECT_EQ(storedRows(d), rows);       // ... nor kept meanwhile
            EXPECT_EQ(picker->shownDate(), k.date);
            pictureShows(k.date.toString(u"yyyy-MM-dd"_s));
            expectPrinted(w, k.date, false);
        }
    });
}

// The picture's date boxes are the picker's date, and a part refused there is kept as the picker keeps
// one. In every window where they take typing, in digits and, where the tick 日期小写 is cleared, in
// capitals: the month 2 typed over 2026-01-31, a year that lacks the 29th, a month no year has, a day the
// month lacks, a year of one digit or of five, the year rubbed out, each refused as she leaves the date's
// boxes (a click into another control) or clicks 打印. The box keeps what she typed (never the part it had
// before: the day typed next would make 2026-01-28 of 2026-02-28), the picker shows it among its parts and
// holds no date, the box of the part the message names holds the focus with its part selected (the day for
// "2026年2月没有31日", whichever part she retyped), a second print is refused again with nothing printed
// or kept, and what she types there next makes the date she meant, on the picture, the page and in the
// history.
TEST_P(PictureDatesEach, APartRefusedOnThePictureIsKeptAndThePartNamedTakesTheNextKeys) {
    const struct {
        const char* what;
        QDate from;
        int part;          // typed into: 0 year, 1 month, 2 day
        const char* typed; // empty: rubbed out
        bool byPrint;      // the date's boxes left by a click on 打印, not by a click into another control
        const char* why;
        int named;        // the part the message names
        const char* kept; // what the picker shows then
        const char* retyped;
        QDate date;
    } cases[] = {
        {"a month retyped, the date left",
         {2026, 1, 31},
         1,
         "2",
         false,
         "日期不对，2026年2月没有31日，请重输！",
         2,
         "2026-02-31",
         "28",
         {2026, 2, 28}},
        {"a month retyped, 打印",
         {2026, 1, 31},
         1,
         "2",
         true,
         "日期不对，2026年2月没有31日，请重输！",
         2,
         "2026-02-31",
         "28",
         {2026, 2, 28}},
        {"a year retyped",
         {2028, 2, 29},
         0,
         "2026",
         false,
         "日期不对，2026年2月没有29日，请重输！",
         2,
         "2026-02-29",
         "28",
         {2026, 2, 28}},
        {"a month no year has",
         {2026, 1, 31},
         1,
         "13",
         false,
         "日期不对，没有13月，请重输！",
         1,
         "2026-13-31",
         "12",
         {2026, 12, 31}},
        {"a day the month lacks",
         {2026, 2, 5},
         2,
         "30",
         false,
         "日期不对，2026年2月没有30日，请重输！",
         2,
         "2026-02-30",
         "28",
         {2026, 2, 28}},
        {"a year of one digit",
         {2026, 2, 5},
         0,
         "2",
         true,
         "日期不对，请按 2026-11-05 的格式重输！",
         0,
         "2-02-05",
         "2027",
         {2027, 2, 5}},
        {"a fifth digit of the year",
         {2026, 2, 5},
         0,
         "20265",
         false,
         "日期不对，年份不能超过四位，请重输！",
         0,
         "20265-02-05",
         "2027",
         {2027, 2, 5}},
        {"the year rubbed out",
         {2026, 2, 5},
         0,
         "",
         false,
         "日期不对，年份不能为空，请重输！",
         0,
         "-02-05",
         "2027",
         {2027, 2, 5}},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker)
            return;
        const engine::VoucherDesign& d = w.design();
        const bool capitalsToo = showsCapitals(w);
        QWidget* printButton = w.control(d.print.printButton);
        QWidget* elsewhere = w.control(d.amount.typedBox);
        ASSERT_TRUE(elsewhere);
        for (const bool capitals : {false, true}) {
            if (capitals && !capitalsToo)
                continue;
            SCOPED_TRACE(capitals ? "in capitals" : "in digits");
            for (const auto& k : cases) {
                SCOPED_TRACE(k.what);
                pageOf(w, k.from, capitals);
                msgs.clear();
                const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
                QWidget* box = parts[k.part];
                picker->setFocus(Qt::TabFocusReason);
                box->setFocus(Qt::TabFocusReason); // the part selected, in digits
                if (*k.typed)
                    typeAtPace(QString::fromLatin1(k.typed));
                else
                    QTest::keyClick(box, Qt::Key_Backspace);
                if (k.byPrint)
                    QTest::mouseClick(printButton, Qt::LeftButton);
                else
                    QTest::mouseClick(elsewhere, Qt::LeftButton);
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(k.why)});
                msgs.clear();
                // What she typed is kept: in the picker, in the box she typed it in, in digits in the box
                // she is in.
                const QStringList kept = QString::fromLatin1(k.kept).split(u'-');
                EXPECT_EQ(picker->text(), QString::fromLatin1(k.kept));
                EXPECT_FALSE(picker->shownDate().isValid());
                QWidget* named = parts[k.named];
                EXPECT_EQ(QApplication::focusWidget(), named);
                EXPECT_EQ(shownText(named), kept[k.named]);
                EXPECT_EQ(selectionOf(named), kept[k.named]);
                auto* namedKind = dynamic_cast<ui::DatePartBox*>(ui::BoxKind::of(named));
                ASSERT_TRUE(namedKind);
                EXPECT_EQ(namedKind->state(), QValidator::Invalid);
                if (k.part != k.named) {
                    EXPECT_EQ(shownText(box), !capitals     ? kept[k.part]
                                              : k.part == 0 ? yearToCapital(kept[k.part])
                                                            : monthDayToCapital(kept[k.part]));
                }
                // A second print is refused again: nothing printed, nothing kept.
                EXPECT_FALSE(print(w));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(k.why)});
                msgs.clear();
                EXPECT_EQ(QApplication::focusWidget(), named);
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                // Her next keys go into the part named.
                typeAtPace(QString::fromLatin1(k.retyped));
                EXPECT_NE(namedKind->state(), QValidator::Invalid);
                QTest::keyClick(named, Qt::Key_Tab);
                afterEvents();
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(picker->shownDate(), k.date);
                EXPECT_EQ(namedKind->state(), QValidator::Acceptable);
                expectPrinted(w, k.date, capitals);
            }
        }
    });
}

// Where the picture shows the date in capitals (the tick 日期小写 cleared), the cashier types the capitals
// she sees over a box: 贰零壹玖 over the year, 零柒 over the month, 零壹拾 over the day, a character at a
// time or given whole by her input method. The box takes what it shows: the part written so is that part,
// the picker holds the date it makes, and once the part is taken the box shows it as the page prints it. A
// writing that is no part the box shows (一八 in small numerals) is refused, once, the box and the date as
// they were, and the part typed in digits then is the date.
TEST_P(PictureDatesEach, CapitalsTypedAsTheBoxShowsThemAreThePart) {
    const QDate feb5(2012, 2, 5);
    const QString inWords = u"日期只能输入数字，或按框中的大写写法输入，请重输！"_s;
    const struct {
        const char* what;
        int part;
        const char* capitals;
        bool whole;         // given at once, not a character at a time
        const char* digits; // null: taken as written
        QDate date;
    } cases[] = {
        {"the year, a character at a time", 0, "贰零壹玖", false, nullptr, {2019, 2, 5}},
        {"the year, given whole", 0, "贰零壹玖", true, nullptr, {2019, 2, 5}},
        {"the month, a character at a time", 1, "零柒", false, nullptr, {2012, 7, 5}},
        {"the tenth, given whole", 2, "零壹拾", true, nullptr, {2012, 2, 10}},
        {"the day in small numerals, given whole", 2, "一八", true, "18", {2012, 2, 18}},
    };
    FakeInputMethod ime;
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker || !showsCapitals(w))
            return;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)); // the input method gives to the active window
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            pageOf(w, feb5, true);
            QWidget* box = parts[k.part];
            picker->setFocus(Qt::TabFocusReason);
            box->setFocus(Qt::TabFocusReason);
            const QString digitsShown = shownText(box);
            ASSERT_FALSE(digitsShown.isEmpty());
            msgs.clear();
            msgs.beeps = 0;
            const QString capitals = QString::fromUtf8(k.capitals);
            if (k.whole) {
                ime.choose(capitals);
            } else {
                for (const QChar ch : capitals) {
                    ime.choose(QString(ch));
                    sheWaits(80);
                }
            }
            afterEvents();
            if (k.digits) {
                EXPECT_EQ(msgs.texts(), QStringList{inWords});
                msgs.clear();
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(shownText(box), digitsShown);
                EXPECT_EQ(selectionOf(box), digitsShown);
                EXPECT_EQ(picker->shownDate(), feb5);
                typeAtPace(QString::fromLatin1(k.digits));
            } else {
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(picker->shownDate(), k.date);
            }
            QTest::keyClick(box, Qt::Key_Tab);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(picker->shownDate(), k.date);
            EXPECT_EQ(shownText(box),
                      k.part == 0
                          ? yearToCapital(QString::number(k.date.year()))
                          : monthDayToCapital(QString::number(k.part == 1 ? k.date.month() : k.date.day())));
            expectPrinted(w, k.date, true);
        }
    });
}

// The picture's date boxes stand in the form's order: the cheque of 中國信托銀行 stands its date day,
// month, year, every other window year, month, day. In every window whose picture's three boxes take the
// date typed, beside a picker or as the date itself (a cheque, a deposit slip, a cash slip that keeps its
// date), over 2026-12-31 the cashier clicks into each box in the order it stands and types its part of
// 29 February 2028 at her pace, the pointer crossing 打印 on its way from one box to the next as a hand's
// does (or she goes on from the first by Tab), and stops before each next box for longer than the desktop's
// typing pause: nothing is said as she goes (a part alone is a part: the day 29 under December, the month
// 2 under the 31st, which was told 「输入的日期不存在」 before she reached the day), the picker shows what
// the three boxes make as she types, and the date is printed and stored as 20280229, in digits and, where the
// tick 日期小写 is cleared, in capitals. The same boxes typed to 31 02 2028 are told nothing either until she
// leaves them (a click into the amount) or prints, which is refused naming the day, nothing printed or
// kept, the day's box selected for her next keys: the 29 she types there is printed.
TEST_P(PictureDatesEach, ADateTypedInTheOrderItsBoxesStandIsJudgedOnceSheLeavesThem) {
    const QDate feb29(2028, 2, 29);
    enum class Then { Prints, Leaves };
    const struct {
        const char* what;
        const char* parts[3]; // year, month, day
        const char* why; // refused as she goes on (a picker's words; else the window's), and the day typed
                         // again is ...
        const char* retyped;
        bool byTab = false; // from the first box on by Tab, not by clicks
        Then then = Then::Prints;
    } cases[] = {
        {"29 February 2028", {"2028", "02", "29"}, nullptr, nullptr},
        {"29 February 2028, by Tab", {"2028", "02", "29"}, nullptr, nullptr, true},
        {"a day February lacks, printed",
         {"2028", "02", "31"},
         "日期不对，2028年2月没有31日，请重输！",
         "29"},
        {"a day February lacks, the date left",
         {"2028", "02", "31"},
         "日期不对，2028年2月没有31日，请重输！",
         "29",
         false,
         Then::Leaves},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker && !boxesAreTheDate(w, parts))
            return;
        if (auto* tick = w.ctl<ui::CheckBox>(u"Chk_Date"_s); tick && !picker) // the date printed
            tick->setSet(true);
        QWidget* printButton = w.control(d.print.printButton);
        QWidget* elsewhere = w.control(d.amount.typedBox);
        ASSERT_TRUE(elsewhere);
        const bool twoDigitYear = !picker && d.date.twoDigitYear;
        // The date shown before she types: the picker set to it, or the boxes as the window sets them.
        const auto showDate = [&](QDate date, bool capitals) {
            if (picker)
                return (void)pageOf(w, date, capitals);
            const QString year = QString::number(date.year());
            w.setTextOf(d.date.yearBox, twoDigitYear ? year.right(2) : year);
            w.setTextOf(d.date.monthBox, padTwoDigits(QString::number(date.month())));
            w.setTextOf(d.date.dayBox, padTwoDigits(QString::number(date.day())));
        };
        // Prints what she typed: the page carries the boxes' date and the history keeps it.
        const auto printed = [&](bool capitals) {
            if (picker)
                return expectPrinted(w, feb29, capitals);
            const qsizetype rows = storedRows(d);
            ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(storedRows(d), rows + 1);
            EXPECT_EQ(storedDate(d), u"20280229"_s);
            QStringList page;
            for (const auto& t : printer.lastJob().texts)
                page << t.text;
            const bool inCapitals = d.date.style == engine::DateStyle::Capitals;
            for (const QString& box : inCapitals
                                          ? QStringList{d.date.yearCaps, d.date.monthCaps, d.date.dayCaps}
                                          : QStringList{d.date.yearBox, d.date.monthBox, d.date.dayBox})
                EXPECT_TRUE(page.contains(w.textOf(box)))
                    << box.toStdString() << " " << w.textOf(box).toStdString();
            EXPECT_EQ(w.textOf(d.date.dayBox), u"29"_s);
        };
        // The order the boxes stand in, as she reads the form.
        int order[] = {0, 1, 2};
        std::sort(std::begin(order), std::end(order), [&](int a, int b) {
            return parts[a]->mapTo(&w, QPoint()).x() < parts[b]->mapTo(&w, QPoint()).x();
        });
        // Whether Tab goes from box to box in that order: beside every picker it does; a slip whose boxes its
        // form moved keeps the window's own Tab order.
        parts[order[0]]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(parts[order[0]], Qt::Key_Tab);
        const bool tabbed = QApplication::focusWidget() == parts[order[1]];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const bool tabsThrough = tabbed && QApplication::focusWidget() == parts[order[2]];
        EXPECT_TRUE(tabsThrough || !picker);
        for (const bool capitals : {false, true}) {
            if (capitals && (!picker || !showsCapitals(w)))
                continue;
            SCOPED_TRACE(capitals ? "in capitals" : "in digits");
            for (const auto& k : cases) {
                if (k.byTab && !tabsThrough)
                    continue;
                SCOPED_TRACE(k.what);
                showDate({2026, 12, 31}, capitals);
                afterEvents();
                msgs.clear();
                const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
                QStringList shown{twoDigitYear ? u"26"_s : u"2026"_s, u"12"_s, u"31"_s};
                for (const int part : order) {
                    if (k.byTab && part != order[0]) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    } else {
                        pointerCrosses(printButton);
                        // A box that shows a picker's part selects it at a click; the date's own boxes are
                        // text boxes, whose part she selects with a double click.
                        if (picker)
                            QTest::mouseClick(parts[part], Qt::LeftButton, {}, QPoint(4, 4));
                        else
                            QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                                               parts[part]->mapTo(&w, QPoint(4, 4)));
                    }
                    ASSERT_EQ(QApplication::focusWidget(), parts[part]);
                    // The part selected, in digits, for what she types to replace it.
                    EXPECT_EQ(selectionOf(parts[part]), shown[part]);
                    shown[part] = QString::fromLatin1(k.parts[part]);
                    if (part == 0 && twoDigitYear)
                        shown[part] = shown[part].right(2);
                    typeAtPace(shown[part]);
                    // The picker shows what the boxes make while she is still in the box.
                    if (picker) {
                        EXPECT_EQ(picker->text(), shown.join(u'-'));
                    }
                    EXPECT_EQ(shownText(parts[part]), shown[part]);
                    // She stops before she goes on to the next box: nothing is told of the part alone.
                    if (part != order[2]) {
                        QTest::qWait(ui::typingPause() + herMs(100));
                        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                        EXPECT_EQ(QApplication::focusWidget(), parts[part]);
                    }
                }
                if (k.why) {
                    const QString why = QString::fromUtf8(k.why);
                    if (k.then == Then::Leaves) {
                        QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(4, 4));
                        afterEvents();
                    } else {
                        EXPECT_FALSE(print(w));
                        afterEvents();
                    }
                    EXPECT_EQ(msgs.texts(), QStringList{why});
                    msgs.clear();
                    EXPECT_EQ(printer.jobs.size(), jobs);
                    EXPECT_EQ(storedRows(d), rows);
                    EXPECT_EQ(QApplication::focusWidget(), parts[2]);
                    EXPECT_EQ(selectionOf(parts[2]), QString::fromLatin1(k.parts[2]));
                    typeAtPace(QString::fromLatin1(k.retyped));
                }
                afterEvents();
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                printed(capitals);
            }
        }
    });
}

// While she types in a box of the picture, the picker under it shows what the three boxes make, not the
// date from before nor a part refused: over 2027-01-28 the month 13 typed there is refused, and the "11"
// she types after the message shows 2027-11-28 in the picker at its first key, before she leaves the box;
// the page and the history carry it.
TEST_P(PictureDatesEach, ThePickerShowsWhatTheBoxesMakeAsSheTypes) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker)
            return;
        QWidget* month = parts[1];
        picker->setDate({2027, 1, 28});
        msgs.clear();
        QTest::mouseClick(month, Qt::LeftButton, {}, QPoint(4, 4));
        typeAtPace(u"13"_s);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，没有13月，请重输！"_s});
        msgs.clear();
        EXPECT_EQ(QApplication::focusWidget(), month);
        EXPECT_EQ(selectionOf(month), u"13"_s);
        EXPECT_EQ(picker->text(), u"2027-13-28"_s);
        QTest::keyClicks(month, u"1"_s);
        EXPECT_EQ(picker->text(), u"2027-01-28"_s);
        QTest::keyClicks(month, u"1"_s);
        EXPECT_EQ(picker->text(), u"2027-11-28"_s);
        EXPECT_EQ(picker->shownDate(), QDate(2027, 11, 28));
        EXPECT_EQ(QApplication::focusWidget(), month);
        EXPECT_EQ(shownText(month), u"11"_s);
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        expectPrinted(w, {2027, 11, 28}, false);
    });
}

// A day the month lacks (31 over an April date) typed on the picture and one click on 打印, the pointer
// moved across it on the way: the refusal is told once, with the message a modal window that stays open
// while she reads it, and after it the day is selected in its box for her next keys; nothing is printed
// or kept, and the 30 she types there is printed.
TEST_P(PictureDatesEach, ADayRefusedAtThePrintIsToldOnce) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        QWidget* parts[3];
        auto* picker = typedPictureDate(w, parts);
        if (!picker)
            return;
        picker->setDate({2026, 4, 10});
        const engine::VoucherDesign& d = w.design();
        QWidget* printButton = w.control(d.print.printButton);
        const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
        {
            ModalMessages modal(herMs(400));
            modal.likeADesktop = true;
            QTest::mouseClick(parts[2], Qt::LeftButton, {}, QPoint(4, 4));
            typeAtPace(u"31"_s);
            pointerCrosses(printButton);
            QTest::mouseClick(printButton, Qt::LeftButton);
            for (int turn = 0; turn < 5; ++turn) {
                afterEvents();
                QTest::qWait(50);
            }
            EXPECT_EQ(modal.texts(), QStringList{u"日期不对，2026年4月没有31日，请重输！"_s});
            EXPECT_EQ(modal.deepest, 1);
        }
        ui::setMessages(&msgs); // the fixture's messages again
        EXPECT_EQ(printer.jobs.size(), jobs);
        EXPECT_EQ(storedRows(d), rows);
        EXPECT_EQ(QApplication::focusWidget(), parts[2]);
        EXPECT_EQ(selectionOf(parts[2]), u"31"_s);
        msgs.clear();
        typeAtPace(u"30"_s);
        expectPrinted(w, {2026, 4, 30}, false);
    });
}

} // namespace
