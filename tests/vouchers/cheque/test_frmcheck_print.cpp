#include "ChequeFixture.h"

#include "app/Utf8.h"
#include "engine/PrintMath.h"

namespace {

const QString kDotH = u("针式打印机_横向靠左进纸");
const QString kDotV = u("针式打印机_纵向靠左进纸");
const QString kInkR = u("喷墨打印机_纵向靠右进纸");
const QString kLaserL = u("激光打印机_纵向靠左进纸");

struct Expected {
    QString text;
    double x, y; // layout units
    double size;
    int weight;
};

} // namespace

class ChequePrintTest : public ChequeTest {
  protected:
    void fill() {
        box("Txt_CheckCode")->setText(u("No.0001"));
        box("Txt_AppendInfo")->setText(u("附加一"));
        box("Txt_AppendInfo1")->setText(QString());
        box("Txt_AppendInfo2")->setText(u("附加三"));
        box("Txt_Year")->setText(u("2024"));
        box("Txt_Month")->setText(u("3"));
        box("Txt_Day")->setText(u("05"));
        combo("Cmb_Payee")->setText(u("北京某某科技有限公司甲乙")); // 12 characters
        combo("Cmb_Purpose")->setText(u("货款"));
        combo("Cmb_BankName")->setText(u("工行海淀支行"));
        combo("Cmb_Remitter")->setText(u("6222000011112222"));
        box("Txt_Psd")->setText(u("1234-5678"));
        box("Txt_Money")->setText(u("1234.50"));
        tick("Chk_BankName")->setSet(true);
        tick("Chk_Account")->setSet(true);
    }

    // Every text of the filled cheque, in print order, at the places the open row gives.
    QList<Expected> expected(const QString& type, bool rotated) {
        const double m = rotated ? -1 : 1;
        const double ol = number(u("整体与左"), type), ot = number(u("整体与上"), type);
        const auto at = [&](const char* left, const char* top) {
            return std::pair{number(u(left), type) + ol, number(u(top), type) + ot};
        };
        QList<Expected> e;
        const auto add = [&](const QString& t, std::pair<double, double> p, double size = 10,
                             int weight = 0) {
            e.append({t, p.first, p.second, size, weight});
        };
        add(u("附加一"), at("附加信息与左", "附加信息与上"));
        add(QString(), at("附加信息第二行与左", "附加信息第二行与上"));
        add(u("附加三"), at("附加信息第三行与左", "附加信息第三行与上"));
        add(u("2024"), at("存根年与左", "存根日期与上"));
        add(u("3"), at("存根月与左", "存根日期与上"));
        add(u("05"), at("存根日与左", "存根日期与上"));
        const double stubSize = number(u("存根收款人字体大小"), type);
        auto p = at("存根收款人与左", "存根收款人与上");
        add(u("北京某某科技有限"), p, stubSize);
        add(u("公司甲乙"), {p.first - m * 6, p.second + m * 0.6 * stubSize}, stubSize);
        add(u("￥1234.50"), at("存根金额与左", "存根金额与上"));
        add(u("货款"), at("存根用途与左", "存根用途与上"));
        add(u("贰零贰肆"), at("票面年与左", "票面日期与上"));
        p = at("票面月与左", "票面日期与上");
        add(u("零叁"), {p.first + m * 3, p.second});
        p = at("票面日与左", "票面日期与上");
        add(u("零伍"), {p.first + m * 3, p.second});
        add(u("北京某某科技有限公司甲乙"), at("票面收款人与左", "票面收款人与上"),
            number(u("票面收款人字体大小"), type));
        add(u("工行海淀支行"), at("票面付款行名称与左", "票面付款行名称与上"),
            number(u("票面付款行名称字体大小"), type));
        add(u("6222000011112222"), at("票面出票人帐号与左", "票面出票人帐号与上"));
        const double capSize = number(u("票面大写金额字体大小"), type);
        add(u("壹仟贰佰叁拾肆元伍角整"), at("票面大写金额与左", "票面大写金额与上"), capSize, 700);
        p = at("票面小写金额与左", "票面小写金额与上");
        const double s = number(u("小写金额字符间距"), type);
        const QString cells = u("123450");
        for (int i = 1; i <= 6; ++i)
            add(cells.mid(6 - i, 1), {p.first - m * s * (i - 1), p.second});
        add(u("￥"), {p.first - m * (0.9 + s * 6), p.second});
        add(u("货款"), at("票面用途与左", "票面用途与上"));
        add(u("1234-5678"), at("支票密码与左", "支票密码与上"), number(u("支票密码字体大小"), type));
        return e;
    }

