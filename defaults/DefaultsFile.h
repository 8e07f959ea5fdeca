#pragma once

// The layout default files (<table>.defaults.tsv), as the database builder seeds layout rows from them
// and the engine restores a row from them. The format is described in engine/README.md.

#include <QMap>
#include <QString>
#include <QStringList>

// A layout default file: meta lines "#name<TAB>value", a header "column<TAB>set...", one line per column.
struct DefaultsFile {
    QString table;
    QString keyColumn;
    QStringList keys;    // the key values that have rows in the table ("@banks" until the builder expands it)
    QStringList except;  // keys left out of `keys`
    QString marked;      // the printer type whose row is marked '1'
    bool seeds = true;   // false for a window that shares another window's rows (#seed no, #seed fill)
    bool fills = false;  // #seed fill: fills the columns the owning file leaves unwritten
    QStringList columns; // in file order
    QStringList sets;    // set names: a printer type, type@key, seed or seed@key
    QMap<QString, QMap<QString, QString>> values; // set -> column -> text (absent: not written)
    QString error;
};

DefaultsFile readDefaultsFile(const QString& path);

// A seed-only set (`seed`, `seed@key`): used when rows are seeded, never by a restore.
bool isSeedOnlySet(const QString& set);

// The six printer types of every list, in list order.
QStringList printerTypeList();
