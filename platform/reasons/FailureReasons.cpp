/*
 * Puts failures of the database, of files and of the print service into the sentences a message
 * shows. A function picks its sentence by the code or kind it is given, fills in the file or
 * printer, and often hands it to withLibraryText for the underlying text in brackets. What is told
 * of a job after its document starts with afterDocument and gains a clause. Nothing is kept
 * between calls, but printFailure and serviceStatus recognise texts by equality, so exact wording
 * matters there.
 */
#include "platform/reasons/FailureReasons.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <sqlite3.h>

namespace reasons {

namespace {

// The most of a library's or a service's text a reason shows.
constexpr qsizetype kTextShown = 160;

// No text, no bracket, so callers need not test for it. A text of 200 characters is cut to 160,
// loses blanks at its ends and gains the dots. It goes in after the reason has its own values, so
// a "%1" inside it is not replaced.
QString withLibraryText(const QString& reason, const QString& libraryText) {
    if (libraryText.isEmpty())
        return reason;
    const QString shown = libraryText.size() <= kTextShown
                              ? libraryText
                              : libraryText.left(kTextShown).trimmed() + QStringLiteral("……");
    return reason + QStringLiteral("（%1）").arg(shown);
}

// strerror answers in the locale's encoding, hence the local 8-bit reading. printFailure compares
// the service's text with this result, so the two match only in the same language.
QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString databaseFailure(int sqliteCode, const QString& libraryText, const QString& file, int systemError) {
    const QString where = QDir::toNativeSeparators(file);
    QString reason;
    // SQLite tells a write refused past the file size limit as any other I/O error ("disk I/O error"); the
    // system's number names the limit. That number is this failure's own only where SQLite failed to read
    // or write a file, so it is not asked otherwise.
    const int primary = sqliteCode & 0xff;
    // An extended code such as SQLITE_IOERR_WRITE (778) has SQLITE_IOERR (10) as its low byte, so
    // it is caught here too.
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && systemError == EFBIG)
        return withLibraryText(QStringLiteral("文件超过了系统允许的大小，无法写入数据文件：%1").arg(where),
                               systemText(systemError));
    // The extended codes go first: both have SQLITE_READONLY as their low byte and would be told
    // below as a file that cannot be written. A caller that passes the primary code alone gets
    // that general sentence.
    switch (sqliteCode) {
    // SQLite makes its journal beside the data file, so the folder is named here rather than the
    // file.
    case SQLITE_READONLY_DIRECTORY:
        return withLibraryText(QStringLiteral("数据文件所在的文件夹不能写入：%1")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())),
                               libraryText);
    case SQLITE_READONLY_DBMOVED:
        return withLibraryText(QStringLiteral("数据文件已被移动或删除：%1").arg(where), libraryText);
    default:
        break;
    }
    switch (primary) {
    case SQLITE_FULL:
        reason = QStringLiteral("磁盘空间不足，无法写入数据文件：%1").arg(where);
        break;
    case SQLITE_READONLY:
        reason = QStringLiteral("数据文件只能读不能写：%1").arg(where);
        break;
    case SQLITE_CANTOPEN:
        reason = QStringLiteral("无法打开数据文件：%1").arg(where);
        break;
    case SQLITE_IOERR:
        reason = QStringLiteral("读写数据文件出错：%1").arg(where);
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        reason = QStringLiteral("数据文件已损坏：%1").arg(where);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = QStringLiteral("数据库正被其它程序使用，请稍后再试");
        break;
    case SQLITE_NOMEM:
        reason = QStringLiteral("内存不足");
        break;
    case SQLITE_CONSTRAINT:
        reason = QStringLiteral("数据不符合数据表的要求");
        break;
    default:
        reason = QStringLiteral("数据库出错");
    }
    return withLibraryText(reason, libraryText);
}

