#pragma once

#include "app/LockWait.h"

#include <QString>
#include <functional>

// Backup and restore of the whole database file, reported through the message service. The backup is
// a consistent snapshot taken from the open connection; the restore writes the chosen data into the
// database in use under its exclusive lock and leaves the connection open afterwards. While either waits
// for what another program holds, the windows stay alive (LockWait), the busy pointer shows and
// `waitLine` is given what it waits for (an empty line once the wait is over); what she does meanwhile on
// the program's windows is refused with a word, the close of the main window and 退出系统 included.

// Copies the database to the file (replacing one of that name, whose mode it keeps; through a symbolic
// link, the file it points to) and checks the copy. True on success.
bool backupDatabase(const QString& target, const LockWait::ShowLine& waitLine = {});

// Replaces the data of the database by the file's, only when the file is a complete, intact database
// of this program (an older one is first brought up to today's schema), the user confirms and no other
// program is using the database; the replacement is atomic, and when anything fails the old data stays
// in use.
bool restoreDatabase(const QString& source, const LockWait::ShowLine& waitLine = {});

// For tests: run while the restore holds the database, after its checks and before it writes.
void setRestoreHeldHook(std::function<void()> hook);
// For tests: run twice in each backup while its part stands where SQLite holds no lock on it: once it
// is open before the copy's first step, and once the copy is closed and checked before it is renamed.
void setBackupPartHook(std::function<void()> hook);
