#pragma once

// Why something failed, as the cashier is told it: one place that turns what the database, the print
// service or the file system answered into a reason in Chinese, naming the file or printer where that
// helps, the library's own text after it in brackets for whoever supports her. Each reason is a clause
// without its end mark, to follow "保存记录失败：", "打印失败：", "没有恢复数据！" and the like. It
// stands beside the database, the printers and the windows, so that each of them tells through it
// without reaching into another.

#include <QString>

namespace reasons {

// A statement SQLite refused: its result code (extended or primary), its text, the database file, and
// the system's error number of its last failed read or write of a file (sqlite3_system_errno), which
// tells a write past the file size limit from a disk that failed.
QString databaseFailure(int sqliteCode, const QString& libraryText, const QString& file, int systemError = 0);
// A file or folder that could not be read or written, from the system's error number (errno).
enum class FileUse { Reading, Writing };
QString fileFailure(int error, const QString& path, FileUse use);
// A print job the print service did not take: its IPP status and text, the printer it was for.
QString printFailure(int ippStatus, const QString& serviceText, const QString& printer);
// A printer that is not installed (any more), and one that is stopped or refuses jobs.
QString missingPrinter(const QString& printer);
QString refusingPrinter(const QString& printer);
// A print service that is stopped or cannot be reached at `server` (its socket, or host and port), for the
// printer named (none: empty); and so the installed printers cannot be listed.
QString unreachableService(const QString& printer, const QString& server);
QString unlistedPrinters(const QString& server);
// A connection to the print service that it closed with no answer and no error of the system's: the words
// for what broke, where libcups would word it by whatever error number something else left.
QString closedConnection();
// A printer paused while its job reached the print service whole: the job waits for it.
QString pausedPrinter(const QString& printer);
// A job whose whole document the print service read without answering for it (it ended, or the connection
// closed): cancelled there, it does not print; `why` is what broke. Where it could not be cancelled it may
// still print: `why` then says why not, or, where the service could no more be reached, `server` says
// where it was looked for.
enum class JobLeft { Cancelled, NotCancelled, ServiceGone };
QString unansweredJob(const QString& printer, JobLeft left, const QString& why, const QString& server = {});
// A job the print service took and then did not keep (cancelled, aborted or lost at once), in its words.
QString droppedJob(const QString& printer, const QString& serviceText);
// The printable area of a printer's A4 sheet (what its driver cannot print, how it turns a landscape page)
// could not be read: the print service's or the system's words.
QString unreadablePrintableArea(const QString& printer, const QString& why);

} // namespace reasons
