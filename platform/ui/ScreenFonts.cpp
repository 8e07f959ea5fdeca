#include "platform/ui/ScreenFonts.h"

#include "platform/print/PrinterSystem.h"

#include <QApplication>

namespace ui {

namespace {

const QStringList& sansFaces() {
    // Chinese comes from the SC face named here, never from a fallback that fontconfig orders by the
    // desktop's language (under LANG=C that is the JP face, with Japanese glyph shapes).
    static const QStringList faces{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    return faces;
}

// A desktop's fontconfig may ask for full hinting or coloured subpixel smoothing; both change the pixels
// and full hinting changes the widths of the letters. The program's fonts keep the slight hinting and
// grey smoothing the windows are laid out with.
void pinRendering(QFont& f) {
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoSubpixelAntialias));
}

} // namespace

QFont programFont() {
    QFont f;
    f.setFamilies(sansFaces());
    f.setPointSizeF(9);
    pinRendering(f);
    return f;
}

void useProgramFonts(QApplication& app) {
    // Without a class name this also drops the desktop theme's fonts for menus, buttons, labels and lists.
    app.setFont(programFont());
}

QFont withScreenFace(QFont base, const QString& face) {
    // The same face as on paper; where that is the sans face, the program's list, so Latin letters and
    // digits keep the face the windows are laid out with.
    const QString printed = print::mapFace(face);
    base.setFamilies(printed == print::mapFace({}) ? sansFaces() : QStringList{printed});
    pinRendering(base);
    return base;
}

} // namespace ui
