#pragma once

#include "engine/VoucherForm.h"

// The cash cheque (现金支票): the model voucher window. Its design is data; the class adds the entry
// lists and their copies to the preview, the paying-bank choice, the stub tick, the hand-over to the
// deposit slips and the endorsement, and the layout export to the transfer cheque.
class FrmCheck : public engine::VoucherForm {
    Q_OBJECT
public:
    explicit FrmCheck(QWidget* parent = nullptr);
    ~FrmCheck() override;

    static const engine::VoucherDesign& checkDesign();

    void chooseBank();        // a pick in Cmb_BankName's list
    void openReckoning();     // "进帐单1"
    void openReckon();        // "进帐单2"
    void openCheckBook();     // "支票背书"

protected:
    void loadEntries() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void offerToSlip();
    void openOver(const QString& window);
};
