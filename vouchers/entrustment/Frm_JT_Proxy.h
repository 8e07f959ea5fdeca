#pragma once

#include "vouchers/entrustment/Frmproxy.h"

// The settlement application (结算业务申请书) of 交通银行, laid out by that bank's own rows of `Proxy`
// and recorded in `ProxyInfo` as the entrustment letter is. Its design is data; the class adds the
// payment password: typed in `Text1`, shown on the form with two blanks after every character and
// printed from there one character a cell, its last character at the item's place.
class Frm_JT_Proxy : public Frmproxy {
  public:
    explicit Frm_JT_Proxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& jtDesign();

    // The most characters the password cells of the form take.
    static constexpr int MaxPasswordLength = 7;

  protected:
    QString printText(const engine::PrintItem& item) const override;

  private:
    void showPassword(const QString& typed);
};
