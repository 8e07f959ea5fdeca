#include "ExpectedProxyPage.h"
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowPlacement.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/entrustment/Frm_shangxiProxy.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

// The settlement letter on fixed rows, opened as its tree node opens it: for 农村信用合作社, on the
// 中国工商银行 rows of shangxi_proxy.
class ShangxiProxyTest : public VoucherWindowTest<Frm_shangxiProxy> {
  protected:
    void SetUp() override {
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    void open() {
        pub().CurrentBank = u("农村信用合作社");
        w = std::make_unique<Frm_shangxiProxy>();
    }
    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    LayoutRows rows() { return {tp, u("shangxi_proxy"), u("开户银行"), u("中国工商银行")}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }

    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        for (const char* t : {"Chk_General", "Check2"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("山西某某煤业有限公司财务部甲乙")); // 15 characters, 14 a line
        combo("Cmb_RemitterAccount")->setText(u("14-0001"));
        setText("Txt_RemitterBank", u("信用社城关分社"));
        setText("Txt_Address1", u("太原市迎泽大街1号"));
        combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_Address2", u("杭州市文三路"));
        setText("Txt_Money", u("12"));
        setText("Txt_Psd", u("8888"));
        combo("Cmb_Purpose")->setText(u("货款"));
        setText("Txt_AppendInfo", u("加急"));
    }
};

TEST_F(ShangxiProxyTest, OpensOnTheIcbcRowInUseAndShowsTheOpeningBank) {
    rows().markOnly(LaserVerticalLeft);
    setColumn(u("付款人地址字体大小"), 13, LaserVerticalLeft);
    open();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w->windowTitle(), u("结算业务委托(申请)书"));
    EXPECT_EQ(text("Lbl_bank"), u("农村信用合作社"));
    EXPECT_EQ(combo("Com_Printer")->currentText(), LaserVerticalLeft);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZL.jpg")));
    EXPECT_EQ(find<QWidget>("Txt_Address1")->font().pointSizeF(), 13);
    EXPECT_EQ(w->findChild<QWidget*>(u("ChK_Lower")), nullptr); // the date is always in digits
    auto* list = combo("Cmb_Position");
    ASSERT_EQ(list->count(), 24);
    EXPECT_EQ(list->itemText(2), u("普通"));
    EXPECT_EQ(list->itemText(7), u("电汇"));
    EXPECT_EQ(list->itemText(14), u("付款人地址"));
    EXPECT_EQ(list->itemText(23), u("附加信息"));
    // The database carries the six rows of 中国工商银行 and no others.
    EXPECT_EQ(tp.count(u("shangxi_proxy")), 6);
    EXPECT_EQ(tp.count(u("shangxi_proxy"), u("开户银行 = '中国工商银行'")), 6);
}

