#include "ProxyFixture.h"

#include "ExpectedProxyPage.h"

using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;

class ProxyPrintTest : public ProxyTest {
  protected:
    void SetUp() override {
        ProxyTest::SetUp();
        // A payee's city of nine characters is longer at every size than its place before the county, and
        // the inkjet set puts the further details on the purpose: those pages print all the same.
        printEvenOverOthers(msgs);
    }
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 7));
        for (const char* t : {"Check1", "Check5", "Chk_Urgency"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("北京某某科技有限公司财务部甲乙丙丁戊己庚辛")); // 21 characters, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("6222000011112222"));
        setText("Txt_RemitterBank", u("工行海淀支行"));
        setText("Txt_Province", u("北京"));
        setText("Txt_City", u("北京"));
        setText("Txt_county1", u("海淀区"));
        combo("Cmb_CheckTakerFullName")->setText(u("上海某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("31001234"));
        setText("Txt_CheckTakerBank", u("建行浦东支行"));
        setText("Txt_ProvinceIn", u("上海"));
        setText("Txt_CityIn", u("上海市浦东新区张江")); // 9 characters, 8 a line
        setText("Txt_county2", u("浦东"));
        setText("Txt_Money", u("1234.5"));
        setText("Txt_Psd", u("8888-1234"));
        setText("Txt_Sign", u("张三"));
        combo("Cmb_Purpose")->setText(u("货款"));
        setText("Txt_AppendInfo", u("合同号123"));
    }

    // Every text of the filled letter, in print order, at the places the row of `type` gives. Turned,
    // only what an item adds to its own place changes direction; the places and the whole-letter
    // offset stay as upright.
    QList<ExpectedText> expected(const QString& type, bool rotated) {
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, false);
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("03"), e.at(u("月与左"), u("日期与上")));
        e.add(u("07"), e.at(u("日与左"), u("日期与上")));
        e.plain("电汇", u("√"));
        e.plain("其它", u("√"));
        e.plain("加急", u("√"));
        e.wrapped("汇款人全称", u("北京某某科技有限公司财务部甲乙丙丁戊己庚"), u("辛"));
        e.plain("汇款人帐号", u("6222000011112222"));
        e.plain("汇出地点省", u("北京"));
        e.wrapped("汇出地点市", u("北京"), {});
        e.wrapped("汇出地点县", u("海淀区"), {});
        e.wrapped("汇出银行名称", u("工行海淀支行"), {});
        e.wrapped("收款人全称", u("上海某某贸易有限公司"), {});
        e.plain("收款人帐号", u("31001234"));
        e.plain("汇入地点省", u("上海"));
        e.wrapped("汇入地点市", u("上海市浦东新区张"), u("江"));
        e.wrapped("汇入地点县", u("浦东"), {});
        e.wrapped("汇入银行名称", u("建行浦东支行"), {});
        e.wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        e.figures(u("123450"));
        e.plain("支付密码", u("8888-1234"));
        e.plain("加急签字", u("张三"));
        e.plain("用途", u("货款"));
        e.plain("附加信息及用途", u("合同号123"));
        return e.texts;
    }
};

TEST_F(ProxyPrintTest, UprightTypesPrintEveryFieldAtTheSeededRow) {
    printEvenOffPaper(msgs); // the laser row runs the twenty-character remitter past the paper's edge
    for (const QString& type : {DotHorizontalLeft, LaserVerticalCentre}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        printer.jobs.clear();
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type, false), false);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        EXPECT_EQ(tp.count(u("ProxyInfo")), 0);
        w.reset();
    }
}

TEST_F(ProxyPrintTest, RotatedTypesTurnOnlyWhatAnItemAddsToItsPlace) {
    for (const QString& type : {DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        printer.jobs.clear();
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type, true), true);
        EXPECT_EQ(printer.lastJob().orientation, 2);
        w.reset();
    }
}

