#pragma once

// Why something failed, as the cashier is told it: one place that turns what the database, the print
// service or the file system answered into a reason in Chinese, naming the file or printer where that
// helps, the library's own text after it in brackets for whoever supports her (cut to a length she can
// read: a service may send pages of it). Each reason is a clause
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
// A print service that cannot be reached (stopped, or its address drops every connection), for the printer
// named (none: empty); and so the installed printers cannot be listed. `why`: the words of what became of
// the connection (stoppedService's, closedConnection's, the system's).
QString unreachableService(const QString& printer, const QString& why);
QString unlistedPrinters(const QString& why);
// A print service that took the connection and gave no answer in time when asked for the installed
// printers, one that could not be read, or refused to list them: `why` is what became of the answer.
QString unansweredListing(const QString& why);
QString unreadableListing();
QString refusedListing(const QString& why);
// The words of what became of one request to the print service, one for each way it can fail (the brackets
// of the messages above and below): nothing takes the connection at `server` (its socket, or host and port);
// it closed the connection with no answer and no error of the system's (where libcups would word it by
// whatever error number something else left); what came back could not be read; nothing came within the
// wait, `milliseconds` after the exchange began; and the request was not made, the exchange having waited so
// long that no answer could come within the program's bound. The seconds are whole ones the exchange waited
// (never more than it did, never none).
QString stoppedService(const QString& server);
QString closedConnection();
QString unreadableAnswer();
QString unansweredWithin(qint64 milliseconds);
QString tooSlowToAsk(qint64 milliseconds);
// The words of an IPP status the print service gave without words of its own: its name, or, for one that
// has none, that it is not known, with its number.
QString serviceStatus(int ippStatus);
// A print service that could be reached but, asked of the printer's queue before the print, gave no answer
// in time (`why` says how long it was waited for), one that could not be read, or refused to answer (`why`:
// the service's words for its status).
QString unansweredQuestion(const QString& printer, const QString& why);
QString unreadableQuestion(const QString& printer);
QString refusedQuestion(const QString& printer, const QString& why);
// A printer paused while its job reached the print service whole: the job waits for it.
QString pausedPrinter(const QString& printer);
// A job the print service holds back (its queue holds every job, or the job waits for something), for the
// reason it gives (a job-state-reasons keyword: job-hold-until-specified, ...) and, held until a time, that
// time (job-hold-until: indefinite, night, 18:00, ...).
QString heldJob(const QString& printer, const QString& reason, const QString& until);
// What the print service answered to a job's whole document: it took the job; it gave no answer (it fell
// silent, closed the connection, or could not be reached); it gave one that could not be read; or it refused
// the document, in `words` (which says nothing of a job it may keep and print all the same). What is told of
// the job after its document opens with it.
struct DocumentAnswer {
    enum class Kind { Taken, None, Unreadable, Refused };
    Kind kind = Kind::Taken;
    QString words; // Refused: the service's words for its status
};
// A job whose whole document the print service had, its answer saying nothing of it, and that the service,
// asked again, said was not yet printing: cancelled there, it does not print; `why` is what became of the
// answer (told where it gave none).
QString unansweredJob(const QString& printer, const DocumentAnswer& answer, const QString& why);
// A job whose whole document went out, and of which the service said nothing to the end of the program's
// wait: nobody knows whether the page printed, and she is to look at the printer. `why` is the words of what
// became of the last question about it.
QString unknownOutcome(const QString& printer, const DocumentAnswer& answer, const QString& why);
// A job whose whole document the print service had, its answer saying nothing of it, that the service then
// would not cancel while it still waited to print (`refusal`: its words for the last cancel it turned down):
// it is the service's, and prints from there.
QString keptJob(const QString& printer, const DocumentAnswer& answer, const QString& refusal);
// A job whose whole document went out and that the print service then said it no longer knows (it keeps
// no history of ended jobs, or lost its jobs): it may have printed before, or never; she is to look at the
// printer. `why`: the service's words, or anotherJobUnder's.
QString forgottenJob(const QString& printer, const DocumentAnswer& answer, const QString& why);
// The words of an answer about the job's number that is about another job under it.
QString anotherJobUnder(int job);
// The words of an answer about a job that holds no readable state of it.
QString noJobState();
// The print service did not answer the creation of the job (the connection broke, or the bound ran out), or
// answered it with nothing that could be read: no page went out. `why` says what became of the answer.
QString unansweredCreation(const QString& printer, const QString& why);
QString unreadableCreation(const QString& printer);
// A job made whose document did not reach the print service whole (the service fell silent or gave an answer
// that could not be read while it was sent, or the bound left no time to send it): no page of it prints.
// `why` says what became of it.
QString unsentDocument(const QString& printer, const QString& why);
// The words of a job the program cancelled just as it began to print.
QString cancelledAsItPrinted();
// A job whose whole document went out and that the print service then did not keep (aborted), and one that
// was then cancelled there, by someone other than the program, in the service's words.
QString droppedJob(const QString& printer, const DocumentAnswer& answer, const QString& serviceText);
QString cancelledJob(const QString& printer, const DocumentAnswer& answer, const QString& serviceText);
// The printable area of a printer's A4 sheet (what its driver cannot print, how it turns a landscape page)
// could not be read: the print service's or the system's words.
QString unreadablePrintableArea(const QString& printer, const QString& why);

} // namespace reasons
