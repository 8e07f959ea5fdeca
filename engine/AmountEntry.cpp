#include "engine/AmountEntry.h"

#include "engine/EntryRules.h"
#include "engine/MendWords.h"
#include "engine/VoucherControls.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/InputFilter.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace engine {

namespace {

// An accepted amount's exact value in its shortest form (0012.50 -> 12.5), read from its figures, never
// through a binary number; empty for a text the amount check refuses.
QString shortestOf(const QString& amount) {
    QString plain;
    return checkTypedAmount(amount, &plain) == AmountRefusal::None ? plain : QString();
}

// The text the cells of an accepted amount are filled from: as typed (leading zeros and a point at its
// end dropped) where the window keeps it, else the value in its shortest form.
QString cellTextOf(const AmountDesign& a, bool inCells, const QString& typed) {
    QString t = withoutLeadingZeros(typed);
    if (isPlainAmountText(t) && t.trimmed().endsWith(QLatin1Char('.')))
        t.remove(t.lastIndexOf(QLatin1Char('.')), 1);
    // Decimals written past the two cells (12.500) fill no digit cell as typed: such a text takes its
    // value's shortest form too.
    if ((a.shortestBeforePrint || !isPlainAmountText(t)) && inCells)
        return shortestOf(t);
    return t;
}

// Why the typed text is refused: the amount check with the form's whole-yuan cells (leading zeros count
// for nothing), and an amount kept as typed that would fill more cells than the form has is too large as
// well.
AmountRefusal refusalOf(const AmountDesign& a, bool inCells, const QString& typed) {
    const AmountRefusal r = checkTypedAmount(typed, nullptr, a.integerDigits);
    if (r == AmountRefusal::None && moneyCellCount(cellTextOf(a, inCells, typed)) > a.integerDigits + 2)
        return AmountRefusal::TooManyDigits;
    return r;
}

QString messageOf(const AmountDesign& a, AmountRefusal r) {
    if (r == AmountRefusal::TooManyDigits)
        return QString(a.tooLargeMessage).replace(QStringLiteral("%1"), largestAmount(a.integerDigits));
    if (r == AmountRefusal::TooManyDecimals)
        return a.decimalsMessage;
    if (r == AmountRefusal::Negative)
        return a.negativeMessage;
    return a.notNumberMessage;
}

// How a refusal names a copy of the amount and the figures: "<what>“<copy>”与小写金额 12.00 不符", an
// empty one as （空）.
QString copyDiffersMessage(const QString& what, const QString& copy, const QString& amount) {
    const QString copyShown =
        copy.trimmed().isEmpty() ? QStringLiteral("（空）") : QStringLiteral("“%1”").arg(copy);
    const QString figures =
        amount.isEmpty() ? QStringLiteral("（空）") : QStringLiteral(" %1 ").arg(figuresOf(amount));
    return QStringLiteral("%1%2与小写金额%3不符，请重输！").arg(what, copyShown, figures);
}

// The refusals after which the typed box is emptied: nothing of such a text is an amount.
bool emptiesTheBox(AmountRefusal r) {
    return r == AmountRefusal::NotNumber || r == AmountRefusal::Negative || r == AmountRefusal::TooManyDigits;
}

} // namespace

ui::AmountRules amountBoxRules(const AmountDesign& a, bool inCells) {
    // The box keeps its rules as long as it stands, which is longer than the window's design: a copy.
    const auto judge = [a, inCells](const QString& text) -> ui::AmountRules::Verdict {
        const AmountRefusal r = refusalOf(a, inCells, text);
        if (r == AmountRefusal::None || r == AmountRefusal::Empty)
            return {};
        // A digit past the form's cells leaves no trace: the digits the cells take stay.
        return {messageOf(a, r), emptiesTheBox(r), r == AmountRefusal::TooManyDigits};
    };
    return {judge, [](const QString& text) { return withoutLeadingZeros(text); }, a.notNumberMessage,
            a.messageTitle};
}

AmountEntry::AmountEntry(const VoucherDesign& design, VoucherControls& controls)
    : m_design(design), m_controls(controls) {}

