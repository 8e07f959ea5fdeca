#pragma once

#include "engine/VoucherForm.h"

// The wire-transfer voucher (电汇凭证) of every bank: remitter and payee from the stored parties, the
// amount in capitals from the typed text, the payment code printed character by character, and the
// record kept in TelCredenceInfo.
class FrmTeleCredence : public engine::VoucherForm {
  public:
    explicit FrmTeleCredence(QWidget* parent = nullptr);
    static const engine::VoucherDesign& teleDesign();

    // Print items of the wire vouchers: one at its prefix's place; a text in its own size split in two
    // lines.
    static engine::PrintItem printedAt(engine::PrintKind kind, const char* source, const QString& prefix,
                                       const QStringList& gates = {});
    static engine::PrintItem printedTwoLines(const char* source, const char* prefix, int weight = 0);

    // The entry captions renamed as the bank's other wire forms name them (Label2 for 汇款人全称, Label1
    // for 收款人全称, ...), found by their captions.
    static void renameEntryLabels(QList<engine::ControlDef>& controls);

  protected:
    // A window of the same voucher family on its own design; `mirrored` are the boxes on the picture
    // that the entry fills (they stand on the highlighted-text colour).
    FrmTeleCredence(const engine::VoucherDesign& design, const QStringList& mirrored, QWidget* parent);

    void loadEntries() override;
    QString recordValue(const engine::RecordColumn& column) const override;
    bool beforePrint() override;
};
