#pragma once

#include <QList>
#include <QString>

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
};

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, from the page's top-left corner
};

// Words of a PDF's first page with their boxes, read with pdftotext -bbox.
QList<PdfWord> pdfWords(const QString& pdf);
// The page size in points of the first page.
bool pdfPageSize(const QString& pdf, double* width, double* height);
