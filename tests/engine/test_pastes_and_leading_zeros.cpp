// What a cashier pastes or types into the boxes of every voucher window is taken as what it means.
//
// A paste is judged whole, in every box whose text is one thing: an amount, a count or a date part, a
// party's name or account. Pasted by the keys, dropped or given by an input method, a text of more than one
// line or cell (a spreadsheet row or column) is refused with the box's own message, or with the message of
// one item where the box has none; the box keeps what it held and the cursor stays in it. The line end a
// copied spreadsheet cell ends with is ignored, and a paste longer than the box is judged by what it makes,
// never cut first.
//
// Leading zeros are no part of an amount: they are judged, shown once the edit ends, printed in the cells,
// in capitals and in figures, and stored as the amount without them; the zero of an amount below one
// stays. What prints and is stored is what the boxes show.
#include "app/ModulePubvar.h"
#include "engine/EntryRules.h"
#include "engine/PrintedTwice.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A paste into a box: by the keys over what it holds, dropped from another program at its end while the
// cursor stands elsewhere, or given by an input method over what the box holds (its clipboard history, a
// voice entry), which the box judges as the paste of its text.
enum class Way { Keys, Drop, Commit };
const Way ways[] = {Way::Keys, Way::Drop, Way::Commit};

const char* nameOf(Way way) {
    return way == Way::Drop ? " dropped" : way == Way::Commit ? " committed" : " pasted";
}

const QString notOnePasted = u"粘贴的内容不止一行或一格，没有粘贴。"_s;
const QString notOneDropped = u"拖入的内容不止一行或一格，没有放入。"_s;

// One paste: what is pasted, and what the box holds after it (null: refused, the box as it was).
struct PasteCase {
    QString pasted;
    QString taken;
};

// `a` and `b` with the characters that print nothing and take no room between them, on the first plane and
// beyond: the soft hyphen, the Hangul fillers, variation selectors, a tag, the invisible operators, the
// Mongolian vowel separator, the grapheme joiner, the Khmer inherent vowels, reserved and annotation
// characters, a musical format control.
QString printingNothing(const QString& a, const QString& b) {
    return a + QChar(0xAD) + QChar(0x3164) + QChar(0x115F) + QChar(0xFFA0) + QChar(0xFE0F) +
           QString::fromUcs4(U"\U000E0100\U000E0041") + QChar(0x2061) + QChar(0x180E) + QChar(0x034F) +
           QChar(0x17B4) + QChar(0xFFF0) + QChar(0xFFF9) + QString::fromUcs4(U"\U0001D173") + b;
}

// Whether the text holds one of the characters of printingNothing, or the zero-width space, the word joiner
// or the byte-order mark.
bool holdsUnseen(const QString& text) {
    static const QList<uint> unseen =
        (printingNothing({}, {}) + QChar(0x200B) + QChar(0x2060) + QChar(0xFEFF)).toUcs4();
    const QList<uint> held = text.toUcs4();
    return std::any_of(held.begin(), held.end(), [](uint c) { return unseen.contains(c); });
}

// `a` and `b` parted by each separator that is no line end of a text box: a vertical tab (a presentation
// program's soft line break), a form feed, the C1 next line, the separators U+001C-U+001F and NUL. Each
// makes a paste of two items, refused.
QList<PasteCase> partedBySeparators(const QString& a, const QString& b) {
    QList<PasteCase> cases;
    for (const char16_t c : {u'\v', u'\f', char16_t(0x85), char16_t(0x1c), char16_t(0x1d), char16_t(0x1e),
                             char16_t(0x1f), char16_t(0)})
        cases.append({a + QChar(c) + b, {}});
    return cases;
}

// A box the cashier types into: a line box, a text area or an entry list (a label of the form shows a
// name it is given, a box only the program writes takes no typing).
bool takesText(QWidget* box) {
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->isEditable();
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return !e->isReadOnly();
    auto* a = qobject_cast<QPlainTextEdit*>(box);
    return a && !a->isReadOnly();
}

bool focusIn(QWidget* box) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == box || box->isAncestorOf(f));
}

