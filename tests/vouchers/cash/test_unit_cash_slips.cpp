/*
 * Tests the cash slips of the construction bank and of two rural banks, which share the Cash table
 * but use two different windows. Two small fixtures pick the window class and the starting bank
 * and fill in their slip; the tests then act through named controls and check the tables, the
 * messages or the last print job. The order matters: useBank() comes before open(), layout rows
 * are marked or changed before the window that prints them is opened, and fill() needs an open
 * window.
 */
#include "tests/vouchers/cash/BankCashFixture.h"
#include "vouchers/cash/FrmXHCash.h"
#include "vouchers/cash/frmCash_JS.h"

#include <QDate>
#include <QLabel>

namespace {

// Keys as well as names: they are compared with 开户银行 in Cash and cashinfo, so they must match the
// stored text exactly.
const QString kCCB = QStringLiteral("中国建设银行");
const QString kXinghua = QStringLiteral("江苏兴化农村合作银行");
const QString kBeijing = QStringLiteral("北京农商银行");

// The default layouts of the construction bank's slip, one value per printer type in list order.
const SlipDefault kJsDefaults[] = {
    {"整体与上", {0, 0, 0, 0, 0, 0}},
    {"整体与左", {0, 0, 0, 0, 0, 0}},
    {"日期与上", {14.4, 231, 80, 7, 153, 231}},
    {"年与左", {83, 123.5, 216.6, 216.6, 216.6, 123.5}},
    {"月与左", {101, 105.5, 233.7, 233.7, 233.7, 105.5}},
    {"日与左", {115, 90.5, 247.8, 247.8, 247.8, 90.5}},
    {"收款人户名与上", {21, 224, 87.5, 14.5, 160.5, 224}},
    {"收款人户名与左", {45, 169.5, 176.6, 176.6, 176.6, 169.5}},
    {"收款人帐号与上", {27, 217, 95, 22, 168, 217}},
    {"收款人帐号与左", {45, 169.5, 176.6, 176.6, 176.6, 169.5}},
    {"缴款人与上", {21, 224, 87.5, 14.5, 160.5, 224}},
    {"缴款人与左", {142, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"款项来源与上", {27, 217, 95, 22, 168, 217}},
    {"款项来源与左", {142, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"人民币大写与上", {34, 208, 111.5, 38.5, 184.5, 201}},
    {"人民币大写与左", {37, 163, 182.7, 182.7, 182.7, 163}},
    {"人民币大写字体大小", {12, 12, 12, 12, 12, 12}},
    {"人民币大写每行字数", {20, 16, 16, 16, 16, 16}},
    {"人民币小写与上", {39, 205, 115.5, 42.5, 188.5, 197}},
    {"人民币小写与左", {200.7, 11.4, 331.2, 331.2, 331.2, 11.4}},
    {"人民币小写间距", {5.8, 4.9, 4.9, 4.9, 4.9, 4.9}},
};

// The rural banks' slip: the same for both banks.
const SlipDefault kXhDefaults[] = {
    {"整体与上", {0, 0, 0, 0, 0, 0}},
    {"整体与左", {0, 0, 0, 0, 0, 0}},
    {"日期与上", {17, 231, 80, 7, 153, 231}},
    {"年与左", {75, 123.5, 216.6, 216.6, 216.6, 123.5}},
    {"月与左", {96, 105.5, 233.7, 233.7, 233.7, 105.5}},
    {"日与左", {113, 90.5, 247.8, 247.8, 247.8, 90.5}},
    {"收款人户名与上", {26, 224, 87.5, 14.5, 160.5, 224}},
    {"收款人户名与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"收款人帐号与上", {33, 217, 95, 22, 168, 217}},
    {"收款人帐号与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"缴款人与上", {26, 224, 87.5, 14.5, 160.5, 224}},
    {"缴款人与左", {129, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"款项来源与上", {33, 217, 95, 22, 168, 217}},
    {"款项来源与左", {165, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"人民币大写与上", {41, 208, 111.5, 38.5, 184.5, 201}},
    {"人民币大写与左", {30, 163, 182.7, 182.7, 182.7, 163}},
    {"人民币大写字体大小", {12, 12, 12, 12, 12, 12}},
    {"人民币大写每行字数", {16, 16, 16, 16, 16, 16}},
    {"人民币小写与上", {45, 205, 115.5, 42.5, 188.5, 197}},
    {"人民币小写与左", {196, 11.4, 331.2, 331.2, 331.2, 11.4}},
    {"人民币小写间距", {5.3, 4.9, 4.9, 4.9, 4.9, 4.9}},
};

// The four columns of Cash that neither slip prints.
const char* const kUnused[] = {"收款人开户行与上", "收款人开户行与左", "人民币与上", "人民币与左"};

} // namespace

// The construction bank's slip, where payer and source of funds have a box each.
class JsCash : public BankCashTest<frmCash_JS> {
  protected:
    // Runs before each test, so open() finds a bank without further steps.
    void SetUp() override { useBank(kCCB, QStringLiteral("Cash")); }
    // Types a complete slip with the amount last. The texts are fixed because the printed pages
    // and the record are compared with them word for word.
    void fill(const QString& amount) {
        type("Lbl_Year", QStringLiteral("2024"));
        type("Lbl_Month", QStringLiteral("03"));
        type("Lbl_Day", QStringLiteral("05"));
        type("Cmb_CheckTakerFullName", QStringLiteral("乙方公司"));
        type("Cmb_CheckTakerAccount", QStringLiteral("6222002"));
        type("Cmb_RemitterFullName", QStringLiteral("张三"));
        type("Txt_Source", QStringLiteral("营业款"));
        type("Txt_Money", amount);
    }
};

// The rural banks' slip. Both banks use this window, so a test that wants the other one calls
// useBank() again before open().
class XhCash : public BankCashTest<FrmXHCash> {
  protected:
    void SetUp() override { useBank(kXinghua, QStringLiteral("Cash")); }
    // Same texts as the other slip where the boxes match. An empty amount is allowed, and the
    // record test makes use of that.
    void fill(const QString& amount) {
        type("Txt_Year", QStringLiteral("2024"));
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Cmb_CheckTakerFullName", QStringLiteral("乙方公司"));
        type("Cmb_CheckTakerAccount", QStringLiteral("6222002"));
        // The remitter box takes the source of funds on this slip, and Txt_Sheet takes the count.
        // The print, record and adjuster tests build on this crossing.
        type("Cmb_RemitterFullName", QStringLiteral("营业款"));
        type("Txt_Sheet", QStringLiteral("3"));
        type("Txt_Money", amount);
    }
};

TEST_F(JsCash, SeededRowsHoldItsDefaultsAndARestoreWritesOnlyItsColumnsOfTheOpenRow) {
    EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("开户银行 = ?"), {kCCB}), 6);
    EXPECT_EQ(rows().markedType(), engine::DotHorizontalLeft);
    // In this table the third to fifth values of a column share their left, and their tops lie 73
    // apart, as 7, 80 and 153 for the date. The second and sixth values differ just in the tops of
    // the capitals (208 and 201) and of the digits (205 and 197).
    expectDefaults(kCCB, kJsDefaults);

    for (const QString& type : kSlipTypes) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        // No where clause: the rows of all banks are spoiled, on each pass anew. The first three
        // columns are in kJsDefaults and must come back; the last two are not printed and must
        // stay at 4 and 5.
        tp.exec(QStringLiteral(
            "update Cash set 年与左 = 1, 人民币小写间距 = 2, 整体与左 = 3, 收款人开户行与左 = 4, "
            "人民币与上 = 5"));
        open();
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + type + QStringLiteral("默认数据？"));
        // type is taken from kSlipTypes itself, so the search finds it and t is a valid index into
        // v.
        const int t = int(std::find(std::begin(kSlipTypes), std::end(kSlipTypes), type) - kSlipTypes);
        for (const SlipDefault& d : kJsDefaults)
            EXPECT_DOUBLE_EQ(number(d.column, type), d.v[t]) << d.column;
        // The columns the slip does not print, the bank's other rows and the other banks' rows stay.
        EXPECT_EQ(number("收款人开户行与左", type), 4);
        EXPECT_EQ(number("人民币与上", type), 5);
        // 24 rows were set to 1 and one was restored. Any other count would mean that the restore
        // missed its row or reached another.
        EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("年与左 = 1")), 23);
        // A restore rewrites the layout but must leave the mark where it was.
        EXPECT_EQ(rows().markedType(), type);
    }
}

