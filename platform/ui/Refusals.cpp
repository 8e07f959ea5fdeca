#include "platform/ui/Refusals.h"

#include "platform/ui/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>
#include <vector>

namespace ui {

namespace {

int g_typingPause = -1; // the desktop's keyboard input interval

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

    void add(QWidget* box, const QString& text, const QString& caption, std::function<void()> told) {
        for (Refusal& r : m_waiting)
            if (r.box == box && r.text == text) {
                r.told.push_back(std::move(told));
                return;
            }
        // The first refusal of an event is the one told; a print stops at it, and what else the event
        // made boxes refuse is no second message.
        if (m_eventHadOne && waiting(nullptr))
            return;
        m_waiting.push_back({box, text, caption, {std::move(told)}, box->window()->isVisible(), false});
        m_eventHadOne = true;
        QTimer::singleShot(0, this, [this] {
            m_eventHadOne = false;
            tellNext();
        });
    }

    bool waiting(const QWidget* box) const {
        for (const Refusal& r : m_waiting)
            if (r.box && (!box || r.box == box))
                return true;
        return false;
    }

    bool waitingIn(const QWidget* window) const {
        for (const Refusal& r : m_waiting)
            if (r.box && r.box->window() == window)
                return true;
        return false;
    }

    void holdTyping(const QWidget* box) {
        for (Refusal& r : m_waiting)
            if (r.box == box)
                r.holdsTyping = true;
    }

    // Tells the first refusal waiting, when nothing stands in its way; else it is tried again when that
    // is over.
    void tellNext() {
        // Nothing is told of a box that is gone, or whose window closed meanwhile.
        while (!m_waiting.empty() &&
               (!m_waiting.front().box ||
                (m_waiting.front().windowShown && !m_waiting.front().box->window()->isVisible())))
            m_waiting.pop_front();
        if (m_waiting.empty() || m_telling || messageOpen())
            return;
        if (m_lastKey.isValid() && m_lastKey.elapsed() < typingPause()) {
            m_pause.start(int(typingPause() - m_lastKey.elapsed()));
            return;
        }
        Refusal r = std::move(m_waiting.front());
        m_waiting.pop_front();
        {
            const QScopedValueRollback telling(m_telling, true);
            messages().show(r.text, r.caption.isEmpty() ? messageCaption() : r.caption, Buttons::Ok,
                            Icon::None);
            // The message had the focus while it was open.
            if (r.box && r.box->isVisibleTo(r.box->window()) && r.box->isEnabled())
                r.box->setFocus(Qt::OtherFocusReason);
        }
        for (const std::function<void()>& f : r.told)
            if (f && r.box)
                f();
        if (!m_waiting.empty())
            turnLater();
    }

    bool telling() const { return m_telling; }

    void turnLater() {
        QTimer::singleShot(0, this, [this] { tellNext(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // What the cashier types: keys, and the text or letters of an input method.
        const bool key = e->type() == QEvent::KeyPress;
        const bool given =
            e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(e)->commitString().isEmpty();
        if (key || given ||
            (e->type() == QEvent::InputMethod &&
             !static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty()))
            m_lastKey.start();
        if ((key && typesText(static_cast<QKeyEvent*>(e))) || given)
            if (auto* w = qobject_cast<QWidget*>(watched); w && holdsTyping(w)) {
                e->accept();
                messages().beep();
                return true;
            }
        return false;
    }

  private:
    static bool typesText(const QKeyEvent* k) {
        return !k->text().isEmpty() && k->text().front().isPrint() &&
               !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    bool holdsTyping(const QWidget* w) const {
        for (const Refusal& r : m_waiting)
            if (r.holdsTyping && r.box && (r.box == w || r.box->isAncestorOf(w)))
                return true;
        return false;
    }

    RefusalDesk() {
        m_pause.setSingleShot(true);
        connect(&m_pause, &QTimer::timeout, this, [this] { tellNext(); });
    }

    struct Refusal {
        QPointer<QWidget> box;
        QString text;
        QString caption;
        std::vector<std::function<void()>> told;
        bool windowShown;         // the box's window was on the screen when it refused
        bool holdsTyping = false; // what the box is given is refused until this is told
    };
    std::deque<Refusal> m_waiting;
    bool m_eventHadOne = false; // a refusal came in since the event loop last turned
    bool m_telling = false;
    QElapsedTimer m_lastKey; // since the cashier last typed
    QTimer m_pause;          // until she has stopped typing
};

void makeDesk() {
    RefusalDesk::instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(makeDesk)

void sayWhy(QWidget* box, const QString& text, const QString& caption, std::function<void()> told) {
    if (RefusalDesk* desk = RefusalDesk::instance(); desk && box)
        desk->add(box, text, caption, std::move(told));
}

bool refusalWaiting(const QWidget* box) {
    const RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && desk->waiting(box);
}

bool refusalWaitingIn(const QWidget* window) {
    const RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && window && desk->waitingIn(window);
}

void holdTyping(QWidget* box) {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && box)
        desk->holdTyping(box);
}

bool tellingRefusal() {
    const RefusalDesk* desk = RefusalDesk::instance(false);
    return desk && desk->telling();
}

void setTypingPause(int ms) {
    g_typingPause = ms;
}

int typingPause() {
    return g_typingPause >= 0 ? g_typingPause : QGuiApplication::styleHints()->keyboardInputInterval();
}

void messagesClosed() {
    if (RefusalDesk* desk = RefusalDesk::instance(false); desk && desk->waiting(nullptr))
        desk->turnLater();
}

} // namespace ui
