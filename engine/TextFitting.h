#pragma once

// The size a page's text prints in where, at its own, its ink would run into another item's, or from a
// place on the area the printer prints would run past that area (the sheet's edge or the driver's
// margins). It prints smaller, at its place and with its line breaks (what follows the size, a split's
// second line, follows it), never below its floor (`fittingFloor`); every other text keeps its own size.
// Only the texts named may give way: an amount's cells, per-character items and marks keep their size.

#include <QHash>
#include <functional>

class QString;

namespace engine {

class PaperCheck;

// The smallest size a text of `size` points may be fitted down to: two thirds of it, not below 7 points
// (the small type a 24-pin printer still prints legibly); a text of 7 points or less keeps its size.
double fittingFloor(double size);

// Lays out one item alone at `size` points onto the page given; false (with *error) where it cannot.
using LayOutAlone = std::function<bool(PaperCheck& page, int item, double size, QString* error)>;

// Which texts give way: each item of `ownSizes` (item → its own size in points) that on `page` as laid out
// runs into another item's ink (of two, the one that runs in: PaperCheck::overlaps), or that starts on the
// area the printer prints and runs past it. The size each prints in: the largest, at the printer's font
// heights (whole device pixels), from its own down to its floor, that `layOut` lays out as clear as the
// floor allows, tried in this order (the floor first, then halving the heights between it and its own):
//
// | at its floor the text ends                        | it prints in the largest size that ends     |
// |---------------------------------------------------|---------------------------------------------|
// | a gap clear of the ink it runs towards and, where | so: PaperCheck::Clearance::WithGap, the gap |
// | it ran past the area, the gap inside the edge     | being `fittingGap`                          |
// | wholly apart from that ink, and within the area   | so: Clearance::Apart                        |
// | only touching it, and within the area             | so: Clearance::WithinTolerance, unasked     |
// | past the area, and it ran into another item       | as the rows above, the area left aside      |
// | past the area, and it runs into nothing           | none: it keeps its own size                 |
// | still over the ink it runs into                   | none: it keeps its own size                 |
//
// A text that at its own size already lies as clear as the first row its floor reaches keeps its size (a
// text fitted before may have drawn back from it). Items are fitted in print order, each taking its new ink
// on `page`, so one fitted after it is measured against that; `*fitted` receives item → size for those that
// print smaller. What is left past the area or over another the page asks about (PaperCheck::overlaps,
// itemsOffPaper, itemsPastPrintable), as it does of a text whose place lies off the area. False (with
// *error) where an item could not be laid out.
bool fitTexts(PaperCheck& page, const QHash<int, double>& ownSizes, const LayOutAlone& layOut,
              QHash<int, double>* fitted, QString* error);

} // namespace engine
