#pragma once

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

// Texts a careless paste or a stray key brings that no box may keep as they are (control characters,
// direction overrides and marks, characters that print nothing, halves of surrogate pairs, line breaks and
// separators of every kind), the
// characters beyond the first plane that must stay, and what a box of one line and a box of several lines
// hold of each, given (pasted, dropped, committed, set from code) and typed key by key (where a Tab key
// moves the focus on, typing nothing).
struct HostileText {
    const char* what;
    QString text;
    QString oneLine;
    QString lines;
    QString linesTyped = {}; // null: as given

    QString typedInLines() const { return linesTyped.isNull() ? lines : linesTyped; }
};

inline QList<HostileText> hostileTexts() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    const QString a = s("甲"), b = s("乙"), ab = a + b, broken = a + QLatin1Char('\n') + b;
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString extB = QString::fromUcs4(U"\U00020000\U0002A700"); // CJK Extension B
    const QString high = QString(QChar(0xD83D)), low = QString(QChar(0xDE00));
    return {
        {"BEL", a + QChar(7) + b, ab, ab},
        {"ESC", QChar(0x1B) + s("[31m") + a, s("[31m") + a, s("[31m") + a},
        {"DEL", a + QChar(0x7F) + b, ab, ab},
        {"tab", a + QLatin1Char('\t') + b, ab, a + QLatin1Char(' ') + b, ab},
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
        // What parts two items as a line end does: a soft line break (VT), a page's end, the C1 next line,
        // the separators of files, groups, records and units, and the NUL a program ends its text with.
        {"vertical tab", a + QChar(0x0B) + b, ab, broken},
        {"form feed", a + QChar(0x0C) + b, ab, broken},
        {"C1 next line", a + QChar(0x85) + b, ab, broken},
        {"file separator", a + QChar(0x1C) + b, ab, broken},
        {"record separator", a + QChar(0x1E) + b, ab, broken},
        {"unit separator", a + QChar(0x1F) + b, ab, broken},
        {"NUL", a + QChar(0) + b, ab, broken},
        // Unseen themselves, these show the text around them in another order than it is stored.
        {"right-to-left override", s("租金") + QChar(0x202E) + s("房租 X"), s("租金房租 X"), s("租金房租 X")},
        {"embeddings and their end", QChar(0x202A) + a + QChar(0x202C) + QChar(0x202B) + b + QChar(0x202D),
         ab, ab},
        {"isolates", QChar(0x2066) + a + QChar(0x2069) + QChar(0x2067) + QChar(0x2068) + b, ab, ab},
        {"direction marks", a + QChar(0x200E) + QChar(0x200F) + QChar(0x061C) + b, ab, ab},
        // Of no width, these print nothing, yet a name holding one is not the name stored without it; a
        // web page puts the space into long numbers, a file's first cell starts with the mark.
        {"zero-width space", s("6222") + QChar(0x200B) + s("0200"), s("62220200"), s("62220200")},
        {"byte-order mark", QChar(0xFEFF) + ab + QChar(0xFEFF), ab, ab},
        {"word joiner", a + QChar(0x2060) + b, ab, ab},
        // The other characters that print nothing and take no room (the default-ignorable code points),
        // on the first plane and beyond it, a page or a document brings along: a hyphen shown only where
        // a line breaks, the selectors of a glyph's variant, the Hangul fillers, the tags, the invisible
        // operators and separators, the reserved ones, the annotation marks, the format controls of
        // music and shorthand.
        {"soft hyphen", a + QChar(0xAD) + b, ab, ab},
        {"variation selectors",
         a + QChar(0xFE00) + QChar(0xFE0F) + QString::fromUcs4(U"\U000E0100\U000E01EF") + b, ab, ab},
        {"Hangul fillers", a + QChar(0x115F) + QChar(0x1160) + QChar(0x3164) + QChar(0xFFA0) + b, ab, ab},
        {"tags", a + QString::fromUcs4(U"\U000E0001\U000E0041\U000E007F\U000E0FFF") + b, ab, ab},
        {"invisible operators and separators",
         a + QChar(0x2061) + QChar(0x2064) + QChar(0x180E) + QChar(0x034F) + QChar(0x17B4) + QChar(0x17B5) +
             QChar(0x206A) + QChar(0x206F) + b,
         ab, ab},
        {"reserved and annotation characters",
         a + QChar(0xFFF0) + QChar(0xFFF8) + QChar(0xFFF9) + QChar(0xFFFA) + QChar(0xFFFB) + b, ab, ab},
        {"format controls of music and shorthand",
         a + QString::fromUcs4(U"\U0001D173\U0001D17A\U0001BCA0") + b, ab, ab},
        // A symbol, yet it prints as nothing but room.
        {"blank braille cell", a + QChar(0x2800) + b + QChar(0x2800), ab, ab},
        // A joiner only joins: a family of faces stays one, and so do the letters a script joins or
        // keeps apart.
        {"zero-width joiner", emoji + QChar(0x200D) + emoji, emoji + QChar(0x200D) + emoji,
         emoji + QChar(0x200D) + emoji},
        {"joiners in a script", s("क्\u200dष मी\u200cخواهم"), s("क्\u200dष मी\u200cخواهم"),
         s("क्\u200dष मी\u200cخواهم")},
    };
}

