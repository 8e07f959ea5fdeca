#pragma once

// What the two cash-slip families built on a parts-defined form (UnitCashSlip, JzCashSlip) share beyond
// the cash slips' common parts (CashSlipParts): the window and its frames, the layout rows keyed by
// 开户银行, the date in three free boxes with its print items, the capitals and the digit cells, the look of
// their common controls and the payee save without a bank.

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

// The rows of `table` keyed by 开户银行 with their no-row message, feed pictures and the window's own
// file of default layouts.
void describeLayout(engine::LayoutDesign& l, const QString& table, const char* defaultsFile);

// The looks the slips' controls share: the bank's caption large, the date ticked, the capitals in bold
// 宋体 12.
void styleControl(engine::ControlDef& c);

// The date in three free boxes filled with today, and the print items of its three parts at their left
// columns and the shared 日期与上, while "打印日期" is ticked.
void describeDate(engine::DateDesign& t, const QString& year, const QString& month, const QString& day);
QList<engine::PrintItem> datePrintItems(const engine::DateDesign& t);

// The capitals in bold, split after their characters per line; the amount's digit cells.
engine::PrintItem capitalsItem();
engine::PrintItem figuresItem();

// The save of `side` into payee behind "保存收款人" (Cmd_Taker): its name and account, trimmed; the slip
// saves no bank.
engine::ReferenceSave payeeSave(const QString& label, const engine::PartySide& side);

} // namespace slip
