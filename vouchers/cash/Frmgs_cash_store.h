#pragma once

#include "engine/VoucherForm.h"

// The cash deposit slip (现金存款凭条) of 中国工商银行: the depositor from the stored parties, the source
// of funds from the stored purposes, the payer as typed, the amount in capitals and in digit cells. It
// is laid out by its rows of gsCash and keeps no history.
class Frmgs_cash_store : public engine::VoucherForm {
  public:
    explicit Frmgs_cash_store(QWidget* parent = nullptr);
    static const engine::VoucherDesign& gsCashDesign();

  protected:
    void loadEntries() override;
};
