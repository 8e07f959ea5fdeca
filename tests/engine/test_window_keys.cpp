// Keys in every voucher window as a cashier presses them: Enter in a box presses no button (Qt would press
// the first one, 恢复默认位置 in some windows), Esc does not close the window with what was typed, and a
// date picker is one Tab stop, so what is typed after tabbing past it never lands in the date, while a
// date typed into it, separators and all, stays in it.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

class WindowKeys : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;

    // Runs `check` on every voucher window, opened for its first tree node's bank and shown; the number
    // of windows.
    int forEachWindow(const std::function<void(const QString&, engine::VoucherForm*)>& check) {
        return forEveryVoucherWindow([](const QString& name) { return treeBankOf(name); },
                                     [&](const QString& name, engine::VoucherForm& w) {
                                         w.show();
                                         QApplication::setActiveWindow(&w);
                                         msgs.clear();
                                         check(name, &w);
                                     });
    }
    // A key pressed where the focus is.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
};

// What the window shows of `date` in the boxes that follow its picker: the date boxes in digits and
// the picker's text box.
QMap<QString, QString> pickerDateShown(const engine::DateDesign& d, QDate date) {
    QMap<QString, QString> shown;
    for (const auto& [box, text] :
         {std::pair{d.yearBox, date.toString(u"yyyy")}, std::pair{d.monthBox, date.toString(u"MM")},
          std::pair{d.dayBox, date.toString(u"dd")},
          std::pair{d.pickerTextBox, date.toString(d.pickerTextFormat)}})
        if (!box.isEmpty())
            shown[box] = text;
    return shown;
}

} // namespace

TEST_F(WindowKeys, EnterAndEscChangeNothingInAnyVoucherWindow) {
    const int windows = forEachWindow([this](const QString&, engine::VoucherForm* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            QTest::keyClick(box, Qt::Key_Escape);
        }
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->result(), 0);
    });
    EXPECT_GT(windows, 0);
}

// A cashier tabs from the box before each date picker through the picker, on to the amount, and types
// the amount: the date stays, and the amount is in its box. Tab and Shift+Tab each pass the picker in one
// step.
TEST_F(WindowKeys, TabPassesEveryDatePickerInOneStep) {
    const QString amount = QStringLiteral("12345.67");
    int pickers = 0;
    forEachWindow([&](const QString&, engine::VoucherForm* w) {
        for (ui::DatePicker* picker : w->findChildren<ui::DatePicker*>()) {
            if (!picker->isVisible() || !picker->isEnabled())
                continue;
            ++pickers;
            SCOPED_TRACE(picker->objectName().toStdString());
            const QDate date = picker->shownDate();
            picker->setFocus();
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* before = QApplication::focusWidget();
            ASSERT_NE(before, picker) << "Shift+Tab stays in the picker";
            key(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), picker);
            key(Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), picker) << "Tab stays in the picker";
            key(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), picker);

            // On from the picker to the amount, however many controls stand between.
            auto* money = w->findChild<QLineEdit*>(QStringLiteral("Txt_Money"));
            ASSERT_TRUE(money);
            money->clear();
            for (int i = 0; i < 100 && QApplication::focusWidget() != money; ++i)
                key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), money);
            QTest::keyClicks(money, amount);
            EXPECT_EQ(picker->shownDate(), date);
            EXPECT_EQ(money->text(), amount);
        }
    });
    EXPECT_GT(pickers, 0);
}

namespace {

QRect placeOf(const QWidget* c, const QWidget* window) {
    return QRect(c->mapTo(window, QPoint(0, 0)), c->size());
}

// A box, a text area, a list or a date picker: what a cashier types into.
bool isEntry(const QWidget* c) {
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c);
}

// False where `b`, visited right after `a`, breaks the reading order: it stands wholly above `a`, or on
// `a`'s row (each one's middle within the other's height) and left of it.
bool readsAfter(const QRect& a, const QRect& b) {
    if (b.bottom() < a.top())
        return false;
    const bool sameRow = a.top() <= b.center().y() && b.center().y() <= a.bottom() &&
                         b.top() <= a.center().y() && a.center().y() <= b.bottom();
    return !(sameRow && b.left() < a.left());
}

