#include "platform/ui/messages/FileDialogs.h"

#include "platform/ui/messages/OwnedDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace ui {

namespace {
QtFileDialogs g_qt;
FileDialogs* g_current = nullptr;

// Qt's file list writes a file's size and modification time in the system's locale (English on a
// system without one), not in the program's: the list shows them in the program's own, Chinese.
class ProgramLocaleList : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        static constexpr int SizeColumn = 1;
        static constexpr int ModifiedColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == SizeColumn && !files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
            if (index.column() == ModifiedColumn)
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};
} // namespace

FileDialogs& fileDialogs() {
    return g_current ? *g_current : g_qt;
}
void setFileDialogs(FileDialogs* d) {
    g_current = d;
}

QString QtFileDialogs::choose(const FileDialogRequest& r) {
    const OwnedDialog<QFileDialog> dlg(
        new QFileDialog(QApplication::activeWindow(), r.title, QString(), r.filter));
    dlg->setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg->setDefaultSuffix(r.defaultSuffix);
    dlg->setProxyModel(new ProgramLocaleList(dlg.get()));
    if (!r.initialName.isEmpty())
        dlg->selectFile(r.initialName);
    // Gone with the window under it: nothing chosen.
    if (dlg->exec() != QDialog::Accepted || !dlg || dlg->selectedFiles().isEmpty())
        return {};
    return dlg->selectedFiles().first();
}

} // namespace ui
