#pragma once

#include "engine/VoucherForm.h"

// The cash deposit slip (现金存款条) of 六盘水市商业银行, on that bank's rows of gsCash: the depositor with
// account and bank from the stored parties, the source of the funds, the person who hands the cash in,
// the amount typed on the slip and printed as typed, and its capitals. It keeps no history.
class Frm_lpsCash : public engine::VoucherForm {
  public:
    explicit Frm_lpsCash(QWidget* parent = nullptr);

  protected:
    void loadEntries() override;
};
