/*
 * Sizes, places and measures text: textInk builds on fontOf and textPlacement, so it follows the
 * font and turn that drawing with them uses.
 */
#include "platform/print/TextPlacement.h"

#include <QFontMetricsF>

namespace print {

QFont fontOf(const LogFont& lf) {
    QFont f(mapFace(lf.face));
    f.setStyleStrategy(QFont::PreferAntialias);
    const int h = lf.height == 0 ? 16 : lf.height;
    if (h < 0) {
        f.setPixelSize(-h);
    } else {
        // A positive height is the whole cell; scale the em so ascent + descent fills it.
        f.setPixelSize(100);
        const QFontMetricsF m(f);
        const double cell = m.ascent() + m.descent();
        // With a cell of 125 at em 100, a height of 50 gives 40.
        f.setPixelSize(qMax(1, int(h * 100.0 / (cell > 0 ? cell : 100.0))));
    }
    f.setWeight(QFont::Weight(qBound(1, lf.weight == 0 ? 400 : lf.weight, 1000)));
    return f;
}

QTransform textPlacement(int escapement, int x, int y) {
    QTransform t;
    t.translate(x, y);
    // Tenths of a degree, counter-clockwise; Qt turns clockwise where y runs down, so 900 becomes
    // -90.
    if (escapement != 0)
        t.rotate(-escapement / 10.0);
    return t;
}

QRectF textInk(const LogFont& font, int x, int y, const QString& text, const QPaintDevice* device) {
    const QFont f = fontOf(font);
    const QFontMetricsF m = device ? QFontMetricsF(f, device) : QFontMetricsF(f);
    const QRectF ink = m.tightBoundingRect(text);
    if (ink.isEmpty())
        return {};
    // The ink is measured from the baseline; the shift precedes the turn, so it turns too.
    return textPlacement(font.escapement, x, y).mapRect(ink.translated(0, m.ascent()));
}

} // namespace print
