#include "app/ContactInfo.h"
#include "app/FrmCalender.h"
#include "app/FrmContact.h"
#include "app/FrmEnter.h"
#include "app/FrmPrint.h"
#include "app/LunarCalendar.h"
#include "app/WindowRegistry.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct PrintChoice {
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    PrintChoice() {
        resetSharedValues();
        printers.installed = {QStringLiteral("A"), QStringLiteral("HP"), QStringLiteral("hp"),
                              QStringLiteral("B")};
    }
    ~PrintChoice() { resetSharedValues(); }
};

} // namespace

TEST(PrintChoice, TheListBeginsWithTheNameInUse) {
    PrintChoice t;
    const struct {
        QString inUse;
        QStringList installed;
        QStringList list;
    } cases[] = {
        {QStringLiteral("HP"), t.printers.installed, {"HP", "A", "hp", "B"}},
        {QStringLiteral("Ghost"), t.printers.installed, {"Ghost", "A", "HP", "hp", "B"}},
        {QString(), t.printers.installed, {"", "A", "HP", "hp", "B"}}, // none in use: listed all the same
        {QStringLiteral("X"), {}, {"X"}},
    };
    for (const auto& c : cases) {
        pub().PrinterName = c.inUse;
        t.printers.installed = c.installed;
        FrmPrint w;
        auto* combo = w.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
        EXPECT_EQ(entries(combo), c.list) << c.inUse.toStdString();
        EXPECT_EQ(combo->text(), c.inUse);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_print"))->text(), c.inUse);
        EXPECT_EQ(pub().PrinterName, c.inUse);
    }
    EXPECT_TRUE(t.msgs.shown.isEmpty());
    FrmPrint w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("选择打印机"));
    EXPECT_EQ(w.size(), QSize(tw(7005), tw(4005)));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Combo1"))->geometry(),
              QRect(tw(1800), tw(1320), tw(4935), tw(315)));
}

// A print service that cannot be reached lists no printer: the list holds the name in use alone, and
// none at all where no name is in use (no empty entry that stands for nothing), and the message says
// why, once.
TEST(PrintChoice, WithoutThePrintServiceOnlyTheNameInUseIsListed) {
    PrintChoice t;
    const QString why =
        QStringLiteral("连接不上打印服务，无法列出打印机（打印服务已停止或无法访问：/run/cups/cups.sock）。");
    t.printers.installed.clear();
    t.printers.unreachable = why;
    const struct {
        QString inUse;
        QStringList list;
    } cases[] = {{QStringLiteral("HP"), {"HP"}}, {QString(), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inUse.toStdString());
        t.msgs.clear();
        pub().PrinterName = c.inUse;
        FrmPrint w;
        auto* combo = w.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
        EXPECT_EQ(entries(combo), c.list);
        EXPECT_EQ(combo->text(), c.inUse);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_print"))->text(), c.inUse);
        EXPECT_EQ(pub().PrinterName, c.inUse);
        ASSERT_EQ(t.msgs.shown.size(), 1);
        EXPECT_EQ(t.msgs.shown[0].text, why);
        EXPECT_EQ(t.msgs.shown[0].icon, ui::Icon::Warning);
    }
}

TEST(PrintChoice, TypingTakesEffectAtEveryKeystroke) {
    PrintChoice t;
    pub().PrinterName = QStringLiteral("A");
    FrmPrint w;
    auto* combo = w.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
    auto* label = w.findChild<QLabel*>(QStringLiteral("Lbl_print"));
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(pub().PrinterName, QString());
    EXPECT_EQ(label->text(), QString());
    QString typed;
    for (const QChar c : QStringLiteral("Lab")) {
        QTest::keyClicks(combo->lineEdit(), QString(c));
        typed += c;
        EXPECT_EQ(pub().PrinterName, typed);
        EXPECT_EQ(label->text(), typed);
    }
    EXPECT_TRUE(t.msgs.shown.isEmpty());
}