// Pastes `text` into `box` the given way, starting from `before`; the cursor elsewhere for a drop.
void paste(engine::VoucherForm& w, QWidget* box, const QString& before, const QString& text, Way way,
           ui::ScriptedMessages& msgs) {
    QApplication::setActiveWindow(&w);
    box->setFocus();
    if (before.isEmpty())
        emptyByKeys(box);
    else
        pasteOver(box, before);
    if (shownText(box) != before)
        ADD_FAILURE() << "cannot start from " << before.toStdString();
    msgs.clear();
    if (way == Way::Keys) {
        pasteOver(box, text);
        return;
    }
    if (way == Way::Commit) {
        FakeInputMethod ime;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        ime.choose(text);
        return;
    }
    // She carries the text over with the pointer: each move is her act, so the focus leaves the box, and
    // the drop comes, within her pace however long a loaded machine took over what came before; and what
    // the drop's end posted is handled before any timer of the program can come due.
    QWidget* window = box->window();
    const QPoint at = box->mapTo(window, box->rect().center());
    QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
    w.control(w.design().print.printButton)->setFocus();
    QTest::mouseMove(window->windowHandle(), at);
    dropText(box, text);
    QCoreApplication::sendPostedEvents();
    afterEvents(); // a drop is told once it is over
}

QString historyValue(TempProgram& prog, const engine::VoucherDesign& d, const QString& column) {
    return prog.scalar(
        u"SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1"_s.arg(column, d.history.table));
}

// The history column that keeps the typed amount; empty where none does.
QString amountColumn(const engine::VoucherDesign& d) {
    for (const engine::RecordColumn& c : d.history.columns)
        if (c.source == engine::ValueSource::AmountText || c.source == engine::ValueSource::TypedAmountOr)
            return c.column;
    return {};
}

QString cellsOf(const engine::MoneyCells& m) {
    QString s;
    for (int i = 1; i <= m.count; ++i)
        s += m.cells[i];
    return s;
}

// What the window shows of the amount: the capitals, the figures and the amount control's cells.
QStringList shownAmount(engine::VoucherForm& w) {
    const engine::AmountDesign& a = w.design().amount;
    QStringList shown{w.textOf(a.capitalsTarget), w.textOf(a.figuresTarget)};
    if (auto* c = w.ctl<ui::PostInput>(a.control))
        shown << c->boxedText().trimmed();
    return shown;
}

class PastesJudgedWhole : public EveryWindowPrinting {};
class LeadingZeros : public EveryWindowPrinting {};

} // namespace

// "1.5" and "2" on two lines were 1.52 in every amount box, and so they were parted by a vertical tab or any
// other separator (壹元伍角贰分 printed and stored), pasted or given by an input method; 100,000 zeros and
// "1.5" were cut to 32,767 zeros, 零元整, by the box's length. Now the lines are no amount, and the zeros no
// part of one.
TEST_F(PastesJudgedWhole, AnAmountBoxTakesAPasteAsOneAmountOrNotAtAll) {
    const QString zeros = QString(100000, u'0');
    const QList<PasteCase> cases = partedBySeparators(u"1.5"_s, u"2"_s) +
                                   QList<PasteCase>{
                                       {u"1.5\n2"_s, {}},
                                       {u"1.5\r\n2\r\n"_s, {}},
                                       {u"1.5\t2"_s, {}},
                                       {u"1.5\n\n"_s, {}},
                                       {u"1.5\r\n"_s, u"1.5"_s},
                                       {u"1.5\n"_s, u"1.5"_s},
                                       {QChar(0xFEFF) + u"1.5"_s + QChar(0x200B), u"1.5"_s},
                                       {zeros + u"1.5\r\n"_s, u"1.5"_s},
                                       {zeros + u"1.5"_s, u"1.5"_s}, // left in the box for the print below
                                   };
    int windows = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::AmountDesign& a = w->design().amount;
        auto* box = w->ctl<QLineEdit>(a.typedBox);
        if (!box)
            continue;
        ++windows;
        // The capitals of the amounts as typed, to hold the pasted ones to.
        const auto capitalsOf = [&](const QString& typed) {
            box->clear();
            QTest::keyClicks(box, typed);
            return w->textOf(a.capitalsTarget);
        };
        const QString capitals12 = capitalsOf(u"12"_s), capitals15 = capitalsOf(u"1.5"_s);
        for (const PasteCase& p : cases)
            for (const Way way : ways) {
                SCOPED_TRACE(p.pasted.left(8).toStdString() + nameOf(way));
                const QString before = p.taken.isNull() || way != Way::Drop ? u"12"_s : QString();
                paste(*w, box, before, p.pasted, way, msgs);
                EXPECT_EQ(box->text(), p.taken.isNull() ? before : p.taken);
                EXPECT_EQ(w->textOf(a.capitalsTarget), p.taken.isNull() ? capitals12 : capitals15);
                afterEvents();
                EXPECT_EQ(msgs.texts(), p.taken.isNull() ? QStringList{a.notNumberMessage} : QStringList{});
                EXPECT_TRUE(focusIn(box) || (way == Way::Drop && !p.taken.isNull()));
            }
        // The long paste prints and is kept as the amount it makes.
        if (!a.figuresTarget.isEmpty()) {
            EXPECT_TRUE(w->textOf(a.figuresTarget).endsWith(u"1.50"_s))
                << w->textOf(a.figuresTarget).toStdString();
        }
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        afterEvents();
        const bool printedOk = w->printVoucher();
        afterEvents();
        ASSERT_TRUE(printedOk) << msgs.texts().join(u'|').toStdString();
        ASSERT_EQ(printer.jobs.size(), jobs + 1);
        EXPECT_EQ(cellsOf(w->moneyCells()), u"150"_s);
        EXPECT_EQ(box->text(), u"1.5"_s);
        for (const auto& t : printer.lastJob().texts)
            EXPECT_FALSE(t.text.startsWith(u"00"_s)) << t.text.toStdString();
        if (const QString column = amountColumn(w->design()); !column.isEmpty()) {
            EXPECT_EQ(historyValue(prog, w->design(), column), u"1.5"_s);
        }
    }
    EXPECT_EQ(windows, 39);
}

