// Printing on a printer with margins. Through the queues on CUPS's sample HP LaserJet driver, whose A4
// printable area starts 6.35 mm from the sheet's left edge and 12.7 mm from its top, every text lands at
// the printable area's corner plus its place, at scale 1 also on a queue set to fit pages to the paper,
// and a text the printer would cut is named before the record question. Where the texts land is read
// back from the driver's own output, the raster the printer prints, placed on the sheet as the printer
// places it.

#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const double kA4Height = 297.0; // mm

// Where the ink of a text drawn at device pixels `ink` lands on the upright sheet, in millimetres: the
// device's origin is the page's printable corner, 6.35 mm across and 12.7 mm down on the upright page;
// a landscape page is turned onto the sheet a quarter turn anticlockwise, so its printable corner lies
// 12.7 mm from its left (the sheet's bottom edge) and 6.35 mm from its top (the sheet's left edge).
QRectF onSheet(const QRectF& ink, int dpi, int orientation) {
    const double mm = 25.4 / dpi;
    const QRectF page =
        orientation == print::Landscape
            ? QRectF(12.7 + ink.left() * mm, 6.35 + ink.top() * mm, ink.width() * mm, ink.height() * mm)
            : QRectF(6.35 + ink.left() * mm, 12.7 + ink.top() * mm, ink.width() * mm, ink.height() * mm);
    if (orientation != print::Landscape)
        return page;
    // The page's left edge lies on the sheet's bottom edge, its top on the sheet's left.
    return {page.top(), kA4Height - page.right(), page.height(), page.width()};
}

// What the LaserJet can print of the upright sheet, in millimetres.
const QRectF kPrintable = QRectF(0, 0, 210, kA4Height).marginsRemoved(PrintedQueue::sheetMargins());

struct Drawn {
    QString text;
    QRectF sheetMm; // where its ink belongs on the sheet
};

// Each drawn text's ink must be in the printed raster where it belongs, within `tolerance` dots on every
// side; a text that reaches past the printable area is the printer's to cut and is not looked for.
// Returns how many were looked for.
int expectEachInkInPlace(const PrintedPage& page, const QList<Drawn>& drawn, int tolerance = 3) {
    const double dots = page.dpi / 25.4;
    int looked = 0;
    for (const Drawn& d : drawn) {
        if (!kPrintable.contains(d.sheetMm))
            continue;
        ++looked;
        const QRectF r = d.sheetMm.translated(-page.cornerMm);
        const QRect expected(QPoint(qRound(r.left() * dots), qRound(r.top() * dots)),
                             QPoint(qRound(r.right() * dots) - 1, qRound(r.bottom() * dots) - 1));
        const QRect found = page.inkWithin(expected.adjusted(-tolerance, -tolerance, tolerance, tolerance));
        if (found.isEmpty()) {
            ADD_FAILURE() << '"' << d.text.toStdString() << "\" is not on the printed page";
            continue;
        }
        EXPECT_NEAR(found.left(), expected.left(), tolerance) << d.text.toStdString();
        EXPECT_NEAR(found.top(), expected.top(), tolerance) << d.text.toStdString();
        EXPECT_NEAR(found.right(), expected.right(), tolerance) << d.text.toStdString();
        EXPECT_NEAR(found.bottom(), expected.bottom(), tolerance) << d.text.toStdString();
    }
    return looked;
}

// The printed page of the job whose texts hold `marker`, its files removed once read.
bool printedPage(const QStringList& before, const QString& marker, PrintedPage* page,
                 QString* options = nullptr) {
    const QString document = PrintedQueue::waitForNewJob(before, marker);
    if (document.isEmpty())
        return false;
    const bool read = readPclPage(PrintedQueue::printerData(document), page);
    if (options)
        *options = PrintedQueue::options(document);
    PrintedQueue::removeJob(document);
    return read;
}

QString uniqueMarker() {
    static int n = 0;
    return QString::number(QCoreApplication::applicationPid() % 10000 * 1000 + ++n);
}

} // namespace

