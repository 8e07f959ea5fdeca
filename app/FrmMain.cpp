/*
 * Builds the main window and turns its menus, toolbar buttons and tree clicks into opened windows
 * or commands. The constructor makes the widgets, then the menus, the toolbar and the status bar,
 * and runs load() last, because load() measures both bars and writes into a status panel. Sizes
 * are held in twips and turned into pixels on placing. Lines about waiting, from printing, backup
 * and restore alike, end in showWaitLine(). Wherever a dialog may outlast the window, a QPointer
 * is checked before a member is touched again.
 */
#include "app/FrmMain.h"

#include "app/BankTree.h"
#include "app/ContactInfo.h"
#include "app/DatabaseBackup.h"
#include "app/FrmCalender.h"
#include "app/FrmContact.h"
#include "app/FrmPrint.h"
#include "app/ModulePubvar.h"
#include "app/Pictures.h"
#include "app/WindowPlacement.h"
#include "app/WindowRegistry.h"
#include "platform/print/ServiceWait.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/FileDialogs.h"
#include "platform/ui/messages/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// The client area: the toolbar runs along its top edge, as wide as the window; the tree and the
// picture pane reach down to the status bar, so no empty band is left above it.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    // Null until the constructor sets it; a resize before that leaves the bar out.
    QToolBar* toolbar = nullptr;
    QHash<QWidget*, int> downToBottom; // widget -> the height the load gave it, never less

  protected:
    // The client area has no layout, so children keep the geometry given by hand and this is where
    // they follow the window.
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (toolbar) {
            toolbar->setGeometry(0, 0, width(), toolbar->sizeHint().height());
            toolbar->raise();
        }
        // With a recorded height of 500 and a top at 80, a client 700 high gives max(500, 620) =
        // 620; one 400 high gives max(500, 320) = 500, and the widget runs past the bottom edge
        // instead of shrinking.
        for (auto it = downToBottom.cbegin(); it != downToBottom.cend(); ++it)
            it.key()->resize(it.key()->width(), qMax(it.value(), height() - it.key()->y()));
    }
};

class PanePicture : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintPanePicture(p, rect());
    }
};

// The tool windows of the main window itself.
WindowRegistration printChoice("Frm_print", [](QWidget* parent) { return new FrmPrint(parent); });
WindowRegistration calender("frmCalender", [](QWidget* parent) { return new FrmCalender(parent); });
// No menu entry leads here; the toolbar's Contact button does.
WindowRegistration contact("FrmContact", [](QWidget* parent) { return new FrmContact(parent); });

const QString kDataFilter = QStringLiteral("数据文件(.db) (*.db)");

} // namespace

// Only builds the path; openManual() checks that the file is there.
QString userManualPath() {
    return QDir(programDir()).filePath(QStringLiteral("help/Kestrova票据打印软件用户手册.html"));
}

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(client);
    // A plain child of the client area, not handed to addToolBar(), so the main window's own
    // layout leaves it alone and ClientArea::resizeEvent places it.
    Toolbar1 = new QToolBar(client);
    client->toolbar = Toolbar1;
    Cmd_Add = new QPushButton(QStringLiteral("票据排序"), client);
    Cmd_Add->setObjectName(QStringLiteral("Cmd_Add"));
    placeTw(Cmd_Add, 120, 840, 2295, 375);
    ctList_Manage = new QTreeWidget(client);
    ctList_Manage->setObjectName(QStringLiteral("ctList_Manage"));
    ctList_Manage->setHeaderHidden(true);
    // The zero height is provisional, as are the picture's zero sizes below: load() places both
    // again once the bars can be measured.
    placeTw(ctList_Manage, 0, 1200, 2535, 0);
    Pic_Main = new PanePicture(client);
    Pic_Main->setObjectName(QStringLiteral("Pic_Main"));
    placeTw(Pic_Main, PaneLeftTwips, 840, 0, 0);

    buildMenus();
    buildToolbar();
    buildStatusBar();
    // A print waiting for the print service says so where the backup's waits do.
    print::setWaitLine([this](const QString& line) { showWaitLine(line); });
    connect(Cmd_Add, &QPushButton::clicked, this, [this] { openTool(QStringLiteral("FrmCheckManage")); });
    connect(ctList_Manage, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClick(item); });
    // Made known before load() fills it; closeEvent() and the destructor withdraw it.
    setMainBankTree(ctList_Manage);
    load();
}

