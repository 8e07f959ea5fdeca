#include "platform/ui/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {

namespace {
QtFileDialogs g_qt;
FileDialogs* g_current = nullptr;
} // namespace

FileDialogs& fileDialogs() {
    return g_current ? *g_current : g_qt;
}
void setFileDialogs(FileDialogs* d) {
    g_current = d;
}

QString QtFileDialogs::choose(const FileDialogRequest& r) {
    QFileDialog dlg(QApplication::activeWindow(), r.title, QString(), r.filter);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(r.defaultSuffix);
    if (!r.initialName.isEmpty())
        dlg.selectFile(r.initialName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

} // namespace ui
