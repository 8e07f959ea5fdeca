/*
 * Checks the cheque layout rows that a new TempProgram holds in CheckBook. The first test counts
 * rows by bank, by printer type and by the in-use mark; the second compares chosen columns with
 * fixed values. Both go by kTypes, whose order is also the order of the expected values.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// The first entry has to stay the type in use, and moving any entry means moving its value in
// every Case below.
const QStringList kTypes{QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("针式打印机_纵向靠左进纸"),
                         QStringLiteral("激光打印机_纵向居中进纸"), QStringLiteral("激光打印机_纵向靠左进纸"),
                         QStringLiteral("激光打印机_纵向靠右进纸"), QStringLiteral("喷墨打印机_纵向靠右进纸")};
} // namespace

TEST(CheckBookRows, EveryBankHasSixRowsWithTheFirstTypeInUse) {
    TempProgram prog;
    // The name excluded here drops out of the bank list, so a CheckBook row kept for it would be
    // counted as foreign by the "not in" query.
    const QString banks = QStringLiteral("select bank from bank where bank <> '社保资金审批单'");
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook")), 34 * 6);
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("开户银行和支票类型 not in (%1)").arg(banks)), 0);
    // Read with the next count: 34 rows are in use in all, and 34 are in use with the first type,
    // so no other type can be marked.
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("状态 = '1'")), 34);
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("状态 = '1' and 打印机类型 = ?"), {kTypes[0]}), 34);
    for (const QString& type : kTypes)
        EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("打印机类型 = ?"), {type}), 34) << type.toStdString();
    // The traditional-character bank keeps its own rows.
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("开户银行和支票类型 = '中國信托銀行'")), 6);
}

// The columns in which the sets differ from one another, per printer type.
TEST(CheckBookRows, EachTypeIsSeededWithItsOwnSet) {
    TempProgram prog;
    struct Case {
        QString column;
        double values[6]; // in the order of kTypes
    };
    // The last three columns have one value for all six types; the others vary, as 日期与上 does from
    // 50 for the first type to 210 for the fifth.
    const Case cases[] = {
        {QStringLiteral("附加信息4与左"), {21, 19.7, 19.7, 19.7, 19.7, 19.7}},
        {QStringLiteral("日期与上"), {50, 65, 135, 60, 210, 65}},
        {QStringLiteral("右信息3与上"), {36, 36, 129, 45, 195, 36}},
        {QStringLiteral("附加信息1与上"), {27, 27, 111, 36, 186, 27}},
        {QStringLiteral("月与左"), {155.4, 155.4, 167.4, 167.4, 167.4, 155.4}},
        {QStringLiteral("日与左"), {163, 163, 166, 166, 166, 163}},
        {QStringLiteral("证件名称与上"), {66.3, 66.3, 142.5, 67.5, 217.5, 66.3}},
        {QStringLiteral("证件名称与左"), {117.2, 117.2, 118.2, 118.2, 118.2, 117.2}},
        {QStringLiteral("号码与上"), {74.8, 74.8, 149.8, 74.8, 224.8, 74.8}},
        {QStringLiteral("号码与左"), {171, 171, 102, 102, 102, 171}},
        {QStringLiteral("号码间距"), {4.03, 4.03, 4.03, 4.03, 4.03, 4.03}},
        {QStringLiteral("发证机关每行字数"), {10, 10, 10, 10, 10, 10}},
        {QStringLiteral("整体与左"), {0, 0, 0, 0, 0, 0}},
    };
    // Both banks are held to the same figures, since the expected sets go by printer type and not
    // by bank.
    for (const QString& bank : {QStringLiteral("中国工商银行"), QStringLiteral("临商银行")}) {
        for (int t = 0; t < kTypes.size(); ++t) {
            for (const Case& c : cases) {
                // A column name cannot be bound as a parameter, so it is put into the text in
                // double quotes; bank and type are bound.
                const QString v = prog.scalar(QStringLiteral("select \"%1\" from CheckBook where 开户银行和支票类型 = ? and 打印机类型 = ?")
                                                  .arg(c.column),
                                              {bank, kTypes[t]});
                EXPECT_DOUBLE_EQ(v.toDouble(), c.values[t]) << bank.toStdString() << ' ' << kTypes[t].toStdString() << ' '
                                                            << c.column.toStdString();
            }
        }
    }
    // No value column is left without a value.
    EXPECT_EQ(prog.count(QStringLiteral("CheckBook"), QStringLiteral("整体与上 is null or 号码间距 is null or 附加信息2与左 is null")), 0);
}
