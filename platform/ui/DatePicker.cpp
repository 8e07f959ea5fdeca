#include "platform/ui/DatePicker.h"

#include <QKeyEvent>

namespace ui {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Past the date edit's own stepping from part to part, straight to the window's next control.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* e) {
    // The date edit moves Left and Right a character at a time, and with Ctrl from part to part and out
    // of the control at its ends, through the same step as Tab; here both move from part to part and
    // never out.
    const bool left = e->key() == Qt::Key_Left, right = e->key() == Qt::Key_Right;
    if ((left || right) && !(e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier))) {
        const int part = currentSectionIndex() + (right ? 1 : -1);
        if (part >= 0 && part < sectionCount())
            setCurrentSectionIndex(part);
        setSelectedSection(currentSection());
        e->accept();
        return;
    }
    QDateEdit::keyPressEvent(e);
}

} // namespace ui
