// A fast cashier fills a voucher with the keyboard alone: the window opens with the cursor in the first
// box, the texts are typed row by row with Tab between them, a stored party is picked from its list with
// the arrow key, then what is typed only on the form, and one more Tab after it reaches the print button
// and Space prints. Everything typed or picked is on the paper at its item.

#include "app/ModulePubvar.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/HostileText.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// One Tab stop: the control the cursor stands in, the arrow-down presses that pick an entry of its
// list, the text pasted there with Ctrl+V and the text typed then (none: the cashier passes it with Tab).
struct Stop {
    QString control;
    int downs = 0;
    QString typed{};
    QString pasted{};
};

struct KeyboardCase {
    QString window;
    QList<Stop> stops;
    QStringList printed; // texts that must stand on the paper at their items (typed, picked or capitals)
};

// The two parties of a remittance, as most entry frames take them row by row, and what they print.
const QList<Stop> parties{{u"Cmb_RemitterFullName"_s, 0, u"丙方公司"_s},
                          {u"Cmb_RemitterAccount"_s, 0, u"6222001"_s},
                          {u"Cmb_CheckTakerFullName"_s, 0, u"乙方公司"_s},
                          {u"Cmb_CheckTakerAccount"_s, 0, u"6222002"_s}};
const QStringList partyTexts{u"丙方公司"_s, u"6222001"_s, u"乙方公司"_s, u"6222002"_s};

