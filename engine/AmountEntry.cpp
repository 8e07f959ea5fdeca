#include "engine/AmountEntry.h"

#include "engine/VoucherControls.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PostInput.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace engine {

namespace {

// Tells when the cashier's edit of a box ends: Enter, or the focus leaving it (not for the box's own
// menu). The box's validator keeps Qt from telling (editingFinished).
class EditEnd : public QObject {
  public:
    EditEnd(QObject* box, std::function<void()> ended) : QObject(box), m_ended(std::move(ended)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_ended();
        } else if (e->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            m_ended();
        }
        return false;
    }

  private:
    std::function<void()> m_ended;
};

} // namespace

AmountEntry::AmountEntry(const VoucherDesign& design, VoucherControls& controls)
    : m_design(design), m_controls(controls) {}

AmountEntry::~AmountEntry() {
    delete m_editEnd.data(); // the box outlives the entry, and loses its focus as it goes
}

void AmountEntry::wire() {
    const AmountDesign& a = m_design.amount;
    // The control and its mirrors draw the form's cells: every digit that prints has its cell.
    for (const QString& name : QStringList{a.control} + a.mirrors)
        if (auto* c = m_controls.ctl<ui::PostInput>(name))
            c->setIntegerDigits(a.integerDigits);
    auto* box = m_controls.ctl<QLineEdit>(a.typedBox);
    if (!box)
        return;
    QObject::connect(box, &QLineEdit::textChanged, m_controls.window(),
                     [this](const QString&) { typedChanged(); });
    // The box has no length of its own: every change is judged by the amount it makes. A paste or a drop
    // the amount refuses (several lines or cells are no amount) is refused whole, so the box keeps the
    // amount it had, and one it takes comes in as that amount, without leading zeros however many; a key
    // is judged once typed, as the amount check always judged it.
    ui::judgePastes(box, [this](const QString& after, bool severalItems) -> ui::PasteVerdict {
        const AmountRefusal r = severalItems ? AmountRefusal::NotNumber : refusal(after);
        if (r == AmountRefusal::None || r == AmountRefusal::Empty)
            return {{}, withoutLeadingZeros(after)};
        return {[this, r] { sayRefused(r); }, {}};
    });
    // Typed leading zeros stay while the cashier types, so the cursor stays where it is; once the edit
    // ends the box shows the amount that prints.
    m_editEnd = new EditEnd(box, [this] { dropLeadingZeros(); });
    box->installEventFilter(m_editEnd);
    if (auto* c = m_controls.ctl<ui::PostInput>(a.control)) {
        c->setSymbol(currentMark()); // the design's ticks choose the symbol from the load on
        // Further amount controls show what the control shows, whoever set it.
        for (const QString& name : a.mirrors)
            if (auto* m = m_controls.ctl<ui::PostInput>(name)) {
                m->setSymbol(currentMark());
                QObject::connect(c, &ui::PostInput::valueChanged, m, &ui::PostInput::setValue);
            }
        QObject::connect(c, &ui::PostInput::valueChanged, m_controls.window(),
                         [this](double) { toCapitals(); });
    }
    for (int i = 0; i < a.currencyTicks.size(); ++i) {
        auto* tick = m_controls.ctl<ui::CheckBox>(a.currencyTicks[i].tick);
        if (!tick)
            continue;
        QObject::connect(tick, &ui::CheckBox::toggledByAnyone, m_controls.window(), [this, i](bool set) {
            const AmountDesign& am = m_design.amount;
            if (!m_controls.textOf(am.typedBox).isEmpty())
                toCapitals();
            if (set)
                for (int j = 0; j < am.currencyTicks.size(); ++j)
                    if (j != i)
                        if (auto* other = m_controls.ctl<ui::CheckBox>(am.currencyTicks[j].tick))
                            other->setSet(false);
            showMark();
        });
    }
}

void AmountEntry::showMark() {
    const AmountDesign& a = m_design.amount;
    for (const QString& name : QStringList{a.control} + a.mirrors)
        if (auto* c = m_controls.ctl<ui::PostInput>(name))
            c->setSymbol(currentMark());
}

QString AmountEntry::currentMark() const {
    for (const CurrencyTick& t : m_design.amount.currencyTicks)
        if (m_controls.isTicked(t.tick))
            return t.mark;
    return m_design.amount.defaultMark;
}

