#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtWidgets/qtestsupport_widgets.h>

#include <stdexcept>

// The entries of a list, in order (not what its box shows).
inline QStringList entries(const QComboBox* c) {
    QStringList out;
    for (int i = 0; c && i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The text a text control shows: a box, a list's box, a text area, a label or a button caption;
// null for anything else.
inline QString shownText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return {};
}

// The text a line box or a text area has selected; empty for anything else.
inline QString selectionOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->selectedText();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->textCursor().selectedText();
    return {};
}

// The text every box, list and text area of a window shows, by name.
inline QMap<QString, QString> textsOf(const QWidget* w) {
    QMap<QString, QString> texts;
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(u"qt_") &&
            (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
             qobject_cast<const QPlainTextEdit*>(c)))
            texts[c->objectName()] = shownText(c);
    return texts;
}

// Sets a box's text as the user's typing ends (one change): a line box or a text area. False for any
// other control.
inline bool typeInto(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else
        return false;
    return true;
}

// How far a box scrolls a text when the cursor stands after its last character: 0 when the whole text is
// in sight. The box is measured against a short text of its own that always shows whole. A box scrolls
// only as it paints, and nothing paints before its window is on the screen: the window is shown and
// waited for, and a box that still cannot paint (hidden itself, or its window never on the screen) is an
// error, never a text reported whole that nobody measured.
inline int scrolledBy(QLineEdit* box, const QString& text, const QString& wholeText) {
    QWidget* window = box->window();
    if (!window->isVisible())
        window->show();
    if (!box->isVisible() || !QTest::qWaitForWindowExposed(window))
        throw std::logic_error("scrolledBy: " + box->objectName().toStdString() +
                               " is not on the screen, so how far it scrolls cannot be seen");
    const auto textStart = [box](const QString& t) {
        box->setText(t);
        box->end(false);
        box->repaint();
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() -
               QFontMetrics(box->font()).horizontalAdvance(t);
    };
    const QString before = box->text();
    const int unscrolled = textStart(wholeText);
    const int scrolled = unscrolled - textStart(text);
    box->setText(before);
    return scrolled;
}

// Whether a box (a line box or a text area) draws its border.
inline bool hasBorder(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->hasFrame();
    if (auto* f = qobject_cast<const QFrame*>(w))
        return f->frameShape() != QFrame::NoFrame;
    return false;
}

// Where a label's or a tick box's caption shows its letters, in its parent's pixels: the outline of the
// letters of a one-line caption (the line's box for one of several lines) where the control aligns them,
// which can reach beyond the control where it is too small. Empty for any other control and for a
// control without a caption.
inline QRect captionRect(const QWidget* w) {
    QString text;
    QRect line;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
        const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        line = l->fontMetrics().boundingRect(l->contentsRect(), flags, text);
    } else if (auto* b = qobject_cast<const QCheckBox*>(w)) {
        text = b->text();
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = text;
        const QRect contents = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        line = b->fontMetrics().boundingRect(
            contents, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic), text);
    }
    if (text.isEmpty())
        return {};
    if (line.height() <= w->fontMetrics().height()) {
        QPainterPath letters;
        letters.addText(QPointF(line.left(), line.top() + w->fontMetrics().ascent()), w->font(), text);
        line = letters.boundingRect().toAlignedRect();
    }
    return line.translated(w->pos());
}
