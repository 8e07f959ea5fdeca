#pragma once

#include "engine/VoucherForm.h"

// The business entrustment letter of 中国工商银行 whose form carries a receipt (回执) beside the letter.
// It is laid out by its own rows (gsProxy) and keeps no history; its design is data.
class frmgsproxy : public engine::VoucherForm {
  public:
    explicit frmgsproxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& gsProxyDesign();

  protected:
    void loadEntries() override;
};
