/*
 * Clears the default marks of a dialog's buttons and, for Escape::Kept, filters the dialog's
 * events to swallow a plain Esc.
 */
#include "platform/ui/keyboard/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

namespace {

// Takes Esc before the dialog would reject itself on it.
class EscapeKeeper : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return true;
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

void withoutDefaultButtons(QDialog* dialog, Escape escape) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        // Auto-default goes too, or a button given the focus would become the default and take
        // Enter.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The dialog, as parent, deletes the filter with itself.
    if (escape == Escape::Kept)
        dialog->installEventFilter(new EscapeKeeper(dialog));
}

} // namespace ui
