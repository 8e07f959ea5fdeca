#include "platform/ui/keyboard/Keyboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

namespace ui {

namespace {

int g_typingPause = -1;  // the desktop's keyboard input interval
int g_readingStart = -1; // kReadingStartMs

// How often the program asks again whether it may take the keyboard, where what holds it back ends at no
// time it can know (a composition picked, a pointer button let go, the cashier back from another program).
constexpr int kLookAgainMs = 50;

class KeyboardWatch : public QObject {
  public:
    // One for the application, which owns it; made as the application starts, so that it hears the first
    // event, before any filter a window or a box installs.
    static KeyboardWatch* instance(bool make = true) {
        static QPointer<KeyboardWatch> watch;
        if (!watch && make && qApp) {
            watch = new KeyboardWatch;
            watch->setParent(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    std::array<Hear, 5> parts;
    QElapsedTimer lastAct;   // since the cashier last acted
    QElapsedTimer lastClick; // since she last pressed or let go of a pointer button
    bool pressed = false;    // a pointer button is held down

    bool reallyMoved(QPointF at, quint64 timestamp) const {
        return m_moved && m_at == at && m_movedAt == timestamp;
    }

    // Its half second starts once it is up (isUp).
    void opens(QWidget* message) {
        m_opened.push_back({message, {}});
        m_messages.push_back(message);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        pace(watched, e);
        isUp(watched, e);
        if (keyOfAMessage(watched, e) || beforeSheCouldRead(watched, e))
            return true;
        for (const Hear& part : parts)
            if (part && part(watched, e))
                return true;
        return false;
    }

  private:
    // What the cashier does: every key, an input method's letters or text, the pointer moving (as the
    // platform tells a window, to a new place), a press or a release of its buttons, the wheel, and her
    // coming back from another program (a click or a key there brought her).
    void pace(QObject* watched, QEvent* e) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ApplicationActivate:
            lastAct.start();
            return;
        case QEvent::InputMethod: {
            const auto* im = static_cast<QInputMethodEvent*>(e);
            if (!im->commitString().isEmpty() || !im->preeditString().isEmpty())
                lastAct.start();
            return;
        }
        case QEvent::Enter:
            if (watched->isWindowType()) {
                seen(watched, static_cast<QEnterEvent*>(e)->globalPosition());
                m_moved = false;
                m_entered = true;
            }
            return;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(e);
            pressed = m->buttons() != Qt::NoButton;
            const bool move = e->type() == QEvent::MouseMove;
            if (!move)
                lastClick.start();
            if (!watched->isWindowType()) {
                // A press or a release handed to a widget alone, which no window saw.
                if (!move)
                    lastAct.start();
                return;
            }
            // The platform hands every enter and move to the window, which hands a move on to the widget
            // under the pointer. A move is real when the window sees it at another place than its last
            // event; a pointer that comes in from outside the window in one move is told as an enter and a
            // move at the same place, real when the platform reports it. What Qt makes up for a widget
            // alone (a move as a widget under the pointer hides) never passes through the window.
            const bool moved = move && (watched != m_window || m->globalPosition() != m_at ||
                                        (m_entered && m->source() == Qt::MouseEventNotSynthesized));
            seen(watched, m->globalPosition());
            m_moved = moved;
            m_movedAt = m->timestamp();
            m_entered = false;
            if (moved || !move)
                lastAct.start();
            return;
        }
        default:
            return;
        }
    }

    void seen(QObject* window, QPointF at) {
        m_window = window;
        m_at = at;
    }

    // A message is up once the platform tells its window that it is on the screen (exposed): a loaded
    // machine may bring it up well after it was shown.
    void isUp(QObject* watched, QEvent* e) {
        if (m_opened.empty() || e->type() != QEvent::Expose || !watched->isWindowType())
            return;
        auto* window = static_cast<QWindow*>(watched);
        if (!window->isExposed())
            return;
        for (Opened& o : m_opened)
            if (o.message && !o.since.isValid() && o.message->windowHandle() == window)
                o.since.start();
    }

    // A key typed into a message box before it is up or in its first half second on the screen, before
    // she could have read it: typed on where she was typing, it is no answer (a click on its button is).
    bool beforeSheCouldRead(QObject* watched, QEvent* e) {
        const QEvent::Type t = e->type();
        if (m_opened.empty() || (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::Shortcut))
            return false;
        m_opened.erase(std::remove_if(m_opened.begin(), m_opened.end(),
                                      [](const Opened& o) {
                                          return !o.message ||
                                                 (o.since.isValid() && o.since.elapsed() >= readingStart());
                                      }),
                       m_opened.end());
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        return std::any_of(m_opened.begin(), m_opened.end(),
                           [w](const Opened& o) { return o.message == w->window(); });
    }

