/*
 * Runs SQL against one SQLite file and turns statements into recordsets, cursors or plain success,
 * with the failure reason handed back through *error. Statements pass through prepare and have
 * their parameters bound before the first step; query and execute finish their statement before
 * they return, while a cursor takes its own along. open must succeed first, and it starts the
 * write counters that SQLite's update hook fills and changeMark reads. The transaction classes at
 * the end work by sending SQL through the same connection, so they must end before that connection
 * object does.
 */
#include "platform/db/Connection.h"

#include "platform/db/Cursor.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteValues.h"

#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <sqlite3.h>

namespace db {

// The copy is needed because replace changes the string in place. A name a"b comes out as "a""b".
QString quotedName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

using detail::bindAll;
using detail::columnValue;

namespace {

// Finalizing null does nothing, so an unprepared Stmt may simply go out of scope. Whoever takes
// the statement away must set s to null, or it is finalized twice.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

QString dbError(sqlite3* db) {
    return detail::failure(db);
}

// Fails, with its reason, on a closed connection too.
bool prepare(sqlite3* db, const QString& sql, Stmt& st, QString* error) {
    if (!db) {
        if (error)
            *error = QStringLiteral("数据库没有打开");
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st.s, nullptr) != SQLITE_OK) {
        if (error)
            *error = dbError(db);
        return false;
    }
    // Blank text or a lone comment compiles without an error but yields no statement, so it has to
    // be caught separately.
    if (!st.s) {
        if (error)
            *error = QStringLiteral("空语句");
        return false;
    }
    return true;
}

// The one table every result column comes from, or empty when the result is not a plain table read.
QString sourceTable(sqlite3_stmt* s) {
    const int n = sqlite3_column_count(s);
    if (n == 0)
        return {};
    QString table;
    for (int i = 0; i < n; ++i) {
        const char* t = sqlite3_column_table_name(s, i);
        // A computed column has no table: count(*), or the trim(...) that saveReference selects,
        // makes the whole result read-only.
        if (!t)
            return {};
        const QString name = QString::fromUtf8(t);
        if (table.isEmpty())
            table = name;
        else if (table.compare(name, Qt::CaseInsensitive) != 0)
            return {};
    }
    return table;
}

} // namespace

Connection::~Connection() {
    close();
}

bool Connection::open(const QString& path, QString* error) {
    // The old database is closed before the new path is even checked, so a failed open leaves the
    // connection closed.
    close();
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("找不到数据库文件：%1").arg(path);
        return false;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = db ? dbError(db) : QStringLiteral("无法打开数据库");
        // SQLite usually hands out a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    // Another program writing the file holds it for a moment; the first read waits for it as every
    // later one does.
    sqlite3_busy_timeout(db, busyWaitMs);
    // A file that is not a database only shows itself at the first read.
    char* msg = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "无法读取数据库");
        sqlite3_free(msg);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    // Shared by the connections of the whole process, so no two openings get the same number and
    // their marks cannot compare equal.
    static std::atomic<quint64> openings{0};
    m_opening = ++openings;
    // A new handle starts its own total of changes at zero, so these counts must restart with it
    // for changeMark's subtraction to hold.
    m_writes.clear();
    m_allWrites = 0;
    sqlite3_update_hook(db, &Connection::rowWritten, this);
    return true;
}

void Connection::rowWritten(void* self, int, const char*, const char* table, qint64) {
    auto* c = static_cast<Connection*>(self);
    // changeMark subtracts this from SQLite's own total. After 10 inserted rows and a DELETE of
    // the whole table at once, SQLite counts 20 and the hook 10, which leaves 10 unseen writes.
    ++c->m_allWrites;
    for (auto& [name, writes] : c->m_writes)
        if (std::strcmp(name.constData(), table) == 0) {
            ++writes;
            return;
        }
    c->m_writes.emplace_back(QByteArray(table), 1);
}

