/*
 * Checks the approval form's amount in capitals and its printed page. Amounts are typed into the
 * open window and the capitals read back. For printing, fill() enters a complete form, page()
 * works out the expected texts from the columns of the row in use, and expectPage compares them
 * with what the recording printer caught. A row's mark and offsets are set before open(), and
 * page() is called after they are stored so that it reads the same values.
 */
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/other/ApprovalFixture.h"

#include <QDate>

namespace {
const QString kUnit = QStringLiteral("某某市人力资源和社会保障局"); // 13 characters: one more than a line
} // namespace

// Opens the window in SetUp, as these tests need no row prepared. ApprovalPrint leaves open() to
// each test, because marks and columns have to be set first.
class ApprovalAmount : public ApprovalTest {
  protected:
    void SetUp() override {
        ApprovalTest::SetUp();
        open();
    }
};

TEST_F(ApprovalAmount, CapitalsOfTheTypedAmount) {
    // The amounts are typed over one another in the same box. Groups of four digits get 万 and 亿;
    // an empty group adds no unit, just one 零 if digits follow, so 100001000 reads 壹亿零壹仟元整. A
    // leading blank is accepted.
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {
        {"105", "壹佰零伍元整"},
        {"1010", "壹仟零壹拾元整"},
        {"10005", "壹万零伍元整"},
        {"100000", "壹拾万元整"},
        {"10010", "壹万零壹拾元整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"100000000", "壹亿元整"}, // no stray 万
        {"100001000", "壹亿零壹仟元整"},
        {"10.5", "壹拾元零伍角整"},
        {"12.5", "壹拾贰元伍角整"},
        {"12.0", "壹拾贰元整"},
        {"0.5", "零伍角整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"20.05", "贰拾元零伍分"},
        {"12.00", "壹拾贰元整"},
        {"12.50", "壹拾贰元伍角整"}, // zero decimals end in 整
        {"0.25", "零贰角伍分"},
        {"0.05", "零伍分"},
        {"0", "零元整"},
        {" 10.5", "壹拾元零伍角整"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type("Txt_Money", QString::fromUtf8(c.typed));
        EXPECT_EQ(shown("Lbl_Money"), QString::fromUtf8(c.capitals));
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(ApprovalAmount, RefusedOrEmptiedAmountsClearTheCapitals) {
    // The good amount puts capitals in the label, so its being empty afterwards shows that the
    // refusal cleared it.
    type("Txt_Money", QStringLiteral("12"));
    type("Txt_Money", QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown.last().caption, QStringLiteral("Kestrova票据打印"));
    EXPECT_EQ(shown("Txt_Money"), QString());
    EXPECT_EQ(shown("Lbl_Money"), QString());

    type("Txt_Money", QStringLiteral("12.345"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(shown("Txt_Money"), QStringLiteral("12.345")); // kept for correcting
    EXPECT_EQ(shown("Lbl_Money"), QString());
    type("Txt_Money", QStringLiteral("12.34"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹拾贰元叁角肆分"));

    type("Txt_Money", QStringLiteral("5"));
    type("Txt_Money", QString());
    EXPECT_EQ(shown("Lbl_Money"), QString());
}

class ApprovalPrint : public ApprovalTest {
  protected:
    void SetUp() override {
        ApprovalTest::SetUp();
        // At 600 dpi one layout unit is 20 dots, which keeps the expected positions whole numbers.
        printer.dpiX = printer.dpiY = 600;
    }
    // The applicant is one character longer than the default line of 12, so the page has a second
    // line. The amount is printed as typed, with its last zero, while its capitals end at the
    // jiao.
    void fill() {
        type("Txt_Year", QStringLiteral("2024"));
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Cmb_Unit", kUnit);
        type("Txt_Character", QStringLiteral("专项资金"));
        type("target_file", QStringLiteral("社发[2024]3号"));
        type("Txt_budget", QStringLiteral("50000"));
        type("Txt_Found", QStringLiteral("20000"));
        type("Txt_Money", QStringLiteral("1234.50"));
        type("Txt_Reason", QStringLiteral("发放养老保险补贴"));
    }
    // The filled form on the row of `type`: every text at its columns plus the overall offset, in its own
    // size or fitted to its place (turned, the capitals run into the figures); the second lines 0.4 × their
    // size below the first on the form.
    QList<ExpectedText> page(const QString& type) {
        // On the two turned feeds the second line lies on the other side of the first, so its step
        // is negative.
        const double m = type == kDVL || type == kIVR ? -1 : 1;
        const auto v = [&](const char* c) { return number(c, type); };
        const double ox = v("整体与左"), oy = v("整体与上");
        // The place of a text is its own column plus the overall offset of the same row.
        const auto at = [&](const QString& text, const char* left, const char* top, double dy = 0,
                            double size = 10, int weight = 0) {
            return ExpectedText{text, ox + v(left), oy + v(top) + dy, size, weight, true};
        };
        const auto second = [&](const QString& text, const char* left, const char* top, double perPoint,
                                double size) {
            return ExpectedText{text, ox + v(left), oy + v(top) + perPoint * size, size, 0, false,
                                true, perPoint};
        };
        const double unitSize = v("申请单位字体大小"), capsSize = v("人民币大写字体大小");
        // With the default count of 12, the first line takes 12 of the 13 characters and the
        // second the one left over.
        const int unitLine = int(v("申请单位每行字数"));
        return {at(QStringLiteral("2024"), "年与左", "日期与上"),
                at(QStringLiteral("03"), "月与左", "日期与上"),
                at(QStringLiteral("05"), "日与左", "日期与上"),
                at(kUnit.left(unitLine), "申请单位与左", "申请单位与上", 0, unitSize),
                second(kUnit.mid(unitLine), "申请单位与左", "申请单位与上", m * 0.4, unitSize),
                at(QStringLiteral("专项资金"), "资金性质与左", "资金性质与上", 0, v("资金性质字体大小")),
                at(QStringLiteral("社发[2024]3号"), "预算指标及文号与左", "预算指标及文号与上"),
                at(QStringLiteral("50000"), "预算数与左", "预算数与上"),
                at(QStringLiteral("20000"), "已拨款数与左", "已拨款数与上"),
                at(QStringLiteral("壹仟贰佰叁拾肆元伍角整"), "人民币大写与左", "人民币大写与上", 0, capsSize,
                   700),
                at(QStringLiteral("1234.50"), "人民币小写与左", "人民币小写与上"),
                at(QStringLiteral("发放养老保险补贴"), "事由与左", "事由与上")};
    }
};

TEST_F(ApprovalPrint, EveryItemAtItsPlaceUprightAndTurned) {
    // The turned rows run the applicant and the reason past the paper's left edge: printed anyway.
    printEvenOffPaper(msgs);
    for (const QString& type : {kDHL, kLL, kDVL, kIVR}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        // Offsets of different size and sign, so that swapping left and top, or dropping one,
        // moves the texts.
        setColumn("整体与左", 2, type);
        setColumn("整体与上", -1.5, type);
        open();
        fill();
        click("Img_Print");
        // Orientation and turning are separate: kLL prints with orientation 2 as well, but its
        // texts stay upright.
        const bool rotated = type == kDVL || type == kIVR;
        EXPECT_EQ(printer.lastJob().orientation, type == kDHL ? 1 : 2);
        expectPage(printer, page(type), rotated);
        // No record question, nothing written.
        for (const auto& m : msgs.shown)
            EXPECT_TRUE(isOffPaperQuestion(m.text)) << m.text.toStdString();
    }
}

TEST_F(ApprovalPrint, WorkedNumbersAt600Dpi) {
    for (const QString& kind : {kDHL, kDVL}) {
        SCOPED_TRACE(kind.toStdString());
        rows().markOnly(kind);
        // Four characters a line split 壹拾贰元整 into 壹拾贰元 and 整, which gives a second line to
        // measure.
        setColumn("人民币大写每行字数", 4, kind);
        open();
        // Month and day are fixed because the figures are looked up below as the text 12, which a
        // month of December or the twelfth day would also print.
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Txt_Money", QStringLiteral("12"));
        click("Img_Print");
        const auto* year = printer.find(QString::number(QDate::currentDate().year()));
        ASSERT_TRUE(year);
        // 72 units from the left at 20 dots each.
        EXPECT_EQ(year->x, 1440);
        const auto* first = printer.find(QStringLiteral("壹拾贰元"));
        const auto* second = printer.find(QStringLiteral("整"));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->y, 900);
        // The first line is at 45 units, 900 dots. The second is 0.4 × 12 points = 4.8 units away,
        // 96 dots: added upright, taken off when turned.
        EXPECT_EQ(second->y, kind == kDHL ? 996 : 804);
        EXPECT_EQ(first->font.height, -100); // 12 points at 600 dpi
        EXPECT_EQ(first->font.weight, 700);
        // The figures print whole: no cells, no mark.
        const auto* figures = printer.find(QStringLiteral("12"));
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->x, engine::layoutToDevice(600, 194.4));
        EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    }
}

TEST_F(ApprovalPrint, TypedAndPreviewBreaksNeverReachThePaper) {
    open();
    fill();
    type("Txt_Reason", QStringLiteral("发放养老\n保险补贴"));
    // The count shown in the preview breaks the unit's text; the print splits the unbroken text.
    choose("申请单位");
    type("Txt_Zs", QStringLiteral("5"));
    EXPECT_EQ(shown("Txt_Unit"), kUnit.left(5) + u'\n' + kUnit.mid(5));
    click("Img_Print");
    // The count typed in the preview box is stored, so the paper uses it too: 5 characters, then
    // the remaining 8 on one line.
    ASSERT_TRUE(printer.find(kUnit.left(5)));
    EXPECT_TRUE(printer.find(kUnit.mid(5)));
    EXPECT_TRUE(printer.find(QStringLiteral("发放养老保险补贴")));
    for (const auto& t : printer.lastJob().texts)
        EXPECT_FALSE(t.text.contains(u'\n') || t.text.contains(u'\r')) << t.text.toStdString();
}

TEST_F(ApprovalPrint, AmountTypedWithItsPointPrintsItsWholeNumber) {
    open();
    fill();
    type("Txt_Money", QStringLiteral("12."));
    click("Img_Print");
    EXPECT_TRUE(printer.find(QStringLiteral("12")));
    EXPECT_FALSE(printer.find(QStringLiteral("12.")));
    // A refused amount stops the print before anything is sent.
    type("Txt_Money", QStringLiteral("12.345"));
    // Typing the amount has already raised this message. Clearing it makes sure the one checked
    // comes from the click on print.
    msgs.clear();
    const int jobs = int(printer.jobs.size());
    click("Img_Print");
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(printer.jobs.size(), jobs);
}

TEST_F(ApprovalPrint, AFailureMidwayIsAbortedAndExplained) {
    open();
    fill();
    // Set after the form is filled, so the job starts and breaks off at a text. It must end as
    // aborted, with as many fonts deleted as created.
    printer.failAtText = 4;
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
}