// The party whose part of the form holds a box of the picture, by its index in the design (-1: none): one
// of the party's name, account, bank and place boxes, or a box within the rectangle they span (a county
// beside its city).
int partyOf(const QWidget* c, const engine::VoucherForm& w) {
    const engine::VoucherDesign& d = w.design();
    for (qsizetype i = 0; i < d.parties.size(); ++i) {
        const engine::PartySide& p = d.parties[i];
        QRect span;
        for (const QString& name :
             {p.nameBox, p.accountBox, p.bankBox, p.provinceBox, p.cityBox, p.addressBox})
            if (const QWidget* box = w.control(name); box && w.control(d.preview)->isAncestorOf(box))
                span |= placeOf(box, &w);
        if (span.contains(placeOf(c, &w).center()))
            return int(i);
    }
    return -1;
}

// The boxes of each date the picture shows, as the design names them: the date's own digits and capitals,
// its copy on the form's other part and the further dates; those of the window only.
QList<QList<QWidget*>> datesOf(const engine::VoucherForm& w) {
    const engine::DateDesign& d = w.design().date;
    QList<QStringList> named{
        {d.yearBox, d.monthBox, d.dayBox}, {d.yearCaps, d.monthCaps, d.dayCaps}, d.copyBoxes};
    named << d.otherDates;
    QList<QList<QWidget*>> dates;
    for (const QStringList& date : std::as_const(named)) {
        QList<QWidget*> boxes;
        for (const QString& name : date)
            if (QWidget* box = w.control(name); box && w.control(w.design().preview)->isAncestorOf(box))
                boxes << box;
        if (!boxes.isEmpty())
            dates << boxes;
    }
    return dates;
}

QStringList namesOf(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* c : controls)
        names << c->objectName();
    return names;
}

// The boxes and ticks on the picture that something else the cashier types, picks or ticks fills, as
// the window shows it: every box, list, date picker and tick of the window (but the adjuster's and the
// printer's) is given a text, emptied and given another (a list then its first entry, a picker another
// date, a tick a click) in turn, and a box of the picture that changes meanwhile is filled by it. No
// party is stored: a party's bank, place and address, which a pick of a stored party brings from its row,
// are what she types on the picture for a party that is new, as no entry box takes them.
QSet<QWidget*> filledOnThePicture(engine::VoucherForm* w) {
    const engine::VoucherDesign& d = w->design();
    QWidget* picture = w->control(d.preview);
    const auto in = [w](const QString& frame, const QWidget* c) {
        const QWidget* f = w->control(frame);
        return f && f->isAncestorOf(c);
    };
    QList<QWidget*> controls;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && w->control(c->objectName()) == c && !in(d.adjuster.frame, c) &&
            !in(d.printerFrame, c))
            controls << c;
    const auto shown = [&] {
        QHash<QWidget*, QString> texts;
        for (QWidget* c : std::as_const(controls))
            if (picture->isAncestorOf(c))
                texts[c] = qobject_cast<QCheckBox*>(c)
                               ? QString::number(qobject_cast<QCheckBox*>(c)->checkState())
                               : shownText(c);
        return texts;
    };
    QSet<QWidget*> filled;
    for (QWidget* source : std::as_const(controls)) {
        if (!source->isVisible() || !source->isEnabled())
            continue;
        for (const QString& text : {u"12"_s, QString(), u"11"_s}) {
            const QHash<QWidget*, QString> before = shown();
            if (auto* list = qobject_cast<ui::ComboBox*>(source)) {
                list->setText(text);
                if (!text.isEmpty() && list->count() > 0)
                    list->pick(0);
            } else if (auto* picker = qobject_cast<ui::DatePicker*>(source)) {
                picker->setDate(picker->shownDate().addDays(40));
            } else if (auto* tick = qobject_cast<QCheckBox*>(source)) {
                tick->click();
            } else if (!typeInto(source, text)) {
                break;
            }
            for (const auto [c, was] : shown().asKeyValueRange())
                if (c != source && before.value(c) != was)
                    filled.insert(c);
        }
    }
    return filled;
}

