// Every registered voucher window, opened for its tree bank and filled as the every-window print test
// fills it:
//   BM_OpenWindow/<name>   the window created, loaded (with the program folder's pictures), shown and
//                          painted once. Beside it in every iteration, plain Qt builds the same widget
//                          tree (PlainTree: the same Qt classes, places, texts, fonts, palettes and
//                          states, with no engine and no database), shows and paints it; "ratio" is the
//                          window's median over that one's median. One untimed open of each comes first,
//                          so no window carries the process's warm-up.
//   BM_TypeKey/<name>      for a window with a typed amount: the amount cut to one decimal (1234.5), one
//                          digit typed at its end, which the amount takes (1234.55: new capitals, cells
//                          and figures), with the repaint it causes; then taken back (untimed), so every
//                          iteration does the same work. A digit the amount refuses fails the benchmark.
//                          Beside it, the same key typed at the end of the same text in the plain copy's
//                          box, with its repaint. "key_ratio" is the window's median over the copy's;
//                          "key_ms" the median of the window's key handling alone (up to the repaint).
//   BM_PrintWindow/<name>  one print of the filled window to a PDF file at 600 dpi through the Qt
//                          printer path ("pdf_ms"). Beside it in every iteration, plain QPainter draws the
//                          same texts, with the same fonts, at the same places, onto the same kind of PDF
//                          device (the page the window printed, as the recording printer took it);
//                          "ratio" is the window's fastest run over that one's fastest run (on a shared
//                          machine the fastest run is the one least disturbed). Five repetitions: the
//                          median of the five is the window's ratio. Where the test queue KestrovaKeep
//                          is set up, every iteration also prints the window through it as the cashier
//                          prints ("queue_ms", the fastest), and "requests" counts the HTTP requests that
//                          print sends to the CUPS scheduler (CupsRequests.h); the kept job files are
//                          taken away afterwards.
// The record question is answered no, so the print alone is measured.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "benchmarks/support/CupsRequests.h"
#include "engine/VoucherForm.h"
#include "engine/VoucherPreview.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/PrintQueue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Dpi = 600;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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

// A window's widget tree copied into plain Qt widgets: each widget as the Qt class it is or derives
// from, at the same place, with the same texts, entries, states, fonts, palettes, styles and pictures as
// shown; the preview and the amount control (the program's own painted widgets) as plain widgets that
// paint the same lines, captions, boxes and digits with QPainter. Building it runs no engine code and
// reads no database. A copy uses the styles the window's widgets use, and a widget under a style sheet
// uses a style made for it that goes with it: the window must outlive every build of its copy.
class PlainTree {
  public:
    explicit PlainTree(QWidget* window) : m_focusWidget(window->focusWidget()) { take(window, -1); }
    // The copy, built; shown and painted by the caller. `focus`: the copy of the focused box.
    std::unique_ptr<QWidget> build(QWidget** focus = nullptr) const {
        std::vector<QWidget*> made;
        made.reserve(m_nodes.size());
        for (const Node& n : m_nodes)
            made.push_back(make(n, n.parent < 0 ? nullptr : made[size_t(n.parent)]));
        if (m_focus >= 0)
            made[size_t(m_focus)]->setFocus();
        if (focus)
            *focus = m_focus >= 0 ? made[size_t(m_focus)] : nullptr;
        return std::unique_ptr<QWidget>(made.front());
    }
    int widgets() const { return int(m_nodes.size()); }
    const std::set<QString>& unknownClasses() const { return m_unknown; }

