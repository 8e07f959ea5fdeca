#include "app/DatabaseBackup.h"

#include "app/ModulePubvar.h"
#include "platform/ui/Messages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>

namespace {

using Schema = QMap<QString, QSet<QString>>; // table -> columns, both lower-case

// Runs a pragma whose first row says "ok" when all is well.
bool pragmaSaysOk(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
              qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    return ok;
}

qint64 pragmaNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

// Whole and undamaged: SQLite reads a page cut short as zeros, so a file missing its last bytes can pass
// a quick check; its size must be exactly its pages, and every page must pass the full check.
bool isComplete(sqlite3* db, const QString& path) {
    const qint64 pages = pragmaNumber(db, "PRAGMA page_count");
    const qint64 pageSize = pragmaNumber(db, "PRAGMA page_size");
    return pages > 0 && pageSize > 0 && QFileInfo(path).size() == pages * pageSize &&
           pragmaSaysOk(db, "PRAGMA integrity_check");
}

// The tables and columns of a database file, read without writing to it; false when the file is not
// an SQLite database or, when `whole` is asked for, not a complete and intact one.
bool readSchema(const QString& path, Schema* schema, FileFault* fault, bool whole = true) {
    // A file that starts as an SQLite database and fails later is one of ours gone bad.
    QFile file(path);
    const bool sqliteHeader =
        file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
    file.close();
    sqlite3* db = nullptr;
    *fault = sqliteHeader ? FileFault::Damaged : FileFault::NotDatabase;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000); // another program may be writing the database in use
    bool ok = !whole || isComplete(db, path);
    sqlite3_stmt* st = nullptr;
    if (ok && sqlite3_prepare_v2(db,
                                 "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                 "WHERE m.type = 'table'",
                                 -1, &st, nullptr) != SQLITE_OK)
        ok = false;
    while (ok && st) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            ok = false;
            break;
        }
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
        (*schema)[table].insert(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower());
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

Schema coreSchema() {
    return {
        {QStringLiteral("bank"),
         {QStringLiteral("code"), QStringLiteral("bank"), QStringLiteral("ening"),
          QStringLiteral("orderid")}},
        {QStringLiteral("tree"),
         {QStringLiteral("pname"), QStringLiteral("ccode"), QStringLiteral("cname"), QStringLiteral("ening"),
          QStringLiteral("orderid")}},
        {QStringLiteral("usermin"), {QStringLiteral("用户名"), QStringLiteral("密码")}},
    };
}

// Copies a file through a temporary file beside the target, renamed over it only when complete.
bool copyAtomically(const QString& from, const QString& to, QString* why) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *why = in.errorString();
        return false;
    }
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        *why = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            *why = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            *why = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *why = out.errorString();
        return false;
    }
    return true;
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

} // namespace

bool isProgramDatabase(const QString& path, FileFault* fault) {
    FileFault ignored;
    FileFault& f = fault ? *fault : ignored;
    f = FileFault::None;
    Schema have;
    if (!QFileInfo(path).isFile()) {
        f = FileFault::Missing;
        return false;
    }
    if (!readSchema(path, &have, &f))
        return false;
    Schema need = coreSchema();
    Schema inUse;
    FileFault inUseFault;
    if (QFileInfo(path).canonicalFilePath() != QFileInfo(databasePath()).canonicalFilePath() &&
        readSchema(databasePath(), &inUse, &inUseFault, false)) {
        for (auto it = inUse.cbegin(); it != inUse.cend(); ++it)
            if (!it.key().startsWith(QLatin1String("sqlite_")))
                need[it.key()].unite(it.value());
    }
    for (auto it = need.cbegin(); it != need.cend(); ++it) {
        const auto t = have.constFind(it.key());
        if (t == have.cend() || !t->contains(it.value())) {
            f = FileFault::NotDatabase;
            return false;
        }
    }
    f = FileFault::None;
    return true;
}

namespace {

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
    if (rc == SQLITE_DONE && closed)
        return true;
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
    // Written beside the target and renamed over it only once it has been checked, so a failed backup
    // never spoils an earlier backup of that name.
    QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return failed(QStringLiteral("无法写入备份文件。"));
    part.close();
    QString why;
    if (!snapshotInto(pub().Conn->handle(), part.fileName(), &why))
        return failed(why);
    FileFault fault;
    if (!isProgramDatabase(part.fileName(), &fault))
        return failed(QStringLiteral("备份文件检查未通过。"));
    if (!replaceFile(part.fileName(), target))
        return failed(QStringLiteral("无法写入备份文件。"));
    part.setAutoRemove(false);
    say(QStringLiteral("备份成功！"));
    return true;
}

bool restoreDatabase(const QString& source) {
    if (!QFileInfo(source).isFile()) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    QString why;
    const QString db = databasePath();
    // The file is copied beside the database first and the copy is what is checked and put in place,
    // so what is checked is what is used, however the chosen file changes meanwhile.
    QTemporaryFile incoming(db + QStringLiteral(".XXXXXX"));
    if (!incoming.open()) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    incoming.close();
    if (!copyAtomically(source, incoming.fileName(), &why)) {
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    FileFault fault;
    if (!isProgramDatabase(incoming.fileName(), &fault)) {
        say(fault == FileFault::Damaged ? QStringLiteral("所选文件不完整或已损坏，没有恢复数据！")
                                        : QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        return false;
    }
    const QString saved = db + QStringLiteral(".restore-old");
    closeConnection();
    // The old database is kept until the restored one opens, so a failure can put it back.
    const bool hadOld = QFileInfo(db).isFile();
    if (hadOld && !copyAtomically(db, saved, &why)) {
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
            copyAtomically(saved, db, &why);
        QFile::remove(saved);
        reopenConnection();
        say(QStringLiteral("没有恢复数据！"));
        return false;
    }
    QFile::remove(saved);
    say(QStringLiteral("恢复成功！"));
    return true;
}
