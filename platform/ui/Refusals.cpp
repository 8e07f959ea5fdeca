#include "platform/ui/Refusals.h"

#include "platform/ui/BoxKind.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PointerFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>
#include <vector>

namespace ui {

namespace {

int g_typingPause = -1; // the desktop's keyboard input interval

// How often a refusal held back by a composition or another window looks again.
constexpr int kLookAgainMs = 50;

// What a box shows, as the cashier reads it: its line, a list's line, a picker's line, an area's text.
QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->toPlainText();
    if (auto* area = qobject_cast<const QTextEdit*>(box))
        return area->toPlainText();
    return {};
}

// The refusals still to be told, and the keys that tell whether the cashier is typing. One for the
// application, which owns it; made as the application starts, so that it hears the first key typed.
class RefusalDesk : public QObject {
  public:
    static RefusalDesk* instance(bool make = true) {
        static QPointer<RefusalDesk> desk;
        if (!desk && make && qApp) {
            desk = new RefusalDesk;
            desk->setParent(qApp);
            qApp->installEventFilter(desk);
        }
        return desk;
    }

    void add(QWidget* box, const QString& text, const QString& caption, std::function<void()> told,
             std::function<bool()> stillTrue) {
        Refusal r{box, text, caption, {}, std::move(stillTrue), textOf(box), box->window()->isVisible()};
        r.told.push_back(std::move(told));
        // A box of a kind that refuses what it holds now is asked again by its kind; one that refused what
        // it was given and holds what it held is asked whether it has taken anything since.
        if (judgesWhatItShows(box))
            r.byKind = stateOf(box) != QValidator::Acceptable;
        // Refused while the pointer moves the focus from it to the print button: the box is only crossed.
        r.crossed = pointerMovesFocus();
        // A box has one refusal waiting: what it refuses now. The same said again is the same refusal.
        for (Refusal& waiting : m_waiting)
            if (waiting.box == box) {
                if (waiting.text == text)
                    r.told.insert(r.told.begin(), waiting.told.begin(), waiting.told.end());
                r.holdsTyping = waiting.holdsTyping;
                r.byKind = r.byKind && !waiting.holdsTyping;
                r.crossed = r.crossed && waiting.crossed;
                r.goneOn = waiting.goneOn;
                waiting = std::move(r);
                turnLater();
                return;
            }
        m_waiting.push_back(std::move(r));
        turnLater();
    }

    bool waiting(const QWidget* box) const {
        for (const Refusal& r : m_waiting)
            if (r.box && (!box || r.box == box))
                return true;
        return false;
    }

    bool due() const {
        if (m_telling || messageOpen())
            return false;
        for (const Refusal& r : m_waiting)
            if (r.box && !r.crossed && !heldBack(r))
                return true;
        return false;
    }

