#include "app/LockWait.h"

#include <QCursor>
#include <QGuiApplication>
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

LockWait::LockWait(int boundMs, ShowLine showLine) : m_deadline(boundMs), m_showLine(std::move(showLine)) {}

LockWait::~LockWait() {
    over();
}

int LockWait::remaining() const {
    return int(qMax<qint64>(0, m_deadline.remainingTime()));
}

void LockWait::waiting(const QString& what) {
    if (m_shown == what)
        return;
    if (m_shown.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_shown = what;
    if (m_showLine)
        m_showLine(what);
}

void LockWait::over() {
    if (m_shown.isEmpty())
        return;
    m_shown.clear();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    if (m_showLine)
        m_showLine(QString());
}
