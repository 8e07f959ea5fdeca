#pragma once

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A text no other job on this machine's queues holds: the test program's process and a count. Tests run
// side by side, and another run of them may share the queues, so a job is found by such a mark, never by
// a text any voucher may print (a name of the fills, a year in capitals).
QString uniqueJobMark();

// The CUPS queue whose backend keeps each job's file (set up by scripts/printqueue.sh).
struct KeptQueue {
    static QString name() { return QStringLiteral("KestrovaKeep"); }
    static QString refusingName() { return QStringLiteral("KestrovaRefuse"); } // rejects every job
    static QString jobsDir() { return QStringLiteral("/var/spool/kestrova-jobs"); }
    // True when the queue is installed and accepting jobs.
    static bool available(QString* why);
    // The job files present now.
    static QStringList jobFiles();
    // Waits for a job file not in `before` whose text holds `marker` (other runs may share the queue);
    // empty when none came within the time.
    static QString waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs = 30000);
    // Takes a job file a test has read away again, so that the queue's folder does not grow with every run.
    static void removeJob(const QString& document);
};

// The queues on CUPS's sample HP LaserJet driver (set up by scripts/printqueue.sh): "KestrovaMargin", and
// "KestrovaMarginFit", whose defaults fit every page to the paper; "KestrovaMarginClockwise" on the same
// driver with its A4 printable area 6.35 mm from the sheet's left and bottom edges and 12.7 mm from its top
// and right ones (the driver puts its raster a quarter inch in from the left edge and half an inch down
// from the top, whatever its PPD says, so those two stay as the LaserJet's), its PPD saying
// `*LandscapeOrientation: Minus90`; and, with that area, "KestrovaTurnPlus90", "KestrovaTurnAny" and
// "KestrovaTurnUnsaid", whose PPDs say Plus90, Any and nothing. For each
// job their backend keeps the document as it came in (job-N.pdf, with the job's texts), the job's
// options (job-N.options) and what the driver made of it (job-N.prn, PCL).
struct PrintedQueue {
    static QString name() { return QStringLiteral("KestrovaMargin"); }
    static QString fittingName() { return QStringLiteral("KestrovaMarginFit"); }
    static QString clockwiseName() { return QStringLiteral("KestrovaMarginClockwise"); }
    static QString plus90Name() { return QStringLiteral("KestrovaTurnPlus90"); }
    static QString anyName() { return QStringLiteral("KestrovaTurnAny"); }
    static QString unsaidName() { return QStringLiteral("KestrovaTurnUnsaid"); }
    static QString jobsDir() { return QStringLiteral("/var/spool/kestrova-printed-jobs"); }
    // What the driver cannot print on the upright A4 sheet, in millimetres (left, top, right, bottom).
    static QMarginsF sheetMargins() { return {6.35, 12.7, 6.35, 12.7}; }
    // The area of the clockwise queue and of the three that say how they turn.
    static QMarginsF unequalSheetMargins() { return {6.35, 12.7, 12.7, 6.35}; }
    // True when the first three queues are installed; turnsAvailable, the three that say how they turn.
    static bool available(QString* why);
    static bool turnsAvailable(QString* why);
    // The documents of the jobs kept now.
    static QStringList jobFiles();
    // Waits for the document of a job not in `before` whose text holds `marker`; empty when none came.
    static QString waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs = 60000);
    // The driver's output and the options of the job whose document is `document`.
    static QString printerData(const QString& document);
    static QString options(const QString& document);
    // Removes the files kept of that job.
    static void removeJob(const QString& document);
};

// A queue of a test's own on CUPS's sample HP LaserJet driver, its jobs kept as PrintedQueue's are, for a
// test that changes its driver or deletes it: named after `what` and the test program's process, so runs
// side by side never share one, and deleted when the object goes. Adding it needs the rights lpadmin
// needs; added() tells, `why` not.
class ScratchQueue {
  public:
    explicit ScratchQueue(const QString& what);
    ~ScratchQueue();
    ScratchQueue(const ScratchQueue&) = delete;
    ScratchQueue& operator=(const ScratchQueue&) = delete;

    bool added(QString* why) const;
    QString name() const { return m_name; }
    // Gives the queue the driver of this PPD file, as a printer's settings do.
    bool setDriver(const QString& ppd);
    // Deletes the queue, as lpadmin -x does.
    bool remove();

  private:
    QString m_name;
    bool m_added = false;
    QString m_why;
};

