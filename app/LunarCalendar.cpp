/*
 * Converts a Gregorian date by numbering its day from the start of the table, then taking off
 * lunar month lengths, year after year, until the rest falls inside a month. What is left is the
 * day, and the position reached gives month and year. Dates outside the table get the out-of-range
 * text.
 */
#include "app/LunarCalendar.h"
#include "app/Utf8.h"

#include <QStringList>

namespace {

const char* const CelestialStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const EarthlyBranches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};
const char* const ZodiacAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
const char* const LunarMonthNames[] = {"正", "二", "三", "四", "五",   "六",
                                       "七", "八", "九", "十", "十一", "腊"};
const char* const LunarDayNames[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                                     "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                                     "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                                     "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
const int MonthStartDays[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// One code per lunar year from 1921: below 4095 twelve months (bit 11 the first month), otherwise
// thirteen months in bits 12..0 with the leap month after month (code >> 16). A set bit is 30 days.
const int LunarYearCodes[100] = {
    2635,   333387, 1701,   1748,   267701, 694,    2391,   133423, 1175,   396438, //
    3402,   3749,   331177, 1453,   694,    201326, 2350,   465197, 3221,   3402,   //
    400202, 2901,   1386,   267611, 605,    2349,   137515, 2709,   464533, 1738,   //
    2901,   330421, 1242,   2651,   199255, 1323,   529706, 3733,   1706,   398762, //
    2741,   1206,   267438, 2647,   1318,   204070, 3477,   461653, 1386,   2413,   //
    330077, 1197,   2637,   268877, 3365,   531109, 2900,   2922,   398042, 2395,   //
    1179,   267415, 2635,   661067, 1701,   1748,   398772, 2742,   2391,   330031, //
    1175,   1611,   200010, 3749,   527717, 1452,   2742,   332397, 2350,   3222,   //
    268949, 3402,   3493,   133973, 1386,   464219, 605,    2349,   334123, 2709,   //
    2890,   267946, 2773,   592565, 1210,   2651,   395863, 1323,   2707,   265877, //
};

QString outOfRange() {
    return QStringLiteral("日期超出范围(1921-02-08至2021-02-11)");
}

} // namespace

QString lunarDateText(const QDate& date, bool* inRange) {
    // Cleared first, so each early return reports false; it turns true only once a month is found.
    if (inRange)
        *inRange = false;
    if (!date.isValid() || date < LunarFirstDay || date > LunarLastDay)
        return outOfRange();
    // For 1921-03-10 the sum below is 0 + 0 + 59 + 10 - 38 = 31.
    const int y = date.year(), m = date.month(), d = date.day();
    // Day 1 is 1921-02-08; every year divisible by 4 is a leap year inside the range.
    int n = 365 * (y - 1921) + (y - 1921) / 4 + MonthStartDays[m - 1] + d - 38;
    // The division by 4 counts leap days of finished years only: 1924 gives 3 / 4 = 0, 1925 gives
    // 1. A leap year's own extra day is added here, from March on.
    if (y % 4 == 0 && m > 2)
        ++n;
    for (int i = 0; i < 100; ++i) {
        const int c = LunarYearCodes[i];
        const int k = c < 4095 ? 11 : 12;
        for (int p = k; p >= 0; --p) {
            // The first code, 2635, has bit 11 set, so month one has 30 days: 31 leaves 1, the
            // first day of month two.
            const int length = 29 + ((c >> p) & 1);
            if (n > length) {
                n -= length;
                continue;
            }
            const int lunarYear = 1921 + i;
            const int ordinal = k - p + 1;
            int month = ordinal;
            bool leap = false;
            if (k == 12) {
                // The code 333387 gives l = 5: the sixth month in order is leap month five, the
                // seventh is month six, and the first five keep their numbers.
                const int l = c / 65536;
                if (ordinal == l + 1) {
                    month = l;
                    leap = true;
                } else if (ordinal > l + 1) {
                    month = ordinal - 1;
                }
            }
            // For 1921 this is 1917 % 60 = 57, hence stem 7 and branch 9: 辛酉, the year of 鸡.
            const int cycle = (lunarYear - 4) % 60;
            if (inRange)
                *inRange = true;
            return QStringLiteral("农历") + u(CelestialStems[cycle % 10]) + u(EarthlyBranches[cycle % 12]) +
                   QStringLiteral("年(") + u(ZodiacAnimals[cycle % 12]) + QStringLiteral(")") +
                   (leap ? QStringLiteral("闰") : QString()) + u(LunarMonthNames[month - 1]) +
                   QStringLiteral("月") + u(LunarDayNames[n - 1]);
        }
    }
    return outOfRange();
}
