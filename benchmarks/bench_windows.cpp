// Every registered voucher window, opened for its tree bank and filled as the every-window print test
// fills it:
//   BM_OpenWindow/<name>   the window created, loaded (with the program folder's pictures), shown and
//                          painted once. Beside it in every iteration, the two taking turns to go first,
//                          plain Qt builds the window's design (DesignPeer: its controls, places, texts,
//                          fonts and pictures as the design gives them, and the adjuster and printer
//                          frames as their design fields give them, with no engine and no database),
//                          shows and paints it; "ratio" is the window's median over that one's median,
//                          so whatever the window builds, reads, fills or styles beyond its design counts
//                          against it alone. "widgets" counts the window's widgets (itself and all inside
//                          it), "design_widgets" the plain build's. One untimed open of each comes first,
//                          so no window carries the process's warm-up.
//   BM_TypeKey/<name>      for a window with a typed amount: the amount cut to one decimal (1234.5), one
//                          digit typed at its end, which the amount takes (1234.55: new capitals, cells
//                          and figures), with the repaint it causes; then taken back (untimed), so every
//                          iteration does the same work. A digit the amount refuses fails the benchmark.
//                          Beside it, the two taking turns to go first, the same key typed at the end of
//                          the same text in the amount box of the window's design built in plain Qt
//                          (DesignPeer), with its repaint. "key_ratio" is the window's median over the
//                          plain box's; "key_ms" the median of the window's key handling alone (up to the
//                          repaint).
//   BM_PrintWindow/<name>  one print of the filled window to a PDF file at 600 dpi through the Qt
//                          printer path, the record question answered no ("pdf_ms", the median). Beside
//                          it in every iteration, the two taking turns to go first, plain QPainter draws
//                          the page the window's design and its open layout row give (PlainPage: each
//                          print item once, the text its box shows, at the place the row and the print
//                          formula give, in its font) onto the same kind of PDF device, its file written
//                          as the program writes its own: whole beside its name, synced, renamed
//                          ("qpainter_ms");
//                          nothing of it is taken from what the program prints, so whatever the print
//                          does beyond that page counts against it alone. "ratio" is the median over the
//                          iterations of the print's time over the plain page's in the same iteration;
//                          five repetitions, the median of the five is the window's ratio. Where the
//                          window keeps a history, every iteration also prints it with the record
//                          question answered yes ("keep_ms", the median, the history row written): the
//                          row must be there, one per kept print, and is taken away again untimed, so
//                          every kept print writes into a table of the same size. Where the test queue
//                          KestrovaKeep is set up, every iteration also prints the window through it as
//                          the cashier prints ("queue_ms", the fastest), and "requests" counts the HTTP
//                          requests that print sends to the CUPS scheduler (CupsRequests.h); the kept
//                          job files are taken away afterwards.
#include "app/ModulePubvar.h"
#include "app/Pictures.h"
#include "app/WindowRegistry.h"
#include "benchmarks/support/BenchSupport.h"
#include "benchmarks/support/CupsRequests.h"
#include "engine/FormSupport.h"
#include "engine/LayoutRow.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "engine/VoucherPreview.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/print/QtPrinterSystem.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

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
        // So does the page of the one set that puts two items on one place (编辑打印进帐单's dot-matrix set
        // prints the payee on the drawer): every window is timed.
        msgs.standingAnswers.append({QStringLiteral("超出纸张"), ui::Answer::Yes});
        msgs.standingAnswers.append({QStringLiteral("会压住别的项目"), ui::Answer::Yes});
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

