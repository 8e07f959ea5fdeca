// The date picker as a cashier types into it: a date typed as it is shown is the date the picker holds,
// a separator moves from part to part and never out of the picker, and nothing typed lands in the
// controls beside it.
#include "platform/ui/DatePicker.h"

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
    // The picker set to `from` and reached by Tab, as a cashier reaches it: the year selected.
    void tabInto(QDate from) {
        picker->setDate(from);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        shown = {};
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

TEST_F(DatePickerTyping, ADateTypedAsItIsShownIsTheDate) {
    const struct {
        QDate from;
        const char* typed;
        QDate date;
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
        // A month or day no calendar has is not taken: the date keeps its last whole value.
        {{2025, 1, 31}, "2026-0-", {2026, 1, 31}},
        {{2025, 1, 31}, "2026-02-31", {2026, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tabInto(c.from);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(QApplication::focusWidget(), picker);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->date(), c.date);
        EXPECT_EQ(picker->text().toStdString(), c.date.toString(u"yyyy-MM-dd"_s).toStdString());
        if (c.date != c.from) {
            EXPECT_EQ(shown, c.date);
        }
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
