#include "platform/db/Recordset.h"
#include "tests/support/TestSupport.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
const QString kHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString kDotVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString kLaserC = QStringLiteral("激光打印机_纵向居中进纸");
const QString kLaserL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString kLaserR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString kInkVR = QStringLiteral("喷墨打印机_纵向靠右进纸");

// Every value column of the bank's row of one printer type.
QMap<QString, double> layoutRow(const QString& bank, const QString& type) {
    QString error;
    auto rs = pub().Conn->query(QStringLiteral("select * from TelCredence where 开户银行 = ? and 打印机类型 = ?"),
                                {bank, type}, &error);
    QMap<QString, double> out;
    if (!rs || rs->isEOF()) {
        ADD_FAILURE() << "no row for " << bank.toStdString() << " " << type.toStdString() << error.toStdString();
        return out;
    }
    for (const QString& c : rs->fields())
        if (c != QStringLiteral("开户银行") && c != QStringLiteral("打印机类型") && c != QStringLiteral("状态"))
            out[c] = rs->number(c);
    return out;
}
} // namespace

TEST(TelCredenceRows, SixRowsPerBankWithTheHorizontalDotRowInUse) {
    TempProgram prog;
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence")), 34 * 6);
    EXPECT_EQ(prog.scalar(QStringLiteral("select count(distinct 开户银行) from TelCredence")), QStringLiteral("34"));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("开户银行 not in (select bank from bank)")), 0);
    EXPECT_EQ(prog.scalar(QStringLiteral("select count(*) from (select 开户银行 from TelCredence group by 开户银行 "
                                         "having count(*) = 6 and count(distinct 打印机类型) = 6)")),
              QStringLiteral("34"));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1'")), 34);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1' and 打印机类型 = ?"), {kHL}), 34);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '0'")), 34 * 5);
    EXPECT_EQ(layoutRow(QStringLiteral("中国工商银行"), kHL).size(), 55);
}

TEST(TelCredenceRows, BankSetsOfTheHorizontalDotFeed) {
    TempProgram prog;
    const auto icbc = layoutRow(QStringLiteral("中国工商银行"), kHL);
    // Any bank without a set of its own has the industrial and commercial bank's values.
    EXPECT_EQ(layoutRow(QStringLiteral("兴业银行"), kHL), icbc);
    EXPECT_EQ(layoutRow(QStringLiteral("中国建设银行"), kHL), icbc);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("汇款人全称与上")], 21.8);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("加急与左")], 27.6);
    EXPECT_DOUBLE_EQ(icbc[QStringLiteral("人民币大写字体大小")], 12);

    const auto bj = layoutRow(QStringLiteral("北京农商银行"), kHL);
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("人民币小写间距")], 4.9);
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("汇出银行名称与上")], 36);
    EXPECT_DOUBLE_EQ(bj[QStringLiteral("汇入银行名称与上")], 35.8);
    const auto ceb = layoutRow(QStringLiteral("中国光大银行"), kHL);
    EXPECT_DOUBLE_EQ(ceb[QStringLiteral("汇入地点县每行字数")], 8);
    EXPECT_DOUBLE_EQ(ceb[QStringLiteral("日与左")], 134);
    const auto cq = layoutRow(QStringLiteral("重庆农村商业银行"), kHL);
    EXPECT_DOUBLE_EQ(cq[QStringLiteral("普通与上")], 12.6);
    EXPECT_DOUBLE_EQ(cq[QStringLiteral("汇入银行名称与左")], 124);

    // Within every set the tops repeat along the voucher's lines.
    for (const auto& row : {icbc, bj, ceb, cq}) {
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
    const auto centre = layoutRow(bank, kLaserC), left = layoutRow(bank, kLaserL), right = layoutRow(bank, kLaserR);
    // The three laser sets differ only in the item tops: 73 units apart.
    for (auto it = centre.begin(); it != centre.end(); ++it) {
        const QString c = it.key();
        if (c.endsWith(QStringLiteral("与上")) && c != QStringLiteral("整体与上")) {
            EXPECT_NEAR(left[c], it.value() - 73, 1e-9) << c.toStdString();
            EXPECT_NEAR(right[c], it.value() + 73, 1e-9) << c.toStdString();
        } else {
            EXPECT_EQ(left[c], it.value()) << c.toStdString();
            EXPECT_EQ(right[c], it.value()) << c.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(centre[QStringLiteral("年与左")], 233.1);
    EXPECT_DOUBLE_EQ(centre[QStringLiteral("人民币小写间距")], 5.2);

    // One rotated set for both rotated types and every bank.
    const auto rotated = layoutRow(bank, kDotVL);
    EXPECT_EQ(layoutRow(bank, kInkVR), rotated);
    EXPECT_EQ(layoutRow(QStringLiteral("北京农商银行"), kDotVL), rotated);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("人民币小写与左")], 11.2);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("人民币小写间距")], 4.95);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("汇入地点县与左")], 47.6);
    EXPECT_DOUBLE_EQ(rotated[QStringLiteral("普通与上")], 227.5);
}
