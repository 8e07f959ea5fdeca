#include "app/FrmEnter.h"
#include "app/FrmMain.h"
#include "app/FrmPrint.h"
#include "app/Passwords.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/ScreenFonts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One text for a wrong password, an unknown name and a stored password that cannot match, so the
// message does not tell which of them it was. The tests compare it whole.
const QString kFailedLogin = QStringLiteral("用户名或密码不正确!请重新输入。默认帐号为admin 初始密码为空");

// Declared first in a test, so that it is destroyed after the windows that use it. Its members are
// built in the order written: the temporary program stands before messages and printing are
// redirected.
struct Login {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;

    // The values are bound to the placeholders, so a name such as o'neil arrives with its quote
    // intact. An invalid QVariant is stored as null, which is how a user without a stored password
    // is made.
    void addUser(const QVariant& name, const QVariant& storedPassword) {
        prog.exec(QStringLiteral("insert into userMin (用户名, 密码) values (?, ?)"), {name, storedPassword});
    }
    // Types into the boxes and clicks the login area; true when the main window opened.
    static bool attempt(FrmEnter& w, const QString& name, const QString& password) {
        // setText replaces the whole content at once and sends no keys, so this works on a window
        // that was never shown and on boxes still filled from an earlier attempt.
        w.findChild<QLineEdit*>(QStringLiteral("Txt_User"))->setText(name);
        w.findChild<QLineEdit*>(QStringLiteral("Txt_Password"))->setText(password);
        QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Lbl_Login")), Qt::LeftButton);
        // A failed login leaves this null, which makes it the sign of success. A second call on a
        // window that has already logged in would therefore prove nothing.
        return w.mainWindow() != nullptr;
    }
};

// For use after a successful attempt and before the FrmEnter goes out of scope. On a failed login
// the pointer is null and the delete does nothing.
void closeMain(FrmEnter& w) {
    delete w.mainWindow();
}

} // namespace

// Checks sizes and places in twips, passed through the same tw() on the expected side, so that
// rounding to whole pixels cannot make the two sides differ.
TEST(Login, WindowAsDesigned) {
    Login t;
    FrmEnter w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kestrova票据打印软件"));
    // At 15 twips to the pixel, 6195 by 3135 twips come to 413 by 209 pixels.
    EXPECT_EQ(w.size(), QSize(tw(6195), tw(3135)));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* user = w.findChild<QLineEdit*>(QStringLiteral("Txt_User"));
    auto* pass = w.findChild<QLineEdit*>(QStringLiteral("Txt_Password"));
    // The name box starts filled in. Together with the empty password box, this is what lets the
    // shipped account log in with a single click.
    EXPECT_EQ(user->text(), QStringLiteral("admin"));
    EXPECT_EQ(user->geometry(), QRect(tw(1680), tw(1450), tw(1695), tw(285)));
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    w.show();
    QTest::keyClicks(pass, QStringLiteral("ab'c"));
    // Four keys, four mask characters: the quote is accepted like a letter, and the mask is a
    // dollar sign in place of the style's own.
    EXPECT_EQ(pass->displayText(), QStringLiteral("$$$$"));
    pass->clear();
    EXPECT_EQ(pass->geometry(), QRect(tw(1680), tw(1920), tw(1695), tw(285)));
    // The hint whole in the program's own size, inside the window.
    auto* hint = w.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(hint->text(), QStringLiteral("默认帐号 admin    初始密码为空"));
    EXPECT_EQ(hint->font().pointSizeF(), ui::programFont().pointSizeF());
    // A plain label cuts off text wider than itself, so the measured width of the line must not
    // exceed the label's.
    EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->width());
    EXPECT_EQ(hint->geometry(), QRect(tw(3480), tw(2520), tw(2670), tw(255)));
    EXPECT_TRUE(w.rect().contains(hint->geometry()));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Login"))->geometry(),
              QRect(tw(3720), tw(1440), tw(1455), tw(375)));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lbl_Cancel"))->geometry(),
              QRect(tw(3720), tw(1920), tw(1455), tw(375)));
    // The line of a wait for the print service, below the boxes beside the hint, whole in its place.
    auto* waiting = w.findChild<QLabel*>(QStringLiteral("Lbl_Waiting"));
    // Stops the test here when the label is missing, since the next lines would dereference a null
    // pointer.
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->text().isEmpty());
    EXPECT_TRUE(w.rect().contains(waiting->geometry()));
    EXPECT_FALSE(waiting->geometry().intersects(hint->geometry()));
    EXPECT_FALSE(waiting->geometry().intersects(pass->geometry()));
    // The label is empty at this point, so the text it has to hold later is measured in the
    // label's own font.
    EXPECT_LE(waiting->fontMetrics().horizontalAdvance(QStringLiteral("正在等待打印服务回答……")),
              waiting->width());
    EXPECT_TRUE(t.msgs.shown.isEmpty());
    // Nobody chose a printer in this test: the login window took over the default one of the
    // recording printers.
    EXPECT_EQ(pub().PrinterName, QStringLiteral("Recording Printer"));
}

