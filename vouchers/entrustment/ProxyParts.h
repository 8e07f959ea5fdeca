#pragma once

// What the windows laid out by the rows of `Proxy` share: the layout table and its no-row message, the
// typed amount, the date picker, the two parties and the purpose, the adjuster's and the print's leading
// items (date and the seven ticks) and the `ProxyInfo` record. Each window adds its own controls, form
// picture, text fields and reference saves.

#include "engine/VoucherDesign.h"

#include <utility>

namespace proxy {

// The seven ticks over the forms: (tick box, column prefix and adjuster list text).
inline constexpr std::pair<const char*, const char*> kTicks[] = {
    {"Check1", "电汇"}, {"Check2", "信汇"},      {"Check3", "汇票申请书"}, {"Check4", "本票申请书"},
    {"Check5", "其它"}, {"Chk_General", "普通"}, {"Chk_Urgency", "加急"},
};

// The layout table, the typed amount, the date picker, the two remittance parties and the purpose copy.
void describeEntry(engine::VoucherDesign& d);

// The adjuster's lock, whole-voucher, tick and date items, in list order, and its own rules.
void describeLeadingAdjusterItems(engine::AdjusterDesign& a);

// The print items before the parties: the date parts (while "打印日期" is ticked) and the seven ticks.
void describeLeadingPrintItems(engine::PrintDesign& p);

// The ProxyInfo row: bank, number, remittance kind (the window's recordValue), date, both parties, the
// amount as typed ("0" when none), no password, the purpose box and the operator.
void describeHistory(engine::VoucherDesign& d);

} // namespace proxy