const QList<KeyboardCase>& keyboardCases() {
    static const QList<KeyboardCase> c{
        {u"FrmCheck"_s,
         {{u"Cmb_Payee"_s, 0, u"戊方单位"_s},
          {u"Cmb_Purpose"_s, 0, u"备用金"_s},
          {u"Txt_Money"_s, 0, u"1234.5"_s},
          {u"Cmb_BankName"_s},
          {u"Cmb_Remitter"_s}},
         {u"戊方单位"_s, u"备用金"_s, u"壹仟贰佰叁拾肆元伍角整"_s}},
        // The stored party picked with the arrow key brings its account and its bank.
        {u"FrmReckon_wuhan"_s,
         QList<Stop>{{u"Cmb_RemitterFullName"_s, 1}, {u"Cmb_RemitterAccount"_s}} + parties.mid(2) +
             QList<Stop>{{u"Txt_Money"_s, 0, u"1234.50"_s},
                         {u"Cmb_BillClass"_s, 1},
                         {u"Txt_code_in"_s, 0, u"20240305"_s}},
         QStringList{u"甲方公司"_s, u"6222001"_s, u"工行北京分行"_s} + partyTexts.mid(2)},
        // 支付密码 stands on the first row, beside the applicant's name. A date pasted that is no date is
        // refused, and the date typed then is the one printed.
        {u"Frm_JT_Proxy"_s,
         parties.mid(0, 1) + QList<Stop>{{u"Text1"_s, 0, u"123456"_s}} + parties.mid(1) +
             QList<Stop>{{u"Cmb_Purpose"_s, 0, u"货款"_s},
                         {u"DTPicker1"_s, 0, u"2026-11-05"_s, u"2026/2/30"_s},
                         {u"Txt_Money"_s, 0, u"1234.5"_s}},
         partyTexts + QStringList{u"123456"_s, u"货款"_s, u"2026"_s, u"11"_s, u"05"_s}},
        // A date copied from a spreadsheet's cell, its line end with it.
        {u"FrmTeleCredence"_s,
         parties + QList<Stop>{{u"Txt_Money"_s, 0, u"1234.5"_s},
                               {u"Cmb_Purpose"_s, 0, u"货款"_s},
                               {u"DTPicker1"_s, 0, {}, u"2026-10-01\n"_s}},
         partyTexts + QStringList{u"货款"_s, u"壹仟贰佰叁拾肆元伍角整"_s, u"2026"_s, u"10"_s, u"01"_s}},
        {u"FrmgsCharge"_s,
         {{u"Cmb_RemitterFullName"_s, 0, u"丙方公司"_s},
          {u"DTPicker1"_s, 0, {}, u"2026年3月9日"_s},
          {u"Cmb_RemitterAccount"_s, 0, u"6222001"_s},
          {u"Txt_Money"_s, 0, u"9"_s}},
         {u"丙方公司"_s, u"6222001"_s, u"2026"_s, u"03"_s, u"09"_s}},
        {u"FrmReckoning"_s, parties + QList<Stop>{{u"Cmb_BillClass"_s, 1}, {u"Txt_Money"_s, 0, u"1234.5"_s}},
         partyTexts + QStringList{u"壹仟贰佰叁拾肆元伍角整"_s}},
        // The rows typed only on the form follow the entry frame, row by row, before the print button.
        {u"Frm_MSbuy"_s,
         parties.mid(0, 2) + QList<Stop>{{u"txt_Year"_s},
                                         {u"txt_Month"_s},
                                         {u"txt_Day"_s},
                                         {u"Txt_type1"_s, 0, u"转账支票"_s},
                                         {u"Txt_num1"_s, 0, u"25"_s},
                                         {u"Txt_begin1"_s, 0, u"10200301"_s},
                                         {u"Txt_end1"_s, 0, u"10200325"_s},
                                         {u"Txt_type2"_s, 0, u"现金支票"_s},
                                         {u"Txt_num2"_s, 0, u"10"_s},
                                         {u"Txt_begin2"_s, 0, u"20300101"_s},
                                         {u"Txt_end2"_s, 0, u"20300110"_s},
                                         {u"Txt_type3"_s},
                                         {u"Txt_num3"_s},
                                         {u"Txt_begin3"_s},
                                         {u"Txt_end3"_s},
                                         {u"Txt_type4"_s},
                                         {u"Txt_num4"_s},
                                         {u"Txt_begin4"_s},
                                         {u"Txt_end4"_s},
                                         {u"Txt_backup"_s, 0, u"自用"_s}},
         partyTexts.mid(0, 2) + QStringList{u"转账支票"_s, u"25"_s, u"10200301"_s, u"10200325"_s,
                                            u"现金支票"_s, u"10"_s, u"20300101"_s, u"20300110"_s, u"自用"_s}},
        // The back of a transfer cheque is written one endorsement whole before the next: what is typed for
        // the left one never lands in the right one.
        {u"FrmCheckBook_zhuanzhang"_s,
         {{u"Txt_Book1"_s, 0, u"乙方公司"_s},
          {u"Txt_left1"_s, 0, u"第一行"_s},
          {u"Txt_left2"_s, 0, u"第二行"_s},
          {u"Txt_left3"_s, 0, u"第三行"_s},
          {u"Txt_left4"_s, 0, u"第四行"_s},
          {u"Txt_Year1"_s},
          {u"Txt_Month1"_s},
          {u"Txt_Day1"_s},
          {u"Txt_Book2"_s, 0, u"丙方公司"_s},
          {u"Txt_right1"_s, 0, u"委托收款"_s},
          {u"Txt_right2"_s, 0, u"右二行"_s},
          {u"Txt_right3"_s, 0, u"右三行"_s},
          {u"Txt_right4"_s, 0, u"右四行"_s},
          {u"Txt_Year2"_s},
          {u"Txt_Month2"_s},
          {u"Txt_Day2"_s}},
         {u"乙方公司"_s, u"第一行"_s, u"第二行"_s, u"第三行"_s, u"第四行"_s, u"丙方公司"_s, u"委托收款"_s,
          u"右二行"_s, u"右三行"_s, u"右四行"_s}},
    };
    return c;
}

// The date a text typed or pasted as dates are written means ("2026/1/5": 5 January 2026).
QDate shownDate(const QString& typed) {
    const QStringList parts = typed.trimmed().split(QRegularExpression(u"[-/.年月日]"_s), Qt::SkipEmptyParts);
    return parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
}

void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}

} // namespace

