#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

class ClickLabel;
class QLineEdit;

// The login window, the first window of the program. Its load opens the connection and takes the
// default printer; a successful login opens the main window and closes this one.
class FrmEnter : public QWidget {
    Q_OBJECT
  public:
    explicit FrmEnter(QWidget* parent = nullptr);

    // Click of Lbl_Login and Lbl_Cancel.
    void login();
    void cancel();

    bool loginUntried() const { return m_loginUntried; }
    // The main window the login opened, while it exists.
    QMainWindow* mainWindow() const { return m_main; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void load();

    QLineEdit* Txt_User;
    QLineEdit* Txt_Password;
    ClickLabel* Label1;
    ClickLabel* Lbl_Login;
    ClickLabel* Lbl_Cancel;
    bool m_loginUntried = true;
    bool m_dragging = false;
    int m_x0 = 0; // pointer inside the window at the press, whole twips
    int m_y0 = 0;
    QPointer<QMainWindow> m_main;
};
