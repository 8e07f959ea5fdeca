// A line break typed into a box of several lines never reaches the paper: in every voucher window, each
// such box on the voucher gets two lines and the page is printed; no text drawn holds a line break, the
// box's text lands joined, and the history row keeps it joined too. A party saved from such boxes is
// stored without the break.

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/db/Recordset.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

bool hasLineBreak(const QString& text) {
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace

TEST(LineBreaks, ATypedLineBreakNeverReachesThePaper) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentUser = u"admin"_s;
    pub().PrinterName = printer.defaultName;
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Ok; // keep the record; print what runs off the paper too
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = treeBankOf(name, u"中国农业银行"_s);
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w || !w->hasLayoutRow())
            continue;
        const QList<QPlainTextEdit*> areas = w->control(w->design().preview)->findChildren<QPlainTextEdit*>();
        if (areas.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        ++windows;
        // (A number's area takes no line break, nor any text that is no number; the capitals print only
        // while they say the amount: they are the amount's, broken before their last character.)
        const engine::AmountDesign& amount = w->design().amount;
        if (auto* typed = w->ctl<QLineEdit>(amount.typedBox))
            typed->setText(u"12"_s);
        const QString capitals = w->textOf(amount.capitalsTarget);
        for (QPlainTextEdit* a : areas)
            if (a->objectName() == amount.capitalsTarget && !capitals.isEmpty())
                a->setPlainText(capitals.chopped(1) + u'\n' + capitals.back());
            else if (!dynamic_cast<ui::NumberBox*>(ui::BoxKind::of(a)))
                a->setPlainText(u"甲\n乙"_s);
        const qsizetype jobs = printer.jobs.size();
        EXPECT_TRUE(w->printVoucher()) << msgs.last().toStdString();
        ASSERT_EQ(printer.jobs.size(), jobs + 1);
        bool joined = false;
        for (const auto& t : printer.lastJob().texts) {
            EXPECT_FALSE(hasLineBreak(t.text)) << t.text.toStdString();
            joined =
                joined || t.text.contains(u"甲乙"_s) || (!capitals.isEmpty() && t.text.contains(capitals));
        }
        EXPECT_TRUE(joined);
        const QString history = w->design().history.table;
        if (history.isEmpty())
            continue;
        auto row = runSql(u"SELECT * FROM \"%1\" ORDER BY rowid DESC LIMIT 1"_s.arg(history));
        ASSERT_TRUE(row && !row->isEOF()) << history.toStdString();
        for (const QString& column : row->fields())
            EXPECT_FALSE(hasLineBreak(row->text(column))) << column.toStdString();
    }
    EXPECT_GT(windows, 30);
}

TEST(LineBreaks, APartySavedFromBoxesOfSeveralLinesIsStoredWithoutTheBreak) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentUser = u"admin"_s;
    pub().CurrentBank = u"中国工商银行"_s;
    std::unique_ptr<QDialog> w(createWindow(u"Frmproxy"_s));
    ASSERT_TRUE(w);
    const auto box = [&](const char* name) { return w->findChild<QWidget*>(QString::fromUtf8(name)); };
    ASSERT_TRUE(typeInto(box("Txt_RemitterFullName"), u"甲方\n单位"_s));
    ASSERT_TRUE(typeInto(box("Txt_RemitterBank"), u"工行\n某支行"_s));
    ASSERT_TRUE(typeInto(box("Txt_county1"), u"某\n县"_s));
    w->findChild<QAbstractButton*>(u"Cmd_Payee"_s)->click();
    EXPECT_EQ(msgs.last(), u"数据保存成功！"_s);
    EXPECT_EQ(prog.count(u"payee"_s,
                         u"收款人全称 = '甲方单位' AND 收款人开户银行 = '工行某支行' AND 地址 = '某县'"_s),
              1);
    EXPECT_EQ(w->findChild<ui::ComboBox*>(u"Cmb_RemitterFullName"_s)->findText(u"甲方单位"_s), 0);
}
