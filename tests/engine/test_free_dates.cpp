// The cash slips whose date is typed freely into three boxes, with no picker, and kept in the history: the
// record's 日期 was the boxes' texts run together ("24", "13", "40" stored 20241340, "ab", "3", "x"
// 20ab030x, three empty boxes "20"). The boxes take digits only now, and at the print the three make a
// calendar date, stored as YYYYMMDD, or are all empty (日期 empty: the date is written by hand), or the
// print is refused with the date message before anything is asked, the cursor in the first wrong box. A
// year typed short prints as typed while the history would keep four digits: where the year box holds four
// digits it is refused with the year's length message.
// The windows whose date is typed into three checked boxes (the cheques, the deposit slips) keep it the
// same way: their boxes take digits only, full-width ones as digits ("12." was a month), and a date left
// partly empty ("2026", "11", "" stored 202611) is refused at the print.
#include "app/ModulePubvar.h"
#include "engine/Capitals.h"
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FreeDates : public EveryWindowPrinting {
  protected:
    qsizetype storedRows(const engine::VoucherDesign& d) { return prog.count(d.history.table); }
};

class FreeDatesEach : public EachWindow<FreeDates> {
  protected:
    qsizetype storedRows(const engine::VoucherDesign& d) {
        return d.history.table.isEmpty() ? 0 : prog.count(d.history.table);
    }
};
EACH_WINDOW(FreeDatesEach);

