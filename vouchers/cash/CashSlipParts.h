#pragma once

// What the cash slips share beyond the engine: the amount typed as figures and kept as typed, and the
// date printed in three parts on one line while "打印日期" is ticked.

#include "engine/VoucherDesign.h"

namespace cashslip {

// The amount typed into Txt_Money: capitals from the typed text into Lbl_Money, the boxed figures in
// PostInput_Money; it prints and is kept as typed.
void useTypedAmount(engine::VoucherDesign& d);

// A date part printed at "<part>与左" and the shared "日期与上" while Chk_Date is ticked.
engine::PrintItem datePart(const char* source, const char* part);

} // namespace cashslip