TEST(KeyboardFill, ACashierFillsAndPrintsWithKeysAlone) {
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().PrinterName = printer.defaultName;
    msgs.defaultAnswer = ui::Answer::Ok; // keep the record
    // The stored parties; the arrow key in the empty box picks the first: its account and its bank come
    // with it.
    tp.exec(
        u"INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('甲方公司', '6222001', '工行北京分行')"_s);
    tp.exec(u"INSERT INTO payee (收款人全称, 收款人帐号) VALUES ('丁方单位', '6222009')"_s);
    for (const KeyboardCase& k : keyboardCases()) {
        SCOPED_TRACE(k.window.toStdString());
        msgs.clear();
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(k.window, treeBankOf(k.window));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->hasLayoutRow());
        w->show();
        QApplication::setActiveWindow(w.get());
        for (const Stop& s : k.stops) {
            QWidget* at = controlHolding(*w, QApplication::focusWidget());
            ASSERT_TRUE(at) << "the cursor is nowhere before " << s.control.toStdString();
            ASSERT_EQ(at->objectName(), s.control);
            for (int i = 0; i < s.downs; ++i)
                key(Qt::Key_Down);
            if (!s.pasted.isEmpty()) {
                QGuiApplication::clipboard()->setText(s.pasted);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
                afterEvents(); // she stops: a paste refused is told before she types the date again
            }
            if (!s.typed.isEmpty())
                typeKeys(QApplication::focusWidget(), s.typed);
            key(Qt::Key_Tab);
        }
        const engine::VoucherDesign& d = w->design();
        // What is typed only on the form and left as it stands (a date, a number, a password) is passed.
        for (int i = 0; i < 40 && w->control(d.preview)->isAncestorOf(QApplication::focusWidget()); ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(controlHolding(*w, QApplication::focusWidget()), w->control(d.print.printButton));
        const qsizetype jobs = printer.jobs.size();
        key(Qt::Key_Space);
        ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u" | "_s).toStdString();
        for (const Stop& s : k.stops) {
            if (s.typed.isEmpty() && s.pasted.isEmpty())
                continue;
            // A date picker shows the date typed or pasted, whatever it was written with, or the one
            // typed after a paste it refused; the history row stores it.
            if (auto* picker = qobject_cast<ui::DatePicker*>(w->control(s.control))) {
                const QDate pasted = shownDate(s.pasted);
                const bool refused = !s.pasted.isEmpty() && !s.typed.isEmpty();
                EXPECT_EQ(refused, msgs.texts().contains(u"日期不对，2026年2月没有30日，请重输！"_s));
                const QDate date = s.typed.isEmpty() ? pasted : shownDate(s.typed);
                EXPECT_EQ(picker->shownDate(), date) << s.typed.toStdString() << s.pasted.toStdString();
                for (const engine::RecordColumn& c : d.history.columns)
                    if (c.source == engine::ValueSource::Date8 && c.controls == QStringList{s.control}) {
                        EXPECT_EQ(tp.scalar(u"SELECT %1 FROM %2 ORDER BY rowid DESC"_s.arg(c.column,
                                                                                           d.history.table)),
                                  date.toString(u"yyyyMMdd"_s));
                    }
                continue;
            }
            EXPECT_TRUE(w->textOf(s.control).contains(s.typed))
                << s.control.toStdString() << " holds " << w->textOf(s.control).toStdString();
        }

        // Each text at the place of an item that prints it (the overall offset added).
        const auto& job = printer.lastJob();
        const LayoutRows rows(tp, d.layout.table, d.layout.keyColumn, w->layoutKey());
        const auto value = [&](const QString& column) { return rows.number(column, w->openPrinterType()); };
        const double overallLeft = value(u"整体与左"_s), overallTop = value(u"整体与上"_s);
        for (const QString& text : k.printed) {
            bool atItem = false;
            for (const engine::PrintItem& item : d.print.items) {
                // A box may show the text spread out over the form's cells.
                if (QString(w->textOf(item.source)).remove(u' ') != text)
                    continue;
                const int x = engine::layoutToDevice(printer.dpiX, value(item.leftColumn) + overallLeft);
                const int y = engine::layoutToDevice(printer.dpiY, value(item.topColumn) + overallTop);
                if (item.kind == engine::PrintKind::Characters) {
                    // One character a cell, on the item's line.
                    QString line;
                    for (const auto& t : job.texts)
                        if (t.y == y)
                            line += t.text.trimmed();
                    atItem = atItem || line == text;
                    continue;
                }
                if (item.kind != engine::PrintKind::Text)
                    continue;
                // A text split in two lines has its first line there.
                const auto firstLine = [&](const QString& t) {
                    return t == text || (!item.perLineColumn.isEmpty() && !t.isEmpty() && text.startsWith(t));
                };
                for (const auto& t : job.texts)
                    atItem = atItem || (firstLine(t.text) && t.x == x && t.y == y);
            }
            EXPECT_TRUE(atItem) << text.toStdString() << " is not printed at its item";
        }
    }
}
