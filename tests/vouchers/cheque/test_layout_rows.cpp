/*
 * Checks the seeded rows of the cheque layout tables CheckBook and checkformat_zhuanzhang against
 * numbers written out here. Each test builds its own TempProgram, so none depends on what another
 * did. Row counts go through SQL conditions, while single values go through layoutValue, which
 * picks a row by bank and printer type and then reads one column. The order of kTypes ties the
 * tests together, because expected values are looked up by position in it.
 */
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Order matters: the first entry is the type expected to be in use, CheckBook values are listed in
// this order, and the transfer cases pick types by index.
const QStringList kTypes{
    QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("针式打印机_纵向靠左进纸"),
    QStringLiteral("激光打印机_纵向居中进纸"), QStringLiteral("激光打印机_纵向靠左进纸"),
    QStringLiteral("激光打印机_纵向靠右进纸"), QStringLiteral("喷墨打印机_纵向靠右进纸")};

double layoutValue(TempProgram& prog, const QString& table, const QString& bank, const QString& type,
                   const QString& column) {
    // Both tables key their rows by the same column, so one helper serves them; the printer type
    // then singles out one of the bank's six rows.
    return LayoutRows(prog, table, QStringLiteral("开户银行和支票类型"), bank).number(column, type);
}
} // namespace

TEST(LayoutRows, EveryBankHasSixRowsWithTheFirstTypeInUse) {
    TempProgram prog;
    // This subquery is pasted into the NOT IN condition below. It leaves out 社保资金审批单, so a layout
    // row stored under that name would count as a stray and break the zero.
    const QString banks = QStringLiteral("select bank from bank where bank <> '社保资金审批单'");
    for (const QString& table : {QStringLiteral("CheckBook"), QStringLiteral("checkformat_zhuanzhang")}) {
        SCOPED_TRACE(table.toStdString());
        // 34 banks with six printer types each give 204 rows per table.
        EXPECT_EQ(prog.count(table), 34 * 6);
        EXPECT_EQ(prog.count(table, QStringLiteral("开户银行和支票类型 not in (%1)").arg(banks)), 0);
        EXPECT_EQ(prog.count(table, QStringLiteral("状态 = '1'")), 34);
        // Together with the count above, this shows that no other type is marked: 34 rows are in
        // use and 34 of those have the first type.
        EXPECT_EQ(prog.count(table, QStringLiteral("状态 = '1' and 打印机类型 = ?"), {kTypes[0]}), 34);
        for (const QString& type : kTypes)
            EXPECT_EQ(prog.count(table, QStringLiteral("打印机类型 = ?"), {type}), 34) << type.toStdString();
        // The traditional-character bank keeps its own rows.
        EXPECT_EQ(prog.count(table, QStringLiteral("开户银行和支票类型 = '中國信托銀行'")), 6);
    }
}

// The columns in which the sets differ from one another, per printer type.
TEST(LayoutRows, CheckBookTypesAreSeededWithTheirOwnSets) {
    TempProgram prog;
    struct Case {
        QString column;
        // A shorter list would still compile and be filled up with zeros, so a new printer type
        // needs a value in each case.
        double values[6]; // in the order of kTypes
    };
    // The laser tops mostly step by 75 from left to centre to right feed, as 日期与上 does with 60,
    // 135 and 210. 右信息3与上 has 45, 129 and 195, so the numbers are written out instead of computed.
    // The last three columns are equal for all types.
    const Case cases[] = {
        {QStringLiteral("附加信息4与左"), {21, 19.7, 19.7, 19.7, 19.7, 19.7}},
        {QStringLiteral("日期与上"), {50, 65, 135, 60, 210, 65}},
        {QStringLiteral("右信息3与上"), {36, 36, 129, 45, 195, 36}},
        {QStringLiteral("附加信息1与上"), {27, 27, 111, 36, 186, 27}},
        {QStringLiteral("月与左"), {155.4, 155.4, 158.4, 158.4, 158.4, 155.4}},
        {QStringLiteral("日与左"), {163, 163, 166, 166, 166, 163}},
        {QStringLiteral("证件名称与上"), {66.3, 66.3, 142.5, 67.5, 217.5, 66.3}},
        {QStringLiteral("证件名称与左"), {117.2, 117.2, 118.2, 118.2, 118.2, 117.2}},
        {QStringLiteral("号码与上"), {74.8, 74.8, 149.8, 74.8, 224.8, 74.8}},
        {QStringLiteral("号码与左"), {171, 171, 102, 102, 102, 171}},
        {QStringLiteral("号码间距"), {4.03, 4.03, 4.03, 4.03, 4.03, 4.03}},
        {QStringLiteral("发证机关每行字数"), {10, 10, 10, 10, 10, 10}},
        {QStringLiteral("整体与左"), {0, 0, 0, 0, 0, 0}},
    };
    // Two banks are held to the same numbers, which shows that the CheckBook sets go by printer
    // type here and not by bank.
    for (const QString& bank : {QStringLiteral("中国工商银行"), QStringLiteral("临商银行")}) {
        for (int t = 0; t < kTypes.size(); ++t) {
            for (const Case& c : cases) {
                EXPECT_DOUBLE_EQ(layoutValue(prog, QStringLiteral("CheckBook"), bank, kTypes[t], c.column),
                                 c.values[t])
                    << bank.toStdString() << ' ' << kTypes[t].toStdString() << ' ' << c.column.toStdString();
            }
        }
    }
    // No value column is left without a value.
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"),
                         QStringLiteral("整体与上 is null or 号码间距 is null or 附加信息2与左 is null")),
              0);
}