TEST_F(ShangxiProxyTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    tp.exec(u("UPDATE shangxi_proxy SET 状态 = '0'"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过的票据"));
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
}

// The typed amount in capitals: the written-amount rules mend the rows of a bare 0, a 亿 amount with an
// empty 万 group, zero decimals and a leading zero; the 零 between 万 and 仟 stays on this letter.
TEST_F(ShangxiProxyTest, AmountInCapitals) {
    open();
    const char* cases[][2] = {
        {"5", "伍元整"},
        {"0", "零元整"},
        {"105", "壹佰零伍元整"},
        {"1010", "壹仟零壹拾元整"},
        {"10005", "壹万零伍元整"},
        {"100000", "壹拾万元整"},
        {"1000005", "壹佰万零伍元整"},
        {"100010000", "壹亿零壹万元整"},
        {"100000000", "壹亿元整"},
        {"999999999", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
        {"101000", "壹拾万零壹仟元整"},
        {"1001000", "壹佰万零壹仟元整"},
        {"12.", "壹拾贰元整"},
        {"12.5", "壹拾贰元伍角整"},
        {"10.5", "壹拾元零伍角整"},
        {"12.0", "壹拾贰元整"},
        {"0.5", "零伍角整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"10.05", "壹拾元零伍分"},
        {"12.50", "壹拾贰元伍角整"},
        {"12.00", "壹拾贰元整"},
        {"0.00", "零元整"},
        {"0.25", "零贰角伍分"},
        {"0.05", "零伍分"},
        {".05", "零伍分"},
        {"05", "伍元整"},
        {" 10.5", "壹拾元零伍角整"},
        {"99999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    };
    for (const auto& c : cases) {
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
    setText("Txt_Money", u("1.234"));
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("Txt_Money"), u("1.234"));
}

TEST_F(ShangxiProxyTest, NamesAndAccountsFillBankAndAddressAndTheSavesKeepTheAddress) {
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市, 地址) VALUES "
              "('甲''公司', 'A', '农信社城关', '山西', '太原', '迎泽大街1号'), "
              "('甲''公司', 'B', '工行府西', NULL, NULL, NULL)"));
    open();
    combo("Cmb_CheckTakerFullName")->pick(u("甲'公司"));
    EXPECT_EQ(text("Txt_PayeeFullName"), u("甲'公司"));
    EXPECT_EQ(text("Lbl_PayeeAccount"), u("A"));
    EXPECT_EQ(text("Txt_CheckTakerBank"), u("农信社城关"));
    EXPECT_EQ(text("Txt_Address2"), u("迎泽大街1号"));
    combo("Cmb_CheckTakerAccount")->pick(u("B"));
    EXPECT_EQ(text("Txt_CheckTakerBank"), u("工行府西"));
    EXPECT_EQ(text("Txt_Address2"), QString());
    EXPECT_EQ(text("Txt_Address1"), QString()); // the payer's side is its own

    // A payer saved from the letter keeps its address; province and city stay unwritten.
    combo("Cmb_RemitterFullName")->setText(u("乙公司"));
    combo("Cmb_RemitterAccount")->setText(u("9"));
    setText("Txt_RemitterBank", u("信用社"));
    setText("Txt_Address1", u(" 解放路2号 "));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.shown.last().text, u("数据保存成功！"));
    EXPECT_EQ(tp.scalar(u("SELECT 地址 FROM payee WHERE 收款人全称 = '乙公司'")), u("解放路2号"));
    EXPECT_EQ(tp.scalar(u("SELECT 省 IS NULL AND 市 IS NULL FROM payee WHERE 收款人全称 = '乙公司'")),
              u("1"));
    EXPECT_EQ(tp.scalar(u("SELECT 收款人帐号 || 收款人开户银行 FROM payee WHERE 收款人全称 = '乙公司'")),
              u("9信用社"));
    msgs.clear();
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.shown.last().text, u("附言不能为空，请重输！"));
}

// A restore writes the set of the open row's type; 中国工商银行's rows of the other layout table stay.
TEST_F(ShangxiProxyTest, RestoresTheSetOfTheOpenRowsType) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{LaserVerticalCentre, "银行本票与左", 219},  {LaserVerticalCentre, "其它与左", 290},
                 {LaserVerticalLeft, "银行本票与左", 220},    {LaserVerticalLeft, "付款人地址每行字数", 8},
                 {LaserVerticalLeft, "普通与上", 139},        {DotVerticalLeft, "普通与上", 179},
                 {DotVerticalLeft, "付款人地址每行字数", 14}, {DotHorizontalLeft, "日与左", 120.9},
                 {DotHorizontalLeft, "人民币小写间距", 5.4}};
    const QString proxyValue = tp.scalar(u("SELECT group_concat(普通与左) FROM Proxy"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        rows().markOnly(c.type);
        setColumn(u(c.column), 1, c.type);
        setColumn(u("整体与左"), 7, c.type);
        open();
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), 1);
        msgs.clear();
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value);
        EXPECT_DOUBLE_EQ(number(u("整体与左"), c.type), 0);
        EXPECT_EQ(rows().markedType(), c.type);
        w.reset();
    }
    EXPECT_EQ(tp.scalar(u("SELECT group_concat(普通与左) FROM Proxy")), proxyValue);
}

