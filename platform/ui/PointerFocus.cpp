#include "platform/ui/PointerFocus.h"

#include "platform/ui/InputFilter.h"
#include "platform/ui/Keyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QTextCursor>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

namespace ui {

namespace {

const char* const kTakesFocus = "kestrovaFocusWithPointer";

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// The keys she types into a box to write or mend what it holds.
bool meantForTheBox(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    default:
        return typesText(k);
    }
}

// The key that presses the button: a plain Space (ButtonKeys.h), or Enter where the window makes the
// button its default.
bool pressesButton(const QWidget* button, const QKeyEvent* k) {
    const bool plain = !(k->modifiers() & ~Qt::KeypadModifier);
    if (k->key() == Qt::Key_Space)
        return plain;
    const auto* push = qobject_cast<const QPushButton*>(button);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && plain && push && push->isDefault();
}

// The line a box shows its text in: the box itself, or the line of a list or of a date picker.
QLineEdit* lineOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line;
    if (qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box))
        return box->findChild<QLineEdit*>();
    return nullptr;
}

// Where the cursor and the selection stood in the box, so that the keys that come back act where she left
// them (the focus leaving a box takes its selection away).
struct Place {
    QPointer<QLineEdit> line;
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    QPointer<QPlainTextEdit> area;
    QTextCursor areaCursor;

    static Place of(QWidget* box) {
        Place p;
        if (QLineEdit* line = lineOf(box)) {
            p.line = line;
            p.text = line->text();
            p.cursor = line->cursorPosition();
            p.selectionStart = line->selectionStart();
            p.selectionLength = int(line->selectedText().size());
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
            p.area = area;
            p.areaCursor = area->textCursor();
        }
        return p;
    }
    // Back where it was, while the box shows what it showed (the box may have taken what it showed as the
    // focus left it, and shows it otherwise now: then the box's own place stands).
    void restore() const {
        if (line && line->text() == text) {
            if (selectionLength <= 0 || selectionStart < 0)
                line->setCursorPosition(cursor);
            else if (cursor == selectionStart)
                line->setSelection(selectionStart + selectionLength, -selectionLength);
            else
                line->setSelection(selectionStart, selectionLength);
        } else if (area) {
            area->setTextCursor(areaCursor);
        }
    }
};

// A key handed to the box as the platform hands a key typed there: to the input method first, which takes
// it where it composes (fcitx5's Qt front end, or the tests' input method), else to the box.
void typeInto(QWidget* box, const QKeyEvent* k) {
    QKeyEvent typed(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                    k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count(), k->device());
    typed.setTimestamp(k->timestamp());
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformInputContext* im = platform->inputContext(); im && im->filterEvent(&typed))
            return;
    QWidget* to = QApplication::focusWidget();
    QCoreApplication::sendEvent(to && (to == box || box->isAncestorOf(to)) ? to : box, &typed);
}

class PointerFocus : public QObject {
  public:
    static PointerFocus* instance() { return partOf<PointerFocus>(Hearing::PointerFocus); }

