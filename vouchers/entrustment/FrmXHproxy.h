#pragma once

#include "vouchers/entrustment/SettlementProxy.h"

// The settlement application (结算业务申请书) of 江苏兴化农村合作银行, laid out by the rows of
// 中国工商银行.
class FrmXHproxy : public SettlementProxy {
  public:
    explicit FrmXHproxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& xhDesign();
};
