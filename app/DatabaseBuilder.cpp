/*
 * Builds a new SQLite database from schema, seed and defaults files, brings an older one up to the
 * same schema, and checks a file for missing tables and columns. The schema files are run in an
 * in-memory database, and what SQLite lists there is the model a real database is compared with.
 * An upgrade only adds: missing tables with their seed rows and missing columns, then indexes,
 * then layout rows, all in one transaction that upgradeDatabase rolls back on failure. Error texts
 * must be empty on entry, since some helpers tell a failure by the text alone.
 */
#include "app/DatabaseBuilder.h"

#include "app/Passwords.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <sqlite3.h>

namespace {

// Owns a connection for one scope, so each early return closes it. Code that closes the handle
// itself must set h to null, or the destructor closes it a second time.
struct Db {
    sqlite3* h = nullptr;
    ~Db() {
        if (h)
            sqlite3_close(h);
    }
};

QString err(sqlite3* h) {
    return QString::fromUtf8(sqlite3_errmsg(h));
}

// Runs one statement to its end. sqlite3_prepare_v2 compiles only the first statement of a text,
// which is why createSchema runs its files through sqlite3_exec instead. A null QString is bound
// as NULL, an empty one as empty text.
bool exec(sqlite3* h, const QString& sql, const QStringList& params, QString* error) {
    sqlite3_stmt* s = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &s, nullptr) != SQLITE_OK) {
        *error = err(h) + QStringLiteral(" in: ") + sql;
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        if (params[i].isNull()) {
            sqlite3_bind_null(s, i + 1);
        } else {
            const QByteArray p = params[i].toUtf8();
            // p lives only for this turn of the loop, so SQLite is told to take its own copy.
            sqlite3_bind_text(s, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        }
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    // Finalizing first frees the statement on both outcomes; the failed step's message stays on
    // the connection for err to read.
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        *error = err(h) + QStringLiteral(" in: ") + sql;
        return false;
    }
    return true;
}

