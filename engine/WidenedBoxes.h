#pragma once

// Boxes the form makes too narrow for their longest value (`ControlDef::wholeWidth`), widened in place
// before the window is built: the controls right of a box whose rows it shares move along, its frame
// widens as far as they pass the frame's margin, and so on up to the window. The window grows no further
// than the screen it is laid out for leaves room at the place the tree opens it, and a box on the picture
// no further than the form the picture draws; a box that cannot have the whole width takes what fits (its
// form's width at the least) and scrolls its text.

#include "engine/VoucherDesign.h"

namespace engine {

// How many twips the window may grow beyond the design's width and still lie within the screen at the
// place the tree opens it, its frame included; 0 where its form already reaches the edge or past it.
int screenRoom(const VoucherDesign& design);

// The design with each box of a `wholeWidth` widened towards it, the window growing by at most `room`
// twips.
VoucherDesign withWidenedBoxes(VoucherDesign design, int room);

} // namespace engine
