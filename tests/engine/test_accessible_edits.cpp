// What an on-screen keyboard or a screen reader writes into a box through the accessibility interfaces
// reaches the box as an input method's text does. Written so before, the cheques' capitals, figures and
// date capitals took any text and printed it, and a payee of 50 characters stored 10,000 digits. Now a box
// only the program writes (and a disabled or hidden box, a spinner that shows no text) takes nothing of it,
// every other box judges it as it judges a paste of the same text, and the page and the record hold what
// the boxes show.
#include "engine/EntryRules.h"
#include "platform/ui/boxes/UpDown.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A box as an assistive program reaches it: a list through its line.
QAccessibleInterface* reached(QWidget* box) {
    if (auto* list = qobject_cast<QComboBox*>(box))
        return QAccessible::queryAccessibleInterface(list->lineEdit());
    return QAccessible::queryAccessibleInterface(box);
}

// The ways an assistive program writes into a box: `text` in place of all the box holds, by an edit or as
// its value; `text` after what it holds; all it holds deleted; `text` as its name.
enum class Write { Replace, SetValue, Append, Delete, SetName };

void write(QWidget* box, Write way, const QString& text) {
    QAccessibleInterface* a = reached(box);
    ASSERT_TRUE(a && a->textInterface() && a->editableTextInterface()) << box->objectName().toStdString();
    const int held = a->textInterface()->characterCount();
    switch (way) {
    case Write::Replace:
        a->editableTextInterface()->replaceText(0, held, text);
        break;
    case Write::SetValue:
        a->setText(QAccessible::Value, text);
        break;
    case Write::Append:
        a->editableTextInterface()->insertText(held, text);
        break;
    case Write::Delete:
        a->editableTextInterface()->deleteText(0, held);
        break;
    case Write::SetName:
        a->setText(QAccessible::Name, text);
        break;
    }
}

// What a box shows: a date picker and a spinner their line too.
QString shown(const QWidget* box) {
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    return shownText(box);
}

// The boxes of a window, by name: its line boxes, lists, text areas, date pickers and spinners.
QList<QWidget*> boxesOf(const engine::VoucherForm& w) {
    QList<QWidget*> boxes;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && w.control(c->objectName()) == c &&
            (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
             qobject_cast<QAbstractSpinBox*>(c)))
            boxes << c;
    return boxes;
}

// Whether the cashier can type into the box: shown, enabled and not only the program's, and no spinner.
bool takesTyping(const QWidget* box) {
    if (!box->isEnabled() || !box->isVisibleTo(box->window()) || qobject_cast<const ui::UpDown*>(box))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return !area->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return !spin->isReadOnly();
    return true; // a list
}

// What every box of a window shows, by name.
QMap<QString, QString> shownIn(const engine::VoucherForm& w) {
    QMap<QString, QString> texts;
    for (const QWidget* box : boxesOf(w))
        texts.insert(box->objectName(), shown(box));
    return texts;
}

// Ten thousand digits: more than any box takes.
const QString& manyDigits() {
    static const QString digits = u"1234567890"_s.repeated(1000);
    return digits;
}

class AccessibleEdits : public EveryWindowPrinting {
  protected:
    // Puts back what the box showed, as the window would write it, and lets what that says be said.
    void putBack(QWidget* box, const QString& text) {
        if (auto* picker = qobject_cast<ui::DatePicker*>(box))
            picker->setDate(QDate::fromString(text, u"yyyy-MM-dd"_s));
        else if (!everywindow::fillBox(box->window(), box->objectName(), text))
            ADD_FAILURE() << box->objectName().toStdString();
        box->setFocus();
        afterEvents();
        msgs.clear();
    }
};

// Whatever an assistive program writes into a box the cashier cannot type into, in whatever way, nothing
// changes anywhere on the window, nothing is said, and the page and the record are what they were.
TEST_F(AccessibleEdits, ABoxThatTakesNoTypingTakesNothing) {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const QStringList page = printedPage(*w);
        const QString record = lastStored(w->design());
        const QMap<QString, QString> before = shownIn(*w);
        const QSet<QString> programs = engine::readOnlyBoxes(w->design());
        msgs.clear();
        for (QWidget* box : boxesOf(*w)) {
            if (takesTyping(box)) {
                EXPECT_FALSE(programs.contains(box->objectName())) << box->objectName().toStdString();
                continue;
            }
            SCOPED_TRACE(box->objectName().toStdString());
            for (const Write way :
                 {Write::Replace, Write::SetValue, Write::Append, Write::Delete, Write::SetName})
                write(box, way, u"9876"_s);
            // A spinner that cannot be turned (disabled, or hidden with its box) takes no value either.
            QAccessibleValueInterface* value = reached(box)->valueInterface();
            if (value && (!box->isEnabled() || !box->isVisibleTo(w.get())))
                value->setCurrentValue(99);
        }
        afterEvents();
        EXPECT_EQ(shownIn(*w), before);
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(printedPage(*w).join(u'\n').toStdString(), page.join(u'\n').toStdString());
        EXPECT_EQ(lastStored(w->design()), record);
    }
}

// Every box the cashier can type into takes, refuses and tells what an assistive program writes in place
// of its text exactly as it takes, refuses and tells a paste of the same text over it: lines and cells, a
// text past its limit, a number in other forms, a date no calendar has, characters that print nothing.
TEST_F(AccessibleEdits, EveryOtherBoxJudgesWhatItIsGivenAsAPasteOfIt) {
    const QString texts[] = {u"甲\n乙"_s,   manyDigits(),    u"1e3"_s,
                             u"１２．５"_s, u"2026-02-30"_s, u"\u200b甲\u2800乙"_s};
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        for (QWidget* box : boxesOf(*w)) {
            if (!takesTyping(box))
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            const QString original = shown(box);
            for (const QString& text : texts) {
                SCOPED_TRACE(text.left(12).toStdString());
                putBack(box, original);
                write(box, Write::Replace, text);
                afterEvents();
                const QStringList written{shown(box), msgs.texts().join(u'|')};
                putBack(box, original);
                pasteOver(box, text);
                const QStringList pasted{shown(box), msgs.texts().join(u'|')};
                EXPECT_EQ(written, pasted);
            }
            putBack(box, original);
        }
    }
}

// Ten thousand digits written over every box and a character that prints nothing added to it: no box
// holds them, and neither does the page nor the record.
TEST_F(AccessibleEdits, ThePageAndTheRecordHoldWhatTheBoxesShow) {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        for (QWidget* box : boxesOf(*w)) {
            write(box, Write::Replace, manyDigits());
            afterEvents();
            write(box, Write::Append, u"\u2800\u200b"_s);
            afterEvents();
        }
        const QMap<QString, QString> boxes = shownIn(*w);
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            EXPECT_FALSE(it.value().contains(manyDigits().left(51)) || it.value().contains(u'\u2800'))
                << it.key().toStdString();
        const QString page = printedPage(*w).join(u'\n');
        EXPECT_FALSE(page.contains(manyDigits().left(11)) || page.contains(u'\u2800'));
        const QString record = lastStored(w->design());
        EXPECT_FALSE(record.contains(manyDigits().left(11)) || record.contains(u'\u2800'))
            << record.toStdString();
    }
}

} // namespace
