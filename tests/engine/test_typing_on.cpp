// A cashier types on at her own pace, her typing pause between a refused key and its message: a
// text she is still typing (a sign, a lone point, a box rubbed out) is no refusal until its edit ends, and
// the print judges it however 打印 is reached; a key refused makes no other value of what is left; blanks
// around an amount are left out without a word, one between its figures is refused; a position is
// figures, a sign and a point; a message is told only while it is true, never over a composition she has
// open, and no key she types after a click is lost to it. The box, the page and the history row agree.
#include "engine/Amount.h"
#include "engine/VoucherForm.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputContext.h"
#include "tests/support/InputMethod.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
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
                return prog.scalar(u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(
                    c.column, d.history.table));
        return {};
    }
    // Whether the last page printed holds the text.
    bool printed(const QString& text) const {
        const auto& texts = printer.lastJob().texts;
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    }
    // The typed amount the cashier can type into; null where the window has none.
    static QLineEdit* typedAmount(engine::VoucherForm& w) {
        auto* amount = w.ctl<QLineEdit>(w.design().amount.typedBox);
        return amount && amount->isVisible() && amount->isEnabled() && !amount->isReadOnly() ? amount
                                                                                             : nullptr;
    }
    // The adjuster's item that moves the whole voucher, chosen; null where the window has none to choose.
    static const engine::AdjusterItem* chooseOverall(engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const auto overall =
            std::find_if(d.adjuster.items.begin(), d.adjuster.items.end(),
                         [](const engine::AdjusterItem& i) { return i.kind == engine::ItemKind::Overall; });
        auto* list = w.ctl<ui::ComboBox>(u"Cmb_Position"_s);
        if (!w.hasLayoutRow() || overall == d.adjuster.items.end() || !list)
            return nullptr;
        list->pick(overall->text);
        return &*overall;
    }
    // The first item whose size is a font size shown on the preview and that has a 每行字数, chosen; null
    // where the window has none.
    static const engine::AdjusterItem* chooseText(engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const auto text = std::find_if(d.adjuster.items.begin(), d.adjuster.items.end(), [](const auto& i) {
            return i.showBetween && i.showZs && !i.betweenFontPreview.isEmpty() && !i.zsColumn.isEmpty();
        });
        auto* list = w.ctl<ui::ComboBox>(u"Cmb_Position"_s);
        if (!w.hasLayoutRow() || text == d.adjuster.items.end() || !list)
            return nullptr;
        list->pick(text->text);
        return &*text;
    }
    // She selects what the box holds and types over it at her pace.
    static void typeOver(QLineEdit* box, const QString& text) {
        clickAt(box, QPoint(4, box->height() / 2));
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeAtPace(text);
    }
    // She pastes over what the box holds.
    static void pasteOverAtPace(QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        clickAt(box, QPoint(4, box->height() / 2));
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_V, Qt::ControlModifier);
    }
};

// Each test types into one window: CTest runs the windows side by side.
class TypingOnEach : public EachWindow<TypingOn> {};
EACH_WINDOW(TypingOnEach);

// The windows each rule below is tried in: as many as the design gives it, so that no rule passes by
// finding nothing to try.
TEST_F(TypingOn, EachRuleIsTriedInTheWindowsItIsFor) {
    int adjusters = 0, amounts = 0, amountsAndPurposes = 0;
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        adjusters += chooseOverall(w) != nullptr;
        amounts += typedAmount(w) != nullptr;
        amountsAndPurposes += typedAmount(w) && purposeList(w);
    });
    int texts = 0;
    inEveryWindow(
        [&](const everywindow::WindowCase&, engine::VoucherForm& w) { texts += chooseText(w) != nullptr; });
    EXPECT_GE(adjusters, 40);
    EXPECT_GE(texts, 30);
    EXPECT_GE(amounts, 30);
    EXPECT_GE(amountsAndPurposes, 5);
}

