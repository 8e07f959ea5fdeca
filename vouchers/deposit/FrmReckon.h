#pragma once

#include "engine/VoucherForm.h"

// Deposit slip two (进帐单二): the two-part deposit slip whose left part (左联) and right part (右联)
// print together on one form, for every bank but 重庆农村商业银行. What is typed on the right part is
// copied to the left part; a cheque window may open it above itself, and the slip then arrives filled
// with the cheque's date, parties and amount.
class FrmReckon : public engine::VoucherForm {
  public:
    explicit FrmReckon(QWidget* parent = nullptr);

    static const engine::VoucherDesign& reckonDesign();
    // The adjuster's rows of the deposit slips on this form's design: labels at 120, boxes at 960.
    static const engine::AdjusterRows& reckonAdjusterRows();
    // This slip's adjuster list with the right part's two amounts moved up to follow the left part's
    // parties, the order the other banks' slips on this form list them in.
    static QList<engine::AdjusterItem> amountsAfterLeftParties(QList<engine::AdjusterItem> items);

  protected:
    // A slip on this design's picture, entry and printing with data of its own (another bank's slip).
    FrmReckon(const engine::VoucherDesign& design, QWidget* parent);

    void loadEntries() override;
    void afterLayoutRow() override;
};
