#pragma once

#include "vouchers/entrustment/Frmproxy.h"

// The Foshan edition of the agricultural bank's settlement application (结算业务申请书(佛山)), laid out by
// its own proxy_fo rows and recorded in `ProxyInfo` as the entrustment letter is. Its design is data;
// the entry, record and purpose list are the letter's.
class FrmAgriPorxy_fo : public Frmproxy {
  public:
    explicit FrmAgriPorxy_fo(QWidget* parent = nullptr);

    static const engine::VoucherDesign& foDesign();
};