bool Connection::changeMark(const QString& table, ChangeMark* mark) const {
    if (!m_db || sqlite3_txn_state(m_db, "main") == SQLITE_TXN_WRITE)
        return false;
    if (!m_dataVersion &&
        sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &m_dataVersion, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_dataVersion);
        m_dataVersion = nullptr;
        return false;
    }
    const bool read = sqlite3_step(m_dataVersion) == SQLITE_ROW;
    const qint64 dataVersion = read ? sqlite3_column_int64(m_dataVersion, 0) : 0;
    // Without the reset the statement would stay in progress and the next mark could not read a
    // fresh value.
    sqlite3_reset(m_dataVersion);
    if (!read)
        return false;
    *mark = ChangeMark{};
    mark->opening = m_opening;
    mark->dataVersion = dataVersion;
    for (const auto& [name, writes] : m_writes)
        if (table.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            mark->tableWrites += writes;
    // SQLite counts every row a statement writes, but deletes every row of a table at once without
    // telling the hook.
    mark->unseenWrites = sqlite3_total_changes64(m_db) - qint64(m_allWrites);
    return true;
}

void Connection::close() {
    if (m_db) {
        sqlite3_finalize(m_dataVersion);
        m_dataVersion = nullptr;
        sqlite3_update_hook(m_db, nullptr, nullptr); // a statement left open may outlive this object
        // If a cursor's statement is still open, SQLite keeps the handle alive until that
        // statement is finalized, where sqlite3_close would refuse.
        sqlite3_close_v2(m_db);
    }
    m_db = nullptr;
}

std::unique_ptr<Recordset> Connection::query(const QString& sql, const QVariantList& params, QString* error) {
    // The caller's own text is prepared first: its errors are the ones reported, and its columns
    // tell whether one table lies behind the result.
    Stmt plain;
    if (!prepare(m_db, sql, plain, error))
        return nullptr;

    // A read of one table is editable: read it again with the row ids in front, in row-id order
    // unless the query names its own.
    Stmt withIds;
    QString table = sourceTable(plain.s);
    const QString lower = sql.toLower();
    if (!table.isEmpty() && !lower.contains(QLatin1String("distinct")) &&
        !lower.contains(QLatin1String("union"))) {
        QString head = sql.trimmed();
        if (head.left(6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0) {
            // "SELECT name FROM t" is read as SELECT rowid AS "__rowid__", name FROM t ORDER BY
            // rowid.
            QString aug = QStringLiteral("SELECT rowid AS \"__rowid__\", ") + head.mid(6);
            // A second ORDER BY, or one placed after LIMIT, would be a syntax error.
            const bool ordered = lower.contains(QLatin1String("order by")) ||
                                 lower.contains(QLatin1String("limit")) ||
                                 lower.contains(QLatin1String("group by"));
            if (!ordered)
                aug += QStringLiteral(" ORDER BY rowid");
            // A refusal here is no failure of the query: the plain statement is used instead, with
            // no table name and -1 as each row's id.
            QString ignored;
            if (!prepare(m_db, aug, withIds, &ignored) ||
                QString::fromUtf8(
                    sqlite3_column_table_name(withIds.s, 0) ? sqlite3_column_table_name(withIds.s, 0) : "")
                        .compare(table, Qt::CaseInsensitive) != 0) {
                sqlite3_finalize(withIds.s);
                withIds.s = nullptr;
            }
        }
    }
    if (!withIds.s)
        table.clear();

    sqlite3_stmt* s = withIds.s ? withIds.s : plain.s;
    // Skips the added id column, so fields and values line up with what the caller selected.
    const int first = withIds.s ? 1 : 0;
    if (!bindAll(m_db, s, params, error))
        return nullptr;
    QStringList fields, columns;
    const int n = sqlite3_column_count(s);
    for (int i = first; i < n; ++i) {
        fields << QString::fromUtf8(sqlite3_column_name(s, i));
        // For "name AS n" the field is n and the column is name; a computed column has no origin
        // and keeps its field name.
        const char* origin = sqlite3_column_origin_name(s, i);
        columns << (origin ? QString::fromUtf8(origin) : fields.last());
    }
    auto rs = std::make_unique<Recordset>(this, table, fields, columns);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        QVector<QVariant> values;
        values.reserve(n - first);
        for (int i = first; i < n; ++i)
            values << columnValue(s, i);
        rs->appendRow(first ? sqlite3_column_int64(s, 0) : -1, std::move(values));
    }
    // The loop also ends on an error midway, such as a locked file; the rows read so far are then
    // dropped, not returned as if complete.
    if (rc != SQLITE_DONE) {
        if (error)
            *error = dbError(m_db);
        return nullptr;
    }
    rs->moveFirst();
    return rs;
}

