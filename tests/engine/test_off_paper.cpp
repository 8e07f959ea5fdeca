// Texts that would run off the paper: before the record question the print asks whether to go on, naming
// the items as the position adjuster lists them. No prints and stores nothing, Yes prints as before, and a
// voucher that fits asks nothing new. Shown on an upright and on a turned row of two windows; and every
// print item of every window has an adjuster entry to be named by.

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<VoucherForm> openWindow(const QString& name, const QString& bank) {
    pub().CurrentBank = bank;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    QDialog* d = createWindow(name);
    auto* form = qobject_cast<VoucherForm*>(d);
    if (!form)
        delete d;
    return std::unique_ptr<VoucherForm>(form);
}

void fill(VoucherForm& w, const QList<QPair<QString, QString>>& boxes) {
    for (const auto& [name, text] : boxes) {
        if (auto* c = w.findChild<ui::ComboBox*>(name))
            c->setText(text);
        else if (auto* b = w.findChild<QLineEdit*>(name))
            b->setText(text);
        else
            ADD_FAILURE() << "no box " << name.toStdString();
    }
}

const AdjusterItem* entry(const VoucherForm& w, const QString& text) {
    for (const AdjusterItem& i : w.design().adjuster.items)
        if (i.text == text)
            return &i;
    ADD_FAILURE() << "no adjuster entry " << text.toStdString();
    return nullptr;
}

struct Moved {
    QString entry; // an adjuster entry ...
    double left;   // ... moved to this 与左, in layout units
};

struct OffPaperCase {
    QString window, bank, type;
    QMarginsF sheetMargins;               // what the printer cannot print, mm of the upright sheet
    QList<QPair<QString, QString>> boxes; // what the cashier types
    QList<Moved> moved;                   // the entries moved, the first one's text ...
    QString text;                         // ... this one, checked where it prints
    QString question;                     // the question asked then
    bool clockwise = false;               // the printer's driver turns a landscape page clockwise
};

} // namespace

