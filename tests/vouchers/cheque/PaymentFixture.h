/*
 * Gives the payment voucher tests a bank, a user and a printer name before open() builds the
 * window, and helpers for its layout rows and payees. The layout helpers work on checkformat_jh,
 * with the printer type defaulting to the same one as in the cheque tests.
 */
#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "engine/Handover.h"
#include "platform/ui/PostInput.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cheque/Frmcheck_js.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

// A real-time payment voucher over a temporary database, with scripted messages and a recording printer.
class PaymentTest : public VoucherWindowTest<Frmcheck_js> {
  protected:
    const QString bank = QStringLiteral("中国建设银行");

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = QStringLiteral("Recording Printer");
        fillUnitWords();
    }
    void TearDown() override {
        // The window goes first, then the hand-over is ended. The hand-over lives outside the
        // fixture, so one left pending could otherwise reach the next test.
        w.reset();
        engine::endHandover();
    }
    void open() { w = std::make_unique<Frmcheck_js>(); }

    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    ui::PostInput* amountControl() const { return find<ui::PostInput>("PostInput_Money"); }

    LayoutRows rows() {
        return {tp, QStringLiteral("checkformat_jh"), QStringLiteral("开户银行和支票类型"), bank};
    }
    double number(const QString& col, const QString& type = QStringLiteral("针式打印机_横向靠左进纸")) {
        return rows().number(col, type);
    }
    void setColumn(const QString& col, const QVariant& v,
                   const QString& type = QStringLiteral("针式打印机_横向靠左进纸")) {
        rows().set(col, v, type);
    }
    // QVariant lets a test store null as well as empty text, and bound values need no quoting.
    void addPayee(const QVariant& name, const QVariant& account, const QVariant& bankName) {
        tp.exec(QStringLiteral("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)"),
                {name, account, bankName});
    }
};