// The adjuster of every window: "-12.5" typed into 与上, and 与左 rubbed out and "12" typed, are stored as
// she typed them and tell nothing; a lone sign left there is told once the edit ends, kept for correcting,
// and stores nothing.
TEST_P(TypingOnEach, AnAdjusterPositionStillBeingTypedIsNoRefusal) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const engine::AdjusterItem* overall = chooseOverall(w);
        if (!overall)
            return;
        auto* up = w.ctl<QLineEdit>(u"Txt_up"_s);
        auto* left = w.ctl<QLineEdit>(u"Txt_Left"_s);
        const LayoutRows rows(prog, d.layout.table, d.layout.keyColumn, w.layoutKey());
        const QString type = w.openPrinterType();
        msgs.clear();
        startAfresh(up);
        typeAtPace(u"-12.5"_s);
        QTest::keyClick(up, Qt::Key_Tab);
        startAfresh(left);
        sheWaits(120);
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
}

// The typed amount of every window: a blank before it is left out without a word and the digits after it
// are the amount's, on the page and in the history; a comma empties it, and the digit typed after it
// before she is told makes no amount of what is left; a lone point is judged once the edit ends.
TEST_P(TypingOnEach, AnAmountTypedOnAfterARefusalIsTheOneSheTyped) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QLineEdit* amount = typedAmount(w);
        if (!amount)
            return;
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
        EXPECT_EQ(amount->text(), QString())
            << "a digit typed after the comma made an amount of what was left";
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
}

// The typed amount of every window, typed at her pace one digit past the form's cells and on: the digit
// refused, and the keys she typed after it before she was told, leave no trace (each typed after it beeps);
// the digits the cells take stay, with their capitals, stub figures and cells, and print and are kept as
// they stand. The box, the capitals and the figures were emptied, throwing away the amount she typed.
TEST_P(TypingOnEach, ADigitPastTheFormsCellsLeavesNoTrace) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QLineEdit* amount = typedAmount(w);
        if (!amount)
            return;
        const QString taken = u"123456789"_s.left(d.amount.integerDigits);
        const auto shownNow = [&] {
            QStringList shown{amount->text(), w.textOf(d.amount.capitalsTarget)};
            if (!d.amount.figuresTarget.isEmpty())
                shown << w.textOf(d.amount.figuresTarget);
            for (const QString& name : QStringList{d.amount.control} + d.amount.mirrors)
                if (auto* c = w.ctl<ui::PostInput>(name))
                    shown << c->boxedText();
            return shown;
        };
        startAfresh(amount);
        typeAtPace(taken);
        afterEvents();
        const QStringList asTaken = shownNow();
        ASSERT_FALSE(w.textOf(d.amount.capitalsTarget).isEmpty());

        startAfresh(amount);
        msgs.clear();
        const int beeps = msgs.beeps;
        typeAtPace(taken + u"05."_s);
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she types";
        afterEvents();
        EXPECT_EQ(msgs.texts(),
                  QStringList{QString(d.amount.tooLargeMessage)
                                  .replace(u"%1"_s, engine::largestAmount(d.amount.integerDigits))});
        EXPECT_EQ(msgs.beeps, beeps + 2);
        EXPECT_EQ(QApplication::focusWidget(), amount);
        EXPECT_EQ(shownNow(), asTaken);

        const QString capitals = w.textOf(d.amount.capitalsTarget);
        QTest::mouseClick(w.control(d.print.printButton), Qt::LeftButton);
        afterEvents();
        ASSERT_FALSE(printer.jobs.isEmpty()) << msgs.texts().join(u'|').toStdString();
        const QString page = lastPage().join(u' ');
        EXPECT_TRUE(page.contains(capitals.left(8))) << page.toStdString();
        const QString stored = storedAmount(d);
        if (!stored.isNull()) {
            EXPECT_EQ(stored, taken);
        }
    });
}

