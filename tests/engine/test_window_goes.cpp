// A voucher window that goes while it is shown, with the cashier in the middle of an edit (as when the
// program quits around it), ends that edit while its engine still stands: the amount box drops its
// leading zeros as the focus leaves it, and the engine shows what it takes. Whatever is still pending as it
// goes (a list's text changing while it is destroyed, a refusal not told yet, a drop's message on its timer,
// an input method's open composition, a print's question) reaches nothing of it that is gone. Run under the
// sanitizers, anything the window's boxes did after the engine was gone is reported.
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/VoucherWindows.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/dates/DatePicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Every control of a window, watched: those already gone are null.
QList<QPointer<QWidget>> controlsOf(engine::VoucherForm& w) {
    QList<QPointer<QWidget>> controls;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && w.control(c->objectName()) == c)
            controls << c;
    return controls;
}

// Changes what every control still standing shows, as code would: a list's text and a pick of its first
// entry, a box's text, a tick, a date, an amount control's value. A control on its way out is no longer
// of its kind and is passed over.
void changeEverything(const QList<QPointer<QWidget>>& controls) {
    for (const QPointer<QWidget>& c : controls) {
        if (auto* list = qobject_cast<ui::ComboBox*>(c.data())) {
            list->setText(u"甲方公司"_s);
            if (list->count() > 0)
                list->pick(0);
        } else if (auto* box = qobject_cast<QLineEdit*>(c.data())) {
            box->setText(u"12"_s);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(c.data())) {
            area->setPlainText(u"乙方"_s);
        } else if (auto* tick = qobject_cast<ui::CheckBox*>(c.data())) {
            tick->setSet(!tick->isSet());
        } else if (auto* picker = qobject_cast<ui::DatePicker*>(c.data())) {
            picker->setDate(QDate(2026, 2, 3));
        } else if (auto* cells = qobject_cast<ui::PostInput*>(c.data())) {
            cells->setValue(34.5);
        }
    }
}

class WindowGoes : public EveryWindowPrinting {};

// What is left pending in a window, shown and filled, just before it goes (with the tests' input method).
struct Pending {
    const char* what;
    std::function<void(engine::VoucherForm&, FakeInputMethod&)> leave;
};

void PrintTo(const Pending& p, std::ostream* os) {
    *os << p.what;
}

// The box the cashier is in.
QWidget* focusedBox(engine::VoucherForm& w) {
    QWidget* box = QApplication::focusWidget();
    EXPECT_TRUE(box && w.isAncestorOf(box));
    return box;
}

class WindowGoesWith : public WindowGoes, public ::testing::WithParamInterface<Pending> {
  protected:
    FakeInputMethod ime;
};

const Pending kPending[] = {
    // The text of every list, box and tick changes as the window is destroyed, and again as each of its
    // frames goes.
    {"ChangesWhileDestroyed",
     [](engine::VoucherForm& w, FakeInputMethod&) {
         const QList<QPointer<QWidget>> controls = controlsOf(w);
         QObject::connect(&w, &QObject::destroyed, [controls] { changeEverything(controls); });
         for (QObject* child : w.children())
             if (auto* part = qobject_cast<QWidget*>(child))
                 QObject::connect(part, &QObject::destroyed, [controls] { changeEverything(controls); });
     }},
    // A paste of two lines, refused and not told yet; a month no calendar has typed into a date typed in
    // boxes, its refusal judged again by the engine before it is told.
    {"ARefusalWaiting",
     [](engine::VoucherForm& w, FakeInputMethod&) {
         QWidget* box = focusedBox(w);
         QGuiApplication::clipboard()->setText(u"甲\n乙"_s);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         const engine::DateDesign& d = w.design().date;
         if (auto* month = w.findChild<QLineEdit*>(d.monthBox);
             month && d.picker.isEmpty() && month->isEnabled()) {
             month->setFocus();
             month->selectAll();
             QTest::keyClicks(month, u"13"_s);
         }
         EXPECT_TRUE(ui::refusalWaiting());
     }},
    // A drop refused, its message on a timer until the drop is over: no amount dropped on the amount box,
    // two lines on the box the cashier is in.
    {"ATimerPending",
     [](engine::VoucherForm& w, FakeInputMethod&) {
         if (auto* amount = w.findChild<QLineEdit*>(w.design().amount.typedBox);
             amount && amount->isEnabled())
             dropText(amount, u"1e3"_s);
         dropText(focusedBox(w), u"甲\n乙"_s);
     }},
    // Letters composed for a character not yet chosen.
    {"ACompositionOpen",
     [](engine::VoucherForm& w, FakeInputMethod& ime) {
         focusedBox(w);
         ime.compose(u"jia"_s);
         EXPECT_TRUE(ui::compositionOpen());
     }},
};

