#pragma once

// The capitals a voucher writes figures in: a digit's (壹, 贰, ...), a date's parts (贰零贰陆, 零叁,
// 零壹拾), and the unit characters of an amount in capitals.

#include <QString>
#include <QStringList>

// The unit characters of an amount in capitals, positions 2 to 9: 拾 佰 仟 万 拾 佰 仟 亿.
const QStringList& unitWordTable();
// The capital of one digit (零 to 玖); empty for anything else.
QString digitToCapital(const QString& digit);
// A text of one character with a 0 before it (a month or day as a picture shows it); any other as it is.
QString padTwoDigits(const QString& text);
// A year of four digits, a month or day of one or two, in capitals; empty for any other length, which the
// boxes of the date tell with these messages once the edit ends and before a print.
QString yearToCapital(const QString& year);
QString monthDayToCapital(const QString& monthOrDay);
inline const QString yearLengthMessage = QStringLiteral("年长度必须等于4，请重输!");
inline const QString monthDayLengthMessage = QStringLiteral("月日长度不能大于2，请重输!");