// A refused amount's message waits while the cashier has a composition open in the next box, so the Space
// that picks her word picks it; once she has chosen, it is told, the word in the box she typed it in.
TEST_P(TypingOnEach, NoMessageIsToldOverAComposition) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QLineEdit* amount = typedAmount(w);
        ui::ComboBox* purpose = purposeList(w);
        if (!amount || !purpose)
            return;
        FakeInputMethod ime;
        startAfresh(purpose);
        msgs.clear();
        startAfresh(amount);
        typeAtPace(u"1,2"_s);
        purpose->setFocus();
        ime.compose(u"huokuan"_s);
        QTest::qWait(ui::typingPause() + herMs(100)); // past the pause: only the composition holds it back
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told over the composition";
        EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), purpose);
        ime.choose(u"货款"_s);
        afterEvents();
        EXPECT_EQ(purpose->text(), u"货款"_s);
        EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
        EXPECT_EQ(QApplication::focusWidget(), amount);
    });
}

// The fee voucher's unit price begun with its point: ".5" typed at a pace, then "2" into its count, is a
// price of 0.5 and a total of 1, on the page and in the history, and tells nothing.
TEST_F(TypingOn, APriceBegunWithItsPointIsThePriceSheTyped) {
    const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(
        *std::find_if(everywindow::cases().begin(), everywindow::cases().end(),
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

// A blank between an amount's figures is refused as any stray character is, in every window with a typed
// amount: the box empties and the message comes once she stops; blanks before and after the figures are
// left out without a word, and the amount prints and is kept as the one typed without them.
TEST_P(TypingOnEach, ABlankBetweenAnAmountsFiguresIsRefused) {
    const struct {
        const char* typed;
        const char* shown; // once the edit has ended
        bool refused;
    } cases[] = {
        {" 12", "12", false}, {"12 ", "12", false}, {" 12.5 ", "12.5", false},
        {"12 3", "", true},   {"12. 5", "", true},  {"1\u30002", "", true}, // the full-width blank
        {"12 .5", "", true},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QLineEdit* amount = typedAmount(w);
        if (!amount)
            return;
        QWidget* print = w.control(d.print.printButton);
        // The page and the history of 12 typed plainly.
        startAfresh(amount);
        typeAtPace(u"12"_s);
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        ASSERT_FALSE(printer.jobs.isEmpty());
        const QStringList plainPage = lastPage();
        const QString plainRow = lastStored(d);
        for (const auto& c : cases) {
            const QString typed = QString::fromUtf8(c.typed);
            SCOPED_TRACE(c.typed);
            msgs.clear();
            startAfresh(amount);
            typeAtPace(typed);
            EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she types";
            QTest::keyClick(amount, Qt::Key_Tab);
            afterEvents();
            EXPECT_EQ(amount->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(msgs.texts(), c.refused ? QStringList{d.amount.notNumberMessage} : QStringList{});
            if (c.refused && !d.amount.capitalsTarget.isEmpty()) {
                EXPECT_EQ(w.textOf(d.amount.capitalsTarget), QString());
            }
        }
        // "12 " typed and printed straight away: the page and the row of 12.
        msgs.clear();
        startAfresh(amount);
        typeAtPace(u"12 "_s);
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        EXPECT_EQ(amount->text(), u"12"_s);
        EXPECT_EQ(lastPage(), plainPage);
        EXPECT_EQ(lastStored(d), plainRow);
    });
}

// The pointer's travel and the click that take the cashier on are her going on, not her pause, and no
// message opens at a click. In every window with a typed amount: "1,2" refused in the amount at 120 ms a
// key, the pointer moved to the date picker (or 用途) in a third of a second, a click there, a double click,
// or a click that brings the program back from another program she turned to meanwhile, and the date
// "2026-07-04" (or "xyz ") typed at once. Nothing is told while she types, every key lands where she typed
// it and none reaches a message (each stays open while she reads it); once she stops it is told, once,
// and the focus is back in the amount, the date she typed still in the picker. She types the amount
// again: the page and the history row are those of the same amount and date given by the window.
TEST_P(TypingOnEach, NoKeyTypedAfterAClickIsLostToARefusal) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        QLineEdit* amount = typedAmount(w);
        auto* picker = w.ctl<ui::DatePicker>(d.date.picker);
        ui::ComboBox* purpose = purposeList(w);
        if (!amount)
            return;
        QWidget* print = w.control(d.print.printButton);
        msgs.readingMs = herMs(800);
        const struct Target {
            const char* what;
            QWidget* box;
            QPoint at;
            QString typed;
            std::function<void()> before; // what the box holds before she types
            std::function<void()> given;  // the window given what she types
            std::function<void()> check;  // it holds what she typed
        } targets[] = {
            {"the picker", picker, picker ? QPoint(6, picker->height() / 2) : QPoint(), u"2026-07-04"_s,
             [picker] {
                 picker->setDate({2025, 6, 30});
             },
             [picker] {
                 picker->setDate({2026, 7, 4});
             },
             [picker] {
                 EXPECT_EQ(picker->text(), u"2026-07-04"_s);
                 EXPECT_EQ(picker->shownDate(), QDate(2026, 7, 4));
             }},
            {"用途", purpose, purpose ? QPoint(6, purpose->height() / 2) : QPoint(), u"xyz "_s,
             [purpose] { purpose->setText(QString()); }, [purpose] { purpose->setText(u"xyz "_s); },
             [purpose] { EXPECT_EQ(purpose->text(), u"xyz "_s); }},
        };
        const struct {
            const char* what;
            std::function<void(QWidget*, QPoint)> click;
        } clicks[] = {
            {"a click", [](QWidget* on, QPoint at) { clickAt(on, at); }},
            {"a double click",
             [](QWidget* on, QPoint at) {
                 QTest::mouseDClick(on->window()->windowHandle(), Qt::LeftButton, {},
                                    on->mapTo(on->window(), at));
             }},
            {"a click from another program",
             [](QWidget* on, QPoint at) {
                 testime::activateAnotherProgram();
                 QTest::qWait(2 * ui::typingPause());
                 // The click there brings the program back: the window is active as the press comes.
                 on->window()->activateWindow();
                 EXPECT_TRUE(QTest::qWaitForWindowActive(on->window()));
                 clickAt(on, at);
             }},
        };
        for (const Target& t : targets) {
            if (!t.box || !t.box->isVisible())
                continue;
            SCOPED_TRACE(t.what);
            // The page and the row of 12 with what she types, given by the window.
            w.setTextOf(d.amount.typedBox, u"12"_s);
            t.given();
            msgs.clear();
            QTest::mouseClick(print, Qt::LeftButton);
            afterEvents();
            ASSERT_FALSE(printer.jobs.isEmpty());
            const QStringList expectedPage = lastPage();
            const QString expectedRow = lastStored(d);
            for (const auto& c : clicks) {
                SCOPED_TRACE(c.what);
                t.before();
                msgs.clear();
                startAfresh(amount);
                typeAtPace(u"1,2"_s, 120);
                pointerTravels(amount, t.box, t.at);
                c.click(t.box, t.at);
                typeAtPace(t.typed, 120);
                EXPECT_TRUE(msgs.shown.isEmpty())
                    << "told while she types: " << msgs.texts().join(u'|').toStdString();
                t.check();
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{d.amount.notNumberMessage});
                EXPECT_TRUE(msgs.keysToMessages().isEmpty())
                    << msgs.keysToMessages().join(u'|').toStdString();
                EXPECT_EQ(QApplication::focusWidget(), amount);
                t.check();

                msgs.clear();
                typeAtPace(u"12"_s, 120);
                QTest::mouseClick(print, Qt::LeftButton);
                afterEvents();
                EXPECT_EQ(lastPage(), expectedPage);
                EXPECT_EQ(lastStored(d), expectedRow);
            }
        }
    });
}

