#include "platform/print/ServiceWait.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <cups/cups.h>
#include <exception>
#include <thread>

namespace print {

namespace {

std::atomic<int> g_limit{kServiceWaitMs};
std::function<void(const QString&)> g_waitLine;

// What this thread's print calls reach, carried to the thread that does the work: libcups keeps them per
// thread.
struct ServiceSettings {
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    QByteArray user;

    static ServiceSettings ofThisThread() { return {cupsServer(), ippPort(), cupsEncryption(), cupsUser()}; }
    void apply() const {
        cupsSetServer(server.constData());
        ippSetPort(port);
        cupsSetEncryption(encryption);
        cupsSetUser(user.constData());
    }
};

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

// Her input to the windows open when the wait began is not taken while it lasts: nothing she does there
// changes what is being printed or starts anything, and nothing of it is left over for afterwards.
class InputHeld : public QObject {
  public:
    InputHeld() {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            m_windows.insert(w);
        for (QWidget* w : QApplication::topLevelWidgets())
            m_widgets.insert(w);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHeld() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!isInput(e->type()))
            return false;
        if (auto* w = qobject_cast<QWidget*>(o))
            return m_widgets.contains(w->window());
        auto* window = qobject_cast<QWindow*>(o);
        while (window && window->parent())
            window = window->parent();
        return window && m_windows.contains(window);
    }

  private:
    QSet<QWindow*> m_windows;
    QSet<QWidget*> m_widgets;
};

// The busy pointer and the line, shown once the wait has lasted a moment (a print the service answers at once
// shows neither), taken away when it ends.
class WaitShown {
  public:
    WaitShown() {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { show(); });
        m_timer.start(250);
    }
    ~WaitShown() {
        if (!m_shown)
            return;
        QGuiApplication::restoreOverrideCursor();
        if (g_waitLine)
            g_waitLine(QString());
    }

  private:
    void show() {
        m_shown = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (g_waitLine)
            g_waitLine(QStringLiteral("正在等待打印服务回答……"));
    }
    QTimer m_timer;
    bool m_shown = false;
};

} // namespace

int serviceWaitLimit() {
    return g_limit;
}

int setServiceWaitLimit(int milliseconds) {
    return g_limit.exchange(milliseconds);
}

void setWaitLine(std::function<void(const QString&)> show) {
    g_waitLine = std::move(show);
}

void whileServiceAnswers(const std::function<void()>& work) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        work();
        return;
    }
    const ServiceSettings settings = ServiceSettings::ofThisThread();
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        settings.apply();
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // Posted to the loop: dropped with it where the loop never ran.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        const InputHeld held;
        const WaitShown shown;
        if (!done)
            loop.exec();
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace print