// Each of the three boxes emptied and typed as the cashier types, then the print: the page prints what the
// boxes show and the history keeps the date they make, or nothing is asked, printed or stored.
TEST_F(FreeDates, TheThreeBoxesMakeACalendarDateOrNone) {
    const struct {
        const char* year;
        const char* month;
        const char* day;
        const char* stored;   // null: refused ...
        int wrong = 0;        // ... in this box (0 year, 1 month, 2 day) ...
        const char* why = ""; // ... saying this, where the year box holds the digits typed
    } cases[] = {
        {"2024", "3", "5", "20240305"},
        {"24", "03", "05", "20240305"}, // where the year box holds two digits; else refused
        {"02024", "3", "5", nullptr, 0},
        {"２０２４", "１１", "３０", "20241130"}, // an input method's full-width mode
        {"2024", "2", "29", "20240229"},
        {"", "", "", ""},
        // Where the year box holds two digits; else the year refused.
        {"24", "13", "40", nullptr, 1, "日期不对，没有13月，请重输！"},
        {"2024", "13", "40", nullptr, 1, "日期不对，没有13月，请重输！"},
        {"2025", "2", "29", nullptr, 2, "日期不对，2025年2月没有29日，请重输！"},
        {"2024", "0", "5", nullptr, 1, "日期不对，没有0月，请重输！"},
        {"2024", "3", "0", nullptr, 2, "日期不对，没有0日，请重输！"},
        {"202", "3", "5", nullptr, 0, "日期不对，请按 2026-11-05 的格式重输！"},
        {"2", "3", "5", nullptr, 0, "日期不对，请按 2026-11-05 的格式重输！"},
        // A part left empty beside the others is named as empty.
        {"", "3", "5", nullptr, 0, "日期不对，年份不能为空，请重输！"},
        {"2024", "", "5", nullptr, 1, "日期不对，月份不能为空，请重输！"},
        {"2024", "3", "", nullptr, 2, "日期不对，日不能为空，请重输！"},
    };
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        if (!engine::keepsFreeDate(d) || engine::readOnlyBoxes(d).contains(d.date.yearBox))
            continue;
        windows << c.window;
        if (auto* tick = w->ctl<ui::CheckBox>(u"Chk_Date"_s))
            tick->setSet(true);
        QWidget* boxes[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.year) + "|" + k.month + "|" + k.day);
            const char* parts[] = {k.year, k.month, k.day};
            msgs.clear();
            for (int i = 0; i < 3; ++i) {
                boxes[i]->setFocus(Qt::TabFocusReason);
                emptyByKeys(boxes[i]);
                typeKeys(boxes[i], QString::fromUtf8(parts[i]));
            }
            // A year of five digits is refused as it is typed, with the length message: the box holds four.
            const QString year = shownText(boxes[0]);
            if (QString::fromUtf8(k.year).size() > 4) {
                EXPECT_EQ(msgs.texts(), QStringList{yearLengthMessage});
                EXPECT_EQ(year, QString::fromUtf8(k.year).left(4));
                continue;
            }
            msgs.clear();
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            QTest::mouseClick(w->control(d.print.printButton), Qt::LeftButton);
            const bool shortYear = !year.isEmpty() && year.size() != 4 && !d.date.twoDigitYear;
            if (!k.stored || shortYear) {
                afterEvents();
                const QString why = shortYear ? yearLengthMessage : QString::fromUtf8(k.why);
                EXPECT_EQ(msgs.texts(), QStringList{why});
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(QApplication::focusWidget(), boxes[shortYear ? 0 : k.wrong]);
                continue;
            }
            afterEvents();
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(storedDate(d), QString::fromLatin1(k.stored));
            // The page prints the date as the boxes show it.
            for (QWidget* box : boxes) {
                const QString shown = shownText(box);
                if (!shown.isEmpty()) {
                    EXPECT_TRUE(printer.lastJob().texts.end() !=
                                std::find_if(printer.lastJob().texts.begin(), printer.lastJob().texts.end(),
                                             [&](const auto& t) { return t.text == shown; }))
                        << shown.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(windows, (QStringList{u"FrmCash"_s, u"Frm_PXCash"_s, u"frmCash_JS"_s, u"FrmXHCash"_s}));
}

// What is no digit, typed, given by an input method, pasted or dropped, leaves no trace in a box of the
// date, with the box's message; full-width digits are digits.
TEST_F(FreeDates, TheBoxesTakeDigitsOnly) {
    const struct {
        const char* what;
        std::function<void(FakeInputMethod&, QWidget*)> enter;
        const char* shown; // null: refused, the box keeps "12"
    } ways[] = {
        {"a letter typed", [](FakeInputMethod&, QWidget* box) { typeKeys(box, u"a"_s); }, nullptr},
        {"a point typed", [](FakeInputMethod&, QWidget* box) { typeKeys(box, u"."_s); }, nullptr},
        {"a minus typed", [](FakeInputMethod&, QWidget* box) { typeKeys(box, u"-"_s); }, nullptr},
        {"a character given", [](FakeInputMethod& ime, QWidget*) { ime.choose(u"三"_s); }, nullptr},
        {"a full-width digit given", [](FakeInputMethod& ime, QWidget*) { ime.choose(u"３"_s); }, "123"},
        {"a number pasted", [](FakeInputMethod&, QWidget* box) { pasteOver(box, u"1.5"_s); }, nullptr},
        {"full-width digits pasted", [](FakeInputMethod&, QWidget* box) { pasteOver(box, u"０７"_s); }, "07"},
        {"letters dropped",
         [](FakeInputMethod&, QWidget* box) {
             dropText(box, u"ab"_s);
             QApplication::processEvents();
         },
         nullptr},
    };
    FakeInputMethod ime;
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        if (!engine::keepsFreeDate(d) || engine::readOnlyBoxes(d).contains(d.date.yearBox))
            continue;
        windows << c.window;
        const std::pair<QString, QString> boxes[] = {{d.date.yearBox, d.date.yearNotNumber},
                                                     {d.date.monthBox, d.date.monthNotNumber},
                                                     {d.date.dayBox, d.date.dayNotNumber}};
        for (const auto& [name, message] : boxes)
            for (const auto& way : ways) {
                SCOPED_TRACE(name.toStdString() + ", " + way.what);
                QWidget* box = w->control(name);
                box->setFocus(Qt::TabFocusReason);
                emptyByKeys(box);
                typeKeys(box, u"12"_s);
                msgs.clear();
                way.enter(ime, box);
                EXPECT_EQ(shownText(box), way.shown ? QString::fromUtf8(way.shown) : u"12"_s);
                afterEvents();
                EXPECT_EQ(msgs.texts(), way.shown ? QStringList{} : QStringList{message});
            }
    }
    EXPECT_EQ(windows.size(), 4) << windows.join(u' ').toStdString();
}

