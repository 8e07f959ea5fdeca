// The date typed on the voucher's picture. Beside a date picker the picture's year, month and day boxes
// print the date, and the history keeps the picker's: with the picker on 2012-02-05, "13" typed into the
// day printed 2012 02 13 and stored 20120205, and "ab" typed as the month printed "ab". What the cashier
// types, pastes, drops or gives by an input method into those boxes is the picker's date now, judged as
// the picker judges a part typed into it, so the page and the history hold one date: the page equals the
// one the picker prints when it is set to that date itself.
#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The text a line box or a text area has selected.
QString selectedText(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->selectedText();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->textCursor().selectedText();
    return {};
}

// How a text comes into a box: typed, given by an input method, pasted or dropped over its text, or the
// text rubbed out.
enum class Way { Keys, Given, Pasted, Dropped, RubbedOut };

class PictureDates : public EveryWindowPrinting {
  protected:
    // Every text of the last page with its place.
    QStringList lastPage() const {
        QStringList page;
        for (const auto& t : printer.lastJob().texts)
            page << u"%1 @%2,%3"_s.arg(t.text).arg(t.x).arg(t.y);
        return page;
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

// In every window with a date picker and the date boxes on its picture, a part typed, given, pasted or
// dropped there is the picker's date, the other parts kept: the page prints that date and the history
// keeps it. One no calendar has, one that makes no date with the other parts (the month 2 under the 31st,
// a year of one digit) or one that is no part is refused with the date message, the box shows the date as
// before, and the page and the history keep the picker's date; a letter leaves no trace.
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
        {"the day typed, printed at once", feb5, 2, Way::Keys, "13", {2012, 2, 13}, nullptr, true},
        {"full-width digits given", feb5, 2, Way::Given, "１３", {2012, 2, 13}},
        {"full-width digits typed", feb5, 1, Way::Keys, "１１", {2012, 11, 5}},
        {"the month pasted from a cell", feb5, 1, Way::Pasted, "11\r\n", {2012, 11, 5}},
        {"the year dropped", feb5, 0, Way::Dropped, "2014", {2014, 2, 5}},
        {"letters typed", feb5, 1, Way::Keys, "ab", feb5},
        {"a month no year has", feb5, 1, Way::Keys, "13", feb5, "日期不对，没有13月，请重输！"},
        {"a day February lacks", feb5, 2, Way::Keys, "30", feb5, "日期不对，2012年2月没有30日，请重输！"},
        {"a month that lacks the day", jan31, 1, Way::Keys, "2", jan31,
         "日期不对，2012年2月没有31日，请重输！"},
        {"a year of one digit, printed at once", feb5, 0, Way::Keys, "2", feb5,
         "日期不对，请按 2026-11-05 的格式重输！", true},
        {"letters pasted", feb5, 1, Way::Pasted, "ab", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {"two cells pasted", feb5, 2, Way::Pasted, "13\t14", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {"the 30th dropped under February", feb5, 2, Way::Dropped, "30", feb5,
         "日期不对，2012年2月没有30日，请重输！"},
        // A part rubbed out is named.
        {"the year rubbed out", feb5, 0, Way::RubbedOut, "", feb5, "日期不对，年份不能为空，请重输！"},
        {"the day rubbed out", feb5, 2, Way::RubbedOut, "", feb5, "日期不对，日不能为空，请重输！"},
    };
    FakeInputMethod ime;
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        QWidget* parts[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        if (!picker || !parts[0] || !parts[1] || !parts[2])
            continue;
        windows << c.window;
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            QWidget* box = parts[k.part];
            picker->setDate(k.from);
            const QMap<QString, QString> before = textsOf(w.get());
            msgs.clear();
            msgs.beeps = 0;
            const QString text = QString::fromUtf8(k.text),
                          why = k.why ? QString::fromUtf8(k.why) : QString();
            enter(ime, box, picker, k.way, text);
            QApplication::processEvents();
            // Refused as it came: shown as before, the cursor in the box with its text selected.
            if (!msgs.texts().isEmpty()) {
                EXPECT_EQ(textsOf(w.get()), before);
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(selectedText(box), shownText(box));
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
                EXPECT_EQ(textsOf(w.get()) == before, k.date == k.from);
                msgs.clear();
            }
            const auto rows = [&] { return d.history.table.isEmpty() ? 0 : prog.count(d.history.table); };
            const int rowsBefore = rows();
            if (k.printAtOnce && !why.isEmpty()) {
                // Refused before anything is asked, printed or stored.
                EXPECT_FALSE(print(*w));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{why});
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(textsOf(w.get()), before);
                EXPECT_EQ(rows(), rowsBefore);
                msgs.clear();
            }
            afterEvents();
            ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty())
                << msgs.texts().join(u'|').toStdString();
            const QStringList page = lastPage();
            EXPECT_EQ(picker->shownDate(), k.date);
            if (const QString stored = storedDate(d); !stored.isEmpty()) {
                EXPECT_EQ(stored, k.date.toString(u"yyyyMMdd"_s));
            }
            EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(*w, k.date, false).join(u'\n').toStdString());
        }
    }
    EXPECT_EQ(windows.size(), 19) << windows.join(u' ').toStdString();
}

