/*
 * Gives tests CUPS queues whose backend keeps each job as a file in a folder, and reads those
 * files back. A test notes the documents there, prints something that bears a mark, then waits for
 * a new PDF whose first page holds that mark. The queues may be the machine's own, a scratch queue
 * made with lpadmin, or one of a private cupsd run from a temporary folder; a JobSource tells the
 * shared waiting code which folder, scheduler and error log belong together. When no document
 * comes, that scheduler is asked what became of the jobs. The page readers turn printer data or a
 * PDF into dots, words and sizes.
 */
#include "tests/support/PrintQueue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cups/cups.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The process id keeps marks of test programs running side by side apart, the counter those of one
// program: process 4321 gets 4321001, then 4321002. The mark is a single run of digits, so it can
// be found inside one word of a page.
QString uniqueJobMark() {
    static int n = 0;
    return QStringLiteral("%1%2").arg(QCoreApplication::applicationPid()).arg(++n, 3, 10, QLatin1Char('0'));
}

namespace {

// The order is that of the names as text, not of the job numbers: job-10.pdf comes before
// job-9.pdf. A folder that is missing gives an empty list.
QStringList jobDocuments(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

// The last value the machine's scheduler's cups-files.conf gives a setting, or `otherwise`.
QString cupsFilesSetting(const QString& name, const QString& otherwise) {
    QFile f(QStringLiteral("/etc/cups/cups-files.conf"));
    QString value = otherwise;
    if (f.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromLocal8Bit(f.readAll()).split(u'\n')) {
            // simplified() turns tabs and runs of blanks into one space, so the name and its value
            // are the first two words however the line is indented. A line commented out does not
            // match, as its first word begins with #.
            const QStringList words = line.simplified().split(u' ');
            if (words.size() >= 2 && words[0].compare(name, Qt::CaseInsensitive) == 0)
                value = words[1];
        }
    return value;
}

// Where the kept jobs of some queues arrive: the folder their backend writes, the scheduler that runs it
// ("host:port"; empty: this machine's) and the scheduler's error log.
struct JobSource {
    QString dir;
    QString server;
    QString errorLog;
};

// An empty server means the machine's own scheduler. The setting may hold %s where the kind of log
// goes, so /var/log/cups/%s_log becomes /var/log/cups/error_log.
JobSource machineSource(const QString& dir) {
    return {dir, QString(),
            cupsFilesSetting(u"ErrorLog"_s, u"/var/log/cups/error_log"_s).replace(u"%s"_s, u"error"_s)};
}

// What the print service says of the jobs that went, from `since` on, to the queues whose backend keeps
// them in the source's folder and that left no document there: each job's state and its lines of the
// error log (where a backend tells why it could not keep a job).
QString whatTheServiceSays(const JobSource& source, time_t since) {
    // Owns a connection opened here and closes it on every return. The default connection is
    // libcups's own and is never put into it, so it is not closed.
    std::unique_ptr<http_t, void (*)(http_t*)> own(nullptr, httpClose);
    http_t* http = CUPS_HTTP_DEFAULT;
    if (!source.server.isEmpty()) {
        const qsizetype colon = source.server.lastIndexOf(u':');
        // The port is what follows the last colon. The attempt to connect is given up after 5000
        // ms, so a scheduler that is gone does not hang the report.
        own.reset(httpConnect2(source.server.left(colon).toLocal8Bit().constData(),
                               source.server.mid(colon + 1).toInt(), nullptr, AF_UNSPEC,
                               HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr));
        if (!own)
            return u"the print service at %1 cannot be reached to ask of its jobs"_s.arg(source.server);
        http = own.get();
    }
    QStringList queues;
    QList<std::pair<int, QString>> missing; // job id, what it is
    cups_dest_t* dests = nullptr;
    const int destCount = cupsGetDests2(http, &dests);
    for (int i = 0; i < destCount; ++i) {
        const QString uri =
            QString::fromUtf8(cupsGetOption("device-uri", dests[i].num_options, dests[i].options));
        // The prefix takes in each backend of the family (kestrova-keep:, kestrova-keep-printed:).
        // The colon put before the folder makes the whole path match: a queue that keeps its jobs
        // in /x/jobs is not taken for one that keeps them in /jobs. A queue without a device URI
        // gives an empty string and is passed over.
        if (!uri.startsWith(u"kestrova-keep"_s) || !uri.endsWith(u':' + source.dir))
            continue;
        const QString queue = QString::fromUtf8(dests[i].name);
        queues << queue;
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL for the ended ones too: a
        // job whose backend failed may no longer be active, and it is the one looked for.
        const int jobCount = cupsGetJobs2(http, &jobs, dests[i].name, 0, CUPS_WHICHJOBS_ALL);
        for (int j = 0; j < jobCount; ++j)
            if (jobs[j].creation_time >= since &&
                !QFileInfo::exists(QDir(source.dir).filePath(u"job-%1.pdf"_s.arg(jobs[j].id))))
                missing.append({jobs[j].id, u"job %1 of %2 (%3)"_s.arg(jobs[j].id)
                                                .arg(queue, QString::fromUtf8(
                                                                ippEnumString("job-state", jobs[j].state)))});
        cupsFreeJobs(jobCount, jobs);
    }
    cupsFreeDests(destCount, dests);
    if (queues.isEmpty())
        return u"no queue of the print service keeps its jobs in %1"_s.arg(source.dir);
    QString said = u"of the jobs of %1 sent since %2 that left no file in %3:"_s.arg(
        queues.join(u", "_s), QDateTime::fromSecsSinceEpoch(since).toString(u"HH:mm:ss"_s), source.dir);
    if (missing.isEmpty())
        return said + u" there are none"_s;
    QFile log(source.errorLog);
    // A log that cannot be opened gives no lines; the jobs are still listed with their states, and
    // the end of the report tells why their log lines are absent.
    const QStringList lines =
        log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).split(u'\n') : QStringList();
    for (const auto& [id, what] : missing) {
        said += u"\n  "_s + what;
        // The closing bracket is part of the mark, so that job 1 does not collect the lines of job
        // 12.
        const QString mark = u"[Job %1]"_s.arg(id);
        for (const QString& line : lines)
            if (line.contains(mark))
                said += u"\n    "_s + line;
    }
    if (!log.isOpen())
        said += QFileInfo::exists(source.errorLog)
                    ? u"\n  (its error log %1 cannot be read: %2)"_s.arg(source.errorLog, log.errorString())
                    : u"\n  (it has written no error log %1)"_s.arg(source.errorLog);
    return said;
}

// The job document in `dir`, not in `seen`, whose text holds `marker`, or none; the documents read are
// added to `seen` (a backend puts each there whole).
QString jobHolding(const QString& dir, const QString& marker, QStringList* seen) {
    // The marker must lie within one word of the first page, since the words are compared one at a
    // time, and in the normalised form pdfWords gives (a full-width digit there has become a plain
    // one). The document that holds it is returned without being added to `seen`, so a later call
    // with the same list finds it again.
    for (const QString& f : jobDocuments(dir)) {
        if (seen->contains(f))
            continue;
        const QString path = QDir(dir).filePath(f);
        for (const PdfWord& w : pdfWords(path))
            if (w.text.contains(marker))
                return path;
        *seen << f;
    }
    return {};
}

// Waits for a job document not in `before` whose text holds `marker`. When none comes, what the print
// service says of the jobs that did not arrive goes to the test's output, for a test that got no page.
QString waitForJob(const JobSource& source, const QStringList& before, const QString& marker, int timeoutMs) {
    const time_t started = std::time(nullptr);
    QElapsedTimer t;
    t.start();
    // Starting from `before`, the list grows with each document read in vain, so that each round
    // runs pdftotext only on what has come since the last one.
    QStringList seen = before;
    // With a timeout of 0 the folder is not looked at even once and the report is written straight
    // away.
    while (t.elapsed() < timeoutMs) {
        if (const QString path = jobHolding(source.dir, marker, &seen); !path.isEmpty())
            return path;
        QThread::msleep(20);
    }
    // The job was sent before the wait began, maybe a while before (a print through a window).
    std::fprintf(stderr, "No job holding \"%s\" came into %s within %.1f s. The print service says %s\n",
                 qPrintable(marker), qPrintable(source.dir), timeoutMs / 1000.0,
                 qPrintable(whatTheServiceSays(source, started - 120)));
    return {};
}

// Whether the queues are installed, their job folder is there and the job documents can be read.
bool queuesReady(const QStringList& queues, const QString& dir, QString* why) {
    // pdfWords runs pdftotext for each document; without it no page would have any words and every
    // wait would last its whole timeout. The checks end at the first thing missing, and `why` must
    // point to a string, as it is written without a test for null.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        *why = QStringLiteral("pdftotext is not installed");
        return false;
    }
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    for (const QString& q : queues)
        if (!installed.contains(q)) {
            *why = QStringLiteral("no CUPS queue %1 (scripts/printqueue.sh sets it up)").arg(q);
            return false;
        }
    if (!QFileInfo(dir).isDir()) {
        *why = QStringLiteral("no job folder %1").arg(dir);
        return false;
    }
    return true;
}

