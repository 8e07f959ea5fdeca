#pragma once

#include "engine/VoucherForm.h"

// The cash deposit slip (现金缴款单) of 中国农业银行: the payee and the payer from the stored parties,
// the amount in capitals from the typed text in yuan or, with the tick 人民币 cleared, in US dollars,
// and the record kept in cashinfo.
class FrmCash : public engine::VoucherForm {
  public:
    explicit FrmCash(QWidget* parent = nullptr);
    static const engine::VoucherDesign& cashDesign();
};