    // A key that went down in a message is the message's until it comes up. The one that answers it closes
    // it as it goes down, and the desktop hands its repeats and its release to the window the keyboard goes
    // back to: there they reach no box, where an Enter would tell the refusal just answered again and take
    // her next keys into that second message. A repeat is known by its mark, or, where the platform missed
    // it, by its press coming at the very time of the release before it (a key held down repeats so); any
    // other press is a key of its own again.
    bool keyOfAMessage(QObject* watched, QEvent* e) {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!w || k->key() == 0)
            return false;
        m_messages.erase(std::remove_if(m_messages.begin(), m_messages.end(),
                                        [](const QPointer<QWidget>& m) { return !m; }),
                         m_messages.end());
        const bool inAMessage =
            std::any_of(m_messages.begin(), m_messages.end(),
                        [w](const QPointer<QWidget>& m) { return m == w->window() && m->isVisible(); });
        const auto down = std::find(m_messageKeys.begin(), m_messageKeys.end(), k->key());
        const bool wasDown = down != m_messageKeys.end();
        if (inAMessage) {
            if (t == QEvent::KeyPress && !wasDown)
                m_messageKeys.push_back(k->key());
            else if (t == QEvent::KeyRelease && !k->isAutoRepeat() && wasDown)
                m_messageKeys.erase(down);
            return false;
        }
        if (t == QEvent::KeyPress) {
            const bool missedRepeat =
                k->key() == m_lastUp.key && k->timestamp() != 0 && k->timestamp() == m_lastUp.at;
            if (k->key() == m_lastUp.key)
                m_lastUp = {};
            if (missedRepeat) {
                if (!wasDown)
                    m_messageKeys.push_back(k->key());
            } else if (!wasDown) {
                return false;
            } else if (!k->isAutoRepeat()) {
                m_messageKeys.erase(down);
                return false;
            }
        } else {
            if (!wasDown)
                return false;
            if (!k->isAutoRepeat()) {
                m_messageKeys.erase(down);
                m_lastUp = {k->key(), k->timestamp()};
            }
        }
        e->accept();
        return true;
    }

    struct Opened {
        QPointer<QWidget> message;
        QElapsedTimer since; // since it is up; not started while it is not
    };
    std::vector<Opened> m_opened;              // messages not up yet or in their first half second
    std::vector<QPointer<QWidget>> m_messages; // every message opened and not gone yet
    std::vector<int> m_messageKeys;            // the keys that went down in a message and are not up yet
    struct {
        int key = 0;
        quint64 at = 0;
    } m_lastUp; // the last of them to come up outside its message, and when

    QPointer<QObject> m_window; // the window that saw the pointer last, and where
    QPointF m_at;
    bool m_moved = false;   // its last event was a move to a new place
    bool m_entered = false; // its last event was the pointer entering it
    quint64 m_movedAt = 0;
};

void makeWatch() {
    KeyboardWatch::instance();
}

// The question of each part that may hold the keyboard, in Holder's order. Kept apart from the watch: a part
// may register before the application is made.
std::array<Holds, std::size_t(Holder::Composition) + 1>& holders() {
    static std::array<Holds, std::size_t(Holder::Composition) + 1> questions;
    return questions;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(makeWatch)

void setTypingPause(int ms) {
    g_typingPause = ms;
}

int typingPause() {
    return g_typingPause >= 0 ? g_typingPause : QGuiApplication::styleHints()->keyboardInputInterval();
}

void setReadingStart(int ms) {
    g_readingStart = ms;
}

int readingStart() {
    return g_readingStart >= 0 ? g_readingStart : kReadingStartMs;
}

qint64 sinceSheActed() {
    const KeyboardWatch* watch = KeyboardWatch::instance(false);
    return watch && watch->lastAct.isValid() ? watch->lastAct.elapsed() : -1;
}

bool pointerHeld() {
    const KeyboardWatch* watch = KeyboardWatch::instance(false);
    return watch && watch->pressed;
}

void sheStopped() {
    if (KeyboardWatch* watch = KeyboardWatch::instance(false)) {
        watch->lastAct.invalidate();
        watch->lastClick.invalidate();
    }
}

int keyboardFreeIn(const QWidget* box, bool* everything) {
    bool all = true;
    if (!everything)
        everything = &all;
    *everything = true;
    // A part that holds it (a message open, a composition), a popup, a pointer button held down (the
    // message would take the click she began).
    const auto held = [](const Holds& holds) { return holds && holds(); };
    if (std::any_of(holders().begin(), holders().end(), held) || QApplication::activePopupWidget() ||
        pointerHeld())
        return kLookAgainMs;
    // She is typing, or moving the pointer, or has just clicked; after a click, the second click of a
    // double click may still come (where the desktop's interval is longer than its typing pause).
    qint64 wait = 0;
    if (const qint64 since = sinceSheActed(); since >= 0)
        wait = typingPause() - since;
    if (const KeyboardWatch* watch = KeyboardWatch::instance(false); watch && watch->lastClick.isValid())
        wait = std::max(wait, QGuiApplication::styleHints()->mouseDoubleClickInterval() -
                                  watch->lastClick.elapsed());
    if (wait > 0)
        return int(wait);
    *everything = false;
    if (!box)
        return 0;
    // Another program in use while the box's window is on the screen (the message would open with no window
    // of the program under it), or another window of the program that holds her (a dialog over the box's
    // window).
    if (box->window()->isVisible() && !QApplication::activeWindow())
        return kLookAgainMs;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != box->window() && !modal->isAncestorOf(box))
        return kLookAgainMs;
    return 0;
}

void messageOpens(QWidget* message) {
    if (KeyboardWatch* watch = KeyboardWatch::instance(); watch && message)
        watch->opens(message);
}

void holdsKeyboard(Holder part, Holds holds) {
    holders()[std::size_t(part)] = std::move(holds);
}

void hear(Hearing part, Hear hear) {
    if (KeyboardWatch* watch = KeyboardWatch::instance())
        watch->parts[std::size_t(part)] = std::move(hear);
}

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

bool pointerReallyMoved(QPointF at, quint64 timestamp) {
    const KeyboardWatch* watch = KeyboardWatch::instance(false);
    return watch && watch->reallyMoved(at, timestamp);
}

} // namespace ui
