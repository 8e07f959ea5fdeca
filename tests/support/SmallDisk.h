#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
    // Takes every block the disk has left, in a file of that name; false when it cannot be written at all.
    bool fill(const QString& name = QStringLiteral("filler")) const {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        for (int size = 64 * 1024; size >= 1; size /= 2) {
            const QByteArray block(size, 'x');
            while (filler.write(block) == size && filler.flush()) {
            }
        }
        return true;
    }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString path() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// libcups's folder for temporary files, and the program's (TMPDIR), on a full disk while it lives. Any user
// may make a file there, as in /tmp, and none can write a byte into it; path() is for a process of another
// user's started meanwhile.
class FullTemporaryFolder {
  public:
    FullTemporaryFolder() : m_before(qgetenv("TMPDIR")) {
        if (!m_disk.mounted() || !m_disk.fill() ||
            ::chmod(QFile::encodeName(m_disk.path()).constData(), S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX) != 0)
            return;
        qputenv("TMPDIR", QFile::encodeName(m_disk.path()));
        m_made = true;
    }
    ~FullTemporaryFolder() {
        if (!m_made)
            return;
        if (m_before.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_before);
    }
    FullTemporaryFolder(const FullTemporaryFolder&) = delete;
    FullTemporaryFolder& operator=(const FullTemporaryFolder&) = delete;
    bool made() const { return m_made; }
    QString path() const { return m_disk.path(); }

  private:
    SmallDisk m_disk{QStringLiteral("1m")};
    QByteArray m_before;
    bool m_made = false;
};

// A limit on the size of every file the program writes, as a system can set one, while it lives: a write
// past it fails (the program catches the signal that would end it).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit small = m_before;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_before{};
};
