#include "reference/FrmUser.h"

#include "app/ModulePubvar.h"
#include "app/Passwords.h"
#include "app/WindowRegistry.h"
#include "engine/TextLengths.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/messages/Messages.h"
#include "reference/EditorGrid.h"
#include "reference/FrmAddUser.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
void say(const QString& text) {
    ui::inform(text, MessageTitle);
}

QLabel* framedLabel(QWidget* frame, const char* name, const char* text, int l, int t, int w, int h,
                    QColor colour = Qt::black) {
    QLabel* lbl = refgrid::label(frame, QString::fromUtf8(name), QString::fromUtf8(text), l, t, w, h);
    QFont f = lbl->font();
    f.setPointSizeF(9.75);
    lbl->setFont(f);
    QPalette p = lbl->palette();
    p.setColor(QPalette::WindowText, colour);
    lbl->setPalette(p);
    return lbl;
}
} // namespace

FrmUser::FrmUser(QWidget* parent) : QDialog(parent) {
    refgrid::setupDialog(this, QStringLiteral("FrmUser"), QStringLiteral("登录用户管理"), 7320, 3675);
    refgrid::picture(this, QStringLiteral("Picture1"), 120, 240, 2175, 1575);

    auto* frame2 = new QGroupBox(QStringLiteral("添加用户"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    placeTw(frame2, 120, 1920, 2175, 1455);
    auto* adduser = refgrid::button(frame2, QStringLiteral("Btn_Adduser"), QStringLiteral("增加用户"), 240,
                                    600, 1575, 375);

    auto* frame1 = new QGroupBox(QStringLiteral("修改当前用户密码："), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    placeTw(frame1, 2520, 240, 4695, 3135);
    framedLabel(frame1, "Label2_1", "用  户  名：", 360, 360, 1095, 375);
    Lbl_User = refgrid::label(frame1, QStringLiteral("Lbl_User"), {}, 1440, 360, 2415, 375);
    QFont nameFont = Lbl_User->font();
    nameFont.setFamilies(
        {QStringLiteral("隶书"), QStringLiteral("LiSu"), QStringLiteral("Noto Serif CJK SC")});
    nameFont.setPointSizeF(15.75);
    nameFont.setBold(true);
    Lbl_User->setFont(nameFont);
    framedLabel(frame1, "Label2_0", "旧  密  码：", 360, 840, 1215, 375);
    Txt_Oldcode = refgrid::textBox(frame1, QStringLiteral("Txt_Oldcode"), 1440, 840, 2775, 340,
                                   textLength::Password, true);
    framedLabel(frame1, "Label3", "新  密  码：", 360, 1560, 1095, 375, QColor(0, 0, 192));
    Txt_Newcode = refgrid::textBox(frame1, QStringLiteral("Txt_Newcode"), 1440, 1560, 2775, 340,
                                   textLength::Password, true);
    framedLabel(frame1, "Label4", "确定新密码：", 240, 2040, 1215, 375, QColor(0, 0, 192));
    TxtNewcode = refgrid::textBox(frame1, QStringLiteral("TxtNewcode"), 1440, 2040, 2775, 340,
                                  textLength::Password, true);
    auto* change =
        refgrid::button(frame1, QStringLiteral("Btn_Change"), QStringLiteral("修改"), 960, 2640, 1095, 375);
    auto* exit =
        refgrid::button(frame1, QStringLiteral("Command2"), QStringLiteral("退出"), 3240, 2640, 975, 375);

    connect(change, &QPushButton::clicked, this, [this] { this->change(); });
    connect(adduser, &QPushButton::clicked, this, [this] { addUser(); });
    connect(exit, &QPushButton::clicked, this, [this] { close(); });

    const QList<QWidget*> order{Txt_Oldcode, Txt_Newcode, TxtNewcode, adduser, change, exit};
    refgrid::chainTabOrder(order);
    Txt_Oldcode->setFocus();

    readUser();
}

void FrmUser::readUser() {
    closeRows();
    // What cannot be read or is not there is told; the window may go while she reads it (taken along by
    // the main window), and then nothing more of it is touched.
    const QPointer<FrmUser> stands(this);
    std::unique_ptr<db::Recordset> rows = currentUserRows();
    if (rows && rows->isEOF())
        say(QStringLiteral("没有这个用户"));
    if (!stands)
        return;
    m_rs = std::move(rows);
    Lbl_User->setText(m_rs && !m_rs->isEOF() ? m_rs->text(QStringLiteral("用户名")) : QString());
}

FrmUser::~FrmUser() {
    closeRows();
}

void FrmUser::closeRows() {
    if (m_rs)
        m_rs->close();
    m_rs.reset();
}

void FrmUser::change() {
    // Gone while she reads a message, the window is left alone.
    const QPointer<FrmUser> stands(this);
    if (!m_rs) {
        std::unique_ptr<db::Recordset> rows = currentUserRows();
        if (!stands)
            return;
        m_rs = std::move(rows);
    }
    if (!m_rs)
        return;
    m_rs->moveFirst();
    if (m_rs->isEOF()) {
        say(QStringLiteral("没有这个用户"));
        return;
    }
    // Exact comparison with the stored hash; a missing hash matches nothing.
    if (!verifyPassword(refgrid::trimBlanks(Txt_Oldcode->text()), m_rs->text(QStringLiteral("密码")))) {
        ui::sayWhy(Txt_Oldcode, QStringLiteral("旧密码错误，请重输！"), MessageTitle);
        return;
    }
    if (Txt_Newcode->text() != TxtNewcode->text()) {
        say(QStringLiteral("两次输入的新密码不一致！"));
        return;
    }
    const QString hash = hashPassword(Txt_Newcode->text());
    // Written only onto the user's row as it was read, the old password checked against it: never
    // onto a row that another program changed, deleted or replaced since.
    const db::Recordset::Outcome written = hash.isEmpty() || !m_rs->setValue(QStringLiteral("密码"), hash)
                                               ? db::Recordset::Outcome::Failed
                                               : m_rs->updateUnchanged();
    if (written == db::Recordset::Outcome::RowChanged || written == db::Recordset::Outcome::RowGone) {
        say(rowChangedMessage(written == db::Recordset::Outcome::RowGone));
        if (stands)
            readUser();
        return;
    }
    if (written != db::Recordset::Outcome::Done) {
        const QString why = m_rs->lastError();
        // The row set must keep what the table holds.
        closeRows();
        say(QStringLiteral("密码修改失败！") + why);
        return;
    }
    say(QStringLiteral("密码修改成功"));
}

void FrmUser::addUser() {
    closeRows();
    // The editor opens over this window, which may go while it is open (taken along by the main window)
    // and take the editor with it.
    const QPointer<FrmAddUser> editor = FrmAddUser::openConfirmed(this, Txt_Oldcode->text());
    if (editor)
        editor->exec();
    delete editor.data();
}

void FrmUser::done(int r) {
    closeRows();
    QDialog::done(r);
}

namespace {
const WindowRegistration userWindow("FrmUser",
                                    [](QWidget* parent) -> QDialog* { return new FrmUser(parent); });
} // namespace