// Opened for 农村信用合作社, a switch, an edit and a restore change 中国工商银行's rows of shangxi_proxy and
// nothing else.
TEST_F(ShangxiProxyTest, OnlyTheIcbcRowsOfItsOwnTableChange) {
    const auto snapshot = [&](const QString& table) {
        return tp.scalar(
            u("SELECT group_concat(开户银行 || 打印机类型 || 状态 || 整体与左, ';') FROM %1").arg(table));
    };
    const QString proxy = snapshot(u("Proxy")), gdxy = snapshot(u("proxy_gd_xy"));
    rows().markOnly(DotHorizontalLeft);
    open();
    msgs.defaultAnswer = ui::Answer::Ok;
    combo("Com_Printer")->pick(LaserVerticalRight);
    EXPECT_EQ(rows().markedType(), LaserVerticalRight);
    combo("Cmb_Position")->pick(u("整体位置调整"));
    find<QLineEdit>("Txt_Left")->setText(u("-2.5"));
    EXPECT_DOUBLE_EQ(number(u("整体与左"), LaserVerticalRight), -2.5);
    combo("Cmb_Position")->pick(u("月"));
    find<QLineEdit>("Txt_up")->setText(u("190"));
    EXPECT_DOUBLE_EQ(number(u("日期与上"), LaserVerticalRight), 190);
    EXPECT_EQ(tp.count(u("shangxi_proxy"), u("开户银行 <> '中国工商银行'")), 0);
    EXPECT_EQ(snapshot(u("Proxy")), proxy);
    EXPECT_EQ(snapshot(u("proxy_gd_xy")), gdxy);
}

TEST_F(ShangxiProxyTest, AdjusterLocksAndShowsTheKindsRows) {
    rows().markOnly(DotHorizontalLeft);
    open();
    auto* list = combo("Cmb_Position");
    list->pick(u("收款人地址"));
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("字体大小"));
    EXPECT_FALSE(find<QWidget>("Txt_Zs")->isHidden());
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("59.5"));
    find<QLineEdit>("Txt_Between")->setText(u("14"));
    EXPECT_DOUBLE_EQ(number(u("收款人地址字体大小"), DotHorizontalLeft), 14);
    EXPECT_EQ(find<QWidget>("Txt_Address2")->font().pointSizeF(), 14);
    list->pick(u("人民币小写"));
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("金额间距"));
    EXPECT_TRUE(find<QWidget>("Txt_Zs")->isHidden());
    list->pick(u("锁定位置调整器"));
    EXPECT_FALSE(find<QLineEdit>("Txt_up")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Txt_Between")->isHidden());
    EXPECT_EQ(find<QLineEdit>("Txt_up")->toolTip(), u("单位为毫米"));
}

// 180 pixels an inch: 6 pixels a layout unit, on the built-in upside-down row.
TEST_F(ShangxiProxyTest, PrintsUpsideDownAtTheWorkedPlaces) {
    printer.dpiX = printer.dpiY = 180;
    rows().markOnly(DotVerticalLeft);
    open();
    fill();
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    const auto& job = printer.lastJob();
    EXPECT_EQ(job.orientation, 2);
    const auto at = [&](int i) { return std::pair{job.texts[i].x, job.texts[i].y}; };
    ASSERT_GE(job.texts.size(), 22);
    EXPECT_EQ(job.texts[0].text, u("√"));
    EXPECT_EQ(at(0), std::pair(996, 1074));
    EXPECT_EQ(job.texts[1].text, u("2012"));
    EXPECT_EQ(at(1), std::pair(1518, 1362));
    const auto* name = printer.find(u("山西某某煤业有限公司财务部甲"));
    ASSERT_TRUE(name);
    EXPECT_EQ(std::pair(name->x, name->y), std::pair(1638, 990));
    // The name runs into what stands beside it and prints smaller; its second line, 966 at its own 10
    // points, comes down by as much (upside down) as 0.4 × the size it prints in puts it.
    const double size = expectOwnOrFitted(*name, 10, 180);
    EXPECT_EQ(printer.find(u("乙"))->y, engine::layoutToDevice(180, 990 / 6.0 - 0.4 * size));
    // The amount 12: the cells from the 分 cell on towards larger x, then the mark.
    int cells = 0;
    while (cells < job.texts.size() && job.texts[cells].text != u("￥"))
        ++cells;
    cells -= 4;
    ASSERT_GE(cells, 0);
    QStringList texts;
    QList<int> xs;
    for (int i = cells; i < cells + 5; ++i) {
        texts << job.texts[i].text;
        xs << job.texts[i].x;
        EXPECT_EQ(job.texts[i].y, 792);
    }
    EXPECT_EQ(texts, (QStringList{u("0"), u("0"), u("2"), u("1"), u("￥")}));
    EXPECT_EQ(xs, (QList<int>{684, 715, 746, 778, 812}));

    // With 整体与左 10 the name and the cells and mark all move 10 units the same way.
    setColumn(u("整体与左"), 10, DotVerticalLeft);
    w.reset();
    open();
    fill();
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.find(u("山西某某煤业有限公司财务部甲"))->x, 1698);
    EXPECT_EQ(printer.find(u("1"))->x, 838);
    EXPECT_EQ(printer.find(u("￥"))->x, 872);
}