// "1e3", "1.5e2" or "+5" pasted into an amount box was taken as 1000, 150 or 5 while the box went on
// showing what was pasted, and 六盘水's slip printed "1e3" beside 壹仟元整; typed, the same was refused at
// the "e" or the "+". An amount is figures however it comes in: a sign or an exponent is refused with the
// amount's message, the box keeping what it held. The full-width figures and point of an input method in
// full-width mode, and the 。 it gives for "." after a number, are the half-width ones, typed, pasted,
// dropped or committed: the box shows 12.5, and the page and the history have it.
TEST_F(PastesJudgedWhole, AnAmountIsFiguresAndFullWidthFiguresAreHalfWidth) {
    const QStringList notFigures{u"1e3"_s, u"1.5e2"_s, u"1E3"_s, u"+5"_s, u"-0"_s, u"１ｅ３"_s};
    const QStringList fullWidth{u"１２．５"_s, u"12。5"_s, u"１２。５"_s, u"12．5"_s};
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::AmountDesign& a = w->design().amount;
        auto* box = w->ctl<QLineEdit>(a.typedBox);
        if (!box)
            continue;
        const auto capitalsOf = [&](const QString& typed) {
            box->setFocus();
            emptyByKeys(box);
            QTest::keyClicks(box, typed);
            return w->textOf(a.capitalsTarget);
        };
        const QString capitals12 = capitalsOf(u"12"_s), capitals125 = capitalsOf(u"12.5"_s);
        for (const QString& text : notFigures)
            for (const Way way : ways) {
                SCOPED_TRACE(text.toStdString() + nameOf(way));
                const QString before = way == Way::Drop ? QString() : u"12"_s;
                paste(*w, box, before, text, way, msgs);
                EXPECT_EQ(box->text(), before);
                EXPECT_EQ(w->textOf(a.capitalsTarget), before.isEmpty() ? QString() : capitals12);
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{a.notNumberMessage});
                EXPECT_TRUE(focusIn(box));
            }
        for (const QString& text : fullWidth) {
            for (const Way way : ways) {
                SCOPED_TRACE(text.toStdString() + nameOf(way));
                paste(*w, box, way == Way::Drop ? QString() : u"3"_s, text, way, msgs);
                EXPECT_EQ(box->text(), u"12.5"_s);
                EXPECT_EQ(w->textOf(a.capitalsTarget), capitals125);
                afterEvents();
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            }
            SCOPED_TRACE(text.toStdString() + " typed");
            box->setFocus();
            emptyByKeys(box);
            typeKeys(box, text);
            EXPECT_EQ(box->text(), u"12.5"_s);
            EXPECT_EQ(w->textOf(a.capitalsTarget), capitals125);
        }
        // Committed last: what prints and is kept is the amount in half-width figures.
        msgs.clear();
        const bool printedOk = w->printVoucher();
        afterEvents();
        ASSERT_TRUE(printedOk) << msgs.texts().join(u'|').toStdString();
        if (w->moneyCells().count > 0) {
            EXPECT_EQ(cellsOf(w->moneyCells()), u"1250"_s);
        }
        QString page;
        for (const auto& t : printer.lastJob().texts)
            page += t.text;
        EXPECT_TRUE(page.contains(capitals125)) << page.toStdString();
        for (const QString& wide : {u"１"_s, u"２"_s, u"．"_s, u"。"_s})
            EXPECT_FALSE(page.contains(wide)) << page.toStdString();
        if (const QString column = amountColumn(w->design()); !column.isEmpty()) {
            EXPECT_EQ(historyValue(prog, w->design(), column), u"12.5"_s);
        }
    }
}

