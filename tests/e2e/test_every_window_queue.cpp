// Every voucher window printed through the real spooler: each window, opened as its first tree node opens
// it, is filled as a cashier fills it and printed on an upright and on a turned printer type to the queue
// that keeps its jobs. Every text of the page must land where the window's open layout row puts it: the same
// print on the recording printer gives each text's place from the row, and the job's PDF must hold that text
// within one layout unit of it (a turned text extends to the left of and above its anchor). The plain text
// items are checked against the row's own columns too. A window that no tree node opens is opened by its
// name, for a bank of its own.

#include "app/FrmPrint.h"
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using everywindow::cases;
using everywindow::Fill;
using everywindow::WindowCase;

void fill(QWidget* w, const QString& name, const QString& text) {
    ASSERT_TRUE(everywindow::fillBox(w, name, text)) << name.toStdString() << " is not a box to fill";
}

// A printed text as the PDF spells it: compatibility forms folded (the CJK font maps some glyphs to
// Kangxi radicals), and only up to its first blank, since pdftotext splits words there.
QString firstWord(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// Whether the PDF's word holds the printed word. A glyph the font shares with a CJK radical may come back as
// that radical (⻆ for 角), which no normalisation folds: such a character matches any.
bool holds(const QString& pdfWord, const QString& printed) {
    for (int start = 0; start + printed.size() <= pdfWord.size(); ++start) {
        bool same = true;
        for (int i = 0; same && i < printed.size(); ++i) {
            const QChar c = pdfWord[start + i];
            same = c == printed[i] || (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF);
        }
        if (same)
            return true;
    }
    return false;
}

struct Placed {
    QString text;
    double x = 0, y = 0; // points from the paper's top-left corner
    bool turned = false;
};

class EveryWindow : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;

    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok; // the record question
        // Some rows put a text partly off the paper, and the print asks first: such a page prints anyway
        // (the cases above keep their texts short where the PDF must show them whole). So does a page whose
        // row puts two items on one place (a few of the turned and laser sets do).
        printEvenOffPaper(msgs);
        printEvenOverOthers(msgs);
    }
    void TearDown() override { print::setPrinters(nullptr); }

    // A new instance of the window as its first tree node opens it; a window that no tree node opens is
    // opened by its name for its bank.
    std::unique_ptr<engine::VoucherForm> open(const QString& window) {
        return openVoucherWindow(window, everywindow::bankOf(window));
    }

    // Fills the window and prints it on the given printer system; false when the print failed.
    bool fillAndPrint(const WindowCase& c, const Fill& fills) {
        auto w = open(c.window);
        if (!w)
            return false;
        for (const auto& [name, text] : fills)
            fill(w.get(), name, text);
        return w->printVoucher();
    }
};

} // namespace

TEST_F(EveryWindow, EveryRegisteredVoucherWindowHasItsCase) {
    for (const QString& name : registeredWindows()) {
        auto w = open(name);
        if (!w)
            continue;
        const bool listed = std::any_of(cases().begin(), cases().end(),
                                        [&](const WindowCase& c) { return c.window == name; });
        EXPECT_TRUE(listed) << name.toStdString() << " has no row in the table of this test";
    }
}

// One window a test, so that CTest prints the windows side by side.
class EachWindowOnTheQueue : public EveryWindow, public ::testing::WithParamInterface<std::string> {};
EACH_WINDOW(EachWindowOnTheQueue);

