#pragma once

#include "app/ModulePubvar.h"
#include "engine/VoucherDesign.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/other/social_security.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

inline const QString kForm = QStringLiteral("社保资金审批单");
inline const QString kDHL = engine::DotHorizontalLeft;
inline const QString kDVL = engine::DotVerticalLeft;
inline const QString kLC = engine::LaserVerticalCentre;
inline const QString kLL = engine::LaserVerticalLeft;
inline const QString kLR = engine::LaserVerticalRight;
inline const QString kIVR = engine::InkjetVerticalRight;

// The approval form over a temporary database, opened as the tree opens it (CurrentBank its own name),
// with scripted messages and a recording printer.
class ApprovalTest : public VoucherWindowTest<social_security> {
  protected:
    void SetUp() override {
        pub().CurrentBank = kForm;
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
    }
    void open() { w = std::make_unique<social_security>(); }

    QString shown(const char* name) const { return shownText(find<QWidget>(name)); }
    // Types into a box, an area or a list's box as the user does (one change).
    void type(const char* name, const QString& t) const {
        QWidget* x = find<QWidget>(name);
        if (auto* e = qobject_cast<QLineEdit*>(x))
            e->setText(t);
        else if (auto* c = qobject_cast<ui::ComboBox*>(x))
            c->setText(t);
        else if (auto* a = qobject_cast<QPlainTextEdit*>(x))
            a->setPlainText(t);
        else
            ADD_FAILURE() << "cannot type into " << name;
        afterEvents(); // a refusal is told once the typing is over
    }
    void choose(const char* item) const { combo("Cmb_Position")->pick(QString::fromUtf8(item)); }

    LayoutRows rows() { return {tp, QStringLiteral("social_security"), QStringLiteral("开户银行"), kForm}; }
    double number(const char* column, const QString& type = kDHL) {
        return rows().number(QString::fromUtf8(column), type);
    }
    void setColumn(const char* column, const QVariant& v, const QString& type = kDHL) {
        rows().set(QString::fromUtf8(column), v, type);
    }
};
