/*
 * Checks the seeded Reckon table, which holds print positions for each pairing of a bank with a
 * printer type. Each test creates its own TempProgram first, then reads rows back through SQL and
 * compares them with literal figures. The first test covers the shape of the table, the second
 * samples values across several banks, and the third covers one bank closely, including a row
 * whose values can be computed from two others.
 */
#include "app/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// These strings are bound as query parameters and compared with 打印机类型, so they must match the
// stored text character for character.
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LC = QStringLiteral("激光打印机_纵向居中进纸");
const QString LL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString IVR = QStringLiteral("喷墨打印机_纵向靠右进纸");
const QString Chongqing = QStringLiteral("重庆农村商业银行");

} // namespace

TEST(ReckonLayoutRows, SixRowsForEveryBankWithTheDotMatrixRowInUse) {
    TempProgram prog;
    auto rs = runSql(QStringLiteral("select * from Reckon limit 1"), {});
    ASSERT_TRUE(rs);
    // The three columns besides the 74 values are 开户银行, 打印机类型 and 状态, the same ones the loops over
    // the field names skip.
    EXPECT_EQ(rs->fields().size(), 3 + 74);
    QStringList banks;
    for (auto b = runSql(u("select bank from bank where bank <> '社保资金审批单' order by orderid"), {});
         !b->isEOF(); b->moveNext())
        banks << b->text(u("bank"));
    // Stops the test here on a wrong count, because an empty list would let the loop over the
    // banks pass without checking anything.
    ASSERT_EQ(banks.size(), 34);
    ASSERT_TRUE(banks.contains(Chongqing));
    // The total of 204 rows, together with exactly one row for each bank and type below, leaves no
    // room for a row with another bank or type.
    EXPECT_EQ(prog.count(u("Reckon")), 34 * 6);
    for (const QString& bank : banks) {
        for (const QString& type : {DHL, DVL, LC, LL, LR, IVR})
            EXPECT_EQ(prog.count(u("Reckon"), u("开户银行 = ? and 打印机类型 = ?"), {bank, type}), 1)
                << bank.toStdString() << " " << type.toStdString();
        EXPECT_EQ(prog.scalar(u("select 打印机类型 from Reckon where 开户银行 = ? and 状态 = '1'"), {bank}),
                  DHL);
    }
    // Every value column of every row holds a number.
    QStringList nulls;
    // Joins one null test per value column with "or", so a single count of zero clears all 74
    // columns in every row.
    for (const QString& f : rs->fields())
        if (f != u("开户银行") && f != u("打印机类型") && f != u("状态"))
            nulls << QStringLiteral("\"%1\" is null").arg(f);
    EXPECT_EQ(prog.count(u("Reckon"), nulls.join(u(" or "))), 0);
}

TEST(ReckonLayoutRows, EachBankIsSeededWithItsOwnSetWhereItHasOne) {
    TempProgram prog;
    const struct {
        const char* bank;
        QString type;
        double leftDateTop, payeeBankTop, rightPayeeLeft;
    } cases[] = {
        {"北京农商银行", DHL, 7, 23, 185},     {"中国工商银行", DHL, 13.8, 32.4, 163},
        {"中国银行", DHL, 10.8, 33, 150},      {"中国建设银行", DHL, 6.5, 23, 183},
        {"招商银行", DHL, 6.5, 23, 183},       {"北京农商银行", DVL, 232.3, 212, 64},
        {"中国工商银行", DVL, 225, 203, 66.5}, {"中国建设银行", DVL, 240, 222.4, 64.5},
        {"中国银行", DVL, 232, 215.4, 68.5},   {"北京农商银行", IVR, 227, 205, 72.5},
        {"兴业银行", LC, 86.5, 108.2, 266},    {"兴业银行", LL, 13.2, 35.3, 266},
        {"兴业银行", LR, 159.5, 181.2, 266},
    };
    for (const auto& k : cases) {
        // A column name cannot be bound as a parameter, so it is placed in the SQL text in double
        // quotes, while bank and type are bound.
        const auto value = [&](const char* column) {
            return prog
                .scalar(QStringLiteral("select \"%1\" from Reckon where 开户银行 = ? and 打印机类型 = ?")
                            .arg(u(column)),
                        {u(k.bank), k.type})
                .toDouble();
        };
        const std::string what = std::string(k.bank) + " " + k.type.toStdString();
        EXPECT_EQ(value("左联日期与上"), k.leftDateTop) << what;
        EXPECT_EQ(value("右联收款人开户银行与上"), k.payeeBankTop) << what;
        EXPECT_EQ(value("右联收款人全称与左"), k.rightPayeeLeft) << what;
        EXPECT_EQ(value("整体与左"), 0) << what;
        EXPECT_EQ(value("右联人民币大写字体大小"), 11) << what;
    }
}

