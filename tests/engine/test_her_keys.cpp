// The cashier's keys stay hers, in every window, at her pace against her typing pause, each
// message a window of its own that stays open while she reads it: neither the pointer's mark on 打印 as her
// hand crosses it nor a message takes a key she meant for a box. The keyboard never leaves her box for the
// pointer: a word typed on after the pointer crossed 打印 composes in the box and its Space picks the word
// there, also after she turned to another program and back; Shift alone is her input method's; a Space
// inside her name is a blank in it, wherever the pointer is; Tab goes on from her box; a date typed on goes
// on in the picker. No key she types presses 打印 because the pointer is on it. A refusal is told once she
// stops, never at the click that takes her on, the keys typed after it staying where she typed them; and a
// refusal told is not told again because the pointer crossed 打印. The box, the page and the history row
// are those of the same values given by the window.
#include "engine/VoucherForm.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/keyboard/PointerFocus.h"
#include "tests/support/Controls.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HerKeys : public EveryWindowPrinting {
  protected:
    void SetUp() override {
        EveryWindowPrinting::SetUp();
        msgs.readingMs = herMs(800);
    }
    // The page and the history row of a print by a click on 打印, what the window asks answered as given.
    QString printedByAClick(engine::VoucherForm& w) {
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        return printer.jobs.size() > jobs ? lastPage().join(u'\n') + u"\n"_s + lastStored(w.design())
                                          : QString();
    }
    // The page and the history row of a print by a click on 打印, or what was said where nothing printed.
    QString printedOrSaid(engine::VoucherForm& w) {
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        return printer.jobs.size() > jobs ? lastPage().join(u'\n') + u"\n"_s + lastStored(w.design())
                                          : u"nothing printed: "_s + msgs.texts().join(u'|');
    }
    // The pointer comes from `from` to rest on 打印, no button held: 打印 shows the mark, and the keyboard
    // stays where it was.
    static void pointerRestsOnPrint(engine::VoucherForm& w, QWidget* from) {
        QWidget* print = w.control(w.design().print.printButton);
        QWidget* focused = QApplication::focusWidget();
        pointerTravels(from, print, print->rect().center());
        EXPECT_TRUE(ui::pointerMarks(print)) << "the pointer gave 打印 no mark";
        EXPECT_EQ(QApplication::focusWidget(), focused) << "the pointer moved the keyboard";
    }
    // ... and sweeps on beyond it, onto the picture: the mark goes with it.
    static void sweepsAcrossPrint(engine::VoucherForm& w, QWidget* from) {
        pointerRestsOnPrint(w, from);
        QWidget* print = w.control(w.design().print.printButton);
        pointerTravels(print, print,
                       print->rect().center() + QPoint(print->width(), print->height() / 2 + 20));
        EXPECT_FALSE(ui::pointerMarks(print));
    }
    // She turns to another program and comes back to this window.
    static void anotherProgramAndBack(engine::VoucherForm& w) {
        testime::activateAnotherProgram();
        EXPECT_FALSE(ui::pointerMarks(w.control(w.design().print.printButton)));
        sheWaits(300);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The name box she types into first: the first party's, or where the window has no parties the box a
    // cashier fills first (a payee, a unit); null where she cannot type into it.
    static QWidget* nameBox(const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QStringList names;
        for (const engine::PartySide& p : w.design().parties)
            names << p.nameBox;
        if (names.isEmpty())
            names << c.fill.first().first;
        for (const QString& name : names) {
            QWidget* b = w.control(name);
            auto* line = qobject_cast<QLineEdit*>(b);
            auto* list = qobject_cast<QComboBox*>(b);
            if (b && b->isVisible() && b->isEnabled() &&
                ((line && !line->isReadOnly()) || (list && list->isEditable()) ||
                 qobject_cast<ui::TextArea*>(b)))
                return b;
        }
        return nullptr;
    }
    static ui::DatePicker* pickerOf(engine::VoucherForm& w) {
        auto* picker = w.ctl<ui::DatePicker>(w.design().date.picker);
        return picker && picker->isVisible() && picker->isEnabled() ? picker : nullptr;
    }
    // The picker holding `from`, the focus in it as Tab brings her there (from wherever it was, the picker
    // itself after a click on 打印, which takes no focus from a click).
    static void intoPicker(ui::DatePicker* picker, QDate from) {
        picker->clearFocus();
        picker->setDate(from);
        picker->setFocus(Qt::TabFocusReason);
    }
    // Where a click lands on the picker's `index`th character (its left half).
    static QPoint pickerCharacter(ui::DatePicker* picker, int index) {
        auto* line = picker->findChild<QLineEdit*>();
        for (int x = 1; line && x < line->width(); ++x)
            if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == index + 1)
                return line->mapTo(picker, QPoint(x - 1, line->height() / 2));
        ADD_FAILURE() << "no character " << index << " in the picker";
        return {};
    }
};

