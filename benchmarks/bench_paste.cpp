// A long text pasted into a box of the voucher picture: the box fits its font to the text, which must
// cost no more than the text's length asks. Measured at 1,000, 10,000 and 100,000 characters for the
// authority of the cheque book, the stub payee and the capitals of the cash cheque, and for the payee
// list, whose text is copied into a line box and a text area of the picture.
#include "app/ModulePubvar.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "vouchers/cheque/FrmCheck.h"
#include "vouchers/cheque/FrmCheckBook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

void prepare() {
    pub().CurrentBank = QStringLiteral("中国工商银行");
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
}

// Chinese with some Latin, digits and blanks, as a careless paste brings it.
QString pasted(int length) {
    const QString piece = QStringLiteral("北京某某科技有限公司 Beijing Co., Ltd. 0123456789 ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// 1,000, 10,000 and 100,000 characters, with the growth the three show.
void pasteSizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}

// What a paste does in each kind of editor.
void paste(QPlainTextEdit* e, const QString& text) {
    e->insertPlainText(text);
}
void paste(QLineEdit* e, const QString& text) {
    e->insert(text);
}

// Opens the window, finds the box the text is pasted into (`target` gives its editor, or null), and
// times pasting the text into the emptied editor.
template <class Window, class Target> void timePaste(benchmark::State& state, Target target) {
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    prepare();
    Window w;
    w.show();
    QApplication::processEvents();
    auto* editor = target(w);
    if (!editor) {
        state.SkipWithError("no such box");
        return;
    }
    const QString text = pasted(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        editor->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        paste(editor, text);
        QApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}

template <class Window> void pasteIntoArea(benchmark::State& state, const char* box) {
    timePaste<Window>(
        state, [box](Window& w) { return w.template findChild<QPlainTextEdit*>(QString::fromUtf8(box)); });
}

void BM_PasteCheckBookAuthority(benchmark::State& state) {
    pasteIntoArea<FrmCheckBook>(state, "Txt_Auth");
}
BENCHMARK(BM_PasteCheckBookAuthority)->Apply(pasteSizes);

void BM_PasteChequeStubPayee(benchmark::State& state) {
    pasteIntoArea<FrmCheck>(state, "Txt_Payee");
}
BENCHMARK(BM_PasteChequeStubPayee)->Apply(pasteSizes);

void BM_PasteChequeCapitals(benchmark::State& state) {
    pasteIntoArea<FrmCheck>(state, "Lbl_Money");
}
BENCHMARK(BM_PasteChequeCapitals)->Apply(pasteSizes);

// The payee list's text goes to the face's line box and the stub's text area as it changes.
void BM_PasteChequePayeeList(benchmark::State& state) {
    timePaste<FrmCheck>(state, [](FrmCheck& w) -> QLineEdit* {
        auto* list = w.findChild<ui::ComboBox*>(QStringLiteral("Cmb_Payee"));
        return list ? list->lineEdit() : nullptr;
    });
}
BENCHMARK(BM_PasteChequePayeeList)->Apply(pasteSizes);

} // namespace