FrmMain::~FrmMain() {
    // The callback set in the constructor holds a bare this, so it has to go before the window
    // does.
    print::setWaitLine(nullptr);
    // Withdrawn only if it is still this window's tree; one registered since by another window
    // stays.
    if (mainBankTree() == ctList_Manage)
        setMainBankTree(nullptr);
}

void FrmMain::buildMenus() {
    struct Entry {
        // A null caption marks a separator; the other fields are then not read.
        const char* caption;
        const char* name;
        QKeySequence key;
        std::function<void()> action;
    };
    auto addMenu = [this](const char* caption, const char* name, const QList<Entry>& entries) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        for (const Entry& e : entries) {
            if (!e.caption) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QString::fromLatin1(e.name));
            a->setShortcut(e.key);
            // The connection keeps its own copy of the action, since the list of entries ends with
            // the call.
            connect(a, &QAction::triggered, this, e.action);
        }
    };
    // The returned action keeps the bare pointer, not the text, so the window name has to be a
    // string literal or something else that lives as long as the menu.
    auto tool = [this](const char* window) {
        return [this, window] { openTool(QString::fromLatin1(window)); };
    };
    addMenu("信息设置", "Menu_InfoSet",
            {{"登录用户管理", "Menu_User", QKeySequence(Qt::CTRL | Qt::Key_U), tool("FrmUser")},
             {"帐号管理", "Menu_Account", QKeySequence(Qt::CTRL | Qt::Key_A), tool("FrmAccount")},
             {"用途管理", "MENU_Purpose", QKeySequence(Qt::CTRL | Qt::Key_V), tool("FrmPurpose")},
             {"票据种类管理", "MENU_Class", QKeySequence(Qt::CTRL | Qt::Key_D), tool("FrmBillClass")},
             {"选择打印机", "Menu_set_print", QKeySequence(Qt::CTRL | Qt::Key_P), tool("Frm_print")}});
    addMenu("查询统计", "Menu_QuerySta",
            {{"统计查询", "MENU_Search", QKeySequence(Qt::CTRL | Qt::Key_W), tool("FrmQuery")}});
    addMenu("常用工具", "Menu_Tools",
            {{"计算器", "MENU_Cal", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { startCalculator(); }},
             {nullptr, nullptr, {}, {}},
             {"公历农历转换器", "MENU_Calender", QKeySequence(Qt::CTRL | Qt::Key_F), tool("frmCalender")},
             {nullptr, nullptr, {}, {}},
             {"备份数据库", "MENU_Backdata", QKeySequence(Qt::CTRL | Qt::Key_J), [this] { backup(); }},
             {"恢复数据库", "MENU_Redata", QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { restore(); }}});
    addMenu("帮助信息", "MENU_Help",
            {{"帮助信息", "MENU_HelpT", QKeySequence(Qt::CTRL | Qt::Key_H), [this] { openManual(); }}});
    // Sits on the menu bar itself as an action, without a menu under it or a shortcut.
    QAction* q = menuBar()->addAction(QStringLiteral("退出系统"));
    q->setObjectName(QStringLiteral("MenuQuit"));
    connect(q, &QAction::triggered, this, &FrmMain::quit);
}

