/*
 * Checks the Reckoning rows that a TempProgram provides: how many there are, which one is in use,
 * and the numbers they hold. The helpers take no database handle, so each test constructs its
 * TempProgram before calling them. A row is read into a map from column name to number, which lets
 * whole rows be compared between banks and printer types, while spot values pin the sets
 * themselves.
 */
#include "tests/support/TestSupport.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LC = QStringLiteral("激光打印机_纵向居中进纸");
const QString LL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString IVR = QStringLiteral("喷墨打印机_纵向靠右进纸");

// The names come from the table itself, less the three columns that identify or mark a row, so a
// column added to Reckoning joins the row comparisons without a change here.
QStringList valueColumns() {
    QStringList cols;
    auto rs = runSql(QStringLiteral("select * from Reckoning limit 1"), {});
    for (const QString& f : rs->fields())
        if (f != QStringLiteral("开户银行") && f != QStringLiteral("打印机类型") &&
            f != QStringLiteral("状态"))
            cols << f;
    return cols;
}

// Every value column of the row of one bank and printer type.
QMap<QString, double> row(const QString& bank, const QString& type) {
    QMap<QString, double> out;
    auto rs =
        runSql(QStringLiteral("select * from Reckoning where 开户银行 = ? and 打印机类型 = ?"), {bank, type});
    // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning void.
    // The explicit return below therefore ends the helper, with an empty map.
    EXPECT_TRUE(rs && !rs->isEOF()) << bank.toStdString() << " " << type.toStdString();
    if (!rs || rs->isEOF())
        return out;
    for (const QString& c : valueColumns()) {
        EXPECT_FALSE(rs->isNull(c)) << c.toStdString();
        out[c] = rs->number(c);
    }
    return out;
}

} // namespace

TEST(ReckoningLayoutRows, SixRowsPerBankWithTheDotMatrixRowInUse) {
    TempProgram prog;
    // Pins the column set, since the later comparisons would otherwise just follow whatever
    // columns the table has.
    EXPECT_EQ(valueColumns().size(), 41);
    const QStringList banks = [] {
        QStringList b;
        auto rs = runSql(
            QStringLiteral("select bank from bank where bank <> '社保资金审批单' order by orderid"), {});
        for (; !rs->isEOF(); rs->moveNext())
            b << rs->text(QStringLiteral("bank"));
        return b;
    }();
    // Fatal, because the total below is built on this count: 34 banks × 6 types = 204 rows. With
    // one row found for each pair, that total leaves no room for a row of another bank or type.
    ASSERT_EQ(banks.size(), 34);
    EXPECT_EQ(prog.count(QStringLiteral("Reckoning")), 34 * 6);
    for (const QString& bank : banks) {
        for (const QString& type : {DHL, DVL, LC, LL, LR, IVR}) {
            EXPECT_EQ(prog.count(QStringLiteral("Reckoning"),
                                 QStringLiteral("开户银行 = ? and 打印机类型 = ?"), {bank, type}),
                      1)
                << bank.toStdString() << " " << type.toStdString();
        }
        EXPECT_EQ(
            prog.scalar(QStringLiteral("select 打印机类型 from Reckoning where 开户银行 = ? and 状态 = '1'"),
                        {bank}),
            DHL);
        // Five rows at '0' out of the bank's six leave one for '1', so the row found above is the
        // sole one in use.
        EXPECT_EQ(
            prog.count(QStringLiteral("Reckoning"), QStringLiteral("开户银行 = ? and 状态 = '0'"), {bank}),
            5);
    }
}