std::unique_ptr<Cursor> Connection::cursor(const QString& sql, const QVariantList& params, QString* error) {
    Stmt st;
    if (!prepare(m_db, sql, st, error))
        return nullptr;
    auto c = std::make_unique<Cursor>(m_db, st.s);
    st.s = nullptr; // the cursor owns it now
    if (!c->bind(params)) {
        if (error)
            *error = c->error();
        return nullptr;
    }
    return c;
}

bool Connection::execute(const QString& sql, const QVariantList& params, QString* error) {
    Stmt st;
    if (!prepare(m_db, sql, st, error))
        return false;
    if (!bindAll(m_db, st.s, params, error))
        return false;
    int rc;
    // Rows a statement returns are stepped over unread, since it is finished only at SQLITE_DONE.
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        if (error)
            *error = dbError(m_db);
        return false;
    }
    return true;
}

bool Connection::inTransaction() const {
    return m_db && !sqlite3_get_autocommit(m_db);
}

namespace {
// Nested transactions share this name. SQLite resolves it to the newest savepoint, so they must
// end in the reverse order of their start.
const QString kSavepoint = QStringLiteral("kestrova_change");
}

Transaction::Transaction(Connection* conn, Lock lock) {
    if (!conn || !conn->isOpen())
        return;
    if (lock == Lock::AtStart && !conn->inTransaction()) {
        if (!conn->execute(QStringLiteral("BEGIN IMMEDIATE"), {}, nullptr))
            return;
        m_outermost = true;
    }
    // Outside a transaction the savepoint opens one itself, and releasing it commits. m_conn is
    // set only once the savepoint stands, which is what started() reports.
    if (conn->execute(QStringLiteral("SAVEPOINT ") + kSavepoint, {}, nullptr))
        m_conn = conn;
    else if (m_outermost)
        conn->execute(QStringLiteral("ROLLBACK"), {}, nullptr);
}

Transaction::~Transaction() {
    rollBack();
}

bool Transaction::commit(QString* error) {
    if (!m_conn) {
        if (error)
            *error = QStringLiteral("事务没有开始");
        return false;
    }
    // When either step fails, rollBack passes no error pointer, so *error keeps the reason for the
    // refusal.
    if (!m_conn->execute(QStringLiteral("RELEASE ") + kSavepoint, {}, error) ||
        (m_outermost && !m_conn->execute(QStringLiteral("COMMIT"), {}, error))) {
        rollBack();
        return false;
    }
    m_conn = nullptr;
    return true;
}

void Transaction::rollBack() {
    if (!m_conn)
        return;
    if (m_outermost) {
        m_conn->execute(QStringLiteral("ROLLBACK"), {}, nullptr);
    } else {
        m_conn->execute(QStringLiteral("ROLLBACK TO ") + kSavepoint, {}, nullptr);
        // ROLLBACK TO undoes the writes but leaves the savepoint standing; the release removes it,
        // and ends the transaction if the savepoint had opened it.
        m_conn->execute(QStringLiteral("RELEASE ") + kSavepoint, {}, nullptr);
    }
    m_conn = nullptr;
}

WithoutWaiting::WithoutWaiting(Connection* conn) : m_conn(conn && conn->isOpen() ? conn : nullptr) {
    if (m_conn)
        sqlite3_busy_timeout(m_conn->handle(), 0);
}

// Sets the standard wait again, not a remembered one, and skips a connection closed in the
// meantime.
WithoutWaiting::~WithoutWaiting() {
    if (m_conn && m_conn->isOpen())
        sqlite3_busy_timeout(m_conn->handle(), Connection::busyWaitMs);
}

ReadTransaction::ReadTransaction(Connection* conn) {
    if (conn && conn->isOpen() && !conn->inTransaction() &&
        conn->execute(QStringLiteral("BEGIN"), {}, nullptr))
        m_conn = conn;
}

ReadTransaction::~ReadTransaction() {
    // The transaction may already have ended, by a close or by SQLite's own rollback after an
    // error, and then there is nothing to commit.
    if (m_conn && m_conn->inTransaction())
        m_conn->execute(QStringLiteral("COMMIT"), {}, nullptr);
}

} // namespace db
