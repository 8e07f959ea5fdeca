#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

// The temporary files the backup and the restore make, and their removal after an interruption left
// them behind. Their names carry the program's own infix ".kestrova-", which no name a cashier gives
// has; only names of exactly these shapes, and SQLite's -journal, -wal and -shm files of them, are ever
// removed, whatever they hold (a copy killed midway may not even begin as a database yet), and never
// while another program's SQLite holds them (a second copy of the program backing up meanwhile).
// SQLite's own files of the database in use are never touched.

// <database>.kestrova-restore-XXXXXX: the chosen file, copied beside the database, checked and
// upgraded there and then written into it.
QString restoreCopyTemplate();
// <target>.kestrova-part-XXXXXX: a backup, written and checked beside its target and then renamed over
// it.
QString backupPartTemplate(const QString& target);

// Removes what an interrupted restore left beside the database, once the database in use is intact
// (until then the checked copy may be the only good data there is).
void removeRestoreLeftovers();
// Removes what interrupted backups left in the folder; false when a part in use stays.
bool removeBackupLeftovers(const QString& folder);

// The folder of a backup is the cashier's choice of the moment and kept nowhere, so while a backup is
// made a note beside the database names it (<database>.kestrova-backup-XXXXXX, the folder in UTF-8):
// it goes when the returned file does, at the backup's end, and stays only when the backup was killed.
// Null when the note cannot be written (the backup goes on; only a kill would then leave its part).
std::unique_ptr<QTemporaryFile> noteBackupFolder(const QString& folder);
// At the start: removes what killed backups left in the folders their notes name, and the notes.
void removeInterruptedBackups();