// A print service of a test's own: a CUPS scheduler of its own on a free port of this machine and on a
// socket in its folder, its files in a temporary folder, with one raw queue whose backend keeps each job's
// file in jobsDir(). A test can stop it, pause its queue or make it refuse jobs, give it a tiny request
// size, a spool folder of its own or a driver, without touching the machine's scheduler, which other runs
// share. Starting one needs what cupsd needs (root); started() tells, `why` not. It is stopped when the
// object goes.
class PrivateScheduler {
  public:
    // `settings`: lines added to its cupsd.conf (a MaxRequestSize, ...); `spool`: the folder where it keeps
    // the jobs it is given (its RequestRoot), none: one in its own folder.
    explicit PrivateScheduler(const QStringList& settings = {}, const QString& spool = {});
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    bool started(QString* why) const;
    // Where it listens, as cupsSetServer and lpadmin -h take it: "127.0.0.1:port".
    QString server() const { return m_server; }
    // Its socket, as a scheduler of this machine is reached through one (its files are not where this
    // machine's scheduler keeps its own).
    QString socket() const;
    static QString queue() { return QStringLiteral("KestrovaPrivate"); }
    QString jobsDir() const;
    QStringList jobFiles() const;
    // Waits for a job file not in `before` whose text holds `marker`; empty when none came.
    QString waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs = 30000) const;
    // Whether no page holding `marker` has printed, nor can print unless someone lets a job go: once every
    // job of its queue has ended (printed, cancelled or aborted) or waits for someone (held, or the queue
    // paused), which is waited for up to `timeoutMs`, no job file holds it. Where they do not settle, what
    // the service says of its jobs goes to the test's output.
    bool printsNoPageOf(const QString& marker, int timeoutMs = 30000) const;
    // Makes its queue refuse jobs, as cupsreject does.
    bool rejectJobs();
    // Pauses its queue, as cupsdisable does (jobs are taken and wait), and lets it go on, as cupsenable.
    bool pause();
    bool resume();
    // Gives its queue the driver of this PPD file, as lpadmin -P does.
    bool setDriver(const QString& ppd);
    // Makes its queue a printer on CUPS's sample LaserJet driver whose backend keeps each job's document in
    // jobsDir() as PrintedQueue's keeps it (job-N.pdf, once the driver's output is kept); `slowly`: a printer
    // that takes two seconds over each page (kestrova-keep-printed-slow, scripts/printqueue.sh).
    bool printThroughDriver(bool slowly);
    // Makes its queue hold every job until `until` (indefinite: until someone releases it), as a queue's
    // job-hold-until-default does; "no-hold" lets them print at once again.
    bool holdJobs(const QString& until);
    // Makes its queue the service's default printer, as lpadmin -d does.
    bool makeDefault();
    // Gives its queue the operation policy of that name (one its settings define), as lpadmin's
    // printer-op-policy does.
    bool usePolicy(const QString& policy);
    // What its access log holds now (each request it answered, with the HTTP status of its answer, where its
    // settings log them all: AccessLogLevel all).
    QString accessLog() const;
    // Ends the scheduler and waits until it has gone.
    void stop();

  private:
    QTemporaryDir m_dir;
    QString m_server;
    std::unique_ptr<QProcess> m_cupsd;
    bool m_started = false;
    QString m_why;
};

// Points this thread's CUPS calls, the program's and Qt's, at another print service while it lives (a
// socket or port where nothing listens: a service that cannot be reached), and back at the machine's
// afterwards.
class ScopedPrintServer {
  public:
    explicit ScopedPrintServer(const QString& server);
    ~ScopedPrintServer();
    ScopedPrintServer(const ScopedPrintServer&) = delete;
    ScopedPrintServer& operator=(const ScopedPrintServer&) = delete;
};

// A page as a printer's raster puts it on the sheet: its dots (Format_Mono, 1 is ink) at its resolution,
// and where on the upright sheet its first dot lands.
struct PrintedPage {
    QImage dots;
    int dpi = 0;
    QPointF cornerMm;
    // The smallest rectangle, in dots, holding all ink within `window`; empty when there is none.
    QRect inkWithin(const QRect& window) const;
};

// The first page of the PCL raster that CUPS's HP LaserJet driver writes (rows plain, run-length or
// delta-row coded), placed as a LaserJet places it: across from its logical page's left edge, a quarter
// inch in from the sheet's, down from the sheet's top edge as the data says. False when there is none.
bool readPclPage(const QString& path, PrintedPage* page);

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, from the page's top-left corner
};

// Words of a PDF's first page with their boxes, read with pdftotext -bbox.
QList<PdfWord> pdfWords(const QString& pdf);
// The page size in points of the first page.
bool pdfPageSize(const QString& pdf, double* width, double* height);
