#pragma once

// The preview of a voucher window: the paper form drawn from its description (lines and captions,
// unit captions centred over the amount's boxes) and the guide lines of the adjuster's chosen item.

#include "engine/VoucherDesign.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace ui {
class PostInput;
}

namespace engine {

// Guide lines as drawn: from `corner` to the left (toRight: the right) and the top edge of the preview
// (or, for the whole-voucher item, of the window).
struct GuideLines {
    bool drawn = false;
    QPoint corner; // pixels in the preview (onWindow: in the window)
    QColor color;
    bool dotted = true;
    bool toRight = false;
};

class VoucherPreview : public QWidget {
    Q_OBJECT
  public:
    VoucherPreview(const FormPicture& form, QWidget* parent);
    void setGuideLines(const GuideLines& g) {
        m_guide = g;
        update();
    }
    const GuideLines& guideLines() const { return m_guide; }
    // The font a form caption is drawn in: its own size, smaller where the box after it leaves less room
    // (down to six points; a caption that would not fit even then keeps its own size).
    QFont captionFont(const FormCaption& c) const;
    const FormPicture& form() const { return m_form; }
    // The amount control whose boxes a caption of units (亿 ... 分, one per box) stands over, if any.
    const ui::PostInput* cellsUnder(const FormCaption& c) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    FormPicture m_form;
    GuideLines m_guide;
};

} // namespace engine
