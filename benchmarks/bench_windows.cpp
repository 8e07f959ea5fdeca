// Every registered voucher window, opened for its tree bank and filled as the every-window print
// test fills it:
//   BM_OpenWindow/<name>   the window created, loaded and shown (and its first paint done).
//   BM_PrintWindow/<name>  one print of the filled window to a PDF file at 600 dpi through the Qt
//                          printer path. Beside it in every iteration, plain QPainter draws the same
//                          texts, with the same fonts, at the same places, onto the same kind of PDF
//                          printer (the page the window printed, as the recording printer took it);
//                          "ratio" is the window's fastest run over that one's fastest run (on a shared
//                          machine the fastest run is the one least disturbed).
// The record question is answered no, so the print alone is measured.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "engine/VoucherForm.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/Messages.h"
#include "tests/support/EveryWindowFills.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Dpi = 600;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A program folder for the window: its bank, the user, and the message answers of a print.
struct Setup {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;

    explicit Setup(const QString& window) {
        msgs.defaultAnswer = ui::Answer::Cancel; // no history row
        // Some cases put a text partly off the paper, and the print asks first: such a page prints anyway.
        msgs.standingAnswers.append({QStringLiteral("超出纸张"), ui::Answer::Yes});
        pub().CurrentBank = everywindow::bankOf(window);
        pub().CurrentUser = QStringLiteral("admin");
        fillUnitWords();
    }
};

// The window as the tree opens it, filled as its case says; null when it is not a voucher window or
// a box of the case is missing.
std::unique_ptr<engine::VoucherForm> openFilled(const everywindow::WindowCase& c) {
    std::unique_ptr<QDialog> d(createWindow(c.window));
    auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    if (!form)
        return nullptr;
    d.release();
    std::unique_ptr<engine::VoucherForm> w(form);
    for (const auto& [name, text] : c.fill)
        if (!everywindow::fillBox(w.get(), name, text))
            return nullptr;
    return w;
}

void openWindow(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    for (auto _ : state) {
        const auto start = Clock::now();
        std::unique_ptr<QDialog> w(createWindow(c.window));
        w->show();
        QApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// The same page drawn by plain QPainter: the texts, their fonts and places as the job gave them.
class PlainPage {
  public:
    explicit PlainPage(const print::RecordingPrinterSystem::Job& job) : m_landscape(job.orientation == print::Landscape) {
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        probe.setResolution(Dpi);
        for (const auto& t : job.texts) {
            const QFont f = print::fontOf(t.font);
            m_texts.append({t.text, print::textPlacement(t.font.escapement, t.x, t.y), f,
                            QFontMetricsF(f, &probe).ascent()});
        }
    }
    bool draw(const QString& pdf) const {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(Dpi);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.setPageOrientation(m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPainter p;
        if (!p.begin(&printer))
            return false;
        p.setPen(Qt::black);
        for (const Text& t : m_texts) {
            p.setFont(t.font);
            p.save();
            p.setTransform(t.placement, true);
            p.drawText(QPointF(0, t.ascent), t.text);
            p.restore();
        }
        return p.end();
    }
    int texts() const { return int(m_texts.size()); }

  private:
    struct Text {
        QString text;
        QTransform placement;
        QFont font;
        double ascent;
    };
    bool m_landscape;
    QList<Text> m_texts;
};

void printWindow(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    auto w = openFilled(c);
    if (!w)
        return state.SkipWithError("the window cannot be opened and filled");

    // The page the window prints, taken by the recording printer at the PDF's resolution.
    print::RecordingPrinterSystem recorder;
    recorder.dpiX = recorder.dpiY = Dpi;
    print::setPrinters(&recorder);
    const bool recorded = w->printVoucher() && !recorder.jobs.isEmpty() && !recorder.lastJob().texts.isEmpty();
    print::setPrinters(nullptr);
    if (!recorded)
        return state.SkipWithError(qPrintable(QStringLiteral("the window printed nothing: ") +
                                              s.msgs.texts().join(QStringLiteral(" | "))));
    const PlainPage plain(recorder.lastJob());

    print::QtPrinterSystem sys;
    const QString windowPdf = s.prog.dir() + QStringLiteral("/window.pdf");
    const QString plainPdf = s.prog.dir() + QStringLiteral("/plain.pdf");
    sys.setPdfOutput(windowPdf, Dpi);
    print::setPrinters(&sys);
    double window = 1e9, painter = 1e9;
    bool ok = true;
    for (auto _ : state) {
        auto start = Clock::now();
        ok = w->printVoucher() && ok;
        const double t = secondsSince(start);
        window = std::min(window, t);
        state.SetIterationTime(t);
        start = Clock::now();
        ok = plain.draw(plainPdf) && ok;
        painter = std::min(painter, secondsSince(start));
    }
    print::setPrinters(nullptr);
    if (!ok || QFileInfo(windowPdf).size() == 0)
        return state.SkipWithError("a print failed");
    state.counters["texts"] = plain.texts();
    state.counters["qpainter_ms"] = 1000 * painter;
    state.counters["ratio"] = window / painter;
}

// One of each per case: the every-window print test holds a case for every registered voucher window.
const bool registered = [] {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const std::string name = c.window.toStdString();
        benchmark::RegisterBenchmark(("BM_OpenWindow/" + name).c_str(),
                                     [c](benchmark::State& s) { openWindow(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("BM_PrintWindow/" + name).c_str(),
                                     [c](benchmark::State& s) { printWindow(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->UseManualTime();
    }
    return true;
}();

} // namespace