// Each sentence keeps a %1 for the path, which the last line fills, so a new one needs it too.
// ENOSPC, EDQUOT, EROFS and EFBIG are told as failed writes whatever `use` says.
QString fileFailure(int error, const QString& path, FileUse use) {
    const QString where = QDir::toNativeSeparators(path);
    const bool writing = use == FileUse::Writing;
    QString reason;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        reason = QStringLiteral("磁盘空间不足，无法写入：%1");
        break;
    case EACCES:
    case EPERM:
        reason =
            writing ? QStringLiteral("没有权限，无法写入：%1") : QStringLiteral("没有权限，无法读取：%1");
        break;
    case EROFS:
        reason = QStringLiteral("磁盘只能读不能写，无法写入：%1");
        break;
    case EFBIG:
        reason = QStringLiteral("文件超过了系统允许的大小，无法写入：%1");
        break;
    // Opening a file for writing normally creates it, so a missing name then points to its folder;
    // in reading it is the file itself.
    case ENOENT:
        reason = writing ? QStringLiteral("找不到文件夹，无法写入：%1") : QStringLiteral("找不到文件：%1");
        break;
    case EISDIR:
        reason = QStringLiteral("这是文件夹，不是文件：%1");
        break;
    case EIO:
        reason = writing ? QStringLiteral("磁盘读写出错，无法写入：%1")
                         : QStringLiteral("磁盘读写出错，无法读取：%1");
        break;
    default:
        reason = writing ? QStringLiteral("无法写入：%1") : QStringLiteral("无法读取：%1");
    }
    // With 0 no system error is known: the sentence stands without a bracket, where strerror(0)
    // would speak of success.
    return withLibraryText(reason.arg(where), error ? systemText(error) : QString());
}

QString missingPrinter(const QString& printer) {
    return QStringLiteral("找不到打印机“%1”（没有安装或已删除），请在“选择打印机”中选择其它打印机")
        .arg(printer);
}

QString refusingPrinter(const QString& printer) {
    return QStringLiteral("打印机“%1”已停止或不接受打印作业").arg(printer);
}

QString unreachableService(const QString& printer, const QString& why) {
    const QString reason =
        printer.isEmpty() ? QStringLiteral("连接不上打印服务")
                          : QStringLiteral("连接不上打印服务，给打印机“%1”的打印作业没有送出").arg(printer);
    return withLibraryText(reason, why);
}

QString unlistedPrinters(const QString& why) {
    return withLibraryText(QStringLiteral("连接不上打印服务，无法列出打印机"), why);
}

QString unansweredListing(const QString& why) {
    return withLibraryText(QStringLiteral("打印服务没有回答，无法列出打印机"), why);
}

QString unreadableListing() {
    return QStringLiteral("打印服务的回答无法读取，无法列出打印机");
}

QString refusedListing(const QString& why) {
    return withLibraryText(QStringLiteral("打印服务拒绝列出打印机"), why);
}

namespace {
// What the service did with the job's whole document, as what is told of the job after it begins.
QString afterDocument(const QString& printer, const DocumentAnswer& answer) {
    // The result is an unfinished sentence: callers add a clause that starts with a comma. Taken
    // leaves the switch for the last return. Refused brings its own bracket, so a message may show
    // two: the words on the document, then the later reason.
    switch (answer.kind) {
    case DocumentAnswer::Kind::Taken:
        break;
    case DocumentAnswer::Kind::None:
        return QStringLiteral("打印服务收到给打印机“%1”的打印内容后没有回应").arg(printer);
    case DocumentAnswer::Kind::Unreadable:
        return QStringLiteral("打印服务收到给打印机“%1”的打印内容后的回答无法读取").arg(printer);
    case DocumentAnswer::Kind::Refused:
        return withLibraryText(QStringLiteral("打印服务收到给打印机“%1”的打印内容后拒绝了它").arg(printer),
                               answer.words);
    }
    return QStringLiteral("打印服务收下了给打印机“%1”的打印作业").arg(printer);
}
} // namespace

// Claims that the job is cancelled and will not print, so it is for a job whose cancelling is
// known. `why` is dropped for Taken and Refused as well, whose sentences already tell what was
// answered.
QString unansweredJob(const QString& printer, const DocumentAnswer& answer, const QString& why) {
    // An answer that could not be read says so itself; no answer is told how it went.
    return withLibraryText(afterDocument(printer, answer) + QStringLiteral("，这个打印作业已取消，不会打印"),
                           answer.kind == DocumentAnswer::Kind::None ? why : QString());
}

QString unknownOutcome(const QString& printer, const DocumentAnswer& answer, const QString& why) {
    return withLibraryText(afterDocument(printer, answer) +
                               QStringLiteral("，之后也一直没有说出这个打印作业怎样了，"
                                              "程序无法知道凭证是否已经打印，请查看打印机"),
                           why);
}

