/*
 * Pins the layout rows that a prepared program holds in TelCredence. The first test checks the
 * shape of the table with SQL counts. The other two read rows by bank and printer type through
 * rowValues, comparing whole rows where banks or types share a set and sampling single figures
 * otherwise. Each test sets up its own TempProgram before it reads anything.
 */
#include "tests/vouchers/transfer/WireWindow.h"

#include <QMap>
#include <gtest/gtest.h>

TEST(TelCredenceRows, SixRowsPerBankWithTheHorizontalDotRowInUse) {
    TempProgram prog;
    // 34 banks times 6 printer types makes 204 rows.
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence")), 34 * 6);
    EXPECT_EQ(prog.scalar(QStringLiteral("select count(distinct 开户银行) from TelCredence")),
              QStringLiteral("34"));
    EXPECT_EQ(
        prog.count(QStringLiteral("TelCredence"), QStringLiteral("开户银行 not in (select bank from bank)")),
        0);
    // The total alone would still hold if one bank had seven rows and another five. Grouping
    // demands six rows for each bank, and six distinct types among them, so a repeated type fails
    // too.
    EXPECT_EQ(
        prog.scalar(QStringLiteral("select count(*) from (select 开户银行 from TelCredence group by 开户银行 "
                                   "having count(*) = 6 and count(distinct 打印机类型) = 6)")),
        QStringLiteral("34"));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1'")), 34);
    // Together with the count before it, this shows that the 34 rows in use are exactly the kHL
    // ones.
    EXPECT_EQ(
        prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1' and 打印机类型 = ?"), {kHL}),
        34);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '0'")), 34 * 5);
    EXPECT_EQ(rowValues(QStringLiteral("中国工商银行"), kHL).size(), 55);
}

TEST(TelCredenceRows, BankSetsOfTheHorizontalDotFeed) {
    TempProgram prog;
    const auto icbc = rowValues(QStringLiteral("中国工商银行"), kHL);
    // Any bank without a set of its own has the industrial and commercial bank's values.
    EXPECT_EQ(rowValues(QStringLiteral("兴业银行"), kHL), icbc);
    EXPECT_EQ(rowValues(QStringLiteral("中国建设银行"), kHL), icbc);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("汇款人全称与上")], 21.8);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("加急与左")], 27.6);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("人民币大写字体大小")], 12);

    const auto bj = rowValues(QStringLiteral("北京农商银行"), kHL);
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("人民币小写间距")], 4.9);
    // The two bank name tops differ by 0.2 in this set, so the loop below does not compare that
    // pair.
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("汇出银行名称与上")], 36);
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("汇入银行名称与上")], 35.8);
    const auto ceb = rowValues(QStringLiteral("中国光大银行"), kHL);
    EXPECT_DOUBLE_EQ(ceb[QStringLiteral("汇入地点县每行字数")], 8);
    EXPECT_DOUBLE_EQ(ceb[QStringLiteral("日与左")], 134);
    const auto cq = rowValues(QStringLiteral("重庆农村商业银行"), kHL);
    EXPECT_DOUBLE_EQ(cq[QStringLiteral("普通与上")], 12.6);
    EXPECT_DOUBLE_EQ(cq[QStringLiteral("汇入银行名称与左")], 124);

    // Within every set the tops repeat along the voucher's lines.
    for (const auto& row : {icbc, bj, ceb, cq}) {
        // For the last set, whose 普通与上 is 12.6, this requires 日期与上 to be 12.6 as well.
        EXPECT_EQ(row[QStringLiteral("普通与上")], row[QStringLiteral("日期与上")]);
        EXPECT_EQ(row[QStringLiteral("汇款人全称与上")], row[QStringLiteral("收款人全称与上")]);
        EXPECT_EQ(row[QStringLiteral("汇出地点省与上")], row[QStringLiteral("汇入地点县与上")]);
        EXPECT_EQ(row[QStringLiteral("整体与上")], 0);
        EXPECT_EQ(row[QStringLiteral("整体与左")], 0);
    }
}

TEST(TelCredenceRows, VerticalFeedSets) {
    TempProgram prog;
    const QString bank = QStringLiteral("华夏银行");
    // The three laser sets differ only in the item tops: 73 units apart.
    expectLaserTopsStep(bank, 73);
    const auto centre = rowValues(bank, kLaserC);
    EXPECT_DOUBLE_EQ(centre[QStringLiteral("年与左")], 233.1);
    EXPECT_DOUBLE_EQ(centre[QStringLiteral("人民币小写间距")], 5.2);

    // One rotated set for both rotated types and every bank.
    const auto rotated = rowValues(bank, kDotVL);
    EXPECT_EQ(rowValues(bank, kInkVR), rotated);
    // This bank's kHL figures are checked separately in the test above, which makes it a useful
    // sample for a set that every bank shares.
    EXPECT_EQ(rowValues(QStringLiteral("北京农商银行"), kDotVL), rotated);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("人民币小写与左")], 11.2);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("人民币小写间距")], 4.95);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("汇入地点县与左")], 47.6);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("普通与上")], 227.5);
}