// Tab from the first focus, window by window: first the entry frame's boxes and lists in the reading
// order of their places, then what the cashier types only on the picture (no other box fills it) in
// reading order, each party's part of the form whole before the next (业务委托书 ran bank, bank, province,
// city, county, province, city, county across its two parties), or one column whole before the next where
// the form is read in columns, each date's boxes one after another as the form writes them, from the left
// (进帐单三's right part ran year, month, the drawer's bank, ..., the remark, then the day), then the print
// button, then the picture's boxes the entries fill, the other boxes and ticks, the other buttons
// (恢复默认位置 and 退出 among them), the printer list and the adjuster; every control once, but the
// boxes only the program writes, which Tab passes. A window whose description gives its own order starts
// with that order. Shift+Tab walks the same way back.
void walksTheEntryRowsFirst(const QString&, engine::VoucherForm* w) {
    enum Rank { Fill, Typed, Print, Filled, Options, Buttons, Printer, Adjuster };
    const engine::VoucherDesign& d = w->design();
    const auto takesKeys = [w](const QWidget* c) {
        return w->control(c->objectName()) == c && (c->focusPolicy() & Qt::TabFocus) && c->isVisible() &&
               c->isEnabled();
    };
    QList<QWidget*> reachable;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (takesKeys(c))
            reachable << c;
    const QList<QWidget*> ring = tabRing(*w);
    ASSERT_FALSE(ring.isEmpty()) << "no focus when the window opens";
    SCOPED_TRACE(namesOf(ring).join(u' ').toStdString());
    ring.first()->setFocus();
    QList<QWidget*> back = tabRing(*w, true);
    const QSet<QWidget*> filled = filledOnThePicture(w);

    const auto in = [w](const QString& frame, const QWidget* c) {
        const QWidget* f = w->control(frame);
        return f && f->isAncestorOf(c);
    };
    QWidget* picture = w->control(d.preview);
    QWidget* print = w->control(d.print.printButton);
    const auto rankOf = [&](QWidget* c) {
        if (c == print)
            return Print;
        if (in(d.printerFrame, c))
            return Printer;
        if (in(d.adjuster.frame, c))
            return Adjuster;
        if (in(d.entryFrame, c) && isEntry(c))
            return Fill;
        if (picture->isAncestorOf(c))
            return filled.contains(c) ? Filled : Typed;
        if (isEntry(c) || qobject_cast<const QCheckBox*>(c))
            return Options;
        return Buttons;
    };
    // What the cashier types, as the design places it.
    QList<QWidget*> typed;
    for (QWidget* c : std::as_const(reachable))
        if (rankOf(c) <= Typed)
            typed << c;
    ASSERT_FALSE(typed.isEmpty());

    // The dates' boxes: each date stands as one box where the picture is read in columns, so that no
    // column parts a date, and is walked whole.
    const QList<QList<QWidget*>> dates = datesOf(*w);
    const auto dateOf = [&](const QWidget* c) {
        return int(std::find_if(dates.begin(), dates.end(),
                                [c](const QList<QWidget*>& date) { return date.contains(c); }) -
                   dates.begin());
    };
    if (!d.keyOrder.isEmpty()) {
        // The window's own order leads (what is disabled for now passed over).
        QStringList leading;
        for (const QString& name : d.keyOrder)
            if (QWidget* c = w->control(name); c && !qobject_cast<QGroupBox*>(c) && takesKeys(c))
                leading << name;
        EXPECT_EQ(namesOf(ring.mid(0, leading.size())), leading);
    } else {
        QStringList first = namesOf(ring.mid(0, typed.size())), toType = namesOf(typed);
        first.sort();
        toType.sort();
        EXPECT_EQ(first.join(u' ').toStdString(), toType.join(u' ').toStdString())
            << "the cursor starts in the first box and Tab walks every box to type first";
        // Each group in reading order. Where the picture is read in columns, its boxes on either side of
        // the print button are walked one column whole before the next, from the left, each column in
        // reading order: a column is what lies between two upright gaps that none of the picture's
        // boxes crosses.
        QList<QRect> onPicture;
        QHash<int, QRect> dateSpans;
        for (QWidget* c : std::as_const(reachable))
            if (rankOf(c) == Typed || rankOf(c) == Filled) {
                if (const int date = dateOf(c); date < dates.size())
                    dateSpans[date] |= placeOf(c, w);
                else
                    onPicture << placeOf(c, w);
            }
        onPicture << dateSpans.values();
        std::sort(onPicture.begin(), onPicture.end(),
                  [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        QList<int> columnStarts;
        for (qsizetype i = 1, right = onPicture.value(0).right(); i < onPicture.size(); ++i) {
            if (onPicture[i].left() > right)
                columnStarts << onPicture[i].left();
            right = std::max<qsizetype>(right, onPicture[i].right());
        }
        const auto columnOf = [&](QWidget* c) {
            if (!d.pictureInColumns || (rankOf(c) != Typed && rankOf(c) != Filled))
                return 0;
            const int date = dateOf(c);
            const int left = date < dates.size() ? dateSpans.value(date).left() : placeOf(c, w).left();
            return int(
                std::count_if(columnStarts.begin(), columnStarts.end(), [&](int s) { return s <= left; }));
        };
        for (qsizetype i = 1; i < ring.size(); ++i) {
            if (rankOf(ring[i - 1]) != rankOf(ring[i]) || rankOf(ring[i]) > Filled ||
                rankOf(ring[i]) == Print)
                continue;
            EXPECT_LE(columnOf(ring[i - 1]), columnOf(ring[i]))
                << ring[i]->objectName().toStdString() << " goes back to a column already walked";
            // Out of one party's part, what comes next reads after where that part began.
            const int from = partyOf(ring[i - 1], *w), to = partyOf(ring[i], *w);
            if (from >= 0 && from != to) {
                const auto firstOf = [&](int party) {
                    return *std::find_if(ring.begin(), ring.end(), [&](QWidget* c) {
                        return rankOf(c) == rankOf(ring[i]) && partyOf(c, *w) == party;
                    });
                };
                EXPECT_TRUE(readsAfter(placeOf(firstOf(from), w), placeOf(ring[i], w)))
                    << ring[i]->objectName().toStdString() << " begins its party before "
                    << firstOf(from)->objectName().toStdString();
                continue;
            }
            // Within a date, as the form writes it (below).
            if (dateOf(ring[i - 1]) < dates.size() && dateOf(ring[i - 1]) == dateOf(ring[i]))
                continue;
            if (columnOf(ring[i - 1]) == columnOf(ring[i])) {
                EXPECT_TRUE(readsAfter(placeOf(ring[i - 1], w), placeOf(ring[i], w)))
                    << ring[i]->objectName().toStdString() << " after "
                    << ring[i - 1]->objectName().toStdString();
            }
        }
        // Each party's part whole: once the walk leaves a party's boxes in a group, it comes back to none.
        for (qsizetype i = 1; i < ring.size(); ++i) {
            const int party = partyOf(ring[i], *w);
            if (party < 0 || rankOf(ring[i]) > Filled || partyOf(ring[i - 1], *w) == party)
                continue;
            EXPECT_TRUE(std::none_of(
                ring.begin(), ring.begin() + i - 1,
                [&](QWidget* c) { return rankOf(c) == rankOf(ring[i]) && partyOf(c, *w) == party; }))
                << ring[i]->objectName().toStdString() << " comes back to its party";
        }
        if (print->isEnabled()) {
            EXPECT_EQ(ring.value(typed.size()), print) << "the print button right after the last box typed";
        }
        int rank = Fill;
        for (QWidget* c : ring) {
            EXPECT_GE(rankOf(c), rank) << c->objectName().toStdString();
            rank = std::max<int>(rank, rankOf(c));
        }
    }
    // Each date whole: its boxes Tab reaches are walked one after another, from the left.
    for (const QList<QWidget*>& date : dates) {
        QList<QWidget*> walked;
        for (QWidget* c : ring)
            if (date.contains(c))
                walked << c;
        if (walked.isEmpty())
            continue;
        QList<QWidget*> fromLeft = walked;
        std::stable_sort(fromLeft.begin(), fromLeft.end(),
                         [&](QWidget* a, QWidget* b) { return placeOf(a, w).left() < placeOf(b, w).left(); });
        EXPECT_EQ(namesOf(walked).join(u' ').toStdString(), namesOf(fromLeft).join(u' ').toStdString())
            << "a date's boxes as the form writes them";
        const qsizetype first = ring.indexOf(walked.first());
        EXPECT_EQ(namesOf(ring.mid(first, walked.size())).join(u' ').toStdString(),
                  namesOf(walked).join(u' ').toStdString())
            << "a date's boxes one after another";
    }
    for (const QString& button : {d.closeButton, d.restoreButton})
        if (QWidget* b = w->control(button); b && print->isEnabled()) {
            EXPECT_GT(ring.indexOf(b), ring.indexOf(print)) << button.toStdString();
        }
    // Every control that takes the focus is on the way, but a box only the program writes: Tab passes
    // it unless the window's own order names it.
    for (QWidget* c : std::as_const(reachable))
        EXPECT_TRUE(ring.contains(c)) << c->objectName().toStdString() << " is never reached";
    for (const QString& name : engine::readOnlyBoxes(d))
        if (!d.keyOrder.contains(name)) {
            EXPECT_FALSE(ring.contains(w->control(name))) << name.toStdString() << " is a Tab stop";
        }

    // Shift+Tab from the first control goes round the other way.
    ASSERT_FALSE(back.isEmpty());
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(namesOf(back), namesOf(ring));
}

} // namespace

TEST_F(WindowKeys, TabWalksTheEntryRowsThenThePrintButtonInEveryWindow) {
    EXPECT_GT(forEachWindow(walksTheEntryRowsFirst), 40);
}

// The back of a cheque is read one column whole before the next: a cashier who tabs from the first box
// types the left endorsement's endorsee, lines and date, then the right one's (the cash cheque's back: the
// additional information on the left, then the payee's lines, date and issuing authority on the right),
// and reaches the print button after the last of them.
TEST_F(WindowKeys, TheEndorsementsAreWalkedOneColumnWhole) {
    const QStringList transfer{
        u"Txt_Book1"_s,  u"Txt_left1"_s, u"Txt_left2"_s,  u"Txt_left3"_s,  u"Txt_left4"_s,  u"Txt_Year1"_s,
        u"Txt_Month1"_s, u"Txt_Day1"_s,  u"Txt_Book2"_s,  u"Txt_right1"_s, u"Txt_right2"_s, u"Txt_right3"_s,
        u"Txt_right4"_s, u"Txt_Year2"_s, u"Txt_Month2"_s, u"Txt_Day2"_s,   u"Img_Print"_s};
    const QStringList cash{u"Cmb_ID"_s,    u"CmbIDName"_s, u"Cmb_Payee"_s,  u"Txt_left1"_s,  u"Txt_left2"_s,
                           u"Txt_left3"_s, u"Txt_left4"_s, u"Txt_right1"_s, u"Txt_right2"_s, u"Txt_right3"_s,
                           u"Txt_Year"_s,  u"Txt_Month"_s, u"Txt_Day"_s,    u"Txt_Auth"_s,   u"Img_Print"_s};
    for (const auto& [window, walk] :
         {std::pair{u"FrmCheckBook_zhuanzhang"_s, transfer}, std::pair{u"FrmCheckBook"_s, cash}}) {
        SCOPED_TRACE(window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, treeBankOf(window));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_EQ(namesOf(tabRing(*w).mid(0, walk.size())).join(u' ').toStdString(),
                  walk.join(u' ').toStdString());
    }
}

// Each party's part of the form whole before the next, in reading order: on 业务委托书 the payer's bank,
// province, city and county, then the payee's (Tab ran bank, bank, province, city, county, province, city,
// county across the two), and on 进帐单一 the drawer's bank before the payee's, each beside its name and
// account.
TEST_F(WindowKeys, EachPartysBoxesAreWalkedTogether) {
    const QStringList proxy{u"Txt_RemitterBank"_s,   u"Txt_Province"_s,   u"Txt_City"_s,   u"Txt_county1"_s,
                            u"Txt_CheckTakerBank"_s, u"Txt_ProvinceIn"_s, u"Txt_CityIn"_s, u"Txt_county2"_s};
    const QStringList slip{u"Txt_RemitterBank"_s, u"Txt_CheckTakerBank"_s};
    for (const auto& [window, walk] : {std::pair{u"Frmproxy"_s, proxy}, std::pair{u"FrmReckoning"_s, slip}}) {
        SCOPED_TRACE(window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, treeBankOf(window));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w.get());
        const QStringList ring = namesOf(tabRing(*w));
        const qsizetype first = ring.indexOf(walk.first());
        ASSERT_GE(first, 0) << ring.join(u' ').toStdString();
        EXPECT_EQ(ring.mid(first, walk.size()).join(u' ').toStdString(), walk.join(u' ').toStdString());
    }
}