// The transfer cheque's vertical dot-matrix set has its own values for one bank; the inkjet rows take
// the other banks' vertical set.
TEST(LayoutRows, TransferChequeRowsFollowTheirSets) {
    TempProgram prog;
    const QString table = QStringLiteral("checkformat_zhuanzhang");
    const QString dvl = kTypes[1];
    struct Case {
        QString bank, type, column;
        double value;
    };
    // On 票面小写金额与左 the vertical dot-matrix row of 北京农商银行 has 18.5 and that of 北京银行 13.3. The inkjet
    // row of 北京农商银行 has 13.3 too, so it follows the common set and not its own bank's.
    const Case cases[] = {
        {QStringLiteral("北京农商银行"), dvl, QStringLiteral("票面月与左"), 132},
        {QStringLiteral("北京农商银行"), dvl, QStringLiteral("票面日与左"), 115.2},
        {QStringLiteral("北京农商银行"), dvl, QStringLiteral("票面小写金额与左"), 18.5},
        {QStringLiteral("北京农商银行"), dvl, QStringLiteral("附加信息与上"), 213.9},
        {QStringLiteral("北京银行"), dvl, QStringLiteral("票面月与左"), 128.4},
        {QStringLiteral("北京银行"), dvl, QStringLiteral("票面日与左"), 111},
        {QStringLiteral("北京银行"), dvl, QStringLiteral("票面小写金额与左"), 13.3},
        {QStringLiteral("北京农商银行"), kTypes[5], QStringLiteral("票面小写金额与左"), 13.3},
        {QStringLiteral("北京农商银行"), kTypes[5], QStringLiteral("小写金额字符间距"), 4.65},
        {QStringLiteral("中国工商银行"), kTypes[0], QStringLiteral("票面小写金额与左"), 241.8},
        {QStringLiteral("中国工商银行"), kTypes[0], QStringLiteral("支票密码与上"), 39.6},
        {QStringLiteral("中国工商银行"), kTypes[2], QStringLiteral("存根日期与上"), 122.7},
        {QStringLiteral("中国工商银行"), kTypes[3], QStringLiteral("存根日期与上"), 45},
        {QStringLiteral("中国工商银行"), kTypes[4], QStringLiteral("存根日期与上"), 199.3},
        {QStringLiteral("中国工商银行"), kTypes[4], QStringLiteral("票面付款行名称与左"), 283.7},
        {QStringLiteral("中国工商银行"), kTypes[4], QStringLiteral("支票密码字体大小"), 10},
        {QStringLiteral("中国工商银行"), kTypes[4], QStringLiteral("票面大写金额每行字数"), 22},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(layoutValue(prog, table, c.bank, c.type, c.column), c.value)
            << c.bank.toStdString() << ' ' << c.type.toStdString() << ' ' << c.column.toStdString();
    // The condition names no bank, so a null in one of these three columns fails the test
    // whichever row holds it.
    EXPECT_EQ(prog.count(table, QStringLiteral(
                                    "整体与上 is null or 支票密码字体大小 is null or 票面用途与左 is null")),
              0);
}