    bool standsIn(const QWidget* window) {
        bool stands = false;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!it->box || (it->box->window() == window && !stillStands(*it))) {
                it = m_waiting.erase(it);
                continue;
            }
            if (it->box->window() == window) {
                stands = true;
                it->crossed = false; // the cashier has gone on from the print button
            }
            ++it;
        }
        if (stands)
            turnLater();
        return stands;
    }

    void holdTyping(const QWidget* box) {
        for (Refusal& r : m_waiting)
            if (r.box == box) {
                r.holdsTyping = true;
                r.byKind = false;
                r.shown = textOf(box); // what the refusal left in it
            }
    }

    // Tells the first refusal waiting that still stands, when nothing stands in its way; else it is tried
    // again when that is over.
    void tellNext() {
        if (m_telling || messageOpen())
            return; // messagesClosed() and the end of this one turn it again
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!stillStands(*it)) {
                it = m_waiting.erase(it);
                continue;
            }
            if (it->crossed) {
                ++it;
                continue;
            }
            // Held back by what the cashier is in: all wait for a composition or a popup, a refusal of
            // a window she is not in waits for her there, and the next is told meanwhile.
            if (heldBack(*it)) {
                m_lookAgain.start(kLookAgainMs);
                if (heldBackAll())
                    return;
                ++it;
                continue;
            }
            // She went on to another control with a click: told before she types there.
            if (!it->goneOn && m_lastKey.isValid() && m_lastKey.elapsed() < typingPause()) {
                m_pause.start(int(typingPause() - m_lastKey.elapsed()));
                return;
            }
            Refusal r = std::move(*it);
            m_waiting.erase(it);
            tell(r);
            if (!m_waiting.empty())
                turnLater();
            return;
        }
    }

    bool telling() const { return m_telling; }
    void stopTyping() { m_lastKey.invalidate(); }

    void turnLater() {
        if (!m_turnPosted) {
            m_turnPosted = true;
            QTimer::singleShot(0, this, [this] {
                m_turnPosted = false;
                tellNext();
            });
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // What the cashier types: keys, and the text or letters of an input method.
        const QEvent::Type t = e->type();
        const auto* im = t == QEvent::InputMethod ? static_cast<QInputMethodEvent*>(e) : nullptr;
        if (t == QEvent::KeyPress || (im && (!im->commitString().isEmpty() || !im->preeditString().isEmpty())))
            m_lastKey.start();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
            t == QEvent::MouseButtonRelease || t == QEvent::MouseMove)
            pointer(watched, static_cast<QMouseEvent*>(e));
        if (m_waiting.empty())
            return false;
        // The cashier back in the program: what waited for her is told.
        if (t == QEvent::ApplicationActivate || t == QEvent::WindowActivate)
            turnLater();
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && gives(e) && holdsTyping(w)) {
            e->accept();
            if (t == QEvent::Drop)
                static_cast<QDropEvent*>(e)->ignore();
            messages().beep();
            return true;
        }
        return false;
    }

  private:
    struct Refusal {
        QPointer<QWidget> box;
        QString text;
        QString caption;
        std::vector<std::function<void()>> told;
        std::function<bool()> stillTrue;
        QString shown;            // what the box showed as it refused
        bool windowShown;         // the box's window was on the screen when it refused
        bool holdsTyping = false; // what the box is given is refused until this is told
        bool crossed = false;     // the pointer crossed the box on its way to the print button
        bool byKind = false;      // the box's kind refused what it holds, and is asked again
        bool goneOn = false;      // the cashier clicked her way on to another control
    };

    RefusalDesk() {
        m_pause.setSingleShot(true);
        connect(&m_pause, &QTimer::timeout, this, [this] { tellNext(); });
        m_lookAgain.setSingleShot(true);
        connect(&m_lookAgain, &QTimer::timeout, this, [this] { tellNext(); });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { wentTo(now); });
    }

    // Whether the refusal is still true: its box is there, in a window still open, shows what it showed as
    // it refused, and its own judge (where it has one) still refuses it.
    static bool stillStands(const Refusal& r) {
        if (!r.box || (r.windowShown && !r.box->window()->isVisible()))
            return false;
        if (r.stillTrue && !r.stillTrue())
            return false;
        if (r.byKind)
            return stateOf(r.box) != QValidator::Acceptable;
        return textOf(r.box) == r.shown;
    }

    // Whether something the cashier is in holds the message back: a composition open (the message would
    // take it from her, and the Space that picks a character would close it unread), a popup open, a
    // pointer button held down (the message would take the click she began), another program in use while
    // the box's window is on the screen (the message would open with no window of the program under it),
    // or another window of the program that holds her (a dialog over the box's window).
    bool heldBackAll() const { return compositionOpen() || QApplication::activePopupWidget() || m_pressed; }
    bool heldBack(const Refusal& r) const {
        if (heldBackAll())
            return true;
        if (r.box && r.box->window()->isVisible() && !QApplication::activeWindow())
            return true;
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && r.box && modal != r.box->window() && !modal->isAncestorOf(r.box);
    }

    void tell(Refusal& r) {
        {
            const QScopedValueRollback telling(m_telling, true);
            messages().show(r.text, r.caption.isEmpty() ? messageCaption() : r.caption, Buttons::Ok, Icon::None);
            // The message had the focus while it was open.
            if (r.box && r.box->isVisibleTo(r.box->window()) && r.box->isEnabled())
                r.box->setFocus(Qt::OtherFocusReason);
        }
        for (const std::function<void()>& f : r.told)
            if (f && r.box)
                f();
    }

    // The focus went to `now`: a box the pointer only crossed is left once the cashier goes on from the
    // print button to another control of its window (not the program putting the focus back as it tells).
    void wentTo(const QWidget* now) {
        if (m_telling || !now || takesFocusWithPointer(now))
            return;
        bool goneOn = false;
        for (Refusal& r : m_waiting)
            if (r.crossed && r.box && now->window() == r.box->window() && !pointerMovesFocus()) {
                r.crossed = false;
                goneOn = true;
            }
        if (goneOn)
            turnLater();
    }

    // The pointer: a press or a move is the cashier going on, not her pause, and no message comes between
    // a press and its release. A click that takes her to another control of the box's window has her told
    // at once, before she types there; one in the box itself leaves her where she was.
    void pointer(QObject* watched, const QMouseEvent* m) {
        const bool wasPressed = m_pressed;
        m_pressed = m->buttons() != Qt::NoButton;
        if (m->type() == QEvent::MouseMove) {
            // Seen by the window as the platform tells it, at a new place (not one Qt makes up for a
            // widget where the pointer already is).
            if (!watched->isWindowType() || m->globalPosition() == m_pointerAt)
                return;
            m_pointerAt = m->globalPosition();
        }
        m_lastKey.start();
        if (m->type() != QEvent::MouseButtonRelease || m_pressed || !wasPressed)
            return;
        const QWidget* now = QApplication::focusWidget();
        for (Refusal& r : m_waiting)
            if (r.box && now && now->window() == r.box->window() && now != r.box && !r.box->isAncestorOf(now))
                r.goneOn = true;
        if (!m_waiting.empty())
            turnLater();
    }

    // Whether the event gives a box text: a key that types, a paste, a drop, an input method's text.
    static bool gives(QEvent* e) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            return typesText(k) || k->matches(QKeySequence::Paste);
        }
        case QEvent::InputMethod:
            return !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty();
        case QEvent::Drop:
            return true;
        case QEvent::MouseButtonRelease:
            return isSelectionPaste(e);
        default:
            return false;
        }
    }

    bool holdsTyping(const QWidget* w) const {
        for (const Refusal& r : m_waiting)
            if (r.holdsTyping && r.box && (r.box == w || r.box->isAncestorOf(w)))
                return true;
        return false;
    }

    std::deque<Refusal> m_waiting;
    bool m_telling = false;
    bool m_turnPosted = false;
    bool m_pressed = false;  // a pointer button is held down
    QPointF m_pointerAt;     // where the windows last saw the pointer
    QElapsedTimer m_lastKey; // since the cashier last typed or moved the pointer
    QTimer m_pause;          // until she has stopped typing
    QTimer m_lookAgain;      // until what holds the message back is over
};

void makeDesk() {
    RefusalDesk::instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(makeDesk)

void sayWhy(QWidget* box, const QString& text, const QString& caption, std::function<void()> told,
            std::function<bool()> stillTrue) {
    if (RefusalDesk* desk = RefusalDesk::instance(); desk && box)
        desk->add(box, text, caption, std::move(told), std::move(stillTrue));
}

bool refusalWaiting(const QWidget* box) {
    const RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && desk->waiting(box);
}

bool refusalDue() {
    const RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && desk->due();
}

bool refusalStandsIn(const QWidget* window) {
    RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && window && desk->standsIn(window);
}

void holdTyping(QWidget* box) {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && box)
        desk->holdTyping(box);
}

void setTypingPause(int ms) {
    g_typingPause = ms;
}

int typingPause() {
    return g_typingPause >= 0 ? g_typingPause : QGuiApplication::styleHints()->keyboardInputInterval();
}

void typingStopped() {
    if (RefusalDesk* desk = RefusalDesk::instance(false)) {
        desk->stopTyping();
        if (desk->waiting(nullptr))
            desk->turnLater();
    }
}

void messagesClosed() {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && desk->waiting(nullptr))
        desk->turnLater();
}

} // namespace ui