// The bracket belongs to the refusal to cancel, so it is closed before the final clause, which
// warns that the job still waits and will print.
QString keptJob(const QString& printer, const DocumentAnswer& answer, const QString& refusal) {
    return withLibraryText(afterDocument(printer, answer) + QStringLiteral("，之后又不肯取消这个打印作业"),
                           refusal) +
           QStringLiteral("：凭证正在打印服务中等候，将会打印");
}

QString unansweredQuestion(const QString& printer, const QString& why) {
    return withLibraryText(
        QStringLiteral("打印服务没有回答打印机“%1”的情况，给它的打印作业没有送出").arg(printer), why);
}

QString unreadableQuestion(const QString& printer) {
    return QStringLiteral("打印服务关于打印机“%1”情况的回答无法读取，给它的打印作业没有送出").arg(printer);
}

QString refusedQuestion(const QString& printer, const QString& why) {
    return withLibraryText(
        QStringLiteral("打印服务拒绝回答打印机“%1”的情况，给它的打印作业没有送出").arg(printer), why);
}

// Differs from unknownOutcome in that the service did answer and denied having the job; whether it
// printed is just as open.
QString forgottenJob(const QString& printer, const DocumentAnswer& answer, const QString& why) {
    return withLibraryText(afterDocument(printer, answer) +
                               QStringLiteral("，随后却说不再有这个打印作业，"
                                              "程序无法知道凭证是否已经打印，请查看打印机"),
                           why);
}

QString anotherJobUnder(int job) {
    return QStringLiteral("打印服务中编号为 %1 的已是另一个打印作业").arg(job);
}

QString noJobState() {
    return QStringLiteral("打印服务的回答中没有打印作业的状态");
}

QString unansweredCreation(const QString& printer, const QString& why) {
    return withLibraryText(
        QStringLiteral("打印服务没有回答给打印机“%1”的打印作业，凭证没有送出，不会打印").arg(printer), why);
}

QString unreadableCreation(const QString& printer) {
    return QStringLiteral("打印服务关于给打印机“%1”的打印作业的回答无法读取，凭证没有送出，不会打印")
        .arg(printer);
}

QString unsentDocument(const QString& printer, const QString& why) {
    return withLibraryText(
        QStringLiteral("给打印机“%1”的打印内容没有完整送到打印服务，凭证不会打印").arg(printer), why);
}

namespace {
// The whole seconds waited: "within 8 s" said after 7.5 s would claim a wait that never was. Never none, for
// a wait that was.
qint64 seconds(qint64 milliseconds) {
    // 7500 ms is told as 7 seconds, 400 ms as 1.
    return qMax<qint64>(1, milliseconds / 1000);
}
} // namespace

QString stoppedService(const QString& server) {
    return QStringLiteral("打印服务已停止或无法访问：%1").arg(server);
}

QString unreadableAnswer() {
    return QStringLiteral("打印服务的回答无法读取");
}

QString unansweredWithin(qint64 milliseconds) {
    return QStringLiteral("打印服务%1秒内没有回答").arg(seconds(milliseconds));
}

QString tooSlowToAsk(qint64 milliseconds) {
    return QStringLiteral("打印服务回答太慢，%1秒内没有答完").arg(seconds(milliseconds));
}

QString serviceStatus(int ippStatus) {
    // libcups names a status it does not know by its number alone.
    const QString name = QString::fromUtf8(ippErrorString(ipp_status_t(ippStatus)));
    // The number is built just as libcups writes it, 0x and four lower-case digits (1279 is
    // 0x04ff); in another form the comparison would miss it and pass a bare number off as a name.
    const QString number = QStringLiteral("0x%1").arg(ippStatus, 4, 16, QLatin1Char('0'));
    return name != number ? name : QStringLiteral("无法识别的状态 %1").arg(number);
}

QString cancelledAsItPrinted() {
    return QStringLiteral("打印作业在取消时已经开始打印");
}

QString droppedJob(const QString& printer, const DocumentAnswer& answer, const QString& serviceText) {
    return withLibraryText(afterDocument(printer, answer) +
                               QStringLiteral("，随后却没有保留它，这个打印作业不会打印"),
                           serviceText);
}

QString cancelledJob(const QString& printer, const DocumentAnswer& answer, const QString& serviceText) {
    return withLibraryText(afterDocument(printer, answer) +
                               QStringLiteral("，随后它在打印服务中被取消了，这个打印作业不会打印"),
                           serviceText);
}

