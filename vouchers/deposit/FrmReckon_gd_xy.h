#pragma once

#include "engine/VoucherForm.h"

// The one-part deposit slip (进帐单) whose layout carries the right part's columns (右联) and four
// currency marks (人民币, 港币, 美元, 其他), offered under every bank but 重庆农村商业银行. Only the tree
// opens it.
class FrmReckon_gd_xy : public engine::VoucherForm {
  public:
    explicit FrmReckon_gd_xy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& slipDesign();

  protected:
    void loadEntries() override;
    void afterLayoutRow() override;
};
