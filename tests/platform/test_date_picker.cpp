// The date picker as a cashier types and pastes into it: a date typed as it is shown is the date the
// picker holds, entered by Tab or by Shift+Tab, a separator moves from part to part and never out of the
// picker, a date that is no calendar date is refused with a message and the picker keeps what was typed,
// the part got wrong selected for it to be typed again, and holds no date until it is, a date pasted is
// taken as it is written, and nothing typed lands in the controls beside it.
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputContext.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Dates in failures as they are written.
static void PrintTo(const QDate& d, std::ostream* os) {
    *os << d.toString(Qt::ISODate).toStdString();
}

namespace {

using namespace Qt::StringLiterals;
using ui::DatePart;

const QString noDate = u"日期不对，请按 2026-11-05 的格式重输！"_s;

// A window with a box before the picker and one after it, as the voucher windows have them.
class DatePickerTyping : public ::testing::Test {
  protected:
    ui::ScopedScriptedMessages msgs;
    QDialog window;
    QLineEdit* before = new QLineEdit(&window);
    ui::DatePicker* picker = new ui::DatePicker(&window);
    QLineEdit* after = new QLineEdit(&window);
    QDate shown; // the date the picker held when it last said what it shows changed

    void SetUp() override {
        // A message takes the window's activation until events are next processed, as on a desktop.
        msgs.likeADesktop = true;
        before->setGeometry(0, 0, 120, 24);
        picker->setGeometry(0, 30, 120, 24);
        after->setGeometry(0, 60, 120, 24);
        window.setWindowTitle(u"查询统计"_s); // a message says the program's name, not the window's
        QObject::connect(picker, &ui::DatePicker::shownChanged, &window,
                         [this] { shown = picker->shownDate(); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The picker set to `from` and reached by Tab from the box before it, or by Shift+Tab from the box
    // after it, as a cashier reaches it.
    void tabInto(QDate from, bool back = false) {
        picker->setDate(from);
        if (back) {
            after->setFocus();
            QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
        }
        shown = {};
        msgs.beeps = 0;
        msgs.clear();
    }
    // Each character typed where the focus is at that moment, as a keyboard types it ("\t" is Tab, "\r"
    // Enter, "^", "v", "<" and ">" the arrows Up, Down, Left and Right), each handled before the next is
    // typed.
    static void type(const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'^' || c == u'v' || c == u'<' || c == u'>')
                QTest::keyClick(QApplication::focusWidget(), c == u'^'   ? Qt::Key_Up
                                                             : c == u'v' ? Qt::Key_Down
                                                             : c == u'<' ? Qt::Key_Left
                                                                         : Qt::Key_Right);
            else if (c.unicode() < 0x80)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            else
                typeKeys(QApplication::focusWidget(), QString(c)); // a key with a character and no key code
            afterEvents();
        }
    }
    // As type(), at a cashier's pace: `ms` between keys with the event loop turning meanwhile, as on a
    // desktop, so that a refusal is told only once she stops for the desktop's typing pause ("\b" is
    // Backspace).
    static void typeAtHerPace(const QString& keys, int ms = 80) {
        for (const QChar c : keys) {
            QWidget* at = QApplication::focusWidget();
            switch (c.unicode()) {
            case u'\t':
                QTest::keyClick(at, Qt::Key_Tab);
                break;
            case u'\r':
                QTest::keyClick(at, Qt::Key_Return);
                break;
            case u'\b':
                QTest::keyClick(at, Qt::Key_Backspace);
                break;
            case u'^':
                QTest::keyClick(at, Qt::Key_Up);
                break;
            case u'v':
                QTest::keyClick(at, Qt::Key_Down);
                break;
            case u'<':
                QTest::keyClick(at, Qt::Key_Left);
                break;
            default:
                QTest::keyClicks(at, QString(c));
            }
            QTest::qWait(ms);
        }
    }
    // What an input method gives where the focus is: its composition (letters for a character not yet
    // chosen), or the text chosen.
    static void compose(const QString& letters) {
        QInputMethodEvent e(letters, {});
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    static void commit(const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    // The picker refused what was typed or pasted: the message says why (where the text is no date in
    // the form a date is typed, it shows that form), the picker shows `shown` (what was typed, the part
    // refused included; for a date given whole, what it showed before) and holds the focus with the part
    // got wrong selected (the year for a date given whole), for it to be typed again.
    void expectRefused(const QString& shown, const QString& why = noDate,
                       ui::DatePart wrong = ui::DatePart::Year) {
        afterEvents(); // the window active again once the message has closed
        ASSERT_EQ(msgs.shown.size(), 1) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(msgs.last(), why);
        EXPECT_EQ(msgs.shown[0].caption, ui::messageCaption());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), shown);
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), shown.split(u'-').value(int(wrong)));
        msgs.clear();
    }
    // As above, for what was typed: the picker holds no date until the part is typed again.
    void expectTypedRefused(const QString& shown, const QString& why = noDate,
                            ui::DatePart wrong = ui::DatePart::Year) {
        expectRefused(shown, why, wrong);
        EXPECT_FALSE(picker->shownDate().isValid())
            << picker->shownDate().toString(Qt::ISODate).toStdString();
    }
    // Clicks the left half of the `index`th character of the picker's text.
    void clickCharacter(int index) {
        QLineEdit* text = picker->findChild<QLineEdit*>();
        ASSERT_TRUE(text);
        for (int x = 1; x < text->width(); ++x) {
            const QPoint p(x, text->height() / 2);
            if (text->cursorPositionAt(p) == index + 1) {
                QTest::mouseClick(text, Qt::LeftButton, {}, p - QPoint(1, 0));
                return;
            }
        }
        FAIL() << "no character " << index;
    }
};

