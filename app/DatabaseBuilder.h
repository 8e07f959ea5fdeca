#pragma once

#include "defaults/DefaultsFile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct sqlite3;

// Builds the program's database from the schema files, the seed rows and the layout default files.
// A new database is created whole; an existing one only gains what it lacks (tables, columns, the
// layout rows of key values that have none), so a user's data survives every upgrade. The build runs
// it on lib/zw2006.db; the restore runs the same upgrade on an older backup before it takes its place.
struct BuildInputs {
    QStringList schemaFiles;   // *.sql, run in order
    QString seedDir;           // <table>.tsv: header row of column names, one row per line
    QStringList defaultsFiles; // <table>.defaults.tsv of the voucher modules
};

struct BuildResult {
    bool ok = false;
    bool created = false;
    QString error;
    QStringList added; // what an upgrade added, for the build log
};

BuildResult buildDatabase(const QString& path, const BuildInputs& in);
// Checks an existing database against the schema: every table and column present.
BuildResult verifyDatabase(const QString& path, const BuildInputs& in);

// Brings an open database up to the schema in one transaction: all that it lacks is added, or (on a
// failure, then with *error) nothing. What was added is appended to *added when given.
bool upgradeDatabase(sqlite3* db, const BuildInputs& in, QStringList* added, QString* error);

// Runs the schema files on an empty database: today's tables and indexes, without rows.
bool createSchema(sqlite3* db, const QStringList& schemaFiles, QString* error);

// The tables the schema files declare, each with its columns, names as written.
using SchemaColumns = QMap<QString, QStringList>;
bool readSchemaColumns(const QStringList& schemaFiles, SchemaColumns* tables, QString* error);

// The inputs compiled into the program: the schema, seed rows and layout default files the build
// used, in the build's order.
BuildInputs shippedBuildInputs();

// The bank names of the shipped tree (the 34 banks), in order.
QStringList shippedBanks(const QString& seedDir);

// The rows of a statement on an open database, every value as text (null as a null QString), the
// parameters bound as text; none when it cannot be prepared.
QList<QStringList> sqliteRows(sqlite3* db, const QString& sql, const QStringList& params = {});
// A column's collation as declared, upper-case; BINARY where it declares none.
QString columnCollation(sqlite3* db, const QString& table, const QString& column);
