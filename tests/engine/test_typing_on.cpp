// A cashier types on at her own pace, the desktop's typing pause between a refused key and its message: a
// text she is still typing (a sign, a lone point, a box rubbed out) is no refusal until its edit ends; a
// key refused makes no other value of what is left; a blank before an amount is left out without a word;
// a message is told only while it is true, never over a composition she has open. The box, the page and
// the history row agree.
#include "engine/VoucherForm.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Refusals.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TypingOn : public EveryWindowPrinting {
  protected:
    // The box is emptied and given the focus, as the cashier selects it and rubs it out.
    static void startAfresh(QWidget* box) {
        box->setFocus();
        emptyByKeys(box);
        afterEvents();
    }
    // The history's value of the amount on the last row; null where the window keeps none.
    QString storedAmount(const engine::VoucherDesign& d) {
        if (d.history.table.isEmpty())
            return {};
        for (const engine::RecordColumn& c : d.history.columns)
            if (c.source == engine::ValueSource::AmountText || c.source == engine::ValueSource::TypedAmountOr)
                return prog.scalar(
                    u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(c.column, d.history.table));
        return {};
    }
    // Whether the last page printed holds the text.
    bool printed(const QString& text) const {
        const auto& texts = printer.lastJob().texts;
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    }
};

// The adjuster of every window: "-12.5" typed into 与上, and 与左 rubbed out and "12" typed, are stored as
// she typed them and tell nothing; a lone sign left there is told once the edit ends, kept for correcting,
// and stores nothing.
TEST_F(TypingOn, AnAdjusterPositionStillBeingTypedIsNoRefusal) {
    int windows = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const auto overall = std::find_if(d.adjuster.items.begin(), d.adjuster.items.end(),
                                          [](const engine::AdjusterItem& i) { return i.kind == engine::ItemKind::Overall; });
        auto* list = w.ctl<ui::ComboBox>(u"Cmb_Position"_s);
        if (!w.hasLayoutRow() || overall == d.adjuster.items.end() || !list)
            return;
        ++windows;
        list->pick(overall->text);
        auto* up = w.ctl<QLineEdit>(u"Txt_up"_s);
        auto* left = w.ctl<QLineEdit>(u"Txt_Left"_s);
        const LayoutRows rows(prog, d.layout.table, d.layout.keyColumn, w.layoutKey());
        const QString type = w.openPrinterType();
        msgs.clear();
        startAfresh(up);
        typeAtPace(u"-12.5"_s);
        QTest::keyClick(up, Qt::Key_Tab);
        startAfresh(left);
        QTest::qWait(120);
        typeAtPace(u"12"_s);
        QTest::keyClick(left, Qt::Key_Tab);
        QWidget* wentOn = QApplication::focusWidget();
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), wentOn) << "pulled back into a box that holds what she typed";
        EXPECT_EQ(up->text(), u"-12.5"_s);
        EXPECT_EQ(rows.number(overall->upColumn, type), -12.5);
        EXPECT_EQ(rows.number(overall->leftColumn, type), 12);

        startAfresh(left);
        typeAtPace(u"-"_s);
        EXPECT_TRUE(msgs.shown.isEmpty()) << "refused while she types";
        QTest::keyClick(left, Qt::Key_Tab);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{d.adjuster.positionNotNumber});
        EXPECT_EQ(QApplication::focusWidget(), left);
        EXPECT_EQ(left->text(), u"-"_s);
        EXPECT_EQ(rows.number(overall->leftColumn, type), 12);
    });
    EXPECT_GE(windows, 40);
}

