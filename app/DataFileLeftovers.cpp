#include "app/DataFileLeftovers.h"

#include "app/DataFileCheck.h"
#include "app/ModulePubvar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>

namespace {

// QTemporaryFile puts six letters in place of the six Xs.
const QString kRandomPart = QStringLiteral("[A-Za-z]{6}");
// The program's own infix: a name a cashier gives a backup (a.backup-latest, zw2006.db.restore-before)
// never has it, so the clean-up never takes a cashier's file.
const QString kInfix = QStringLiteral(".kestrova-");
// SQLite's files beside a copy while it is being written.
const QStringList kSideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
const QString kSidePattern = QStringLiteral("(-journal|-wal|-shm)?");

// A copy that another program's SQLite is writing or reading this moment (a backup or a restore of an
// earlier version, which left no locked note): the lock it holds keeps ours off.
bool inUse(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    sqlite3* db = nullptr;
    bool busy = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        busy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if (rc == SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return busy;
}

// The files of the folder whose whole name matches.
QStringList named(const QDir& folder, const QRegularExpression& name) {
    QStringList found;
    for (const QString& f : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.match(f).hasMatch())
            found << folder.filePath(f);
    return found;
}

std::function<void(QTemporaryFile&)> g_beforeLock;

// Takes the lock of an open file when it is free, or once another lets go of it within what is left of
// the wait (none: at once), showing meanwhile that it waits for `what`. It is the open file's: closing
// the file lets go of it, and so does the end of the program holding it, killed or not. Every program that
// opens the file sees it, wherever it was started from. `held` tells whether another held it all that
// time.
bool lockFile(const QFile& file, LockWait* wait = nullptr, const QString& what = {}, bool* held = nullptr) {
    bool locked = false;
    bool busy = false;
    // Done once it has the lock, or cannot have it for another reason than another's.
    const auto attempt = [&] {
        int rc = 0;
        do
            rc = ::flock(file.handle(), LOCK_EX | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        locked = rc == 0;
        busy = !locked && errno == EWOULDBLOCK;
        return !busy;
    };
    if (wait)
        wait->retry(what, 10, attempt);
    else
        attempt();
    if (!locked && held)
        *held = busy;
    return locked;
}

// The open file is still the file its name stands for: a clean-up may have removed it before its lock was
// taken.
bool stillNamed(const QFile& file) {
    struct stat held {};
    struct stat atName {};
    return ::fstat(file.handle(), &held) == 0 &&
           ::stat(QFile::encodeName(file.fileName()).constData(), &atName) == 0 &&
           held.st_dev == atName.st_dev && held.st_ino == atName.st_ino;
}

// Removes the files but those whose copy is in use (SQLite's files go with their copy); false when one
// was passed over for SQLite's lock. A copy whose own lock another holds is one that a backup or restore
// under way is making, in whatever copy of the program, started from wherever: it stays with its files,
// and so does one whose lock cannot be looked at (another user's). Otherwise the lock is held here while
// its files go, so that no one takes the copy up meanwhile. Only files about to go are opened with
// SQLite: that may play a journal back into the copy.
bool removeUnlessInUse(const QStringList& files) {
    bool passedOver = false;
    for (const QString& f : files) {
        QString copy = f;
        for (const QString& side : kSideFiles)
            if (copy.endsWith(side))
                copy.chop(side.size());
        QFile held(copy);
        if (held.open(QIODevice::ReadOnly) ? !lockFile(held) || !stillNamed(held) : QFileInfo::exists(copy))
            continue;
        if (inUse(copy))
            passedOver = true;
        else
            QFile::remove(f);
    }
    return !passedOver;
}

QString backupNoteTemplate() {
    return databasePath() + kInfix + QStringLiteral("backup-XXXXXX");
}

QStringList noteFiles() {
    const QFileInfo db(databasePath());
    return named(db.absoluteDir(),
                 QRegularExpression(QStringLiteral("^%1%2backup-%3$")
                                        .arg(QRegularExpression::escape(db.fileName()),
                                             QRegularExpression::escape(kInfix), kRandomPart)));
}

// What a note names: the folder, and the start of the names of the files made there, the whole name
// once the file is made (empty in the notes of earlier versions, which named the folder alone).
struct Note {
    QString folder;
    QString names;
};

// Each name in a note ends in a NUL: one read while the name is written is passed over, and the name
// before it still holds.
Note readNote(QFile& note) {
    const QList<QByteArray> parts = note.readAll().split('\0');
    Note n{QString::fromUtf8(parts[0]), {}};
    for (qsizetype i = 1; i + 1 < parts.size(); ++i)
        if (!parts[i].isEmpty())
            n.names = QString::fromUtf8(parts[i]);
    return n;
}

// The notes of the backups and restores under way in every copy of the program: those whose lock another
// holds. `except` is a note this program holds itself while it clears up after it.
QList<Note> underWay(const QString& except = {}) {
    QList<Note> running;
    for (const QString& path : noteFiles()) {
        if (path == except)
            continue;
        QFile note(path);
        // A note gone, or one no program holds (closing it lets go of the lock again).
        if (!note.open(QIODevice::ReadOnly) || lockFile(note))
            continue;
        running << readNote(note);
    }
    return running;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Removes the files found, but those a backup or restore under way makes and those in use; false when
// one in use stays. The notes are read after the files were listed: a note is locked and written before
// the first of its files exists, so every listed file of a running backup or restore has its note read.
bool removeLeftBehind(const QStringList& found, const QString& except = {}) {
    if (found.isEmpty())
        return true;
    const QList<Note> running = underWay(except);
    QStringList left;
    for (const QString& f : found) {
        const QFileInfo file(f);
        const bool made = std::any_of(running.cbegin(), running.cend(), [&file](const Note& n) {
            return !n.names.isEmpty() && file.fileName().startsWith(n.names) &&
                   sameFolder(file.absolutePath(), n.folder);
        });
        if (!made)
            left << f;
    }
    return removeUnlessInUse(left);
}

QRegularExpression partName() {
    return QRegularExpression(
        QStringLiteral("^.+%1part-%2%3$").arg(QRegularExpression::escape(kInfix), kRandomPart, kSidePattern));
}

} // namespace

QString restoreCopyTemplate() {
    return databasePath() + kInfix + QStringLiteral("restore-XXXXXX");
}

QString backupPartTemplate(const QString& target) {
    return target + kInfix + QStringLiteral("part-XXXXXX");
}

void removeRestoreLeftovers() {
    const QFileInfo db(databasePath());
    const QRegularExpression name(QStringLiteral("^%1%2restore-%3%4$")
                                      .arg(QRegularExpression::escape(db.fileName()),
                                           QRegularExpression::escape(kInfix), kRandomPart, kSidePattern));
    const QStringList found = named(db.absoluteDir(), name);
    if (!found.isEmpty() && isIntactDatabase(db.absoluteFilePath()))
        removeLeftBehind(found);
}

bool removeBackupLeftovers(const QString& folder) {
    return removeLeftBehind(named(QDir(folder), partName()));
}

std::unique_ptr<QTemporaryFile> madeUnderLock(const QString& fileTemplate, bool* held, LockWait* wait,
                                              int* openError) {
    if (held)
        *held = false;
    if (openError)
        *openError = 0;
    // A clean-up may take a file in the instant between its making and its lock and remove it as one left
    // behind; another is made then. Its lock is waited for a while, never without end: what holds it may
    // be another program that keeps it.
    LockWait own(lockWaitLimit(), {});
    if (!wait)
        wait = &own;
    const QString what = QStringLiteral("正在等待其它程序放开临时文件（%1）……")
                             .arg(QDir::toNativeSeparators(QFileInfo(fileTemplate).absolutePath()));
    for (int tries = 0; tries < 10; ++tries) {
        auto file = std::make_unique<QTemporaryFile>(fileTemplate);
        errno = 0;
        if (!file->open()) {
            if (openError)
                *openError = errno;
            return nullptr;
        }
        if (g_beforeLock)
            g_beforeLock(*file);
        // Locked before it is asked its name: Qt may make it nameless until then, so that no clean-up
        // ever finds it unlocked.
        bool busy = false;
        if (!lockFile(*file, wait, what, &busy)) {
            // Removed only while the name is still its own; a clean-up holding it removes it itself.
            file->setAutoRemove(!file->fileName().isEmpty() && stillNamed(*file));
            if (held)
                *held = busy;
            return nullptr;
        }
        if (file->fileName().isEmpty())
            return nullptr;
        if (stillNamed(*file))
            return file;
        file->setAutoRemove(false); // the name is no longer its own
    }
    return nullptr;
}

QString heldByAnotherMessage() {
    return QStringLiteral("刚建立的临时文件被其它程序占用，请稍后再试。");
}

void setBeforeLockHook(std::function<void(QTemporaryFile&)> hook) {
    g_beforeLock = std::move(hook);
}

std::unique_ptr<QTemporaryFile> noteUnderWay(const QString& fileTemplate, LockWait* wait) {
    const QFileInfo files(fileTemplate);
    QString names = files.fileName();
    names.chop(6); // the Xs
    const QByteArray text = files.absolutePath().toUtf8() + '\0' + names.toUtf8() + '\0';
    auto note = madeUnderLock(backupNoteTemplate(), nullptr, wait);
    if (!note || note->write(text) != text.size() || !note->flush())
        return nullptr;
    return note;
}

void noteFileMade(QTemporaryFile* note, const QString& file) {
    if (!note)
        return;
    note->write(QFileInfo(file).fileName().toUtf8() + '\0');
    note->flush();
}

void removeInterruptedBackups() {
    for (const QString& path : noteFiles()) {
        QFile note(path);
        // A locked note is a backup or restore under way in another copy of the program.
        if (!note.open(QIODevice::ReadOnly) || !lockFile(note) || !stillNamed(note))
            continue;
        const Note n = readNote(note);
        // A folder out of reach (a drive not there today), or one where a part in use stays, is looked at
        // again at the next start.
        if (n.folder.isEmpty() ||
            (QFileInfo(n.folder).isDir() && removeLeftBehind(named(QDir(n.folder), partName()), path)))
            QFile::remove(path);
    }
}
