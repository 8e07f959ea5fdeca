#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label with a Click event: the click areas laid over pictures, and links in the tool windows.
// It takes the mouse for itself, so a press on it never drags or reaches the window beneath.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  Q_SIGNALS:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            Q_EMIT clicked();
    }
};
