// The cash cheque: opening the window for a bank, and one print job of a filled cheque at 600 dpi,
// to the recording printer and to a PDF through the Qt backend.
#include "app/ModulePubvar.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "tests/support/ScriptedMessages.h"
#include "vouchers/cheque/FrmCheck.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void prepare() {
    pub().CurrentBank = QStringLiteral("中国工商银行");
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
}

void fill(FrmCheck& w) {
    w.findChild<ui::ComboBox*>(QStringLiteral("Cmb_Payee"))
        ->setText(QStringLiteral("北京某某科技有限公司甲乙"));
    w.findChild<ui::ComboBox*>(QStringLiteral("Cmb_Purpose"))->setText(QStringLiteral("货款"));
    w.findChild<QLineEdit*>(QStringLiteral("Txt_Money"))->setText(QStringLiteral("123456.78"));
    w.findChild<QLineEdit*>(QStringLiteral("Txt_Psd"))->setText(QStringLiteral("1234-5678"));
}

void BM_OpenFrmCheck(benchmark::State& state) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    prepare();
    for (auto _ : state) {
        FrmCheck w;
        benchmark::DoNotOptimize(w.hasLayoutRow());
    }
}
BENCHMARK(BM_OpenFrmCheck)->Unit(benchmark::kMillisecond);

void BM_PrintFrmCheckRecording600(benchmark::State& state) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Cancel; // no history row: the print alone is measured
    print::ScopedRecordingPrinter printer;
    printer.dpiX = printer.dpiY = 600;
    prepare();
    FrmCheck w;
    fill(w);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.printVoucher());
        state.PauseTiming();
        printer.jobs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintFrmCheckRecording600)->Unit(benchmark::kMicrosecond);

void BM_PrintFrmCheckPdf600(benchmark::State& state) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Cancel;
    QTemporaryDir dir;
    print::QtPrinterSystem sys;
    sys.setPdfOutput(dir.filePath(QStringLiteral("cheque.pdf")), 600);
    print::setPrinters(&sys);
    prepare();
    {
        FrmCheck w;
        fill(w);
        for (auto _ : state)
            benchmark::DoNotOptimize(w.printVoucher());
    }
    print::setPrinters(nullptr);
}
BENCHMARK(BM_PrintFrmCheckPdf600)->Unit(benchmark::kMillisecond);

} // namespace
