#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// The desktop's handlers: open a document or web address, start a program.
class Shell {
  public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString& urlOrPath) = 0;
    // Starts the first of the programs that exists; false when none does.
    virtual bool startFirst(const QStringList& programs) = 0;
};

Shell& shell();
void setShell(Shell* s); // null restores the desktop implementation

class DesktopShell : public Shell {
  public:
    bool openUrl(const QString& urlOrPath) override;
    bool startFirst(const QStringList& programs) override;
};

class RecordingShell : public Shell {
  public:
    QStringList opened;
    QStringList started;
    QStringList available; // programs that "exist"
    QStringList lookedFor; // every program looked for, in the order tried
    bool openResult = true;
    bool openUrl(const QString& u) override {
        opened << u;
        return openResult;
    }
    bool startFirst(const QStringList& programs) override {
        for (const QString& p : programs) {
            lookedFor << p;
            if (available.contains(p)) {
                started << p;
                return true;
            }
        }
        return false;
    }
};

class ScopedRecordingShell : public RecordingShell {
  public:
    ScopedRecordingShell() { setShell(this); }
    ~ScopedRecordingShell() override { setShell(nullptr); }
};

} // namespace shell
