// The date picker as a cashier types and pastes into it: a date typed as it is shown is the date the
// picker holds, entered by Tab or by Shift+Tab, a separator moves from part to part and never out of the
// picker, a date that is no calendar date is refused with a message and the picker shows its earlier date
// for it to be typed again, a date pasted is taken as it is written, and nothing typed lands in the
// controls beside it.
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "tests/support/HostileText.h"

#include <QApplication>
#include <QDialog>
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

// A window with a box before the picker and one after it, as the voucher windows have them.
class DatePickerTyping : public ::testing::Test {
  protected:
    ui::ScopedScriptedMessages msgs;
    QDialog window;
    QLineEdit* before = new QLineEdit(&window);
    ui::DatePicker* picker = new ui::DatePicker(&window);
    QLineEdit* after = new QLineEdit(&window);
    QDate shown; // the date the picker last said it changed to

    void SetUp() override {
        before->setGeometry(0, 0, 120, 24);
        picker->setGeometry(0, 30, 120, 24);
        after->setGeometry(0, 60, 120, 24);
        QObject::connect(picker, &QDateEdit::dateChanged, &window, [this](QDate d) { shown = d; });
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
    // Enter).
    static void type(const QString& keys) {
        for (const QChar c : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // The picker refused what was typed or pasted: the message shows the form to type, the picker shows
    // `earlier` and holds the focus with the year selected, for the date to be typed again.
    void expectRefused(QDate earlier) {
        ASSERT_EQ(msgs.shown.size(), 1) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(msgs.last(), u"日期不对，请按 2026-11-05 的格式重输！"_s);
        EXPECT_EQ(msgs.shown[0].caption, window.windowTitle());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->date(), earlier);
        EXPECT_EQ(picker->text(), earlier.toString(u"yyyy-MM-dd"_s));
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), earlier.toString(u"yyyy"_s));
        msgs.clear();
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
// has), and the picker shows the date it had for it to be typed again. A stray key is refused with a
// beep and the part keeps what it had.
TEST_F(DatePickerTyping, ADateTypedAsItIsShownIsTheDate) {
    const struct {
        QDate from;
        const char* typed;
        QDate date;
        int beeps = 0;
        const char* retyped = nullptr; // typed after the message that refused what was typed
    } cases[] = {
        {{2025, 1, 31}, "2026-11-05", {2026, 11, 5}},
        {{2025, 1, 31}, "2026-1-5", {2026, 1, 5}},
        {{2025, 1, 31}, "20261105", {2026, 11, 5}},
        // The other separators dates are written with.
        {{2025, 1, 31}, "2026/1/5", {2026, 1, 5}},
        {{2025, 1, 31}, "2026.11.5", {2026, 11, 5}},
        {{2025, 1, 31}, "2026/11/05", {2026, 11, 5}},
        // Parts typed short are taken as they stand, the last one when Tab leaves.
        {{2025, 1, 31}, "2026-1-1", {2026, 1, 1}},
        {{2025, 1, 31}, "2026-3", {2026, 3, 31}},
        // The parts not typed stay; a day the new month lacks becomes the month's last.
        {{2025, 1, 31}, "2026-12", {2026, 12, 31}},
        {{2025, 1, 31}, "2026-2-", {2026, 2, 28}},
        {{2025, 3, 31}, "2024-2-29", {2024, 2, 29}},
        {{2025, 1, 31}, "2026-04-", {2026, 4, 30}},
        // A separator after a part that moved on by itself stays in the part reached; the next one
        // moves on.
        {{2025, 1, 31}, "2026--5", {2026, 1, 5}},
        {{2025, 1, 31}, "-3-7", {2025, 3, 7}},
        // A separator in the last part goes nowhere.
        {{2025, 1, 31}, "2026-11-05-", {2026, 11, 5}},
        {{2025, 1, 31}, "2026-11-5--", {2026, 11, 5}},
        // A year of two digits, left by a separator, Enter or Tab.
        {{2025, 1, 31}, "26-1-5", {2026, 1, 5}},
        {{2025, 1, 31}, "99/12/31", {2099, 12, 31}},
        {{2025, 1, 31}, "12-2-3", {2012, 2, 3}}, // no 12xx is a date the picker has
        {{2025, 1, 31}, "05.6.7", {2005, 6, 7}},
        {{2025, 1, 31}, "17-1-1", {2017, 1, 1}},
        {{2025, 1, 31}, "26\r", {2026, 1, 31}},
        {{2024, 2, 29}, "25", {2025, 2, 28}},
        // A month or day no calendar has.
        {{2025, 1, 31}, "2026-13", {2026, 12, 5}, 0, "2026-12-05"},
        {{2025, 1, 31}, "2026-02-30", {2026, 2, 28}, 0, "2026-02-28"},
        {{2025, 1, 31}, "2026-2-30", {2026, 3, 1}, 0, "2026-3-1"},
        {{2025, 1, 31}, "2026-02-31", {2026, 2, 3}, 0, "2026-2-3"},
        {{2025, 1, 31}, "2025-2-29", {2025, 2, 28}, 0, "2025-2-28"},
        {{2025, 1, 31}, "2026-1-32", {2026, 1, 31}, 0, "2026-1-31"},
        {{2025, 1, 31}, "2026-1-45", {2026, 1, 4}, 0, "2026-1-4"},
        {{2025, 1, 31}, "2026-00", {2026, 1, 5}, 0, "2026-1-5"},
        // A part no date has yet ("0" for a month or a day), left by a separator, Enter or Tab; a year
        // of one or three digits.
        {{2025, 1, 31}, "2026-0-", {2026, 5, 31}, 0, "2026-5"},
        {{2025, 1, 31}, "2026-1-0-", {2026, 1, 10}, 0, "2026-1-10"},
        {{2025, 1, 31}, "2026-0\t", {2026, 10, 31}, 0, "2026-10"},
        {{2025, 1, 31}, "2026-1-0\r", {2026, 1, 1}, 0, "2026-1-1"},
        {{2025, 1, 31}, "6-", {2026, 1, 31}, 0, "26"},
        {{2025, 1, 31}, "202\t", {2026, 1, 31}, 0, "2026"},
        // A stray key: a letter, a digit past the day's two.
        {{2025, 1, 31}, "2026-11-057", {2026, 11, 5}, 1},
        {{2025, 1, 31}, "2026a-1-5", {2026, 1, 5}, 1},
    };
    for (const bool back : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (back ? ", entered by Shift+Tab" : ""));
            tabInto(c.from, back);
            EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), c.from.toString(u"yyyy"_s));
            type(QString::fromLatin1(c.typed));
            EXPECT_EQ(QApplication::focusWidget(), picker);
            if (c.retyped) {
                expectRefused(c.from);
                type(QString::fromLatin1(c.retyped));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->date(), c.date);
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

// Leaving by the mouse with a part no date has, the picker shows its earlier date at once (what the click
// goes on to do reads that one), then says why and takes the focus back.
TEST_F(DatePickerTyping, LeavingByTheMouseWithNoDateIsRefused) {
    for (const char* typed : {"2026-0", "2026-1-0", "202"}) {
        SCOPED_TRACE(typed);
        tabInto({2025, 1, 31});
        type(QString::fromLatin1(typed));
        QTest::mouseClick(after, Qt::LeftButton);
        EXPECT_EQ(picker->date(), QDate(2025, 1, 31));
        EXPECT_EQ(picker->text(), u"2025-01-31"_s);
        QApplication::processEvents();
        expectRefused({2025, 1, 31});
    }
}

// A date pasted or dropped into the picker is taken as it is written, whichever part the cursor is in,
// one line end at its end aside; any other text is refused with the message, and the picker keeps its
// date and the focus.
TEST_F(DatePickerTyping, APastedDateIsTakenAsItIsWritten) {
    const struct {
        const char* pasted;
        QDate date;       // invalid: not taken
        bool said = true; // not taken: refused with the message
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
        {"2026-02-30", {}},
        {"2026-13-05", {}},
        {"20261306", {}},
        {"2026-10-01\n\n", {}},
        {"2026-10-01\n2026-10-02", {}},
        {"2026-10-01\t甲方公司", {}},
        {"2026-10-01 ", {}},
        {"2026-10", {}},
        {"261006", {}},
        {"26", {}},
        {"甲", {}},
        {"1700-01-01", {}},
        // Nothing pasted changes nothing.
        {"", {}, false},
        {"\n", {}, false},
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
                     QApplication::processEvents();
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
                        expectRefused(from);
                    EXPECT_TRUE(msgs.shown.isEmpty());
                    EXPECT_EQ(picker->date(), from);
                    continue;
                }
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(picker->date(), c.date);
                EXPECT_EQ(shown, c.date);
                EXPECT_EQ(QApplication::focusWidget(), picker);
                // What is typed next starts the date anew.
                type(u"2027\t"_s);
                EXPECT_EQ(picker->date(), QDate(2027, c.date.month(), c.date.day()));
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
            EXPECT_EQ(picker->date(), c.date);
            EXPECT_TRUE(after->text().isEmpty()) << after->text().toStdString();
        }
}

} // namespace
