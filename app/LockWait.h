#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <functional>

// How long a backup or a restore waits, all told, for what another program holds (a file's lock, the
// database while it reads or writes it), and how it waits: as the program waits for anything outside it
// (platform/ui/Waiting.h), each try after the first on a thread of its own while the windows repaint, with
// the busy pointer and a line saying what it waits for in the main window's status bar; both go as soon as
// the wait is over. Nothing else happens meanwhile: what the cashier does on the program's windows is taken
// by none of them and answered with the wait's refusal, so nothing else reaches the database mid-work.
class LockWait {
  public:
    // Shows the line where the cashier sees it, at once; an empty line takes it away.
    using ShowLine = std::function<void(const QString&)>;
    // `refusal`: what she is told of what she does meanwhile (none: nothing is said, and nothing taken).
    LockWait(int boundMs, ShowLine showLine, QString refusal = {});
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // Milliseconds left of the bound, 0 once it is spent.
    int remaining() const;
    // Tries `attempt` until it is done (it returns true) or the bound is spent, `stepMs` between the tries:
    // the first here and at once; the others, where another program holds what it needs, on a thread of
    // their own while the program waits as told above for `what`. `attempt` must then use nothing this
    // thread uses meanwhile (its own file, a SQLite connection of the work's). True once it is done.
    bool retry(const QString& what, int stepMs, const std::function<bool()>& attempt);

  private:
    QDeadlineTimer m_deadline;
    ShowLine m_showLine;
    QString m_refusal;
};

// The bound of a backup's or a restore's waits for a lock another program holds, in milliseconds (ten
// seconds, as a writer holding the database is waited for); for tests, the bound in force before is
// returned.
int lockWaitLimit();
int setLockWaitLimit(int milliseconds);
