#pragma once

#include "vouchers/entrustment/Frmproxy.h"

// The settlement entrustment (application) letter (结算业务委托(申请)书) opened for 农村信用合作社: it
// shows and records the bank that opened it and is always laid out by the rows of 中国工商银行 in its
// own table `shangxi_proxy`. Each party carries an address, which the lists fill and the saves keep.
class Frm_shangxiProxy : public Frmproxy {
  public:
    explicit Frm_shangxiProxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& shangxiDesign();
};
