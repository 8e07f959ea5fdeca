#pragma once

// How many characters each box of a voucher design takes, from what it holds: a box's own
// `maxLength`; else the typed amount (no length of its own: the amount it makes decides, AmountEntry),
// its copy, capitals and figures, a date part or a count; else the payee column its party side fills;
// else the narrowest reference or history column it is saved in; else what the box it is copied from
// takes; else a line's or an area's length (app/TextLengths.h). A list or box whose text is copied into
// boxes that hold something of their own takes no more than they hold. 0: no limit.

#include "engine/VoucherDesign.h"

#include <QHash>
#include <QSet>

namespace engine {

// The limit of every text box, text area and list of the design, by name.
QHash<QString, int> boxLimits(const VoucherDesign& design);

// The boxes and lists that hold a party's name or account, which take a paste only as one item
// (ui::judgePastes): a party side's name and account lists and boxes, the name and the account a payee
// save stores, the boxes kept in a name or account column of the history (…全称, …户名, …收款人,
// 缴款人, …帐号, …账号), and the lists and boxes copied into them or from them.
QSet<QString> partyBoxes(const VoucherDesign& design);

} // namespace engine
