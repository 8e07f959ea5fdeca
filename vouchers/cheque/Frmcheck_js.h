#pragma once

#include "engine/VoucherForm.h"

// The real-time payment voucher (实时通付款凭证) of 中国建设银行: a counterfoil and a face on one form.
// Its design is data; the class adds the counterfoil mark, the hand-over to the deposit slips and the
// payment password, which prints one character a cell towards its last character and is never stored.
class Frmcheck_js : public engine::VoucherForm {
    Q_OBJECT
  public:
    explicit Frmcheck_js(QWidget* parent = nullptr);
    ~Frmcheck_js() override;

    static const engine::VoucherDesign& paymentDesign();
    static constexpr int MaxPasswordLength = 20;

  protected:
    void loadEntries() override;
    QString printText(const engine::PrintItem& item) const override;
    bool beforePrint() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QString password() const; // the password as it prints: without surrounding blanks
};
