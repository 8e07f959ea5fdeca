/*
 * Lets tests of different agricultural bank windows share one set of helpers: the window is the
 * template parameter and the layout table a constructor argument. SetUp fills the shared pub()
 * state but opens nothing, so a test can first change or mark layout rows and then call open().
 * The row helpers reach the table through a LayoutRows built anew on each call and fixed to this
 * bank.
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
#include "vouchers/entrustment/FrmAgriProxy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// A settlement application of the agricultural bank over a temporary database, with scripted messages
// and a recording printer, on that bank's own rows of its layout table.
template <class Window> class AgriWindowTest : public VoucherWindowTest<Window> {
  protected:
    explicit AgriWindowTest(QString table) : table(std::move(table)) {}

    const QString bank = u("中国农业银行");
    const QString table;

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    // Kept apart from SetUp so that rows edited beforehand are in place when the window is
    // constructed.
    void open() { this->w = std::make_unique<Window>(); }

    void setText(const char* name, const QString& t) { this->w->setTextOf(u(name), t); }
    void choose(const char* list, const char* entry) { this->combo(list)->pick(u(entry)); }
    // The base class depends on Window, so the member template needs both this-> and the template
    // keyword to parse.
    QLineEdit* box(const char* name) { return this->template find<QLineEdit>(name); }

    LayoutRows rows() { return {this->tp, table, u("开户银行"), bank}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }
    QString markedType() { return rows().markedType(); }
    void markOnly(const QString& type) { rows().markOnly(type); }
};

// The settlement application on the bank's own rows of Proxy.
class AgriProxyTest : public AgriWindowTest<FrmAgriProxy> {
  protected:
    AgriProxyTest() : AgriWindowTest(u("Proxy")) {}
};
