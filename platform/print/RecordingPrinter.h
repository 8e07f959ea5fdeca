#pragma once

#include "platform/print/PrinterSystem.h"

#include <QHash>

namespace print {

// A printer system for tests: a fixed list of printers, and every call of every job recorded.
class RecordingPrinterSystem : public PrinterSystem {
  public:
    struct Text {
        QString text;
        int x = 0;
        int y = 0;
        LogFont font;
    };
    struct Job {
        QString printer;
        int paperSize = 0;
        int orientation = 0;
        QList<Text> texts;
        QStringList
            calls; // "paper 9", "orientation 2", "font 3", "select 3", "delete 3", "text ...", "end", "abort"
        int fontsCreated = 0;
        int fontsDeleted = 0;
        bool ended = false;
        bool aborted = false;
    };

    QStringList installed{QStringLiteral("Recording Printer")};
    QString defaultName = QStringLiteral("Recording Printer"); // empty: printers, but none the default
    int dpiX = 300;
    int dpiY = 300;
    // What the printer cannot print, in millimetres on the upright sheet (left, top, right, bottom), as a
    // driver reports it; none: the whole sheet prints. Device points count from the printable corner.
    QMarginsF sheetMargins;
    LandscapeTurn landscapeTurn = LandscapeTurn::Anticlockwise; // how its driver turns a landscape page
    bool failStart = false;                                     // the job cannot start
    int failAtText = -1;                                        // the n-th text (0-based) of a job is refused
    bool failEnd = false;                                       // the spooler refuses the finished document
    bool pausedAtEnd = false; // the spooler takes the document, but the printer is paused
    QString unreachable;      // why the printers cannot be listed (the print service cannot be reached)
    QList<Job> jobs;          // ended and aborted jobs, in order

    QStringList printerNames() override { return installed; }
    QString unreachableReason() override { return unreachable; }
    QString defaultPrinterName() override { return installed.isEmpty() ? QString() : defaultName; }
    QString currentPrinterName() override { return m_currentSet ? m_current : defaultPrinterName(); }
    void setCurrentPrinter(const QString& deviceName) override {
        m_current = deviceName;
        m_currentSet = true;
    }
    std::unique_ptr<PrintJob> startJob(QString* error) override;

    const Job& lastJob() const { return jobs.last(); }
    // The first recorded text equal to t in the last job, or null.
    const Text* find(const QString& t) const;

  private:
    QString m_current;
    bool m_currentSet = false;
};

// Installs a recording printer system for the lifetime of the object.
class ScopedRecordingPrinter : public RecordingPrinterSystem {
  public:
    ScopedRecordingPrinter() { setPrinters(this); }
    ~ScopedRecordingPrinter() override { setPrinters(nullptr); }
};

} // namespace print
