#pragma once

// Amounts: the plain decimal text of an amount, the capitals (one core converter, fed by the value
// family and by the typed-text family), the stub figures and the digit cells of the print.

#include "engine/VoucherDesign.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
enum class DatePart;
}

namespace engine {

// A text counts as a number when it is not empty and converts whole (blanks around it allowed).
bool isNumber(const QString& text, double* value = nullptr);

// Digits with at most one point, at most two after it, and blanks around them only: a text whose
// characters can fill the digit cells as typed (no sign, exponent or separators).
bool isPlainAmountText(const QString& text);

// The value written as plain decimal text: no grouping, no trailing zeros, no point for a whole
// amount (12, 12.5, 0.05).
QString amountText(double value);

// Why a typed amount is refused; None for an amount that can be written in capitals. The value decides,
// read exactly however it is written: at most `integerDigits` (never more than nine) integer digits and
// two decimals (1.5e2 and 12.500 are accepted, 1e-5 is not). An accepted amount gives its plain text,
// exactly and in its shortest form (1.5e2 -> 150, +0012.50 -> 12.5).
enum class AmountRefusal { None, Empty, NotNumber, Negative, TooManyDigits, TooManyDecimals };
constexpr int MaxIntegerDigits = 9;
AmountRefusal checkTypedAmount(const QString& typed, QString* plain = nullptr,
                               int integerDigits = MaxIntegerDigits);
// The largest amount of that many integer digits: 9999999.99 for 7.
QString largestAmount(int integerDigits);

// The core converter: the capitals of a plain amount text (digits, at most one point, no sign, at
// most nine integer digits and two decimals; trailing decimal zeros are allowed). Empty when the text
// is not such an amount.
QString capitalsOf(const QString& plainAmount, const CapitalsStyle& style = {});
// Value family: the capitals of the control's value.
QString amountToCapitals(double value, const CapitalsStyle& style = {});
// Typed-text family: the capitals of the text as the user typed it (blanks around it ignored).
QString typedAmountToCapitals(const QString& typed, const CapitalsStyle& style = {});

// The judge beside the converter: the amount a text in capitals says, in its shortest plain form
// (壹拾贰元伍角整 -> 12.5, 零元整 -> 0); empty when it says none. It says an amount when it is one of the
// writings of it the banks take, which are exactly these: the converter's (零元整; one 零 for a run of
// zeros between digits, and before the 分 of an amount of yuan whose 角 is zero; 万 only for a group that
// holds a digit; 整 after 元, 角整 or 分 at the end), with what the rules leave to the writer left out or
// written: the 零 before a 仟 digit whose 万 place is empty (壹拾万柒仟元整), the 零 before the 角 digit
// (壹仟陆佰捌拾元叁角贰分), the 零 that leads an amount below one yuan (伍角, 壹角伍分, 伍分), or 零元 in
// its place (零元伍角, 零元壹分, 零元叁角叁分), and the 整 after 角 (壹拾贰元伍角); 正 for 整; 圆 or 圓
// for 元, and the traditional 萬 億 貳 參 叄 陸 for 万 亿 贰 叁 叁 陆. Before it the currency's word:
// `currency`, which stands first where the window writes it (`written`: 美元 for dollars), and which the
// cashier may write or leave out where it writes none (人民币; 港币 on a Hong Kong dollar cheque; 幣 for 币
// too). Blanks after it are left out; anything else says no amount: a blank or a line break before it (a
// gap after the form's printed 人民币(大写), where a figure could be added), a blank or a stray character
// among the capitals, another currency's word, 拾 without its 壹, a 零 twice or where no digit is missing,
// none where the banks want one, 万 for an empty group, 元 without 整, anything after 分.
QString capitalsAmount(const QString& capitals, const QString& currency = QStringLiteral("人民币"),
                       bool written = false);

// Where a text departs from a writing of its amount that the banks take: characters missing (the banks
// want them there), stray (no writing of the amount has them there), written otherwise (a small numeral or
// a figure for a capital, 两 for 贰, 园 for 元, RMB for ￥: `as` says what to write), figures written where
// the capitals belong (`as`: the capitals), the currency's word written again, or a separator among the
// figures. `at` counts in the text as she wrote it: where the missing characters belong, or where the
// others begin.
struct WritingFault {
    enum Kind { Missing, Stray, Written, Repeated, Separator, Figures };
    Kind kind;
    qsizetype at;
    QString chars;
    QString as = {};
};
// What keeps a text in capitals written for `amount` (a typed amount the judge takes) from saying it, in
// the order it stands. A fault is named only where the text says the amount, read with its small numerals
// as capitals and with the 零, 壹, 元 and 整 the banks leave to the writer (a 零 counts for nothing, 拾 is
// 壹拾, 元 may be left out at the end or before the 角 or 分, a digit straight after 元 is the 角), or
// written in figures: the 零 the banks want where a digit is missing (壹佰伍元整, 壹拾贰元伍分), the 整
// after 元, the 壹 before 拾, the 元, 角 or 分 left out (壹仟贰佰, 壹拾贰伍角, 壹拾贰元伍), the currency's
// word where the window writes it; small numerals or figures for the capitals (一千二百元整, 两 for 贰, 〇
// for 零), the whole amount in figures (1004.50, 12元整), 园 for 元, the currency's word twice; a blank, or
// characters no writing of it has (壹拾贰元整99). Empty where the text says the amount as the banks take
// it, or says another amount (壹拾叁元整, 壹拾贰元伍角整 for 12), in another currency's word, or none that a
// fault explains.
QList<WritingFault> capitalsFaults(const QString& capitals, const QString& amount,
                                   const QString& currency = QStringLiteral("人民币"), bool written = false);

// What keeps a part of a date in capitals from being the writing the banks take of the part's digits
// (`digits`: a year of four, a month or a day of one or two), where the text says that part: read with
// its small numerals as capitals, its units as an amount's (叁拾壹 is 31, 拾 10) or without units digit by
// digit (贰零贰陆, 一〇 for 10). Named: the 零 before a month of 1, 2 or 10 and a day below 11 or of 20 or
// 30 (壹拾 for the 10th), the 壹 before 拾, small numerals or figures for the capitals (二〇二六), characters
// no writing of it has; a writing no such fault explains (一二 for 12) is to be written again whole. A
// month from 3 to 9 may go without its 零. Empty where it is that writing, or where it says another number
// (叁拾 or 壹拾伍 for the 3rd or the 5th, 壹拾 for January), or none.
QList<WritingFault> datePartFaults(const QString& capitals, const QString& digits, ui::DatePart part);

// The text with the faults mended: what is missing put in, what is stray or a separator left out, what is
// written otherwise written as it should be, the repeated word once.
QString mendedWriting(const QString& text, const QList<WritingFault>& faults);

// Whether every character is a numeral that stands for a capital (一 for 壹, 2 for 贰, 〇 for 零, 十 for
// 拾): a writing that wants its capitals.
bool numeralsForCapitals(const QString& chars);

// A text in capitals in the converter's characters: the variants the banks take (圆 圓 萬 億 貳 參 叄 陸 正
// 幣) written as it writes them (元 元 万 亿 贰 叁 叁 陆 整 币).
QString inConvertersCharacters(QString text);

// The text without the blanks and line breaks after it, which leave nothing to add on the page.
QString withoutBlanksAfter(const QString& text);

// The judge of the stub figures beside figuresOf: the amount a text of the mark and figures says (￥12.00,
// ￥12.5 -> 12.5, ￥１２．５０ -> 12.5); empty when it says none. The mark is `mark` (for ￥ the half-width ¥
// too) and stands first; the figures are digits with at most one point and two decimals, nothing between
// them; full-width digits and point are their half-width forms.
QString figuresAmount(const QString& figures, const QString& mark);
// What keeps stub figures of `amount` from saying it where the figures themselves are its amount: the mark
// missing before them (3000.30 for ￥3000.30), written otherwise (RMB or CNY for ￥, USD for $), blanks
// between the mark and the figures or among them, separators among the figures (￥1,234.50), decimals past
// the second that are zeros (￥1234.500), anything after the figures (￥1234.50元, 3000.30￥). Empty where
// they say it, or say another amount, or stand behind another currency's mark.
QList<WritingFault> figuresFaults(const QString& figures, const QString& mark, const QString& amount);

// The text without the zeros that lead its whole number, which are no part of the amount: blanks and a
// sign before them stay, and a zero before the point or alone stays (00012.5 -> 12.5, 000 -> 0,
// 000.5 -> 0.5, 0.5 -> 0.5). A text without leading zeros is returned as it is.
QString withoutLeadingZeros(const QString& text);

// The stub figures without the mark: 12 -> 12.00, 12.5 -> 12.50, 12.05 -> 12.05 (leading zeros dropped).
QString figuresOf(const QString& plainAmount);

// The digit cells of an amount text: cells[1] holds its first digit, cells[count] the 分 digit;
// count = integer digits + 2, leading zeros not counted (they fill no cell). count 0 when the text fills no
// cell; -1 when it needs more than 20 cells.
struct MoneyCells {
    QStringList cells = QStringList(21, QString()); // indices 0 to 20
    int count = 0;
};
MoneyCells moneyDigits(const QString& amountText);
// The number of cells the text needs (integer digits + 2), as the print finds it again; 0 for none.
int moneyCellCount(const QString& amountText);

} // namespace engine
