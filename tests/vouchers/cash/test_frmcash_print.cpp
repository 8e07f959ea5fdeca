/*
 * Prints filled slips of the cash window and compares each job, item by item, with the list that
 * page() works out from the position columns of the row in use. fill() types the slip, print()
 * sets the answer to the save question and clicks, and the printer of the fixture keeps the jobs
 * for inspection. The later tests follow the answer into cashinfo: Ok stores a record once the
 * page has printed, while Cancel or a failed print stores none.
 */
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QDate>

namespace {
const QString kPayee = QStringLiteral("某某贸易有限公司");
} // namespace

class CashPrint : public CashTest {
  protected:
    void fill(const QString& amount) {
        type("Txt_year", QStringLiteral("2024"));
        type("txt_month", QStringLiteral("03"));
        type("txt_Day", QStringLiteral("05"));
        type("Txt_CheckCode", QStringLiteral("No.8"));
        type("Cmb_CheckTakerFullName", kPayee);
        type("Cmb_CheckTakerAccount", QStringLiteral("6228-01"));
        type("Txt_CheckTakerBank", QStringLiteral("农行城南支行"));
        type("Cmb_RemitterFullName", QStringLiteral("张三"));
        type("Txt_Sheet", QStringLiteral("营业款"));
        type("Txt_Money", amount);
    }
    void print(ui::Answer answer = ui::Answer::Cancel) {
        // The answer has to be waiting before the click, which raises the question.
        msgs.answers = {answer};
        click("Img_Print");
    }
    // What the filled slip prints on the row of `type`: the capitals split after `perLine` characters,
    // the digit cells from the 分 cell outwards, the mark beyond them.
    QList<ExpectedText> page(const QString& type, const QString& capitals, const QStringList& cells,
                             bool yuan) {
        // On turned rows the steps to the second line, the next cell and the mark all change sign.
        const double m = type == kDVL || type == kIVR ? -1 : 1;
        const auto v = [&](const char* c) { return number(QString::fromUtf8(c), type); };
        const double ox = v("整体与左"), oy = v("整体与上");
        const auto at = [&](const QString& text, const char* left, const char* top, double dx = 0,
                            double dy = 0, double size = 10, int weight = 0) {
            return ExpectedText{text, ox + v(left) + dx, oy + v(top) + dy, size, weight};
        };
        QList<ExpectedText> e{
            at(QStringLiteral("2024"), "年与左", "日期与上"),
            at(QStringLiteral("03"), "月与左", "日期与上"),
            at(QStringLiteral("05"), "日与左", "日期与上"),
            at(kPayee, "收款人户名与左", "收款人户名与上"),
            at(QStringLiteral("6228-01"), "收款人帐号与左", "收款人帐号与上"),
            at(QStringLiteral("农行城南支行"), "收款人开户行与左", "收款人开户行与上"),
            at(QStringLiteral("张三"), "缴款人与左", "缴款人与上"),
            at(QStringLiteral("营业款"), "款项来源与左", "款项来源与上"),
        };
        // The √ belongs to the yuan slip only; in dollars its place stays blank.
        if (yuan)
            e << at(QStringLiteral("√ "), "人民币与左", "人民币与上");
        const double size = v("人民币大写字体大小");
        const int perLine = int(v("人民币大写每行字数"));
        // At 4 characters a line 壹拾贰元整 splits into 壹拾贰元 and 整, and the longer 美元壹拾贰元整 into 美元壹拾
        // and 贰元整.
        e << at(capitals.left(perLine), "人民币大写与左", "人民币大写与上", 0, 0, size, 700);
        if (capitals.size() > perLine)
            e << at(capitals.mid(perLine), "人民币大写与左", "人民币大写与上", 0, m * 0.4 * size, size, 700);
        const double s = v("人民币小写间距");
        const int c = int(cells.size());
        // For 12 the cells are 1, 2, 0, 0: the last 0 sits at the column's own place, the 1 three
        // spacings away, and the mark 0.9 plus four spacings.
        for (int i = 1; i <= c; ++i)
            e << at(cells[c - i], "人民币小写与左", "人民币小写与上", -m * s * (i - 1));
        if (c > 0)
            e << at(yuan ? QStringLiteral("￥") : QStringLiteral("$"), "人民币小写与左", "人民币小写与上",
                    -m * (0.9 + s * c));
        return e;
    }
};