TEST(OffPaper, TheQuestionNamesTheItemsAndOnlyYesPrints) {
    const QMarginsF laserJet(6.35, 12.7, 6.35, 12.7);
    const QString offPaper = u"以下项目超出纸张，打印出来会不完整：\n"_s;
    const QString pastPrintable = u"以下项目超出打印机的可打印区域，打印出来会不完整：\n"_s;
    const QString either = u"以下项目超出纸张或打印机的可打印区域，打印出来会不完整：\n"_s;
    // Where she moves them, within the paper or within what the printer prints (which is within the paper
    // too), and that No keeps all she typed.
    const QString intoPaper =
        u"\n请在“位置调整器”中把这些项目移到纸张以内，或把文字改短；选“否”不打印，填写的内容都会保留。\n是否继续打印？"_s;
    const QString intoPrintable = u"\n请在“位置调整器”中把这些项目移到打印机的可打印区域以内，或把文字改短；"
                                  u"选“否”不打印，填写的内容都会保留。\n是否继续打印？"_s;
    const QList<QPair<QString, QString>> teleCredence{{u"Cmb_CheckTakerFullName"_s, u"乙方贸易有限公司"_s},
                                                      {u"Txt_Money"_s, u"12"_s}};
    const QList<QPair<QString, QString>> shortNames{{u"Cmb_RemitterFullName"_s, u"甲"_s},
                                                    {u"Cmb_CheckTakerFullName"_s, u"乙"_s},
                                                    {u"Txt_Money"_s, u"12"_s}};
    const QList<QPair<QString, QString>> reckoning{{u"Cmb_RemitterFullName"_s, u"甲方公司"_s},
                                                   {u"Txt_Money"_s, u"12"_s}};
    const QList<QPair<QString, QString>> reckoningShort{{u"Cmb_RemitterFullName"_s, u"甲"_s},
                                                        {u"Txt_Money"_s, u"12"_s}};
    const QList<OffPaperCase> cases{
        // Upright on portrait A4 (248 units across): a name starting at 240 runs past the right edge.
        {u"FrmTeleCredence"_s,
         u"中国工商银行"_s,
         DotHorizontalLeft,
         {},
         teleCredence,
         {{u"收款人全称"_s, 240}},
         u"乙方贸易有限公司"_s,
         offPaper + u"收款人全称"_s + intoPaper},
        // Turned, a text runs leftwards from its place: from 10 units it runs past the left edge.
        {u"FrmReckoning"_s,
         u"中国农业银行"_s,
         DotVerticalLeft,
         {},
         reckoning,
         {{u"出票人全称"_s, 10}},
         u"甲方公司"_s,
         offPaper + u"出票人全称"_s + intoPaper},
        // With the LaserJet's margins the same turned text placed in the printer's margin left of the
        // printable corner stays on the paper, past the area.
        {u"FrmReckoning"_s,
         u"中国农业银行"_s,
         DotVerticalLeft,
         laserJet,
         reckoningShort,
         {{u"出票人全称"_s, -1}},
         u"甲"_s,
         pastPrintable + u"出票人全称"_s + intoPrintable},
        // Upright, the printable area ends 197.3 mm (233 units) right of its corner and the paper 6.35 mm
        // further: a name of one character from 235 units stays on the paper, past the area.
        {u"FrmTeleCredence"_s,
         u"中国工商银行"_s,
         DotHorizontalLeft,
         laserJet,
         shortNames,
         {{u"汇款人全称"_s, 235}},
         u"甲"_s,
         pastPrintable + u"汇款人全称"_s + intoPrintable},
        // A landscape page is turned a quarter anticlockwise onto the sheet: the sheet's bottom margin
        // (9 mm) lies left of the printable corner, its top one (5 mm) right of the area, and the paper
        // ends 288 mm across. The text at 286.2 mm (338 units) runs off it: on a page turned clockwise
        // (the paper ending at 292 mm) or with the margins left unturned (294 mm) it would only run
        // past the printable area.
        {u"FrmReckoning"_s,
         u"中国农业银行"_s,
         LaserVerticalCentre,
         QMarginsF(3, 5, 7, 9),
         reckoningShort,
         {{u"出票人全称"_s, 338}},
         u"甲"_s,
         offPaper + u"出票人全称"_s + intoPaper},
        // The same on a driver that turns the page clockwise: the sheet's top margin lies left of the
        // printable corner, its bottom one right of the area, so the text stays on the paper and only
        // runs past what the printer prints.
        {u"FrmReckoning"_s,
         u"中国农业银行"_s,
         LaserVerticalCentre,
         QMarginsF(3, 5, 7, 9),
         reckoningShort,
         {{u"出票人全称"_s, 338}},
         u"甲"_s,
         pastPrintable + u"出票人全称"_s + intoPrintable,
         true},
        // One entry off the paper and one past the printable area: named together, in the list's order.
        {u"FrmTeleCredence"_s,
         u"中国工商银行"_s,
         DotHorizontalLeft,
         laserJet,
         shortNames,
         {{u"收款人全称"_s, 250}, {u"汇款人全称"_s, 235}},
         u"乙"_s,
         either + u"汇款人全称\n收款人全称"_s + intoPrintable},
    };
    for (const OffPaperCase& c : cases) {
        SCOPED_TRACE((c.window + u" "_s + c.type + u" "_s + c.moved[0].entry).toStdString());
        TempProgram tp;
        ui::ScopedScriptedMessages msgs;
        print::ScopedRecordingPrinter printer;
        printer.dpiX = printer.dpiY = 600;
        printer.sheetMargins = c.sheetMargins;
        if (c.clockwise)
            printer.landscapeTurn = print::LandscapeTurn::Clockwise;
        auto probe = openWindow(c.window, c.bank);
        ASSERT_TRUE(probe);
        const LayoutRows rows(tp, probe->design().layout.table, probe->design().layout.keyColumn,
                              probe->layoutKey());
        const QString history = probe->design().history.table;
        QList<const AdjusterItem*> moved;
        for (const Moved& m : c.moved) {
            moved << entry(*probe, m.entry);
            ASSERT_TRUE(moved.last());
        }
        const QString topColumn = moved[0]->upColumn;
        QList<QPair<QString, double>> lefts;
        for (int i = 0; i < c.moved.size(); ++i)
            lefts.append({moved[i]->leftColumn, c.moved[i].left});
        probe.reset();
        rows.markOnly(c.type);
        rows.set(u"整体与左"_s, 0, c.type);
        rows.set(u"整体与上"_s, 0, c.type);

        // The voucher fits: only the record question, as ever.
        auto w = openWindow(c.window, c.bank);
        fill(*w, c.boxes);
        msgs.answers = {ui::Answer::Ok};
        ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
        EXPECT_EQ(tp.count(history), 1);

        // Moved off: the question comes first and names the items; No prints and keeps nothing.
        for (const auto& [column, left] : lefts)
            rows.set(column, left, c.type);
        w = openWindow(c.window, c.bank);
        fill(*w, c.boxes);
        printer.jobs.clear();
        msgs.clear();
        msgs.answers = {ui::Answer::No};
        EXPECT_FALSE(w->printVoucher());
        ASSERT_EQ(msgs.texts(), QStringList{c.question});
        EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::YesNoDefaultNo);
        for (const auto& job : printer.jobs) {
            EXPECT_FALSE(job.ended);
            EXPECT_TRUE(job.texts.isEmpty());
        }
        EXPECT_EQ(tp.count(history), 1);

        // Yes prints the page as the row lays it out, from the printable corner, then asks about the
        // record as before.
        msgs.clear();
        msgs.answers = {ui::Answer::Yes, ui::Answer::Ok};
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(msgs.texts(), (QStringList{c.question, u"是否保存记录"_s}));
        ASSERT_TRUE(printer.lastJob().ended);
        const auto* t = printer.find(c.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, layoutToDevice(600, c.moved[0].left));
        EXPECT_EQ(t->y, layoutToDevice(600, rows.number(topColumn, c.type)));
        EXPECT_EQ(tp.count(history), 2);
    }
}

