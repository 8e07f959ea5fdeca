#pragma once

// The cheque hand-over: what a cheque window passes to the deposit slip it opens. The cheque window
// fills it just before it opens the slip and ends it when it closes, so a slip never reads a window
// that is no longer there.

#include <QString>
#include <optional>

class QWidget;

namespace engine {

struct ChequeHandover {
    int source = 0;           // CheckSource: 1 cash cheque, 2 transfer cheque, 3 real-time payment voucher
    QString year, month, day; // the cheque's date boxes as typed
    QString drawerAccount;    // 出票人帐号
    QString payingBank;       // 付款行名称
    QString payee;            // 收款人
    // The real-time payment voucher also names the payer and the payee's account and bank.
    QString drawerName;     // 付款人全称
    QString payeeAccount;   // 收款人帐号
    QString payeeBank;      // 收款人开户银行
    double amount = 0;      // the amount control's value
    bool hasAmount = false; // false when the cheque's amount box was empty
    // The amount as the slip's amount box takes it: plain decimal text (12, 12.5); empty for none.
    QString amountText() const;
};

// Called by the cheque window right before it opens a slip; `owner` is the cheque window.
void offerHandover(const ChequeHandover& h, const QWidget* owner = nullptr);
// Called by the cheque window when it closes.
void endHandover();
// Ends the hand-over when `window` offered it; every voucher window does this when it closes.
void endHandoverOf(const QWidget* window);

// The deposit slips a cheque window opens: "进帐单1" and "进帐单2".
enum class DepositSlip { One, Two };
// The cheque window's slip buttons: sets the slip's flag (ReckoningFromCheck or ReckonFromCheck) and
// CheckSource to `h.source`, offers `h`, and opens the slip modal above `cheque`: FrmReckoning, or
// FrmReckon (frmcq_agri_reckon while CurrentBank is 重庆农村商业银行). The hand-over ends with `cheque`.
void openDepositSlip(QWidget* cheque, DepositSlip slip, const ChequeHandover& h);
// Opens a registered window modal above `parent`, 10 and 720 twips from the screen's corner, and
// deletes it when it closes. Nothing when no such window is registered.
void openAbove(QWidget* parent, const QString& window);
// What the cheque window beneath offers, if anything.
std::optional<ChequeHandover> pendingHandover();

// For a slip's load, after it found its own layout row: when `flag` (ReckoningFromCheck or
// ReckonFromCheck) is set, clears it and returns the hand-over of the open cheque window, if any.
std::optional<ChequeHandover> takeHandover(int& flag);

} // namespace engine
