#include "ExpectedProxyPage.h"
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/entrustment/FrmXHproxy.h"
#include "vouchers/entrustment/FrmXiAnProxy.h"
#include "vouchers/entrustment/Frmproxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

// Both settlement letters over a temporary database, on the shared 中国工商银行 rows of Proxy.
template <class Window> class SettlementProxyTest : public VoucherWindowTest<Window> {
  protected:
    using Base = VoucherWindowTest<Window>;
    using Base::printer;
    using Base::tp;
    using Base::w;
    const QString rowsBank = u("中国工商银行");

    static QString openingBank() {
        return std::is_same_v<Window, FrmXiAnProxy> ? u("西安市商业银行") : u("江苏兴化农村合作银行");
    }
    void SetUp() override {
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
        // The inkjet set puts the 其他 tick on the remitter's name: those pages print all the same.
        printEvenOverOthers(this->msgs);
    }
    void open() {
        pub().CurrentBank = openingBank();
        w = std::make_unique<Window>();
    }
    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    LayoutRows rows() { return {tp, u("Proxy"), u("开户银行"), rowsBank}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }

    void fill() {
        this->template find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        for (const char* t : {"Check4", "Check7", "Chk_Urgency"})
            this->tick(t)->setSet(true);
        this->combo("Cmb_RemitterFullName")
            ->setText(u("西安某某五金制品有限公司财务部甲乙丙丁戊己")); // 21 characters, 20 a line
        this->combo("Cmb_RemitterAccount")->setText(u("61-123456789"));
        setText("Txt_RemitterBank", u("工行雁塔支行"));
        this->combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        this->combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_ProvinceIn", u("浙江"));
        setText("Txt_CityIn", u("杭州"));
        setText("Txt_CheckCode", u("No.7"));
        setText("Txt_Money", u("1234.5"));
        setText("Txt_Psd", u("8888-1234"));
        this->combo("Cmb_Purpose")->setText(u("货款"));
    }

    // The filled letter in print order at the places of the row of `type`; upside down the overall offset
    // is taken away from every item.
    QList<ExpectedText> expected(const QString& type, bool rotated) {
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, true);
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("02"), e.at(u("月与左"), u("日期与上")));
        e.add(u("05"), e.at(u("日与左"), u("日期与上")));
        e.plain("沪A", u("No.7"));
        for (const char* t : {"本票申请书", "其他", "加急"})
            e.plain(t, u("√"));
        e.wrapped("汇款人全称", u("西安某某五金制品有限公司财务部甲乙丙丁戊"), u("己"));
        e.plain("汇款人帐号", u("61-123456789"));
        e.wrapped("汇出银行名称", u("工行雁塔支行"), {});
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号", u("33001234"));
        e.plain("汇入地点省", u("浙江"));
        e.wrapped("汇入地点县", u("杭州"), {});
        e.wrapped("汇入银行名称", u("建行西湖支行"), {});
        e.wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        e.figures(u("123450"));
        e.plain("支付密码", u("8888-1234"));
        e.plain("用途", u("货款"));
        return e.texts;
    }
};

using Windows = ::testing::Types<FrmXiAnProxy, FrmXHproxy>;
TYPED_TEST_SUITE(SettlementProxyTest, Windows);

TYPED_TEST(SettlementProxyTest, OpensOnTheIcbcRowInUseAndShowsTheOpeningBank) {
    this->rows().markOnly(LaserVerticalLeft);
    this->open();
    EXPECT_TRUE(this->msgs.shown.isEmpty());
    const QString caption =
        std::is_same_v<TypeParam, FrmXiAnProxy> ? u("编辑打印结算业务委托书") : u("编辑打印结算业务申请书");
    EXPECT_EQ(this->w->windowTitle(), caption);
    EXPECT_EQ(this->text("Lbl_bank"), this->openingBank());
    EXPECT_EQ(this->combo("Com_Printer")->currentText(), LaserVerticalLeft);
    auto* list = this->combo("Cmb_Position");
    ASSERT_EQ(list->count(), 24);
    EXPECT_EQ(list->itemText(5), u("编号"));
    EXPECT_EQ(list->itemText(9), u("其他"));
    EXPECT_EQ(list->itemText(23), u("附加信息及用途"));
}

