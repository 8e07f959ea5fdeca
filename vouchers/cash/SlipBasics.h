#pragma once

// What the two cash-slip families built on a parts-defined form (UnitCashSlip, JzCashSlip) share beyond
// the cash slips' common parts (CashSlipParts): the window and its frames, the look of their common
// controls and the print items of the date.

#include "engine/VoucherDesign.h"

namespace slip {

// Where a frame stands in the window, in twips.
struct Frame {
    int left, top, width, height;
};

// The window's name and caption, its client size, the preview at (120, 120) of the given size and the
// position adjuster's and printer type's frames.
void describeWindow(engine::VoucherDesign& d, const char* name, const char* caption, int width, int height,
                    int previewWidth, int previewHeight, const Frame& adjuster, const Frame& printer);

// The looks the slips' controls share: the bank's caption large, the date ticked, the capitals in bold
// 宋体 12.
void styleControl(engine::ControlDef& c);

// The print items of the date's three parts at their left columns and the shared 日期与上, while
// "打印日期" is ticked.
QList<engine::PrintItem> datePrintItems(const engine::DateDesign& t);

} // namespace slip
