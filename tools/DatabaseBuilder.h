#pragma once

#include "defaults/DefaultsFile.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Builds the program's database from the schema files, the seed rows and the layout default files.
// A new database is created whole; an existing one only gains what it lacks (tables, columns, the
// layout rows of key values that have none), so a user's data survives every upgrade.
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

// The bank names of the shipped tree (the 34 banks), in order.
QStringList shippedBanks(const QString& seedDir);