// Each test types into one window: CTest runs the windows side by side.
class HerKeysEach : public EachWindow<HerKeys> {};
EACH_WINDOW(HerKeysEach);

// The windows each rule below is tried in: as many as the design gives it, so that no rule passes by
// finding nothing to try.
TEST_F(HerKeys, EachRuleIsTriedInTheWindowsItIsFor) {
    int names = 0, pickers = 0, pickersAndPurposes = 0;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        names += nameBox(c, w) != nullptr;
        pickers += pickerOf(w) != nullptr;
        pickersAndPurposes += pickerOf(w) && purposeList(w);
    });
    EXPECT_GE(names, 40);
    EXPECT_GE(pickers, 19);
    EXPECT_GE(pickersAndPurposes, 15);
}

// 户名 spelt "yifang" and Space (乙方); the hand sweeps the pointer across 打印 at once or 1.5 s later, or
// brings it to rest there and she turns to another program (the calculator) and back; then "maoyi" and
// Space: the letters compose in 户名 through her input method and the Space picks 贸易 there. Nothing is
// printed, asked or stored meanwhile; the box holds 乙方贸易, and the page and the history row are those of
// 乙方贸易 given by the window. Shift alone after the pointer came onto 打印 reaches her input method, as
// without it: "maoyi" is then typed as letters, into the box, the same as with the pointer elsewhere.
TEST_P(HerKeysEach, AWordTypedOnAfterThePointerCrossedPrintGoesOnInItsBox) {
    FakeInputMethod ime;
    ime.spell({{u"yifang"_s, {u"乙方"_s}}, {u"maoyi"_s, {u"贸易"_s}}});
    inThisWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* box = nameBox(c, w);
        if (!box)
            return;
        const QString name = box->objectName();
        everywindow::fillBox(&w, name, u"乙方贸易"_s);
        const QString expected = printedByAClick(w);
        enum Pointer { Still, Across, RestsAway, Rests };
        const struct {
            const char* what;
            Pointer pointer;
            int pause = 0;
            bool shift = false;
        } cases[] = {
            {"across 打印 at once", Across},
            {"across 打印 1.5 s later", Across, 1500},
            {"resting on 打印, another program and back", RestsAway},
            {"Shift alone, the pointer elsewhere", Still, 0, true},
            {"Shift alone, the pointer resting on 打印", Rests, 0, true},
        };
        QString english; // what Shift and "maoyi " make with the pointer elsewhere
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            everywindow::fillBox(&w, name, QString());
            box->setFocus(Qt::TabFocusReason);
            msgs.clear();
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(w.design());
            typeAtPace(u"yifang "_s, 120);
            ASSERT_EQ(shownText(box), u"乙方"_s) << "the tests' input method spelt nothing";
            sheWaits(k.pause);
            if (k.pointer == Across)
                sweepsAcrossPrint(w, box);
            else if (k.pointer != Still)
                pointerRestsOnPrint(w, box);
            if (k.pointer == RestsAway)
                anotherProgramAndBack(w);
            EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), box);
            if (k.shift) {
                pressKey(Qt::Key_Shift);
                sheWaits(120);
            }
            typeAtPace(u"maoyi "_s, 120);
            afterEvents();
            EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), box);
            EXPECT_FALSE(ui::isComposing(box));
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_EQ(storedRows(w.design()), rows);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            if (!k.shift) {
                EXPECT_EQ(shownText(box), u"乙方贸易"_s);
                EXPECT_EQ(printedByAClick(w), expected);
                continue;
            }
            EXPECT_TRUE(shownText(box).contains(u"maoyi"_s)) << "Shift never reached her input method";
            const QString now = shownText(box) + u'\n' + printedOrSaid(w);
            if (k.pointer == Still)
                english = now;
            else
                EXPECT_EQ(now, english);
            pressKey(Qt::Key_Shift); // Chinese again
        }
    });
}

