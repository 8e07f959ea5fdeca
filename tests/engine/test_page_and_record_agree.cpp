// What the page prints and what the history keeps are one voucher, whatever box on the picture the
// cashier types into: the figures that repeat the typed amount on the picture take no typing of their
// own, and a party's account picked after its name was edited on the picture prints beside the name it
// was looked up by where the window's party side says so.
#include "app/ModulePubvar.h"
#include "engine/PrintedTwice.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class PageAndRecord : public EveryWindowPrinting {
  protected:
    QString lastStored(const engine::VoucherDesign& d, const QString& column) {
        return prog.scalar(
            u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(column, d.history.table));
    }
    // The history column that keeps the typed amount; empty where none does.
    static QString amountColumn(const engine::VoucherDesign& d) {
        for (const engine::RecordColumn& c : d.history.columns)
            if (c.source == engine::ValueSource::AmountText || c.source == engine::ValueSource::TypedAmountOr)
                return c.column;
        return {};
    }
};

// 中國信托銀行's cheque printed its figures from the box on the picture, which took typing: 10000.00 typed
// there printed while the history kept the entry's 1234.5. A box that shows the amount as typed takes no
// typing, paste, drop or commit of its own, and prints the amount the history keeps.
TEST_F(PageAndRecord, TheFiguresOfTheTypedAmountTakeNoTypingOfTheirOwn) {
    FakeInputMethod ime;
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::AmountDesign& a = w->design().amount;
        auto* copy = w->ctl<QLineEdit>(a.typedCopyTarget);
        if (!copy)
            continue;
        SCOPED_TRACE(c.window.toStdString());
        windows << c.window;
        const QString amount = w->textOf(a.typedBox);
        ASSERT_EQ(copy->text(), amount);
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(copy, u"10000.00"_s);
        EXPECT_EQ(copy->text(), amount) << "typed";
        pasteOver(copy, u"10000.00"_s);
        EXPECT_EQ(copy->text(), amount) << "pasted";
        ime.choose(u"10000.00"_s);
        EXPECT_EQ(copy->text(), amount) << "committed";
        dropText(copy, u"10000.00"_s);
        QApplication::processEvents();
        EXPECT_EQ(copy->text(), amount) << "dropped";
        msgs.clear();
        ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
        bool printed = false;
        for (const auto& t : printer.lastJob().texts) {
            EXPECT_FALSE(t.text.contains(u"10000"_s)) << t.text.toStdString();
            printed = printed || t.text == amount;
        }
        EXPECT_TRUE(printed) << "the figures " << amount.toStdString();
        if (const QString column = amountColumn(w->design()); !column.isEmpty()) {
            EXPECT_EQ(lastStored(w->design(), column).toDouble(), amount.toDouble());
        }
    }
    EXPECT_TRUE(windows.contains(u"FrmForeign"_s));
}

// 现金存款凭条 (中国工商银行): a name edited on the slip after the pick printed with the account another
// party's name was looked up by. There a pick of an account puts the name list's text back on the slip;
// every other window keeps the name box as it is, and prints what it shows.
TEST_F(PageAndRecord, AnAccountPickPutsTheNameBackWhereTheWindowSaysSo) {
    prog.exec(
        u"INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('庚方单位', '6222777', '庚行')"_s);
    QStringList puttingBack;
    for (const QString& name : registeredWindows()) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, everywindow::bankOf(name));
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        w->show();
        for (const engine::PartySide& p : w->design().parties) {
            auto* names = w->ctl<ui::ComboBox>(p.nameList);
            auto* accounts = w->ctl<ui::ComboBox>(p.accountList);
            QWidget* nameBox = w->control(p.nameBox);
            if (!names || !accounts || !nameBox || names->findText(u"庚方单位"_s) < 0)
                continue;
            SCOPED_TRACE(p.nameList.toStdString());
            names->pick(u"庚方单位"_s);
            ASSERT_EQ(shownText(nameBox), u"庚方单位"_s);
            ASSERT_GE(accounts->findText(u"6222777"_s), 0);
            typeInto(nameBox, u"辛方单位"_s);
            accounts->pick(u"6222777"_s);
            EXPECT_EQ(shownText(w->control(p.accountBox)), u"6222777"_s);
            EXPECT_EQ(shownText(nameBox), p.accountPickFillsName ? u"庚方单位"_s : u"辛方单位"_s);
            if (p.accountPickFillsName)
                puttingBack << name;
        }
        msgs.clear();
        if (!w->printVoucher())
            continue; // a window that needs more than its parties to print (an amount, a date)
        for (const engine::PartySide& p : w->design().parties)
            if (const QString shown = w->textOf(p.nameBox); !shown.isEmpty()) {
                EXPECT_TRUE(printer.find(shown)) << p.nameBox.toStdString();
            }
    }
    EXPECT_EQ(puttingBack, QStringList{u"Frmgs_cash_store"_s});
}

