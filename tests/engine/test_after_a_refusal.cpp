// After a refusal her next keys mend what was refused, and nothing else. The cheques' stub month typed 13
// was told at her pause; the Tab she pressed after her answer left the month without a word for the day,
// where the 12 she typed to mend the month replaced the 29th, and the cheque printed and kept 2026-12-12.
// Beside a picker, 业务委托书's month 13 and a click into the day told the month twice for the one leave,
// and two refused parts told each other's refusal in turn, over 18,000 messages with an instant answer. A
// part still refused stays hers to mend: Tab, Shift+Tab and Enter stay in it, and her click into another
// box tells it again, the keyboard coming back to it; the focus that comes back after her answer, or that
// the program gives to another refused part, is no edit and tells nothing. Every window whose picture has
// date boxes of its own, each message the program's own message box up for her reading (or answered at
// once), at several moments of her leave against her pause; the box, the page and the history row are
// those of the date she meant.
#include "engine/EntryRules.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// She goes into the box by the keys, its text selected for her to type over it.
void enterByTab(QWidget* box) {
    box->setFocus(Qt::TabFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        area->selectAll();
}

// How she leaves the month: by a key or by a click into the day.
enum class Leave { Tab, BackTab, Enter, Click };
// When, against her typing pause and the message that tells the refusal.
enum class Moment { AtOnce, WithinThePause, WhileTheMessageIsUp, AfterHerAnswer };

class AfterARefusal : public EveryWindowPrinting {
  protected:
    // The cashier stops and reads what she is told, each message in its turn, until the window is hers
    // again: nothing more to tell and the window active.
    static void sheReadsWhatSheIsTold(engine::VoucherForm& w) {
        for (int turn = 0; turn < 4; ++turn) {
            afterEvents();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        }
        afterEvents();
    }
    // She leaves the month as `leave` says.
    static void leaveTheMonth(const PictureDate& date, Leave leave) {
        switch (leave) {
        case Leave::Tab:
            pressKey(Qt::Key_Tab);
            break;
        case Leave::BackTab:
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Leave::Enter:
            pressKey(Qt::Key_Return);
            break;
        case Leave::Click:
            clickAt(date.parts[2], QPoint(4, date.parts[2]->height() / 2));
            break;
        }
    }
    // The same leave, come while the message that tells the refusal is up, before she could have read it:
    // a key reaching the message is no answer, and the window under it takes no click.
    static void leaveWhileTheMessageIsUp(const PictureDate& date, Leave leave) {
        whenMessageIsUp(herMs(100), [date, leave](QWidget* message) {
            if (leave == Leave::Click)
                clickAt(date.parts[2], QPoint(4, date.parts[2]->height() / 2));
            else if (leave == Leave::BackTab)
                QTest::keyClick(message, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(message, leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
        });
    }
    // Prints as the window stands, the fixture's messages answering: the page and the history row.
    std::pair<QStringList, QString> printed(engine::VoucherForm& w) {
        ui::setMessages(&msgs);
        msgs.clear();
        const qsizetype jobs = printer.jobs.size();
        QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
        afterEvents();
        EXPECT_EQ(printer.jobs.size(), jobs + 1) << msgs.texts().join(u'|').toStdString();
        return {lastPage(), lastStored(w.design())};
    }
};

class AfterARefusalEach : public EachWindow<AfterARefusal> {
  protected:
    // Runs `check(window, date, page, row)` on every date typed on the picture of the test's window, with
    // the page and the history row the window prints as it opens.
    template <class Check> void inEveryTypedDate(Check check) {
        inThisWindow([&](const everywindow::WindowCase&, engine::VoucherForm& w) {
            const QList<PictureDate> dates = typedPictureDates(w);
            if (dates.isEmpty())
                return;
            const auto [page, row] = printed(w);
            for (const PictureDate& date : dates) {
                SCOPED_TRACE(date.name.toStdString());
                check(w, date, page, row);
            }
        });
    }
};
EACH_WINDOW(AfterARefusalEach);

// The windows the rules below are tried in, so that none passes by finding nothing to try.
TEST_F(AfterARefusal, EachRuleIsTriedInTheWindowsItIsFor) {
    QStringList windows;
    inEveryWindow([&](const everywindow::WindowCase& c, engine::VoucherForm& w) {
        if (!typedPictureDates(w).isEmpty())
            windows << c.window;
    });
    for (const char* name : {"FrmCheck_zhuanzhang", "FrmCheck", "Frmcheck_js", "FrmReckoning", "FrmReckon",
                             "FrmReckon_gd_xy", "frmcq_agri_reckon", "Frmproxy", "FrmTeleCredence"})
        EXPECT_TRUE(windows.contains(QString::fromLatin1(name))) << name;
}

// The month 13 typed over the date, told once she stops; she leaves the month (Tab, Shift+Tab, Enter, a
// click into the day) at once, within her pause, while the message is up, or after she answered it. The
// keyboard ends in the month with her 13 selected, the other parts as they were; the refusal is told once
// for what she typed and once again for a leave that came after it was told; the month she types then is
// the month, and the page and the history row are those of the date given by the window. Each run twice.
TEST_P(AfterARefusalEach, ARefusedPartStaysHersToMendHoweverHerLeaveFalls) {
    inEveryTypedDate([&](engine::VoucherForm& w, const PictureDate& date, const QStringList& page,
                         const QString& row) {
        QWidget* month = date.parts[1];
        const QString meant = shownText(month), year = shownText(date.parts[0]),
                      day = shownText(date.parts[2]);
        for (const Leave leave : {Leave::Tab, Leave::BackTab, Leave::Enter, Leave::Click})
            for (const Moment moment : {Moment::AtOnce, Moment::WithinThePause, Moment::WhileTheMessageIsUp,
                                        Moment::AfterHerAnswer})
                for (int run = 0; run < 2; ++run) {
                    SCOPED_TRACE(testing::Message()
                                 << "leave " << int(leave) << ", moment " << int(moment) << ", run " << run);
                    ModalMessages modal(herMs(700));
                    modal.likeADesktop = true;
                    enterByTab(month);
                    ASSERT_EQ(selectionOf(month), meant);
                    typeAtPace(u"13"_s);
                    qsizetype toldBefore = 0;
                    switch (moment) {
                    case Moment::AtOnce:
                        toldBefore = modal.shown.size();
                        leaveTheMonth(date, leave);
                        break;
                    case Moment::WithinThePause:
                        sheWaits(200);
                        toldBefore = modal.shown.size();
                        leaveTheMonth(date, leave);
                        break;
                    case Moment::WhileTheMessageIsUp:
                        leaveWhileTheMessageIsUp(date, leave);
                        break;
                    case Moment::AfterHerAnswer:
                        sheReadsWhatSheIsTold(w);
                        toldBefore = modal.shown.size();
                        EXPECT_EQ(toldBefore, 1);
                        leaveTheMonth(date, leave);
                        break;
                    }
                    sheReadsWhatSheIsTold(w);
                    // Told for what she typed, and again for her leave once it had been told.
                    ASSERT_FALSE(modal.shown.isEmpty());
                    EXPECT_EQ(modal.texts(), QStringList(toldBefore > 0 ? 2 : 1, modal.shown.first().text))
                        << modal.texts().join(u'|').toStdString();
                    EXPECT_EQ(modal.deepest, 1);
                    EXPECT_EQ(QApplication::focusWidget(), month);
                    EXPECT_EQ(shownText(month), u"13"_s);
                    EXPECT_EQ(selectionOf(month), u"13"_s);
                    EXPECT_EQ(shownText(date.parts[0]), year);
                    EXPECT_EQ(shownText(date.parts[2]), day);
                    // Her next keys mend the month.
                    modal.clear();
                    typeAtPace(meant);
                    pressKey(Qt::Key_Tab);
                    sheReadsWhatSheIsTold(w);
                    EXPECT_TRUE(modal.shown.isEmpty()) << modal.texts().join(u'|').toStdString();
                    EXPECT_EQ(shownText(month), meant);
                    EXPECT_EQ(shownText(date.parts[2]), day);
                }
        EXPECT_EQ(printed(w), std::make_pair(page, row));
    });
}

// Two parts refused at once, the month 13 and the day 32, each told with the program's own message box
// up for her reading or answered the moment it opens: typed one after the other with a click into the day
// and a Tab before her pause, or after the month's message was told and answered. Each refusal is told
// once for what she did (the month again for her leaving it once it was told), none inside another, none
// because another was told and the keyboard went to its part: the focus coming back after her answer is
// no edit. The keyboard ends in a part refused, selected; she types what she meant there, and into the
// part named next, and the page and the history row are those of the date given by the window.
TEST_P(AfterARefusalEach, TwoPartsRefusedAtOnceAreEachToldOnce) {
    inEveryTypedDate(
        [&](engine::VoucherForm& w, const PictureDate& date, const QStringList& page, const QString& row) {
            QWidget* month = date.parts[1];
            QWidget* day = date.parts[2];
            const QString meant[] = {shownText(date.parts[0]), shownText(month), shownText(day)};
            // Answered the moment it opens, the window active again at once or only as a desktop makes it
            // so; read for 700 ms.
            const struct {
                int reading;
                bool desktop;
            } answers[] = {{0, false}, {0, true}, {700, true}};
            for (const auto& answer : answers)
                for (const bool monthToldFirst : {false, true})
                    for (int run = 0; run < 2; ++run) {
                        SCOPED_TRACE(testing::Message()
                                     << "reading " << answer.reading << ", desktop " << answer.desktop
                                     << ", month told first " << monthToldFirst << ", run " << run);
                        ModalMessages modal(herMs(answer.reading));
                        modal.likeADesktop = answer.desktop;
                        enterByTab(month);
                        typeAtPace(u"13"_s);
                        if (monthToldFirst) {
                            sheReadsWhatSheIsTold(w);
                            ASSERT_EQ(modal.shown.size(), 1);
                        }
                        const qsizetype first = modal.shown.size();
                        clickAt(day, QPoint(4, day->height() / 2));
                        typeAtPace(u"32"_s);
                        pressKey(Qt::Key_Tab);
                        sheReadsWhatSheIsTold(w);
                        EXPECT_EQ(modal.deepest, 1);
                        const QStringList told = modal.texts().mid(first);
                        EXPECT_FALSE(told.isEmpty());
                        EXPECT_EQ(QSet<QString>(told.begin(), told.end()).size(), told.size())
                            << modal.texts().join(u'|').toStdString();
                        // She types again the part she finds selected and prints, until it prints.
                        printEvenOffPaper(modal);
                        printEvenOverOthers(modal);
                        const qsizetype jobs = printer.jobs.size();
                        for (int round = 0; round < 3 && printer.jobs.size() == jobs; ++round) {
                            QWidget* in = QApplication::focusWidget();
                            const int part = int(std::find(date.parts, date.parts + 3, in) - date.parts);
                            ASSERT_LT(part, 3) << (in ? in->objectName().toStdString() : "no focus");
                            EXPECT_EQ(selectionOf(in), shownText(in));
                            modal.clear();
                            typeAtPace(meant[part]);
                            QTest::mouseClick(w.control(w.design().print.printButton), Qt::LeftButton);
                            sheReadsWhatSheIsTold(w);
                            const auto refusals =
                                std::count_if(modal.shown.begin(), modal.shown.end(),
                                              [](const auto& m) { return m.buttons == ui::Buttons::Ok; });
                            EXPECT_LE(refusals, printer.jobs.size() == jobs ? 1 : 0)
                                << modal.texts().join(u'|').toStdString();
                        }
                        ASSERT_EQ(printer.jobs.size(), jobs + 1);
                        for (int part = 0; part < 3; ++part)
                            EXPECT_EQ(shownText(date.parts[part]), meant[part]);
                        EXPECT_EQ(lastPage(), page);
                        EXPECT_EQ(lastStored(w.design()), row);
                    }
        });
}

} // namespace

// A character refused in a part of a date whose boxes are the date (no picker beside them, where a letter
// is a beep alone) leaves no trace, and she may leave the part before she is told: a letter typed over the
// month, or after the day's first digit, then Tab, Enter or a click into the next part. Once told, the part
// is selected with the keyboard in it, and what she types again replaces it: her month 12 typed again
// became 1212, refused again for its length.
TEST_P(AfterARefusalEach, APartLeftAfterACharacterRefusedIsSelectedOnceTold) {
    inEveryTypedDate([&](engine::VoucherForm& w, const PictureDate& date, const QStringList& page,
                         const QString& row) {
        if (!w.design().date.picker.isEmpty() && date.name == w.design().date.monthBox)
            return;
        const QString meant[3] = {shownText(date.parts[0]), shownText(date.parts[1]), shownText(date.parts[2])};
        const struct {
            int part;
            const char* typed;
        } cases[] = {{1, "a"}, {2, "3x"}};
        for (const auto& c : cases)
            for (const Leave leave : {Leave::Tab, Leave::Click, Leave::Enter}) {
                SCOPED_TRACE(testing::Message() << c.typed << ", leave " << int(leave));
                ModalMessages modal(herMs(700));
                modal.likeADesktop = true;
                QWidget* box = date.parts[c.part];
                enterByTab(box);
                typeAtPace(QString::fromLatin1(c.typed));
                const QString refusedShows = shownText(box);
                if (leave == Leave::Click) {
                    QWidget* other = date.parts[c.part == 1 ? 2 : 1];
                    clickAt(other, QPoint(4, other->height() / 2));
                } else {
                    pressKey(leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
                }
                sheReadsWhatSheIsTold(w);
                ASSERT_FALSE(modal.shown.isEmpty());
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(shownText(box), refusedShows);
                EXPECT_EQ(selectionOf(box), refusedShows);
                modal.clear();
                typeAtPace(meant[c.part]);
                pressKey(Qt::Key_Tab);
                sheReadsWhatSheIsTold(w);
                EXPECT_TRUE(modal.shown.isEmpty()) << modal.texts().join(u'|').toStdString();
                for (int part = 0; part < 3; ++part)
                    EXPECT_EQ(shownText(date.parts[part]), meant[part]) << part;
            }
        EXPECT_EQ(printed(w), std::make_pair(page, row));
    });
}
