#pragma once

// The voucher engine's window: a QDialog built from a VoucherDesign. It composes the engine's parts
// and wires them to each other and to the hooks a voucher window overrides:
//   VoucherControls   the control table, controls by name, their texts and look
//   LayoutRow         the open layout row, printer frame, switch, restore, export, preview fonts
//   PositionAdjuster  the adjuster's items, boxes, spinners and guide lines
//   AmountEntry       the amount, its capitals, figures, currency mark and digit cells
//   VoucherEntry      dates, number boxes, entry lists and the payee sides
//   VoucherPrinter    the print job and its items
//   VoucherRecords    the history row and the reference saves
// A voucher window derives from it, gives its design and adds its real differences through the hooks.

#include "engine/Amount.h"
#include "engine/DefaultSets.h"
#include "engine/Handover.h"
#include "engine/LayoutRow.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherPreview.h"
#include "platform/db/Recordset.h"

#include <QDialog>
#include <QHash>
#include <QMap>
#include <functional>
#include <memory>

class QLineEdit;
class QSpinBox;
class QLabel;

namespace ui {
class ComboBox;
class CheckBox;
class PostInput;
} // namespace ui

namespace engine {

class AmountEntry;
class PositionAdjuster;
class VoucherControls;
class VoucherEntry;
class VoucherPrinter;
class VoucherRecords;

class VoucherForm : public QDialog {
    Q_OBJECT
  public:
    VoucherForm(const VoucherDesign& design, QWidget* parent = nullptr);
    ~VoucherForm() override;

    const VoucherDesign& design() const { return m_design; }

    // Controls by name.
    QWidget* control(const QString& name) const;
    template <class T> T* ctl(const QString& name) const { return qobject_cast<T*>(control(name)); }
    QString textOf(const QString& name) const;                // text box, label, combo, button, tick caption
    void setTextOf(const QString& name, const QString& text); // as code sets it: change handlers run
    bool isTicked(const QString& name) const;                 // only the ticked state counts
    // Calls `f` with the text of a box (a line or a text area) at every change, typed or set from code.
    void onTextChanged(const QString& name, std::function<void(const QString&)> f);

    // Layout row (rsFormat).
    db::Recordset* layoutRow() const;
    bool hasLayoutRow() const;
    QString layoutKey() const;
    QString openPrinterType() const; // 打印机类型 of the open row; empty without one
    void restoreDefaults();          // the restore button's handler
    // Copies the open row's value columns into the row of `targetTable` with the same key and the
    // open row's printer type, marked '1', in one transaction with the marks of the key's other rows.
    // "数据导出成功！" after the write; a refused write changes nothing.
    using ExportOptions = LayoutExportOptions;
    bool exportLayoutRow(const QString& targetTable, const ExportOptions& options);
    bool exportLayoutRow(const QString& targetTable) { return exportLayoutRow(targetTable, ExportOptions{}); }

    // Position adjuster.
    QString positionItem() const;
    const GuideLines& previewGuideLines() const;
    const GuideLines& windowGuideLines() const;

    // Amount.
    const MoneyCells& moneyCells() const;

    // Printing and records.
    bool printVoucher(); // true when the page went to the printer; the window cannot close meanwhile
    bool saveRecordRow();

  protected:
    // Runs the load; a derived window calls it at the end of its constructor.
    void load();
    // Hooks, each defaulting to nothing.
    virtual void loadEntries() {}    // the window's own load steps before the layout row (its lists)
    virtual void afterLayoutRow() {} // after the row is open (or the no-row message was shown)
    virtual void afterSwitch() {}    // after a confirmed switch to another row
    virtual QString printText(const PrintItem& item) const;        // the text an item prints
    virtual QString recordValue(const RecordColumn& column) const; // a history or reference value
    virtual bool beforePrint() { return true; } // false stops the print before anything happens
    // For beforePrint: true while `text` has at most `most` characters; else says "<what>不能超过<most>
    // 个字符，请重输！", puts the focus on `box` and returns false.
    bool withinLength(const QString& text, int most, const QString& what, const QString& box);
    // For a window that works out its amount from other boxes (a fee total): the amount's own message
    // when the amount box would refuse `amount` and empty itself (no number, below zero, more whole
    // digits than the form's cells), so the window refuses the entry that made it instead; empty when the
    // box takes it.
    QString amountRefusal(const QString& amount) const;

    // The cheque hand-over (a deposit slip's load, once its layout row is open): when `flag` is set it
    // is cleared, and the open cheque window's date, parties and amount are written into the design's
    // date boxes (the date's copy follows them), its two parties (drawer, then payee) and its amount box,
    // as code writes them.
    void takeChequeHandover(int& flag);

    // Fills an entry list with the non-empty values of a column, keeping the list's text.
    void fillList(const QString& list, const QString& column, const QString& sql,
                  const QVariantList& params = {});
    // Fills an entry list with the non-empty values of a column of `table`, each once as the database
    // compares text (ASCII letter case aside), as its first row has it, in the order first saved;
    // keeps the list's text. The values are read again only when the table may have changed since.
    void fillListOnce(const QString& list, const QString& table, const QString& column,
                      Repeats repeats = Repeats::Rarely);
    // The payee names, each once, in the order they were first saved; the purposes in saved order.
    void fillPayeeNames(const QString& list);
    void fillPurposes(const QString& list);
    // The remittance kind of a form with the ticks Chk_General and Chk_Urgency: "普通" unless only
    // 加急 is ticked.
    QString remittanceKind() const;
    // A cheque hand-over from this voucher: `source`, the date boxes as typed and the amount control's
    // value (none while the amount box is empty); the window adds its parties.
    ChequeHandover chequeHandover(int source) const;

    // The value of a layout column of the open row, 0 for null.
    double layoutValue(const QString& column) const;
    // Writes one column of the open row and updates it; reports a refused write.
    bool storeLayoutValue(const QString& column, const QVariant& value);
    void reportDatabaseError(const QString& what, const QString& error) const;
    // The boxes laid over the preview as the paper form shows them: without a border (except those in
    // `framed`), the ones the entry fills (`mirrored`) on the highlighted-text colour and the typed ones
    // on the inactive window colour; a tick named in `mirrored` on the highlighted-text colour, the
    // other ticks and the labels on the picture. A control's own `ground` and `framed` come first.
    void styleFormBoxes(const QStringList& mirrored, const QStringList& framed = {});
    // The bank's name over the form (`Lbl_bank`): red, bold and centred.
    void styleBankCaption();

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // False, after saying why, while a box whose length is the form's (`ControlDef::lengthName`) holds more.
    bool boxesWithinLength();

    VoucherDesign m_design;
    // In the order they are built; each refers only to those before it.
    std::unique_ptr<VoucherControls> m_controls;
    std::unique_ptr<LayoutRow> m_row;
    std::unique_ptr<PositionAdjuster> m_adjuster;
    std::unique_ptr<AmountEntry> m_amount;
    std::unique_ptr<VoucherEntry> m_entry;
    std::unique_ptr<VoucherRecords> m_records;
    std::unique_ptr<VoucherPrinter> m_printer;
    bool m_printing = false; // a print of this window is running: the window refuses to close
};

} // namespace engine
