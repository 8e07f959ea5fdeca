#include "engine/VoucherForm.h"

#include "app/FontFit.h"
#include "app/ModulePubvar.h"
#include "app/Pictures.h"
#include "engine/PrintMath.h"
#include "platform/print/PrinterSystem.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UpDown.h"
#include "tools/DatabaseBuilder.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

namespace engine {

namespace {

const QString kState = QStringLiteral("状态");
const QString kType = QStringLiteral("打印机类型");
const QString kOverallLeft = QStringLiteral("整体与左");
const QString kOverallTop = QStringLiteral("整体与上");

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

void setFontSize(QWidget* w, double points) {
    if (!w || points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

// The width a line box has for its text: inside its frame and margins, with room for the cursor.
int textRoom(const QLineEdit* box) {
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    return box->width() - 2 * frame - m.left() - m.right() - 2 * 2 - 1; // 2: the box's own margin
}

// The box's font made smaller, half a point at a time, until `digits` digits fit. Stops at 6 points.
void fitDigitsToBox(QLineEdit* box, int digits) {
    const QFont f = fontToFit(box->font(), QString(digits, QLatin1Char('0')), textRoom(box));
    if (f != box->font())
        box->setFont(f);
}

// A box that fits its text again whenever the text, the font it is given or its size changes.
template <class Box> class FitsItsText : public Box {
  public:
    explicit FitsItsText(QWidget* parent) : Box(parent) {
        QObject::connect(this, &Box::textChanged, this, [this] { refit(); });
    }

  protected:
    virtual void fit() = 0;
    virtual void fontGiven() {}
    void changeEvent(QEvent* e) override {
        Box::changeEvent(e);
        if (e->type() == QEvent::FontChange && !m_fitting) {
            fontGiven();
            refit();
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        Box::resizeEvent(e);
        refit();
    }
    void refit() {
        if (m_fitting)
            return;
        m_fitting = true;
        fit();
        m_fitting = false;
    }

  private:
    bool m_fitting = false;
};

// A text area on the voucher shows all its text: where its lines would run past the bottom of the box
// at the font it was given, the text is drawn smaller (down to six points). The area's own font stays
// as set, so what the layout says about it is unchanged.
class FittingTextArea : public FitsItsText<QPlainTextEdit> {
  public:
    using FitsItsText::FitsItsText;

  protected:
    void fit() override {
        QFont f = font();
        const qreal room = viewport()->height();
        QTextDocument probe;
        probe.setDocumentMargin(document()->documentMargin());
        probe.setPlainText(toPlainText());
        probe.setTextWidth(viewport()->width());
        const auto height = [&](const QFont& font) {
            probe.setDefaultFont(font);
            return probe.size().height();
        };
        while (f.pointSizeF() > 6 && height(f) > room)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        if (document()->defaultFont() != f)
            document()->setDefaultFont(f);
    }
};

// A box on the voucher shows its whole text: a text too long for the box at the font it was given is
// drawn smaller (down to six points), and one too long even then shows from its first character.
class FittingLineEdit : public FitsItsText<QLineEdit> {
  public:
    explicit FittingLineEdit(QWidget* parent) : FitsItsText(parent), m_base(font()) {}

  protected:
    void fontGiven() override { m_base = font(); }
    void fit() override {
        const int room = textRoom(this);
        const QFont f = fontToFit(m_base, text(), room);
        if (f != font())
            setFont(f);
        if (!hasFocus() && QFontMetrics(f).horizontalAdvance(text()) > room)
            setCursorPosition(0);
    }

  private:
    QFont m_base;
};

} // namespace

// Limits what can be typed into the amount box without shortening text already in it.
class AmountLengthValidator : public QValidator {
  public:
    AmountLengthValidator(VoucherForm* form, QObject* parent) : QValidator(parent), m_form(form) {}
    State validate(QString& input, int&) const override {
        const int max = m_form->m_amountMaxLength;
        return max > 0 && input.size() > max ? Invalid : Acceptable;
    }

  private:
    VoucherForm* m_form;
};

// ---------------------------------------------------------------------------------------------
// Free functions

QString FeedPicture(const QString& prefix, const QString& printerType) {
    const PrinterTypeInfo* t = findPrinterType(printerType);
    if (!t || t->pictureCode.isEmpty() || prefix.isEmpty())
        return {};
    const QString wanted = prefix + QLatin1Char('_') + t->pictureCode + QStringLiteral(".jpg");
    QDir root(programDir());
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (sub.compare(QLatin1String("images"), Qt::CaseInsensitive) != 0)
            continue;
        QDir images(root.filePath(sub));
        for (const QString& f : images.entryList(QDir::Files))
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return images.filePath(f);
    }
    return {};
}

std::unique_ptr<db::Recordset> openLayoutRow(const QString& table, const QString& keyColumn,
                                             const QString& key) {
    return runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                      .arg(quoted(table), quoted(keyColumn), quoted(kState)),
                  {key, QStringLiteral("1")});
}

QString DefaultSets::setFor(const QString& printerType, const QString& key) const {
    const QString own = printerType + QLatin1Char('@') + key;
    if (values.contains(own))
        return own;
    if (values.contains(printerType))
        return printerType;
    return {};
}

DefaultSets readDefaultSets(const QString& pathOrResource) {
    const DefaultsFile f = readDefaultsFile(pathOrResource);
    DefaultSets d;
    d.error = f.error;
    d.columns = f.columns;
    d.values = f.values;
    return d;
}

// ---------------------------------------------------------------------------------------------
// Preview

VoucherPreview::VoucherPreview(const FormPicture& form, QWidget* parent) : QWidget(parent), m_form(form) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(250, 250, 244));
    setPalette(p);
}

const ui::PostInput* VoucherPreview::cellsUnder(const FormCaption& c) const {
    const int units = int(QString(c.text).remove(QLatin1Char(' ')).size());
    const int left = tw(c.left), top = tw(c.top);
    for (const ui::PostInput* cells : findChildren<ui::PostInput*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = cells->geometry();
        if (!cells->isHidden() && units == cells->cellCount() && left >= g.left() - tw(300) &&
            left < g.right() && top < g.top() && top >= g.top() - tw(600))
            return cells;
    }
    return nullptr;
}

QFont VoucherPreview::captionFont(const FormCaption& c) const {
    QFont f = font();
    f.setPointSizeF(c.fontSize);
    const int left = tw(c.left), top = tw(c.top);
    // A caption does not run under the box that follows it on its line: its font is made smaller instead.
    int room = width() - left;
    const int bottom = top + QFontMetrics(f).height();
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || (qobject_cast<const QLabel*>(w) && !w->autoFillBackground()))
            continue; // see-through
        const QRect g = w->geometry();
        if (g.left() > left && g.top() < bottom && g.bottom() > top)
            room = std::min(room, g.left() - left - 1);
    }
    // Where even the smallest size would not fit, the caption keeps its own size.
    const QFont fitted = fontToFit(f, c.text, room);
    return QFontMetrics(fitted).horizontalAdvance(c.text) <= room ? fitted : f;
}

void VoucherPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen form(QColor(70, 110, 160));
    form.setStyle(Qt::DotLine);
    p.setPen(form);
    for (const FormLine& l : m_form.lines)
        p.drawLine(tw(l.x1), tw(l.y1), tw(l.x2), tw(l.y2));
    p.setPen(QColor(70, 110, 160));
    for (const FormCaption& c : m_form.captions) {
        if (const ui::PostInput* cells = cellsUnder(c)) {
            // One unit over the middle of each box, however the control's font spaces the boxes.
            const QString units = QString(c.text).remove(QLatin1Char(' '));
            QFont f = font();
            f.setPointSizeF(c.fontSize);
            const QRectF first = cells->cellRect(0);
            f = fontToFit(f, units.left(1), int(first.width()));
            p.setFont(f);
            for (int i = 0; i < units.size(); ++i) {
                const QRectF cell = cells->cellRect(i).translated(cells->pos());
                p.drawText(QRectF(cell.left(), tw(c.top), cell.width(), QFontMetrics(f).height()),
                           Qt::AlignHCenter | Qt::AlignTop, units.mid(i, 1));
            }
            continue;
        }
        const QFont f = captionFont(c);
        p.setFont(f);
        p.drawText(QPoint(tw(c.left), tw(c.top) + QFontMetrics(f).ascent()), c.text);
    }
    if (m_guide.drawn) {
        QPen g(m_guide.color);
        g.setStyle(m_guide.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(g);
        p.drawLine(m_guide.corner, QPoint(m_guide.toRight ? width() : 0, m_guide.corner.y()));
        p.drawLine(m_guide.corner, QPoint(m_guide.corner.x(), 0));
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

VoucherForm::VoucherForm(const VoucherDesign& design, QWidget* parent) : QDialog(parent), m_design(design) {
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setModal(true);
    if (m_design.clientWidth > 0)
        setFixedSize(tw(m_design.clientWidth), tw(m_design.clientHeight));
    buildControls();
    buildAdjuster();
    buildPrinterFrame();
    wireAmount();
    wireDate();
    wireNumberBoxes();
    wireSaves();
    wireLists();
    if (auto* b = ctl<QAbstractButton>(m_design.print.printButton)) {
        connect(b, &QAbstractButton::clicked, this, [this] { printVoucher(); });
        b->installEventFilter(this); // the pointer over the print button gives it the focus
    }
    if (auto* b = ctl<QAbstractButton>(m_design.closeButton))
        connect(b, &QAbstractButton::clicked, this, &QDialog::close);
    if (auto* b = ctl<QAbstractButton>(m_design.restoreButton))
        connect(b, &QAbstractButton::clicked, this, [this] { restoreDefaults(); });
}

bool VoucherForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Enter && watched == control(m_design.print.printButton))
        static_cast<QWidget*>(watched)->setFocus();
    return QDialog::eventFilter(watched, e);
}

VoucherForm::~VoucherForm() = default;

void VoucherForm::buildControls() {
    m_preview = new VoucherPreview(m_design.form, this);
    m_preview->setObjectName(m_design.preview);
    placeTw(m_preview, m_design.previewLeft, m_design.previewTop, m_design.previewWidth,
            m_design.previewHeight);
    m_controls.insert(m_design.preview, m_preview);

    for (const ControlDef& c : m_design.controls) {
        QWidget* parent = c.parent.isEmpty() ? this : m_controls.value(c.parent, this);
        QWidget* w = nullptr;
        int dw = 1215, dh = 285;
        switch (c.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(c.caption, parent);
            w = l;
            dw = 1000;
            dh = 255;
            break;
        }
        case ControlKind::TextBox: {
            auto* e = c.parent == m_design.preview ? new FittingLineEdit(parent) : new QLineEdit(parent);
            e->setText(c.caption);
            w = e;
            break;
        }
        case ControlKind::TextArea: {
            auto* e = new FittingTextArea(parent);
            e->setPlainText(c.caption);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w = e;
            break;
        }
        case ControlKind::ComboBox: {
            auto* cb = new ui::ComboBox(parent);
            cb->setEditText(c.caption);
            w = cb;
            dw = 2900;
            dh = 315;
            break;
        }
        case ControlKind::CheckBox: {
            auto* cb = new ui::CheckBox(c.caption, parent);
            cb->setSet(c.checked);
            w = cb;
            dw = 1695;
            dh = 255;
            break;
        }
        case ControlKind::Button: {
            w = new QPushButton(c.caption, parent);
            dw = 1215;
            dh = 375;
            break;
        }
        case ControlKind::ImageButton: {
            auto* b = new QToolButton(parent);
            b->setText(c.caption.isEmpty() ? QStringLiteral("打印") : c.caption);
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setIcon(toolbarIcon(QStringLiteral("set_print"))); // the picture button shows a printer
            b->setIconSize(QSize(tw(300), tw(300)));
            w = b;
            dw = 1200;
            dh = 1200;
            break;
        }
        case ControlKind::PostInput: {
            auto* p = new ui::PostInput(parent);
            w = p;
            dw = 2685;
            dh = 405;
            break;
        }
        case ControlKind::Frame: {
            w = new QGroupBox(c.caption, parent);
            dw = 2000;
            dh = 2000;
            break;
        }
        case ControlKind::DatePicker: {
            auto* p = new QDateEdit(parent);
            p->setCalendarPopup(true);
            p->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            w = p;
            dw = 2175;
            dh = 375;
            break;
        }
        }
        w->setObjectName(c.name);
        placeTw(w, c.left, c.top, c.width > 0 ? c.width : dw, c.height > 0 ? c.height : dh);
        if (c.fontSize > 0)
            setFontSize(w, c.fontSize);
        if (!c.fontFace.isEmpty() || c.bold) {
            QFont f = w->font();
            if (!c.fontFace.isEmpty())
                f.setFamily(c.fontFace);
            if (c.bold)
                f.setBold(true);
            w->setFont(f);
        }
        if (c.centred) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setAlignment(Qt::AlignCenter);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setAlignment(Qt::AlignCenter);
        }
        if (!c.toolTip.isEmpty())
            w->setToolTip(c.toolTip);
        w->setVisible(c.visible);
        m_controls.insert(c.name, w);
    }
}

void VoucherForm::buildAdjuster() {
    const AdjusterDesign& a = m_design.adjuster;
    if (a.items.isEmpty())
        return;
    auto* frame = new QGroupBox(QStringLiteral("位置调整器"), this);
    frame->setObjectName(a.frame);
    placeTw(frame, a.left, a.top, a.width, a.height);
    m_controls.insert(a.frame, frame);

    auto* list = new ui::ComboBox(frame);
    list->setObjectName(QStringLiteral("Cmb_Position"));
    for (const AdjusterItem& i : a.items)
        list->addItem(i.text);
    list->setEditText(a.items.first().text);
    placeTw(list, 120, 300, a.width - 240, 315);
    m_controls.insert(list->objectName(), list);
    connect(list, &ui::ComboBox::chosen, this, [this](int) { selectAdjusterItem(); });

    auto* panel = new QWidget(frame);
    panel->setObjectName(QStringLiteral("Pict_setLoc"));
    panel->setToolTip(QStringLiteral("请下拉所要定位的对象进行位置调整，单位为毫米"));
    placeTw(panel, 120, 720, a.width - 240, a.height - 840);
    m_controls.insert(panel->objectName(), panel);

    static const char* labels[4] = {"Lbl_up", "Lbl_left", "Lbl_DownMoney", "Lbl_Zs"};
    static const char* captions[4] = {"与上", "与左", "金额间距", "每行字数"};
    static const char* boxes[4] = {"Txt_up", "Txt_Left", "Txt_Between", "Txt_Zs"};
    static const char* spinners[4] = {"UpDown_up", "UpDown_Left", "UpDown_Between", "UpDown_Zs"};
    const int panelWidth = a.width - 240;
    for (int r = 0; r < 4; ++r) {
        const int y = 120 + r * 600;
        auto* l = new QLabel(QString::fromUtf8(captions[r]), panel);
        l->setObjectName(QString::fromUtf8(labels[r]));
        placeTw(l, 60, y + 30, 1020, 285);
        auto* box = new QLineEdit(QStringLiteral("0"), panel);
        box->setObjectName(QString::fromUtf8(boxes[r]));
        box->setToolTip(r == 3 ? QStringLiteral("单位为个数") : QStringLiteral("单位为毫米"));
        placeTw(box, 1080, y, panelWidth - 1080 - 420, 315);
        auto* spin = new ui::UpDown(panel);
        spin->setObjectName(QString::fromUtf8(spinners[r]));
        spin->setRange(-4000, 4000);
        spin->setSingleStep(1);
        spin->setToolTip(QStringLiteral("单位为毫米"));
        placeTw(spin, panelWidth - 420, y, 360, 315);
        m_boxes[r] = box;
        m_spinners[r] = spin;
        for (QWidget* w : std::initializer_list<QWidget*>{l, box, spin})
            m_controls.insert(w->objectName(), w);
        connect(box, &QLineEdit::textChanged, this, [this, r](const QString&) { positionBoxChanged(r); });
        connect(spin, &QSpinBox::valueChanged, this, [this, r](int) { spinnerChanged(r); });
        if (r < 2) {
            box->setEnabled(false);
            spin->setEnabled(false);
        } else {
            l->hide();
            box->hide();
            spin->hide();
        }
    }
}

