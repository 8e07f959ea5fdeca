// The boxes on the picture that the program writes are the program's. Typed over, the cash cheque's
// capitals printed 伍佰元整 beside the cells of 1234.50 (a cheque whose capitals and figures disagree is
// void at the bank) while the history kept 1234.5, a typed stub figure replaced ￥1234.50, and a year typed
// into deposit slip three's counterfoil printed beside the right part's. Such a box shows and prints what
// the program writes: a cashier who clicks into it, selects it, types, cuts, pastes (keys, menu, middle
// button), drops or commits by an input method changes nothing, the page prints what the program wrote,
// and Tab passes the box. Every other box on the picture takes typing as before.
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList names(const QString& spaced) {
    return spaced.split(u' ');
}

// Window by window, the boxes on its picture that only the program writes. Every other window's boxes
// on the picture take typing: its form makes them ordinary boxes.
const QMap<QString, QStringList>& programBoxes() {
    static const QMap<QString, QStringList> boxes{
        {u"FrmCheck"_s,
         names(
             u"LblMoney Lbl_Year Lbl_Month Lbl_Day Lbl_BankName Lbl_Payee Lbl_Remitter Lbl_Money Lbl_Purpose"_s)},
        {u"FrmForeign"_s, {u"txt_money1"_s}},
        {u"FrmReckoning"_s, names(u"Lbl_RemitterAccount Lbl_CheckTakerAccount Lbl_Money Lbl_BillClass"_s)},
        {u"FrmReckon_gd_xy"_s, names(u"Lbl_RemitterAccount Lbl_CheckTakerAccount Lbl_Money Lbl_BillClass"_s)},
        {u"FrmReckon_wuhan"_s,
         names(u"Lbl_year Lbl_Month Lbl_Day Txt_RemitterFN Lbl_RemitterA Txt_RemitterB Txt_CheckTakerFN "
               "Lbl_CheckTakerA Txt_CheckTakerB Txt_BillC Tx_Sheet "
               "Lbl_RemitterAccount Lbl_CheckTakerAccount Lbl_Money Lbl_BillClass"_s)},
        {u"frmcq_agri_reckon"_s, {u"Lbl_Money"_s}},
        {u"Frm_gdcash"_s, names(u"Lbl_CheckTakerAccount Lbl_Money Lbl_Year Lbl_Month Lbl_Day"_s)},
        {u"frmCash_JS"_s, names(u"Lbl_CheckTakerAccount Lbl_Money"_s)},
        {u"FrmXHCash"_s, names(u"Lbl_CheckTakerAccount Lbl_Money"_s)},
        {u"Frmgs_cash_store"_s, names(u"Lbl_RemitterAccount Lbl_Purpose Lbl_Money"_s)},
        {u"FrmAgriPorxy_fo"_s, names(u"Lbl_Money Lbl_Year Lbl_Month Lbl_Day"_s)},
        {u"FrmConsign1"_s, names(u"Lbl_RemitterAccount Lbl_PayeeAccount Lbl_Money"_s)},
        {u"frmgsproxy"_s, {u"Text5"_s}},
    };
    return boxes;
}

// The line boxes and text areas on a window's picture that are shown, by name.
QList<QWidget*> pictureBoxes(engine::VoucherForm& w) {
    QList<QWidget*> boxes;
    QWidget* picture = w.control(w.design().preview);
    for (const engine::ControlDef& c : w.design().controls) {
        QWidget* box = w.control(c.name);
        if (box && picture->isAncestorOf(box) && box->isVisible() &&
            (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)))
            boxes << box;
    }
    return boxes;
}

class ProgramBoxes : public EveryWindowPrinting {
  protected:
    // All a cashier does to change a box, where the focus is after a click into it: select it whole,
    // type over it, cut, delete, undo, start a line, press Space and Esc, paste by the keys, by the box's
    // menu and by the middle button, drop a text on it, and compose and commit by an input method. What the
    // box takes shows in `marks`.
    void tryToChange(QWidget* box, FakeInputMethod& ime) {
        const QString marks = u"9876"_s;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(marks);
        if (clipboard->supportsSelection())
            clipboard->setText(marks, QClipboard::Selection);
        QApplication::setActiveWindow(box->window()); // a menu closed before leaves no window active
        QWidget* page = underMouse(box);
        QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, box) << "a click puts the cursor into the box, to select and copy";
        if (!focused)
            focused = box;
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        typeKeys(focused, marks + u"甲"_s);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
              std::pair{Qt::Key_Delete, Qt::NoModifier}, std::pair{Qt::Key_Z, Qt::ControlModifier},
              std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Space, Qt::NoModifier},
              std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_V, Qt::ControlModifier},
              std::pair{Qt::Key_Insert, Qt::ShiftModifier}})
            QTest::keyClick(focused, key, modifiers);
        QTest::mouseClick(page, Qt::MiddleButton, {}, page->rect().center());
        // The box's menu offers no paste.
        for (const bool byMouse : {true, false}) {
            QWidget* target = byMouse ? page : box;
            const QPoint at = target->rect().center();
            QContextMenuEvent open(byMouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
                                   target->mapToGlobal(at));
            QApplication::sendEvent(target, &open);
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    EXPECT_FALSE(a->text().startsWith(u"粘贴"_s) && a->isEnabled()) << "the menu pastes";
                menu->close();
                QApplication::processEvents();
            }
        }
        QApplication::setActiveWindow(box->window());
        dropText(box, marks);
        QApplication::processEvents();
        box->setFocus(Qt::MouseFocusReason);
        ime.compose(u"jia"_s);
        ime.choose(u"甲"_s);
        ime.choose(marks);
        // An input method that gives what it composed as the focus moves sends it whatever the box says.
        for (const QString& text : {marks, marks.left(1)}) {
            QInputMethodEvent given(QString(), {});
            given.setCommitString(text);
            QApplication::sendEvent(box, &given);
        }
        afterEvents();
    }
};

