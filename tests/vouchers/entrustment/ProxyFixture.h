#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/entrustment/Frmproxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

// The entrustment letter over a temporary database, with scripted messages and a recording printer.
// Its layout rows are always those of 中国工商银行, whichever bank opened it.
class ProxyTest : public VoucherWindowTest<Frmproxy> {
  protected:
    const QString rowsBank = u("中国工商银行");

    void SetUp() override {
        pub().CurrentBank = rowsBank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    void open(const QString& bank = u("中国工商银行")) {
        pub().CurrentBank = bank;
        w = std::make_unique<Frmproxy>();
    }

    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    void choose(const char* list, const char* entry) { combo(list)->pick(u(entry)); }

    // A value of the 中国工商银行 row of a printer type.
    LayoutRows rows() { return {tp, u("Proxy"), u("开户银行"), rowsBank}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }
    QString markedType() { return rows().markedType(); }
    void markOnly(const QString& type) { rows().markOnly(type); }
};