void VoucherForm::buildPrinterFrame() {
    if (m_design.layout.table.isEmpty())
        return;
    auto* frame = new QGroupBox(QStringLiteral("打印机类型和进纸方向"), this);
    frame->setObjectName(m_design.printerFrame);
    placeTw(frame, m_design.printerFrameLeft, m_design.printerFrameTop, m_design.printerFrameWidth,
            m_design.printerFrameHeight);
    m_controls.insert(frame->objectName(), frame);
    auto* combo = new ui::ComboBox(frame);
    combo->setObjectName(QStringLiteral("Com_Printer"));
    combo->addItems(m_design.layout.printerTypes);
    combo->setEditText(m_design.layout.designPrinterType);
    placeTw(combo, 120, 300, m_design.printerFrameWidth - 240, 315);
    m_controls.insert(combo->objectName(), combo);
    connect(combo, &ui::ComboBox::chosen, this, [this](int) { switchPrinterType(); });
    auto* img = new QLabel(frame);
    img->setObjectName(QStringLiteral("Img_Format"));
    img->setAlignment(Qt::AlignCenter);
    img->setFrameShape(QFrame::StyledPanel);
    placeTw(img, 120, 720, m_design.printerFrameWidth - 240, m_design.printerFrameHeight - 840);
    m_controls.insert(img->objectName(), img);
}

void VoucherForm::wireAmount() {
    const AmountDesign& a = m_design.amount;
    auto* box = ctl<QLineEdit>(a.typedBox);
    if (!box)
        return;
    box->setValidator(new AmountLengthValidator(this, box));
    connect(box, &QLineEdit::textChanged, this, [this](const QString&) { typedAmountChanged(); });
    if (auto* c = ctl<ui::PostInput>(a.control)) {
        c->setSymbol(a.defaultMark);
        connect(c, &ui::PostInput::valueChanged, this, [this](double) { amountToCapitals(); });
    }
    for (int i = 0; i < a.currencyTicks.size(); ++i) {
        auto* tick = ctl<ui::CheckBox>(a.currencyTicks[i].tick);
        if (!tick)
            continue;
        connect(tick, &ui::CheckBox::toggledByAnyone, this, [this, i](bool set) {
            const AmountDesign& am = m_design.amount;
            if (!textOf(am.typedBox).isEmpty())
                amountToCapitals();
            if (set)
                for (int j = 0; j < am.currencyTicks.size(); ++j)
                    if (j != i)
                        if (auto* other = ctl<ui::CheckBox>(am.currencyTicks[j].tick))
                            other->setSet(false);
            if (auto* c = ctl<ui::PostInput>(am.control))
                c->setSymbol(currentMark());
        });
    }
}

void VoucherForm::wireDate() {
    const DateDesign& d = m_design.date;
    if (auto* picker = ctl<QDateEdit>(d.picker)) {
        connect(picker, &QDateEdit::dateChanged, this, [this] { showPickerDate(false); });
        if (auto* lower = ctl<ui::CheckBox>(d.lowerTick))
            connect(lower, &ui::CheckBox::toggledByAnyone, this, [this](bool set) { showPickerDate(!set); });
        return;
    }
    const QString boxes[3] = {d.yearBox, d.monthBox, d.dayBox};
    // A date box too narrow for its digits at its font would scroll the first digit out of sight.
    for (int part = 0; part < 3; ++part)
        if (auto* box = ctl<QLineEdit>(boxes[part]))
            fitDigitsToBox(box, part == 0 ? 4 : 2);
    if (d.style == DateStyle::Free)
        return;
    for (int part = 0; part < 3; ++part)
        if (auto* box = ctl<QLineEdit>(boxes[part]))
            connect(box, &QLineEdit::textChanged, this,
                    [this, part](const QString&) { dateBoxChanged(part); });
}

void VoucherForm::wireNumberBoxes() {
    for (const NumberBox& n : m_design.numberBoxes)
        if (auto* box = ctl<QLineEdit>(n.box))
            connect(box, &QLineEdit::textChanged, this, [this, n, box](const QString& text) {
                if (text.isEmpty() || isNumber(text))
                    return;
                ui::messages().show(n.message, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
                if (box->isVisible())
                    box->setFocus();
            });
}

void VoucherForm::wireSaves() {
    for (const ReferenceSave& s : m_design.saves)
        if (auto* b = ctl<QAbstractButton>(s.button))
            connect(b, &QAbstractButton::clicked, this, [this, s] { saveReference(s); });
}

// ---------------------------------------------------------------------------------------------
// Control access

QString VoucherForm::textOf(const QString& name) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* p = qobject_cast<ui::PostInput*>(w))
        return amountText(p->value());
    return {};
}

void VoucherForm::setTextOf(const QString& name, const QString& text) {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        if (e->toPlainText() != text)
            e->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* c = qobject_cast<ui::ComboBox*>(w))
        c->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
}

bool VoucherForm::isTicked(const QString& name) const {
    auto* c = ctl<QCheckBox>(name);
    return c && c->checkState() == Qt::Checked;
}

// ---------------------------------------------------------------------------------------------
// Load and layout row

void VoucherForm::load() {
    const DateDesign& d = m_design.date;
    if (auto* picker = ctl<QDateEdit>(d.picker)) {
        picker->setDate(QDate::currentDate());
        showPickerDate(false);
    } else if (!d.yearBox.isEmpty()) {
        const QDate today = QDate::currentDate();
        setTextOf(d.yearBox, QString::number(today.year()));
        setTextOf(d.monthBox, padTwoDigits(QString::number(today.month())));
        setTextOf(d.dayBox, padTwoDigits(QString::number(today.day())));
        if (d.style == DateStyle::Capitals) {
            setTextOf(d.yearCaps, yearToCapital(textOf(d.yearBox)));
            setTextOf(d.monthCaps, monthDayToCapital(textOf(d.monthBox)));
            setTextOf(d.dayCaps, monthDayToCapital(textOf(d.dayBox)));
        }
    }
    if (control(QStringLiteral("Lbl_bank")))
        setTextOf(QStringLiteral("Lbl_bank"), pub().CurrentBank);
    loadParties();
    loadEntries();
    if (!m_design.layout.table.isEmpty()) {
        m_rsFormat = openLayoutRow(m_design.layout.table, m_design.layout.keyColumn, layoutKey());
        if (m_rsFormat && m_rsFormat->isEOF())
            ui::messages().show(m_design.layout.noLayoutMessage, MessageTitle, ui::Buttons::Ok,
                                ui::Icon::None);
        if (hasLayoutRow())
            showLayoutRow();
        enableRowOperations(hasLayoutRow());
    }
    afterLayoutRow();
}

