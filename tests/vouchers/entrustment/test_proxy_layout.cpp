/*
 * Checks the figures a new TempProgram database holds in the Proxy table. The first two tests look
 * at the shape of the table: rows per bank, the row marked in use and the stored type of the value
 * columns. The other two sample single cells through cell() and compare them with literal tables
 * for two of the banks. Each test builds its own TempProgram and only reads from it, so the tests
 * need no particular order.
 */
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Takes the type before the column, while number() takes the column first. Both are QString, so a
// swapped pair still compiles and looks up the wrong cell.
double cell(TempProgram& prog, const QString& bank, const QString& type, const QString& column) {
    return LayoutRows(prog, QStringLiteral("Proxy"), QStringLiteral("开户银行"), bank).number(column, type);
}
const QString Icbc = QStringLiteral("中国工商银行");
} // namespace

TEST(ProxyRows, SixRowsPerKeyBankOneInUse) {
    TempProgram prog;
    for (const QString& bank : {Icbc, QStringLiteral("中国农业银行"), QStringLiteral("交通银行")}) {
        SCOPED_TRACE(bank.toStdString());
        // Non-fatal checks let the loop go on to the remaining banks after a failure, and the
        // trace names the bank.
        EXPECT_EQ(prog.count(QStringLiteral("Proxy"), QStringLiteral("开户银行 = ?"), {bank}), 6);
        EXPECT_EQ(prog.count(QStringLiteral("Proxy"), QStringLiteral("开户银行 = ? and 状态 = '1'"), {bank}),
                  1);
        // The count above pins the marked row to one, so this query has a single candidate and
        // needs no ordering.
        EXPECT_EQ(
            prog.scalar(QStringLiteral("select 打印机类型 from Proxy where 开户银行 = ? and 状态 = '1'"),
                        {bank}),
            QStringLiteral("针式打印机_横向靠左进纸"));
        // Six distinct types among six rows means no type is repeated within a bank. The scalar is
        // compared as text, hence "6".
        EXPECT_EQ(
            prog.scalar(QStringLiteral("select count(distinct 打印机类型) from Proxy where 开户银行 = ?"),
                        {bank}),
            QStringLiteral("6"));
    }
    // Three banks of six rows make 18, so a row under any other bank name would fail here.
    EXPECT_EQ(prog.count(QStringLiteral("Proxy")), 18);
}

TEST(ProxyRows, EveryValueColumnHoldsANumber) {
    TempProgram prog;
    auto rs = pub().Conn->query(QStringLiteral("select * from Proxy"), {}, nullptr);
    // Fatal, because the lines below dereference rs.
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fields().size(), 83); // key, type, state and 80 value columns
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
        for (const QString& f : rs->fields()) {
            if (f == QStringLiteral("开户银行") || f == QStringLiteral("打印机类型") ||
                f == QStringLiteral("状态"))
                continue;
            // Tests the stored type, not convertibility: a figure held as the text "187" would
            // fail.
            const QVariant v = rs->value(f);
            EXPECT_TRUE(v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
                << f.toStdString() << " of " << rs->text(QStringLiteral("打印机类型")).toStdString();
        }
}

