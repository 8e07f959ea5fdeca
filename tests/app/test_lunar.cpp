/*
 * Checks the text that lunarDateText gives for a date, first on chosen dates with known answers,
 * then outside the supported range, and last by walking the range day by day. The chosen dates fix
 * the absolute position of the calendar, while the walk checks that neighbouring days fit
 * together. Either alone would miss errors the other finds.
 */
#include "app/LunarCalendar.h"

#include <gtest/gtest.h>

TEST(LunarCalendar, ConvertsTheEdgeDates) {
    // The dates sit where a conversion slips most easily: the first and last day of the table, the
    // two sides of a new year, 29 February, and the start and end of a leap month. In 2001 闰四月
    // begins on 23 May and 五月 on 21 June, so that leap month has 29 days.
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {{1921, 2, 8}, "农历辛酉年(鸡)正月初一"},     {{1949, 10, 1}, "农历己丑年(牛)八月初十"},
        {{2000, 2, 28}, "农历庚辰年(龙)正月廿四"},    {{2000, 2, 29}, "农历庚辰年(龙)正月廿五"},
        {{2000, 3, 1}, "农历庚辰年(龙)正月廿六"},     {{2001, 5, 23}, "农历辛巳年(蛇)闰四月初一"},
        {{2001, 6, 21}, "农历辛巳年(蛇)五月初一"},    {{2012, 1, 23}, "农历壬辰年(龙)正月初一"},
        {{2020, 5, 22}, "农历庚子年(鼠)四月三十"},    {{2020, 5, 23}, "农历庚子年(鼠)闰四月初一"},
        {{2020, 12, 31}, "农历庚子年(鼠)十一月十七"}, {{2021, 2, 11}, "农历庚子年(鼠)腊月三十"},
        {{1922, 1, 28}, "农历壬戌年(狗)正月初一"},    {{1922, 1, 27}, "农历辛酉年(鸡)腊月三十"},
        {{2020, 1, 25}, "农历庚子年(鼠)正月初一"},    {{2020, 1, 24}, "农历己亥年(猪)腊月三十"},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so the check fails if the call leaves it
        // untouched.
        bool in = false;
        EXPECT_EQ(lunarDateText(c.date, &in), QString::fromUtf8(c.text)) << c.date.toString().toStdString();
        EXPECT_TRUE(in);
    }
}

TEST(LunarCalendar, DatesOutsideTheTableSayTheRange) {
    // One day before the table, one day after it, two dates far outside and an invalid date. They
    // get the same treatment: the flag is cleared and the text names both limits.
    for (const QDate& d :
         {QDate(1921, 2, 7), QDate(1753, 1, 1), QDate(2021, 2, 12), QDate(2026, 12, 16), QDate()}) {
        bool in = true;
        const QString t = lunarDateText(d, &in);
        EXPECT_FALSE(in);
        EXPECT_TRUE(t.contains(QStringLiteral("1921-02-08")) && t.contains(QStringLiteral("2021-02-11")))
            << t.toStdString();
        EXPECT_FALSE(t.startsWith(QStringLiteral("农历")));
    }
}

// Walking every day of the table: the lunar day goes up by one or starts a new month at 初一 after a
// month of 29 or 30 days, every year begins on 正月初一, and there are exactly the hundred years.
TEST(LunarCalendar, EveryDayOfTheTableFollowsTheDayBefore) {
    // Thirty names of two characters each, in order, so the position in the list plus one is the
    // day of the month.
    const QStringList days =
        QStringLiteral("初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 十一 十二 十三 十四 "
                       "十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 "
                       "廿八 廿九 三十")
            .split(QLatin1Char(' '));
    // Cuts a text into its parts. In 农历辛巳年(蛇)闰四月初一 the bracket is at index 7 of 13 characters: the
    // year is the first 8, the day the last 2, and the month the 13 - 7 - 3 = 3 between them. An
    // unknown day name gives 0, which the walk rejects.
    auto split = [&](const QString& t, QString* year, QString* month, int* day) {
        const int y = t.indexOf(QLatin1Char(')'));
        *year = t.left(y + 1);
        *day = int(days.indexOf(t.right(2))) + 1;
        *month = t.mid(y + 1, t.size() - y - 3);
    };
    // Starts at one because the first day of the table already opens a year, and the walk begins
    // on the day after it.
    int newYears = 1, leapMonths = 0;
    QString py, pm;
    int pd = 0;
    split(lunarDateText(LunarFirstDay), &py, &pm, &pd);
    for (QDate d = LunarFirstDay.addDays(1); d <= LunarLastDay; d = d.addDays(1)) {
        QString y, m;
        int day = 0;
        split(lunarDateText(d), &y, &m, &day);
        ASSERT_GE(day, 1) << d.toString().toStdString();
        if (day == pd + 1) {
            EXPECT_EQ(y, py);
            EXPECT_EQ(m, pm);
        } else {
            // Ends the walk at the first break, since each later day would be compared with a
            // wrong predecessor.
            ASSERT_EQ(day, 1) << d.toString().toStdString();
            EXPECT_TRUE(pd == 29 || pd == 30) << d.toString().toStdString();
            if (y != py) {
                ++newYears;
                EXPECT_EQ(m, QStringLiteral("正月")) << d.toString().toStdString();
                EXPECT_EQ(pm, QStringLiteral("腊月")) << d.toString().toStdString();
            }
            if (m.startsWith(QStringLiteral("闰"))) {
                ++leapMonths;
                // A leap month repeats the month before it: without its first character, 闰四月 must
                // equal the 四月 just ended.
                EXPECT_EQ(m.mid(1), pm) << d.toString().toStdString();
            }
        }
        py = y, pm = m, pd = day;
    }
    EXPECT_EQ(newYears, 100);
    EXPECT_EQ(leapMonths, 37); // the codes of the table with a leap month
}