TYPED_TEST(SettlementProxyTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    this->tp.exec(u("UPDATE Proxy SET 状态 = '0' WHERE 开户银行 = '中国工商银行'"));
    this->open();
    ASSERT_EQ(this->msgs.shown.size(), 1);
    EXPECT_EQ(this->msgs.shown[0].text, u("上次没有使用过业务委托书"));
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(this->template find<QWidget>(c)->isEnabled()) << c;
}

TYPED_TEST(SettlementProxyTest, AmountInCapitals) {
    this->open();
    const char* cases[][2] = {
        {"05", "伍元整"},
        {"05.5", "伍元伍角整"},
        {"12.50", "壹拾贰元伍角整"},
        {"0", "零元整"},
        {".05", "零伍分"},
        {"100000000", "壹亿元整"},
        {"100001000", "壹亿零壹仟元整"},
        {"12.00", "壹拾贰元整"},
        {"12.", "壹拾贰元整"},
    };
    for (const auto& c : cases) {
        this->setText("Txt_Money", QString());
        this->setText("Txt_Money", u(c[0]));
        EXPECT_EQ(this->text("Lbl_Money"), u(c[1])) << c[0];
    }
    this->msgs.clear();
    this->setText("Txt_Money", u("-5"));
    afterEvents();
    EXPECT_EQ(this->msgs.shown.size(), 1);
    EXPECT_EQ(this->text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(this->template find<ui::PostInput>("PostInput_Money")->value(), 0);
}

// The number and the payee's account read "左边距" on the two left-guided types; every other choice, and
// those two on other types, "与左". Choosing writes nothing.
TYPED_TEST(SettlementProxyTest, LeftBoxCaptionFollowsTheItemAndTheRowsType) {
    struct {
        QString type;
        const char* item;
        const char* caption;
    } cases[] = {{DotHorizontalLeft, "编号", "左边距"},     {DotHorizontalLeft, "收款人帐号", "左边距"},
                 {DotHorizontalLeft, "委托人帐号", "与左"}, {LaserVerticalCentre, "编号", "左边距"},
                 {LaserVerticalLeft, "编号", "与左"},       {DotVerticalLeft, "收款人帐号", "与左"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.item);
        this->rows().markOnly(c.type);
        this->setColumn(u("沪A与左"), 4.65, c.type);
        this->open();
        this->combo("Cmb_Position")->pick(u(c.item));
        EXPECT_EQ(this->template find<QLabel>("Lbl_left")->text(), u(c.caption));
        this->combo("Cmb_Position")->pick(u("年"));
        EXPECT_EQ(this->template find<QLabel>("Lbl_left")->text(), u("与左"));
        EXPECT_DOUBLE_EQ(this->number(u("沪A与左"), c.type), 4.65);
        this->w.reset();
    }
}

// A double click on the picture chooses the whole-voucher entry, a click the lock; an edit then goes to
// the overall offset, never to the item chosen before.
TYPED_TEST(SettlementProxyTest, PictureClicksChooseTheOverallEntryOrTheLock) {
    this->rows().markOnly(DotHorizontalLeft);
    this->open();
    auto* list = this->combo("Cmb_Position");
    list->pick(u("支付密码"));
    const double password = this->number(u("支付密码与左"), DotHorizontalLeft);
    QWidget* picture = this->w->control(u("Pic_Check"));
    QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(list->currentText(), u("整体位置调整"));
    this->setText("Txt_Left", u("3"));
    EXPECT_DOUBLE_EQ(this->number(u("整体与左"), DotHorizontalLeft), 3);
    EXPECT_DOUBLE_EQ(this->number(u("支付密码与左"), DotHorizontalLeft), password);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(list->currentText(), u("锁定位置调整器"));
    EXPECT_FALSE(this->template find<QLineEdit>("Txt_Left")->isEnabled());
}

// A fresh database starts the columns only these letters print from their sets; the entrustment letter's
// own columns keep its values.
TYPED_TEST(SettlementProxyTest, FreshRowsHoldTheFillValuesBesideTheLettersOwn) {
    EXPECT_DOUBLE_EQ(this->number(u("其他与左"), DotHorizontalLeft), 113);
    EXPECT_DOUBLE_EQ(this->number(u("其他与上"), DotHorizontalLeft), 19);
    EXPECT_DOUBLE_EQ(this->number(u("其他与左"), LaserVerticalRight), 230);
    EXPECT_DOUBLE_EQ(this->number(u("其他与上"), LaserVerticalRight), 89);
    EXPECT_DOUBLE_EQ(this->number(u("其他与上"), InkjetVerticalRight), 218);
    // Columns the entrustment letter writes keep its values.
    EXPECT_DOUBLE_EQ(this->number(u("日期与上"), DotHorizontalLeft), 9);
    EXPECT_DOUBLE_EQ(this->number(u("沪A与左"), DotHorizontalLeft), 155);
}

// A restore writes the set of the open row's type into the shared row and leaves the columns only the
// entrustment letter uses alone.
TYPED_TEST(SettlementProxyTest, RestoreWritesTheSetAndLeavesTheLettersOwnColumns) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{LaserVerticalRight, "日期与上", 98},   {LaserVerticalRight, "沪A与左", 166},
                 {LaserVerticalRight, "沪A与上", 98},    {LaserVerticalRight, "用途与上", 31},
                 {DotHorizontalLeft, "日期与上", 9.7},   {DotHorizontalLeft, "人民币小写与左", 186.7},
                 {DotHorizontalLeft, "其他与左", 113},   {DotVerticalLeft, "用途与上", 160},
                 {InkjetVerticalRight, "用途与上", 162}, {InkjetVerticalRight, "日与左", 94.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        this->rows().markOnly(c.type);
        this->setColumn(u(c.column), 1, c.type);
        this->setColumn(u("整体与左"), 7, c.type);
        this->setColumn(u("附加信息及用途与上"), 1, c.type); // the entrustment letter's own
        this->setColumn(u("其它与左"), 1, c.type);
        this->open();
        this->msgs.clear();
        this->msgs.answers = {ui::Answer::Cancel};
        this->click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(this->number(u(c.column), c.type), 1);
        this->msgs.clear();
        this->click("Cmd_Hui");
        ASSERT_EQ(this->msgs.shown.size(), 1);
        EXPECT_EQ(this->msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(this->number(u(c.column), c.type), c.value);
        EXPECT_DOUBLE_EQ(this->number(u("整体与左"), c.type), 0);
        EXPECT_DOUBLE_EQ(this->number(u("附加信息及用途与上"), c.type), 1);
        EXPECT_DOUBLE_EQ(this->number(u("其它与左"), c.type), 1);
        EXPECT_EQ(this->rows().markedType(), c.type);
        this->w.reset();
    }
    // The dot-matrix sets leave the number's columns alone.
    this->rows().markOnly(DotHorizontalLeft);
    this->setColumn(u("沪A与上"), 42, DotHorizontalLeft);
    this->open();
    this->click("Cmd_Hui");
    EXPECT_DOUBLE_EQ(this->number(u("沪A与上"), DotHorizontalLeft), 42);
}

// A switch here marks the row the entrustment letter opens next.
TYPED_TEST(SettlementProxyTest, SwitchIsWhatTheEntrustmentLetterOpensNext) {
    this->rows().markOnly(DotHorizontalLeft);
    this->open();
    this->msgs.defaultAnswer = ui::Answer::Ok;
    this->combo("Com_Printer")->pick(LaserVerticalCentre);
    EXPECT_EQ(this->rows().markedType(), LaserVerticalCentre);
    this->w.reset();
    pub().CurrentBank = u("中国工商银行");
    Frmproxy letter;
    EXPECT_EQ(letter.findChild<ui::ComboBox*>(u("Com_Printer"))->currentText(), LaserVerticalCentre);
}

// 600 pixels an inch: 20 pixels a layout unit. Upright the overall offset is added, upside down it is
// taken away from every item.
TYPED_TEST(SettlementProxyTest, PrintsEveryItemAtTheRowsPlacesOnBothFeeds) {
    this->printer.dpiX = this->printer.dpiY = 600;
    printEvenOffPaper(this->msgs); // the laser row runs the twenty-character applicant past the edge
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalRight, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        this->rows().markOnly(type);
        this->setColumn(u("整体与左"), 5, type);
        this->setColumn(u("整体与上"), 3, type);
        this->printer.jobs.clear();
        this->open();
        this->fill();
        this->msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(this->w->printVoucher());
        expectPage(this->printer, this->expected(type, rotated), rotated);
        EXPECT_EQ(this->tp.count(u("ProxyInfo")), 0);
        this->w.reset();
    }
    // 支付密码与左 138 with 整体与左 5 on the horizontal dot-matrix row: 143 units, pixel 2860.
    this->rows().markOnly(DotHorizontalLeft);
    this->setColumn(u("支付密码与左"), 138, DotHorizontalLeft);
    this->open();
    this->fill();
    this->msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(this->w->printVoucher());
    EXPECT_EQ(this->printer.find(u("8888-1234"))->x, 2860);
    EXPECT_EQ(this->printer.find(u("8888-1234"))->font.height, -83);
}