// A window built in plain Qt from its design alone (DesignPeer): the dialog at the design's size and
// title; the preview a plain widget painting the form's lines and captions at their places and sizes; every
// control of the design as the Qt class it stands for, at its place, with its caption or design text,
// font, alignment, tick, frame, tooltip and visibility, the amount control a plain widget painting its
// empty boxes; and, where the design has them, the adjuster frame (its list of items, the panel with
// its four rows of label, box and arrows, the lower two hidden) and the printer frame (the list of
// printer types and the feed picture of the design's printer type), at the places their design fields
// give (the frame's own arrangement where they give none). The pictures, the print button's and the
// feed picture, are read and scaled beforehand. Building it runs no engine code and reads no database:
// whatever a window builds, reads, fills or styles beyond its design is the window's own cost.
class DesignPeer {
  public:
    explicit DesignPeer(const engine::VoucherDesign& d) {
        m_nodes.append(node(Kind::Dialog, -1, {0, 0, d.clientWidth, d.clientHeight}, d.name, d.caption));
        QHash<QString, int> byName;
        const int preview = add(node(
            Kind::Preview, 0, {d.previewLeft, d.previewTop, d.previewWidth, d.previewHeight}, d.preview));
        byName.insert(d.preview, preview);
        for (const engine::FormLine& l : d.form.lines)
            m_lines.append(QLine(tw(l.x1), tw(l.y1), tw(l.x2), tw(l.y2)));
        for (const engine::FormCaption& c : d.form.captions) {
            QFont f = QApplication::font();
            f.setPointSizeF(c.fontSize);
            m_captions.append({f, c.color.isValid() ? c.color : engine::VoucherPreview::formInk(),
                               QPointF(tw(c.left), tw(c.top) + QFontMetricsF(f).ascent()), c.text});
        }
        for (const engine::ControlDef& c : d.controls) {
            Node n = node(kindOf(c.kind), byName.value(c.parent, 0), {c.left, c.top, c.width, c.height},
                          c.name, c.caption);
            if (c.fontSize > 0 || !c.fontFace.isEmpty() || c.bold) {
                QFont f = QApplication::font();
                if (c.fontSize > 0)
                    f.setPointSizeF(c.fontSize);
                if (!c.fontFace.isEmpty())
                    f = ui::withScreenFace(f, c.fontFace);
                f.setBold(c.bold);
                n.font = f;
            }
            n.centred = c.centred;
            n.on = c.checked;
            n.hidden = !c.visible;
            n.toolTip = c.toolTip;
            // A box over the form is borderless unless its design frames it.
            n.frame = c.parent == d.preview ? c.framed.value_or(false) : c.framed.value_or(true);
            if (c.kind == engine::ControlKind::ImageButton) {
                n.icon = toolbarIcon(QStringLiteral("set_print"));
                n.toolTip = QStringLiteral("打印");
            }
            byName.insert(c.name, add(std::move(n)));
        }
        const engine::AdjusterDesign& a = d.adjuster;
        if (!a.items.isEmpty()) {
            const int frame = add(node(Kind::GroupBox, 0, {a.left, a.top, a.width, a.height}, a.frame,
                                       QStringLiteral("位置调整器")));
            Node list = node(Kind::Combo, frame, inFrame(a.listPlace, {120, 300, a.width - 240, 315}),
                             QStringLiteral("Cmb_Position"), a.items.first().text);
            for (const engine::AdjusterItem& i : a.items)
                list.items << i.text;
            add(std::move(list));
            const engine::TwipsPlace panelAt =
                a.panelPlace.value_or(engine::TwipsPlace{120, 720, a.width - 240, a.height - 840});
            Node panelNode = node(Kind::Widget, frame, panelAt, QStringLiteral("Pict_setLoc"));
            panelNode.toolTip = QStringLiteral("请下拉所要定位的对象进行位置调整，单位为毫米");
            const int panel = add(std::move(panelNode));
            const QString captions[4] = {QStringLiteral("与上"), QStringLiteral("与左"),
                                         a.betweenLabelCaption, QStringLiteral("每行字数")};
            const int step = (panelAt.height - 240) / 4;
            for (int r = 0; r < 4; ++r) {
                const int y = 120 + r * step;
                const engine::TwipsPlace box{900, y, panelAt.width - 1320, 315};
                const std::array<std::pair<Kind, engine::TwipsPlace>, 3> row{
                    {{Kind::Label, {60, y + 30, 840, 285}},
                     {Kind::LineEdit, box},
                     {Kind::Arrows, {panelAt.width - 420, y, 360, 315}}}};
                for (int i = 0; i < 3; ++i) {
                    const engine::TwipsPlace at =
                        a.rowPlaces ? std::array{(*a.rowPlaces)[r].label, (*a.rowPlaces)[r].box,
                                                 (*a.rowPlaces)[r].spinner}[i]
                                    : row[i].second;
                    Node n = node(row[i].first, panel, at, {},
                                  i == 0             ? captions[r]
                                  : i == 1 && r == 3 ? a.zsBoxText
                                                     : QStringLiteral("0"));
                    n.hidden = r >= 2;
                    n.disabled = r < 2 && (i == 1 || !a.positionSpinnersEnabledAtLoad);
                    if (i > 0)
                        n.toolTip = (i == 1 ? a.boxToolTips : a.spinnerToolTips)[r];
                    add(std::move(n));
                }
            }
        }
        if (!d.layout.table.isEmpty()) {
            const int frame =
                add(node(Kind::GroupBox, 0,
                         {d.printerFrameLeft, d.printerFrameTop, d.printerFrameWidth, d.printerFrameHeight},
                         d.printerFrame, QStringLiteral("打印机类型和进纸方向")));
            Node list = node(Kind::Combo, frame,
                             inFrame(d.printerListPlace, {120, 300, d.printerFrameWidth - 240, 315}),
                             QStringLiteral("Com_Printer"), d.layout.designPrinterType);
            list.items = d.layout.printerTypes;
            add(std::move(list));
            Node picture = node(Kind::Label, frame,
                                inFrame(d.printerPicturePlace,
                                        {120, 720, d.printerFrameWidth - 240, d.printerFrameHeight - 840}),
                                QStringLiteral("Img_Format"));
            picture.centred = true;
            picture.frameShape = QFrame::StyledPanel;
            const QPixmap feed(engine::FeedPicture(d.layout.picturePrefix, d.layout.designPrinterType));
            if (!feed.isNull())
                picture.pixmap =
                    feed.scaled(picture.geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            add(std::move(picture));
        }
    }

    // The peer, built; shown and painted by the caller.
    std::unique_ptr<QWidget> build() const {
        std::vector<QWidget*> made;
        made.reserve(size_t(m_nodes.size()));
        for (const Node& n : m_nodes)
            made.push_back(make(n, n.parent < 0 ? nullptr : made[size_t(n.parent)]));
        return std::unique_ptr<QWidget>(made.front());
    }

  private:
    enum class Kind {
        Dialog,
        Widget,
        Preview,
        GroupBox,
        Label,
        LineEdit,
        TextArea,
        Combo,
        Check,
        Push,
        Tool,
        Cells,
        Date,
        Arrows
    };
    struct Node {
        Kind kind;
        int parent;
        QRect geometry; // pixels
        QString name, text;
        std::optional<QFont> font;
        bool centred = false, on = false, hidden = false, disabled = false, frame = true;
        int frameShape = QFrame::NoFrame;
        QString toolTip;
        QStringList items;
        QPixmap pixmap;
        QIcon icon;
    };
    struct Caption {
        QFont font;
        QColor color;
        QPointF baseline;
        QString text;
    };

    static Kind kindOf(engine::ControlKind k) {
        using engine::ControlKind;
        switch (k) {
        case ControlKind::Label:
            return Kind::Label;
        case ControlKind::TextBox:
            return Kind::LineEdit;
        case ControlKind::TextArea:
            return Kind::TextArea;
        case ControlKind::ComboBox:
            return Kind::Combo;
        case ControlKind::CheckBox:
            return Kind::Check;
        case ControlKind::Button:
            return Kind::Push;
        case ControlKind::ImageButton:
            return Kind::Tool;
        case ControlKind::PostInput:
            return Kind::Cells;
        case ControlKind::Frame:
            return Kind::GroupBox;
        case ControlKind::DatePicker:
            return Kind::Date;
        }
        return Kind::Widget;
    }
    static Node node(Kind kind, int parent, const engine::TwipsPlace& at, const QString& name,
                     const QString& text = {}) {
        Node n{};
        n.kind = kind;
        n.parent = parent;
        n.geometry = QRect(tw(at.left), tw(at.top), tw(at.width), tw(at.height));
        n.name = name;
        n.text = text;
        return n;
    }
    static engine::TwipsPlace inFrame(const std::optional<engine::TwipsPlace>& given,
                                      engine::TwipsPlace otherwise) {
        return given.value_or(otherwise);
    }
    int add(Node n) {
        m_nodes.append(std::move(n));
        return int(m_nodes.size()) - 1;
    }

    // The preview: the form's lines and captions.
    class Preview : public QWidget {
      public:
        Preview(const DesignPeer& peer, QWidget* parent) : QWidget(parent), m_peer(peer) {}

      protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            QPen dotted(engine::VoucherPreview::formInk());
            dotted.setStyle(Qt::DotLine);
            p.setPen(dotted);
            p.drawLines(m_peer.m_lines);
            for (const Caption& c : m_peer.m_captions) {
                p.setPen(c.color);
                p.setFont(c.font);
                p.drawText(c.baseline, c.text);
            }
        }

      private:
        const DesignPeer& m_peer;
    };
    // The amount control: its eleven empty boxes.
    class Cells : public QWidget {
      public:
        using QWidget::QWidget;

      protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.fillRect(rect(), Qt::white);
            const double step = width() / 12.0;
            for (int i = 0; i < 11; ++i) {
                p.setPen(i == 8 ? QPen(Qt::red) : QPen(Qt::gray));
                p.drawRect(QRectF(step * (i + 1), 0, step, height() - 1));
            }
        }
    };

    QWidget* make(const Node& n, QWidget* parent) const {
        QWidget* w = nullptr;
        switch (n.kind) {
        case Kind::Dialog: {
            auto* d = new QDialog;
            d->setWindowTitle(n.text);
            if (n.geometry.width() > 0)
                d->setFixedSize(n.geometry.size());
            d->setObjectName(n.name);
            return d;
        }
        case Kind::Widget:
            w = new QWidget(parent);
            break;
        case Kind::Preview:
            w = new Preview(*this, parent);
            break;
        case Kind::GroupBox:
            w = new QGroupBox(n.text, parent);
            break;
        case Kind::Label: {
            auto* l = new QLabel(n.text, parent);
            if (n.centred)
                l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Shape(n.frameShape));
            if (!n.pixmap.isNull())
                l->setPixmap(n.pixmap);
            w = l;
            break;
        }
        case Kind::LineEdit: {
            auto* e = new QLineEdit(n.text, parent);
            if (n.centred)
                e->setAlignment(Qt::AlignCenter);
            e->setFrame(n.frame);
            w = e;
            break;
        }
        case Kind::TextArea: {
            auto* e = new QPlainTextEdit(n.text, parent);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            if (!n.frame)
                e->setFrameShape(QFrame::NoFrame);
            w = e;
            break;
        }
        case Kind::Combo: {
            auto* c = new QComboBox(parent);
            c->setLineEdit(new QLineEdit(c)); // editable, without a line edit made and thrown away
            c->addItems(n.items);
            c->setEditText(n.text);
            w = c;
            break;
        }
        case Kind::Check: {
            auto* c = new QCheckBox(n.text, parent);
            c->setChecked(n.on);
            w = c;
            break;
        }
        case Kind::Push:
            w = new QPushButton(n.text, parent);
            break;
        case Kind::Tool: {
            auto* t = new QToolButton(parent);
            t->setToolButtonStyle(Qt::ToolButtonIconOnly);
            t->setIcon(n.icon);
            t->setIconSize(QSize(tw(540), tw(540)));
            w = t;
            break;
        }
        case Kind::Cells:
            w = new Cells(parent);
            break;
        case Kind::Date: {
            auto* d = new QDateEdit(QDate::currentDate(), parent);
            d->setCalendarPopup(true);
            w = d;
            break;
        }
        case Kind::Arrows: {
            auto* s = new QSpinBox(parent);
            s->setRange(-4000, 4000);
            s->findChild<QLineEdit*>()->hide();
            w = s;
            break;
        }
        }
        w->setObjectName(n.name);
        if (n.font)
            w->setFont(*n.font);
        if (!n.toolTip.isEmpty())
            w->setToolTip(n.toolTip);
        if (n.disabled)
            w->setEnabled(false);
        w->setGeometry(n.geometry);
        if (n.geometry.isEmpty()) // no size given: the widget's own
            w->resize(w->sizeHint());
        if (n.hidden)
            w->setHidden(true);
        return w;
    }

    QList<Node> m_nodes;
    QList<QLine> m_lines;
    QList<Caption> m_captions;
};

