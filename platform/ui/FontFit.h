#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

// The font made smaller, half a point at a time, until `fits(font, text)` holds: a text the user must
// read is never cut off. Stops at 6 points; `whole` tells whether the text fits at the font returned.
// A long text is first tried by its beginning at the smallest size, in pieces growing four times over:
// once a beginning cannot fit, neither can the whole, so a pasted page costs what the box holds, not
// what the text holds, and no text costs more than a few times its length.
template <class Fits> QFont fitFont(QFont font, const QString& text, Fits fits, bool* whole = nullptr) {
    QFont smallest = font;
    while (smallest.pointSizeF() > 6)
        smallest.setPointSizeF(smallest.pointSizeF() - 0.5);
    for (qsizetype n = 256; n < text.size(); n *= 4) {
        const qsizetype cut = text.at(n - 1).isHighSurrogate() ? n - 1 : n;
        if (!fits(smallest, text.left(cut))) {
            if (whole)
                *whole = false;
            return smallest;
        }
    }
    bool ok = fits(font, text);
    while (!ok && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        ok = fits(font, text);
    }
    if (whole)
        *whole = ok;
    return font;
}

// The font made smaller until the text fits the width on one line.
inline QFont fontToFit(QFont font, const QString& text, int width, bool* whole = nullptr) {
    return fitFont(
        font, text,
        [width](const QFont& f, const QString& t) { return QFontMetrics(f).horizontalAdvance(t) <= width; },
        whole);
}