// Entered from either side, the year is selected and a date typed whole is taken whole; a year of two
// digits is this century's. A date that is no calendar date is refused with a message as soon as it is
// (the digit that makes a month or day no calendar has, a separator, Enter or Tab after a part no date
// has), and the picker shows what was typed, the part refused included, with the part got wrong selected:
// typed again, it makes the date with the parts typed before. What is given to one part is that part's,
// whole, or refused: "123" or "12月" typed into the year is no year, never 2012 with the month after it, and
// a third digit of a day no day. A stray key (a letter) is refused with a beep and the part keeps what it
// had.
TEST_F(DatePickerTyping, ADateTypedAsItIsShownIsTheDate) {
    const struct {
        QDate from;
        const char* typed;
        QDate date;
        int beeps = 0;
        const char* shown = nullptr;   // refused: the picker shows this ...
        const char* retyped = nullptr; // ... and this is typed after the message
        const char* why = nullptr;     // the message, where it is not the form to type
        DatePart wrong = DatePart::Year;
    } cases[] = {
        {{2025, 1, 31}, "2026-11-05", {2026, 11, 5}},
        {{2025, 1, 31}, "2026-1-5", {2026, 1, 5}},
        {{2025, 1, 31}, "20261105", {2026, 11, 5}},
        {{2025, 1, 31}, "20260105", {2026, 1, 5}},
        // A digit typed into the part the picker shows selected is that part's: straight after the year's
        // four, the month's, never a fifth digit of the year.
        {{2025, 1, 31}, "20265", {2026, 5, 31}},
        // The other separators dates are written with, and their full-width forms.
        {{2025, 1, 31}, "2026/1/5", {2026, 1, 5}},
        {{2025, 1, 31}, "2026.11.5", {2026, 11, 5}},
        {{2025, 1, 31}, "2026/11/05", {2026, 11, 5}},
        {{2025, 1, 31}, "２０２６－１－５", {2026, 1, 5}},
        {{2025, 1, 31}, "２０２６／１１／５", {2026, 11, 5}},
        {{2025, 1, 31}, "２０２６．１．５", {2026, 1, 5}},
        {{2025, 1, 31}, "2026。1。5", {2026, 1, 5}},
        // Parts typed short are taken as they stand, the last one when Tab leaves.
        {{2025, 1, 31}, "2026-1-1", {2026, 1, 1}},
        {{2025, 1, 31}, "2026-3", {2026, 3, 31}},
        // The parts not typed stay; a day the new month lacks is never mended: the date is refused as it is
        // left, unless the day is typed too, and the day the message names is typed again.
        {{2025, 1, 31}, "2026-12", {2026, 12, 31}},
        {{2025, 1, 31},
         "2026-2-\t",
         {2026, 2, 15},
         0,
         "2026-02-31",
         "15",
         "日期不对，2026年2月没有31日，请重输！",
         DatePart::Day},
        {{2025, 3, 31}, "2024-2-29", {2024, 2, 29}},
        {{2025, 1, 31},
         "2026-04\r",
         {2026, 4, 30},
         0,
         "2026-04-31",
         "30",
         "日期不对，2026年4月没有31日，请重输！",
         DatePart::Day},
        // A separator or a Right after a part that moved on by itself stays in the part reached; the next
        // one moves on, and a Left goes back.
        {{2025, 1, 31}, "2026--5", {2026, 1, 5}},
        {{2025, 6, 30}, "2026>2>5", {2026, 2, 5}},
        {{2025, 1, 31}, "2026>>5", {2026, 1, 5}},
        {{2025, 1, 31}, "2026>-5", {2026, 1, 5}},
        {{2025, 1, 31}, "2026<2027", {2027, 1, 31}},
        {{2025, 1, 31}, "-3-7", {2025, 3, 7}},
        // A separator in the last part goes nowhere.
        {{2025, 1, 31}, "2026-11-05-", {2026, 11, 5}},
        {{2025, 1, 31}, "2026-11-5--", {2026, 11, 5}},
        // A year of two digits, left by a separator, Enter or Tab.
        {{2025, 1, 31}, "26-1-5", {2026, 1, 5}},
        {{2025, 1, 31}, "99/12/31", {2099, 12, 31}},
        {{2025, 1, 31}, "12-2-3", {2012, 2, 3}},
        {{2025, 1, 31}, "05.6.7", {2005, 6, 7}},
        {{2025, 1, 31}, "17-1-1", {2017, 1, 1}},
        {{2025, 1, 31}, "26\r", {2026, 1, 31}},
        {{2024, 2, 29},
         "25\t",
         {2025, 2, 28},
         0,
         "2025-02-29",
         "28",
         "日期不对，2025年2月没有29日，请重输！",
         DatePart::Day},
        // A month or day no calendar has: the message names it.
        {{2025, 1, 31},
         "2026-13",
         {2026, 12, 5},
         0,
         "2026-13-31",
         "12-05",
         "日期不对，没有13月，请重输！",
         DatePart::Month},
        {{2025, 1, 31},
         "2026-02-30",
         {2026, 2, 28},
         0,
         "2026-02-30",
         "28",
         "日期不对，2026年2月没有30日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-2-30",
         {2026, 2, 1},
         0,
         "2026-02-30",
         "1",
         "日期不对，2026年2月没有30日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-02-31",
         {2026, 2, 3},
         0,
         "2026-02-31",
         "3",
         "日期不对，2026年2月没有31日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2025-2-29",
         {2025, 2, 28},
         0,
         "2025-02-29",
         "28",
         "日期不对，2025年2月没有29日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-1-32",
         {2026, 1, 31},
         0,
         "2026-01-32",
         "31",
         "日期不对，2026年1月没有32日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-1-45",
         {2026, 1, 4},
         0,
         "2026-01-45",
         "4",
         "日期不对，2026年1月没有45日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-00",
         {2026, 1, 5},
         0,
         "2026-00-31",
         "1-5",
         "日期不对，没有00月，请重输！",
         DatePart::Month},
        // A part no date has yet ("0" for a month or a day, named), left by a separator, Enter or Tab; a
        // year of one or three digits.
        {{2025, 1, 31},
         "2026-0-",
         {2026, 5, 31},
         0,
         "2026-0-31",
         "5",
         "日期不对，没有0月，请重输！",
         DatePart::Month},
        {{2025, 1, 31},
         "2026-1-0-",
         {2026, 1, 10},
         0,
         "2026-01-0",
         "10",
         "日期不对，没有0日，请重输！",
         DatePart::Day},
        {{2025, 1, 31},
         "2026-0\t",
         {2026, 10, 31},
         0,
         "2026-0-31",
         "10",
         "日期不对，没有0月，请重输！",
         DatePart::Month},
        {{2025, 1, 31},
         "2026-1-0\r",
         {2026, 1, 1},
         0,
         "2026-01-0",
         "1",
         "日期不对，没有0日，请重输！",
         DatePart::Day},
        {{2025, 1, 31}, "6-", {2026, 1, 31}, 0, "6-01-31", "26"},
        {{2025, 1, 31}, "202\t", {2026, 1, 31}, 0, "202-01-31", "2026"},
        // What is typed into the year is the year's: three digits no fourth makes a year of, or digits
        // that 月 or 日 says are a month or a day, are no year (nor the year 2012 and the month after it).
        {{2025, 1, 31}, "123", {2026, 1, 31}, 0, "123-01-31", "2026"},
        {{2025, 1, 31}, "12月", {2026, 12, 31}, 0, "12月-01-31", "2026-12"},
        {{2025, 1, 31}, "2026-11日", {2026, 11, 5}, 0, "2026-11日-31", "11-5", nullptr, DatePart::Month},
        // A stray key, a letter, is refused with a beep; a digit past the day's two is no day, told how a
        // date is typed.
        {{2025, 1, 31}, "2026a-1-5", {2026, 1, 5}, 1},
        {{2025, 1, 31}, "2026-11-057", {2026, 11, 5}, 0, "2026-11-057", "05", nullptr, DatePart::Day},
    };
    for (const bool back : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (back ? ", entered by Shift+Tab" : ""));
            tabInto(c.from, back);
            EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), c.from.toString(u"yyyy"_s));
            type(QString::fromUtf8(c.typed));
            EXPECT_EQ(QApplication::focusWidget(), picker);
            if (c.shown) {
                expectTypedRefused(QString::fromUtf8(c.shown), c.why ? QString::fromUtf8(c.why) : noDate,
                                   c.wrong);
                type(QString::fromLatin1(c.retyped));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_EQ(picker->text().toStdString(), c.date.toString(u"yyyy-MM-dd"_s).toStdString());
            if (c.date != c.from) {
                EXPECT_EQ(shown, c.date);
            }
            EXPECT_EQ(msgs.beeps, c.beeps);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(before->text().isEmpty()) << before->text().toStdString();
            EXPECT_TRUE(after->text().isEmpty()) << after->text().toStdString();
        }
}