// 收款人全称 "Acme" typed, the pointer swept across 打印 onto the picture without resting there, or come to
// rest on 打印 (a hand resting on the mouse), and " Trading Co" at her pace: the Spaces are blanks in her
// name, the first one too, nothing is asked, printed or stored, and a click on 打印 prints and keeps "Acme
// Trading Co" as the window given it does. A letter first ("s Co") is the same.
TEST_P(HerKeysEach, ASpaceInsideHerNameIsABlankWhereverThePointerIs) {
    inThisWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* box = nameBox(c, w);
        if (!box)
            return;
        const QString name = box->objectName();
        const struct {
            const char* what;
            bool rests;
            const char* typed; // at her pace
            const char* ends;
        } cases[] = {
            {"swept across 打印", false, " Trading Co", "Acme Trading Co"},
            {"resting on 打印, a Space first", true, " Trading Co", "Acme Trading Co"},
            {"resting on 打印, a letter first", true, "s Co", "Acmes Co"},
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(k.what);
            everywindow::fillBox(&w, name, QString::fromLatin1(k.ends));
            const QString expected = printedByAClick(w);
            everywindow::fillBox(&w, name, QString());
            box->setFocus(Qt::TabFocusReason);
            typeAtPace(u"Acme"_s, 120);
            msgs.clear();
            const qsizetype jobs = printer.jobs.size(), rows = storedRows(w.design());
            if (k.rests)
                pointerRestsOnPrint(w, box);
            else
                sweepsAcrossPrint(w, box);
            typeAtPace(QString::fromLatin1(k.typed), 120);
            afterEvents();
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_EQ(storedRows(w.design()), rows);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(shownText(box), QString::fromLatin1(k.ends));
            EXPECT_EQ(controlHolding(w, QApplication::focusWidget()), box);
            EXPECT_EQ(printedByAClick(w), expected);
        }
    });
}

// 收款人全称 filled and the pointer resting on 打印: Tab Tab "10" at her pace lands where Tab Tab "10" from
// her box lands with the pointer elsewhere (电汇凭证's 金额, never the picture's date after 打印), and
// Shift+Tab goes back from her box as ever; the box, the messages, the page and the history row are the same.
TEST_P(HerKeysEach, TabAfterThePointerCameOntoPrintGoesOnFromHerBox) {
    const struct {
        const char* what;
        std::function<void()> keys;
    } cases[] = {
        {"Tab Tab 10",
         [] {
             pressKey(Qt::Key_Tab);
             sheWaits(120);
             pressKey(Qt::Key_Tab);
             sheWaits(120);
             typeAtPace(u"10"_s, 120);
         }},
        {"Shift+Tab", [] { pressKey(Qt::Key_Backtab, Qt::ShiftModifier); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QString without;
        for (const bool rests : {false, true}) {
            SCOPED_TRACE(rests ? "the pointer resting on 打印" : "the pointer elsewhere");
            // The window opened afresh each time, filled alike.
            inThisWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
                QWidget* box = nameBox(c, w);
                if (!box)
                    return;
                box->setFocus(Qt::TabFocusReason);
                msgs.clear();
                if (rests)
                    pointerRestsOnPrint(w, box);
                k.keys();
                afterEvents();
                QWidget* at = controlHolding(w, QApplication::focusWidget());
                const QString now = (at ? at->objectName() + u' ' + shownText(at) : u"nowhere"_s) + u'\n' +
                                    msgs.texts().join(u'|') + u'\n' + printedOrSaid(w);
                if (rests)
                    EXPECT_EQ(now, without);
                else
                    without = now;
            });
        }
    }
}