// The deposit slips' sheet count took "12" and "3" on two lines as 123, and a pasted "1,000" stayed in the
// box, printed and was stored; "2" then "x" typed (or 三 given by the input method) was told, but "2x"
// stayed, printed and was stored. A count, a number of the fee rows and a date part typed in digits take a
// paste only as one number, full-width digits as digits, and a character typed or given that makes no
// number leaves no trace.
TEST_F(PastesJudgedWhole, ACountOrADatePartTakesAPasteAsOneNumberAndATypedStrayLeavesNoTrace) {
    FakeInputMethod ime;
    // A character that makes no number, typed or given by the input method after what the box holds.
    const auto typeStray = [&](QWidget* box, bool given) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        if (given)
            ime.choose(u"三"_s);
        else
            typeKeys(box, u"x"_s);
        afterEvents();
    };
    const QList<PasteCase> refused =
        QList<PasteCase>{{u"12\n3"_s, {}}, {u"12\t3"_s, {}}, {u"12\n\n"_s, {}}, {u"1,00"_s, {}}} +
        partedBySeparators(u"12"_s, u"3"_s).mid(0, 2);
    int boxes = 0;
    QSet<QString> windowsWithCounts;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        QList<QPair<QString, QString>> numbers; // box, its message
        for (const engine::NumberBox& n : d.numberBoxes)
            numbers.append({n.box, n.message});
        // A typed date's parts, and its copy's on the form's other part, which are judged as they are.
        const QStringList parts{d.date.yearBox, d.date.monthBox, d.date.dayBox};
        QStringList dateParts;
        if (d.date.picker.isEmpty() && d.date.style != engine::DateStyle::Free && !d.date.yearBox.isEmpty())
            for (const bool copy : {false, true})
                for (const QStringList& boxes = copy ? d.date.copyBoxes : parts; int part : {0, 1, 2}) {
                    if (part >= boxes.size())
                        continue;
                    const QString messages[] = {d.date.yearNotNumber, d.date.monthNotNumber,
                                                d.date.dayNotNumber};
                    // A slip that prints its date on two parts names the part.
                    numbers.append({boxes[part], engine::datePartWords(d, copy, messages[part])});
                    dateParts << boxes[part];
                }
        for (const auto& entry : numbers) {
            const QString& name = entry.first;
            const QString& message = entry.second;
            SCOPED_TRACE(name.toStdString());
            QWidget* box = w->control(name);
            ASSERT_TRUE(box);
            if (!box->isVisible() || !takesText(box)) // a copy only the program writes takes nothing
                continue;
            ++boxes;
            // A date part starts from the date the window opens with; its year is a year.
            const QString start = dateParts.contains(name) ? shownText(box) : u"3"_s;
            const bool year = name == d.date.yearBox || name == d.date.copyBoxes.value(0);
            const QString number = year ? start : u"12"_s;
            QString wide; // as an input method in full-width mode gives it
            for (const QChar digit : number)
                wide += QChar(u'０' + digit.digitValue());
            const QList<PasteCase> taken{{number + u"\r\n"_s, number},
                                         {QChar(0xFEFF) + number + QChar(0x2060), number},
                                         {wide, number}};
            for (const PasteCase& p : taken + refused)
                for (const Way way : ways) {
                    SCOPED_TRACE(p.pasted.toStdString() + nameOf(way));
                    const QString before = way != Way::Drop ? start : QString();
                    paste(*w, box, before, p.pasted, way, msgs);
                    EXPECT_EQ(shownText(box), p.taken.isNull() ? before : p.taken);
                    afterEvents();
                    EXPECT_EQ(msgs.texts(), p.taken.isNull() ? QStringList{message} : QStringList{});
                    EXPECT_TRUE(focusIn(box) || (way == Way::Drop && !p.taken.isNull()));
                }
            for (const bool given : {false, true}) {
                SCOPED_TRACE(given ? "三 given" : "x typed");
                paste(*w, box, QString(), u"2"_s, Way::Keys, msgs);
                msgs.clear();
                typeStray(box, given);
                EXPECT_EQ(shownText(box), u"2"_s);
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{message});
                EXPECT_TRUE(focusIn(box));
            }
            // A soft hyphen typed into a count stayed unseen and refused every digit typed after it; it
            // leaves no trace, typed or given.
            const bool count = std::any_of(d.numberBoxes.begin(), d.numberBoxes.end(),
                                           [&](const engine::NumberBox& n) { return n.box == name; });
            for (const bool given : {false, true}) {
                if (!count)
                    break;
                SCOPED_TRACE(given ? "soft hyphen given" : "soft hyphen typed");
                paste(*w, box, QString(), u"2"_s, Way::Keys, msgs);
                msgs.clear();
                QTest::keyClick(box, Qt::Key_End);
                if (given)
                    ime.choose(QString(QChar(0xAD)));
                else
                    typeKeys(box, QString(QChar(0xAD)));
                typeKeys(box, u"5"_s);
                typeKeys(box, u"６"_s); // a full-width digit is a digit
                EXPECT_EQ(shownText(box), u"256"_s);
                afterEvents();
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            }
            paste(*w, box, QString(), start, Way::Keys, msgs);
            // A count refused last keeps the one before it: that prints and is stored.
            if (d.numberBoxes.isEmpty() || d.numberBoxes.first().box != name)
                continue;
            windowsWithCounts << c.window;
            paste(*w, box, u"3"_s, u"1,000"_s, Way::Keys, msgs);
            EXPECT_EQ(shownText(box), u"3"_s);
            typeStray(box, false);
            typeStray(box, true);
            EXPECT_EQ(shownText(box), u"3"_s);
            msgs.clear();
            const bool printedOk = w->printVoucher();
            afterEvents();
            ASSERT_TRUE(printedOk) << msgs.texts().join(u'|').toStdString();
            for (const engine::RecordColumn& col : d.history.columns)
                if (col.controls == QStringList{name}) {
                    EXPECT_EQ(historyValue(prog, d, col.column), u"3"_s) << col.column.toStdString();
                }
        }
    }
    EXPECT_GT(boxes, 20);
    EXPECT_TRUE(windowsWithCounts.contains(u"FrmReckoning"_s));
}

