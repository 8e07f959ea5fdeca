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

// Removes the files but those whose copy is in use (SQLite's files go with their copy); false when one
// was passed over for that. Only files about to go are looked at this way: opening a copy with SQLite
// may play its journal back into it.
bool removeUnlessInUse(const QStringList& files) {
    bool passedOver = false;
    for (const QString& f : files) {
        QString copy = f;
        for (const QString& side : kSideFiles)
            if (copy.endsWith(side))
                copy.chop(side.size());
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

// Takes the lock of an open note, waiting for it or only when it is free. It is the open file's: closing
// the file lets go of it, and so does the end of the program holding it, killed or not.
bool lockNote(const QFile& note, bool wait) {
    int rc = 0;
    do
        rc = ::flock(note.handle(), LOCK_EX | (wait ? 0 : LOCK_NB));
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The open note is still the file its name stands for: a clean-up may have removed it before its lock was
// taken.
bool stillNamed(const QFile& note) {
    struct stat held {};
    struct stat atName {};
    return ::fstat(note.handle(), &held) == 0 &&
           ::stat(QFile::encodeName(note.fileName()).constData(), &atName) == 0 &&
           held.st_dev == atName.st_dev && held.st_ino == atName.st_ino;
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
        if (!note.open(QIODevice::ReadOnly) || lockNote(note, false))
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

std::unique_ptr<QTemporaryFile> noteUnderWay(const QString& fileTemplate) {
    const QFileInfo files(fileTemplate);
    QString names = files.fileName();
    names.chop(6); // the Xs
    const QByteArray text = files.absolutePath().toUtf8() + '\0' + names.toUtf8() + '\0';
    // A start's clean-up may take a note in the instant between its making and its lock and remove it as
    // one left behind; another is made then.
    for (int tries = 0; tries < 10; ++tries) {
        auto note = std::make_unique<QTemporaryFile>(backupNoteTemplate());
        // Asking its name puts the file in the folder: Qt may make it nameless until then.
        if (!note->open() || note->fileName().isEmpty() || !lockNote(*note, true))
            return nullptr;
        if (!stillNamed(*note))
            continue;
        if (note->write(text) != text.size() || !note->flush())
            return nullptr;
        return note;
    }
    return nullptr;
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
        if (!note.open(QIODevice::ReadOnly) || !lockNote(note, false) || !stillNamed(note))
            continue;
        const Note n = readNote(note);
        // A folder out of reach (a drive not there today), or one where a part in use stays, is looked at
        // again at the next start.
        if (n.folder.isEmpty() ||
            (QFileInfo(n.folder).isDir() && removeLeftBehind(named(QDir(n.folder), partName()), path)))
            QFile::remove(path);
    }
}
