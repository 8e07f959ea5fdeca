#pragma once

#include "engine/VoucherForm.h"

// The cheque of 中國信托銀行 (a Hong Kong dollar cheque), opened instead of the cash cheque for that
// bank. It shares the cash cheque's layout table and history table but is small: one face, no stub,
// no ticks, no hand-over; the amount in figures prints exactly as typed.
class FrmForeign : public engine::VoucherForm {
  public:
    explicit FrmForeign(QWidget* parent = nullptr);

    static const engine::VoucherDesign& foreignDesign();

  protected:
    void loadEntries() override;
};