// "/dir/job-12.pdf" -> "/dir/job-12.prn".
QString sibling(const QString& document, const QString& suffix) {
    // Only the three letters go and the dot stays, so the suffix is given without one. The result
    // is a name worked out from the document's; whether such a file exists is not checked.
    QString path = document;
    path.chop(QStringLiteral("pdf").size());
    return path + suffix;
}

} // namespace

bool KeptQueue::available(QString* why) {
    return queuesReady({name()}, jobsDir(), why);
}

QStringList KeptQueue::jobFiles() {
    return jobDocuments(jobsDir());
}

QString KeptQueue::waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs) {
    return waitForJob(machineSource(jobsDir()), before, marker, timeoutMs);
}

void KeptQueue::removeJob(const QString& document) {
    QFile::remove(document);
}

bool PrintedQueue::available(QString* why) {
    return queuesReady({name(), fittingName(), clockwiseName()}, jobsDir(), why);
}

// These three queues are asked for apart from those of available(), so a machine may have the one
// set and not the other; a test that uses both has to ask both.
bool PrintedQueue::turnsAvailable(QString* why) {
    return queuesReady({plus90Name(), anyName(), unsaidName()}, jobsDir(), why);
}

QStringList PrintedQueue::jobFiles() {
    return jobDocuments(jobsDir());
}

