#pragma once

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/TextArea.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The registered window `name` opened for `bank`, as the main window's tree opens it; null (and the
// window closed again) where `name` is not a voucher window.
inline std::unique_ptr<engine::VoucherForm> openVoucherWindow(const QString& name, const QString& bank) {
    pub().CurrentBank = bank;
    std::unique_ptr<QDialog> d(createWindow(name));
    auto* form = qobject_cast<engine::VoucherForm*>(d.get());
    if (form)
        d.release();
    return std::unique_ptr<engine::VoucherForm>(form);
}

// Runs `check(name, window)` on every registered voucher window, each opened for `bankFor(name)` and
// named in the failures it reports; the number of windows.
template <class BankFor, class Check> int forEveryVoucherWindow(BankFor bankFor, Check check) {
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, bankFor(name));
        if (!w)
            continue;
        ++windows;
        SCOPED_TRACE(name.toStdString());
        check(name, *w);
    }
    return windows;
}

// The control of `w` that a focused widget belongs to (a list's or a date picker's own box stands for
// the list or the picker), or null.
inline QWidget* controlHolding(const engine::VoucherForm& w, QWidget* focused) {
    for (QWidget* c = focused; c && c != &w; c = c->parentWidget())
        if (!c->objectName().isEmpty() && w.control(c->objectName()) == c)
            return c;
    return nullptr;
}

// The controls Tab (or Shift+Tab, `back`) visits from the control holding the focus once round the
// window, that one first; the walk stops where it comes back or where a key leaves the focus in place.
inline QList<QWidget*> tabRing(const engine::VoucherForm& w, bool back = false) {
    QList<QWidget*> ring;
    for (int i = 0; i < 300; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QWidget* c = controlHolding(w, focused);
        if (!c || ring.contains(c))
            break;
        ring << c;
        if (back)
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focused, Qt::Key_Tab);
    }
    return ring;
}

// The year, month and day boxes of a date on the picture.
struct PictureDate {
    QWidget* parts[3];
    QString name; // the month's, for the failures
};

// The dates on the window's picture that the cashier types: the boxes beside a picker, the date's own
// boxes, its copy on the form's other part and the further dates, where each takes typing.
inline QList<PictureDate> typedPictureDates(const engine::VoucherForm& w) {
    const engine::VoucherDesign& d = w.design();
    const QSet<QString> readOnly = engine::readOnlyBoxes(d);
    QList<QStringList> triples = engine::typedDates(d);
    if (!d.date.picker.isEmpty())
        triples.prepend({d.date.yearBox, d.date.monthBox, d.date.dayBox});
    const auto typed = [&](const QString& name) -> QWidget* {
        QWidget* box = w.control(name);
        auto* line = qobject_cast<QLineEdit*>(box);
        if (!box || readOnly.contains(name) || !box->isVisible() || !box->isEnabled() ||
            (!line && !qobject_cast<ui::TextArea*>(box)) || (line && line->isReadOnly()) ||
            !ui::judgesWhatItShows(box))
            return nullptr;
        return box;
    };
    QList<PictureDate> dates;
    for (const QStringList& t : std::as_const(triples)) {
        PictureDate date{{typed(t[0]), typed(t[1]), typed(t[2])}, t[1]};
        if (date.parts[0] && date.parts[1] && date.parts[2])
            dates << date;
    }
    return dates;
}

namespace everywindow {

// The window of a case opened, filled as a cashier fills it, on the screen and active.
inline std::unique_ptr<engine::VoucherForm> openFilled(const WindowCase& c) {
    std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(c.window, bankOf(c.window));
    if (!w)
        return w;
    for (const auto& [name, text] : c.fill)
        fillBox(w.get(), name, text);
    w->show();
    QApplication::setActiveWindow(w.get());
    // Active for the platform too, which gives its focus object to the input method.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
}

// The window opened (not shown) and filled as the every-window tables fill it, then with an ordinary text in
// each of its boxes (or picked there from its list), for a print to look at.
inline std::unique_ptr<engine::VoucherForm> openWithText(const QString& window, const OrdinaryText& t) {
    std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, bankOf(window));
    const WindowCase* c = caseOf(window);
    EXPECT_TRUE(w && c) << window.toStdString();
    if (!w || !c)
        return w;
    for (const auto& [name, text] : c->fill)
        fillBox(w.get(), name, text);
    for (const QString& box : t.boxes)
        EXPECT_TRUE(fillBox(w.get(), box, t.text, t.picked)) << box.toStdString();
    return w;
}

} // namespace everywindow

