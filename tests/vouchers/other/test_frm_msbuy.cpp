#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/other/FeeFixture.h"
#include "vouchers/other/Frm_MSbuy.h"

using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;
using engine::LaserVerticalLeft;
using engine::LaserVerticalRight;

namespace {

const QString kBank = u("中国民生银行");

// The 44 position columns of the purchase form's rows with the one default layout, in the order a
// restore writes them.
QList<QPair<QString, double>> defaults() {
    QList<QPair<QString, double>> d = {
        {u("整体与上"), 0},   {u("整体与左"), 0},   {u("日期与上"), 21.6},     {u("年与左"), 175.2},
        {u("月与左"), 193.2}, {u("日与左"), 205.2}, {u("客户全称与上"), 28.8}, {u("客户全称与左"), 26.4},
        {u("帐号与上"), 36},  {u("帐号与左"), 26.4}};
    const double tops[4] = {52.8, 60, 67.2, 74.4};
    const std::pair<const char*, double> columns[] = {
        {"凭证种类", 26.4}, {"数量(份)", 73.2}, {"起始号码", 110.4}, {"终止号码", 164.4}};
    for (const auto& [prefix, left] : columns)
        for (int row = 0; row < 4; ++row) {
            const QString p = u(prefix) + QString::number(row + 1);
            d << qMakePair(p + u("与上"), tops[row]) << qMakePair(p + u("与左"), left);
        }
    d << qMakePair(u("备注与上"), 88.8) << qMakePair(u("备注与左"), 26.4);
    return d;
}

} // namespace

class PurchaseTest : public PayingUnitTest<Frm_MSbuy> {
  protected:
    PurchaseTest() : PayingUnitTest(kBank, u("ms_buy")) {}
};

TEST_F(PurchaseTest, TableRowsAndRestoreHoldTheOneDefaultLayout) {
    const auto d = defaults();
    ASSERT_EQ(d.size(), 44);
    // 47 columns, the half-width parentheses kept.
    EXPECT_EQ(tp.scalar(u("select count(*) from pragma_table_info('ms_buy')")), u("47"));
    EXPECT_EQ(tp.count(u("ms_buy"), u("开户银行 = ?"), {kBank}), 6);
    EXPECT_EQ(rows().markedType(), DotHorizontalLeft);
    for (const QString& type : engine::printerTypeTexts())
        for (const auto& [column, value] : d)
            EXPECT_DOUBLE_EQ(number(column, type), value)
                << type.toStdString() << " " << column.toStdString();

    for (const QString& type : {DotVerticalLeft, LaserVerticalCentre})
        expectRestoreWrites(d, type);
    EXPECT_DOUBLE_EQ(number(u("年与左"), LaserVerticalRight), 175.2);
}

TEST_F(PurchaseTest, EveryAdjusterItemEditsItsOwnColumns) {
    expectEveryItemShowsItsColumns(defaults(), 24);

    choose(u("数量(份)2"));
    type("Txt_Left", u("35"));
    EXPECT_DOUBLE_EQ(number(u("数量(份)2与左")), 35);
    choose(u("月"));
    type("Txt_up", u("20"));
    EXPECT_DOUBLE_EQ(number(u("日期与上")), 20);
    type("Txt_up", u("12.3"));
    type("Txt_up", u("12.36"));
    EXPECT_EQ(shown("Txt_up"), u("12.4"));
    EXPECT_DOUBLE_EQ(number(u("日期与上")), 12.4);
    type("Txt_up", u("12.25"));
    EXPECT_EQ(shown("Txt_up"), u("12.2"));
    EXPECT_DOUBLE_EQ(number(u("日期与上")), 12.2);
    choose(u("锁定位置调整器"));
    EXPECT_FALSE(find<QWidget>("Txt_up")->isEnabled());
    EXPECT_EQ(w->positionItem(), u("月"));
}

