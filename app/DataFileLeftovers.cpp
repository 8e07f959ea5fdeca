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
// The program's own infix: a name a cashier gives a backup (a.backup-latest, zw2006.db.restore-before)
// never has it, so the clean-up never takes a cashier's file.
const QString kInfix = QStringLiteral(".kestrova-");
// SQLite's files beside a copy while it is being written.
const QStringList kSideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
const QString kSidePattern = QStringLiteral("(-journal|-wal|-shm)?");

// Empty, or beginning as an SQLite database does: what a copy of the database is at any moment of its
// writing.
bool startsAsDatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QByteArray("SQLite format 3", 16).startsWith(file.read(16));
}

// The files of the folder whose whole name matches, and that are copies the program wrote (SQLite's
// files go with their copy).
QStringList leftovers(const QDir& folder, const QRegularExpression& name) {
    QStringList found;
    for (const QString& f : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.match(f).hasMatch())
            continue;
        QString copy = f;
        for (const QString& side : kSideFiles)
            if (copy.endsWith(side))
                copy.chop(side.size());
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
    const QStringList found = leftovers(db.absoluteDir(), name);
    if (!found.isEmpty() && isIntactDatabase(db.absoluteFilePath()))
        removeAll(found);
}

void removeBackupLeftovers(const QString& folder) {
    const QRegularExpression name(
        QStringLiteral("^.+%1part-%2%3$").arg(QRegularExpression::escape(kInfix), kRandomPart, kSidePattern));
    removeAll(leftovers(QDir(folder), name));
}