INSTANTIATE_TEST_SUITE_P(Pending, WindowGoesWith, ::testing::ValuesIn(kPending),
                         [](const auto& info) { return std::string(info.param.what); });

// Nothing of a window that has gone is told, nothing it left pending runs on what is gone, and the window
// opened again prints and keeps its record as ever.
TEST_P(WindowGoesWith, NothingPendingReachesWhatIsGone) {
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        GetParam().leave(*w, ime);
        msgs.clear();
        w.reset();
        afterEvents();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_FALSE(ui::refusalWaiting());
        EXPECT_FALSE(ui::compositionOpen());
        w = everywindow::openFilled(c);
        const qsizetype rows = storedRows(w->design());
        EXPECT_TRUE(w->printVoucher()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(storedRows(w->design()), rows + (w->design().history.table.isEmpty() ? 0 : 1));
    }
}

// A close asked for while a question of the print is open is refused; the print ends whole, and the window
// then closes and goes.
TEST_F(WindowGoes, WithItsPrintsQuestionOpen) {
    inEveryWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
        bool refused = false;
        msgs.whileOpen = [&] {
            if (!refused)
                refused = !w.close();
        };
        const qsizetype rows = storedRows(w.design());
        const qsizetype jobs = printer.jobs.size();
        msgs.clear();
        EXPECT_TRUE(w.printVoucher()) << msgs.texts().join(u'|').toStdString();
        msgs.whileOpen = nullptr;
        EXPECT_EQ(refused, !msgs.shown.isEmpty()); // where the print asks something
        EXPECT_EQ(printer.jobs.size(), jobs + 1);
        EXPECT_EQ(storedRows(w.design()), rows + (w.design().history.table.isEmpty() ? 0 : 1));
        EXPECT_TRUE(w.close());
    });
}

// Deleted while its print asks or tells something (a close is refused then, but the main window takes it
// along as it goes), a window has nothing more drawn, kept or told: a page not drawn yet does not print and
// keeps no row, and a page already handed over keeps the row she asked for.
TEST_F(WindowGoes, DeletedWhileItsPrintAsksOrTellsNothingMoreIsDoneWithIt) {
    using Design = engine::VoucherDesign;
    const struct {
        const char* moment;
        std::function<bool(const Design&, const QString& told)> at;
        bool cannotStart = false;
        bool paused = false;
        bool allOffPaper = false;
        bool pagePrinted = false;
    } moments[] = {
        {"the texts off the paper asked about",
         [](const Design&, const QString& told) { return isOffPaperQuestion(told); }, false, false, true},
        {"the record asked for",
         [](const Design& d, const QString& told) { return told == d.history.question; }},
        {"a printer that cannot start told",
         [](const Design&, const QString& told) { return told == u"打印失败：打印机不能使用"_s; }, true},
        {"a paused printer told after the page",
         [](const Design&, const QString& told) { return told.contains(u"已暂停"_s); }, false, true, false,
         true},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        printer.failStart = m.cannotStart;
        printer.pausedAtEnd = m.paused;
        QStringList notThere;
        for (const everywindow::WindowCase& c : everywindow::cases()) {
            SCOPED_TRACE(c.window.toStdString());
            std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
            ASSERT_TRUE(w);
            if (m.allOffPaper) {
                w->layoutRow()->setValue(u"整体与左"_s, 3000);
                ASSERT_TRUE(w->layoutRow()->update());
            }
            const Design d = w->design();
            const qsizetype rows = storedRows(d);
            const qsizetype jobs = printer.jobs.size();
            const QPointer<engine::VoucherForm> watched(w.get());
            engine::VoucherForm* printing = w.get();
            bool deleted = false;
            msgs.whileOpen = [&] {
                if (!deleted && m.at(d, msgs.last())) {
                    deleted = true;
                    w.reset();
                }
            };
            msgs.clear();
            const bool printed = printing->printVoucher();
            msgs.whileOpen = nullptr;
            if (!deleted) {
                notThere << c.window;
                continue;
            }
            EXPECT_FALSE(watched);
            EXPECT_EQ(printed, m.pagePrinted);
            EXPECT_TRUE(m.at(d, msgs.last())) << "told after it went: " << msgs.last().toStdString();
            EXPECT_EQ(printer.jobs.size() > jobs && printer.lastJob().ended, m.pagePrinted);
            EXPECT_EQ(storedRows(d), rows + (m.pagePrinted && !d.history.table.isEmpty() ? 1 : 0));
        }
        // Only a window that keeps no history asks for no record.
        QStringList withoutHistory;
        if (QByteArray(m.moment).contains("record"))
            for (const everywindow::WindowCase& c : everywindow::cases())
                if (const auto w = openVoucherWindow(c.window, everywindow::bankOf(c.window));
                    w->design().history.table.isEmpty())
                    withoutHistory << c.window;
        EXPECT_EQ(notThere, withoutHistory);
    }
}

