#include "app/DatabaseBackup.h"

#include "app/DataFileCheck.h"
#include "app/DataFileLeftovers.h"
#include "app/DatabaseBuilder.h"
#include "app/ModulePubvar.h"
#include "platform/ui/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>

namespace {

// Copies a file into an open file, from its start.
bool copyInto(const QString& from, QFile& out) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || !out.resize(0))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.flush();
}

bool copyFile(const QString& from, const QString& to) {
    QFile out(to);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && copyInto(from, out);
}

// Puts a complete file in the place of another in one step (the other, if any, is replaced).
bool replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    return !ec;
}

void closeConnection() {
    if (pub().Conn && pub().Conn->isOpen())
        pub().Conn->close();
    pub().Conn.reset();
}

bool reopenConnection() {
    if (pub().Conn && pub().Conn->isOpen())
        return true;
    pub().Conn = openConnection();
    return pub().Conn != nullptr;
}

void say(const QString& text) {
    ui::messages().show(text, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
}

// Brings a database of an older version up to today's schema with the build's own upgrade: what it
// lacks is added in one transaction, no row is changed. A database of today's version is left as it is.
bool upgradeToToday(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const BuildInputs today = shippedBuildInputs();
    QStringList added;
    QString error;
    const bool upgraded = upgradeDatabase(db, today, &added, &error);
    const bool closed = sqlite3_close(db) == SQLITE_OK;
    return upgraded && closed && verifyDatabase(path, today).ok;
}

// Puts a database file that no one else has open in rollback-journal mode, the program's own: a file in
// WAL mode (as another SQLite tool may leave it) would keep the program in WAL mode and leave -wal and
// -shm files beside every later copy. A file that is none is left as it is, for the check to tell.
void toRollbackJournal(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A journal of the database that the program did not leave (its own connection is closed by then):
// another program writing it, or one that stopped midway, whose journal SQLite would play back onto the
// restored database at its next open.
QString foreignJournal(const QString& db) {
    for (const char* side : {"-journal", "-wal"}) {
        const QFileInfo f(db + QLatin1String(side));
        if (f.exists() && f.size() > 0)
            return f.fileName();
    }
    return {};
}

// Gives the file the permissions of the one it replaces, so the restored database can be read by
// whoever could read the old one (a temporary file is made for its owner alone).
void takePermissions(const QString& from, const QString& to) {
    std::error_code ec;
    const auto perms =
        std::filesystem::status(std::filesystem::path(from.toStdU16String()), ec).permissions();
    if (!ec)
        std::filesystem::permissions(std::filesystem::path(to.toStdU16String()), perms, ec);
}

bool replacingConfirmed(const QString& source, const QDateTime& modified) {
    return ui::askDefaultNo(
        QStringLiteral("恢复将用所选文件替换正在使用的全部数据。\n\n文件：%1\n修改时间：%2\n\n是否恢复？")
            .arg(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()),
                 modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        MessageTitle);
}

// Copies the database through SQLite's online backup into `copy`, in one step: the source stays
// read-locked for the whole copy, so the copy is one committed state even while others write. A writer
// holding the file is waited for, ten seconds at most.
bool snapshotInto(sqlite3* source, const QString& copy, QString* why) {
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(dest);
        *why = QStringLiteral("无法写入备份文件。");
        return false;
    }
    sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
    if (!b) {
        sqlite3_close(dest);
        *why = QStringLiteral("无法读取数据库。");
        return false;
    }
    int rc = SQLITE_OK;
    QElapsedTimer waited;
    waited.start();
    do {
        rc = sqlite3_backup_step(b, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(20);
    } while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited.elapsed() < 10000);
    sqlite3_backup_finish(b);
    const bool closed = sqlite3_close(dest) == SQLITE_OK;
    if (rc == SQLITE_DONE && closed) {
        // The copy takes the source's journal mode with its first page.
        toRollbackJournal(copy);
        return true;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        *why = QStringLiteral("数据库正被其它程序使用，请稍后再试。");
    else if (rc == SQLITE_FULL)
        *why = QStringLiteral("磁盘空间不足。");
    else if (rc == SQLITE_READONLY || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN || !closed)
        *why = QStringLiteral("无法写入备份文件。");
    else
        *why = QStringLiteral("无法读取数据库。");
    return false;
}

} // namespace

bool backupDatabase(const QString& target) {
    const auto failed = [](const QString& why) {
        say(QStringLiteral("没有备份文件！") + why);
        return false;
    };
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() &&
        targetInfo.canonicalFilePath() == QFileInfo(databasePath()).canonicalFilePath())
        return failed(QStringLiteral("不能备份到正在使用的数据文件。"));
    if (!reopenConnection())
        return failed(QStringLiteral("无法打开数据库。"));
    removeBackupLeftovers(targetInfo.absolutePath());
    // Written beside the target and renamed over it only once it has been checked, so a failed backup
    // never spoils an earlier backup of that name.
    QTemporaryFile part(backupPartTemplate(target));
    if (!part.open())
        return failed(QStringLiteral("无法写入备份文件。"));
    part.close();
    QString why;
    if (!snapshotInto(pub().Conn->handle(), part.fileName(), &why))
        return failed(why);
    if (!isProgramDatabase(part.fileName()))
        return failed(QStringLiteral("备份文件检查未通过。"));
    if (!replaceFile(part.fileName(), target))
        return failed(QStringLiteral("无法写入备份文件。"));
    part.setAutoRemove(false);
    say(QStringLiteral("备份成功！"));
    return true;
}

bool restoreDatabase(const QString& source) {
    const QFileInfo chosen(source);
    if (!chosen.isFile()) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    const QDateTime modified = chosen.lastModified();
    const QString db = databasePath();
    // The file is copied beside the database first and the copy is what is checked, upgraded and put in
    // place, so what is checked is what is used, however the chosen file changes meanwhile.
    QTemporaryFile incoming(restoreCopyTemplate());
    if (!incoming.open() || !copyInto(source, incoming)) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    incoming.close();
    toRollbackJournal(incoming.fileName());
    FileFault fault;
    if (!isProgramDatabase(incoming.fileName(), &fault)) {
        say(fault == FileFault::Damaged ? QStringLiteral("所选文件不完整或已损坏，没有恢复数据！")
                                        : QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        return false;
    }
    // An index, key or check of its own would make the program's saves fail.
    if (!definesOnlyWhatTodayDoes(incoming.fileName())) {
        say(QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        return false;
    }
    if (!upgradeToToday(incoming.fileName())) {
        say(QStringLiteral("所选文件不能转换为本版本的数据文件，没有恢复数据！"));
        return false;
    }
    if (!replacingConfirmed(source, modified))
        return false;

    const QString saved = restoreSavedPath();
    closeConnection();
    const QString journal = foreignJournal(db);
    if (!journal.isEmpty()) {
        reopenConnection();
        say(QStringLiteral("数据库正被其它程序使用，或其它程序写入时中断（留下了 %1），没有恢复数据！")
                .arg(journal));
        return false;
    }
    // The old database is kept until the restored one opens, so a failure can put it back.
    const bool hadOld = QFileInfo(db).isFile();
    if (hadOld)
        takePermissions(db, incoming.fileName());
    if (hadOld && !copyFile(db, saved)) {
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    if (!replaceFile(incoming.fileName(), db)) {
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    incoming.setAutoRemove(false);
    if (!reopenConnection()) {
        if (hadOld)
            replaceFile(saved, db);
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    QFile::remove(saved);
    say(QStringLiteral("恢复成功！"));
    return true;
}
