#pragma once

// The size a page's text prints in where, at its own, its ink would run into another item's, or from a
// place on the area the printer prints would run past that area (the sheet's edge or the driver's
// margins). It prints smaller, at its place and with its line breaks (what follows the size, a split's
// second line, follows it), never below its floor (`fittingFloor`); every other text keeps its own size.
// Only the texts named may give way: an amount's cells, per-character items and marks keep their size.
// The fitting is the page's alone: the box on the screen and the history keep the text as she typed it.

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
// area the printer prints and runs past it; every other text keeps its own size. The size each one prints
// in, at the printer's font heights (whole device pixels) from its own down to its floor, as `layOut` lays
// it out alone against the rest of `page`, is found from its floor up (the floor first, then halving the
// heights between it and its own):
//
// | at its floor the text ends                        | it prints in                              |
// |---------------------------------------------------|-------------------------------------------|
// | a gap clear of the ink it runs towards and, where | the largest size that keeps the gap       |
// | it ran past the area, the gap inside the edge     | (PaperCheck::Clearance::WithGap)          |
// | nearer than that, but wholly apart from the ink   | its floor, unless at its own size it lies |
// | and within the area (Clearance::Apart)            | so already: its own                       |
// | only touching it, and within the area             | its floor, unless at its own size it only |
// | (Clearance::WithinTolerance)                      | touches already: its own; unasked         |
// | past the area, and it ran into another item       | as the rows above, the area left aside    |
// | past the area, and it runs into nothing           | its own                                   |
// | still over the ink it runs into                   | its own                                   |
//
// The gap (`fittingGap`) is what a driver's rounding to its dots leaves white. Items are fitted in print
// order, each taking its new ink on `page`: one fitted after it is measured against that, and one that a
// text fitted before has drawn back from may already lie as its row asks and keep its own size. `*fitted`
// receives item → size for those that print smaller.
// What is left past the area or over another the page asks about (PaperCheck::overlaps, itemsOffPaper,
// itemsPastPrintable), as it does of a text whose place lies off the area. False (with *error) where an
// item could not be laid out.
bool fitTexts(PaperCheck& page, const QHash<int, double>& ownSizes, const LayOutAlone& layOut,
              QHash<int, double>* fitted, QString* error);

} // namespace engine
