#include "platform/ui/boxes/TextArea.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace ui {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    watchCompositions();
    // Told before the document lays the changed text out, so a long text is never broken by words.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        m_addedFrom = from;
        m_added = added;
        chooseWrap();
    });
    // Told once the edit is over, so the text can be edited again: what code put in is cleaned before
    // anything reads it.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { cleanAdded(); });
    // An area lower than one of its lines (a line of the voucher picture) would scroll its only line out
    // at End or Down and show nothing while it prints the text: its last line is as far as it scrolls.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
        int lines = 0;
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            lines += b.isVisible() ? std::max(1, b.lineCount()) : 0;
        const int last = std::max(0, lines - 1);
        if (most > last)
            verticalScrollBar()->setMaximum(last);
    });
}

void TextArea::cleanAdded() {
    const int last = document()->characterCount() - 1;
    int from = qBound(0, m_addedFrom, last);
    int to = qBound(from, m_addedFrom + m_added, last);
    m_added = 0;
    // With the surrogates beside it: an edit that began or ended inside a pair (an input method's range or
    // selection may) leaves half a character there, which is no character either. A whole pair beside it
    // is taken along whole.
    const auto at = [this](int i) { return document()->characterAt(i); };
    if (from > 0 && at(from - 1).isSurrogate())
        from -= from > 1 && at(from - 1).isLowSurrogate() && at(from - 2).isHighSurrogate() ? 2 : 1;
    if (to < last && at(to).isSurrogate())
        to += to + 1 < last && at(to).isHighSurrogate() && at(to + 1).isLowSurrogate() ? 2 : 1;
    if (to == from)
        return;
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    QString in = c.selectedText(); // a line break reads as a paragraph separator
    in.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (isShowable(in, true))
        return; // all that the keys, a paste or a drop bring, cleaned before it came in
    c.insertText(showableText(in, true));
    // An undo would bring back what was taken out; text set from code keeps no undo, as setPlainText.
    document()->clearUndoRedoStacks();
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

bool TextArea::takes(qsizetype inserted, qsizetype replaced) const {
    return withinLimit(held(), held() - replaced + inserted, m_most);
}

bool TextArea::takes(qsizetype inserted) const {
    return takes(inserted, selected());
}

bool TextArea::typingTaken(const QString& after) {
    if (!m_typingJudge)
        return true;
    if (std::function<void()> why = m_typingJudge(after)) {
        why();
        return false;
    }
    return true;
}

QString TextArea::typedOverSelection(const QString& typed) const {
    const QTextCursor c = textCursor();
    return toPlainText().replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(), typed);
}

bool TextArea::showsComposition() const {
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (const QTextLayout* l = b.layout(); l && !l->preeditAreaText().isEmpty())
            return true;
    return false;
}

void TextArea::dropShownComposition() {
    if (isComposing(this))
        dropComposition(); // the input method first, so that nothing of it comes in later
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (QTextLayout* l = b.layout(); l && !l->preeditAreaText().isEmpty()) {
            l->setPreeditArea(-1, QString());
            l->clearFormats();
        }
}

