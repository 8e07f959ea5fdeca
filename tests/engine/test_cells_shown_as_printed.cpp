// What the amount control's boxes show is what the paper prints, in every voucher window with both a
// typed amount and an amount control: 0 shows and prints 0 0 0, an emptied box shows and prints nothing.
// No window takes an amount its form's cells cannot hold, typed or handed over from a cheque.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The amount controls that show the typed amount: the control and its mirrors.
QList<ui::PostInput*> amountControls(engine::VoucherForm& w) {
    const engine::AmountDesign& a = w.design().amount;
    QList<ui::PostInput*> out;
    for (const QString& name : QStringList{a.control} + a.mirrors)
        if (auto* c = w.ctl<ui::PostInput>(name))
            out << c;
    return out;
}

// The message that refuses an amount beyond the cells, in the window's own style: its title, and the
// closing mark of its other amount messages.
QString tooLargeMessage(const engine::AmountDesign& a, const QString& largest) {
    return u"金额超出本凭证可填写的位数，最大为 "_s + largest + u"，请重输"_s + a.notNumberMessage.right(1);
}

// Whether nothing of the amount shows: no capitals, no figures, no digit in any cell.
void expectNoAmountShown(engine::VoucherForm& w) {
    const engine::AmountDesign& a = w.design().amount;
    EXPECT_TRUE(w.textOf(a.typedBox).isEmpty());
    EXPECT_TRUE(w.textOf(a.capitalsTarget).isEmpty());
    if (!a.figuresTarget.isEmpty()) {
        EXPECT_TRUE(w.textOf(a.figuresTarget).isEmpty());
    }
    for (ui::PostInput* c : amountControls(w)) {
        EXPECT_TRUE(c->boxedText().trimmed().isEmpty()) << c->objectName().toStdString();
        EXPECT_EQ(c->value(), 0) << c->objectName().toStdString();
    }
}

// Types the keys one by one, as a cashier does, until one of them is refused with a message.
void typeUntilRefused(QLineEdit* box, const QString& keys, const ui::ScopedScriptedMessages& msgs) {
    for (const QChar k : keys) {
        QTest::keyClicks(box, QString(k));
        afterEvents();
        if (!msgs.shown.isEmpty())
            return;
    }
}

// Every change of the amount box, typed, pasted or dropped, is judged by the amount it makes, never by
// the box's length: an amount the form holds is taken however it comes, also after a whole amount was
// typed and deleted; one it cannot hold is told with the message naming the largest (a paste, a drop or a
// key leaves the box as it was); a third decimal is told with the
// decimals message; and leading zeros never count toward the largest.
void expectJudgedByTheAmount(engine::VoucherForm& w, int wholeCells, ui::ScopedScriptedMessages& msgs) {
    const engine::AmountDesign& a = w.design().amount;
    auto* box = w.ctl<QLineEdit>(a.typedBox);
    const QString largest = QString(wholeCells, u'9') + u".99"_s;
    const QString tooLarge = tooLargeMessage(a, largest);
    const auto startWith = [&](const QString& keys) {
        box->clear();
        msgs.shown.clear();
        box->setFocus();
        QTest::keyClicks(box, keys);
    };
    const auto expectShown = [&](const QString& amount) {
        EXPECT_EQ(box->text(), amount);
        EXPECT_FALSE(w.textOf(a.capitalsTarget).isEmpty());
        for (ui::PostInput* p : amountControls(w))
            EXPECT_EQ(p->value(), amount.toDouble()) << p->objectName().toStdString();
    };
    const auto paste = [&](const QString& text, bool dropped) {
        if (dropped)
            dropText(box, text);
        else
            pasteOver(box, text);
        afterEvents(); // a drop is told once it is over
    };

    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "pasted");
        startWith(u"12345"_s);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_TRUE(box->text().isEmpty());
        paste(largest, dropped);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        expectShown(largest);

        // Too large, and no amount at all however long: told, and the box keeps its amount.
        const struct {
            QString text, message;
        } refused[] = {{u"1"_s + largest, tooLarge},
                       {QString(100000, u'9'), tooLarge},
                       {QString(20, u'0') + u"1"_s + largest, tooLarge},
                       {u"1,234.5 元 "_s.repeated(10), a.notNumberMessage}};
        for (const auto& r : refused) {
            startWith(u"12"_s);
            box->end(false);
            paste(r.text, dropped);
            EXPECT_EQ(msgs.texts(), QStringList{r.message}) << r.text.left(30).toStdString();
            expectShown(u"12"_s);
        }
    }

    // With the largest amount in the box, a whole digit more typed before the point, or a third decimal.
    startWith(largest);
    QTest::keyClick(box, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_9);
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{tooLarge});
    expectShown(largest);
    startWith(largest);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_9);
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{a.decimalsMessage});
    EXPECT_EQ(box->text(), largest + u"9"_s); // kept for correcting, but nothing of it shows
    EXPECT_TRUE(w.textOf(a.capitalsTarget).isEmpty());
    for (ui::PostInput* p : amountControls(w))
        EXPECT_TRUE(p->boxedText().trimmed().isEmpty()) << p->objectName().toStdString();

    // Leading zeros are no part of the amount: before the largest amount the form takes, pasted or typed
    // key by key, they are taken, and the box shows the amount without them once the paste is in or the
    // typing ends.
    startWith(u"12"_s);
    pasteOver(box, QString(30, u'0') + largest);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    expectShown(largest);
    box->clear();
    msgs.shown.clear();
    typeUntilRefused(box, u"0000"_s + largest, msgs);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    expectShown(u"0000"_s + largest);
    QTest::keyClick(box, Qt::Key_Return); // the edit ends
    expectShown(largest);
}

} // namespace