QString PrintedQueue::waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs) {
    return waitForJob(machineSource(jobsDir()), before, marker, timeoutMs);
}

QString PrintedQueue::printerData(const QString& document) {
    return sibling(document, QStringLiteral("prn"));
}

// A job without an options file and one whose file is empty both give an empty string.
QString PrintedQueue::options(const QString& document) {
    QFile f(sibling(document, QStringLiteral("options")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// Takes the job's companions along with its document: jobFiles() lists only the PDFs, so a
// companion left behind would not show up there.
void PrintedQueue::removeJob(const QString& document) {
    QFile::remove(printerData(document));
    QFile::remove(sibling(document, QStringLiteral("options")));
    QFile::remove(document);
}

namespace {

// Runs lpadmin; its complaint when it fails.
bool lpadmin(const QStringList& args, QString* why = nullptr) {
    QProcess p;
    p.start(QStringLiteral("lpadmin"), args);
    // waitForFinished is also false when lpadmin could not be started or takes longer than 30 s;
    // the complaint may then hold nothing after the arguments.
    const bool ran = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ran && why)
        *why = QStringLiteral("lpadmin %1: %2")
                   .arg(args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
    return ran;
}

} // namespace

ScratchQueue::ScratchQueue(const QString& what)
    : m_name(QStringLiteral("KestrovaScratch-%1-%2").arg(what).arg(QCoreApplication::applicationPid())) {
    // -E comes after -p on purpose: there it enables the queue and makes it accept jobs, while
    // before -p it would ask for encryption. The page size is set only once the queue exists, and
    // m_why keeps the complaint of whichever call failed.
    m_added =
        lpadmin({QStringLiteral("-p"), m_name, QStringLiteral("-E"), QStringLiteral("-v"),
                 QStringLiteral("kestrova-keep-printed:") + PrintedQueue::jobsDir(), QStringLiteral("-m"),
                 QStringLiteral("drv:///sample.drv/laserjet.ppd")},
                &m_why) &&
        lpadmin({QStringLiteral("-p"), m_name, QStringLiteral("-o"), QStringLiteral("PageSize=A4")}, &m_why);
}

ScratchQueue::~ScratchQueue() {
    // The queue may already be gone through remove(), which leaves m_added as it was; the list of
    // printers tells whether there is still something to delete.
    if (m_added && QPrinterInfo::availablePrinterNames().contains(m_name))
        lpadmin({QStringLiteral("-x"), m_name});
}

// `why` is written only on failure and may be null, so a caller can ask for the plain answer
// alone.
bool ScratchQueue::added(QString* why) const {
    if (!m_added && why)
        *why = m_why;
    return m_added;
}

bool ScratchQueue::setDriver(const QString& ppd) {
    return lpadmin({QStringLiteral("-p"), m_name, QStringLiteral("-P"), ppd});
}

bool ScratchQueue::remove() {
    return lpadmin({QStringLiteral("-x"), m_name});
}

namespace {

// A TCP port of this machine that nothing listens on this moment; 0 when none was found.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = 0;
    // The address was zeroed, so its port is 0 and the kernel picks a free one; getsockname then
    // tells which. sin_port is in network byte order, hence ntohs.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    // The socket is closed by now: cupsd has to be able to listen on the port itself.
    return port;
}

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// Where the scheduler's folder goes: the temporary folder, where every folder on the way to it lets anyone
// pass, else /tmp. Its programs (a driver's filters) run as its own user, who must reach its settings there
// (a queue's PPD): a temporary folder made for one test run is often closed to all but its owner.
QString schedulerBase() {
    const QString temporary = QDir::tempPath();
    // Climbs from the temporary folder to the root, and one closed folder is enough to choose
    // /tmp: for /home/ann/tmp with /home/ann at mode 0700, the second step ends the search. The
    // root is tested for its permission before the loop returns.
    for (QDir d(temporary);; d.cdUp()) {
        if (!QFileInfo(d.absolutePath()).permission(QFileDevice::ExeOther))
            return QStringLiteral("/tmp");
        if (d.isRoot())
            return temporary;
    }
}

} // namespace

// Its folder's name is plain ASCII: the queue's device URI names the folder of its jobs.
PrivateScheduler::PrivateScheduler(const QStringList& settings, const QString& spool)
    : m_dir(schedulerBase() + QStringLiteral("/kestrova-scheduler-XXXXXX")) {
    // The port is chosen before anything is started, because the settings written below must name
    // it. Each early return leaves its reason in m_why, which started() hands on.
    const int port = freePort();
    const QString root = m_dir.path();
    if (!m_dir.isValid() || port == 0 || !QFileInfo(QStringLiteral("/usr/sbin/cupsd")).isExecutable()) {
        m_why = QStringLiteral("no private scheduler can be started here");
        return;
    }
    // The same host:port text serves as a Listen address, as the -h argument of the command line
    // tools, and as what the job queries split at the last colon to connect.
    m_server = QStringLiteral("127.0.0.1:%1").arg(port);
    for (const char* folder : {"spool", "tmp", "cache", "state", "log", "jobs"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    // Mode 0755: the folder is made for its owner alone, and the scheduler's programs, which run
    // as another user, could not get through it to the jobs and the settings.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // Only this machine reaches it; it announces nothing and asks no one for a password.
    const QString conf = QStringLiteral("Listen %1\nListen %3\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                        "DefaultAuthType None\n%2\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                        "</Policy>\n")
                             .arg(m_server, settings.join(u'\n'), socket());
    // Its backend runs as root where only root may run it (installed with mode 0700), else as the user and
    // group the machine's scheduler runs its programs as: the jobs folder is theirs, and only theirs to
    // write.
    const QString user = cupsFilesSetting(u"User"_s, u"lp"_s);
    // Both names are read from the machine's own settings, with lp where they are not given, and
    // are repeated in the private settings below, so the folders handed over and the programs that
    // write there have the same owner.
    const QString groupName = cupsFilesSetting(u"Group"_s, u"lp"_s);
    const passwd* account = ::getpwnam(user.toLocal8Bit().constData());
    const group* members = ::getgrnam(groupName.toLocal8Bit().constData());
    // Its temporary folder is theirs too: a driver's filters write there.
    if (!account || !members ||
        ::chown(QFile::encodeName(jobsDir()).constData(), account->pw_uid, members->gr_gid) != 0 ||
        ::chown(QFile::encodeName(root + u"/tmp"_s).constData(), account->pw_uid, members->gr_gid) != 0) {
        // Giving a folder to another account takes root's rights; without them chown fails and the
        // constructor ends here, before any process has been started.
        m_why = u"the private scheduler's jobs folder cannot be given to %1:%2"_s.arg(user, groupName);
        return;
    }
    // A spool folder passed in takes the place of the one inside the scheduler's folder; it is
    // used as it is and not created here. The other paths stay under the root, so that nothing is
    // shared with the machine's scheduler.
    const QString files =
        QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %1/tmp\n"
                       "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                       "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                       "User %3\nGroup %4\n")
            .arg(root, spool.isEmpty() ? root + QStringLiteral("/spool") : spool, user, groupName);
    if (!writeText(root + QStringLiteral("/cupsd.conf"), conf) ||
        !writeText(root + QStringLiteral("/cups-files.conf"), files)) {
        m_why = QStringLiteral("the private scheduler's settings could not be written");
        return;
    }
    m_cupsd = std::make_unique<QProcess>();
    // What cupsd writes to its error channel goes to that of the tests, where a complaint about
    // its settings can be seen.
    m_cupsd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground. Otherwise it would go on as a background process of its
    // own, and m_cupsd could neither tell its state nor end it.
    m_cupsd->start(QStringLiteral("/usr/sbin/cupsd"),
                   {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                    QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd->waitForStarted(10000)) {
        m_why = QStringLiteral("cupsd did not start");
        return;
    }
    // Up once it says so; lpstat exits 0 whether or not a scheduler answers, only its words tell.
    QElapsedTimer t;
    t.start();
    for (bool up = false; !up;) {
        if (t.elapsed() > 20000 || m_cupsd->state() != QProcess::Running) {
            m_why = QStringLiteral("the private scheduler did not come up");
            return;
        }
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-h"), m_server, QStringLiteral("-r")});
        // The words are matched in English, so lpstat has to run in a locale where it prints them
        // so.
        up = lpstat.waitForFinished(10000) &&
             QString::fromLocal8Bit(lpstat.readAllStandardOutput()).contains(u"scheduler is running"_s);
        if (!up)
            QThread::msleep(20);
    }
    // The scheduler counts as started only when its queue exists too. The queue is made without a
    // driver, with the backend that keeps the job as it comes; printThroughDriver() changes both
    // later.
    m_started = lpadmin({QStringLiteral("-h"), m_server, QStringLiteral("-p"), queue(), QStringLiteral("-E"),
                         QStringLiteral("-v"), QStringLiteral("kestrova-keep:") + jobsDir()},
                        &m_why);
}

// The body runs before the members are destroyed, so cupsd is told to end while m_cupsd and m_dir
// still exist.
PrivateScheduler::~PrivateScheduler() {
    stop();
}

bool PrivateScheduler::started(QString* why) const {
    if (!m_started && why)
        *why = m_why;
    return m_started;
}

// cupsd listens here as well as on the TCP port, as the constructor gives it both addresses.
QString PrivateScheduler::socket() const {
    return m_dir.path() + QStringLiteral("/cups.sock");
}

// This very text stands at the end of the queue's device URI, and the report on missing jobs
// recognises the queue by it; the two must stay the same.
QString PrivateScheduler::jobsDir() const {
    return m_dir.path() + QStringLiteral("/jobs");
}

QStringList PrivateScheduler::jobFiles() const {
    return jobDocuments(jobsDir());
}

QString PrivateScheduler::waitForNewJob(const QStringList& before, const QString& marker,
                                        int timeoutMs) const {
    return waitForJob({jobsDir(), m_server, m_dir.path() + QStringLiteral("/log/error_log")}, before, marker,
                      timeoutMs);
}

// True needs two things: each job of the queue has ended or is stuck, and no document in the
// folder holds the marker. False can therefore mean that the page was printed or that the jobs did
// not settle in time; only the second writes a report to the error output.
bool PrivateScheduler::printsNoPageOf(const QString& marker, int timeoutMs) const {
    const JobSource source{jobsDir(), m_server, m_dir.path() + QStringLiteral("/log/error_log")};
    const time_t started = std::time(nullptr);
    const QByteArray name = queue().toUtf8();
    QElapsedTimer t;
    t.start();
    // The service is asked before the time is looked at, so even a timeout of 0 gets one full
    // look.
    for (;;) {
        // Whether each job of its queue has ended or waits for someone: held, or its queue paused.
        bool settled = false;
        const qsizetype colon = m_server.lastIndexOf(u':');
        // A new connection is made in each round. When none can be had, `settled` stays false and
        // the next round tries again.
        if (http_t* http =
                httpConnect2(m_server.left(colon).toLocal8Bit().constData(), m_server.mid(colon + 1).toInt(),
                             nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr)) {
            cups_dest_t* dests = nullptr;
            const int destCount = cupsGetDests2(http, &dests);
            const cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, destCount, dests);
            const char* state =
                dest ? cupsGetOption("printer-state", dest->num_options, dest->options) : nullptr;
            // The state comes as the text of a number, 5 for a stopped printer, hence atoi; a
            // queue that gives no state counts as not paused.
            const bool paused = state && std::atoi(state) == IPP_PSTATE_STOPPED;
            cups_job_t* jobs = nullptr;
            const int jobCount = cupsGetJobs2(http, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
            // Only active jobs were asked for, so with none left the loop below has nothing to
            // object to and the queue is settled. A queue the service does not list is not.
            settled = dest != nullptr;
            // A pending job counts as stuck only while the queue is paused; in a running queue it
            // is about to print. A job being processed keeps the wait going in either case.
            for (int i = 0; i < jobCount; ++i)
                settled = settled && (jobs[i].state == IPP_JSTATE_HELD ||
                                      (jobs[i].state == IPP_JSTATE_PENDING && paused));
            // `dest` and `state` point into `dests`, so the list is freed only after both have
            // been used.
            cupsFreeJobs(jobCount, jobs);
            cupsFreeDests(destCount, dests);
            httpClose(http);
        }
        // A job that printed has put its document in the folder before the service says it is done.
        if (settled) {
            // An empty list makes jobHolding read every document in the folder, also those that
            // were there before the call; the marker must therefore be one that no earlier job
            // used.
            QStringList seen;
            return jobHolding(jobsDir(), marker, &seen).isEmpty();
        }
        if (t.elapsed() > timeoutMs)
            break;
        QThread::msleep(20);
    }
    std::fprintf(stderr, "The jobs of %s did not end or stop within %.1f s. The print service says %s\n",
                 qPrintable(queue()), timeoutMs / 1000.0,
                 qPrintable(whatTheServiceSays(source, started - 120)));
    return false;
}

// From here on the queue refuses new jobs, while those it already has may still print; pause() is
// the opposite, taking jobs in and letting them wait.
bool PrivateScheduler::rejectJobs() {
    QProcess p;
    p.start(QStringLiteral("cupsreject"), {QStringLiteral("-h"), m_server, queue()});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Jobs sent to the paused queue stay pending, which printsNoPageOf() counts as settled. execute()
// gives a negative number when the command cannot be run or crashes, so the comparison with 0
// covers that too.
bool PrivateScheduler::pause() {
    return QProcess::execute(QStringLiteral("cupsdisable"), {QStringLiteral("-h"), m_server, queue()}) == 0;
}

bool PrivateScheduler::resume() {
    return QProcess::execute(QStringLiteral("cupsenable"), {QStringLiteral("-h"), m_server, queue()}) == 0;
}

bool PrivateScheduler::setDriver(const QString& ppd) {
    return lpadmin(
        {QStringLiteral("-h"), m_server, QStringLiteral("-p"), queue(), QStringLiteral("-P"), ppd});
}

bool PrivateScheduler::printThroughDriver(bool slowly) {
    const QString backend = slowly ? u"kestrova-keep-printed-slow"_s : u"kestrova-keep-printed"_s;
    // Without the backend the answer is false and the queue stays as it was.
    if (!QFileInfo::exists(u"/usr/lib/cups/backend/"_s + backend))
        return false;
    // Changes the existing queue and keeps its jobs folder, so the waiting methods go on working.
    // The new URI still begins with kestrova-keep and ends with the folder, as the report on
    // missing jobs expects.
    return lpadmin({QStringLiteral("-h"), m_server, QStringLiteral("-p"), queue(), QStringLiteral("-v"),
                    backend + u':' + jobsDir(), QStringLiteral("-m"), u"drv:///sample.drv/laserjet.ppd"_s,
                    QStringLiteral("-o"), u"PageSize=A4"_s});
}

// Sets the queue's default, which applies to jobs sent later that say nothing of holding
// themselves. With "indefinite" they are held until released, which printsNoPageOf() takes as
// settled; "no-hold" lets them print again.
bool PrivateScheduler::holdJobs(const QString& until) {
    return lpadmin({QStringLiteral("-h"), m_server, QStringLiteral("-p"), queue(), QStringLiteral("-o"),
                    u"job-hold-until-default="_s + until});
}

bool PrivateScheduler::makeDefault() {
    return lpadmin({QStringLiteral("-h"), m_server, QStringLiteral("-d"), queue()});
}

// The policy must be one the scheduler's settings define. The constructor writes only "default";
// another has to come in through its `settings` argument.
bool PrivateScheduler::usePolicy(const QString& policy) {
    return lpadmin({QStringLiteral("-h"), m_server, QStringLiteral("-p"), queue(), QStringLiteral("-o"),
                    u"printer-op-policy="_s + policy});
}

// Empty both when nothing has been logged yet and when the log cannot be read.
QString PrivateScheduler::accessLog() const {
    QFile log(m_dir.path() + QStringLiteral("/log/access_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void PrivateScheduler::stop() {
    // Makes a second call harmless, as the destructor calls this again, and covers a constructor
    // that gave up before there was a process.
    if (!m_cupsd || m_cupsd->state() == QProcess::NotRunning)
        return;
    // Asks cupsd to end in order and gives it 10 s; only then is it killed, and the wait that
    // follows lets the process be gone before this returns.
    m_cupsd->terminate();
    if (!m_cupsd->waitForFinished(10000)) {
        m_cupsd->kill();
        m_cupsd->waitForFinished(5000);
    }
}

// Holds for libcups calls of this program, and there for the calling thread; commands run as
// processes of their own do not see it and are given -h instead.
ScopedPrintServer::ScopedPrintServer(const QString& server) {
    cupsSetServer(server.toLocal8Bit().constData());
}

// Goes back to the default server, not to the one set before, so an inner scope that ends also
// ends the outer one's choice.
ScopedPrintServer::~ScopedPrintServer() {
    cupsSetServer(nullptr);
}

// Measured in dots, with the part of the window outside the page cut off. Both corners lie on ink:
// dots at (3, 5) and (10, 7) give a rectangle 8 wide and 3 high. With no ink, `left` never falls
// below `right` and a null rectangle is returned.
QRect PrintedPage::inkWithin(const QRect& window) const {
    const QRect w = window.intersected(dots.rect());
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = w.top(); y <= w.bottom(); ++y)
        for (int x = w.left(); x <= w.right(); ++x)
            if (dots.pixelIndex(x, y) == 1) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

// One row of raster data decoded into `row` (whose old contents are the seed of a delta row).
void decodeRow(int mode, const QByteArray& data, QByteArray& row) {
    if (mode == 3) { // delta row: replacements at offsets into the seed row
        int at = 0;
        // No data at all means no replacements: the row stays a copy of the one above it.
        for (qsizetype i = 0; i < data.size();) {
            // The top three bits hold the number of bytes to replace less one, the low five how
            // many to skip first. 0x41 is 010 00001: skip 1 byte, then replace 3.
            const auto command = quint8(data[i++]);
            const int count = (command >> 5) + 1;
            int offset = command & 0x1f;
            // 31 says that the offset goes on in the next byte, and 255 that it goes on after that
            // one too: 31, 255, 4 make 290.
            if (offset == 31)
                for (quint8 more = 255; more == 255 && i < data.size(); offset += more)
                    more = quint8(data[i++]);
            // The offset counts from the byte after the last one replaced, not from the start of
            // the row, so `at` is carried over from command to command.
            at += offset;
            // Bytes that would fall past the end of the row are still read, so that the next
            // command is found where it begins.
            for (int k = 0; k < count && i < data.size(); ++k, ++at)
                if (at < row.size())
                    row[at] = data[i++];
                else
                    ++i;
        }
        return;
    }
    QByteArray out;
    if (mode == 0) {
        out = data;
    } else if (mode == 1) { // run-length: count - 1, then the byte
        // The pair 4, 0xFF gives five bytes of 0xFF. The count is read unsigned, so one pair can
        // give up to 256.
        for (qsizetype i = 0; i + 1 < data.size(); i += 2)
            out += QByteArray(quint8(data[i]) + 1, data[i + 1]);
    } else if (mode == 2) { // TIFF PackBits
        for (qsizetype i = 0; i < data.size();) {
            // The sign chooses the kind: 2 means that the next 3 bytes are taken as they are, -2
            // (0xFE) that the next byte is repeated 3 times, and -128 does nothing.
            const auto n = qint8(data[i++]);
            if (n >= 0) {
                out += data.mid(i, n + 1);
                i += n + 1;
            } else if (n != -128 && i < data.size()) {
                out += QByteArray(1 - n, data[i++]);
            }
        }
    }
    // The row keeps its size: short data leaves blank dots at the right, and what is too long is
    // cut. It must hold the finished dots afterwards, as a delta row may build on it next.
    row.fill(0);
    row.replace(0, qMin(out.size(), row.size()), out.left(row.size()));
}

} // namespace

// Walks through the printer's commands and collects the raster rows up to the end of the first
// page. `page` is written only on success; a file that cannot be read, or one with no rows or no
// width, gives false and leaves it alone.
bool readPclPage(const QString& path, PrintedPage* page) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray d = f.readAll();
    int dpi = 300, width = 0, mode = 0;
    double hDecipoints = 0, vDecipoints = 0;
    bool fromCursor = false, inRaster = false;
    QList<QByteArray> rows;
    QByteArray row;
    for (qsizetype i = 0; i < d.size();) {
        const char c = d[i];
        // A form feed before any raster row does not end the page. One inside raster data is not
        // met here, because such data is stepped over along with its command.
        if (c == '\f' && !rows.isEmpty())
            break; // the end of the first page
        if (c != '\x1b') {
            ++i;
            continue;
        }
        // ESC, a parameterized character, a group character (none for a few), then values, each ending
        // in its parameter letter: lower case when another value of the same group follows.
        const char family = i + 1 < d.size() ? d[i + 1] : 0;
        if (family < 0x21 || family > 0x2f) {
            i += 2; // a two-character command (reset and the like)
            continue;
        }
        i += 2;
        char group = 0;
        // Left at 0 for commands without a group character, so that they match none of the
        // three-letter cases below.
        if (i < d.size() && d[i] >= 0x60 && d[i] <= 0x7e)
            group = d[i++];
        for (bool more = true; more && i < d.size();) {
            const qsizetype start = i;
            while (i < d.size() &&
                   (QChar::fromLatin1(d[i]).isDigit() || d[i] == '+' || d[i] == '-' || d[i] == '.'))
                ++i;
            // A command may leave its number out, as ESC *rB does; the empty text then counts as
            // 0.
            const double value = d.mid(start, i - start).toDouble();
            if (i >= d.size())
                break;
            const char letter = d[i++];
            more = letter >= 0x60 && letter <= 0x7e;
            // Brings both spellings to one. In ESC *b3m5W the small m sets mode 3 and says that
            // another *b value follows; the capital W ends the sequence, and its 5 bytes of data
            // come next.
            const char command = more ? char(letter - 0x20) : letter;
            const auto is = [&](char fam, char grp, char cmd) {
                return family == fam && group == grp && command == cmd;
            };
            // Every W command is followed by as many bytes as its value says, whatever its group.
            // They are stepped over even when they are not used, as a byte in them could look like
            // an escape or a form feed. Only *bW inside a raster makes a row.
            if (command == 'W' || (is('*', 'b', 'V'))) { // a command that carries data
                const QByteArray data = d.mid(i, qint64(value));
                i += qint64(value);
                if (is('*', 'b', 'W') && inRaster) {
                    // Eight dots to a byte, rounded up: a width of 10 takes 2 bytes. decodeRow
                    // never changes the size of the row, so it must be right before the call; a
                    // change of width starts from a blank row.
                    if (row.size() != (width + 7) / 8)
                        row = QByteArray((width + 7) / 8, 0);
                    decodeRow(mode, data, row);
                    rows << row;
                }
            } else if (is('*', 'b', 'Y')) { // rows of nothing
                for (int k = 0; k < int(value); ++k)
                    rows << QByteArray((width + 7) / 8, 0);
                // The skipped rows are blank, and the next delta row builds on the last of them.
                row.fill(0);
            } else if (is('*', 'b', 'M')) {
                mode = int(value);
            } else if (is('*', 't', 'R')) {
                dpi = int(value);
            } else if (is('*', 'r', 'S')) {
                width = int(value);
            } else if (is('*', 'r', 'A')) {
                inRaster = true;
                // With 1 the raster starts at the cursor's horizontal position, otherwise at the
                // left edge of the logical page; the corner worked out at the end depends on it.
                fromCursor = int(value) == 1;
                row = QByteArray((width + 7) / 8, 0);
            } else if (is('*', 'r', 'B') || is('*', 'r', 'C')) {
                inRaster = false;
            } else if (is('&', 'a', 'H')) {
                hDecipoints = value;
            } else if (is('&', 'a', 'V')) {
                vDecipoints = value;
            }
        }
    }
    if (rows.isEmpty() || width <= 0)
        return false;
    page->dpi = dpi;
    // Format_Mono keeps the leftmost dot in the highest bit, as the raster rows do, so the rows
    // can be copied byte by byte. Colour 1 is black, which inkWithin() relies on.
    page->dots = QImage(width, int(rows.size()), QImage::Format_Mono);
    page->dots.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // A line of a QImage is padded to a multiple of 4 bytes, so for 10 dots a row of 2 bytes goes
    // into a line of 4; the smaller size bounds the copy.
    for (int y = 0; y < rows.size(); ++y)
        memcpy(page->dots.scanLine(y), rows[y].constData(),
               size_t(qMin<qsizetype>(rows[y].size(), page->dots.bytesPerLine())));
    // A LaserJet's logical page begins a quarter inch in from the sheet's left edge; decipoints are 1/720
    // inch.
    const double decipointMm = 25.4 / 720;
    // 6.35 mm is the quarter inch. A raster begun at the cursor with 720 decipoints across, one
    // inch, has its left edge at 6.35 + 25.4 = 31.75 mm.
    page->cornerMm = QPointF(6.35 + (fromCursor ? hDecipoints * decipointMm : 0), vDecipoints * decipointMm);
    return true;
}

// Reads the first page only; positions are in points (1/72 inch) from its top left corner. If
// pdftotext fails or gives nothing, the list is empty, which a caller cannot tell from a page
// without text.
QList<PdfWord> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    // A minus sign does not match, so a word that begins beyond the left or top edge of the page
    // is left out.
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    auto it = re.globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        // Some CJK fonts map glyphs to Kangxi radicals (⽅ for 方); compatibility normalisation undoes it.
        words.append({m.captured(5).normalized(QString::NormalizationForm_KC), m.captured(1).toDouble(),
                      m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// The size of the first page in points, about 595 by 842 for an upright A4 sheet. When it cannot
// be read, the answer is false and neither number is touched.
bool pdfPageSize(const QString& pdf, double* width, double* height) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression re(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return false;
    *width = m.captured(1).toDouble();
    *height = m.captured(2).toDouble();
    return true;
}