TEST(ReckoningLayoutRows, DotMatrixLandscapeRowsFollowTheBank) {
    TempProgram prog;
    // Spot values of each bank's own set, and of the set every other bank shares.
    struct Case {
        const char* bank;
        double dateTop, payeeLeft, smallLeft, smallSpacing, remarkLeft, drawerPerLine;
    };
    const Case cases[] = {
        {"北京农商银行", 12.9, 121.5, 183.5, 4.9, 18, 12}, {"中国建设银行", 10, 130, 186, 5.2, 18, 12},
        {"中国农业银行", 14, 128, 186, 4.9, 18, 12},       {"北京银行", 9, 126, 183.5, 5.3, 18, 12},
        {"华夏银行", 11.4, 133, 191, 3.9, 32, 18},         {"中国民生银行", 12, 121.5, 184.5, 4.9, 18, 18},
        {"兴业银行", 12, 130, 183.6, 4.7, 18, 18},         {"中国工商银行", 12.9, 121.5, 183.5, 4.9, 18, 18},
        {"中国银行", 12.9, 121.5, 183.5, 4.9, 18, 18},     {"临商银行", 12.9, 121.5, 183.5, 4.9, 18, 18},
    };
    for (const Case& c : cases) {
        const auto r = row(QString::fromUtf8(c.bank), DHL);
        SCOPED_TRACE(c.bank);
        // The map is const, so a missing column reads as 0 instead of being inserted, and fails
        // against these nonzero values.
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联日期与上")], c.dateTop);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联收款人全称与左")], c.payeeLeft);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联人民币小写与左")], c.smallLeft);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联人民币小写间距")], c.smallSpacing);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联备注与左")], c.remarkLeft);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联出票人全称每行字数")], c.drawerPerLine);
    }
    // The rural commercial bank's set differs from the common one only in four line lengths.
    const auto rural = row(QStringLiteral("北京农商银行"), DHL);
    const auto common = row(QStringLiteral("中国工商银行"), DHL);
    QStringList differing;
    // Walking one map's keys is enough, as both were filled from the same valueColumns() list.
    for (auto it = rural.begin(); it != rural.end(); ++it)
        if (it.value() != common[it.key()])
            differing << it.key();
    EXPECT_EQ(differing.size(), 4) << differing.join(QLatin1Char(' ')).toStdString();
    for (const QString& c : differing)
        EXPECT_TRUE(c.endsWith(QStringLiteral("每行字数"))) << c.toStdString();
}

TEST(ReckoningLayoutRows, OtherPrinterTypesAreTheSameForEveryBank) {
    TempProgram prog;
    for (const QString& type : {DVL, LC, LL, LR, IVR})
        EXPECT_EQ(row(QStringLiteral("北京农商银行"), type), row(QStringLiteral("中国工商银行"), type))
            << type.toStdString();
    // The vertical dot-matrix and inkjet sets are equal in all 41 values, so the spot values below
    // hold for both.
    EXPECT_EQ(row(QStringLiteral("中国工商银行"), DVL), row(QStringLiteral("中国工商银行"), IVR));

    const auto dvl = row(QStringLiteral("中国工商银行"), DVL);
    EXPECT_DOUBLE_EQ(dvl[QStringLiteral("右联日期与上")], 233);
    EXPECT_DOUBLE_EQ(dvl[QStringLiteral("右联人民币小写与左")], 12.9);
    EXPECT_DOUBLE_EQ(dvl[QStringLiteral("右联备注与左")], 179);

    // The two laser sets that feed at a side share everything but the tops; the right-hand tops lie
    // 73 units below the centre ones.
    const auto lc = row(QStringLiteral("中国工商银行"), LC);
    const auto ll = row(QStringLiteral("中国工商银行"), LL);
    const auto lr = row(QStringLiteral("中国工商银行"), LR);
    int tops = 0;
    for (const QString& c : valueColumns()) {
        if (c.startsWith(QStringLiteral("右联")) && c.endsWith(QStringLiteral("与上"))) {
            ++tops;
            // A tolerance is needed because adding 73 to a stored decimal can differ from the
            // other stored decimal in the last binary digits.
            EXPECT_NEAR(lr[c], lc[c] + 73, 1e-9) << c.toStdString();
        } else {
            EXPECT_DOUBLE_EQ(lr[c], ll[c]) << c.toStdString();
        }
    }
    // Shows that the name test above really matched: 13 tops were checked against the centre set,
    // and the other 28 of the 41 columns against the left-hand set.
    EXPECT_EQ(tops, 13);
    for (const auto& r : {lc, ll, lr}) {
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联出票人全称字体大小")], 9);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联收款人全称字体大小")], 9);
        EXPECT_DOUBLE_EQ(r[QStringLiteral("右联人民币大写字体大小")], 12);
    }
}
