#pragma once

#include "vouchers/transfer/FrmTeleCredence.h"

// The merchants bank's wire-transfer voucher (电汇凭证, 招商银行): principal and payee without places,
// five independent kinds of remittance, a remark, the payment code printed whole, on its own zs_proxy
// rows; the record kept in TelCredenceInfo.
class Frm_zs_proxy : public FrmTeleCredence {
  public:
    explicit Frm_zs_proxy(QWidget* parent = nullptr);
    static const engine::VoucherDesign& zsDesign();

  protected:
    // A form of the same voucher on its own design: the same boxes over the picture and the same kinds.
    Frm_zs_proxy(const engine::VoucherDesign& design, QWidget* parent);

    QString recordValue(const engine::RecordColumn& column) const override;
};