TEST_P(EachWindowOnTheQueue, EachTextLandsWhereTheOpenLayoutRowPutsIt) {
    QString why;
    const bool queue = KeptQueue::available(&why);
    const double unit = 72.0 / 30.0; // one layout unit in points
    const QString window = QString::fromStdString(GetParam());
    for (const WindowCase& c : cases()) {
        if (c.window != window)
            continue;
        SCOPED_TRACE(c.window.toStdString());
        std::unique_ptr<engine::VoucherForm> probe = open(c.window);
        ASSERT_TRUE(probe);
        const engine::LayoutDesign layout = probe->design().layout;
        const QList<engine::PrintItem> items = probe->design().print.items;
        const QString key = probe->layoutKey();
        probe.reset();
        const LayoutRows rows(tp, layout.table, layout.keyColumn, key);

        for (const QString& type : {engine::LaserVerticalCentre, engine::DotVerticalLeft}) {
            SCOPED_TRACE(type.toStdString());
            rows.markOnly(type);
            // The first name filled carries a mark of this job, so a job of another test or run sharing the
            // queue is never taken for it: of one width, so that no mark is part of another, and as short
            // as the narrowest cell needs (the process's number, its last six digits, and the type's turn).
            static int jobs = 0;
            const QString token =
                QStringLiteral("%1%2")
                    .arg(QCoreApplication::applicationPid() % 1000000, 6, 10, QLatin1Char('0'))
                    .arg(++jobs % 10);
            Fill fills = c.fill;
            fills[0].second += token;

            // The page as the engine lays it out from the row.
            print::RecordingPrinterSystem recorder;
            recorder.dpiX = recorder.dpiY = 600;
            print::setPrinters(&recorder);
            pub().PrinterName = recorder.defaultName;
            ASSERT_TRUE(fillAndPrint(c, fills)) << msgs.texts().join(u" | "_s).toStdString();
            print::setPrinters(nullptr);
            const auto& job = recorder.lastJob();
            QList<Placed> page;
            for (const auto& t : job.texts)
                if (!firstWord(t.text).isEmpty())
                    page.append({t.text, t.x * 72.0 / recorder.dpiX, t.y * 72.0 / recorder.dpiY,
                                 t.font.escapement == 1800});
            ASSERT_FALSE(page.isEmpty());

            // The plain text items stand at the row's columns (offsets of a second line aside).
            const double overallX = rows.number(u"整体与左"_s, type),
                         overallY = rows.number(u"整体与上"_s, type);
            auto w = open(c.window);
            for (const auto& [name, text] : fills)
                fill(w.get(), name, text);
            for (const engine::PrintItem& item : items) {
                if (item.kind != engine::PrintKind::Text || !item.perLineColumn.isEmpty() ||
                    item.shortBelow > 0 || item.source.isEmpty())
                    continue;
                const QString text = w->textOf(item.source);
                if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                bool gated = true;
                for (const QString& g : item.gates)
                    gated = gated && w->isTicked(g);
                if (!gated)
                    continue;
                const double x = (overallX + rows.number(item.leftColumn, type)) / 30.0 * 72.0;
                const double y = (overallY + rows.number(item.topColumn, type)) / 30.0 * 72.0;
                const bool found = std::any_of(page.begin(), page.end(), [&](const Placed& p) {
                    return p.text == text && std::abs(p.x - x) <= unit && std::abs(p.y - y) <= unit;
                });
                EXPECT_TRUE(found) << item.source.toStdString() << " \"" << text.toStdString()
                                   << "\" not at its row's place";
            }
            w.reset();

            if (!queue || !c.notReadable.isEmpty())
                continue;
            // The same page through the spooler, by the printer's device name alone.
            print::QtPrinterSystem sys;
            print::setPrinters(&sys);
            pub().PrinterName = KeptQueue::name();
            sys.setCurrentPrinter(QString());
            const QStringList before = KeptQueue::jobFiles();
            ASSERT_TRUE(fillAndPrint(c, fills)) << msgs.texts().join(u" | "_s).toStdString();
            print::setPrinters(nullptr);
            const QString pdf = KeptQueue::waitForNewJob(before, token);
            ASSERT_FALSE(pdf.isEmpty()) << "the queue kept no job";
            const QList<PdfWord> words = pdfWords(pdf);
            KeptQueue::removeJob(pdf);
            for (const Placed& p : page) {
                const QString word = firstWord(p.text);
                const PdfWord* best = nullptr;
                double bestD = 1e18;
                for (const PdfWord& pw : words) {
                    if (!holds(pw.text, word))
                        continue;
                    const double dx = (p.turned ? pw.xMax : pw.xMin) - p.x;
                    const double dy = (p.turned ? pw.yMax : pw.yMin) - p.y;
                    if (dx * dx + dy * dy < bestD) {
                        bestD = dx * dx + dy * dy;
                        best = &pw;
                    }
                }
                ASSERT_TRUE(best) << "\"" << p.text.toStdString() << "\" is not on the printed page";
                EXPECT_NEAR(p.turned ? best->xMax : best->xMin, p.x, unit) << p.text.toStdString();
                EXPECT_NEAR(p.turned ? best->yMax : best->yMin, p.y, unit) << p.text.toStdString();
                if (p.turned) {
                    EXPECT_LT(best->xMin, p.x) << p.text.toStdString();
                    EXPECT_LT(best->yMin, p.y) << p.text.toStdString();
                }
            }
        }
    }
    if (!queue)
        GTEST_SKIP() << "the pages were checked on the recording printer only: " << why.toStdString();
}

