#include "reference/FrmAddUser.h"

#include "app/ModulePubvar.h"
#include "app/Passwords.h"
#include "app/WindowRegistry.h"
#include "engine/TextLengths.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"
#include "reference/EditorGrid.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

const QString FrmAddUser::PasswordMask = QStringLiteral("******");

std::unique_ptr<db::Recordset> currentUserRows() {
    return runSql(QStringLiteral("select * from userMin where 用户名 = ? order by 编号"),
                  {pub().CurrentUser});
}

FrmAddUser::FrmAddUser(QWidget* parent)
    : RecordEditor(parent, QStringLiteral("userMin"), QStringLiteral("MSFlexGrid_User"), 3, true) {
    refgrid::setupDialog(this, QStringLiteral("FrmAddUser"), QStringLiteral("用户信息管理"), 7575, 4845);
    QTableView* g = grid();
    placeTw(g, 120, 120, 4455, 4575);
    refgrid::label(this, QStringLiteral("Label1"), QStringLiteral("用户名："), 4800, 600, 1335, 255);
    QLineEdit* username =
        refgrid::textBox(this, QStringLiteral("username"), 4800, 960, 2535, 375, textLength::UserName);
    refgrid::label(this, QStringLiteral("Label2"), QStringLiteral("密码："), 4800, 1440, 855, 255);
    psw = refgrid::textBox(this, QStringLiteral("psw"), 4800, 1800, 2535, 375, textLength::Password, true);
    refgrid::picture(this, QStringLiteral("Picture1"), 6480, 120, 855, 735);
    const auto [add, save, del, exit] = makeButtons(6240, 2880, 1095, 480, false);

    const QList<QWidget*> order{g, username, psw, add, save, del, exit};
    refgrid::chainTabOrder(order);
    g->setFocus();

    // Centred on the screen it opens on.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    // The login matches names without regard to letter case, so two such names would be one login.
    setSaveRule({QStringLiteral("用户名"), QStringLiteral("用户名不能为空，请重输！"),
                 Duplicates::SameNameAnyCase, QStringLiteral("用户名已存在，不能再保存！")});
    // Wider together than the grid: it scrolls sideways to the columns out of view.
    load({{QStringLiteral("用户名"), QStringLiteral("用户名"), 3000, username, {}},
          {{}, QStringLiteral("密码"), 1500, nullptr, PasswordMask},
          {QStringLiteral("编号"), QStringLiteral("编号"), 1000, nullptr, {}}},
         username);
}

bool FrmAddUser::writeBoxes(db::Recordset& rs, bool adding) {
    if (!RecordEditor::writeBoxes(rs, adding))
        return false;
    const QString typed = psw->text();
    // A picked user's stored password is never loaded, so an empty box keeps it.
    if (!adding && typed.isEmpty())
        return true;
    const QString hash = hashPassword(typed);
    if (hash.isEmpty()) {
        ui::inform(QStringLiteral("密码保存失败！"), MessageTitle);
        return false;
    }
    rs.setValue(QStringLiteral("密码"), hash);
    return true;
}

void FrmAddUser::afterPick() {
    psw->clear();
}
void FrmAddUser::afterClear() {
    psw->clear();
}

QString FrmAddUser::deleteRefusal() const {
    // Counted in the table itself as well, so the last user stays whatever the row set holds. A count
    // that cannot be read is told, and the editor may go while she reads it: it is left alone then.
    const QPointer<const FrmAddUser> stands(this);
    auto count = runSql(QStringLiteral("select count(*) as n from userMin"));
    if (!stands)
        return {};
    const double inTable = count ? count->number(QStringLiteral("n")) : 0;
    if (listedRows() <= 1 || inTable <= 1)
        return QStringLiteral("至少要有一个用户，不能删！");
    // The login matches names without regard to letter case, so neither may the account in use go.
    if (selectedId() > 0) {
        auto picked = runSql(QStringLiteral("select 用户名 from userMin where 编号 = ?"), {selectedId()});
        if (picked && !picked->isEOF() &&
            picked->text(QStringLiteral("用户名")).compare(pub().CurrentUser, Qt::CaseInsensitive) == 0)
            return QStringLiteral("不能删除当前登录的用户！");
    }
    return {};
}

FrmAddUser* FrmAddUser::openConfirmed(QWidget* parent, const std::optional<QString>& typed) {
    auto rows = currentUserRows();
    if (!rows)
        return nullptr;
    if (rows->isEOF()) {
        ui::inform(QStringLiteral("没有这个用户"), MessageTitle);
        return nullptr;
    }
    const QString stored = rows->text(QStringLiteral("密码"));
    rows->close();
    if (!typed || !verifyPassword(refgrid::trimBlanks(*typed), stored)) {
        // The window it would open over may go while she types (taken along by the main window): then
        // no editor opens.
        const QPointer<QWidget> parentStands(parent);
        QString entered;
        if (!ui::messages().askText(QStringLiteral("请输入当前用户的密码："), MessageTitle, true,
                                    textLength::Password, &entered) ||
            (parent && !parentStands))
            return nullptr;
        if (!verifyPassword(refgrid::trimBlanks(entered), stored)) {
            ui::inform(QStringLiteral("密码错误，不能管理用户！"), MessageTitle);
            return nullptr;
        }
    }
    return new FrmAddUser(parent);
}

namespace {
const WindowRegistration addUserWindow("FrmAddUser", [](QWidget* parent) -> QDialog* {
    return FrmAddUser::openConfirmed(parent, std::nullopt);
});
} // namespace
