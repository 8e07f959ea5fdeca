// A date left to the pen. In every window and every date style the three parts may all be emptied, for
// the cashier to write the date by hand: the page then prints no date and the history keeps none.
// 实时通付款凭证 refused an emptied day as she left it for the month (「输入的日必须是数据型数据」, no
// non-number) and an emptied month or year alike, so the three empty were out of her reach; the 中國信托銀行
// cheque refused each part emptied on its picture at once (「日期不对，日不能为空」), and its picker emptied
// (Ctrl+A, Delete, Tab) was taken without a word while the picture kept today's date, which printed and was
// stored. A part emptied beside the others is told, naming it as empty, once she leaves the date or prints,
// never as she goes on to empty the next.
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString emptyWords[] = {u"日期不对，年份不能为空，请重输！"_s, u"日期不对，月份不能为空，请重输！"_s,
                              u"日期不对，日不能为空，请重输！"_s};

// One date she can empty: a picker's own parts, or three boxes (typed on the picture, or the picture's
// boxes of a picker).
struct DateGroup {
    QString what;
    ui::DatePicker* picker = nullptr; // its own parts; else the boxes
    QWidget* boxes[3] = {};
    bool voucherDate = false; // the date the history keeps
    QStringList names;        // every box that shows this date on the picture
};

class PenDates : public EveryWindowPrinting {
  protected:
    // Every date of the window she can empty, each with the boxes that show it.
    static QList<DateGroup> groupsOf(engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        const engine::DateDesign& t = d.date;
        const QSet<QString> readOnly = engine::readOnlyBoxes(d);
        const auto takesTyping = [&](const QString& name) {
            QWidget* box = w.control(name);
            return box && box->isVisible() && box->isEnabled() && !readOnly.contains(name);
        };
        const QStringList own{t.yearBox, t.monthBox, t.dayBox};
        QStringList shown = own;
        shown << t.yearCaps << t.monthCaps << t.dayCaps << t.pickerTextBox << t.copyBoxes;
        shown.removeAll(QString());
        QList<DateGroup> groups;
        auto* picker = w.ctl<ui::DatePicker>(t.picker);
        if (picker && picker->isVisible() && picker->isEnabled()) {
            groups << DateGroup{u"the picker"_s, picker, {}, true, shown};
            if (takesTyping(t.yearBox) && takesTyping(t.monthBox) && takesTyping(t.dayBox))
                groups << DateGroup{u"the picture's boxes"_s,
                                    nullptr,
                                    {w.control(t.yearBox), w.control(t.monthBox), w.control(t.dayBox)},
                                    true,
                                    shown};
        }
        for (const QStringList& parts : engine::typedDates(d)) {
            // The copy on the form's other part follows the date.
            if (parts == t.copyBoxes || !takesTyping(parts[0]))
                continue;
            const bool voucherDate = parts == own;
            groups << DateGroup{parts.join(u' '),
                                nullptr,
                                {w.control(parts[0]), w.control(parts[1]), w.control(parts[2])},
                                voucherDate,
                                voucherDate ? shown : parts};
        }
        return groups;
    }
    // Every date of the window set as the window shows a date it holds, each its own (2027-03-15, then
    // 2028-04-16, ...), so that the page shows which one prints.
    static void setDates(engine::VoucherForm& w) {
        auto* picker = w.ctl<ui::DatePicker>(w.design().date.picker);
        int other = 0;
        for (const DateGroup& g : groupsOf(w)) {
            if (picker && g.voucherDate) {
                picker->setDate({2027, 3, 15});
                continue;
            }
            const int k = g.voucherDate ? 0 : ++other;
            const QDate date = QDate(2027, 3, 15).addYears(k).addMonths(k).addDays(k);
            w.setTextOf(g.boxes[0]->objectName(),
                        date.toString(w.design().date.twoDigitYear ? u"yy"_s : u"yyyy"_s));
            w.setTextOf(g.boxes[1]->objectName(), date.toString(u"MM"_s));
            w.setTextOf(g.boxes[2]->objectName(), date.toString(u"dd"_s));
        }
        afterEvents();
    }
    // She empties one part at her pace: a click into it, then Ctrl+A and Delete over a box, Delete over
    // the picker's part (its click selects it).
    static void emptyPart(const DateGroup& g, int part) {
        if (g.picker) {
            auto* line = g.picker->findChild<QLineEdit*>();
            const QString text = line->text();
            int at = 0;
            for (int dashes = 0; dashes < part; ++at)
                if (text[at] == u'-')
                    ++dashes;
            for (int x = 1; x < line->width(); ++x)
                if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == at + 1) {
                    clickAt(line, QPoint(x - 1, line->height() / 2));
                    break;
                }
        } else {
            clickAt(g.boxes[part], QPoint(4, g.boxes[part]->height() / 2));
            pressKey(Qt::Key_A, Qt::ControlModifier);
        }
        pressKey(Qt::Key_Delete);
    }
    // The control holding a part of the group.
    static QWidget* holding(const DateGroup& g, int part) { return g.picker ? g.picker : g.boxes[part]; }
    // A box outside the date she goes on to: the amount, or the first other box she types into.
    static QWidget* outside(engine::VoucherForm& w, const DateGroup& g) {
        const QSet<QString> readOnly = engine::readOnlyBoxes(w.design());
        const auto takes = [&](QLineEdit* box) {
            return box && box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
                   !g.names.contains(box->objectName()) && !readOnly.contains(box->objectName()) &&
                   box->parentWidget()->objectName() != u"Pict_setLoc";
        };
        if (auto* amount = w.ctl<QLineEdit>(w.design().amount.typedBox); takes(amount))
            return amount;
        for (QLineEdit* box : w.findChildren<QLineEdit*>())
            if (!box->objectName().isEmpty() && w.control(box->objectName()) == box && takes(box))
                return box;
        return nullptr;
    }
    // What was said of the date: every message but the record question and the questions of texts off the
    // paper or over others.
    QStringList saidOfTheDate(const engine::VoucherDesign& d) const {
        QStringList said;
        for (const QString& text : msgs.texts())
            if (text != d.history.question && !isOffPaperQuestion(text) && !isOverOthersQuestion(text))
                said << text;
        return said;
    }
    // Prints by a click on 打印, at her pace; whether a page came.
    bool print(engine::VoucherForm& w) {
        const qsizetype jobs = printer.jobs.size();
        QWidget* button = w.control(w.design().print.printButton);
        clickAt(button, button->rect().center());
        afterEvents();
        return printer.jobs.size() == jobs + 1;
    }
    // The texts of the last page.
    QStringList pageTexts() const {
        QStringList texts;
        for (const auto& t : printer.lastJob().texts)
            texts << t.text;
        return texts;
    }
    // Every tick the date prints under, ticked.
    static void tickDateGates(engine::VoucherForm& w) {
        for (const engine::PrintItem& item : w.design().print.items)
            for (const QString& gate : item.gates)
                if (auto* tick = w.ctl<ui::CheckBox>(gate))
                    tick->setSet(true);
    }
};

