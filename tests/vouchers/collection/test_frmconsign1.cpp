// The second design of the collection voucher: its rows for every bank, its adjuster list, its load
// and what it prints differently from the first design. What both designs do alike is tested on both
// with the first design's tests.

#include "ConsignFixture.h"
#include "tests/support/ExpectedPage.h"

#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"

using namespace engine;

// No tree node opens the window, so every bank has its six rows, the horizontal dot-matrix row in use.
TEST_F(Consign1Test, EveryBankHasSixRowsOneInUse) {
    EXPECT_EQ(valueColumns().size(), 73);
    const int banks = tp.scalar(u("select count(distinct 开户银行) from consign1")).toInt();
    EXPECT_GE(banks, 34);
    EXPECT_EQ(tp.count(u("consign1")), 6 * banks);
    EXPECT_EQ(tp.count(u("consign1"), u("状态 = '1' AND 打印机类型 = ?"), {DotHorizontalLeft}), banks);
    EXPECT_EQ(tp.count(u("consign1"), u("状态 = '1'")), banks);
    for (const char* b : {"中国工商银行", "中国农业银行", "重庆农村商业银行"})
        EXPECT_EQ(tp.count(u("consign1"), u("开户银行 = ?"), {u(b)}), 6) << b;
    for (const NodeKeyEntry& e : nodeKeyTable())
        EXPECT_NE(e.window, u("FrmConsign1")) << e.key.toStdString();
    EXPECT_TRUE(registeredWindows().contains(u("FrmConsign1")));
}

// Chosen after an item, 开户银行_市 leaves the boxes editing that item's columns.
TEST_F(Consign1Test, TheEntryWithoutAnItemKeepsEditingThePreviousItem) {
    const QString t = DotVerticalLeft;
    markOnly(t);
    open();
    const QList<double> before = {number(u("付款人帐号与上"), t), number(u("付款人帐号与左"), t)};
    choose("Cmb_Position", "付款人全称");
    choose("Cmb_Position", "开户银行_市");
    find<QLineEdit>("Txt_Left")->setText(u("41"));
    EXPECT_DOUBLE_EQ(number(u("付款人全称与左"), t), 41);
    // The shared tops: the three parts of the collection date move together, the seal date stays.
    choose("Cmb_Position", "款项收妥日期_月");
    find<QLineEdit>("Txt_up")->setText(u("99"));
    choose("Cmb_Position", "款项收妥日期_日");
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("99"));
    EXPECT_DOUBLE_EQ(number(u("收款人开户银行签章日期与上"), t), 102);
    EXPECT_EQ((QList<double>{number(u("付款人帐号与上"), t), number(u("付款人帐号与左"), t)}), before);
}

TEST_F(Consign1Test, OpensByNameOnTheBanksRowWithThreeDates) {
    markOnly(LaserVerticalRight);
    setColumn(u("收款人开户行字体大小"), 11, LaserVerticalRight);
    pub().CurrentBank = bank;
    std::unique_ptr<QDialog> d(createWindow(u("FrmConsign1")));
    auto* form = dynamic_cast<FrmConsign1*>(d.get());
    ASSERT_TRUE(form);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(form->windowTitle(), u("托收凭证"));
    EXPECT_EQ(form->textOf(u("Lbl_bank")), bank);
    EXPECT_EQ(form->textOf(u("Com_Printer")), LaserVerticalRight);
    EXPECT_EQ(form->findChild<QWidget*>(u("Txt_PayeeBank"))->font().pointSizeF(), 11);

    const QDate today = QDate::currentDate();
    const QString date = QString::number(today.year()) + today.toString(u("MMdd"));
    const auto dateOf = [&](const char* y, const char* m, const char* dd) {
        return form->textOf(u(y)) + form->textOf(u(m)) + form->textOf(u(dd));
    };
    EXPECT_EQ(dateOf("Lbl_Year", "Lbl_Month", "Lbl_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year", "Txt_Month", "Txt_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year1", "Txt_Month1", "Txt_Day1"), date);
    // The picker moves the voucher date alone.
    form->findChild<ui::DatePicker*>(u("DTPicker1"))->setDate(QDate(2025, 3, 5));
    EXPECT_EQ(dateOf("Lbl_Year", "Lbl_Month", "Lbl_Day"), u("20250305"));
    EXPECT_EQ(dateOf("Txt_Year", "Txt_Month", "Txt_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year1", "Txt_Month1", "Txt_Day1"), date);
}

// Names and the capitals split after their characters per line: W characters stay on one line, W + 1
// put the last one on the second, 0 puts everything there; 款项内容 never splits.
TEST_F(Consign1Test, TextsSplitAtTheirCharactersPerLine) {
    const QString type = LaserVerticalLeft;
    markOnly(type);
    setColumn(u("付款人全称每行字数"), 4, type);
    open();
    const auto y = [&](const char* prefix, double down) {
        return engine::layoutToDevice(300, number(u(prefix) + u("与上"), type) + down);
    };
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } cases[] = {{"甲乙丙丁", "甲乙丙丁", ""}, {"甲乙丙丁戊", "甲乙丙丁", "戊"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        combo("Cmb_RemitterFullName")->setText(u(c.name));
        ASSERT_TRUE(w->printVoucher());
        const auto* first = printer.find(u(c.first));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->y, y("付款人全称", 0));
        if (*c.second) {
            const auto* second = printer.find(u(c.second));
            ASSERT_TRUE(second);
            EXPECT_EQ(second->y, y("付款人全称", 4));
        }
    }
    setColumn(u("人民币大写每行字数"), 0, type);
    w.reset();
    open();
    setText("Txt_Money", u("12.5"));
    const QString purpose = QString(40, QChar(0x8D27)); // 40 characters
    setText("Txt_Purpose", purpose);
    ASSERT_TRUE(w->printVoucher());
    const auto* capitals = printer.find(u("壹拾贰元伍角整"));
    ASSERT_TRUE(capitals);
    // All on their second line the capitals would lie on the purpose: they print smaller, 0.4 × that size
    // lower.
    const double size = expectOwnOrFitted(*capitals, 12, printer.dpiY);
    EXPECT_LT(size, 12);
    EXPECT_EQ(capitals->y, y("人民币大写", 0.4 * size));
    EXPECT_EQ(capitals->font.weight, 700);
    const auto* p = printer.find(purpose);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->y, y("款项内容", 0));
    EXPECT_EQ(p->font.height, engine::printFontHeight(10, printer.dpiY));
}