// The typed amount of every window: a blank before it is left out without a word and the digits after it
// are the amount's, on the page and in the history; a comma empties it, and the digit typed after it
// before she is told makes no amount of what is left; a lone point is judged once the edit ends.
TEST_F(TypingOn, AnAmountTypedOnAfterARefusalIsTheOneSheTyped) {
    int windows = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* amount = w.ctl<QLineEdit>(d.amount.typedBox);
        if (!amount || !amount->isVisible() || !amount->isEnabled() || amount->isReadOnly())
            return;
        ++windows;
        QWidget* print = w.control(d.print.printButton);
        msgs.clear();
        startAfresh(amount);
        const int beeps = msgs.beeps;
        typeAtPace(u" 12"_s);
        afterEvents();
        EXPECT_EQ(amount->text(), u"12"_s);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(msgs.beeps, beeps);
        const QString capitals = w.textOf(d.amount.capitalsTarget);
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        EXPECT_FALSE(printer.jobs.isEmpty());
        if (!capitals.isEmpty()) {
            EXPECT_TRUE(printed(capitals)) << capitals.toStdString();
        }
        const QString stored = storedAmount(d);
        if (!stored.isNull()) {
            EXPECT_EQ(stored, u"12"_s);
        }

        msgs.clear();
        startAfresh(amount);
        typeAtPace(u"1,2"_s);
        EXPECT_EQ(amount->text(), QString()) << "a digit typed after the comma made an amount of what was left";
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she types";
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
        EXPECT_EQ(amount->text(), QString());
        if (!d.amount.capitalsTarget.isEmpty()) {
            EXPECT_EQ(w.textOf(d.amount.capitalsTarget), QString());
        }

        msgs.clear();
        startAfresh(amount);
        typeAtPace(u"."_s);
        QTest::keyClick(amount, Qt::Key_Tab);
        EXPECT_TRUE(msgs.shown.isEmpty());
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
        EXPECT_EQ(amount->text(), u"."_s);
        EXPECT_EQ(QApplication::focusWidget(), amount);
    });
    EXPECT_GE(windows, 30);
}

// A refused amount's message waits while the cashier has a composition open in the next box, so the Space
// that picks her word picks it; once she has chosen, it is told, the word in the box she typed it in.
TEST_F(TypingOn, NoMessageIsToldOverAComposition) {
    int windows = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        auto* amount = w.ctl<QLineEdit>(d.amount.typedBox);
        auto* purpose = w.ctl<ui::ComboBox>(u"Cmb_Purpose"_s);
        if (!amount || !amount->isVisible() || !amount->isEnabled() || amount->isReadOnly() || !purpose ||
            !purpose->isVisible() || !purpose->isEnabled())
            return;
        ++windows;
        FakeInputMethod ime;
        startAfresh(purpose);
        msgs.clear();
        startAfresh(amount);
        typeAtPace(u"1,2"_s);
        purpose->setFocus();
        ime.compose(u"huokuan"_s);
        QTest::qWait(ui::typingPause() + 100); // past the pause: only the composition holds it back
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told over the composition";
        EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), purpose);
        ime.choose(u"货款"_s);
        afterEvents();
        EXPECT_EQ(purpose->text(), u"货款"_s);
        EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
        EXPECT_EQ(QApplication::focusWidget(), amount);
    });
    EXPECT_GE(windows, 5);
}

// The fee voucher's unit price begun with its point: ".5" typed at a pace, then "2" into its count, is a
// price of 0.5 and a total of 1, on the page and in the history, and tells nothing.
TEST_F(TypingOn, APriceBegunWithItsPointIsThePriceSheTyped) {
    const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(*std::find_if(
        everywindow::cases().begin(), everywindow::cases().end(),
        [](const everywindow::WindowCase& c) { return c.window == u"Frm_gfproxy"_s; }));
    ASSERT_TRUE(w);
    QWidget* price = w->control(u"Txt_price1"_s);
    QWidget* count = w->control(u"Txt_num1"_s);
    ASSERT_TRUE(price && count);
    msgs.clear();
    startAfresh(price);
    typeAtPace(u".5"_s);
    QTest::keyClick(price, Qt::Key_Tab);
    startAfresh(count);
    typeAtPace(u"2"_s);
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(w->textOf(u"Txt_price1"_s), u".5"_s);
    EXPECT_EQ(w->textOf(u"Txt_Money"_s), u"1"_s);
    QTest::mouseClick(w->control(w->design().print.printButton), Qt::LeftButton);
    afterEvents();
    ASSERT_FALSE(printer.jobs.isEmpty());
    EXPECT_TRUE(printed(u".5"_s));
    EXPECT_TRUE(printed(w->textOf(w->design().amount.capitalsTarget)));
    if (const QString stored = storedAmount(w->design()); !stored.isNull()) {
        EXPECT_EQ(stored, u"1"_s);
    }
}

} // namespace
