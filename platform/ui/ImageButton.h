#pragma once

#include <QToolButton>

namespace ui {

// A button that shows a picture and no caption (a voucher's print button). It marks the keyboard focus with
// a frame of the selection colour inside its edge, however the focus came to it (Tab, the program), so the
// cashier sees where her Space goes; the style alone marks it only after a Tab, and so 打印 looked the same
// with and without it. The frame keeps clear of the picture. The pointer's mark (PointerFocus.h) is drawn
// as the style draws a pointer on a button, its hover, never as that frame: a Space presses only the
// button that holds the keyboard focus.
class ImageButton : public QToolButton {
    Q_OBJECT
  public:
    explicit ImageButton(QWidget* parent = nullptr);

    // The focus mark's width and its distance from the button's edge, in pixels at 96 dpi: wide enough to
    // be seen at a glance, and at 200% scaling twice as many device pixels.
    static constexpr int kMarkWidth = 2;
    static constexpr int kMarkInset = 2;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace ui
