#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// The amount-entry control: shows an amount in boxed digits behind a currency symbol.
// `valueChanged` fires whenever the value changes, also when it is set from code.
class PostInput : public QWidget {
    Q_OBJECT
  public:
    explicit PostInput(QWidget* parent = nullptr);

    void setSymbol(const QString& s);
    QString symbol() const { return m_symbol; }
    void setValue(double v);
    double value() const { return m_value; }
    // Number of integer digit boxes drawn (yuan part, 亿 down to 元 unless set); two more are drawn for
    // jiao and fen.
    void setIntegerDigits(int n) {
        m_digits = n;
        m_grid = {};
        update();
    }
    // The digits as drawn, left to right, integer boxes then the two decimals; blanks for empty boxes.
    QString boxedText() const;
    // Draws exactly these digits (right-aligned, the last one in the 分 box) instead of the value's, so
    // the boxes show what the paper prints (0 as 0 0 0, 007 as 0 0 7 0 0); empty: no digit at all.
    // Holds until the value changes.
    void showDigits(const QString& digits);
    // The boxes left to right (integer boxes, then jiao and fen), in the control's own pixels.
    int cellCount() const { return m_digits + 2; }
    QRectF cellRect(int index) const;

  Q_SIGNALS:
    void valueChanged(double value);

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

  private:
    int symbolWidth() const;
    const QImage& grid() const;

    QString m_symbol;
    mutable int m_symbolWidth = -1; // -1: not measured yet
    mutable QImage m_grid;          // null: not drawn for the present size, symbol, font and boxes
    mutable QPoint m_gridAt;        // where in its window the control stood when the grid was drawn
    double m_value = 0.0;
    bool m_digitsShown = false;
    QString m_shownDigits;
    int m_digits = 9; // an amount has at most nine integer digits
};

} // namespace ui