// "2026-11-05" typed into the picker, the pointer across 打印 without a click, then Right and "11": the
// keys go on in the picker as they do without the pointer's crossing, none to 打印 or a box on the picture;
// the picker, the messages, the page and the history row are the same either way.
TEST_P(HerKeysEach, ADateTypedOnAfterThePointerCrossedPrintGoesOnInThePicker) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        ui::DatePicker* picker = pickerOf(w);
        if (!picker)
            return;
        QString without;
        for (const bool crossed : {false, true}) {
            SCOPED_TRACE(crossed ? "the pointer across 打印" : "as she types it");
            intoPicker(picker, {2025, 6, 30});
            msgs.clear();
            const qsizetype jobs = printer.jobs.size();
            typeAtPace(u"2026-11-05"_s, 120);
            if (crossed)
                sweepsAcrossPrint(w, picker);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            sheWaits(120);
            typeAtPace(u"11"_s, 120);
            afterEvents();
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_TRUE(msgs.keysToMessages().isEmpty()) << msgs.keysToMessages().join(u'|').toStdString();
            QString now = picker->text() + u' ' + picker->shownDate().toString(Qt::ISODate) + u' ' +
                          msgs.texts().join(u'|');
            if (picker->shownDate().isValid())
                now += u'\n' + printedByAClick(w);
            if (crossed)
                EXPECT_EQ(now, without);
            else
                without = now;
        }
    });
}

// A date part typed in two halves with the hand sweeping the pointer across 打印 between them: in the picker
// "2026-1" and "1-05", in the picture's date boxes (where they take typing) the year "20" and "28", the
// month "1" and "1", the day "2" and "9", then Tab. The keyboard never left the box: no half is taken as a
// part of its own (the month 1 of "11", the year 2020), no key is lost, and the box, the picker, the
// messages, the page and the history row are those of the same keys typed without the crossing.
TEST_P(HerKeysEach, APartTypedInHalvesAcrossThePointersCrossingIsOnePart) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::DateDesign& d = w.design().date;
        ui::DatePicker* picker = pickerOf(w);
        const struct {
            QString box;
            const char* first;
            const char* second;
        } cases[] = {{d.picker, "2026-1", "1-05"},
                     {d.yearBox, "20", "28"},
                     {d.monthBox, "1", "1"},
                     {d.dayBox, "2", "9"}};
        for (const auto& c : cases) {
            QWidget* box = c.box.isEmpty() ? nullptr : w.control(c.box);
            auto* line = qobject_cast<QLineEdit*>(box);
            if (!box || !box->isVisible() || !box->isEnabled() || (line && line->isReadOnly()) || !picker)
                continue;
            SCOPED_TRACE(c.box.toStdString());
            QString without;
            for (const bool crossed : {false, true}) {
                SCOPED_TRACE(crossed ? "the pointer across 打印" : "as she types it");
                box->clearFocus();
                picker->setDate({2026, 12, 28});
                box->setFocus(Qt::TabFocusReason);
                msgs.clear();
                typeAtPace(QString::fromLatin1(c.first), 120);
                if (crossed)
                    sweepsAcrossPrint(w, box);
                typeAtPace(QString::fromLatin1(c.second), 120);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                afterEvents();
                QString now = shownText(box) + u' ' + picker->text() + u' ' + msgs.texts().join(u'|');
                if (picker->shownDate().isValid())
                    now += u'\n' + printedByAClick(w);
                if (crossed)
                    EXPECT_EQ(now, without);
                else
                    without = now;
            }
        }
    });
}

