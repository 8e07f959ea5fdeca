#pragma once

// The amount of a voucher: the typed box and its checks, the amount control, the currency ticks and
// the mark they choose, the capitals and stub figures it fills, and the digit cells a print takes
// from it. Emptying or refusing the amount clears everything it filled.

#include "engine/Amount.h"
#include "engine/FormSupport.h"
#include "engine/VoucherDesign.h"
#include "platform/ui/boxes/AmountBox.h"

namespace engine {

class VoucherControls;

// The rules the typed amount's box follows (ui::AmountBox): the amount check with the form's whole-yuan
// cells (`inCells`: the form draws the amount in its cells), its messages, and the amount without leading
// zeros once an edit ends.
ui::AmountRules amountBoxRules(const AmountDesign& amount, bool inCells);

class AmountEntry {
  public:
    AmountEntry(const VoucherDesign& design, VoucherControls& controls);

    void wire();
    void toCapitals();           // the value-changed handler of the amount control
    QString currentMark() const; // the mark of the first ticked currency tick, else the default mark
    const MoneyCells& cells() const { return m_money; }

    // Before a print: false (after its message) when the typed amount is refused.
    bool readyToPrint();
    // Before a print, once the amount is taken: false (after its message naming both, the box's text
    // selected for her to type again) when a box on the picture that the cashier may type over and that
    // prints the amount again says another amount than the figures, or says one where they are empty:
    // the capitals, in any writing of the amount the banks take (capitalsAmount, with the currency's
    // word as the window writes it), and the stub figures (figuresAmount). What only the program writes
    // says what it wrote.
    bool copiesAgree();
    // The message with which the typed box would refuse `amount` and empty itself; empty when it would
    // not.
    QString refusalMessage(const QString& amount) const;
    // The digit cells of the amount as it prints (the typed text, or its shortest form where the window
    // does not keep it); false when it needs too many cells.
    bool fillCells();

  private:
    void typedChanged();
    // The typed box shows its amount without leading zeros, where it takes the amount.
    void dropLeadingZeros();
    void clearOutputs();
    bool inCells() const; // the form draws the amount in its cells
    AmountRefusal refusal(const QString& typed) const;
    QString cellText(const QString& typed) const;
    // The amount text the print will fill the cells from; empty when it fills none.
    QString printedAmountText() const;
    void showCells(const QString& amount);
    void showMark();     // the current mark on the amount control and its mirrors
    bool closed() const; // the close tick keeps the amount texts empty
    // The amount the capitals are written from, as the converter of the window's family takes it; empty
    // while the typed amount is refused or empty.
    QString capitalsSource() const;
    // The amount the capitals and the stub figures say, in its shortest form; empty while they say none.
    QString amountSaid() const;
    // The currency's word the capitals begin with, as the ticks stand ("美元"; nothing for 人民币).
    QString capitalsPrefix() const;

    const VoucherDesign& m_design;
    VoucherControls& m_controls;
    MoneyCells m_money;
    PartHandlers m_handlers; // last: the handlers go first
};

} // namespace engine
