#include "platform/ui/DatePicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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

void DatePicker::keyPressEvent(QKeyEvent* e) {
    const bool movedOnByItself = std::exchange(m_movedOnByItself, false);
    // A typed separator moves to the next part and never out of the picker (the date edit would step
    // through focusNextPrevChild, which leaves it, and after a part that moved on by itself would skip
    // the part just reached).
    if (isSeparator(e->text())) {
        if (!movedOnByItself)
            selectPart(currentSectionIndex() + 1);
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
    QDateEdit::keyPressEvent(e);
    m_movedOnByItself = !e->text().isEmpty() && e->text().front().isDigit() && currentSectionIndex() != part;
}

void DatePicker::focusInEvent(QFocusEvent* e) {
    m_movedOnByItself = false;
    QDateEdit::focusInEvent(e);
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
