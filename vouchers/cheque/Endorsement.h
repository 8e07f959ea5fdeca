#pragma once

#include "engine/VoucherDesign.h"

// What the backs of the cash and the transfer cheque have in common: the caption, the window's width,
// the preview with the back's frame and the bank's name over it, read column by column, the layout key and
// the message without a row in use, the feed pictures, and printing without a history record, every printer
// type upright (portrait for the horizontal dot-matrix feed, landscape for every other type). Each
// endorsement window starts from this design and adds its own boxes, adjuster items and print items.
namespace endorsement {

// frameTop: where the back's frame starts, in twips of the preview.
engine::VoucherDesign baseDesign(int frameTop = 480);

} // namespace endorsement
