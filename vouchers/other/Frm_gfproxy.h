#pragma once

#include "engine/FormSupport.h"
#include "engine/VoucherForm.h"

#include <QString>

// The settlement fee voucher (结算业务收费凭证) of 广东发展银行: the paying unit, up to four fee rows of
// voucher kind, unit price and count (any number, a sign included), and the remarks. The fee total is the
// sum of price × count; it is shown in figures and in capitals, and only the capitals print. Nothing is
// kept.
class Frm_gfproxy : public engine::VoucherForm {
  public:
    explicit Frm_gfproxy(QWidget* parent = nullptr);
    static const engine::VoucherDesign& feeDesign();

  private:
    // Σ price × count with `text` in the box `changed`; a box that is empty or holds no number in figures
    // (a lone sign) counts 0.
    QString feeTotal(const QString& changed, const QString& text) const;
    // Writes the total into Txt_Money; a total the amount box cannot hold leaves it empty.
    void computeFeeTotal(const QString& changed);

    // The price or count whose change made a total the amount box cannot hold, while the total stays so.
    QString m_refusedBy;
    engine::PartHandlers m_handlers; // last: the boxes' judges of the total go first
};
