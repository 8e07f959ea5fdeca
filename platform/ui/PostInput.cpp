#include "platform/ui/PostInput.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace ui {

PostInput::PostInput(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(16);
    // It paints every pixel of its own (white first): what lies under it is never drawn for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PostInput::setSymbol(const QString& s) {
    m_symbol = s;
    m_symbolWidth = -1;
    m_grid = {};
    update();
}

void PostInput::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        m_symbolWidth = -1;
        m_grid = {};
    }
    QWidget::changeEvent(e);
}

void PostInput::setValue(double v) {
    if (v == m_value)
        return;
    m_value = v;
    m_digitsShown = false;
    update();
    Q_EMIT valueChanged(v);
}

void PostInput::showDigits(const QString& digits) {
    m_digitsShown = true;
    m_shownDigits = digits;
    update();
}

QString PostInput::boxedText() const {
    const int boxes = m_digits + 2;
    if (m_digitsShown)
        return m_shownDigits.rightJustified(boxes, QLatin1Char(' ')).right(boxes);
    if (m_value == 0.0)
        return QString(boxes, QLatin1Char(' '));
    const qint64 cents = qint64(std::llround(std::fabs(m_value) * 100.0));
    QString digits = QString::number(cents);
    if (digits.size() < 3)
        digits = digits.rightJustified(3, QLatin1Char('0'));
    return digits.rightJustified(boxes, QLatin1Char(' ')).right(boxes);
}

int PostInput::symbolWidth() const {
    // Measured once for each symbol and font: every box's place depends on it, on every paint.
    if (m_symbolWidth < 0)
        m_symbolWidth = m_symbol.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_symbol) + 4;
    return m_symbolWidth;
}

QRectF PostInput::cellRect(int index) const {
    const int left = symbolWidth();
    const double w = double(width() - left - 1) / cellCount();
    return QRectF(left + index * w, 0, w, height() - 1);
}

// The white ground, the symbol and the boxes, drawn once for each size, symbol, font, box count and
// place in the window: a typed digit changes only the digits, and stroking every box again on each key
// cost more than the key itself.
const QImage& PostInput::grid() const {
    const qreal ratio = devicePixelRatioF();
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (m_grid.isNull() || m_grid.deviceIndependentSize().toSize() != size() ||
        m_grid.devicePixelRatio() != ratio || m_gridAt != at) {
        m_gridAt = at;
        m_grid = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_grid.setDevicePixelRatio(ratio);
        QPainter p(&m_grid);
        p.setFont(font());
        p.fillRect(rect(), Qt::white);
        const int symbolWidth = this->symbolWidth();
        p.setPen(Qt::black);
        if (symbolWidth)
            p.drawText(QRect(0, 0, symbolWidth, height()), Qt::AlignCenter, m_symbol);
        // A box's edges as the window's painter would round them where the control stands (an edge a
        // hair short of a pixel can land on it there), so each line falls on the pixel it always did.
        const auto inWindow = [](double x, int origin) { return (origin + x) - origin; };
        const int boxes = cellCount();
        for (int i = 0; i < boxes; ++i) {
            const QRectF c = cellRect(i);
            p.setPen(i == boxes - 3 ? QPen(Qt::red) : QPen(Qt::gray));
            p.drawRect(QRectF(QPointF(inWindow(c.left(), at.x()), inWindow(c.top(), at.y())),
                              QPointF(inWindow(c.right(), at.x()), inWindow(c.bottom(), at.y()))));
        }
    }
    return m_grid;
}

void PostInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), grid());
    const QString digits = boxedText();
    p.setPen(Qt::black);
    for (int i = 0; i < digits.size(); ++i)
        if (digits.at(i) != QLatin1Char(' ')) // an empty box has no digit
            p.drawText(cellRect(i), Qt::AlignCenter, digits.mid(i, 1));
}

} // namespace ui
