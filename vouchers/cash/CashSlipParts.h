#pragma once

// What the cash slips share: layout rows keyed by 开户银行 with their no-row message and feed pictures,
// the capitals shown in the size they print in, the amount typed into Txt_Money and kept as typed
// (capitals in Lbl_Money, cells in PostInput_Money), the date typed freely into three boxes, a refused
// characters-per-line text kept in its box, and the print items of the date, the capitals and the
// figures. Each slip adds its own controls, form picture, adjuster items, texts, record and saves.

#include "engine/VoucherDesign.h"

namespace cashslip {

// The shared entry of a slip on `table` whose date stands in the three boxes named.
void useEntry(engine::VoucherDesign& d, const QString& table, const QString& yearBox, const QString& monthBox,
              const QString& dayBox);

// The adjuster's leading items: the lock, the whole slip and the three date parts on one top.
QList<engine::AdjusterItem> leadingItems(const QString& yearBox, const QString& monthBox,
                                         const QString& dayBox);
// The adjuster's items of the capitals (font size and characters per line) and of the figures (spacing).
QList<engine::AdjusterItem> amountItems();

// A date part at "<part>与左" and the shared 日期与上, printed while Chk_Date is ticked.
engine::PrintItem datePart(const QString& box, const QString& part);
// The capitals in bold at their own size, split after 人民币大写每行字数.
engine::PrintItem capitals();
// The digit cells of the typed amount, 人民币小写间距 apart.
engine::PrintItem figures();

// The save of a party into payee with its name and account trimmed; the bank is left as payee has it.
engine::ReferenceSave partySaveWithoutBank(const QString& button, const QString& label,
                                           const engine::PartySide& side);

} // namespace cashslip