TEST_F(XhCash, EachBankHasItsOwnRowsWithTheSameDefaults) {
    // The bank is passed to rows() here; without a key, rows() follows the last useBank(), which
    // is still SetUp's.
    for (const QString& key : {kXinghua, kBeijing}) {
        EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("开户银行 = ?"), {key}), 6);
        EXPECT_EQ(rows(key).markedType(), engine::DotHorizontalLeft);
        // Beyond the first value of each column, these defaults part from the construction bank's
        // in two places: the lefts of the payee's name and account are 159.5 and 186.6 here, 169.5
        // and 176.6 there.
        expectDefaults(key, kXhDefaults);
        for (const char* c : kUnused)
            EXPECT_EQ(rows(key).number(QString::fromUtf8(c), engine::DotHorizontalLeft), 0) << c;
    }

    // A restore and a switch in Beijing's window touch Beijing's rows only.
    useBank(kBeijing, QStringLiteral("Cash"));
    // Spoils the rows of both banks, so the 1 that Xinghua still holds after the restore shows
    // that its row was not reached.
    tp.exec(QStringLiteral("update Cash set 年与左 = 1, 人民币与左 = 2"));
    open();
    EXPECT_EQ(shown("Lbl_bank"), kBeijing);
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Hui");
    // 75 is the default for the marked dot-matrix row. The 2 below stays because 人民币与左 is among
    // the columns the slip does not print.
    EXPECT_EQ(number("年与左"), 75);
    EXPECT_EQ(number("人民币与左"), 2);
    EXPECT_EQ(rows(kXinghua).number(QStringLiteral("年与左"), engine::DotHorizontalLeft), 1);
    msgs.answers = {ui::Answer::Ok};
    // The switch asks first, hence the Ok queued above. It moves the mark among Beijing's six
    // rows, and Xinghua's mark must not follow.
    combo("Com_Printer")->pick(engine::InkjetVerticalRight);
    EXPECT_EQ(rows().markedType(), engine::InkjetVerticalRight);
    EXPECT_EQ(rows(kXinghua).markedType(), engine::DotHorizontalLeft);
}

