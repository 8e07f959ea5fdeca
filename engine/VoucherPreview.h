#pragma once

// The preview of a voucher window: the paper form drawn from its description (lines and captions,
// unit captions centred over the amount's boxes) and the guide lines of the adjuster's chosen item.

#include "engine/VoucherDesign.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRectF>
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

// A caption as the preview draws it, in the preview's pixels: `text` in `font` and `color` from
// `baseline`, the outlines of its letters within `rect`. A place caption (亿 ... 分) is drawn one unit over
// each box of an amount control: each unit is its own drawn caption naming the control, the box and the box's
// rectangle.
struct DrawnCaption {
    QString text;
    QFont font;
    QColor color;
    QPointF baseline;
    QRectF rect;
    const ui::PostInput* cells = nullptr;
    int cell = -1;
    QRectF cellRect;
};

class VoucherPreview : public QWidget {
    Q_OBJECT
  public:
    // No caption is drawn smaller than this (a place caption not even where its boxes are narrow), so
    // every caption stays legible on the screen.
    static constexpr double smallestCaptionSize = 7;

    VoucherPreview(const FormPicture& form, QWidget* parent);
    // The ink of the form's lines and of its captions that name no colour of their own.
    static QColor formInk() { return QColor(70, 110, 160); }
    void setGuideLines(const GuideLines& g) {
        m_guide = g;
        update();
    }
    const GuideLines& guideLines() const { return m_guide; }
    // The font a form caption is drawn in: its own size, smaller where the box after it on its line
    // leaves less room, never below smallestCaptionSize.
    QFont captionFont(const FormCaption& c) const;
    const FormPicture& form() const { return m_form; }
    // The amount control whose boxes a caption of units (亿 ... 分, one per box) stands over, if any.
    const ui::PostInput* cellsUnder(const FormCaption& c) const;
    // Every caption of the form as it is drawn now (the boxes' places and the fonts decide).
    QList<DrawnCaption> drawnCaptions() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // What the captions' fonts and places are worked out from: the preview's width and font, and each
    // box on it (place, shown or not, see-through or not, and an amount control's boxes).
    struct Basis {
        struct Box {
            const QWidget* widget;
            QRect geometry;
            bool hidden;
            bool filled;
            int cells;
            QRectF firstCell;
            bool operator==(const Box&) const = default;
        };
        int width = -1;
        QFont font;
        QList<Box> boxes;
        bool operator==(const Basis&) const = default;
    };
    Basis basis() const;
    QList<DrawnCaption> workOutCaptions() const;
    // The captions as drawn, worked out again only when their basis changed; true when they changed.
    // Their letters' outlines are left to drawnCaptions(): tracing them costs more than drawing them, and
    // a paint needs no more than the pixels each caption can shade.
    bool refreshCaptions() const;
    // For each drawn caption, every pixel its letters can shade; worked out once a paint of a part of the
    // preview needs them.
    const QList<QRect>& ink() const;

    FormPicture m_form;
    GuideLines m_guide;
    mutable Basis m_basis; // its width -1 until the captions are first worked out
    mutable QList<DrawnCaption> m_drawn;
    mutable QList<QRect> m_ink;    // ink(), empty until needed
    mutable bool m_traced = false; // whether m_drawn holds its letters' outlines
};

} // namespace engine
