#pragma once

// How a date typed or given is judged: a part at a time as it is typed, the three parts once the typing
// is over, or a date written whole. The date picker and the boxes that take a part of its date judge by
// these alone, so a date is taken or refused alike wherever the cashier types it. A year is written with
// four digits or two (this century's), a month and a day with one or two; full-width digits are digits,
// and the full-width －, ／, ． and the ideographic 。 are the separators -, / and . (an input method
// gives them in its full-width mode). A part is never mended to fit another: a month or year that lacks
// the day is no date (2026-12-31 with the month 2), as is a day the month lacks. The message names what
// is wrong where it can ("2026年2月没有30日", "年份不能为空"), and shows the form to type where the text is
// no date in that form.

#include <QDate>
#include <QString>

class QWidget;

namespace ui {

// The parts of a date, in the order a date is written.
enum class DatePart { Year, Month, Day };

// What a date typed or given makes: the date, or why it is none and the part the cashier got wrong.
struct DateVerdict {
    QDate date; // valid: a date
    DatePart wrong = DatePart::Year;
    QString why;
    bool isDate() const { return date.isValid(); }
};

// Whether the character separates two parts of a date: -, / or . (or their full-width forms), 年, 月, 日.
bool isDateSeparator(QChar c);

// The message for a text that is no date in the form a date is typed.
QString noDateMessage();
// The message for a fifth digit typed into a year.
QString yearTooLongMessage();

// The digits typed into one part so far, the other parts as they stand: whether more digits may still
// make it a part a calendar has (Fits; nothing typed yet fits too), whether a character is one no part
// takes (Stray: what is no digit, a digit past a month's or a day's two), or a part no calendar has
// (Refused, with why: the month 13 or "00" and the day 32 or "00", named, the day 30 under February; a year
// of five digits; a year of four digits outside `min` to `max`, or of three that no fourth brings inside). A
// month that lacks the day is no reason to refuse a part as it is typed: the day may be typed after it, and
// the date is judged once the typing is over.
enum class PartTyping { Fits, Stray, Refused };
PartTyping judgeTypedPart(DatePart part, const QString& typed, const QString& year, const QString& month,
                          QDate min, QDate max, QString* why = nullptr);

// Why a part typed in digits is no part by its own rule, the other parts aside: a year of four digits
// (from `min` to `max`) or of two, a month from 1 to 12, a day from 1 to 31; empty where it is one, or
// where it is left empty. The boxes of a date that stand apart judge a part so as the cashier moves from one
// to another, so that a date can be typed in whatever order its boxes stand, and emptied so (the three left
// to the pen): the three are judged as a date once she leaves them.
QString partAloneRefusal(DatePart part, const QString& typed, QDate min, QDate max);

// The date three parts typed in digits make once the typing is over. The part got wrong is the part the
// message names: a day the month lacks is the day, whichever part was typed to make it so (2026-12-31 with
// the month retyped 2 names the 31st: the day is typed again); a month no year has the month; a part left
// empty that part. Dates outside `min` to `max` are none (by default, those outside what a date picker
// takes).
DateVerdict judgeDateParts(const QString& year, const QString& month, const QString& day,
                           QDate min = QDate(1752, 9, 14), QDate max = QDate(9999, 12, 31));

// A date written whole, as it is pasted or typed into one box: eight digits ("20261006"), year, month and
// day between separators ("2026-1-5", "2026/10/02", "2026.1.5", "２０２６－１－５", "2026。1。5") or in
// words ("2026年10月3日"), the year of four digits or two.
DateVerdict judgeWrittenDate(const QString& text, QDate min, QDate max);

} // namespace ui