void FrmMain::buildToolbar() {
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The key serves four times: as the icon's name, the action's object name, its data and the
    // word toolbarButtonClick() looks up. A key changed here has to be changed there too.
    const struct {
        const char* caption;
        const char* key;
        const char* tip;
    } buttons[] = {
        {"用户管理", "User", "登录用户管理"}, {"帐号管理", "Account", "帐号管理"},
        {"用途管理", "Purpose", "用途管理"},  {"种类管理", "Class", "种类管理"},
        {"统计查询", "Query", "统计查询"},    {"农历工具", "Calender", "农历公历转换"},
        {"联系我们", "Contact", "联系我们"},  {"选择打印机", "set_print", "选择打印机"},
        {"帮助信息", "Help", "帮助信息"},
    };
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = Toolbar1->addAction(toolbarIcon(key), QString::fromUtf8(b.caption));
        a->setObjectName(key);
        a->setData(key);
        a->setToolTip(QString::fromUtf8(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
    }
}

void FrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar_mv"));
    bar->setSizeGripEnabled(false);
    const ContactInfo& c = contactInfo();
    // Other methods reach the panels by position: 1 is the operator, 3 the date, 4 the time.
    // Inserting a text in between means changing load(), updateClock() and the test for 5 below.
    // Object names count from one, so position 5 is Panel6.
    const QStringList texts{QStringLiteral("操作员:"),
                            QString(),
                            QStringLiteral("服务电话：") + c.telephone,
                            QString(),
                            QString(),
                            QStringLiteral("欢迎使用Kestrova票据打印软件"),
                            QStringLiteral("网址：") + c.web};
    for (int i = 0; i < texts.size(); ++i) {
        auto* l = new QLabel(texts[i], bar);
        l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        l->setFrameShape(QFrame::StyledPanel);
        l->setContentsMargins(4, 0, 4, 0);
        if (i == 5) {
            // On a narrow screen the greeting gives way, so the panels after it stay whole.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            l->setToolTip(texts[i]);
        }
        // The greeting alone stretches, taking up the width the other panels leave.
        bar->addWidget(l, i == 5 ? 1 : 0);
        m_panels.append(l);
    }
    // Called once by hand, or date and time would stay blank until the first tick. The panels must
    // exist by now.
    updateClock();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FrmMain::updateClock);
    // Minutes are shown but the tick is a second, so a new minute appears about a second late at
    // most.
    clock->start(1000);
}

// Both texts come from one reading of the clock, so around midnight the date and the time cannot
// belong to different days.
void FrmMain::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    m_panels[3]->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    m_panels[4]->setText(now.time().toString(QStringLiteral("HH:mm")));
}

void FrmMain::load() {
    // Pane sizes from the screen, in twips.
    QRect screen(0, 0, 800, 600);
    // Without a primary screen the 800 by 600 above stands.
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    const double screenW = toTwips(screen.width()), screenH = toTwips(screen.height());
    // Size hints are used because the bars have not been laid out while the constructor still
    // runs.
    const double toolbarH = toTwips(Toolbar1->sizeHint().height());
    const double statusH = toTwips(statusBar()->sizeHint().height());
    // The two constants differ by 360, just as the tops do (840 and 1200), so both panes end
    // level. With a screen of 15000, a toolbar of 800 and a status bar of 400, the picture is
    // 12620 high and the tree 12260, and both end at 13460. On a very small screen the height
    // stops at 0.
    const double paneH = qMax(0.0, screenH - toolbarH - statusH - 1180);
    const double treeH = qMax(0.0, screenH - toolbarH - statusH - 1540);
    const double paneW = qMax(0.0, screenW - 2535 - 200);
    placeTw(Pic_Main, PaneLeftTwips, 840, paneW, paneH);
    placeTw(ctList_Manage, 0, 1200, 2535, treeH);
    if (auto* client = static_cast<ClientArea*>(centralWidget())) {
        // Taken after the placing above, as these heights become the least ones
        // ClientArea::resizeEvent allows.
        client->downToBottom = {{ctList_Manage, ctList_Manage->height()}, {Pic_Main, Pic_Main->height()}};
        // Filling the table resizes nothing by itself, so a resize event with equal old and new
        // sizes applies the rule at once.
        QResizeEvent reached(client->size(), client->size());
        QCoreApplication::sendEvent(client, &reached);
    }
    // Read back from the widget, so the windows opened later line up with where the picture really
    // stands.
    PaneLeft = toTwips(Pic_Main->x());
    PaneTop = toTwips(Pic_Main->y());

    fillUnitWords();
    buildBankTree(ctList_Manage);
    // Read once, so the user has to be set before this window is constructed.
    m_panels[1]->setText(pub().CurrentUser);
    pub().ReckonFromCheck = 0;
}

void FrmMain::closeEvent(QCloseEvent* e) {
    // The connection may be absent or closed already; either is passed over.
    if (pub().Conn && pub().Conn->isOpen())
        pub().Conn->close();
    // A closed window is not necessarily destroyed, so the tree is withdrawn here as well; the
    // destructor then finds nothing left to do.
    if (mainBankTree() == ctList_Manage)
        setMainBankTree(nullptr);
    // Closing is never refused here. The question whether to leave is asked in quit() alone, so
    // the window's own close box does not ask it.
    e->accept();
}