// Leaving by the mouse with a part no date has, the picker keeps what was typed and holds no date at once
// (what the click goes on to do reads none), then says why and takes the focus back.
TEST_F(DatePickerTyping, LeavingByTheMouseWithNoDateIsRefused) {
    const struct {
        const char* typed;
        const char* shown;
        DatePart wrong;
        QString why;
    } cases[] = {{"2026-0", "2026-0-31", DatePart::Month, u"日期不对，没有0月，请重输！"_s},
                 {"2026-1-0", "2026-01-0", DatePart::Day, u"日期不对，没有0日，请重输！"_s},
                 {"202", "202-01-31", DatePart::Year, noDate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tabInto({2025, 1, 31});
        type(QString::fromLatin1(c.typed));
        QTest::mouseClick(after, Qt::LeftButton);
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(picker->shownDate().isValid());
        afterEvents();
        expectTypedRefused(QString::fromLatin1(c.shown), c.why, c.wrong);
    }
}

// A date pasted or dropped into the picker is taken as it is written, whichever part the cursor is in,
// blanks around it and one line end at its end aside; any other text is refused with the message (a drop
// once it is over), and the picker keeps its date and the focus.
TEST_F(DatePickerTyping, APastedDateIsTakenAsItIsWritten) {
    const struct {
        const char* pasted;
        QDate date;                // invalid: not taken
        bool said = true;          // not taken: refused with the message
        const char* why = nullptr; // the message, where it is not the form to type
    } cases[] = {
        {"20261006", {2026, 10, 6}},
        {"2026-10-01\n", {2026, 10, 1}},
        {"2026-10-01\r\n", {2026, 10, 1}},
        {"2026/10/02", {2026, 10, 2}},
        {"2026年10月3日", {2026, 10, 3}},
        {"2026年10月3", {2026, 10, 3}},
        {"2026-1-5", {2026, 1, 5}},
        {"2026.1.5", {2026, 1, 5}},
        {"26-1-5", {2026, 1, 5}},
        {"２０２６－１０－０７", {2026, 10, 7}},
        {"2026。10。8", {2026, 10, 8}},
        {"２０２６年１０月９日", {2026, 10, 9}},
        {"2026-02-30", {}, true, "日期不对，2026年2月没有30日，请重输！"},
        {"2026-13-05", {}, true, "日期不对，没有13月，请重输！"},
        {"2026-00-05", {}, true, "日期不对，没有00月，请重输！"},
        {"20261306", {}, true, "日期不对，没有13月，请重输！"},
        {"2026-10-01\n\n", {}},
        {"2026-10-01\n2026-10-02", {}},
        {"2026-10-01\t甲方公司", {}},
        // The blanks a sheet's cell holds around it, and the mark a file's first cell starts with.
        {" 2026-10-04 ", {2026, 10, 4}},
        {"2026-10-04 \r\n", {2026, 10, 4}},
        {"\u3000 2026年10月4日\u00a0", {2026, 10, 4}},
        {"\ufeff2026-10-04", {2026, 10, 4}},
        {"2026 -10-04", {}},
        {"2026-10-04\t", {}},
        {"\t2026-10-04", {}},
        {"  ", {}},
        {"2026-10", {}},
        {"261006", {}},
        {"26", {}},
        {"甲", {}},
        {"1700-01-01", {}},
        // Nothing pasted changes nothing.
        {"", {}, false},
        {"\n", {}, false},
        {"\u200b", {}, false},
    };
    const QDate from(2025, 1, 31);
    // Each way of pasting, and a drop (refused once the drop is over).
    QList<std::pair<std::string, std::function<void(const QString&)>>> ways;
    for (const PasteWay& way : pasteWays())
        ways.append({way.what, [this, way](const QString& text) {
                         pasteOver(picker, text, way.way);
                         // The closed menu leaves no window active here, as no desktop would.
                         QApplication::setActiveWindow(&window);
                     }});
    ways.append({"dropped", [this](const QString& text) {
                     dropText(picker, text);
                     EXPECT_TRUE(msgs.shown.isEmpty()) << "told while the drop is going on";
                     afterEvents();
                 }});
    for (const auto& [what, paste] : ways)
        for (const bool inTheDay : {false, true})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.pasted) + ", " + what + (inTheDay ? ", in the day" : ""));
                tabInto(from);
                if (inTheDay)
                    clickCharacter(9);
                paste(QString::fromUtf8(c.pasted));
                if (!c.date.isValid()) {
                    if (c.said)
                        expectRefused(from.toString(u"yyyy-MM-dd"_s),
                                      c.why ? QString::fromUtf8(c.why) : noDate);
                    EXPECT_TRUE(msgs.shown.isEmpty());
                    EXPECT_EQ(picker->shownDate(), from);
                    continue;
                }
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(picker->shownDate(), c.date);
                EXPECT_EQ(shown, c.date);
                EXPECT_EQ(QApplication::focusWidget(), picker);
                // What is typed next starts the date anew.
                type(u"2027\t"_s);
                EXPECT_EQ(picker->shownDate(), QDate(2027, c.date.month(), c.date.day()));
            }
}

// A refusal never goes back to a date from before the typing, nor to one taken by Enter or by a paste
// since: "0" typed over the month of 2026-03-09 taken with Enter shows 2026-0-09 with the month selected,
// and the month typed again makes the date with the year and the day as they were.
TEST_F(DatePickerTyping, ARefusalKeepsWhatWasTypedAfterADateTaken) {
    const QDate cameIn(2025, 1, 31);
    const struct {
        const char* typed; // then Left, to the month
        const char* over;  // typed over the month
        const char* shown;
        const char* why = "日期不对，没有0月，请重输！";
        DatePart wrong = DatePart::Month;
        const char* retyped = "4";
        QDate date = {2026, 4, 9};
    } cases[] = {
        {"2026-3-9\r", "0\r", "2026-0-09"},
        {"2026-3-9\r", "0\t", "2026-0-09"},
        {"2026-3-9\r", "0-", "2026-0-09"},
        {"2026-3-9\r", "13", "2026-13-09", "日期不对，没有13月，请重输！"},
        {"2026-3-9\r",
         "2-30",
         "2026-02-30",
         "日期不对，2026年2月没有30日，请重输！",
         DatePart::Day,
         "28",
         {2026, 2, 28}},
        {"2026-3-9\r\r", "0\r", "2026-0-09"},
        {"2026-3-9", "0\r", "2026-0-09"},
        {"2026-3-9-", "0\t", "2026-0-09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.over);
        tabInto(cameIn);
        type(QString::fromLatin1(c.typed));
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        QTest::keyClick(picker, Qt::Key_Left);
        type(QString::fromLatin1(c.over));
        expectTypedRefused(QString::fromLatin1(c.shown), QString::fromUtf8(c.why), c.wrong);
        type(QString::fromLatin1(c.retyped) + u"\t"_s);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), c.date);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
    // Pasted, and left by the mouse.
    tabInto(cameIn);
    pasteOver(picker, u"2026-03-09"_s);
    QTest::keyClick(picker, Qt::Key_Right);
    type(u"0"_s);
    QTest::mouseClick(after, Qt::LeftButton);
    afterEvents();
    expectTypedRefused(u"2026-0-09"_s, u"日期不对，没有0月，请重输！"_s, DatePart::Month);
}