TEST_F(JsCash, PrintsTheWorkedSlipUprightAndTurned) {
    // At 120 dpi one layout unit is 4 pixels: the year's left of 83 becomes 332, and its top of
    // 14.4 becomes 57.6, rounded to 58.
    printer.dpiX = printer.dpiY = 120;
    open();
    fill(QStringLiteral("123.45"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹佰贰拾叁元肆角伍分"));
    print();
    EXPECT_EQ(printer.lastJob().orientation, 1);
    // The digits print from the last one leftwards, without the decimal point. They start at 200.7
    // units and step by 5.8: 802.8, 779.6 and 756.4 pixels round to 803, 780 and 756. The mark
    // stands slightly beyond one more step, at 683 and not at 686.8.
    expectDevicePage({{"2024", 332, 58},
                      {"03", 404, 58},
                      {"05", 460, 58},
                      {"乙方公司", 180, 84},
                      {"6222002", 180, 108},
                      {"张三", 568, 84},
                      {"营业款", 568, 108},
                      {"壹佰贰拾叁元肆角伍分", 148, 136},
                      {"5", 803, 156},
                      {"4", 780, 156},
                      {"3", 756, 156},
                      {"2", 733, 156},
                      {"1", 710, 156},
                      {"￥", 683, 156}});
    // A copy, since lastJob() will mean the next page by the time the two are compared.
    const auto upright = printer.lastJob().texts;
    EXPECT_EQ(upright[0].font.height, -17);
    // Text 7 is the capitals, the bold line. Heights are negative pixel counts: 12 points at 120
    // dpi are 12 × 120 / 72 = 20. The year and the digits are smaller, at 17.
    EXPECT_EQ(upright[7].font.height, -20);
    EXPECT_EQ(upright[7].font.weight, 700);
    EXPECT_EQ(upright[8].font.height, -17);

    // An overall offset of 2 and 1.5 units moves every text, the cells and the mark included, by 8 and 6.
    w.reset();
    // Changed while no window is open, so the next open() starts from the new offsets.
    rows().set(QStringLiteral("整体与左"), 2, engine::DotHorizontalLeft);
    rows().set(QStringLiteral("整体与上"), 1.5, engine::DotHorizontalLeft);
    open();
    fill(QStringLiteral("123.45"));
    print();
    const auto& moved = printer.lastJob().texts;
    // An ASSERT, because the loop below indexes upright by the size of moved.
    ASSERT_EQ(moved.size(), upright.size());
    for (int i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(moved[i].text, upright[i].text);
        EXPECT_EQ(moved[i].x, upright[i].x + 8) << i;
        EXPECT_EQ(moved[i].y, upright[i].y + 6) << i;
    }

    // Turned, with the capitals split after eight characters: the second line above the first, the cells
    // and the mark rightwards.
    w.reset();
    rows().markOnly(engine::DotVerticalLeft);
    // Eight instead of the default 16, so that the ten characters of this amount need a second
    // line.
    rows().set(QStringLiteral("人民币大写每行字数"), 8, engine::DotVerticalLeft);
    open();
    fill(QStringLiteral("123.45"));
    print();
    EXPECT_EQ(printer.lastJob().orientation, 2);
    // Along the turned line x falls from year to day: 123.5, 105.5 and 90.5 units give 494, 422
    // and 362. The digits start at 11.4 units and step up by 4.9, so 45.6, 65.2 and 84.8 pixels
    // round to 46, 65 and 85. The second line of capitals has the smaller y, 813 after 832.
    expectDevicePage({{"2024", 494, 924},
                      {"03", 422, 924},
                      {"05", 362, 924},
                      {"乙方公司", 678, 896},
                      {"6222002", 678, 868},
                      {"张三", 338, 896},
                      {"营业款", 338, 868},
                      {"壹佰贰拾叁元肆角", 652, 832},
                      {"伍分", 652, 813},
                      {"5", 46, 820},
                      {"4", 65, 820},
                      {"3", 85, 820},
                      {"2", 104, 820},
                      {"1", 124, 820},
                      {"￥", 147, 820}});
    // In tenths of a degree, so half a turn, for the digits and the mark as well.
    for (const auto& t : printer.lastJob().texts)
        EXPECT_EQ(t.font.escapement, 1800);
}

TEST_F(XhCash, PrintsTheWorkedSlipUprightAndTurnedWithAnOverallOffset) {
    // At 180 dpi a unit is 6 pixels: the year's left of 75 becomes 450 and its top of 17 becomes
    // 102.
    printer.dpiX = printer.dpiY = 180;
    open();
    fill(QStringLiteral("1234.56"));
    print();
    // The capitals have 12 characters here, fewer than the 16 a line takes, so they stay in one
    // piece.
    expectDevicePage({{"2024", 450, 102},
                      {"03", 576, 102},
                      {"05", 678, 102},
                      {"乙方公司", 264, 156},
                      {"6222002", 264, 198},
                      {"营业款", 774, 156},
                      {"3", 990, 198},
                      {"壹仟贰佰叁拾肆元伍角陆分", 180, 246},
                      {"6", 1176, 270},
                      {"5", 1144, 270},
                      {"4", 1112, 270},
                      {"3", 1081, 270},
                      {"2", 1049, 270},
                      {"1", 1017, 270},
                      {"￥", 982, 270}});
    // The same rule as at 120 dpi: 12 points give 12 × 180 / 72 = 30 pixels, and 25 pixels match
    // 10 points.
    EXPECT_EQ(printer.lastJob().texts[0].font.height, -25);
    EXPECT_EQ(printer.lastJob().texts[7].font.height, -30);

    // The offset moves every item alike, the cells and the mark included.
    w.reset();
    rows().markOnly(engine::DotVerticalLeft);
    // Two unequal offsets, so that swapped axes would show. The year lands at (123.5 + 2) × 6 =
    // 753 and (231 + 3) × 6 = 1404.
    rows().set(QStringLiteral("整体与左"), 2, engine::DotVerticalLeft);
    rows().set(QStringLiteral("整体与上"), 3, engine::DotVerticalLeft);
    rows().set(QStringLiteral("人民币大写每行字数"), 8, engine::DotVerticalLeft);
    open();
    fill(QStringLiteral("1234.56"));
    print();
    // The offset is added before scaling, for the digits too: the first one starts at (11.4 + 2) ×
    // 6 = 80.4. The eight characters of the first line end exactly at 元, and the second line
    // stands 29 pixels higher.
    expectDevicePage({{"2024", 753, 1404},
                      {"03", 645, 1404},
                      {"05", 555, 1404},
                      {"乙方公司", 969, 1362},
                      {"6222002", 969, 1320},
                      {"营业款", 519, 1362},
                      {"3", 519, 1320},
                      {"壹仟贰佰叁拾肆元", 990, 1266},
                      {"伍角陆分", 990, 1237},
                      {"6", 80, 1248},
                      {"5", 110, 1248},
                      {"4", 139, 1248},
                      {"3", 169, 1248},
                      {"2", 198, 1248},
                      {"1", 227, 1248},
                      {"￥", 260, 1248}});
}

TEST_F(JsCash, CapitalsFromTheOneConverterAndWhatPrintsIsWhatTheBoxesShow) {
    open();
    // Edge cases of the conversion: a leading zero, no whole part, zero decimals, zero itself, a 零
    // before a lone 角 after 拾元, and whole parts of eight digits. 整 closes an amount that has no 分,
    // so .05 goes without it.
    const struct {
        const char* typed;
        const char* capitals;
        double value;
    } cases[] = {
        {"05", "伍元整", 5},
        {".05", "零伍分", 0.05},
        {"12.00", "壹拾贰元整", 12},
        {"0", "零元整", 0},
        {"10000000", "壹仟万元整", 10000000},
        {"10.5", "壹拾元零伍角整", 10.5},
        {"10010000", "壹仟零壹万元整", 10010000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type("Txt_Money", QString::fromUtf8(c.typed));
        EXPECT_EQ(shown("Lbl_Money"), QString::fromUtf8(c.capitals));
        EXPECT_EQ(amountValue(), c.value);
    }
    // The slip's cells end at 千万: a 亿 amount is refused, naming the largest the slip takes.
    type("Txt_Money", QStringLiteral("100000000"));
    // Nine digits before the point, one more than the slip takes.
    EXPECT_EQ(msgs.last(), QStringLiteral("金额超出本凭证可填写的位数，最大为 99999999.99，请重输！"));
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    // A refused amount clears the capitals and the cells, so nothing of the last one prints.
    type("Txt_Money", QStringLiteral("12"));
    msgs.answers = {ui::Answer::Ok};
    // The valid 12 typed just before leaves capitals to wipe; without it the checks after print()
    // could pass on a slip that never held an amount. The bad entry itself is removed from the box
    // too.
    type("Txt_Money", QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(shown("Txt_Money"), QString());
    EXPECT_EQ(shown("Lbl_Money"), QString());
    print();
    EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    EXPECT_FALSE(printer.find(QStringLiteral("壹拾贰元整")));
}

TEST_F(JsCash, TheRecordKeepsTheSlipAsTypedWithAnEightDigitDate) {
    open();
    fill(QStringLiteral("12.50"));
    // One digit in place of fill()'s 03, to show that the date in the record is padded to
    // 20240305.
    type("Lbl_Month", QStringLiteral("3"));
    print(ui::Answer::Ok);
    EXPECT_EQ(msgs.shown.first().text, QStringLiteral("是否保存记录"));
    // The lambda below selects without a where clause, so the values are certain to be this slip's
    // just because there is a single row.
    ASSERT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
    const auto row = [&](const char* column) {
        return tp.scalar(QStringLiteral("select \"%1\" from cashinfo").arg(QString::fromUtf8(column)));
    };
    EXPECT_EQ(row("开户银行"), kCCB);
    EXPECT_EQ(row("日期"), QStringLiteral("20240305"));
    EXPECT_EQ(row("收款人户名"), QStringLiteral("乙方公司"));
    EXPECT_EQ(row("收款人账号"), QStringLiteral("6222002"));
    EXPECT_EQ(row("缴款人"), QStringLiteral("张三"));
    EXPECT_EQ(row("款项来源"), QStringLiteral("营业款"));
    // Kept as typed, with the final zero, and not as the number 12.5.
    EXPECT_EQ(row("金额"), QStringLiteral("12.50"));
    EXPECT_EQ(row("操作员"), QStringLiteral("admin"));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo"), QStringLiteral("号码 is null and 收款人开户行 is null")),
              1);

    // Cancel prints without a record; a failed print keeps none and says why.
    print(ui::Answer::Cancel);
    EXPECT_EQ(printer.jobs.size(), 2);
    // The job now fails at its end although saving was agreed to, and the count must stay at the
    // one row from the first print.
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
}

TEST_F(XhCash, TheRecordTakesTheSourceOfFundsAsPayerAndTheCountAsSource) {
    useBank(kBeijing, QStringLiteral("Cash"));
    open();
    // Without an amount the slip still prints and is saved, and the record holds 0 for it.
    fill(QString());
    print(ui::Answer::Ok);
    ASSERT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
    EXPECT_EQ(tp.scalar(QStringLiteral("select 开户银行 from cashinfo")), kBeijing);
    // 营业款 was typed into the remitter box and 3 into Txt_Sheet, so the columns follow the boxes
    // and not the slip's own labels.
    EXPECT_EQ(tp.scalar(QStringLiteral("select 缴款人 from cashinfo")), QStringLiteral("营业款"));
    EXPECT_EQ(tp.scalar(QStringLiteral("select 款项来源 from cashinfo")), QStringLiteral("3"));
    EXPECT_EQ(tp.scalar(QStringLiteral("select 金额 from cashinfo")), QStringLiteral("0"));
}

TEST_F(XhCash, TheAdjusterCrossesTheSourceAndTheCategoryOverTheSharedColumns) {
    open();
    // The cast is needed for previewGuideLines(), which belongs to VoucherForm.
    auto* form = static_cast<engine::VoucherForm*>(w.get());
    const struct {
        const char* item;
        const char* preview;
        const char* up;
        const char* left;
    } cases[] = {
        {"收款单位全称", "Txt_CheckTakerFullName", "收款人户名与上", "收款人户名与左"},
        {"收款单位帐号", "Lbl_CheckTakerAccount", "收款人帐号与上", "收款人帐号与左"},
        {"款项来源", "Txt_RemitterFullName", "缴款人与上", "缴款人与左"},
        {"款项类别", "Txt_Sheet", "款项来源与上", "款项来源与左"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        pickItem(c.item);
        // Compared as numbers, so the way the box writes a value does not matter.
        EXPECT_EQ(shown("Txt_up").toDouble(), number(c.up));
        EXPECT_EQ(shown("Txt_Left").toDouble(), number(c.left));
        EXPECT_EQ(form->previewGuideLines().corner, find<QWidget>(c.preview)->pos());
        // 30 and 45 are no defaults of these four items in this row, so finding them in the
        // columns shows that the typing was stored. An item wired to another's columns would
        // already fail the comparison above.
        type("Txt_up", QStringLiteral("30"));
        type("Txt_Left", QStringLiteral("45"));
        EXPECT_EQ(number(c.up), 30);
        EXPECT_EQ(number(c.left), 45);
    }
    // The capitals' font size shows on the slip at once; the digits take their spacing.
    pickItem("人民币大写");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), QStringLiteral("字体大小"));
    type("Txt_Between", QStringLiteral("14"));
    EXPECT_EQ(number("人民币大写字体大小"), 14);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    pickItem("人民币小写");
    // The same box as for the font size; the item picked decides which column it writes.
    type("Txt_Between", QStringLiteral("2.5"));
    EXPECT_EQ(number("人民币小写间距"), 2.5);
}

TEST_F(JsCash, ListsThePayeesLooksUpAccountsAndSavesAUnitWithoutABank) {
    // One payee appears twice, first without an account. The name must be listed once, and the
    // empty account must not show up among its accounts.
    tp.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号) values ('甲公司', null), ('甲公司', 'A1'), "
        "('乙公司', 'B1')"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金交款单"));
    EXPECT_EQ(shown("Lbl_Year"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(shown("Lbl_Month"), QDate::currentDate().toString(QStringLiteral("MM")));
    const QStringList names{QStringLiteral("甲公司"), QStringLiteral("乙公司")};
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), names);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), names);
    combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList{QStringLiteral("A1")});
    EXPECT_EQ(shown("Txt_CheckTakerFullName"), QStringLiteral("甲公司"));
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("乙公司"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("乙公司"));
    EXPECT_EQ(shown("Lbl_CheckTakerAccount"), QString()); // the payer has no lookup

    // Typed with spaces around both values; the row looked up below has neither.
    type("Cmb_CheckTakerFullName", QStringLiteral(" 丙公司 "));
    type("Cmb_CheckTakerAccount", QStringLiteral(" C1 "));
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // A payee can be saved from this slip though it has no box for the bank, which is then stored
    // as null and not as an empty text.
    EXPECT_EQ(
        tp.count(QStringLiteral("payee"),
                 QStringLiteral("收款人全称 = '丙公司' and 收款人帐号 = 'C1' and 收款人开户银行 is null")),
        1);
    // The list has to take in the new name while the window stays open.
    EXPECT_TRUE(entries(combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("丙公司")));
}
