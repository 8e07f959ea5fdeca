#pragma once

// What the windows laid out by the rows of `Proxy` share: the layout table and its no-row message, the
// typed amount, the date picker, the two parties and the purpose, the adjuster's and the print's leading
// items (date and ticks), the `ProxyInfo` record and the usual saves. Each window adds its own controls,
// form picture and text fields.

#include "engine/VoucherDesign.h"

#include <span>

namespace proxy {

// A tick over a form: its box, its column prefix and, where the adjuster lists it under other words, its
// list text (the prefix when none).
struct Tick {
    const char* box;
    const char* prefix;
    const char* item = nullptr;
};

// The seven ticks over the forms: (tick box, column prefix and adjuster list text).
inline constexpr Tick kTicks[] = {
    {"Check1", "电汇"}, {"Check2", "信汇"},      {"Check3", "汇票申请书"}, {"Check4", "本票申请书"},
    {"Check5", "其它"}, {"Chk_General", "普通"}, {"Chk_Urgency", "加急"},
};

// A control of a form's table: kind, name, parent, place in twips and caption.
struct Place {
    engine::ControlKind kind;
    const char* name;
    const char* parent;
    int left, top, width, height;
    const char* caption;
};

// The controls of a form's table, with the looks the family shares: the two date ticks ticked, the bank
// large, the date parts centred and the capitals bold in 宋体 12.
void addControls(engine::VoucherDesign& d, std::span<const Place> places);

// The entry area below the form (frame Frame_Operateion at 120, 6240): the remitter's two lists labelled
// with `partyWord`, the payee's, the amount, the purpose list labelled `purposeLabel` and placed at
// `purposeListLeft`, the date picker, print, the two date ticks and the five buttons.
void addEntryArea(engine::VoucherDesign& d, const char* partyWord, const char* purposeLabel,
                  int purposeListLeft);

// A field printed in its own size and wrapped after its characters per line: (preview box, column
// prefix, adjuster list text).
struct TextField {
    const char* box;
    const char* prefix;
    const char* item;
};

// The preview boxes whose font follows the row, in the order given.
void addPreviewFonts(engine::LayoutDesign& l, std::span<const TextField> fields);
// The field's adjuster item, its font row captioned `fontCaption`.
engine::AdjusterItem textFieldItem(const TextField& f, const QString& fontCaption);
// The field's print item: its own size, split after its characters per line.
engine::PrintItem wrappedField(const TextField& f);
// The amount in figures: its cells `人民币小写间距` apart from `人民币小写与左`, then the mark.
engine::PrintItem figuresItem();

// The layout table (restoring the defaults needs its row), the typed amount, the date picker, the two
// remittance parties and the purpose copy.
void describeEntry(engine::VoucherDesign& d);

// Where a form's adjuster lists the date: after the ticks, or before them.
enum class DateEntries { AfterTicks, BeforeTicks };

// The adjuster's lock, whole-voucher, tick (the seven unless given) and date items, in list order, and its
// own rules.
void describeLeadingAdjusterItems(engine::AdjusterDesign& a, DateEntries dates = DateEntries::AfterTicks,
                                  std::span<const Tick> ticks = kTicks);

// The print items before the parties: the date parts (while "打印日期" is ticked) and the ticks.
void describeLeadingPrintItems(engine::PrintDesign& p, std::span<const Tick> ticks = kTicks);

// The parts of those lists, for a letter that orders its ticks and date otherwise.
// The adjuster's rules: red guide lines to the edge the open row's type calls for, and a refused
// characters-per-line value kept in its box as in the other three boxes.
void useAdjusterRules(engine::AdjusterDesign& a);
// The three date entries, sharing the top column 日期与上.
QList<engine::AdjusterItem> dateItems();
// The tick entries, each listed by its list text.
QList<engine::AdjusterItem> tickItems(std::span<const Tick> ticks);
// The three date parts, printed while "打印日期" is ticked.
void describeDatePrintItems(engine::PrintDesign& p);
// The ticks' "√", each printed while its box is ticked.
void describeTickPrintItems(engine::PrintDesign& p, std::span<const Tick> ticks);

// The ProxyInfo row: bank, number, remittance kind (the window's recordValue), date, both parties (each
// place from the side's boxes as `d.parties` has them, unwritten when it has none), the amount as typed
// ("0" when none), no password, the purpose box and the operator.
void describeHistory(engine::VoucherDesign& d);

// The three saves of a settlement form: the remitter (`Cmd_Payee`, "汇款人全称"), the payee (`Cmd_Taker`)
// and the purpose (`Cmd_Purpose` from `Cmb_Purpose`), each from the boxes on the form.
void describeSaves(engine::VoucherDesign& d);

} // namespace proxy