  private:
    enum class Kind {
        Dialog,
        Widget,
        Frame,
        GroupBox,
        Label,
        LineEdit,
        PlainText,
        Combo,
        Check,
        Radio,
        Push,
        Tool,
        Spin,
        DoubleSpin,
        Date,
        Preview,
        Cells
    };
    struct Node {
        Kind kind;
        int parent;
        QRect geometry;
        bool hidden, disabled, fill;
        std::optional<QFont> font;
        std::optional<QPalette> palette, viewportPalette;
        QMargins viewportMargins;
        double documentMargin = 4;
        QStyle* style = nullptr;
        bool ownStyle = false;
        QString styleSheet, toolTip, text;
        QStringList items;
        int current = -1, frameStyle = 0, alignment = 0, maxLength = 32767;
        bool on = false, editable = false, frame = true, readOnly = false, wordWrap = false;
        QPixmap pixmap;
        QIcon icon;
        QSize iconSize;
        int buttonStyle = 0;
        double min = 0, max = 0, value = 0;
        int decimals = 0;
        QDate date;
        QString format;
        Qt::ScrollBarPolicy hBar = Qt::ScrollBarAsNeeded, vBar = Qt::ScrollBarAsNeeded;
        QList<QLine> lines;                                            // the preview
        QList<std::pair<QFont, std::pair<QPointF, QString>>> captions; // the preview
        QString symbol, digits;                                        // the amount control
        QList<QRectF> cells;
    };

    // A plain text area whose viewport margins can be set from outside.
    class PlainTextArea : public QPlainTextEdit {
      public:
        using QPlainTextEdit::QPlainTextEdit;
        using QPlainTextEdit::setViewportMargins;
    };

    // A plain widget that paints the preview's lines and captions or the amount control's boxes.
    class Painted : public QWidget {
      public:
        Painted(const Node& n, QWidget* parent) : QWidget(parent), m_n(n) {}

      protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            if (m_n.kind == Kind::Preview) {
                QPen dotted(QColor(70, 110, 160));
                dotted.setStyle(Qt::DotLine);
                p.setPen(dotted);
                for (const QLine& l : m_n.lines)
                    p.drawLine(l);
                p.setPen(QColor(70, 110, 160));
                for (const auto& [font, text] : m_n.captions) {
                    p.setFont(font);
                    p.drawText(text.first, text.second);
                }
                return;
            }
            p.fillRect(rect(), Qt::white);
            p.setPen(Qt::black);
            if (!m_n.symbol.isEmpty())
                p.drawText(QRect(0, 0, int(m_n.cells.value(0).left()), height()), Qt::AlignCenter,
                           m_n.symbol);
            for (int i = 0; i < m_n.cells.size(); ++i) {
                p.setPen(i == m_n.cells.size() - 3 ? QPen(Qt::red) : QPen(Qt::gray));
                p.drawRect(m_n.cells[i]);
                p.setPen(Qt::black);
                p.drawText(m_n.cells[i], Qt::AlignCenter, m_n.digits.mid(i, 1));
            }
        }

