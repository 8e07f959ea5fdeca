#include "platform/ui/boxes/AmountBox.h"

#include "platform/ui/boxes/InputFilter.h"

#include <QLineEdit>

namespace ui {

AmountBox::AmountBox(QLineEdit* box, AmountRules rules)
    : BoxKind(box), m_line(box), m_rules(std::move(rules)) {}

namespace {

// A blank typed, or the one character an input method gives (the full-width blank), before the figures of
// an amount is left out: blanks print nothing and are no part of it, and the digits typed after them are
// the amount's (" 12" is 12). Typed after a figure it stays, for a digit after it makes no amount ("12 3":
// she meant 12.3, or mistyped). Not the tab or the line ends that part a paste's cells; more than a
// character given is judged as its paste.
bool isTypedBlank(const QString& typed) {
    return typed.size() == 1 && typed.front().category() == QChar::Separator_Space;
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
    foldTyped(box, [box](const QString& typed) {
        const QString before =
            box->text().left(box->hasSelectedText() ? box->selectionStart() : box->cursorPosition());
        return isTypedBlank(typed) && before.trimmed().isEmpty() ? QString() : typed;
    });
    judgePastes(box, [a](const QString& given, bool severalItems) -> PasteVerdict {
        const QString after = halfWidthFigures(given);
        const QString why = severalItems ? a->m_rules.notAmount : a->verdict(after).message;
        if (!why.isEmpty())
            return {[a, why] { sayWhy(a->m_line, why, a->m_rules.caption); }, {}};
        return {{}, a->m_rules.shown(after)};
    });
    judgeTyping(box, [a](const QString& after) -> std::function<void()> {
        const AmountRules::Verdict v = a->verdict(after);
        if (!v.refusesTheKey)
            return {};
        return [a, why = v.message] {
            sayWhy(a->m_line, why, a->m_rules.caption);
            holdTyping(a->m_line); // nor does what she types on before she is told
        };
    });
    QObject::connect(box, &QLineEdit::textChanged, a, [a](const QString& text) { a->changed(text); });
    whenEditEnds(box, [a] { a->endEdit(); });
    // What is still being typed waits for the cashier to come back from another window.
    whenEditEnds(
        box, [a] { a->judgeTyped(); }, WindowLeft::WaitsForHer);
    return a;
}

AmountRules::Verdict AmountBox::verdict(const QString& text) const {
    if (text.isEmpty())
        return {};
    if (!isFigures(text))
        return {m_rules.notAmount};
    return m_rules.judge(text);
}

QValidator::State AmountBox::validate(const QString& text) const {
    if (text.isEmpty())
        return QValidator::Acceptable;
    // An amount begun with its point (".5") is one still being typed; judged when the edit ends.
    if (judged(figures, text) == QValidator::Intermediate)
        return QValidator::Intermediate;
    return verdict(text).message.isEmpty() ? QValidator::Acceptable : QValidator::Invalid;
}

QValidator::State AmountBox::state() const {
    return validate(m_line->text());
}

void AmountBox::changed(const QString& text) {
    if (validate(text) != QValidator::Invalid)
        return;
    const AmountRules::Verdict v = verdict(text);
    sayWhy(m_line, v.message, m_rules.caption);
    if (v.empties) {
        m_line->setText(QString()); // nothing of it shows, prints or is stored
        // Nor do the keys typed after the refused one make another amount of it before she is told.
        holdTyping(m_line);
    }
}

void AmountBox::judgeTyped() {
    // What was still being typed is no amount once the edit ends: told, and kept for correcting.
    if (state() == QValidator::Intermediate)
        sayWhy(m_line, m_rules.notAmount, m_rules.caption);
}

void AmountBox::endEdit() {
    const QString text = m_line->text();
    // Only an amount the box takes: the same amount without its zeros is taken as quietly, and without the
    // blanks the cashier typed after its figures (one typed before them never came in; what the program
    // set keeps what it holds). Her edits leave an undo step; text set from code clears them.
    if (validate(text) != QValidator::Acceptable)
        return;
    const QString amount = m_line->isUndoAvailable() ? text.trimmed() : text;
    if (const QString shown = m_rules.shown(amount); shown != text)
        m_line->setText(shown);
}

bool AmountBox::takeShown() {
    switch (state()) {
    case QValidator::Acceptable:
        endEdit();
        return true;
    case QValidator::Intermediate:
        sayWhy(m_line, m_rules.notAmount, m_rules.caption);
        return false;
    case QValidator::Invalid:
        sayWhy(m_line, verdict(m_line->text()).message, m_rules.caption);
        return false;
    }
    return false;
}

} // namespace ui