// The checked boxes of a typed date: the year as the window filled it (or as typed), the month and the day
// typed. The year prints as typed while the history keeps four digits: one of two digits ("26" printed 26
// on both parts of a deposit slip, stored 2026) is refused at the print with the year's length message,
// and one of five is refused so as it is typed (it was cut to four, then told the date did not exist).
TEST_F(FreeDates, ACheckedTypedDateIsDigitsAndWholeOrNone) {
    const struct {
        const char* what;
        const char* month; // null: the box emptied ...
        const char* day;
        bool yearEmptied = false;             // ... and the year too
        const char* storedMonthDay = nullptr; // null: refused ...
        int wrong = 0;                        // ... in this box (0 year, 1 month, 2 day) ...
        const char* why = nullptr;            // ... saying this
        const char* year = nullptr;           // the year typed; null: as the window filled it
        const char* toldAsTyped = nullptr;    // said as the year is typed
    } cases[] = {
        {"full-width digits", "１１", "３０", false, "1130"},
        {"a point typed after the month", "12.", "5", false, "1205"},
        {"the day left empty", "11", nullptr, false, nullptr, 2, "日期不对，日不能为空，请重输！"},
        {"the year left empty", "11", "5", true, nullptr, 0, "日期不对，年份不能为空，请重输！"},
        {"all three left empty", nullptr, nullptr, true, ""},
        {"a year of two digits", "11", "30", false, nullptr, 0, "年长度必须等于4，请重输!", "26"},
        {"a year of three digits", "11", "30", false, nullptr, 0, "年长度必须等于4，请重输!", "202"},
        {"a year of five digits", "11", "30", false, "1130", 0, nullptr, "20265", "年长度必须等于4，请重输!"},
    };
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        if (!engine::keepsTypedDate(d) || engine::keepsFreeDate(d))
            continue;
        windows << c.window;
        QWidget* boxes[] = {w->control(d.date.yearBox), w->control(d.date.monthBox),
                            w->control(d.date.dayBox)};
        const QString year = shownText(boxes[0]);
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            boxes[0]->setFocus(Qt::TabFocusReason);
            emptyByKeys(boxes[0]);
            msgs.clear();
            if (!k.yearEmptied)
                typeKeys(boxes[0], k.year ? QString::fromLatin1(k.year) : year);
            EXPECT_EQ(msgs.texts(),
                      k.toldAsTyped
                          ? QStringList{engine::datePartWords(d, false, QString::fromUtf8(k.toldAsTyped))}
                          : QStringList{});
            if (k.toldAsTyped) {
                EXPECT_EQ(shownText(boxes[0]), QString::fromLatin1(k.year).left(4));
            }
            const QString typedYear = shownText(boxes[0]);
            const char* parts[] = {k.month, k.day};
            for (int i = 0; i < 2; ++i) {
                boxes[i + 1]->setFocus(Qt::TabFocusReason);
                emptyByKeys(boxes[i + 1]);
                if (parts[i])
                    typeKeys(boxes[i + 1], QString::fromUtf8(parts[i]));
            }
            afterEvents();
            msgs.clear();
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            QTest::mouseClick(w->control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            if (!k.storedMonthDay) {
                // A slip that prints its date on two parts names the part.
                EXPECT_EQ(msgs.texts(),
                          QStringList{engine::datePartWords(d, false, QString::fromUtf8(k.why))});
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(QApplication::focusWidget(), boxes[k.wrong]);
                continue;
            }
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            const QString monthDay = QString::fromLatin1(k.storedMonthDay);
            const QString fullYear = typedYear.size() == 2 ? u"20"_s + typedYear : typedYear;
            EXPECT_EQ(storedDate(d), monthDay.isEmpty() ? QString() : fullYear + monthDay);
            EXPECT_EQ(shownText(boxes[1]), monthDay.left(2));
        }
    }
    EXPECT_GE(windows.size(), 5) << windows.join(u' ').toStdString();
}

