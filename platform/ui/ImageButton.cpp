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
    // One mark, ours: the style's own would come and go with how the focus arrived.
    option.state &= ~QStyle::State_HasFocus;
    p.drawComplexControl(QStyle::CC_ToolButton, option);
    if (!hasFocus() && !pointerMarks(this))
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
