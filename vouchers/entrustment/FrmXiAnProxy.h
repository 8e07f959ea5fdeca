#pragma once

#include "vouchers/entrustment/SettlementProxy.h"

// The settlement entrustment letter (结算业务委托书) of 西安市商业银行, laid out by the rows of
// 中国工商银行.
class FrmXiAnProxy : public SettlementProxy {
  public:
    explicit FrmXiAnProxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& xiAnDesign();
};