// A part is judged alone as it is typed and as she moves between the date's boxes, the three as a date only
// once she leaves them: on the cash cheque the month 2, the day 30 and then the month retyped as 3, typed at
// a cashier's pace, 3-30 stands and nothing is told of it ("输入的日期不存在" was told of the 30th under the
// month 2). Every window whose typed date is judged as it is typed alike; the page and the history carry
// 3-30.
TEST_F(FreeDates, ADayUnderAMonthThatLacksItStandsUnderTheMonthRetyped) {
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        if (!d.date.picker.isEmpty() || d.date.yearBox.isEmpty() || d.date.style == engine::DateStyle::Free)
            continue;
        windows << c.window;
        auto* month = w->ctl<QLineEdit>(d.date.monthBox);
        auto* day = w->ctl<QLineEdit>(d.date.dayBox);
        ASSERT_TRUE(month && day);
        msgs.clear();
        month->setFocus(Qt::TabFocusReason);
        typeAtPace(u"2"_s);
        day->setFocus(Qt::TabFocusReason);
        typeAtPace(u"30"_s);
        EXPECT_TRUE(msgs.texts().isEmpty()) << "told while she types";
        month->setFocus(Qt::BacktabFocusReason);
        typeAtPace(u"3"_s);
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(month->text(), u"3"_s);
        EXPECT_EQ(day->text(), u"30"_s);
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w->control(d.print.printButton), Qt::LeftButton);
        afterEvents();
        ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(msgs.texts().filter(u"日期不对"_s).isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDate(d), w->textOf(d.date.yearBox) + u"0330"_s);
        // The page prints the month and the day as the window shows them, in capitals where it writes them.
        QStringList printed;
        for (const auto& t : printer.lastJob().texts)
            printed << t.text;
        const bool capitals = d.date.style == engine::DateStyle::Capitals;
        const QString monthShown = w->textOf(capitals ? d.date.monthCaps : d.date.monthBox);
        const QString dayShown = w->textOf(capitals ? d.date.dayCaps : d.date.dayBox);
        EXPECT_EQ(dayShown, capitals ? monthDayToCapital(u"30"_s) : u"30"_s);
        EXPECT_TRUE(printed.contains(monthShown)) << monthShown.toStdString();
        EXPECT_TRUE(printed.contains(dayShown)) << dayShown.toStdString();
    }
    EXPECT_TRUE(windows.contains(u"FrmCheck"_s) && windows.contains(u"FrmReckon_wuhan"_s))
        << windows.join(u' ').toStdString();
}