TEST(Login, ShippedAdminWithTheInitialTextsOpensTheMainWindowMaximised) {
    Login t;
    FrmEnter w;
    w.show();
    // Nothing is typed first. The click relies on the name and the empty password the window
    // starts with.
    QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Lbl_Login")), Qt::LeftButton);
    ASSERT_TRUE(w.mainWindow());
    EXPECT_EQ(w.mainWindow()->objectName(), QStringLiteral("frmMain"));
    EXPECT_TRUE(w.mainWindow()->isVisible());
    // The window state is a set of flags, so the maximised bit is picked out and others may be set
    // beside it.
    EXPECT_TRUE(w.mainWindow()->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(pub().CurrentUser, QStringLiteral("admin"));
    ASSERT_TRUE(pub().Conn);
    EXPECT_TRUE(pub().Conn->isOpen()); // the login's close leaves it open
    EXPECT_TRUE(t.msgs.shown.isEmpty());
    closeMain(w);
}

// Finding the name is left to the database, which ignores case, while the password must match to
// the letter. ADMIN finds admin, but Kassa with SECRET is refused. Spaces count in both boxes:
// neither " Kassa" nor "Secret " is trimmed into a match.
TEST(Login, NamesAsTheDatabaseComparesPasswordsExactly) {
    Login t;
    t.addUser(QStringLiteral("Kassa"), hashPassword(QStringLiteral("Secret")));
    t.addUser(QStringLiteral("o'neil"), hashPassword(QStringLiteral("it's")));
    // The stored password is null, and an empty entry must not count as equal to it: the case with
    // nopass and no password expects a refusal.
    t.addUser(QStringLiteral("nopass"), QVariant());
    t.addUser(QStringLiteral("legacy"), QStringLiteral("plain")); // never a hash: never matches
    // The names and passwords with quotes check that typed text stays a value: o'neil logs in with
    // it's, and the entry with or '1'='1 is merely an unknown name.
    const struct {
        const char* name;
        const char* password;
        bool ok;
    } cases[] = {
        {"ADMIN", "", true},        {"kassa", "Secret", true},   {"KASSA", "secret", false},
        {"Kassa", "SECRET", false}, {"Kassa", "Secret ", false}, {" Kassa", "Secret", false},
        {"o'neil", "it's", true},   {"o'neil", "its", false},    {"x' or '1'='1", "x' or '1'='1", false},
        {"nopass", "", false},      {"legacy", "plain", false},  {"nobody", "", false},
        {"admin", " ", false},
    };
    for (const auto& c : cases) {
        t.msgs.clear();
        // A new window for each case, because a success hides the login and leaves a main window
        // behind.
        FrmEnter w;
        const bool opened = Login::attempt(w, QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        EXPECT_EQ(opened, c.ok) << c.name << " / " << c.password;
        if (opened) {
            // ADMIN stays ADMIN here, although the row it matched is spelled admin.
            EXPECT_EQ(pub().CurrentUser, QString::fromUtf8(c.name)); // as typed
            EXPECT_EQ(w.mainWindow()->findChild<QLabel*>(QStringLiteral("Panel2"))->text(),
                      QString::fromUtf8(c.name));
            EXPECT_TRUE(t.msgs.shown.isEmpty());
            closeMain(w);
            // The connection is shared state and a closing main window closes it. A new one is put
            // in place so that the next case does not depend on what this one left.
            pub().Conn = openConnection();
        } else {
            // The entries of shown are read by index below, so a missing message has to end the
            // test rather than run past the list.
            ASSERT_EQ(t.msgs.shown.size(), 1) << c.name;
            EXPECT_EQ(t.msgs.shown[0].text, kFailedLogin);
            EXPECT_EQ(t.msgs.shown[0].caption, QStringLiteral("登录"));
            EXPECT_EQ(t.msgs.shown[0].buttons, ui::Buttons::Ok);
            // Both boxes keep their texts; the name box has the focus.
            EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Txt_User"))->text(), QString::fromUtf8(c.name));
            EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Txt_Password"))->text(),
                      QString::fromUtf8(c.password));
            // focusWidget() names the child that will get the focus once the window is active, so
            // this holds although the window was never shown.
            EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>(QStringLiteral("Txt_User")));
        }
    }
}

