// A voucher window that goes while it is shown, with the cashier in the middle of an edit (as when the
// program quits around it), ends that edit while its engine still stands: the amount box drops its
// leading zeros as the focus leaves it, and the engine shows what it takes. Whatever is still pending as it
// goes (a list's text changing while it is destroyed, a refusal not told yet, a drop's message on its timer,
// an input method's open composition, a print's question) reaches nothing of it that is gone. Run under the
// sanitizers, anything the window's boxes did after the engine was gone is reported.
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/VoucherWindows.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/dates/DatePicker.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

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
