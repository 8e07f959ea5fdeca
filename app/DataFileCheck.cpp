#include "app/DataFileCheck.h"

#include "app/DatabaseBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <algorithm>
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

// The tables and columns of a complete and intact database file, read without writing to it, whether
// it holds anything but tables and indexes, and whether its text is UTF-8; false when the file is none.
bool readSchema(const QString& path, Schema* schema, bool* othersThanTables, bool* utf8, FileFault* fault) {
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
    if (ok)
        *utf8 = sqliteRows(db, "PRAGMA encoding", {}) == QList<QStringList>{{QStringLiteral("UTF-8")}};
    sqlite3_close(db);
    return ok;
}

// A collation of the file where today's schema has `today`: the same, or none at all (BINARY), as an
// older version's builder added later columns with their type alone.
bool sameCollation(const QString& file, const QString& today) {
    return file.compare(today, Qt::CaseInsensitive) == 0 ||
           file.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0;
}

// The affinity SQLite gives a column of the declared type, by its own rules: what a stored value turns
// into. The same affinity stores alike, whatever the spelling; another one changes what is saved (an
// account "0012345678" in a NUMERIC column becomes the number 12345678).
QString typeAffinity(const QString& declared) {
    const QString t = declared.toUpper();
    const auto has = [&t](const char* word) { return t.contains(QLatin1String(word)); };
    if (has("INT"))
        return QStringLiteral("INTEGER");
    if (has("CHAR") || has("CLOB") || has("TEXT"))
        return QStringLiteral("TEXT");
    if (has("BLOB") || t.trimmed().isEmpty())
        return QStringLiteral("BLOB");
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// How many CHECK constraints a CREATE TABLE text holds: the word outside quotes and comments.
int checkConstraints(const QString& sql) {
    int n = 0;
    const qsizetype len = sql.size();
    for (qsizetype i = 0; i < len;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            i = end < 0 ? len : end + 1;
        } else if (c == u'-' && i + 1 < len && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? len : end + 1;
        } else if (c == u'/' && i + 1 < len && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? len : end + 2;
        } else if (c.isLetterOrNumber() || c == u'_') {
            qsizetype j = i;
            while (j < len && (sql[j].isLetterOrNumber() || sql[j] == u'_' || sql[j] == u'$'))
                ++j;
            if (QStringView(sql).mid(i, j - i).compare(QLatin1String("check"), Qt::CaseInsensitive) == 0)
                ++n;
            i = j;
        } else {
            ++i;
        }
    }
    return n;
}

// An index of a table: unique or not, how it came (a CREATE INDEX, a UNIQUE or PRIMARY KEY constraint),
// partial or not, and its key columns (name, descending, collation).
struct IndexShape {
    QString kind;
    QList<QStringList> columns;
};

QList<IndexShape> indexesOf(sqlite3* db, const QString& table) {
    QList<IndexShape> out;
    for (const QStringList& i :
         sqliteRows(db, "SELECT name, \"unique\", origin, partial FROM pragma_index_list(?)", {table})) {
        IndexShape shape{i[1] + QLatin1Char('|') + i[2] + QLatin1Char('|') + i[3], {}};
        // An expression is no column: cid -2, no name.
        for (const QStringList& c :
             sqliteRows(db,
                        "SELECT cid, lower(name), desc, coll FROM pragma_index_xinfo(?) "
                        "WHERE key = 1 ORDER BY seqno",
                        {i[0]}))
            shape.columns << QStringList{c[0] == QLatin1String("-2") ? QStringLiteral("(expression)") : c[1],
                                         c[2], c[3].toUpper()};
        out << shape;
    }
    return out;
}

bool sameIndex(const IndexShape& file, const IndexShape& today) {
    if (file.kind != today.kind || file.columns.size() != today.columns.size())
        return false;
    for (qsizetype i = 0; i < file.columns.size(); ++i)
        if (file.columns[i][0] != today.columns[i][0] || file.columns[i][1] != today.columns[i][1] ||
            !sameCollation(file.columns[i][2], today.columns[i][2]))
            return false;
    return true;
}

// Whether a table of the file defines nothing that the same table of today's schema does not: no
// index, key, CHECK or foreign key of its own, no column with another type affinity, collation, NOT
// NULL, default or key, no generated column, no other kind of table.
bool tableAsToday(sqlite3* file, sqlite3* today, const QString& table) {
    const char* kindSql =
        "SELECT wr, strict FROM pragma_table_list WHERE schema = 'main' AND lower(name) = lower(?)";
    if (sqliteRows(file, kindSql, {table}) != sqliteRows(today, kindSql, {table}))
        return false;
    const char* columnsSql =
        "SELECT lower(name), \"notnull\", dflt_value, pk, hidden, type FROM pragma_table_xinfo(?)";
    const auto columns = [&columnsSql, &table](sqlite3* db) {
        QList<QStringList> rows = sqliteRows(db, columnsSql, {table});
        for (QStringList& c : rows)
            c.last() = typeAffinity(c.last());
        return rows;
    };
    QMap<QString, QStringList> todays;
    for (const QStringList& c : columns(today))
        todays.insert(c[0], c);
    for (const QStringList& c : columns(file)) {
        const auto t = todays.constFind(c[0]);
        if (t == todays.cend() || c != *t ||
            !sameCollation(columnCollation(file, table, c[0]), columnCollation(today, table, c[0])))
            return false;
    }
    const QList<IndexShape> todaysIndexes = indexesOf(today, table);
    for (const IndexShape& i : indexesOf(file, table))
        if (std::none_of(todaysIndexes.cbegin(), todaysIndexes.cend(),
                         [&i](const IndexShape& t) { return sameIndex(i, t); }))
            return false;
    const char* keysSql =
        "SELECT lower(\"table\"), lower(\"from\"), lower(\"to\") FROM pragma_foreign_key_list(?)";
    const QList<QStringList> todaysKeys = sqliteRows(today, keysSql, {table});
    for (const QStringList& k : sqliteRows(file, keysSql, {table}))
        if (!todaysKeys.contains(k))
            return false;
    const char* createSql = "SELECT sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)";
    const QList<QStringList> fileCreate = sqliteRows(file, createSql, {table});
    const QList<QStringList> todaysCreate = sqliteRows(today, createSql, {table});
    return !fileCreate.isEmpty() && !todaysCreate.isEmpty() &&
           checkConstraints(fileCreate[0][0]) <= checkConstraints(todaysCreate[0][0]);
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
    bool utf8 = false;
    if (!readSchema(path, &have, &others, &utf8, &f))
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
    if (!utf8) {
        f = FileFault::Utf16;
        return false;
    }
    f = FileFault::None;
    return true;
}

bool definesOnlyWhatTodayDoes(const QString& path) {
    sqlite3* today = nullptr;
    QString error;
    const bool built = sqlite3_open(":memory:", &today) == SQLITE_OK &&
                       createSchema(today, shippedBuildInputs().schemaFiles, &error);
    sqlite3* file = built ? openReadOnly(path) : nullptr;
    bool ok = file != nullptr;
    if (ok) {
        // Only the tables both have: a table an older version lacked is added as today's.
        const QList<QStringList> tables = sqliteRows(
            today, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", {});
        for (const QStringList& t : tables) {
            if (!sqliteRows(file,
                            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)",
                            {t[0]})
                     .isEmpty() &&
                !tableAsToday(file, today, t[0])) {
                ok = false;
                break;
            }
        }
    }
    sqlite3_close(file);
    sqlite3_close(today);
    return ok;
}