// The design says which boxes are the program's, and the table above says it too: a box left out of
// either takes typing where its form says it must not, or refuses it where the cashier must type.
TEST_F(ProgramBoxes, EachWindowNamesTheBoxesOnlyTheProgramWrites) {
    int windows = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w =
            openVoucherWindow(c.window, everywindow::bankOf(c.window));
        ASSERT_TRUE(w);
        ++windows;
        QStringList named = engine::readOnlyBoxes(w->design()).values();
        named.sort();
        QStringList expected = programBoxes().value(c.window);
        expected.sort();
        EXPECT_EQ(named.join(u' ').toStdString(), expected.join(u' ').toStdString());
        for (const QString& name : std::as_const(expected)) {
            QWidget* box = w->control(name);
            ASSERT_TRUE(box) << name.toStdString();
            EXPECT_TRUE(w->control(w->design().preview)->isAncestorOf(box)) << name.toStdString();
        }
    }
    EXPECT_GT(windows, 40);
    for (auto it = programBoxes().begin(); it != programBoxes().end(); ++it)
        EXPECT_TRUE(registeredWindows().contains(it.key())) << it.key().toStdString();
}

// Window by window, box by box, as the cashier does it: whatever she does, the box keeps what the
// program wrote, nothing is said, the page prints as before, and Tab passes the box.
TEST_F(ProgramBoxes, AProgramsBoxTakesNothingTheCashierGivesAndPrintsWhatTheProgramWrote) {
    FakeInputMethod ime;
    int boxes = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const QStringList own = programBoxes().value(c.window);
        if (own.isEmpty())
            continue;
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const QStringList before = printedPage(*w);
        QApplication::setActiveWindow(w.get());
        const QMap<QString, QString> shown = textsOf(w.get());
        for (const QString& name : own) {
            SCOPED_TRACE(name.toStdString());
            QWidget* box = w->control(name);
            ASSERT_TRUE(box);
            if (!box->isVisible())
                continue;
            ++boxes;
            msgs.clear();
            tryToChange(box, ime);
            EXPECT_EQ(shownText(box), shown.value(name));
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_EQ(textsOf(w.get()), shown);
        EXPECT_EQ(printedPage(*w).join(u'\n').toStdString(), before.join(u'\n').toStdString());
        // Tab, from the print button round the window, passes every one of them.
        w->control(w->design().print.printButton)->setFocus(Qt::TabFocusReason);
        for (QWidget* stop : tabRing(*w))
            EXPECT_FALSE(own.contains(stop->objectName()))
                << stop->objectName().toStdString() << " is a Tab stop";
    }
    EXPECT_GT(boxes, 50);
}

// Her click into a box only the program writes, then a date typed part by part at her pace (2027 Tab 3 Tab
// 15, and Shift+Tab 9): on 光大's 现金存款凭证 her Tab went on from its year to 收款单位 and then 帐号, where
// "3" and "15" replaced the name and the account, and on the cash cheque's face date to the payee and the
// purpose. The keys there change nothing: the keyboard stays in the box, no box of the window changes and
// nothing is said.
TEST_F(ProgramBoxes, KeysAfterAClickIntoAProgramsBoxChangeNoBox) {
    int boxes = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const QStringList own = programBoxes().value(c.window);
        if (own.isEmpty())
            continue;
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const QMap<QString, QString> shown = textsOf(w.get());
        for (const QString& name : own) {
            SCOPED_TRACE(name.toStdString());
            QWidget* box = w->control(name);
            ASSERT_TRUE(box);
            if (!box->isVisible())
                continue;
            ++boxes;
            msgs.clear();
            clickAt(box, box->rect().center());
            ASSERT_EQ(QApplication::focusWidget(), box);
            typeAtPace(u"2027"_s);
            pressKey(Qt::Key_Tab);
            typeAtPace(u"3"_s);
            pressKey(Qt::Key_Tab);
            typeAtPace(u"15"_s);
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            typeAtPace(u"9"_s);
            afterEvents();
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(textsOf(w.get()), shown);
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    }
    EXPECT_GT(boxes, 50);
}