// A refusal is told only while it is true: a whole date pasted over the refused parts before the cashier
// is told makes the picker hold that date, and nothing is told of the parts she no longer has.
TEST_F(DatePickerTyping, AWholeDatePastedBeforeTheRefusalIsToldTellsNothing) {
    tabInto({2025, 1, 31});
    QTest::keyClicks(picker, u"2026-13"_s); // the month refused, its message waiting for her pause
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    pasteOver(picker, u"2026-10-05"_s);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(picker->shownDate(), QDate(2026, 10, 5));
    EXPECT_EQ(picker->state(), QValidator::Acceptable);
}

// A cashier selects the whole date and types over it: after Ctrl+A (or the whole text selected otherwise) a
// date typed is that date, as it is typed from the year.
TEST_F(DatePickerTyping, ADateTypedOverTheWholeSelectionIsTheDate) {
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"2026-3-9", {2026, 3, 9}},     {"20260309", {2026, 3, 9}}, {"2026/03/09", {2026, 3, 9}},
        {"2026年3月9日", {2026, 3, 9}}, {"26-3-9", {2026, 3, 9}},   {"2024-2-29", {2024, 2, 29}},
    };
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> selectAll;
    } ways[] = {
        {"Ctrl+A",
         [](QLineEdit*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier); }},
        {"Ctrl+A in the day",
         [this](QLineEdit*) {
             clickCharacter(9);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
         }},
        {"selected from its end",
         [](QLineEdit* text) { text->setSelection(text->text().size(), -text->text().size()); }},
    };
    for (const auto& way : ways)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.typed);
            tabInto({2025, 11, 30});
            QLineEdit* text = picker->findChild<QLineEdit*>();
            way.selectAll(text);
            EXPECT_EQ(text->selectedText(), u"2025-11-30"_s);
            type(QString::fromUtf8(c.typed));
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            type(u"\t"_s);
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_EQ(msgs.beeps, 0);
            EXPECT_TRUE(after->text().isEmpty()) << after->text().toStdString();
        }
}

// However a date was refused, the focus comes back to the picker with the part the message names selected
// (on a desktop it comes back only once the window is active again, after the message closed), and her next
// keys go there: after 2026-12-31 refused for the month 2 under the 31st, the picker shows 2026-02-31 with
// the day selected, so "30" typed is the day (refused in turn, for February has no 30th either) and "28" is
// 2026-02-28; after a month 13 the month is selected, and "28" typed there is no month, never the month 2
// and the day 8. Until then it holds no date: a print straight after the message is refused again.
TEST_F(DatePickerTyping, AfterARefusalThePartTheMessageNamesIsTypedAgain) {
    const QString noFeb31 = u"日期不对，2026年2月没有31日，请重输！"_s;
    const struct {
        const char* what;
        const char* overTheMonth;
        QString why;
        DatePart named = DatePart::Day;
        std::function<void()> then = [] {};
        const char* shown = "2026-02-31";
    } ways[] = {
        {"by Tab", "2\t", noFeb31},
        {"by Enter", "2\r", noFeb31},
        {"by a digit no month has", "13", u"日期不对，没有13月，请重输！"_s, DatePart::Month, [] {},
         "2026-13-31"},
        {"by the print", "2", noFeb31, DatePart::Day, [this] { EXPECT_FALSE(picker->takeShown()); }},
        {"by the mouse", "2", noFeb31, DatePart::Day,
         [this] {
             QTest::mouseClick(after, Qt::LeftButton);
             afterEvents(); // told once the click is over
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        tabInto({2026, 12, 31});
        QTest::keyClick(picker, Qt::Key_Right);
        type(QString::fromLatin1(way.overTheMonth));
        way.then();
        expectTypedRefused(QString::fromLatin1(way.shown), way.why, way.named);
        EXPECT_FALSE(picker->takeShown());
        expectTypedRefused(QString::fromLatin1(way.shown), way.why, way.named);
        if (way.named == DatePart::Month) {
            // A digit that makes no month is refused with a word, never carried on into the day.
            type(u"28"_s);
            expectTypedRefused(u"2026-28-31"_s, u"日期不对，没有28月，请重输！"_s, DatePart::Month);
            type(u"2\t"_s);
            expectTypedRefused(u"2026-02-31"_s, noFeb31, DatePart::Day);
        }
        type(u"30"_s);
        expectTypedRefused(u"2026-02-30"_s, u"日期不对，2026年2月没有30日，请重输！"_s, DatePart::Day);
        type(u"28\t"_s);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), QDate(2026, 2, 28));
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(msgs.beeps, 0);
    }
}

// A click selects the part it lands on, whether the focus was in the picker or came with the click, so
// the digits typed next replace that part; a separator then moves on from there.
TEST_F(DatePickerTyping, AClickedPartTakesWhatIsTypedNext) {
    const struct {
        int character; // clicked, in "2025-11-30"
        const char* typed;
        QDate date;
    } cases[] = {
        {1, "2024", {2024, 11, 30}}, {5, "3", {2025, 3, 30}},  {6, "2-9", {2025, 2, 9}},
        {8, "7", {2025, 11, 7}},     {9, "05", {2025, 11, 5}}, {2, "2026-1", {2026, 1, 30}},
        {0, "2026", {2026, 11, 30}},
    };
    for (const bool focusedBefore : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.character) + " " + c.typed +
                         (focusedBefore ? "" : ", focus by the click"));
            tabInto({2025, 11, 30});
            if (!focusedBefore)
                before->setFocus();
            clickCharacter(c.character);
            EXPECT_EQ(QApplication::focusWidget(), picker);
            type(QString::fromLatin1(c.typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_TRUE(after->text().isEmpty()) << after->text().toStdString();
        }
}

