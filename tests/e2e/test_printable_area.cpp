// Printing on a printer with margins. Through the queues on CUPS's sample HP LaserJet driver, whose A4
// printable area starts 6.35 mm from the sheet's left edge and 12.7 mm from its top, and on the same
// driver changed to turn a landscape page the other way with unequal opposite margins, every text lands
// at the printable area's corner plus its place, at scale 1 also on a queue set to fit pages to the
// paper, a text the printer would cut is named before the record question, and a name printed smaller to
// clear its account keeps a white line of dots from it. Where the texts land is
// read back from the driver's own output, the raster the printer prints, placed on the sheet as the
// printer places it.

#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineF>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cups/cups.h>
#include <cups/ppd.h>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const double kA4Width = 210.0;  // mm
const double kA4Height = 297.0; // mm

// A queue's driver: what it cannot print of the upright sheet (mm) and how it turns a landscape page.
struct Driver {
    QString queue;
    QMarginsF sheetMm;
    bool clockwise = false;
    // What it can print of the upright sheet, in millimetres.
    QRectF printable() const { return QRectF(0, 0, kA4Width, kA4Height).marginsRemoved(sheetMm); }
};

const Driver kLaserJet{PrintedQueue::name(), PrintedQueue::sheetMargins()};
const Driver kFitting{PrintedQueue::fittingName(), PrintedQueue::sheetMargins()};
const Driver kClockwise{PrintedQueue::clockwiseName(), PrintedQueue::unequalSheetMargins(), true};
// The same area, the PPD saying Plus90, Any and nothing: turned as ALandscapePageTurnsAsTheQueuesOwnFilters
// TurnIt measures.
const Driver kPlus90{PrintedQueue::plus90Name(), PrintedQueue::unequalSheetMargins(), false};
const Driver kAny{PrintedQueue::anyName(), PrintedQueue::unequalSheetMargins(), true};
const Driver kUnsaid{PrintedQueue::unsaidName(), PrintedQueue::unequalSheetMargins(), true};

// Where the ink of a text drawn at device pixels `ink` lands on the upright sheet, in millimetres: the
// device's origin is the page's printable corner. Upright that is the sheet's left and top margins
// across and down. A landscape page turned anticlockwise has its left edge on the sheet's bottom edge
// and its top on the sheet's left, so its corner lies the bottom margin from its left and the left
// margin from its top; turned clockwise, its left edge lies on the sheet's top edge and its top on the
// sheet's right: the top margin from its left and the right margin from its top.
QRectF onSheet(const QRectF& ink, int dpi, int orientation, const Driver& d) {
    const double mm = 25.4 / dpi;
    const QMarginsF& m = d.sheetMm;
    const QPointF corner = orientation != print::Landscape ? QPointF(m.left(), m.top())
                           : d.clockwise                   ? QPointF(m.top(), m.right())
                                                           : QPointF(m.bottom(), m.left());
    const QRectF page(corner.x() + ink.left() * mm, corner.y() + ink.top() * mm, ink.width() * mm,
                      ink.height() * mm);
    if (orientation != print::Landscape)
        return page;
    if (d.clockwise)
        return {kA4Width - page.bottom(), page.left(), page.height(), page.width()};
    return {page.top(), kA4Height - page.right(), page.height(), page.width()};
}

struct Drawn {
    QString text;
    QRectF sheetMm; // where its ink belongs on the sheet
};

