#pragma once

#include "vouchers/transfer/FrmTeleCredence.h"

// The mail-transfer voucher of the Everbright bank (信汇凭证, 中国光大银行): the wire-transfer voucher
// without the 普通/加急 choice, on its own LoadCredence_gd rows and default layouts; the amount prints as
// typed, and the record keeps no kind of transfer.
class Frm_Load : public FrmTeleCredence {
  public:
    explicit Frm_Load(QWidget* parent = nullptr);
    static const engine::VoucherDesign& loadDesign();
};
