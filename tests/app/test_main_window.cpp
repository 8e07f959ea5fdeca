/*
 * Exercises the main window from its menus, toolbar, bank tree and close box, with fake windows
 * registered under the real names so that opening one is recorded instead of carried out. A test
 * builds the fixture, then the fakes where it needs them, then FrmMain, and reads what was
 * recorded. Menu, toolbar and tree lead to windows by name, with the bank handed over through
 * pub(). The calculator and the manual go through a recording shell, so no outside program is
 * started.
 */
#include "FakeWindow.h"
#include "app/BankTree.h"
#include "app/FrmMain.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The names under which the fakes are registered. They must match the real ones to the letter,
// including the mixed forms Frm_print and frmCalender.
const QStringList kToolWindows{
    QStringLiteral("FrmUser"),      QStringLiteral("FrmAccount"), QStringLiteral("FrmPurpose"),
    QStringLiteral("FrmBillClass"), QStringLiteral("Frm_print"),  QStringLiteral("FrmQuery"),
    QStringLiteral("frmCalender"),  QStringLiteral("FrmContact"), QStringLiteral("FrmCheckManage")};

struct Main {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    shell::ScopedRecordingShell shell;
    Main() { pub().CurrentUser = QStringLiteral("ADMIN"); }
};

// Searches the whole tree, collapsed branches included, for the item whose key is stored under
// UserRole in column 0. Returns null when there is none; the tree keeps ownership of the item.
QTreeWidgetItem* node(QTreeWidget* tree, const QString& key) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

} // namespace

TEST(MainWindow, LoadKeepsThePanePlaceAndFillsTreeAndStatusBar) {
    Main t;
    // Set to a value other than the expected one, so that the 0 checked below must come from
    // loading the window.
    pub().ReckonFromCheck = 1;
    FrmMain m;
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Kestrova票据打印软件"));
    // These two are kept in twips, unlike the widget's own position in pixels. The windows opened
    // later are placed from the same numbers.
    EXPECT_EQ(m.PaneLeft, 2520);
    EXPECT_EQ(m.PaneTop, 840);
    auto* pane = m.findChild<QWidget*>(QStringLiteral("Pic_Main"));
    EXPECT_EQ(pane->pos(), QPoint(tw(2520), tw(840)));
    EXPECT_GT(pane->width(), 0);
    EXPECT_EQ(m.findChild<QPushButton*>(QStringLiteral("Cmd_Add"))->geometry(),
              QRect(tw(120), tw(840), tw(2295), tw(375)));
    auto* tree = m.findChild<QTreeWidget*>(QStringLiteral("ctList_Manage"));
    EXPECT_EQ(tree->pos(), QPoint(0, tw(1200)));
    EXPECT_EQ(tree->topLevelItemCount(), 35);
    EXPECT_EQ(mainBankTree(), tree);
    EXPECT_EQ(pub().UnitWords.value(2), QStringLiteral("拾"));
    EXPECT_EQ(pub().UnitWords.value(9), QStringLiteral("亿"));
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    // The labels are numbered from one and the list from zero, so panels[1] is Panel2, the user's
    // name.
    const QStringList panels = [&] {
        QStringList l;
        for (int i = 1; i <= 7; ++i)
            l << m.findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
        return l;
    }();
    EXPECT_EQ(panels[0], QStringLiteral("操作员:"));
    EXPECT_EQ(panels[1], QStringLiteral("ADMIN"));
    EXPECT_EQ(panels[3], QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(panels[5], QStringLiteral("欢迎使用Kestrova票据打印软件"));
    EXPECT_FALSE(panels[2].isEmpty());
    EXPECT_FALSE(panels[6].isEmpty());
    EXPECT_TRUE(t.msgs.shown.isEmpty());

    // The tree and the pane reach down to the status bar of a window larger than the screen they were
    // laid out for.
    m.show();
    // Two sizes in turn, so that a second resize is followed as well as the first.
    for (const QSize size : {QSize(1600, 1000), QSize(1700, 1200)}) {
        m.resize(size);
        // Lets pending layout work run before the edges are compared.
        QApplication::processEvents();
        const QWidget* client = m.centralWidget();
        EXPECT_EQ(pane->geometry().bottom(), client->rect().bottom());
        EXPECT_EQ(tree->geometry().bottom(), client->rect().bottom());
    }
}

TEST(MainWindow, MenusOpenTheirWindowsAtTheToolPlace) {
    Main t;
    // Registered before the window is built and removed at the end of the test. The actions then
    // find the fakes by name.
    ScopedFakeWindows fakes(kToolWindows);
    FrmMain m;
    const struct {
        const char* action;
        const char* shortcut;
        const char* window;
    } cases[] = {
        {"Menu_User", "Ctrl+U", "FrmUser"},         {"Menu_Account", "Ctrl+A", "FrmAccount"},
        {"MENU_Purpose", "Ctrl+V", "FrmPurpose"},   {"MENU_Class", "Ctrl+D", "FrmBillClass"},
        {"Menu_set_print", "Ctrl+P", "Frm_print"},  {"MENU_Search", "Ctrl+W", "FrmQuery"},
        {"MENU_Calender", "Ctrl+F", "frmCalender"},
    };
    for (const auto& c : cases) {
        // Emptied for each action, so the count of one below also proves that no second window
        // opened with it.
        fakes.shown.clear();
        auto* a = m.findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_TRUE(a) << c.action;
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.shortcut)) << c.action;
        a->trigger();
        ASSERT_EQ(fakes.shown.size(), 1) << c.action;
        EXPECT_EQ(fakes.shown[0].name, QString::fromLatin1(c.window));
        // The pane's left edge of 2520 twips plus 40, at a height of 720. Toolbar and button must
        // lead to this same place.
        EXPECT_EQ(fakes.shown[0].pos, QPoint(tw(2520 + 40), tw(720)));
        EXPECT_TRUE(fakes.shown[0].modal);
    }
    // Only their presence is checked here, since triggering them would open none of the fake
    // windows' names.
    for (const char* other : {"MENU_Cal", "MENU_Backdata", "MENU_Redata", "MENU_HelpT"})
        EXPECT_TRUE(m.findChild<QAction*>(QString::fromLatin1(other))) << other;
    fakes.shown.clear();
    QTest::mouseClick(m.findChild<QPushButton*>(QStringLiteral("Cmd_Add")), Qt::LeftButton);
    ASSERT_EQ(fakes.shown.size(), 1);
    EXPECT_EQ(fakes.shown[0].name, QStringLiteral("FrmCheckManage"));
    EXPECT_EQ(fakes.shown[0].pos, QPoint(tw(2560), tw(720)));
}