// Each drawn text's ink must be in the printed raster where it belongs, within `tolerance` dots on every
// side (3 dots at 300 dpi: 0.25 mm); a text that reaches past the printable area is the printer's to cut
// and is not looked for. Returns how many were looked for.
int expectEachInkInPlace(const PrintedPage& page, const QList<Drawn>& drawn, const QRectF& printable,
                         int tolerance = 3) {
    const double dots = page.dpi / 25.4;
    int looked = 0;
    for (const Drawn& d : drawn) {
        if (!printable.contains(d.sheetMm))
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

} // namespace

// The job's own device points, upright and on a landscape page, near the printable corner, near its far
// corner and turned: on the plain queue, on the one whose defaults fit every page to the paper, which
// would shrink the page (to 0.914) and move the far texts by more than a centimetre, and on the driver
// that turns a landscape page clockwise, where a page placed as the others turn it would put every
// landscape text 6.35 mm off both ways.
TEST(PrintableArea, DevicePointsCountFromThePrintableCornerAtScaleOne) {
    QString why;
    if (!PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    for (const Driver& driver : {kLaserJet, kFitting, kClockwise}) {
        for (const int orientation : {print::Portrait, print::Landscape}) {
            SCOPED_TRACE(driver.queue.toStdString() +
                         (orientation == print::Landscape ? " landscape" : " portrait"));
            print::QtPrinterSystem sys;
            sys.setCurrentPrinter(driver.queue);
            const QStringList before = PrintedQueue::jobFiles();
            QString error;
            auto job = sys.startJob(&error);
            ASSERT_TRUE(job) << error.toStdString();
            job->setPaperSize(print::PaperA4);
            job->setOrientation(orientation);
            const int dpi = job->logPixelsX();
            const QSizeF area = print::a4Pixels(orientation, dpi, dpi).shrunkBy(job->printableMargins());
            const QString marker = u"标记"_s + uniqueJobMark();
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
                drawn.append(
                    {t.text, onSheet(job->textRect(t.font, t.x, t.y, t.text), dpi, orientation, driver)});
            }
            ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

            PrintedPage page;
            QString options;
            ASSERT_TRUE(printedPage(before, marker, &page, &options)) << "the queue kept no printed page";
            EXPECT_EQ(expectEachInkInPlace(page, drawn, driver.printable()), 3);
            EXPECT_TRUE(options.contains(u"print-scaling=none"_s)) << options.toStdString();
        }
    }
}

// What each value of a PPD's *LandscapeOrientation does, measured through the queues' own filters
// (pdftopdf, then the driver) on the queues whose printable area has unequal opposite margins: a text
// drawn near the landscape page's top-left corner lands near the sheet's bottom-left where the page is
// turned anticlockwise and near its top-right where it is turned clockwise. Only Plus90 turns it
// anticlockwise; Minus90, Any and no such line turn it clockwise. The job's printable corner follows the
// turn the queue makes, so the text lands at that corner plus its place (a corner taken the other way
// round would put it 6.35 mm off both ways, partly past the printable area).
TEST(PrintableArea, ALandscapePageTurnsAsTheQueuesOwnFiltersTurnIt) {
    QString why;
    if (!PrintedQueue::available(&why) || !PrintedQueue::turnsAvailable(&why))
        GTEST_SKIP() << why.toStdString();
    for (const Driver& driver : {kPlus90, kClockwise, kAny, kUnsaid}) {
        SCOPED_TRACE(driver.queue.toStdString());
        print::QtPrinterSystem sys;
        sys.setCurrentPrinter(driver.queue);
        const QStringList before = PrintedQueue::jobFiles();
        QString error;
        auto job = sys.startJob(&error);
        ASSERT_TRUE(job) << error.toStdString();
        job->setPaperSize(print::PaperA4);
        job->setOrientation(print::Landscape);
        const int dpi = job->logPixelsX();
        const QString marker = u"标记"_s + uniqueJobMark();
        const print::LogFont font{-dpi / 6, 400, 0, u"MS Sans Serif"_s};
        const int f = job->createFont(font);
        job->selectFont(f);
        ASSERT_TRUE(job->textOut(dpi / 2, dpi / 2, marker));
        job->deleteFont(f);
        const QRectF ink = job->textRect(font, dpi / 2, dpi / 2, marker);
        ASSERT_TRUE(job->endDoc(&error)) << error.toStdString();

        PrintedPage page;
        ASSERT_TRUE(printedPage(before, marker, &page)) << "the queue kept no printed page";
        const QRect dots = page.inkWithin(page.dots.rect());
        ASSERT_FALSE(dots.isEmpty());
        const QPointF landed = page.cornerMm + QPointF(dots.center()) * 25.4 / page.dpi;
        const bool clockwise = landed.x() > kA4Width / 2 && landed.y() < kA4Height / 2;
        const bool anticlockwise = landed.x() < kA4Width / 2 && landed.y() > kA4Height / 2;
        ASSERT_NE(clockwise, anticlockwise) << "landed at " << landed.x() << ", " << landed.y() << " mm";
        EXPECT_EQ(clockwise, driver.clockwise);
        EXPECT_EQ(expectEachInkInPlace(page, {{marker, onSheet(ink, dpi, print::Landscape, driver)}},
                                       driver.printable()),
                  1);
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

// The cash cheque and the first deposit slip on an upright, a landscape and a turned printer type, on the
// LaserJet and on the driver that turns a landscape page clockwise, the cash cheque and the social
// security approval on a landscape type on the drivers whose PPDs say Plus90, Any and nothing, and the
// entrustment letter on the LaserJet with a payee of 12 characters, which its receipt, near the sheet's
// right edge, prints smaller to end within the printable area: the page as the engine lays it out (the
// recording printer, with the driver's margins, the turn its filters make and the queue's resolution) must
// be what the driver's raster puts on the sheet, each text's ink at the printable corner plus its place.
// Texts the printer would cut are named first and printed anyway, the same names the engine gives with the
// driver's real turn; where none is cut nothing is asked.
TEST_F(MarginQueue, EachTextOfAVoucherLandsAtThePrintableCornerPlusItsPlace) {
    if (!PrintedQueue::turnsAvailable(&why))
        GTEST_SKIP() << why.toStdString();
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
    struct Print {
        QString window;
        Driver driver;
        QString type;
        everywindow::Fill typed = {}; // beside the every-window fill
        bool fitted = false;          // a text is fitted within the printable area, and nothing is asked
    };
    QList<Print> prints;
    for (const QString& window : {u"FrmCheck"_s, u"FrmReckoning"_s})
        for (const Driver& driver : {kLaserJet, kClockwise})
            for (const QString& type :
                 {engine::DotHorizontalLeft, engine::LaserVerticalCentre, engine::DotVerticalLeft})
                prints.append({window, driver, type});
    for (const Driver& driver : {kPlus90, kAny, kUnsaid}) {
        prints.append({u"FrmCheck"_s, driver, engine::LaserVerticalCentre});
        prints.append({u"social_security"_s, driver, engine::DotVerticalLeft});
    }
    prints.append({u"frmgsproxy"_s,
                   kLaserJet,
                   engine::DotHorizontalLeft,
                   {{u"Cmb_CheckTakerFullName"_s, u"北京市海淀区中关村科技发"_s}},
                   true});
    const auto questions = [](const QStringList& asked) {
        QStringList off;
        std::copy_if(asked.begin(), asked.end(), std::back_inserter(off), isOffPaperQuestion);
        return off.join(u" | "_s).toStdString();
    };
    for (const auto& [window, driver, type, typed, fitted] : prints) {
        SCOPED_TRACE((window + u" "_s + type + u" "_s + driver.queue).toStdString());
        const LayoutRows rows = rowsOf(window);
        rows.markOnly(type);
        msgs.clear();
        everywindow::Fill fill = caseOf(window).fill;
        const QString marker = uniqueJobMark();
        fill[0].second += marker;
        fill += typed;

        print::RecordingPrinterSystem recorder;
        recorder.dpiX = recorder.dpiY = dpi;
        recorder.sheetMargins = driver.sheetMm;
        if (driver.clockwise)
            recorder.landscapeTurn = print::LandscapeTurn::Clockwise;
        pub().PrinterName = recorder.defaultName;
        ASSERT_TRUE(fillAndPrint(recorder, window, fill)) << msgs.texts().join(u" | "_s).toStdString();
        const std::string laidOutQuestions = questions(msgs.texts());
        const auto& laidOut = recorder.lastJob();
        QList<Drawn> drawn;
        for (const auto& t : laidOut.texts) {
            const QRectF ink = print::textInk(t.font, t.x, t.y, t.text);
            if (!ink.isEmpty())
                drawn.append({t.text, onSheet(ink, dpi, laidOut.orientation, driver)});
        }

        print::QtPrinterSystem sys;
        pub().PrinterName = driver.queue;
        const QStringList before = PrintedQueue::jobFiles();
        msgs.clear();
        ASSERT_TRUE(fillAndPrint(sys, window, fill)) << msgs.texts().join(u" | "_s).toStdString();
        PrintedPage page;
        ASSERT_TRUE(printedPage(before, marker, &page)) << "the queue kept no printed page";
        const int looked = expectEachInkInPlace(page, drawn, driver.printable());
        EXPECT_GT(looked, drawn.size() / 2);
        // What the printer cuts was named before the print, and nothing was asked where it cuts nothing.
        const QStringList asked = msgs.texts();
        EXPECT_EQ(std::any_of(asked.begin(), asked.end(), isOffPaperQuestion), looked < drawn.size())
            << asked.join(u" | "_s).toStdString();
        EXPECT_EQ(questions(asked), laidOutQuestions);
        if (fitted) {
            EXPECT_EQ(asked, QStringList()); // the letter keeps no history
        }
    }
}

// The cash cheque's upright dot-matrix set puts the amount's 分 cell 205.6 mm across from the printable
// corner, which on the LaserJet is 211.2 mm across the sheet, past its edge: the question names the
// amount's adjuster entry before the record question, and No prints and keeps nothing. The raw queue, which
// prints to the paper's edge, asks nothing.
TEST_F(MarginQueue, ACellThePrinterWouldCutIsNamedBeforeTheRecordQuestion) {
    const QString window = u"FrmCheck"_s;
    rowsOf(window).markOnly(engine::DotHorizontalLeft);
    everywindow::Fill fill = caseOf(window).fill;
    const QString marker = uniqueJobMark();
    fill[0].second += marker;

    print::QtPrinterSystem sys;
    pub().PrinterName = PrintedQueue::name();
    const QStringList before = PrintedQueue::jobFiles();
    msgs.answers = {ui::Answer::No};
    EXPECT_FALSE(fillAndPrint(sys, window, fill));
    EXPECT_EQ(msgs.texts(),
              QStringList{u"以下项目超出纸张，打印出来会不完整：\n票面小写金额\n"
                          u"请在“位置调整器”中把这些项目移到纸张以内，或把文字改短；选“否”不打印，"
                          u"填写的内容都会保留。\n是否继续打印？"_s});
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

namespace {

// Whether the driver's raster leaves a whole row or column of white dots between the inks it puts at `a`
// and at `b` (dots on the page, each found within `slack` dots of where its text's ink belongs): a line of
// white between their middles, across what the two share of the other direction.
bool whiteLineBetween(const PrintedPage& page, QRect a, QRect b, int slack = 3) {
    a.adjust(-slack, -slack, slack, slack);
    b.adjust(-slack, -slack, slack, slack);
    const bool stacked = a.left() <= b.right() && b.left() <= a.right(); // one above the other
    const QRect first =
        (stacked ? a.center().y() <= b.center().y() : a.center().x() <= b.center().x()) ? a : b;
    const QRect second = first == a ? b : a;
    const int from = stacked ? first.center().y() : first.center().x();
    const int to = stacked ? second.center().y() : second.center().x();
    const int shareFrom = stacked ? std::max(a.left(), b.left()) : std::max(a.top(), b.top());
    const int shareTo = stacked ? std::min(a.right(), b.right()) : std::min(a.bottom(), b.bottom());
    for (int line = from; line <= to; ++line) {
        const QRect dots = stacked ? QRect(QPoint(shareFrom, line), QPoint(shareTo, line))
                                   : QRect(QPoint(line, shareFrom), QPoint(line, shareTo));
        if (page.inkWithin(dots).isEmpty())
            return true;
    }
    return false;
}

} // namespace

// A name of 16 or 20 characters as the payee, whose second line would run onto the account below it on the
// set the window opens with, prints smaller, and on the LaserJet's own dots a white line stays between the
// two (before, the fitted line ended so near that the driver's rounding joined them).
TEST_F(MarginQueue, AFittedNameKeepsAWhiteLineFromItsAccountOnTheLaserJetsDots) {
    const QString company = u"北京市海淀区中关村科技发展股份有限公司总"_s;
    const struct {
        QString window;
        QString name;
        QString secondLine; // what the name prints on its second line
    } cases[] = {
        {u"FrmReckon"_s, company.left(16), u"展股份有"_s},
        {u"FrmReckoning"_s, company.left(20), u"司总"_s},
        {u"Frm_shangxiProxy"_s, company.left(16), u"份有"_s},
    };
    const int dpi = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        everywindow::Fill fill = caseOf(c.window).fill;
        const QString marker = uniqueJobMark();
        {
            const std::unique_ptr<engine::VoucherForm> w =
                openVoucherWindow(c.window, everywindow::bankOf(c.window));
            fill += {{w->design().parties.last().nameList, c.name}};
        }
        fill[0].second += marker;
        // Where the page as the engine lays it out puts the two, on the sheet.
        print::RecordingPrinterSystem recorder;
        recorder.dpiX = recorder.dpiY = dpi;
        recorder.sheetMargins = kLaserJet.sheetMm;
        pub().PrinterName = recorder.defaultName;
        ASSERT_TRUE(fillAndPrint(recorder, c.window, fill)) << msgs.texts().join(u" | "_s).toStdString();
        const auto& laidOut = recorder.lastJob();
        // Each of its second lines (a name printed on both parts of a slip) with the account nearest it.
        const auto sheetInks = [&](const QString& text) {
            QList<QRectF> inks;
            for (const auto& t : laidOut.texts)
                if (t.text == text)
                    inks << onSheet(print::textInk(t.font, t.x, t.y, t.text), dpi, laidOut.orientation,
                                    kLaserJet);
            return inks;
        };
        const QList<QRectF> lines = sheetInks(c.secondLine), accounts = sheetInks(u"6222002"_s);
        ASSERT_FALSE(lines.isEmpty() || accounts.isEmpty());
        QList<QPair<QRectF, QRectF>> pairs;
        for (const QRectF& line : lines) {
            const auto distance = [&](const QRectF& r) { return QLineF(r.center(), line.center()).length(); };
            pairs.append({line, *std::min_element(accounts.begin(), accounts.end(),
                                                  [&](const QRectF& a, const QRectF& b) {
                                                      return distance(a) < distance(b);
                                                  })});
        }

        print::QtPrinterSystem sys;
        pub().PrinterName = kLaserJet.queue;
        const QStringList before = PrintedQueue::jobFiles();
        msgs.clear();
        ASSERT_TRUE(fillAndPrint(sys, c.window, fill)) << msgs.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
        PrintedPage page;
        ASSERT_TRUE(printedPage(before, marker, &page)) << "the queue kept no printed page";
        const double dots = page.dpi / 25.4;
        const auto onPage = [&](const QRectF& mm) {
            const QRectF r = mm.translated(-page.cornerMm);
            return QRect(QPoint(qRound(r.left() * dots), qRound(r.top() * dots)),
                         QPoint(qRound(r.right() * dots) - 1, qRound(r.bottom() * dots) - 1));
        };
        for (const auto& [line, account] : pairs) {
            EXPECT_FALSE(page.inkWithin(onPage(line)).isEmpty());
            EXPECT_TRUE(whiteLineBetween(page, onPage(line), onPage(account)));
        }
    }
}

namespace {

// The PPD of an installed queue, as the print system gives it; empty when it has none.
QByteArray ppdOf(const QString& queue) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char* path = cupsGetPPD(queue.toLocal8Bit().constData());
#pragma GCC diagnostic pop
    if (!path)
        return {};
    QFile f(QString::fromLocal8Bit(path));
    const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QFile::remove(QString::fromLocal8Bit(path));
    return text;
}

} // namespace

// A queue's landscape turn comes from its driver and is read again when the queue is given another one:
// on the clockwise driver the landscape page's printable corner lies the sheet's top margin (12.7 mm)
// from its left and its right margin (12.7 mm) from its top; the same driver said to turn anticlockwise
// puts it at the bottom (6.35 mm) and left (6.35 mm) margins, on the same queue, in the same run. Both PPDs
// name the same make and model. So it is also where the program reaches the scheduler as a print server
// on another machine (by its address, 127.0.0.1:631), and sees no PPD file but what it fetches, and on a
// scheduler of this machine reached through its socket that keeps its files in a folder of its own, where
// no PPD file lies where the program looks.
TEST(PrintableArea, ALandscapeTurnIsReadAgainWhenTheQueueGetsAnotherDriver) {
    QString why;
    if (!PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    const QByteArray clockwise = ppdOf(PrintedQueue::clockwiseName());
    ASSERT_TRUE(clockwise.contains("\n*LandscapeOrientation: Minus90"));
    QByteArray anticlockwise = clockwise;
    anticlockwise.replace("\n*LandscapeOrientation: Minus90", "\n*LandscapeOrientation: Plus90");
    QTemporaryDir dir;
    const QString clockwisePpd = dir.filePath(u"clockwise.ppd"_s);
    const QString anticlockwisePpd = dir.filePath(u"anticlockwise.ppd"_s);
    for (const auto& [path, text] : {std::pair{clockwisePpd, clockwise}, {anticlockwisePpd, anticlockwise}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    }
    ScratchQueue queue(u"turn"_s);
    if (!queue.added(&why))
        GTEST_SKIP() << why.toStdString();

    PrivateScheduler own;
    const struct {
        const char* what;
        QString server;
        QString queue;
        std::function<bool(const QString&)> setDriver;
    } places[] = {
        {"this machine's scheduler", QString(), queue.name(),
         [&](const QString& p) { return queue.setDriver(p); }},
        {"127.0.0.1:631", u"127.0.0.1:631"_s, queue.name(),
         [&](const QString& p) { return queue.setDriver(p); }},
        {"a scheduler of this machine keeping its files elsewhere", own.socket(), PrivateScheduler::queue(),
         [&](const QString& p) { return own.setDriver(p); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        if (place.queue == PrivateScheduler::queue() && !own.started(&why))
            GTEST_SKIP() << why.toStdString();
        std::optional<ScopedPrintServer> elsewhere;
        if (!place.server.isEmpty()) {
            elsewhere.emplace(place.server);
            if (!place.setDriver(clockwisePpd) ||
                !QPrinterInfo::availablePrinterNames().contains(place.queue))
                GTEST_SKIP() << "the scheduler takes no connection at " << place.server.toStdString();
        }
        print::QtPrinterSystem sys;
        // The landscape page's printable corner on the queue as it stands, in millimetres.
        const auto corner = [&]() -> QPointF {
            sys.setCurrentPrinter(place.queue);
            QString error;
            auto job = sys.startJob(&error);
            EXPECT_TRUE(job) << error.toStdString();
            if (!job)
                return {};
            job->setPaperSize(print::PaperA4);
            job->setOrientation(print::Landscape);
            const QMarginsF m = job->printableMargins();
            const double mm = 25.4 / job->logPixelsX();
            job->abortDoc();
            return {m.left() * mm, m.top() * mm};
        };
        const auto expectCorner = [](const QPointF& found, double left, double top) {
            EXPECT_NEAR(found.x(), left, 0.05);
            EXPECT_NEAR(found.y(), top, 0.05);
        };
        for (int print = 0; print < 2; ++print) {
            ASSERT_TRUE(place.setDriver(clockwisePpd));
            expectCorner(corner(), 12.7, 12.7);
            expectCorner(corner(), 12.7, 12.7);
            ASSERT_TRUE(place.setDriver(anticlockwisePpd));
            expectCorner(corner(), 6.35, 6.35);
        }
    }
}
