#include "platform/shell/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

namespace {
DesktopShell g_desktop;
Shell* g_current = nullptr;
} // namespace

Shell& shell() {
    return g_current ? *g_current : g_desktop;
}
void setShell(Shell* s) {
    g_current = s;
}

bool DesktopShell::openUrl(const QString& u) {
    const QUrl url = QFileInfo::exists(u) ? QUrl::fromLocalFile(QFileInfo(u).absoluteFilePath()) : QUrl(u);
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::startFirst(const QStringList& programs) {
    for (const QString& p : programs) {
        const QString exe = QStandardPaths::findExecutable(p);
        if (!exe.isEmpty() && QProcess::startDetached(exe, {}))
            return true;
    }
    return false;
}

} // namespace shell
