#pragma once

#include <QSpinBox>

namespace ui {

// An up-down control: a spinner that shows only its two arrows over its whole place. The value is shown
// by the box beside it, so a narrow spinner never shows a cut-off number.
class UpDown : public QSpinBox {
    Q_OBJECT
  public:
    explicit UpDown(QWidget* parent = nullptr);

  protected:
    // Only the arrow keys step; nothing can be typed into a control that shows no text.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace ui