void AmountEntry::clearOutputs() {
    const AmountDesign& a = m_design.amount;
    m_money = MoneyCells{};
    m_controls.setTextOf(a.capitalsTarget, QString());
    if (!a.figuresTarget.isEmpty())
        m_controls.setTextOf(a.figuresTarget, QString());
    if (!a.typedCopyTarget.isEmpty())
        m_controls.setTextOf(a.typedCopyTarget, QString());
    if (auto* c = m_controls.ctl<ui::PostInput>(a.control))
        c->setValue(0);
    showCells(QString());
}

AmountRefusal AmountEntry::refusal(const QString& typed) const {
    const int cells = m_design.amount.integerDigits;
    const AmountRefusal r = checkTypedAmount(typed, nullptr, cells);
    if (r == AmountRefusal::None && moneyCellCount(cellText(typed)) > cells + 2)
        return AmountRefusal::TooManyDigits;
    return r;
}

void AmountEntry::dropLeadingZeros() {
    const QString typed = m_controls.textOf(m_design.amount.typedBox);
    // Only an amount the box takes: the same amount without its zeros is taken as quietly.
    if (refusal(typed) == AmountRefusal::None && withoutLeadingZeros(typed) != typed)
        m_controls.setTextOf(m_design.amount.typedBox, withoutLeadingZeros(typed));
}

QString AmountEntry::cellText(const QString& typed) const {
    QString t = withoutLeadingZeros(typed);
    if (isPlainAmountText(t) && t.trimmed().endsWith(QLatin1Char('.')))
        t.remove(t.lastIndexOf(QLatin1Char('.')), 1);
    // A sign or an exponent can fill no digit cell: such a text takes its value's shortest form too.
    if ((m_design.amount.shortestBeforePrint || !isPlainAmountText(t)) &&
        m_controls.ctl<ui::PostInput>(m_design.amount.control)) {
        double v = 0;
        isNumber(t, &v);
        return amountText(v);
    }
    return t;
}

QString AmountEntry::printedAmountText() const {
    const QString typed = m_controls.textOf(m_design.amount.typedBox);
    if (typed.isEmpty() || refusal(typed) != AmountRefusal::None)
        return {};
    return cellText(typed);
}

void AmountEntry::sayRefused(AmountRefusal r, const QString& focusBox) const {
    const AmountDesign& a = m_design.amount;
    QString text = a.notNumberMessage;
    if (r == AmountRefusal::TooManyDigits)
        text = QString(a.tooLargeMessage).replace(QStringLiteral("%1"), largestAmount(a.integerDigits));
    else if (r == AmountRefusal::TooManyDecimals)
        text = a.decimalsMessage;
    ui::messages().show(text, a.messageTitle, ui::Buttons::Ok, ui::Icon::None);
    if (QWidget* box = m_controls.control(focusBox.isEmpty() ? a.typedBox : focusBox))
        box->setFocus();
}

namespace {

// The refusals after which the typed box is emptied: nothing of such a text is an amount.
bool emptiesTheBox(AmountRefusal r) {
    return r == AmountRefusal::NotNumber || r == AmountRefusal::Negative || r == AmountRefusal::TooManyDigits;
}

} // namespace

bool AmountEntry::fits(const QString& amount, const QString& box) const {
    const AmountRefusal r = refusal(amount);
    if (!emptiesTheBox(r))
        return true;
    sayRefused(r, box);
    return false;
}

void AmountEntry::showCells(const QString& amount) {
    const AmountDesign& a = m_design.amount;
    QString digits;
    const MoneyCells m = amount.isEmpty() ? MoneyCells{} : moneyDigits(amount);
    for (int i = 1; i <= m.count; ++i)
        digits += m.cells[i];
    for (const QString& name : QStringList{a.control} + a.mirrors)
        if (auto* c = m_controls.ctl<ui::PostInput>(name))
            c->showDigits(digits);
}

void AmountEntry::typedChanged() {
    const AmountDesign& a = m_design.amount;
    auto* box = m_controls.ctl<QLineEdit>(a.typedBox);
    const QString text = box->text();
    const AmountRefusal r = refusal(text);
    switch (r) {
    case AmountRefusal::Empty:
        clearOutputs();
        return;
    case AmountRefusal::NotNumber:
    case AmountRefusal::Negative:
    case AmountRefusal::TooManyDigits:
        // More than the form's cells hold is refused as a text that is no amount is: emptied, so nothing
        // of it shows, prints or is stored.
        sayRefused(r);
        box->setText(QString());
        return;
    case AmountRefusal::TooManyDecimals:
        // The box keeps the text for correcting, but nothing of it may print or be stored.
        sayRefused(r);
        clearOutputs();
        return;
    case AmountRefusal::None:
        break;
    }
    double v = 0;
    isNumber(text, &v);
    auto* c = m_controls.ctl<ui::PostInput>(a.control);
    if (!c) {
        toCapitals();
        return;
    }
    showMark();
    if (c->value() == v)
        toCapitals(); // an unchanged value raises no event
    else
        c->setValue(v);
}

