#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace ui {

// The windows are laid out in twips with these faces, so the screen must not follow the desktop: the
// program's font is DejaVu Sans for Latin letters and digits, then Noto Sans CJK SC for Chinese, at 9 pt,
// hinted and smoothed the same way whatever the desktop's font settings or language.
QFont programFont();

// Makes programFont() the font of every window, replacing the desktop's font and its per-control fonts.
// Every program that shows the windows (the program, the test programs, the screens tool) calls it at
// start, once the application exists.
void useProgramFonts(QApplication& app);

// The font `base` in the screen face standing for the face a window names: 宋体 is Noto Serif CJK SC, as
// on paper; "MS Sans Serif" or none is the program's own list; any other face is taken as named.
QFont withScreenFace(QFont base, const QString& face);

} // namespace ui
