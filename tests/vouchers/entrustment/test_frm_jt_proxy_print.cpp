#include "JTProxyFixture.h"

#include "ExpectedProxyPage.h"
#include "tests/support/TestSupport.h"

using namespace engine;

class JTProxyPrintTest : public JTProxyTest {
  protected:
    void SetUp() override { JTProxyTest::SetUp(); }
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        for (const char* t : {"Check1", "Check5", "Chk_Urgency"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("上海某某五金制品有限公司财务部甲乙丙丁戊己")); // 21 characters, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("3100-6688"));
        setText("Txt_RemitterBank", u("交行浦东分行"));
        combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_Money", u("1234.5"));
        setText("Text1", u("802461"));
        combo("Cmb_Purpose")->setText(u("货款"));
    }

    // Every text of the filled application, in print order, at the places the row of `type` gives. Upside
    // down the whole-voucher offset is taken away from every place, and what an item adds to its own place
    // (second line, further cells, the mark) goes the other way.
    QList<ExpectedText> expected(const QString& type, bool rotated) {
        ExpectedProxyPage e([&](const QString& c) { return rows().number(c, type); }, rotated, true);
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("02"), e.at(u("月与左"), u("日期与上")));
        e.add(u("05"), e.at(u("日与左"), u("日期与上")));
        for (const char* t : {"电汇", "其它", "加急"})
            e.plain(t, u("√"));
        e.wrapped("汇款人全称", u("上海某某五金制品有限公司财务部甲乙丙丁戊"), u("己"));
        e.plain("汇款人帐号", u("3100-6688"));
        e.wrapped("汇出银行名称", u("交行浦东分行"), {});
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号", u("33001234"));
        e.wrapped("汇入银行名称", u("建行西湖支行"), {});
        e.wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        e.figures(u("123450"));
        // The password's 16 cells, blanks included, its last character at its place.
        const QString shown = u("8  0  2  4  6  1");
        const auto last = e.item("支付密码");
        const double s = number("支付密码间距", type);
        for (qsizetype k = 0; k < shown.size(); ++k)
            e.add(shown.mid(k, 1),
                  {last.first - (rotated ? -1 : 1) * s * double(shown.size() - 1 - k), last.second});
        e.plain("附加信息及用途", u("货款"));
        return e.texts;
    }
    QList<int> xs(const QString& t) {
        QList<int> out;
        for (const auto& p : printer.lastJob().texts)
            if (p.text == t)
                out << p.x;
        return out;
    }
};

// 600 pixels an inch: 20 pixels a layout unit. Every type prints the whole application at its row's
// places; upside down the whole-voucher offset is taken away from every item.
TEST_F(JTProxyPrintTest, EveryTypePrintsEveryFieldAtTheRowsPlaces) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOffPaper(msgs); // a laser row runs the twenty-character remitter past the paper's edge
    for (const QString& type : printerTypeTexts()) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        markOnly(type);
        setColumn("整体与左", 5, type);
        setColumn("整体与上", -3, type);
        printer.jobs.clear();
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type, rotated), rotated);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        w.reset();
    }
}

