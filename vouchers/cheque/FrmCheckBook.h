#pragma once

#include "engine/VoucherForm.h"

// The back of a cash cheque (支票背书): additional information, the date, and the payee's identity
// document. It keeps no history. Every printer type prints upright; the identity number is printed
// one character a cell, anchored by its first character on the laser feeds and by its last on the
// others.
class FrmCheckBook : public engine::VoucherForm {
  public:
    explicit FrmCheckBook(QWidget* parent = nullptr);

    static const engine::VoucherDesign& checkBookDesign();
    // The most characters the number cells of the form take.
    static constexpr int MaxNumberLength = 28;

    void saveNumber(); // "保存号码"

  protected:
    void loadEntries() override;
    QString printText(const engine::PrintItem& item) const override;
    bool beforePrint() override;

  private:
    void showNumber();
    QString numberToPrint() const;

    QFont m_numberFont; // the strip's own size, which a long number is drawn smaller than
};
