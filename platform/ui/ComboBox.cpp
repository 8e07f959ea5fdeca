#include "platform/ui/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {

namespace {

// The box's text part. Qt takes an edit that ends (Enter, or the focus leaving) on the text of an
// entry for a pick of that entry; typing is never a pick, so the box tells when an edit is ending.
class EntryEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    bool ending = false;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QScopedValueRollback<bool> r(ending, e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
        QLineEdit::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        const QScopedValueRollback<bool> r(ending, true);
        QLineEdit::focusOutEvent(e);
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        // Giving the box its line edit makes it editable; setEditable(true) first would make a line edit
        // and a completer of its own, only to throw them away here. The size it would take, it takes.
        auto* edit = new EntryEdit(this);
        setLineEdit(edit);
        // Qt gives the box an inline completer that writes the rest of a matching entry behind the typed
        // letters. The key that then types the last letter changes nothing, so no change runs for it: the
        // boxes fed by the list kept "甲方公" while the list read "甲方公司". A typed text is what was typed.
        setCompleter(nullptr);
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) { Q_EMIT changed(t); });
        connect(this, &QComboBox::activated, this, [this, edit](int i) {
            if (!edit->ending)
                Q_EMIT chosen(i);
        });
    } else {
        connect(this, &QComboBox::activated, this, [this](int i) { Q_EMIT chosen(i); });
    }
}

void ComboBox::setText(const QString& t) {
    if (isEditable()) {
        setEditText(t);
        Q_EMIT changed(currentText()); // the text as the box took it (its filter may have cleaned it)
        return;
    }
    const int i = findText(t);
    setCurrentIndex(i);
    Q_EMIT changed(t);
}

void ComboBox::pick(int index) {
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    if (isEditable())
        setEditText(itemText(index));
    Q_EMIT activated(index);
}

void ComboBox::pick(const QString& entry) {
    pick(findText(entry, Qt::MatchExactly));
}

} // namespace ui
