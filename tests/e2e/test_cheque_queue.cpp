#include "app/FrmPrint.h"
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "engine/PrintMath.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "vouchers/cheque/FrmCheck.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// The cash cheque printed by the program's own print path through the real spooler, by device name.
namespace {

// The word holding `text` whose anchor corner lies nearest the point: its top-left corner, or for a
// turned text its bottom-right one (the stub and the face print some texts twice).
const PdfWord* nearest(const QList<PdfWord>& words, const QString& text, double x, double y, bool turned) {
    const PdfWord* best = nullptr;
    double bestD = 1e18;
    for (const PdfWord& w : words) {
        if (!w.text.contains(text))
            continue;
        const double dx = (turned ? w.xMax : w.xMin) - x, dy = (turned ? w.yMax : w.yMin) - y;
        if (dx * dx + dy * dy < bestD) {
            bestD = dx * dx + dy * dy;
            best = &w;
        }
    }
    return best;
}

struct QueueFixture : ::testing::Test {
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::QtPrinterSystem sys;
    QString why;

    void SetUp() override {
        if (!KeptQueue::available(&why))
            GTEST_SKIP() << why.toStdString();
        print::setPrinters(&sys);
        pub().CurrentBank = u("中国建设银行");
        pub().CurrentUser = u("admin");
        fillUnitWords();
    }
    void TearDown() override { print::setPrinters(nullptr); }

    void useType(const QString& type) {
        LayoutRows(tp, u("checkformat"), u("开户银行和支票类型"), pub().CurrentBank).markOnly(type);
    }
    double column(const QString& type, const char* col) {
        return tp
            .scalar(u("SELECT \"%1\" + 0 FROM checkformat WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?")
                        .arg(u(col)),
                    {pub().CurrentBank, type})
            .toDouble();
    }
    // Fills a cheque with `marker` as its payee and prints it, answering the record question with OK. (A
    // payee holding a job mark, uniqueJobMark(), finds its job among those of tests printing meanwhile.)
    bool printCheque(const QString& marker) {
        FrmCheck w;
        w.findChild<ui::ComboBox*>(u("Cmb_Payee"))->setText(marker);
        w.findChild<ui::ComboBox*>(u("Cmb_Purpose"))->setText(u("备用金"));
        const auto set = [&](const char* name, const char* text) {
            w.findChild<QLineEdit*>(u(name))->setText(u(text));
        };
        set("Txt_Year", "2026");
        set("Txt_Month", "12");
        set("Txt_Day", "16");
        set("Txt_Money", "8000");
        msgs.answers = {ui::Answer::Ok};
        return w.printVoucher();
    }
    int records() { return tp.count(u("checkinfo")); }
};

} // namespace

