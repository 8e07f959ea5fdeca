#pragma once

#include "vouchers/deposit/FrmReckon.h"

// The deposit slip of 重庆农村商业银行 (编辑打印进帐单): deposit slip two's two-part form, entry, printing
// and record, on the bank's own rows of `Reckon`, whose defaults are the bank's own sets. Its adjuster
// lists the right part's amounts right after the left part's parties.
class frmcq_agri_reckon : public FrmReckon {
  public:
    explicit frmcq_agri_reckon(QWidget* parent = nullptr);

    static const engine::VoucherDesign& chongqingDesign();
};