    void expectPage(const QList<Expected>& e, bool rotated) {
        ASSERT_EQ(printer.jobs.size(), 1);
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.paperSize, 9);
        ASSERT_EQ(job.texts.size(), e.size());
        for (int i = 0; i < e.size(); ++i) {
            SCOPED_TRACE(e[i].text.toStdString());
            EXPECT_EQ(job.texts[i].text, e[i].text);
            EXPECT_EQ(job.texts[i].x, engine::layoutToDevice(300, e[i].x));
            EXPECT_EQ(job.texts[i].y, engine::layoutToDevice(300, e[i].y));
            EXPECT_EQ(job.texts[i].font.height, engine::printFontHeight(e[i].size, 300));
            EXPECT_EQ(job.texts[i].font.weight, e[i].weight);
            EXPECT_EQ(job.texts[i].font.escapement, rotated ? 1800 : 0);
        }
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
    }
};

TEST_F(ChequePrintTest, FilledChequePrintsUprightAndTheRecordFollowsThePage) {
    open();
    fill();
    msgs.clear();
    ASSERT_TRUE(w->printVoucher());
    ASSERT_GE(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("是否保存记录"));
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::OkCancel);
    expectPage(expected(kDotH, false), false);
    EXPECT_EQ(printer.lastJob().orientation, 1);
    EXPECT_EQ(text("Txt_Money"), u("1234.5")); // the typed 1234.50 as the amount control holds it
    EXPECT_EQ(printer.lastJob().texts[0].font.height, -42);

    ASSERT_EQ(tp.count(u("checkinfo")), 1);
    const auto value = [&](const char* c) { return tp.scalar(u("SELECT \"%1\" FROM checkinfo").arg(u(c))); };
    EXPECT_EQ(value("号码"), u("No.0001"));
    EXPECT_EQ(value("支票类型"), u("现金支票"));
    EXPECT_EQ(value("出票人帐号"), u("6222000011112222"));
    EXPECT_EQ(value("附加信息"), u("附加一附加三"));
    EXPECT_EQ(value("开户银行"), bank);
    EXPECT_EQ(value("日期"), u("20240305")); // the one-digit month padded
    EXPECT_EQ(value("票面收款人"), u("北京某某科技有限公司甲乙"));
    EXPECT_EQ(value("存根收款人"), u("北京某某科技有限公司甲乙"));
    EXPECT_EQ(value("金额"), u("1234.5"));
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    EXPECT_EQ(value("是否费票"), u("正常"));
    EXPECT_EQ(tp.scalar(u("SELECT count(*) FROM checkinfo WHERE 备注 IS NULL")), u("1"));

    // Cancel at the question: printed all the same, no record.
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(tp.count(u("checkinfo")), 1);
}

TEST_F(ChequePrintTest, RotatedTypesPrintTurnedWithTheOffsetsNegated) {
    for (const QString& type : {kDotV, kInkR}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        printer.jobs.clear();
        open();
        fill();
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(expected(type, true), true);
        EXPECT_EQ(printer.lastJob().orientation, 2);
        w.reset();
    }
}

TEST_F(ChequePrintTest, DigitCellsAndCurrencyMarks) {
    printEvenOverOthers(msgs); // the figures moved to 152 stand under the capitals
    struct {
        QString type;
        bool rotated;
        int cells[4];
        int yuan, usd;
    } cases[] = {{kLaserL, false, {1520, 1470, 1420, 1370}, 1311, 1286},
                 {kDotV, true, {1520, 1570, 1620, 1670}, 1729, 1754}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        markOnly(c.type);
        setColumn(u("票面小写金额与左"), 152, c.type);
        setColumn(u("小写金额字符间距"), 5, c.type);
        setColumn(u("整体与左"), 0, c.type);
        open();
        msgs.defaultAnswer = ui::Answer::Cancel;
        for (const char* amount : {"12", "12.5", "12.05"}) {
            printer.jobs.clear();
            box("Txt_Money")->setText(u(amount));
            ASSERT_TRUE(w->printVoucher());
            const auto& texts = printer.lastJob().texts;
            int i = 0;
            while (i < texts.size() && texts[i].x != c.cells[0])
                ++i;
            ASSERT_LE(i + 5, texts.size()) << amount;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(texts[i + k].x, c.cells[k]) << amount;
            EXPECT_EQ(texts[i].text, u(amount).right(1) == u("5") && u(amount) != u("12.5") ? u("5") : u("0"))
                << amount;
            EXPECT_EQ(texts[i + 4].text, u("￥"));
            EXPECT_EQ(texts[i + 4].x, c.yuan);
        }
        tick("Check_usd1")->setSet(true);
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        const auto* usd = printer.find(u("USD"));
        ASSERT_TRUE(usd);
        EXPECT_EQ(usd->x, c.usd);
        tick("Check_usd")->setSet(true);
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        ASSERT_TRUE(printer.find(u("$")));
        EXPECT_EQ(printer.find(u("$"))->x, c.yuan);

        // The closing mark: the cells print nothing visible, the mark keeps its place.
        tick("Check_FK")->setSet(true);
        box("Txt_Money")->setText(u("30"));
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(printer.find(u("$"))->x, c.yuan);
        EXPECT_FALSE(printer.find(u("3")));
        EXPECT_EQ(text("Lbl_Money"), QString());
        w.reset();
    }
}