// The job's own device points, upright and on a landscape page, near the printable corner, near its far
// corner and turned: on the plain queue and on the one whose defaults fit every page to the paper, which
// would shrink the page (to 0.914) and move the far texts by more than a centimetre.
TEST(PrintableArea, DevicePointsCountFromThePrintableCornerAtScaleOne) {
    QString why;
    if (!PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    for (const QString& queue : {PrintedQueue::name(), PrintedQueue::fittingName()}) {
        for (const int orientation : {print::Portrait, print::Landscape}) {
            SCOPED_TRACE(queue.toStdString() +
                         (orientation == print::Landscape ? " landscape" : " portrait"));
            print::QtPrinterSystem sys;
            sys.setCurrentPrinter(queue);
            const QStringList before = PrintedQueue::jobFiles();
            QString error;
            auto job = sys.startJob(&error);
            ASSERT_TRUE(job) << error.toStdString();
            job->setPaperSize(print::PaperA4);
            job->setOrientation(orientation);
            const int dpi = job->logPixelsX();
            const QSizeF area = print::a4Pixels(orientation, dpi, dpi).shrunkBy(job->printableMargins());
            const QString marker = u"标记"_s + uniqueMarker();
            const print::LogFont upright{-dpi / 6, 400, 0, u"MS Sans Serif"_s};
            const print::LogFont turned{-dpi / 6, 400, 1800, u"MS Sans Serif"_s};
            const struct {
                QString text;
                print::LogFont font;
                int x, y;
            } texts[] = {{marker, upright, dpi / 10, dpi / 10},
                         {u"贰零贰陆"_s, upright, int(area.width()) - dpi, int(area.height()) - dpi / 2},
                         {u"收款人"_s, turned, dpi * 5, dpi * 6}};
            QList<Drawn> drawn;
            for (const auto& t : texts) {
                const int f = job->createFont(t.font);
                job->selectFont(f);
                ASSERT_TRUE(job->textOut(t.x, t.y, t.text));
                job->deleteFont(f);
                drawn.append({t.text, onSheet(job->textRect(t.font, t.x, t.y, t.text), dpi, orientation)});
            }
            ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

            PrintedPage page;
            QString options;
            ASSERT_TRUE(printedPage(before, marker, &page, &options)) << "the queue kept no printed page";
            EXPECT_EQ(expectEachInkInPlace(page, drawn), 3);
            EXPECT_TRUE(options.contains(u"print-scaling=none"_s)) << options.toStdString();
        }
    }
}

namespace {

// Voucher windows printed through the queue with margins as a cashier prints them.
class MarginQueue : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    QString why;

    void SetUp() override {
        if (!PrintedQueue::available(&why))
            GTEST_SKIP() << why.toStdString();
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok; // the record question
    }
    void TearDown() override { print::setPrinters(nullptr); }

    static const everywindow::WindowCase& caseOf(const QString& window) {
        for (const everywindow::WindowCase& c : everywindow::cases())
            if (c.window == window)
                return c;
        ADD_FAILURE() << "no case for " << window.toStdString();
        return everywindow::cases().first();
    }
    LayoutRows rowsOf(const QString& window) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return LayoutRows(tp, w->design().layout.table, w->design().layout.keyColumn, w->layoutKey());
    }
    // Opens the window, fills it and prints it on the printer system; false when nothing was printed.
    bool fillAndPrint(print::PrinterSystem& printers, const QString& window, const everywindow::Fill& fill) {
        print::setPrinters(&printers);
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        for (const auto& [name, text] : fill)
            EXPECT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
        const bool printed = w->printVoucher();
        print::setPrinters(nullptr);
        return printed;
    }
    int records(const QString& window) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        return tp.count(w->design().history.table);
    }
};

} // namespace

