#include "platform/print/QtPrinterSystem.h"

#include "platform/print/TextPlacement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace print {

namespace {

QtPrinterSystem g_qt;
PrinterSystem* g_current = nullptr;

class QtPrintJob : public PrintJob {
  public:
    QtPrintJob(const QString& printer, const QString& pdf, int pdfDpi)
        : m_printer(QPrinter::HighResolution), m_toPrinter(pdf.isEmpty()) {
        if (!pdf.isEmpty()) {
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            m_printer.setOutputFileName(pdf);
            m_printer.setResolution(pdfDpi);
        } else {
            m_printer.setPrinterName(printer);
        }
        m_printer.setFullPage(true);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        m_printer.setDocName(QStringLiteral("Kestrova"));
    }
    ~QtPrintJob() override {
        if (m_painter.isActive())
            abortDoc();
    }
    bool valid() const { return m_printer.isValid(); }

    int logPixelsX() const override { return m_printer.resolution(); }
    int logPixelsY() const override { return m_printer.resolution(); }
    void setPaperSize(int paper) override {
        if (paper == PaperA4)
            m_printer.setPageSize(QPageSize(QPageSize::A4));
    }
    void setOrientation(int o) override {
        m_printer.setPageOrientation(o == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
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
        if (!m_painter.isActive() && !m_painter.begin(&m_printer))
            return false;
        const Font f = m_fonts.value(m_selected, Font{LogFont{}, fontOf(LogFont{})});
        m_painter.setFont(f.font);
        m_painter.setPen(Qt::black);
        const double ascent = QFontMetricsF(f.font, &m_printer).ascent();
        m_painter.save();
        m_painter.setTransform(textPlacement(f.logical.escapement, x, y), true);
        m_painter.drawText(QPointF(0, ascent), text);
        m_painter.restore();
        return true;
    }
    QRectF textRect(const LogFont& font, int x, int y, const QString& text) const override {
        return textInk(font, x, y, text, &m_printer);
    }
    bool endDoc(QString* error) override {
        if (!m_painter.isActive() && !m_painter.begin(&m_printer)) {
            if (error)
                *error = QStringLiteral("打印机不能使用");
            return false;
        }
        if (!m_painter.end()) {
            if (error)
                *error = QStringLiteral("打印作业没有完成");
            return false;
        }
        // The spooler's answer to the job is only known to CUPS; a refused job must not pass as printed.
        if (m_toPrinter && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            if (error)
                *error = QStringLiteral("打印机拒绝了打印作业（%1）")
                             .arg(QString::fromUtf8(cupsLastErrorString()));
            return false;
        }
        return true;
    }
    void abortDoc() override {
        if (m_painter.isActive()) {
            m_printer.abort();
            m_painter.end();
        }
    }

  private:
    QPrinter m_printer;
    bool m_toPrinter;
    QPainter m_painter;
    struct Font {
        LogFont logical;
        QFont font; // made once, when the font is created
    };
    QHash<int, Font> m_fonts;
    int m_next = 0;
    int m_selected = 0;
};

} // namespace

QSizeF a4Pixels(int orientation, int dpiX, int dpiY) {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF turned = orientation == Landscape ? mm.transposed() : mm;
    return {turned.width() / 25.4 * dpiX, turned.height() / 25.4 * dpiY};
}

PrinterSystem& printers() {
    return g_current ? *g_current : g_qt;
}
void setPrinters(PrinterSystem* p) {
    g_current = p;
}

QString noPrinterReason(PrinterSystem& system) {
    return system.printerNames().isEmpty()
               ? QStringLiteral("系统没有打印机，请安装！")
               : QStringLiteral("没有选择打印机，请在“选择打印机”中选择一台打印机。");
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
    const QString name = currentPrinterName();
    if (m_pdf.isEmpty() && name.isEmpty()) {
        if (error)
            *error = noPrinterReason(*this);
        return nullptr;
    }
    if (m_pdf.isEmpty()) {
        // A queue that is stopped or refuses jobs would take the page and never print it.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
        if (dest) {
            const char* accepting =
                cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
            const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
            const bool refuses =
                (accepting && QByteArray(accepting) == "false") || (state && QByteArray(state) == "5");
            cupsFreeDests(1, dest);
            if (refuses) {
                if (error)
                    *error = QStringLiteral("打印机“%1”已停止或不接受打印作业").arg(name);
                return nullptr;
            }
        }
    }
    auto job = std::make_unique<QtPrintJob>(name, m_pdf, m_pdfDpi);
    if (!job->valid()) {
        if (error)
            *error = QStringLiteral("打印机“%1”不能使用").arg(name);
        return nullptr;
    }
    return job;
}

} // namespace print