void FrmMain::quit() {
    // The window may be destroyed while the question is open. The pointer is tested after the
    // answer, and close() is called only on a living window.
    const QPointer<FrmMain> stands(this);
    if (ui::confirm(QStringLiteral("是否退出系统？"), MessageTitle) && stands)
        close();
}

void FrmMain::openTool(const QString& window) {
    openToolWindow(window, PaneLeft, this);
}

// Unlike openTool(), it passes the top of the picture as well as its left edge.
void FrmMain::nodeClick(QTreeWidgetItem* node) {
    if (!node)
        return;
    openNodeWindow(node->data(0, BankTreeKeyRole).toString(), PaneLeft, PaneTop, this);
}

// Translates a button's key into a window name, for example Class into FrmBillClass. Help opens no
// tool window and is dealt with first; an unknown key does nothing.
void FrmMain::toolbarButtonClick(const QString& key) {
    static const QList<QPair<QString, QString>> windows{
        {QStringLiteral("User"), QStringLiteral("FrmUser")},
        {QStringLiteral("Account"), QStringLiteral("FrmAccount")},
        {QStringLiteral("Purpose"), QStringLiteral("FrmPurpose")},
        {QStringLiteral("Class"), QStringLiteral("FrmBillClass")},
        {QStringLiteral("Query"), QStringLiteral("FrmQuery")},
        {QStringLiteral("Calender"), QStringLiteral("frmCalender")},
        {QStringLiteral("Contact"), QStringLiteral("FrmContact")},
        {QStringLiteral("set_print"), QStringLiteral("Frm_print")},
    };
    if (key == QLatin1String("Help")) {
        openManual();
        return;
    }
    for (const auto& w : windows)
        if (w.first == key) {
            openTool(w.second);
            return;
        }
}

// An empty result means cancelled or window gone, and callers must then stop without touching a
// member.
QString FrmMain::chooseDataFile(bool save) {
    // One dialog serves both commands, so it offers the file chosen last in either.
    ui::FileDialogRequest r;
    r.save = save;
    r.filter = kDataFilter;
    r.defaultSuffix = QStringLiteral("db");
    r.initialName = m_lastFile;
    // Gone while she chose (with the desktop's session), the window backs up and restores nothing.
    const QPointer<FrmMain> stands(this);
    const QString file = ui::fileDialogs().choose(r);
    if (!stands)
        return {};
    // Cancelling keeps the earlier choice for the next dialog.
    if (!file.isEmpty())
        m_lastFile = file;
    return file;
}

LockWait::ShowLine FrmMain::waitLine() {
    // The backup or the restore goes on where the window goes meanwhile, without a line.
    return [stands = QPointer<FrmMain>(this)](const QString& line) {
        if (stands)
            stands->showWaitLine(line);
    };
}

void FrmMain::backup() {
    const QString file = chooseDataFile(true);
    // A name that is not empty also proves that the window still exists, which the call of
    // waitLine() depends on.
    if (!file.isEmpty())
        backupDatabase(file, waitLine());
}

void FrmMain::restore() {
    const QString file = chooseDataFile(false);
    if (!file.isEmpty())
        restoreDatabase(file, waitLine());
}

// A message without a timeout stays until cleared and covers the panels meanwhile; the empty line
// brings them back.
void FrmMain::showWaitLine(const QString& line) {
    // The event loop turns while the program waits, so the bar paints it in its turn.
    if (line.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(line);
}

void FrmMain::startCalculator() {
    // The desktop's calculator, whichever is installed; the user is told when there is none.
    if (!shell::shell().startFirst({QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("mate-calc"), QStringLiteral("galculator"),
                                    QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
                                    QStringLiteral("calc.exe")}))
        ui::inform(QStringLiteral("没有找到计算器程序。"), MessageTitle, ui::Icon::Information);
}

// A missing file and a file no program opens are told apart; the second message gives the path so
// the user can open it by hand. Success says nothing.
void FrmMain::openManual() {
    const QString path = userManualPath();
    if (!QFileInfo(path).isFile())
        ui::inform(QStringLiteral("找不到用户手册：%1").arg(QDir::toNativeSeparators(path)), MessageTitle,
                   ui::Icon::Warning);
    else if (!shell::shell().openUrl(path))
        ui::inform(
            QStringLiteral("用户手册在：%1\n没有找到可以打开它的程序。").arg(QDir::toNativeSeparators(path)),
            MessageTitle, ui::Icon::Information);
}