// The boxes the program writes are written as ever, and the page prints what they show: the capitals
// follow a new amount, an account its list, the left part's bank the right part's.
TEST_F(ProgramBoxes, TheProgramStillWritesThemAndThePagePrintsIt) {
    const QString account = u"6222999"_s, bank = u"壬行"_s;
    int written = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        const QStringList own = programBoxes().value(c.window);
        if (own.isEmpty())
            continue;
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        QStringList values; // what the program wrote into its boxes, to be found on the page
        if (own.contains(d.amount.capitalsTarget)) {
            everywindow::fillBox(w.get(), d.amount.typedBox, u"500"_s);
            EXPECT_EQ(w->textOf(d.amount.capitalsTarget).remove(u'\n'), u"伍佰元整"_s);
            values << u"伍佰元整"_s;
        }
        for (const engine::PartySide& p : d.parties)
            if (own.contains(p.accountBox)) {
                everywindow::fillBox(w.get(), p.accountList, account);
                EXPECT_EQ(w->textOf(p.accountBox), account) << p.accountBox.toStdString();
                values << account;
            }
        for (const engine::BoxCopy& b : d.boxCopies)
            if (own.contains(b.target) && b.source == u"Txt_RemitterBank"_s) {
                everywindow::fillBox(w.get(), b.source, bank);
                EXPECT_EQ(w->textOf(b.target), bank);
                values << bank;
            }
        written += values.size();
        msgs.clear();
        ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
        QString page; // a text split in two lines prints its lines one after the other
        for (const auto& t : printer.lastJob().texts)
            page += t.text;
        for (const QString& v : std::as_const(values))
            EXPECT_TRUE(page.contains(v)) << v.toStdString() << " in " << page.toStdString();
    }
    EXPECT_GT(written, 20);
}

// Where the form makes its boxes on the picture ordinary boxes, they take typing as ever: a character
// typed at the end of each box that holds a text (not a number, an amount or a date) stays there.
TEST_F(ProgramBoxes, EveryOtherBoxOnThePictureTakesTyping) {
    int typed = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        const QStringList own = programBoxes().value(c.window);
        const QHash<QString, engine::EntryRule> rules = engine::entryRules(d);
        const QStringList dateBoxes{d.date.yearBox, d.date.monthBox, d.date.dayBox, d.date.pickerTextBox};
        for (QWidget* box : pictureBoxes(*w)) {
            const QString name = box->objectName();
            if (own.contains(name) || !box->isEnabled())
                continue;
            SCOPED_TRACE(name.toStdString());
            auto* line = qobject_cast<QLineEdit*>(box);
            auto* area = qobject_cast<QPlainTextEdit*>(box);
            EXPECT_FALSE(line ? line->isReadOnly() : area->isReadOnly());
            EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
            const engine::EntryKind kind = rules.value(name).kind;
            if (kind == engine::EntryKind::Number || kind == engine::EntryKind::Digits ||
                kind == engine::EntryKind::Amount || dateBoxes.contains(name))
                continue;
            // A box that holds digits (a copy of a date part or a count) is typed over with a digit.
            const QString before = shownText(box);
            bool digits = false;
            before.toLongLong(&digits);
            QWidget* page = underMouse(box);
            QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
            if (digits)
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(box, Qt::Key_End, area ? Qt::ControlModifier : Qt::NoModifier);
            msgs.clear();
            typeKeys(box, digits ? u"1"_s : u"甲"_s);
            EXPECT_EQ(shownText(box), digits ? u"1"_s : before + u"甲"_s);
            ++typed;
        }
    }
    EXPECT_GT(typed, 300);
}

} // namespace

// A box on the picture is often lower than one of its lines. Deposit slip three's counterfoil payer (the
// program's copy of the name), clicked into and End pressed, scrolled its only line out: the box stood
// blank for good while the page printed the name. Whatever key moves the cursor in a box of several
// lines, the box still shows a line of its text: the program's boxes and the cashier's alike.
TEST_F(ProgramBoxes, NoKeyScrollsABoxOfThePicturePastItsText) {
    const QString longName = u"甲方公司第一分公司财务部门收款账户专用名称"_s;
    int boxes = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        for (auto* area : w.findChildren<QPlainTextEdit*>()) {
            if (!area->isVisible() || area->objectName().isEmpty())
                continue;
            SCOPED_TRACE(area->objectName().toStdString());
            // Filled as the cashier's entries fill it, or typed, where it is empty.
            if (area->toPlainText().isEmpty())
                area->setPlainText(longName);
            for (const QString& text : {area->toPlainText(), longName}) {
                area->setPlainText(text);
                ++boxes;
                QApplication::setActiveWindow(&w);
                QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
                for (const auto& [key, modifiers] :
                     {std::pair{Qt::Key_End, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::NoModifier},
                      std::pair{Qt::Key_PageDown, Qt::NoModifier},
                      std::pair{Qt::Key_End, Qt::ControlModifier}})
                    QTest::keyClick(area, key, modifiers);
                afterEvents();
                int lines = 0;
                for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
                    lines += std::max(1, b.lineCount());
                EXPECT_LT(area->verticalScrollBar()->value(), lines)
                    << "the box shows nothing of " << text.toStdString();
            }
        }
    });
    EXPECT_GT(boxes, 40);
}
