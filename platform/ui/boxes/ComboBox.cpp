#include "platform/ui/boxes/ComboBox.h"

#include "platform/ui/boxes/TextList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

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

// A completer over no list, that no box keeps: lent to a new box's edit, it keeps Qt from building one.
QCompleter* emptyCompleter() {
    static QPointer<QCompleter> none;
    if (!none)
        none = new QCompleter(qApp); // goes with the application
    return none;
}

} // namespace

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        // Giving the box its line edit makes it editable; setEditable(true) first would make a line edit
        // and a completer of its own, only to throw them away here. The size it would take, it takes.
        auto* edit = new EntryEdit(this);
        // Qt gives a line edit without a completer an inline completer over the box's list, which writes
        // the rest of a matching entry behind the typed letters. The key that then types the last letter
        // changes nothing, so no change runs for it: the boxes fed by the list kept "甲方公" while the list
        // read "甲方公司". A typed text is what was typed. So that Qt builds none (a completer over the
        // list and its filter model cost every open of a voucher a twentieth of its time), the edit comes
        // with the one empty completer all boxes lend their edits for that moment, and gives it back.
        edit->setCompleter(emptyCompleter());
        setLineEdit(edit);
        setCompleter(nullptr);
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        // The text the cashier typed, until a pick or code shows another (an edit that ends a typed text on
        // an entry's text is no pick: it may give the text the entry's letter case, and it stays typed).
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) {
            m_typedText = t;
            Q_EMIT changed(t);
        });
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& t) {
            if (edit->ending && !m_typedText.isNull())
                m_typedText = t;
        });
        connect(this, &QComboBox::activated, this, [this, edit](int i) {
            if (edit->ending)
                return;
            m_typedText = QString();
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

bool ComboBox::showsEntry() const {
    const int current = currentIndex();
    const QString text = currentText();
    return !isEditable() || (current >= 0 && itemText(current) == text && text != m_typedText);
}

int ComboBox::entryOfText() const {
    if (showsEntry())
        return currentIndex();
    const QString text = currentText();
    if (text.isEmpty())
        return -1;
    // A long list of stored names is searched where it holds them, not entry by entry through the model.
    if (const auto* names = qobject_cast<const TextListModel*>(model());
        names && modelColumn() == 0 && !rootModelIndex().isValid())
        return int(names->texts().entryFor(text));
    return int(ui::entryFor(
        count(), [this](qsizetype i) { return itemText(int(i)); }, text));
}

void ComboBox::moveOn(int step) {
    // A typed name is a party only once its entry is picked: the arrow picks that entry itself, with what
    // picking it fills in, and never the one after it; a name no entry begins with picks nothing.
    if (showsEntry() && currentIndex() >= 0)
        return pick(currentIndex() + step);
    if (currentText().isEmpty() || !isEditable())
        return pick(0);
    if (const int first = entryOfText(); first >= 0)
        pick(first);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    // Ctrl with an arrow belongs to the text, Alt+Down opens the list.
    if (isEditable() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp)
            step = -1;
        else if (e->key() == Qt::Key_Down || e->key() == Qt::Key_PageDown)
            step = 1;
    }
    if (step == 0)
        return QComboBox::keyPressEvent(e);
    e->accept();
    moveOn(step);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    if (!isEditable() || !style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &opt, this) ||
        view()->isVisible())
        return QComboBox::wheelEvent(e);
    e->accept();
    if (const int dy = e->angleDelta().y(); dy != 0)
        moveOn(dy > 0 ? -1 : 1);
}

void ComboBox::showPopup() {
    QComboBox::showPopup();
    if (!isEditable())
        return;
    // The list opens on the entry the text stands for, the text left as typed. Found only now: the
    // focus moving into the list ends the edit, and a text typed exactly as an entry makes that one current.
    QAbstractItemView* v = view();
    const QModelIndex at = model()->index(entryOfText(), modelColumn(), rootModelIndex());
    if (at == v->currentIndex())
        return;
    if (!at.isValid()) {
        v->selectionModel()->clear();
        v->scrollToTop();
        return;
    }
    v->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    v->scrollTo(at, style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this)
                        ? QAbstractItemView::PositionAtCenter
                        : QAbstractItemView::EnsureVisible);
}

} // namespace ui
