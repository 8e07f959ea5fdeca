#pragma once

#include "app/ModulePubvar.h"
#include "engine/VoucherDesign.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <span>

// The printer types in list order: DHL, DVL, LC, LL, LR, IVR.
inline const QString kSlipTypes[6] = {engine::DotHorizontalLeft,   engine::DotVerticalLeft,
                                      engine::LaserVerticalCentre, engine::LaserVerticalLeft,
                                      engine::LaserVerticalRight,  engine::InkjetVerticalRight};

// A default layout column of a slip, one value per printer type in list order.
struct SlipDefault {
    const char* column;
    double v[6];
};

// A printed text as the spooler receives it: device place and font.
struct DeviceText {
    const char* text;
    int x, y;
};

// A cash slip window of another bank over a temporary database, with scripted messages and a recording
// printer; `bank` is the tree's bank and `table` the window's layout table.
template <class Window> class BankCashTest : public VoucherWindowTest<Window> {
  protected:
    QString bank, table;

    void useBank(const QString& b, const QString& t) {
        bank = b;
        table = t;
        pub().CurrentBank = b;
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = this->printer.defaultName;
        fillUnitWords();
    }
    void open() { this->w = std::make_unique<Window>(); }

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
    void pickItem(const char* item) const { this->combo("Cmb_Position")->pick(QString::fromUtf8(item)); }
    double amountValue() const { return this->template find<ui::PostInput>("PostInput_Money")->value(); }

    LayoutRows rows(const QString& key = {}) {
        return {this->tp, table, QStringLiteral("开户银行"), key.isEmpty() ? bank : key};
    }
    double number(const char* column, const QString& type = engine::DotHorizontalLeft) {
        return rows().number(QString::fromUtf8(column), type);
    }
    // Every seeded row of the bank holds the window's default set of its printer type.
    void expectDefaults(const QString& key, std::span<const SlipDefault> defaults) {
        for (int t = 0; t < 6; ++t)
            for (const SlipDefault& d : defaults)
                EXPECT_DOUBLE_EQ(rows(key).number(QString::fromUtf8(d.column), kSlipTypes[t]), d.v[t])
                    << key.toStdString() << " " << d.column << " " << kSlipTypes[t].toStdString();
    }
    // The last job printed exactly these texts at these device places, in this order.
    void expectDevicePage(std::initializer_list<DeviceText> texts) {
        const auto& job = this->printer.lastJob();
        ASSERT_TRUE(job.ended);
        ASSERT_EQ(job.texts.size(), qsizetype(texts.size()));
        int i = 0;
        for (const DeviceText& e : texts) {
            SCOPED_TRACE(std::to_string(i) + " " + e.text);
            EXPECT_EQ(job.texts[i].text, QString::fromUtf8(e.text));
            EXPECT_EQ(job.texts[i].x, e.x);
            EXPECT_EQ(job.texts[i].y, e.y);
            ++i;
        }
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
    }
    void print(ui::Answer answer = ui::Answer::Cancel) {
        this->msgs.answers = {answer};
        this->click("Img_Print");
    }
};