TEST(Login, WrongPasswordCanBeRetried) {
    Login t;
    FrmEnter w;
    // The three attempts share one window: the two failures must leave it usable, and the correct
    // entry after them adds no third message.
    EXPECT_FALSE(Login::attempt(w, QStringLiteral("admin"), QStringLiteral("x")));
    EXPECT_FALSE(Login::attempt(w, QStringLiteral("admin"), QStringLiteral("y")));
    EXPECT_TRUE(Login::attempt(w, QStringLiteral("admin"), QString()));
    EXPECT_EQ(t.msgs.shown.size(), 2);
    closeMain(w);
}

// A name pasted with the break a copied cell brings logs in as the name; a page pasted into either box
// (a name of 32,767 characters) is refused and the box keeps what it had.
TEST(Login, PastedNamesLoseTheirBreaksAndAPageIsRefused) {
    Login t;
    FrmEnter w;
    w.show();
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("Txt_User"));
    auto* password = w.findChild<QLineEdit*>(QStringLiteral("Txt_Password"));
    for (QLineEdit* box : {name, password}) {
        // Gives the box a known short content first. After the refused paste it must still be
        // exactly x, neither emptied nor holding the first part of the long text.
        pasteOver(box, QStringLiteral("x"));
        pasteOver(box, QString(32767, u'a'));
        EXPECT_EQ(box->text(), QStringLiteral("x"));
    }
    pasteOver(name, QStringLiteral("admin\r\n"));
    // The password box still holds the x from the loop, and the shipped admin has an empty
    // password, so the click below would fail without this.
    emptyByKeys(password);
    EXPECT_EQ(name->text(), QStringLiteral("admin"));
    QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Lbl_Login")), Qt::LeftButton);
    EXPECT_NE(w.mainWindow(), nullptr);
    EXPECT_EQ(pub().CurrentUser, QStringLiteral("admin"));
    closeMain(w);
}