// A position is figures, a sign and a point: in every window's adjuster, 与上 typed "1e1" (once taken as
// 10 mm), "1,5", "0x10" or "2-" is refused once she stops and kept for correcting, the row keeping what it
// held (the figures typed before the stray character were stored on the way); "+3", "-.5" and blanks around
// the figures are positions, stored as she leaves the box.
TEST_P(TypingOnEach, APositionIsFiguresASignAndAPoint) {
    const struct {
        const char* typed;
        bool refused; // the row keeps what it held
        double stored = 0;
    } cases[] = {
        {"1e1", true},    {"1,5", true},        {"0x10", true},      {"2-", true},
        {"+3", false, 3}, {"-.5", false, -0.5}, {" 12 ", false, 12},
    };
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::AdjusterItem* overall = chooseOverall(w);
        if (!overall)
            return;
        const engine::VoucherDesign& d = w.design();
        auto* up = w.ctl<QLineEdit>(u"Txt_up"_s);
        const LayoutRows rows(prog, d.layout.table, d.layout.keyColumn, w.layoutKey());
        const QString type = w.openPrinterType();
        const double held = rows.number(overall->upColumn, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            msgs.clear();
            startAfresh(up);
            typeAtPace(QString::fromUtf8(c.typed));
            QTest::keyClick(up, Qt::Key_Tab);
            afterEvents();
            EXPECT_EQ(msgs.texts(), c.refused ? QStringList{d.adjuster.positionNotNumber} : QStringList{});
            EXPECT_EQ(rows.number(overall->upColumn, type), c.refused ? held : c.stored);
            if (c.refused) {
                EXPECT_EQ(up->text(), QString::fromUtf8(c.typed));
                EXPECT_EQ(QApplication::focusWidget(), up);
            }
        }
    });
}