      private:
        const Node& m_n;
    };

    void take(QWidget* w, int parent) {
        Node n{};
        n.parent = parent;
        n.geometry = w->geometry();
        n.hidden = w->isHidden();
        n.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        n.fill = w->autoFillBackground();
        if (w->testAttribute(Qt::WA_SetFont))
            n.font = w->font();
        if (w->testAttribute(Qt::WA_SetPalette))
            n.palette = w->palette();
        if (w->testAttribute(Qt::WA_SetStyle)) {
            // A style of the widget's own (made with it, gone with it) is made anew for the copy.
            n.ownStyle = w->style()->parent() == w;
            if (!n.ownStyle)
                n.style = w->style();
        }
        n.styleSheet = w->styleSheet();
        n.toolTip = w->toolTip();
        bool inside = true; // whether its children are widgets of the window, not the widget's own parts
        if (parent < 0) {
            n.kind = Kind::Dialog;
            n.text = w->windowTitle();
        } else if (auto* preview = qobject_cast<engine::VoucherPreview*>(w)) {
            n.kind = Kind::Preview;
            for (const engine::FormLine& l : preview->form().lines)
                n.lines.append(QLine(tw(l.x1), tw(l.y1), tw(l.x2), tw(l.y2)));
            for (const engine::DrawnCaption& c : preview->drawnCaptions())
                n.captions.append({c.font, {c.baseline, c.text}});
        } else if (auto* cells = qobject_cast<ui::PostInput*>(w)) {
            n.kind = Kind::Cells;
            n.symbol = cells->symbol();
            n.digits = cells->boxedText();
            for (int i = 0; i < cells->cellCount(); ++i)
                n.cells.append(cells->cellRect(i));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            n.kind = Kind::Combo;
            n.editable = c->isEditable();
            for (int i = 0; i < c->count(); ++i)
                n.items << c->itemText(i);
            n.current = c->currentIndex();
            n.text = c->currentText();
            n.frame = c->hasFrame();
            inside = false;
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            n.kind = Kind::Date;
            n.date = d->date();
            n.format = d->displayFormat();
            n.on = d->calendarPopup();
            inside = false;
        } else if (auto* sp = qobject_cast<QSpinBox*>(w)) {
            n.kind = Kind::Spin;
            n.min = sp->minimum();
            n.max = sp->maximum();
            n.value = sp->value();
            n.alignment = int(sp->alignment());
            n.readOnly = sp->isReadOnly();
            n.frame = !sp->findChild<QLineEdit*>()->isHidden();
            inside = false;
        } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(w)) {
            n.kind = Kind::DoubleSpin;
            n.min = ds->minimum();
            n.max = ds->maximum();
            n.value = ds->value();
            n.decimals = ds->decimals();
            n.alignment = int(ds->alignment());
            inside = false;
        } else if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
            n.kind = Kind::PlainText;
            n.text = pt->toPlainText();
            n.frameStyle = pt->frameStyle();
            n.readOnly = pt->isReadOnly();
            n.hBar = pt->horizontalScrollBarPolicy();
            n.vBar = pt->verticalScrollBarPolicy();
            if (pt->viewport()->testAttribute(Qt::WA_SetPalette))
                n.viewportPalette = pt->viewport()->palette();
            const QRect area = pt->contentsRect(), shown = pt->viewport()->geometry();
            n.viewportMargins = QMargins(shown.left() - area.left(), shown.top() - area.top(),
                                         area.right() - shown.right(), area.bottom() - shown.bottom());
            n.documentMargin = pt->document()->documentMargin();
            inside = false;
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            n.kind = Kind::LineEdit;
            n.text = e->text();
            n.alignment = int(e->alignment());
            n.frame = e->hasFrame();
            n.readOnly = e->isReadOnly();
            n.maxLength = e->maxLength();
            inside = false;
        } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
            n.kind = Kind::Check;
            n.text = cb->text();
            n.on = cb->isChecked();
            inside = false;
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            n.kind = Kind::Radio;
            n.text = r->text();
            n.on = r->isChecked();
            inside = false;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            n.kind = Kind::Push;
            n.text = b->text();
            n.icon = b->icon();
            n.iconSize = b->iconSize();
            inside = false;
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            n.kind = Kind::Tool;
            n.text = t->text();
            n.icon = t->icon();
            n.iconSize = t->iconSize();
            n.current = int(t->arrowType());
            n.buttonStyle = int(t->toolButtonStyle());
            inside = false;
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            n.kind = Kind::Label;
            n.text = l->text();
            n.alignment = int(l->alignment());
            n.wordWrap = l->wordWrap();
            n.frameStyle = l->frameStyle();
            n.pixmap = l->pixmap(); // as shown: the window read and scaled it
            inside = false;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            n.kind = Kind::GroupBox;
            n.text = g->title();
        } else if (auto* f = qobject_cast<QFrame*>(w)) {
            n.kind = Kind::Frame;
            n.frameStyle = f->frameStyle();
        } else {
            n.kind = Kind::Widget;
            if (QString::fromLatin1(w->metaObject()->className()) != QLatin1String("QWidget"))
                m_unknown.insert(QString::fromLatin1(w->metaObject()->className()));
        }
        m_nodes.append(std::move(n));
        const int self = int(m_nodes.size()) - 1;
        // The box the window gives the focus (a list's own line edit stands for its list).
        if (m_focusWidget && (w == m_focusWidget || (!inside && w->isAncestorOf(m_focusWidget))))
            m_focus = self;
        if (inside)
            for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isWindow())
                    take(child, self);
    }

    static QWidget* make(const Node& n, QWidget* parent) {
        QWidget* w = nullptr;
        switch (n.kind) {
        case Kind::Dialog: {
            auto* d = new QDialog;
            d->setWindowTitle(n.text);
            w = d;
            break;
        }
        case Kind::Widget:
            w = new QWidget(parent);
            break;
        case Kind::Frame: {
            auto* f = new QFrame(parent);
            f->setFrameStyle(n.frameStyle);
            w = f;
            break;
        }
        case Kind::GroupBox:
            w = new QGroupBox(n.text, parent);
            break;
        case Kind::Label: {
            auto* l = new QLabel(n.text, parent);
            l->setAlignment(Qt::Alignment(n.alignment));
            l->setWordWrap(n.wordWrap);
            l->setFrameStyle(n.frameStyle);
            if (!n.pixmap.isNull())
                l->setPixmap(n.pixmap);
            w = l;
            break;
        }
        case Kind::LineEdit: {
            auto* e = new QLineEdit(parent);
            e->setMaxLength(n.maxLength);
            e->setText(n.text);
            e->setAlignment(Qt::Alignment(n.alignment));
            e->setFrame(n.frame);
            e->setReadOnly(n.readOnly);
            w = e;
            break;
        }
        case Kind::PlainText: {
            auto* e = new PlainTextArea(parent);
            e->setPlainText(n.text);
            e->setFrameStyle(n.frameStyle);
            e->setReadOnly(n.readOnly);
            e->setHorizontalScrollBarPolicy(n.hBar);
            e->setVerticalScrollBarPolicy(n.vBar);
            if (n.viewportPalette)
                e->viewport()->setPalette(*n.viewportPalette);
            e->setViewportMargins(n.viewportMargins);
            e->document()->setDocumentMargin(n.documentMargin);
            w = e;
            break;
        }
        case Kind::Combo: {
            auto* c = new QComboBox(parent);
            c->setEditable(n.editable);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->addItems(n.items);
            c->setCurrentIndex(n.current);
            if (n.editable)
                c->setEditText(n.text);
            c->setFrame(n.frame);
            w = c;
            break;
        }
        case Kind::Check: {
            auto* c = new QCheckBox(n.text, parent);
            c->setChecked(n.on);
            w = c;
            break;
        }
        case Kind::Radio: {
            auto* r = new QRadioButton(n.text, parent);
            r->setChecked(n.on);
            w = r;
            break;
        }
        case Kind::Push: {
            auto* b = new QPushButton(n.icon, n.text, parent);
            b->setIconSize(n.iconSize);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case Kind::Tool: {
            auto* t = new QToolButton(parent);
            t->setText(n.text);
            t->setIcon(n.icon);
            t->setIconSize(n.iconSize);
            t->setArrowType(Qt::ArrowType(n.current));
            t->setToolButtonStyle(Qt::ToolButtonStyle(n.buttonStyle));
            w = t;
            break;
        }
        case Kind::Spin: {
            auto* sp = new QSpinBox(parent);
            sp->setRange(int(n.min), int(n.max));
            sp->setValue(int(n.value));
            sp->setAlignment(Qt::Alignment(n.alignment));
            sp->setReadOnly(n.readOnly);
            if (!n.frame)
                sp->findChild<QLineEdit*>()->hide();
            w = sp;
            break;
        }
        case Kind::DoubleSpin: {
            auto* ds = new QDoubleSpinBox(parent);
            ds->setDecimals(n.decimals);
            ds->setRange(n.min, n.max);
            ds->setValue(n.value);
            ds->setAlignment(Qt::Alignment(n.alignment));
            w = ds;
            break;
        }
        case Kind::Date: {
            auto* d = new QDateEdit(n.date, parent);
            d->setDisplayFormat(n.format);
            d->setCalendarPopup(n.on);
            w = d;
            break;
        }
        case Kind::Preview:
        case Kind::Cells:
            w = new Painted(n, parent);
            break;
        }
        if (n.style)
            w->setStyle(n.style);
        if (n.ownStyle) {
            auto* style = new QProxyStyle;
            style->setParent(w);
            w->setStyle(style);
        }
        if (!n.styleSheet.isEmpty())
            w->setStyleSheet(n.styleSheet);
        if (n.font)
            w->setFont(*n.font);
        if (n.palette)
            w->setPalette(*n.palette);
        w->setAutoFillBackground(n.fill);
        if (!n.toolTip.isEmpty())
            w->setToolTip(n.toolTip);
        if (n.disabled)
            w->setEnabled(false);
        w->setGeometry(n.geometry);
        if (n.hidden)
            w->setHidden(true);
        return w;
    }

    QList<Node> m_nodes;
    const QWidget* m_focusWidget;
    int m_focus = -1;
    std::set<QString> m_unknown;
};

