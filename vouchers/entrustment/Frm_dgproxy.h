#pragma once

#include "vouchers/transfer/Frm_zs_proxy.h"

// The settlement application (结算业务申请书) of 东莞银行: the merchants bank's wire-transfer voucher
// without the remark, on its own dongguan_proxy rows; the record kept in TelCredenceInfo by the same
// rules (the last ticked kind, the amount as typed, the picker's date, no payment code).
class Frm_dgproxy : public Frm_zs_proxy {
  public:
    explicit Frm_dgproxy(QWidget* parent = nullptr);
    static const engine::VoucherDesign& dgDesign();
};
