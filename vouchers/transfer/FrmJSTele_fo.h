#pragma once

#include "vouchers/transfer/FrmTeleCredence.h"

// The Foshan edition of the construction bank's wire-transfer voucher (电汇凭证, 佛山版): the
// wire-transfer voucher on its own form, the payment code printed whole, on the bank's TelCredence
// rows (shared with the other two wire-transfer windows of the bank) and its own default layouts.
class FrmJSTele_fo : public FrmTeleCredence {
  public:
    explicit FrmJSTele_fo(QWidget* parent = nullptr);
    static const engine::VoucherDesign& foDesign();
};
