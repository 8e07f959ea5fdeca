/*
 * Checks the rows a new program database holds in the charge table, without opening any window.
 * The first test covers the table's shape: its row count, bank, printer types, mark and columns.
 * The second compares each layout value with a literal table, reading the cells through LayoutRows
 * by column and printer type.
 */
#include "app/ModulePubvar.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {
const QString Icbc = QStringLiteral("中国工商银行");
// The order matters: position t here names the printer type whose expected value stands at v[t] in
// the table below.
const char* const kTypes[] = {"针式打印机_横向靠左进纸", "针式打印机_纵向靠左进纸",
                              "激光打印机_纵向居中进纸", "激光打印机_纵向靠左进纸",
                              "激光打印机_纵向靠右进纸", "喷墨打印机_纵向靠右进纸"};
} // namespace

TEST(ChargeRows, SixRowsOfTheIndustrialBankOneInUse) {
    TempProgram prog;
    EXPECT_EQ(prog.count(QStringLiteral("charge")), 6);
    // The same count with and without the bank filter means no row belongs to another bank.
    EXPECT_EQ(prog.count(QStringLiteral("charge"), QStringLiteral("开户银行 = ?"), {Icbc}), 6);
    // group_concat joins the types of all marked rows, so a second marked row would add a comma
    // and another name and fail the comparison.
    EXPECT_EQ(prog.scalar(QStringLiteral("SELECT group_concat(打印机类型) FROM charge WHERE 状态 = '1'")),
              QStringLiteral("针式打印机_横向靠左进纸"));
    // Six distinct types over six rows means each type has exactly one row.
    EXPECT_EQ(prog.scalar(QStringLiteral("SELECT count(DISTINCT 打印机类型) FROM charge")),
              QStringLiteral("6"));
    auto rs = pub().Conn->query(QStringLiteral("SELECT * FROM charge"), {}, nullptr);
    ASSERT_TRUE(rs);
    // 32 is the 29 layout columns listed in the next test plus 开户银行, 打印机类型 and 状态.
    EXPECT_EQ(rs->fields().size(), 32);
    EXPECT_TRUE(rs->fields().contains(QStringLiteral("凭证(结算)种类与上")));
}

// The seeded rows are the printed sets, value for value, column by column.
TEST(ChargeRows, SeededRowsHoldTheDefaultSets) {
    TempProgram prog;
    const LayoutRows rows(prog, QStringLiteral("charge"), QStringLiteral("开户银行"), Icbc);
    // Each v follows kTypes: for 日期与上, v[2] = 149 belongs to 激光打印机_纵向居中进纸. Give all six values, as
    // C++ fills omitted ones with 0 without an error.
    const struct {
        const char* column;
        double v[6];
    } table[] = {
        {"整体与上", {0, 0, 0, 0, 0, 0}},
        {"整体与左", {0, 0, 0, 0, 0, 0}},
        {"日期与上", {19, 19, 149, 19, 279, 19}},
        {"年与左", {91, 150, 221, 221, 221, 91}},
        {"月与左", {103, 162, 233, 233, 233, 103}},
        {"日与左", {115, 174, 245, 245, 245, 115}},
        {"户名与上", {29, 29, 159, 29, 289, 29}},
        {"户名与左", {34, 34, 164, 164, 164, 34}},
        {"帐号与上", {36, 29, 166, 36, 296, 36}},
        {"帐号与左", {34, 61, 164, 164, 164, 34}},
        {"开户银行与上", {29, 26.5, 159, 29, 289, 29}},
        {"开户银行与左", {157, 142, 267, 267, 267, 137}},
        {"开户银行字体大小", {10, 10, 10, 10, 10, 10}},
        {"开户银行每行字数", {20, 20, 20, 20, 20, 20}},
        {"收费种类与上", {36, 37, 166, 36, 296, 36}},
        {"收费种类与左", {157, 36, 267, 267, 267, 137}},
        {"凭证(结算)种类与上", {58, 52, 188, 58, 318, 58}},
        {"凭证(结算)种类与左", {77, 36, 207, 207, 207, 77}},
        {"单价与上", {58, 52, 188, 58, 318, 58}},
        {"单价与左", {118, 120, 248, 248, 248, 118}},
        {"数量与上", {58, 62, 188, 58, 318, 58}},
        {"数量与左", {136, 120, 266, 266, 266, 136}},
        {"人民币大写与上", {69, 82, 194, 64, 324, 64}},
        {"人民币大写与左", {96, 40, 326, 326, 326, 96}},
        {"人民币大写字体大小", {12, 12, 12, 12, 12, 12}},
        {"人民币大写每行字数", {22, 22, 22, 22, 22, 22}},
        {"人民币小写与上", {58, 88, 188, 58, 318, 58}},
        {"人民币小写与左", {194.4, 179, 324.4, 324.4, 324.4, 194.4}},
        {"人民币小写间距", {5.2, 5.2, 5.2, 5.2, 5.2, 5.2}},
    };
    for (const auto& row : table)
        for (int t = 0; t < 6; ++t) {
            const QString type = QString::fromUtf8(kTypes[t]);
            const QString column = QString::fromUtf8(row.column);
            // Checked apart from the number because some columns expect 0, which alone would not
            // show that a value is stored.
            EXPECT_FALSE(rows.text(column, type).isEmpty()) << row.column << " " << kTypes[t];
            EXPECT_DOUBLE_EQ(rows.number(column, type), row.v[t]) << row.column << " " << kTypes[t];
        }
}
