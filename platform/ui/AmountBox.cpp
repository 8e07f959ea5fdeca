#include "platform/ui/AmountBox.h"

#include "platform/ui/InputFilter.h"

#include <QLineEdit>

namespace ui {

AmountBox::AmountBox(QLineEdit* box, AmountRules rules)
    : BoxKind(box), m_line(box), m_rules(std::move(rules)) {}

namespace {

// A blank typed, or the one character an input method gives (the full-width blank), left out of an amount:
// blanks print nothing and are no part of it, and the digits typed after them are the amount's (" 12" and
// "12 3" are 12 and 123). Not the tab or the line ends that part a paste's cells; more than a character
// given is judged as its paste.
QString withoutTypedBlank(const QString& typed) {
    return typed.size() == 1 && typed.front().category() == QChar::Separator_Space ? QString() : typed;
}

bool figures(const QString& text) {
    return isFigures(text);
}

} // namespace

AmountBox* AmountBox::attach(QLineEdit* box, AmountRules rules) {
    auto* a = new AmountBox(box, std::move(rules));
    // No length of its own: the amount decides.
    filterInput(box, 0);
    typeHalfWidth(box);
    foldTyped(box, withoutTypedBlank);
    judgePastes(box, [a](const QString& given, bool severalItems) -> PasteVerdict {
        const QString after = halfWidthFigures(given);
        const QString why = severalItems ? a->m_rules.notAmount : a->verdict(after).message;
        if (!why.isEmpty())
            return {[a, why] { sayWhy(a->m_line, why, a->m_rules.caption); }, {}};
        return {{}, a->m_rules.shown(after)};
    });
    QObject::connect(box, &QLineEdit::textChanged, a, [a](const QString& text) { a->changed(text); });
    whenEditEnds(box, [a] { a->endEdit(); });
    // What is still being typed waits for the cashier to come back from another window.
    whenEditEnds(box, [a] { a->judgeTyped(); }, WindowLeft::WaitsForHer);
    return a;
}

AmountRules::Verdict AmountBox::verdict(const QString& text) const {
    if (text.isEmpty())
        return {};
    if (!isFigures(text))
        return {m_rules.notAmount};
    return m_rules.judge(text);
}

bool AmountBox::beingTyped(const QString& text) {
    // An amount begun with its point (".5") is one still being typed; judged when the edit ends.
    return !text.isEmpty() && stillTyping(figures, text);
}

void AmountBox::changed(const QString& text) {
    if (beingTyped(text))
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

void AmountBox::judgeTyped() {
    // What was still being typed is no amount once the edit ends: told, and kept for correcting.
    if (beingTyped(m_line->text()))
        sayWhy(m_line, m_rules.notAmount, m_rules.caption);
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
