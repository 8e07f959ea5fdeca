#include "platform/ui/DatePicker.h"

#include "platform/ui/Messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// The separators a date is written with: the one the picker shows and the two others in common use.
bool isSeparator(const QString& text) {
    return text == u"-" || text == u"/" || text == u".";
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    lineEdit()->installEventFilter(this);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Past the date edit's own stepping from part to part, straight to the window's next control. The
    // date edit steps through here for a typed separator too; keyPressEvent takes those itself, so only
    // Tab and Shift+Tab come here.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::selectPart(int part) {
    interpretText(); // a part typed short ("1" for January) is taken as it stands
    if (part >= 0 && part < sectionCount())
        setCurrentSectionIndex(part);
    setSelectedSection(currentSection());
}

bool DatePicker::takesText() const {
    // As the date edit itself judges the text when it takes it: a text it would only mend to its last
    // date is not taken.
    QString text = lineEdit()->text();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) == QValidator::Acceptable)
        return true;
    const QString typed = text;
    fixup(text);
    return text != typed && validate(text, pos) == QValidator::Acceptable;
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    const bool movedOnByItself = std::exchange(m_movedOnByItself, false);
    // A typed separator moves to the next part and never out of the picker (the date edit would step
    // through focusNextPrevChild, which leaves it, and after a part that moved on by itself would skip
    // the part just reached). After a part no date has yet ("0" for a month) it is refused: taken, it
    // would put back the part's last value unseen.
    if (isSeparator(e->text())) {
        if (!movedOnByItself) {
            if (takesText())
                selectPart(currentSectionIndex() + 1);
            else
                messages().beep();
        }
        e->accept();
        return;
    }
    // The date edit moves Left and Right a character at a time, and with Ctrl from part to part and out
    // of the control at its ends, through the same step as Tab; here both move from part to part and
    // never out.
    const bool left = e->key() == Qt::Key_Left, right = e->key() == Qt::Key_Right;
    if ((left || right) && !(e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier))) {
        selectPart(currentSectionIndex() + (right ? 1 : -1));
        e->accept();
        return;
    }
    const int part = currentSectionIndex();
    // What the box shows and where its cursor is: a key that changes neither was refused ("5" typed
    // over a day "05" changes only the selection).
    const auto state = [this] {
        return std::tuple(lineEdit()->text(), lineEdit()->cursorPosition(), lineEdit()->selectedText());
    };
    const auto before = state();
    QDateEdit::keyPressEvent(e);
    const bool digit = !e->text().isEmpty() && e->text().front().isDigit();
    m_movedOnByItself = digit && currentSectionIndex() != part;
    // The date edit drops a character that would make a part no calendar has (a 13th month, 30
    // February) without a sound, as it drops a letter; a box refuses a key with a beep. A key refused
    // changes nothing, a separator that belongs after a part filled just before included.
    const bool typed = e->text().size() == 1 && e->text().front().isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !isReadOnly() && state() == before) {
        m_movedOnByItself = movedOnByItself;
        messages().beep();
    }
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    m_movedOnByItself = false;
    // The date edit selects its last part when entered by Shift+Tab, so a date typed whole would go into
    // the day; entered from either side it selects the year, and takes the date as it is shown.
    if (e->reason() == Qt::BacktabFocusReason) {
        QFocusEvent asTab(e->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&asTab);
        return;
    }
    QDateEdit::focusInEvent(e);
}

void DatePicker::focusOutEvent(QFocusEvent* e) {
    // Leaving, the date edit shows its last date again in place of a part no date has: said with a beep,
    // since the cashier left a part other than the one now shown.
    const Qt::FocusReason r = e->reason();
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) && !takesText())
        messages().beep();
    QDateEdit::focusOutEvent(e);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* e) {
    // A click puts the cursor inside a part, where a typed digit would make a date no calendar has and be
    // dropped; here a click selects the whole part it lands on, so what is typed next replaces it.
    if (watched == lineEdit() && e->type() == QEvent::MouseButtonPress) {
        m_movedOnByItself = false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && m->modifiers() == Qt::NoModifier) {
            lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(m->position().toPoint()));
            setSelectedSection(currentSection());
            return true;
        }
    }
    return QDateEdit::eventFilter(watched, e);
}

} // namespace ui
