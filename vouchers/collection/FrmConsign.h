#pragma once

#include "engine/VoucherForm.h"
#include "vouchers/collection/ConsignParts.h"

// The collection voucher (托收凭证) of 中国工商银行: payer and payee from the stored parties, the kind of
// collection by four ticks, the amount in capitals from the typed text, the collection details, the
// voucher date from the date picker and the bank-signature date typed on the form. It keeps no record.
class FrmConsign : public engine::VoucherForm {
  public:
    explicit FrmConsign(QWidget* parent = nullptr);

    static const engine::VoucherDesign& consignDesign();

  protected:
    // Another design of the voucher.
    FrmConsign(const engine::VoucherDesign& design, QWidget* parent);
};
