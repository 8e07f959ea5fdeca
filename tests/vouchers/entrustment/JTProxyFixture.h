/*
 * Prepares the shared pub() state for the communications bank and gives tests short ways to fill
 * the window, edit its layout rows and read back what was stored. SetUp leaves the window closed,
 * so tests arrange the rows first and call open() afterwards.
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
#include "vouchers/entrustment/Frm_JT_Proxy.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

// The communications bank's settlement application over a temporary database, with scripted messages
// and a recording printer, on that bank's own rows of Proxy.
class JTProxyTest : public VoucherWindowTest<Frm_JT_Proxy> {
  protected:
    const QString bank = u("交通银行");

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    // Assigning over an open window constructs the new one before destroying the old. Tests that
    // open several in turn call w.reset() in between.
    void open() { w = std::make_unique<Frm_JT_Proxy>(); }

    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    void choose(const char* list, const char* entry) { combo(list)->pick(u(entry)); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }

    LayoutRows rows() { return {tp, u("Proxy"), u("开户银行"), bank}; }
    double number(const char* column, const QString& type) { return rows().number(u(column), type); }
    void setColumn(const char* column, const QVariant& v, const QString& type) {
        rows().set(u(column), v, type);
    }
    QString markedType() { return rows().markedType(); }
    void markOnly(const QString& type) { rows().markOnly(type); }
    // Sorting by 序号 downwards puts the newest record first. The column name is spliced into the
    // SQL as a quoted identifier, since identifiers cannot be bound as parameters.
    QString lastRecord(const char* column) {
        return tp.scalar(u("SELECT \"%1\" FROM ProxyInfo ORDER BY 序号 DESC").arg(u(column)));
    }
};
