#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Cursor;
class Recordset;

// A table or column name as an SQL identifier: in double quotes, a quote inside doubled. Names are
// quoted, values are bound parameters.
QString quotedName(const QString& name);

// Taken before a read of a table: while a later mark of the same table is equal to it, no row of the
// table has changed since, through this connection or any other (another copy of the program).
struct ChangeMark {
    // The connection's opening: a mark of another file, or of the file opened again, differs.
    quint64 opening = 0;
    // The commits of the other connections, as SQLite counts them for this one.
    qint64 dataVersion = 0;
    // The rows of the table written through this connection.
    quint64 tableWrites = 0;
    // The rows written without SQLite telling which table (a delete of every row of a table).
    qint64 unseenWrites = 0;
    bool operator==(const ChangeMark&) const = default;
};

// One open SQLite database file. Every value reaches SQL as a bound parameter.
class Connection {
  public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // How long a statement waits for another program that holds the database, in milliseconds.
    static constexpr int busyWaitMs = 2000;

    // Opens an existing database file; never creates one.
    bool open(const QString& path, QString* error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs a query and returns all its rows as an editable recordset, or null with *error set.
    std::unique_ptr<Recordset> query(const QString& sql, const QVariantList& params, QString* error);
    // Prepares a query to be read a row at a time, or null with *error set.
    std::unique_ptr<Cursor> cursor(const QString& sql, const QVariantList& params, QString* error);
    // Runs any other statement; false with *error set on failure.
    bool execute(const QString& sql, const QVariantList& params, QString* error);

    sqlite3* handle() const { return m_db; }
    // True while a transaction is open (BEGIN without its COMMIT or ROLLBACK yet).
    bool inTransaction() const;
    // The table's mark as it stands; false while this connection is writing (what it wrote may still be
    // undone) or when it cannot be read. The connection counts its own writes through SQLite's update
    // hook, which is therefore its own: nothing else may set one.
    bool changeMark(const QString& table, ChangeMark* mark) const;

  private:
    static void rowWritten(void* self, int op, const char* database, const char* table, qint64 rowid);
    sqlite3* m_db = nullptr;
    // PRAGMA data_version, prepared once per opening: every change mark reads it.
    mutable sqlite3_stmt* m_dataVersion = nullptr;
    QString m_path;
    quint64 m_opening = 0;
    // Rows written through this connection, by table (as the schema names it), and all together.
    std::vector<std::pair<QByteArray, quint64>> m_writes;
    quint64 m_allWrites = 0;
};

// Makes the writes between its start and commit() one change: when it ends without commit() (a write
// failed, the caller gave up), every write since its start is undone. Within a transaction already open
// it stands for its own writes only (a savepoint).
class Transaction {
  public:
    // When the database is locked against other programs: at the first write (SQLite's default), or
    // at the start, so that what the transaction reads cannot change before it writes. Within a
    // transaction already open the lock is that transaction's.
    enum class Lock { AtFirstWrite, AtStart };
    explicit Transaction(Connection* conn, Lock lock = Lock::AtFirstWrite);
    ~Transaction(); // rolls back unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool started() const { return m_conn != nullptr; }
    // Makes the writes stay; false with *error set when the database refuses, the writes then undone.
    bool commit(QString* error = nullptr);

  private:
    void rollBack();
    Connection* m_conn = nullptr; // set while the transaction is open
    bool m_outermost = false;     // began the database's transaction itself (Lock::AtStart)
};

// For its lifetime, the connection's statements do not wait for another program that holds the database:
// they fail at once. For a read made ahead of need, which may as well be left.
class WithoutWaiting {
  public:
    explicit WithoutWaiting(Connection* conn);
    ~WithoutWaiting();
    WithoutWaiting(const WithoutWaiting&) = delete;
    WithoutWaiting& operator=(const WithoutWaiting&) = delete;

  private:
    Connection* m_conn;
};

// Holds one read transaction for its lifetime, unless one is open already: many small reads then
// share one lock on the file instead of taking and checking it each time.
class ReadTransaction {
  public:
    explicit ReadTransaction(Connection* conn);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    Connection* m_conn = nullptr; // set when this object opened the transaction
};

} // namespace db
