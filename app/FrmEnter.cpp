#include "app/FrmEnter.h"

#include "app/ClickLabel.h"
#include "app/DataFileLeftovers.h"
#include "app/FrmMain.h"
#include "app/ModulePubvar.h"
#include "app/Passwords.h"
#include "app/Pictures.h"
#include "engine/TextLengths.h"
#include "platform/print/PrinterSystem.h"
#include "platform/print/ServiceWait.h"
#include "platform/ui/FixedWindow.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/Messages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace {
int wholeTwips(double pixels) {
    return int(roundHalfEven(toTwips(1) * pixels));
}
} // namespace

FrmEnter::FrmEnter(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmEnter"));
    setWindowTitle(ProgramTitle);
    // 135 twips wider than its design, as its hint below is: the hint shows whole in its size.
    ui::fixWindowSize(this, 6195, 3135);

    Txt_User = new QLineEdit(QStringLiteral("admin"), this);
    Txt_User->setObjectName(QStringLiteral("Txt_User"));
    ui::filterInput(Txt_User, textLength::UserName);
    placeTw(Txt_User, 1680, 1450, 1695, 285);
    Txt_Password = new QLineEdit(this);
    Txt_Password->setObjectName(QStringLiteral("Txt_Password"));
    ui::filterInput(Txt_Password, textLength::Password);
    Txt_Password->setEchoMode(QLineEdit::Password);
    Txt_Password->setStyleSheet(QStringLiteral("lineedit-password-character: 36;")); // "$"
    placeTw(Txt_Password, 1680, 1920, 1695, 285);

    Label1 = new ClickLabel(QStringLiteral("默认帐号 admin    初始密码为空"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 3480, 2520, 2670, 255);

    Lbl_Login = new ClickLabel(this);
    Lbl_Login->setObjectName(QStringLiteral("Lbl_Login"));
    placeTw(Lbl_Login, 3720, 1440, 1455, 375);
    Lbl_Login->setCursor(Qt::PointingHandCursor);
    Lbl_Cancel = new ClickLabel(this);
    Lbl_Cancel->setObjectName(QStringLiteral("Lbl_Cancel"));
    placeTw(Lbl_Cancel, 3720, 1920, 1455, 375);
    Lbl_Cancel->setCursor(Qt::PointingHandCursor);
    // What she types after a login she asked for while the printers were read is hers: that login is
    // dropped.
    Txt_User->installEventFilter(this);
    Txt_Password->installEventFilter(this);
    connect(Lbl_Login, &ClickLabel::clicked, this, &FrmEnter::login);
    connect(Lbl_Cancel, &ClickLabel::clicked, this, &FrmEnter::cancel);
    // Below the boxes, left of the hint.
    Lbl_Waiting = new QLabel(this);
    Lbl_Waiting->setObjectName(QStringLiteral("Lbl_Waiting"));
    placeTw(Lbl_Waiting, 120, 2520, 3240, 255);

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    load();
}

// A reading still under way is left to end by itself: it touches nothing of the window.
FrmEnter::~FrmEnter() = default;

void FrmEnter::load() {
    m_loginUntried = true;
    QString error;
    pub().Conn = openConnection(&error);
    if (!pub().Conn) {
        // Without the database nothing further is taken, the printers neither; the window still opens.
        m_printers = Printers::Taken;
        ui::messages().show(QStringLiteral("初始化数据失败！"), MessageTitle, ui::Buttons::Ok,
                            ui::Icon::None);
        return;
    }
    removeRestoreLeftovers();
    removeInterruptedBackups();
}

void FrmEnter::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_printers == Printers::Unread)
        readPrinters();
}

void FrmEnter::readPrinters() {
    m_printers = Printers::Reading;
    m_reading = print::printers().listingMeanwhile(
        [this](const print::PrinterListing& system) { takePrinters(system); },
        [this](const QString& line) { Lbl_Waiting->setText(line); });
}

void FrmEnter::takePrinters(const print::PrinterListing& system) {
    // A print service that did not answer says nothing of the printers: the name in use stays (an empty
    // one stands for the default printer, which a print asks the service for).
    if (system.unreachable.isEmpty())
        pub().PrinterName = system.defaultName;
    // Without a default printer the name stays empty until the user chooses one of the installed
    // printers; only a system without any printer is told to install one. A print service that does not
    // answer lists none, which says nothing of the printers installed: that is told instead. The printers'
    // own message keeps its caption; that the service gave no answer is the program's.
    m_toTell.clear();
    if (system.names.isEmpty() && system.unreachable.isEmpty()) {
        m_toTell = QStringLiteral("系统没有打印机，请安装！");
        m_toTellCaption = ChequeMessageTitle;
    } else if (system.names.isEmpty()) {
        m_toTell = system.unreachable;
        m_toTellCaption = MessageTitle;
    }
    m_printers = Printers::Telling;
    tellPrinters();
}