// The widget under the mouse where a box shows its text: the line of an editable list, the page of a
// text area, the box itself otherwise. Keys go to the box itself: a list holds the focus for its line.
inline QWidget* underMouse(QWidget* box) {
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    if (auto* a = qobject_cast<QPlainTextEdit*>(box))
        return a->viewport();
    return box;
}

// The ways a cashier pastes: the two keys of a paste, and 粘贴 in the box's menu, opened with the mouse
// over the text or with the menu key where the focus is.
enum class Paste { CtrlV, ShiftInsert, MouseMenu, MenuKey };

struct PasteWay {
    const char* what;
    Paste way;
};

inline QList<PasteWay> pasteWays() {
    return {{"Ctrl+V", Paste::CtrlV},
            {"Shift+Insert", Paste::ShiftInsert},
            {"menu by the mouse", Paste::MouseMenu},
            {"menu by the menu key", Paste::MenuKey}};
}

// Opens the box's menu as the mouse or the menu key does and chooses 粘贴 in it.
inline void pasteFromMenu(QWidget* box, bool byMouse) {
    QWidget* target = byMouse ? underMouse(box) : box;
    const QPoint at = byMouse ? QPoint(2, 2) : target->rect().center();
    QContextMenuEvent open(byMouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
                           target->mapToGlobal(at));
    QApplication::sendEvent(target, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no menu opened on " << box->objectName().toStdString();
        return;
    }
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QString::fromUtf8("粘贴")))
            item = a;
    if (item)
        item->trigger();
    else
        ADD_FAILURE() << "the menu has no 粘贴";
    menu->close();
    QApplication::processEvents(); // the closed menu goes
    // The desktop gives the activation back to the window the menu closed over (here no window is left
    // active).
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(box->window());
}

// Drops a text dragged from another program at the end of what the box shows, as the mouse lets go of it
// there. A box tells of a refused drop once the drop is over: the caller lets the events run for that.
inline void dropText(QWidget* box, const QString& text) {
    QWidget* target = underMouse(box);
    QMimeData data;
    data.setText(text);
    const QPoint end(target->width() - 2, qobject_cast<QLineEdit*>(target) ? 2 : target->height() - 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

// Pastes over whatever the box holds, as Ctrl+A and then the given way of pasting do.
inline void pasteOver(QWidget* box, const QString& text, Paste way = Paste::CtrlV) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    switch (way) {
    case Paste::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::MouseMenu:
    case Paste::MenuKey:
        pasteFromMenu(box, way == Paste::MouseMenu);
        break;
    }
    afterEvents(); // a refused paste is told once it is over
}

// Types the text at the cursor as a keyboard does: one key a character (a surrogate pair, or half of
// one, as one key), Return for every line break or separator, Tab for a tab.
inline void typeKeys(QWidget* box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029 || c == 0x0b || c == 0x0c || c == 0x85 ||
            (c >= 0x1c && c <= 0x1f) || c == 0) {
            QTest::keyClick(box, Qt::Key_Return);
            continue;
        }
        if (c == u'\t') {
            QTest::keyClick(box, Qt::Key_Tab);
            continue;
        }
        QString key = text.mid(i, 1);
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            key = text.mid(i++, 2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    afterEvents(); // a refused key is told once the cashier has typed
}

// Empties the box as the user does (Ctrl+A, Delete), so what is typed next starts from nothing.
inline void emptyByKeys(QWidget* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}
