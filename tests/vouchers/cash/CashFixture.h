#pragma once

#include "app/ModulePubvar.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cash/FrmCash.h"
#include "vouchers/cash/Frm_PXCash.h"
#include "vouchers/cash/Frmgs_cash_store.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>
#include <span>

inline const QString kABC = QStringLiteral("中国农业银行");
inline const QString kICBC = QStringLiteral("中国工商银行");
inline const QString kFX = QStringLiteral("阜新银行");
inline const QString kDHL = engine::DotHorizontalLeft;
inline const QString kDVL = engine::DotVerticalLeft;
inline const QString kLC = engine::LaserVerticalCentre;
inline const QString kLL = engine::LaserVerticalLeft;
inline const QString kLR = engine::LaserVerticalRight;
inline const QString kIVR = engine::InkjetVerticalRight;

// An adjuster item of a slip: list text, the columns of its four boxes (empty: the box is hidden), the
// caption of the third box and the preview control its guide lines start from (empty: the whole slip).
struct AdjusterCase {
    const char* item;
    const char* up;
    const char* left;
    const char* between;
    const char* zs;
    const char* betweenCaption;
    const char* preview;
};

// A cash slip window over a temporary database, with scripted messages and a recording printer, its
// layout rows of `table` for `bank`; the window is opened by open(), as the tree opens it.
template <class Window> class CashSlipTest : public VoucherWindowTest<Window> {
  protected:
    CashSlipTest(QString table, QString bank) : m_table(std::move(table)), m_bank(std::move(bank)) {}
    void SetUp() override {
        pub().CurrentBank = m_bank;
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = this->printer.defaultName;
        fillUnitWords();
    }
    void open() { this->w = std::make_unique<Window>(); }

    QLineEdit* box(const char* name) const { return this->template find<QLineEdit>(name); }
    QString shown(const char* name) const { return shownText(this->template find<QWidget>(name)); }
    // Types into a box or a list's box as the user does (one change).
    void type(const char* name, const QString& t) const {
        QWidget* x = this->template find<QWidget>(name);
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
    double amountValue() const { return this->template find<ui::PostInput>("PostInput_Money")->value(); }
    QString symbol() const { return this->template find<ui::PostInput>("PostInput_Money")->symbol(); }

    LayoutRows rows() { return {this->tp, m_table, QStringLiteral("开户银行"), m_bank}; }
    double number(const QString& column, const QString& type = kDHL) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type = kDHL) {
        rows().set(column, v, type);
    }
    // Chooses each item in turn: its boxes show its columns of the open row (of `kDHL`), the lower rows
    // are shown as it needs them, its guide lines start at its preview control (on the window for the
    // whole slip), and the values then typed into its two boxes are stored at once.
    void expectEveryItem(std::span<const AdjusterCase> items) {
        const auto* form = static_cast<const engine::VoucherForm*>(this->w.get());
        const QWidget* picture = this->template find<QWidget>("Pic_Check");
        double v = 10;
        for (const AdjusterCase& k : items) {
            SCOPED_TRACE(k.item);
            const QString up = QString::fromUtf8(k.up), left = QString::fromUtf8(k.left);
            this->combo("Cmb_Position")->pick(QString::fromUtf8(k.item));
            EXPECT_EQ(shown("Txt_up").toDouble(), number(up));
            EXPECT_EQ(shown("Txt_Left").toDouble(), number(left));
            EXPECT_EQ(box("Txt_Between")->isVisibleTo(this->w.get()), *k.between != 0);
            EXPECT_EQ(box("Txt_Zs")->isVisibleTo(this->w.get()), *k.zs != 0);
            if (*k.between) {
                EXPECT_EQ(shown("Lbl_DownMoney"), QString::fromUtf8(k.betweenCaption));
                EXPECT_EQ(shown("Txt_Between").toDouble(), number(QString::fromUtf8(k.between)));
            }
            if (*k.zs) {
                EXPECT_EQ(shown("Lbl_Zs"), QStringLiteral("每行字数"));
                EXPECT_EQ(shown("Txt_Zs").toDouble(), number(QString::fromUtf8(k.zs)));
            }
            if (*k.preview) {
                EXPECT_EQ(form->previewGuideLines().corner,
                          this->template find<QWidget>(k.preview)->mapTo(picture, QPoint(0, 0)));
            } else {
                EXPECT_TRUE(form->windowGuideLines().drawn);
            }
            v += 1;
            type("Txt_up", QString::number(v));
            type("Txt_Left", QString::number(v + 0.5));
            EXPECT_EQ(number(up), v);
            EXPECT_EQ(number(left), v + 0.5);
        }
    }
    // One column of the last cashinfo row.
    QString recorded(const char* column) {
        return this->tp.scalar(QStringLiteral("select \"%1\" from cashinfo order by 序号 desc limit 1")
                                   .arg(QString::fromUtf8(column)));
    }

  private:
    QString m_table, m_bank;
};

// The cash deposit slip of the agricultural bank.
class CashTest : public CashSlipTest<FrmCash> {
  protected:
    CashTest() : CashSlipTest(QStringLiteral("Cash"), kABC) {}
};

// The cash deposit slip of the industrial and commercial bank.
class GsCashTest : public CashSlipTest<Frmgs_cash_store> {
  protected:
    GsCashTest() : CashSlipTest(QStringLiteral("gsCash"), kICBC) {}
};

// The cash payment slip with denomination counts of 阜新银行.
class PxCashTest : public CashSlipTest<Frm_PXCash> {
  protected:
    PxCashTest() : CashSlipTest(QStringLiteral("pxcash"), kFX) {}
};
