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
    update();
}

void PostInput::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange)
        m_symbolWidth = -1;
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

void PostInput::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QString digits = boxedText();
    const int symbolWidth = this->symbolWidth();
    const int boxes = digits.size();
    p.setPen(Qt::black);
    if (symbolWidth)
        p.drawText(QRect(0, 0, symbolWidth, height()), Qt::AlignCenter, m_symbol);
    for (int i = 0; i < boxes; ++i) {
        const QRectF cell = cellRect(i);
        p.setPen(i == boxes - 3 ? QPen(Qt::red) : QPen(Qt::gray));
        p.drawRect(cell);
        if (digits.at(i) == QLatin1Char(' '))
            continue; // an empty box
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignCenter, digits.mid(i, 1));
    }
}

} // namespace ui
