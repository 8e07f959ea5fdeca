#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

// Texts a careless paste or a stray key brings that no box may keep as they are (control characters,
// direction overrides and marks, halves of surrogate pairs, line breaks of every kind), the characters beyond
// the first plane that must stay, and what a box of one line and a box of several lines hold of each.
struct HostileText {
    const char* what;
    QString text;
    QString oneLine;
    QString lines;
};

inline QList<HostileText> hostileTexts() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    const QString a = s("甲"), b = s("乙"), ab = a + b, broken = a + QLatin1Char('\n') + b;
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString extB = QString::fromUcs4(U"\U00020000\U0002A700"); // CJK Extension B
    const QString high = QString(QChar(0xD83D)), low = QString(QChar(0xDE00));
    return {
        {"NUL", a + QChar(0) + b, ab, ab},
        {"BEL", a + QChar(7) + b, ab, ab},
        {"ESC", QChar(0x1B) + s("[31m") + a, s("[31m") + a, s("[31m") + a},
        {"DEL", a + QChar(0x7F) + b, ab, ab},
        {"C1 next line", a + QChar(0x85) + b, ab, ab},
        {"tab", a + QLatin1Char('\t') + b, ab, ab},
        {"no character", a + QChar(0xFFFF) + b, ab, ab},
        {"lone high surrogate", a + high + b, ab, ab},
        {"lone low surrogate", a + low + b, ab, ab},
        {"pair the wrong way round", a + low + high + b, ab, ab},
        {"emoji", s("付款") + emoji, s("付款") + emoji, s("付款") + emoji},
        {"extension B", extB + a, extB + a, extB + a},
        {"CR LF", a + s("\r\n") + b, ab, broken},
        {"LF", a + s("\n") + b, ab, broken},
        {"CR", a + s("\r") + b, ab, broken},
        {"line separator", a + QChar(0x2028) + b, ab, broken},
        {"paragraph separator", a + QChar(0x2029) + b, ab, broken},
        // Unseen themselves, these show the text around them in another order than it is stored.
        {"right-to-left override", s("租金") + QChar(0x202E) + s("房租 X"), s("租金房租 X"), s("租金房租 X")},
        {"embeddings and their end", QChar(0x202A) + a + QChar(0x202C) + QChar(0x202B) + b + QChar(0x202D),
         ab, ab},
        {"isolates", QChar(0x2066) + a + QChar(0x2069) + QChar(0x2067) + QChar(0x2068) + b, ab, ab},
        {"direction marks", a + QChar(0x200E) + QChar(0x200F) + QChar(0x061C) + b, ab, ab},
        // A joiner only joins: a family of faces stays one.
        {"zero-width joiner", emoji + QChar(0x200D) + emoji, emoji + QChar(0x200D) + emoji,
         emoji + QChar(0x200D) + emoji},
    };
}

// The editor of a box: a line box, a text area, or the line of an editable list.
inline QWidget* editorOf(QWidget* box) {
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return box;
}

// Pastes over whatever the box holds, as Ctrl+A and Ctrl+V do.
inline void pasteOver(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QWidget* e = editorOf(box);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

// Types the text at the cursor as a keyboard does: one key a character (a surrogate pair, or half of
// one, as one key), Return for every line break, Tab for a tab.
inline void typeKeys(QWidget* box, const QString& text) {
    QWidget* e = editorOf(box);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) {
            QTest::keyClick(e, Qt::Key_Return);
            continue;
        }
        if (c == u'\t') {
            QTest::keyClick(e, Qt::Key_Tab);
            continue;
        }
        QString key = text.mid(i, 1);
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            key = text.mid(i++, 2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(e, &press);
        QApplication::sendEvent(e, &release);
    }
}

// Empties the box as the user does (Ctrl+A, Delete), so what is typed next starts from nothing.
inline void emptyByKeys(QWidget* box) {
    QWidget* e = editorOf(box);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
}
