#include "platform/ui/boxes/NumberBox.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/messages/Messages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace ui {

NumberBox::NumberBox(QWidget* box, QString message, QString caption, Kind kind)
    : BoxKind(box), m_message(std::move(message)), m_caption(std::move(caption)), m_kind(kind) {}

NumberBox* NumberBox::attach(QWidget* box, int most, const QString& message, const QString& caption,
                             Kind kind) {
    auto* n = new NumberBox(box, message, caption, kind);
    filterInput(box, most);
    judgePastes(box, [n](const QString& after, bool severalItems) -> PasteVerdict {
        if (severalItems)
            return {[n] { n->say(); }, {}};
        // Full-width figures come in as the figures they are, whole numbers without the blanks around them.
        const QString folded = halfWidthFigures(after);
        const QString text = n->m_kind == Kind::Whole ? folded.trimmed() : folded;
        if (std::function<void()> why = n->refusal(text))
            return {std::move(why), {}};
        if (const QString why = n->heldRefusal(text); !why.isEmpty())
            return {[n, why] { sayWhy(n->box(), why, n->m_heldCaption); }, {}};
        return {{}, text == after ? QString() : text};
    });
    judgeTyping(box, [n](const QString& after) -> std::function<void()> {
        // A lone point is a number still being typed.
        if (n->validate(after) == QValidator::Invalid)
            return [n] {
                messages().beep();
                n->say();
            };
        return n->holds(after) && n->m_also ? n->m_also(after) : std::function<void()>{};
    });
    whenEditEnds(
        box, [n] { n->editEnded(); }, WindowLeft::WaitsForHer);
    typeHalfWidth(box);
    n->m_last = n->text();
    whenTextChanges(box, n, [n] { n->changed(); });
    return n;
}

bool NumberBox::holds(const QString& text) const {
    if (m_kind == Kind::Whole)
        return text.isEmpty() || isDigits(text);
    // A number is one line: in an area, a line break is no blank around it.
    return text.isEmpty() ||
           (!text.contains(QLatin1Char('\n')) && isFigures(text, false, m_kind == Kind::Signed));
}

QValidator::State NumberBox::validate(const QString& text) const {
    return judged([this](const QString& t) { return holds(t); }, text);
}

QValidator::State NumberBox::state() const {
    const QString now = text();
    const QValidator::State s = validate(now);
    return s == QValidator::Acceptable && !heldRefusal(now).isEmpty() ? QValidator::Invalid : s;
}

void NumberBox::judgeHeld(HeldJudge judge, QString caption) {
    m_held = std::move(judge);
    m_heldCaption = std::move(caption);
}

void NumberBox::judgeHeldAgain() {
    if (const QString why = heldRefusal(text()); !why.isEmpty())
        sayHeld(why);
}

QString NumberBox::heldRefusal(const QString& text) const {
    return m_held && holds(text) ? m_held(text) : QString();
}

std::function<void()> NumberBox::selectWhenTold() const {
    // Told, what the box holds is selected, however she left it meanwhile (a Tab after a letter refused):
    // her next keys type it again instead of running on after it.
    return [box = QPointer<QWidget>(box())] {
        if (auto* line = qobject_cast<QLineEdit*>(box.data()))
            line->selectAll();
        else if (auto* area = qobject_cast<QPlainTextEdit*>(box.data()))
            area->selectAll();
    };
}

void NumberBox::sayHeld(const QString& why) const {
    sayWhy(box(), why, m_heldCaption, selectWhenTold());
}

std::function<void()> NumberBox::refusal(const QString& after) const {
    if (!holds(after))
        return [this] { say(); };
    return m_also ? m_also(after) : std::function<void()>{};
}

QString NumberBox::text() const {
    return textOf(box());
}

void NumberBox::changed() {
    // An area signals also when only its layout changes: that is no new text.
    const QString now = text();
    if (now == m_last)
        return;
    m_last = now;
    if (validate(now) == QValidator::Invalid)
        say();
    else if (const QString why = heldRefusal(now); !why.isEmpty())
        sayHeld(why);
}

void NumberBox::editEnded() {
    // What was let through as still being typed is judged now; what it refused was told as it came.
    if (state() == QValidator::Intermediate)
        say();
}

void NumberBox::say() const {
    sayWhy(box(), m_message, m_caption, selectWhenTold());
}

bool NumberBox::takeShown() {
    if (state() == QValidator::Acceptable)
        return true;
    if (const QString why = heldRefusal(text()); !why.isEmpty() && validate(text()) == QValidator::Acceptable)
        sayHeld(why);
    else
        say();
    return false;
}

} // namespace ui
