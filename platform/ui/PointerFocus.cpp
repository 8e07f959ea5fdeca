#include "platform/ui/PointerFocus.h"

#include "platform/ui/InputFilter.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

const char* const kTakesFocus = "kestrovaFocusWithPointer";

// Watches what the windows see of the pointer. The platform hands every enter and move to the window,
// which hands a move on to the widget under the pointer: a move is a real one when the window saw it at
// another place than its last event, and the widget's copy of it (same place, same time) is then the move
// that reaches the button. What Qt makes up for a widget alone (a move as a widget under the pointer hides)
// never passed through the window, and moves nothing. A pointer that comes in from outside the window in
// one move is told as an enter and a move at the same place: that first move after an enter is real when
// the platform reports it, while a window closing over a resting pointer gives the enter alone (or, on a
// platform that sends one, a move Qt made up where the enter already was).
class PointerWatch : public QObject {
  public:
    static PointerWatch& instance() {
        static QPointer<PointerWatch> watch;
        if (!watch) {
            watch = new PointerWatch;
            watch->setParent(qApp);
            qApp->installEventFilter(watch);
        }
        return *watch;
    }
    bool giving = false; // the pointer is moving the focus to a button

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (watched->isWindowType()) {
            if (t == QEvent::Enter) {
                seen(watched, static_cast<QEnterEvent*>(e)->globalPosition());
                m_moved = false;
                m_entered = true;
            } else if (t == QEvent::MouseMove || t == QEvent::MouseButtonPress ||
                       t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) {
                const auto* m = static_cast<QMouseEvent*>(e);
                const bool moved =
                    t == QEvent::MouseMove && (watched != m_window || m->globalPosition() != m_at ||
                                               (m_entered && m->source() == Qt::MouseEventNotSynthesized));
                seen(watched, m->globalPosition());
                m_moved = moved;
                m_movedAt = m->timestamp();
                m_entered = false;
            }
            return false;
        }
        if (t == QEvent::MouseMove && m_moved && watched->property(kTakesFocus).toBool()) {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->globalPosition() == m_at && m->timestamp() == m_movedAt && m->buttons() == Qt::NoButton) {
                m_moved = false;
                give(static_cast<QWidget*>(watched));
            }
        }
        return false;
    }

  private:
    void seen(QObject* window, QPointF at) {
        m_window = window;
        m_at = at;
    }

    void give(QWidget* button) {
        // The box with an open composition keeps the focus: the letters are the cashier's word being
        // picked, and the keys that pick it (Space, a digit, Enter, Esc) are hers for the input method.
        if (button->hasFocus() || !button->isEnabled() || !button->isVisible() ||
            !(button->focusPolicy() & Qt::TabFocus) || compositionOpen())
            return;
        const QScopedValueRollback pointer(giving, true);
        button->setFocus(Qt::MouseFocusReason);
    }

    QPointer<QObject> m_window; // the window that saw the pointer last, and where
    QPointF m_at;
    bool m_moved = false;   // its last event was a move to a new place
    bool m_entered = false; // its last event was the pointer entering it
    quint64 m_movedAt = 0;
};

} // namespace

void focusWithPointer(QWidget* button) {
    PointerWatch::instance();
    button->setProperty(kTakesFocus, true);
}

bool pointerMovesFocus() {
    return PointerWatch::instance().giving;
}

bool takesFocusWithPointer(const QWidget* w) {
    return w && w->property(kTakesFocus).toBool();
}

} // namespace ui
