#pragma once

// How the program waits for something outside it (the print service, a lock another program holds): the
// work that waits goes on a thread of its own, while the window's thread goes on turning its event loop, so
// the windows repaint and timers tick; the busy pointer and a line say what it waits for.

#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class QObject;
class QTimer;

namespace ui {

// Whether the caller is on the thread of a running window application, where a wait keeps the windows
// alive; elsewhere (no application, a thread of the program's own) work simply runs where it is called.
bool onWindowThread();

// One piece of work on a thread of its own, begun as the object is made. Once it has ended, `ended` runs on
// the thread that made the object, from its event loop, unless the object has gone first (its end then
// waits for the work to end, and nothing more runs); `ended` may let the object go. Made off a window
// application's thread, the work runs at once where it is made, and `ended` right after it.
class WorkThread {
  public:
    explicit WorkThread(std::function<void()> work, std::function<void()> ended = {});
    ~WorkThread();
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    bool hasEnded() const { return m_ended; }
    // Waits for the work to end and throws again what it threw.
    void finish();

  private:
    std::function<void()> m_onEnded;
    std::unique_ptr<QObject> m_alive; // the end is told only while it lives
    std::thread m_thread;
    std::atomic<bool> m_ended{false};
    std::exception_ptr m_failure;
};

// One piece of work on a thread of its own that nothing waits for: begun as the object is made. Once it has
// ended, `ended` runs on the thread that made the object, from its event loop, unless the object has gone
// first; gone first, the object lets the work end by itself, unseen: the work owns all it touches (what it
// captures), nothing of it reaches the program again, and the object's end waits for nothing. Made off a
// window application's thread, the work runs at once where it is made, and `ended` right after it.
class LooseWork {
  public:
    explicit LooseWork(std::function<void()> work, std::function<void()> ended = {});
    ~LooseWork();
    LooseWork(const LooseWork&) = delete;
    LooseWork& operator=(const LooseWork&) = delete;

  private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_told; // the end is told through it, while it lives
    std::function<void()> m_ended;
};

// Runs `work` on a thread of its own and waits for it, here, for at most `milliseconds`: true where it ended
// by then (what it wrote may be read). Where it has not, it is left to end by itself, unseen, as a LooseWork
// whose owner has gone: it owns all it touches.
bool endsWithin(std::function<void()> work, qint64 milliseconds);

// Runs `work` on a thread of its own and returns once it has ended, throwing again what it threw; meanwhile
// this thread turns its event loop (a window that opens meanwhile, such as a message, takes her input as
// usual). What she does on the windows that were open when the wait began is taken by none of them: without
// `refusal` it is let go without a word (nothing she does there could change what the work does); with it,
// each thing she does there (a click, a key, closing one of them: the close box, Alt+F4) is answered with the
// message `refusal`, one at a time, while the wait lasts. Off a window application's thread it runs here.
void whileWaiting(const std::function<void()>& work, const QString& refusal = {});

// The busy pointer, and the line saying what the program waits for given to `show` (none: the pointer
// alone), from `afterMs` on (0: at once: a wait that ends first shows neither), until the object goes: then
// the pointer goes and `show` is given an empty line. Nothing off a window application's thread.
class WaitSign {
  public:
    WaitSign(QString line, std::function<void(const QString&)> show, int afterMs);
    ~WaitSign();
    WaitSign(const WaitSign&) = delete;
    WaitSign& operator=(const WaitSign&) = delete;

  private:
    void appear();

    QString m_line;
    std::function<void(const QString&)> m_show;
    std::unique_ptr<QTimer> m_timer;
    bool m_shown = false;
};

} // namespace ui
