#include "app/DatabaseBackup.h"

#include "app/DataFileCheck.h"
#include "app/DataFileLeftovers.h"
#include "app/DatabaseBuilder.h"
#include "app/ModulePubvar.h"
#include "platform/db/Connection.h"
#include "platform/reasons/FailureReasons.h"
#include "platform/ui/messages/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <sqlite3.h>

namespace {

// The system's error of a failed read or write of the file: Qt tells a full disk by its own error, the
// rest by errno of the moment.
int systemError(const QFileDevice& f) {
    return f.error() == QFileDevice::ResourceError ? ENOSPC : errno;
}

// Copies a file into an open file, from its start; false with the reason, the file that could not be read
// or the folder of the one that could not be written named.
bool copyInto(const QString& from, QFile& out, QString* why) {
    QFile in(from);
    const auto unread = [&] {
        *why = reasons::fileFailure(systemError(in), from, reasons::FileUse::Reading);
        return false;
    };
    const auto unwritten = [&] {
        *why = reasons::fileFailure(systemError(out), QFileInfo(out.fileName()).absolutePath(),
                                    reasons::FileUse::Writing);
        return false;
    };
    errno = 0;
    if (!in.open(QIODevice::ReadOnly))
        return unread();
    if (!out.resize(0))
        return unwritten();
    while (!in.atEnd()) {
        errno = 0;
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return unread();
        errno = 0;
        if (out.write(chunk) != chunk.size())
            return unwritten();
    }
    errno = 0;
    return out.flush() || unwritten();
}

// Puts a complete file in the place of another in one step (the other, if any, is replaced); the system's
// error when it could not (0: none).
int replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    return ec.value();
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

// What she is told of what she does on the program's windows while a backup or a restore waits for
// another program: nothing she starts there may reach the database mid-work, nor may the program end.
const QString kBackingUp = QStringLiteral("正在备份数据库，请等备份结束后再操作。");
const QString kRestoring = QStringLiteral("正在恢复数据库，请等恢复结束后再操作。");

// Brings a database of an older version up to today's schema with the build's own upgrade: what it
// lacks is added in one transaction, no row is changed. A database of today's version is left as it is.
// `full` tells a failure for want of room.
bool upgradeToToday(const QString& path, bool* full) {
    *full = false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const BuildInputs today = shippedBuildInputs();
    QStringList added;
    QString error;
    const bool upgraded = upgradeDatabase(db, today, &added, &error);
    *full = !upgraded && sqlite3_errcode(db) == SQLITE_FULL;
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

// Gives the file the permissions of the one it replaces, so a backup written over an earlier one can be
// read by whoever could read that (a temporary file is made for its owner alone).
void takePermissions(const QString& from, const QString& to) {
    std::error_code ec;
    const auto perms =
        std::filesystem::status(std::filesystem::path(from.toStdU16String()), ec).permissions();
    if (!ec)
        std::filesystem::permissions(std::filesystem::path(to.toStdU16String()), perms, ec);
}

// A journal beside the database that SQLite would play back at its next opening: not empty, and with
// a header (a connection in another journal mode keeps an empty or cleared one between its writes).
bool journalToPlayBack(const char* path) {
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(1);
    return !head.isEmpty() && head[0] != '\0';
}

std::function<void()>& restoreHeldHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& backupPartHook() {
    static std::function<void()> hook;
    return hook;
}

enum class Written { Done, InUse, Failed };

// The write of writeInto on a connection that waits for no one itself: each statement that finds another
// program at the database is tried again within what is left of `wait`, as a save's connection would wait.
Written writeIntoWaiting(sqlite3* db, const QString& checked, LockWait& wait, QString* why) {
    const QString waitingFor = QStringLiteral("正在等待其它程序用完数据库……");
    const auto busy = [](int rc) { return (rc & 0xff) == SQLITE_BUSY; };
    // The program's own journal mode: a database another tool left in WAL mode leaves it only when no
    // other connection has it open.
    QList<QStringList> mode;
    wait.retry(waitingFor, 10, [&] {
        mode = sqliteRows(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
        return !mode.isEmpty() || !busy(sqlite3_errcode(db));
    });
    if (mode != QList<QStringList>{{QStringLiteral("delete")}})
        return Written::InUse;
    sqlite3* from = nullptr;
    if (sqlite3_open_v2(checked.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(from);
        *why = reasons::fileFailure(0, checked, reasons::FileUse::Reading);
        return Written::Failed;
    }
    sqlite3_backup* b = sqlite3_backup_init(db, "main", from, "main");
    int rc = SQLITE_ERROR;
    if (b) {
        // A first step of no pages takes the exclusive lock, once other connections let it go, and holds
        // it until the commit.
        wait.retry(waitingFor, 10, [&] {
            rc = sqlite3_backup_step(b, 0);
            return !busy(rc);
        });
        if (rc == SQLITE_OK) {
            if (restoreHeldHook())
                restoreHeldHook()();
            // Under the lock no writer can have started; a journal now is one of a program that writes
            // without locking (a network drive that ignores locks), racing us blind.
            const char* file = sqlite3_db_filename(db, "main");
            rc = journalToPlayBack(sqlite3_filename_journal(file)) ||
                         journalToPlayBack(sqlite3_filename_wal(file))
                     ? SQLITE_BUSY
                     : sqlite3_backup_step(b, -1);
        }
        // Rolls the transaction back unless it is done.
        if (sqlite3_backup_finish(b) != SQLITE_OK && rc == SQLITE_DONE)
            rc = SQLITE_ERROR;
    }
    sqlite3_close(from);
    if (rc == SQLITE_DONE)
        return Written::Done;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return Written::InUse;
    // The system's number names a write refused past the file size limit, which SQLite tells as any I/O
    // error.
    *why = reasons::databaseFailure(rc, QString::fromUtf8(sqlite3_errstr(rc)),
                                    QString::fromUtf8(sqlite3_db_filename(db, "main")),
                                    sqlite3_system_errno(db));
    return Written::Failed;
}

// Writes the checked copy into the database through SQLite's online backup: one write transaction of
// the database in use, under its exclusive lock, and never a file renamed over it. A rename swaps the
// file under the name while other programs (a second copy of this one printing) may hold the old one
// open: they would go on writing that nameless file, and their journal, of its pages, would stand
// beside the new one, where the next opening takes it for hot and plays it back onto the restored
// data. Locks belong to a file, not to its name, so no lock taken on the old file keeps anyone off the
// new one. Written in place, the data stays in one file under one lock: from the backup's first step to
// its commit no other connection reads or writes it, the others see the restored data afterwards, and
// the transaction's own journal makes the replacement whole or nothing, also across a crash. A
// symbolic link, the file's mode and owner stay as they were. The database file itself is never
// opened outside SQLite meanwhile: closing any other descriptor of it would drop this process's locks.
// Another program holding the database is waited for as long as `wait` allows, with its sign. Failed
// comes with the reason.
Written writeInto(sqlite3* db, const QString& checked, LockWait& wait, QString* why) {
    sqlite3_busy_timeout(db, 0);
    const Written written = writeIntoWaiting(db, checked, wait, why);
    sqlite3_busy_timeout(db, db::Connection::busyWaitMs);
    return written;
}

// The file a name stands for: through symbolic links to the file they point to, which may not exist.
QString linkedFile(const QString& path) {
    QFileInfo f(path);
    for (int hops = 0; f.isSymLink() && hops < 40; ++hops)
        f.setFile(f.symLinkTarget());
    return f.absoluteFilePath();
}

bool replacingConfirmed(const QString& source, const QDateTime& modified) {
    return ui::askDefaultNo(
        QStringLiteral("恢复将用所选文件替换正在使用的全部数据。\n\n文件：%1\n修改时间：%2\n\n是否恢复？")
            .arg(QDir::toNativeSeparators(QFileInfo(source).absoluteFilePath()),
                 modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        MessageTitle);
}

// Whether SQLite's code (extended or primary) from a backup step tells of the copy that could not be
// written, rather than of the database that could not be read.
bool writeFailed(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    case SQLITE_IOERR:
        return rc != SQLITE_IOERR_READ && rc != SQLITE_IOERR_SHORT_READ;
    default:
        return false;
    }
}

// Why the backup could not be written to `target`, the file the copy becomes: from the system's error of
// the copy's last failed write where SQLite kept it, else from SQLite's code, with its words
// (SQLITE_DONE: the copy was made but could not be closed).
QString unwritten(int rc, int systemError, const QString& target) {
    if (systemError)
        return reasons::fileFailure(systemError, target, reasons::FileUse::Writing) + QStringLiteral("。");
    if ((rc & 0xff) == SQLITE_FULL)
        return reasons::databaseFailure(rc, QString::fromUtf8(sqlite3_errstr(rc)), target) +
               QStringLiteral("。");
    if (rc == SQLITE_DONE)
        return QStringLiteral("无法写入备份文件：%1。").arg(QDir::toNativeSeparators(target));
    return QStringLiteral("无法写入备份文件：%1（%2）。")
        .arg(QDir::toNativeSeparators(target), QString::fromUtf8(sqlite3_errstr(rc)));
}

// Copies the database through SQLite's online backup into `copy`, in one step: the source stays
// read-locked for the whole copy, so the copy is one committed state even while others write. A writer
// holding the file is waited for as long as `wait` allows, with its sign. A write that fails is told of
// `target`, the file the copy becomes.
bool snapshotInto(sqlite3* source, const QString& copy, const QString& target, LockWait& wait, QString* why) {
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        *why = unwritten(SQLITE_CANTOPEN, dest ? sqlite3_system_errno(dest) : 0, target);
        sqlite3_close(dest);
        return false;
    }
    if (backupPartHook())
        backupPartHook()();
    sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
    if (!b) {
        sqlite3_close(dest);
        *why = QStringLiteral("无法读取数据库。");
        return false;
    }
    int rc = SQLITE_OK;
    // A step's code may be an extended one (SQLITE_BUSY_RECOVERY, SQLITE_IOERR_WRITE, ...).
    const auto busy = [&rc] { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; };
    // The wait is this one's, shown, not the connection's own for a save, which would stand still.
    sqlite3_busy_timeout(source, 0);
    wait.retry(QStringLiteral("正在等待其它程序写完数据库……"), 20, [&] {
        rc = sqlite3_backup_step(b, -1);
        return !busy();
    });
    sqlite3_busy_timeout(source, db::Connection::busyWaitMs);
    sqlite3_backup_finish(b);
    // What the system answered the copy's failed write (past the file size limit, a disk full), which
    // SQLite keeps with the file.
    int systemError = 0;
    if (rc != SQLITE_DONE &&
        sqlite3_file_control(dest, "main", SQLITE_FCNTL_LAST_ERRNO, &systemError) != SQLITE_OK)
        systemError = 0;
    const bool closed = sqlite3_close(dest) == SQLITE_OK;
    if (rc == SQLITE_DONE && closed) {
        // The copy takes the source's journal mode with its first page.
        toRollbackJournal(copy);
        return true;
    }
    if (busy())
        *why = QStringLiteral("数据库正被其它程序使用，请稍后再试。");
    else if (writeFailed(rc) || rc == SQLITE_DONE)
        *why = unwritten(rc, systemError, target);
    else
        *why = QStringLiteral("无法读取数据库。");
    return false;
}

} // namespace

void setRestoreHeldHook(std::function<void()> hook) {
    restoreHeldHook() = std::move(hook);
}

void setBackupPartHook(std::function<void()> hook) {
    backupPartHook() = std::move(hook);
}

bool backupDatabase(const QString& chosen, const LockWait::ShowLine& waitLine) {
    const auto failed = [](const QString& why) {
        say(QStringLiteral("没有备份文件！") + why);
        return false;
    };
    // Through a symbolic link the backup goes to the file it points to; the link stays.
    const QString target = linkedFile(chosen);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() &&
        targetInfo.canonicalFilePath() == QFileInfo(databasePath()).canonicalFilePath())
        return failed(QStringLiteral("不能备份到正在使用的数据文件。"));
    if (!reopenConnection())
        return failed(QStringLiteral("无法打开数据库。"));
    removeBackupLeftovers(targetInfo.absolutePath());
    // Written beside the target and renamed over it only once it has been checked, so a failed backup
    // never spoils an earlier backup of that name. The part's own lock, held until it is gone or renamed,
    // keeps every clean-up off it meanwhile, that of a copy started from another program folder too; the
    // note, taken first, leads a start after a kill to it.
    // One bound for all it waits for, what it waits for shown meanwhile.
    LockWait wait(lockWaitLimit(), waitLine, kBackingUp);
    const auto note = noteUnderWay(backupPartTemplate(target), &wait);
    bool held = false;
    int openError = 0;
    const auto part = madeUnderLock(backupPartTemplate(target), &held, &wait, &openError);
    if (!part)
        return failed(
            held ? heldByAnotherMessage()
                 : reasons::fileFailure(openError, targetInfo.absolutePath(), reasons::FileUse::Writing) +
                       QStringLiteral("。"));
    noteFileMade(note.get(), part->fileName());
    QString why;
    if (!snapshotInto(pub().Conn->handle(), part->fileName(), target, wait, &why))
        return failed(why);
    if (!isProgramDatabase(part->fileName()))
        return failed(QStringLiteral("备份文件检查未通过。"));
    if (backupPartHook())
        backupPartHook()();
    if (targetInfo.exists())
        takePermissions(target, part->fileName());
    if (const int error = replaceFile(part->fileName(), target))
        return failed(reasons::fileFailure(error, target, reasons::FileUse::Writing) + QStringLiteral("。"));
    part->setAutoRemove(false);
    say(QStringLiteral("备份成功！"));
    return true;
}

bool restoreDatabase(const QString& source, const LockWait::ShowLine& waitLine) {
    const QFileInfo chosen(source);
    if (!chosen.isFile()) {
        say(QStringLiteral("没有恢复数据！") +
            reasons::fileFailure(chosen.exists() ? EISDIR : ENOENT, source, reasons::FileUse::Reading));
        return false;
    }
    const QDateTime modified = chosen.lastModified();
    const QString db = databasePath();
    // The file is copied beside the database first and the copy is what is checked, upgraded and put in
    // place, so what is checked is what is used, however the chosen file changes meanwhile. The copy's
    // own lock keeps a start of another copy of the program off it while the cashier answers the
    // question; the note leads a start after a kill to it.
    // One bound for all it waits for before the question, what it waits for shown meanwhile.
    std::optional<LockWait> wait(std::in_place, lockWaitLimit(), waitLine, kRestoring);
    const auto note = noteUnderWay(restoreCopyTemplate(), &*wait);
    bool held = false;
    int openError = 0;
    const auto incoming = madeUnderLock(restoreCopyTemplate(), &held, &*wait, &openError);
    wait.reset();
    if (!incoming) {
        say(QStringLiteral("没有恢复数据！") +
            (held
                 ? heldByAnotherMessage()
                 : reasons::fileFailure(openError, QFileInfo(db).absolutePath(), reasons::FileUse::Writing)));
        return false;
    }
    noteFileMade(note.get(), incoming->fileName());
    QString why;
    if (!copyInto(source, *incoming, &why)) {
        say(QStringLiteral("没有恢复数据！") + why);
        return false;
    }
    toRollbackJournal(incoming->fileName());
    FileFault fault;
    if (!isProgramDatabase(incoming->fileName(), &fault)) {
        switch (fault) {
        case FileFault::Damaged:
            say(QStringLiteral("所选文件不完整或已损坏，没有恢复数据！"));
            break;
        case FileFault::Utf16:
            say(QStringLiteral("所选文件的文字编码不是UTF-8，本软件不能使用，没有恢复数据！"));
            break;
        default:
            say(QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        }
        return false;
    }
    // An index, key or check of its own would make the program's saves fail.
    if (!definesOnlyWhatTodayDoes(incoming->fileName())) {
        say(QStringLiteral("所选文件不是本软件的数据文件，没有恢复数据！"));
        return false;
    }
    bool full = false;
    if (!upgradeToToday(incoming->fileName(), &full)) {
        say(full ? QStringLiteral("没有恢复数据！") +
                       reasons::fileFailure(ENOSPC, QFileInfo(db).absolutePath(), reasons::FileUse::Writing)
                 : QStringLiteral("所选文件不能转换为本版本的数据文件，没有恢复数据！"));
        return false;
    }
    if (!replacingConfirmed(source, modified))
        return false;

    // A connection of its own on the database's name, which then stays the program's: the one open may
    // still be on a file that has since been replaced under that name. A database gone from its place
    // is created empty first, for the restore to fill.
    if (!QFileInfo::exists(db))
        QFile(db).open(QIODevice::WriteOnly);
    QString error;
    auto fresh = openConnection(&error);
    if (!fresh) {
        say(error == QString::fromUtf8(sqlite3_errstr(SQLITE_BUSY))
                ? QStringLiteral("数据库正被其它程序使用，没有恢复数据！")
                : QStringLiteral("没有恢复数据！") + reasons::databaseFailure(SQLITE_CANTOPEN, error, db));
        return false;
    }
    closeConnection();
    pub().Conn = std::move(fresh);
    // Another program at the database is waited for as any save waits, with the sign of it.
    LockWait writing(db::Connection::busyWaitMs, waitLine, kRestoring);
    const Written written = writeInto(pub().Conn->handle(), incoming->fileName(), writing, &why);
    if (written != Written::Done) {
        say(written == Written::InUse ? QStringLiteral("数据库正被其它程序使用，没有恢复数据！")
                                      : QStringLiteral("没有恢复数据！") + why);
        return false;
    }
    say(QStringLiteral("恢复成功！"));
    return true;
}