TEST_F(QueueFixture, UprightAndTurnedChequesLandAtTheirLayoutPlaces) {
    const double unit = 72.0 / 30.0;
    pub().PrinterName = KeptQueue::name();
    sys.setCurrentPrinter(QString()); // the job must find the queue by PrinterName alone

    const QString upright = u("激光打印机_纵向居中进纸");
    useType(upright);
    QStringList before = KeptQueue::jobFiles();
    QString mark = uniqueJobMark();
    ASSERT_TRUE(printCheque(u("甲方公司") + mark));
    QString pdf = KeptQueue::waitForNewJob(before, mark);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue kept no upright cheque";
    const double dpiPt = 72.0; // positions are compared in points: device / dpi * 72
    const QList<PdfWord> words = pdfWords(pdf);
    KeptQueue::removeJob(pdf);
    struct Item {
        const char* text;
        const char* left;
        const char* top;
    };
    const Item items[] = {{"甲方公司", "票面收款人与左", "票面收款人与上"},
                          {"捌仟元整", "票面大写金额与左", "票面大写金额与上"},
                          {"贰零贰陆", "票面年与左", "票面日期与上"},
                          {"备用金", "票面用途与左", "票面用途与上"}};
    for (const Item& i : items) {
        // The layout unit is 1/30 inch, so its place in points does not depend on the printer's dpi.
        const double x = (column(upright, "整体与左") + column(upright, i.left)) / 30.0 * dpiPt;
        const double y = (column(upright, "整体与上") + column(upright, i.top)) / 30.0 * dpiPt;
        const PdfWord* w = nearest(words, u(i.text), x, y, false);
        ASSERT_TRUE(w) << i.text;
        EXPECT_NEAR(w->xMin, x, unit) << i.text;
        EXPECT_NEAR(w->yMin, y, unit) << i.text;
    }
    EXPECT_EQ(records(), 1);

    // Turned 180°: every text extends to the left of and above its anchor.
    const QString rotated = u("针式打印机_纵向靠左进纸");
    useType(rotated);
    before = KeptQueue::jobFiles();
    mark = uniqueJobMark();
    ASSERT_TRUE(printCheque(u("乙方公司") + mark));
    pdf = KeptQueue::waitForNewJob(before, mark);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue kept no turned cheque";
    const double ax = (column(rotated, "整体与左") + column(rotated, "票面收款人与左")) / 30.0 * dpiPt;
    const double ay = (column(rotated, "整体与上") + column(rotated, "票面收款人与上")) / 30.0 * dpiPt;
    const QList<PdfWord> turned = pdfWords(pdf);
    KeptQueue::removeJob(pdf);
    const PdfWord* payee = nearest(turned, u("公司"), ax, ay, true);
    ASSERT_TRUE(payee);
    EXPECT_NEAR(payee->xMax, ax, unit);
    EXPECT_NEAR(payee->yMax, ay, unit);
    EXPECT_LT(payee->xMin, ax - 10);
    EXPECT_LT(payee->yMin, ay);
    EXPECT_EQ(records(), 2);
}

// A name typed in the printer choice that no queue has takes no print, not even on the queue the last
// print went to: the cashier is told which printer is missing before anything is asked.
TEST_F(QueueFixture, ANameNoQueueHasPrintsNothing) {
    pub().PrinterName = KeptQueue::name();
    ASSERT_TRUE(printCheque(u("丙方公司")));
    EXPECT_EQ(records(), 1);
    pub().PrinterName = u("没有这台打印机");
    const QStringList before = KeptQueue::jobFiles();
    const QString mark = uniqueJobMark();
    msgs.clear();
    EXPECT_FALSE(printCheque(u("戊方公司") + mark));
    EXPECT_EQ(msgs.texts(), QStringList{u("打印失败：") + print::missingPrinterReason(u("没有这台打印机"))});
    EXPECT_EQ(records(), 1);
    EXPECT_TRUE(KeptQueue::waitForNewJob(before, mark, 1500).isEmpty());
}

TEST_F(QueueFixture, AQueueThatRefusesTheJobShowsWhyAndKeepsNoRecord) {
    print::QtPrinterSystem probe;
    if (!probe.printerNames().contains(KeptQueue::refusingName()))
        GTEST_SKIP() << "no refusing queue";
    pub().PrinterName = KeptQueue::refusingName();
    EXPECT_FALSE(printCheque(u("丁方公司")));
    EXPECT_EQ(records(), 0);
    EXPECT_FALSE(msgs.texts().filter(u("打印失败")).isEmpty()) << msgs.texts().join(u(" | ")).toStdString();
}

TEST_F(QueueFixture, ThePrinterChoiceListsTheQueueAndATypedNameTakesEffect) {
    pub().PrinterName = u("Elsewhere");
    FrmPrint w;
    auto* combo = w.findChild<ui::ComboBox*>(u("Combo1"));
    ASSERT_TRUE(combo);
    const QStringList listed = entries(combo);
    EXPECT_TRUE(listed.contains(KeptQueue::name())) << listed.join(u(", ")).toStdString();
    combo->setText(KeptQueue::name());
    EXPECT_EQ(pub().PrinterName, KeptQueue::name());
}
