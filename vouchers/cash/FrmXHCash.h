#pragma once

#include "vouchers/cash/UnitCashSlip.h"

// The cash deposit slip (现金缴款单) that 江苏兴化农村合作银行 and 北京农商银行 share, each bank on its own
// rows of `Cash`: the receiving unit and its account, the source of the funds, the count typed in the
// 款项类别 row, the amount in capitals and in ten digit cells marked "￥".
class FrmXHCash : public UnitCashSlip {
  public:
    explicit FrmXHCash(QWidget* parent = nullptr);
    static const engine::VoucherDesign& xhDesign();
};