void openWindow(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    const auto openOnce = [&c] {
        std::unique_ptr<QDialog> w(createWindow(c.window));
        w->show();
        QApplication::processEvents();
        return w;
    };
    // Untimed first opens: the process's and the window's warm-up is no part of either.
    // The first stays, hidden, as long as its copy is built (PlainTree).
    std::unique_ptr<QDialog> first = openOnce();
    const PlainTree plain(first.get());
    first->hide();
    for (const QString& unknown : plain.unknownClasses())
        std::fprintf(stderr, "%s: %s copied as a plain QWidget\n", qPrintable(c.window), qPrintable(unknown));
    {
        std::unique_ptr<QWidget> p = plain.build();
        p->show();
        QApplication::processEvents();
    }
    std::vector<double> window, qt;
    bool plainFirst = false; // the two take turns going first
    for (auto _ : state) {
        const auto plainOnce = [&] {
            const auto start = Clock::now();
            std::unique_ptr<QWidget> p = plain.build();
            p->show();
            QApplication::processEvents();
            qt.push_back(secondsSince(start));
        };
        if (plainFirst)
            plainOnce();
        const auto start = Clock::now();
        std::unique_ptr<QDialog> w = openOnce();
        const double t = secondsSince(start);
        window.push_back(t);
        state.SetIterationTime(t);
        w.reset();
        if (!plainFirst)
            plainOnce();
        plainFirst = !plainFirst;
    }
    state.counters["widgets"] = plain.widgets();
    state.counters["qt_ms"] = 1000 * median(qt);
    state.counters["ratio"] = median(window) / median(qt);
}