// The print judges every box still being typed, however 打印 is reached: after a print, the pointer left
// resting on 打印, the cashier goes by keys into the adjuster's 与上 or 与左 and leaves "-", ".", "1e" or
// nothing there; the click on 打印 from where the pointer rests (no move marks it) is refused with
// the position's message, nothing printed or stored, the box as she left it with the focus in it.
TEST_P(TypingOnEach, APrintJudgesTheAdjusterBoxesStillBeingTyped) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        if (!chooseOverall(w))
            return;
        const engine::VoucherDesign& d = w.design();
        QWidget* print = w.control(d.print.printButton);
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        for (const char* boxName : {"Txt_up", "Txt_Left"}) {
            auto* box = w.ctl<QLineEdit>(QString::fromLatin1(boxName));
            for (const char* left : {"-", ".", "1e", ""}) {
                SCOPED_TRACE(std::string(boxName) + " \"" + left + "\"");
                const QString before = box->text();
                box->setFocus(Qt::TabFocusReason);
                emptyByKeys(box);
                typeAtPace(QString::fromLatin1(left));
                msgs.clear();
                const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
                QTest::mouseClick(print, Qt::LeftButton);
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{d.adjuster.positionNotNumber});
                EXPECT_EQ(printer.jobs.size(), jobs);
                EXPECT_EQ(storedRows(d), rows);
                EXPECT_EQ(box->text(), QString::fromLatin1(left));
                EXPECT_EQ(QApplication::focusWidget(), box);
                // Put right, it prints.
                emptyByKeys(box);
                typeAtPace(before);
                QTest::keyClick(box, Qt::Key_Tab);
                afterEvents();
            }
        }
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(print, Qt::LeftButton);
        afterEvents();
        EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
    });
}

