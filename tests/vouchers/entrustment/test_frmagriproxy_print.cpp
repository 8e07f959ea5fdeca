#include "AgriProxyFixture.h"

#include "ExpectedProxyPage.h"

using namespace engine;

class AgriProxyPrintTest : public AgriProxyTest {
  protected:
    void SetUp() override {
        AgriProxyTest::SetUp();
        // The figures moved to 150 stand under the capitals, which no size clears: those pages print all
        // the same.
        printEvenOverOthers(msgs);
    }
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        for (const char* t : {"Check2", "Check4", "Chk_General", "Chk_Urgency"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("佛山某某五金制品有限公司财务部甲乙丙丁戊己")); // 21 characters, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("44-123456789"));
        setText("Txt_RemitterBank", u("农行南海支行"));
        setText("Txt_Province", u("广东"));
        setText("Txt_City", u("佛山市南海区大沥镇")); // 9 characters, 8 a line
        combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_ProvinceIn", u("浙江"));
        setText("Txt_CityIn", u("杭州"));
        setText("Txt_Money", u("1234.5"));
        setText("Txt_Psd", u("8888-1234"));
        combo("Cmb_Purpose")->setText(u("货款"));
    }

    // Every text of the filled application, in print order, at the places the row of `type` gives. On the
    // upside-down feed the whole-voucher offset is taken away from every place, and what an item adds to
    // its own place (second line, further cells, the mark) goes the other way.
    QList<ExpectedText> expected(const QString& type, bool rotated) {
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, true);
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("02"), e.at(u("月与左"), u("日期与上")));
        e.add(u("05"), e.at(u("日与左"), u("日期与上")));
        for (const char* t : {"信汇", "本票申请书", "普通", "加急"})
            e.plain(t, u("√"));
        e.wrapped("汇款人全称", u("佛山某某五金制品有限公司财务部甲乙丙丁戊"), u("己"));
        e.plain("汇款人帐号", u("44-123456789"));
        e.plain("汇出地点省", u("广东"));
        e.wrapped("汇出地点县", u("佛山市南海区大沥"), u("镇"));
        e.wrapped("汇出银行名称", u("农行南海支行"), {});
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号", u("33001234"));
        e.plain("汇入地点省", u("浙江"));
        e.wrapped("汇入地点县", u("杭州"), {});
        e.wrapped("汇入银行名称", u("建行西湖支行"), {});
        e.wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        e.figures(u("123450"));
        e.plain("支付密码", u("8888-1234"));
        e.plain("附加信息及用途", u("货款"));
        return e.texts;
    }

    // The x of every text drawn in the last job, from the first one at `x0` on.
    QStringList cellsFrom(int x0, int count) {
        const auto& texts = printer.lastJob().texts;
        qsizetype i = 0;
        while (i < texts.size() && texts[i].x != x0)
            ++i;
        QStringList out;
        for (qsizetype k = i; k < texts.size() && k < i + count; ++k)
            out << texts[k].text + u("@") + QString::number(texts[k].x);
        return out;
    }
};

// 600 pixels an inch: 20 pixels a layout unit. Every type prints the whole application at its row's
// places; upside down the whole-voucher offset is taken away from every item.
TEST_F(AgriProxyPrintTest, EveryTypePrintsEveryFieldAtTheRowsPlaces) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOffPaper(msgs); // a laser row runs the twenty-character applicant past the paper's edge
    for (const QString& type : printerTypeTexts()) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        printer.jobs.clear();
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type, rotated), rotated);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        EXPECT_EQ(tp.count(u("ProxyInfo")), 0);
        w.reset();
    }
    // The date of the horizontal dot-matrix set at 11.5 units lands on pixel 230; sizes 10 and 12 are
    // fonts of 83 and 100 pixels.
    markOnly(DotHorizontalLeft);
    setColumn(u("整体与上"), 0, DotHorizontalLeft);
    open();
    fill();
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    const auto* year = printer.find(u("2012"));
    ASSERT_TRUE(year);
    EXPECT_EQ(year->y, 230);
    EXPECT_EQ(year->font.height, -83);
    EXPECT_EQ(printer.find(u("壹仟贰佰叁拾肆元伍角整"))->font.height, -100);
}

TEST_F(AgriProxyPrintTest, UpsideDownTypesTakeTheOverallOffsetAwayFromEveryItem) {
    printer.dpiX = printer.dpiY = 600;
    // 与左 100 with 整体与左 5: 105 units upright, 95 upside down.
    for (const auto& [type, x] : {std::pair{DotHorizontalLeft, 2100}, {DotVerticalLeft, 1900}}) {
        markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("支付密码与左"), 100, type);
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(printer.find(u("8888-1234"))->x, x);
        w.reset();
    }
}

