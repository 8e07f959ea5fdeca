#pragma once

// What the settlement fee voucher (Frm_gfproxy) and the blank-voucher purchase form (Frm_MSbuy) share:
// the same entry area and frames, the paying unit's name and account with its save into payee, the
// typed date printed only while "打印日期" is ticked, rows keyed by the bank with one no-row message, and
// the leading adjuster and print items. Each window adds its own form picture, fee or voucher rows and
// default layouts.

#include "engine/VoucherDesign.h"

namespace payingunit {

// Where a window puts the boxes the shared part owns (twips in the preview) and its frames.
struct Places {
    int yearLeft, monthLeft, dayLeft, dateTop; // the three date boxes
    int nameLeft, nameTop, accountLeft, accountTop, partyWidth, partyHeight;
    int framesTop; // the operation, adjuster and printer frames
};

// The window's bank caption, date and party boxes on the preview; the operation frame with its two
// entry lists (captioned `nameCaption`, `accountCaption`), print button, date tick, restore, save
// (`saveCaption`) and quit; the adjuster and printer frames; the layout table `table` keyed by the bank;
// the free date and the paying unit with its save.
void describe(engine::VoucherDesign& d, const Places& p, const QString& table, const char* nameCaption,
              const char* accountCaption, const char* saveCaption);

// Lock, whole voucher, year, month, day, 客户全称 and 帐号, in list order.
QList<engine::AdjusterItem> leadingAdjusterItems();

// The date parts while "打印日期" is ticked, then 客户全称 and 帐号.
QList<engine::PrintItem> leadingPrintItems();

} // namespace payingunit