// A window opened where no layout row was ever used has its print button and adjuster disabled; the
// cashier still starts in its first box and walks the same rows, and Tab passes what is disabled.
TEST_F(WindowKeys, AWindowWithoutALayoutRowIsWalkedTheSameWay) {
    QSet<QString> tables;
    for (const QString& name : registeredWindows())
        if (const auto w = openVoucherWindow(name, treeBankOf(name));
            w && !w->design().layout.table.isEmpty())
            tables << w->design().layout.table;
    for (const QString& table : std::as_const(tables))
        prog.exec(QStringLiteral("DELETE FROM ") + table);
    int without = 0;
    EXPECT_GT(forEachWindow([&](const QString& name, engine::VoucherForm* w) {
                  without += w->hasLayoutRow() ? 0 : 1;
                  walksTheEntryRowsFirst(name, w);
              }),
              40);
    EXPECT_GT(without, 40);
}

// A cashier tabs into each date picker, from the box before it or back by Shift+Tab from the control
// after it, and types a date as it is shown, one key at a time where the focus is: the picker holds that
// date, the focus stays in it until Tab, the boxes that show the picker's date follow it, and every
// other box and list keeps its text (the amount among them).
TEST_F(WindowKeys, EveryDatePickerTakesADateTypedAsItIsShown) {
    const struct {
        const char* typed;
        QDate date;
    } dates[] = {{"2026-11-05", {2026, 11, 5}},
                 {"2026-1-5", {2026, 1, 5}},
                 {"20261105", {2026, 11, 5}},
                 {"2027/2/3", {2027, 2, 3}},
                 {"26-1-5", {2026, 1, 5}},
                 // The day as the date before left it.
                 {"2026-12", {2026, 12, 5}}};
    int pickers = 0;
    forEachWindow([&](const QString&, engine::VoucherForm* w) {
        QList<ui::DatePicker*> inUse;
        for (ui::DatePicker* picker : w->findChildren<ui::DatePicker*>())
            if (picker->isVisible() && picker->isEnabled())
                inUse << picker;
        if (inUse.isEmpty())
            return;
        auto* money = w->findChild<QLineEdit*>(QStringLiteral("Txt_Money"));
        ASSERT_TRUE(money);
        QTest::keyClicks(money, QStringLiteral("12345.67"));
        for (ui::DatePicker* picker : inUse) {
            ++pickers;
            SCOPED_TRACE(picker->objectName().toStdString());
            const engine::DateDesign& design = w->design().date;
            const bool followed = design.picker == picker->objectName();
            picker->setFocus();
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* before = QApplication::focusWidget();
            picker->setFocus();
            key(Qt::Key_Tab);
            QWidget* after = QApplication::focusWidget();
            // Each date typed after Tab from the control before, then after Shift+Tab from the one after.
            for (size_t i = 0; i < 2 * std::size(dates); ++i) {
                const auto& d = dates[i % std::size(dates)];
                const bool back = i >= std::size(dates);
                SCOPED_TRACE(std::string(d.typed) + (back ? ", entered by Shift+Tab" : ""));
                msgs.beeps = 0;
                (back ? after : before)->setFocus();
                key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                ASSERT_EQ(QApplication::focusWidget(), picker);
                QMap<QString, QString> texts = textsOf(w);
                for (const char* c = d.typed; *c; ++c)
                    QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
                EXPECT_EQ(QApplication::focusWidget(), picker);
                key(Qt::Key_Tab);
                EXPECT_NE(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->shownDate(), d.date);

                const QMap<QString, QString> shown =
                    followed ? pickerDateShown(design, d.date) : QMap<QString, QString>();
                QMap<QString, QString> now = textsOf(w);
                for (auto [box, text] : shown.asKeyValueRange()) {
                    EXPECT_EQ(now.take(box), text) << box.toStdString();
                    texts.remove(box);
                }
                EXPECT_EQ(now, texts);
                EXPECT_EQ(money->text(), QStringLiteral("12345.67"));
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u" | ").toStdString();
                EXPECT_EQ(msgs.beeps, 0);
            }
        }
    });
    EXPECT_GT(pickers, 0);
}