void FrmEnter::tellPrinters() {
    if (m_closed)
        return;
    if (!m_toTell.isEmpty()) {
        // Not under her fingers: the keys she types stay in her boxes, her Enter logs in.
        if (const int wait = ui::keyboardFreeIn(nullptr); wait > 0) {
            QTimer::singleShot(wait, this, &FrmEnter::tellPrinters);
            return;
        }
        // The login may go while she reads (closed, cancelled, or taken with the desktop's session): then
        // nothing more of it is done.
        const QPointer<FrmEnter> stands(this);
        ui::messages().show(std::exchange(m_toTell, QString()), m_toTellCaption, ui::Buttons::Ok,
                            ui::Icon::None);
        if (!stands)
            return;
    }
    m_printers = Printers::Taken;
    if (m_loginAsked)
        login();
}

void FrmEnter::login() {
    // Her login waits for the printers; it is never lost to their wait.
    if (m_printers != Printers::Taken) {
        m_loginAsked = true;
        if (m_printers == Printers::Unread)
            readPrinters();
        return;
    }
    m_loginAsked = false;
    m_loginUntried = false;
    const QString name = Txt_User->text();
    const QString password = Txt_Password->text();
    // The name is matched as the database compares text; the password against its stored hash, exactly.
    auto rs = runSql(QStringLiteral("select * from userMin where 用户名 = ?"), {name});
    if (!rs) {
        const QString why = pub().Conn && pub().Conn->isOpen() ? QStringLiteral("无法读取用户数据。")
                                                               : QStringLiteral("数据库没有打开，无法登录。");
        ui::messages().show(why, MessageTitle, ui::Buttons::Ok, ui::Icon::None);
        return;
    }
    bool matched = false;
    for (; !rs->isEOF() && !matched; rs->moveNext())
        if (!rs->isNull(QStringLiteral("密码")))
            matched = verifyPassword(password, rs->text(QStringLiteral("密码")));
    rs->close();
    const QPointer<FrmEnter> stands(this);
    if (!matched) {
        ui::messages().show(QStringLiteral("用户名或密码不正确!请重新输入。默认帐号为admin 初始密码为空"),
                            LoginMessageTitle, ui::Buttons::Ok, ui::Icon::None);
        if (stands)
            Txt_User->setFocus();
        return;
    }
    pub().CurrentUser = name;
    // The main window's load tells what it cannot read; a login gone meanwhile opens nothing.
    auto* main = new FrmMain;
    if (!stands) {
        delete main;
        return;
    }
    main->setAttribute(Qt::WA_DeleteOnClose);
    m_main = main;
    // Without a window manager "maximised" changes nothing, so the window takes the screen's size first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    close();
}

void FrmEnter::cancel() {
    close();
}

// The buttons are pictures no key reaches: Enter in either box logs in, Esc cancels. The boxes leave
// both keys to the window.
void FrmEnter::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        login();
        return;
    }
    if (mods == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FrmEnter::closeEvent(QCloseEvent* e) {
    // Before any login attempt the connection goes with the window; after one it stays for the run.
    if (m_loginUntried && pub().Conn && pub().Conn->isOpen())
        pub().Conn->close();
    // Nothing more is told or logged in once she has left, and the printers' reading is not waited for.
    m_closed = true;
    m_loginAsked = false;
    if (m_reading)
        m_reading->cutShort();
    e->accept();
}

bool FrmEnter::eventFilter(QObject* watched, QEvent* e) {
    // A key that writes or moves in her box (her Enter asks for the login again), or an input method's text.
    const auto typed = [e] {
        if (e->type() == QEvent::InputMethod)
            return !static_cast<const QInputMethodEvent*>(e)->commitString().isEmpty();
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent*>(e)->key();
        return !ui::isModifierKey(key) && key != Qt::Key_Return && key != Qt::Key_Enter;
    };
    if (m_loginAsked && typed())
        m_loginAsked = false;
    return QWidget::eventFilter(watched, e);
}

void FrmEnter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLoginBackground(p, rect(), Txt_User->geometry(), Txt_Password->geometry(), Lbl_Login->geometry(),
                         Lbl_Cancel->geometry());
}

void FrmEnter::mousePressEvent(QMouseEvent* e) {
    m_dragging = true;
    m_x0 = wholeTwips(e->position().x());
    m_y0 = wholeTwips(e->position().y());
}

void FrmEnter::mouseMoveEvent(QMouseEvent* e) {
    if (!m_dragging)
        return;
    const float left = float(toTwips(x())) - float(m_x0) + float(e->position().x() * toTwips(1));
    const float top = float(toTwips(y())) - float(m_y0) + float(e->position().y() * toTwips(1));
    moveTw(this, roundHalfEven(left), roundHalfEven(top));
}

void FrmEnter::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
