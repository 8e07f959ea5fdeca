#pragma once

// The amount of a voucher: the typed box and its checks, the amount control, the currency ticks and
// the mark they choose, the capitals and stub figures it fills, and the digit cells a print takes
// from it. Emptying or refusing the amount clears everything it filled.

#include "engine/Amount.h"
#include "engine/VoucherDesign.h"

#include <QPointer>

namespace engine {

class VoucherControls;

class AmountEntry {
  public:
    AmountEntry(const VoucherDesign& design, VoucherControls& controls);
    ~AmountEntry();
    AmountEntry(const AmountEntry&) = delete;
    AmountEntry& operator=(const AmountEntry&) = delete;

    void wire();
    void toCapitals();           // the value-changed handler of the amount control
    QString currentMark() const; // the mark of the first ticked currency tick, else the default mark
    const MoneyCells& cells() const { return m_money; }

    // Before a print: false (after its message) when the typed amount is refused.
    bool readyToPrint() const;
    // False (after its message, the focus on `box`) when the typed box would refuse `amount` and empty
    // itself.
    bool fits(const QString& amount, const QString& box) const;
    // The digit cells of the amount as it prints (the typed text, or its shortest form where the window
    // does not keep it); false when it needs too many cells.
    bool fillCells();

  private:
    void typedChanged();
    // The typed box shows its amount without leading zeros, where it takes the amount.
    void dropLeadingZeros();
    void clearOutputs();
    // Why the typed text is refused: the amount check with the form's whole-yuan cells (leading zeros
    // count for nothing), and an amount kept as typed that would fill more cells than the form has is too
    // large as well.
    AmountRefusal refusal(const QString& typed) const;
    // The text the cells of an accepted amount are filled from: as typed (leading zeros and a point at its
    // end dropped) where the window keeps it, else the value in its shortest form.
    QString cellText(const QString& typed) const;
    // The amount text the print will fill the cells from; empty when it fills none.
    QString printedAmountText() const;
    // Shows the message of a refused amount and puts the focus back into the typed box (or `box`).
    void sayRefused(AmountRefusal r, const QString& box = {}) const;
    void showCells(const QString& amount);
    void showMark(); // the current mark on the amount control and its mirrors

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    MoneyCells m_money;
    QPointer<QObject> m_editEnd; // watches the typed box for the end of an edit
};

} // namespace engine