// The pace of the tests of every window. What they try in each of the 42 windows is the order of her acts and
// of what the program does about them against her typing pause, and the program keeps that order alike at
// any pause: so they run on a pause of kEveryWindowPauseMs, a sixteenth of the desktop's 400 ms, and she
// types, moves, stops and reads as much quicker (herMs; a fixture or a test gives its messages' reading time
// as herMs of the desktop's, and a message's first half second is as much shorter). That pause is still long
// against a turn of the event loop in a window (a key and its repaint take a few milliseconds), so what she
// does before her pause still comes before it. The rules themselves keep the desktop's own pause and reading
// time in the tests of platform/ui (Refusals, PointerFocus, DatePickerTyping, Messages), which try each of
// her acts the tables try (a click and typing at once, the pointer across 打印 between two words and inside
// a name, a Tab, another program, a message read while it is open) at her real pace.
constexpr int kEveryWindowPauseMs = 25;

// Every voucher window over a temporary database, printing to the recording printer and keeping what it
// prints (the record question answered OK, a text off the paper or over another printed all the same: the
// marked set of 编辑打印进帐单 puts the payee on the drawer), at the pace of the tests of every window.
class EveryWindowPrinting : public ::testing::Test {
  protected:
    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok;
        printEvenOffPaper(msgs);
        printEvenOverOthers(msgs);
    }
    // The history's date of the last row (yyyyMMdd); empty where the window keeps none.
    QString storedDate(const engine::VoucherDesign& d) {
        for (const engine::RecordColumn& c : d.history.columns)
            if (c.source == engine::ValueSource::Date8)
                return prog.scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1")
                                       .arg(c.column, d.history.table));
        return {};
    }
    // The rows the window's history table holds; 0 where it keeps none.
    qsizetype storedRows(const engine::VoucherDesign& d) {
        if (d.history.table.isEmpty())
            return 0;
        return prog.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(d.history.table)).toLongLong();
    }
    // The last history row's value of every column, joined; empty where the window keeps none.
    QString lastStored(const engine::VoucherDesign& d) {
        QStringList values;
        for (const engine::RecordColumn& c : d.history.columns)
            values << prog.scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1")
                                      .arg(c.column, d.history.table));
        return values.join(QLatin1Char('|'));
    }
    // Prints the window; every text of its page with its place and font.
    QStringList printedPage(engine::VoucherForm& w) {
        msgs.clear();
        EXPECT_TRUE(w.printVoucher()) << msgs.texts().join(QLatin1Char('|')).toStdString();
        QStringList page;
        for (const auto& t : printer.lastJob().texts)
            page << QStringLiteral("%1 @%2,%3 h%4 w%5")
                        .arg(t.text)
                        .arg(t.x)
                        .arg(t.y)
                        .arg(t.font.height)
                        .arg(t.font.weight);
        return page;
    }
    // Every text of the last page printed and where it landed.
    QStringList lastPage() const {
        QStringList page;
        for (const auto& t : printer.lastJob().texts)
            page << QStringLiteral("%1 @%2,%3").arg(t.text).arg(t.x).arg(t.y);
        return page;
    }
    // The purpose list she can type into; null where the window has none.
    static ui::ComboBox* purposeList(engine::VoucherForm& w) {
        auto* purpose = w.ctl<ui::ComboBox>(QStringLiteral("Cmb_Purpose"));
        return purpose && purpose->isVisible() && purpose->isEnabled() ? purpose : nullptr;
    }
    // Runs `check` on the window named, opened and filled as a cashier fills it, named in its failures.
    template <class Check> static void inWindow(const QString& name, Check check) {
        for (const everywindow::WindowCase& c : everywindow::cases())
            if (c.window == name) {
                SCOPED_TRACE(c.window.toStdString());
                const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
                ASSERT_TRUE(w);
                check(c, *w);
                return;
            }
        ADD_FAILURE() << name.toStdString() << " has no row in the every-window table";
    }
    // Runs `check` on every window, opened and filled as a cashier fills it, named in its failures.
    template <class Check> static void inEveryWindow(Check check) {
        for (const everywindow::WindowCase& c : everywindow::cases()) {
            SCOPED_TRACE(c.window.toStdString());
            const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
            ASSERT_TRUE(w);
            check(c, *w);
        }
    }
    ScopedTypingPause pace{kEveryWindowPauseMs};
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
};

// A test of every window that types at the cashier's pace, one test a window: a TEST_P of a fixture
// derived from `EachWindow<Fixture>`, instantiated with EACH_WINDOW(Fixture), so that CTest runs the
// windows side by side instead of waiting out every window's pauses one after another. `inThisWindow` opens
// the test's window.
inline std::vector<std::string> everyWindowName() {
    std::vector<std::string> names;
    for (const everywindow::WindowCase& c : everywindow::cases())
        names.push_back(c.window.toStdString());
    return names;
}

template <class Fixture>
class EachWindow : public Fixture, public ::testing::WithParamInterface<std::string> {
  protected:
    template <class Check> void inThisWindow(Check check) {
        Fixture::inWindow(QString::fromStdString(this->GetParam()), check);
    }
};

#define EACH_WINDOW(Fixture)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(EveryWindow, Fixture, ::testing::ValuesIn(everyWindowName()),                   \
                             [](const ::testing::TestParamInfo<std::string>& i) { return i.param; })