// Only a system without any printer is told to install one; one whose print service does not answer lists
// none either, and is told that instead, and says nothing of the printer in use, which stays. With printers
// but none the default, no name is in use until the user chooses one.
TEST(Login, ThePrinterMessageOnlyWithoutAnyPrinter) {
    const QString unreachable =
        QStringLiteral("连接不上打印服务，无法列出打印机（打印服务已停止或无法访问：/run/cups/cups.sock）。");
    // An empty told means that no message may appear. The second and third rows differ only in the
    // name in use beforehand: with the service unreachable, HP stays HP. In the fourth row the
    // service answers with A and B and no default, so HP is dropped and the name ends empty. In
    // the last row the default B is taken.
    const struct {
        QStringList installed;
        QString defaultName;
        QString unreachable;
        QString told;
        QString before; // the name in use as the login opens
        QString inUse;
    } cases[] = {
        {{}, QString(), QString(), QStringLiteral("系统没有打印机，请安装！"), QString(), QString()},
        {{}, QString(), unreachable, unreachable, QString(), QString()},
        {{}, QString(), unreachable, unreachable, QStringLiteral("HP"), QStringLiteral("HP")},
        {{QStringLiteral("A"), QStringLiteral("B")},
         QString(),
         QString(),
         QString(),
         QStringLiteral("HP"),
         QString()},
        {{QStringLiteral("A"), QStringLiteral("B")},
         QStringLiteral("B"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("B")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed.join(QLatin1Char(',')).toStdString() + c.unreachable.toStdString() + " / " +
                     c.before.toStdString());
        // Built anew for each row, so messages and printers of one case cannot reach the next.
        Login t;
        t.printers.installed = c.installed;
        t.printers.defaultName = c.defaultName;
        t.printers.unreachable = c.unreachable;
        // Set after the fixture and before the window, so that this is the name the login finds
        // when it looks at the printers.
        pub().PrinterName = c.before;
        FrmEnter w;
        ASSERT_TRUE(showLoginWithItsPrinters(w));
        if (!c.told.isEmpty()) {
            ASSERT_EQ(t.msgs.shown.size(), 1);
            EXPECT_EQ(t.msgs.shown[0].text, c.told);
            // The printers' message has the cheque caption; a service that did not answer, the program's.
            EXPECT_EQ(t.msgs.shown[0].caption, c.unreachable.isEmpty() ? QStringLiteral("Kestrova支票打印")
                                                                       : QStringLiteral("Kestrova票据打印"));
        } else {
            EXPECT_TRUE(t.msgs.shown.isEmpty()) << t.msgs.last().toStdString();
        }
        EXPECT_EQ(pub().PrinterName, c.inUse);
        EXPECT_TRUE(w.isVisible());
        // Having no printer must not keep anyone out: the login succeeds in every row.
        EXPECT_TRUE(Login::attempt(w, QStringLiteral("admin"), QString()));
        closeMain(w);
    }
}

// Printers without a default: the choice offers them after the empty name in use, and a voucher printed
// before a choice says what to do instead of printing; once one is chosen the voucher prints there.
TEST(Login, WithoutADefaultPrinterTheUserChoosesOne) {
    // Runs the whole way from login to a printed cheque, with the printer missing at first. The
    // printer name passes through the shared state: the choice window writes it, and the voucher
    // reads it when it prints, so the same open voucher succeeds after the choice.
    Login t;
    t.printers.installed = {QStringLiteral("A"), QStringLiteral("B")};
    t.printers.defaultName.clear();
    FrmEnter w;
    ASSERT_TRUE(Login::attempt(w, QStringLiteral("admin"), QString()));
    {
        FrmPrint choice;
        auto* combo = choice.findChild<ui::ComboBox*>(QStringLiteral("Combo1"));
        // The empty entry in front stands for the name in use. Without it the box would have to
        // show A or B as if one were already chosen.
        EXPECT_EQ(entries(combo), (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(combo->text(), QString());
        EXPECT_EQ(choice.findChild<QLabel*>(QStringLiteral("Lbl_print"))->text(), QString());
    }
    // Set before the voucher window is created, the same order in which a click in the bank tree
    // does it.
    pub().CurrentBank = QStringLiteral("中国工商银行");
    std::unique_ptr<QDialog> d(createWindow(QStringLiteral("FrmCheck")));
    // A borrowed pointer to the window that d owns. The cast gives null when the created window is
    // not a voucher form.
    auto* cheque = qobject_cast<engine::VoucherForm*>(d.get());
    ASSERT_TRUE(cheque);
    t.msgs.clear();
    t.msgs.answers = {ui::Answer::Ok}; // 是否保存记录
    EXPECT_FALSE(cheque->printVoucher());
    EXPECT_EQ(t.msgs.last(), QStringLiteral("打印失败：没有选择打印机，请在“选择打印机”中选择一台打印机。"));
    EXPECT_TRUE(t.printers.jobs.isEmpty());
    // Although the question about saving was answered with Ok, the failed print leaves no record.
    // The successful one further down leaves exactly one.
    EXPECT_EQ(t.prog.count(QStringLiteral("checkinfo")), 0);

    {
        FrmPrint choice;
        t.msgs.answers = {ui::Answer::Ok}; // 是否改变打印机类型和进纸方向?
        // Picks the entry as a user would, which raises the question answered above. The scripted
        // answer therefore has to be in place first.
        choice.findChild<ui::ComboBox*>(QStringLiteral("Combo1"))->pick(QStringLiteral("B"));
    }
    EXPECT_EQ(pub().PrinterName, QStringLiteral("B"));
    t.msgs.answers = {ui::Answer::Ok};
    EXPECT_TRUE(cheque->printVoucher()) << t.msgs.last().toStdString();
    ASSERT_EQ(t.printers.jobs.size(), 1);
    EXPECT_EQ(t.printers.lastJob().printer, QStringLiteral("B"));
    EXPECT_EQ(t.prog.count(QStringLiteral("checkinfo")), 1);
    // The voucher window goes before the main window. Left to d's own destructor, it would outlive
    // it until the end of the test.
    d.reset();
    closeMain(w);
}

TEST(Login, WithoutTheDatabaseEveryAttemptFailsAndSaysWhy) {
    Login t;
    QTemporaryDir empty;
    // Redirected after the fixture has set up its program and before the login window is built, so
    // that opening the database finds an empty directory.
    setProgramDir(empty.path());
    FrmEnter w;
    w.show();
    ASSERT_EQ(t.msgs.shown.size(), 1);
    EXPECT_EQ(t.msgs.shown[0].text, QStringLiteral("初始化数据失败！"));
    EXPECT_EQ(t.msgs.shown[0].caption, MessageTitle);
    EXPECT_TRUE(w.isVisible());
    t.msgs.clear();
    // One attempt brings two messages: the failed query first, then a second one under the
    // program's title. The login window stays open after them.
    EXPECT_FALSE(Login::attempt(w, QStringLiteral("admin"), QString()));
    ASSERT_EQ(t.msgs.shown.size(), 2);
    // Only the start is compared, because the rest is the detail of the particular error.
    EXPECT_TRUE(t.msgs.shown[0].text.startsWith(QStringLiteral("查询错误：")));
    EXPECT_EQ(t.msgs.shown[1].caption, MessageTitle);
    EXPECT_FALSE(t.msgs.shown[1].text.isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// Three logins follow one another on the same shared connection. Cancel closes it when no login
// was tried, and keeps it open after a failed attempt. Each new FrmEnter has to bring an open
// connection back, or the second part could not find one after the first had closed it.
TEST(Login, CancelClosesTheConnectionOnlyBeforeAnyAttempt) {
    Login t;
    {
        FrmEnter w;
        w.show();
        QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Lbl_Cancel")), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        // Both outcomes count as closed: no connection object, or one that is no longer open. The
        // null test comes first so that isOpen() is not called on nothing.
        EXPECT_FALSE(pub().Conn && pub().Conn->isOpen());
    }
    {
        FrmEnter w;
        w.show();
        EXPECT_FALSE(Login::attempt(w, QStringLiteral("admin"), QStringLiteral("wrong")));
        QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Lbl_Cancel")), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        ASSERT_TRUE(pub().Conn);
        EXPECT_TRUE(pub().Conn->isOpen());
    }
    {
        FrmEnter w; // the close box acts as cancel
        w.show();
        w.close();
        EXPECT_FALSE(pub().Conn && pub().Conn->isOpen());
    }
}

// The buttons are pictures, so the keys stand in for them: Enter (either key) in the name or the
// password box logs in as the login area does, a wrong password leaving the window open for another try
// with the focus in the name box; Esc in either box cancels, closing the connection only before any
// attempt.
TEST(Login, EnterInEitherBoxLogsInAndEscCancels) {
    // The first loops cover two boxes times two keys, four windows in all, each going through a
    // failure and then a success. The later ones press Esc in each box, without and with an
    // attempt before it.
    Login t;
    for (const char* box : {"Txt_User", "Txt_Password"}) {
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(box);
            t.msgs.clear();
            FrmEnter w;
            w.show();
            // Makes the window the active one, so that the focus calls below take effect on it
            // without a user clicking there.
            QApplication::setActiveWindow(&w);
            auto* user = w.findChild<QLineEdit*>(QStringLiteral("Txt_User"));
            auto* pass = w.findChild<QLineEdit*>(QStringLiteral("Txt_Password"));
            auto* in = w.findChild<QLineEdit*>(QString::fromLatin1(box));
            in->setFocus();
            // The keys go straight to the password box whichever box has the focus, so only the
            // Enter key below depends on the box under test.
            QTest::keyClicks(pass, QStringLiteral("wrong"));
            QTest::keyClick(in, enter);
            EXPECT_FALSE(w.mainWindow());
            EXPECT_EQ(t.msgs.texts(), QStringList{kFailedLogin});
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.focusWidget(), user);
            pass->clear();
            // The failed login moved the focus to the name box. It goes back to the box under test
            // before the second Enter.
            in->setFocus();
            QTest::keyClick(in, enter);
            ASSERT_TRUE(w.mainWindow());
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(pub().CurrentUser, QStringLiteral("admin"));
            // Still the one message of the failed attempt, so the success added none.
            EXPECT_EQ(t.msgs.shown.size(), 1);
            closeMain(w);
        }
    }
    for (const bool tried : {false, true}) {
        for (const char* box : {"Txt_User", "Txt_Password"}) {
            SCOPED_TRACE(box);
            FrmEnter w;
            w.show();
            QApplication::setActiveWindow(&w);
            if (tried) {
                EXPECT_FALSE(Login::attempt(w, QStringLiteral("admin"), QStringLiteral("x")));
            }
            auto* in = w.findChild<QLineEdit*>(QString::fromLatin1(box));
            in->setFocus();
            QTest::keyClick(in, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
            EXPECT_FALSE(w.mainWindow());
            // The expected value is the loop variable itself: the connection is open after Esc
            // exactly when an attempt was made.
            EXPECT_EQ(pub().Conn && pub().Conn->isOpen(), tried);
        }
    }
}

TEST(Login, DraggingTheSurfaceMovesTheWindow) {
    Login t;
    FrmEnter w;
    w.move(100, 80);
    w.show();
    const QPoint start = w.pos();
    // Builds the mouse events by hand, with the local point mapped to the screen from where the
    // window stands at that moment. A move names no button of its own but reports the left one as
    // held; a release reports none held.
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(local), QPointF(w.mapToGlobal(local)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    send(QEvent::MouseButtonPress, QPoint(50, 40), Qt::LeftButton);
    // 300 twips to the right and 150 down are 20 and 10 pixels.
    send(QEvent::MouseMove, QPoint(50 + tw(300), 40 + tw(150)), Qt::NoButton);
    EXPECT_EQ(w.pos(), start + QPoint(tw(300), tw(150)));
    EXPECT_EQ(w.size(), QSize(tw(6195), tw(3135)));
    send(QEvent::MouseButtonRelease, QPoint(70, 50), Qt::LeftButton);
    // Read after the release, so only the move that follows it is judged. That move still reports
    // the left button as held, which shows that the release ends the drag.
    const QPoint after = w.pos();
    send(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(w.pos(), after);
}
