// The mouse wheel turns only the box that holds the focus, in every voucher window: over a date picker, a
// list, a spinner or any other box the cashier is not in it changes nothing and moves no focus.
#include "engine/VoucherForm.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/Controls.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WheelTurns : public EveryWindowPrinting {};

// What every box of the window shows, its pickers and spinners included.
QMap<QString, QString> everyBoxShows(const engine::VoucherForm& w) {
    QMap<QString, QString> shown = textsOf(&w);
    for (const QAbstractSpinBox* s : w.findChildren<QAbstractSpinBox*>())
        shown[s->objectName()] = s->text();
    return shown;
}

// The cashier is picking a word in the first box she fills; one notch each way over every other date
// picker, list, spinner, line box and area of the window leaves every box as it was (the layout row's
// values in the adjuster's boxes too), the focus and the word being picked where they were. Over the
// picker she is in, the wheel steps the part selected as ever.
TEST_F(WheelTurns, AWheelChangesNothingInABoxThatDoesNotHoldTheFocus) {
    FakeInputMethod ime;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        QWidget* box = w.control(c.fill.first().first);
        ASSERT_TRUE(box);
        box->setFocus(Qt::TabFocusReason);
        QWidget* focused = QApplication::focusWidget();
        ime.compose(u"gong"_s);
        const QMap<QString, QString> before = everyBoxShows(w);
        for (QWidget* other : w.findChildren<QWidget*>()) {
            if (other == box || controlHolding(w, other) != other || !other->isVisible() ||
                !(qobject_cast<QAbstractSpinBox*>(other) || qobject_cast<QComboBox*>(other) ||
                  qobject_cast<QLineEdit*>(other) || qobject_cast<QPlainTextEdit*>(other)))
                continue;
            SCOPED_TRACE(other->objectName().toStdString());
            for (const int notches : {1, -1})
                turnWheel(other, other->rect().center(), notches);
            afterEvents();
            EXPECT_EQ(everyBoxShows(w), before);
            EXPECT_EQ(QApplication::focusWidget(), focused);
            EXPECT_TRUE(ui::isComposing(box)) << "the word being picked is lost";
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
        ime.choose(u"公司"_s);
        auto* picker = w.ctl<ui::DatePicker>(w.design().date.picker);
        if (!picker || !picker->isVisible())
            return;
        picker->setDate({2026, 7, 4});
        picker->setFocus(Qt::TabFocusReason); // the year selected
        turnWheel(picker, QPoint(6, picker->height() / 2));
        afterEvents();
        EXPECT_EQ(picker->shownDate(), QDate(2027, 7, 4));
    });
}

} // namespace
