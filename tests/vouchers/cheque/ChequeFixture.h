/*
 * Gives the cheque window tests their common ground. SetUp() puts bank, user and printer name into
 * the program-wide state, open() then builds the window, and the short helpers read or change
 * layout rows of that bank in the temporary database. Rows that the window should find at load
 * have to be written before open().
 */
#pragma once

#include "app/ModulePubvar.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cheque/FrmCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

// A cash cheque window over a temporary database, with scripted messages and a recording printer.
class ChequeTest : public VoucherWindowTest<FrmCheck> {
  protected:
    const QString bank = QStringLiteral("中国工商银行");

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = QStringLiteral("Recording Printer");
        fillUnitWords();
    }
    // Kept out of SetUp() so that a test can still change lists or layout rows that the window
    // reads while it loads.
    void open() { w = std::make_unique<FrmCheck>(); }

    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }

    // A value of the layout row of this bank and printer type.
    LayoutRows rows() {
        // Table, key column and bank are fixed here; the printer type, the other half of the key,
        // comes from each caller.
        return {tp, QStringLiteral("checkformat"), QStringLiteral("开户银行和支票类型"), bank};
    }
    QString column(const QString& col, const QString& type = QStringLiteral("针式打印机_横向靠左进纸")) {
        return rows().text(col, type);
    }
    double number(const QString& col, const QString& type = QStringLiteral("针式打印机_横向靠左进纸")) {
        return rows().number(col, type);
    }
    QString markedType() { return rows().markedType(); }
    void setColumn(const QString& col, const QVariant& v,
                   const QString& type = QStringLiteral("针式打印机_横向靠左进纸")) {
        rows().set(col, v, type);
    }
    void markOnly(const QString& type) { rows().markOnly(type); }
};
