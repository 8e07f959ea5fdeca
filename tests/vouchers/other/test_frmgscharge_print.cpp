#include "ChargeFixture.h"

#include "tests/support/ExpectedPage.h"

using namespace engine;

class ChargePrintTest : public ChargeTest {
  protected:
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
        combo("Cmb_RemitterFullName")->setText(u("北京某某科技有限公司"));
        combo("Cmb_RemitterAccount")->setText(u("6222000011112222"));
        setText("Txt_RemitterBank", u("工行海淀支行"));
        setText("Txt_ChargeClass", u("工本费"));
        setText("Txt_Balance", u("转账支票"));
        setText("Txt_Price", u("0.40"));
        setText("Txt_Num", u("25"));
        setText("Txt_Money", u("1234.5"));
    }

    // Every text of the filled voucher, in print order, at the places the row of `type` gives. Turned,
    // what an item adds to its own place changes direction; the whole-voucher offset moves every item
    // the same way, the amount cells and the mark included.
    QList<ExpectedText> expected(const QString& type, bool rotated, bool withDate = true) {
        const double m = rotated ? -1 : 1;
        const double ol = number(u("整体与左"), type), ot = number(u("整体与上"), type);
        QList<ExpectedText> e;
        const auto at = [&](const QString& left, const QString& top) {
            return std::pair{number(left, type) + ol, number(top, type) + ot};
        };
        const auto item = [&](const char* prefix) {
            return at(u(prefix) + u("与左"), u(prefix) + u("与上"));
        };
        // A text, in its own size or fitted to its place (the turned row's account runs into the name); the
        // cells and the mark keep their size.
        const auto add = [&](const QString& t, std::pair<double, double> p, double size = 10,
                             int weight = 0) {
            e.append({t, p.first, p.second, size, weight, true});
        };
        const auto cell = [&](const QString& t, std::pair<double, double> p) {
            e.append({t, p.first, p.second, 10, 0});
        };
        if (withDate) {
            add(u("2012"), at(u("年与左"), u("日期与上")));
            add(u("03"), at(u("月与左"), u("日期与上")));
            add(u("05"), at(u("日与左"), u("日期与上")));
        }
        add(u("北京某某科技有限公司"), item("户名"));
        add(u("6222000011112222"), item("帐号"));
        add(u("工行海淀支行"), item("开户银行"), number(u("开户银行字体大小"), type));
        add(u("工本费"), item("收费种类"));
        add(u("转账支票"), item("凭证(结算)种类"));
        add(u("0.40"), item("单价"));
        add(u("25"), item("数量"));
        add(u("壹仟贰佰叁拾肆元伍角整"), item("人民币大写"), number(u("人民币大写字体大小"), type), 700);
        const auto base = item("人民币小写");
        const double s = number(u("人民币小写间距"), type);
        const QString cells = u("123450");
        for (int k = 1; k <= 6; ++k)
            cell(cells.mid(6 - k, 1), {base.first - m * s * (k - 1), base.second});
        cell(u("￥"), {base.first - m * (0.6 + s * 6), base.second});
        return e;
    }
};

// Every type prints the whole voucher from its row: the horizontal dot-matrix row in orientation 1, the
// others in 2, the turned types every text at escapement 1800.
TEST_F(ChargePrintTest, EveryTypePrintsEveryFieldWithoutAQuestion) {
    // Some rows put texts off the paper (the laser capitals past the right edge, the turned ones past the
    // left, a row below the landscape sheet): the page prints anyway, and nothing else is asked.
    printEvenOffPaper(msgs);
    for (const QString& type : printerTypeTexts()) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        printer.jobs.clear();
        open();
        fill();
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        for (const auto& m : msgs.shown) // no history, so no record question
            EXPECT_TRUE(isOffPaperQuestion(m.text)) << m.text.toStdString();
        expectPage(printer, expected(type, rotated), rotated);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        w.reset();
    }
}

TEST_F(ChargePrintTest, DateOnlyWhileTicked) {
    open();
    fill();
    tick("Chk_Date")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    expectPage(printer, expected(DotHorizontalLeft, false, false), false);
}

