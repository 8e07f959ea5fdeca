#pragma once

#include "engine/VoucherForm.h"

// The business entrustment letter (业务委托书) in the design of 中国工商银行, opened for 中国工商银行 and
// 六盘水市商业银行 and always laid out by the rows of 中国工商银行. Its design is data; the class adds the
// purpose list and the remittance kind as the record keeps it.
class Frmproxy : public engine::VoucherForm {
  public:
    explicit Frmproxy(QWidget* parent = nullptr);

    static const engine::VoucherDesign& proxyDesign();

  protected:
    // A window of the same family on its own design and rows, with the same boxes over its form.
    Frmproxy(const engine::VoucherDesign& design, QWidget* parent);

    void loadEntries() override;
    QString recordValue(const engine::RecordColumn& column) const override;
};