// 600 pixels an inch: 20 pixels a layout unit.
TEST_F(ProxyPrintTest, AmountCellsAndMarkOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    struct {
        QString type;
        int cells[4];
        int mark;
    } cases[] = {{DotHorizontalLeft, {3000, 2900, 2800, 2700}, 2588},
                 {DotVerticalLeft, {3000, 3100, 3200, 3300}, 3412}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        markOnly(c.type);
        setColumn(u("整体与左"), 0, c.type);
        setColumn(u("人民币小写与左"), 150, c.type);
        setColumn(u("人民币小写间距"), 5, c.type);
        open();
        msgs.defaultAnswer = ui::Answer::Cancel;
        for (const char* amount : {"12", "12.3", "12.34", ".5"}) {
            printer.jobs.clear();
            setText("Txt_Money", u(amount));
            ASSERT_TRUE(w->printVoucher());
            const auto& texts = printer.lastJob().texts;
            int i = 0;
            while (i < texts.size() && texts[i].x != c.cells[0])
                ++i;
            const QString cells = u(amount) == u("12")   ? u("1200")
                                  : u(amount) == u(".5") ? u("50")
                                                         : u(amount).remove(u(".")).leftJustified(4, u'0');
            const int n = int(cells.size());
            ASSERT_LE(i + n + 1, texts.size()) << amount;
            for (int k = 0; k < n; ++k) {
                EXPECT_EQ(texts[i + k].x, c.cells[k]) << amount;
                EXPECT_EQ(texts[i + k].text, cells.mid(n - 1 - k, 1)) << amount;
            }
            EXPECT_EQ(texts[i + n].text, u("￥"));
            if (n == 4) {
                EXPECT_EQ(texts[i + n].x, c.mark) << amount;
            }
        }
        // A sign is no amount a cashier writes: the box refuses it and empties.
        setText("Txt_Money", u("+12"));
        EXPECT_EQ(text("Txt_Money"), QString());
        afterEvents(); // told before the next print
        // No amount: neither cells nor mark.
        printer.jobs.clear();
        setText("Txt_Money", QString());
        ASSERT_TRUE(w->printVoucher());
        EXPECT_FALSE(printer.find(u("￥")));
        w.reset();
    }
}

