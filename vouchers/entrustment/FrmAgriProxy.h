#pragma once

#include "vouchers/entrustment/Frmproxy.h"

// The settlement application (结算业务申请书) of 中国农业银行, laid out by that bank's own rows of
// `Proxy` and recorded in `ProxyInfo` as the entrustment letter is. Its design is data; the entry,
// record and purpose list are the letter's.
class FrmAgriProxy : public Frmproxy {
  public:
    explicit FrmAgriProxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& agriDesign();
};
