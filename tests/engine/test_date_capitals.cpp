// The date typed into the three boxes of a form that shows it in capitals: what is printed in capitals is
// what the boxes hold, also after a part was refused and the cashier mended the date by another part.
#include "app/ModulePubvar.h"
#include "engine/Capitals.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DateCapitals : public EveryWindowPrinting {
  protected:
    // Typed over what the box holds, as a cashier does: Ctrl+A, then the digits.
    static void typeOver(QLineEdit* box, const QString& digits) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, digits);
        afterEvents();
    }
};

// In every window whose date is typed into boxes and shown in capitals, the capitals stand as each part
// does, one that makes no date with the others too (the face stands as the stub: the month 2 under the 31st
// is 零贰, the day 30 under it 零叁拾); a part alone is told nothing as it is typed, and nothing prints while
// the date is none, the print saying why; once another part makes it a date again, every part prints its
// capitals: the month 11 typed, 壹拾壹 and 零叁拾.
TEST_F(DateCapitals, ARefusedPartStandsInCapitalsAndPrintsOnceTheDateIsOneAgain) {
    QStringList windows;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const engine::DateDesign& d = w->design().date;
        auto* year = w->ctl<QLineEdit>(d.yearBox);
        auto* month = w->ctl<QLineEdit>(d.monthBox);
        auto* day = w->ctl<QLineEdit>(d.dayBox);
        if (!d.picker.isEmpty() || d.style != engine::DateStyle::Capitals || !year || !month || !day)
            continue;
        windows << c.window;
        typeOver(year, d.twoDigitYear ? u"26"_s : u"2026"_s);
        typeOver(day, u"31"_s);
        const struct {
            QLineEdit* box;
            const char* digits;
            const char* printRefused; // the parts make no date: the print says so
        } steps[] = {{month, "2", "日期不对，2026年2月没有31日，请重输！"},
                     {day, "30", "日期不对，2026年2月没有30日，请重输！"},
                     {month, "11", nullptr}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.digits);
            msgs.clear();
            typeOver(s.box, QString::fromLatin1(s.digits));
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(w->textOf(s.box == month ? d.monthCaps : d.dayCaps),
                      monthDayToCapital(QString::fromLatin1(s.digits)));
            if (s.printRefused) {
                msgs.clear();
                const qsizetype jobs = printer.jobs.size();
                QTest::mouseClick(w->control(w->design().print.printButton), Qt::LeftButton);
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(s.printRefused)});
                EXPECT_EQ(printer.jobs.size(), jobs);
            }
        }
        EXPECT_EQ(w->textOf(d.monthCaps), u"壹拾壹"_s);
        EXPECT_EQ(w->textOf(d.dayCaps), u"零叁拾"_s);

        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w->control(w->design().print.printButton), Qt::LeftButton);
        ASSERT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        QStringList printed;
        for (const auto& t : printer.lastJob().texts)
            printed << t.text;
        for (const QString& caps : {w->textOf(d.yearCaps), u"壹拾壹"_s, u"零叁拾"_s})
            EXPECT_TRUE(!caps.isEmpty() && printed.contains(caps)) << caps.toStdString();
        if (const QString stored = storedDate(w->design()); !stored.isEmpty()) {
            EXPECT_TRUE(stored.endsWith(u"1130"_s)) << stored.toStdString();
        }
    }
    EXPECT_TRUE(windows.contains(u"FrmCheck_zhuanzhang"_s)) << windows.join(u' ').toStdString();
}

} // namespace
