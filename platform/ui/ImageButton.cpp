#include "platform/ui/ImageButton.h"

#include "platform/ui/keyboard/PointerFocus.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace ui {

ImageButton::ImageButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The keyboard focus is our frame, however it came (the style's own comes and goes with how it
    // arrived). The pointer's mark is the hover the style draws for a pointer on a button, and only the
    // mark: a pointer on the button that gives no mark (an open composition in her box) shows nothing.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (pointerMarks(this))
        option.state |= QStyle::State_MouseOver;
    p.drawComplexControl(QStyle::CC_ToolButton, option);
    if (!hasFocus())
        return;
    QPen pen(palette().color(QPalette::Highlight), kMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = kMarkWidth / 2.0;
    p.drawRect(QRectF(rect()).adjusted(kMarkInset + half, kMarkInset + half, -kMarkInset - half,
                                       -kMarkInset - half));
}

} // namespace ui