// The explicit sets and the three derived from the centred-laser set: the top distances move by 40
// except the overall offset and the two city rows.
TEST(ProxyRows, IcbcRowsHoldTheDefaultSets) {
    TempProgram prog;
    // The centred laser row has 日期与上 at 187, so the left feed expects 187 - 40 = 147 and the right
    // feed 187 + 40 = 227, while 汇入地点市与上 is 104 in both.
    struct Case {
        const char* type;
        const char* column;
        double value;
    } cases[] = {
        {"激光打印机_纵向居中进纸", "日期与上", 187},
        {"激光打印机_纵向居中进纸", "日与左", 224.7},
        {"激光打印机_纵向靠左进纸", "日期与上", 147},
        {"激光打印机_纵向靠左进纸", "附加信息及用途与上", 14},
        {"激光打印机_纵向靠左进纸", "附加信息及用途与左", 300},
        {"激光打印机_纵向靠左进纸", "整体与上", 0},
        {"激光打印机_纵向靠左进纸", "汇出地点市与上", 104},
        {"激光打印机_纵向靠左进纸", "汇入地点市与上", 104},
        {"激光打印机_纵向靠右进纸", "日期与上", 227},
        {"激光打印机_纵向靠右进纸", "附加信息及用途与上", 94},
        {"激光打印机_纵向靠右进纸", "沪A与上", 227},
        {"激光打印机_纵向靠右进纸", "汇入地点市与上", 104},
        {"针式打印机_纵向靠左进纸", "日期与上", 227},
        {"针式打印机_纵向靠左进纸", "电汇与上", 179},
        {"针式打印机_纵向靠左进纸", "人民币小写间距", 5.2},
        {"针式打印机_横向靠左进纸", "汇出地点市与上", 93},
        {"针式打印机_横向靠左进纸", "人民币小写与左", 186.7},
        {"喷墨打印机_纵向靠右进纸", "人民币小写间距", 5.16},
        {"喷墨打印机_纵向靠右进纸", "汇出地点市与左", 256},
        {"喷墨打印机_纵向靠右进纸", "汇入地点县与左", 51.5},
        {"喷墨打印机_纵向靠右进纸", "加急与左", 171.8},
    };
    for (const Case& c : cases) {
        // All cases fail at the same source line, so the trace is what identifies the type and
        // column.
        SCOPED_TRACE(std::string(c.type) + " " + c.column);
        EXPECT_DOUBLE_EQ(cell(prog, Icbc, QString::fromUtf8(c.type), QString::fromUtf8(c.column)), c.value);
    }
    // The inkjet set leaves the remittance-kind ticks to the other upside-down row.
    EXPECT_DOUBLE_EQ(cell(prog, Icbc, QStringLiteral("喷墨打印机_纵向靠右进纸"), QStringLiteral("电汇与左")),
                     289);
}

// 中国农业银行's rows are the settlement application's: seeded from its own sets, the kind ticks of the
// inkjet row from the other upside-down set, and the columns it never prints at 0.
TEST(ProxyRows, AgriculturalBankRowsHoldTheSettlementApplicationSets) {
    TempProgram prog;
    const QString abc = QStringLiteral("中国农业银行");
    // The last three cases cover columns expected at 0, one in each of three rows.
    struct Case {
        const char* type;
        const char* column;
        double value;
    } cases[] = {
        {"针式打印机_横向靠左进纸", "日期与上", 11.5},
        {"针式打印机_横向靠左进纸", "电汇与上", 18},
        {"针式打印机_横向靠左进纸", "附加信息及用途与左", 116},
        {"针式打印机_纵向靠左进纸", "汇款人全称与上", 205},
        {"激光打印机_纵向居中进纸", "人民币大写与上", 135},
        {"激光打印机_纵向靠左进纸", "支付密码与上", 82},
        {"激光打印机_纵向靠右进纸", "人民币小写与左", 114},
        {"喷墨打印机_纵向靠右进纸", "人民币小写间距", 5.16},
        {"喷墨打印机_纵向靠右进纸", "汇入地点县与左", 51.5},
        {"喷墨打印机_纵向靠右进纸", "电汇与上", 219},
        {"喷墨打印机_纵向靠右进纸", "其它与左", 289},
        {"针式打印机_横向靠左进纸", "汇出地点市与左", 0},
        {"激光打印机_纵向靠左进纸", "加急签字与上", 0},
        {"喷墨打印机_纵向靠右进纸", "用途与左", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.column);
        EXPECT_DOUBLE_EQ(cell(prog, abc, QString::fromUtf8(c.type), QString::fromUtf8(c.column)), c.value);
    }
    // The entrustment letter's rows keep its own values.
    EXPECT_DOUBLE_EQ(cell(prog, Icbc, QStringLiteral("针式打印机_横向靠左进纸"), QStringLiteral("日期与上")),
                     9);
}