void TextArea::keepCompositionAtCursor() {
    QTextCursor c = textCursor();
    const int last = document()->characterCount() - 1;
    if (c.position() > last || c.anchor() > last) {
        c.setPosition(std::min(c.anchor(), last));
        c.setPosition(std::min(c.position(), last), QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    const QTextBlock at = c.block();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* l = b.layout();
        if (!l || l->preeditAreaText().isEmpty() ||
            (b == at && l->preeditAreaPosition() == c.position() - b.position()))
            continue;
        l->setPreeditArea(-1, QString());
        l->clearFormats();
    }
}

namespace {

// Shift, Ctrl, Alt and the like alone, and a key the platform could not name: the input method's and the
// desktop's, which change no text.
bool isModifierAlone(const QKeyEvent* e) {
    return isModifierKey(e->key()) || e->key() == Qt::Key_unknown;
}

} // namespace

void TextArea::keyPressEvent(QKeyEvent* e) {
    if (!isModifierAlone(e) && showsComposition())
        dropShownComposition(); // the key acts on the text, never on the letters shown beside it
    if (e->text() == QLatin1String("\t")) {
        e->ignore(); // a tab that found no box to move the focus to types nothing either
        return;
    }
    if (!e->text().isEmpty() && e->text().front().category() != QChar::Other_Control &&
        showableText(e->text()).isEmpty()) {
        e->accept(); // what prints nothing (a direction mark, a filler) types nothing, as a control does not
        return;
    }
    const bool lineBreak = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (lineBreak && !m_typesLineBreaks && !isReadOnly()) {
        e->accept(); // as in a line box: Enter changes nothing
        return;
    }
    const bool typed = !e->text().isEmpty() && isShowable(e->text()) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((lineBreak || typed) && !isReadOnly() && !takes(lineBreak ? 1 : e->text().size())) {
        messages().beep();
        e->accept();
        return;
    }
    if ((lineBreak || typed) && !isReadOnly() &&
        !typingTaken(typedOverSelection(lineBreak ? QStringLiteral("\n") : e->text()))) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::inputMethodEvent(QInputMethodEvent* e) {
    if (isReadOnly()) {
        // An area that takes no typing takes no input method's text either (the text control would).
        e->ignore();
        return;
    }
    keepCompositionAtCursor();
    // A selection it names is made once what it gives is in, as the text control makes it, but within
    // the text and never inside a character: the control would put its cursor anywhere it is told, and a
    // cursor between the two halves of a pair of surrogates ends the program as the area shows it.
    QList<QInputMethodEvent::Attribute> attributes, selections;
    for (const QInputMethodEvent::Attribute& a : e->attributes())
        (a.type == QInputMethodEvent::Selection ? selections : attributes) << a;
    if (selections.isEmpty()) {
        takeInputMethod(e);
    } else {
        QInputMethodEvent rest(e->preeditString(), attributes);
        rest.setCommitString(e->commitString(), e->replacementStart(), e->replacementLength());
        takeInputMethod(&rest);
        e->setAccepted(rest.isAccepted());
        for (const QInputMethodEvent::Attribute& a : std::as_const(selections))
            selectWithin(textCursor().block().position() + a.start, a.length);
    }
    keepCompositionAtCursor(); // a selection it named may have moved the cursor away from the letters
}

void TextArea::selectWithin(qint64 from, qint64 length) {
    const int last = document()->characterCount() - 1;
    // Before a character's second half, never after its first.
    const auto onCharacter = [this, last](qint64 at) {
        const int i = int(std::clamp<qint64>(at, 0, last));
        return i > 0 && document()->characterAt(i).isLowSurrogate() &&
                       document()->characterAt(i - 1).isHighSurrogate()
                   ? i - 1
                   : i;
    };
    QTextCursor c = textCursor();
    c.setPosition(onCharacter(from));
    c.setPosition(onCharacter(from + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextArea::takeInputMethod(QInputMethodEvent* e) {
    if (isPastedCommit(e->commitString())) {
        // Pasted where the composition stood, over what the input method says it replaces; what it goes
        // on composing shows again.
        e->accept();
        QInputMethodEvent none;
        QPlainTextEdit::inputMethodEvent(&none);
        QTextCursor at = textCursor();
        if (e->replacementStart() != 0 || e->replacementLength() > 0) {
            const CommitRange r = commitRange(e, at.position(), int(held()));
            at.setPosition(r.from);
            at.setPosition(r.to, QTextCursor::KeepAnchor);
        }
        takePasted(e->commitString(), at.selectionStart(), at.selectionEnd());
        if (!e->preeditString().isEmpty()) {
            QInputMethodEvent next(e->preeditString(), e->attributes());
            QPlainTextEdit::inputMethodEvent(&next);
        }
        return;
    }
    // The area takes out the selection, then puts the commit in place of the range it names from the
    // cursor; cut to the text first, for the area heeds no range that leaves the text at all (the commit
    // would land at the cursor, over nothing).
    const QTextCursor c = textCursor();
    const int selection = c.selectionEnd() - c.selectionStart();
    const bool input = !e->commitString().isEmpty() || e->replacementLength() > 0;
    if (input)
        keepCommitInText(e, c.selectionStart(), int(held()) - selection);
    const CommitRange r = commitRange(e, c.selectionStart(), int(held()) - selection);
    const QString commit = showableText(e->commitString(), true);
    const qsizetype replaced = input ? selection + (r.to - r.from) : 0;
    if (!commit.isEmpty() && !isReadOnly()) {
        QString after = toPlainText().remove(c.selectionStart(), selection);
        if (!typingTaken(after.replace(r.from, r.to - r.from, commit))) {
            QInputMethodEvent none;
            QPlainTextEdit::inputMethodEvent(&none); // nor does its composition stay
            e->accept();
            return;
        }
    }
    if (commit == e->commitString() && takes(commit.size(), replaced)) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent kept(e->preeditString(), e->attributes());
    if (takes(commit.size(), replaced))
        kept.setCommitString(commit, e->replacementStart(), e->replacementLength());
    else
        messages().beep();
    QPlainTextEdit::inputMethodEvent(&kept);
    e->accept();
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !canInsertFromMimeData(source))
        return; // pictures and the like never enter a text box
    // In place of the selection (a drop has put the cursor where it is dropped).
    const QTextCursor at = textCursor();
    takePasted(source->text(), at.selectionStart(), at.selectionEnd());
}

void TextArea::takePasted(const QString& given, int from, int to) {
    const PastedText p =
        judgePaste(this, given, toPlainText(), from, to, m_most, true, m_oneItem, m_judge, m_dropping);
    if (!p.taken)
        return; // nothing taken: what the area holds stays, its selection too
    if (p.whole) {
        // One edit, undone as one.
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.insertText(p.text);
        return;
    }
    QTextCursor in = textCursor();
    if (in.selectionStart() != from || in.selectionEnd() != to) {
        in.setPosition(from);
        in.setPosition(to, QTextCursor::KeepAnchor);
        setTextCursor(in);
    }
    QMimeData plain;
    plain.setText(p.text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

void TextArea::mousePressEvent(QMouseEvent* e) {
    QPlainTextEdit::mousePressEvent(e);
    keepCompositionAtCursor();
}

void TextArea::dropEvent(QDropEvent* e) {
    m_dropping = true;
    QPlainTextEdit::dropEvent(e);
    m_dropping = false;
}

} // namespace ui