TEST(AmountCells, TheBoxesShowWhatThePaperPrints) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Cancel; // no record question is answered with a row
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = treeBankOf(name, pub().CurrentBank);
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w)
            continue;
        const engine::AmountDesign& a = w->design().amount;
        auto* box = w->ctl<QLineEdit>(a.typedBox);
        auto* control = w->ctl<ui::PostInput>(a.control);
        if (!box || !control || !w->hasLayoutRow())
            continue;
        ++windows;
        for (const QString& typed : {QStringLiteral("0"), QStringLiteral("12."), QStringLiteral("0.5"),
                                     QStringLiteral("1234.50"), QString()}) {
            SCOPED_TRACE(name.toStdString() + " \"" + typed.toStdString() + "\"");
            box->setText(QStringLiteral("7"));
            box->setText(typed);
            const QString shown = control->boxedText().trimmed();
            w->printVoucher();
            QString printed;
            for (int i = 1; i <= w->moneyCells().count; ++i)
                printed += w->moneyCells().cells[i];
            EXPECT_EQ(shown, printed);
            if (typed == QStringLiteral("0")) {
                EXPECT_EQ(shown, QStringLiteral("000"));
            }
            if (typed.isEmpty()) {
                EXPECT_TRUE(shown.isEmpty());
            }
        }
    }
    EXPECT_GT(windows, 3);
}

// Each window typed key by key as a cashier types, against its form's cells: the largest amount they hold
// shows whole in the box, fills every cell on the screen and prints a digit in each; one whole digit more
// is refused at its key with the window's amount message naming that largest amount, and leaves no trace:
// the digits the cells take stay, with their capitals, cells and figures, and print and are kept (the box,
// the capitals and the cells were emptied). Then pasted, dropped and typed otherwise, judged by the amount
// each makes.
TEST(AmountCells, NoWindowTakesMoreDigitsThanItsFormHasCells) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Ok; // the record question: what prints is kept
    printEvenOffPaper(msgs);
    printEvenOverOthers(msgs); // the capitals of the largest amount reach the figures on some forms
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
        ASSERT_TRUE(w->hasLayoutRow());
        ++windows;
        for (const auto& [name, text] : c.fill)
            if (name != a.typedBox)
                everywindow::fillBox(w.get(), name, text);
        // Every amount control on the form shows the typed amount in the form's cells.
        const QList<ui::PostInput*> controls = amountControls(*w);
        for (ui::PostInput* p : w->findChildren<ui::PostInput*>()) {
            EXPECT_TRUE(controls.contains(p)) << p->objectName().toStdString();
            EXPECT_EQ(p->cellCount(), c.wholeCells + 2) << p->objectName().toStdString();
        }
        // The cells print once for each part of the form that has them.
        const auto printedCellRows =
            std::count_if(w->design().print.items.begin(), w->design().print.items.end(),
                          [](const engine::PrintItem& i) { return i.kind == engine::PrintKind::Amount; });
        const auto type = [&](const QString& keys) {
            box->clear();
            msgs.shown.clear();
            box->setFocus();
            QTest::keyClicks(box, keys);
            afterEvents();
        };

        const QString largest = QString(c.wholeCells, u'9') + u".99"_s;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const double fontSize = box->font().pointSizeF();
        type(largest);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(box->text(), largest);
        // The box shows it whole, in the window's font where the box is the entry's (a box on the picture
        // may draw it smaller instead).
        EXPECT_EQ(scrolledBy(box, largest, u"9"_s), 0) << "the largest amount is cut on the screen";
        if (box->parentWidget()->objectName() != w->design().preview) {
            EXPECT_EQ(box->font().pointSizeF(), fontSize);
        }
        EXPECT_FALSE(w->textOf(a.capitalsTarget).isEmpty());
        for (ui::PostInput* p : controls)
            EXPECT_EQ(p->boxedText(), QString(c.wholeCells + 2, u'9')) << p->objectName().toStdString();
        ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
        if (printedCellRows > 0) {
            EXPECT_EQ(w->moneyCells().count, c.wholeCells + 2);
            QSet<QPair<int, int>> cellsAt;
            for (const auto& t : printers.lastJob().texts)
                if (t.text == u"9"_s)
                    cellsAt.insert({t.x, t.y});
            EXPECT_EQ(cellsAt.size(), (c.wholeCells + 2) * printedCellRows)
                << "a digit of " << largest.toStdString() << " printed in no cell of its own";
        }

        // One whole digit more, typed key by key: refused at the key that makes it, which leaves no trace.
        const QString tooLarge = u"1234567890"_s.left(c.wholeCells + 1);
        const QString taken = tooLarge.left(c.wholeCells);
        type(taken);
        const QString capitals = w->textOf(a.capitalsTarget);
        const QString figures = a.figuresTarget.isEmpty() ? QString() : w->textOf(a.figuresTarget);
        ASSERT_FALSE(capitals.isEmpty());
        type(tooLarge);
        ASSERT_EQ(msgs.shown.size(), 1) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(msgs.shown[0].text, tooLargeMessage(a, largest));
        EXPECT_EQ(msgs.shown[0].caption, a.messageTitle);
        EXPECT_EQ(box->text(), taken);
        EXPECT_EQ(w->textOf(a.capitalsTarget), capitals);
        if (!a.figuresTarget.isEmpty()) {
            EXPECT_EQ(w->textOf(a.figuresTarget), figures);
        }
        for (ui::PostInput* p : controls)
            EXPECT_EQ(p->boxedText(), taken + u"00"_s) << p->objectName().toStdString();
        ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
        if (printedCellRows > 0) {
            EXPECT_EQ(w->moneyCells().count, c.wholeCells + 2);
        }
        if (!w->design().history.table.isEmpty()) {
            EXPECT_EQ(prog.scalar(u"SELECT 金额 FROM \"%1\" ORDER BY rowid DESC LIMIT 1"_s.arg(
                          w->design().history.table)),
                      taken);
        }
        expectJudgedByTheAmount(*w, c.wholeCells, msgs);
    }
    EXPECT_GT(windows, 30);
}

