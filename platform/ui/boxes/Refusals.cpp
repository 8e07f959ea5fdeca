#include "platform/ui/boxes/Refusals.h"

#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The program moves the keyboard now (giveKeyboardTo).
bool g_programMoves = false;

// The refusals still to be told. One for the application, which owns it.
class RefusalDesk : public QObject {
  public:
    static RefusalDesk* instance(bool make = true) { return partOf<RefusalDesk>(Hearing::HeldTyping, make); }

    RefusalDesk() {
        m_again.setSingleShot(true);
        connect(&m_again, &QTimer::timeout, this, [this] { tellNext(true); });
    }

    void add(QWidget* box, const QString& text, const QString& caption, std::function<void()> told,
             std::function<bool()> stillTrue) {
        Refusal r{box, text, caption, {}, std::move(stillTrue), box->window()->isVisible(), false, false, {}};
        r.told.push_back(std::move(told));
        // What the box refuses now is its one refusal: one told before that still stood is over.
        dropStanding(box);
        // A refusal of what the box was given that left it showing what it showed: its kind says so until
        // the box takes anything.
        if (stateOf(box) == QValidator::Acceptable)
            refusedAsItWas(box);
        // A box has one refusal waiting: what it refuses now. The same said again is the same refusal.
        for (Refusal& waiting : m_waiting)
            if (waiting.box == box) {
                if (waiting.text == text)
                    r.told.insert(r.told.begin(), waiting.told.begin(), waiting.told.end());
                r.holdsTyping = waiting.holdsTyping;
                r.kept = waiting.kept;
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
        if (m_telling)
            return false;
        for (const Refusal& r : m_waiting)
            if (r.box && keyboardFreeIn(r.box) == 0)
                return true;
        return false;
    }

    bool standsIn(const QWidget* window) {
        bool stands = false;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!it->box || (it->box->window() == window && !stillStands(*it))) {
                dropped(*it);
                it = m_waiting.erase(it);
                continue;
            }
            stands = stands || it->box->window() == window;
            ++it;
        }
        if (stands)
            turnLater();
        return stands;
    }

    void holdTyping(QWidget* box) {
        for (Refusal& r : m_waiting)
            if (r.box == box) {
                r.holdsTyping = true;
                refusedAsItWas(box); // what the refusal left in it
            }
    }

    void keep(QWidget* box) {
        for (Refusal& r : m_waiting)
            if (r.box == box)
                r.kept = true;
    }

    // Tells the first refusal waiting that still stands, when the program may take the keyboard; else it is
    // tried again when it may. `timed`: asked by the timer of what held it back.
    void tellNext(bool timed = false) {
        if (m_telling || messageOpen())
            return; // messagesClosed() and the end of this one turn it again
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!stillStands(*it)) {
                dropped(*it);
                it = m_waiting.erase(it);
                continue;
            }
            // Held back by what the cashier is doing or is in: everything waits for her pause, a
            // composition or a popup; a refusal of a window she is not in waits for her there, and the
            // next is told meanwhile.
            bool everything = true;
            if (const int wait = keyboardFreeIn(it->box, &everything); wait > 0) {
                lookAgainIn(wait);
                if (everything)
                    return;
                ++it;
                continue;
            }
            // Her pause found over by the timer of her pause, which a loaded machine may run late: what she
            // did meanwhile (her next key, due before it) is heard first, and the refusal is told as the
            // loop next turns if she has stopped still.
            if (timed) {
                turnLater();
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

    void turnLater() {
        if (!m_turnPosted) {
            m_turnPosted = true;
            QTimer::singleShot(0, this, [this] {
                m_turnPosted = false;
                tellNext();
            });
        }
    }

    // What is given to a box whose refusal holds its typing is refused with a beep; her leaving a box whose
    // refusal keeps what she typed is refused, or tells it again.
    bool heard(QObject* watched, QEvent* e) {
        if (m_waiting.empty() && m_standing.empty() && !m_returning.box)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        if (e->type() == QEvent::FocusIn && m_returning.box == w)
            backInItsWindow();
        if (leaves(w, e))
            return true;
        if (m_waiting.empty() || !gives(e) || !holdsTyping(w))
            return false;
        e->accept();
        if (e->type() == QEvent::Drop)
            static_cast<QDropEvent*>(e)->ignore();
        messages().beep();
        return true;
    }

  private:
    struct Refusal {
        QPointer<QWidget> box;
        QString text;
        QString caption;
        std::vector<std::function<void()>> told;
        std::function<bool()> stillTrue;
        bool windowShown;         // the box's window was on the screen when it refused
        bool holdsTyping = false; // what the box is given is refused until this is told
        bool kept = false;        // the box keeps what she typed, for her to mend (keepForMending)
        QString shown;            // told and kept: what the box showed once it was told
    };

    // A key that ends the edit of a box and would take her on: Tab or Shift+Tab (without Ctrl or Alt, which
    // are the window's and the desktop's), Enter.
    static bool leaveKey(const QKeyEvent* k) {
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
               !(k->modifiers() & ~Qt::KeypadModifier);
    }

    static bool within(const Refusal& r, const QWidget* w) {
        return r.box && (r.box == w || r.box->isAncestorOf(w));
    }

    // What the box shows: its text, or a picker's.
    static QString shownIn(const QWidget* box) {
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
            return spin->text();
        return textOf(box);
    }

    // Whether a refusal told still stands as it was told: the box shows what it showed then, and it is
    // still true, as its own judge says where it has one (the date's other parts may have made it one),
    // else as the box's kind says.
    static bool standsAsTold(const Refusal& r) {
        if (!r.box || shownIn(r.box) != r.shown || (r.windowShown && !r.box->window()->isVisible()))
            return false;
        return r.stillTrue ? r.stillTrue() : stateOf(r.box) != QValidator::Acceptable;
    }

    // Her key or her click leaving a box whose refusal keeps what she typed: a key that would leave it is
    // refused (told again once the refusal has been told); a click into another control takes her there,
    // and the refusal told is told again once she stops, the keyboard coming back. The focus the program
    // moves, a message or a popup takes, is no leaving of hers.
    bool leaves(QWidget* w, QEvent* e) {
        const bool key = e->type() == QEvent::KeyPress && leaveKey(static_cast<QKeyEvent*>(e));
        bool click = false;
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            click = !g_programMoves && r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
        }
        if (!key && !click)
            return false;
        if (key)
            for (const Refusal& r : m_waiting)
                if (r.kept && within(r, w) && stillStands(r)) {
                    e->accept();
                    return true; // told in its turn, the keyboard kept in the box meanwhile
                }
        for (auto it = m_standing.begin(); it != m_standing.end(); ++it) {
            // A click within the box (a picker's parts) stays in it.
            if (!within(*it, w) || (click && within(*it, QApplication::focusWidget())))
                continue;
            Refusal r = std::move(*it);
            m_standing.erase(it);
            if (!standsAsTold(r))
                return false; // she has typed over it since, or it is no longer true
            r.holdsTyping = false;
            if (stateOf(r.box) == QValidator::Acceptable)
                refusedAsItWas(r.box); // what she typed, which the box's kind alone would take
            m_waiting.push_back(std::move(r));
            turnLater();
            if (key)
                e->accept();
            return key;
        }
        return false;
    }

    // The keyboard has come back to the box told last, with its window: once the focus is there, what it
    // did as it was told is done again, and what it shows then is what stands refused.
    void backInItsWindow() {
        Returning back = std::exchange(m_returning, {});
        QTimer::singleShot(0, back.box, [this, back] {
            // Nothing again where she has typed since.
            if (!back.box || !back.box->hasFocus() || shownIn(back.box) != back.shown)
                return;
            for (const std::function<void()>& f : back.told)
                if (f && back.box)
                    f();
            for (Refusal& r : m_standing)
                if (r.box == back.box)
                    r.shown = shownIn(r.box);
        });
    }

    void dropStanding(const QWidget* box) {
        m_standing.erase(std::remove_if(m_standing.begin(), m_standing.end(),
                                        [box](const Refusal& r) { return !r.box || r.box == box; }),
                         m_standing.end());
    }

    void lookAgainIn(int ms) {
        if (!m_again.isActive() || m_again.remainingTime() > ms)
            m_again.start(ms);
    }

    // Whether the refusal is still true: its box is there, in a window still open, its kind still refuses
    // what it shows, and its own judge (where it has one) still refuses it.
    static bool stillStands(const Refusal& r) {
        if (!r.box || (r.windowShown && !r.box->window()->isVisible()))
            return false;
        if (r.stillTrue && !r.stillTrue())
            return false;
        return stateOf(r.box) != QValidator::Acceptable;
    }

    static void dropped(const Refusal& r) {
        if (r.box)
            forgetRefusal(r.box);
    }

    void tell(Refusal& r) {
        {
            const QScopedValueRollback telling(m_telling, true);
            forgetRefusal(r.box);
            messages().show(r.text, r.caption.isEmpty() ? messageCaption() : r.caption, Buttons::Ok,
                            Icon::None);
            // The message had the focus while it was open.
            giveKeyboardTo(r.box);
        }
        for (const std::function<void()>& f : r.told)
            if (f && r.box)
                f();
        // On a desktop the window is made active again only after the message has closed: what the box
        // selected for her is selected again as the keyboard reaches it then.
        m_returning = {};
        if (r.box && !r.box->isActiveWindow())
            m_returning = {r.box, r.told, shownIn(r.box)};
        if (r.kept && r.box) {
            r.shown = shownIn(r.box);
            if (!standsAsTold(r))
                return;
            dropStanding(r.box);
            m_standing.push_back(std::move(r));
        }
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
    std::vector<Refusal> m_standing; // told, keeping what she typed: hers to mend
    struct Returning {
        QPointer<QWidget> box;
        std::vector<std::function<void()>> told;
        QString shown; // what it showed as it was told
    };
    Returning m_returning; // told while its window was not active: the keyboard comes back to it later
    bool m_telling = false;
    bool m_turnPosted = false;
    QTimer m_again; // until the program may take the keyboard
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

void keepForMending(QWidget* box) {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && box)
        desk->keep(box);
}

void giveKeyboardTo(QWidget* box) {
    if (!box || !box->isVisibleTo(box->window()) || !box->isEnabled() || box->hasFocus())
        return;
    const QScopedValueRollback moving(g_programMoves, true);
    box->setFocus(Qt::OtherFocusReason);
}

bool keyboardMovedByProgram() {
    return g_programMoves;
}

void typingStopped() {
    sheStopped();
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && desk->waiting(nullptr))
        desk->turnLater();
}

void messagesClosed() {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && desk->waiting(nullptr))
        desk->turnLater();
}

} // namespace ui