// A part of a date typed in the capitals style (the cheques' stubs, the slips) emptied beside the others is
// named as empty once she leaves the date's boxes: the transfer cheque's stub year or day emptied was told
// nothing, and the print then said 「输入的日期不存在，请重输!」. The month no year has is told as it is
// typed; the cashier stays in the part, the print names it again and keeps nothing, and the part typed
// again prints. Meanwhile the face's capitals stand as the stub's part does (a month 13 is 壹拾叁, never
// emptied).
TEST_F(FreeDates, APartEmptiedOrRefusedIsNamedAndTheFaceStandsAsTheStub) {
    const struct {
        const char* what;
        int part;          // 0 year, 1 month, 2 day
        const char* typed; // empty: the part emptied
        const char* why;
        const char* retyped;
        const char* stored;
    } cases[] = {
        {"the year emptied", 0, "", "日期不对，年份不能为空，请重输！", "2027", "20270105"},
        {"the day emptied", 2, "", "日期不对，日不能为空，请重输！", "15", "20260115"},
        {"a month no year has", 1, "13", "日期不对，没有13月，请重输！", "11", "20261105"},
    };
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        if (!d.date.picker.isEmpty() || d.date.yearBox.isEmpty() ||
            d.date.style != engine::DateStyle::Capitals || engine::readOnlyBoxes(d).contains(d.date.yearBox))
            return;
        windows << c.window;
        QWidget* boxes[] = {w.control(d.date.yearBox), w.control(d.date.monthBox), w.control(d.date.dayBox)};
        const QString caps[] = {d.date.yearCaps, d.date.monthCaps, d.date.dayCaps};
        const QString year = d.date.twoDigitYear ? u"26"_s : u"2026"_s;
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            const QString start[] = {year, u"01"_s, u"05"_s};
            for (int i = 0; i < 3; ++i) {
                boxes[i]->setFocus(Qt::TabFocusReason);
                emptyByKeys(boxes[i]);
                typeKeys(boxes[i], start[i]);
            }
            afterEvents();
            msgs.clear();
            QWidget* box = boxes[k.part];
            box->setFocus(Qt::TabFocusReason);
            emptyByKeys(box);
            const QString typed = QString::fromLatin1(k.typed);
            typeAtPace(typed);
            // She leaves the date's boxes for the amount.
            QTest::mouseClick(w.control(d.amount.typedBox), Qt::LeftButton);
            afterEvents();
            const QString why = QString::fromUtf8(k.why);
            EXPECT_EQ(msgs.texts(), QStringList{why});
            msgs.clear();
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(shownText(box), typed);
            if (!caps[k.part].isEmpty()) {
                EXPECT_EQ(w.textOf(caps[k.part]),
                          k.part == 0 ? yearToCapital(typed) : monthDayToCapital(typed));
            }
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
            QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{why});
            msgs.clear();
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_EQ(storedRows(d), rows);
            EXPECT_EQ(QApplication::focusWidget(), box);
            QString retyped = QString::fromLatin1(k.retyped);
            if (k.part == 0 && d.date.twoDigitYear)
                retyped = retyped.right(2);
            emptyByKeys(box);
            typeAtPace(retyped);
            QTest::keyClick(box, Qt::Key_Tab);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
            if (engine::keepsTypedDate(d)) {
                EXPECT_EQ(storedDate(d), QString::fromLatin1(k.stored));
            }
            // The page prints the part as the window shows it, in capitals where it writes them.
            QStringList printed;
            for (const auto& t : printer.lastJob().texts)
                printed << t.text;
            const QString shown = w.textOf(caps[k.part].isEmpty() ? d.date.yearBox : caps[k.part]);
            if (!caps[k.part].isEmpty()) {
                EXPECT_EQ(shown, k.part == 0 ? yearToCapital(retyped) : monthDayToCapital(retyped));
            }
            EXPECT_TRUE(printed.contains(w.textOf(caps[k.part].isEmpty() ? d.date.yearBox : caps[k.part])))
                << shown.toStdString();
        }
    });
    EXPECT_TRUE(windows.contains(u"FrmCheck_zhuanzhang"_s) && windows.contains(u"FrmCheck"_s))
        << windows.join(u' ').toStdString();
}

