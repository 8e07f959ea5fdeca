#include "platform/ui/boxes/Refusals.h"

#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The refusals still to be told. One for the application, which owns it.
class RefusalDesk : public QObject {
  public:
    static RefusalDesk* instance(bool make = true) { return partOf<RefusalDesk>(Hearing::HeldTyping, make); }

    RefusalDesk() {
        m_again.setSingleShot(true);
        connect(&m_again, &QTimer::timeout, this, [this] { tellNext(); });
    }

    void add(QWidget* box, const QString& text, const QString& caption, std::function<void()> told,
             std::function<bool()> stillTrue) {
        Refusal r{box, text, caption, {}, std::move(stillTrue), box->window()->isVisible()};
        r.told.push_back(std::move(told));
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

    // Tells the first refusal waiting that still stands, when the program may take the keyboard; else it is
    // tried again when it may.
    void tellNext() {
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

    // What is given to a box whose refusal holds its typing is refused with a beep.
    bool heard(QObject* watched, QEvent* e) {
        if (m_waiting.empty())
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !gives(e) || !holdsTyping(w))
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
    };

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
            messages().show(r.text, r.caption.isEmpty() ? messageCaption() : r.caption, Buttons::Ok, Icon::None);
            // The message had the focus while it was open.
            if (r.box && r.box->isVisibleTo(r.box->window()) && r.box->isEnabled())
                r.box->setFocus(Qt::OtherFocusReason);
        }
        for (const std::function<void()>& f : r.told)
            if (f && r.box)
                f();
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
