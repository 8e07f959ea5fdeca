/*
 * Exercises SQL execution, a value search over a recordset, and the conversion of digits, years,
 * months and days to capital numerals. The database tests each create a TempProgram first, and the
 * rows that prog.exec() or runSql() inserts are the ones later queries read. Messages are captured
 * in msgs.shown, so a test can tell a silent result from a reported failure. The conversion tests
 * need no database and expect an empty string for input that has no capitals.
 */
#include "app/ModulePubvar.h"
#include "engine/Capitals.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(RunSql, SelectDetectionByTheFirstBlankSeparatedWord) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    for (const char* q : {"select * from userMin", "SELECT * from userMin", "SeLeCt * from userMin",
                          "select * from userMin   "}) {
        auto rs = runSql(QString::fromUtf8(q));
        ASSERT_TRUE(rs) << q;
        EXPECT_GE(rs->recordCount(), 1) << q;
    }
    // Not a query: a leading blank, or select followed by something other than a blank.
    for (const char* q : {" select * from userMin", "select*from userMin", "select\t* from userMin",
                          "select\n* from userMin"})
        EXPECT_FALSE(runSql(QString::fromUtf8(q))) << q;
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(RunSql, FailuresShowTheDatabaseTextAndReturnNothing) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    EXPECT_FALSE(runSql(QString()));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("查询错误：")));
    // The prefix alone is 5 characters, so a longer text proves that the database's own
    // explanation follows it.
    EXPECT_GT(msgs.shown[0].text.size(), 5);
    EXPECT_EQ(msgs.shown[0].caption, ProgramTitle);
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::Ok);

    EXPECT_FALSE(runSql(QStringLiteral("select * from nosuchtable")));
    ASSERT_EQ(msgs.shown.size(), 2);
    EXPECT_TRUE(msgs.shown[1].text.contains(QStringLiteral("nosuchtable")));
}

TEST(RunSql, ExecutesOtherStatementsWithBoundValues) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString name = QStringLiteral("O'Brien \"x\"");
    // A successful insert also returns nothing, so the empty message list is what separates
    // success from failure here. Both kinds of quote in the name must survive binding unchanged
    // for the select below to find one row.
    EXPECT_FALSE(runSql(QStringLiteral("insert into purpose (用途) values (?)"), {name}));
    EXPECT_TRUE(msgs.shown.isEmpty());
    auto rs = runSql(QStringLiteral("select * from purpose where 用途 = ?"), {name});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST(ValueExists, ExactTextFromTheCurrentRowToTheEnd) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    for (const QVariant& v : {QVariant(QStringLiteral("ABC")), QVariant(QStringLiteral("abc")),
                              QVariant(QStringLiteral("ABC ")), QVariant()})
        prog.exec(QStringLiteral("insert into purpose (用途) values (?)"), {v});
    // Rows count from 0, so startRow 1 begins at "abc" and 4 lies past the four inserted rows.
    // Each scan needs a new recordset, because valueExists leaves the cursor at the end even when
    // row 0 already matches.
    const auto scan = [](int startRow, const QString& value) {
        auto rs = runSql(QStringLiteral("select * from purpose order by 编号"));
        rs->moveTo(startRow);
        const bool r = valueExists(value, *rs, QStringLiteral("用途"));
        EXPECT_TRUE(rs->isEOF());
        return r;
    };
    EXPECT_TRUE(scan(0, QStringLiteral("ABC")));
    EXPECT_FALSE(scan(1, QStringLiteral("ABC"))); // abc, "ABC ", null: none equal
    EXPECT_TRUE(scan(1, QStringLiteral("abc")));
    EXPECT_FALSE(scan(4, QStringLiteral("ABC"))); // already at the end
    EXPECT_FALSE(scan(0, QString()));             // null equals nothing
}

TEST(DateCapitals, Digits) {
    EXPECT_EQ(digitToCapital(QStringLiteral("7")), QStringLiteral("柒"));
    EXPECT_EQ(digitToCapital(QStringLiteral("0")), QStringLiteral("零"));
    // The full-width ０ counts as a digit in Unicode but is refused here: just one ASCII digit
    // converts.
    for (const QString& bad :
         {QStringLiteral("０"), QStringLiteral("77"), QString(), QStringLiteral("a"), QStringLiteral(" ")})
        EXPECT_EQ(digitToCapital(bad), QString());
    // Only a single character gets a leading zero; empty, two-character and longer texts come back
    // as they were.
    EXPECT_EQ(padTwoDigits(QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(padTwoDigits(QStringLiteral("05")), QStringLiteral("05"));
    EXPECT_EQ(padTwoDigits(QString()), QString());
    EXPECT_EQ(padTwoDigits(QStringLiteral("123")), QStringLiteral("123"));
}

// A year of other than four digits, a month or day of more than two, has no capitals; the date's boxes say
// why once the edit is over, not the conversion at every digit.
TEST(DateCapitals, YearNeedsFourCharacters) {
    ui::ScopedScriptedMessages msgs;
    EXPECT_EQ(yearToCapital(QStringLiteral("2012")), QStringLiteral("贰零壹贰"));
    EXPECT_EQ(yearToCapital(QStringLiteral("212")), QString());
    EXPECT_EQ(yearToCapital(QString()), QString());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(DateCapitals, MonthAndDayTable) {
    ui::ScopedScriptedMessages msgs;
    // One digit reads as if padded, so "1" and "01" both give 零壹. The tens are irregular: 10, 20
    // and 30 take a leading 零 (零壹拾), while 40 and 90 do not (肆拾). The calendar's limits are not
    // applied, so 32 and 99 convert too.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"1", "零壹"},    {"01", "零壹"},   {"9", "零玖"},    {"09", "零玖"},   {"0", "零零"},
                 {"00", "零零"},   {"10", "零壹拾"}, {"11", "壹拾壹"}, {"12", "壹拾贰"}, {"19", "壹拾玖"},
                 {"20", "零贰拾"}, {"21", "贰拾壹"}, {"29", "贰拾玖"}, {"30", "零叁拾"}, {"31", "叁拾壹"},
                 {"40", "肆拾"},   {"90", "玖拾"},   {"32", "叁拾贰"}, {"99", "玖拾玖"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(monthDayToCapital(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(monthDayToCapital(QStringLiteral("123")), QString());
    EXPECT_TRUE(msgs.shown.isEmpty());
}
