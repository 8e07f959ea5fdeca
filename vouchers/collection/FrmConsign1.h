#pragma once

#include "vouchers/collection/FrmConsign.h"

// The second design of the collection voucher (托收凭证): the same boxes, entry and print order as
// FrmConsign, on its own layout rows for every bank, with the marks 邮到, 电到, 邮划 and 电划, 款项内容
// on one line in the base font, and two dates typed on the form: the day the funds were received and
// the day of the payee bank's seal. No tree node opens it; it is opened by its name.
class FrmConsign1 : public FrmConsign {
  public:
    explicit FrmConsign1(QWidget* parent = nullptr);

    static const engine::VoucherDesign& consign1Design();
};