// What she types into the adjuster is stored once she leaves the box, never on the way: 500 typed key by
// key into 字体大小 stored 50 (and its preview font) before the third key was refused; 500 typed into 与左
// is told once she stops and stays hers to mend (Tab keeps her in it while the row keeps what it held, the
// 500 selected), and the 50 she types over it is stored as she leaves; 500 pasted into 与左 is told once
// and the box shows what it held, as the row does. A lone sign in 每行字数 is no refusal while she types:
// "-1" typed is told 「每行字数必须大于0」 and reset as its paste is (it was told as no number and stored
// 10). A place typed and not left is stored as the window closes.
TEST_P(TypingOnEach, AnAdjusterValueIsStoredOnceSheLeavesItNeverOnTheWay) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const engine::AdjusterDesign& a = d.adjuster;
        const LayoutRows rows(prog, d.layout.table, d.layout.keyColumn, w.layoutKey());
        const QString type = w.openPrinterType();
        const engine::AdjusterItem* text = chooseText(w);
        if (!text)
            return;
        auto* between = w.ctl<QLineEdit>(u"Txt_Between"_s);
        auto* zs = w.ctl<QLineEdit>(u"Txt_Zs"_s);
        QWidget* preview = w.control(text->betweenFontPreview);
        const double size = rows.number(text->betweenColumn, type), font = preview->font().pointSizeF();
        msgs.clear();
        typeOver(between, u"50"_s);
        EXPECT_EQ(rows.number(text->betweenColumn, type), size) << "stored on the way";
        EXPECT_EQ(preview->font().pointSizeF(), font);
        typeAtPace(u"0"_s);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{a.betweenTooLarge});
        EXPECT_EQ(rows.number(text->betweenColumn, type), size);
        EXPECT_EQ(preview->font().pointSizeF(), font);
        msgs.clear();
        typeAtPace(u"12"_s); // over the 500 selected
        pressKey(Qt::Key_Tab);
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(rows.number(text->betweenColumn, type), 12);
        EXPECT_EQ(preview->font().pointSizeF(), 12);

        // A lone sign, then a digit that makes a count below 0: told as such, typed as pasted. Where the
        // window resets a count refused, the reset is stored; else what she typed stays hers to mend, and a
        // paste leaves the box as it was.
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(pasted ? "pasted" : "typed");
            zs->setText(u"7"_s); // as its spinner sets it
            msgs.clear();
            if (pasted) {
                pasteOverAtPace(zs, u"-1"_s);
            } else {
                typeOver(zs, u"-"_s);
                sheWaits(1000);
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                typeAtPace(u"1"_s);
            }
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{a.zsNegative});
            if (a.zsResetNegative.isNull()) {
                EXPECT_EQ(zs->text(), pasted ? u"7"_s : u"-1"_s);
                EXPECT_EQ(rows.number(text->zsColumn, type), 7);
            } else {
                EXPECT_EQ(zs->text(), a.zsResetNegative);
                EXPECT_EQ(rows.text(text->zsColumn, type).toDouble(), a.zsResetNegative.toDouble());
            }
        }

        const engine::AdjusterItem* overall = chooseOverall(w);
        ASSERT_TRUE(overall);
        auto* left = w.ctl<QLineEdit>(u"Txt_Left"_s);
        left->setText(u"156"_s);
        ASSERT_EQ(rows.number(overall->leftColumn, type), 156);
        msgs.clear();
        pasteOverAtPace(left, u"500"_s);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{a.positionTooLarge});
        EXPECT_EQ(left->text(), u"156"_s);
        EXPECT_EQ(QApplication::focusWidget(), left);
        msgs.clear();
        pressKey(Qt::Key_Tab);
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(rows.number(overall->leftColumn, type), 156);

        typeOver(left, u"500"_s);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{a.positionTooLarge});
        msgs.clear();
        EXPECT_EQ(rows.number(overall->leftColumn, type), 156) << "stored on the way";
        pressKey(Qt::Key_Tab);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{a.positionTooLarge});
        msgs.clear();
        EXPECT_EQ(QApplication::focusWidget(), left);
        EXPECT_EQ(left->selectedText(), u"500"_s);
        EXPECT_EQ(rows.number(overall->leftColumn, type), 156);
        typeAtPace(u"50"_s);
        pressKey(Qt::Key_Tab);
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_NE(QApplication::focusWidget(), left);
        EXPECT_EQ(rows.number(overall->leftColumn, type), 50);

        typeOver(w.ctl<QLineEdit>(u"Txt_up"_s), u"33"_s);
        w.close();
        EXPECT_EQ(rows.number(overall->upColumn, type), 33);
    });
}

} // namespace
