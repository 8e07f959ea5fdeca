#pragma once

#include "app/LockWait.h"

#include <QMainWindow>

class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The main window: the tree of banks and voucher types, the picture pane that places the windows it
// opens, the menus, the toolbar and the status bar.
class FrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // Left and top of Pic_Main inside the window, in twips, kept by the load.
    double PaneLeft = 0;
    double PaneTop = 0;

    // Handlers of the menu entries, the toolbar and the tree.
    void toolbarButtonClick(const QString& key);
    void nodeClick(QTreeWidgetItem* node);
    void quit();
    void backup();
    void restore();
    // The line of what a backup or a restore waits for, in the status bar; empty: none.
    void showWaitLine(const QString& line);
    void startCalculator();
    void openManual();
    void openTool(const QString& window);

    // The file the backup and restore dialog offers: the one chosen last in either.
    QString lastDialogFile() const { return m_lastFile; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void load();
    void updateClock();
    QString chooseDataFile(bool save);
    // Where a backup or a restore shows what it waits for: this window's status bar while it stands.
    LockWait::ShowLine waitLine();

    QToolBar* Toolbar1;
    QPushButton* Cmd_Add;
    QTreeWidget* ctList_Manage;
    QWidget* Pic_Main;
    QList<QLabel*> m_panels;
    QString m_lastFile;
};

// The user manual in the program folder.
QString userManualPath();
