#include "platform/ui/ComboBox.h"

#include <QLineEdit>

namespace ui {

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { Q_EMIT changed(t); });
    }
    connect(this, &QComboBox::activated, this, [this](int i) { Q_EMIT chosen(i); });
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
