/*
 * Holds the first design of the collection voucher as a Variant, has consign::design build it
 * once, and opens the form on it. A second, protected constructor does the real setup, so that a
 * derived form can pass another design.
 */
#include "vouchers/collection/FrmConsign.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmConsign", [](QWidget* parent) { return new FrmConsign(parent); });

// The marks are named for the kind of collection; 款项内容 wraps in its own size; one date, the bank's
// signature, is typed on the form.
const consign::Variant& variant() {
    static const consign::Variant v{
        .name = "FrmConsign",
        .table = "consign",
        .tickPrefixes = {"委托收款邮划", "委托收款电划", "托收承付邮划", "托收承付电划"},
        .purposeWrapped = true,
        .typedDates = {{{"Txt_Year", "Txt_Month", "Txt_Day"},
                        {"银行签章年", "银行签章月", "银行签章日"},
                        "银行签章日期与上",
                        {4800, 5880, 6600}}},
        .inertAfterPayee = "",
        .captions = {},
    };
    return v;
}

} // namespace

const VoucherDesign& FrmConsign::consignDesign() {
    // Built on the first call and kept for the whole run, so the reference handed to the base
    // class stays valid.
    static const VoucherDesign d = consign::design(variant());
    return d;
}

FrmConsign::FrmConsign(QWidget* parent) : FrmConsign(consignDesign(), parent) {}

FrmConsign::FrmConsign(const VoucherDesign& design, QWidget* parent) : VoucherForm(design, parent) {
    styleBankCaption();
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                    u("Lbl_PayeeAccount"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), u("Lbl_Money")},
                   {});
    // Runs while a derived form is still unconstructed, so virtual functions overridden there are
    // not reached; a derived design has to differ through its data.
    load();
}