// The 分 cell stands at 人民币小写与左 and the others one spacing further each, leftwards upright and
// rightwards upside down; the mark one spacing and 0.6 units beyond the highest cell.
TEST_F(AgriProxyPrintTest, AmountCellsAndMarkOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    for (const auto& [type, step] : {std::pair{DotHorizontalLeft, -100}, {InkjetVerticalRight, 100}}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        setColumn(u("整体与左"), 0, type);
        setColumn(u("人民币小写与左"), 150, type);
        setColumn(u("人民币小写间距"), 5, type);
        open();
        msgs.defaultAnswer = ui::Answer::Ok;
        struct {
            const char *typed, *cells, *stored;
        } cases[] = {
            {"5", "500", "5"}, {".5", "50", ".5"}, {"12.", "1200", "12"}, {"12.34", "1234", "12.34"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            printer.jobs.clear();
            setText("Txt_Money", u(c.typed));
            ASSERT_TRUE(w->printVoucher());
            const int n = int(qstrlen(c.cells));
            QStringList want;
            for (int k = 0; k < n; ++k)
                want << QString(QChar(c.cells[n - 1 - k])) + u("@") + QString::number(3000 + step * k);
            want << u("￥@") + QString::number(3000 + step * n + (step < 0 ? -12 : 12));
            EXPECT_EQ(cellsFrom(3000, n + 1), want);
            EXPECT_EQ(text("Txt_Money"), u(c.stored));
            EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u(c.stored));
        }
        // No amount: neither cells nor mark, and the record keeps 0.
        printer.jobs.clear();
        setText("Txt_Money", QString());
        ASSERT_TRUE(w->printVoucher());
        EXPECT_FALSE(printer.find(u("￥")));
        EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u("0"));
        w.reset();
    }
}

TEST_F(AgriProxyPrintTest, NamesWrapAfterTheirCharactersPerLine) {
    markOnly(DotHorizontalLeft);
    msgs.defaultAnswer = ui::Answer::Cancel;
    const QString twenty = u("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉");
    struct {
        QVariant perLine;
        QString name, first, second;
    } cases[] = {{20, twenty, twenty, {}},
                 {20, twenty + u("戌"), twenty, u("戌")},
                 {0, u("甲乙"), {}, u("甲乙")},
                 {QVariant(), twenty + u("戌"), twenty + u("戌"), {}}};
    const double top = number(u("收款人全称与上"), DotHorizontalLeft);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.perLine.toString().toStdString());
        setColumn(u("收款人全称每行字数"), c.perLine, DotHorizontalLeft);
        open();
        setText("Txt_PayeeFullName", c.name);
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        if (!c.first.isEmpty()) {
            ASSERT_TRUE(printer.find(c.first));
            EXPECT_EQ(printer.find(c.first)->y, layoutToDevice(300, top));
        }
        if (!c.second.isEmpty()) {
            ASSERT_TRUE(printer.find(c.second));
            EXPECT_EQ(printer.find(c.second)->y, layoutToDevice(300, top + 0.4 * 10));
        }
    }
}

TEST_F(AgriProxyPrintTest, RecordRowIsWrittenAfterThePageAsTheWindowShowsIt) {
    open();
    fill();
    setText("Txt_CheckCode", u("No.7"));
    setText("Txt_Money", u("12.00"));
    tick("ChK_Lower")->setSet(false); // the date shows in capitals, and is stored in digits
    ASSERT_TRUE(w->printVoucher());
    // The long remitter prints smaller, clear of its account: the record question alone.
    EXPECT_EQ(msgs.texts(), QStringList{u("是否保存记录")});
    ASSERT_EQ(tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) { return tp.scalar(u("SELECT \"%1\" FROM ProxyInfo").arg(u(c))); };
    EXPECT_EQ(value("开户银行"), bank);
    EXPECT_EQ(value("号码"), u("No.7"));
    EXPECT_EQ(value("类型"), u("普通")); // both ticked
    EXPECT_EQ(value("日期"), u("20120205"));
    EXPECT_EQ(value("汇款人全称"), u("佛山某某五金制品有限公司财务部甲乙丙丁戊己"));
    EXPECT_EQ(value("汇款人帐号"), u("44-123456789"));
    EXPECT_EQ(value("汇出地点"), u("广东佛山市南海区大沥镇"));
    EXPECT_EQ(value("汇出行名称"), u("农行南海支行"));
    EXPECT_EQ(value("收款人全称"), u("杭州某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("33001234"));
    EXPECT_EQ(value("汇入地点"), u("浙江杭州"));
    EXPECT_EQ(value("汇入行名称"), u("建行西湖支行"));
    EXPECT_EQ(value("金额"), u("12.00"));    // as typed
    EXPECT_EQ(value("支付密码"), QString()); // printed, never stored
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    EXPECT_TRUE(printer.find(u("8888-1234")));
    EXPECT_TRUE(printer.find(u("贰零壹贰")));

    // The kind: 普通 unless only 加急 is ticked. An empty province stores the city alone.
    struct {
        bool general, urgency;
        const char* kind;
    } kinds[] = {{false, false, "普通"}, {true, false, "普通"}, {false, true, "加急"}};
    setText("Txt_ProvinceIn", QString());
    for (const auto& k : kinds) {
        tick("Chk_General")->setSet(k.general);
        tick("Chk_Urgency")->setSet(k.urgency);
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(tp.scalar(u("SELECT 类型 FROM ProxyInfo ORDER BY 序号 DESC")), u(k.kind));
        EXPECT_EQ(tp.scalar(u("SELECT 汇入地点 FROM ProxyInfo ORDER BY 序号 DESC")), u("杭州"));
    }
    EXPECT_EQ(tp.count(u("ProxyInfo")), 4);

    // Cancel prints without a row; a print that fails stores none either.
    msgs.answers = {ui::Answer::Cancel};
    printer.jobs.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(tp.count(u("ProxyInfo")), 4);
    printer.failStart = true;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 4);
    // A row whose type prints nothing says so and stores nothing.
    printer.failStart = false;
    tp.exec(u("UPDATE Proxy SET 打印机类型 = '其它打印机' WHERE 开户银行 = ? AND 状态 = '1'"), {bank});
    w.reset();
    open();
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(tp.count(u("ProxyInfo")), 4);
    EXPECT_FALSE(msgs.shown.isEmpty());
}