// Every item at the row's places, upright and upside down, with an overall offset added to all of them.
TEST_F(ShangxiProxyTest, PrintsEveryItemAtTheRowsPlacesOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalCentre, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        rows().markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, false);
        e.plain("普通", u("√"));
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("02"), e.at(u("月与左"), u("日期与上")));
        e.add(u("05"), e.at(u("日与左"), u("日期与上")));
        e.plain("银行汇票", u("√"));
        e.wrapped("付款人全称", u("山西某某煤业有限公司财务部甲"), u("乙"));
        e.plain("付款人帐号", u("14-0001"));
        e.wrapped("付款人开户行", u("信用社城关分社"), {});
        const bool eightALine = number(u("付款人地址每行字数"), type) == 8;
        e.wrapped("付款人地址", eightALine ? u("太原市迎泽大街1") : u("太原市迎泽大街1号"),
                  eightALine ? u("号") : QString());
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号", u("33001234"));
        e.wrapped("收款人开户行", u("建行西湖支行"), {});
        e.wrapped("收款人地址", u("杭州市文三路"), {});
        e.wrapped("人民币大写", u("壹拾贰元整"), {}, 700);
        e.figures(u("1200"));
        e.plain("支付密码", u("8888"));
        e.plain("附言", u("货款"));
        e.plain("附加信息", u("加急"));
        expectPage(printer, e.texts, rotated);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        w.reset();
    }
}

TEST_F(ShangxiProxyTest, HistoryRowAfterThePage) {
    open();
    fill();
    tick("Chk_General")->setSet(false);
    tick("Chk_Urgency")->setSet(true);
    ASSERT_TRUE(w->printVoucher());
    ASSERT_EQ(tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) { return tp.scalar(u("SELECT \"%1\" FROM ProxyInfo").arg(u(c))); };
    EXPECT_EQ(value("开户银行"), u("农村信用合作社"));
    EXPECT_EQ(value("类型"), u("加急"));
    EXPECT_EQ(value("日期"), u("20120205"));
    EXPECT_EQ(value("汇款人全称"), u("山西某某煤业有限公司财务部甲乙"));
    EXPECT_EQ(value("汇款人帐号"), u("14-0001"));
    EXPECT_EQ(value("汇出行名称"), u("信用社城关分社"));
    EXPECT_EQ(value("汇出地点"), u("太原市迎泽大街1号"));
    EXPECT_EQ(value("收款人全称"), u("杭州某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("33001234"));
    EXPECT_EQ(value("汇入行名称"), u("建行西湖支行"));
    EXPECT_EQ(value("汇入地点"), u("杭州市文三路"));
    EXPECT_EQ(value("金额"), u("12"));
    EXPECT_EQ(value("支付密码"), QString()); // printed, never stored
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    EXPECT_EQ(tp.scalar(u("SELECT 号码 IS NULL FROM ProxyInfo")), u("1"));
    // Both kinds ticked, or neither: 普通. Without an amount the row stores 0.
    tick("Chk_General")->setSet(true);
    setText("Txt_Money", QString());
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(tp.scalar(u("SELECT 类型 || 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u("普通0"));
    tick("Chk_General")->setSet(false);
    tick("Chk_Urgency")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(tp.scalar(u("SELECT 类型 FROM ProxyInfo ORDER BY 序号 DESC")), u("普通"));
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 3);
}

// The tree's node opens the letter modal beside the picture pane, for 农村信用合作社.
TEST_F(ShangxiProxyTest, TreeNodeOpensTheLetterForTheRuralCreditCooperative) {
    QString seenBank;
    QPoint seenPos;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<Frm_shangxiProxy*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenPos = d->pos();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("wz199"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, u("农村信用合作社"));
    EXPECT_EQ(seenPos, QPoint(tw(2530), tw(240)));
}
