#pragma once

#include "engine/VoucherForm.h"
#include "vouchers/cash/CashSlipParts.h"

#include <span>

// The cash payment slips (现金缴款单) laid out by `jz_Cash`: 锦州银行's and 中国民生银行's, one form with
// the boxes at other places. The paying unit's name, account and bank come from the stored payees, the
// source of the funds from the stored purposes; the slip prints them with the date and the amount in
// capitals and in digit cells without a mark (the paper carries its own), asks nothing and keeps no
// history. A paying unit can be saved, its name and account only.
class JzCashSlip : public engine::VoucherForm {
  public:
    // A box over a form: kind, name, place in twips inside the preview.
    using Box = cashslip::Box;
    // What one form brings of its own.
    struct Form {
        const char* name;
        const char* caption;
        int clientWidth, clientHeight;
        engine::FormPicture picture;
        std::span<const Box> boxes;
        const char* defaultsFile; // the window's own file of default layouts for `jz_Cash`
        int wholeCells;           // the slip's digit cells before 角 and 分: the amount takes no more
        int amountBoxWidth;       // the entry's amount box, wide enough to show the largest amount whole
    };
    static engine::VoucherDesign design(const Form& form);

  protected:
    JzCashSlip(const engine::VoucherDesign& design, QWidget* parent);
    void loadEntries() override;
};
