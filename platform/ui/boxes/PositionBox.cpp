#include "platform/ui/boxes/PositionBox.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

namespace ui {

namespace {
// Selects what the box holds once she is told, for her next keys to type it again.
std::function<void()> selectsAll(QLineEdit* box) {
    return [line = QPointer<QLineEdit>(box)] {
        if (line)
            line->selectAll();
    };
}
} // namespace

bool readPosition(const QString& text, double* value) {
    return isFigures(text, false, true) && isNumber(text, value);
}

PositionBox::PositionBox(QLineEdit* box, PositionRules rules)
    : BoxKind(box), m_line(box), m_rules(std::move(rules)) {}

PositionBox* PositionBox::attach(QLineEdit* box, PositionRules rules) {
    auto* p = new PositionBox(box, std::move(rules));
    p->m_fromRow = true; // what the box holds before anything is typed is the program's
    // A paste the rules refuse leaves the box as it was (one they reset it for goes in, and is reset);
    // one they take is a whole value.
    judgePastes(box, [p](const QString& after, bool severalItems) -> PasteVerdict {
        const PositionRules::Verdict v = p->m_rules.judge(after);
        if (severalItems || (p->validate(after) == QValidator::Invalid && v.resetTo.isNull()))
            return {
                [p, why = v.message] { sayWhy(p->m_line, why, p->m_rules.caption, selectsAll(p->m_line)); },
                {}};
        p->m_pasted = true;
        return {};
    });
    QObject::connect(box, &QLineEdit::textChanged, p, [p](const QString& text) { p->changed(text); });
    // What is still being typed waits for the cashier to come back from another window.
    whenEditEnds(
        box, [p] { p->editEnded(); }, WindowLeft::WaitsForHer);
    return p;
}

QValidator::State PositionBox::validate(const QString& text) const {
    if (m_rules.judge(text).message.isEmpty())
        return QValidator::Acceptable;
    // One digit more makes a number, which the rules judge once the edit ends.
    return !readPosition(text) && readPosition(text + QLatin1Char('1')) ? QValidator::Intermediate
                                                                        : QValidator::Invalid;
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
    m_pending = false;
}

void PositionBox::changed(const QString& text) {
    if (m_showing)
        return;
    m_fromRow = false;
    // Her keys leave what they make to be undone; a text set from code leaves nothing.
    const bool whole = std::exchange(m_pasted, false) || !m_line->isUndoAvailable();
    switch (validate(text)) {
    case QValidator::Acceptable:
        if (whole)
            return take();
        m_pending = true;
        if (m_rules.follows) {
            double v = 0;
            readPosition(text, &v);
            m_rules.follows(v);
        }
        return;
    case QValidator::Intermediate:
        m_pending = !whole;
        return; // judged when the edit ends
    case QValidator::Invalid:
        refuse(text);
        return;
    }
}

void PositionBox::take() {
    m_pending = false;
    double v = 0;
    readPosition(m_line->text(), &v);
    if (m_rules.taken)
        m_rules.taken(v);
}

void PositionBox::editEnded() {
    // What was let through as still being typed is judged now; what it refused was told as it came.
    if (state() == QValidator::Intermediate)
        refuse(m_line->text());
    else if (m_pending && state() == QValidator::Acceptable)
        take();
}

void PositionBox::keepTyped() {
    if (m_pending && state() == QValidator::Acceptable)
        take();
}

void PositionBox::refuse(const QString& text) {
    m_pending = false;
    const PositionRules::Verdict v = m_rules.judge(text);
    if (v.resetTo.isNull()) {
        // Kept for her to mend: selected once she is told, the keyboard kept in the box until she types over
        // it.
        sayWhy(m_line, v.message, m_rules.caption, selectsAll(m_line));
        keepForMending(m_line);
        return;
    }
    sayWhy(m_line, v.message, m_rules.caption);
    m_line->setText(v.resetTo); // a whole value, taken at once
    holdTyping(m_line);
}

bool PositionBox::takeShown() {
    if (state() == QValidator::Acceptable) {
        if (m_pending)
            take();
        return true;
    }
    refuse(m_line->text());
    return false;
}

} // namespace ui