// A printer chosen in 选择打印机 and deleted afterwards, as a desktop deletes the queue of a printer that is
// unplugged: a queue on a real driver takes the cash cheque while it stands; once it is gone every window
// is told, before anything is asked, which printer is missing and where to choose another, nothing prints
// on any queue (neither the one the last page went to nor any other) and nothing is kept.
TEST_F(EveryWindow, APrinterDeletedAfterItWasChosenPrintsNothingAnywhere) {
    QString why;
    if (!KeptQueue::available(&why) || !PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    ScratchQueue queue(u"gone"_s);
    if (!queue.added(&why))
        GTEST_SKIP() << why.toStdString();
    print::QtPrinterSystem sys;
    print::setPrinters(&sys);
    {
        FrmPrint choice;
        auto* combo = choice.findChild<ui::ComboBox*>(u"Combo1"_s);
        ASSERT_TRUE(entries(combo).contains(queue.name())) << entries(combo).join(u", "_s).toStdString();
        msgs.answers = {ui::Answer::Ok};
        combo->pick(queue.name());
    }
    ASSERT_EQ(pub().PrinterName, queue.name());
    const QString mark = QString::number(QCoreApplication::applicationPid()) + u"去"_s;
    const WindowCase& cheque = cases().first();
    Fill fills = cheque.fill;
    fills[0].second += mark;
    QStringList printed = PrintedQueue::jobFiles();
    msgs.clear();
    ASSERT_TRUE(fillAndPrint(cheque, fills)) << msgs.texts().join(u" | "_s).toStdString();
    const QString job = PrintedQueue::waitForNewJob(printed, mark);
    ASSERT_FALSE(job.isEmpty()) << "the chosen queue kept no page";
    PrintedQueue::removeJob(job);

    ASSERT_TRUE(queue.remove());
    printed = PrintedQueue::jobFiles();
    const QStringList kept = KeptQueue::jobFiles();
    const QString missing =
        u"打印失败：找不到打印机“%1”（没有安装或已删除），请在“选择打印机”中选择其它打印机。"_s.arg(
            queue.name());
    for (const WindowCase& c : cases()) {
        SCOPED_TRACE(c.window.toStdString());
        Fill fills = c.fill;
        fills[0].second += mark;
        std::unique_ptr<engine::VoucherForm> probe = open(c.window);
        const QString history = probe->design().history.table;
        probe.reset();
        const int records = history.isEmpty() ? 0 : tp.count(history);
        msgs.clear();
        EXPECT_FALSE(fillAndPrint(c, fills));
        EXPECT_EQ(msgs.texts().join(u" | "_s).toStdString(), missing.toStdString());
        if (!history.isEmpty()) {
            EXPECT_EQ(tp.count(history), records);
        }
    }
    EXPECT_TRUE(KeptQueue::waitForNewJob(kept, mark, 3000).isEmpty())
        << "a page went to " << KeptQueue::name().toStdString();
    EXPECT_TRUE(PrintedQueue::waitForNewJob(printed, mark, 1000).isEmpty())
        << "a page went to a driver's queue";
}

// The queue deleted while the cashier answers the record question: the print service then answers the job
// with an internal error, and the cashier is told the printer is gone, not that it refused; nothing is
// kept.
TEST_F(EveryWindow, APrinterDeletedDuringTheRecordQuestionIsNamedAsGone) {
    QString why;
    if (!PrintedQueue::available(&why))
        GTEST_SKIP() << why.toStdString();
    ScratchQueue queue(u"going"_s);
    if (!queue.added(&why))
        GTEST_SKIP() << why.toStdString();
    print::QtPrinterSystem sys;
    print::setPrinters(&sys);
    pub().PrinterName = queue.name();
    const WindowCase& cheque = cases().first();
    std::unique_ptr<engine::VoucherForm> probe = open(cheque.window);
    const QString history = probe->design().history.table;
    probe.reset();
    const int records = tp.count(history);
    bool removed = false;
    msgs.whileOpen = [&] {
        if (!removed && msgs.shown.last().text.contains(u"是否保存记录"_s))
            removed = queue.remove();
    };
    msgs.clear();
    EXPECT_FALSE(fillAndPrint(cheque, cheque.fill));
    msgs.whileOpen = {};
    ASSERT_TRUE(removed);
    EXPECT_EQ(msgs.texts().last().toStdString(),
              u"打印失败：找不到打印机“%1”（没有安装或已删除），请在“选择打印机”中选择其它打印机。"_s
                  .arg(queue.name())
                  .toStdString());
    EXPECT_EQ(tp.count(history), records);
}
