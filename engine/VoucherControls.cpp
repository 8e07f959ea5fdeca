#include "engine/VoucherControls.h"

#include "engine/Amount.h"
#include "engine/AmountEntry.h"
#include "engine/EntryRules.h"
#include "engine/FittingBoxes.h"
#include "engine/FormSupport.h"
#include "engine/PrintMath.h"
#include "engine/PrintedTwice.h"
#include "engine/ProgramContext.h"
#include "engine/VoucherPreview.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QTextDocument>
#include <algorithm>

#include <memory>

namespace engine {

namespace {

// A count or number box, or one of digits only (a part of a typed date), where the rule makes it one;
// whether it did.
bool attachNumberBox(QWidget* box, const EntryRule& rule) {
    if (rule.kind != EntryKind::Number && rule.kind != EntryKind::Digits)
        return false;
    using Kind = ui::NumberBox::Kind;
    ui::NumberBox::attach(box, rule.limit, rule.message, ui::messageCaption(),
                          rule.kind == EntryKind::Digits ? Kind::Whole
                          : rule.sign                    ? Kind::Signed
                                                         : Kind::Decimal);
    return true;
}

// Tab and Shift+Tab in a box that is no Tab stop keep the keyboard there: the box stands nowhere in the
// walk, so the key would take her on from where the window happened to make it, into a box where the keys
// she meant for this one replace what she typed.
class TabStaysHere : public QObject {
  public:
    explicit TabStaysHere(QWidget* box) : QObject(box) { box->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != parent() || e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        e->accept();
        return true;
    }
};

// A box only the program writes: it shows what it is given and takes no key, paste, drop or input
// method's text. A click may still put the cursor there, to select and copy, and every key she types
// there then changes nothing, Tab and Shift+Tab included; Tab passes it unless the window's own order
// names it.
void makeReadOnly(QWidget* box, bool tabStop) {
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setReadOnly(true);
    else if (auto* a = qobject_cast<QPlainTextEdit*>(box))
        a->setReadOnly(true);
    else
        return;
    if (!tabStop) {
        box->setFocusPolicy(Qt::ClickFocus);
        new TabStaysHere(box);
    }
}

// A tick on the form is the paper's small square, smaller than its row, so that ticks laid one row
// above the other stand apart.
class FormTickStyle : public QProxyStyle {
  public:
    explicit FormTickStyle(int side) : m_side(side) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return m_side;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    int m_side;
};

QStyle* formTickStyle(int rowHeight) {
    const int side = std::clamp(rowHeight - 4, 7, 13);
    static QHash<int, QStyle*> styles;
    QStyle*& s = styles[side];
    if (!s) {
        s = new FormTickStyle(side);
        s->setParent(qApp);
    }
    return s;
}

} // namespace

VoucherControls::VoucherControls(const VoucherDesign& design, QWidget* window)
    : m_design(design), m_window(window), m_keptWithoutBlanks(keptWithoutBlanksAtEnds(design)) {}

void VoucherControls::add(QWidget* w) {
    m_controls.insert(w->objectName(), w);
}

void VoucherControls::build() {
    m_preview = new VoucherPreview(m_design.form, m_window);
    m_preview->setObjectName(m_design.preview);
    placeTw(m_preview, m_design.previewLeft, m_design.previewTop, m_design.previewWidth,
            m_design.previewHeight);
    m_controls.insert(m_design.preview, m_preview);

    // Each box is of the kind its rule says, with that kind's judge, limit, message and edit end.
    const QHash<QString, EntryRule> rules = entryRules(m_design);
    const AmountDesign& amount = m_design.amount;
    const bool amountInCells =
        std::any_of(m_design.controls.begin(), m_design.controls.end(), [&](const ControlDef& c) {
            return c.kind == ControlKind::PostInput && c.name == amount.control;
        });
    for (const ControlDef& c : m_design.controls) {
        const EntryRule rule = rules.value(c.name);
        QWidget* parent = c.parent.isEmpty() ? m_window : m_controls.value(c.parent, m_window);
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
            if (rule.kind == EntryKind::Amount) {
                ui::AmountBox::attach(e, amountBoxRules(amount, amountInCells));
                ui::filterInput(e, rule.limit); // a length only where the window gives one
            } else if (!attachNumberBox(e, rule))
                ui::filterInput(e, rule.limit);
            if (!c.lengthName.isEmpty())
                ui::tellLimit(e, tooLongMessage(c.lengthName, rule.limit));
            e->setText(c.caption);
            w = e;
            break;
        }
        case ControlKind::TextArea: {
            auto* e = new FittingTextArea(parent);
            if (!attachNumberBox(e, rule))
                ui::filterInput(e, rule.limit);
            // An area that holds a party's name or account takes a paste only whole, as a line box does.
            if (rule.kind == EntryKind::OneItemArea)
                ui::judgePastes(e);
            // A line she starts with Enter would show on the screen alone: the page and the record join
            // the lines of what they keep.
            e->setTypesLineBreaks(!m_design.print.joinLines && !m_design.history.joinLines);
            e->setPlainText(ui::showableText(c.caption, true));
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            w = e;
            break;
        }
        case ControlKind::ComboBox: {
            auto* cb = new ui::ComboBox(parent);
            ui::filterInput(cb, rule.limit);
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
            // The print button: a printer's picture and no caption, the focus marked on it; its tooltip
            // and what a screen reader says name it.
            auto* b = new ui::ImageButton(parent);
            b->setIcon(program().printPicture());
            b->setIconSize(QSize(tw(540), tw(540)));
            b->setToolTip(QStringLiteral("打印"));
            b->setAccessibleName(QStringLiteral("打印"));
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
            w = new ui::DatePicker(parent);
            dw = 2175;
            dh = 375;
            break;
        }
        }
        w->setObjectName(c.name);
        if (rule.readOnly)
            makeReadOnly(w, m_design.keyOrder.contains(c.name));
        placeTw(w, c.left, c.top, c.width > 0 ? c.width : dw, c.height > 0 ? c.height : dh);
        if (c.fontSize > 0)
            setFontSize(w, c.fontSize);
        if (!c.fontFace.isEmpty() || c.bold) {
            QFont f = w->font();
            if (!c.fontFace.isEmpty())
                f = ui::withScreenFace(f, c.fontFace);
            if (c.bold)
                f.setBold(true);
            w->setFont(f);
        }
        if (c.centred) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setAlignment(Qt::AlignCenter);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setAlignment(Qt::AlignCenter);
            else if (auto* a = qobject_cast<QPlainTextEdit*>(w)) {
                QTextOption o = a->document()->defaultTextOption();
                o.setAlignment(Qt::AlignHCenter);
                a->document()->setDefaultTextOption(o);
            }
        }
        if (c.kind == ControlKind::CheckBox && parent == m_preview)
            w->setStyle(formTickStyle(w->height()));
        if (!c.toolTip.isEmpty())
            w->setToolTip(c.toolTip);
        w->setVisible(c.visible);
        m_controls.insert(c.name, w);
    }
}

