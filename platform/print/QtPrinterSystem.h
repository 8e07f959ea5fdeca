#pragma once

#include "platform/print/PrinterSystem.h"
#include "platform/print/QueueDrivers.h"

namespace print {

// Prints with QPainter into a PDF document, handed to the named printer's queue (CUPS), or written to a PDF
// file when one is set. Device coordinates start at the top-left corner of the area the printer can print
// (the paper's corner in a PDF file), and every job asks the queue to print the page at its size, never
// fitted to the paper. Every exchange with the print service runs off the window's thread (ServiceWait.h).
class QtPrinterSystem : public PrinterSystem {
  public:
    // One look at the print system under whileServiceAnswers, within the program's bound: the service's
    // default printer asked first, then libcups's list (cupsGetDests2, whose default honours LPDEST, PRINTER
    // and the lpoptions files as the system's own tools do); what failed told in its verdict's words.
    PrinterListing listing() override;
    // That look under a ServiceQuestion, which the window's going cuts short and does not wait for.
    std::unique_ptr<ServiceQuestion> listingMeanwhile(std::function<void(const PrinterListing&)> read,
                                                      std::function<void(const QString&)> showLine) override;
    QStringList printerNames() override;
    QString defaultPrinterName() override;
    QString currentPrinterName() override;
    QString unreachableReason() override;
    void setCurrentPrinter(const QString& deviceName) override;
    std::unique_ptr<PrintJob> startJob(QString* error) override;
    std::unique_ptr<PrintJob> startPrint(const QString& chosen, QString* error) override;

    // Sends the following jobs to this PDF file instead of a printer (empty: back to the printer).
    void setPdfOutput(const QString& path, int dpi = 600) {
        m_pdf = path;
        m_pdfDpi = dpi;
    }

  private:
    // The job on `chosen` (when installed) or the current printer; `chosen` null: the current printer.
    std::unique_ptr<PrintJob> start(const QString* chosen, QString* error);

    QString m_current;
    bool m_currentSet = false;
    QString m_pdf;
    int m_pdfDpi = 600;
    QueueDrivers m_drivers;
};

} // namespace print
