/*
 * Prints a filled cash deposit slip to a recording printer and compares each text, its place and
 * its font with values worked out beforehand. fill() types the slip, a click on Img_Print produces
 * the job, and expectAt() walks through the last job in drawing order. That order is part of the
 * check: three date parts, five texts for payer and purpose, two lines of capitals at indexes 8
 * and 9, then the digit cells.
 */
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <algorithm>

namespace {
// Twenty characters, so at 16 a line the break falls after 元 and leaves 玖角壹分 for the second line.
const QString kCapitals20 = QStringLiteral("壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角壹分"); // 12345678.91
} // namespace

class GsCashPrint : public GsCashTest {
  protected:
    void SetUp() override {
        GsCashTest::SetUp();
        printer.dpiX = printer.dpiY = 600;
    }
    void fill(const QString& amount) {
        type("Txt_Year", QStringLiteral("2024"));
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Cmb_RemitterFullName", QStringLiteral("某某贸易有限公司"));
        type("Cmb_RemitterAccount", QStringLiteral("6222-01"));
        type("Txt_RemitterBank", QStringLiteral("工行城南支行"));
        type("Cmb_Purpose", QStringLiteral("营业款"));
        type("Txt_payer", QStringLiteral("张三"));
        type("Txt_Money", amount);
    }
    struct At {
        QString text;
        int x, y;
    };
    // The page against device places worked out by hand at 600 dpi (20 pixels a layout unit).
    void expectAt(const QList<At>& e, bool turned) {
        ASSERT_FALSE(printer.jobs.isEmpty());
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.paperSize, 9);
        // The sizes must agree before any text is read by index. The list passed in also needs its
        // first ten entries in the fixed order, since indexes 8 and 9 are taken as the capitals.
        ASSERT_EQ(job.texts.size(), e.size());
        // The capitals in 12 points, or where they would run into the bank smaller, their second line 0.4 ×
        // the size they print in beyond the first (e gives it for 12 points).
        const int capitalsHeight = -job.texts[8].font.height;
        // 12 points at 600 dpi are 12 / 72 × 600 = 100 pixels, the largest height allowed.
        EXPECT_LE(capitalsHeight, 100);
        EXPECT_GE(capitalsHeight, -engine::printFontHeight(engine::fittingFloor(12), 600));
        const double capitalsSize = sizeOfPrinted(capitalsHeight, 12, 600);
        for (int i = 0; i < e.size(); ++i) {
            SCOPED_TRACE(e[i].text.toStdString());
            EXPECT_EQ(job.texts[i].text, e[i].text);
            EXPECT_EQ(job.texts[i].x, e[i].x);
            // Upright at 12 points, 1080 / 20 = 54, plus 0.4 × 12 = 58.8, which is 1176 pixels.
            // Turned, 4160 / 20 = 208, minus 4.8 = 203.2, which is 4064.
            EXPECT_EQ(job.texts[i].y, i == 9 ? engine::layoutToDevice(
                                                   600, e[8].y / 20.0 + (turned ? -0.4 : 0.4) * capitalsSize)
                                             : e[i].y);
            const bool capitals = i == 8 || i == 9; // the two lines of the capitals
            // 83 is 10 points at 600 dpi, rounded from 83.3. Heights are recorded as negative
            // numbers.
            EXPECT_EQ(job.texts[i].font.height, capitals ? -capitalsHeight : -83);
            EXPECT_EQ(job.texts[i].font.weight, capitals ? 700 : 0);
            // Escapement counts tenths of a degree, so 1800 is half a turn.
            EXPECT_EQ(job.texts[i].font.escapement, turned ? 1800 : 0);
        }
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
    }
};

TEST_F(GsCashPrint, UprightDefaultsAt600Dpi) {
    open();
    fill(QStringLiteral("12345678.91"));
    msgs.answers = {};
    click("Img_Print");
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString(); // no question
    EXPECT_EQ(printer.lastJob().orientation, 1);
    // Each place is a layout value times 20: a left of 81 gives x 1620, and a top of 10 gives y
    // 200.
    QList<At> e{{QStringLiteral("2024"), 1620, 200},   {QStringLiteral("03"), 1980, 200},
                {QStringLiteral("05"), 2280, 200},     {QStringLiteral("某某贸易有限公司"), 880, 560},
                {QStringLiteral("6222-01"), 880, 700}, {QStringLiteral("工行城南支行"), 880, 840},
                {QStringLiteral("营业款"), 2400, 700}, {QStringLiteral("张三"), 2400, 840},
                {kCapitals20.left(16), 800, 1080},     {kCapitals20.mid(16), 800, 1176}};
    // From the 分 cell leftwards, 98 pixels apart; no "￥" beyond the last cell.
    const QString cells = QStringLiteral("1234567891");
    // k = 0 takes the last digit and puts it at 3880. k = 9 takes the first digit and puts it at
    // 3880 - 882 = 2998.
    for (int k = 0; k < cells.size(); ++k)
        e << At{cells.mid(cells.size() - 1 - k, 1), 3880 - 98 * k, 1140};
    expectAt(e, false);
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 0); // the slip keeps no history
}

