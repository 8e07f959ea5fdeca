#include "platform/ui/keyboard/PointerFocus.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

const char* const kMarked = "kestrovaMarkedByPointer";

// The key that presses the button: a plain Space (ButtonKeys.h), or Enter where the window makes the
// button its default.
bool pressesButton(const QWidget* button, const QKeyEvent* k) {
    const bool plain = !(k->modifiers() & ~Qt::KeypadModifier);
    if (k->key() == Qt::Key_Space)
        return plain;
    const auto* push = qobject_cast<const QPushButton*>(button);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && plain && push && push->isDefault();
}

class PointerMark : public QObject {
  public:
    static PointerMark* instance(bool make = true) {
        return partOf<PointerMark>(Hearing::PointerFocus, make);
    }

    bool marks(const QWidget* button) const { return button && m_button == button; }

    bool heard(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseMove:
            if (watched->property(kMarked).toBool()) {
                const auto* m = static_cast<QMouseEvent*>(e);
                if (m->buttons() == Qt::NoButton && pointerReallyMoved(m->globalPosition(), m->timestamp()))
                    mark(static_cast<QWidget*>(watched));
            }
            return false;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (watched == m_button)
                end();
            return false;
        case QEvent::WindowDeactivate:
            if (m_button && watched == m_button->window())
                end();
            if (m_down && watched == m_down->window())
                letGo(); // its end goes to the window she turned to
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            end(); // a click goes where it goes, as ever: on the button, it presses it
            return false;
        case QEvent::InputMethod: {
            // Letters she types into her input method, or the word it gives: keys of hers, which the box's
            // window never sees as keys.
            const auto* im = static_cast<QInputMethodEvent*>(e);
            if (!im->commitString().isEmpty() || !im->preeditString().isEmpty())
                m_keyed = true;
            return false;
        }
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease:
            return keyReleased(static_cast<QKeyEvent*>(e));
        default:
            return false;
        }
    }

  private:
    void mark(QWidget* button) {
        // The box with an open composition keeps everything: the letters are the cashier's word being
        // picked, and the keys that pick it (Space, a digit, Enter, Esc) are hers for the input method.
        if (m_button == button || button->hasFocus() || !button->isEnabled() || !button->isVisible() ||
            !button->isActiveWindow() || compositionOpen())
            return;
        end();
        m_button = button;
        m_keyed = false;
        button->update();
    }

    void end() {
        if (QWidget* button = std::exchange(m_button, nullptr))
            button->update();
    }

    // The key that held the button down is no longer down on it: the button is up again, unpressed.
    void letGo() {
        m_downKey = 0;
        if (QAbstractButton* button = std::exchange(m_down, nullptr))
            button->setDown(false);
    }

    // Whether the key is on its way to a widget of the marked button's window: seen first on the window
    // the platform hands it to, or on the widget it is sent to.
    bool inMarkedWindow(QObject* watched) const {
        QWidget* window = m_button->window();
        if (auto* w = qobject_cast<QWidget*>(watched))
            return w->window() == window;
        return watched == window->windowHandle();
    }

    // Seen first before the box it is on its way to (the watch hears every event before its receiver, the
    // window before the widget): a key taken here reaches no one.
    bool keyPressed(QObject* watched, const QKeyEvent* k) {
        if (m_downKey && k->key() == m_downKey) {
            if (k->isAutoRepeat())
                return true; // the repeats of the Space that presses the button
            letGo();         // its end never came: this is another press
        }
        if (!m_button)
            return false;
        const bool first = !std::exchange(m_keyed, true);
        if (k->key() == Qt::Key_Escape) {
            end();
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(m_button);
        if (!first || k->isAutoRepeat() || !button || !pressesButton(button, k) || !inMarkedWindow(watched) ||
            QApplication::activePopupWidget() || compositionOpen())
            return false;
        m_down = button;
        m_downKey = k->key();
        button->setDown(true);
        return true;
    }

    // The end of the key that pressed the button: the button's click, where the mark still shows and no
    // other key joined it (Ctrl, Shift, Alt or Meta make it no plain press after all).
    bool keyReleased(const QKeyEvent* k) {
        if (!m_downKey || k->key() != m_downKey)
            return false;
        if (k->isAutoRepeat())
            return true;
        QPointer<QAbstractButton> button = m_down;
        letGo();
        if (button && marks(button) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            end(); // pressed: the mark has done what it was for
            button->click();
        }
        return true;
    }

    QPointer<QWidget> m_button;       // the button the mark is on
    bool m_keyed = false;             // she typed since the pointer came onto it
    QPointer<QAbstractButton> m_down; // the button a key of the mark holds down, until it comes up
    int m_downKey = 0;
};

} // namespace

void markWithPointer(QWidget* button) {
    PointerMark::instance();
    button->setProperty(kMarked, true);
}

bool pointerMarks(const QWidget* button) {
    const PointerMark* mark = PointerMark::instance(false);
    return mark && mark->marks(button);
}

} // namespace ui
