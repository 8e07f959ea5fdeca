#pragma once

#include "vouchers/cheque/FrmCheck.h"

// The transfer cheque (转账支票): the cash cheque's window on its own layout table. It hands itself to
// the deposit slips as source 2, exports its layout to the cash cheque's table (asking first, and
// leaving the exported row the only one in use) and opens the transfer-cheque endorsement.
class FrmCheck_zhuanzhang : public FrmCheck {
  public:
    explicit FrmCheck_zhuanzhang(QWidget* parent = nullptr);

    static const engine::VoucherDesign& transferDesign();
};