class PenDatesEach : public EachWindow<PenDates> {};
EACH_WINDOW(PenDatesEach);

// The three parts emptied in every order at her pace, she stopping after each as she goes on to the next
// (nothing is told meanwhile), then 打印: nothing said of the date, the page prints none of it, and the
// history keeps 日期 empty. The picker emptied whole (Ctrl+A, Delete, Tab) alike.
TEST_P(PenDatesEach, TheThreeEmptiedInAnyOrderPrintNoDateAndKeepNone) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        tickDateGates(w);
        for (const DateGroup& g : groupsOf(w)) {
            SCOPED_TRACE(g.what.toStdString());
            setDates(w);
            QStringList dated;
            for (const QString& name : g.names)
                if (const QString text = w.textOf(name); !text.isEmpty())
                    dated << text;
            msgs.clear();
            ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
            const QStringList page = pageTexts();
            ASSERT_TRUE(
                std::any_of(dated.begin(), dated.end(), [&](const QString& t) { return page.contains(t); }))
                << "the date prints nowhere: " << dated.join(u' ').toStdString();
            QList<QList<int>> orders;
            QList<int> order{0, 1, 2};
            do
                orders << order;
            while (std::next_permutation(order.begin(), order.end()));
            if (g.picker)
                orders << QList<int>{}; // Ctrl+A, Delete, Tab
            for (const QList<int>& o : orders) {
                SCOPED_TRACE(o.isEmpty()
                                 ? std::string("Ctrl+A, Delete, Tab")
                                 : (QString::number(o[0]) + QString::number(o[1]) + QString::number(o[2]))
                                       .toStdString());
                setDates(w);
                msgs.clear();
                const qsizetype rows = storedRows(d);
                if (o.isEmpty()) {
                    g.picker->setFocus(Qt::TabFocusReason);
                    pressKey(Qt::Key_A, Qt::ControlModifier);
                    pressKey(Qt::Key_Delete);
                    pressKey(Qt::Key_Tab);
                    QTest::qWait(ui::typingPause() + herMs(100));
                    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                }
                for (const int part : o) {
                    emptyPart(g, part);
                    // She stops before she goes on: nothing is told of the part emptied.
                    QTest::qWait(ui::typingPause() + herMs(100));
                    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                }
                ASSERT_TRUE(print(w)) << msgs.texts().join(u'|').toStdString();
                EXPECT_TRUE(saidOfTheDate(d).isEmpty()) << saidOfTheDate(d).join(u'|').toStdString();
                for (const QString& name : g.names)
                    EXPECT_EQ(w.textOf(name), QString()) << name.toStdString();
                const QStringList emptied = pageTexts();
                for (const QString& t : dated)
                    EXPECT_FALSE(emptied.contains(t)) << t.toStdString() << " printed";
                if (g.voucherDate && !d.history.table.isEmpty()) {
                    EXPECT_EQ(storedRows(d), rows + 1);
                    EXPECT_EQ(storedDate(d), QString());
                }
            }
        }
    });
}

