#include "platform/ui/keyboard/PointerFocus.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

const char* const kMarked = "kestrovaMarkedByPointer";

class PointerMark : public QObject {
  public:
    static PointerMark* instance(bool make = true) {
        return partOf<PointerMark>(Hearing::PointerFocus, make);
    }

    bool marks(const QWidget* button) const { return button && m_button == button; }

    // Takes no event: the mark only looks.
    bool heard(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseMove:
            if (watched->property(kMarked).toBool()) {
                const auto* m = static_cast<QMouseEvent*>(e);
                if (m->buttons() == Qt::NoButton && pointerReallyMoved(m->globalPosition(), m->timestamp()))
                    mark(static_cast<QWidget*>(watched));
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (watched == m_button)
                end();
            break;
        case QEvent::WindowDeactivate:
            if (m_button && watched == m_button->window())
                end();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            end(); // a click goes where it goes, as ever: on the button, it presses it
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
                end(); // and the box hears it as ever
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void mark(QWidget* button) {
        // The box with an open composition keeps everything: the letters are the cashier's word being
        // picked, and the pointer's way across the window says nothing of it.
        if (m_button == button || button->hasFocus() || !button->isEnabled() || !button->isVisible() ||
            !button->isActiveWindow() || compositionOpen())
            return;
        end();
        m_button = button;
        button->update();
    }

    void end() {
        if (QWidget* button = std::exchange(m_button, nullptr))
            button->update();
    }

    QPointer<QWidget> m_button; // the button the mark is on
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
