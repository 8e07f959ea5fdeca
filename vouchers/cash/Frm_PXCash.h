#pragma once

#include "engine/VoucherForm.h"

// The cash payment slip (现金交款单) of 阜新银行: the payee from the stored parties, the source of funds,
// the amount in capitals and in digit cells, and the counts of notes and coins of eleven denominations;
// the record kept in cashinfo.
class Frm_PXCash : public engine::VoucherForm {
  public:
    explicit Frm_PXCash(QWidget* parent = nullptr);
    static const engine::VoucherDesign& pxCashDesign();
};