// The cash cheque and the first deposit slip on an upright, a landscape and a turned printer type: the
// page as the engine lays it out (the recording printer, with the LaserJet's margins and the queue's
// resolution) must be what the LaserJet's raster puts on the sheet, each text's ink at the printable
// corner plus its place. Texts the printer would cut are named first and printed anyway.
TEST_F(MarginQueue, EachTextOfAVoucherLandsAtThePrintableCornerPlusItsPlace) {
    printEvenOffPaper(msgs);
    int dpi = 0;
    {
        print::QtPrinterSystem probe;
        probe.setCurrentPrinter(PrintedQueue::name());
        QString error;
        auto job = probe.startJob(&error);
        ASSERT_TRUE(job) << error.toStdString();
        dpi = job->logPixelsX();
        job->abortDoc();
    }
    for (const QString& window : {u"FrmCheck"_s, u"FrmReckoning"_s}) {
        const LayoutRows rows = rowsOf(window);
        for (const QString& type :
             {engine::DotHorizontalLeft, engine::LaserVerticalCentre, engine::DotVerticalLeft}) {
            SCOPED_TRACE((window + u" "_s + type).toStdString());
            rows.markOnly(type);
            msgs.clear();
            everywindow::Fill fill = caseOf(window).fill;
            const QString marker = uniqueMarker();
            fill[0].second += marker;

            print::RecordingPrinterSystem recorder;
            recorder.dpiX = recorder.dpiY = dpi;
            recorder.sheetMargins = PrintedQueue::sheetMargins();
            ASSERT_TRUE(fillAndPrint(recorder, window, fill)) << msgs.texts().join(u" | "_s).toStdString();
            const auto& laidOut = recorder.lastJob();
            QList<Drawn> drawn;
            for (const auto& t : laidOut.texts) {
                const QRectF ink = print::textInk(t.font, t.x, t.y, t.text);
                if (!ink.isEmpty())
                    drawn.append({t.text, onSheet(ink, dpi, laidOut.orientation)});
            }

            print::QtPrinterSystem sys;
            pub().PrinterName = PrintedQueue::name();
            const QStringList before = PrintedQueue::jobFiles();
            ASSERT_TRUE(fillAndPrint(sys, window, fill)) << msgs.texts().join(u" | "_s).toStdString();
            PrintedPage page;
            ASSERT_TRUE(printedPage(before, marker, &page)) << "the queue kept no printed page";
            const int looked = expectEachInkInPlace(page, drawn);
            EXPECT_GT(looked, drawn.size() / 2);
            // What the printer cuts was named before the print.
            const QStringList asked = msgs.texts();
            if (looked < drawn.size()) {
                EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), isOffPaperQuestion));
            }
        }
    }
}

// The cash cheque's upright dot-matrix set puts the amount's 分 cell at 205.6 mm across, on the paper but
// past what the LaserJet prints: the question names the amount's adjuster entry before the record
// question, and No prints and keeps nothing. The raw queue, which prints to the paper's edge, asks nothing.
TEST_F(MarginQueue, ACellThePrinterWouldCutIsNamedBeforeTheRecordQuestion) {
    const QString window = u"FrmCheck"_s;
    rowsOf(window).markOnly(engine::DotHorizontalLeft);
    everywindow::Fill fill = caseOf(window).fill;
    const QString marker = uniqueMarker();
    fill[0].second += marker;

    print::QtPrinterSystem sys;
    pub().PrinterName = PrintedQueue::name();
    const QStringList before = PrintedQueue::jobFiles();
    msgs.answers = {ui::Answer::No};
    EXPECT_FALSE(fillAndPrint(sys, window, fill));
    EXPECT_EQ(msgs.texts(),
              QStringList{u"以下项目超出纸张，打印出来会不完整：\n票面小写金额\n是否继续打印？"_s});
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::YesNoDefaultNo);
    EXPECT_EQ(records(window), 0);
    EXPECT_TRUE(PrintedQueue::waitForNewJob(before, marker, 1500).isEmpty()) << "a page was printed";

    QString raw;
    if (!KeptQueue::available(&raw))
        GTEST_SKIP() << raw.toStdString();
    pub().PrinterName = KeptQueue::name();
    msgs.clear();
    msgs.answers = {ui::Answer::Ok};
    EXPECT_TRUE(fillAndPrint(sys, window, fill));
    EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
    EXPECT_EQ(records(window), 1);
}
