#pragma once

#include <QList>
#include <QString>

namespace ui {

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;        // e.g. "数据文件(.db) (*.db)"
    QString defaultSuffix; // added to a typed name without an extension
    QString initialName;
};

// The open/save file dialog of the program, replaceable in tests.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file, or the empty text when cancelled.
    virtual QString choose(const FileDialogRequest& request) = 0;
};

FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* d); // null restores the Qt implementation

class QtFileDialogs : public FileDialogs {
  public:
    QString choose(const FileDialogRequest& request) override;
};

class ScriptedFileDialogs : public FileDialogs {
  public:
    QList<FileDialogRequest> requests;
    QList<QString> answers; // empty: cancelled
    QString choose(const FileDialogRequest& request) override {
        requests.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class ScopedScriptedFileDialogs : public ScriptedFileDialogs {
  public:
    ScopedScriptedFileDialogs() { setFileDialogs(this); }
    ~ScopedScriptedFileDialogs() override { setFileDialogs(nullptr); }
};

} // namespace ui
