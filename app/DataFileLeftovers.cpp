#include "app/DataFileLeftovers.h"

#include "app/DataFileCheck.h"
#include "app/ModulePubvar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

// QTemporaryFile puts six letters in place of the six Xs.
const QString kRandomPart = QStringLiteral("[A-Za-z]{6}");
// The program's own infix: a name a cashier gives a backup (a.backup-latest, zw2006.db.restore-before)
// never has it, so the clean-up never takes a cashier's file.
const QString kInfix = QStringLiteral(".kestrova-");
// SQLite's files beside a copy while it is being written.
const QStringList kSideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
const QString kSidePattern = QStringLiteral("(-journal|-wal|-shm)?");

// A copy that another program's SQLite is writing or reading this moment (a backup or a restore under
// way in a second copy of the program): the lock it holds keeps ours off.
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
        removeUnlessInUse(found);
}

bool removeBackupLeftovers(const QString& folder) {
    const QRegularExpression name(
        QStringLiteral("^.+%1part-%2%3$").arg(QRegularExpression::escape(kInfix), kRandomPart, kSidePattern));
    return removeUnlessInUse(named(QDir(folder), name));
}

std::unique_ptr<QTemporaryFile> noteBackupFolder(const QString& folder) {
    auto note = std::make_unique<QTemporaryFile>(backupNoteTemplate());
    // Asking its name puts the file in the folder: Qt may make it nameless until then.
    if (!note->open() || note->fileName().isEmpty() ||
        note->write(QDir(folder).absolutePath().toUtf8()) < 0 || !note->flush())
        return nullptr;
    note->close();
    return note;
}

void removeInterruptedBackups() {
    const QFileInfo db(databasePath());
    const QRegularExpression name(
        QStringLiteral("^%1%2backup-%3$")
            .arg(QRegularExpression::escape(db.fileName()), QRegularExpression::escape(kInfix), kRandomPart));
    const QDir lib = db.absoluteDir();
    for (const QString& n : lib.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.match(n).hasMatch())
            continue;
        QFile note(lib.filePath(n));
        if (!note.open(QIODevice::ReadOnly))
            continue;
        const QString folder = QString::fromUtf8(note.readAll());
        note.close();
        // A folder out of reach (a drive not there today) is looked at again at the next start; a part
        // still in use is a backup under way in another copy of the program, whose note it removes.
        if (folder.isEmpty() || (QFileInfo(folder).isDir() && removeBackupLeftovers(folder)))
            note.remove();
    }
}
