#pragma once

#include <QString>

// Backup and restore of the whole database file, reported through the message service. The backup is
// a consistent snapshot taken from the open connection; the restore closes Conn for the replacement and
// leaves it open afterwards.

// Copies the database to the file (replacing one of that name) and checks the copy. True on success.
bool backupDatabase(const QString& target);

// Replaces the database by the file, only when the file is a complete, intact database of this
// program (an older one is first brought up to today's schema) and the user confirms; the
// replacement is atomic, and when anything fails the old database stays in use.
bool restoreDatabase(const QString& source);
