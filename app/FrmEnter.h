#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <memory>

class ClickLabel;
class QLabel;
class QLineEdit;
namespace print {
struct PrinterListing;
class ServiceQuestion;
} // namespace print

// The login window, the first window of the program. Its load opens the connection; the default printer is
// taken once the window is on the screen, whatever the print service does meanwhile: the printers are read
// while it shows, the wait shown in it, and her boxes stay hers. A successful login opens the main window
// and closes this one; a login asked before the printers are in goes ahead once they are (and what the
// reading has to tell is told), while she has typed nothing since she asked. Closed meanwhile, it goes at
// once: the reading is left to end by itself.
class FrmEnter : public QWidget {
    Q_OBJECT
  public:
    explicit FrmEnter(QWidget* parent = nullptr);
    ~FrmEnter() override;

    // Click of Lbl_Login and Lbl_Cancel.
    void login();
    void cancel();

    bool loginUntried() const { return m_loginUntried; }
    // The main window the login opened, while it exists.
    QMainWindow* mainWindow() const { return m_main; }
    // Whether the printers are in and what their reading had to say has been told (or nothing was to be
    // read: the load failed).
    bool printersTaken() const { return m_printers == Printers::Taken; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void load();
    void readPrinters();
    void takePrinters(const print::PrinterListing& system);
    // Tells what the reading found once she has stopped typing, then goes on with a login she asked for.
    void tellPrinters();

    QLineEdit* Txt_User;
    QLineEdit* Txt_Password;
    ClickLabel* Label1;
    ClickLabel* Lbl_Login;
    ClickLabel* Lbl_Cancel;
    QLabel* Lbl_Waiting; // the line saying that the program waits for the print service
    bool m_loginUntried = true;
    // The printers: not asked for yet, being read, read with something still to tell, taken.
    enum class Printers { Unread, Reading, Telling, Taken };
    Printers m_printers = Printers::Unread;
    bool m_loginAsked = false; // a login waits for the printers, and she has typed nothing since
    bool m_closed = false;
    QString m_toTell;
    QString m_toTellCaption;
    std::unique_ptr<print::ServiceQuestion> m_reading;
    bool m_dragging = false;
    int m_x0 = 0; // pointer inside the window at the press, whole twips
    int m_y0 = 0;
    QPointer<QMainWindow> m_main;
};