// Every item a window prints is placed by an entry of its position adjuster, whose list text names it in
// the question.
TEST(OffPaper, EveryPrintItemIsPlacedByAnAdjusterEntry) {
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = u"中国工商银行"_s;
        QDialog* d = createWindow(name);
        auto* w = qobject_cast<VoucherForm*>(d);
        if (!w) {
            delete d;
            continue;
        }
        const std::unique_ptr<VoucherForm> form(w);
        for (const PrintItem& item : form->design().print.items) {
            const auto& entries = form->design().adjuster.items;
            const bool placed = std::any_of(entries.begin(), entries.end(), [&](const AdjusterItem& e) {
                return e.leftColumn == item.leftColumn && !e.text.isEmpty();
            });
            EXPECT_TRUE(placed) << name.toStdString() << ": " << item.leftColumn.toStdString();
        }
    }
}

// A shipped set as it ships: the denomination-count slip's laser rows run the figures' cells of an everyday
// amount past the paper's edge (cells keep their size), so its first print asks; No leaves nothing printed
// and nothing kept.
TEST(OffPaper, AShippedSetThatRunsOffThePaperAsksFirst) {
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    auto probe = openWindow(u"Frm_PXCash"_s, u"阜新银行"_s);
    ASSERT_TRUE(probe);
    LayoutRows(tp, probe->design().layout.table, probe->design().layout.keyColumn, probe->layoutKey())
        .markOnly(LaserVerticalCentre);
    const QString history = probe->design().history.table;
    const int kept = history.isEmpty() ? 0 : tp.count(history);
    probe.reset();

    auto w = openWindow(u"Frm_PXCash"_s, u"阜新银行"_s);
    fill(*w, {{u"Cmb_PayeeFullName"_s, u"戊方单位"_s}, {u"Txt_Money"_s, u"1234.50"_s}});
    msgs.answers = {ui::Answer::No};
    EXPECT_FALSE(w->printVoucher());
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown[0].text, u"以下项目超出纸张，打印出来会不完整：\n人民币小写\n"
                                  u"请在“位置调整器”中把这些项目移到纸张以内，或把文字改短；选“否”不打印，"
                                  u"填写的内容都会保留。\n是否继续打印？"_s);
    EXPECT_EQ(msgs.shown.size(), 1);
    for (const auto& job : printer.jobs)
        EXPECT_TRUE(job.texts.isEmpty() && !job.ended);
    if (!history.isEmpty()) {
        EXPECT_EQ(tp.count(history), kept);
    }
}