QString VoucherForm::layoutKey() const {
    return m_design.layout.keyRule == KeyRule::FixedBank ? m_design.layout.fixedKey : pub().CurrentBank;
}

QString VoucherForm::openPrinterType() const {
    return hasLayoutRow() ? m_rsFormat->text(kType) : QString();
}

void VoucherForm::enableRowOperations(bool on) {
    QStringList names{QStringLiteral("Cmb_Position"), QStringLiteral("Com_Printer"),
                      m_design.print.printButton};
    names << m_design.needsLayoutRow;
    for (const QString& n : names)
        if (QWidget* w = control(n))
            w->setEnabled(on);
}

void VoucherForm::showLayoutRow() {
    const QString type = openPrinterType();
    if (auto* c = ctl<ui::ComboBox>(QStringLiteral("Com_Printer")))
        c->setEditText(type);
    setFeedPicture(type);
    applyPreviewFonts();
}

void VoucherForm::setFeedPicture(const QString& type) {
    auto* img = ctl<QLabel>(QStringLiteral("Img_Format"));
    if (!img)
        return;
    const QString file = FeedPicture(m_design.layout.picturePrefix, type);
    if (file.isEmpty())
        return;
    QPixmap pm(file);
    if (pm.isNull())
        return;
    img->setPixmap(pm.scaled(img->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    img->setProperty("pictureFile", file);
}

void VoucherForm::applyPreviewFonts() {
    if (!hasLayoutRow())
        return;
    for (const auto& [name, column] : m_design.layout.previewFonts)
        if (!m_rsFormat->isNull(column))
            setFontSize(control(name), m_rsFormat->number(column));
}

double VoucherForm::layoutValue(const QString& column) const {
    return hasLayoutRow() ? m_rsFormat->number(column) : 0.0;
}

QString VoucherForm::layoutValueText(const QString& column) const {
    if (!hasLayoutRow() || m_rsFormat->isNull(column))
        return {};
    const QVariant v = m_rsFormat->value(column);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? amountText(d) : v.toString();
}

bool VoucherForm::storeLayoutValue(const QString& column, const QVariant& value) {
    if (!hasLayoutRow())
        return false;
    if (!column.isEmpty())
        m_rsFormat->setValue(column, value);
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("位置数据保存失败："), m_rsFormat->lastError());
        return false;
    }
    return true;
}

void VoucherForm::styleFormBoxes(const QStringList& mirrored, const QStringList& framed) {
    const QPalette system = palette();
    for (const ControlDef& c : m_design.controls) {
        if (c.parent != m_design.preview || c.kind == ControlKind::Label || c.kind == ControlKind::PostInput)
            continue;
        QWidget* box = control(c.name);
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->setFrame(framed.contains(c.name));
        if (auto* e = qobject_cast<QPlainTextEdit*>(box); e && !framed.contains(c.name))
            e->setFrameShape(QFrame::NoFrame);
        QPalette p = box->palette();
        const QColor back = mirrored.contains(c.name) ? system.color(QPalette::HighlightedText)
                                                      : system.color(QPalette::Inactive, QPalette::Window);
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::Window, back);
        box->setPalette(p);
        box->setAutoFillBackground(true);
    }
}

void VoucherForm::styleBankCaption() {
    auto* bank = ctl<QLabel>(QStringLiteral("Lbl_bank"));
    if (!bank)
        return;
    bank->setAlignment(Qt::AlignCenter);
    QFont f = bank->font();
    f.setBold(true);
    bank->setFont(f);
    bank->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
}

void VoucherForm::reportDatabaseError(const QString& what, const QString& error) const {
    ui::messages().show(what + error, MessageTitle, ui::Buttons::Ok, ui::Icon::Warning);
}

void VoucherForm::switchPrinterType() {
    auto* combo = ctl<ui::ComboBox>(QStringLiteral("Com_Printer"));
    if (!combo || !hasLayoutRow())
        return;
    const QString chosen = combo->text();
    const QString current = openPrinterType();
    const auto putBack = [&] { combo->setEditText(current); };
    if (!ui::confirm(QStringLiteral("是否改变打印机类型和进纸方向?"), MessageTitle)) {
        putBack();
        return;
    }
    // The new row is found first, so a failed switch leaves the old row in use.
    auto next =
        runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                   .arg(quoted(m_design.layout.table), quoted(m_design.layout.keyColumn), quoted(kType)),
               {layoutKey(), chosen});
    if (!next) {
        putBack();
        return;
    }
    if (next->isEOF()) {
        ui::messages().show(QStringLiteral("没有“%1”的位置数据，仍使用“%2”。").arg(chosen, current),
                            MessageTitle, ui::Buttons::Ok, ui::Icon::Warning);
        putBack();
        return;
    }
    m_rsFormat->setValue(kState, QStringLiteral("0"));
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("改变打印机类型失败："), m_rsFormat->lastError());
        putBack();
        return;
    }
    next->setValue(kState, QStringLiteral("1"));
    if (!next->update()) {
        const QString error = next->lastError();
        m_rsFormat->setValue(kState, QStringLiteral("1"));
        m_rsFormat->update();
        reportDatabaseError(QStringLiteral("改变打印机类型失败："), error);
        putBack();
        return;
    }
    m_rsFormat = std::move(next);
    combo->setEditText(openPrinterType());
    setFeedPicture(openPrinterType());
    applyPreviewFonts();
    reloadAdjuster();
    afterSwitch();
}

