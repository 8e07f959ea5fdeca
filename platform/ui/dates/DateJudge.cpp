#include "platform/ui/dates/DateJudge.h"

#include "platform/ui/boxes/BoxKind.h"

#include <QRegularExpression>

#include <utility>

namespace ui {

namespace {

// A year written with two digits is this century's.
int fullYear(const QString& digits) {
    return digits.size() == 2 ? 2000 + digits.toInt() : digits.toInt();
}

// The month as it was written: "13", "00".
QString noSuchMonth(const QString& month) {
    return QStringLiteral("日期不对，没有%1月，请重输！").arg(month);
}

// A day no month has ("32", "00"), as it was written.
QString noDayNamed(const QString& day) {
    return QStringLiteral("日期不对，没有%1日，请重输！").arg(day);
}

QString noSuchDay(int year, int month, int day) {
    return QStringLiteral("日期不对，%1年%2月没有%3日，请重输！").arg(year).arg(month).arg(day);
}

// A part left empty (a box on the picture rubbed out): the message names it.
QString emptyPart(DatePart part) {
    const char16_t* names[] = {u"年份", u"月份", u"日"};
    return QStringLiteral("日期不对，%1不能为空，请重输！").arg(QString::fromUtf16(names[int(part)]));
}

DateVerdict refused(DatePart wrong, const QString& why) {
    return {{}, wrong, why};
}

} // namespace

bool isDateSeparator(QChar c) {
    const QChar h = halfWidthFigures(QString(c)).front();
    return h == u'-' || h == u'/' || h == u'.' || h == u'年' || h == u'月' || h == u'日';
}

QString noDateMessage() {
    return QStringLiteral("日期不对，请按 2026-11-05 的格式重输！");
}

QString yearTooLongMessage() {
    return QStringLiteral("日期不对，年份不能超过四位，请重输！");
}

PartTyping judgeTypedPart(DatePart part, const QString& typed, const QString& year, const QString& month,
                          QDate min, QDate max, QString* why) {
    const QString digits = halfWidthFigures(typed);
    if (digits.isEmpty())
        return PartTyping::Fits;
    // A digit past a month's or a day's two is a stray key; one past a year's four is the year's fifth,
    // refused below with a word.
    if (!isDigits(digits) || (part != DatePart::Year && digits.size() > 2))
        return PartTyping::Stray;
    const auto refuse = [why](const QString& message) {
        if (why)
            *why = message;
        return PartTyping::Refused;
    };
    const int value = digits.toInt();
    switch (part) {
    case DatePart::Year:
        if (digits.size() > 4)
            return refuse(yearTooLongMessage());
        if (digits.size() == 4 && (value < min.year() || value > max.year()))
            return refuse(noDateMessage());
        // Three digits that no fourth makes a year of ("123"): no year, nor one of two digits.
        if (digits.size() == 3 && (value * 10 + 9 < min.year() || value * 10 > max.year()))
            return refuse(noDateMessage());
        break;
    case DatePart::Month:
        // "00" is no month, named as 13 is; a lone "0" may still become one.
        if (value > 12 || (digits.size() == 2 && value == 0))
            return refuse(noSuchMonth(value == 0 ? digits : QString::number(value)));
        break;
    case DatePart::Day: {
        if (digits.size() == 2 && value == 0)
            return refuse(noDayNamed(digits));
        // While the year is not whole, 29 February may still be a day.
        const int y = isDigits(year) && (year.size() == 2 || year.size() == 4) ? fullYear(year) : 2000;
        const int m = isDigits(month) ? month.toInt() : 0;
        const QDate first(y, m, 1);
        if (first.isValid() && value > first.daysInMonth())
            return refuse(noSuchDay(y, m, value));
        if (value > 31)
            return refuse(noDayNamed(QString::number(value)));
        break;
    }
    }
    return PartTyping::Fits;
}

DateVerdict judgeDateParts(const QString& yearText, const QString& monthText, const QString& dayText,
                           QDate min, QDate max) {
    const QString y = halfWidthFigures(yearText), m = halfWidthFigures(monthText),
                  d = halfWidthFigures(dayText);
    const std::pair<DatePart, QString> parts[] = {
        {DatePart::Year, y}, {DatePart::Month, m}, {DatePart::Day, d}};
    for (const auto& [part, text] : parts)
        if (text.isEmpty())
            return refused(part, emptyPart(part));
    if (isDigits(y) && y.size() > 4)
        return refused(DatePart::Year, yearTooLongMessage());
    if (!isDigits(y) || (y.size() != 2 && y.size() != 4) || fullYear(y) == 0)
        return refused(DatePart::Year, noDateMessage());
    if (!isDigits(m) || m.size() > 2)
        return refused(DatePart::Month, noDateMessage());
    // The month 0 or 00 is named as written, as 13 is.
    if (m.toInt() == 0)
        return refused(DatePart::Month, noSuchMonth(m));
    if (m.toInt() > 12)
        return refused(DatePart::Month, noSuchMonth(QString::number(m.toInt())));
    if (!isDigits(d) || d.size() > 2)
        return refused(DatePart::Day, noDateMessage());
    if (d.toInt() == 0)
        return refused(DatePart::Day, noDayNamed(d));
    const int year = fullYear(y), month = m.toInt(), day = d.toInt();
    const QDate date(year, month, day);
    // The message names the day the month lacks, whichever part was typed last: the day is the part to
    // type again.
    if (!date.isValid())
        return refused(DatePart::Day, noSuchDay(year, month, day));
    if (date < min || date > max)
        return refused(DatePart::Year, noDateMessage());
    return {date, DatePart::Year, {}};
}

QString partAloneRefusal(DatePart part, const QString& typed, QDate min, QDate max) {
    // A part left empty is judged with the others: the three may all be left to the pen.
    if (typed.isEmpty())
        return {};
    QString why;
    if (judgeTypedPart(part, typed, {}, {}, min, max, &why) == PartTyping::Refused)
        return why;
    // Whole, beside parts that take any: a year's January, its 1st.
    QString parts[3] = {QStringLiteral("2000"), QStringLiteral("1"), QStringLiteral("1")};
    parts[int(part)] = typed;
    const DateVerdict v = judgeDateParts(parts[0], parts[1], parts[2], QDate(1, 1, 1), QDate(9999, 12, 31));
    return v.isDate() ? QString() : v.why;
}

DateVerdict judgeWrittenDate(const QString& text, QDate min, QDate max) {
    static const QRegularExpression forms[] = {
        QRegularExpression(
            QRegularExpression::anchoredPattern(u"(?<y>[0-9]{4})(?<m>[0-9]{2})(?<d>[0-9]{2})")),
        QRegularExpression(QRegularExpression::anchoredPattern(
            u"(?<y>[0-9]{4}|[0-9]{2})[-/.](?<m>[0-9]{1,2})[-/.](?<d>[0-9]{1,2})")),
        QRegularExpression(QRegularExpression::anchoredPattern(
            u"(?<y>[0-9]{4}|[0-9]{2})年(?<m>[0-9]{1,2})月(?<d>[0-9]{1,2})日?")),
    };
    const QString written = halfWidthFigures(text);
    for (const QRegularExpression& form : forms)
        if (const QRegularExpressionMatch match = form.match(written); match.hasMatch())
            return judgeDateParts(match.captured(u"y"), match.captured(u"m"), match.captured(u"d"), min, max);
    return refused(DatePart::Year, noDateMessage());
}

} // namespace ui
