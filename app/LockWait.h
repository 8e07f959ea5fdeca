#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <functional>

// How long a backup or a restore waits, all told, for what another program holds (a file's lock, the
// database while it reads or writes it), and what the cashier sees meanwhile: the busy pointer and a line
// saying what it waits for, in the main window's status bar. Both go as soon as the wait is over. Nothing
// runs meanwhile (no events are handled), so nothing else reaches the database mid-work.
class LockWait {
  public:
    // Shows the line where the cashier sees it, at once; an empty line takes it away.
    using ShowLine = std::function<void(const QString&)>;
    LockWait(int boundMs, ShowLine showLine);
    ~LockWait();
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // Milliseconds left of the bound, 0 once it is spent.
    int remaining() const;
    // A wait for `what` goes on: the first call of a wait shows the pointer and the line.
    void waiting(const QString& what);
    // The wait is over (for now): the pointer and the line go.
    void over();

  private:
    QDeadlineTimer m_deadline;
    ShowLine m_showLine;
    QString m_shown;
};

// The bound of a backup's or a restore's waits for a lock another program holds, in milliseconds (ten
// seconds, as a writer holding the database is waited for); for tests, the bound in force before is
// returned.
int lockWaitLimit();
int setLockWaitLimit(int milliseconds);
