#include "platform/ui/NumberBox.h"

#include "platform/ui/DateJudge.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/TextArea.h"

#include <QLineEdit>

#include <algorithm>

namespace ui {

NumberBox::NumberBox(QWidget* box, QString message, QString caption, bool digitsOnly)
    : BoxKind(box), m_message(std::move(message)), m_caption(std::move(caption)), m_digitsOnly(digitsOnly) {}

NumberBox* NumberBox::attach(QWidget* box, int most, const QString& message, const QString& caption,
                             bool digitsOnly) {
    auto* n = new NumberBox(box, message, caption, digitsOnly);
    filterInput(box, most);
    judgePastes(box, [n](const QString& after, bool severalItems) -> PasteVerdict {
        // Digits come in without the blanks around them, full-width ones as the digits they are.
        const QString text = n->m_digitsOnly ? halfWidthDate(after).trimmed() : after;
        if (!severalItems && n->holds(text))
            return {{}, text == after ? QString() : text};
        return {[n] { n->say(); }, {}};
    });
    judgeTyping(box, [n](const QString& after) -> std::function<void()> {
        if (n->holds(after))
            return {};
        return [n] { n->say(); };
    });
    if (digitsOnly)
        typeHalfWidthDates(box);
    n->m_last = n->text();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        QObject::connect(line, &QLineEdit::textChanged, n, [n] { n->changed(); });
    else if (auto* area = qobject_cast<TextArea*>(box))
        QObject::connect(area, &TextArea::textChanged, n, [n] { n->changed(); });
    return n;
}

bool NumberBox::holds(const QString& text) const {
    if (m_digitsOnly)
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A number is one line: in an area, a line break is no blank around it.
    return text.isEmpty() || (!text.contains(QLatin1Char('\n')) && isNumber(text));
}

QString NumberBox::text() const {
    if (auto* line = qobject_cast<QLineEdit*>(box()))
        return line->text();
    if (auto* area = qobject_cast<TextArea*>(box()))
        return area->toPlainText();
    return {};
}

void NumberBox::changed() {
    // An area signals also when only its layout changes: that is no new text.
    const QString now = text();
    if (now == m_last)
        return;
    m_last = now;
    if (!holds(now))
        say();
}

void NumberBox::say() const {
    sayWhy(box(), m_message, m_caption);
}

bool NumberBox::takeShown() {
    if (holds(text()))
        return true;
    say();
    return false;
}

} // namespace ui