QString VoucherControls::textOf(const QString& name) const {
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

void VoucherControls::setTextOf(const QString& name, const QString& given) {
    QWidget* w = control(name);
    // What cannot be shown never enters a box, whatever the text came from (a line box's own filter
    // takes it out there).
    const QString text = ui::showableText(given, true);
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

bool VoucherControls::isTicked(const QString& name) const {
    auto* c = ctl<QCheckBox>(name);
    return c && c->checkState() == Qt::Checked;
}

bool VoucherControls::prints(const QString& box) const {
    if (box.isEmpty())
        return false;
    return std::any_of(m_design.print.items.begin(), m_design.print.items.end(), [&](const PrintItem& i) {
        return i.source == box && std::all_of(i.gates.begin(), i.gates.end(),
                                              [&](const QString& gate) { return isTicked(gate); });
    });
}

QString VoucherControls::keptText(const QString& box) const {
    return m_keptWithoutBlanks.contains(box) ? textOf(box).trimmed() : textOf(box);
}

QString VoucherControls::printedText(const QString& box) const {
    return m_design.print.joinLines ? withoutLineBreaks(keptText(box)) : keptText(box);
}

void VoucherControls::onTextChanged(const QString& name, QObject* context,
                                    std::function<void(const QString&)> f) {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(e, &QLineEdit::textChanged, context, f);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        // A text area also signals when only its layout changes (a font fitted to the box): those are
        // no changes of its text.
        auto last = std::make_shared<QString>(e->toPlainText());
        QObject::connect(e, &QPlainTextEdit::textChanged, context, [e, last, f = std::move(f)] {
            QString text = e->toPlainText();
            if (text == *last)
                return;
            *last = text;
            f(text);
        });
    }
}

namespace {

// A control's place on the window, in the window's pixels (the design's twips, frames added up).
QRect placeOnWindow(const QWidget* c, const QWidget* window) {
    return QRect(c->mapTo(window, QPoint(0, 0)), c->size());
}

// The controls in reading order: row by row from the top, each row from the left. Two controls stand on
// one row when their tops differ by less than half the height of the shorter of the two, measured from
// the row's topmost control: a box and the list beside it share a row whatever a few twips of their
// tops say, while the box under a tall text area starts a row of its own.
void sortInReadingOrder(QList<QWidget*>& controls, const QWidget* window) {
    auto place = [window](const QWidget* c) { return placeOnWindow(c, window); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QRect pa = place(a), pb = place(b);
        return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
    });
    QList<QWidget*> sorted;
    for (qsizetype first = 0; first < controls.size();) {
        const QRect anchor = place(controls[first]);
        qsizetype end = first + 1;
        while (end < controls.size()) {
            const QRect p = place(controls[end]);
            if (2 * (p.top() - anchor.top()) >= std::min(p.height(), anchor.height()))
                break;
            ++end;
        }
        QList<QWidget*> row = controls.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(), [&](const QWidget* a, const QWidget* b) {
            return place(a).left() < place(b).left();
        });
        sorted << row;
        first = end;
    }
    controls = sorted;
}

