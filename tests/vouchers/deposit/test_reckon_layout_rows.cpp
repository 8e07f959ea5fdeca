#include "app/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LC = QStringLiteral("激光打印机_纵向居中进纸");
const QString LL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString IVR = QStringLiteral("喷墨打印机_纵向靠右进纸");
const QString Chongqing = QStringLiteral("重庆农村商业银行");

} // namespace

TEST(ReckonLayoutRows, SixRowsForEachBankButChongqingWithTheDotMatrixRowInUse) {
    TempProgram prog;
    auto rs = runSql(QStringLiteral("select * from Reckon limit 1"), {});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fields().size(), 3 + 74);
    QStringList banks;
    for (auto b = runSql(u("select bank from bank where bank <> '社保资金审批单' order by orderid"), {});
         !b->isEOF(); b->moveNext())
        if (b->text(u("bank")) != Chongqing)
            banks << b->text(u("bank"));
    ASSERT_EQ(banks.size(), 33);
    EXPECT_EQ(prog.count(u("Reckon")), 33 * 6);
    EXPECT_EQ(prog.count(u("Reckon"), u("开户银行 = ?"), {Chongqing}), 0);
    for (const QString& bank : banks) {
        for (const QString& type : {DHL, DVL, LC, LL, LR, IVR})
            EXPECT_EQ(prog.count(u("Reckon"), u("开户银行 = ? and 打印机类型 = ?"), {bank, type}), 1)
                << bank.toStdString() << " " << type.toStdString();
        EXPECT_EQ(prog.scalar(u("select 打印机类型 from Reckon where 开户银行 = ? and 状态 = '1'"), {bank}),
                  DHL);
    }
    // Every value column of every row holds a number.
    QStringList nulls;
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
