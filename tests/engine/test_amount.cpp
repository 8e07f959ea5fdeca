#include "engine/Amount.h"
#include "engine/PrintMath.h"
#include "platform/ui/dates/DateJudge.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CapitalsCase {
    double value;
    const char* capitals;
    const char* figures;
};

// The written-amount rules, including 0, 亿 without a stray 万 and amounts ending in 元整.
const CapitalsCase kCases[] = {
    {12, "壹拾贰元整", "12.00"},
    {12.5, "壹拾贰元伍角整", "12.50"},
    {20, "贰拾元整", "20.00"},
    {100, "壹佰元整", "100.00"},
    {105, "壹佰零伍元整", "105.00"},
    {1010, "壹仟零壹拾元整", "1010.00"},
    {10005, "壹万零伍元整", "10005.00"},
    {100000, "壹拾万元整", "100000.00"},
    {102000, "壹拾万零贰仟元整", "102000.00"},
    {1000000, "壹佰万元整", "1000000.00"},
    {10020000, "壹仟零贰万元整", "10020000.00"},
    {100000000, "壹亿元整", "100000000.00"},
    {100001000, "壹亿零壹仟元整", "100001000.00"},
    {100010000, "壹亿零壹万元整", "100010000.00"},
    {123456789, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整", "123456789.00"},
    {999999999, "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整", "999999999.00"},
    {1.5, "壹元伍角整", "1.50"},
    {10.5, "壹拾元零伍角整", "10.50"},
    {1.05, "壹元零伍分", "1.05"},
    {10.25, "壹拾元零贰角伍分", "10.25"},
    {123.45, "壹佰贰拾叁元肆角伍分", "123.45"},
    {0.5, "零伍角整", "0.50"},
    {0.15, "零壹角伍分", "0.15"},
    {0.05, "零伍分", "0.05"},
    {0, "零元整", "0.00"},
};

} // namespace

TEST(AmountCapitals, ValueFamilyFollowsTheWrittenAmountRules) {
    for (const CapitalsCase& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(amountToCapitals(c.value), QString::fromUtf8(c.capitals));
        EXPECT_EQ(figuresOf(amountText(c.value)), QString::fromUtf8(c.figures));
    }
}

TEST(AmountCapitals, TypedFamilyUsesTheSameCoreAndTheTypedText) {
    EXPECT_EQ(typedAmountToCapitals(QStringLiteral("12.00")), QStringLiteral("壹拾贰元整"));
    EXPECT_EQ(typedAmountToCapitals(QStringLiteral(" 0012.50 ")), QStringLiteral("壹拾贰元伍角整"));
    EXPECT_EQ(typedAmountToCapitals(QStringLiteral("12.")), QStringLiteral("壹拾贰元整"));
    EXPECT_EQ(typedAmountToCapitals(QStringLiteral("1e3")), QStringLiteral("壹仟元整"));
    for (const char* refused : {"", "abc", "-5", "1.234", "1234567890"})
        EXPECT_TRUE(typedAmountToCapitals(QString::fromUtf8(refused)).isEmpty()) << refused;
    CapitalsStyle plain;
    plain.zhengAfterJiao = false;
    plain.zeroBeforeJiaoBelowOne = false;
    EXPECT_EQ(capitalsOf(QStringLiteral("0.5"), plain), QStringLiteral("伍角"));
}

// The style that drops the 零 between a written 万 and the 仟 digit right after it, for amounts typed
// without a point only.
TEST(AmountCapitals, NoZeroBetweenWanAndQianWithoutAPoint) {
    CapitalsStyle s;
    s.noZeroBetweenWanAndQian = true;
    const char* cases[][2] = {
        {"101000", "壹拾万壹仟元整"},
        {"1001000", "壹佰万壹仟元整"},
        {"10001000", "壹仟万壹仟元整"},
        {"101001", "壹拾万壹仟零壹元整"},
        {"100100", "壹拾万零壹佰元整"},          // no 仟 digit: the 零 stays
        {"100001000", "壹亿零壹仟元整"},         // no 万 written
        {"1001000.5", "壹佰万零壹仟元零伍角整"}, // typed with a point
        {"101000.00", "壹拾万零壹仟元整"},
        {"101000.", "壹拾万零壹仟元整"},
        {"900000009", "玖亿零玖元整"},
        {"12.00", "壹拾贰元整"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedAmountToCapitals(QString::fromUtf8(c[0]), s), QString::fromUtf8(c[1])) << c[0];
    EXPECT_EQ(typedAmountToCapitals(QStringLiteral("101000")), QStringLiteral("壹拾万零壹仟元整"));
}

TEST(AmountCapitals, TypedAmountRefusals) {
    EXPECT_EQ(checkTypedAmount(QString()), AmountRefusal::Empty);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("12a")), AmountRefusal::NotNumber);
    EXPECT_EQ(checkTypedAmount(QStringLiteral(".")), AmountRefusal::NotNumber);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("-5")), AmountRefusal::Negative);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("-0")), AmountRefusal::Negative);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("1.234")), AmountRefusal::TooManyDecimals);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("1000000000")), AmountRefusal::TooManyDigits);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("999999999.99")), AmountRefusal::None);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("12.")), AmountRefusal::None);
    // A form of fewer cells: its value decides, leading zeros and an exponent included.
    EXPECT_EQ(checkTypedAmount(QStringLiteral("9999999.99"), nullptr, 7), AmountRefusal::None);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("0001234567"), nullptr, 7), AmountRefusal::None);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("10000000"), nullptr, 7), AmountRefusal::TooManyDigits);
    EXPECT_EQ(checkTypedAmount(QStringLiteral("1e7"), nullptr, 7), AmountRefusal::TooManyDigits);
    EXPECT_EQ(largestAmount(7), QStringLiteral("9999999.99"));
    EXPECT_EQ(largestAmount(9), QStringLiteral("999999999.99"));
}