void AmountEntry::toCapitals() {
    const AmountDesign& a = m_design.amount;
    m_money = MoneyCells{};
    const QString typed = m_controls.textOf(a.typedBox);
    QString plain;
    if (refusal(typed) == AmountRefusal::None) {
        if (a.family == AmountFamily::Value) {
            auto* c = m_controls.ctl<ui::PostInput>(a.control);
            plain = amountText(c ? c->value() : typed.trimmed().toDouble());
        } else {
            plain = typed.trimmed();
            if (plain.startsWith(QLatin1Char('+')))
                plain.remove(0, 1);
        }
    }
    QString capitals =
        a.family == AmountFamily::Value ? capitalsOf(plain, a.style) : typedAmountToCapitals(plain, a.style);
    const bool closed = !a.closeTick.isEmpty() && m_controls.isTicked(a.closeTick);
    // The boxes show the cells the paper prints for this amount.
    showCells(closed ? QString() : printedAmountText());
    if (capitals.isEmpty() || closed) {
        m_controls.setTextOf(a.capitalsTarget, QString());
        if (!a.figuresTarget.isEmpty())
            m_controls.setTextOf(a.figuresTarget, QString());
        if (!a.typedCopyTarget.isEmpty())
            m_controls.setTextOf(a.typedCopyTarget, QString());
        return;
    }
    QString prefix = a.untickedCapitalsPrefix;
    for (const CurrencyTick& t : a.currencyTicks)
        if (m_controls.isTicked(t.tick)) {
            prefix = t.capitalsPrefix;
            break;
        }
    capitals = prefix + capitals;
    m_controls.setTextOf(a.capitalsTarget, capitals);
    if (!a.typedCopyTarget.isEmpty())
        m_controls.setTextOf(a.typedCopyTarget, withoutLeadingZeros(typed));
    if (!a.figuresTarget.isEmpty()) {
        double v = 0;
        isNumber(plain, &v);
        m_controls.setTextOf(a.figuresTarget, currentMark() + figuresOf(amountText(v)));
    }
}

bool AmountEntry::readyToPrint() const {
    const AmountDesign& a = m_design.amount;
    // An amount the box refuses would print something other than what it shows.
    if (!a.typedBox.isEmpty()) {
        const AmountRefusal r = refusal(m_controls.textOf(a.typedBox));
        if (r != AmountRefusal::None && r != AmountRefusal::Empty) {
            sayRefused(r);
            return false;
        }
    }
    return true;
}

bool AmountEntry::fillCells() {
    const AmountDesign& a = m_design.amount;
    if (a.typedBox.isEmpty())
        return true;
    // What prints and is stored is what the box shows: the amount without leading zeros.
    dropLeadingZeros();
    QString typed = m_controls.textOf(a.typedBox);
    // An amount typed with its point but no decimals ("12.") is its whole number: it fills the cells of
    // 12 and is kept (and stored) as "12".
    if (isPlainAmountText(typed) && typed.trimmed().endsWith(QLatin1Char('.'))) {
        typed.remove(typed.lastIndexOf(QLatin1Char('.')), 1);
        m_controls.setTextOf(a.typedBox, typed);
        typed = m_controls.textOf(a.typedBox);
    }
    // A sign or an exponent can fill no digit cell, so such a text takes the shortest form anyway.
    if (!typed.isEmpty() && (a.shortestBeforePrint || !isPlainAmountText(typed))) {
        if (auto* c = m_controls.ctl<ui::PostInput>(a.control)) {
            const QString v = amountText(c->value());
            if (v != typed)
                m_controls.setTextOf(a.typedBox, v);
        }
    }
    m_money = moneyDigits(m_controls.textOf(a.typedBox));
    // No digit prints where the form has no cell.
    if (m_money.count < 0 || m_money.count > a.integerDigits + 2) {
        m_money = MoneyCells{};
        return false;
    }
    return true;
}

} // namespace engine