// 600 pixels an inch: 20 pixels a layout unit. The 分 cell stands at the item's place, the others one
// spacing further out each, the mark 0.6 beyond the last cell's step.
TEST_F(ChargePrintTest, AmountCellsAndMarkOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOffPaper(msgs); // turned, the capitals run past the paper's left edge
    for (const QString& type : {DotHorizontalLeft, DotVerticalLeft}) {
        SCOPED_TRACE(type.toStdString());
        const int m = type == DotHorizontalLeft ? 1 : -1;
        markOnly(type);
        setColumn(u("人民币小写与左"), 150, type);
        setColumn(u("人民币小写间距"), 5, type);
        open();
        const struct {
            const char *typed, *cells;
        } cases[] = {{"12", "1200"}, {"234.5", "23450"}, {"0.05", "005"}, {".5", "50"}, {" 12 ", "1200"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            printer.jobs.clear();
            setText("Txt_Money", u(c.typed));
            ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u("|")).toStdString();
            const auto& texts = printer.lastJob().texts;
            const qsizetype n = qstrlen(c.cells);
            ASSERT_GE(texts.size(), n + 1);
            const qsizetype first = texts.size() - n - 1; // the amount prints last
            QString cells;
            for (qsizetype k = 0; k < n; ++k) {
                EXPECT_EQ(texts[first + k].x, 3000 - m * 100 * k);
                EXPECT_EQ(texts[first + k].font.escapement, m == 1 ? 0 : 1800);
                cells.prepend(texts[first + k].text);
            }
            EXPECT_EQ(cells, u(c.cells));
            EXPECT_EQ(texts.last().text, u("￥"));
            EXPECT_EQ(texts.last().x, layoutToDevice(600, 150 - m * (0.6 + 5 * n)));
        }
        // No amount: neither cells nor mark, the rest prints.
        printer.jobs.clear();
        setText("Txt_Money", QString());
        ASSERT_TRUE(w->printVoucher());
        EXPECT_FALSE(printer.find(u("￥")));
        EXPECT_TRUE(printer.find(text("Lbl_Year")));
        w.reset();
    }
}

// A typed amount that ends in its point is its whole number: its cells print beside its capitals.
TEST_F(ChargePrintTest, AmountEndingInItsPointPrintsItsWholeNumber) {
    open();
    setText("Txt_Money", u("12."));
    ASSERT_TRUE(w->printVoucher());
    const auto& texts = printer.lastJob().texts;
    ASSERT_GE(texts.size(), 5);
    QString cells;
    for (qsizetype k = texts.size() - 5; k < texts.size() - 1; ++k)
        cells.prepend(texts[k].text);
    EXPECT_EQ(cells, u("1200"));
    EXPECT_EQ(texts.last().text, u("￥"));
    EXPECT_TRUE(printer.find(u("壹拾贰元整")));
}

// The bank's name splits after 开户银行每行字数 characters, the rest 0.4 × the size lower (higher when
// turned); 0 puts it all on the second line and an empty count keeps it whole on the first.
TEST_F(ChargePrintTest, BankNameSplitsAtItsCharactersPerLine) {
    const QString name = u("工行海淀支行");
    const struct {
        QVariant perLine;
        const char *first, *second;
    } cases[] = {{6, "工行海淀支行", nullptr},
                 {5, "工行海淀支", "行"},
                 {0, "", "工行海淀支行"},
                 {QVariant(), "工行海淀支行", nullptr}};
    for (const QString& type : {DotHorizontalLeft, InkjetVerticalRight}) {
        const double m = type == DotHorizontalLeft ? 1 : -1;
        markOnly(type);
        setColumn(u("开户银行字体大小"), 12, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(type.toStdString() + " " + c.perLine.toString().toStdString());
            setColumn(u("开户银行每行字数"), c.perLine, type);
            printer.jobs.clear();
            open();
            setText("Txt_RemitterBank", name);
            ASSERT_TRUE(w->printVoucher());
            const auto& texts = printer.lastJob().texts;
            const double x = number(u("开户银行与左"), type), y = number(u("开户银行与上"), type);
            qsizetype i = 0;
            while (i < texts.size() && texts[i].x != layoutToDevice(300, x))
                ++i;
            ASSERT_LT(i, texts.size());
            EXPECT_EQ(texts[i].text, u(c.first));
            EXPECT_EQ(texts[i].y, layoutToDevice(300, y));
            EXPECT_EQ(texts[i].font.height, printFontHeight(12, 300));
            const bool two = c.second != nullptr;
            ASSERT_LT(i + 1, texts.size());
            if (two) {
                EXPECT_EQ(texts[i + 1].text, u(c.second));
                EXPECT_EQ(texts[i + 1].x, texts[i].x);
                EXPECT_EQ(texts[i + 1].y, layoutToDevice(300, y + m * 0.4 * 12));
            } else {
                EXPECT_EQ(texts[i + 1].text, text("Txt_ChargeClass")); // the next item
            }
            w.reset();
        }
    }
}

TEST_F(ChargePrintTest, FailedPrintIsAbortedAndExplained) {
    open();
    fill();
    printer.failStart = true;
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(u("打印失败")));
}
