#pragma once

#include <QDate>
#include <QString>

// The lunar date of a Gregorian date, e.g. 农历壬辰年(龙)正月初一 for 2012-01-23. The table covers the
// lunar years 1921 to 2020 (1921-02-08 to 2021-02-11); for other dates *inRange is false and the text
// says the date is outside that range.
QString lunarDateText(const QDate& date, bool* inRange = nullptr);

inline const QDate LunarFirstDay{1921, 2, 8};
inline const QDate LunarLastDay{2021, 2, 11};
