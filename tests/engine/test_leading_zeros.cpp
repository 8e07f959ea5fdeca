// Leading zeros are no part of an amount, in every voucher window with a typed amount: "00012.5" printed
// ￥0001250 in the digit cells of almost every window and the text "00012.5" in a few, and
// "0001234567.8" was refused as larger than the largest. Typed before an amount, they are judged, shown
// once the edit ends, printed in the cells, in capitals and in figures, and stored as the amount without
// them; the zero of an amount below one stays.
#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PostInput.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString cellsOf(const engine::MoneyCells& m) {
    QString s;
    for (int i = 1; i <= m.count; ++i)
        s += m.cells[i];
    return s;
}

// The history column that keeps the typed amount; empty where none does.
QString amountColumn(const engine::VoucherDesign& d) {
    for (const engine::RecordColumn& c : d.history.columns)
        if (c.source == engine::ValueSource::AmountText || c.source == engine::ValueSource::TypedAmountOr)
            return c.column;
    return {};
}

// What the window shows of the amount: the capitals, the figures and the amount control's cells.
QStringList shownAmount(engine::VoucherForm& w) {
    const engine::AmountDesign& a = w.design().amount;
    QStringList shown{w.textOf(a.capitalsTarget), w.textOf(a.figuresTarget)};
    if (auto* c = w.ctl<ui::PostInput>(a.control))
        shown << c->boxedText().trimmed();
    return shown;
}

} // namespace

TEST(LeadingZeros, AreNeitherPrintedNorStoredNorCountedTowardTheLargest) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentUser = u"admin"_s;
    pub().PrinterName = printer.defaultName;
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Ok; // the record question: what prints is kept
    printEvenOffPaper(msgs);
    int windows = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w =
            openVoucherWindow(c.window, everywindow::bankOf(c.window));
        ASSERT_TRUE(w);
        const engine::AmountDesign& a = w->design().amount;
        auto* box = w->ctl<QLineEdit>(a.typedBox);
        if (!box)
            continue;
        ++windows;
        for (const auto& [name, text] : c.fill)
            if (name != a.typedBox)
                everywindow::fillBox(w.get(), name, text);
        w->show();
        QApplication::setActiveWindow(w.get());
        const QString largest = QString(c.wholeCells, u'9') + u".99"_s;
        const QString digits = u"123456789"_s.left(c.wholeCells); // as many as the form has cells
        const struct {
            QString typed;
            QString amount; // the box once the edit ends: what prints and is stored
            QString cells;
        } cases[] = {
            {u"00012.5"_s, u"12.5"_s, u"1250"_s},
            {u"0.5"_s, u"0.5"_s, u"050"_s},
            {u"000.5"_s, u"0.5"_s, u"050"_s},
            {u"000"_s, u"0"_s, u"000"_s},
            {u"000"_s + digits + u".8"_s, digits + u".8"_s, digits + u"80"_s}, // 0001234567.8 for 7 cells
            {u"0000"_s + largest, largest, QString(c.wholeCells + 2, u'9')},
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(k.typed.toStdString());
            // The amount typed without its zeros, to hold the window to.
            box->setFocus();
            emptyByKeys(box);
            QTest::keyClicks(box, k.amount);
            const QStringList expected = shownAmount(*w);
            // Typed key by key, the zeros stay while the cashier types, and the cursor after them.
            emptyByKeys(box);
            msgs.clear();
            QTest::keyClicks(box, k.typed);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(box->text(), k.typed);
            EXPECT_EQ(box->cursorPosition(), int(k.typed.size()));
            EXPECT_EQ(shownAmount(*w), expected);
            // Once the cursor moves on, the box shows the amount.
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->text(), k.amount);
            EXPECT_EQ(shownAmount(*w), expected);

            // Typed again and printed at once: the print shows and keeps the amount.
            box->setFocus();
            emptyByKeys(box);
            QTest::keyClicks(box, k.typed);
            const qsizetype jobs = printer.jobs.size();
            ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
            ASSERT_EQ(printer.jobs.size(), jobs + 1);
            EXPECT_EQ(box->text(), k.amount);
            EXPECT_EQ(cellsOf(w->moneyCells()), k.cells);
            QString page; // every text of the page, in the order printed
            for (const auto& t : printer.lastJob().texts) {
                EXPECT_TRUE(k.typed == k.amount || !t.text.contains(k.typed)) << t.text.toStdString();
                page += t.text;
            }
            EXPECT_TRUE(page.contains(expected[0])) << "the capitals " << expected[0].toStdString();
            if (const QString column = amountColumn(w->design()); !column.isEmpty()) {
                EXPECT_EQ(prog.scalar(u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(
                              column, w->design().history.table)),
                          k.amount);
            }
        }
    }
    EXPECT_EQ(windows, 39);
}
