#pragma once

#include "vouchers/deposit/FrmReckon.h"

#include <QFont>

// Deposit slip three (进帐单三): deposit slip two's two-part form on its own rows of `Reckon_wuhan`, for
// every bank but 重庆农村商业银行, with a bill number typed once and printed character by character on
// both parts, and the tick 通过武汉电子支付系统 on the right part.
class FrmReckon_wuhan : public FrmReckon {
  public:
    explicit FrmReckon_wuhan(QWidget* parent = nullptr);

    static const engine::VoucherDesign& wuhanDesign();
    // The most characters of a bill number the form has room for.
    static constexpr int MaxBillNumberLength = 20;

  protected:
    QString printText(const engine::PrintItem& item) const override;
    QString recordValue(const engine::RecordColumn& column) const override;
    bool beforePrint() override;

  private:
    void spreadBillNumber();
    QString billNumber() const;

    QFont m_numberFont; // the previews' own font, the number's size while it fits them
};
