#include "platform/ui/AmountBox.h"

#include "platform/ui/InputFilter.h"

#include <QLineEdit>

namespace ui {

AmountBox::AmountBox(QLineEdit* box, AmountRules rules)
    : BoxKind(box), m_line(box), m_rules(std::move(rules)) {}

AmountBox* AmountBox::attach(QLineEdit* box, AmountRules rules) {
    auto* a = new AmountBox(box, std::move(rules));
    // No length of its own: the amount decides.
    filterInput(box, 0);
    typeHalfWidth(box);
    judgePastes(box, [a](const QString& given, bool severalItems) -> PasteVerdict {
        const QString after = halfWidthFigures(given);
        const QString why = severalItems ? a->m_rules.notAmount : a->verdict(after).message;
        if (!why.isEmpty())
            return {[a, why] { sayWhy(a->m_line, why, a->m_rules.caption); }, {}};
        return {{}, a->m_rules.shown(after)};
    });
    QObject::connect(box, &QLineEdit::textChanged, a, [a](const QString& text) { a->changed(text); });
    whenEditEnds(box, [a] { a->endEdit(); });
    return a;
}

AmountRules::Verdict AmountBox::verdict(const QString& text) const {
    if (text.isEmpty())
        return {};
    if (!isFigures(text))
        return {m_rules.notAmount};
    return m_rules.judge(text);
}

void AmountBox::changed(const QString& text) {
    // An amount begun with its point (".5") is one still being typed; alone, a print refuses it.
    if (text.trimmed() == QLatin1String("."))
        return;
    const AmountRules::Verdict v = verdict(text);
    if (v.message.isEmpty())
        return;
    sayWhy(m_line, v.message, m_rules.caption);
    if (v.empties) {
        m_line->setText(QString()); // nothing of it shows, prints or is stored
        // Nor do the keys typed after the refused one make another amount of it before she is told.
        holdTyping(m_line);
    }
}

void AmountBox::endEdit() {
    const QString text = m_line->text();
    // Only an amount the box takes: the same amount without its zeros is taken as quietly.
    if (verdict(text).message.isEmpty() && m_rules.shown(text) != text)
        m_line->setText(m_rules.shown(text));
}

bool AmountBox::takeShown() {
    if (const AmountRules::Verdict v = verdict(m_line->text()); !v.message.isEmpty()) {
        sayWhy(m_line, v.message, m_rules.caption);
        return false;
    }
    endEdit();
    return true;
}

} // namespace ui