void AmountEntry::wire() {
    const AmountDesign& a = m_design.amount;
    // The control and its mirrors draw the form's cells: every digit that prints has its cell.
    for (const QString& name : QStringList{a.control} + a.mirrors)
        if (auto* c = m_controls.ctl<ui::PostInput>(name))
            c->setIntegerDigits(a.integerDigits);
    auto* box = m_controls.ctl<QLineEdit>(a.typedBox);
    if (!box)
        return;
    // The box (an amount box, ui::AmountBox) judges and tells; the entry shows what it takes.
    QObject::connect(box, &QLineEdit::textChanged, m_handlers.context(),
                     [this](const QString&) { typedChanged(); });
    if (auto* c = m_controls.ctl<ui::PostInput>(a.control)) {
        c->setSymbol(currentMark()); // the design's ticks choose the symbol from the load on
        // Further amount controls show what the control shows, whoever set it.
        for (const QString& name : a.mirrors)
            if (auto* m = m_controls.ctl<ui::PostInput>(name)) {
                m->setSymbol(currentMark());
                QObject::connect(c, &ui::PostInput::valueChanged, m, &ui::PostInput::setValue);
            }
        QObject::connect(c, &ui::PostInput::valueChanged, m_handlers.context(),
                         [this](double) { toCapitals(); });
    }
    for (int i = 0; i < a.currencyTicks.size(); ++i) {
        auto* tick = m_controls.ctl<ui::CheckBox>(a.currencyTicks[i].tick);
        if (!tick)
            continue;
        QObject::connect(tick, &ui::CheckBox::toggledByAnyone, m_handlers.context(), [this, i](bool set) {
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
    // The close tick governs the amount texts: ticked or cleared after the amount, it writes them again at
    // once, as they stand when it was ticked first, so no copy of an amount it blanks is left to print.
    if (auto* close = m_controls.ctl<ui::CheckBox>(a.closeTick))
        QObject::connect(close, &ui::CheckBox::toggledByAnyone, m_handlers.context(),
                         [this](bool) { toCapitals(); });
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

bool AmountEntry::inCells() const {
    return m_controls.ctl<ui::PostInput>(m_design.amount.control);
}

AmountRefusal AmountEntry::refusal(const QString& typed) const {
    return refusalOf(m_design.amount, inCells(), typed);
}

QString AmountEntry::cellText(const QString& typed) const {
    return cellTextOf(m_design.amount, inCells(), typed);
}

void AmountEntry::dropLeadingZeros() {
    if (auto* box = ui::AmountBox::of(m_controls.control(m_design.amount.typedBox)))
        box->endEdit();
}

QString AmountEntry::printedAmountText() const {
    const QString typed = m_controls.textOf(m_design.amount.typedBox);
    if (typed.isEmpty() || refusal(typed) != AmountRefusal::None)
        return {};
    return cellText(typed);
}

QString AmountEntry::refusalMessage(const QString& amount) const {
    const AmountRefusal r = refusal(amount);
    return emptiesTheBox(r) ? messageOf(m_design.amount, r) : QString();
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
    // A refused text the box has told of and emptied, or keeps for correcting (a third decimal): nothing
    // of it may show, print or be stored.
    if (refusal(text) != AmountRefusal::None) {
        clearOutputs();
        return;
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

bool AmountEntry::closed() const {
    const AmountDesign& a = m_design.amount;
    return !a.closeTick.isEmpty() && m_controls.isTicked(a.closeTick);
}

QString AmountEntry::capitalsSource() const {
    const AmountDesign& a = m_design.amount;
    const QString typed = m_controls.textOf(a.typedBox);
    if (refusal(typed) != AmountRefusal::None)
        return {};
    // The value family writes the amount the control holds, which is the typed figures' value.
    if (a.family == AmountFamily::Value)
        return shortestOf(typed);
    return typed.trimmed(); // figures only: the box refuses a sign
}

QString AmountEntry::amountSaid() const {
    QString plain;
    if (closed() || checkTypedAmount(capitalsSource(), &plain) != AmountRefusal::None)
        return {};
    return plain;
}

QString AmountEntry::capitalsPrefix() const {
    const AmountDesign& a = m_design.amount;
    for (const CurrencyTick& t : a.currencyTicks)
        if (m_controls.isTicked(t.tick))
            return t.capitalsPrefix;
    return a.untickedCapitalsPrefix;
}

void AmountEntry::toCapitals() {
    const AmountDesign& a = m_design.amount;
    m_money = MoneyCells{};
    const QString typed = m_controls.textOf(a.typedBox);
    const QString plain = capitalsSource();
    QString capitals =
        a.family == AmountFamily::Value ? capitalsOf(plain, a.style) : typedAmountToCapitals(plain, a.style);
    const bool closed = this->closed();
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
    capitals = capitalsPrefix() + capitals;
    m_controls.setTextOf(a.capitalsTarget, capitals);
    if (!a.typedCopyTarget.isEmpty())
        m_controls.setTextOf(a.typedCopyTarget, withoutLeadingZeros(typed));
    if (!a.figuresTarget.isEmpty())
        m_controls.setTextOf(a.figuresTarget, currentMark() + figuresOf(shortestOf(plain)));
}

bool AmountEntry::readyToPrint() {
    // An amount the box refuses would print something other than what it shows.
    auto* box = ui::AmountBox::of(m_controls.control(m_design.amount.typedBox));
    return !box || box->takeShown();
}

bool AmountEntry::copiesAgree() {
    const AmountDesign& a = m_design.amount;
    const QSet<QString> programs = readOnlyBoxes(m_design);
    struct Copy {
        QString box, what;
        std::function<QString(const QString&)> says; // the amount its text says
        // What keeps its text from saying the amount where it writes it otherwise.
        std::function<QList<WritingFault>(const QString& text, const QString& amount)> faults;
    };
    const Copy copies[] = {
        {a.capitalsTarget, QStringLiteral("大写金额"),
         [this](const QString& text) {
             const QString prefix = capitalsPrefix();
             return prefix.isEmpty() ? capitalsAmount(text, m_design.amount.capitalsCurrency)
                                     : capitalsAmount(text, prefix, true);
         },
         [this](const QString& text, const QString& amount) {
             const QString prefix = capitalsPrefix();
             return prefix.isEmpty() ? capitalsFaults(text, amount, m_design.amount.capitalsCurrency)
                                     : capitalsFaults(text, amount, prefix, true);
         }},
        {a.figuresTarget, QStringLiteral("存根金额"),
         [this](const QString& text) { return figuresAmount(text, currentMark()); },
         [this](const QString& text, const QString& amount) {
             return figuresFaults(text, currentMark(), amount);
         }},
    };
    for (const Copy& c : copies) {
        if (c.box.isEmpty() || programs.contains(c.box) || !m_controls.prints(c.box))
            continue;
        const auto differs = m_handlers.whileHere([this, c] {
            const QString amount = amountSaid(), text = m_controls.printedText(c.box);
            return amount.isEmpty() ? !text.trimmed().isEmpty() : c.says(text) != amount;
        });
        if (!differs())
            continue;
        if (QWidget* w = m_controls.control(c.box)) {
            const QString amount = amountSaid(), text = m_controls.printedText(c.box);
            const QList<WritingFault> faults =
                amount.isEmpty() ? QList<WritingFault>() : c.faults(text, amount);
            if (faults.isEmpty()) {
                ui::sayWhy(w, copyDiffersMessage(c.what, text, amount), a.messageTitle, selectsPrinted(w),
                           differs);
            } else {
                // Only what she wrote wrongly is selected; where a character is missing, the cursor stands
                // where it belongs.
                ui::sayWhy(w, mendMessage(c.what, text, faults), a.messageTitle,
                           selectsFirstFault(w, text, faults), differs);
            }
        }
        return false;
    }
    return true;
}

bool AmountEntry::fillCells() {
    const AmountDesign& a = m_design.amount;
    if (a.typedBox.isEmpty())
        return true;
    // The figures are tidied for the page and the record, never to another amount: the capitals and the
    // stub figures, which say it (copiesAgree), stay as they stand, as the cashier may have written them.
    const QStringList copies{a.capitalsTarget, a.figuresTarget};
    QStringList written;
    for (const QString& box : copies)
        written << m_controls.textOf(box);
    const auto keepCopies = qScopeGuard([&] {
        for (int i = 0; i < copies.size(); ++i)
            if (!copies[i].isEmpty() && m_controls.textOf(copies[i]) != written[i])
                m_controls.setTextOf(copies[i], written[i]);
    });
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
    // Decimals written past the two cells (12.500) fill no digit cell, so such a text takes the shortest
    // form anyway.
    if (!typed.isEmpty() && (a.shortestBeforePrint || !isPlainAmountText(typed))) {
        if (m_controls.ctl<ui::PostInput>(a.control)) {
            if (const QString v = shortestOf(typed); !v.isEmpty() && v != typed)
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
