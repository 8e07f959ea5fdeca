#include "platform/ui/keyboard/WheelTurns.h"

#include "platform/ui/keyboard/Keyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace ui {

namespace {

// The boxes a wheel would change: Qt turns a spin box (a date picker, a spinner) or a list under the
// pointer whether or not it holds the focus, and gives it the focus as it does.
bool turnsWithWheel(const QObject* o) {
    return qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o);
}

class WheelTurns : public QObject {
  public:
    bool heard(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::Polish:
            // Before Qt looks for a box to give the focus to as the wheel turns over it.
            if (auto* w = qobject_cast<QWidget*>(watched); w && turnsWithWheel(w) && takesWheelFocus(w))
                w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~(Qt::WheelFocus & ~Qt::StrongFocus)));
            return false;
        case QEvent::Wheel: {
            auto* box = qobject_cast<QWidget*>(watched);
            if (!box || !turnsWithWheel(box))
                return false;
            const QWidget* focused = QApplication::focusWidget();
            if (focused && (focused == box || box->isAncestorOf(focused)))
                return false;
            e->ignore(); // on to the box's parent
            return true;
        }
        default:
            return false;
        }
    }

  private:
    static bool takesWheelFocus(const QWidget* w) {
        return (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus;
    }
};

} // namespace

void wheelTurnsOnlyTheFocusedBox() {
    partOf<WheelTurns>(Hearing::Wheel);
}

} // namespace ui
