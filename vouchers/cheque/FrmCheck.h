#pragma once

#include "engine/Handover.h"
#include "engine/VoucherForm.h"

// The cash cheque (现金支票): the model voucher window. Its design is data; the class adds the entry
// lists and their copies to the preview, the paying-bank choice, the stub tick, the hand-over to the
// deposit slips and the endorsement, and the layout export to the transfer cheque.
class FrmCheck : public engine::VoucherForm {
  public:
    explicit FrmCheck(QWidget* parent = nullptr);

    static const engine::VoucherDesign& checkDesign();

    void chooseBank();    // a pick in Cmb_BankName's list
    void openReckoning(); // "进帐单1"
    void openReckon();    // "进帐单2"
    void openCheckBook(); // "支票背书"

  protected:
    // What makes a cheque window the cash or the transfer cheque beyond its design: the source it
    // hands to the deposit slips, the other cheque's layout table it exports to, and its endorsement.
    struct ChequeRole {
        int source = 1;
        QString exportTable;
        QString exportQuestion; // asked before the export, %1 the bank and %2 the printer type; empty: none
        bool exportOnlyTargetMarked = false;
        QString endorsement;
    };
    FrmCheck(const engine::VoucherDesign& design, ChequeRole role, QWidget* parent);

    void loadEntries() override;

  private:
    engine::ChequeHandover handover() const; // what the deposit slips copy
    void exportToOtherCheque();

    ChequeRole m_role;
};