// 业务委托书 kept " 12" in ProxyInfo.金额 with the blank that the page, printing the amount's cells and
// capitals, leaves out. The history keeps the typed amount as its figures say it (12.50 stays 12.50), the
// blanks around them left out, in every window that keeps the amount as typed.
TEST_F(PageAndRecord, TheAmountKeptAsTypedLeavesOutTheBlanksAroundIt) {
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const auto kept = std::find_if(
            d.history.columns.begin(), d.history.columns.end(),
            [](const engine::RecordColumn& r) { return r.source == engine::ValueSource::TypedAmountOr; });
        if (kept == d.history.columns.end())
            return;
        windows << c.window;
        for (const char* typed : {" 12", "12.50 "}) {
            everywindow::fillBox(&w, d.amount.typedBox, QString::fromUtf8(typed));
            msgs.clear();
            ASSERT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(lastStored(d, kept->column), QString::fromUtf8(typed).trimmed());
        }
    });
    EXPECT_TRUE(windows.contains(u"Frmproxy"_s)) << windows.join(u' ').toStdString();
}

namespace {

// Whether a history column keeps a party's name, account, bank or place, or a purpose.
bool keepsAPartyOrPurpose(const QString& column) {
    for (const char* end : {"全称", "户名", "收款人", "缴款人", "帐号", "账号", "银行", "行名称", "开户行",
                            "地点", "省", "市", "地址", "用途"})
        if (column.endsWith(QString::fromUtf8(end)))
            return true;
    return false;
}

// The boxes whose text reaches `box` through what the design copies, and the box itself.
QSet<QString> reaching(const engine::VoucherDesign& d, const QString& box) {
    QSet<QString> from{box};
    const QList<QPair<QString, QString>> copies = engine::copiedTexts(d);
    for (qsizetype before = -1; before != from.size();) {
        before = from.size();
        for (const auto& [source, target] : copies)
            if (from.contains(target))
                from << source;
    }
    return from;
}

// Her Space at the end of what a box or list shows.
void typeSpaceAtEnd(QWidget* box) {
    if (auto* list = qobject_cast<QComboBox*>(box))
        box = list->lineEdit();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End,
                    qobject_cast<QPlainTextEdit*>(box) ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClick(box, Qt::Key_Space);
}

} // namespace

// 现金支票: 甲方公司 typed with a Space after it printed with an invisible blank, and checkinfo kept
// 「甲方公司 」 as 票面收款人 and 存根收款人, so the query by payee counted one payee twice. In every window
// with a history, the names, accounts, banks, places and purposes she types with a blank at their end print
// and are kept exactly as without it; a remark keeps what she typed.
TEST_F(PageAndRecord, ANameTypedWithABlankAtItsEndPrintsAndIsKeptWithoutIt) {
    QStringList untyped;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        if (d.history.table.isEmpty())
            return;
        QSet<QString> kept;
        for (const engine::RecordColumn& r : d.history.columns)
            if (r.source == engine::ValueSource::Controls && keepsAPartyOrPurpose(r.column))
                for (const QString& box : r.controls)
                    kept.unite(reaching(d, box));
        QStringList typed;
        for (const auto& [box, text] : c.fill)
            if (kept.contains(box))
                typed << box;
        if (typed.isEmpty()) {
            untyped << c.window;
            return;
        }
        msgs.clear();
        ASSERT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
        const QString row = EveryWindowPrinting::lastStored(d);
        const QStringList page = lastPage();
        for (const QString& box : typed) {
            typeSpaceAtEnd(w.control(box));
            ASSERT_TRUE(shownText(w.control(box)).endsWith(u' ')) << box.toStdString();
        }
        msgs.clear();
        ASSERT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(EveryWindowPrinting::lastStored(d), row) << typed.join(u' ').toStdString();
        EXPECT_EQ(lastPage(), page) << typed.join(u' ').toStdString();
    });
    EXPECT_EQ(untyped, QStringList{});
    inWindow(u"FrmReckoning"_s, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        everywindow::fillBox(&w, u"Txt_backup"_s, u"补记"_s);
        typeSpaceAtEnd(w.control(u"Txt_backup"_s));
        msgs.clear();
        ASSERT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(lastStored(w.design(), u"备注"_s), u"补记 "_s);
    });
}

// In 业务委托书 an Enter in a box of several lines showed a second line that the page and the history row
// joined to the first. No text area of a window whose page and record join the lines takes a line break
// from Enter: the area shows one text wrapped at its width, as the page prints it, and the row keeps it.
TEST_F(PageAndRecord, EnterStartsNoLineThePageAndTheRowWouldJoin) {
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        for (QPlainTextEdit* area : w.findChildren<QPlainTextEdit*>()) {
            if (area->isReadOnly() || !area->isVisibleTo(&w))
                continue;
            const QString before = area->toPlainText();
            area->setFocus();
            QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(area, Qt::Key_Return);
            QTest::keyClick(area, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
            EXPECT_EQ(area->toPlainText(), before) << area->objectName().toStdString();
        }
    });
    inWindow(u"Frmproxy"_s, [&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        auto* purpose = w.ctl<QPlainTextEdit>(u"Lbl_Purpose"_s);
        ASSERT_TRUE(purpose);
        purpose->setFocus();
        QTest::keyClick(purpose, Qt::Key_End, Qt::ControlModifier);
        typeKeys(purpose, u"甲\n乙"_s);
        ASSERT_EQ(purpose->toPlainText(), u"货款甲乙"_s);
        msgs.clear();
        ASSERT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
        EXPECT_TRUE(printer.find(u"货款甲乙"_s));
        EXPECT_EQ(lastStored(w.design(), u"用途"_s), u"货款甲乙"_s);
    });
}

} // namespace
