#pragma once

#include "vouchers/cash/JzCashSlip.h"

// The cash payment slip (现金缴款单) of 锦州银行: nine digit cells, the paying unit's block beside the
// notes by denomination.
class FrmJz_cash : public JzCashSlip {
  public:
    explicit FrmJz_cash(QWidget* parent = nullptr);
    static const engine::VoucherDesign& jzDesign();
};
