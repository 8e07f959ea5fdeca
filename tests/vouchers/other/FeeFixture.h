#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "engine/VoucherDesign.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline bool isTurned(const QString& type) {
    return type == engine::DotVerticalLeft || type == engine::InkjetVerticalRight;
}

// A window of the paying-unit family over a temporary database, opened as the tree opens it for its
// bank, with scripted messages and a recording printer.
template <class Window> class PayingUnitTest : public VoucherWindowTest<Window> {
  protected:
    PayingUnitTest(QString bank, QString table) : m_bank(std::move(bank)), m_table(std::move(table)) {}

    void SetUp() override {
        pub().CurrentBank = m_bank;
        pub().PrinterName = this->printer.defaultName;
        fillUnitWords();
    }
    void open() { this->w = std::make_unique<Window>(); }

    QString shown(const char* name) const { return shownText(this->template find<QWidget>(name)); }
    // Types into a box, an area or a list's box as the user does (one change).
    void type(const char* name, const QString& t) const { type(u(name), t); }
    void type(const QString& name, const QString& t) const {
        QWidget* x = this->w->control(name);
        if (auto* e = qobject_cast<QLineEdit*>(x))
            e->setText(t);
        else if (auto* c = qobject_cast<ui::ComboBox*>(x))
            c->setText(t);
        else if (auto* a = qobject_cast<QPlainTextEdit*>(x))
            a->setPlainText(t);
        else
            ADD_FAILURE() << "cannot type into " << name.toStdString();
    }
    void choose(const QString& item) const { this->combo("Cmb_Position")->pick(item); }

    LayoutRows rows() { return {this->tp, m_table, u("开户银行"), m_bank}; }
    double number(const QString& column, const QString& type = engine::DotHorizontalLeft) {
        return rows().number(column, type);
    }
    void setColumn(const QString& column, const QVariant& v,
                   const QString& type = engine::DotHorizontalLeft) {
        rows().set(column, v, type);
    }

    const QString m_bank, m_table;
};
