#pragma once

// The arithmetic of the voucher print: layout units to device pixels, font heights, line splits.

#include <QPair>
#include <QString>

namespace engine {

// Layout units are 1/30 inch: pixels = round_half_even(logPixels / 30 × units), the quotient first.
int layoutToDevice(int logPixels, double units);
// The character height of a font of `size` points, negative: round_half_even(−20 × size ÷ twips per
// pixel), the twips per pixel held in single precision as the print's device reports them.
int printFontHeight(double size, int logPixelsY);
// The first `perLine` characters and the whole rest; a text of at most perLine characters stays on
// the first line, perLine 0 puts it all on the second.
QPair<QString, QString> wrapInTwo(const QString& text, double perLine);
// The text with every line break taken out (CR LF, CR, LF and the Unicode line separators).
QString withoutLineBreaks(QString text);
// The text broken once by wrapInTwo after `perLine` characters, earlier breaks taken out first.
QString wrappedOnce(const QString& text, double perLine);

} // namespace engine
