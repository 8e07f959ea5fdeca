#pragma once

#include "app/LockWait.h"

#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>

// The temporary files the backup and the restore make, and their removal after an interruption left
// them behind. Their names carry the program's own infix ".kestrova-", which no name a cashier gives
// has; only names of exactly these shapes, and SQLite's -journal, -wal and -shm files of them, are ever
// removed, whatever they hold (a copy killed midway may not even begin as a database yet), and never
// while a backup or restore under way in a second copy of the program makes them, nor while another
// program's SQLite holds them. SQLite's own files of the database in use are never touched.
//
// What marks a file as made this moment is a lock on the file itself (madeUnderLock), which every copy
// of the program that comes upon the file sees, wherever it was started from and whichever database it
// uses; the notes beside the database (noteUnderWay) lead a start to the folders of killed backups.

// <database>.kestrova-restore-XXXXXX: the chosen file, copied beside the database, checked and
// upgraded there and then written into it.
QString restoreCopyTemplate();
// <target>.kestrova-part-XXXXXX: a backup, written and checked beside its target and then renamed over
// it.
QString backupPartTemplate(const QString& target);

// Removes what an interrupted restore left beside the database, once the database in use is intact
// (until then the checked copy may be the only good data there is).
void removeRestoreLeftovers();
// Removes what interrupted backups left in the folder; false when a part in use stays that no backup
// under way in a copy of the program is making.
bool removeBackupLeftovers(const QString& folder);

// Makes a file from the template (a restore's copy, a backup's part, a note), open and held under a lock
// of its own from before it has its name wherever the system allows it, until it is closed: the system
// lets go of the lock then, or when the program dies. No clean-up removes a file whose lock another
// holds, nor SQLite's files beside it. The file must stay open while the work goes on, SQLite opening
// it by name meanwhile; the returned file removes it when it goes, unless told otherwise. Null when it
// cannot be made or locked; `held` then tells whether another held its lock longer than it is waited
// for (where the system names a file as it makes it, a clean-up in another copy may take it up first):
// within what is left of `wait`, which shows meanwhile what is waited for (none: a wait of its own, up
// to lockWaitLimit(), with the busy pointer alone); `openError` the system's error where it could not be
// made at all (a folder missing or not to be written).
std::unique_ptr<QTemporaryFile> madeUnderLock(const QString& fileTemplate, bool* held = nullptr,
                                              LockWait* wait = nullptr, int* openError = nullptr);
// What a cashier is told when a file just made stays held by another.
QString heldByAnotherMessage();
// What runs on each file just made, named and not yet locked, before its lock is taken: for tests.
void setBeforeLockHook(std::function<void(QTemporaryFile&)> hook);

// What a backup or a restore is making is noted beside the database while it runs
// (<database>.kestrova-backup-XXXXXX: the folder of its files and the start of their names, from the
// template they are made from, each ending in a NUL, in UTF-8), before the first of them exists: the folder
// of a backup is the cashier's choice of the moment and kept nowhere else. The returned file holds the
// note open and locked (madeUnderLock). A locked note is one under way: it stays, and no clean-up of
// a copy of the program at this database touches the files it names, while its files are made, copied,
// checked and renamed, whether SQLite holds them that moment or not. The note goes when the returned
// file does, and stays only when the program was killed: then the next start removes what it names.
// Null when the note cannot be written or locked (the work goes on; only a kill would then leave its
// files behind until a clean-up of their folder).
std::unique_ptr<QTemporaryFile> noteUnderWay(const QString& fileTemplate, LockWait* wait = nullptr);
// Narrows the note to the one file made from its template, once it has its name, so that files left
// behind by others of that template are no longer kept with it.
void noteFileMade(QTemporaryFile* note, const QString& file);
// At the start: removes what killed backups left in the folders their notes name, and the notes; what a
// backup under way in another copy of the program makes, and its note, stay, whichever program folder
// that copy was started from.
void removeInterruptedBackups();
