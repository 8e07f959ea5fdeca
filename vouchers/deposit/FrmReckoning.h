#pragma once

#include "engine/VoucherForm.h"

// Deposit slip one (进帐单一): the right part of a bank deposit slip, for every bank. A cheque window
// may open it above itself; the slip then arrives filled with the cheque's date, parties and amount.
class FrmReckoning : public engine::VoucherForm {
    Q_OBJECT
  public:
    explicit FrmReckoning(QWidget* parent = nullptr);

    static engine::VoucherDesign reckoningDesign();

  protected:
    void loadEntries() override;
    void afterLayoutRow() override;

  private:
    // The drawer side and the payee side run the same lookups on their own controls.
    struct Side {
        QString nameCombo, accountCombo, nameBox, accountBox, bankBox;
    };
    static const Side& drawer();
    static const Side& payee();
    void fillAccounts(const Side& side);
    void namePicked(const Side& side);
    void accountPicked(const Side& side);
    // The bank of the party whose name and account equal the side's combos; the bank box keeps its
    // text when no party matches.
    void takeBank(const Side& side);
    void takeHandover();
};
