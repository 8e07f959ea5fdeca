/*
 * Supplies the second design's Variant, adjusts the built design and leaves all setup, loading
 * included, to the FrmConsign constructor.
 */
#include "vouchers/collection/FrmConsign1.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmConsign1", [](QWidget* parent) { return new FrmConsign1(parent); });

const consign::Variant& variant() {
    // The two typed dates share one row: the first ends with its caption at 7020, the second
    // starts at 8040. Both use the box widths fixed in ConsignParts.cpp.
    static const consign::Variant v{
        .name = "FrmConsign1",
        .table = "consign1",
        .tickPrefixes = {"邮到", "电到", "邮划", "电划"},
        .purposeWrapped = false,
        .typedDates = {{{"Txt_Year", "Txt_Month", "Txt_Day"},
                        {"款项收妥日期_年", "款项收妥日期_月", "款项收妥日期_日"},
                        "款项收妥日期与上",
                        {4800, 5880, 6600}},
                       {{"Txt_Year1", "Txt_Month1", "Txt_Day1"},
                        {"收款人开户银行签章日期_年", "收款人开户银行签章日期_月",
                         "收款人开户银行签章日期_日"},
                        "收款人开户银行签章日期与上",
                        {8040, 9120, 9840}}},
        // An entry of the list that names nothing on this form: choosing it changes nothing.
        .inertAfterPayee = "开户银行_市",
        .captions = formCaptions({{3600, 5520, "款项收妥日期", 9}}),
    };
    return v;
}

} // namespace

const VoucherDesign& FrmConsign1::consign1Design() {
    static const VoucherDesign d = [] {
        // The inner d is a changeable copy; once returned it becomes the const static, so the
        // read-only boxes must be set here.
        VoucherDesign d = consign::design(variant());
        // The accounts come from their lists and the capitals from the amount.
        d.readOnlyBoxes = {u("Lbl_RemitterAccount"), u("Lbl_PayeeAccount"), u("Lbl_Money")};
        return d;
    }();
    return d;
}

// The design is complete before the base constructor starts, which styles the boxes and loads.
FrmConsign1::FrmConsign1(QWidget* parent) : FrmConsign(consign1Design(), parent) {}