// An unreadable file and an empty one both give empty text; only the error tells them apart. It is
// not cleared on success, so a caller that tests it must pass it in empty.
QString readText(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

// Table name -> CREATE TABLE text, and table -> [(column, declared type)], from the schema files; the
// indexes (name, CREATE INDEX text) in the order they are declared.
struct Schema {
    QStringList tables;
    QMap<QString, QString> create;
    QMap<QString, QList<QPair<QString, QString>>> columns;
    QList<QPair<QString, QString>> indexes;
};

// SQLite itself reads the schema: the files run in a throwaway in-memory database, whose catalogue
// then gives names, texts and types, so no SQL is parsed by hand. Ordering by rowid keeps the
// order of declaration.
bool loadSchema(const QStringList& files, Schema* schema, QString* error) {
    Db mem;
    sqlite3_open(":memory:", &mem.h);
    if (!createSchema(mem.h, files, error))
        return false;
    for (const QStringList& r : sqliteRows(
             mem.h, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                   "'sqlite_%' ORDER BY rowid"))) {
        schema->tables << r[0];
        schema->create[r[0]] = r[1];
        for (const QStringList& c :
             sqliteRows(mem.h, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {r[0]})) {
            // The declared type alone would lose the column's collation: a column added to an older
            // database must compare text as the same column of a new one does.
            QString declared = c[1];
            const QString collation = columnCollation(mem.h, r[0], c[0]);
            if (collation != QLatin1String("BINARY"))
                declared += QStringLiteral(" COLLATE ") + collation;
            // Only type and collation are kept, so a TEXT column compared by NOCASE becomes "TEXT
            // COLLATE NOCASE". A column added from this has no default, and rows already in the
            // table read NULL there.
            schema->columns[r[0]].append({c[0], declared});
        }
    }
    // Indexes without SQL text are those SQLite makes for PRIMARY KEY and UNIQUE; they come with
    // their table.
    for (const QStringList& r :
         sqliteRows(mem.h, QStringLiteral(
                               "SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                               "ORDER BY rowid")))
        schema->indexes.append({r[0], r[1]});
    return true;
}

// Fills a table just created from the tab-separated file of its name, whose first line names the
// columns. A table without such a file starts empty, which counts as success. This runs inside
// upgrade's transaction, so a line that fails undoes the table too.
bool seedTable(sqlite3* h, const QString& table, const QString& seedDir, QString* error) {
    const QString path = QDir(seedDir).filePath(table + QStringLiteral(".tsv"));
    if (!QFileInfo::exists(path))
        return true;
    const QString text = readText(path, error);
    if (!error->isEmpty())
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return true;
    const QStringList header = lines.takeFirst().split(QLatin1Char('\t'));
    QStringList cols;
    for (const QString& c : header)
        cols << db::quotedName(c);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quotedName(table), cols.join(QStringLiteral(", ")),
                 QStringList(QVector<QString>(cols.size(), QStringLiteral("?"))).join(QStringLiteral(", ")));
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        // A short line is padded with null texts, which exec binds as NULL: under three columns, a
        // line of two fields stores NULL in the third. Fields beyond the header are cut off.
        QStringList values = line.split(QLatin1Char('\t'));
        while (values.size() < header.size())
            values << QString();
        for (QString& v : values)
            if (v.startsWith(QLatin1String("@hash:")))
                v = hashPassword(v.mid(6));
        if (!exec(h, sql, values.mid(0, header.size()), error))
            return false;
    }
    return true;
}

// Any type but these two, an unknown one included, falls in group U.
QString feedGroupOf(const QString& type) {
    static const QStringList rotated{QStringLiteral("针式打印机_纵向靠左进纸"),
                                     QStringLiteral("喷墨打印机_纵向靠右进纸")};
    return rotated.contains(type) ? QStringLiteral("R") : QStringLiteral("U");
}

// The value a file's sets give a column for a key and printer type: the key's own set, else the type's
// set, else the first set of the same feed group, else the first set, else the seed-only sets (seed@key,
// then seed); a null text where none of them writes the column.
QString setValue(const DefaultsFile& d, const QString& key, const QString& type, const QString& column) {
    // Candidates, strongest first; a set may stand here twice, but the first hit wins, so the
    // later mention changes nothing. Example: 喷墨打印机_纵向靠右进纸 without sets of its own takes the value
    // of 针式打印机_纵向靠左进纸, also in group R, before that of any type set in group U.
    QStringList order{type + QLatin1Char('@') + key, type};
    const auto isTypeSet = [](const QString& s) {
        return !s.contains(QLatin1Char('@')) && !isSeedOnlySet(s);
    };
    for (const QString& s : d.sets)
        if (isTypeSet(s) && feedGroupOf(s) == feedGroupOf(type))
            order << s;
    for (const QString& s : d.sets)
        if (isTypeSet(s))
            order << s;
    order << QStringLiteral("seed@") + key << QStringLiteral("seed");
    for (const QString& s : order) {
        const auto it = d.values.constFind(s);
        if (it != d.values.constEnd() && it->contains(column))
            return it->value(column);
    }
    return {};
}

// Seeds the rows of the keys of `d` (only those without rows when `onlyMissingKeys`). A column no set of
// `d` writes for a key and type takes the value of the first fill file of the table that lists the key
// and writes it, else 0; the fill files' own columns are written too.
bool seedLayoutRows(sqlite3* h, const DefaultsFile& d, const QList<DefaultsFile>& fills, bool onlyMissingKeys,
                    QStringList* added, QString* error) {
    const QStringList types = printerTypeList();
    for (const QString& key : d.keys) {
        if (onlyMissingKeys) {
            const auto n = sqliteRows(h,
                                      QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                          .arg(db::quotedName(d.table), db::quotedName(d.keyColumn)),
                                      {key});
            // A single row makes the key count as present: its rows stay as they are, and printer
            // types it may lack are not added.
            if (!n.isEmpty() && n[0][0] != QLatin1String("0"))
                continue;
        }
        QList<const DefaultsFile*> keyFills;
        QStringList columns = d.columns;
        for (const DefaultsFile& f : fills) {
            if (f.table.compare(d.table, Qt::CaseInsensitive) != 0 || !f.keys.contains(key))
                continue;
            // These pointers lead into the caller's list, which must outlive them. Their order,
            // that of the defaults files, decides which fill is asked first.
            keyFills << &f;
            for (const QString& c : f.columns)
                if (!columns.contains(c))
                    columns << c;
        }
        for (const QString& type : types) {
            QStringList cols{db::quotedName(d.keyColumn), db::quotedName(QStringLiteral("打印机类型")),
                             db::quotedName(QStringLiteral("状态"))};
            QStringList vals{key, type, type == d.marked ? QStringLiteral("1") : QStringLiteral("0")};
            for (const QString& c : columns) {
                // Null, not empty, is how setValue says that no set writes the column; only then
                // are the fills asked, and 0 is the last resort.
                QString v = setValue(d, key, type, c);
                for (int i = 0; v.isNull() && i < keyFills.size(); ++i)
                    v = setValue(*keyFills[i], key, type, c);
                cols << db::quotedName(c);
                vals << (v.isNull() ? QStringLiteral("0") : v);
            }
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(db::quotedName(d.table), cols.join(QStringLiteral(", ")),
                                         QStringList(QVector<QString>(cols.size(), QStringLiteral("?")))
                                             .join(QStringLiteral(", ")));
            if (!exec(h, sql, vals, error))
                return false;
        }
        if (added)
            *added << QStringLiteral("layout rows of %1 for %2").arg(d.table, key);
    }
    return true;
}

} // namespace