QString unreadablePrintableArea(const QString& printer, const QString& why) {
    return withLibraryText(QStringLiteral("无法读取打印机“%1”的可打印区域").arg(printer), why);
}

// printFailure takes this exact sentence, given as the service's text, for a break in the
// connection, so it must arrive there unaltered.
QString closedConnection() {
    return QStringLiteral("打印服务没有回答就断开了连接");
}

// Not a failure: the job stays queued and prints later, so sending it again would print it twice.
QString pausedPrinter(const QString& printer) {
    return QStringLiteral("打印机“%1”已暂停，凭证将在打印机恢复后打印").arg(printer);
}

QString heldJob(const QString& printer, const QString& reason, const QString& until) {
    // With "night" in `until` the job is told as waiting for that time; empty or "indefinite"
    // names no time, so someone has to release it. Both values go in by one arg() call, which
    // leaves a "%2" in a printer's name alone.
    if (reason == QLatin1String("job-hold-until-specified"))
        return until.isEmpty() || until == QLatin1String("indefinite")
                   ? QStringLiteral("打印机“%1”设置为暂扣打印作业，凭证要等有人在打印服务中放行后才会打印")
                         .arg(printer)
                   : QStringLiteral("打印机“%1”设置为到指定的时间（%2）才打印，凭证将在那时打印")
                         .arg(printer, until);
    // Looked for within the keyword, so cups-held-for-authentication is found without being equal.
    if (reason.contains(QLatin1String("authentication")))
        return QStringLiteral("打印服务要先验证身份才打印给打印机“%1”的打印作业，凭证要等验证后才会打印")
            .arg(printer);
    return withLibraryText(
        QStringLiteral("打印服务暂扣了给打印机“%1”的打印作业，凭证要等它被放行后才会打印").arg(printer),
        reason);
}

// The first test that fits wins. Verdict::refusedInHttp gives a 413 the status
// IPP_STATUS_ERROR_REQUEST_VALUE, so its words alone mark it as too large; a job without its
// document is known by its exact sentence, full stop included, in English or Chinese. A broken
// connection is known by the system's text for EPIPE or ECONNRESET, or by closedConnection(). What
// fits nothing is told as a plain refusal.
QString printFailure(int ippStatus, const QString& serviceText, const QString& printer) {
    const QString named = QStringLiteral("打印机“%1”").arg(printer);
    QString reason;
    // "Request Entity Too Large" (whichever status libcups makes of it) is the scheduler's answer to a job
    // larger than it takes, and also to one it has no room to keep: its words name the size. One whose
    // document it could not keep comes without a file (in the language the job asked for), and where the
    // connection broke under the sender before the scheduler said why, neither is known.
    if (ippStatus == IPP_STATUS_ERROR_REQUEST_ENTITY ||
        serviceText == QString::fromUtf8(httpStatus(HTTP_STATUS_REQUEST_TOO_LARGE)))
        reason = QStringLiteral(
            "打印作业超过了打印服务允许的大小（或打印服务的磁盘空间不足），打印服务没有收下给%1的打印作业");
    else if (serviceText == QLatin1String("No file in print request.") ||
             serviceText == QStringLiteral("打印请求中无文件。"))
        reason = QStringLiteral("打印服务没有收到给%1的打印内容，可能是打印服务的磁盘空间不足");
    else if (ippStatus == IPP_STATUS_ERROR_NOT_FOUND)
        return withLibraryText(missingPrinter(printer), serviceText);
    else if (ippStatus == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return withLibraryText(refusingPrinter(printer), serviceText);
    else if (ippStatus == IPP_STATUS_ERROR_FORBIDDEN || ippStatus == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
             ippStatus == IPP_STATUS_ERROR_NOT_AUTHENTICATED)
        reason = QStringLiteral("没有在%1上打印的权限");
    else if (serviceText == systemText(EPIPE) || serviceText == systemText(ECONNRESET) ||
             serviceText == closedConnection())
        reason = QStringLiteral(
            "打印服务在接收给%1的打印作业时断开了连接，可能是打印服务的磁盘空间不足或作业过大");
    else
        reason = QStringLiteral("打印服务拒绝了给%1的打印作业");
    // Reached by the sentences that still hold a %1 for the printer; the missing and the refusing
    // printer were named and returned above.
    return withLibraryText(reason.arg(named), serviceText);
}

} // namespace reasons
