#pragma once

// How a logical font and a device point become drawn text, shared by the Qt print job, which draws, and
// by the jobs that only measure: the font a logical font stands for, the transform that puts a text's
// cell with its top-left corner at the point (turned about it by the escapement), and the ink a text
// covers there.

#include "platform/print/PrinterSystem.h"

#include <QFont>
#include <QRectF>
#include <QTransform>

class QPaintDevice;

namespace print {

// The font a logical font stands for: its face mapped, its height in device pixels, its weight.
QFont fontOf(const LogFont& font);
// From the text's own coordinates, whose cell starts at (0, 0) and whose baseline lies at the ascent, to
// device coordinates: the cell's top-left corner at (x, y), turned about it by the escapement.
QTransform textPlacement(int escapement, int x, int y);
// The rectangle, in device pixels, that the ink of `text` covers when textOut draws it at (x, y) in this
// font; empty for a text without ink (blanks). The metrics are those of `device`, as when the text is
// drawn on it (none: the font's own).
QRectF textInk(const LogFont& font, int x, int y, const QString& text, const QPaintDevice* device = nullptr);

} // namespace print
