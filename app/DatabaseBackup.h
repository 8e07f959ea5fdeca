#pragma once

#include <QString>

// Backup and restore of the whole database file, reported through the message service. The backup is
// a consistent snapshot taken from the open connection; the restore closes Conn for the replacement and
// leaves it open afterwards.

// Copies the database to the file (replacing one of that name) and checks the copy. True on success.
bool backupDatabase(const QString& target);

// Replaces the database by the file, only when the file is a complete, intact database of this
// program; the replacement is atomic, and when anything fails the old database stays in use.
bool restoreDatabase(const QString& source);

// Why a file cannot stand in for the database.
enum class FileFault {
    None,
    Missing,     // no such file
    NotDatabase, // not an SQLite database, or one without the program's tables and columns
    Damaged,     // an SQLite database that is cut short or fails the integrity check
};

// True when the file is a complete, intact database that holds the program's tables with their
// columns: the core tables, and every table and column the database in use has (so every window keeps
// working).
bool isProgramDatabase(const QString& path, FileFault* fault = nullptr);
