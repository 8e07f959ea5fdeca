/*
 * Turns layout units and font sizes into whole device pixels and breaks a text into at most two
 * lines.
 */
#include "engine/PrintMath.h"

#include "platform/ui/Rounding.h"

namespace engine {

int layoutToDevice(int logPixels, double units) {
    const double perUnit = logPixels / 30.0;
    return int(roundHalfEven(perUnit * units));
}

// 12 points at 96 pixels per inch: 1440 / 96 = 15 twips per pixel, -240 / 15 = -16.
int printFontHeight(double size, int logPixelsY) {
    const float twipsPerPixel = 1440.0f / float(logPixelsY);
    return int(roundHalfEven(-20.0 * size / double(twipsPerPixel)));
}

QPair<QString, QString> wrapInTwo(const QString& text, double perLine) {
    // A negative count becomes 0, so the whole text goes to the second line.
    const qint64 n = qMax<qint64>(0, roundHalfEven(perLine));
    if (text.size() > n)
        return {text.left(n), text.mid(n)};
    return {text, QString()};
}

QString withoutLineBreaks(QString text) {
    for (const QChar c :
         {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.remove(c);
    return text;
}

QString wrappedOnce(const QString& text, double perLine) {
    const auto [first, second] = wrapInTwo(withoutLineBreaks(text), perLine);
    return second.isEmpty() ? first : first + QLatin1Char('\n') + second;
}

} // namespace engine