// However the amount is written, its value decides: at most nine integer digits and two decimals, and
// an accepted amount always has its capitals.
TEST(AmountCapitals, WrittenWithAnExponentTheValueDecides) {
    const struct {
        const char* typed;
        AmountRefusal refusal;
        const char* plain;
        const char* capitals;
    } cases[] = {
        {"1e-5", AmountRefusal::TooManyDecimals, "", ""},
        {"2E-9", AmountRefusal::TooManyDecimals, "", ""},
        {"1.2345e1", AmountRefusal::TooManyDecimals, "", ""},
        {"1.234e1", AmountRefusal::None, "12.34", "壹拾贰元叁角肆分"},
        {"1.5e2", AmountRefusal::None, "150", "壹佰伍拾元整"},
        {"1.5E+2", AmountRefusal::None, "150", "壹佰伍拾元整"},
        {"125e-2", AmountRefusal::None, "1.25", "壹元贰角伍分"},
        {"5e-2", AmountRefusal::None, "0.05", "零伍分"},
        {"0.0001e4", AmountRefusal::None, "1", "壹元整"},
        {"1e8", AmountRefusal::None, "100000000", "壹亿元整"},
        {"9.9999999999e8", AmountRefusal::None, "999999999.99",
         "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"1e9", AmountRefusal::TooManyDigits, "", ""},
        {"1e400", AmountRefusal::TooManyDigits, "", ""},
        {"1e99999999999999999999", AmountRefusal::TooManyDigits, "", ""},
        {"inf", AmountRefusal::NotNumber, "", ""},
        {"nan", AmountRefusal::NotNumber, "", ""},
        {"1e-99999999999999999999", AmountRefusal::TooManyDecimals, "", ""},
        {"0e999", AmountRefusal::None, "0", "零元整"},
        {"-1e2", AmountRefusal::Negative, "", ""},
        {"1e", AmountRefusal::NotNumber, "", ""},
        {"e5", AmountRefusal::NotNumber, "", ""},
        // Trailing zeros are no decimals of the value.
        {"12.500", AmountRefusal::None, "12.5", "壹拾贰元伍角整"},
        {" +0012.50 ", AmountRefusal::None, "12.5", "壹拾贰元伍角整"},
        {"1.2300000", AmountRefusal::None, "1.23", "壹元贰角叁分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        QString plain;
        EXPECT_EQ(checkTypedAmount(typed, &plain), c.refusal);
        if (c.refusal == AmountRefusal::None) {
            EXPECT_EQ(plain, QString::fromUtf8(c.plain));
        }
        EXPECT_EQ(typedAmountToCapitals(typed), QString::fromUtf8(c.capitals));
    }
    // A pasted run of digits is refused in one pass over it.
    EXPECT_EQ(checkTypedAmount(QString(100000, QLatin1Char('9'))), AmountRefusal::TooManyDigits);
    EXPECT_EQ(
        checkTypedAmount(QStringLiteral("0.") + QString(100000, QLatin1Char('0')) + QStringLiteral("1")),
        AmountRefusal::TooManyDecimals);
}

TEST(AmountText, ShortestPlainDecimal) {
    EXPECT_EQ(amountText(12.0), QStringLiteral("12"));
    EXPECT_EQ(amountText(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(amountText(0.05), QStringLiteral("0.05"));
    EXPECT_EQ(amountText(123456789.12), QStringLiteral("123456789.12"));
    EXPECT_EQ(amountText(-0.5), QStringLiteral("-0.5"));
}

TEST(AmountText, PlainTypedTextIsDigitsAndOnePoint) {
    for (const char* plain : {"12", " 12.50 ", ".5", "12."})
        EXPECT_TRUE(isPlainAmountText(QString::fromUtf8(plain))) << plain;
    for (const char* other : {"", " ", ".", "+12", "-1", "1e3", "1,000", "1 2", "1.2.3", "12.500"})
        EXPECT_FALSE(isPlainAmountText(QString::fromUtf8(other))) << other;
}

TEST(AmountText, LeadingZerosAreNoPartOfTheAmount) {
    const char* cases[][2] = {
        {"00012.5", "12.5"}, {"0012", "12"},  {"000.5", "0.5"},
        {"0.5", "0.5"},      {"000", "0"},    {"0", "0"},
        {"00.", "0."},       {".5", ".5"},    {" 0012.50 ", " 12.50 "},
        {"+007", "+7"},      {"00e5", "0e5"}, {"12", "12"},
        {"100", "100"},      {"", ""},        {"甲", "甲"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutLeadingZeros(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_EQ(withoutLeadingZeros(QString(100000, u'0') + QStringLiteral("1.5")), QStringLiteral("1.5"));
    EXPECT_EQ(figuresOf(QStringLiteral("00012.5")), QStringLiteral("12.50"));
    EXPECT_EQ(figuresOf(QStringLiteral("000")), QStringLiteral("0.00"));
}

TEST(MoneyDigits, CellsEndWithTheFenDigit) {
    struct {
        const char* text;
        int count;
        const char* cells; // cells 1..count
    } cases[] = {{"12", 4, "1200"},
                 {"12.", 4, "1200"}, // the point without decimals: the whole number's cells
                 {"12.5", 4, "1250"},
                 {"12.05", 4, "1205"},
                 {".5", 2, "50"},
                 {"0.05", 3, "005"},
                 {"123456789", 11, "12345678900"},
                 // Leading zeros fill no cell; the zero of an amount below one does.
                 {"00012.5", 4, "1250"},
                 {"000123456789", 11, "12345678900"},
                 {"0.5", 3, "050"},
                 {"000.5", 3, "050"},
                 {"000", 3, "000"},
                 {"", 0, ""},
                 {"1.234", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MoneyCells m = moneyDigits(QString::fromUtf8(c.text));
        EXPECT_EQ(m.count, c.count);
        QString joined;
        for (int i = 1; i <= m.count; ++i)
            joined += m.cells[i];
        EXPECT_EQ(joined, QString::fromUtf8(c.cells));
        EXPECT_TRUE(m.cells[0].isEmpty());
    }
    EXPECT_EQ(moneyDigits(QStringLiteral("123456789012345678901")).count, -1);
}

TEST(PrintMath, LayoutUnitsToDevicePixelsRoundHalfToEven) {
    EXPECT_EQ(layoutToDevice(300, 152), 1520);
    EXPECT_EQ(layoutToDevice(600, 10.125), 202);
    EXPECT_EQ(layoutToDevice(600, 10.375), 208);
    EXPECT_EQ(layoutToDevice(300, 152 - 0.9 - 5 * 4), 1311);
    EXPECT_EQ(layoutToDevice(300, -12.25), -122);
}

TEST(PrintMath, FontHeightsAsThePrinterComputesThem) {
    EXPECT_EQ(printFontHeight(10, 300), -42);
    EXPECT_EQ(printFontHeight(9, 300), -37);
    EXPECT_EQ(printFontHeight(12, 300), -50);
    EXPECT_EQ(printFontHeight(10, 600), -83);
}

TEST(PrintMath, WrapInTwoKeepsTheWholeRestOnTheSecondLine) {
    const QString twelve = QStringLiteral("一二三四五六七八九十甲乙");
    EXPECT_EQ(wrapInTwo(twelve, 8), qMakePair(twelve.left(8), twelve.mid(8)));
    EXPECT_EQ(wrapInTwo(twelve, 12), qMakePair(twelve, QString()));
    EXPECT_EQ(wrapInTwo(twelve, 0), qMakePair(QString(), twelve));
    EXPECT_EQ(wrapInTwo(QString(), 5), qMakePair(QString(), QString()));
}

TEST(PrintMath, APreviewWrapBreaksOnceFromTheUnbrokenText) {
    const struct {
        const char* text;
        double perLine;
        const char* wrapped;
    } cases[] = {
        {"一二三四五", 2, "一二\n三四五"},
        {"一二\n三四五", 3, "一二三\n四五"}, // the earlier break goes
                                             // first
        {"一二\r\n三四五", 5, "一二三四五"},
        {"一二三", 0, "\n一二三"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrappedOnce(QString::fromUtf8(c.text), c.perLine), QString::fromUtf8(c.wrapped)) << c.text;
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("a\r\nb\nc\rd") + QChar(QChar::LineSeparator) + u'e'),
              QStringLiteral("abcde"));
}

// The judge of capitals reads every writing of an amount the banks take, and no other.
TEST(CapitalsJudge, ReadsTheWritingsTheBanksTake) {
    const char* const none = nullptr;
    const struct {
        const char* capitals;
        const char* says; // null: no amount
    } cases[] = {
        // Each unit.
        {"壹元整", "1"},
        {"壹拾元整", "10"},
        {"壹佰元整", "100"},
        {"壹仟元整", "1000"},
        {"壹万元整", "10000"},
        {"壹拾万元整", "100000"},
        {"壹佰万元整", "1000000"},
        {"壹仟万元整", "10000000"},
        {"壹亿元整", "100000000"},
        {"壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分", "123456789.12"},
        {"零壹角整", "0.1"},
        {"壹角", "0.1"},
        {"零壹分", "0.01"},
        {"零元整", "0"},
        // A 零 between digits is written, one for a run of zeros.
        {"壹佰零伍元整", "105"},
        {"壹佰伍元整", none},
        {"壹仟零伍元整", "1005"},
        {"壹仟零零伍元整", none},
        {"壹万零伍元整", "10005"},
        {"壹拾万零伍佰元整", "100500"},
        {"壹拾万伍佰元整", none},
        {"壹仟零贰万元整", "10020000"},
        {"壹亿零壹万元整", "100010000"},
        {"壹亿壹万元整", none},
        // Before a 仟 whose 万 place is empty, and before the 角, it may be left out.
        {"壹拾万零柒仟元整", "107000"},
        {"壹拾万柒仟元整", "107000"},
        {"壹亿零壹仟元整", "100001000"},
        {"壹亿壹仟元整", "100001000"},
        {"壹仟陆佰捌拾元零叁角贰分", "1680.32"},
        {"壹仟陆佰捌拾元叁角贰分", "1680.32"},
        {"零伍角整", "0.5"},
        {"伍角", "0.5"},
        {"零伍分", "0.05"},
        {"伍分", "0.05"},
        {"壹角伍分", "0.15"},
        // Before the 分 of an amount of yuan it is written.
        {"壹万陆仟肆佰零玖元零贰分", "16409.02"},
        {"壹万陆仟肆佰零玖元贰分", none},
        {"叁佰贰拾伍元零肆分", "325.04"},
        // No 零 where no digit is missing, none at the end of a group, no 万 for an empty group.
        {"壹拾零元整", none},
        {"壹佰零拾伍元整", none},
        {"壹拾贰元伍角零分", none},
        {"壹亿万元整", none},
        {"零壹元整", none},
        // 整 or 正 after 元, after 角 either or nothing, after 分 nothing.
        {"壹拾贰元正", "12"},
        {"壹拾贰元", none},
        {"壹拾贰元伍角整", "12.5"},
        {"壹拾贰元伍角正", "12.5"},
        {"壹拾贰元伍角", "12.5"},
        {"壹拾贰元伍角伍分", "12.55"},
        {"壹拾贰元伍角伍分整", none},
        {"壹拾贰元整整", none},
        // The characters the banks take besides the converter's, and the currency's word.
        {"壹拾贰圆整", "12"},
        {"壹拾贰圓正", "12"},
        {"壹萬元整", "10000"},
        {"壹億元整", "100000000"},
        {"貳拾陸元整", "26"},
        {"參萬元整", "30000"},
        {"叄萬元整", "30000"},
        {"壹拾參元參角叄分", "13.33"},
        // 零元 in place of the 零 that leads an amount below one yuan, and nowhere else.
        {"零元伍角", "0.5"},
        {"零元伍角整", "0.5"},
        {"零元壹分", "0.01"},
        {"零元叁角叁分", "0.33"},
        {"零圓參角參分", "0.33"},
        {"零元零壹分", none},
        {"零元零伍角", none},
        {"元伍角", none},
        {"零元", none},
        {"壹元零元伍角", none},
        {"人民币壹拾贰元整", "12"},
        {"人民幣壹拾贰元整", "12"},
        {"壹拾贰元整  \n", "12"},
        // What says no amount: a blank before them (a gap after the form's printed 人民币(大写) where a
        // figure
        // could be added), a stray character, a blank among them, 拾 without its 壹, the units out of their
        // order, the everyday numerals, too many digits, nothing.
        {" 壹拾贰元整", none},
        {"\u3000\u3000壹拾贰元整", none},
        {"\n壹拾贰元整", none},
        {"壹拾贰元整99", none},
        {"9壹拾贰元整", none},
        {"壹拾贰元 整", none},
        {"人民币 壹拾贰元整", none},
        {"拾贰元整", none},
        {"壹佰壹仟元整", none},
        {"伍角伍角", none},
        {"一十二元整", none},
        {"壹拾贰元整。", none},
        {"壹拾亿元整", none},
        {"元整", none},
        {"整", none},
        {"", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capitals);
        EXPECT_EQ(capitalsAmount(QString::fromUtf8(c.capitals)),
                  c.says ? QString::fromUtf8(c.says) : QString());
    }
    // Where the window writes the currency's word, it stands first; 人民币 is then another currency, as it
    // is on a cheque of Hong Kong dollars, whose capitals may carry 港币.
    const QString dollars = QStringLiteral("美元"), hongKong = QStringLiteral("港币");
    EXPECT_EQ(capitalsAmount(QStringLiteral("美元壹拾贰元整"), dollars, true), QStringLiteral("12"));
    EXPECT_EQ(capitalsAmount(QStringLiteral("壹拾贰元整"), dollars, true), QString());
    EXPECT_EQ(capitalsAmount(QStringLiteral("人民币壹拾贰元整"), dollars, true), QString());
    EXPECT_EQ(capitalsAmount(QStringLiteral("美元壹拾贰元整")), QString());
    EXPECT_EQ(capitalsAmount(QStringLiteral("港币壹拾贰元整"), hongKong), QStringLiteral("12"));
    EXPECT_EQ(capitalsAmount(QStringLiteral("港幣壹拾貳圓正"), hongKong), QStringLiteral("12"));
    EXPECT_EQ(capitalsAmount(QStringLiteral("港幣參萬圓正"), hongKong), QStringLiteral("30000"));
    EXPECT_EQ(capitalsAmount(QStringLiteral("壹拾贰元整"), hongKong), QStringLiteral("12"));
    EXPECT_EQ(capitalsAmount(QStringLiteral("人民币壹拾贰元整"), hongKong), QString());
}

namespace {

// Faults as a table writes them: "kind@at:chars" each, in order, "written@at:chars>as" for a writing
// otherwise.
QString faultsText(const QList<WritingFault>& faults) {
    static const char* const kinds[] = {"missing", "stray", "written", "repeated", "separator", "figures"};
    QStringList out;
    for (const WritingFault& f : faults)
        out << QStringLiteral("%1@%2:%3%4")
                   .arg(QLatin1String(kinds[f.kind]))
                   .arg(f.at)
                   .arg(f.chars, f.kind == WritingFault::Written || f.kind == WritingFault::Figures
                                     ? QStringLiteral(">") + f.as
                                     : QString());
    return out.join(u' ');
}

} // namespace

// Capitals of the right amount in a writing the banks forbid are told what to mend: what is missing, where,
// and what stands there that no writing of it has; capitals of another amount, in another currency, or
// departing in a digit or a unit, have no fault to name.
TEST(CapitalsJudge, NamesWhatToMendInAWritingOfTheAmount) {
    const struct {
        const char* capitals;
        const char* amount;
        const char* faults; // each "kind@at:chars", in order; empty: none to name
        const char* currency = "人民币";
        bool written = false;
    } cases[] = {
        {"壹拾贰元伍分", "12.05", "missing@4:零"},
        {"壹佰伍元整", "105", "missing@2:零"},
        {"壹拾贰元", "12", "missing@4:整"},
        {"壹拾贰圓", "12", "missing@4:整"},
        {"壹佰伍元", "105", "missing@2:零 missing@4:整"},
        {"拾贰元整", "12", "missing@0:壹"},
        {"壹拾贰元整", "12", "missing@0:美元", "美元", true},
        {"壹拾贰元整99", "12", "stray@5:99"},
        {"9壹拾贰元整", "12", "stray@0:9"},
        {"9人民币壹拾贰元整", "12", "stray@0:9"},
        {"9美元壹拾贰元整", "12", "stray@0:9", "美元", true},
        {"壹拾贰元整  99", "12", "stray@5:  99"},
        {"\u3000\u3000壹拾贰元整", "12", "stray@0:\u3000\u3000"},
        {"壹拾贰元 整", "12", "stray@4: "},
        // A stray key before 元 is no currency's name.
        {"壹拾贰 元整", "12", "stray@3: "},
        {"壹拾贰9元整", "12", "stray@3:9"},
        {"壹拾贰a元整", "12", "stray@3:a"},
        {"壹拾贰五元整", "12", "stray@3:五"},
        {"人民币 壹拾贰元整", "12", "stray@3: "},
        {"壹拾零元整", "10", "stray@2:零"},
        {"壹拾贰元整整", "12", "stray@5:整"},
        {"零元零壹分", "0.01", "stray@2:零"},
        // Small numerals, figures or 两 for the capitals, 园 for 元, the currency's word twice.
        {"一千二百三十四元五角整", "1234.5", "written@0:一千二百三十四>壹仟贰佰叁拾肆 written@8:五>伍"},
        {"一千二百三十四元五角", "1234.5", "written@0:一千二百三十四>壹仟贰佰叁拾肆 written@8:五>伍"},
        {"一十二元整", "12", "written@0:一十二>壹拾贰"},
        {"十二元整", "12", "written@0:十二>壹拾贰"},
        {"一百五元", "105", "written@0:一百五>壹佰零伍 missing@4:整"},
        {"壹仟两佰元整", "1200", "written@2:两>贰"},
        {"壹仟〇伍元整", "1005", "written@2:〇>零"},
        {"壹拾2元整", "12", "written@2:2>贰"},
        {"壹拾贰园整", "12", "written@3:园>元"},
        {"人民币人民币壹拾贰元整", "12", "repeated@3:人民币"},
        {"人民币人民幣壹拾贰园整", "12", "repeated@3:人民幣 written@9:园>元"},
        {"美元美元壹拾贰元整", "12", "repeated@2:美元", "美元", true},
        // A unit left out, read as she means it: the 元 at the end or before the 角 or 分, the 角 after 元.
        {"壹仟贰佰", "1200", "missing@4:元整"},
        {"一千二百", "1200", "written@0:一千二百>壹仟贰佰元整"},
        {"壹拾贰伍角", "12.5", "missing@3:元"},
        {"壹拾贰元伍", "12.5", "missing@5:角"},
        {"壹拾贰元伍角叁", "12.53", "missing@7:分"},
        {"壹仟零伍分", "1000.05", "missing@2:元"},
        {"伍角", "0.5", ""},
        // The amount in figures where the capitals belong.
        {"1004.50", "1004.5", "figures@0:1004.50>壹仟零肆元伍角整"},
        {"12.5", "12.5", "figures@0:12.5>壹拾贰元伍角整"},
        {"12元整", "12", "figures@0:12元整>壹拾贰元整"},
        {"12.00元", "12", "figures@0:12.00元>壹拾贰元整"},
        {"12圆", "12", "figures@0:12圆>壹拾贰元整"},
        {"１２元", "12", "figures@0:１２元>壹拾贰元整"},
        {"人民币12元整", "12", "figures@3:12元整>壹拾贰元整"},
        {"12元整", "12", "missing@0:美元 figures@0:12元整>壹拾贰元整", "美元", true},
        // Nothing to name: it says the amount, another amount (however its digits come near this one's),
        // another currency, or none of its digits.
        {"壹拾贰元整", "12", ""},
        {"参萬元整", "30000", ""},
        {"壹拾叁元整", "12", ""},
        {"壹拾贰元伍角整", "12", ""},
        {"壹佰壹拾贰元整", "12", ""},
        {"壹仟贰佰", "120", ""},
        {"壹拾贰元伍", "12", ""},
        {"壹拾贰元伍", "12.05", ""},
        {"伍", "0.5", ""},
        {"壹拾贰伍角", "125", ""},
        {"壹拾贰9元整", "129", ""},
        {"12.5", "12", ""},
        {"13元整", "12", ""},
        {"壹佰壹仟元整", "1100", ""},
        {"美元壹拾贰元整", "12", ""},
        {"壹拾贰美元整", "12", ""},
        {"人民币壹拾贰元整", "12", "", "美元", true},
        {"港币壹拾贰元整", "12", ""},
        {"一十三元整", "12", ""},
        {"壹拾叁园整", "12", ""},
        {"人民币人民币壹拾叁元整", "12", ""},
        {"", "12", ""},
        {"壹拾贰元整", "12.5", ""},
    };
    for (const auto& c : cases) {
        const QString capitals = QString::fromUtf8(c.capitals);
        SCOPED_TRACE(c.capitals);
        EXPECT_EQ(faultsText(capitalsFaults(capitals, QString::fromUtf8(c.amount),
                                            QString::fromUtf8(c.currency), c.written)),
                  QString::fromUtf8(c.faults));
    }
}

// Stub figures of the right amount told what to mend: the mark missing before them or written otherwise, a
// gap after it or among the figures, a separator among them; full-width figures are the figures.
TEST(FiguresJudge, NamesTheMarkMissingOrAGapAfterIt) {
    const struct {
        const char* figures;
        const char* mark;
        const char* amount;
        const char* faults;
    } cases[] = {
        {"3000.30", "￥", "3000.3", "missing@0:￥"},
        {"  3000.3", "￥", "3000.3", "missing@2:￥"},
        {"12", "$", "12", "missing@0:$"},
        {"￥ 3000.30", "￥", "3000.3", "stray@1: "},
        {"¥\u30003000.30", "￥", "3000.3", "stray@1:\u3000"},
        {"USD  12.00", "USD", "12", "stray@3:  "},
        {"￥30 00.30", "￥", "3000.3", "stray@3: "},
        {"￥1,234.50", "￥", "1234.5", "separator@2:,"},
        {"￥1,234,567.50", "￥", "1234567.5", "separator@2:, separator@6:,"},
        {"￥1，234.50", "￥", "1234.5", "separator@2:，"},
        {"１，２３４．５０", "￥", "1234.5", "missing@0:￥ separator@1:，"},
        {"RMB1234.50", "￥", "1234.5", "written@0:RMB>￥"},
        {"rmb 1234.50", "￥", "1234.5", "written@0:rmb>￥ stray@3: "},
        {"人民币1234.50", "￥", "1234.5", "written@0:人民币>￥"},
        {"USD12.00", "$", "12", "written@0:USD>$"},
        {"￥3000.30", "￥", "3000.3", ""},
        {"￥３０００．３０", "￥", "3000.3", ""},
        {"￥3000.31", "￥", "3000.3", ""},
        {"3000.31", "￥", "3000.3", ""},
        {"$3000.30", "￥", "3000.3", ""},
        // A third decimal that is a zero, and what stands after the figures.
        {"￥1234.500", "￥", "1234.5", "stray@8:0"},
        {"￥1234.5000", "￥", "1234.5", "stray@8:00"},
        {"￥1234.50元", "￥", "1234.5", "stray@8:元"},
        {"￥1234.50 元整", "￥", "1234.5", "stray@8: 元整"},
        {"3000.30￥", "￥", "3000.3", "missing@0:￥ stray@7:￥"},
        {"1234.500元", "￥", "1234.5", "missing@0:￥ stray@7:0元"},
        {"RMB3000.31", "￥", "3000.3", ""},
        {"￥1234.501", "￥", "1234.5", ""},
        {"￥1234.50元", "￥", "1234.05", ""},
        {"￥1,234.5,0", "￥", "1234.5", ""},
        {"￥,1234.50", "￥", "1234.5", ""},
        {"", "￥", "3000.3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figures);
        EXPECT_EQ(faultsText(figuresFaults(QString::fromUtf8(c.figures), QString::fromUtf8(c.mark),
                                           QString::fromUtf8(c.amount))),
                  QString::fromUtf8(c.faults));
    }
}

// A part of the face date in capitals that writes the right part as the banks do not take it is told what
// to write (the 零 a month of 1, 2 or 10 and a day below 11, of 20 or 30 need, 壹 before 拾, capitals for
// numerals); a month from 3 to 9 may go without its 零; another part has nothing to name.
TEST(DateCapitalsJudge, NamesWhatToWriteInAPartOfTheRightDate) {
    const struct {
        const char* capitals;
        const char* digits;
        ui::DatePart part;
        const char* faults;
        const char* mended = "";
    } cases[] = {
        {"壹拾", "10", ui::DatePart::Day, "missing@0:零", "零壹拾"},
        {"壹拾", "10", ui::DatePart::Month, "missing@0:零", "零壹拾"},
        {"拾", "10", ui::DatePart::Day, "missing@0:零壹", "零壹拾"},
        {"伍", "5", ui::DatePart::Day, "missing@0:零", "零伍"},
        {"伍", "05", ui::DatePart::Day, "missing@0:零", "零伍"},
        {"五", "5", ui::DatePart::Day, "written@0:五>零伍", "零伍"},
        {"拾伍", "15", ui::DatePart::Day, "missing@0:壹", "壹拾伍"},
        {"贰拾", "20", ui::DatePart::Day, "missing@0:零", "零贰拾"},
        {"壹", "1", ui::DatePart::Month, "missing@0:零", "零壹"},
        {"二〇二六", "2026", ui::DatePart::Year, "written@0:二〇二六>贰零贰陆", "贰零贰陆"},
        {"贰〇贰陆", "2026", ui::DatePart::Year, "written@1:〇>零", "贰零贰陆"},
        {"2026", "2026", ui::DatePart::Year, "written@0:2026>贰零贰陆", "贰零贰陆"},
        {" 零陆", "6", ui::DatePart::Month, "stray@0: ", "零陆"},
        {"零陆日", "6", ui::DatePart::Day, "stray@2:日", "零陆"},
        // A month in small numerals digit by digit, or a year in units: written again whole.
        {"一〇", "10", ui::DatePart::Month, "written@0:一〇>零壹拾", "零壹拾"},
        {"一二", "12", ui::DatePart::Month, "written@0:一二>壹拾贰", "壹拾贰"},
        {"12", "12", ui::DatePart::Day, "written@0:12>壹拾贰", "壹拾贰"},
        {"十", "10", ui::DatePart::Month, "written@0:十>零壹拾", "零壹拾"},
        {"贰仟零贰拾陆", "2026", ui::DatePart::Year, "stray@1:仟 stray@4:拾", "贰零贰陆"},
        // Taken, or another number: the two copies differ, whichever is right.
        {"零壹拾", "10", ui::DatePart::Day, ""},
        {"陆", "6", ui::DatePart::Month, ""},
        {"陸", "6", ui::DatePart::Month, ""},
        {"零陆", "6", ui::DatePart::Month, ""},
        {"陆", "6", ui::DatePart::Day, "missing@0:零", "零陆"},
        {"贰零贰柒", "2026", ui::DatePart::Year, ""},
        {"陆", "5", ui::DatePart::Day, ""},
        {"伍", "15", ui::DatePart::Day, ""},
        {"叁拾", "3", ui::DatePart::Day, ""},
        {"叁拾壹", "3", ui::DatePart::Day, ""},
        {"叁拾日", "3", ui::DatePart::Day, ""},
        {"壹拾伍", "5", ui::DatePart::Day, ""},
        {"贰拾", "2", ui::DatePart::Day, ""},
        {"壹拾", "1", ui::DatePart::Month, ""},
        {"壹拾贰", "2", ui::DatePart::Month, ""},
        {"一〇", "1", ui::DatePart::Month, ""},
        {"贰零贰陆", "2025", ui::DatePart::Year, ""},
        {"壹拾叁", "13", ui::DatePart::Month, ""},
        {"", "5", ui::DatePart::Day, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capitals);
        const QString capitals = QString::fromUtf8(c.capitals);
        const QList<WritingFault> faults = datePartFaults(capitals, QString::fromUtf8(c.digits), c.part);
        EXPECT_EQ(faultsText(faults), QString::fromUtf8(c.faults));
        if (*c.mended) {
            EXPECT_EQ(mendedWriting(capitals, faults), QString::fromUtf8(c.mended));
        }
    }
}

// Whatever the converter writes, in any of its styles, the judge reads back as the amount written: the
// amounts of its own table, and a sweep of every pattern of zeros over nine digits with the decimals.
TEST(CapitalsJudge, ReadsBackWhatTheConverterWrites) {
    QList<CapitalsStyle> styles;
    for (const bool zheng : {true, false})
        for (const bool zero : {true, false})
            for (const bool wan : {false, true})
                styles << CapitalsStyle{zheng, zero, wan};
    const auto readsBack = [&](const QString& plain) {
        for (const CapitalsStyle& s : styles) {
            const QString written = capitalsOf(plain, s);
            ASSERT_FALSE(written.isEmpty()) << plain.toStdString();
            EXPECT_EQ(capitalsAmount(written), plain) << written.toStdString();
            EXPECT_EQ(capitalsAmount(QStringLiteral("人民币") + written), plain) << written.toStdString();
            if (&s == &styles.first()) {
                const QString traditional = QString(written).replace(u'叁', u'參').replace(u'元', u'圓');
                EXPECT_EQ(capitalsAmount(traditional), plain) << traditional.toStdString();
            }
        }
    };
    for (const CapitalsCase& c : kCases)
        readsBack(amountText(c.value));
    for (int mask = 0; mask < (1 << 9); ++mask)
        for (const char* decimals : {"", ".5", ".05", ".57", ".3"}) {
            QString digits;
            for (int place = 8; place >= 0; --place)
                digits += mask & (1 << place) ? QLatin1Char(char('1' + place)) : QLatin1Char('0');
            QString plain;
            ASSERT_EQ(checkTypedAmount(digits + QString::fromUtf8(decimals), &plain), AmountRefusal::None);
            readsBack(plain);
        }
    for (int fen = 0; fen < 200000; fen += 7)
        readsBack(amountText(fen / 100.0));
}