TEST_F(PurchaseTest, LoadListsTheCustomersAndSwitchMovesTheMark) {
    tp.exec(
        u("insert into payee (收款人全称, 收款人帐号) values ('甲单位', null), ('甲单位', '62'), ('', '9')"));
    rows().markOnly(LaserVerticalLeft);
    open();
    EXPECT_EQ(w->windowTitle(), u("空白凭证购买单"));
    EXPECT_EQ(shown("Lbl_bank"), kBank);
    EXPECT_EQ(shown("Com_Printer"), LaserVerticalLeft);
    EXPECT_EQ(shown("Cmd_Taker"), u("保存客户全称"));
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), QStringList{u("甲单位")});
    combo("Cmb_RemitterFullName")->pick(u("甲单位"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), u("甲单位"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QString());
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList{u("62")});

    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(InkjetVerticalRight);
    EXPECT_EQ(rows().markedType(), InkjetVerticalRight);
    EXPECT_EQ(tp.count(u("ms_buy"), u("状态 = '1'")), 1);

    // Saving: the empty name is refused with the paying unit's words; a name is stored trimmed.
    type("Cmb_RemitterFullName", QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("缴款单位全称不能为空，请重输！"));
    type("Cmb_RemitterFullName", u("   "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("缴款单位全称不能为空，请重输！"));
    // The duplicate test sees the name as it would be stored.
    type("Cmb_RemitterFullName", u(" 甲单位"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(u("payee")), 3);
    type("Cmb_RemitterFullName", u("乙单位 "));
    type("Cmb_RemitterAccount", QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(tp.count(u("payee"), u("收款人全称 = '乙单位' and 收款人帐号 = ''")), 1);
}

TEST_F(PurchaseTest, WithoutAMarkedRowNothingNeedingOneRuns) {
    tp.exec(u("update ms_buy set 状态 = '0'"));
    open();
    EXPECT_EQ(msgs.last(), u("上次没有使用过单据"));
    EXPECT_EQ(shown("Com_Printer"), DotHorizontalLeft);
    EXPECT_FALSE(find<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Cmb_Position")->isEnabled());
}

class PurchasePrint : public PurchaseTest {
  protected:
    const char* kColumns[4][2] = {{"Txt_type", "凭证种类"},
                                  {"Txt_num", "数量(份)"},
                                  {"Txt_begin", "起始号码"},
                                  {"Txt_end", "终止号码"}};
    QString cell(int column, int row) const {
        const char* samples[] = {"转账支票", "25", "00012301", "00012325"};
        return u(samples[column]) + QString(QChar(u'A' + row));
    }
    void fill() {
        type("txt_Year", u("2024"));
        type("txt_Month", u("03"));
        type("txt_Day", u("05"));
        type("Cmb_RemitterFullName", u("戊方单位"));
        type("Cmb_RemitterAccount", u("6222001"));
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                type(u(kColumns[c][0]) + QString::number(r + 1), cell(c, r));
        type("Txt_backup", u("购空白凭证"));
    }
    // Every text at its columns plus the overall offset, at the same point upright and turned.
    QList<ExpectedText> page(const QString& type, bool date) {
        const auto v = [&](const QString& c) { return number(c, type); };
        const double ox = v(u("整体与左")), oy = v(u("整体与上"));
        const auto at = [&](const QString& text, const QString& prefix, const QString& top = {}) {
            return ExpectedText{text, ox + v(prefix + u("与左")),
                                oy + v(top.isEmpty() ? prefix + u("与上") : top), 10, 0};
        };
        QList<ExpectedText> e;
        if (date)
            e << at(u("2024"), u("年"), u("日期与上")) << at(u("03"), u("月"), u("日期与上"))
              << at(u("05"), u("日"), u("日期与上"));
        e << at(u("戊方单位"), u("客户全称")) << at(u("6222001"), u("帐号"));
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                e << at(cell(c, r), u(kColumns[c][1]) + QString::number(r + 1));
        e << at(u("购空白凭证"), u("备注"));
        return e;
    }
};

TEST_F(PurchasePrint, TwentyTwoItemsOrNineteenWithoutTheDate) {
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalRight, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        setColumn(u("整体与左"), 3, type);
        setColumn(u("整体与上"), -2, type);
        open();
        fill();
        click("Img_Print");
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        EXPECT_EQ(printer.lastJob().texts.size(), 22);
        expectPage(printer, page(type, true), isTurned(type));
        EXPECT_EQ(printer.lastJob().fontsCreated, 1);
        tick("Chk_Date")->click();
        click("Img_Print");
        EXPECT_EQ(printer.lastJob().texts.size(), 19);
        expectPage(printer, page(type, false), isTurned(type));
        EXPECT_TRUE(msgs.shown.isEmpty());
    }
}

TEST_F(PurchasePrint, WorkedNumbers) {
    setColumn(u("整体与左"), 10);
    setColumn(u("客户全称与左"), 20);
    setColumn(u("帐号与左"), 2.25);
    printer.dpiX = printer.dpiY = 600;
    open();
    fill();
    click("Img_Print");
    const auto* name = printer.find(u("戊方单位"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 600);
    EXPECT_EQ(name->font.height, -83);

    printer.dpiX = printer.dpiY = 300;
    click("Img_Print");
    const auto* account = printer.find(u("6222001"));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->x, 122); // 12.25 units: 122.5 to the even neighbour
    EXPECT_EQ(account->font.height, -42);
}