// Retyping or stepping one part never mends another unseen: where the month or year typed lacks the day
// shown, the day must be typed too before the date is left, else the date is refused with a message
// naming the day the month lacks, the day selected; a step that would mend it is refused at once. A date
// typed whole over a day the new month lacks is taken.
TEST_F(DatePickerTyping, OnePartRetypedOrSteppedNeverMendsAnother) {
    const struct {
        QDate from;
        int part; // selected by Right from the year
        const char* keys;
        QDate date;             // invalid: refused, the picker showing ...
        const char* shown = ""; // ... this, and saying ...
        const char* why = "";   // ... this
    } cases[] = {
        {{2026, 12, 31}, 1, "2\t", {}, "2026-02-31", "日期不对，2026年2月没有31日，请重输！"},
        {{2026, 12, 31}, 1, "11\t", {}, "2026-11-31", "日期不对，2026年11月没有31日，请重输！"},
        {{2026, 12, 31}, 1, "2\r", {}, "2026-02-31", "日期不对，2026年2月没有31日，请重输！"},
        {{2028, 2, 29}, 0, "2026\t", {}, "2026-02-29", "日期不对，2026年2月没有29日，请重输！"},
        {{2028, 2, 29}, 0, "26\t", {}, "2026-02-29", "日期不对，2026年2月没有29日，请重输！"},
        {{2026, 1, 31}, 1, "^", {}, "2026-02-31", "日期不对，2026年2月没有31日，请重输！"},
        {{2028, 2, 29}, 0, "v", {}, "2027-02-29", "日期不对，2027年2月没有29日，请重输！"},
        // The day typed as well, or a part that leaves the day as it is.
        {{2026, 12, 31}, 1, "2-15\t", {2026, 2, 15}},
        {{2026, 12, 31}, 1, "11-30\t", {2026, 11, 30}},
        {{2026, 3, 31}, 0, "2026-4-15\t", {2026, 4, 15}},
        {{2028, 2, 29}, 0, "2024\t", {2024, 2, 29}},
        {{2026, 1, 15}, 1, "^\t", {2026, 2, 15}},
        {{2024, 2, 29}, 2, "v\t", {2024, 2, 28}},
        // A month typed that has the day again: the day is the cashier's, never the one the month typed
        // before mended it to.
        {{2026, 12, 31}, 1, "2-<3\t", {2026, 3, 31}},
        {{2026, 12, 31}, 1, "2-<^\t", {2026, 3, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.part) + " " +
                     c.keys);
        tabInto(c.from);
        for (int i = 0; i < c.part; ++i)
            QTest::keyClick(picker, Qt::Key_Right);
        type(QString::fromLatin1(c.keys));
        if (!c.date.isValid()) {
            expectTypedRefused(QString::fromLatin1(c.shown), QString::fromUtf8(c.why), DatePart::Day);
            continue;
        }
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(picker->shownDate(), c.date);
    }
    // Left by the mouse alike.
    tabInto({2026, 12, 31});
    QTest::keyClick(picker, Qt::Key_Right);
    type(u"2-<3"_s);
    QTest::mouseClick(after, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(picker->shownDate(), QDate(2026, 3, 31));
}

// The day a month retyped lacks stays the cashier's whatever happens before she leaves the picker: the
// window losing and getting back the activation, the calendar or the box's menu opened and closed. Only a
// day picked in the calendar is hers in its place.
TEST_F(DatePickerTyping, AMonthRetypedNeverMendsTheDayAfterADetour) {
    const auto openCalendar = [this] {
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_TRUE(popup) << "no calendar";
        return popup;
    };
    const struct {
        const char* what;
        std::function<void()> detour;
        QDate date = {}; // invalid: refused
    } detours[] = {
        {"another program taking the activation",
         [this] {
             testime::activateAnotherProgram();
             EXPECT_FALSE(window.isActiveWindow());
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
        {"the calendar opened and closed",
         [&] {
             if (QWidget* popup = openCalendar())
                 QTest::keyClick(popup, Qt::Key_Escape);
             QApplication::processEvents();
             QApplication::setActiveWindow(&window); // the closed calendar leaves no window active here
         }},
        {"the menu opened and closed",
         [this] {
             QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                    picker->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(picker, &open);
             if (QWidget* menu = QApplication::activePopupWidget())
                 menu->close();
             QApplication::processEvents();
             QApplication::setActiveWindow(&window); // the closed menu leaves no window active here
         }},
        {"the 28th picked in the calendar",
         [&] {
             if (QWidget* popup = openCalendar()) {
                 QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup,
                                 Qt::Key_Return);
             }
             QApplication::processEvents();
             QApplication::setActiveWindow(&window); // the closed calendar leaves no window active here
         },
         {2026, 2, 28}},
    };
    for (const auto& d : detours) {
        SCOPED_TRACE(d.what);
        tabInto({2026, 12, 31});
        QTest::keyClick(picker, Qt::Key_Right);
        type(u"2"_s);
        d.detour();
        EXPECT_EQ(QApplication::focusWidget(), picker);
        type(u"\t"_s);
        if (!d.date.isValid()) {
            expectTypedRefused(u"2026-02-31"_s, u"日期不对，2026年2月没有31日，请重输！"_s, DatePart::Day);
            continue;
        }
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), d.date);
    }
}

// Typed at a cashier's pace, the keys after a refused part come before she is told: the ones after a
// separator go on into the parts after it. Told once she stops, the picker shows all she typed with the
// part got wrong selected: "2026-13-05" and then 11 for the month is 2026-11-05.
TEST_F(DatePickerTyping, KeysTypedOnAfterARefusedPartGoIntoThePartsAfterIt) {
    const struct {
        const char* typed; // without a pause
        const char* shown;
        const char* why;
        DatePart wrong;
        int beeps;
        const char* retyped;
        QDate date;
    } cases[] = {
        {"2026-13-05", "2026-13-05", "日期不对，没有13月，请重输！", DatePart::Month, 0, "11", {2026, 11, 5}},
        {"2026-0-5", "2026-0-5", "日期不对，没有0月，请重输！", DatePart::Month, 0, "3", {2026, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tabInto({2025, 1, 31});
        for (const QChar k : QString::fromLatin1(c.typed)) {
            if (k == u'\t')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(k));
        }
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she types";
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(msgs.beeps, c.beeps);
        expectTypedRefused(QString::fromLatin1(c.shown), QString::fromUtf8(c.why), c.wrong);
        type(QString::fromLatin1(c.retyped) + u"\t"_s);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), c.date);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

// A key typed into the part refused is that part typed again, as the message asks, whether she has been told
// yet or not: typed at her pace straight after the refused key, "2026-13", Enter and "05" is 2026-05, and the
// refusal of the 13, no longer true, is never told; a part typed again that the others make no date of
// yet (the month 2 under the 31st) is no refusal until she leaves the picker. A key that types nothing there
// (a letter) leaves the part refused, told once she stops.
TEST_F(DatePickerTyping, AKeyTypedIntoARefusedPartTypesItAgain) {
    const QString no13 = u"日期不对，没有13月，请重输！"_s,
                  noFeb31 = u"日期不对，2026年2月没有31日，请重输！"_s;
    using State = QValidator::State;
    const struct {
        const char* typed; // at her pace, over 2025-01-31
        const char* shown;
        State state;
        QString told;             // once she stops; none: nothing
        QDate date;               // taken by Tab; invalid: refused there, ...
        QString toldLeaving = {}; // ... saying this
        DatePart wrong = DatePart::Month;
        int beeps = 0;
    } cases[] = {
        {"2026-13\r05", "2026-05-31", State::Acceptable, {}, {2026, 5, 31}},
        {"2026-1305", "2026-05-31", State::Acceptable, {}, {2026, 5, 31}},
        {"2026-13\b5", "2026-5-31", State::Acceptable, {}, {2026, 5, 31}},
        {"2026-02-30\t15", "2026-02-15", State::Acceptable, {}, {2026, 2, 15}},
        {"2026-13\r2", "2026-2-31", State::Intermediate, {}, {}, noFeb31, DatePart::Day},
        {"2026-13a", "2026-13-31", State::Invalid, no13, {}, no13, DatePart::Month, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tabInto({2025, 1, 31});
        typeAtHerPace(QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(msgs.beeps, c.beeps);
        afterEvents();
        EXPECT_EQ(msgs.texts(), c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        EXPECT_EQ(picker->state(), c.state);
        msgs.clear();
        QTest::keyClick(picker, Qt::Key_Tab);
        if (!c.date.isValid()) {
            expectTypedRefused(picker->text(), c.toldLeaving, c.wrong);
            continue;
        }
        afterEvents();
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), c.date);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

// A step of the part refused (a wheel notch over the focused picker, Up or Down) would mend the date without
// a word: "2026-02-31" made 2026-02-28, the refusal never told. It is refused with a beep and changes
// nothing, before she is told (who is then told once) and after (who is told again); the part is typed
// again. A step of another part steps that part, the refused one as she typed it.
TEST_F(DatePickerTyping, AStepOverARefusedPartChangesNothing) {
    const QString noFeb31 = u"日期不对，2026年2月没有31日，请重输！"_s;
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"a wheel notch up", [this] { turnWheel(picker, QPoint(6, picker->height() / 2), 1); }},
        {"a wheel notch down", [this] { turnWheel(picker, QPoint(6, picker->height() / 2), -1); }},
        {"Up", [this] { QTest::keyClick(picker, Qt::Key_Up); }},
        {"Down", [this] { QTest::keyClick(picker, Qt::Key_Down); }},
    };
    const struct {
        const char* typed;
        const char* shown;
        QString why;
        DatePart wrong;
        const char* retyped;
        QDate date;
    } cases[] = {
        {"2026-02-31", "2026-02-31", noFeb31, DatePart::Day, "28", {2026, 2, 28}},
        {"2026-13", "2026-13-31", u"日期不对，没有13月，请重输！"_s, DatePart::Month, "12", {2026, 12, 31}},
    };
    for (const auto& c : cases)
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(c.typed) + ", " + s.what);
            const QString shownText = QString::fromLatin1(c.shown);
            tabInto({2025, 1, 31});
            typeAtHerPace(QString::fromLatin1(c.typed));
            s.step();
            EXPECT_EQ(picker->text(), shownText);
            EXPECT_EQ(msgs.beeps, 1);
            EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she types";
            expectTypedRefused(shownText, c.why, c.wrong);
            s.step();
            EXPECT_EQ(picker->text(), shownText);
            EXPECT_EQ(msgs.beeps, 2);
            expectTypedRefused(shownText, c.why, c.wrong);
            typeAtHerPace(QString::fromLatin1(c.retyped) + u"\t"_s);
            afterEvents();
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    // The month stepped under the day refused: March has the 31st she typed.
    tabInto({2025, 1, 31});
    typeAtHerPace(u"2026-02-31<"_s);
    turnWheel(picker, QPoint(6, picker->height() / 2), 1);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(picker->text(), u"2026-03-31"_s);
    EXPECT_EQ(picker->shownDate(), QDate(2026, 3, 31));
}

// Alt+Down opens the calendar, as in every date box with one, on the month the parts shown make, and steps
// nothing; a day picked there is the picker's, Escape leaves it as it was.
TEST_F(DatePickerTyping, AltDownOpensTheCalendar) {
    const struct {
        const char* typed; // over 2026-07-04, the day selected
        QDate opensOn;
        bool pick;
        const char* shown; // after the calendar closed
        QDate date;
    } cases[] = {
        {"", {2026, 7, 4}, false, "2026-07-04", {2026, 7, 4}},
        {"", {2026, 7, 4}, true, "2026-07-04", {2026, 7, 4}},
        {"<3", {2026, 3, 4}, false, "2026-3-04", {2026, 3, 4}},
        {"<3", {2026, 3, 4}, true, "2026-03-04", {2026, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.pick ? ", picked" : ", closed"));
        tabInto({2026, 7, 4});
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right);
        type(QString::fromLatin1(c.typed));
        QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << "no calendar";
        auto* calendar = popup->findChild<QCalendarWidget*>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->selectedDate(), c.opensOn);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : popup,
                        c.pick ? Qt::Key_Return : Qt::Key_Escape);
        QApplication::processEvents();
        QApplication::setActiveWindow(&window); // the closed calendar leaves no window active here
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(picker->shownDate(), c.date);
        EXPECT_EQ(msgs.beeps, 0);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