TEST_F(ProxyPrintTest, TickItemsPrintTheMarkOnlyWhenTicked) {
    open();
    msgs.defaultAnswer = ui::Answer::Cancel;
    const char* ticks[] = {"Check1", "Check2", "Check3", "Check4", "Check5", "Chk_General", "Chk_Urgency"};
    const char* prefixes[] = {"电汇", "信汇", "汇票申请书", "本票申请书", "其它", "普通", "加急"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(ticks[i]);
        for (const char* t : ticks)
            tick(t)->setSet(false);
        tick(ticks[i])->setSet(true);
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        int marks = 0;
        for (const auto& t : printer.lastJob().texts)
            marks += t.text == u("√");
        EXPECT_EQ(marks, 1);
        const auto* mark = printer.find(u("√"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->x,
                  engine::layoutToDevice(300, number(u(prefixes[i]) + u("与左"), DotHorizontalLeft)));
        EXPECT_EQ(mark->y,
                  engine::layoutToDevice(300, number(u(prefixes[i]) + u("与上"), DotHorizontalLeft)));
    }
    // The grey state is no tick; without the date tick the date is left out.
    for (const char* t : ticks)
        tick(t)->setCheckState(Qt::PartiallyChecked);
    tick("Chk_Date")->setSet(false);
    printer.jobs.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_FALSE(printer.find(u("√")));
    EXPECT_FALSE(printer.find(text("Lbl_Year")));
}

TEST_F(ProxyPrintTest, RecordRowHoldsTheLetterAsShownAndNoPassword) {
    open(u("六盘水市商业银行"));
    fill();
    setText("Txt_CheckCode", u("No.7"));
    setText("Txt_Money", u(" 12"));
    tick("Check1")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    ASSERT_EQ(tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) { return tp.scalar(u("SELECT \"%1\" FROM ProxyInfo").arg(u(c))); };
    EXPECT_EQ(value("开户银行"), u("六盘水市商业银行"));
    EXPECT_EQ(value("号码"), u("No.7"));
    EXPECT_EQ(value("类型"), u("加急"));
    EXPECT_EQ(value("日期"), u("20120307"));
    EXPECT_EQ(value("汇款人全称"), u("北京某某科技有限公司财务部甲乙丙丁戊己庚辛"));
    EXPECT_EQ(value("汇款人帐号"), u("6222000011112222"));
    EXPECT_EQ(value("汇出地点"), u("北京北京"));
    EXPECT_EQ(value("汇出行名称"), u("工行海淀支行"));
    EXPECT_EQ(value("收款人全称"), u("上海某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("31001234"));
    EXPECT_EQ(value("汇入地点"), u("上海上海市浦东新区张江"));
    EXPECT_EQ(value("汇入行名称"), u("建行浦东支行"));
    EXPECT_EQ(value("金额"), u("12"));       // as typed, without the blank the page leaves out
    EXPECT_EQ(value("支付密码"), QString()); // printed, never stored
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    EXPECT_TRUE(printer.find(u("8888-1234")));

    // The remittance kind: 普通 unless only 加急 is ticked; an empty amount stores 0.
    struct {
        bool general, urgency;
        const char* kind;
    } kinds[] = {{false, false, "普通"}, {true, true, "普通"}, {true, false, "普通"}, {false, true, "加急"}};
    setText("Txt_Money", QString());
    for (const auto& k : kinds) {
        tick("Chk_General")->setSet(k.general);
        tick("Chk_Urgency")->setSet(k.urgency);
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(tp.scalar(u("SELECT 类型 FROM ProxyInfo ORDER BY 序号 DESC")), u(k.kind));
        EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u("0"));
    }
    EXPECT_EQ(tp.count(u("ProxyInfo")), 5);
    EXPECT_EQ(tp.scalar(u("SELECT count(DISTINCT 序号) FROM ProxyInfo")), u("5"));

    // Cancel at the question prints without a row; a print that fails stores none either.
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 5);
    printer.failStart = true;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 5);
}

// The letter keeps the amount as typed; one typed with its point and no decimals is its whole number:
// it fills the whole number's cells beside its capitals and is kept and stored without the point.
TEST_F(ProxyPrintTest, AmountEndingInItsPointPrintsAndStoresItsWholeNumber) {
    printer.dpiX = printer.dpiY = 600;
    markOnly(DotHorizontalLeft);
    setColumn(u("整体与左"), 0, DotHorizontalLeft);
    setColumn(u("人民币小写与左"), 150, DotHorizontalLeft);
    setColumn(u("人民币小写间距"), 5, DotHorizontalLeft);
    open();
    msgs.defaultAnswer = ui::Answer::Ok;
    struct {
        const char *typed, *cells, *stored, *capitals;
    } cases[] = {{"12.", "1200", "12", "壹拾贰元整"},
                 {"12", "1200", "12", "壹拾贰元整"},
                 {"12.5", "1250", "12.5", "壹拾贰元伍角整"},
                 {".5", "50", ".5", "零伍角整"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        printer.jobs.clear();
        setText("Txt_Money", u(c.typed));
        ASSERT_TRUE(w->printVoucher());
        const auto& texts = printer.lastJob().texts;
        qsizetype i = 0;
        while (i < texts.size() && texts[i].x != 3000) // the 分 cell, the others leftwards
            ++i;
        const qsizetype n = qstrlen(c.cells);
        ASSERT_LE(i + n + 1, texts.size());
        QString cells;
        for (qsizetype k = 0; k < n; ++k)
            cells.prepend(texts[i + k].text);
        EXPECT_EQ(cells, u(c.cells));
        EXPECT_EQ(texts[i + n].text, u("￥"));
        EXPECT_TRUE(printer.find(u(c.capitals)));
        EXPECT_EQ(text("Txt_Money"), u(c.stored));
        EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u(c.stored));
    }
}