// After a refusal the part refused is selected, so that what the cashier types next types it again: the
// month 13 typed into a typed date's box (a cheque's stub, a slip's right part, and the left part's copy of
// a two-part slip where it takes typing) is told, and the month she types after the message replaces it
// (in 重庆's slip "13" and then "12" made 1312). A slip that prints its date on two parts names the part
// in its words (左联, 右联): its left day emptied beside the right part's day is refused at the print as
// 「左联日期不对，日不能为空，请重输！」, the left day's box holding the focus. The page and the history
// carry the date typed again.
TEST_F(FreeDates, ARefusedPartIsSelectedAndNamedForTheKeysThatTypeItAgain) {
    QStringList windows, copies;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const engine::DateDesign& t = d.date;
        if (!t.picker.isEmpty() || t.yearBox.isEmpty() || t.style == engine::DateStyle::Free)
            return;
        // Printed as it stands, the date the window opened with.
        const auto print = [&] {
            const qsizetype jobs = printer.jobs.size();
            QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
            afterEvents();
            return printer.jobs.size() == jobs + 1;
        };
        ASSERT_TRUE(print()) << msgs.texts().join(u'|').toStdString();
        const QString stored = storedDate(d);
        const auto takesTyping = [](const QLineEdit* box) {
            return box && box->isVisible() && box->isEnabled() && !box->isReadOnly();
        };
        for (const bool copy : {false, true}) {
            auto* month = w.ctl<QLineEdit>(copy ? t.copyBoxes.value(1) : t.monthBox);
            if (!takesTyping(month))
                continue;
            SCOPED_TRACE(month->objectName().toStdString());
            (copy ? copies : windows) << c.window;
            const QString meant = month->text();
            month->setFocus(Qt::TabFocusReason);
            msgs.clear();
            typeAtPace(u"13"_s);
            afterEvents();
            EXPECT_EQ(msgs.texts(),
                      QStringList{engine::datePartWords(d, copy, u"日期不对，没有13月，请重输！"_s)});
            msgs.clear();
            EXPECT_EQ(QApplication::focusWidget(), month);
            EXPECT_EQ(month->selectedText(), u"13"_s);
            typeAtPace(meant);
            afterEvents();
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(month->text(), meant);
            ASSERT_TRUE(print()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(storedDate(d), stored);
        }
        auto* leftDay = w.ctl<QLineEdit>(t.copyBoxes.value(2));
        if (!takesTyping(leftDay))
            return;
        const QString day = w.textOf(t.dayBox);
        leftDay->setFocus(Qt::TabFocusReason);
        emptyByKeys(leftDay);
        QTest::keyClick(leftDay, Qt::Key_Tab);
        afterEvents();
        msgs.clear();
        const qsizetype rows = storedRows(d);
        EXPECT_FALSE(print());
        EXPECT_EQ(msgs.texts(), QStringList{u"左联日期不对，日不能为空，请重输！"_s});
        msgs.clear();
        EXPECT_EQ(storedRows(d), rows);
        EXPECT_EQ(QApplication::focusWidget(), leftDay);
        typeAtPace(day);
        ASSERT_TRUE(print()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDate(d), stored);
    });
    EXPECT_TRUE(windows.contains(u"FrmCheck_zhuanzhang"_s) && windows.contains(u"frmcq_agri_reckon"_s))
        << windows.join(u' ').toStdString();
    EXPECT_TRUE(copies.contains(u"frmcq_agri_reckon"_s) && copies.contains(u"FrmReckon"_s))
        << copies.join(u' ').toStdString();
}

