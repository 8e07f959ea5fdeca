#include "platform/ui/keyboard/ButtonKeys.h"

#include "platform/ui/keyboard/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

namespace {

// Qt's buttons press on Space and Select whatever else is held, and a default button on Enter with Ctrl
// or Shift too, at every repeat of a held key. This takes those keys before any button sees them and lets
// through only what presses a Windows button: a plain Space, down and up on the same button.
class ButtonKeys : public QObject {
  public:
    bool heard(QObject* watched, QEvent* e) {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool held =
            key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
        switch (key->key()) {
        case Qt::Key_Space:
            if (t == QEvent::KeyPress) {
                if (held || key->isAutoRepeat())
                    return true;
                m_spaceDown = button;
                return false;
            }
            if (key->isAutoRepeat())
                return true;
            if (m_spaceDown != button)
                return true; // pressed elsewhere, or not by a plain Space: no press to end
            m_spaceDown = nullptr;
            if (held) {
                // A key joined the Space before it came up: it was no plain press after all.
                button->setDown(false);
                return true;
            }
            return false;
        case Qt::Key_Select:
            return true;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            return t == QEvent::KeyPress && (held || key->isAutoRepeat());
        default:
            return false;
        }
    }

  private:
    QPointer<QAbstractButton> m_spaceDown; // the button a plain Space went down on, until it comes up
};

} // namespace

void pressButtonsByPlainKeys() {
    partOf<ButtonKeys>(Hearing::ButtonKeys);
}

} // namespace ui
