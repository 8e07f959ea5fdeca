/*
 * Turns digits and date parts into capitals one character at a time, with digitToCapital doing the
 * lookup for both years and months or days. Only the length of a date part is checked here, not
 * its range. A character that is no digit adds nothing, so the year "2a26" gives 贰贰陆.
 */
#include "engine/Capitals.h"

const QStringList& unitWordTable() {
    // The two empty entries make the index equal the position: 拾 is at 2, 亿 at 9.
    static const QStringList words{QString(),
                                   QString(),
                                   QStringLiteral("拾"),
                                   QStringLiteral("佰"),
                                   QStringLiteral("仟"),
                                   QStringLiteral("万"),
                                   QStringLiteral("拾"),
                                   QStringLiteral("佰"),
                                   QStringLiteral("仟"),
                                   QStringLiteral("亿")};
    return words;
}

QString digitToCapital(const QString& digit) {
    static const QString caps = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (digit.size() != 1)
        return {};
    const QChar c = digit.at(0);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return {};
    // The capitals stand in digit order, so the distance from '0' is the index: "7" picks 柒.
    return caps.mid(c.unicode() - '0', 1);
}

QString padTwoDigits(const QString& text) {
    if (text.size() == 1)
        return QStringLiteral("0") + text;
    return text;
}

QString yearToCapital(const QString& year) {
    if (year.size() != 4)
        return {}; // the date's boxes say why (yearLengthMessage)
    QString r;
    for (int i = 0; i < 4; ++i)
        r += digitToCapital(year.mid(i, 1));
    return r;
}

QString monthDayToCapital(const QString& monthOrDay) {
    // An emptied box shows nothing in capitals rather than a lone 拾.
    if (monthOrDay.isEmpty())
        return {};
    if (monthOrDay.size() > 2)
        return {}; // the date's boxes say why (monthDayLengthMessage)
    QString r;
    // One digit gets the same 零 that a typed leading 0 gives: "5" and "05" both become 零伍.
    if (monthOrDay.size() == 1) {
        r = QStringLiteral("零") + digitToCapital(monthOrDay);
    } else {
        // Two digits are read as tens and units: "25" becomes 贰拾伍, "20" first becomes 贰拾.
        const QString a = digitToCapital(monthOrDay.mid(0, 1));
        const QString b = digitToCapital(monthOrDay.mid(1, 1));
        if (monthOrDay == QLatin1String("10"))
            r = QStringLiteral("壹拾");
        else if (monthOrDay.startsWith(QLatin1Char('0')))
            r = a + b;
        else if (monthOrDay.mid(1, 1) == QLatin1String("0"))
            r = a + QStringLiteral("拾");
        else
            r = a + QStringLiteral("拾") + b;
    }
    // Whole tens take a leading 零, so "10" ends as 零壹拾, while "11" stays 壹拾壹.
    if (r == QStringLiteral("壹拾"))
        return QStringLiteral("零壹拾");
    if (r == QStringLiteral("贰拾"))
        return QStringLiteral("零贰拾");
    if (r == QStringLiteral("叁拾"))
        return QStringLiteral("零叁拾");
    return r;
}
