/*
 * Turns a spin box into two stacked arrows by giving it a style of its own and hiding its line
 * edit. Stepping stays with QSpinBox, while other keys bypass it.
 */
#include "platform/ui/boxes/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>

namespace ui {

namespace {

// The arrows take the upper and lower half of the spinner; the edit field has no room.
class UpDownStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        if (cc != CC_SpinBox)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QRect r = opt->rect;
        const int half = r.height() / 2;
        switch (sc) {
        case SC_SpinBoxUp:
            return QRect(r.left(), r.top(), r.width(), half);
        case SC_SpinBoxDown:
            // Takes the odd pixel, so no gap is left: a height of 21 gives 10 above and 11 below.
            return QRect(r.left(), r.top() + half, r.width(), r.height() - half);
        case SC_SpinBoxEditField:
            return QRect(r.left(), r.top(), 0, 0);
        case SC_SpinBoxFrame:
            return r;
        default:
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        }
    }
};

} // namespace

UpDown::UpDown(QWidget* parent) : QSpinBox(parent) {
    auto* style = new UpDownStyle;
    // setStyle does not take ownership, so the spinner is made the parent that deletes the style.
    style->setParent(this);
    setStyle(style);
    lineEdit()->hide();
}

void UpDown::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QSpinBox::keyPressEvent(e);
        break;
    default:
        // Skips QSpinBox's handling, so the key is normally left ignored and passes on to the
        // parent widget.
        QWidget::keyPressEvent(e);
    }
}

} // namespace ui
