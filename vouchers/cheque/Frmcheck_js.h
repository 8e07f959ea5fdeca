#pragma once

#include "engine/Handover.h"
#include "engine/VoucherForm.h"

// The real-time payment voucher (实时通付款凭证) of 中国建设银行: a counterfoil and a face on one form.
// Its design is data; the class adds the counterfoil mark, the hand-over to the deposit slips and the
// payment password, which prints one character a cell towards its last character and is never stored.
class Frmcheck_js : public engine::VoucherForm {
  public:
    explicit Frmcheck_js(QWidget* parent = nullptr);

    static const engine::VoucherDesign& paymentDesign();
    static constexpr int MaxPasswordLength = 20;

  protected:
    void loadEntries() override;
    QString printText(const engine::PrintItem& item) const override;
    bool beforePrint() override;

  private:
    engine::ChequeHandover handover() const; // what the deposit slips copy
    QString password() const;                // the password as it prints: without surrounding blanks
};
