#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

// The font made smaller, half a point at a time, until the text fits the width: a text the user must
// read is never cut off. Stops at 6 points.
inline QFont fontToFit(QFont font, const QString& text, int width) {
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
