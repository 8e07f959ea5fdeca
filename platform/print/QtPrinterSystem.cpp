#include "platform/print/QtPrinterSystem.h"

#include "platform/print/JobSubmission.h"
#include "platform/print/LandscapeTurns.h"
#include "platform/print/PrintableArea.h"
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
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <cerrno>
#include <cups/cups.h>
#include <memory>

namespace print {

namespace {

QtPrinterSystem g_qt;
PrinterSystem* g_current = nullptr;

// The print system as one request reads it: whether the print service answered at all, the printers by
// the names Qt gives them, the default one (found as Qt finds it), the queues that refuse jobs, and what
// tells of each queue's driver (LandscapeTurns). A queue that is paused (stopped) but takes jobs is no
// refusing one: it keeps the page and prints it once it is resumed. Each printer's entry is kept for the job
// that prints on it.
struct Destinations {
    bool unreachable = false;
    QStringList names;
    QString defaultName;
    QStringList refusing;
    QHash<QString, QByteArray> drivers;

    Destinations() {
        m_count = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests);
        // A service that is stopped or cannot be reached lists no printers, which is no reason to call the
        // chosen one missing.
        unreachable = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        for (int i = 0; i < m_count; ++i) {
            const cups_dest_t& d = m_dests[i];
            QString name = QString::fromLocal8Bit(d.name);
            if (d.instance)
                name += QLatin1Char('/') + QString::fromLocal8Bit(d.instance);
            names << name;
            if (d.is_default && defaultName.isEmpty())
                defaultName = name;
            const auto option = [&d](const char* key) {
                return QByteArray(cupsGetOption(key, d.num_options, d.options));
            };
            if (option("printer-is-accepting-jobs") == "false")
                refusing << name;
            // Not the state's change time: every job changes it.
            drivers.insert(name, option("printer-make-and-model"));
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

QString serviceAddress() {
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(QLatin1Char('/')) ? server
                                               : server + QLatin1Char(':') + QString::number(ippPort());
}

// Why nothing can be printed while the print service cannot be reached: the printer it was for (none
// chosen: empty) and where the service was looked for.
QString unreachableFor(const QString& printer) {
    return reasons::unreachableService(printer, serviceAddress()) + QStringLiteral("。");
}

// One page, drawn by Qt's PDF writer into a document in memory, where no write can be lost. Once it is
// whole it is handed to the print service from there as the job (JobSubmission), or written into the
// PDF file, every write checked, in a file of its own that takes the file's name only once it is whole.
class QtPrintJob : public PrintJob {
  public:
    // On the printer, whose driver can print the area given and turns a landscape page as given; `dest` is
    // its entry in the print system.
    QtPrintJob(const QPrinterInfo& printer, std::shared_ptr<cups_dest_t> dest, const PrintableArea& area,
               LandscapeTurn turn)
        : m_printer(std::make_unique<QPrinter>(printer, QPrinter::HighResolution)), m_dest(std::move(dest)),
          m_info(area.info), m_sheetMargins(area.sheetMm), m_turn(turn) {
        // The printer's own settings are read from it (its resolution, the name its driver gives the
        // paper, its sides); the page itself is drawn into the document. What its driver cannot print is
        // the print service's answer, never what Qt's print support read of the driver: that comes from a
        // copy of it in the temporary folder, and is nothing where the copy could not be written.
        m_printer->setFullPage(true);
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        makeDocument(m_printer->resolution());
    }
    // Into a PDF file.
    QtPrintJob(const QString& pdf, int pdfDpi) : m_pdfPath(pdf) { makeDocument(pdfDpi); }
    ~QtPrintJob() override {
        if (m_painter.isActive())
            abortDoc();
    }
    bool valid() const { return !m_printer || m_printer->isValid(); }

    int logPixelsX() const override { return m_writer->resolution(); }
    int logPixelsY() const override { return logPixelsX(); }
    void setPaperSize(int paper) override {
        if (paper != PaperA4)
            return;
        m_writer->setPageSize(QPageSize(QPageSize::A4));
        if (m_printer)
            m_printer->setPageSize(QPageSize(QPageSize::A4));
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
        if (!m_printer)
            return writeFile(error);
        const Submitted sent =
            submitDocument(m_dest.get(), m_info.get(), m_document, jobOptions(), "Kestrova");
        const QString name = m_printer->printerName();
        switch (sent.lost) {
        case Submitted::Lost::Unanswered:
            return fail(reasons::unansweredJob(name, reasons::JobLeft::Cancelled, sent.answer));
        case Submitted::Lost::Left:
            return fail(
                sent.serviceGone
                    ? reasons::unansweredJob(name, reasons::JobLeft::ServiceGone, {}, serviceAddress())
                    : reasons::unansweredJob(name, reasons::JobLeft::NotCancelled, sent.answer));
        case Submitted::Lost::Dropped:
            return fail(reasons::droppedJob(name, sent.answer));
        case Submitted::Lost::No:
            break;
        }
        if (!sent.whole) {
            // A job that could not reach its queue is answered alike (an internal error, "No such file or
            // directory") whether the queue was deleted while the page was laid out or the service
            // stopped: the print system as it stands now tells which.
            const Destinations now;
            return fail(now.unreachable             ? unreachableFor(name)
                        : !now.names.contains(name) ? missingPrinterReason(name)
                                                    : reasons::printFailure(sent.status, sent.answer, name));
        }
        if (sent.paused)
            m_waiting = reasons::pausedPrinter(m_printer->printerName()) + QStringLiteral("。");
        return true;
    }
    void abortDoc() override {
        // Nothing has left the program before the end: the page is let go.
        if (m_painter.isActive())
            m_painter.end();
    }
    QString waitingReason() const override { return m_waiting; }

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
    // The job's options as a print through Qt's own CUPS engine sends them, and the page at its own size,
    // never fitted to the paper (print-scaling for current filters, fit-to-page for older ones): a queue
    // whose default fits the page would shrink the voucher and move every text.
    JobOptions jobOptions() const {
        JobOptions o;
        const auto add = [&o](const QByteArray& name, const QByteArray& value) { o.append({name, value}); };
        add("media", m_printer->pageLayout().pageSize().key().toLocal8Bit());
        const bool landscape = m_orientation == Landscape;
        switch (m_printer->duplex()) {
        case QPrinter::DuplexAuto:
            add("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
            break;
        case QPrinter::DuplexLongSide:
            add("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            add("sides", "two-sided-short-edge");
            break;
        default:
            add("sides", "one-sided");
        }
        if (landscape)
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

    std::unique_ptr<QPrinter> m_printer; // the printer's settings; none for a PDF file
    std::shared_ptr<cups_dest_t> m_dest;
    DestinationInfo m_info; // the print service's answer for the printer's queue
    QString m_pdfPath;
    QByteArray m_document; // the page as the writer has drawn it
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
    QString m_waiting;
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

std::unique_ptr<PrintJob> PrinterSystem::startPrint(const QString& chosen, QString* error) {
    // No name chosen: the default printer, as the start-up takes it.
    const QString name = chosen.isEmpty() ? defaultPrinterName() : chosen;
    if (!name.isEmpty() && !printerNames().contains(name)) {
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

QStringList QtPrinterSystem::printerNames() {
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterSystem::defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

QString QtPrinterSystem::currentPrinterName() {
    if (!m_currentSet)
        return defaultPrinterName();
    return m_current;
}

QString QtPrinterSystem::unreachableReason() {
    return Destinations().unreachable ? reasons::unlistedPrinters(serviceAddress()) + QStringLiteral("。")
                                      : QString();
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
    // Read afresh for every print, so a queue added or removed since the last one is seen.
    const Destinations system;
    const QString name = !chosen             ? (m_currentSet ? m_current : system.defaultName)
                         : chosen->isEmpty() ? system.defaultName
                                             : *chosen;
    if (system.unreachable) {
        if (error)
            *error = unreachableFor(name);
        return nullptr;
    }
    if (name.isEmpty()) {
        if (error)
            *error = noPrinterReason(system.names);
        return nullptr;
    }
    // The page goes to the printer named or nowhere: a printer gone since it was chosen is no reason to
    // print on another.
    if (!system.names.contains(name)) {
        if (error)
            *error = missingPrinterReason(name);
        return nullptr;
    }
    if (chosen)
        setCurrentPrinter(name);
    // A queue that refuses jobs takes no page.
    if (system.refusing.contains(name)) {
        if (error)
            *error = reasons::refusingPrinter(name);
        return nullptr;
    }
    std::shared_ptr<cups_dest_t> dest = system.copyOf(name);
    if (!dest) {
        if (error)
            *error = missingPrinterReason(name);
        return nullptr;
    }
    // The page is laid out in the area the driver prints, or not at all.
    QString unread;
    const std::optional<LandscapeTurn> turn =
        m_turns.of(name, LandscapeTurns::markOf(name, system.drivers.value(name)), &unread);
    const std::optional<PrintableArea> area = turn ? readPrintableArea(dest.get(), &unread) : std::nullopt;
    if (!area) {
        if (error)
            *error = reasons::unreadablePrintableArea(name, unread) + QStringLiteral("。");
        return nullptr;
    }
    auto job = std::make_unique<QtPrintJob>(QPrinterInfo::printerInfo(name), std::move(dest), *area, *turn);
    if (!job->valid()) {
        if (error)
            *error = QStringLiteral("打印机“%1”不能使用").arg(name);
        return nullptr;
    }
    return job;
}

} // namespace print
