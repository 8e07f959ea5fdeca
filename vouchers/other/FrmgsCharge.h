#pragma once

#include "engine/VoucherForm.h"

// The fee voucher (收费凭证) of 中国工商银行: one payer side, the fee, voucher kind, price and quantity
// typed on the form as they print, and the amount. It keeps no history. Its design is data; the class
// adds nothing but its look.
class FrmgsCharge : public engine::VoucherForm {
  public:
    explicit FrmgsCharge(QWidget* parent = nullptr);

    static const engine::VoucherDesign& chargeDesign();
};
