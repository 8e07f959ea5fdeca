#pragma once

#include <QString>

// Backup and restore of the whole database file. Both close Conn for the copy and leave it open
// afterwards, and report through the message service.

// Copies the database to the file (replacing one of that name). True on success.
bool backupDatabase(const QString& target);

// Replaces the database by the file, only when the file is a database of this program; the
// replacement is atomic, and when anything fails the old database stays in use. True on success.
bool restoreDatabase(const QString& source);

// True when the file is an intact database that holds the program's tables with their columns: the
// core tables, and every table and column the database in use has (so every window keeps working).
bool isProgramDatabase(const QString& path, QString* why = nullptr);
