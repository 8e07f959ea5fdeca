#pragma once

#include "vouchers/entrustment/Frmproxy.h"

// The business entrustment letter (业务委托书) of the rural credit banks, opened for 农村信用合作社 and
// 江苏兴化农村合作银行 and laid out by that bank's own rows of `proxy_gd_xy`. Upside down it moves every
// item against the overall offset, and its capitals write no 零 between 万 and a 仟 digit.
class FrmProxy_gn : public Frmproxy {
  public:
    explicit FrmProxy_gn(QWidget* parent = nullptr);

    static const engine::VoucherDesign& gnDesign();
};
