#include "platform/ui/boxes/AccessibleBoxes.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The characters `from` to `to` of a text of `size`, as an assistive program names them: within the text,
// in order, an end below 0 standing for the text's end.
std::pair<int, int> rangeIn(int from, int to, int size) {
    if (to < 0)
        to = size;
    from = std::clamp(from, 0, size);
    to = std::clamp(to, 0, size);
    return std::minmax(from, to);
}

// Whether the cashier can reach the box: it is enabled and shown where its window shows it.
bool reachable(const QWidget* box) {
    return box->isEnabled() && box->isVisibleTo(box->window());
}

// Whether the cashier could type into the box: it can be reached, and is not written by the program alone.
// A spin box's line is read-only with it.
bool takesTyping(const QWidget* box) {
    if (!reachable(box))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return !area->isReadOnly();
    return false;
}

// Gives `text` to `box` (a line box or a text area) in place of its characters `from` to `to`, as an input
// method commits it where the cursor stands: the box judges it as it judges that commit. The commit goes
// where an input method's goes, to the widget that takes the box's focus (a list, for its line).
void give(QWidget* box, int from, int to, const QString& text) {
    if (!takesTyping(box))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->deselect();
        line->setCursorPosition(from);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(from);
        area->setTextCursor(cursor);
    }
    QWidget* target = box;
    while (target->focusProxy())
        target = target->focusProxy();
    QInputMethodEvent given(QString(), {});
    given.setCommitString(text, 0, to - from);
    QCoreApplication::sendEvent(target, &given);
}

// A box that shows a text, read as the box shows it and written as an input method writes into it.
class TextBox : public QAccessibleWidget,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            replaceText(0, -1, text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool typed = takesTyping(widget());
        s.editable = typed;
        s.readOnly = !typed;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset; // the box's text is of one face and size throughout
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override {
        const int at = offset < 0 ? characterCount() : offset; // where no place is named, at the end
        replaceText(at, at, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const auto [from, to] = rangeIn(startOffset, endOffset, characterCount());
        give(widget(), from, to, text);
    }
};

// A line box. Its text as shown (a password as its dots), its cursor and its selection are the box's.
class LineBox : public TextBox {
  public:
    explicit LineBox(QLineEdit* line) : TextBox(line, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return line()->echoMode() == QLineEdit::Normal ? line()->text() : line()->displayText();
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description)
            s = line()->placeholderText();
        return s;
    }
    QAccessible::State state() const override {
        QAccessible::State s = TextBox::state();
        s.passwordEdit = line()->echoMode() != QLineEdit::Normal;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !line()->hasSelectedText())
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            line()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const auto [from, to] = rangeIn(startOffset, endOffset, characterCount());
        line()->setSelection(from, to - from);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const auto [from, to] = rangeIn(startOffset, endOffset, characterCount());
        return line()->displayText().mid(from, to - from);
    }
    int characterCount() const override { return int(line()->displayText().size()); }
    // The box tells where a point puts the cursor, not where a character stands: the character's middle is
    // the first point that puts the cursor after it.
    QRect characterRect(int offset) const override {
        const QString shown = line()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(line()->font());
        const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
        const int y = line()->height() / 2;
        const int reach = metrics.horizontalAdvance(shown) + line()->width();
        int low = -reach, high = reach;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (line()->cursorPositionAt(QPoint(mid, y)) > offset)
                high = mid;
            else
                low = mid + 1;
        }
        const QRect r(low - width / 2, (line()->height() - metrics.height()) / 2, width, metrics.height());
        return QRect(line()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        line()->setCursorPosition(endIndex);
        line()->setCursorPosition(startIndex);
    }

  private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }
};