// The number of widgets a window holds, itself and every widget inside it.
int widgetCount(const QWidget* w) {
    return 1 + int(w->findChildren<QWidget*>().size());
}

// The design of a registered voucher window (a copy: the window is closed again); none for another kind.
std::optional<engine::VoucherDesign> designOf(const QString& window) {
    std::unique_ptr<QDialog> d(createWindow(window));
    const auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    if (!form)
        return std::nullopt;
    return form->design();
}

// A timed open: the window created, loaded, shown and painted once; and the plain build of its design,
// shown and painted. Each is a function of its own, which the untimed first opens do not call, so that
// an instruction count takes the timed opens alone (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*openedWindow*' --toggle-collect='*openedPlain*', each function's inclusive count).
[[gnu::noinline]] std::unique_ptr<QDialog> openedWindow(const QString& name) {
    std::unique_ptr<QDialog> w(createWindow(name));
    w->show();
    QApplication::processEvents();
    return w;
}
[[gnu::noinline]] std::unique_ptr<QWidget> openedPlain(const DesignPeer& plain) {
    std::unique_ptr<QWidget> p = plain.build();
    p->show();
    QApplication::processEvents();
    return p;
}

void openWindow(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    const std::optional<engine::VoucherDesign> design = designOf(c.window);
    if (!design)
        return state.SkipWithError("not a voucher window");
    const DesignPeer plain(*design);
    // Untimed first opens: the process's and the window's warm-up is no part of either.
    int windowWidgets = 0, plainWidgets = 0;
    {
        std::unique_ptr<QDialog> w(createWindow(c.window));
        w->show();
        QApplication::processEvents();
        windowWidgets = widgetCount(w.get());
    }
    {
        std::unique_ptr<QWidget> p = plain.build();
        p->show();
        QApplication::processEvents();
        plainWidgets = widgetCount(p.get());
    }
    std::vector<double> window, qt;
    bool plainFirst = false; // the two take turns going first
    for (auto _ : state) {
        const auto plainOnce = [&] {
            const auto start = Clock::now();
            std::unique_ptr<QWidget> p = openedPlain(plain);
            qt.push_back(secondsSince(start));
        };
        if (plainFirst)
            plainOnce();
        const auto start = Clock::now();
        std::unique_ptr<QDialog> w = openedWindow(c.window);
        const double t = secondsSince(start);
        window.push_back(t);
        state.SetIterationTime(t);
        w.reset();
        if (!plainFirst)
            plainOnce();
        plainFirst = !plainFirst;
    }
    state.counters["widgets"] = windowWidgets;
    state.counters["design_widgets"] = plainWidgets;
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

    // The window's design built in plain Qt, its amount box holding the same text, focused as the
    // window's is.
    const DesignPeer plain(w->design());
    std::unique_ptr<QWidget> copy = plain.build();
    auto* plainBox = copy->findChild<QLineEdit*>(amount.typedBox);
    if (!plainBox)
        return state.SkipWithError("the design has no amount box");
    plainBox->setText(before);
    copy->show();
    QApplication::processEvents();
    plainBox->setFocus();
    QApplication::processEvents();

    const auto takeBack = [](QWidget* b) {
        sendKey(b, Qt::Key_Backspace, QString());
        QApplication::processEvents();
    };
    std::vector<double> handling, withRepaint, qt;
    bool plainFirst = false; // the two take turns going first
    for (auto _ : state) {
        const auto plainOnce = [&] {
            plainBox->end(false);
            qt.push_back(keyWithRepaint(plainBox).second);
            takeBack(plainBox);
        };
        if (plainFirst)
            plainOnce();
        box->end(false);
        const qsizetype messages = s.msgs.shown.size();
        const auto [key, t] = keyWithRepaint(box);
        handling.push_back(key);
        withRepaint.push_back(t);
        state.SetIterationTime(t);
        // Only a digit the amount took times the work of a typed digit: a refused one is a failure.
        const bool taken =
            box->text() == before + QLatin1Char('5') && s.msgs.shown.size() == messages &&
            (amount.capitalsTarget.isEmpty() || w->textOf(amount.capitalsTarget) != capitalsBefore);
        const QString typed = box->text();
        takeBack(box);
        if (!plainFirst)
            plainOnce();
        plainFirst = !plainFirst;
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

// The window's page as its design and its open layout row give it, drawn by plain QPainter: every print
// item once, its text as the window's box shows it, at the place the row's columns and the print formula
// give (layout units to pixels by layoutToDevice, the overall offset, the rotated feed's turned texts and
// mirrored steps, the split in two lines, the per-character cells, the amount's digit cells and mark),
// in the item's font (printFontHeight of its size, its weight). Nothing is taken from what the program
// prints, so a heavier page of the program's is its own cost. Approximated: the mark stands at the
// design's gap beyond the last cell (the gap of two decimals, of the rotated feed and the half step of
// "USD" move it by less than a cell), and an item whose window works its text out itself (a password or
// a bill number the window builds) prints the text its box shows.
class PlainPage {
  public:
    explicit PlainPage(const engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const engine::PrintDesign& p = d.print;
        const db::Recordset* row = w.layoutRow();
        const QString type = w.openPrinterType();
        for (const auto& [t, o] : p.orientation)
            if (t == type)
                m_orientation = o;
        if (!row || m_orientation == 0)
            return;
        const engine::PrinterTypeInfo* info = engine::findPrinterType(type);
        const bool rotated = p.rotatedTypesTurn && info && info->rotated;
        const double sign = rotated ? -1.0 : 1.0;
        const double overallSign = rotated && p.subtractOverallWhenRotated ? -1.0 : 1.0;
        const double overallLeft = row->number(engine::kOverallLeft);
        const double overallTop = row->number(engine::kOverallTop);
        QPdfWriter probe(QString{});
        probe.setResolution(Dpi);
        const auto fontOf = [&](double size, int weight) {
            const QFont f =
                print::fontOf({engine::printFontHeight(size, Dpi), weight, rotated ? 1800 : 0, p.fontFace});
            return std::pair{f, QFontMetricsF(f, &probe).ascent()};
        };
        const auto [baseFont, baseAscent] = fontOf(p.baseFontSize, 0);
        const QString typedAmount = w.textOf(d.amount.typedBox);
        const engine::MoneyCells cells = engine::moneyDigits(typedAmount);

        for (const engine::PrintItem& item : p.items) {
            if (!std::all_of(item.gates.begin(), item.gates.end(),
                             [&w](const QString& g) { return w.isTicked(g); }))
                continue;
            const double X = row->number(item.leftColumn) + overallSign * overallLeft;
            const double Y = row->number(item.topColumn) + overallSign * overallTop;
            const double m = item.mirrorWhenRotated ? sign : 1.0;
            double size = p.baseFontSize;
            if (!item.fontSizeColumn.isEmpty())
                size = row->number(item.fontSizeColumn);
            else if (item.fontSize > 0)
                size = item.fontSize;
            const bool ownFont = size != p.baseFontSize || item.weight != 0;
            const auto fontAndAscent = ownFont && item.kind != engine::PrintKind::Amount
                                           ? fontOf(size, item.weight)
                                           : std::pair{baseFont, baseAscent};
            const auto add = [&](double x, double y, const QString& text) {
                m_texts.append({text,
                                print::textPlacement(rotated ? 1800 : 0, engine::layoutToDevice(Dpi, x),
                                                     engine::layoutToDevice(Dpi, y)),
                                fontAndAscent.first, fontAndAscent.second});
            };
            const QString shown =
                p.joinLines ? engine::withoutLineBreaks(w.textOf(item.source)) : w.textOf(item.source);
            switch (item.kind) {
            case engine::PrintKind::Amount: {
                if (cells.count <= 0)
                    break;
                const double s = row->number(item.spacingColumn);
                const bool closed = !d.amount.closeTick.isEmpty() && w.isTicked(d.amount.closeTick);
                for (int i = 1; i <= cells.count; ++i)
                    add(X - m * s * (i - 1), Y, closed ? QString() : cells.cells.value(cells.count + 1 - i));
                if (!item.currencyMark)
                    break;
                QString mark = d.amount.defaultMark;
                for (const engine::CurrencyTick& t : d.amount.currencyTicks)
                    if (w.isTicked(t.tick)) {
                        mark = t.mark;
                        break;
                    }
                const double gap = item.markGap < 0 ? d.amount.markGap : item.markGap;
                add(X - m * gap - m * s * cells.count, Y, mark);
                break;
            }
            case engine::PrintKind::Tick:
                if (w.isTicked(item.source))
                    add(X, Y, item.tickMark);
                break;
            case engine::PrintKind::Characters: {
                const double s = row->number(item.spacingColumn);
                const qsizetype n = shown.size();
                const bool fromLast = item.anchorLastOn.contains(type);
                for (qsizetype k = 0; k < n; ++k) {
                    const double steps = fromLast ? -(double(n - 1 - k) + item.firstCharacterSteps)
                                                  : double(k) + item.firstCharacterSteps;
                    add(X + m * s * steps, Y, shown.mid(k, 1));
                }
                break;
            }
            case engine::PrintKind::Text: {
                const double x =
                    item.shortBelow > 0 && shown.size() < item.shortBelow ? X + m * item.shortDx : X;
                if (item.perLineColumn.isEmpty() || row->isNull(item.perLineColumn)) {
                    add(x, Y, shown);
                    break;
                }
                const double perLine = row->number(item.perLineColumn);
                const auto [first, second] = engine::wrapInTwo(shown, perLine);
                add(x, Y, first);
                if (!second.isEmpty())
                    add(x + m * item.secondDx,
                        Y + m * (item.secondDy + item.secondDyPerPoint * size +
                                 item.secondDyPerLineCount * perLine),
                        second);
                break;
            }
            }
        }
    }
    // False where the open row's printer type prints nothing.
    bool prints() const { return m_orientation != 0; }
    // Written as the program writes its PDF file: whole into a file of its own beside the name, synced
    // and then renamed to it (QSaveFile), so both pay the same for the file.
    bool draw(const QString& pdf) const {
        QSaveFile file(pdf);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QPdfWriter printer(&file);
        printer.setResolution(Dpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.setPageOrientation(m_orientation == print::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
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
        return p.end() && file.commit();
    }
    int texts() const { return int(m_texts.size()); }

  private:
    struct Text {
        QString text;
        QTransform placement;
        QFont font;
        double ascent;
    };
    int m_orientation = 0;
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

// The rows of a history table.
qint64 historyRows(const QString& table) {
    QString error;
    auto rs =
        pub().Conn->query(QStringLiteral("SELECT count(*) AS n FROM ") + db::quotedName(table), {}, &error);
    return rs ? qint64(rs->number(QStringLiteral("n"))) : -1;
}

// Takes the table's last row away again, so that every kept print writes into a table of the same size.
bool removeLastRow(const QString& table) {
    QString error;
    const QString t = db::quotedName(table);
    return pub().Conn->execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT max(rowid) FROM %1)").arg(t), {}, &error);
}

void printWindow(benchmark::State& state, const everywindow::WindowCase& c) {
    Setup s(c.window);
    if (!s.prog.ok())
        return state.SkipWithError("no database");
    auto w = openFilled(c);
    if (!w)
        return state.SkipWithError("the window cannot be opened and filled");

    print::QtPrinterSystem pdf;
    const QString windowPdf = s.prog.dir() + QStringLiteral("/window.pdf");
    const QString plainPdf = s.prog.dir() + QStringLiteral("/plain.pdf");
    pdf.setPdfOutput(windowPdf, Dpi);
    // One untimed print and plain page first: the process's warm-up is no part of the figures, and a
    // print leaves the amount box as it prints it ("12." as "12"), which the plain page reads.
    print::setPrinters(&pdf);
    const bool printed = w->printVoucher();
    print::setPrinters(nullptr);
    if (!printed || QFileInfo(windowPdf).size() == 0)
        return state.SkipWithError(qPrintable(QStringLiteral("the window printed nothing: ") +
                                              s.msgs.texts().join(QStringLiteral(" | "))));
    const PlainPage plain(*w);
    if (!plain.prints())
        return state.SkipWithError("the open row's printer type prints nothing");
    (void)plain.draw(plainPdf);

    // The kept print: the record question answered yes, so the history row is written.
    const QString history = w->design().history.table;
    const QPair<QString, ui::Answer> keep{w->design().history.question, ui::Answer::Ok};

    // The same print through the test queue: the printer the cashier chose, as the program prints.
    print::QtPrinterSystem queue;
    const bool throughQueue = queueReady();
    pub().PrinterName = KeptQueue::name();
    const size_t jobsBefore = cupsJobsSent().size();
    // Every iteration's times, in seconds: the print, the plain page, their quotient, the kept print.
    std::vector<double> window, painter, ratios, kept, requests;
    double queued = 1e9;
    bool ok = true;
    QString fault;
    bool plainFirst = false; // the print and the plain page take turns going first
    for (auto _ : state) {
        double plainTime = 0;
        const auto plainOnce = [&] {
            const auto start = Clock::now();
            ok = plain.draw(plainPdf) && ok;
            plainTime = secondsSince(start);
        };
        if (plainFirst)
            plainOnce();
        print::setPrinters(&pdf);
        auto start = Clock::now();
        ok = w->printVoucher() && ok;
        const double t = secondsSince(start);
        state.SetIterationTime(t);
        if (!plainFirst)
            plainOnce();
        plainFirst = !plainFirst;
        window.push_back(t);
        painter.push_back(plainTime);
        ratios.push_back(t / plainTime);
        if (!history.isEmpty()) {
            const qint64 before = historyRows(history);
            s.msgs.standingAnswers.append(keep);
            start = Clock::now();
            ok = w->printVoucher() && ok;
            kept.push_back(secondsSince(start));
            s.msgs.standingAnswers.removeAll(keep);
            const qint64 written = historyRows(history) - before;
            if (written != 1)
                fault = QStringLiteral("a kept print wrote %1 history rows").arg(written);
            else if (!removeLastRow(history))
                fault = QStringLiteral("the kept history row could not be taken away");
        }
        if (throughQueue) {
            print::setPrinters(&queue);
            const long asked = cupsRequests();
            start = Clock::now();
            ok = w->printVoucher() && ok;
            queued = std::min(queued, secondsSince(start));
            requests.push_back(double(cupsRequests() - asked));
        }
        if (!fault.isEmpty())
            break;
    }
    print::setPrinters(nullptr);
    const std::vector<int> jobs = cupsJobsSent();
    removeKeptJobs(std::vector<int>(jobs.begin() + std::ptrdiff_t(jobsBefore), jobs.end()));
    if (!fault.isEmpty())
        return state.SkipWithError(qPrintable(fault));
    if (!ok || QFileInfo(windowPdf).size() == 0)
        return state.SkipWithError(
            qPrintable(QStringLiteral("a print failed: ") + s.msgs.texts().join(QStringLiteral(" | "))));
    state.counters["texts"] = plain.texts();
    state.counters["qpainter_ms"] = 1000 * median(painter);
    state.counters["pdf_ms"] = 1000 * median(window);
    state.counters["ratio"] = median(ratios);
    if (!history.isEmpty())
        state.counters["keep_ms"] = 1000 * median(kept);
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
