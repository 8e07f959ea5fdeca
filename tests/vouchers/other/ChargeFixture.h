/*
 * Prepares the program-wide state that the charge window starts from and gives tests short calls
 * to drive the window and its layout rows. SetUp leaves the window unbuilt, so a test can first
 * change rows through setColumn or markOnly and then call open. The helpers that reach controls
 * need that call first.
 */
#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/other/FrmgsCharge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

// The fee voucher over a temporary database, with scripted messages and a recording printer; the tree
// opens it for 中国工商银行 only.
class ChargeTest : public VoucherWindowTest<FrmgsCharge> {
  protected:
    // Serves both as CurrentBank and as the key of rows(), so the window and the row helpers
    // address the same bank.
    const QString bank = u("中国工商银行");

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    // A second call replaces the window, so one test can reopen it after changing rows.
    void open() { w = std::make_unique<FrmgsCharge>(); }

    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    void choose(const char* list, const char* entry) { combo(list)->pick(u(entry)); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }

    // Built anew on each call from the fixture's database, table name and bank, so no LayoutRows
    // is kept between calls.
    LayoutRows rows() { return {tp, u("charge"), u("开户银行"), bank}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }
    QString markedType() { return rows().markedType(); }
    void markOnly(const QString& type) { rows().markOnly(type); }
};