// While the picker holds no date (2026-01-31 typed over 2025-10-06 and the month retyped as 2), the boxes on
// the picture show what it shows, 2026 02 31: never the date from before the cashier typed, nor the 28th the
// date edit would mend it to. She cannot leave the picker for them so: the click into the picture's day is
// refused, once, the focus back in the picker. The day typed there makes the date with her year and month,
// on the picture, the page and in the history.
TEST_F(PictureDates, WhileThePickerHoldsNoDateThePictureShowsWhatItShows) {
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        QWidget* parts[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        if (!picker || !parts[0] || !parts[1] || !parts[2])
            continue;
        windows << c.window;
        picker->setDate({2025, 10, 6});
        picker->setFocus(Qt::TabFocusReason);
        typeAtPace(u"2026-01-31"_s, 60);
        QTest::keyClick(picker, Qt::Key_Left);
        typeAtPace(u"2"_s, 60);
        const auto picturesShown = [&] {
            EXPECT_EQ(picker->text(), u"2026-02-31"_s);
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
        picturesShown();
        msgs.clear();
        typeAtPace(u"28"_s, 60);
        EXPECT_EQ(shownText(parts[2]), u"28"_s);
        ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty()) << msgs.texts().join(u'|').toStdString();
        const QStringList page = lastPage();
        if (const QString stored = storedDate(d); !stored.isEmpty()) {
            EXPECT_EQ(stored, u"20260228"_s);
        }
        EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(*w, {2026, 2, 28}, false).join(u'\n').toStdString());
    }
    EXPECT_EQ(windows.size(), 19) << windows.join(u' ').toStdString();
}

// With the tick 日期小写 cleared the picture's boxes show the date in capitals. The cashier types a part
// in digits there: the box shows its digits while she is in it, and once the part is taken every box
// shows the new date in capitals again, as the page prints it; a part refused leaves the capitals as
// they were.
TEST_F(PictureDates, APartTypedWhereTheDateShowsInCapitalsIsTakenInDigits) {
    const QDate feb5(2012, 2, 5);
    const struct {
        const char* what;
        int part;
        const char* text;
        QDate date;
        bool refused = false;
    } cases[] = {
        {"the month", 1, "11", {2012, 11, 5}},
        {"the year", 0, "2013", {2013, 2, 5}},
        {"the day, rubbed out and typed", 2, "\b\b9", {2012, 2, 9}},
        {"a day February lacks", 2, "30", feb5, true},
    };
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        auto* picker = w->ctl<ui::DatePicker>(d.date.picker);
        auto* lower = w->ctl<ui::CheckBox>(d.date.lowerTick);
        if (!picker || !lower || !lower->isVisible())
            continue;
        windows << c.window;
        QWidget* parts[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            pageOf(*w, feb5, true);
            const QMap<QString, QString> before = textsOf(w.get());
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
            EXPECT_EQ(msgs.texts().size(), int(k.refused)) << msgs.texts().join(u'|').toStdString();
            if (k.refused) {
                QTest::keyClick(box, Qt::Key_Tab);
                EXPECT_EQ(textsOf(w.get()), before);
            }
            msgs.clear();
            EXPECT_NE(QApplication::focusWidget(), box);
            EXPECT_EQ(picker->shownDate(), k.date);
            EXPECT_EQ(shownText(parts[0]), yearToCapital(QString::number(k.date.year())));
            afterEvents();
            ASSERT_TRUE(print(*w)) << msgs.texts().join(u'|').toStdString();
            const QStringList page = lastPage();
            if (const QString stored = storedDate(d); !stored.isEmpty()) {
                EXPECT_EQ(stored, k.date.toString(u"yyyyMMdd"_s));
            }
            EXPECT_EQ(page.join(u'\n').toStdString(), pageOf(*w, k.date, true).join(u'\n').toStdString());
        }
    }
    EXPECT_TRUE(windows.contains(u"FrmTeleCredence"_s) && windows.contains(u"Frmproxy"_s))
        << windows.join(u' ').toStdString();
}

// The box that shows the whole date on the picture (the receipt's 委托日期) takes a date written as the
// picker takes one pasted into it, full-width forms included; what is no date is refused with the
// message and the box shows the date as before.
TEST_F(PictureDates, ADateTypedIntoTheWholeDateBoxIsTheVouchersDate) {
    const QDate feb5(2012, 2, 5);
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
        {Way::Keys, "2013-2-30", feb5, "日期不对，2013年2月没有30日，请重输！"},
        {Way::Pasted, "明天", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
        {Way::Keys, "2013-3", feb5, "日期不对，请按 2026-11-05 的格式重输！"},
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
            enter(ime, box, picker, k.way, QString::fromUtf8(k.text));
            QApplication::processEvents();
            if (k.way != Way::Dropped && msgs.texts().isEmpty())
                QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            afterEvents();
            EXPECT_EQ(msgs.texts(), k.why ? QStringList{QString::fromUtf8(k.why)} : QStringList{});
            if (k.why) {
                EXPECT_EQ(textsOf(w.get()), before);
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            msgs.clear();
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

} // namespace
