#pragma once

#include "vouchers/cash/UnitCashSlip.h"

// The cash payment slip (现金交款单) of 中国建设银行: the receiving unit and its account, the payer and
// the source of the funds, the amount in capitals and in ten digit cells marked "￥".
class frmCash_JS : public UnitCashSlip {
  public:
    explicit frmCash_JS(QWidget* parent = nullptr);
    static const engine::VoucherDesign& jsDesign();
};
