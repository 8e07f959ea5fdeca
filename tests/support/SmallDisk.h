#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>

// A small file system of its own (a tmpfs of the given size in a temporary folder), to fill up: what a
// full disk does to a write. Only root may mount one; elsewhere mounted() is false and the test skips.
class SmallDisk {
  public:
    explicit SmallDisk(const QString& size) {
        m_mounted =
            m_dir.isValid() &&
            ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    QStringLiteral("size=%1,mode=0700").arg(size).toLatin1().constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString path() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
