#pragma once

#include <QString>

// The temporary files the backup and the restore make, and their removal after an interruption left
// them behind. Their names carry the program's own infix ".kestrova-", which no name a cashier gives
// has; only names of exactly these shapes, and SQLite's -journal, -wal and -shm files of them, are ever
// removed. SQLite's own files of the database in use are never touched.

// <database>.kestrova-restore-XXXXXX: the chosen file, copied beside the database, checked and
// upgraded there and then written into it.
QString restoreCopyTemplate();
// <target>.kestrova-part-XXXXXX: a backup, written and checked beside its target and then renamed over
// it.
QString backupPartTemplate(const QString& target);

// Removes what an interrupted restore left beside the database, once the database in use is intact
// (until then the checked copy may be the only good data there is).
void removeRestoreLeftovers();
// Removes what interrupted backups left in the folder.
void removeBackupLeftovers(const QString& folder);
