#pragma once

#include "engine/VoucherForm.h"

// The blank-voucher purchase form (空白凭证购买单) of 中国民生银行: the customer, up to four rows of
// voucher kind, copies and first and last serial number, and the remarks, printed as typed. No amount,
// nothing kept. Its design is data; the class adds nothing but its look.
class Frm_MSbuy : public engine::VoucherForm {
  public:
    explicit Frm_MSbuy(QWidget* parent = nullptr);
    static const engine::VoucherDesign& purchaseDesign();
};