    PointerFocus() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now != m_button)
                m_button = nullptr; // a Tab, a click, the program: the focus is hers again
        });
    }

    bool giving = false; // the pointer is moving the focus to a button

    bool holdsKeysOf(const QWidget* box) const {
        const QWidget* from = m_from;
        return box && from && m_button && m_button->hasFocus() &&
               (from == box || box->isAncestorOf(from) || from->isAncestorOf(box));
    }

    bool heard(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseMove:
            if (watched->property(kTakesFocus).toBool()) {
                const auto* m = static_cast<QMouseEvent*>(e);
                if (m->buttons() == Qt::NoButton && pointerReallyMoved(m->globalPosition(), m->timestamp()))
                    give(static_cast<QWidget*>(watched));
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Seen first on the window, which hands it on to the widget under the pointer.
            if (watched->isWindowType())
                return false;
            // A click on the button presses it: she leaves the box for it now.
            if (watched == m_button)
                pressed();
            m_button = nullptr; // a click goes where it goes, as ever
            return false;
        case QEvent::FocusOut:
            // The box the pointer takes the focus from is only crossed: it is not left, and hears nothing
            // (it would end the edit she is in, and take "1" of a month "11" as January).
            if (giving && watched == m_from) {
                m_unleft = m_from;
                return true;
            }
            // The button left: for the box she is back in, nothing; for any other control, she leaves
            // the box now, as if straight from it.
            if (m_unleft && takesFocusWithPointer(qobject_cast<QWidget*>(watched))) {
                QWidget* box = std::exchange(m_unleft, nullptr);
                const QWidget* now = QApplication::focusWidget();
                if (box && !(now && (now == box || box->isAncestorOf(now))))
                    leave(box, static_cast<QFocusEvent*>(e)->reason());
            }
            return false;
        case QEvent::KeyPress:
            return m_button && watched == m_button && keyPressed(static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease: {
            // The end of a key that went back to the box goes after it.
            const auto* k = static_cast<QKeyEvent*>(e);
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || k->isAutoRepeat() || !m_sentBack.remove(k->key()))
                return false;
            if (!takesFocusWithPointer(w) || !m_from || w->hasFocus())
                return false;
            typeInto(m_from, k);
            return true;
        }
        default:
            return false;
        }
    }

  private:
    void give(QWidget* button) {
        // The box with an open composition keeps the focus: the letters are the cashier's word being
        // picked, and the keys that pick it (Space, a digit, Enter, Esc) are hers for the input method.
        if (button->hasFocus() || !button->isEnabled() || !button->isVisible() ||
            !(button->focusPolicy() & Qt::TabFocus) || compositionOpen())
            return;
        QWidget* from = QApplication::focusWidget();
        const bool fromBox = from && from != button && from->window() == button->window();
        m_from = fromBox ? from : nullptr;
        m_place = fromBox ? Place::of(from) : Place{};
        m_keyed = false;
        const QScopedValueRollback pointer(giving, true);
        button->setFocus(Qt::MouseFocusReason);
        if (button->hasFocus())
            m_button = button;
    }

    bool keyPressed(const QKeyEvent* k) {
        if (k->isAutoRepeat() || isModifierKey(k->key()))
            return false;
        const bool first = !std::exchange(m_keyed, true);
        if (first && pressesButton(m_button, k)) {
            pressed();
            m_button = nullptr; // she pressed it: the focus is hers there now
            return false;
        }
        QWidget* box = m_from;
        if (!meantForTheBox(k) || !box || !box->isVisible() || !box->isEnabled())
            return false;
        m_button = nullptr;
        // Back as the window gives the focus back when it is active again: the box goes on with the edit it
        // was in, and shows the cursor and the selection she left.
        box->setFocus(Qt::ActiveWindowFocusReason);
        m_place.restore();
        m_sentBack.insert(k->key());
        typeInto(box, k);
        return true;
    }

    // She presses the button: she leaves the box she was typing in for it now, and the box hears so before
    // the button acts (what it refuses is told once she stops, as for any box she leaves).
    void pressed() {
        m_from = nullptr; // the box is hers no more: what it hears now reaches it
        if (QWidget* box = std::exchange(m_unleft, nullptr))
            leave(box, Qt::MouseFocusReason);
    }
    static void leave(QWidget* box, Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(box, &out);
    }

    QPointer<QWidget> m_button; // the button that holds the focus the pointer gave it
    QPointer<QWidget> m_from;   // the box she was typing in as it did
    Place m_place;              // where she was in it
    bool m_keyed = false;       // a key of hers reached the button since
    QSet<int> m_sentBack;       // the keys gone back to the box, until they come up
    QPointer<QWidget> m_unleft; // the box the pointer took the focus from, not told it has lost it
};

} // namespace

void focusWithPointer(QWidget* button) {
    PointerFocus::instance();
    button->setProperty(kTakesFocus, true);
}

bool pointerMovesFocus() {
    const PointerFocus* focus = PointerFocus::instance();
    return focus && focus->giving;
}

bool takesFocusWithPointer(const QWidget* w) {
    return w && w->property(kTakesFocus).toBool();
}

bool pointerHoldsKeysOf(const QWidget* box) {
    const PointerFocus* focus = PointerFocus::instance();
    return focus && focus->holdsKeysOf(box);
}

} // namespace ui
