// The program's windows taken away while one of their messages is open or while they wait (closed,
// cancelled or deleted, or with the main window that holds them, as when the desktop's session ends): their
// handlers touch nothing of them afterwards and do nothing more for them. Run under the sanitizers, anything
// done with a window that has gone is reported.
#include "app/DataFileCheck.h"
#include "app/FrmEnter.h"
#include "app/FrmMain.h"
#include "app/FrmPrint.h"
#include "app/LockWait.h"
#include "app/NodeKeyTable.h"
#include "app/WindowPlacement.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/ServiceConnection.h"
#include "platform/print/ServiceWait.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "tests/support/ActingFileDialogs.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Printers read while the login shows, their answer coming from the event loop as the print service's does.
class PrintersReadMeanwhile : public print::ScopedRecordingPrinter {
  public:
    std::unique_ptr<print::ServiceQuestion>
    listingMeanwhile(std::function<void(const print::PrinterListing&)> read,
                     std::function<void(const QString&)> showLine) override {
        const print::PrinterListing found = listing();
        return std::make_unique<print::ServiceQuestion>(
            print::ExchangeBound(), [] {}, [found, read = std::move(read)] { read(found); },
            std::move(showLine));
    }
};

bool aMainWindowOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmMain*>(w))
            return true;
    return false;
}

// How a window is taken away: by the program's close, her 取消, or deleted outright.
struct Away {
    const char* how;
    std::function<void(FrmEnter*)> take;
};
const Away kAway[] = {
    {"closed", [](FrmEnter* w) { w->close(); }},
    {"cancelled", [](FrmEnter* w) { w->cancel(); }},
    {"deleted", [](FrmEnter* w) { delete w; }},
};

} // namespace

// The login taken away while she reads what the printers' reading told, her Enter pressed meanwhile, or
// while she reads that her password was wrong: it goes, and nothing of it is touched or logged in after.
TEST(GoneWhileSheReads, TheLoginTakenAwayUnderItsMessageLogsNothingIn) {
    for (const bool printersMessage : {true, false})
        for (const Away& away : kAway) {
            SCOPED_TRACE(std::string(printersMessage ? "the printers' message, " : "the wrong password, ") +
                         away.how);
            TempProgram prog;
            ui::ScopedScriptedMessages msgs;
            msgs.readingMs = 300;
            PrintersReadMeanwhile printers;
            if (printersMessage)
                printers.installed.clear();
            pub().CurrentUser.clear();
            auto* login = new FrmEnter;
            login->setAttribute(Qt::WA_DeleteOnClose);
            const QPointer<FrmEnter> alive(login);
            login->show();
            QApplication::setActiveWindow(login);
            // Taken away from inside the message's event loop, as the desktop's session ending would.
            const auto takeAwayWhileRead = [&] {
                msgs.whileOpen = [&] {
                    QTimer::singleShot(0, alive.data(), [&] { away.take(alive.data()); });
                };
            };
            if (printersMessage) {
                takeAwayWhileRead();
                login->login(); // her Enter, before the printers are in
            } else {
                ASSERT_TRUE(showLoginWithItsPrinters(*login));
                login->findChild<QLineEdit*>(u"Txt_Password"_s)->setText(u"不对"_s);
                takeAwayWhileRead();
                login->login();
            }
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    ui::sheStopped();
                    return alive.isNull();
                },
                5000));
            QTest::qWait(50);
            EXPECT_EQ(msgs.texts(),
                      QStringList{printersMessage
                                      ? u"系统没有打印机，请安装！"_s
                                      : u"用户名或密码不正确!请重新输入。默认帐号为admin 初始密码为空"_s});
            EXPECT_FALSE(aMainWindowOpen());
            EXPECT_TRUE(pub().CurrentUser.isEmpty());
            delete alive.data();
        }
}

// 选择打印机 taken away with the main window while she reads that the print service cannot be reached, or
// while she is asked whether to change the printer she picked: nothing more of it is done, and the printer
// in use stays.
TEST(GoneWhileSheReads, ThePrinterChoiceTakenAwayUnderItsMessageChangesNothing) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    printers.installed = {u"A"_s, u"B"_s};
    pub().PrinterName = u"A"_s;
    {
        printers.unreachable = u"连接不上打印服务，无法列出打印机。"_s;
        auto* main = new FrmMain;
        const QPointer<FrmMain> alive(main);
        msgs.whileOpen = [&] { delete alive.data(); };
        main->toolbarButtonClick(u"set_print"_s);
        msgs.whileOpen = nullptr;
        EXPECT_FALSE(alive);
        EXPECT_EQ(msgs.texts(), QStringList{printers.unreachable});
        EXPECT_EQ(pub().PrinterName, u"A"_s);
        printers.unreachable.clear();
    }
    {
        msgs.clear();
        auto* choice = new FrmPrint;
        const QPointer<FrmPrint> alive(choice);
        msgs.whileOpen = [&] { delete alive.data(); };
        msgs.answers = {ui::Answer::Ok}; // 是否改变打印机类型和进纸方向?
        choice->findChild<ui::ComboBox*>(u"Combo1"_s)->pick(u"B"_s);
        msgs.whileOpen = nullptr;
        EXPECT_FALSE(alive);
        EXPECT_EQ(msgs.texts(), QStringList{u"是否改变打印机类型和进纸方向?"_s});
        EXPECT_EQ(pub().PrinterName, u"A"_s);
    }
}

