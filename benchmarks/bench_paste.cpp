// A page pasted into a box: 100,000 characters without a blank (digits and Latin letters), the text
// that once kept a window busy for seconds. Each of the boxes that took longest is measured on its own:
//   BM_Paste/<window>/<box>         the text pasted from the clipboard, as the cashier pastes it;
//   BM_SetFromCode/<window>/<box>   the same text written into the box by code (a list copy, a text
//                                   from the database), which no input limit shortens, so what the box
//                                   and its handlers cost for such a text shows whatever the limit.
// BM_PasteEveryBox pastes the text into every box of every window once and reports the slowest
// (counter slowest_ms, the box in the label).
#include "app/FrmEnter.h"
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "tests/support/ScriptedMessages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString unbrokenText() {
    const QString piece = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString text;
    text.reserve(100000 + piece.size());
    while (text.size() < 100000)
        text += piece;
    text.truncate(100000);
    return text;
}

void prepare() {
    pub().CurrentBank = QStringLiteral("中国工商银行");
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
}

// A window by its registered name (the login window, which is no dialog, as "frmEnter"), shown over a
// fresh copy of the database, its messages answered and its prints recorded.
struct OpenWindow {
    explicit OpenWindow(const QString& name) {
        msgs.textAnswers = {QString()}; // the user editor asks for admin's empty password
        prepare();
        if (name == QLatin1String("frmEnter"))
            window = std::make_unique<FrmEnter>();
        else
            window.reset(createWindow(name));
        if (window) {
            window->show();
            QApplication::processEvents();
        }
    }
    BenchProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    std::unique_ptr<QWidget> window;
};

// The editor a box takes its text in: a line box, a text area, or the line of an editable list.
QWidget* editorOf(QWidget* w, const QString& box) {
    QWidget* found = w->findChild<QWidget*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(found))
        return combo->lineEdit();
    return found;
}

void clearBox(QWidget* editor) {
    if (auto* combo = qobject_cast<ui::ComboBox*>(editor->parentWidget()))
        combo->setText(QString());
    else if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->clear();
    else if (auto* e = qobject_cast<QPlainTextEdit*>(editor))
        e->clear();
}

// Pastes the clipboard over whatever the box holds: Ctrl+V, as the cashier pastes.
void pasteInto(QWidget* editor) {
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->selectAll();
    else if (auto* e = qobject_cast<QPlainTextEdit*>(editor))
        e->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
}

// Writes the text as code does, the change handlers running.
void setFromCode(QWidget* editor, const QString& text) {
    if (auto* combo = qobject_cast<ui::ComboBox*>(editor->parentWidget()))
        combo->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(editor))
        e->setPlainText(text);
}

enum class Way { Paste, Code };

void timeBox(benchmark::State& state, const QString& window, const QString& box, Way way) {
    const OpenWindow w(window);
    QWidget* editor = w.window ? editorOf(w.window.get(), box) : nullptr;
    if (!editor) {
        state.SkipWithError("no such box");
        return;
    }
    const QString text = unbrokenText();
    for (auto _ : state) {
        state.PauseTiming();
        clearBox(editor);
        QGuiApplication::clipboard()->setText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        if (way == Way::Paste)
            pasteInto(editor);
        else
            setFromCode(editor, text);
        QApplication::processEvents();
    }
}

// The boxes that took longest before text areas broke long unbroken texts anywhere and boxes limited
// what can be pasted: text areas of the picture (the capitals among them), lists whose text is copied
// into text areas, and line boxes of the picture, of the reference editors and of the login.
const char* const kWorstBoxes[][2] = {
    {"social_security", "Txt_Found"},   {"social_security", "Txt_Reason"}, {"FrmCheck", "Txt_Payee"},
    {"FrmCheck", "Lbl_Money"},          {"FrmCheck", "Cmb_Payee"},         {"FrmCheckBook", "Txt_Auth"},
    {"Frm_MSCash", "Lbl_Money"},        {"Frm_cash_carry", "Lbl_Purpose"}, {"Frm_cash_carry", "Cmb_Purpose"},
    {"frmgsproxy", "Txt_remark"},       {"Frmcheck_js", "Cmb_Payee"},      {"FrmReckon_wuhan", "Txt_code_in"},
    {"FrmAccount", "Txt_PayeeAccount"}, {"FrmAddUser", "username"},        {"FrmQuery", "Txt_Code1"},
    {"frmEnter", "Txt_User"},
};

const int kRegistered = [] {
    for (const auto& [window, box] : kWorstBoxes) {
        const QString wn = QString::fromUtf8(window), bn = QString::fromUtf8(box);
        for (const auto& [prefix, way] : {std::pair{"BM_Paste/", Way::Paste}, {"BM_SetFromCode/", Way::Code}})
            benchmark::RegisterBenchmark(
                (std::string(prefix) + window + "/" + box).c_str(),
                [wn, bn, way = way](benchmark::State& s) { timeBox(s, wn, bn, way); })
                ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

// Every box of every registered window, pasted into once; the slowest is reported.
void BM_PasteEveryBox(benchmark::State& state) {
    const QString text = unbrokenText();
    qint64 slowest = 0;
    QString slowestBox;
    int boxes = 0;
    for (auto _ : state) {
        for (const QString& name : registeredWindows()) {
            const OpenWindow opened(name);
            QWidget* w = opened.window.get();
            if (!w)
                continue;
            QList<QWidget*> editors;
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !e->isReadOnly() && e->isEnabled())
                    editors << e;
            for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
                if (!e->isReadOnly() && e->isEnabled())
                    editors << e;
            for (QWidget* editor : editors) {
                QGuiApplication::clipboard()->setText(text);
                QApplication::processEvents(); // what the window had still to do is not the paste's
                QElapsedTimer t;
                t.start();
                pasteInto(editor);
                QApplication::processEvents();
                const qint64 ms = t.elapsed();
                ++boxes;
                if (ms > slowest) {
                    slowest = ms;
                    QWidget* named =
                        qobject_cast<QComboBox*>(editor->parentWidget()) ? editor->parentWidget() : editor;
                    slowestBox = name + QLatin1Char('.') + named->objectName();
                }
            }
        }
    }
    state.counters["boxes"] = boxes;
    state.counters["slowest_ms"] = double(slowest);
    state.SetLabel(slowestBox.toStdString());
}
BENCHMARK(BM_PasteEveryBox)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
