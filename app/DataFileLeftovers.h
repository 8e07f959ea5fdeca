#pragma once

#include <QString>

// The temporary files the backup and the restore make, and their removal after an interruption left
// them behind. Only names of exactly these shapes are ever removed; SQLite's own journal of the
// database in use is never touched.

// <database>.restore-XXXXXX: the chosen file, copied beside the database, checked and upgraded there
// and then renamed over it.
QString restoreCopyTemplate();
// <database>.restore-old: the database in use, kept until the restored one has opened.
QString restoreSavedPath();
// <target>.backup-XXXXXX: a backup, written and checked beside its target and then renamed over it.
QString backupPartTemplate(const QString& target);

// Removes what an interrupted restore left beside the database, once the database in use is intact
// (until then the kept old database may be the only good copy).
void removeRestoreLeftovers();
// Removes what interrupted backups left in the folder.
void removeBackupLeftovers(const QString& folder);