// The worked numbers of the bank's layouts at 600 pixels an inch.
TEST_F(JTProxyPrintTest, WorkedPlacesOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    msgs.defaultAnswer = ui::Answer::Cancel;
    // Upright: 12 from 114 in steps of 5.2, the mark 0.6 beyond; six password characters from 170.
    markOnly(LaserVerticalLeft);
    setColumn("整体与左", 10, LaserVerticalLeft);
    setColumn("汇款人帐号与左", 20, LaserVerticalLeft);
    open();
    setText("Txt_Money", u("12"));
    setText("Text1", u("ABCDEF"));
    combo("Cmb_RemitterAccount")->setText(u("3100"));
    ASSERT_TRUE(w->printVoucher());
    const int shift = 200; // 整体与左 10
    EXPECT_EQ(xs(u("0")), (QList<int>{2280 + shift, 2176 + shift}));
    EXPECT_EQ(xs(u("2")), QList<int>{2072 + shift});
    EXPECT_EQ(xs(u("1")), QList<int>{1968 + shift});
    EXPECT_EQ(xs(u("￥")), QList<int>{1852 + shift});
    const int password[] = {1840, 2152, 2464, 2776, 3088, 3400};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(xs(QString(QChar('A' + k))), QList<int>{password[k] + shift}) << k;
    EXPECT_EQ(xs(u("3100")), QList<int>{600});
    w.reset();

    // Turned: from 16.3 in steps of 5.16 with 整体与左 2 taken away; the account at 20 − 10.
    markOnly(InkjetVerticalRight);
    setColumn("整体与左", 2, InkjetVerticalRight);
    open();
    setText("Txt_Money", u("12"));
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(xs(u("0")), (QList<int>{286, 389}));
    EXPECT_EQ(xs(u("2")), QList<int>{492});
    EXPECT_EQ(xs(u("1")), QList<int>{596});
    EXPECT_EQ(xs(u("￥")), QList<int>{711});
    w.reset();

    markOnly(DotVerticalLeft);
    setColumn("整体与左", 10, DotVerticalLeft);
    setColumn("整体与上", 0, DotVerticalLeft);
    setColumn("汇款人帐号与左", 20, DotVerticalLeft);
    setColumn("汇款人全称与上", 50, DotVerticalLeft);
    setColumn("汇款人全称每行字数", 2, DotVerticalLeft);
    open();
    combo("Cmb_RemitterAccount")->setText(u("3100"));
    combo("Cmb_RemitterFullName")->setText(u("甲乙丙"));
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(xs(u("3100")), QList<int>{200});
    ASSERT_TRUE(printer.find(u("甲乙")) && printer.find(u("丙")));
    EXPECT_EQ(printer.find(u("甲乙"))->y, 1000);
    EXPECT_EQ(printer.find(u("丙"))->y, 920);
}

// Seven characters fill the form's cells; an eighth is refused before the record question, with nothing
// printed or stored.
TEST_F(JTProxyPrintTest, APasswordLongerThanTheFormTakesIsRefused) {
    open();
    msgs.defaultAnswer = ui::Answer::Ok;
    setText("Text1", u("12345678"));
    afterEvents();
    EXPECT_FALSE(w->printVoucher());
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("支付密码不能超过7个字符，请重输！"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 0);

    setText("Text1", u("1234567"));
    msgs.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(msgs.texts(), QStringList{u("是否保存记录")});
    const auto& texts = printer.lastJob().texts;
    const auto first =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == u("1"); });
    ASSERT_NE(first, texts.end());
    QString cells;
    for (auto it = first; it != texts.end() && cells.size() < 19; ++it)
        cells += it->text;
    EXPECT_EQ(cells, u("1  2  3  4  5  6  7"));
    EXPECT_EQ(tp.count(u("ProxyInfo")), 1);
}

// The row as the window shows it, after the page went out; the password is printed, never stored, and
// the form's missing places stay unwritten.
TEST_F(JTProxyPrintTest, RecordRowKeepsTheApplicationWithoutItsPassword) {
    open();
    fill();
    setText("Txt_CheckCode", u("No.7"));
    setText("Txt_Money", u("12.5"));
    tick("ChK_Lower")->setSet(false); // the date shows in capitals, and is stored in digits
    ASSERT_TRUE(w->printVoucher());
    ASSERT_EQ(tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) {
        return tp.scalar(u("SELECT ifnull(\"%1\", 'NULL') FROM ProxyInfo").arg(u(c)));
    };
    EXPECT_EQ(value("开户银行"), bank);
    EXPECT_EQ(value("号码"), u("No.7"));
    EXPECT_EQ(value("类型"), u("加急"));
    EXPECT_EQ(value("日期"), u("20120205"));
    EXPECT_EQ(value("汇款人全称"), u("上海某某五金制品有限公司财务部甲乙丙丁戊己"));
    EXPECT_EQ(value("汇款人帐号"), u("3100-6688"));
    EXPECT_EQ(value("汇出行名称"), u("交行浦东分行"));
    EXPECT_EQ(value("收款人全称"), u("杭州某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("33001234"));
    EXPECT_EQ(value("汇入行名称"), u("建行西湖支行"));
    EXPECT_EQ(value("汇出地点"), u("NULL"));
    EXPECT_EQ(value("汇入地点"), u("NULL"));
    EXPECT_EQ(value("金额"), u("12.5"));
    EXPECT_EQ(value("支付密码"), QString());
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    EXPECT_TRUE(printer.find(u("贰零壹贰")));
    EXPECT_TRUE(printer.find(u("6")));

    // No amount stores 0; both speeds ticked store 普通.
    tick("Chk_General")->setSet(true);
    setText("Txt_Money", QString());
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(lastRecord("金额"), u("0"));
    EXPECT_EQ(lastRecord("类型"), u("普通"));
}
