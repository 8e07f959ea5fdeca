#include "app/DataFileLeftovers.h"

#include "app/DataFileCheck.h"
#include "app/ModulePubvar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// QTemporaryFile puts six letters in place of the six Xs.
const QString kRandomPart = QStringLiteral("[A-Za-z]{6}");
const QString kJournal = QStringLiteral("-journal"); // SQLite's, while a copy is being written

// Empty, or beginning as an SQLite database does: what a copy of the database is at any moment of its
// writing.
bool startsAsDatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QByteArray("SQLite format 3", 16).startsWith(file.read(16));
}

// The files of the folder whose whole name matches, and that are copies the program wrote (a journal
// goes with its copy).
QStringList leftovers(const QDir& folder, const QRegularExpression& name) {
    QStringList found;
    for (const QString& f : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.match(f).hasMatch())
            continue;
        const QString copy = f.endsWith(kJournal) ? f.chopped(kJournal.size()) : f;
        if (!QFileInfo::exists(folder.filePath(copy)) || startsAsDatabase(folder.filePath(copy)))
            found << folder.filePath(f);
    }
    return found;
}

void removeAll(const QStringList& files) {
    for (const QString& f : files)
        QFile::remove(f);
}

} // namespace

QString restoreCopyTemplate() {
    return databasePath() + QStringLiteral(".restore-XXXXXX");
}

QString restoreSavedPath() {
    return databasePath() + QStringLiteral(".restore-old");
}

QString backupPartTemplate(const QString& target) {
    return target + QStringLiteral(".backup-XXXXXX");
}

void removeRestoreLeftovers() {
    const QFileInfo db(databasePath());
    const QRegularExpression name(QStringLiteral("^%1\\.restore-(old|%2(%3)?)$")
                                      .arg(QRegularExpression::escape(db.fileName()), kRandomPart, kJournal));
    const QStringList found = leftovers(db.absoluteDir(), name);
    if (!found.isEmpty() && isIntactDatabase(db.absoluteFilePath()))
        removeAll(found);
}

void removeBackupLeftovers(const QString& folder) {
    const QRegularExpression name(QStringLiteral("^.+\\.backup-%1(%2)?$").arg(kRandomPart, kJournal));
    removeAll(leftovers(QDir(folder), name));
}
