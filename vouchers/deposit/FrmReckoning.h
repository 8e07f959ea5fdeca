#pragma once

#include "engine/VoucherForm.h"

// Deposit slip one (进帐单一): the right part of a bank deposit slip, for every bank. A cheque window
// may open it above itself; the slip then arrives filled with the cheque's date, parties and amount.
class FrmReckoning : public engine::VoucherForm {
  public:
    explicit FrmReckoning(QWidget* parent = nullptr);

    static const engine::VoucherDesign& reckoningDesign();

  protected:
    void loadEntries() override;
    void afterLayoutRow() override;
};
