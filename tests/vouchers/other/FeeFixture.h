#pragma once

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "engine/VoucherDesign.h"
#include "platform/print/RecordingPrinter.h"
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
        afterEvents(); // a refusal is told once the typing is over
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

    using Columns = QList<QPair<QString, double>>;

    // On the row of `type` with every column changed: a cancelled restore writes nothing, a confirmed one
    // writes exactly `defaults` and leaves the row's type and mark alone.
    void expectRestoreWrites(const Columns& defaults, const QString& type) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        for (const auto& [column, value] : defaults)
            setColumn(column, 333, type);
        open();
        this->msgs.answers = {ui::Answer::Cancel};
        this->click("Cmd_Hui");
        EXPECT_EQ(this->msgs.last(), u("是否恢复") + type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(defaults.first().first, type), 333);
        this->msgs.answers = {ui::Answer::Ok};
        this->click("Cmd_Hui");
        for (const auto& [column, value] : defaults)
            EXPECT_DOUBLE_EQ(number(column, type), value) << column.toStdString();
        EXPECT_EQ(rows().markedType(), type);
        EXPECT_EQ(rows().text(u("打印机类型"), type), type);
    }

    // With every column holding its own value, each item of the list after the lock shows its top and
    // left columns (the date parts the shared top), and only `textItem` shows the size and count rows,
    // loaded from its columns. Choosing writes nothing.
    void expectEveryItemShowsItsColumns(const Columns& columns, qsizetype itemCount,
                                        const QString& textItem = {}) {
        for (int i = 0; i < columns.size(); ++i)
            setColumn(columns[i].first, i + 1);
        open();
        const QStringList items = entries(this->combo("Cmb_Position"));
        ASSERT_EQ(items.size(), itemCount);
        EXPECT_EQ(items.first(), u("锁定位置调整器"));
        const auto value = [&](const QString& column) { return QString::number(number(column)); };
        for (const QString& item : items.mid(1)) {
            SCOPED_TRACE(item.toStdString());
            choose(item);
            EXPECT_EQ(this->w->positionItem(), item);
            const bool date = item == u("年") || item == u("月") || item == u("日");
            const QString prefix = item == u("整体位置调整") ? u("整体") : item;
            EXPECT_EQ(shown("Txt_up"), value(date ? u("日期与上") : prefix + u("与上")));
            EXPECT_EQ(shown("Txt_Left"), value(prefix + u("与左")));
            const bool text = item == textItem;
            EXPECT_EQ(this->template find<QWidget>("Txt_Between")->isVisibleTo(this->w.get()), text);
            EXPECT_EQ(this->template find<QWidget>("Txt_Zs")->isVisibleTo(this->w.get()), text);
            if (text) {
                EXPECT_EQ(shown("Lbl_DownMoney"), u("字体大小"));
                EXPECT_EQ(shown("Lbl_Zs"), u("每行字数"));
                EXPECT_EQ(shown("Txt_Between"), value(item + u("字体大小")));
                EXPECT_EQ(shown("Txt_Zs"), value(item + u("每行字数")));
            }
        }
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_DOUBLE_EQ(number(columns[i].first), i + 1);
        EXPECT_TRUE(this->msgs.shown.isEmpty());
    }

    const QString m_bank, m_table;
};