TEST_F(GsCashPrint, TurnedDefaultsAt600Dpi) {
    printEvenOverOthers(msgs); // the turned sets put the bank on the capitals
    for (const QString& type : {kDVL, kIVR}) {
        SCOPED_TRACE(type.toStdString());
        // The row is marked before open(), so the window starts on this printer type.
        rows().markOnly(type);
        open();
        fill(QStringLiteral("12345678.91"));
        click("Img_Print");
        EXPECT_EQ(printer.lastJob().orientation, 2);
        QList<At> e{{QStringLiteral("2024"), 2470, 4620},    {QStringLiteral("03"), 2110, 4620},
                    {QStringLiteral("05"), 1810, 4620},      {QStringLiteral("某某贸易有限公司"), 3190, 4480},
                    {QStringLiteral("6222-01"), 3190, 4340}, {QStringLiteral("工行城南支行"), 3190, 4200},
                    {QStringLiteral("营业款"), 1690, 4340},  {QStringLiteral("张三"), 1690, 4200},
                    {kCapitals20.left(16), 3260, 4160},      {kCapitals20.mid(16), 3260, 4064}};
        const QString cells = QStringLiteral("1234567891");
        // On the turned page the cells grow to the right, so 98 is added for each step away from
        // the 分 cell.
        for (int k = 0; k < cells.size(); ++k)
            e << At{cells.mid(cells.size() - 1 - k, 1), 228 + 98 * k, 4100};
        expectAt(e, true);
    }
}

TEST_F(GsCashPrint, DigitCellsOfTheTypedAmountAndTheDateTick) {
    open();
    const struct {
        const char* typed;
        const char* drawn; // the cells as drawn, from the 分 cell leftwards
    } cases[] = {{"12.5", "0521"}, {"1234", "004321"}, {"0.05", "500"}, {"12.", "0021"}, {"", ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString());
        fill(QString::fromUtf8(k.typed));
        click("Img_Print");
        const auto& texts = printer.lastJob().texts;
        const QString drawn = QString::fromUtf8(k.drawn);
        // The digit cells are the last texts of the job, so their start is counted back from the
        // end. An empty amount draws none, and the loop below does not run.
        const int first = int(texts.size()) - int(drawn.size());
        for (int i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(texts[first + i].text, drawn.mid(i, 1));
            EXPECT_EQ(texts[first + i].x, 3880 - 98 * i);
        }
        EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    }
    EXPECT_FALSE(printer.find(QStringLiteral("￥")));

    // Unticked, the date is left off and the rest keeps its place; a line length of 0 puts the
    // capitals on the second line.
    setColumn(QStringLiteral("人民币大写每行字数"), 0);
    open();
    tick("Chk_Date")->setSet(false);
    fill(QStringLiteral("12"));
    click("Img_Print");
    const auto& texts = printer.lastJob().texts;
    EXPECT_EQ(texts[0].text, QStringLiteral("某某贸易有限公司"));
    EXPECT_EQ(texts[0].x, 880);
    // Found by its text, because without the three date parts the capitals no longer stand at
    // index 8.
    const auto capitals = std::find_if(texts.begin(), texts.end(),
                                       [](const auto& t) { return t.text == QStringLiteral("壹拾贰元整"); });
    ASSERT_NE(capitals, texts.end());
    EXPECT_EQ(capitals->x, 800);
    // 1176 is the second line's place, 0.4 × 12 × 20 = 96 pixels below the first line's 1080.
    EXPECT_EQ(capitals->y, 1176);
}

TEST_F(GsCashPrint, AFailureMidwayIsAbortedAndSaysWhy) {
    open();
    fill(QStringLiteral("12"));
    printer.failAtText = 8; // the capitals
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().aborted);
    // Fonts created before the failure must be deleted on the abort path too.
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
}