// What a cashier fills: a box, a text area, a list or a date picker.
bool isEntry(const QWidget* c) {
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c);
}

// The boxes of each date on the picture, as the form writes the date from the left (a Hong Kong cheque
// its day first): the date's own, its capitals, its copy on the form's other part and the further dates.
QList<QList<QWidget*>> datesOnPicture(const DateDesign& d, const QWidget* picture, const QWidget* window,
                                      const std::function<QWidget*(const QString&)>& control) {
    QList<QStringList> named{
        {d.yearBox, d.monthBox, d.dayBox}, {d.yearCaps, d.monthCaps, d.dayCaps}, d.copyBoxes};
    named << d.otherDates;
    QList<QList<QWidget*>> dates;
    for (const QStringList& date : std::as_const(named)) {
        QList<QWidget*> boxes;
        for (const QString& name : date)
            if (QWidget* box = control(name); box && picture && picture->isAncestorOf(box))
                boxes << box;
        std::stable_sort(boxes.begin(), boxes.end(), [window](const QWidget* a, const QWidget* b) {
            return placeOnWindow(a, window).left() < placeOnWindow(b, window).left();
        });
        if (!boxes.isEmpty())
            dates << boxes;
    }
    return dates;
}

// The group of `groups` that holds `c`, or their end.
QList<QList<QWidget*>>::const_iterator groupOf(const QList<QList<QWidget*>>& groups, const QWidget* c) {
    return std::find_if(groups.begin(), groups.end(),
                        [c](const QList<QWidget*>& g) { return g.contains(c); });
}

// Where the picture's columns part: the left edge of every column but the first, from the left. A column
// is what lies between two upright gaps that none of the picture's boxes crosses, so a row of ticks inside
// one part of the form (gaps between the ticks, but a box of the same part across each) keeps the part
// whole, while the blank strip between a stub and its face, or between two endorsements, parts them. A
// date's boxes stand as one, the span from its first to its last: no column parts a date, however far its
// day stands from the boxes before it.
QList<int> columnStarts(const QList<QWidget*>& boxes, const QList<QList<QWidget*>>& dates,
                        const QWidget* window) {
    QList<QRect> places;
    QHash<qsizetype, QRect> dateSpans;
    for (const QWidget* c : boxes) {
        if (const auto date = groupOf(dates, c); date != dates.end())
            dateSpans[date - dates.begin()] |= placeOnWindow(c, window);
        else
            places << placeOnWindow(c, window);
    }
    places << dateSpans.values();
    std::sort(places.begin(), places.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    QList<int> starts;
    int right = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QRect p = places[i];
        if (i > 0 && p.left() > right)
            starts << p.left();
        right = i == 0 ? p.right() : std::max(right, p.right());
    }
    return starts;
}

// The controls column by column from the left (`starts` as columnStarts gives them), each column whole
// and in reading order.
void sortInColumns(QList<QWidget*>& controls, const QList<int>& starts, const QWidget* window) {
    QList<QList<QWidget*>> columns(starts.size() + 1);
    for (QWidget* c : std::as_const(controls)) {
        const int left = placeOnWindow(c, window).left();
        columns[std::upper_bound(starts.begin(), starts.end(), left) - starts.begin()] << c;
    }
    controls.clear();
    for (QList<QWidget*>& column : columns) {
        sortInReadingOrder(column, window);
        controls << column;
    }
}

