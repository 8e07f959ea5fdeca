#include "app/DataFileCheck.h"

#include "app/DatabaseBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <sqlite3.h>

namespace {

using Schema = QMap<QString, QSet<QString>>; // table -> columns, both lower-case

// The tables every version of the program's database has had, with the columns each has always had.
// A file without them is another program's; a table or column dropped from the schema must leave here.
Schema coreSchema() {
    return {
        {QStringLiteral("bank"),
         {QStringLiteral("编号"), QStringLiteral("code"), QStringLiteral("bank"), QStringLiteral("ening"),
          QStringLiteral("orderid")}},
        {QStringLiteral("tree"),
         {QStringLiteral("编号"), QStringLiteral("pname"), QStringLiteral("ccode"), QStringLiteral("cname"),
          QStringLiteral("ening"), QStringLiteral("orderid")}},
        {QStringLiteral("usermin"),
         {QStringLiteral("编号"), QStringLiteral("用户名"), QStringLiteral("密码")}},
        {QStringLiteral("payee"),
         {QStringLiteral("编号"), QStringLiteral("收款人全称"), QStringLiteral("收款人帐号"),
          QStringLiteral("收款人开户银行")}},
        {QStringLiteral("purpose"), {QStringLiteral("编号"), QStringLiteral("用途")}},
        {QStringLiteral("billclass"), {QStringLiteral("编号"), QStringLiteral("票据种类")}},
    };
}

// Today's schema, from the schema files the program carries.
bool todaysSchema(Schema* schema) {
    SchemaColumns tables;
    QString error;
    if (!readSchemaColumns(shippedBuildInputs().schemaFiles, &tables, &error) || tables.isEmpty())
        return false;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        for (const QString& c : it.value())
            (*schema)[it.key().toLower()].insert(c.toLower());
    return true;
}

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

bool hasSqliteHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

sqlite3* openReadOnly(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000); // another program may be writing the database in use
    return db;
}

// The tables and columns of a complete and intact database file, read without writing to it, and
// whether it holds anything but tables and indexes; false when the file is none.
bool readSchema(const QString& path, Schema* schema, bool* othersThanTables, FileFault* fault) {
    // A file that starts as an SQLite database and fails later is one of ours gone bad.
    *fault = hasSqliteHeader(path) ? FileFault::Damaged : FileFault::NotDatabase;
    sqlite3* db = openReadOnly(path);
    if (!db)
        return false;
    bool ok = isComplete(db, path);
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
    if (ok) {
        const qint64 others =
            pragmaNumber(db, "SELECT count(*) FROM sqlite_master WHERE type NOT IN ('table', 'index')");
        ok = others >= 0;
        *othersThanTables = others > 0;
    }
    sqlite3_close(db);
    return ok;
}

} // namespace

bool isIntactDatabase(const QString& path) {
    sqlite3* db = openReadOnly(path);
    if (!db)
        return false;
    const bool intact = hasSqliteHeader(path) && isComplete(db, path);
    sqlite3_close(db);
    return intact;
}

bool isProgramDatabase(const QString& path, FileFault* fault) {
    FileFault ignored;
    FileFault& f = fault ? *fault : ignored;
    if (!QFileInfo(path).isFile()) {
        f = FileFault::Missing;
        return false;
    }
    Schema have;
    bool others = false;
    if (!readSchema(path, &have, &others, &f))
        return false;
    f = FileFault::NotDatabase;
    Schema today;
    if (others || !todaysSchema(&today))
        return false;
    const Schema core = coreSchema();
    for (auto it = core.cbegin(); it != core.cend(); ++it) {
        const auto t = have.constFind(it.key());
        if (t == have.cend() || !t->contains(it.value()))
            return false;
    }
    for (auto it = have.cbegin(); it != have.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("sqlite_")))
            continue;
        const auto t = today.constFind(it.key());
        if (t == today.cend() || !t->contains(it.value()))
            return false;
    }
    f = FileFault::None;
    return true;
}