TYPED_TEST(SettlementProxyTest, HistoryRowAfterThePage) {
    this->open();
    this->fill();
    this->setText("Txt_Money", u("12.00"));
    ASSERT_TRUE(this->w->printVoucher());
    ASSERT_EQ(this->tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) {
        return this->tp.scalar(u("SELECT \"%1\" FROM ProxyInfo").arg(u(c)));
    };
    EXPECT_EQ(value("开户银行"), this->openingBank());
    EXPECT_EQ(value("号码"), u("No.7"));
    EXPECT_EQ(value("类型"), u("加急"));
    EXPECT_EQ(value("日期"), u("20120205"));
    EXPECT_EQ(value("汇款人全称"), u("西安某某五金制品有限公司财务部甲乙丙丁戊己"));
    EXPECT_EQ(value("汇款人帐号"), u("61-123456789"));
    EXPECT_EQ(value("汇出地点"), QString()); // not on these forms
    EXPECT_EQ(value("汇出行名称"), u("工行雁塔支行"));
    EXPECT_EQ(value("收款人全称"), u("杭州某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("33001234"));
    EXPECT_EQ(value("汇入地点"), u("浙江杭州"));
    EXPECT_EQ(value("汇入行名称"), u("建行西湖支行"));
    EXPECT_EQ(value("金额"), u("12.00"));
    EXPECT_EQ(value("支付密码"), QString());
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    // Without an amount the row stores 0; a cancelled question stores nothing.
    this->setText("Txt_Money", QString());
    ASSERT_TRUE(this->w->printVoucher());
    EXPECT_EQ(this->tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u("0"));
    this->msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(this->w->printVoucher());
    EXPECT_EQ(this->tp.count(u("ProxyInfo")), 2);
}

// The remitter has no place on these forms: picking one fills its bank alone, and saving one leaves its
// province and city unset. Both parties are rows of one table, so a name stored on one side is refused on
// the other.
TYPED_TEST(SettlementProxyTest, RemitterHasNoPlaceAndBothSidesShareOneTable) {
    this->tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES ('甲公司', "
                    "'111', '工行', '江苏', '南京')"));
    this->open();
    this->setText("Txt_ProvinceIn", u("浙江"));
    this->setText("Txt_CityIn", u("杭州"));
    this->combo("Cmb_RemitterFullName")->pick(u("甲公司"));
    EXPECT_EQ(this->text("Lbl_RemitterAccount"), u("111"));
    EXPECT_EQ(this->text("Txt_RemitterBank"), u("工行"));
    EXPECT_EQ(this->text("Txt_ProvinceIn") + this->text("Txt_CityIn"), u("浙江杭州"));
    this->combo("Cmb_CheckTakerFullName")->pick(u("甲公司"));
    EXPECT_EQ(this->text("Txt_CheckTakerBank") + this->text("Txt_ProvinceIn") + this->text("Txt_CityIn"),
              u("工行江苏南京"));

    this->combo("Cmb_RemitterFullName")->setText(u(" 乙公司 "));
    this->combo("Cmb_RemitterAccount")->setText(u("222"));
    this->setText("Txt_RemitterBank", u("建行"));
    this->msgs.clear();
    this->click("Cmd_Payee");
    EXPECT_EQ(this->msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(
        this->tp.count(u("payee"), u("收款人全称 = '乙公司' AND 收款人帐号 = '222' AND 收款人开户银行 = "
                                     "'建行' AND 省 IS NULL AND 市 IS NULL")),
        1);
    this->combo("Cmb_CheckTakerFullName")->setText(u("乙公司"));
    this->click("Cmd_Taker");
    EXPECT_EQ(this->msgs.last(), u("数据已存在，不能再保存！"));
    this->combo("Cmb_RemitterFullName")->setText(QString());
    this->click("Cmd_Payee");
    EXPECT_EQ(this->msgs.last(), u("汇款人全称不能为空，请重输！"));
    this->combo("Cmb_Purpose")->setText(QString());
    this->click("Cmd_Purpose");
    EXPECT_EQ(this->msgs.last(), u("用途不能为空，请重输！"));
}

// A tick's guide lines start at its own box and the figures' at the amount control; they run left only on
// the two left-fed types.
TYPED_TEST(SettlementProxyTest, GuideLinesStartAtTheTickBoxAndTheAmountControl) {
    for (const QString& type : {LaserVerticalCentre, LaserVerticalLeft}) {
        SCOPED_TRACE(type.toStdString());
        this->rows().markOnly(type);
        this->open();
        for (const auto& [item, box] : {std::pair{"电汇", "Check1"}, {"人民币小写", "PostInput_Money"}}) {
            this->combo("Cmb_Position")->pick(u(item));
            EXPECT_EQ(this->w->previewGuideLines().corner, this->template find<QWidget>(box)->pos());
            EXPECT_EQ(this->w->previewGuideLines().toRight, type == LaserVerticalLeft);
        }
        this->w.reset();
    }
}

// The worked places at 360 pixels an inch (12 a layout unit): the year and the figures of 1234 with the
// mark 0.6 units beyond the last cell, upright and turned; the overall offset moves the turned figures
// the other way.
TYPED_TEST(SettlementProxyTest, WorkedPlacesOfTheDateAndTheFigures) {
    this->printer.dpiX = this->printer.dpiY = 360;
    struct {
        QString type;
        double overallLeft, overallTop;
        QPoint year;
        QList<int> figures; // the 分 figure first, then the mark
    } cases[] = {
        {DotHorizontalLeft, 5, -2, {1260, 216}, {2460, 2406, 2352, 2298, 2244, 2190, 2129}},
        {DotVerticalLeft, 5, -2, {1140, 264}, {2340, 2394, 2448, 2502, 2556, 2610, 2671}},
        {InkjetVerticalRight, 0, 0, {1200, 240}, {2400, 2454, 2508, 2562, 2616, 2670, 2731}},
        {LaserVerticalLeft, 0, 0, {1200, 240}, {2400, 2346, 2292, 2238, 2184, 2130, 2069}},
        {InkjetVerticalRight, 10, 0, {1080, 240}, {2280, 2334, 2388, 2442, 2496, 2550, 2611}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + std::to_string(c.overallLeft));
        this->rows().markOnly(c.type);
        for (const auto& [column, value] : {std::pair{"整体与左", c.overallLeft},
                                            {"整体与上", c.overallTop},
                                            {"年与左", 100.0},
                                            {"日期与上", 20.0},
                                            {"人民币小写与左", 200.0},
                                            {"人民币小写与上", 60.0},
                                            {"人民币小写间距", 4.5}})
            this->setColumn(u(column), value, c.type);
        this->open();
        this->template find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        this->setText("Txt_Money", u("1234"));
        this->msgs.answers = {ui::Answer::Cancel};
        this->printer.jobs.clear();
        ASSERT_TRUE(this->w->printVoucher());
        const auto* year = this->printer.find(u("2012"));
        ASSERT_TRUE(year);
        EXPECT_EQ(QPoint(year->x, year->y), c.year);
        QList<int> xs;
        for (const char* t : {"0", "0", "4", "3", "2", "1", "￥"}) {
            for (const auto& text : this->printer.lastJob().texts)
                if (text.text == u(t) && !xs.contains(text.x) && std::abs(text.y - year->y) > 100) {
                    xs << text.x;
                    break;
                }
        }
        EXPECT_EQ(xs, c.figures);
        this->w.reset();
    }
}