TEST_F(CashPrint, UprightAndTurnedInYuanAndInDollars) {
    const QStringList cells12{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
                              QStringLiteral("0")};
    for (const QString& type : {kDHL, kLC, kDVL, kIVR}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        // An overall offset moves every item alike; a short line length splits the capitals.
        setColumn(QStringLiteral("整体与左"), 2, type);
        setColumn(QStringLiteral("整体与上"), 1.5, type);
        setColumn(QStringLiteral("人民币大写每行字数"), 4, type);
        open();
        fill(QStringLiteral("12"));
        print();
        const bool rotated = type == kDVL || type == kIVR;
        EXPECT_EQ(printer.lastJob().orientation, type == kDHL ? 1 : 2);
        expectPage(printer, page(type, QStringLiteral("壹拾贰元整"), cells12, true), rotated);

        tick("ChK_RMB")->setSet(false);
        print();
        expectPage(printer, page(type, QStringLiteral("美元壹拾贰元整"), cells12, false), rotated);
    }
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 0);
}

TEST_F(CashPrint, DigitCellsOfTheTypedAmount) {
    open();
    // Two decimal cells are filled up with zeros however the amount was typed, so 12.5 and 12.
    // both take four cells. 0.05 keeps one cell for its whole part, and an empty amount has no
    // cells at all.
    const struct {
        const char* typed;
        QStringList cells;
    } cases[] = {
        {"12.5", {"1", "2", "5", "0"}},
        {"12.50", {"1", "2", "5", "0"}},
        {"12.", {"1", "2", "0", "0"}},
        {"0.05", {"0", "0", "5"}},
        {"", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString());
        fill(QString::fromUtf8(k.typed));
        print();
        // The capitals are taken from the window, so this test pins the cells and leaves the
        // wording to the amount tests.
        expectPage(printer, page(kDHL, shown("Lbl_Money"), k.cells, true), false);
    }
    // Unticked, the date is left off.
    tick("Chk_Date")->setSet(false);
    print();
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
    EXPECT_TRUE(printer.find(kPayee));
}

TEST_F(CashPrint, ThePrintedSlipIsRecordedAsTyped) {
    open();
    fill(QStringLiteral("12.50"));
    type("txt_month", QStringLiteral("3"));
    // The quotes would end a string early in a statement put together from plain text; they must
    // be stored as they are.
    type("Cmb_CheckTakerFullName", QStringLiteral(" O'Brien \"甲\" "));
    print(ui::Answer::Ok);
    EXPECT_EQ(msgs.shown.first().text, QStringLiteral("是否保存记录"));
    ASSERT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
    EXPECT_EQ(recorded("号码"), QStringLiteral("No.8"));
    EXPECT_EQ(recorded("开户银行"), kABC);
    EXPECT_EQ(recorded("日期"), QStringLiteral("20240305")); // eight digits always
    // A party's name is kept without the blanks at its ends.
    EXPECT_EQ(recorded("收款人户名"), QStringLiteral("O'Brien \"甲\""));
    EXPECT_EQ(recorded("收款人账号"), QStringLiteral("6228-01"));
    EXPECT_EQ(recorded("收款人开户行"), QStringLiteral("农行城南支行"));
    EXPECT_EQ(recorded("缴款人"), QStringLiteral("张三"));
    EXPECT_EQ(recorded("款项来源"), QStringLiteral("营业款"));
    // Kept as text: the closing 0 would be lost if the amount were stored from its number.
    EXPECT_EQ(recorded("金额"), QStringLiteral("12.50"));
    EXPECT_EQ(recorded("操作员"), QStringLiteral("admin"));

    // An empty amount is kept as 0; a point at the end is not kept.
    type("Txt_Money", QString());
    print(ui::Answer::Ok);
    EXPECT_EQ(recorded("金额"), QStringLiteral("0"));
    type("Txt_Money", QStringLiteral("12."));
    print(ui::Answer::Ok);
    EXPECT_EQ(recorded("金额"), QStringLiteral("12"));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 3);

    // Cancel prints without a record; a print that fails keeps none and says why.
    print(ui::Answer::Cancel);
    // Three prints with Ok and one with Cancel: the cancelled question still leaves a printed job.
    EXPECT_EQ(printer.jobs.size(), 4);
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 3);
}

TEST_F(CashPrint, AFailureMidwayIsAbortedAndReleasesItsFonts) {
    open();
    fill(QStringLiteral("12"));
    // Counted from zero in the order of page(): 0 to 2 are the date, 3 to 7 the party texts and
    // the source, 8 the √ and 9 the capitals.
    printer.failAtText = 9; // the capitals
    print(ui::Answer::Ok);
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().aborted);
    // Fonts made before the failure must be deleted on the way out as well.
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 0);
}
