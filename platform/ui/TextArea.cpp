#include "platform/ui/TextArea.h"

#include "platform/ui/InputFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace ui {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // Told before the document lays the changed text out, so a long text is never broken by words.
    connect(document(), &QTextDocument::contentsChange, this, [this] { chooseWrap(); });
}

void TextArea::chooseWrap() {
    const QTextOption::WrapMode mode = document()->characterCount() > LongestWrappedByWords + 1
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

qsizetype TextArea::held() const {
    return document()->characterCount() - 1;
}

qsizetype TextArea::selected() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

bool TextArea::takes(qsizetype inserted) const {
    return withinLimit(held(), held() - selected() + inserted, m_most);
}

void TextArea::keyPressEvent(QKeyEvent* e) {
    if (e->text() == QLatin1String("\t")) {
        e->ignore(); // a tab that found no box to move the focus to types nothing either
        return;
    }
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool typed = !e->text().isEmpty() && isShowable(e->text()) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((lineBreak || typed) && !isReadOnly() && !takes(lineBreak ? 1 : e->text().size())) {
        QApplication::beep();
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = showableText(e->commitString(), true);
    if (commit == e->commitString() && takes(commit.size())) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent kept(e->preeditString(), e->attributes());
    if (takes(commit.size()))
        kept.setCommitString(commit, e->replacementStart(), e->replacementLength());
    else
        QApplication::beep();
    QPlainTextEdit::inputMethodEvent(&kept);
    e->accept();
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source))
        return; // pictures and the like never enter a text box
    const QString text = pastedText(source->text(), held(), selected(), m_most, true);
    if (text.isEmpty())
        return; // nothing taken: what the area holds stays, its selection too
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

} // namespace ui
