#pragma once

#include "engine/VoucherDesign.h"

#include <array>

// The collection voucher (托收凭证) comes in two designs on one paper form: the same boxes over the same
// picture, the same entry, adjuster and print order. What sets a design apart is data: its table, the
// column prefixes of its four marks, whether 款项内容 wraps in its own size, the dates typed on the form
// and any list entry without an item.
namespace consign {

// A date typed on the form, three boxes sharing one top column: (box, list text and column prefix)
// for year, month and day, the shared top column, and where the boxes stand on the form.
struct TypedDate {
    std::array<const char*, 3> boxes;
    std::array<const char*, 3> prefixes;
    const char* topColumn;
    std::array<int, 3> lefts; // twips on the preview; each box is followed by its caption 年, 月, 日
};

struct Variant {
    const char* name;
    const char* table;
    // The four marks' list texts and column prefixes, for Chk_Post, Chk_Tel, Chk_P and Chk_T.
    std::array<const char*, 4> tickPrefixes;
    // 款项内容 prints in its own size, wrapped after its characters per line; else at size 10 on one line.
    bool purposeWrapped;
    QList<TypedDate> typedDates;
    // A list entry after 收款人开户行 that names no item; empty: none.
    const char* inertAfterPayee = "";
    // Further captions of the form (the title of a typed date).
    QList<engine::FormCaption> captions;
};

engine::VoucherDesign design(const Variant& v);

} // namespace consign