// Every date typed into three boxes of a picture, with or without a history, is a date: the cash slips
// and the approval form printed "2026 13 29", the approval form's month took "1Ac3" and its day "6225", the
// collection voucher's bank-signature date printed the month 13, 2026-2-29 and a year "20x4", with no word.
// In every window, into every date typed on its picture but a copy (which follows the date), at the
// cashier's pace: a letter leaves no trace and says so; the month 13 or the day 32 is told once she stops,
// the month 0 (told only at the print on the transfer cheque) once she leaves it, the part selected; a day
// its month lacks, or a year short of the form's digits, is told once she leaves the three (here at the
// print), and nothing prints or is kept; a date the calendar has prints each part as she typed it (a month of
// one digit as one) and the history keeps it.
TEST_P(FreeDatesEach, EveryDateOnThePictureIsACalendarDateOrNone) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const QSet<QString> readOnly = engine::readOnlyBoxes(d);
        // Every tick the date's parts print under, ticked.
        for (const engine::PrintItem& item : d.print.items)
            for (const QString& gate : item.gates)
                if (auto* tick = w.ctl<ui::CheckBox>(gate))
                    tick->setSet(true);
        const struct {
            const char* what;
            const char* typed[3];
            int wrong = -1;             // the part refused (-1: printed) ...
            const char* told = nullptr; // ... told so once she stops, before she leaves the three
            int letterIn = -1;          // the part a letter is typed into after its digits
        } cases[] = {
            {"a date", {"2028", "2", "29"}},
            {"a month and a day of one digit", {"2026", "3", "5"}},
            {"the month 13", {"2026", "13", "29"}, 1, "日期不对，没有13月，请重输！"},
            {"the month 0, told as she leaves it", {"2026", "0", "5"}, 1, "日期不对，没有0月，请重输！"},
            {"the day 32", {"2026", "12", "32"}, 2, "日期不对，没有32日，请重输！"},
            {"a day its month lacks", {"2026", "2", "29"}, 2},
            {"a letter in the year", {"2024", "3", "5"}, -1, nullptr, 0},
            {"a letter in the month", {"2024", "11", "5"}, -1, nullptr, 1},
            {"a year of three digits", {"204", "1", "3"}, 0, "年长度必须等于4，请重输!"},
        };
        for (const QStringList& names : engine::typedDates(d)) {
            if (names == d.date.copyBoxes)
                continue;
            QWidget* boxes[3];
            for (int part = 0; part < 3; ++part) {
                boxes[part] = w.control(names[part]);
                ASSERT_TRUE(boxes[part]);
            }
            if (readOnly.contains(names[0]) || !boxes[0]->isVisible())
                continue;
            SCOPED_TRACE(names.join(u' ').toStdString());
            const QString messages[] = {d.date.yearNotNumber, d.date.monthNotNumber, d.date.dayNotNumber};
            for (const auto& k : cases) {
                SCOPED_TRACE(k.what);
                // A year of two digits where the form has two; one short of them is told only at the print.
                const auto typedPart = [&](int part) {
                    const QString typed = QString::fromLatin1(k.typed[part]);
                    return part == 0 && d.date.twoDigitYear ? typed.right(2) : typed;
                };
                if (d.date.twoDigitYear && k.wrong == 0)
                    continue;
                // The dates the window gives (a refusal before stands no more).
                for (const QStringList& date : engine::typedDates(d))
                    if (date != d.date.copyBoxes)
                        for (int part = 0; part < 3; ++part)
                            w.setTextOf(date[part],
                                        part == 0 ? (d.date.twoDigitYear ? u"27"_s : u"2027"_s) : u"01"_s);
                afterEvents();
                msgs.clear();
                for (int part = 0; part < 3; ++part) {
                    boxes[part]->setFocus(Qt::TabFocusReason);
                    qobject_cast<QLineEdit*>(boxes[part])->selectAll();
                    QString typed = typedPart(part);
                    if (k.letterIn == part)
                        typed += part == 0 ? u'X' : u'A';
                    typeAtPace(typed);
                    if (k.letterIn == part) {
                        afterEvents();
                        EXPECT_EQ(msgs.texts(), QStringList{messages[part]});
                        msgs.clear();
                    }
                    EXPECT_EQ(shownText(boxes[part]), typedPart(part));
                }
                afterEvents();
                if (k.told) {
                    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(k.told)});
                    EXPECT_EQ(QApplication::focusWidget(), boxes[k.wrong]);
                    EXPECT_EQ(qobject_cast<QLineEdit*>(boxes[k.wrong])->selectedText(), typedPart(k.wrong));
                } else {
                    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                }
                msgs.clear();
                const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
                QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
                afterEvents();
                if (k.wrong >= 0) {
                    EXPECT_EQ(msgs.texts().size(), 1) << msgs.texts().join(u'|').toStdString();
                    EXPECT_EQ(printer.jobs.size(), jobs);
                    EXPECT_EQ(storedRows(d), rows);
                    EXPECT_EQ(QApplication::focusWidget(), boxes[k.wrong]);
                    continue;
                }
                ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
                QStringList printed;
                for (const auto& t : printer.lastJob().texts)
                    printed << t.text;
                for (int part = 0; part < 3; ++part)
                    if (std::any_of(d.print.items.begin(), d.print.items.end(),
                                    [&](const engine::PrintItem& i) { return i.source == names[part]; })) {
                        EXPECT_TRUE(printed.contains(typedPart(part))) << part;
                    }
                if (names == QStringList{d.date.yearBox, d.date.monthBox, d.date.dayBox} &&
                    engine::keepsTypedDate(d)) {
                    EXPECT_EQ(storedDate(d), QDate(QString::fromLatin1(k.typed[0]).toInt(),
                                                   QString::fromLatin1(k.typed[1]).toInt(),
                                                   QString::fromLatin1(k.typed[2]).toInt())
                                                 .toString(u"yyyyMMdd"_s));
                }
            }
        }
    });
}

} // namespace
