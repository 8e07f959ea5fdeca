#include "tests/support/PrintQueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

bool KeptQueue::available(QString* why) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        *why = QStringLiteral("pdftotext is not installed");
        return false;
    }
    if (!QPrinterInfo::availablePrinterNames().contains(name())) {
        *why = QStringLiteral("no CUPS queue %1 (scripts/printqueue.sh sets it up)").arg(name());
        return false;
    }
    if (!QFileInfo(jobsDir()).isDir()) {
        *why = QStringLiteral("no job folder %1").arg(jobsDir());
        return false;
    }
    return true;
}

QStringList KeptQueue::jobFiles() {
    return QDir(jobsDir()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

QString KeptQueue::waitForNewJob(const QStringList& before, const QString& marker, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    QStringList seen = before;
    while (t.elapsed() < timeoutMs) {
        for (const QString& f : jobFiles()) {
            if (seen.contains(f))
                continue;
            const QString path = QDir(jobsDir()).filePath(f);
            for (const PdfWord& w : pdfWords(path))
                if (w.text.contains(marker))
                    return path;
            seen << f;
        }
        QThread::msleep(100);
    }
    return {};
}

QList<PdfWord> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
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