// A spreadsheet row of a name and an account pasted into 收款人 became the one name
// "甲方公司6222020000000001" on the face and the stub. Every box of a party's name or account, and every
// other line box (a purpose, a password, an endorsee), takes a paste only as one item, and what the window
// prints and keeps never joins the row.
TEST_F(PastesJudgedWhole, ANameAccountOrOtherLineBoxTakesAPasteAsOneItem) {
    const QList<PasteCase> cases{
        {u"甲方公司\t6222020000000001"_s, {}},
        {u"甲方公司\t6222020000000001\r\n"_s, {}},
        {u"甲方公司\r\n乙方公司\r\n"_s, {}},
        {u"甲方公司\v6222020000000001"_s, {}},
        {u"甲方公司"_s + QChar(0x1e) + u"6222020000000001"_s, {}},
        {u"甲方公司\r\n"_s, u"甲方公司"_s},
        {u"甲方公司"_s, u"甲方公司"_s}, // a word the input method gives is taken whole, as ever
        // What prints nothing is taken out: the name is the one stored without it.
        {QChar(0xFEFF) + u"甲方"_s + QChar(0x200B) + u"公司"_s + QChar(0x2060) + u"\r\n"_s, u"甲方公司"_s},
        {printingNothing(u"甲方"_s, u"公司"_s), u"甲方公司"_s},
    };
    int boxes = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        // The areas of a party's name or account, and every line box and list but those that judge a paste
        // in their own words (the amount, a count, a date or a part of it, a part of every typed date).
        QSet<QString> oneItem = engine::oneItemAreas(d);
        QSet<QString> ownWords{d.amount.typedBox, d.date.yearBox, d.date.monthBox, d.date.dayBox,
                               d.date.pickerTextBox};
        for (const QStringList& date : engine::typedDates(d))
            for (const QString& part : date)
                ownWords << part;
        for (const engine::NumberBox& n : d.numberBoxes)
            ownWords << n.box;
        for (const engine::ControlDef& cd : d.controls)
            if ((cd.kind == engine::ControlKind::TextBox || cd.kind == engine::ControlKind::ComboBox) &&
                !ownWords.contains(cd.name))
                oneItem << cd.name;
        // What says the amount or the date again, as the program wrote it.
        QMap<QString, QString> sayAgain;
        for (const QString& name : {d.amount.capitalsTarget, d.amount.figuresTarget, d.date.yearCaps,
                                    d.date.monthCaps, d.date.dayCaps})
            if (!name.isEmpty())
                sayAgain.insert(name, w->textOf(name));
        QStringList names = oneItem.values();
        names.sort();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            QWidget* box = w->control(name);
            ASSERT_TRUE(box);
            if (!takesText(box) || !box->isVisible() || !box->isEnabled())
                continue;
            ++boxes;
            for (const PasteCase& p : cases)
                for (const Way way : ways) {
                    SCOPED_TRACE(p.pasted.toStdString() + nameOf(way));
                    const QString before = way != Way::Drop ? u"乙"_s : QString();
                    paste(*w, box, before, p.pasted, way, msgs);
                    EXPECT_EQ(shownText(box), p.taken.isNull() ? before : p.taken);
                    afterEvents();
                    EXPECT_EQ(msgs.texts(), p.taken.isNull()
                                                ? QStringList{way == Way::Drop ? notOneDropped : notOnePasted}
                                                : QStringList{});
                    // The program's caption, a drop's refusal too, as the window's other messages.
                    for (const ui::ScriptedMessages::Shown& m : msgs.shown)
                        EXPECT_EQ(m.caption, MessageTitle);
                    EXPECT_TRUE(focusIn(box) || (way == Way::Drop && !p.taken.isNull()));
                }
        }
        // A copy of one value pasted apart from the copy the history keeps would be refused at the print:
        // the cashier makes the two agree first.
        for (const engine::PrintedCopy& copy : engine::valuesPrintedTwice(d).copies)
            w->setTextOf(copy.other, w->textOf(copy.kept));
        // So would capitals, stub figures or a face date that say another amount or date than the figures.
        for (auto it = sayAgain.begin(); it != sayAgain.end(); ++it)
            w->setTextOf(it.key(), it.value());
        // What prints and is kept is what the boxes show: none of them took the row, nor what prints
        // nothing.
        msgs.clear();
        const bool printedOk = w->printVoucher();
        afterEvents();
        ASSERT_TRUE(printedOk) << msgs.texts().join(u'|').toStdString();
        const auto clean = [](const QString& text) {
            return !text.contains(u"6222020000000001"_s) && !holdsUnseen(text);
        };
        for (const auto& t : printer.lastJob().texts)
            EXPECT_TRUE(clean(t.text)) << t.text.toStdString();
        for (const engine::RecordColumn& col : d.history.columns)
            if (col.source == engine::ValueSource::Controls) {
                EXPECT_TRUE(clean(historyValue(prog, d, col.column)));
            }
    }
    EXPECT_GT(boxes, 100);
}

// "00012.5" printed ￥0001250 in the digit cells of almost every window and the text "00012.5" in a few,
// and "0001234567.8" was refused as larger than the largest where the form has seven cells.
TEST_F(LeadingZeros, AreNeitherPrintedNorStoredNorCountedTowardTheLargest) {
    int windows = 0;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        auto* box = w->ctl<QLineEdit>(w->design().amount.typedBox);
        if (!box)
            continue;
        ++windows;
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
            const bool printedOk = w->printVoucher();
            afterEvents();
            ASSERT_TRUE(printedOk) << msgs.texts().join(u'|').toStdString();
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
                EXPECT_EQ(historyValue(prog, w->design(), column), k.amount);
            }
        }
    }
    EXPECT_EQ(windows, 39);
}
