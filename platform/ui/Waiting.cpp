#include "platform/ui/Waiting.h"

#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace ui {

namespace {

bool isInput(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Her input to the windows open when the wait began is taken by none of them while it lasts, so nothing she
// does there changes what the work does or starts anything, and nothing of it is left over for afterwards.
// With a refusal, what she has done there (let go of a click, pressed a key, asked a window to close) is
// answered with it, once the event is over, and only while the wait lasts; one answer at a time.
class InputHeld : public QObject {
  public:
    explicit InputHeld(QString refusal) : m_refusal(std::move(refusal)) {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            m_windows.insert(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            m_widgets.insert(w);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHeld() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::Close) {
            // The close box, Alt+F4 or a close from the desktop: the window stays.
            if (m_refusal.isEmpty() || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow() ||
                !m_widgets.contains(static_cast<QWidget*>(o)))
                return false;
            e->ignore();
            refuse();
            return true;
        }
        if (!isInput(t) || !held(o))
            return false;
        // The key is the window's own, so no shortcut of the program takes it either.
        if (t == QEvent::ShortcutOverride)
            e->accept();
        if (m_refusal.isEmpty())
            return true;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            m_pressed = true;
        if (t == QEvent::MouseButtonRelease && std::exchange(m_pressed, false))
            refuse();
        if (t == QEvent::KeyPress) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            if (!k->isAutoRepeat() && !isModifierKey(k->key()))
                refuse();
        }
        return true;
    }

  private:
    bool held(QObject* o) const {
        if (auto* w = qobject_cast<QWidget*>(o))
            return m_widgets.contains(w->window());
        auto* window = qobject_cast<QWindow*>(o);
        while (window && window->parent())
            window = window->parent();
        return window && m_windows.contains(window);
    }
    // Told from the event loop, outside the event that asked for it; dropped with the wait.
    void refuse() {
        if (m_refusing)
            return;
        m_refusing = true;
        QTimer::singleShot(0, this, [this] {
            messages().show(m_refusal, messageCaption(), Buttons::Ok, Icon::None);
            m_refusing = false;
        });
    }

    QString m_refusal;
    QSet<QWindow*> m_windows;
    QSet<QWidget*> m_widgets;
    bool m_pressed = false;
    bool m_refusing = false;
};

} // namespace

bool onWindowThread() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

WorkThread::WorkThread(std::function<void()> work, std::function<void()> ended)
    : m_onEnded(std::move(ended)) {
    if (!onWindowThread()) {
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_ended = true;
        if (m_onEnded)
            m_onEnded();
        return;
    }
    m_alive = std::make_unique<QObject>();
    // Run from the event loop; the object may have gone by then, or go in `ended`.
    std::function<void()> tell = [this, alive = QPointer<QObject>(m_alive.get())] {
        if (!alive || !m_onEnded)
            return;
        const std::function<void()> ended = m_onEnded;
        ended();
    };
    m_thread = std::thread([this, work = std::move(work), tell = std::move(tell)] {
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_ended = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), tell, Qt::QueuedConnection);
    });
}

WorkThread::~WorkThread() {
    if (m_thread.joinable())
        m_thread.join();
    m_alive.reset();
}

void WorkThread::finish() {
    if (m_thread.joinable())
        m_thread.join();
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

struct LooseWork::Shared {
    std::mutex lock;
    QObject* told = nullptr; // the owner's, while it lives
};

LooseWork::LooseWork(std::function<void()> work, std::function<void()> ended) : m_ended(std::move(ended)) {
    if (!onWindowThread()) {
        try {
            work();
        } catch (...) {
        }
        if (m_ended)
            m_ended();
        return;
    }
    m_shared = std::make_shared<Shared>();
    m_told = std::make_unique<QObject>();
    m_shared->told = m_told.get();
    std::thread([shared = m_shared, work = std::move(work), this] {
        try {
            work();
        } catch (...) {
        }
        // Told only while the owner lives; the owner's end takes the lock before it lets go.
        const std::lock_guard hold(shared->lock);
        if (shared->told)
            QMetaObject::invokeMethod(
                shared->told,
                [this] {
                    const std::function<void()> ended = m_ended;
                    if (ended)
                        ended();
                },
                Qt::QueuedConnection);
    }).detach();
}

LooseWork::~LooseWork() {
    if (m_shared) {
        const std::lock_guard hold(m_shared->lock);
        m_shared->told = nullptr;
    }
    // An end told meanwhile goes with it, untold.
    m_told.reset();
}

bool endsWithin(std::function<void()> work, qint64 milliseconds) {
    struct Shared {
        std::mutex lock;
        std::condition_variable over;
        bool ended = false;
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)] {
        try {
            work();
        } catch (...) {
        }
        {
            const std::lock_guard hold(shared->lock);
            shared->ended = true;
        }
        shared->over.notify_all();
    }).detach();
    std::unique_lock hold(shared->lock);
    return shared->over.wait_for(hold, std::chrono::milliseconds(qMax<qint64>(0, milliseconds)),
                                 [&] { return shared->ended; });
}

void whileWaiting(const std::function<void()>& work, const QString& refusal) {
    if (!onWindowThread()) {
        work();
        return;
    }
    QEventLoop loop;
    WorkThread thread(work, [&loop] { loop.quit(); });
    {
        const InputHeld held(refusal);
        if (!thread.hasEnded())
            loop.exec();
    }
    thread.finish();
}

WaitSign::WaitSign(QString line, std::function<void(const QString&)> show, int afterMs)
    : m_line(std::move(line)), m_show(std::move(show)) {
    if (!onWindowThread())
        return;
    if (afterMs <= 0) {
        appear();
        return;
    }
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { appear(); });
    m_timer->start(afterMs);
}

WaitSign::~WaitSign() {
    m_timer.reset();
    if (!m_shown)
        return;
    QGuiApplication::restoreOverrideCursor();
    if (m_show)
        m_show(QString());
}

void WaitSign::appear() {
    m_shown = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_show)
        m_show(m_line);
}

} // namespace ui
