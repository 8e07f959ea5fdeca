#pragma once

#include "engine/VoucherForm.h"
#include "vouchers/cash/CashSlipParts.h"

#include <span>

// The cash slips made out to a receiving unit, laid out by the `Cash` rows of their banks: the
// construction bank's 现金交款单 and the 现金缴款单 the Xinghua and Beijing rural banks share. Both fill
// the unit's name and account from the stored payees, a third party (the payer, or the source of the
// funds) from the same names and a fourth text typed on the slip; they print these with the date and the
// amount in capitals and in digit cells, and keep the slip in `cashinfo`. Each form brings its own boxes,
// picture, captions of the four texts, mark distance and default layouts.
class UnitCashSlip : public engine::VoucherForm {
  public:
    // A control of a form's table: kind, name, parent, place in twips and caption.
    struct Place {
        engine::ControlKind kind;
        const char* name;
        const char* parent;
        int left, top, width, height;
        const char* caption;
    };
    // Where a frame stands in the window, in twips.
    using Frame = cashslip::Frame;
    // What one form brings of its own.
    struct Form {
        const char* name;
        const char* caption;
        int clientWidth, clientHeight;
        engine::FormPicture picture;
        std::span<const Place> places; // entry area and the boxes over the form
        Frame adjuster, printer;
        const char* dateBoxes[3]; // year, month, day
        bool dayCentred;          // the year and month are centred in their boxes, the day where this says
        const char* fourthBox;    // the text typed on the slip, at the 款项来源 columns
        const char* itemTexts[4]; // the adjuster's list texts of 收款人户名, 收款人帐号, 缴款人, 款项来源
        double markGap;           // the "￥" beyond the last digit cell, in layout units
        const char* defaultsFile; // the window's own file of default layouts for `Cash`
        int wholeCells;           // the slip's digit cells before 角 and 分: the amount takes no more
    };
    static engine::VoucherDesign design(const Form& form);

  protected:
    UnitCashSlip(const engine::VoucherDesign& design, QWidget* parent);
};