// A cheque's amount reaches the deposit slip the cheque opens as code sets it: the slip's amount check
// refuses one its cells cannot hold, with its message, and shows none of it; one they hold shows whole.
TEST(AmountCells, ADepositSlipRefusesAHandedOverAmountItsCellsCannotHold) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    fillUnitWords();
    const struct {
        const char* window;
        int SharedValues::*flag;
    } slips[] = {{"FrmReckoning", &SharedValues::ReckoningFromCheck},
                 {"FrmReckon", &SharedValues::ReckonFromCheck},
                 {"FrmReckon_wuhan", &SharedValues::ReckonFromCheck},
                 {"frmcq_agri_reckon", &SharedValues::ReckonFromCheck}};
    for (const auto& s : slips) {
        const QString window = QString::fromUtf8(s.window);
        for (const double amount : {1234567890.5, 123456789.5}) {
            SCOPED_TRACE(window.toStdString() + " " + QString::number(amount, 'f', 2).toStdString());
            msgs.shown.clear();
            pub().*s.flag = 1;
            pub().CheckSource = 2;
            engine::ChequeHandover h;
            h.source = 2;
            h.year = u"2025"_s;
            h.month = u"03"_s;
            h.day = u"05"_s;
            h.payee = u"乙方公司"_s;
            h.amount = amount;
            h.hasAmount = true;
            engine::offerHandover(h);
            const std::unique_ptr<engine::VoucherForm> w =
                openVoucherWindow(window, everywindow::bankOf(window));
            engine::endHandover();
            ASSERT_TRUE(w);
            afterEvents(); // told once the window is open
            const engine::AmountDesign& a = w->design().amount;
            ASSERT_EQ(a.integerDigits, 9);
            if (amount > 999999999.99) {
                ASSERT_EQ(msgs.shown.size(), 1) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(msgs.shown[0].text, tooLargeMessage(a, u"999999999.99"_s));
                expectNoAmountShown(*w);
            } else {
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
                EXPECT_EQ(w->textOf(a.typedBox), u"123456789.5"_s);
                for (ui::PostInput* c : amountControls(*w))
                    EXPECT_EQ(c->boxedText(), u"12345678950"_s) << c->objectName().toStdString();
            }
            // The rest of the hand-over stands.
            EXPECT_EQ(w->textOf(w->design().parties.value(1).nameList), u"乙方公司"_s);
        }
    }
}
