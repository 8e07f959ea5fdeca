#pragma once

// The size a page's text prints in where, at its own, its ink would run into another item's, or from a
// place on the area the printer prints would run past that area (the sheet's edge or the driver's
// margins): just small enough to clear the other and end within the area, and never below its floor (two
// thirds of its own size and not below 7 points, the small type a 24-pin printer still prints legibly).
// The text keeps its place and its line breaks; what follows the size (a split's second line) follows it.
// Only the texts named may give way (an amount's cells, per-character items and marks keep their size). A
// text the floor does not bring within the area still draws back from what it runs into; one no size down
// to its floor clears keeps its own. What is left past the area or over another the page asks about
// (PaperCheck::overlaps, itemsOffPaper, itemsPastPrintable), as it does of a text whose place lies off.

#include <QHash>
#include <functional>

class QString;

namespace engine {

class PaperCheck;

// The smallest size a text of `size` points may be fitted down to.
double fittingFloor(double size);

// Lays out one item alone at `size` points onto the page given; false (with *error) where it cannot.
using LayOutAlone = std::function<bool(PaperCheck& page, int item, double size, QString* error)>;

// Fits, on `page` as it is laid out, each item of `ownSizes` (item → its own size in points) whose texts
// run into another item's, or start on the area the printer prints and run past it: the largest size from
// its own down to its floor at which `layOut` puts it wholly clear, or where the floor does not, at which
// it only touches (PaperCheck::Clearance), and on the area where it started there (where no size is, the
// size that only clears), at the printer's font heights (whole device pixels). Each text fitted takes its
// new ink on `page`, so a text fitted after it is measured against it; `*fitted` receives item → size for
// them. False (with *error) where an item could not be laid out.
bool fitTexts(PaperCheck& page, const QHash<int, double>& ownSizes, const LayOutAlone& layOut,
              QHash<int, double>* fitted, QString* error);

} // namespace engine