// One part emptied beside the others is told once, naming the part as empty, as she leaves the date for
// another box or at the print, whichever she does first; the keyboard is back in the part, and nothing
// prints or is kept.
TEST_P(PenDatesEach, OnePartEmptiedIsToldAsEmptyOnceSheLeavesTheDateOrPrints) {
    inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        const engine::VoucherDesign& d = w.design();
        tickDateGates(w);
        for (const DateGroup& g : groupsOf(w)) {
            SCOPED_TRACE(g.what.toStdString());
            QWidget* elsewhere = outside(w, g);
            ASSERT_TRUE(elsewhere);
            for (int part = 0; part < 3; ++part)
                for (const bool byPrint : {false, true}) {
                    SCOPED_TRACE(std::to_string(part) + (byPrint ? ", 打印" : ", left"));
                    setDates(w);
                    msgs.clear();
                    const qsizetype jobs = printer.jobs.size(), rows = storedRows(d);
                    emptyPart(g, part);
                    QTest::qWait(ui::typingPause() + herMs(100));
                    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
                    if (byPrint) {
                        EXPECT_FALSE(print(w));
                    } else {
                        clickAt(elsewhere, QPoint(4, elsewhere->height() / 2));
                        afterEvents();
                    }
                    EXPECT_EQ(saidOfTheDate(d), QStringList{emptyWords[part]});
                    EXPECT_EQ(QApplication::focusWidget(), holding(g, part));
                    msgs.clear();
                    afterEvents();
                    EXPECT_TRUE(msgs.texts().isEmpty())
                        << "told twice: " << msgs.texts().join(u'|').toStdString();
                    EXPECT_EQ(printer.jobs.size(), jobs);
                    EXPECT_EQ(storedRows(d), rows);
                }
        }
    });
}

// The windows the rules above are tried in, so that none passes by finding no date: every date of every
// window but the program's own.
TEST_F(PenDates, EveryDateSheTypesIsTried) {
    QStringList pickers, boxes;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        for (const DateGroup& g : groupsOf(w))
            (g.picker ? pickers : boxes) << c.window;
    });
    EXPECT_TRUE(pickers.contains(u"FrmForeign"_s) && pickers.contains(u"FrmAgriPorxy_fo"_s))
        << pickers.join(u' ').toStdString();
    EXPECT_TRUE(boxes.contains(u"Frmcheck_js"_s) && boxes.contains(u"FrmForeign"_s) &&
                boxes.contains(u"FrmReckon"_s) && boxes.contains(u"FrmCash"_s) &&
                boxes.count(u"FrmCheckBook_zhuanzhang"_s) == 2)
        << boxes.join(u' ').toStdString();
}

} // namespace
