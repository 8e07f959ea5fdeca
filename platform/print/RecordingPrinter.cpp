/*
 * Keeps print jobs in memory instead of printing them. startJob refuses with a reason or hands out
 * a job for the current printer, which gathers its calls, texts and font counts in its own record.
 * That record is copied into the system's list only when the job ends, fails to end or is aborted,
 * so a running job does not show there. Jobs read the system's switches and resolution through a
 * plain pointer at each call, so the system must outlive them.
 */
#include "platform/print/RecordingPrinter.h"

#include "platform/print/TextPlacement.h"
#include "platform/reasons/FailureReasons.h"

namespace print {

namespace {

class RecordingJob : public PrintJob {
  public:
    RecordingJob(RecordingPrinterSystem* sys, QString printer) : m_sys(sys) {
        m_job.printer = std::move(printer);
    }
    ~RecordingJob() override {
        // A job dropped without endDoc is still recorded, as aborted.
        if (!m_done)
            abortDoc();
    }
    int logPixelsX() const override { return m_sys->dpiX; }
    int logPixelsY() const override { return m_sys->dpiY; }
    void setPaperSize(int paper) override {
        m_job.paperSize = paper;
        m_job.calls << QStringLiteral("paper %1").arg(paper);
    }
    void setOrientation(int o) override {
        m_job.orientation = o;
        m_job.calls << QStringLiteral("orientation %1").arg(o);
    }
    int createFont(const LogFont& font) override {
        // Handles count from 1, so the initial selection of 0 matches no font and texts get a
        // default LogFont.
        m_fonts.insert(++m_next, font);
        ++m_job.fontsCreated;
        m_job.calls << QStringLiteral("font %1").arg(m_next);
        return m_next;
    }
    void selectFont(int handle) override {
        m_selected = handle;
        m_job.calls << QStringLiteral("select %1").arg(handle);
    }
    void deleteFont(int handle) override {
        // Deleting an unknown handle, or one twice, is logged as a call but not counted.
        if (m_fonts.remove(handle))
            ++m_job.fontsDeleted;
        m_job.calls << QStringLiteral("delete %1").arg(handle);
    }
    bool textOut(int x, int y, const QString& text) override {
        // With failAtText 2, texts 0 and 1 are recorded and the third is refused; the count then
        // stays at 2, so later texts are refused too.
        if (m_sys->failAtText >= 0 && m_job.texts.size() == m_sys->failAtText)
            return false;
        m_job.texts.append({text, x, y, m_fonts.value(m_selected)});
        m_job.calls << QStringLiteral("text %1").arg(text);
        return true;
    }
    QRectF textRect(const LogFont& font, int x, int y, const QString& text) const override {
        return textInk(font, x, y, text);
    }
    QString waitingReason() const override { return m_waiting; }
    QMarginsF printableMargins() const override {
        return pageMargins(m_sys->sheetMargins, m_job.orientation, m_sys->dpiX, m_sys->dpiY,
                           m_sys->landscapeTurn);
    }
    bool endDoc(QString* error) override {
        // Set before the outcome is known, so that after a refused end the destructor does not
        // record the job a second time.
        m_done = true;
        if (m_sys->failEnd) {
            if (error)
                *error = QStringLiteral("打印机拒绝了打印作业");
            m_job.aborted = true;
            m_job.calls << QStringLiteral("abort");
            m_sys->jobs.append(m_job);
            return false;
        }
        m_job.ended = true;
        m_job.calls << QStringLiteral("end");
        if (m_sys->pausedAtEnd)
            m_waiting = reasons::pausedPrinter(m_job.printer) + QStringLiteral("。");
        m_sys->jobs.append(m_job);
        return true;
    }
    void abortDoc() override {
        if (m_done)
            return;
        m_done = true;
        m_job.aborted = true;
        m_job.calls << QStringLiteral("abort");
        m_sys->jobs.append(m_job);
    }

  private:
    RecordingPrinterSystem* m_sys;
    RecordingPrinterSystem::Job m_job;
    QHash<int, LogFont> m_fonts;
    int m_next = 0;
    int m_selected = 0;
    bool m_done = false;
    QString m_waiting;
};

} // namespace

std::unique_ptr<PrintJob> RecordingPrinterSystem::startJob(QString* error) {
    // Asked first, since an empty name would otherwise be reported as a missing printer.
    if (currentPrinterName().isEmpty()) {
        if (error)
            *error = noPrinterReason(*this);
        return nullptr;
    }
    if (!installed.contains(currentPrinterName())) {
        if (error)
            *error = missingPrinterReason(currentPrinterName());
        return nullptr;
    }
    if (failStart) {
        if (error)
            *error = QStringLiteral("打印机不能使用");
        return nullptr;
    }
    return std::make_unique<RecordingJob>(this, currentPrinterName());
}

const RecordingPrinterSystem::Text* RecordingPrinterSystem::find(const QString& t) const {
    if (jobs.isEmpty())
        return nullptr;
    // The pointer returned leads into the list, so it holds only until the jobs change.
    for (const Text& x : jobs.last().texts)
        if (x.text == t)
            return &x;
    return nullptr;
}

} // namespace print
