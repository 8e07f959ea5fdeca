#include "platform/print/QtPrinterSystem.h"

#include "platform/print/LandscapeTurns.h"
#include "platform/print/TextPlacement.h"
#include "platform/reasons/FailureReasons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace print {

namespace {

QtPrinterSystem g_qt;
PrinterSystem* g_current = nullptr;

// The print system as one request reads it: whether the print service answered at all, the printers by
// the names Qt gives them, the default one (found as Qt finds it), the queues that are stopped or refuse
// jobs, and what tells of each queue's driver (LandscapeTurns).
struct Destinations {
    bool unreachable = false;
    QStringList names;
    QString defaultName;
    QStringList refusing;
    QHash<QString, QByteArray> drivers;

    Destinations() {
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        // A service that is stopped or cannot be reached lists no printers, which is no reason to call the
        // chosen one missing.
        unreachable = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        for (int i = 0; i < n; ++i) {
            const cups_dest_t& d = dests[i];
            QString name = QString::fromLocal8Bit(d.name);
            if (d.instance)
                name += QLatin1Char('/') + QString::fromLocal8Bit(d.instance);
            names << name;
            if (d.is_default && defaultName.isEmpty())
                defaultName = name;
            const auto option = [&d](const char* key) {
                return QByteArray(cupsGetOption(key, d.num_options, d.options));
            };
            if (option("printer-is-accepting-jobs") == "false" || option("printer-state") == "5")
                refusing << name;
            // Not the state's change time: every job changes it.
            drivers.insert(name, option("printer-make-and-model"));
        }
        cupsFreeDests(n, dests);
    }
};

// Why nothing can be printed while the print service cannot be reached: the printer it was for (none
// chosen: empty) and where the service was looked for.
QString unreachableReason(const QString& printer) {
    const QString server = QString::fromUtf8(cupsServer());
    return reasons::unreachableService(printer,
                                       server.startsWith(QLatin1Char('/'))
                                           ? server
                                           : server + QLatin1Char(':') + QString::number(ippPort())) +
           QStringLiteral("。");
}

class QtPrintJob : public PrintJob {
  public:
    // On the printer, whose driver turns a landscape page as given.
    QtPrintJob(const QPrinterInfo& printer, LandscapeTurn turn)
        : m_printer(std::make_unique<QPrinter>(printer, QPrinter::HighResolution)), m_device(m_printer.get()),
          m_turn(turn) {
        // The painter reaches the whole sheet; the origin is moved to the printable corner when the
        // page begins.
        m_printer->setFullPage(true);
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_printer->setDocName(QStringLiteral("Kestrova"));
        // What the driver cannot print on the upright A4 sheet, read while the page is upright.
        QPageLayout upright = m_printer->pageLayout();
        upright.setUnits(QPageLayout::Millimeter);
        m_sheetMargins = upright.minimumMargins();
        // A queue whose default fits the page to the paper would shrink the voucher and move every text;
        // the job asks for its own size (print-scaling for current filters, fit-to-page for older ones).
        // Qt's CUPS engine takes further job options through this property.
        const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        QStringList options = m_printer->printEngine()->property(cupsOptions).toStringList();
        options << QStringLiteral("print-scaling") << QStringLiteral("none") << QStringLiteral("fit-to-page")
                << QStringLiteral("false");
        m_printer->printEngine()->setProperty(cupsOptions, options);
    }
    // Into a PDF file. A QPrinter, even one set to PDF output, first asks the print system for its
    // printers; the PDF writer asks nothing and writes the same file.
    QtPrintJob(const QString& pdf, int pdfDpi)
        : m_pdf(std::make_unique<QPdfWriter>(pdf)), m_device(m_pdf.get()) {
        m_pdf->setResolution(pdfDpi);
        m_pdf->setPageSize(QPageSize(QPageSize::A4));
        m_pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_pdf->setTitle(QStringLiteral("Kestrova"));
    }
    ~QtPrintJob() override {
        if (m_painter.isActive())
            abortDoc();
    }
    bool valid() const { return !m_printer || m_printer->isValid(); }

    int logPixelsX() const override { return m_printer ? m_printer->resolution() : m_pdf->resolution(); }
    int logPixelsY() const override { return logPixelsX(); }
    void setPaperSize(int paper) override {
        if (paper == PaperA4)
            m_device->setPageSize(QPageSize(QPageSize::A4));
    }
    void setOrientation(int o) override {
        m_orientation = o == Landscape ? Landscape : Portrait;
        m_device->setPageOrientation(o == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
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
        const double ascent = QFontMetricsF(f.font, m_device).ascent();
        m_painter.save();
        m_painter.setTransform(textPlacement(f.logical.escapement, x, y), true);
        m_painter.drawText(QPointF(0, ascent), text);
        m_painter.restore();
        return true;
    }
    QRectF textRect(const LogFont& font, int x, int y, const QString& text) const override {
        return textInk(font, x, y, text, m_device);
    }
    QMarginsF printableMargins() const override {
        return pageMargins(m_sheetMargins, m_orientation, logPixelsX(), logPixelsY(), m_turn);
    }
    bool endDoc(QString* error) override {
        if (!begin()) {
            if (error)
                *error = QStringLiteral("打印机不能使用");
            return false;
        }
        if (!m_painter.end()) {
            if (error)
                *error = QStringLiteral("打印作业没有完成");
            return false;
        }
        // The spooler's answer to the job is only known to CUPS; a refused job must not pass as printed. Its
        // answer is read before anything else is asked of CUPS, which would put its own in its place.
        const ipp_status_t status = cupsLastError();
        if (m_printer && status > IPP_STATUS_OK_EVENTS_COMPLETE) {
            const QString answer = QString::fromUtf8(cupsLastErrorString());
            // A job that could not reach its queue is answered alike (an internal error, "No such file or
            // directory") whether the queue was deleted while the page was laid out or the service stopped:
            // the print system as it stands now tells which.
            const QString name = m_printer->printerName();
            const Destinations now;
            if (error)
                *error = now.unreachable             ? unreachableReason(name)
                         : !now.names.contains(name) ? missingPrinterReason(name)
                                                     : reasons::printFailure(status, answer, name);
            return false;
        }
        return true;
    }
    void abortDoc() override {
        if (m_painter.isActive()) {
            if (m_printer)
                m_printer->abort();
            m_painter.end();
        }
    }

  private:
    // The page begins at the first text (or at the end of an empty one), its origin at the printable
    // corner of the page as set up by then.
    bool begin() {
        if (m_painter.isActive())
            return true;
        if (!m_painter.begin(m_device))
            return false;
        const QMarginsF m = printableMargins();
        m_painter.translate(m.left(), m.top());
        return true;
    }

    std::unique_ptr<QPrinter> m_printer; // one of the two
    std::unique_ptr<QPdfWriter> m_pdf;
    QPagedPaintDevice* m_device;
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
            *error = unreachableReason(name);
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
    // A queue that is stopped or refuses jobs would take the page and never print it.
    if (system.refusing.contains(name)) {
        if (error)
            *error = reasons::refusingPrinter(name);
        return nullptr;
    }
    const LandscapeTurn turn = m_turns.of(name, LandscapeTurns::markOf(name, system.drivers.value(name)));
    auto job = std::make_unique<QtPrintJob>(QPrinterInfo::printerInfo(name), turn);
    if (!job->valid()) {
        if (error)
            *error = QStringLiteral("打印机“%1”不能使用").arg(name);
        return nullptr;
    }
    return job;
}

} // namespace print