// The boxes of the picture each party's part of the form holds, by the party's order: its name, account,
// bank and place boxes, and what stands among them (a county beside its city), within the rectangle they
// span, but a date's box, which goes with its date.
QList<QSet<QWidget*>> partyParts(const VoucherDesign& d, const QList<QWidget*>& boxes,
                                 const QList<QList<QWidget*>>& dates, const QWidget* picture,
                                 const QWidget* window,
                                 const std::function<QWidget*(const QString&)>& control) {
    QList<QSet<QWidget*>> parts;
    for (const PartySide& p : d.parties) {
        QRect span;
        QSet<QWidget*> part;
        for (const QString& name :
             {p.nameBox, p.accountBox, p.bankBox, p.provinceBox, p.cityBox, p.addressBox})
            if (QWidget* box = control(name); box && picture && picture->isAncestorOf(box)) {
                part << box;
                span |= placeOnWindow(box, window);
            }
        for (QWidget* box : boxes)
            if (picture && picture->isAncestorOf(box) && groupOf(dates, box) == dates.end() &&
                span.contains(placeOnWindow(box, window).center()))
                part << box;
        parts << part;
    }
    return parts;
}

// Keeps each party's boxes together where the first of them stands, in the order they have, and each
// date's where its first stands, as the form writes it: the form is read one party whole before the next,
// though the two stand side by side row by row, and a date in one go, whatever stands between its boxes.
void keepPartsTogether(QList<QWidget*>& controls, const QList<QSet<QWidget*>>& parties,
                       const QList<QList<QWidget*>>& dates) {
    QList<QList<QWidget*>> parts = dates;
    for (const QSet<QWidget*>& party : parties) {
        QList<QWidget*> inOrder;
        for (QWidget* c : std::as_const(controls))
            if (party.contains(c))
                inOrder << c;
        parts << inOrder;
    }
    QList<QWidget*> ordered;
    for (QWidget* c : std::as_const(controls)) {
        if (ordered.contains(c))
            continue;
        const auto part = groupOf(parts, c);
        if (part == parts.cend()) {
            ordered << c;
            continue;
        }
        for (QWidget* other : *part)
            if (controls.contains(other) && !ordered.contains(other))
                ordered << other;
    }
    controls = ordered;
}

// The boxes on the voucher that something the cashier types or picks fills: the copies of lists and
// boxes, the parties' names and accounts (their lists' copies), what the amount writes, the dates a picker
// or the typed date writes, and what the window's own handlers fill. A party's bank, place and address are
// none of them: a pick of a stored party brings them from its row, but no entry box takes them, and for a
// party not stored she types them on the picture.
QSet<QString> filledBoxes(const VoucherDesign& d) {
    QSet<QString> filled(d.filledBoxes.begin(), d.filledBoxes.end());
    for (const auto& copy : copiedTexts(d))
        filled.insert(copy.second);
    for (const PartySide& p : d.parties)
        filled.unite({p.nameBox, p.accountBox});
    const AmountDesign& a = d.amount;
    filled.unite({a.control, a.capitalsTarget, a.figuresTarget, a.typedCopyTarget});
    filled.unite(QSet<QString>(a.mirrors.begin(), a.mirrors.end()));
    const DateDesign& t = d.date;
    filled.unite({t.yearCaps, t.monthCaps, t.dayCaps});
    filled.unite(QSet<QString>(t.copyBoxes.begin(), t.copyBoxes.end()));
    if (!t.picker.isEmpty())
        filled.unite({t.yearBox, t.monthBox, t.dayBox, t.pickerTextBox});
    filled.remove(QString());
    return filled;
}

} // namespace