TEST(MainWindow, ToolbarKeysAreComparedExactly) {
    Main t;
    ScopedFakeWindows fakes(kToolWindows);
    FrmMain m;
    auto* bar = m.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(bar);
    QStringList keys, captions;
    // Walks the actions in bar order and collects key and caption side by side, so an index into
    // keys is also an index into the actions.
    for (QAction* a : bar->actions()) {
        keys << a->data().toString();
        captions << a->text();
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(keys, (QStringList{"User", "Account", "Purpose", "Class", "Query", "Calender", "Contact",
                                 "set_print", "Help"}));
    EXPECT_EQ(
        captions.join(QLatin1Char(',')),
        QStringLiteral("用户管理,帐号管理,用途管理,种类管理,统计查询,农历工具,联系我们,选择打印机,帮助信息"));
    const struct {
        const char* key;
        const char* window;
    } cases[] = {{"User", "FrmUser"},       {"Account", "FrmAccount"}, {"Purpose", "FrmPurpose"},
                 {"Class", "FrmBillClass"}, {"Query", "FrmQuery"},     {"Calender", "frmCalender"},
                 {"Contact", "FrmContact"}, {"set_print", "Frm_print"}};
    for (const auto& c : cases) {
        fakes.shown.clear();
        bar->actions()[int(keys.indexOf(QString::fromLatin1(c.key)))]->trigger();
        // The keys are compared one after another in the window's handler, so a press must not
        // fall through to a neighbour's window as well.
        ASSERT_EQ(fakes.shown.size(), 1) << c.key; // only its own window
        EXPECT_EQ(fakes.shown[0].name, QString::fromLatin1(c.window));
        EXPECT_EQ(fakes.shown[0].pos, QPoint(tw(2560), tw(720)));
    }
    fakes.shown.clear();
    // Near misses that must do nothing: a different case, a trailing space, an empty key and the
    // usual spelling Calendar where the key is Calender.
    for (const char* k : {"purpose", "Purpose ", "", "Calendar"})
        m.toolbarButtonClick(QString::fromLatin1(k));
    EXPECT_TRUE(fakes.shown.isEmpty());
    EXPECT_TRUE(t.shell.opened.isEmpty());
}

TEST(MainWindow, TreeClickOpensTheVoucherWindowBesideThePane) {
    Main t;
    ScopedFakeWindows fakes({QStringLiteral("FrmCheck"), QStringLiteral("FrmJSTele_fo")}, true);
    FrmMain m;
    m.show();
    auto* tree = m.findChild<QTreeWidget*>(QStringLiteral("ctList_Manage"));
    QTreeWidgetItem* cheque = node(tree, QStringLiteral("zw11"));
    ASSERT_TRUE(cheque);
    // An item inside a collapsed branch has no rectangle to click, so the bank is opened and the
    // item scrolled into view before its place is asked for.
    tree->expandItem(cheque->parent());
    tree->scrollToItem(cheque);
    // Sent to the viewport, because a scrolling view receives its mouse events there and
    // visualItemRect uses the same coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(cheque).center());
    ASSERT_EQ(fakes.shown.size(), 1);
    EXPECT_EQ(fakes.shown[0].name, QStringLiteral("FrmCheck"));
    // The bank has to be set before the voucher window loads, while the type is expected when it
    // is shown. The fake notes each at its own moment.
    EXPECT_EQ(fakes.shown[0].bankAtLoad, QStringLiteral("中国工商银行"));
    EXPECT_EQ(fakes.shown[0].cmbTypeAtShow, QStringLiteral("现金支票"));
    // Vouchers stand 10 twips beside the pane, 2520 + 10, where the tool windows stand 40.
    EXPECT_EQ(fakes.shown[0].pos, QPoint(tw(2530), tw(720)));

    m.nodeClick(node(tree, QStringLiteral("zw210")));
    ASSERT_EQ(fakes.shown.size(), 2);
    // This voucher opens higher up, at 240 twips where the cheque used 720, so the place depends
    // on the voucher.
    EXPECT_EQ(fakes.shown[1].pos, QPoint(tw(2530), tw(240)));
    // A bank's own node opens nothing and leaves CurrentBank.
    m.nodeClick(node(tree, QStringLiteral("zw6")));
    EXPECT_EQ(fakes.shown.size(), 2);
    // The name left by the voucher clicked just before. The click on the bank's own node did not
    // change it.
    EXPECT_EQ(pub().CurrentBank, QStringLiteral("中国建设银行"));
}

TEST(MainWindow, QuitAsksAndTheCloseBoxDoesNot) {
    Main t;
    {
        FrmMain m;
        m.show();
        // The first answer refuses: the question appears, but window and connection must be as
        // before. The second answer lets both close.
        t.msgs.answers = {ui::Answer::Cancel};
        m.findChild<QAction*>(QStringLiteral("MenuQuit"))->trigger();
        ASSERT_EQ(t.msgs.shown.size(), 1);
        EXPECT_EQ(t.msgs.shown[0].text, QStringLiteral("是否退出系统？"));
        EXPECT_EQ(t.msgs.shown[0].caption, MessageTitle);
        EXPECT_EQ(t.msgs.shown[0].buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(t.msgs.shown[0].icon, ui::Icon::Question);
        EXPECT_TRUE(m.isVisible());
        EXPECT_TRUE(pub().Conn->isOpen());
        t.msgs.answers = {ui::Answer::Ok};
        m.findChild<QAction*>(QStringLiteral("MenuQuit"))->trigger();
        EXPECT_FALSE(m.isVisible());
        EXPECT_FALSE(pub().Conn->isOpen());
    }
    // The window was destroyed at the end of the block, and the global pointer to its tree must
    // not be left dangling.
    EXPECT_EQ(mainBankTree(), nullptr);
    // Quitting closed the shared connection, so the second window gets a new one. Its closing can
    // then be seen again at the end.
    pub().Conn = openConnection();
    t.msgs.clear();
    FrmMain m;
    m.show();
    // Closing the window directly asks nothing, yet it ends the connection just as the menu does.
    m.close();
    EXPECT_TRUE(t.msgs.shown.isEmpty());
    EXPECT_FALSE(pub().Conn->isOpen());
}

TEST(MainWindow, CalculatorAndManual) {
    Main t;
    FrmMain m;
    m.findChild<QAction*>(QStringLiteral("MENU_Cal"))->trigger();
    EXPECT_TRUE(t.shell.started.isEmpty());
    ASSERT_EQ(t.msgs.shown.size(), 1); // none installed: the user is told
    EXPECT_EQ(t.msgs.shown[0].text, QStringLiteral("没有找到计算器程序。"));
    // Copied now, while nothing was available and so each candidate had to be tried. Later
    // searches may stop at the first hit.
    const QStringList calculators = t.shell.lookedFor;
    ASSERT_FALSE(calculators.isEmpty());
    t.msgs.clear();
    // calc.exe is listed first but kcalc is started: the program's own order decides, not the
    // order of what is available.
    t.shell.available = {QStringLiteral("calc.exe"), QStringLiteral("kcalc")};
    m.findChild<QAction*>(QStringLiteral("MENU_Cal"))->trigger();
    EXPECT_EQ(t.shell.started, QStringList{QStringLiteral("kcalc")});
    t.shell.available = {QStringLiteral("calc.exe")};
    m.findChild<QAction*>(QStringLiteral("MENU_Cal"))->trigger();
    EXPECT_EQ(t.shell.started.last(), QStringLiteral("calc.exe"));
    EXPECT_TRUE(t.msgs.shown.isEmpty());

    // The manual ships with the program and opens through the desktop. Its calculator row names every
    // program looked for, in the order they are tried, and what is said where none is installed.
    ASSERT_TRUE(QFile::exists(userManualPath())) << userManualPath().toStdString();
    QFile manual(userManualPath());
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    manual.close();
    // Narrows the text to the calculator's table row, so that a name elsewhere in the manual
    // cannot satisfy the checks.
    const qsizetype rowStart = text.indexOf(QStringLiteral("<td>计算器</td>"));
    ASSERT_GE(rowStart, 0);
    const QString row = text.mid(rowStart, text.indexOf(QStringLiteral("</tr>"), rowStart) - rowStart);
    EXPECT_TRUE(row.contains(QStringLiteral("没有找到计算器程序。")));
    qsizetype after = 0;
    for (const QString& program : calculators) {
        // Searching from the end of the last name found makes the order count: a program named too
        // early in the row is not found. When one is missing, the starting point stays, so the
        // next is still judged properly.
        const qsizetype at = row.indexOf(program, after);
        EXPECT_GE(at, after) << program.toStdString()
                             << " is not named, or not in its turn: " << row.toStdString();
        if (at >= 0)
            after = at + program.size();
    }
    m.findChild<QAction*>(QStringLiteral("MENU_HelpT"))->trigger();
    m.toolbarButtonClick(QStringLiteral("Help"));
    // One entry from the menu and one from the toolbar, both with the same path.
    EXPECT_EQ(t.shell.opened, (QStringList{userManualPath(), userManualPath()}));
    EXPECT_TRUE(t.msgs.shown.isEmpty());

    // A desktop that cannot open it, and a manual that is missing, are both said.
    t.shell.openResult = false;
    m.toolbarButtonClick(QStringLiteral("Help"));
    ASSERT_EQ(t.msgs.shown.size(), 1);
    EXPECT_TRUE(t.msgs.shown[0].text.contains(QStringLiteral("没有找到可以打开它的程序")));
    t.msgs.clear();
    // Comes last, because everything above needs the manual in place.
    QFile::remove(userManualPath());
    m.toolbarButtonClick(QStringLiteral("Help"));
    // Two successful openings and the one the desktop refused. A missing manual is noticed
    // beforehand and never reaches the shell, so there is no fourth.
    EXPECT_EQ(t.shell.opened.size(), 3);
    ASSERT_EQ(t.msgs.shown.size(), 1);
    EXPECT_TRUE(t.msgs.shown[0].text.startsWith(QStringLiteral("找不到用户手册：")));
}