// Deleted while one of its other handlers asks or tells something (a save told it is done, the question of
// a printer type's switch, of a restore, of the layout's export to the other cheque, the endorsement's
// number saved or asked to replace another, a cheque's accounts that cannot be read), a window has nothing
// more done with it: what was done before stays, nothing is done after.
TEST_F(WindowGoes, DeletedWhileItsOtherHandlersAskOrTellNothingMoreIsDoneWithIt) {
    prog.exec(u"INSERT INTO payee (收款人全称, 收款人帐号) VALUES ('乙方', '2')"_s);
    using Check = std::function<void()>;
    // What each act leaves to check once the window has gone; none where the window has no such act.
    int saved = 0; // each save a name of its own
    // The endorsement's number typed for 乙方 and saved; false where the window keeps no such number.
    const auto saveNumber = [](engine::VoucherForm& w, const QString& number) {
        auto* save = w.ctl<QAbstractButton>(u"Cmd_id"_s);
        if (!save)
            return false;
        w.ctl<ui::ComboBox>(u"Cmb_ID"_s)->setText(number);
        w.ctl<ui::ComboBox>(u"Cmb_Payee"_s)->setText(u"乙方"_s);
        save->click();
        return true;
    };
    const struct {
        const char* act;
        QString told; // what the window goes under
        std::function<std::optional<Check>(engine::VoucherForm&)> start;
    } acts[] = {
        {"a save told it is done", u"数据保存成功！"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             const engine::VoucherDesign& d = w.design();
             if (d.saves.isEmpty())
                 return std::nullopt;
             const engine::ReferenceSave s = d.saves.first();
             const QString name = u"庚方单位%1"_s.arg(++saved);
             w.setTextOf(s.source, name);
             w.ctl<QAbstractButton>(s.button)->click();
             return [&, s, name] {
                 EXPECT_EQ(prog.count(s.table, u"\"%1\" = ?"_s.arg(s.nameColumn), {name}), 1);
             };
         }},
        {"a switch of the printer type asked", u"是否改变打印机类型和进纸方向?"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             const LayoutRows rows(prog, w.design().layout.table, w.design().layout.keyColumn, w.layoutKey());
             const QString marked = rows.markedType();
             auto* types = w.ctl<ui::ComboBox>(u"Com_Printer"_s);
             types->pick(types->currentIndex() == 0 ? 1 : 0);
             return [rows, marked] { EXPECT_EQ(rows.markedType(), marked); };
         }},
        {"a restore asked", u"默认数据？"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             auto* restore = w.ctl<QAbstractButton>(w.design().restoreButton);
             if (!restore)
                 return std::nullopt;
             const LayoutRows rows(prog, w.design().layout.table, w.design().layout.keyColumn, w.layoutKey());
             const QString type = w.openPrinterType();
             w.layoutRow()->setValue(u"整体与左"_s, 77);
             EXPECT_TRUE(w.layoutRow()->update());
             restore->click();
             return [rows, type] { EXPECT_EQ(rows.number(u"整体与左"_s, type), 77); };
         }},
        {"the export to the other cheque asked", u"的位置数据导出至"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             auto* export_ = w.ctl<QAbstractButton>(u"Cmd_zhuanzhang"_s);
             if (!export_)
                 return std::nullopt;
             const QString table =
                 w.design().layout.table == u"checkformat"_s ? u"checkformat_zhuanzhang"_s : u"checkformat"_s;
             const LayoutRows rows(prog, table, w.design().layout.keyColumn, w.layoutKey());
             const QString type = w.openPrinterType();
             EXPECT_FALSE(rows.text(u"整体与左"_s, type).isEmpty());
             const double before = rows.number(u"整体与左"_s, type);
             w.layoutRow()->setValue(u"整体与左"_s, before + 3);
             EXPECT_TRUE(w.layoutRow()->update());
             export_->click();
             return [rows, type, before] { EXPECT_EQ(rows.number(u"整体与左"_s, type), before); };
         }},
        {"the endorsement's number told it is saved", u"数据保存成功！"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             if (!saveNumber(w, u"220"_s))
                 return std::nullopt;
             return [&] { EXPECT_EQ(prog.count(u"payee"_s, u"身份证 = '220'"_s), 1); };
         }},
        {"the endorsement's number asked to replace the payee's", u"已有证件号码"_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             prog.exec(u"UPDATE payee SET 身份证 = '110' WHERE 收款人全称 = '乙方'"_s);
             if (!saveNumber(w, u"221"_s))
                 return std::nullopt;
             return [&] { EXPECT_EQ(prog.count(u"payee"_s, u"身份证 = '221'"_s), 0); };
         }},
        {"the accounts of a cheque's bank told they cannot be read", u"查询错误："_s,
         [&](engine::VoucherForm& w) -> std::optional<Check> {
             auto* banks = w.ctl<ui::ComboBox>(u"Cmb_BankName"_s);
             if (!banks)
                 return std::nullopt;
             prog.exec(u"ALTER TABLE payee RENAME COLUMN 收款人帐号 TO 帐号暂缺"_s);
             banks->addItem(u"丙银行"_s);
             banks->pick(banks->count() - 1);
             return [&] { prog.exec(u"ALTER TABLE payee RENAME COLUMN 帐号暂缺 TO 收款人帐号"_s); };
         }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        int windows = 0;
        for (const everywindow::WindowCase& c : everywindow::cases()) {
            SCOPED_TRACE(c.window.toStdString());
            std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
            ASSERT_TRUE(w);
            const QPointer<engine::VoucherForm> watched(w.get());
            msgs.clear();
            msgs.answers = {ui::Answer::Ok};
            msgs.whileOpen = [&] { w.reset(); };
            const std::optional<Check> check = a.start(*w);
            msgs.whileOpen = nullptr;
            msgs.answers.clear();
            if (!check)
                continue;
            ++windows;
            EXPECT_FALSE(watched);
            EXPECT_EQ(msgs.shown.size(), 1) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(msgs.last().contains(a.told)) << msgs.last().toStdString();
            (*check)();
            prog.exec(u"UPDATE payee SET 身份证 = NULL"_s);
        }
        EXPECT_GT(windows, 0);
    }
}

TEST_F(WindowGoes, MidEditInTheAmountWithTheFocusThere) {
    int amounts = 0;
    for (const QString& name : registeredWindows()) {
        std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, everywindow::bankOf(name));
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        auto* box = w->findChild<QLineEdit*>(w->design().amount.typedBox);
        if (w->design().amount.typedBox.isEmpty() || !box || !box->isEnabled())
            continue;
        ++amounts;
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        box->setFocus();
        QTest::keyClicks(box, u"0012"_s);
        ASSERT_EQ(box->text(), u"0012"_s);
        QPointer<QLineEdit> watched(box);
        QString shownAsItWent;
        QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { shownAsItWent = t; });
        w.reset();
        EXPECT_FALSE(watched);
        EXPECT_EQ(shownAsItWent, u"12"_s);
    }
    EXPECT_EQ(amounts, 39);
}

} // namespace
