#pragma once

#include "engine/VoucherForm.h"

// The back of a transfer cheque (转账支票背书): a left and a right endorsement column, each with its
// endorsee, four lines and a date printed while its tick is set. It keeps no history; every printer
// type prints upright at the same places in one 10-point font.
class FrmCheckBook_zhuanzhang : public engine::VoucherForm {
  public:
    explicit FrmCheckBook_zhuanzhang(QWidget* parent = nullptr);

    static const engine::VoucherDesign& transferBookDesign();
};
