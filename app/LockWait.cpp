/*
 * Keeps one deadline for all retries made through the same object, trying first on the calling
 * thread and then repeatedly inside ui::whileWaiting.
 */
#include "app/LockWait.h"

#include "platform/ui/Waiting.h"

#include <QThread>
#include <utility>

namespace {
int g_lockWaitMs = 10000;
}

int lockWaitLimit() {
    return g_lockWaitMs;
}

int setLockWaitLimit(int milliseconds) {
    return std::exchange(g_lockWaitMs, milliseconds);
}

LockWait::LockWait(int boundMs, ShowLine showLine, QString refusal)
    : m_deadline(boundMs), m_showLine(std::move(showLine)), m_refusal(std::move(refusal)) {}

int LockWait::remaining() const {
    return int(qMax<qint64>(0, m_deadline.remainingTime()));
}

bool LockWait::retry(const QString& what, int stepMs, const std::function<bool()>& attempt) {
    if (attempt())
        return true;
    if (remaining() == 0)
        return false;
    // It waits from now: the sign at once.
    const ui::WaitSign sign(what, m_showLine, 0);
    bool done = false;
    ui::whileWaiting(
        [&] {
            // Sleeps first, as a try has just failed. The time is checked after each try, so the
            // wait may pass the bound by one sleep and one try.
            do
                QThread::msleep(stepMs);
            while (!(done = attempt()) && remaining() > 0);
        },
        m_refusal);
    return done;
}