TEST(PrintChoice, APickAsksFirst) {
    PrintChoice t;
    pub().PrinterName = QStringLiteral("A");
    FrmPrint w;
    auto* combo = w.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
    auto* label = w.findChild<QLabel*>(QStringLiteral("Lbl_print"));
    t.msgs.answers = {ui::Answer::Cancel};
    combo->pick(QStringLiteral("hp"));
    ASSERT_EQ(t.msgs.shown.size(), 1);
    EXPECT_EQ(t.msgs.shown[0].text, QStringLiteral("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(t.msgs.shown[0].caption, QStringLiteral("Kestrova票据打印"));
    EXPECT_EQ(t.msgs.shown[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(t.msgs.shown[0].icon, ui::Icon::Question);
    EXPECT_EQ(combo->text(), QStringLiteral("hp"));
    EXPECT_EQ(pub().PrinterName, QStringLiteral("A"));
    EXPECT_EQ(label->text(), QStringLiteral("A"));

    t.msgs.answers = {ui::Answer::Ok};
    combo->pick(QStringLiteral("B"));
    EXPECT_EQ(pub().PrinterName, QStringLiteral("B"));
    EXPECT_EQ(label->text(), QStringLiteral("B"));

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(pub().PrinterName, QStringLiteral("B"));
    FrmPrint again; // the next opening lists the choice first
    EXPECT_EQ(entries(again.findChild<ui::ComboBox*>(QStringLiteral("Combo1"))).first(), QStringLiteral("B"));
}

// The printer choice has no default button: Enter, wherever pressed, presses nothing, asks nothing and
// leaves the window open with the name in use. Esc, from the box or the button, closes it as its close
// box does, keeping the name the box took (the list's Esc only folds the list up).
TEST(PrintChoice, EnterPressesNothingAndEscClosesKeepingTheName) {
    PrintChoice t;
    for (const char* from : {"Combo1", "Command1", "list"}) {
        SCOPED_TRACE(from);
        pub().PrinterName = QStringLiteral("A");
        FrmPrint w;
        w.show();
        QApplication::setActiveWindow(&w);
        auto* ok = w.findChild<QPushButton*>(QStringLiteral("Command1"));
        EXPECT_FALSE(ok->autoDefault() || ok->isDefault());
        auto* combo = w.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
        combo->lineEdit()->setFocus();
        for (const QString& typed : {QStringLiteral("A"), QStringLiteral("HP"), QStringLiteral("Ghost")}) {
            SCOPED_TRACE(typed.toStdString());
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), typed);
            for (QWidget* target : {static_cast<QWidget*>(combo->lineEdit()), static_cast<QWidget*>(combo),
                                    static_cast<QWidget*>(ok)}) {
                target->setFocus();
                QTest::keyClick(target, Qt::Key_Return);
                QTest::keyClick(target, Qt::Key_Enter);
            }
            EXPECT_TRUE(t.msgs.shown.isEmpty()) << t.msgs.last().toStdString();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(pub().PrinterName, typed);
        }
        if (QLatin1String(from) == QLatin1String("list")) {
            combo->lineEdit()->setFocus();
            combo->showPopup();
            ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
            EXPECT_TRUE(w.isVisible());
            QTest::keyClick(combo->lineEdit(), Qt::Key_Escape);
        } else {
            QWidget* target = QLatin1String(from) == QLatin1String("Combo1")
                                  ? static_cast<QWidget*>(combo->lineEdit())
                                  : static_cast<QWidget*>(ok);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(t.msgs.shown.isEmpty()) << t.msgs.last().toStdString();
        EXPECT_EQ(pub().PrinterName, QStringLiteral("Ghost"));
    }
}

// The window opens on today: today's lunar date where the table has it, also past the calendar's last
// date; past the table's last day the text says so, and names that day, instead of showing the lunar
// date of the day the calendar stops at.
TEST(CalenderWindow, OpensOnTodayOrSaysTodayIsPastTheTable) {
    const QString past = QStringLiteral("今天已超出农历表的范围(至2021-02-11)");
    const struct {
        QDate today, shown;
        QString text;
    } cases[] = {
        {{2012, 1, 23}, {2012, 1, 23}, QStringLiteral("农历壬辰年(龙)正月初一")},
        {{2020, 12, 31}, {2020, 12, 31}, QStringLiteral("农历庚子年(鼠)十一月十七")},
        {{2021, 2, 11}, {2020, 12, 31}, QStringLiteral("农历庚子年(鼠)腊月三十")},
        {{2021, 2, 12}, {2020, 12, 31}, past},
        {{2026, 12, 18}, {2020, 12, 31}, past},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        FrmCalender w(nullptr, c.today);
        EXPECT_EQ(w.findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->selectedDate(), c.shown);
        auto* text = w.findChild<QLineEdit*>(QStringLiteral("Txt_Calender"));
        EXPECT_EQ(text->text(), c.text);
        // Whole in the box.
        EXPECT_LE(text->fontMetrics().horizontalAdvance(c.text), text->width() - 12);
    }
}

TEST(CalenderWindow, ShowsTheLunarDateOfTheClickedDate) {
    FrmCalender w(nullptr, QDate(2026, 12, 18));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("农历工具"));
    EXPECT_EQ(w.size(), QSize(tw(4995), tw(4725)));
    auto* cal = w.findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    auto* text = w.findChild<QLineEdit*>(QStringLiteral("Txt_Calender"));
    EXPECT_EQ(cal->minimumDate(), QDate(1753, 1, 1));
    EXPECT_EQ(cal->maximumDate(), QDate(2020, 12, 31));
    EXPECT_FALSE(text->isEnabled());
    // A clicked date shows its own lunar date, the calendar's last date too.
    cal->setSelectedDate(QDate(2020, 12, 31));
    Q_EMIT cal->clicked(QDate(2020, 12, 31));
    EXPECT_EQ(text->text(), QStringLiteral("农历庚子年(鼠)十一月十七"));

    cal->setSelectedDate(QDate(2012, 1, 23));
    Q_EMIT cal->clicked(QDate(2012, 1, 23));
    EXPECT_EQ(text->text(), QStringLiteral("农历壬辰年(龙)正月初一"));
    cal->setCurrentPage(1949, 10); // paging without a click keeps the text
    EXPECT_EQ(text->text(), QStringLiteral("农历壬辰年(龙)正月初一"));
    cal->setSelectedDate(QDate(1900, 1, 1));
    Q_EMIT cal->clicked(QDate(1900, 1, 1));
    EXPECT_TRUE(text->text().contains(QStringLiteral("1921-02-08")));

    w.show();
    QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(ContactWindow, ShowsTheContactsAndOpensTheWebPage) {
    shell::ScopedRecordingShell shell;
    FrmContact w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("联系我们"));
    const ContactInfo& c = contactInfo();
    ASSERT_FALSE(c.web.isEmpty());
    auto label = [&](const char* n) { return w.findChild<QLabel*>(QString::fromLatin1(n)); };
    EXPECT_EQ(label("Label2")->text(), c.company);
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("网址：") + c.web);
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("服务邮箱：") + c.email);
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("服务QQ：") + c.qq);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("服务电话：") + c.telephone);
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("服务手机：") + c.mobiles.join(QLatin1Char(' ')));
    // Each in its size, whole: a label too narrow for its text is widened from its place, inside the
    // window.
    const struct {
        const char* name;
        double points;
        int left, top, width, height;
    } places[] = {{"Label2", 18, 360, 480, 5055, 495},  {"Label3", 12, 480, 1320, 5295, 375},
                  {"Label1", 12, 480, 1920, 4335, 375}, {"Label4", 12, 480, 2520, 4335, 375},
                  {"Label5", 12, 480, 3120, 4335, 375}, {"Label6", 12, 480, 3840, 4335, 375}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        const QLabel* l = label(p.name);
        EXPECT_EQ(l->font().pointSizeF(), p.points);
        EXPECT_EQ(l->pos(), QPoint(tw(p.left), tw(p.top)));
        EXPECT_EQ(l->height(), tw(p.height));
        EXPECT_GE(l->width(), tw(p.width));
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_TRUE(w.rect().contains(l->geometry()));
    }
    w.show();
    QTest::mouseClick(label("Label1"), Qt::LeftButton);
    EXPECT_TRUE(shell.opened.isEmpty());
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    QTest::mouseClick(label("Label3"), Qt::LeftButton);
    EXPECT_EQ(shell.opened, (QStringList{c.web, c.web}));
    EXPECT_TRUE(w.isVisible());
}

// Every window is laid out in twips at one size: the login and every window the program opens (voucher
// windows, tool windows, editors, the query) is of fixed size and offers neither a maximise nor a
// minimise button, only its title and close box.
TEST(FixedWindows, NoneOffersAMaximiseButton) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    const auto fixedWithoutMaximise = [](QWidget* w) {
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_EQ(w->size(), w->minimumSize());
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(f & Qt::CustomizeWindowHint); // so that no platform adds its default buttons
        EXPECT_TRUE((f & Qt::WindowTitleHint) && (f & Qt::WindowCloseButtonHint));
    };
    {
        SCOPED_TRACE("frmEnter");
        FrmEnter login;
        fixedWithoutMaximise(&login);
    }
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        SCOPED_TRACE(name.toStdString());
        pub().CurrentBank = treeBankOf(name);
        const std::unique_ptr<QDialog> w(createWindow(name));
        if (!w) // a window that first asks for the cashier's password (the users' editor, as its list)
            continue;
        fixedWithoutMaximise(w.get());
        ++windows;
    }
    EXPECT_GT(windows, 50);
}