// 重庆农村商业银行 is seeded with its own six sets; the laser right-fed one follows from the other two
// laser sets: its item tops are the centre-fed ones 73 units lower, every other value the left-fed one.
TEST(ReckonLayoutRows, ChongqingHasItsOwnSetsAndTheDerivedRightFedLaserRow) {
    TempProgram prog;
    const auto value = [&](const QString& column, const QString& type) {
        return prog
            .scalar(
                QStringLiteral("select \"%1\" from Reckon where 开户银行 = ? and 打印机类型 = ?").arg(column),
                {Chongqing, type})
            .toDouble();
    };
    // The LR entries show the derivation in plain figures: 左联日期与上 is 86.5 + 73 = 159.5 from LC,
    // while 右联年与左 is 218 as in LL, not 216.6 as in LC.
    const struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {
        {DHL, "左联日期与上", 9.5},
        {DHL, "右联人民币小写与左", 210.9},
        {DHL, "右联人民币小写间距", 4.1},
        {DHL, "左联票据号码与左", 48},
        {DVL, "右联人民币小写与左", 12},
        {DVL, "左联票据种类与左", 233.7},
        {IVR, "右联备注与左", 177.5},
        {IVR, "左联票据张数与上", 157},
        {LC, "右联年与左", 216.6},
        {LC, "左联日期与上", 86.5},
        {LL, "右联年与左", 218},
        {LL, "右联备注与上", 71},
        {LR, "左联日期与上", 159.5},
        {LR, "左联出票人全称与上", 167.2},
        {LR, "右联备注与上", 217.7},
        {LR, "右联年与左", 218},
        {LR, "右联人民币小写与左", 330.6},
        {LR, "右联人民币大写字体大小", 11},
        {LR, "整体与上", 0},
        {LR, "整体与左", 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(value(u(k.column), k.type), k.value) << k.type.toStdString() << " " << k.column;

    // Only the field names of this result are used, so any one row will do.
    auto rs = runSql(QStringLiteral("select * from Reckon limit 1"), {});
    ASSERT_TRUE(rs);
    int tops = 0;
    for (const QString& f : rs->fields()) {
        if (f == u("开户银行") || f == u("打印机类型") || f == u("状态"))
            continue;
        // 整体与上 has the same suffix but is not an item top. Counted as one, it would be expected 73
        // above the LC value instead of equal to the LL one.
        const bool itemTop = f.endsWith(u("与上")) && f != u("整体与上");
        tops += itemTop;
        const double want = itemTop ? value(f, LC) + 73 : value(f, LL);
        // The sum with 73 is done in binary floating point and may differ from the stored decimal
        // in the last digits, hence a tolerance instead of exact equality.
        EXPECT_NEAR(value(f, LR), want, 1e-9) << f.toStdString();
    }
    // Proves that the suffix test really picked out columns: 24 were compared with LC plus 73, and
    // the other 50 of the 74 with LL.
    EXPECT_EQ(tops, 24);
    // The marked row is the dot-matrix landscape one, as for every bank.
    EXPECT_EQ(prog.scalar(u("select 打印机类型 from Reckon where 开户银行 = ? and 状态 = '1'"), {Chongqing}),
              DHL);
}
