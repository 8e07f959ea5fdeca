#include "platform/shell/Shell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

// The program lets a write past the file size limit fail instead of ending it; a program it starts (the
// calculator, the desktop's opener of a help page or a sheet) is another program and begins with that
// signal as the system sets it, not ignored.
TEST(Shell, AProgramItStartsDoesNotIgnoreTheFileSizeSignal) {
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe"));
    const QString status = dir.filePath(QStringLiteral("status"));
    {
        QFile f(probe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral("#!/bin/sh\ngrep '^SigIgn:' /proc/self/status > '%1.part' && mv '%1.part' '%1'\n")
                .arg(status)
                .toUtf8());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    shell::DesktopShell desktop;
    ASSERT_TRUE(desktop.startFirst({probe}));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(status) && t.elapsed() < 10000)
        QThread::msleep(20);
    QFile f(status);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the program did not run";
    bool ok = false;
    const quint64 ignored = f.readAll().mid(QByteArray("SigIgn:").size()).trimmed().toULongLong(&ok, 16);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ignored & (quint64(1) << (SIGXFSZ - 1)), 0u);
}
