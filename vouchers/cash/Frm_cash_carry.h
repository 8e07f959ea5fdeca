#pragma once

#include "engine/VoucherForm.h"

// The second design of the cash payment slip (现金交款单) of 中国工商银行: the party the cash is paid to
// with its account and bank from the stored parties, the purpose, the amount in capitals and in digit
// cells. It keeps no history.
class Frm_cash_carry : public engine::VoucherForm {
  public:
    explicit Frm_cash_carry(QWidget* parent = nullptr);

  protected:
    void loadEntries() override;
};