// A text area: its text of several lines, each line end one character, as the area holds it.
class AreaBox : public TextBox {
  public:
    explicit AreaBox(QPlainTextEdit* area) : TextBox(area, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged()"));
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? area()->toPlainText() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = TextBox::state();
        s.multiLine = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor c = area()->textCursor();
        if (selectionIndex != 0 || !c.hasSelection())
            return;
        *startOffset = c.selectionStart();
        *endOffset = c.selectionEnd();
    }
    int selectionCount() const override { return area()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor c = area()->textCursor();
        c.clearSelection();
        area()->setTextCursor(c);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const auto [from, to] = rangeIn(startOffset, endOffset, characterCount());
        QTextCursor c = area()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        area()->setTextCursor(c);
    }
    int cursorPosition() const override { return area()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = area()->textCursor();
        c.setPosition(std::clamp(position, 0, characterCount()));
        area()->setTextCursor(c);
    }
    QString text(int startOffset, int endOffset) const override {
        const auto [from, to] = rangeIn(startOffset, endOffset, characterCount());
        return area()->toPlainText().mid(from, to - from);
    }
    int characterCount() const override { return int(area()->toPlainText().size()); }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor c(area()->document());
        c.setPosition(offset);
        const QRect at = area()->cursorRect(c);
        const QFontMetrics metrics(area()->font());
        const int width = std::max(1, metrics.horizontalAdvance(text(offset, offset + 1)));
        return QRect(area()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return area()->cursorForPosition(area()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setCursorPosition(endIndex);
        area()->ensureCursorVisible();
        setCursorPosition(startIndex);
        area()->ensureCursorVisible();
    }

  private:
    QPlainTextEdit* area() const { return static_cast<QPlainTextEdit*>(widget()); }
};

// A spin box: the date picker, whose line the cashier types the date into, and the adjuster's spinners,
// which show no text and step a value. Its text is its line's, read and given through the line's interface
// (a spinner's hidden line takes nothing); a box with a value steps to a value given within its range, as
// its arrows step it.
class SpinBox : public QAccessibleWidget,
                public QAccessibleValueInterface,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface {
  public:
    explicit SpinBox(QAbstractSpinBox* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? spin()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
        else if (QAccessibleEditableTextInterface* line = lineEditing())
            line->replaceText(0, -1, text);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && hasValue())
            return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface && lineText())
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && lineEditing())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return spin()->property("value"); }
    void setCurrentValue(const QVariant& value) override {
        if (reachable(spin()) && !spin()->isReadOnly())
            spin()->setProperty("value", value);
    }
    QVariant maximumValue() const override { return spin()->property("maximum"); }
    QVariant minimumValue() const override { return spin()->property("minimum"); }
    QVariant minimumStepSize() const override { return spin()->property("singleStep"); }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        lineText()->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return lineText()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override {
        lineText()->addSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override { lineText()->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        lineText()->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return lineText()->cursorPosition(); }
    void setCursorPosition(int position) override { lineText()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return lineText()->text(startOffset, endOffset);
    }
    int characterCount() const override { return lineText()->characterCount(); }
    QRect characterRect(int offset) const override { return lineText()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return lineText()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        lineText()->scrollToSubstring(startIndex, endIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return lineText()->attributes(offset, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override {
        lineEditing()->deleteText(startOffset, endOffset);
    }
    void insertText(int offset, const QString& text) override { lineEditing()->insertText(offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        lineEditing()->replaceText(startOffset, endOffset, text);
    }

  private:
    QAbstractSpinBox* spin() const { return static_cast<QAbstractSpinBox*>(widget()); }
    bool hasValue() const { return spin()->metaObject()->indexOfProperty("value") >= 0; }
    // The spin box's line, the one line box it holds.
    QAccessibleInterface* line() const {
        auto* l = spin()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        return l ? QAccessible::queryAccessibleInterface(l) : nullptr;
    }
    QAccessibleTextInterface* lineText() const {
        QAccessibleInterface* l = line();
        return l ? l->textInterface() : nullptr;
    }
    QAccessibleEditableTextInterface* lineEditing() const {
        QAccessibleInterface* l = line();
        return l ? l->editableTextInterface() : nullptr;
    }
};

QAccessibleInterface* boxInterface(const QString&, QObject* object) {
    if (auto* line = qobject_cast<QLineEdit*>(object))
        return new LineBox(line);
    if (auto* area = qobject_cast<QPlainTextEdit*>(object))
        return new AreaBox(area);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(object))
        return new SpinBox(spin);
    return nullptr;
}

} // namespace

void judgeAccessibleEdits() {
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(boxInterface);
}

} // namespace ui