// The main window deleted while she reads 是否退出系统？, or while a voucher window it opens tells her at its
// load that it has no layout row: nothing more of either is done.
TEST(GoneWhileSheReads, TheMainWindowTakenAwayUnderItsMessageIsLeftAlone) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = u"admin"_s;
    {
        auto* main = new FrmMain;
        const QPointer<FrmMain> alive(main);
        main->show();
        msgs.whileOpen = [&] { delete alive.data(); };
        main->findChild<QAction*>(u"MenuQuit"_s)->trigger();
        msgs.whileOpen = nullptr;
        EXPECT_FALSE(alive);
        EXPECT_EQ(msgs.texts(), QStringList{u"是否退出系统？"_s});
    }
    {
        msgs.clear();
        prog.exec(u"DELETE FROM checkformat"_s);
        const NodeKeyEntry* cheque = nullptr;
        for (const NodeKeyEntry& e : nodeKeyTable())
            if (!cheque && e.window == u"FrmCheck"_s)
                cheque = &e;
        ASSERT_TRUE(cheque);
        auto* main = new FrmMain;
        const QPointer<FrmMain> alive(main);
        msgs.whileOpen = [&] { delete alive.data(); };
        EXPECT_FALSE(openNodeWindow(cheque->key, main->PaneLeft, main->PaneTop, main));
        msgs.whileOpen = nullptr;
        EXPECT_FALSE(alive);
        EXPECT_EQ(msgs.texts(), QStringList{u"上次没有使用支票"_s});
    }
}

// The main window deleted while she chooses the file of a backup (nothing is backed up), while the backup
// waits for another program's write, or while she is asked whether to restore and the restore then waits for
// another program: the backup and the restore go on without it, told as ever, and its status bar is left
// alone.
TEST(GoneWhileSheReads, TheMainWindowTakenAwayDuringABackupOrARestoreIsLeftAlone) {
    const int limit = setLockWaitLimit(5000);
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    ActingFileDialogs dialogs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = u"admin"_s;
    QTemporaryDir out;
    const QString saved = QDir(out.path()).filePath(u"saved.db"_s);
    const QString copy = QDir(out.path()).filePath(u"copy.db"_s);
    const auto trigger = [](FrmMain* main, const char* action) {
        main->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    };
    {
        auto* main = new FrmMain;
        const QPointer<FrmMain> alive(main);
        dialogs.answers = {copy};
        dialogs.whileChoosing = [&] { delete alive.data(); };
        trigger(main, "MENU_Backdata");
        EXPECT_FALSE(alive);
        EXPECT_EQ(msgs.texts(), QStringList{});
        EXPECT_FALSE(QFileInfo::exists(copy)) << "backed up for a window that had gone";
    }
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "the restore" : "the backup");
        msgs.clear();
        auto* main = new FrmMain;
        const QPointer<FrmMain> alive(main);
        main->show();
        QApplication::setActiveWindow(main);
        if (restore) {
            dialogs.answers = {saved};
            trigger(main, "MENU_Backdata");
            ASSERT_EQ(msgs.texts(), QStringList{u"备份成功！"_s});
            msgs.clear();
        }
        OtherProgram other(prog.dbPath());
        // The other program's write, let go a moment after the window has gone.
        bool letGo = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!alive && !letGo) {
                letGo = true;
                EXPECT_EQ(other.exec(u"COMMIT"_s), SQLITE_OK);
            }
        });
        timer.start(200);
        if (restore) {
            // Asked, she says Yes as the window goes; the write waits for the other program.
            msgs.whileOpen = [&] {
                EXPECT_EQ(other.exec(u"BEGIN IMMEDIATE; INSERT INTO purpose (用途) VALUES ('问时');"_s),
                          SQLITE_OK);
                delete alive.data();
            };
            msgs.answers = {ui::Answer::Yes};
            dialogs.answers = {saved};
        } else {
            ASSERT_EQ(other.exec(u"BEGIN EXCLUSIVE; INSERT INTO purpose (用途) VALUES ('其间');"_s),
                      SQLITE_OK);
            // Once the wait shows, the window goes.
            QTimer::singleShot(300, main, [&] { delete alive.data(); });
            dialogs.answers = {copy};
        }
        trigger(main, restore ? "MENU_Redata" : "MENU_Backdata");
        msgs.whileOpen = nullptr;
        timer.stop();
        EXPECT_FALSE(alive);
        EXPECT_TRUE(letGo) << "the wait ended before the window went";
        EXPECT_EQ(msgs.last(), restore ? u"恢复成功！"_s : u"备份成功！"_s)
            << msgs.texts().join(u'|').toStdString();
        EXPECT_FALSE(QApplication::overrideCursor()) << "the busy pointer stayed";
        if (restore)
            EXPECT_EQ(prog.count(u"purpose"_s, u"用途 = '问时'"_s), 0)
                << "the restore did not write the backup";
        else
            EXPECT_TRUE(isProgramDatabase(copy));
    }
    setLockWaitLimit(limit);
}