TEST_F(ChequePrintTest, GatesLeaveOutTheirItems) {
    open();
    fill();
    msgs.defaultAnswer = ui::Answer::Cancel;
    tick("ChK_Counterfoil")->setSet(false); // the stub date goes with the stub
    tick("Chk_Date")->setSet(false);
    tick("Chk_CapticalMoney")->setSet(false);
    tick("Chk_LowerMoney")->setSet(false);
    tick("Chk_BankName")->setSet(false);
    tick("Chk_Account")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    QStringList texts;
    for (const auto& t : printer.lastJob().texts)
        texts << t.text;
    EXPECT_EQ(texts, (QStringList{u("北京某某科技有限公司甲乙"), u("货款"), u("1234-5678")}));

    tick("Chk_LowerMoney")->setSet(true);
    box("Txt_Money")->setText(QString());
    ASSERT_TRUE(w->printVoucher());
    EXPECT_FALSE(printer.find(u("￥"))); // no amount, no digits and no mark
}

TEST_F(ChequePrintTest, AFailedPrintIsAbortedExplainedAndNotRecorded) {
    open();
    fill();
    printer.failAtText = 3;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_FALSE(printer.lastJob().ended);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_EQ(tp.count(u("checkinfo")), 0);

    printer.failAtText = -1;
    printer.failEnd = true;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
    EXPECT_EQ(tp.count(u("checkinfo")), 0);

    printer.failEnd = false;
    printer.failStart = true;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
    EXPECT_EQ(tp.count(u("checkinfo")), 0);

    // The window stays usable: the next print goes through and is recorded.
    printer.failStart = false;
    EXPECT_TRUE(w->printVoucher());
    EXPECT_EQ(tp.count(u("checkinfo")), 1);
}

TEST_F(ChequePrintTest, RowsThatCannotPrintSaySoAndWriteNothing) {
    setColumn(u("打印机类型"), u("喷墨打印机_纵向居中进纸"));
    open();
    fill();
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().contains(u("喷墨打印机_纵向居中进纸")));
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(tp.count(u("checkinfo")), 0);
    w.reset();

    setColumn(u("打印机类型"), kDotH, u("喷墨打印机_纵向居中进纸"));
    setColumn(u("票面用途与左"), QVariant());
    open();
    fill();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().contains(u("票面用途与左"))) << msgs.last().toStdString();
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(tp.count(u("checkinfo")), 0);
}

TEST_F(ChequePrintTest, ThePrinterIsChosenByItsExactName) {
    printer.installed = {u("Office"), u("Recording Printer"), u("recording printer")};
    printer.defaultName = u("Office");
    open();
    fill();
    msgs.defaultAnswer = ui::Answer::Cancel;
    pub().PrinterName = u("recording printer");
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.lastJob().printer, u("recording printer"));
    // A name no printer has takes no print: not the printer in effect, nor the default one.
    const qsizetype jobs = printer.jobs.size();
    pub().PrinterName = u("Nowhere");
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(msgs.texts(), QStringList{u("打印失败：") + print::missingPrinterReason(u("Nowhere"))});
    EXPECT_EQ(printer.jobs.size(), jobs);
    // No name chosen: the default printer, as the start-up takes it.
    pub().PrinterName.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.lastJob().printer, u("Office"));
}