// In each date picker, a date that is no calendar date, typed or pasted, is refused with a message that
// names what is wrong, or shows the form to type where the text is no date in that form: the picker keeps
// its date and the focus, and nothing else in the window changes. A date pasted as it is written, by any
// of the ways of pasting, is the picker's date, and the boxes that show it follow.
TEST_F(WindowKeys, EveryDatePickerRefusesANoDateAndTakesAPastedDate) {
    const QString noDate = u"日期不对，请按 2026-11-05 的格式重输！"_s;
    const struct {
        const char* typed;
        QString why;
        QString shown; // what the picker shows, holding no date
    } typed[] = {{"2026-2-30", u"日期不对，2026年2月没有30日，请重输！"_s, u"2026-02-30"_s},
                 {"2026-13", u"日期不对，没有13月，请重输！"_s, u"2026-13-31"_s},
                 {"2025-2-29", u"日期不对，2025年2月没有29日，请重输！"_s, u"2025-02-29"_s},
                 {"2026-0\t", u"日期不对，没有0月，请重输！"_s, u"2026-0-31"_s},
                 {"2026-1-0-", u"日期不对，没有0日，请重输！"_s, u"2026-01-0"_s},
                 {"6-", noDate, u"6-01-31"_s}};
    const struct {
        const char* pasted;
        QDate date;       // invalid: refused ...
        QString why = {}; // ... saying this
    } pasted[] = {{"20261006", {2026, 10, 6}},
                  {"2026-10-01\n", {2026, 10, 1}},
                  {"2026/10/02", {2026, 10, 2}},
                  {"2026年10月3日", {2026, 10, 3}},
                  {"2026-1-5", {2026, 1, 5}},
                  {"2026.1.5", {2026, 1, 5}},
                  {"26-1-6", {2026, 1, 6}},
                  {"２０２６．１．７", {2026, 1, 7}},
                  {"2026-2-30", {}, u"日期不对，2026年2月没有30日，请重输！"_s},
                  {"2026-10-01\n2026-10-02", {}, noDate},
                  {"20261306", {}, u"日期不对，没有13月，请重输！"_s}};
    const QList<PasteWay> ways = pasteWays();
    int pickers = 0;
    forEachWindow([&](const QString&, engine::VoucherForm* w) {
        const engine::DateDesign& design = w->design().date;
        for (ui::DatePicker* picker : w->findChildren<ui::DatePicker*>()) {
            if (!picker->isVisible() || !picker->isEnabled())
                continue;
            ++pickers;
            SCOPED_TRACE(picker->objectName().toStdString());
            const bool followed = design.picker == picker->objectName();
            const QDate kept(2025, 1, 31);
            picker->setDate(kept);
            const QMap<QString, QString> texts = textsOf(w);
            const auto expectRefused = [&](const QString& why) {
                afterEvents(); // told once the typing or the paste is over
                EXPECT_EQ(msgs.texts(), QStringList{why});
                EXPECT_EQ(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->shownDate(), kept);
                EXPECT_EQ(textsOf(w), texts);
                msgs.clear();
            };
            // Typed, the refused date is kept as typed: the picker holds no date, and the boxes that show
            // its date show what it shows, never the date it held before.
            auto* typedInto = qobject_cast<ui::DatePicker*>(picker);
            ASSERT_TRUE(typedInto);
            for (const auto& t : typed) {
                SCOPED_TRACE(t.typed);
                picker->clearFocus(); // entered anew, the year selected
                picker->setFocus(Qt::TabFocusReason);
                for (const char* c = t.typed; *c; ++c)
                    QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*c)));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{t.why});
                EXPECT_EQ(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->text(), t.shown);
                EXPECT_FALSE(typedInto->shownDate().isValid());
                if (followed && !design.yearBox.isEmpty()) {
                    EXPECT_EQ(w->textOf(design.yearBox), t.shown.section(u'-', 0, 0));
                }
                msgs.clear();
                typedInto->setDate(kept);
                EXPECT_EQ(textsOf(w), texts);
            }
            for (size_t i = 0; i < std::size(pasted); ++i) {
                const auto& p = pasted[i];
                const PasteWay& way = ways[i % ways.size()];
                SCOPED_TRACE(std::string(p.pasted) + ", " + way.what);
                picker->clearFocus();
                picker->setFocus(Qt::TabFocusReason);
                pasteOver(picker, QString::fromUtf8(p.pasted), way.way);
                QApplication::setActiveWindow(w); // the closed menu leaves no window active here
                if (!p.date.isValid()) {
                    expectRefused(p.why);
                    continue;
                }
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u" | ").toStdString();
                EXPECT_EQ(picker->shownDate(), p.date);
                QMap<QString, QString> expected = texts;
                if (followed)
                    expected.insert(pickerDateShown(design, p.date));
                EXPECT_EQ(textsOf(w), expected);
                picker->setDate(kept);
            }
        }
    });
    EXPECT_GT(pickers, 15);
}
