#pragma once

#include "vouchers/cash/JzCashSlip.h"

// The cash payment slip (现金缴款单) of 中国民生银行: ten digit cells, the source of the funds in a box
// beside the paying unit's block.
class Frm_MSCash : public JzCashSlip {
  public:
    explicit Frm_MSCash(QWidget* parent = nullptr);
    static const engine::VoucherDesign& msDesign();
};
