#include "platform/ui/AmountBox.h"

#include "platform/ui/InputFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Tells when the cashier's edit of a box ends: Enter, or the focus leaving it (not for the box's own
// menu). The box's validator keeps Qt from telling (editingFinished).
class EditEnd : public QObject {
  public:
    EditEnd(QObject* box, std::function<void()> ended) : QObject(box), m_ended(std::move(ended)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A box being destroyed loses its focus when it is no longer a line box.
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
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
    a->m_editEnd = new EditEnd(box, [a] { a->endEdit(); });
    box->installEventFilter(a->m_editEnd);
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
    const AmountRules::Verdict v = verdict(text);
    if (v.message.isEmpty())
        return;
    sayWhy(m_line, v.message, m_rules.caption);
    if (v.empties)
        m_line->setText(QString()); // nothing of it shows, prints or is stored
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