// A part refused is never told over an open composition: the message would take the cashier's letters from
// her. It waits until the input method has given its text, and is told of what the picker shows then.
TEST_F(DatePickerTyping, ARefusedPartWaitsForAnOpenComposition) {
    tabInto({2025, 1, 31});
    QTest::keyClicks(picker, u"2026-13"_s);
    compose(u"ri"_s);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << "told over the composition";
    EXPECT_EQ(picker->text(), u"2026-13-31"_s);
    commit(u"日"_s);
    expectTypedRefused(u"2026-13-31"_s, u"日期不对，没有13月，请重输！"_s, DatePart::Month);
}

// A refused date holds no date until the part got wrong is typed again: over 2025-10-06, "2026-01-31" typed
// and the month retyped as 2 is refused at the print for the day February lacks, and the picker shows
// 2026-02-31 with the day selected. Whatever the cashier does then, a print straight after the message,
// Tab, another program taking the activation, the calendar stepped through and closed, a click elsewhere,
// the picker shows what she typed, holds no date and refuses it again; never the date from before her
// typing. The day typed makes the date with her year and month.
TEST_F(DatePickerTyping, ARefusedDateHoldsNoDateUntilThePartIsTypedAgain) {
    const QString noFeb31 = u"日期不对，2026年2月没有31日，请重输！"_s;
    const QString shownText = u"2026-02-31"_s;
    tabInto({2025, 10, 6});
    type(u"2026-01-31"_s);
    QTest::keyClick(picker, Qt::Key_Left);
    type(u"2"_s);
    EXPECT_EQ(picker->text(), u"2026-2-31"_s); // the month as typed, a second digit may follow
    EXPECT_FALSE(picker->shownDate().isValid());
    EXPECT_FALSE(picker->takeShown());
    expectTypedRefused(shownText, noFeb31, DatePart::Day);
    const struct {
        const char* what;
        std::function<void()> then;
    } goings[] = {
        {"a print straight after", [] {}},
        {"Tab",
         [&] {
             QTest::keyClick(picker, Qt::Key_Tab);
             EXPECT_EQ(QApplication::focusWidget(), picker);
             expectTypedRefused(shownText, noFeb31, DatePart::Day);
         }},
        {"another program taking the activation",
         [&] {
             testime::activateAnotherProgram();
             EXPECT_EQ(picker->text(), shownText);
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
        {"the calendar stepped through and closed",
         [&] {
             QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
             QWidget* popup = QApplication::activePopupWidget();
             ASSERT_TRUE(popup) << "no calendar";
             auto* calendar = popup->findChild<QCalendarWidget*>();
             ASSERT_TRUE(calendar);
             EXPECT_EQ(calendar->selectedDate(), QDate(2026, 2, 28)); // the month shown, not 2025-10-06
             QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
             QTest::keyClick(keys, Qt::Key_Down);
             QTest::keyClick(keys, Qt::Key_Escape);
             QApplication::processEvents();
             QApplication::setActiveWindow(&window); // the closed calendar leaves no window active here
             EXPECT_EQ(picker->text(), shownText);
         }},
        {"a click elsewhere",
         [&] {
             QTest::mouseClick(after, Qt::LeftButton);
             EXPECT_EQ(picker->text(), shownText);
             afterEvents();
             expectTypedRefused(shownText, noFeb31, DatePart::Day);
         }},
    };
    for (const auto& g : goings) {
        SCOPED_TRACE(g.what);
        g.then();
        EXPECT_EQ(picker->text(), shownText);
        EXPECT_FALSE(picker->shownDate().isValid());
        EXPECT_FALSE(picker->takeShown());
        expectTypedRefused(shownText, noFeb31, DatePart::Day);
    }
    type(u"28\t"_s);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(picker->shownDate(), QDate(2026, 2, 28));
    EXPECT_EQ(shown, QDate(2026, 2, 28));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// With an input method, a date is typed the Chinese way: 年, 月 and 日 (given by the input method or typed)
// are separators, its digits (wide ones too) digits, and what it composes never shows in the picker nor
// lands in a part. What it gives at once is a whole date or one part's ("11月" in the month); anything else
// given at once ("12.5", "12月" given to the year) is refused as a paste, the picker as it was. A character
// it gives that no date has is a stray key.
TEST_F(DatePickerTyping, ADateTypedTheChineseWayIsTheDate) {
    struct Step {
        enum { Keys, Compose, Commit } how;
        const char* text;
    };
    const struct {
        const char* what;
        QList<Step> steps;
        QDate date; // invalid: refused ...
        int beeps = 0;
        const char* why = "日期不对，2026年2月没有30日，请重输！"; // ... saying this
        DatePart wrong = DatePart::Year;                           // ... this part selected
        const char* shown = "2025-01-31";                          // ... showing this
    } cases[] = {
        {"digits typed, words given",
         {{Step::Keys, "2026"},
          {Step::Commit, "年"},
          {Step::Keys, "11"},
          {Step::Commit, "月"},
          {Step::Keys, "5"},
          {Step::Commit, "日"}},
         {2026, 11, 5}},
        {"composed first",
         {{Step::Keys, "2026"},
          {Step::Compose, "nian"},
          {Step::Commit, "年"},
          {Step::Keys, "1"},
          {Step::Compose, "yue"},
          {Step::Commit, "月"},
          {Step::Keys, "5"}},
         {2026, 1, 5}},
        {"given whole", {{Step::Commit, "2026年11月5日"}}, {2026, 11, 5}},
        {"wide digits", {{Step::Commit, "２０２６年１１月５日"}}, {2026, 11, 5}},
        {"typed whole", {{Step::Keys, "2026年11月5日"}}, {2026, 11, 5}},
        {"the month left as it was",
         {{Step::Keys, "2026年"}, {Step::Commit, "月"}, {Step::Keys, "7"}},
         {2026, 1, 7}},
        // The full-width separators of the input method's full-width mode, and the full stop it gives for
        // "." after a number.
        {"full-width separators", {{Step::Commit, "２０２６－１１－５"}}, {2026, 11, 5}},
        {"full-width slashes", {{Step::Commit, "２０２６／１１／５"}}, {2026, 11, 5}},
        {"full-width points", {{Step::Commit, "２０２６．１１．５"}}, {2026, 11, 5}},
        {"full stops after the numbers",
         {{Step::Keys, "2026"},
          {Step::Commit, "。"},
          {Step::Keys, "11"},
          {Step::Commit, "。"},
          {Step::Keys, "5"}},
         {2026, 11, 5}},
        {"no such day", {{Step::Commit, "2026年2月30日"}}, {}},
        // Given at once, two dates (a clipboard's history, a phrase) are judged as their paste is: refused,
        // never typed one into the other; a date written whole is taken whole.
        {"two dates given at once",
         {{Step::Commit, "2026-1-5\n2026-1-6"}},
         {},
         0,
         "日期不对，请按 2026-11-05 的格式重输！",
         DatePart::Year},
        {"a date given at once", {{Step::Keys, "20"}, {Step::Commit, "2026-1-5"}}, {2026, 1, 5}},
        {"a stray character", {{Step::Keys, "2026"}, {Step::Commit, "甲"}}, {2026, 1, 31}, 1},
        // One part's, given to its part.
        {"a month given", {{Step::Keys, "2026"}, {Step::Commit, "11月"}, {Step::Keys, "5"}}, {2026, 11, 5}},
        {"a year given", {{Step::Commit, "２０２６年"}, {Step::Keys, "3"}}, {2026, 3, 31}},
        // Given to the year, what is no year.
        {"a month given to the year",
         {{Step::Commit, "12月"}},
         {},
         0,
         "日期不对，请按 2026-11-05 的格式重输！"},
        {"a month and day given to the year",
         {{Step::Commit, "12.5"}},
         {},
         0,
         "日期不对，请按 2026-11-05 的格式重输！"},
        {"three digits given to the year",
         {{Step::Commit, "123"}},
         {},
         0,
         "日期不对，请按 2026-11-05 的格式重输！",
         DatePart::Year,
         "123-01-31"},
        {"a month and day given to the month",
         {{Step::Keys, "2026"}, {Step::Commit, "12.5"}},
         {},
         0,
         "日期不对，请按 2026-11-05 的格式重输！",
         DatePart::Month,
         "2026-01-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tabInto({2025, 1, 31});
        for (const Step& step : c.steps) {
            const QString text = QString::fromUtf8(step.text);
            if (step.how == Step::Keys) {
                type(text);
                continue;
            }
            const QString shownBefore = picker->text();
            if (step.how == Step::Compose) {
                compose(text);
                EXPECT_EQ(picker->text(), shownBefore);
            } else {
                commit(text);
            }
        }
        if (!c.date.isValid()) {
            expectRefused(QString::fromLatin1(c.shown), QString::fromUtf8(c.why), c.wrong);
            continue;
        }
        type(u"\t"_s);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->shownDate(), c.date);
        EXPECT_EQ(msgs.beeps, c.beeps);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

// Before a print reads it, the picker takes the date typed so far wherever the focus is, or refuses it
// with the message: a date left by the mouse that was refused is told then, once, not after.
TEST_F(DatePickerTyping, APrintTakesTheTypedDateOrHearsWhyNot) {
    const struct {
        const char* typed;
        QDate date;                                                 // invalid: refused, showing ...
        const char* shown = nullptr;                                // ... this, and saying ...
        const char* why = "日期不对，请按 2026-11-05 的格式重输！"; // ... this
        DatePart wrong = DatePart::Month;                           // ... with this part selected
    } cases[] = {
        {"26", {2026, 6, 30}},
        {"2026-0", {}, "2026-0-30", "日期不对，没有0月，请重输！"},
        {"2026-2", {}, "2026-02-30", "日期不对，2026年2月没有30日，请重输！", DatePart::Day},
        {"2024-7-1", {2024, 7, 1}},
        {"", {2025, 6, 30}},
    };
    for (const auto& c : cases)
        for (const bool leftByTheMouse : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (leftByTheMouse ? ", left by the mouse" : ""));
            tabInto({2025, 6, 30});
            type(QString::fromLatin1(c.typed));
            if (leftByTheMouse) {
                QTest::mouseClick(after, Qt::LeftButton);
                if (c.date.isValid()) {
                    EXPECT_TRUE(picker->takeShown());
                    EXPECT_EQ(picker->shownDate(), c.date);
                    EXPECT_TRUE(msgs.shown.isEmpty());
                    continue;
                }
                EXPECT_TRUE(msgs.shown.isEmpty()); // not yet
            }
            EXPECT_EQ(picker->takeShown(), c.date.isValid());
            if (!c.date.isValid()) {
                expectTypedRefused(QString::fromLatin1(c.shown), QString::fromUtf8(c.why), c.wrong);
                afterEvents();
                EXPECT_TRUE(msgs.shown.isEmpty()) << "told twice";
                continue;
            }
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
}

// What the picker holds is its own date, whoever reads it: its date property (the user property item
// delegates and data mappers read) is the date it shows, never the date edit's placeholder (1752-09-14) or
// a date half typed; read through a QDateEdit (its date, its date and time, its "dateTime" property) it is
// the date the parts shown make wherever they make one, also while she types them, and where they make
// none it is no date she had or typed, and no signal of the date edit tells of it. Its state, the one the
// refusal service and the print ask a box of a kind, says what it shows: a date it holds, parts still being
// typed, or parts refused and held until a part is typed again. A date given through a QDateEdit is the
// picker's, as one given to the picker is.
TEST_F(DatePickerTyping, WhatThePickerHoldsIsItsOwnDate) {
    using State = QValidator::State;
    const auto read = [this] { return picker->metaObject()->userProperty().read(picker).toDate(); };
    QDateEdit* asDateEdit = picker;
    QList<QDate> heard; // what the date edit's own signals told
    QObject::connect(asDateEdit, &QDateEdit::dateChanged, &window, [&](QDate d) { heard << d; });
    QObject::connect(asDateEdit, &QDateTimeEdit::dateTimeChanged, &window,
                     [&](const QDateTime& d) { heard << d.date(); });
    const struct {
        const char* keys; // typed over 2026-12-31, the month selected ("\b" rubs out)
        const char* shown;
        State state;
        QDate date;
    } steps[] = {
        {"", "2026-12-31", QValidator::Acceptable, {2026, 12, 31}},
        {"2", "2026-2-31", QValidator::Intermediate, {}}, // the day may still be typed
        {"\t", "2026-02-31", QValidator::Invalid, {}},    // refused as she leaves
        {"2", "2026-02-2", QValidator::Acceptable, {2026, 2, 2}},
        {"8", "2026-02-28", QValidator::Acceptable, {2026, 2, 28}},
        {"\b\b", "2026-02-", QValidator::Intermediate, {}},
        {"31", "2026-02-31", QValidator::Invalid, {}},              // refused as it is typed
        {"<1", "2026-1-31", QValidator::Acceptable, {2026, 1, 31}}, // the month typed again, one digit so far
    };
    tabInto({2026, 12, 31});
    QTest::keyClick(picker, Qt::Key_Right);
    QList<QDate> held;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        for (const char* k = step.keys; *k; ++k) {
            if (*k == '\b')
                QTest::keyClick(picker, Qt::Key_Backspace);
            else
                type(QString(QLatin1Char(*k)));
            if (picker->shownDate().isValid())
                held << picker->shownDate(); // "3" of "31" makes the 3rd for a moment
        }
        if (step.state == QValidator::Invalid) {
            EXPECT_EQ(picker->state(), QValidator::Invalid) << "before she is told";
            afterEvents();
            msgs.clear();
        }
        EXPECT_EQ(picker->text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(picker->state(), step.state);
        EXPECT_EQ(ui::stateOf(picker), step.state);
        EXPECT_EQ(picker->shownDate(), step.date);
        EXPECT_EQ(read(), step.date);
        EXPECT_EQ(picker->property("date").toDate(), step.date);
        for (const QDate through : {asDateEdit->date(), asDateEdit->dateTime().date(),
                                    asDateEdit->property("dateTime").toDateTime().date()}) {
            if (step.date.isValid()) {
                EXPECT_EQ(through, step.date);
            } else {
                // Neither the date from before her typing, nor the day the date edit would mend hers to.
                EXPECT_NE(through, QDate(2026, 12, 31));
                EXPECT_NE(through, QDate(2026, 2, 28));
                EXPECT_LT(through, QDate(2000, 1, 1));
            }
        }
        if (step.date.isValid())
            held << step.date;
    }
    for (const QDate d : heard)
        EXPECT_TRUE(held.contains(d)) << d.toString(Qt::ISODate).toStdString() << " told, never held";
    // Given through the date edit over parts refused, before she is told: the picker's date, as one given to
    // it, and the refusal, no longer true, is never told.
    QTest::keyClicks(picker, u"3"_s);
    ASSERT_EQ(picker->text(), u"2026-13-31"_s);
    ASSERT_EQ(picker->state(), QValidator::Invalid);
    shown = {};
    asDateEdit->setDate({2026, 3, 1});
    EXPECT_EQ(picker->text(), u"2026-03-01"_s);
    EXPECT_EQ(picker->state(), QValidator::Acceptable);
    EXPECT_EQ(picker->shownDate(), QDate(2026, 3, 1));
    EXPECT_EQ(shown, QDate(2026, 3, 1));
    asDateEdit->setDateTime(QDateTime(QDate(2026, 4, 2), QTime()));
    EXPECT_EQ(picker->shownDate(), QDate(2026, 4, 2));
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// Parts rubbed out: the year selected and Delete, or the whole date after Ctrl+A and Delete or Backspace
// (the date edit kept it as it was, and took a year rubbed out for one before Christ), empty the parts
// selected; she moves on among the parts with a part empty and is told nothing, and as she leaves the
// picker a part left empty is named, and typed again it makes the date with the others. A picker that takes
// no date (a voucher's, written by hand) takes the three left empty: it holds no date and says nothing; a
// date typed into the empty parts is that date.
TEST_F(DatePickerTyping, PartsRubbedOutAreJudgedAsSheLeaves) {
    const QString noYear = u"日期不对，年份不能为空，请重输！"_s,
                  noMonth = u"日期不对，月份不能为空，请重输！"_s;
    const struct {
        const char* what;
        std::function<void()> rubOut;
        const char* shown;
        bool takesNoDate;
        QString why; // told as she leaves; empty: taken, holding no date
        DatePart wrong = DatePart::Year;
        const char* retyped = "2027"; // after the message, making ...
        QDate date = {2027, 11, 30};  // ... this date
    } cases[] = {
        {"the year", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete); }, "-11-30", true,
         noYear},
        {"the year, then on to the day",
         [] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
             type(u"--"_s);
         },
         "-11-30", false, noYear},
        {"the month by a click, on by a Right",
         [this] {
             clickCharacter(6);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
         },
         "2025--30",
         true,
         noMonth,
         DatePart::Month,
         "3",
         {2025, 3, 30}},
        {"the whole date",
         [] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
         },
         "--",
         false,
         noYear,
         DatePart::Year,
         "2027-3-5",
         {2027, 3, 5}},
        {"the whole date, written by hand",
         [] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
         },
         "--",
         true,
         {}},
        {"each part, written by hand",
         [this] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
             for (const int at : {1, 2}) {
                 clickCharacter(at);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
             }
         },
         "--",
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        picker->setTakesNoDate(c.takesNoDate);
        tabInto({2025, 11, 30});
        c.rubOut();
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(picker->text(), QString::fromLatin1(c.shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!c.why.isEmpty()) {
            expectTypedRefused(QString::fromLatin1(c.shown), c.why, c.wrong);
            type(QString::fromLatin1(c.retyped) + u"\t"_s);
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->shownDate(), c.date);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            continue;
        }
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_TRUE(picker->leftEmpty());
        EXPECT_EQ(picker->state(), QValidator::Acceptable);
        EXPECT_FALSE(picker->shownDate().isValid());
        EXPECT_TRUE(picker->takeShown());
        // Typed into again, the parts make the date.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        type(u"2027-03-15\t"_s);
        EXPECT_EQ(picker->shownDate(), QDate(2027, 3, 15));
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    }
}

} // namespace
