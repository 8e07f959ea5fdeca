#include "platform/print/QtPrinterSystem.h"

#include "platform/print/JobSubmission.h"
#include "platform/print/PrintableArea.h"
#include "platform/print/ServiceWait.h"
#include "platform/print/TextPlacement.h"
#include "platform/reasons/FailureReasons.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>
#include <cups/cups.h>
#include <memory>

namespace print {

namespace {

QtPrinterSystem g_qt;
PrinterSystem* g_current = nullptr;

// The resolution of a page printed on a queue: the one Qt's print support gives every CUPS printer in its
// high resolution, whatever the driver.
constexpr int kQueueDpi = 1200;

// The print system as libcups reads it (cupsGetDests2, whose default honours LPDEST, PRINTER and the
// lpoptions files as the system's own tools do): the printers by the names Qt gives them, the default one
// (found as Qt finds it), and each printer's entry, kept for the job that prints on it; and how libcups's
// last request of it ended (an empty list is the service's word only where it answered).
struct Destinations {
    QStringList names;
    QString defaultName;
    ipp_status_t status = IPP_STATUS_OK;
    QString words;

    explicit Destinations(http_t* http) {
        m_count = cupsGetDests2(http, &m_dests);
        status = cupsLastError();
        words = QString::fromUtf8(cupsLastErrorString());
        for (int i = 0; i < m_count; ++i) {
            const cups_dest_t& d = m_dests[i];
            QString name = QString::fromLocal8Bit(d.name);
            if (d.instance)
                name += QLatin1Char('/') + QString::fromLocal8Bit(d.instance);
            names << name;
            if (d.is_default && defaultName.isEmpty())
                defaultName = name;
        }
    }
    ~Destinations() { cupsFreeDests(m_count, m_dests); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    // A copy of the printer's entry, for its job; none for a name not listed.
    std::shared_ptr<cups_dest_t> copyOf(const QString& name) const {
        const cups_dest_t* d = cupsGetDest(name.section(QLatin1Char('/'), 0, 0).toLocal8Bit().constData(),
                                           name.contains(QLatin1Char('/'))
                                               ? name.section(QLatin1Char('/'), 1).toLocal8Bit().constData()
                                               : nullptr,
                                           m_count, m_dests);
        if (!d)
            return nullptr;
        cups_dest_t* copy = nullptr;
        const int n = cupsCopyDest(const_cast<cups_dest_t*>(d), 0, &copy);
        return std::shared_ptr<cups_dest_t>(copy, [n](cups_dest_t* c) { cupsFreeDests(n, c); });
    }

  private:
    cups_dest_t* m_dests = nullptr;
    int m_count = 0;
};

// An entry for the queue as the service named it (its URI, else the one it answers at), for the requests of
// its jobs.
std::shared_ptr<cups_dest_t> entryOf(const QByteArray& queue, const QByteArray& uri) {
    char own[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, own, sizeof own, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    cups_dest_t* dests = nullptr;
    const int n = cupsAddDest(queue.constData(), nullptr, 0, &dests);
    cups_dest_t* d = cupsGetDest(queue.constData(), nullptr, n, dests);
    if (d)
        d->num_options = cupsAddOption("printer-uri-supported", uri.isEmpty() ? own : uri.constData(),
                                       d->num_options, &d->options);
    return std::shared_ptr<cups_dest_t>(dests, [n](cups_dest_t* c) { cupsFreeDests(n, c); });
}

// One look at the print system within `bound`: the list libcups reads (null where it could not be read), or
// the verdict of the request that failed. The service is asked first by the program itself, whose requests
// no wait of libcups's outlasts; only once it answers does libcups read its list, on a connection of its own,
// within what is left of the bound's main part, and no longer than the bound is waited for.
struct Look {
    std::shared_ptr<Destinations> system;
    Verdict why;
};

Look lookAtPrinters(const ExchangeBound& bound) {
    Look look;
    {
        ServiceConnection service(bound, ServiceConnection::Waits::Main);
        const ServiceAnswer asked = askDefaultPrinter(service);
        // No default is an answer too.
        if (!asked.answered() || (asked.refused() && asked.status() != IPP_STATUS_ERROR_NOT_FOUND)) {
            look.why = asked.verdict();
            return look;
        }
    }
    struct Reading {
        explicit Reading(const ExchangeBound& b) : bound(b) {}
        ExchangeBound bound;
        std::shared_ptr<Destinations> system;
        Verdict why;
    };
    const auto reading = std::make_shared<Reading>(bound);
    const bool ended = endsWithinBound(
        [reading] {
            ServiceConnection service(reading->bound, ServiceConnection::Waits::Main);
            if (!service || !service.waitAnew()) {
                reading->why = service.verdict();
                return;
            }
            auto system = std::make_shared<Destinations>(service.get());
            reading->why = service.verdict();
            if (service.broken())
                return;
            service.answeredNow();
            // A refusal lists nothing; no printers at all is the service's "not found".
            if (system->names.isEmpty() && system->status > IPP_STATUS_OK_EVENTS_COMPLETE &&
                system->status != IPP_STATUS_ERROR_NOT_FOUND) {
                reading->why = Verdict::answered(system->status, system->words);
                return;
            }
            reading->system = std::move(system);
        },
        bound);
    if (!ended) {
        look.why = Verdict::silent(bound.waited());
        return look;
    }
    look.system = reading->system;
    look.why = reading->why;
    return look;
}

// Why the printers could not be listed, as a sentence, in the words of the verdict.
QString unlisted(const Verdict& why) {
    if (why.unreached())
        return reasons::unlistedPrinters(why.words()) + QStringLiteral("。");
    if (why.kind == Verdict::Kind::Refused)
        return reasons::refusedListing(why.words()) + QStringLiteral("。");
    if (why.kind == Verdict::Kind::Unreadable)
        return reasons::unreadableListing() + QStringLiteral("。");
    return reasons::unansweredListing(why.words()) + QStringLiteral("。");
}

PrinterListing listingOf(const Look& look) {
    PrinterListing found;
    if (look.system) {
        found.names = look.system->names;
        found.defaultName = look.system->defaultName;
    } else {
        found.unreachable = unlisted(look.why);
    }
    return found;
}

// Why nothing is sent to `printer` where a question about its queue failed, in the words of the verdict.
QString notSent(const QString& printer, const Verdict& why) {
    if (why.unreached())
        return reasons::unreachableService(printer, why.words()) + QStringLiteral("。");
    if (why.kind == Verdict::Kind::Refused)
        return reasons::refusedQuestion(printer, why.words()) + QStringLiteral("。");
    if (why.kind == Verdict::Kind::Unreadable)
        return reasons::unreadableQuestion(printer) + QStringLiteral("。");
    return reasons::unansweredQuestion(printer, why.words()) + QStringLiteral("。");
}

// What the service answered to a job's whole document, as what is told of the job after it begins.
reasons::DocumentAnswer documentAnswer(const Submitted& sent) {
    using Kind = reasons::DocumentAnswer::Kind;
    if (!sent.documentAnswer)
        return {Kind::Taken, {}};
    const Verdict& why = *sent.documentAnswer;
    if (why.kind == Verdict::Kind::Refused)
        return {Kind::Refused, why.words()};
    return {why.kind == Verdict::Kind::Unreadable ? Kind::Unreadable : Kind::None, {}};
}

// Why a job the service did not take prints nothing, in the words of the step that failed and its verdict.
QString notTaken(const QString& printer, const Submitted& sent) {
    const Verdict& why = sent.why;
    // A job that could not reach its queue is answered alike (an internal error, "No such file or
    // directory") whether the queue was deleted while the page was laid out or the service stopped: what
    // the service says when asked again tells which.
    if (sent.serviceGone)
        return reasons::unreachableService(printer, why.words()) + QStringLiteral("。");
    if (sent.queueGone || (why.isAnswer() && why.status == IPP_STATUS_ERROR_NOT_FOUND))
        return missingPrinterReason(printer);
    if (why.isAnswer())
        return reasons::printFailure(why.status, why.words(), printer);
    if (sent.step == Submitted::Step::Creation)
        return (why.kind == Verdict::Kind::Unreadable ? reasons::unreadableCreation(printer)
                                                      : reasons::unansweredCreation(printer, why.words())) +
               QStringLiteral("。");
    // The document not whole at the service: the connection closed under it (what a full spool disk does),
    // or the service fell silent or unreadable while it went, or the bound left no time for it.
    if (why.kind == Verdict::Kind::Closed)
        return reasons::printFailure(IPP_STATUS_ERROR_INTERNAL, why.words(), printer);
    return reasons::unsentDocument(printer, why.words()) + QStringLiteral("。");
}

// Why the print service holds a job back, as a sentence.
QString heldFor(const QString& printer, const QByteArray& reason, const QByteArray& until) {
    return reasons::heldJob(printer, QString::fromUtf8(reason), QString::fromUtf8(until)) +
           QStringLiteral("。");
}

// One page, drawn by Qt's PDF writer into a document in memory, where no write can be lost. Once it is
// whole it is handed to the print service from there as the job (JobSubmission), or written into the
// PDF file, every write checked, in a file of its own that takes the file's name only once it is whole.
class QtPrintJob : public PrintJob {
  public:
    // On the queue `printer`, whose driver prints the area given and turns a landscape page as given, as the
    // print service answered for it; `held`: why the service will hold the page, where that is known;
    // `printerState`: the queue's state then; `waitedMs`: how long the print waited for the service to know
    // it, `slowestMs` its slowest answer meanwhile.
    QtPrintJob(const QString& printer, const QueueDrivers::Driver& driver, const QString& held,
               int printerState, qint64 waitedMs, qint64 slowestMs)
        : m_printerName(printer), m_queue(driver.area.info), m_sheetMargins(driver.area.sheetMm),
          m_turn(driver.turn), m_held(held), m_printerState(printerState), m_waited(waitedMs),
          m_slowest(slowestMs) {
        makeDocument(kQueueDpi);
    }
    // Into a PDF file.
    QtPrintJob(const QString& pdf, int pdfDpi) : m_pdfPath(pdf) { makeDocument(pdfDpi); }
    ~QtPrintJob() override {
        if (m_painter.isActive())
            abortDoc();
    }

    int logPixelsX() const override { return m_writer->resolution(); }
    int logPixelsY() const override { return logPixelsX(); }
    void setPaperSize(int paper) override {
        if (paper == PaperA4)
            m_writer->setPageSize(QPageSize(QPageSize::A4));
    }
    void setOrientation(int o) override {
        m_orientation = o == Landscape ? Landscape : Portrait;
        m_writer->setPageOrientation(o == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    int createFont(const LogFont& font) override {
        m_fonts.insert(++m_next, {font, fontOf(font)});
        return m_next;
    }
    void selectFont(int handle) override { m_selected = handle; }
    void deleteFont(int handle) override {
        m_fonts.remove(handle);
        if (m_selected == handle)
            m_selected = 0;
    }
    bool textOut(int x, int y, const QString& text) override {
        if (!begin())
            return false;
        const Font f = m_fonts.value(m_selected, Font{LogFont{}, fontOf(LogFont{})});
        m_painter.setFont(f.font);
        m_painter.setPen(Qt::black);
        const double ascent = QFontMetricsF(f.font, m_writer.get()).ascent();
        m_painter.save();
        m_painter.setTransform(textPlacement(f.logical.escapement, x, y), true);
        m_painter.drawText(QPointF(0, ascent), text);
        m_painter.restore();
        return true;
    }
    QRectF textRect(const LogFont& font, int x, int y, const QString& text) const override {
        return textInk(font, x, y, text, m_writer.get());
    }
    QMarginsF printableMargins() const override {
        return pageMargins(m_sheetMargins, m_orientation, logPixelsX(), logPixelsY(), m_turn);
    }
    bool endDoc(QString* error) override {
        const auto fail = [error](const QString& why) {
            if (error)
                *error = why;
            return false;
        };
        if (!begin())
            return fail(QStringLiteral("打印机不能使用"));
        if (!m_painter.end())
            return fail(QStringLiteral("打印作业没有完成"));
        m_buffer.close();
        // The writer ends a finished document with its trailer; anything less is no page to send.
        if (!m_document.trimmed().endsWith("%%EOF"))
            return fail(QStringLiteral("打印内容没有完整生成"));
        if (m_pdfPath.size() > 0)
            return writeFile(error);
        Submitted sent;
        const JobOptions options = jobOptions();
        // The print's one bound goes on from where the questions before the page left it: the time she took
        // over them was hers.
        const ExchangeBound bound(m_waited, m_slowest);
        whileServiceAnswers(
            [&] { sent = submitDocument(m_queue, m_document, options, "Kestrova", bound, m_printerState); });
        const QString& name = m_printerName;
        const reasons::DocumentAnswer answered = documentAnswer(sent);
        switch (sent.outcome) {
        case Submitted::Outcome::Printed:
            if (sent.paused)
                m_waiting = reasons::pausedPrinter(name) + QStringLiteral("。");
            else if (!sent.heldFor.isEmpty())
                m_waiting = heldFor(name, sent.heldFor, sent.holdUntil);
            else if (sent.kept)
                m_waiting = reasons::keptJob(name, answered, sent.cancelRefusal) + QStringLiteral("。");
            return true;
        case Submitted::Outcome::Cancelled:
            return fail(reasons::unansweredJob(name, answered, sent.documentAnswer->words()));
        case Submitted::Outcome::Dropped:
            return fail(sent.cancelledThere ? reasons::cancelledJob(name, answered, sent.answer)
                                            : reasons::droppedJob(name, answered, sent.answer));
        case Submitted::Outcome::Unknown:
            m_unknown = true;
            if (sent.forgotten)
                return fail(reasons::forgottenJob(name, answered, sent.answer));
            return fail(reasons::unknownOutcome(name, answered, sent.answer));
        case Submitted::Outcome::Refused:
            break;
        }
        return fail(notTaken(name, sent));
    }
    void abortDoc() override {
        // Nothing has left the program before the end: the page is let go.
        if (m_painter.isActive())
            m_painter.end();
    }
    QString heldReason() const override { return m_held; }
    QString waitingReason() const override { return m_waiting; }
    bool outcomeUnknown() const override { return m_unknown; }

  private:
    void makeDocument(int dpi) {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_buffer);
        m_writer->setResolution(dpi);
        m_writer->setPageSize(QPageSize(QPageSize::A4));
        m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_writer->setTitle(QStringLiteral("Kestrova"));
    }
    // The page begins at the first text (or at the end of an empty one), its origin at the printable
    // corner of the page as set up by then.
    bool begin() {
        if (m_painter.isActive())
            return true;
        if (!m_painter.begin(m_writer.get()))
            return false;
        const QMarginsF m = printableMargins();
        m_painter.translate(m.left(), m.top());
        return true;
    }
    // The job's options: the A4 sheet, the turn, and the page at its own size, never fitted to the paper
    // (print-scaling for current filters, fit-to-page for older ones): a queue whose default fits the page
    // would shrink the voucher and move every text. Its sides are the queue's own (one page prints alike).
    JobOptions jobOptions() const {
        JobOptions o;
        const auto add = [&o](const QByteArray& name, const QByteArray& value) { o.append({name, value}); };
        add("media", QPageSize(QPageSize::A4).key().toLatin1());
        if (m_orientation == Landscape)
            add("landscape", "");
        add("print-scaling", "none");
        add("fit-to-page", "false");
        return o;
    }
    // The document into the PDF file: written whole into a file of its own beside it, which then takes
    // its name, so a failed write leaves an earlier file of that name as it was and nothing half written.
    bool writeFile(QString* error) {
        QSaveFile file(m_pdfPath);
        errno = 0;
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            file.write(m_document) == m_document.size() && file.commit())
            return true;
        const int why = errno;
        file.cancelWriting();
        if (error)
            *error = reasons::fileFailure(why, m_pdfPath, reasons::FileUse::Writing) + QStringLiteral("。");
        return false;
    }

    QString m_printerName;
    DestinationInfo m_queue; // the print service's answer for the printer's queue
    QString m_pdfPath;       // set: the page goes into this file
    QByteArray m_document;   // the page as the writer has drawn it
    QBuffer m_buffer{&m_document};
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    struct Font {
        LogFont logical;
        QFont font; // made once, when the font is created
    };
    QHash<int, Font> m_fonts;
    int m_next = 0;
    int m_selected = 0;
    QMarginsF m_sheetMargins; // millimetres on the upright sheet; none in a PDF file
    LandscapeTurn m_turn = LandscapeTurn::Anticlockwise;
    int m_orientation = Portrait;
    QString m_held;
    int m_printerState = 0;
    qint64 m_waited = 0;
    qint64 m_slowest = 0;
    QString m_waiting;
    bool m_unknown = false;
};

} // namespace

QSizeF a4Pixels(int orientation, int dpiX, int dpiY) {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF turned = orientation == Landscape ? mm.transposed() : mm;
    return {turned.width() / 25.4 * dpiX, turned.height() / 25.4 * dpiY};
}

QMarginsF pageMargins(const QMarginsF& sheetMm, int orientation, int dpiX, int dpiY, LandscapeTurn turn) {
    const QMarginsF mm = orientation != Landscape ? sheetMm
                         : turn == LandscapeTurn::Clockwise
                             ? QMarginsF(sheetMm.top(), sheetMm.right(), sheetMm.bottom(), sheetMm.left())
                             : QMarginsF(sheetMm.bottom(), sheetMm.left(), sheetMm.top(), sheetMm.right());
    return {mm.left() / 25.4 * dpiX, mm.top() / 25.4 * dpiY, mm.right() / 25.4 * dpiX,
            mm.bottom() / 25.4 * dpiY};
}

PrinterSystem& printers() {
    return g_current ? *g_current : g_qt;
}
void setPrinters(PrinterSystem* p) {
    g_current = p;
}

QString noPrinterReason(PrinterSystem& system) {
    return noPrinterReason(system.printerNames());
}

QString noPrinterReason(const QStringList& installed) {
    return installed.isEmpty() ? QStringLiteral("系统没有打印机，请安装！")
                               : QStringLiteral("没有选择打印机，请在“选择打印机”中选择一台打印机。");
}

QString missingPrinterReason(const QString& name) {
    return reasons::missingPrinter(name) + QStringLiteral("。");
}

PrinterListing PrinterSystem::listing() {
    return {printerNames(), defaultPrinterName(), unreachableReason()};
}

std::unique_ptr<ServiceQuestion>
PrinterSystem::listingMeanwhile(std::function<void(const PrinterListing&)> read,
                                std::function<void(const QString&)>) {
    read(listing());
    return nullptr;
}

std::unique_ptr<PrintJob> PrinterSystem::startPrint(const QString& chosen, QString* error) {
    // No name chosen: the default printer, as the start-up takes it.
    const PrinterListing system = listing();
    const QString name = chosen.isEmpty() ? system.defaultName : chosen;
    if (!name.isEmpty() && !system.names.contains(name)) {
        if (error)
            *error = missingPrinterReason(name);
        return nullptr;
    }
    setCurrentPrinter(name);
    return startJob(error);
}

QString mapFace(const QString& face) {
    if (face.isEmpty() || face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Sans CJK SC");
    if (face == QStringLiteral("宋体") || face.compare(QLatin1String("SimSun"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Serif CJK SC");
    return face;
}

PrinterListing QtPrinterSystem::listing() {
    PrinterListing found;
    whileServiceAnswers([&found] { found = listingOf(lookAtPrinters(ExchangeBound())); });
    return found;
}

std::unique_ptr<ServiceQuestion>
QtPrinterSystem::listingMeanwhile(std::function<void(const PrinterListing&)> read,
                                  std::function<void(const QString&)> showLine) {
    // What the look finds is its own, and the question's only while the question lives.
    auto found = std::make_shared<PrinterListing>();
    const ExchangeBound bound;
    return std::make_unique<ServiceQuestion>(
        bound, [bound, found] { *found = listingOf(lookAtPrinters(bound)); },
        [found, read = std::move(read)] { read(*found); }, std::move(showLine));
}

QStringList QtPrinterSystem::printerNames() {
    return listing().names;
}

QString QtPrinterSystem::defaultPrinterName() {
    return listing().defaultName;
}

QString QtPrinterSystem::currentPrinterName() {
    if (!m_currentSet)
        return defaultPrinterName();
    return m_current;
}

QString QtPrinterSystem::unreachableReason() {
    return listing().unreachable;
}

void QtPrinterSystem::setCurrentPrinter(const QString& deviceName) {
    m_current = deviceName;
    m_currentSet = true;
}

std::unique_ptr<PrintJob> QtPrinterSystem::startJob(QString* error) {
    return start(nullptr, error);
}

std::unique_ptr<PrintJob> QtPrinterSystem::startPrint(const QString& chosen, QString* error) {
    return start(&chosen, error);
}

std::unique_ptr<PrintJob> QtPrinterSystem::start(const QString* chosen, QString* error) {
    // A PDF file takes the page whichever printer is chosen.
    if (!m_pdf.isEmpty())
        return std::make_unique<QtPrintJob>(m_pdf, m_pdfDpi);
    const auto fail = [error](const QString& why) -> std::unique_ptr<PrintJob> {
        if (error)
            *error = why;
        return nullptr;
    };
    // The service is asked afresh for every print, so a queue added or removed since the last one is seen.
    struct Asked {
        QString name;
        bool installed = false;
        QString failure;
        std::optional<QueueDrivers::Driver> driver;
        QString held;
        int printerState = 0;
    } asked;
    asked.name = !chosen ? (m_currentSet ? m_current : QString()) : *chosen;
    // The print's one bound of its exchange with the service begins with its first question.
    const ExchangeBound bound;
    whileServiceAnswers([&] {
        // None named (the default printer), or an instance of the user's own: the print system's list says
        // which queue it is, read as the login reads it.
        std::shared_ptr<cups_dest_t> dest;
        if (asked.name.isEmpty() || asked.name.contains(QLatin1Char('/'))) {
            const Look look = lookAtPrinters(bound);
            if (!look.system) {
                asked.failure = unlisted(look.why);
                return;
            }
            if (asked.name.isEmpty())
                asked.name = look.system->defaultName;
            if (asked.name.isEmpty()) {
                asked.failure = noPrinterReason(look.system->names);
                return;
            }
            dest = look.system->copyOf(asked.name);
            if (!dest) {
                asked.failure = missingPrinterReason(asked.name);
                return;
            }
        }
        const QString& name = asked.name;
        const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
        ServiceConnection service(bound, ServiceConnection::Waits::Main);
        const ServiceAnswer answer = askQueue(
            service, queue,
            {"printer-uri-supported", "printer-is-accepting-jobs", "printer-state", "job-hold-until-default",
             "printer-make-and-model", "printer-config-change-time", "printer-current-time"});
        // Silent, unreadable, closing the connection unanswered, or not there at all: as its verdict says.
        if (!answer.answered()) {
            asked.failure = notSent(name, answer.verdict());
            return;
        }
        // The page goes to the printer named or nowhere: a printer gone since it was chosen is no reason to
        // print on another.
        if (answer.status() == IPP_STATUS_ERROR_NOT_FOUND) {
            asked.failure = missingPrinterReason(name);
            return;
        }
        asked.installed = true;
        asked.printerState = answer.integer("printer-state");
        if (answer.refused()) {
            asked.failure = notSent(name, answer.verdict());
            return;
        }
        // A queue that refuses jobs takes no page; a paused one takes it, and prints it once it is resumed.
        if (answer.holds("printer-is-accepting-jobs") && !answer.truth("printer-is-accepting-jobs")) {
            asked.failure = reasons::refusingPrinter(name);
            return;
        }
        if (!dest)
            dest = entryOf(queue, answer.keyword("printer-uri-supported"));
        // The page is laid out in the area the driver prints, or not at all.
        QString unread;
        asked.driver = m_drivers.of(service, name, dest, QueueDrivers::markOf(name, answer), &unread);
        if (!asked.driver) {
            // Where the service fell silent while it was asked, or had no time left, that is what failed;
            // where it broke off, whether it is still there, asked from the bound's reserve.
            const Verdict why = service.verdict();
            if (why.unanswered()) {
                asked.failure = notSent(name, why);
                return;
            }
            ServiceConnection again(bound, ServiceConnection::Waits::ToTheEnd);
            const ServiceAnswer there = askQueue(again, queue, {"printer-state"});
            asked.failure = !there.answered()
                                ? notSent(name, there.verdict().after(why))
                                : reasons::unreadablePrintableArea(name, unread) + QStringLiteral("。");
            return;
        }
        // A queue that holds every job (until someone releases it, or until a time) is known before the page
        // goes.
        const QByteArray holdUntil = answer.keyword("job-hold-until-default");
        if (!holdUntil.isEmpty() && holdUntil != "no-hold")
            asked.held = heldFor(name, "job-hold-until-specified", holdUntil);
    });
    if (chosen && asked.installed)
        setCurrentPrinter(asked.name);
    if (!asked.driver)
        return fail(asked.failure);
    return std::make_unique<QtPrintJob>(asked.name, *asked.driver, asked.held, asked.printerState,
                                        bound.waited(), bound.slowest());
}

} // namespace print
