#pragma once

#include "vouchers/transfer/FrmTeleCredence.h"

// The wire and mail transfer voucher of the construction bank (电汇/信汇凭证, 中国建设银行): the
// wire-transfer voucher without the remitting and receiving places, the payment code printed whole,
// on the bank's own TelCredence rows (shared with the wire-transfer window) and its own default layouts.
class FrmJSTele : public FrmTeleCredence {
  public:
    explicit FrmJSTele(QWidget* parent = nullptr);
    static const engine::VoucherDesign& jsDesign();
};