// Takes the second field of each line after the header; a blank last line has only one field and
// is passed over. The name left out here gets no layout rows through @banks.
QStringList shippedBanks(const QString& seedDir) {
    QString error;
    const QString text = readText(QDir(seedDir).filePath(QStringLiteral("bank.tsv")), &error);
    QStringList banks;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() >= 2 && f[1] != QStringLiteral("社保资金审批单"))
            banks << f[1];
    }
    return banks;
}

namespace {

bool prepareDefaults(const BuildInputs& in, QList<DefaultsFile>* out, QString* error) {
    const QStringList banks = shippedBanks(in.seedDir);
    for (const QString& f : in.defaultsFiles) {
        DefaultsFile d = readDefaultsFile(f);
        if (!d.error.isEmpty()) {
            *error = d.error;
            return false;
        }
        // The placeholder counts only as the sole key. It is expanded before the exceptions are
        // applied, so these can name a bank: banks A, B and C with B excepted leave A and C.
        if (d.keys == QStringList{QStringLiteral("@banks")})
            d.keys = banks;
        for (const QString& k : d.except) {
            // A misspelt exception would quietly seed the key it meant to leave out.
            if (!d.keys.removeAll(k)) {
                *error = QStringLiteral("%1: #except names %2, which #keys does not list").arg(f, k);
                return false;
            }
        }
        out->append(d);
    }
    return true;
}

// Adds what the schema has and the database lacks. On false the transaction may still be open, and
// the caller must roll it back. `fresh` changes what is listed, not what is done.
bool upgrade(sqlite3* h, const Schema& schema, const QList<DefaultsFile>& defaults, const QString& seedDir,
             bool fresh, QStringList* added, QString* error) {
    if (!exec(h, QStringLiteral("BEGIN"), {}, error))
        return false;
    // Taken before anything is created, and in lower case, because SQLite's table names ignore
    // case while a QSet does not.
    QSet<QString> existing;
    for (const QStringList& r :
         sqliteRows(h, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type='table'")))
        existing.insert(r[0]);
    QSet<QString> newTables;
    for (const QString& t : schema.tables) {
        if (!existing.contains(t.toLower())) {
            if (!exec(h, schema.create[t], {}, error))
                return false;
            newTables.insert(t.toLower());
            if (!fresh)
                *added << QStringLiteral("table %1").arg(t);
            // Seed rows go in only when their table is created, so rows later changed or deleted
            // in an existing table are not put back.
            if (!seedTable(h, t, seedDir, error))
                return false;
            continue;
        }
        QSet<QString> have;
        for (const QStringList& c :
             sqliteRows(h, QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {t}))
            have.insert(c[0]);
        for (const auto& col : schema.columns[t]) {
            if (have.contains(col.first.toLower()))
                continue;
            if (!exec(h,
                      QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                          .arg(db::quotedName(t), db::quotedName(col.first), col.second),
                      {}, error))
                return false;
            *added << QStringLiteral("column %1.%2").arg(t, col.first);
        }
    }
    // Indexes only make reading quicker: an older database gains those it lacks, over its own rows.
    QSet<QString> indexes;
    for (const QStringList& r :
         sqliteRows(h, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type='index'")))
        indexes.insert(r[0]);
    // This comes after the columns, since an index may cover one that was only just added.
    for (const auto& [name, create] : schema.indexes) {
        if (indexes.contains(name.toLower()))
            continue;
        if (!exec(h, create, {}, error))
            return false;
        if (!fresh)
            *added << QStringLiteral("index %1").arg(name);
    }
    QList<DefaultsFile> fills;
    for (const DefaultsFile& d : defaults)
        if (d.fills)
            fills << d;
    // Layout rows come last, as they may name columns added above. A file that only fills gets no
    // rows of its own here but lends its values to the others.
    for (const DefaultsFile& d : defaults) {
        if (!d.seeds)
            continue;
        if (!existing.contains(d.table.toLower()) && !newTables.contains(d.table.toLower())) {
            *error = QStringLiteral("layout table %1 is not in the schema").arg(d.table);
            return false;
        }
        if (!seedLayoutRows(h, d, fills, true, fresh ? nullptr : added, error))
            return false;
    }
    return exec(h, QStringLiteral("COMMIT"), {}, error);
}

} // namespace

bool createSchema(sqlite3* db, const QStringList& schemaFiles, QString* error) {
    for (const QString& f : schemaFiles) {
        const QString sql = readText(f, error);
        if (!error->isEmpty())
            return false;
        char* msg = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
            *error = QStringLiteral("%1: %2").arg(f, QString::fromUtf8(msg));
            sqlite3_free(msg);
            return false;
        }
    }
    return true;
}

// Schema and defaults are read in full before the first statement reaches the database, so an
// error in them leaves it untouched. A null `added` marks the database as new; pass a list for an
// existing one.
bool upgradeDatabase(sqlite3* db, const BuildInputs& in, QStringList* added, QString* error) {
    Schema schema;
    QList<DefaultsFile> defaults;
    if (!loadSchema(in.schemaFiles, &schema, error) || !prepareDefaults(in, &defaults, error))
        return false;
    // A new database lists nothing: everything in it was added.
    QStringList unlisted;
    if (upgrade(db, schema, defaults, in.seedDir, !added, added ? added : &unlisted, error))
        return true;
    // After some errors, a full disk among them, SQLite may have rolled back by itself. A second
    // ROLLBACK would then fail and replace the error code on the connection, which upgradeToToday
    // reads to recognise SQLITE_FULL. The rollback's own message is dropped so that the first one
    // reaches the caller.
    if (!sqlite3_get_autocommit(db)) {
        QString ignored;
        exec(db, QStringLiteral("ROLLBACK"), {}, &ignored);
    }
    return false;
}

// Gives the column names in declared order; `tables` is touched only once the whole schema has
// loaded.
bool readSchemaColumns(const QStringList& schemaFiles, SchemaColumns* tables, QString* error) {
    Schema schema;
    if (!loadSchema(schemaFiles, &schema, error))
        return false;
    for (const QString& t : schema.tables) {
        QStringList columns;
        for (const auto& c : schema.columns[t])
            columns << c.first;
        tables->insert(t, columns);
    }
    return true;
}

// The inputs are Qt resources inside the program. Sorting by name fixes the order in which the
// schema files run, and the order of lines in defaults.list decides which fill file comes first.
BuildInputs shippedBuildInputs() {
    BuildInputs in;
    const QDir schemaDir(QStringLiteral(":/database/schema"));
    for (const QString& f : schemaDir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        in.schemaFiles << schemaDir.filePath(f);
    in.seedDir = QStringLiteral(":/database/seed");
    QString error;
    const QString list = readText(QStringLiteral(":/database/defaults.list"), &error);
    for (const QString& name : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        in.defaultsFiles << QStringLiteral(":/defaults/") + name;
    return in;
}

BuildResult buildDatabase(const QString& path, const BuildInputs& in) {
    BuildResult r;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool exists = QFileInfo::exists(path);
    // A new database is built beside its place and moved in whole, so no half-built file is left.
    const QString target = exists ? path : path + QStringLiteral(".building");
    // A run killed earlier may have left a file of this name, which would otherwise be added to
    // instead of built anew.
    if (!exists)
        QFile::remove(target);
    Db db;
    if (sqlite3_open_v2(target.toUtf8().constData(), &db.h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        r.error = err(db.h);
        return r;
    }
    // The program's journal mode: a database another tool left in WAL mode comes back to it (where
    // another program has it open, it stays as it is until the next build).
    sqlite3_exec(db.h, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (!upgradeDatabase(db.h, in, exists ? &r.added : nullptr, &r.error)) {
        sqlite3_close(db.h);
        db.h = nullptr;
        if (!exists)
            QFile::remove(target);
        return r;
    }
    sqlite3_close(db.h);
    db.h = nullptr;
    // QFile::rename does not replace an existing file, so a database that has appeared at this
    // path meanwhile is kept and the build fails.
    if (!exists && !QFile::rename(target, path)) {
        r.error = QStringLiteral("cannot move %1 into place").arg(target);
        return r;
    }
    r.created = !exists;
    r.ok = true;
    return r;
}

// Compares names alone, on a read-only connection: types, collations, indexes and rows are not
// looked at, and extra tables or columns do not count against the file. What is missing is
// returned in `added`.
BuildResult verifyDatabase(const QString& path, const BuildInputs& in) {
    BuildResult r;
    Schema schema;
    if (!loadSchema(in.schemaFiles, &schema, &r.error))
        return r;
    Db db;
    if (!QFileInfo::exists(path) ||
        sqlite3_open_v2(path.toUtf8().constData(), &db.h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        r.error = QStringLiteral("cannot open %1").arg(path);
        return r;
    }
    QStringList missing;
    for (const QString& t : schema.tables) {
        QSet<QString> have;
        for (const QStringList& c :
             sqliteRows(db.h, QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {t}))
            have.insert(c[0]);
        if (have.isEmpty()) {
            missing << QStringLiteral("table %1").arg(t);
            continue;
        }
        for (const auto& col : schema.columns[t])
            if (!have.contains(col.first.toLower()))
                missing << QStringLiteral("column %1.%2").arg(t, col.first);
    }
    r.added = missing;
    r.ok = missing.isEmpty();
    if (!r.ok)
        r.error = missing.join(QStringLiteral(", "));
    return r;
}

// Gives each value as text, and NULL as a null QString. A statement that cannot be prepared yields
// an empty list, and an error while stepping ends the list early; a caller that must tell this
// from no rows asks sqlite3_errcode right afterwards, as writeIntoWaiting does.
QList<QStringList> sqliteRows(sqlite3* h, const QString& sql, const QStringList& params) {
    QList<QStringList> out;
    sqlite3_stmt* s = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &s, nullptr) != SQLITE_OK)
        return out;
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params[i].toUtf8();
        sqlite3_bind_text(s, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList r;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const unsigned char* t = sqlite3_column_text(s, i);
            r << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString());
        }
        out << r;
    }
    sqlite3_finalize(s);
    return out;
}

// Upper case lets loadSchema compare the name as plain text however the schema spells it. A column
// that cannot be looked up counts as BINARY, SQLite's default.
QString columnCollation(sqlite3* h, const QString& table, const QString& column) {
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(h, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                      nullptr, &collation, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !collation)
        return QStringLiteral("BINARY");
    return QString::fromUtf8(collation).toUpper();
}
