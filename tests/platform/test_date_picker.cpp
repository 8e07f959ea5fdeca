// The date picker as a cashier types into it: a date typed as it is shown is the date the picker holds,
// entered by Tab or by Shift+Tab, a separator moves from part to part and never out of the picker, a key
// that would make a part no calendar has is refused with a beep, and nothing typed lands in the controls
// beside it.
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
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
    }
    // Each character typed where the focus is at that moment, as a keyboard types it.
    static void type(const QString& keys) {
        for (const QChar c : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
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

// Entered from either side, the year is selected and a date typed whole is taken whole. A key that would
// make a part no calendar has is refused with a beep and the part keeps what it had; so is a separator
// after a part no date has yet, and leaving with such a part beeps as the picker shows its last date.
TEST_F(DatePickerTyping, ADateTypedAsItIsShownIsTheDate) {
    const struct {
        QDate from;
        const char* typed;
        QDate date;
        int beeps = 0;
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
        // A month or day no calendar has is not taken: the key that would make it beeps, and the part
        // keeps what it had.
        {{2025, 1, 31}, "2026-13-05", {2026, 1, 5}, 1},
        {{2025, 1, 31}, "2026-02-31", {2026, 2, 3}, 1},
        {{2025, 1, 31}, "2026-02-30", {2026, 2, 3}, 1},
        {{2025, 1, 31}, "2026-2-31", {2026, 2, 3}, 1},
        {{2025, 1, 31}, "2026-1-32", {2026, 1, 3}, 1},
        {{2025, 1, 31}, "2026-11-057", {2026, 11, 5}, 1},
        {{2025, 1, 31}, "2026a-1-5", {2026, 1, 5}, 1},
        // A separator after a part no date has yet stays in it, so the next digit completes the part;
        // left so, the part shows its last value again, with a beep.
        {{2025, 1, 31}, "2026-0-5", {2026, 5, 31}, 1},
        {{2025, 1, 31}, "2026-0-", {2026, 1, 31}, 2},
        {{2025, 1, 31}, "2026-1-0-", {2026, 1, 31}, 2},
    };
    for (const bool back : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (back ? ", entered by Shift+Tab" : ""));
            tabInto(c.from, back);
            EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), c.from.toString(u"yyyy"_s));
            type(QString::fromLatin1(c.typed));
            EXPECT_EQ(QApplication::focusWidget(), picker);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_EQ(picker->date(), c.date);
            EXPECT_EQ(picker->text().toStdString(), c.date.toString(u"yyyy-MM-dd"_s).toStdString());
            if (c.date != c.from) {
                EXPECT_EQ(shown, c.date);
            }
            EXPECT_EQ(msgs.beeps, c.beeps);
            EXPECT_TRUE(msgs.shown.isEmpty());
            EXPECT_TRUE(before->text().isEmpty()) << before->text().toStdString();
            EXPECT_TRUE(after->text().isEmpty()) << after->text().toStdString();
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