void VoucherForm::restoreDefaults() {
    if (!hasLayoutRow())
        return;
    const QString type = openPrinterType();
    if (!ui::confirm(QStringLiteral("是否恢复") + type + QStringLiteral("默认数据？"), MessageTitle))
        return;
    if (!m_defaultsRead) {
        const QString path = m_design.layout.defaultsResource.isEmpty()
                                 ? QStringLiteral(":/defaults/%1.defaults.tsv").arg(m_design.layout.table)
                                 : m_design.layout.defaultsResource;
        m_defaults = readDefaultSets(path);
        m_defaultsRead = true;
    }
    const QString set = m_defaults.error.isEmpty() ? m_defaults.setFor(type, layoutKey()) : QString();
    if (set.isEmpty()) {
        ui::messages().show(QStringLiteral("没有“%1”的默认数据，位置数据没有改变。").arg(type), MessageTitle,
                            ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const auto& values = m_defaults.values[set];
    for (const QString& column : m_defaults.columns)
        if (values.contains(column))
            m_rsFormat->setValue(column, values.value(column).toDouble());
    if (!m_rsFormat->update()) {
        reportDatabaseError(QStringLiteral("恢复默认数据失败："), m_rsFormat->lastError());
        return;
    }
    applyPreviewFonts();
    reloadAdjuster();
}

bool VoucherForm::exportLayoutRow(const QString& targetTable, const ExportOptions& options) {
    if (!hasLayoutRow())
        return false;
    const QString type = openPrinterType();
    auto target = runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                             .arg(quoted(targetTable), quoted(m_design.layout.keyColumn), quoted(kType)),
                         {layoutKey(), type});
    if (!target)
        return false;
    if (target->isEOF()) {
        ui::messages().show(QStringLiteral("导出失败：没有“%1”的目标位置数据。").arg(type), MessageTitle,
                            ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    if (!options.question.isEmpty() && !ui::confirm(options.question, MessageTitle))
        return false;
    for (const QString& column : m_design.layout.valueColumns)
        target->setValue(column, m_rsFormat->value(column));
    target->setValue(kState, QStringLiteral("1"));
    if (!target->update()) {
        reportDatabaseError(QStringLiteral("导出失败："), target->lastError());
        return false;
    }
    if (options.onlyTargetMarked) {
        auto marked = runSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? ORDER BY rowid")
                                 .arg(quoted(targetTable), quoted(m_design.layout.keyColumn), quoted(kState)),
                             {layoutKey(), QStringLiteral("1")});
        if (!marked)
            return false;
        for (; !marked->isEOF(); marked->moveNext()) {
            if (marked->rowId() == target->rowId())
                continue;
            marked->setValue(kState, QStringLiteral("0"));
            if (!marked->update()) {
                reportDatabaseError(QStringLiteral("导出失败："), marked->lastError());
                return false;
            }
        }
    }
    ui::messages().show(QStringLiteral("数据导出成功！"), MessageTitle, ui::Buttons::Ok, ui::Icon::None);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Position adjuster

const AdjusterItem* VoucherForm::itemByText(const QString& text) const {
    for (const AdjusterItem& i : m_design.adjuster.items)
        if (i.text == text)
            return &i;
    return nullptr;
}

const AdjusterItem* VoucherForm::currentItem() const {
    const AdjusterItem* i = itemByText(m_currentItemText);
    return i && i->kind != ItemKind::Lock ? i : nullptr;
}

const GuideLines& VoucherForm::previewGuideLines() const {
    return m_preview->guideLines();
}

void VoucherForm::selectAdjusterItem() {
    auto* list = ctl<ui::ComboBox>(QStringLiteral("Cmb_Position"));
    if (!list)
        return;
    const AdjusterItem* item = itemByText(list->text());
    if (!item)
        return;
    m_preview->setGuideLines({});
    if (item->kind == ItemKind::Lock || !hasLayoutRow()) {
        for (int r = 0; r < 4; ++r) {
            if (r < 2) {
                m_boxes[r]->setEnabled(false);
                m_spinners[r]->setEnabled(false);
            } else {
                m_boxes[r]->hide();
                m_spinners[r]->hide();
                control(r == 2 ? QStringLiteral("Lbl_DownMoney") : QStringLiteral("Lbl_Zs"))->hide();
            }
        }
        return;
    }
    m_currentItemText = item->text;
    m_positionItem = item->prefix;
    for (int r = 0; r < 2; ++r) {
        m_boxes[r]->setEnabled(true);
        m_spinners[r]->setEnabled(true);
    }
    if (item->kind != ItemKind::Overall && !m_design.adjuster.frameCaptionSuffix.isEmpty())
        if (auto* frame = ctl<QGroupBox>(m_design.adjuster.frame))
            frame->setTitle(item->text + m_design.adjuster.frameCaptionSuffix);
    const bool show[2] = {item->showBetween, item->showZs};
    const QString captions[2] = {item->betweenCaption, item->zsCaption};
    const QString labels[2] = {QStringLiteral("Lbl_DownMoney"), QStringLiteral("Lbl_Zs")};
    for (int k = 0; k < 2 && !item->keepsLowerRows; ++k) {
        QLabel* l = ctl<QLabel>(labels[k]);
        if (show[k] && !captions[k].isEmpty())
            l->setText(captions[k]);
        l->setVisible(show[k]);
        m_boxes[k + 2]->setVisible(show[k]);
        m_spinners[k + 2]->setVisible(show[k]);
    }
    const QString type = openPrinterType();
    const bool byFeed = m_design.adjuster.guideRule == GuideRule::ByFeed;
    const QColor colour = byFeed && isUprightFeed(type) ? QColor(0, 255, 0) : QColor(255, 0, 0);
    const bool toRight = !byFeed && type != DotHorizontalLeft && type != LaserVerticalCentre;
    if (item->kind == ItemKind::Overall) {
        const QPoint corner = toRight ? m_preview->geometry().topRight() + QPoint(1, 0) : m_preview->pos();
        m_windowGuide = {true, corner, colour, false, toRight};
        update();
    } else if (QWidget* w = control(item->preview)) {
        m_preview->setGuideLines({true, w->mapTo(m_preview, QPoint(0, 0)), colour, true, toRight});
    }
    loadAdjusterBoxes(*item);
}

void VoucherForm::reloadAdjuster() {
    const AdjusterItem* item = currentItem();
    auto* list = ctl<ui::ComboBox>(QStringLiteral("Cmb_Position"));
    if (!item || !list || list->text() != item->text || !m_boxes[0]->isEnabled())
        return;
    selectAdjusterItem();
}

void VoucherForm::loadAdjusterBoxes(const AdjusterItem& item) {
    // Showing the stored values is no edit: nothing is written back.
    m_loadingAdjuster = true;
    const QString columns[4] = {item.upColumn, item.leftColumn, item.betweenColumn, item.zsColumn};
    for (int r = 0; r < 4; ++r) {
        if (columns[r].isEmpty())
            continue;
        const QString text = layoutValueText(columns[r]);
        m_boxes[r]->setText(text);
        double v = 0;
        if (isNumber(text, &v)) {
            const QSignalBlocker block(m_spinners[r]);
            m_spinners[r]->setValue(
                int(std::clamp<std::int64_t>(roundHalfEven(r < 3 ? v * 10 : v), -4000, 4000)));
        }
    }
    m_loadingAdjuster = false;
}

void VoucherForm::positionBoxChanged(int r) {
    if (m_loadingAdjuster)
        return;
    const AdjusterDesign& a = m_design.adjuster;
    QLineEdit* box = m_boxes[r];
    const auto refuse = [&](const QString& message) {
        ui::messages().show(message, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
        if (box->isVisible())
            box->setFocus();
    };
    double v = 0;
    const bool number = isNumber(box->text(), &v);
    if (r < 3) {
        if (!number)
            return refuse(r < 2 ? a.positionNotNumber : a.betweenNotNumber);
        if (v > a.maxPosition)
            return refuse(r < 2 ? a.positionTooLarge : a.betweenTooLarge);
        // The spinner holds tenths from −4000 to 4000; a value it cannot hold is refused, not cut.
        if (v < -a.maxPosition)
            return refuse(a.positionTooSmall);
        m_spinners[r]->setValue(int(roundHalfEven(v * 10)));
    } else {
        if (!number && a.zsResetNotNumber.isNull())
            return refuse(a.zsNotNumber);
        if (v < 0 && a.zsResetNegative.isNull())
            return refuse(a.zsNegative);
        if (!number) {
            ui::messages().show(a.zsNotNumber, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
            box->setText(a.zsResetNotNumber);
            if (box->isVisible())
                box->setFocus();
            return;
        }
        if (v < 0) {
            ui::messages().show(a.zsNegative, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
            box->setText(a.zsResetNegative);
            if (box->isVisible())
                box->setFocus();
            return;
        }
        if (v > 4000)
            return refuse(a.zsTooLarge);
        m_spinners[r]->setValue(int(roundHalfEven(v)));
    }
    const AdjusterItem* item = currentItem();
    if (!item || item->prefix != m_positionItem || !hasLayoutRow())
        return;
    const QString columns[4] = {item->upColumn, item->leftColumn, item->betweenColumn, item->zsColumn};
    double stored = 0;
    if (!isNumber(box->text(), &stored))
        return;
    if (!storeLayoutValue(columns[r], stored))
        return;
    if (r == 2 && !item->betweenFontPreview.isEmpty())
        setFontSize(control(item->betweenFontPreview), stored);
}

void VoucherForm::spinnerChanged(int r) {
    if (m_loadingAdjuster)
        return;
    const int v = m_spinners[r]->value();
    m_boxes[r]->setText(r < 3 ? amountText(v / 10.0) : QString::number(v));
}

// ---------------------------------------------------------------------------------------------
// Amount

QString VoucherForm::currentMark() const {
    for (const CurrencyTick& t : m_design.amount.currencyTicks)
        if (isTicked(t.tick))
            return t.mark;
    return m_design.amount.defaultMark;
}

void VoucherForm::clearAmountOutputs() {
    const AmountDesign& a = m_design.amount;
    m_money = MoneyCells{};
    setTextOf(a.capitalsTarget, QString());
    if (!a.figuresTarget.isEmpty())
        setTextOf(a.figuresTarget, QString());
    if (auto* c = ctl<ui::PostInput>(a.control))
        c->setValue(0);
}

void VoucherForm::typedAmountChanged() {
    const AmountDesign& a = m_design.amount;
    auto* box = ctl<QLineEdit>(a.typedBox);
    const QString text = box->text();
    switch (checkTypedAmount(text)) {
    case AmountRefusal::Empty:
        clearAmountOutputs();
        return;
    case AmountRefusal::NotNumber:
    case AmountRefusal::Negative:
    case AmountRefusal::TooManyDigits:
        ui::messages().show(a.notNumberMessage, a.messageTitle, ui::Buttons::Ok, ui::Icon::None);
        box->setFocus();
        box->setText(QString());
        return;
    case AmountRefusal::TooManyDecimals:
        // The box keeps the text for correcting, but nothing of it may print or be stored.
        ui::messages().show(a.decimalsMessage, a.messageTitle, ui::Buttons::Ok, ui::Icon::None);
        box->setFocus();
        clearAmountOutputs();
        return;
    case AmountRefusal::None:
        break;
    }
    m_amountMaxLength = text.trimmed().contains(QLatin1Char('.')) ? 11 : 9;
    double v = 0;
    isNumber(text, &v);
    auto* c = ctl<ui::PostInput>(a.control);
    if (!c) {
        amountToCapitals();
        return;
    }
    c->setSymbol(currentMark());
    if (c->value() == v)
        amountToCapitals(); // an unchanged value raises no event
    else
        c->setValue(v);
}

void VoucherForm::amountToCapitals() {
    const AmountDesign& a = m_design.amount;
    m_money = MoneyCells{};
    const QString typed = textOf(a.typedBox);
    QString plain;
    if (checkTypedAmount(typed) == AmountRefusal::None) {
        if (a.family == AmountFamily::Value) {
            auto* c = ctl<ui::PostInput>(a.control);
            plain = amountText(c ? c->value() : typed.trimmed().toDouble());
        } else {
            plain = typed.trimmed();
            if (plain.startsWith(QLatin1Char('+')))
                plain.remove(0, 1);
        }
    }
    QString capitals =
        a.family == AmountFamily::Value ? capitalsOf(plain, a.style) : typedAmountToCapitals(plain, a.style);
    if (capitals.isEmpty() || (!a.closeTick.isEmpty() && isTicked(a.closeTick))) {
        setTextOf(a.capitalsTarget, QString());
        if (!a.figuresTarget.isEmpty())
            setTextOf(a.figuresTarget, QString());
        return;
    }
    for (const CurrencyTick& t : a.currencyTicks)
        if (isTicked(t.tick)) {
            capitals = t.capitalsPrefix + capitals;
            break;
        }
    setTextOf(a.capitalsTarget, capitals);
    if (!a.figuresTarget.isEmpty()) {
        double v = 0;
        isNumber(plain, &v);
        setTextOf(a.figuresTarget, currentMark() + figuresOf(amountText(v)));
    }
}

// ---------------------------------------------------------------------------------------------
// Date

void VoucherForm::dateBoxChanged(int part) {
    const DateDesign& d = m_design.date;
    const QString boxes[3] = {d.yearBox, d.monthBox, d.dayBox};
    const QString caps[3] = {d.yearCaps, d.monthCaps, d.dayCaps};
    const QString messages[3] = {d.yearNotNumber, d.monthNotNumber, d.dayNotNumber};
    const QString text = textOf(boxes[part]);
    if (!text.isEmpty() && !isNumber(text)) {
        ui::messages().show(messages[part], MessageTitle, ui::Buttons::Ok, ui::Icon::None);
        if (QWidget* w = control(boxes[part]); w && w->isVisible())
            w->setFocus();
        return;
    }
    if (d.style != DateStyle::Capitals)
        return;
    setTextOf(caps[part], part == 0 ? yearToCapital(text) : monthDayToCapital(text));
}

// ---------------------------------------------------------------------------------------------
// Printing

QString VoucherForm::printText(const PrintItem& item) const {
    return textOf(item.source);
}

bool VoucherForm::printVoucher() {
    if (!hasLayoutRow())
        return false;
    if (!beforePrint())
        return false;
    const AmountDesign& a = m_design.amount;
    const auto fail = [](const QString& why) {
        ui::messages().show(QStringLiteral("打印失败：") + why, MessageTitle, ui::Buttons::Ok,
                            ui::Icon::Warning);
        return false;
    };

    // An amount the box refuses would print something other than what it shows.
    if (!a.typedBox.isEmpty()) {
        const AmountRefusal r = checkTypedAmount(textOf(a.typedBox));
        if (r != AmountRefusal::None && r != AmountRefusal::Empty) {
            ui::messages().show(r == AmountRefusal::TooManyDecimals ? a.decimalsMessage : a.notNumberMessage,
                                a.messageTitle, ui::Buttons::Ok, ui::Icon::None);
            if (QWidget* w = control(a.typedBox))
                w->setFocus();
            return false;
        }
    }

    const QString type = openPrinterType();
    int orientation = 0;
    for (const auto& [t, o] : m_design.print.orientation)
        if (t == type)
            orientation = o;
    if (orientation == 0)
        return fail(QStringLiteral("打印机类型“%1”不能打印，请选择其它打印机类型。").arg(type));
    const PrinterTypeInfo* info = findPrinterType(type);
    const bool rotated = m_design.print.rotatedTypesTurn && info && info->rotated;

    const bool keepRecord =
        !m_design.history.table.isEmpty() && ui::confirm(m_design.history.question, MessageTitle);

    print::PrinterSystem& sys = print::printers();
    if (sys.printerNames().contains(pub().PrinterName))
        sys.setCurrentPrinter(pub().PrinterName);

    if (!a.typedBox.isEmpty()) {
        const QString typed = textOf(a.typedBox);
        // A sign or an exponent can fill no digit cell, so such a text takes the shortest form anyway.
        if (!typed.isEmpty() && (a.shortestBeforePrint || !isPlainAmountText(typed))) {
            if (auto* c = ctl<ui::PostInput>(a.control)) {
                const QString v = amountText(c->value());
                if (v != typed)
                    setTextOf(a.typedBox, v);
            }
        }
        m_money = moneyDigits(textOf(a.typedBox));
        if (m_money.count < 0) {
            m_money = MoneyCells{};
            return fail(QStringLiteral("金额位数太多。"));
        }
    }

    QString error;
    std::unique_ptr<print::PrintJob> job = sys.startJob(&error);
    if (!job)
        return fail(error);
    job->setPaperSize(print::PaperA4);
    job->setOrientation(orientation);
    if (!printItems(*job, rotated, &error)) {
        job->abortDoc();
        return fail(error);
    }
    if (!job->endDoc(&error))
        return fail(error);
    if (keepRecord)
        saveRecordRow();
    return true;
}

bool VoucherForm::printItems(print::PrintJob& job, bool rotated, QString* error) {
    const PrintDesign& p = m_design.print;
    const int dpiX = job.logPixelsX();
    const int dpiY = job.logPixelsY();
    const int escapement = rotated ? 1800 : 0;
    QList<int> fonts;
    const auto makeFont = [&](double size, int weight) {
        const int h = job.createFont({printFontHeight(size, dpiY), weight, escapement, p.fontFace});
        fonts << h;
        return h;
    };
    struct Release {
        print::PrintJob& job;
        QList<int>& fonts;
        ~Release() {
            for (int f : fonts)
                job.deleteFont(f);
        }
    } release{job, fonts};

    const int base = makeFont(p.baseFontSize, 0);
    job.selectFont(base);
    const double overallLeft = layoutValue(kOverallLeft);
    const double overallTop = layoutValue(kOverallTop);
    const double sign = rotated ? -1.0 : 1.0;
    const QString type = openPrinterType();

    const auto column = [&](const QString& c, double* out) {
        if (m_rsFormat->isNull(c)) {
            *error = QStringLiteral("位置数据“%1”是空的。").arg(c);
            return false;
        }
        *out = m_rsFormat->number(c);
        return true;
    };
    const auto out = [&](double x, double y, const QString& text) {
        if (job.textOut(layoutToDevice(dpiX, x), layoutToDevice(dpiY, y), text))
            return true;
        *error = QStringLiteral("打印机不能输出“%1”。").arg(text);
        return false;
    };

    for (const PrintItem& item : p.items) {
        bool open = true;
        for (const QString& g : item.gates)
            open = open && isTicked(g);
        if (!open)
            continue;
        double X = 0, Y = 0;
        if (!column(item.leftColumn, &X) || !column(item.topColumn, &Y))
            return false;
        X += overallLeft;
        Y += overallTop;
        const double m = item.mirrorWhenRotated ? sign : 1.0;

        if (item.kind == PrintKind::Amount) {
            if (m_money.cells.value(1).isEmpty())
                continue;
            double s = 0;
            if (!column(item.spacingColumn, &s))
                return false;
            const int c = moneyCellCount(textOf(m_design.amount.typedBox));
            const bool closed = !m_design.amount.closeTick.isEmpty() && isTicked(m_design.amount.closeTick);
            for (int i = 1; i <= c; ++i)
                if (!out(X - m * s * (i - 1), Y, closed ? QString() : m_money.cells.value(c + 1 - i)))
                    return false;
            const double M = (X - m * m_design.amount.markGap) - m * s * c; // summed in the order written
            bool halfStep = false;
            QString mark = m_design.amount.defaultMark;
            for (const CurrencyTick& t : m_design.amount.currencyTicks)
                if (isTicked(t.tick)) {
                    mark = t.mark;
                    halfStep = t.halfStepLeft;
                    break;
                }
            const int x = halfStep ? int(roundHalfEven(dpiX / 30.0 * M - m * dpiX * s / 60.0))
                                   : layoutToDevice(dpiX, M);
            if (!job.textOut(x, layoutToDevice(dpiY, Y), mark)) {
                *error = QStringLiteral("打印机不能输出“%1”。").arg(mark);
                return false;
            }
            continue;
        }

        double size = p.baseFontSize;
        bool ownFont = false;
        if (!item.fontSizeColumn.isEmpty()) {
            if (!column(item.fontSizeColumn, &size))
                return false;
            ownFont = true;
        } else if (item.fontSize > 0) {
            size = item.fontSize;
            ownFont = true;
        }
        if (ownFont || item.weight != 0)
            job.selectFont(makeFont(size, item.weight));

        bool ok = true;
        if (item.kind == PrintKind::Tick) {
            if (isTicked(item.source))
                ok = out(X, Y, item.tickMark);
        } else if (item.kind == PrintKind::Characters) {
            const QString text = printText(item);
            double s = 0;
            if (!text.isEmpty() && !column(item.spacingColumn, &s))
                return false;
            // Counted from the anchor: the first character, or the last on the listed types.
            const qsizetype n = text.size();
            const bool fromLast = item.anchorLastOn.contains(type);
            for (qsizetype k = 0; ok && k < n; ++k) {
                const double steps = fromLast ? -double(n - 1 - k) : double(k);
                ok = out(X + m * s * steps, Y, text.mid(k, 1));
            }
        } else {
            const QString text = printText(item);
            if (item.shortBelow > 0 && text.size() < item.shortBelow)
                X += m * item.shortDx;
            if (!item.perLineColumn.isEmpty()) {
                double perLine = 0;
                if (!column(item.perLineColumn, &perLine))
                    return false;
                const auto [first, second] = wrapInTwo(text, perLine);
                ok = out(X, Y, first);
                if (ok && !second.isEmpty())
                    ok = out(X + m * item.secondDx,
                             Y + m * (item.secondDy + item.secondDyPerPoint * size +
                                      item.secondDyPerLineCount * perLine),
                             second);
            } else {
                ok = out(X, Y, text);
            }
        }
        if (!ok)
            return false;
        if (ownFont || item.weight != 0)
            job.selectFont(base);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Records

QString VoucherForm::recordValue(const RecordColumn& c) const {
    switch (c.source) {
    case ValueSource::Controls: {
        QString s;
        for (const QString& n : c.controls)
            s += textOf(n);
        return s;
    }
    case ValueSource::Constant:
        return c.constant;
    case ValueSource::CurrentBank:
        return pub().CurrentBank;
    case ValueSource::CurrentUser:
        return pub().CurrentUser;
    case ValueSource::AmountText: {
        const AmountDesign& a = m_design.amount;
        if (!a.typedBox.isEmpty() && textOf(a.typedBox).isEmpty())
            return QString();
        auto* p = ctl<ui::PostInput>(a.control);
        return p ? amountText(p->value()) : textOf(a.typedBox).trimmed();
    }
    case ValueSource::Date8: {
        if (auto* picker = ctl<QDateEdit>(c.controls.value(0)))
            return picker->date().toString(QStringLiteral("yyyyMMdd"));
        const QString y = textOf(c.controls.value(0));
        return y + padTwoDigits(textOf(c.controls.value(1))) + padTwoDigits(textOf(c.controls.value(2)));
    }
    }
    return {};
}

bool VoucherForm::insertRow(const QString& table, const QList<RecordColumn>& columns, const QString& failure,
                            const QString& firstColumn, const QString& firstValue, bool trim,
                            QHash<QString, QString>* stored) {
    QStringList names, marks;
    QVariantList values;
    if (!firstColumn.isEmpty()) {
        names << quoted(firstColumn);
        marks << QStringLiteral("?");
        values << firstValue;
    }
    for (const RecordColumn& c : columns) {
        names << quoted(c.column);
        marks << QStringLiteral("?");
        QString v = recordValue(c);
        if (trim)
            v = v.trimmed();
        if (v.isNull())
            v = QString(QLatin1String("")); // never null: an empty text
        values << v;
        if (stored)
            stored->insert(c.column, v);
    }
    QString error;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!pub().Conn || !pub().Conn->execute(sql, values, &error)) {
        reportDatabaseError(failure, pub().Conn ? error : QStringLiteral("数据库没有打开"));
        return false;
    }
    return true;
}

bool VoucherForm::saveRecordRow() {
    const HistoryDesign& h = m_design.history;
    if (h.table.isEmpty())
        return false;
    return insertRow(h.table, h.columns, QStringLiteral("保存记录失败："));
}

void VoucherForm::saveReference(const ReferenceSave& s) {
    const QString text = s.trimmed ? textOf(s.source).trimmed() : textOf(s.source);
    if (text.isEmpty()) {
        ui::messages().show(s.label + QStringLiteral("不能为空，请重输！"), MessageTitle, ui::Buttons::Ok,
                            ui::Icon::None);
        return;
    }
    // The database finds the candidates; the comparison itself is exact, on the text that is stored.
    auto rs = runSql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(quoted(s.nameColumn), quoted(s.table)), {text});
    if (!rs)
        return;
    if (valueExists(text, *rs, s.nameColumn)) {
        ui::messages().show(QStringLiteral("数据已存在，不能再保存！"), MessageTitle, ui::Buttons::Ok,
                            ui::Icon::None);
        return;
    }
    QHash<QString, QString> stored{{s.nameColumn, text}};
    if (!insertRow(s.table, s.further, QStringLiteral("保存失败："), s.nameColumn, text, s.trimmed, &stored))
        return;
    ui::messages().show(QStringLiteral("数据保存成功！"), MessageTitle, ui::Buttons::Ok, ui::Icon::None);
    for (const QString& l : s.lists)
        if (auto* c = ctl<QComboBox>(l))
            c->addItem(text);
    for (const auto& [list, column] : s.furtherLists)
        if (auto* c = ctl<QComboBox>(list))
            c->addItem(stored.value(column));
}

// ---------------------------------------------------------------------------------------------
// Date picker, entry lists and parties

void VoucherForm::showPickerDate(bool capitals) {
    const DateDesign& d = m_design.date;
    auto* picker = ctl<QDateEdit>(d.picker);
    if (!picker)
        return;
    const QDate date = picker->date();
    const QString y = QString::number(date.year()), m = QString::number(date.month()),
                  day = QString::number(date.day());
    setTextOf(d.yearBox, capitals ? yearToCapital(y) : y);
    setTextOf(d.monthBox, capitals ? monthDayToCapital(m) : padTwoDigits(m));
    setTextOf(d.dayBox, capitals ? monthDayToCapital(day) : padTwoDigits(day));
}

void VoucherForm::fillList(const QString& list, const QString& column, const QString& sql,
                           const QVariantList& params) {
    auto* combo = ctl<QComboBox>(list);
    if (!combo)
        return;
    const QString text = combo->currentText();
    combo->clear();
    combo->setEditText(text);
    auto rs = runSql(sql, params);
    if (!rs)
        return;
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
        if (!rs->text(column).isEmpty())
            combo->addItem(rs->text(column));
    rs->close();
    combo->setEditText(text);
}

void VoucherForm::wireLists() {
    for (const ListCopy& c : m_design.listCopies)
        if (auto* combo = ctl<ui::ComboBox>(c.list)) {
            const auto copy = [this, combo, targets = c.targets] {
                for (const QString& t : targets)
                    setTextOf(t, combo->text());
            };
            connect(combo, &ui::ComboBox::changed, this, copy);
            connect(combo, &ui::ComboBox::chosen, this, copy);
        }
    for (int i = 0; i < m_design.parties.size(); ++i) {
        const PartySide& p = m_design.parties[i];
        auto* names = ctl<ui::ComboBox>(p.nameList);
        auto* accounts = ctl<ui::ComboBox>(p.accountList);
        if (!names || !accounts)
            continue;
        connect(names, &ui::ComboBox::changed, this,
                [this, i](const QString& t) { setTextOf(m_design.parties[i].nameBox, t); });
        connect(accounts, &ui::ComboBox::changed, this,
                [this, i](const QString& t) { setTextOf(m_design.parties[i].accountBox, t); });
        connect(names, &ui::ComboBox::chosen, this, [this, i](int) { lookUpPartyName(m_design.parties[i]); });
        connect(accounts, &ui::ComboBox::chosen, this,
                [this, i](int) { lookUpPartyAccount(m_design.parties[i]); });
    }
}

namespace {
const QString kPartyNames =
    QStringLiteral("SELECT 收款人全称 FROM payee GROUP BY 收款人全称 ORDER BY min(rowid)");
const QString kPartyAccounts =
    QStringLiteral("SELECT 收款人帐号 FROM payee WHERE 收款人全称 = ? ORDER BY rowid");
const QString kPartyRow =
    QStringLiteral("SELECT * FROM payee WHERE 收款人全称 = ? AND 收款人帐号 = ? ORDER BY rowid");
} // namespace

void VoucherForm::loadParties() {
    if (m_design.parties.isEmpty())
        return;
    for (const PartySide& p : m_design.parties)
        for (const QString& l : {p.nameList, p.accountList})
            if (auto* c = ctl<ui::ComboBox>(l)) {
                c->clear();
                c->setText(QString());
            }
    // Both sides list the same names, each once, in the order they were first saved.
    for (const PartySide& p : m_design.parties)
        fillPayeeNames(p.nameList);
    for (const PartySide& p : m_design.parties)
        fillList(p.accountList, QStringLiteral("收款人帐号"), kPartyAccounts, {textOf(p.nameList)});
}

void VoucherForm::fillPayeeNames(const QString& list) {
    fillList(list, QStringLiteral("收款人全称"), kPartyNames);
}

void VoucherForm::fillPurposes(const QString& list) {
    fillList(list, QStringLiteral("用途"), QStringLiteral("SELECT 用途 FROM purpose ORDER BY rowid"));
}

QString VoucherForm::remittanceKind() const {
    return !isTicked(QStringLiteral("Chk_General")) && isTicked(QStringLiteral("Chk_Urgency"))
               ? QStringLiteral("加急")
               : QStringLiteral("普通");
}

void VoucherForm::fillPartyPlace(const PartySide& p, const QString& name, const QString& account) {
    auto rs = runSql(kPartyRow, {name, account});
    if (!rs || rs->isEOF())
        return; // no such row: the boxes keep what they hold
    setTextOf(p.bankBox, rs->text(QStringLiteral("收款人开户银行")));
    setTextOf(p.provinceBox, rs->text(QStringLiteral("省")));
    setTextOf(p.cityBox, rs->text(QStringLiteral("市")));
}

void VoucherForm::lookUpPartyName(const PartySide& p) {
    auto* accounts = ctl<ui::ComboBox>(p.accountList);
    const QString name = textOf(p.nameList);
    accounts->clear();
    accounts->setText(QString());
    auto rs = runSql(kPartyAccounts, {name});
    if (rs && !rs->isEOF()) {
        const QString first = rs->text(QStringLiteral("收款人帐号"));
        accounts->setText(first);
        for (; !rs->isEOF(); rs->moveNext())
            if (!rs->text(QStringLiteral("收款人帐号")).isEmpty())
                accounts->addItem(rs->text(QStringLiteral("收款人帐号")));
        accounts->setEditText(first); // adding the first entry would show it instead
    }
    fillPartyPlace(p, name, accounts->text());
    setTextOf(p.nameBox, name);
}

void VoucherForm::lookUpPartyAccount(const PartySide& p) {
    const QString account = textOf(p.accountList);
    fillPartyPlace(p, textOf(p.nameList), account);
    setTextOf(p.accountBox, account);
}

// ---------------------------------------------------------------------------------------------
// Window

void VoucherForm::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (!m_windowGuide.drawn)
        return;
    QPainter p(this);
    p.setPen(QPen(m_windowGuide.color, 1, Qt::SolidLine));
    p.drawLine(m_windowGuide.corner, QPoint(m_windowGuide.corner.x(), 0));
    p.drawLine(m_windowGuide.corner, QPoint(m_windowGuide.toRight ? width() : 0, m_windowGuide.corner.y()));
}

void VoucherForm::closeEvent(QCloseEvent* e) {
    if (m_rsFormat)
        m_rsFormat->close();
    QDialog::closeEvent(e);
}

} // namespace engine
