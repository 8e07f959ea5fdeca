#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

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

// Whether a box (a line box or a text area) draws its border.
inline bool hasBorder(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->hasFrame();
    if (auto* f = qobject_cast<const QFrame*>(w))
        return f->frameShape() != QFrame::NoFrame;
    return false;
}
