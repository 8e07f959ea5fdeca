#include "platform/ui/boxes/PositionBox.h"

#include "platform/ui/boxes/Refusals.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

bool readPosition(const QString& text, double* value) {
    return isFigures(text, false, true) && isNumber(text, value);
}

PositionBox::PositionBox(QLineEdit* box, PositionRules rules)
    : BoxKind(box), m_line(box), m_rules(std::move(rules)) {}

PositionBox* PositionBox::attach(QLineEdit* box, PositionRules rules) {
    auto* p = new PositionBox(box, std::move(rules));
    p->m_fromRow = true; // what the box holds before anything is typed is the program's
    QObject::connect(box, &QLineEdit::textChanged, p, [p](const QString& text) { p->changed(text); });
    // What is still being typed waits for the cashier to come back from another window.
    whenEditEnds(
        box, [p] { p->editEnded(); }, WindowLeft::WaitsForHer);
    return p;
}

QValidator::State PositionBox::validate(const QString& text) const {
    return judged([this](const QString& t) { return m_rules.judge(t).message.isEmpty(); }, text);
}

QValidator::State PositionBox::state() const {
    return m_fromRow ? QValidator::Acceptable : validate(m_line->text());
}

void PositionBox::show(const QString& text) {
    {
        const QScopedValueRollback showing(m_showing, true);
        m_line->setText(text);
    }
    m_fromRow = true;
}

void PositionBox::changed(const QString& text) {
    if (m_showing)
        return;
    m_fromRow = false;
    switch (validate(text)) {
    case QValidator::Acceptable: {
        double v = 0;
        readPosition(text, &v);
        if (m_rules.taken)
            m_rules.taken(v);
        return;
    }
    case QValidator::Intermediate:
        return; // judged when the edit ends
    case QValidator::Invalid:
        refuse(text);
        return;
    }
}

void PositionBox::editEnded() {
    // What was let through as still being typed is judged now; what it refused was told as it came.
    if (state() == QValidator::Intermediate)
        refuse(m_line->text());
}

void PositionBox::refuse(const QString& text) {
    const PositionRules::Verdict v = m_rules.judge(text);
    sayWhy(m_line, v.message, m_rules.caption);
    if (v.resetTo.isNull())
        return; // kept for correcting
    m_line->setText(v.resetTo);
    holdTyping(m_line);
}

bool PositionBox::takeShown() {
    if (state() == QValidator::Acceptable)
        return true;
    refuse(m_line->text());
    return false;
}

} // namespace ui