// Sends one key to the box as the keyboard does (press and release).
void sendKey(QWidget* box, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// One digit typed: the key's handling alone, and the key with the repaint it causes, in seconds.
[[gnu::noinline]] std::pair<double, double> keyWithRepaint(QWidget* box) {
    const auto start = Clock::now();
    sendKey(box, Qt::Key_5, QStringLiteral("5"));
    const double key = secondsSince(start);
    QApplication::processEvents(); // the repaint the key caused
    return {key, secondsSince(start)};
}

// The amount as the case fills it, cut to one decimal ("1234.50" -> "1234.5"; a whole amount stays
// whole): a digit typed at its end is then one the amount takes, where after two decimals it would be
// refused.
QString amountTakingADigit(const QString& filled) {
    const int point = filled.indexOf(QLatin1Char('.'));
    return point < 0 ? filled : filled.left(point + 2);
}

void typeKey(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    auto w = openFilled(c);
    if (!w)
        return state.SkipWithError("the window cannot be opened and filled");
    const engine::AmountDesign& amount = w->design().amount;
    auto* box = w->ctl<QLineEdit>(amount.typedBox);
    if (!box)
        return state.SkipWithError("no amount box");
    const QString before = amountTakingADigit(box->text());
    box->setText(before);
    w->show();
    QApplication::processEvents();
    box->setFocus();
    QApplication::processEvents();
    const QString capitalsBefore = w->textOf(amount.capitalsTarget);

    // The plain copy of the filled window, its amount box focused as the window's is.
    const PlainTree plain(w.get());
    QWidget* plainBox = nullptr;
    std::unique_ptr<QWidget> copy = plain.build(&plainBox);
    if (!qobject_cast<QLineEdit*>(plainBox))
        return state.SkipWithError("the copy has no amount box");
    copy->show();
    QApplication::processEvents();

    const auto takeBack = [](QWidget* b) {
        sendKey(b, Qt::Key_Backspace, QString());
        QApplication::processEvents();
    };
    std::vector<double> handling, withRepaint, qt;
    for (auto _ : state) {
        box->end(false);
        const qsizetype messages = s.msgs.shown.size();
        const auto [key, t] = keyWithRepaint(box);
        handling.push_back(key);
        withRepaint.push_back(t);
        state.SetIterationTime(t);
        state.PauseTiming();
        // Only a digit the amount took times the work of a typed digit: a refused one is a failure.
        const bool taken =
            box->text() == before + QLatin1Char('5') && s.msgs.shown.size() == messages &&
            (amount.capitalsTarget.isEmpty() || w->textOf(amount.capitalsTarget) != capitalsBefore);
        const QString typed = box->text();
        takeBack(box);
        static_cast<QLineEdit*>(plainBox)->end(false);
        qt.push_back(keyWithRepaint(plainBox).second);
        takeBack(plainBox);
        state.ResumeTiming();
        if (!taken || box->text() != before) {
            state.SkipWithError(qPrintable(QStringLiteral("the typed digit was not taken: ") + typed +
                                           QStringLiteral(" ") + s.msgs.texts().join(QStringLiteral(" | "))));
            return;
        }
    }
    state.counters["key_ms"] = 1000 * median(handling);
    state.counters["qt_key_ms"] = 1000 * median(qt);
    state.counters["key_ratio"] = median(withRepaint) / median(qt);
}

// The same page drawn by plain QPainter: the texts, their fonts and places as the job gave them.
class PlainPage {
  public:
    explicit PlainPage(const print::RecordingPrinterSystem::Job& job)
        : m_landscape(job.orientation == print::Landscape) {
        QPdfWriter probe(QString{});
        probe.setResolution(Dpi);
        for (const auto& t : job.texts) {
            const QFont f = print::fontOf(t.font);
            m_texts.append({t.text, print::textPlacement(t.font.escapement, t.x, t.y), f,
                            QFontMetricsF(f, &probe).ascent()});
        }
    }
    bool draw(const QString& pdf) const {
        QPdfWriter printer(pdf);
        printer.setResolution(Dpi);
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

// Whether the test queue is there to print through; says once why not.
bool queueReady() {
    static const bool ready = [] {
        const bool there = QPrinterInfo::availablePrinterNames().contains(KeptQueue::name()) &&
                           QFileInfo(KeptQueue::jobsDir()).isDir();
        if (!there)
            std::fprintf(stderr,
                         "BM_PrintWindow: no CUPS queue %s (scripts/printqueue.sh sets it up as root): "
                         "the prints through a real queue are left out, queue_ms and requests with them\n",
                         qPrintable(KeptQueue::name()));
        return there;
    }();
    return ready;
}

// Takes away the files the test queue kept of the given jobs, once the queue has written them (in the
// order the jobs were sent); gives up when no job's file has come for ten seconds.
void removeKeptJobs(const std::vector<int>& jobs) {
    auto lastCame = Clock::now();
    for (int id : jobs) {
        const QString file = QDir(KeptQueue::jobsDir()).filePath(QStringLiteral("job-%1.pdf").arg(id));
        while (!QFile::remove(file)) {
            if (secondsSince(lastCame) > 10) {
                std::fprintf(stderr, "the test queue kept no file of job %d and later ones\n", id);
                return;
            }
            QThread::msleep(20);
        }
        lastCame = Clock::now();
    }
}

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
    const bool recorded =
        w->printVoucher() && !recorder.jobs.isEmpty() && !recorder.lastJob().texts.isEmpty();
    print::setPrinters(nullptr);
    if (!recorded)
        return state.SkipWithError(qPrintable(QStringLiteral("the window printed nothing: ") +
                                              s.msgs.texts().join(QStringLiteral(" | "))));
    const PlainPage plain(recorder.lastJob());

    print::QtPrinterSystem pdf;
    const QString windowPdf = s.prog.dir() + QStringLiteral("/window.pdf");
    const QString plainPdf = s.prog.dir() + QStringLiteral("/plain.pdf");
    pdf.setPdfOutput(windowPdf, Dpi);
    // The same print through the test queue: the printer the cashier chose, as the program prints.
    print::QtPrinterSystem queue;
    const bool throughQueue = queueReady();
    pub().PrinterName = KeptQueue::name();
    const size_t jobsBefore = cupsJobsSent().size();
    double window = 1e9, painter = 1e9, queued = 1e9;
    std::vector<double> requests;
    bool ok = true;
    for (auto _ : state) {
        print::setPrinters(&pdf);
        auto start = Clock::now();
        ok = w->printVoucher() && ok;
        const double t = secondsSince(start);
        window = std::min(window, t);
        state.SetIterationTime(t);
        start = Clock::now();
        ok = plain.draw(plainPdf) && ok;
        painter = std::min(painter, secondsSince(start));
        if (throughQueue) {
            print::setPrinters(&queue);
            const long asked = cupsRequests();
            start = Clock::now();
            ok = w->printVoucher() && ok;
            queued = std::min(queued, secondsSince(start));
            requests.push_back(double(cupsRequests() - asked));
        }
    }
    print::setPrinters(nullptr);
    const std::vector<int> jobs = cupsJobsSent();
    removeKeptJobs(std::vector<int>(jobs.begin() + std::ptrdiff_t(jobsBefore), jobs.end()));
    if (!ok || QFileInfo(windowPdf).size() == 0)
        return state.SkipWithError(
            qPrintable(QStringLiteral("a print failed: ") + s.msgs.texts().join(QStringLiteral(" | "))));
    state.counters["texts"] = plain.texts();
    state.counters["qpainter_ms"] = 1000 * painter;
    state.counters["pdf_ms"] = 1000 * window;
    state.counters["ratio"] = window / painter;
    if (throughQueue) {
        state.counters["queue_ms"] = 1000 * queued;
        state.counters["requests"] = median(requests);
    }
}

// Whether the window has an amount the cashier types.
bool typesAnAmount(const everywindow::WindowCase& c) {
    Setup s(c.window);
    std::unique_ptr<QDialog> d(s.prog.ok() ? createWindow(c.window) : nullptr);
    const auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    return form && form->ctl<QLineEdit>(form->design().amount.typedBox);
}

// One of each per case: the every-window print test holds a case for every registered voucher window.
// Registered once the application exists, as whether a window types an amount is known from its window.
const bool registered = registerAtStart([] {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const std::string name = c.window.toStdString();
        benchmark::RegisterBenchmark(("BM_OpenWindow/" + name).c_str(),
                                     [c](benchmark::State& s) { openWindow(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->UseManualTime();
        if (typesAnAmount(c))
            benchmark::RegisterBenchmark(("BM_TypeKey/" + name).c_str(),
                                         [c](benchmark::State& s) { typeKey(s, c); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(40)
                ->UseManualTime();
        benchmark::RegisterBenchmark(("BM_PrintWindow/" + name).c_str(),
                                     [c](benchmark::State& s) { printWindow(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true)
            ->UseManualTime();
    }
});

} // namespace