void VoucherControls::orderKeys() {
    // The controls that take the focus by Tab, as the window's focus chain has them.
    QHash<QWidget*, QWidget*> byWidget; // a control, or the part of it that takes its focus
    for (QWidget* c : std::as_const(m_controls)) {
        byWidget.insert(c, c);
        if (c->focusProxy())
            byWidget.insert(c->focusProxy(), c);
    }
    QList<QWidget*> chain;
    for (QWidget* w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain()) {
        QWidget* named = byWidget.value(w);
        if (named && (named->focusPolicy() & Qt::TabFocus) && !chain.contains(named))
            chain.append(named);
    }

    // The engine's order, in groups: what the cashier fills in the entry frame (its boxes and lists),
    // what the cashier types only on the picture (the boxes and ticks no other box fills: the typed
    // amount where the form has it there, a password, the rows of a table), the print button, the
    // picture's boxes that the entries fill, the other boxes and ticks (the print options), the other
    // buttons, the printer list and the adjuster; each group in reading order, the picture's typed boxes
    // one column whole before the next where the form is read in columns, each party's part whole and each
    // date's boxes one after another.
    auto within = [](const QWidget* frame, const QWidget* c) { return frame && frame->isAncestorOf(c); };
    QWidget* entryFrame = control(m_design.entryFrame);
    QWidget* picture = m_preview;
    QWidget* print = control(m_design.print.printButton);
    QWidget* printerFrame = control(m_design.printerFrame);
    QWidget* adjuster = control(m_design.adjuster.frame);
    const QSet<QString> filled = filledBoxes(m_design);
    enum Group { Fill, Typed, Print, Filled, Options, Buttons, Printer, Adjuster, Groups };
    auto groupOf = [&](QWidget* c) {
        if (c == print)
            return Print;
        if (within(printerFrame, c))
            return Printer;
        if (within(adjuster, c))
            return Adjuster;
        if (within(entryFrame, c) && isEntry(c))
            return Fill;
        if (within(picture, c))
            return filled.contains(c->objectName()) ? Filled : Typed;
        if (isEntry(c) || qobject_cast<QCheckBox*>(c))
            return Options;
        return Buttons;
    };
    QList<QWidget*> groups[Groups];
    for (QWidget* c : std::as_const(chain))
        groups[groupOf(c)].append(c);
    // A form read in columns is walked so on both sides of the print button: what is typed on it and
    // what the entries fill there, one column whole before the next.
    const auto named = [this](const QString& name) { return control(name); };
    const QList<QList<QWidget*>> dates = datesOnPicture(m_design.date, picture, m_window, named);
    const QList<int> starts = m_design.pictureInColumns
                                  ? columnStarts(groups[Typed] + groups[Filled], dates, m_window)
                                  : QList<int>();
    const QList<QSet<QWidget*>> parties =
        partyParts(m_design, groups[Typed] + groups[Filled], dates, picture, m_window, named);
    QList<QWidget*> ruled;
    for (int g = 0; g < Groups; ++g) {
        if ((g == Typed || g == Filled) && m_design.pictureInColumns)
            sortInColumns(groups[g], starts, m_window);
        else
            sortInReadingOrder(groups[g], m_window);
        if (g == Typed || g == Filled)
            keepPartsTogether(groups[g], parties, dates);
        ruled << groups[g];
    }

    // Where the window's description gives its order, the controls it names lead (a frame stands for
    // its controls in the engine's order); the rest follow the engine's order.
    QList<QWidget*> order;
    for (const QString& name : m_design.keyOrder) {
        QWidget* c = control(name);
        for (QWidget* w : std::as_const(ruled))
            if (c && (w == c || c->isAncestorOf(w)) && !order.contains(w))
                order.append(w);
    }
    for (QWidget* w : std::as_const(ruled))
        if (!order.contains(w))
            order.append(w);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The window opens with the cursor in the first control that can take it.
    for (QWidget* w : std::as_const(order))
        if (w->isEnabled() && w->isVisibleTo(m_window)) {
            w->setFocus();
            break;
        }
}

void VoucherControls::styleFormBoxes(const QStringList& mirrored, const QStringList& framed) {
    const QPalette system = m_window->palette();
    for (const ControlDef& c : m_design.controls) {
        if (c.parent != m_design.preview || c.kind == ControlKind::PostInput)
            continue;
        // A label keeps the picture behind it, and so does a tick the window does not name, unless
        // its definition gives it a ground.
        const bool keepsPicture =
            c.kind == ControlKind::Label || (c.kind == ControlKind::CheckBox && !mirrored.contains(c.name));
        if (keepsPicture && c.ground == ControlDef::Ground::FromStyle)
            continue;
        QWidget* box = control(c.name);
        const bool frame = c.framed.value_or(framed.contains(c.name));
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->setFrame(frame);
        if (auto* e = qobject_cast<QPlainTextEdit*>(box); e && !frame)
            e->setFrameShape(QFrame::NoFrame);
        using Ground = ControlDef::Ground;
        const Ground ground = c.ground != Ground::FromStyle ? c.ground
                              : mirrored.contains(c.name)   ? Ground::HighlightText
                                                            : Ground::InactiveCaption;
        const QColor back = ground == Ground::White ? QColor(Qt::white)
                            : ground == Ground::HighlightText
                                ? system.color(QPalette::HighlightedText)
                                : system.color(QPalette::Inactive, QPalette::Window);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::Window, back);
        p.setColor(box->backgroundRole(), back); // a tick fills its ground with its button colour
        box->setPalette(p);
        box->setAutoFillBackground(true);
    }
}

void VoucherControls::styleBankCaption() {
    auto* bank = ctl<QLabel>(QStringLiteral("Lbl_bank"));
    if (!bank)
        return;
    bank->setAlignment(Qt::AlignCenter);
    QFont f = bank->font();
    f.setBold(true);
    bank->setFont(f);
    bank->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
}

} // namespace engine