// 电汇凭证 and every window with a picker and 用途: "2026-04-31" typed into the picker is refused at its last
// digit; a click into 用途 and "huokuan" Space "zujin" Space typed at once: the words go into 用途, nothing
// is told while she types, and once she stops the picker's refusal is told, once, no key reaching the
// message; the focus is back in the picker with the day selected, and "30" typed there prints and keeps
// 2026-04-30 with 货款租金, as the window given them does.
TEST_P(HerKeysEach, ARefusedDateIsToldOnceSheStopsAndTheWordsAfterAClickStay) {
    FakeInputMethod ime;
    ime.spell({{u"huokuan"_s, {u"货款"_s}}, {u"zujin"_s, {u"租金"_s}}});
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        ui::DatePicker* picker = pickerOf(w);
        ui::ComboBox* purpose = purposeList(w);
        if (!picker || !purpose)
            return;
        picker->setDate({2026, 4, 30});
        purpose->setText(u"货款租金"_s);
        const QString expected = printedByAClick(w);

        purpose->setText(QString());
        intoPicker(picker, {2025, 6, 30});
        msgs.clear();
        typeAtPace(u"2026-04-31"_s, 120);
        pointerTravels(picker, purpose, QPoint(6, purpose->height() / 2));
        clickAt(purpose, QPoint(6, purpose->height() / 2));
        typeAtPace(u"huokuan zujin "_s, 120);
        EXPECT_TRUE(msgs.shown.isEmpty())
            << "told while she types: " << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(purpose->text(), u"货款租金"_s);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年4月没有31日，请重输！"_s});
        EXPECT_TRUE(msgs.keysToMessages().isEmpty()) << msgs.keysToMessages().join(u'|').toStdString();
        EXPECT_EQ(purpose->text(), u"货款租金"_s);
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), u"2026-04-31"_s);
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), u"31"_s);
        msgs.clear();
        typeAtPace(u"30"_s, 120);
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(printedByAClick(w), expected);
    });
}

// 佛山's 结算业务申请书 and every window with a picker: "2026-02-31" and Tab is told once she stops and she
// closes it; the pointer over 打印 and away; a click back into the picker's day, a look, and "28": the same
// refusal is not told again, the 28 is the day, and the page and the history row are those of 2026-02-28
// given by the window.
TEST_P(HerKeysEach, ARefusalToldIsNotToldAgainAfterThePointerCrossedPrint) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        ui::DatePicker* picker = pickerOf(w);
        if (!picker)
            return;
        picker->setDate({2026, 2, 28});
        const QString expected = printedByAClick(w);

        intoPicker(picker, {2025, 6, 30});
        msgs.clear();
        typeAtPace(u"2026-02-31"_s, 120);
        QTest::keyClick(picker, Qt::Key_Tab);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{u"日期不对，2026年2月没有31日，请重输！"_s});
        EXPECT_EQ(QApplication::focusWidget(), picker);
        msgs.clear();
        sweepsAcrossPrint(w, picker);
        QTest::qWait(2 * ui::typingPause());
        const QPoint day = pickerCharacter(picker, 8);
        pointerTravels(w.control(w.design().print.printButton), picker, day);
        clickAt(picker, day);
        QTest::qWait(2 * ui::typingPause()); // she looks at the day before she mends it
        EXPECT_TRUE(msgs.shown.isEmpty()) << "told again: " << msgs.texts().join(u'|').toStdString();
        typeAtPace(u"28"_s, 120);
        afterEvents();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->shownDate(), QDate(2026, 2, 28));
        EXPECT_EQ(printedByAClick(w), expected);
    });
}

} // namespace
