// Users and passwords: the user editor and the change of the own password.
#include "ReferenceTestUtil.h"

#include "app/Passwords.h"
#include "platform/ui/Twips.h"
#include "reference/FrmAddUser.h"
#include "reference/FrmUser.h"

#include <sqlite3.h>

namespace {

class Users : public ::testing::Test {
  protected:
    void SetUp() override { prog.exec(S("delete from userMin")); }
    // A user whose password is the text given (empty: the empty password, as the editor stores a user
    // added without one); a test that needs a NULL password sets it itself.
    void addUser(const QString& name, const QString& password) {
        prog.exec(S("insert into userMin (用户名, 密码) values (?, ?)"), {name, hashPassword(password)});
    }
    QString storedOf(const QString& name) {
        return prog.scalar(S("select 密码 from userMin where 用户名 = ? order by 编号"), {name});
    }
    bool passwordIs(const QString& name, const QString& password) {
        return verifyPassword(password, storedOf(name));
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

TEST_F(Users, GridMasksEveryPasswordAndAPickLoadsNone) {
    addUser(S("admin"), QString());
    addUser(S("张三"), S("secret"));
    FrmAddUser w;
    w.show();
    EXPECT_EQ(w.windowTitle(), S("用户信息管理"));
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    EXPECT_EQ(headerTitles(grid), (QStringList{S("用户名"), S("密码"), S("编号")}));
    const QList<QStringList> rows = gridRows(grid);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(0, 2), (QStringList{S("admin"), FrmAddUser::PasswordMask}));
    EXPECT_EQ(rows[1].mid(0, 2), (QStringList{S("张三"), FrmAddUser::PasswordMask}));
    EXPECT_EQ(FrmAddUser::PasswordMask, S("******"));

    auto* name = child<QLineEdit>(&w, "username");
    auto* psw = child<QLineEdit>(&w, "psw");
    EXPECT_EQ(psw->echoMode(), QLineEdit::Password);
    psw->setText(S("left over"));
    clickRow(grid, 2);
    EXPECT_EQ(name->text(), S("张三"));
    EXPECT_EQ(psw->text(), QString());

    // A new name with the password box left empty keeps the password.
    name->setText(S("张三丰"));
    press(&w, "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改张三丰这条记录？"), S("数据保存成功！")}));
    EXPECT_TRUE(passwordIs(S("张三丰"), S("secret")));
    EXPECT_EQ(cell(grid, 1, 0), S("张三丰"));
    // A typed one replaces it, stored only as a hash.
    psw->setText(S("New Pass"));
    press(&w, "Command1");
    EXPECT_TRUE(passwordIs(S("张三丰"), S("New Pass")));
    EXPECT_FALSE(passwordIs(S("张三丰"), S("new pass")));
    EXPECT_FALSE(storedOf(S("张三丰")).contains(S("New Pass")));
    EXPECT_EQ(cell(grid, 1, 1), FrmAddUser::PasswordMask);
}

// More users than the grid shows, so it scrolls, and sideways too: the name, the mask and the 编号,
// each scrolled to, stand whole, with names as long as a cashier's login gets (a long transliterated name,
// a Latin login of full name and digits) and a 编号 of seven digits, far beyond the users an office adds.
TEST_F(Users, EveryColumnStandsWholeWhenScrolledTo) {
    // The grid never shows what a password is, so none is set (hashing them would only cost time).
    QStringList names{S("阿卜杜热合曼·买买提"), S("ouyangxiaoming01")};
    for (int i = 0; i < 20; ++i)
        names << S("张三") + QString::number(i);
    for (const QString& name : names)
        prog.exec(S("insert into userMin (用户名) values (?)"), {name});
    prog.exec(S("insert into userMin (编号, 用户名) values (9999999, '')"));
    FrmAddUser w;
    w.show();
    QCoreApplication::processEvents();
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    EXPECT_EQ(grid->columnWidth(0), tw(3000));
    EXPECT_EQ(grid->columnWidth(1), tw(1500));
    EXPECT_EQ(grid->columnWidth(2), tw(1000));
    ASSERT_EQ(cell(grid, rowsOf(grid) - 1, 2), S("9999999"));
    expectColumnsStandWhole(grid);
}

TEST_F(Users, AddedUsersGetHashedPasswordsEvenEmptyOnes) {
    addUser(S("admin"), QString());
    FrmAddUser w;
    w.show();
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    clickRow(grid, 1);
    press(&w, "Btn_Add");
    EXPECT_EQ(child<QLineEdit>(&w, "username")->text(), QString());
    child<QLineEdit>(&w, "username")->setText(S("李四"));
    child<QLineEdit>(&w, "psw")->setText(S(" Ab1 "));
    press(&w, "Command1");
    child<QLineEdit>(&w, "username")->setText(S("王五"));
    child<QLineEdit>(&w, "psw")->clear();
    press(&w, "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加李四记录？"), S("数据保存成功！"),
                                         S("是否增加王五记录？"), S("数据保存成功！")}));
    EXPECT_TRUE(passwordIs(S("李四"), S(" Ab1 ")));
    EXPECT_FALSE(passwordIs(S("李四"), S("Ab1")));
    EXPECT_TRUE(passwordIs(S("王五"), QString()));
    EXPECT_FALSE(storedOf(S("王五")).isEmpty());
    EXPECT_EQ(gridRows(grid).size(), 3);
}

// The login matches a name without regard to letter case: two users whose names differ only so would
// share one login, and a blank name could never be typed apart from another.
TEST_F(Users, ABlankNameOrOneInAnotherLetterCaseIsRefused) {
    addUser(S("admin"), QString());
    addUser(S("Li"), S("x"));
    FrmAddUser w;
    w.show();
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    auto* name = child<QLineEdit>(&w, "username");
    child<QLineEdit>(&w, "psw")->setText(S("pw"));
    const QString empty = S("用户名不能为空，请重输！");
    const QString taken = S("用户名已存在，不能再保存！");
    const struct {
        const char* typed;
        QString message;
    } cases[] = {{"", empty},        {"   ", empty}, {"ADMIN", taken},
                 {" Admin ", taken}, {"li", taken},  {"LI", taken}};
    for (const auto& c : cases) {
        msgs.clear();
        name->setText(S(c.typed));
        press(&w, "Command1");
        EXPECT_EQ(msgs.texts(), QStringList{c.message}) << c.typed;
    }
    // Renaming one user into another's name is refused too; renaming it in its own letters is not.
    clickRow(grid, 2);
    name->setText(S("Admin"));
    msgs.clear();
    press(&w, "Command1");
    EXPECT_EQ(msgs.texts(), QStringList{taken});
    name->setText(S("LI"));
    press(&w, "Command1");
    EXPECT_EQ(msgs.last(), S("数据保存成功！"));
    EXPECT_EQ(prog.scalar(S("select group_concat(用户名, '|') from userMin order by 编号")), S("admin|LI"));

    // A new name is stored trimmed.
    press(&w, "Btn_Add");
    name->setText(S("  王五  "));
    press(&w, "Command1");
    EXPECT_EQ(msgs.last(), S("数据保存成功！"));
    EXPECT_EQ(prog.count(S("userMin"), S("用户名 = ? collate binary"), {S("王五")}), 1);
    EXPECT_EQ(gridRows(grid).size(), 3);
}

TEST_F(Users, TheLastUserCanNeverBeDeleted) {
    addUser(S("admin"), QString());
    FrmAddUser w;
    w.show();
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    press(&w, "Btn_Delete");
    clickRow(grid, 1);
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.texts(), (QStringList{S("至少要有一个用户，不能删！"), S("至少要有一个用户，不能删！")}));
    EXPECT_EQ(prog.count(S("userMin")), 1);

    // One loaded and one added: the loaded one may go, then the other is the last.
    child<QLineEdit>(&w, "username")->setText(S("新用户"));
    press(&w, "Btn_Add");
    child<QLineEdit>(&w, "username")->setText(S("新用户"));
    press(&w, "Command1");
    clickRow(grid, 1);
    msgs.clear();
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.texts(), QStringList{S("是否删除 admin 记录？")});
    EXPECT_EQ(prog.scalar(S("select group_concat(用户名) from userMin")), S("新用户"));
    clickRow(grid, 1);
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.last(), S("至少要有一个用户，不能删！"));
    EXPECT_EQ(prog.count(S("userMin")), 1);
    EXPECT_EQ(gridRows(grid).size(), 1);
}

TEST_F(Users, TheLoggedInUserCannotDeleteTheOwnAccount) {
    addUser(S("admin"), QString());
    addUser(S("张三"), QString());
    pub().CurrentUser = S("ADMIN"); // logged in as the login matches: in any letter case
    FrmAddUser w;
    w.show();
    auto* grid = child<QTableView>(&w, "MSFlexGrid_User");
    clickRow(grid, 1);
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.texts(), QStringList{S("不能删除当前登录的用户！")});
    EXPECT_EQ(prog.count(S("userMin")), 2);
    clickRow(grid, 2);
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.last(), S("是否删除 张三 记录？"));
    EXPECT_EQ(prog.scalar(S("select group_concat(用户名) from userMin")), S("admin"));
    pub().CurrentUser.clear();
}

TEST_F(Users, CancelledDeleteClearsTheSelection) {
    addUser(S("admin"), QString());
    addUser(S("b"), QString());
    FrmAddUser w;
    w.show();
    clickRow(child<QTableView>(&w, "MSFlexGrid_User"), 2);
    msgs.answers = {ui::Answer::Cancel};
    press(&w, "Btn_Delete");
    press(&w, "Btn_Delete");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否删除 b 记录？"), S("没有选择记录！")}));
    EXPECT_EQ(prog.count(S("userMin")), 2);
}

TEST_F(Users, ChangePasswordWindowShowsTheStoredName) {
    addUser(S("Admin"), QString());
    pub().CurrentUser = S("ADMIN");
    auto w = openWindow("FrmUser");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), S("登录用户管理"));
    EXPECT_EQ(child<QLabel>(w.get(), "Lbl_User")->text(), S("Admin"));
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w.get(), "Txt_Oldcode"));
    EXPECT_TRUE(msgs.shown.isEmpty());

    pub().CurrentUser = S("nobody");
    auto none = openWindow("FrmUser");
    EXPECT_EQ(child<QLabel>(none.get(), "Lbl_User")->text(), QString());
    child<QLineEdit>(none.get(), "Txt_Newcode")->setText(S("x"));
    child<QLineEdit>(none.get(), "TxtNewcode")->setText(S("x"));
    press(none.get(), "Btn_Change");
    EXPECT_EQ(msgs.texts(), (QStringList{S("没有这个用户"), S("没有这个用户")}));
    EXPECT_TRUE(passwordIs(S("Admin"), QString()));
}

struct ChangeCase {
    const char* stored;
    const char* old;
    const char* new1;
    const char* new2;
    const char* message;
    const char* nowValid; // the password that opens the account afterwards
};

TEST_F(Users, ChangeOfTheOwnPassword) {
    const ChangeCase cases[] = {
        {"", "", "x", "x", "密码修改成功", "x"},
        {"", "   ", "x", "x", "密码修改成功", "x"},
        {"Secret", "Secret", "", "", "密码修改成功", ""},
        {"Secret", "  Secret ", " n ", " n ", "密码修改成功", " n "},
        {"Secret", "secret", "n", "n", "旧密码错误，请重输！", "Secret"},
        {" pad", " pad", "n", "n", "旧密码错误，请重输！", " pad"},
        {"a", "a", "b", "B", "两次输入的新密码不一致！", "a"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.old);
        prog.exec(S("delete from userMin"));
        addUser(S("admin"), S(c.stored));
        pub().CurrentUser = S("admin");
        msgs.clear();
        auto w = openWindow("FrmUser");
        child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S(c.old));
        child<QLineEdit>(w.get(), "Txt_Newcode")->setText(S(c.new1));
        child<QLineEdit>(w.get(), "TxtNewcode")->setText(S(c.new2));
        press(w.get(), "Btn_Change");
        EXPECT_EQ(msgs.texts(), QStringList{S(c.message)});
        EXPECT_TRUE(passwordIs(S("admin"), S(c.nowValid)));
        if (QString(S(c.message)) == S("旧密码错误，请重输！")) {
            EXPECT_EQ(w->focusWidget(), child<QWidget>(w.get(), "Txt_Oldcode"));
        }
    }
}

TEST_F(Users, SecondChangeNeedsTheNewPasswordAndNullMatchesNothing) {
    addUser(S("admin"), S("old"));
    pub().CurrentUser = S("admin");
    auto w = openWindow("FrmUser");
    child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S("old"));
    child<QLineEdit>(w.get(), "Txt_Newcode")->setText(S("new"));
    child<QLineEdit>(w.get(), "TxtNewcode")->setText(S("new"));
    press(w.get(), "Btn_Change");
    press(w.get(), "Btn_Change");
    child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S("new"));
    press(w.get(), "Btn_Change");
    EXPECT_EQ(msgs.texts(), (QStringList{S("密码修改成功"), S("旧密码错误，请重输！"), S("密码修改成功")}));

    prog.exec(S("update userMin set 密码 = NULL"));
    msgs.clear();
    auto again = openWindow("FrmUser");
    press(again.get(), "Btn_Change");
    EXPECT_EQ(msgs.texts(), QStringList{S("旧密码错误，请重输！")});
}

TEST_F(Users, AFailedWriteIsNotReportedAsSuccess) {
    addUser(S("admin"), QString());
    pub().CurrentUser = S("admin");
    prog.exec(S("create trigger noChange before update on userMin begin select raise(abort, 'locked'); end"));
    auto w = openWindow("FrmUser");
    child<QLineEdit>(w.get(), "Txt_Newcode")->setText(S("n"));
    child<QLineEdit>(w.get(), "TxtNewcode")->setText(S("n"));
    press(w.get(), "Btn_Change");
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.last().startsWith(S("密码修改失败！")));
    // Nothing changed, so the empty password still confirms.
    prog.exec(S("drop trigger noChange"));
    press(w.get(), "Btn_Change");
    EXPECT_EQ(msgs.last(), S("密码修改成功"));
}

// Another program changes the password, or a restore in a second copy puts the user under another
// 编号, while the window is open: the new password is not written over that, the window says so and
// reads the user again, and the password the row now holds opens the change.
TEST_F(Users, ARowChangedByAnotherProgramIsNotWrittenOver) {
    const struct {
        const char* what;
        const char* meanwhile;
        const char* message;
        const char* name; // the name the window shows afterwards
    } cases[] = {
        {"its password changed", "update userMin set 密码 = ?",
         "该记录已被其它程序修改，已重新读入，请重新编辑！", "admin"},
        {"the user under another 编号",
         "delete from userMin; insert into userMin (编号, 用户名, 密码) values (7, 'Admin', ?)",
         "该记录已被其它程序删除，已重新读入！", "Admin"},
    };
    pub().CurrentUser = S("admin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prog.exec(S("delete from userMin"));
        addUser(S("admin"), S("old"));
        auto w = openWindow("FrmUser");
        child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S("old"));
        child<QLineEdit>(w.get(), "Txt_Newcode")->setText(S("new"));
        child<QLineEdit>(w.get(), "TxtNewcode")->setText(S("new"));
        OtherProgram other(prog.dbPath());
        const QString theirs = hashPassword(S("theirs"));
        for (const QString& statement : S(c.meanwhile).split(u';'))
            ASSERT_EQ(other.exec(statement, statement.contains(u'?') ? QStringList{theirs} : QStringList{}),
                      SQLITE_OK);
        msgs.clear();
        press(w.get(), "Btn_Change");
        EXPECT_EQ(msgs.texts(), QStringList{S(c.message)});
        EXPECT_EQ(prog.count(S("userMin")), 1);
        EXPECT_TRUE(passwordIs(S(c.name), S("theirs")));
        EXPECT_EQ(child<QLabel>(w.get(), "Lbl_User")->text(), S(c.name));
        // Read again, the row takes the change from its own password.
        press(w.get(), "Btn_Change");
        child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S("theirs"));
        press(w.get(), "Btn_Change");
        EXPECT_EQ(msgs.texts(), (QStringList{S(c.message), S("旧密码错误，请重输！"), S("密码修改成功")}));
        EXPECT_TRUE(passwordIs(S(c.name), S("new")));
    }
}

TEST_F(Users, UserEditorOpensOnlyForTheOwnPassword) {
    addUser(S("admin"), S("pw"));
    addUser(S("other"), S("x"));
    pub().CurrentUser = S("admin");
    auto w = openWindow("FrmUser");
    auto* old = child<QLineEdit>(w.get(), "Txt_Oldcode");
    const auto addUserOpens = [&] { return onModal([&] { press(w.get(), "Btn_Adduser"); }); };

    old->setText(S(" pw "));
    EXPECT_EQ(addUserOpens(), S("FrmAddUser"));
    EXPECT_TRUE(msgs.prompts.isEmpty());

    old->setText(S("PW"));
    msgs.textAnswers.clear(); // the question is cancelled
    EXPECT_EQ(addUserOpens(), QString());
    msgs.textAnswers = {S("wrong")};
    EXPECT_EQ(addUserOpens(), QString());
    EXPECT_EQ(msgs.last(), S("密码错误，不能管理用户！"));
    msgs.textAnswers = {S("pw")};
    EXPECT_EQ(addUserOpens(), S("FrmAddUser"));
    EXPECT_EQ(msgs.prompts.size(), 3);
    EXPECT_EQ(msgs.prompts[0], S("请输入当前用户的密码：|") + MessageTitle);

    // Opened by name elsewhere, the editor asks as well.
    msgs.textAnswers = {S("x")};
    EXPECT_EQ(createWindow(S("FrmAddUser")), nullptr);
    msgs.textAnswers = {S("pw")};
    std::unique_ptr<QDialog> byName(createWindow(S("FrmAddUser")));
    EXPECT_TRUE(byName);
}

TEST_F(Users, ChangesMadeInTheEditorReachTheNextChange) {
    addUser(S("admin"), QString());
    addUser(S("other"), QString());
    pub().CurrentUser = S("admin");
    auto w = openWindow("FrmUser");
    // The own password changed in the editor...
    onModal([&] { press(w.get(), "Btn_Adduser"); },
            [](QWidget* editor) {
                clickRow(child<QTableView>(editor, "MSFlexGrid_User"), 1);
                child<QLineEdit>(editor, "psw")->setText(S("fromEditor"));
                press(editor, "Command1");
            });
    // ...is the old password of the next change.
    child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(QString());
    press(w.get(), "Btn_Change");
    EXPECT_EQ(msgs.last(), S("旧密码错误，请重输！"));
    child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S("fromEditor"));
    press(w.get(), "Btn_Change");
    EXPECT_EQ(msgs.last(), S("密码修改成功"));

    // The own user renamed in the editor: the label keeps the old name, a change finds no user.
    child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(QString()); // the password is empty again
    onModal([&] { press(w.get(), "Btn_Adduser"); },
            [](QWidget* editor) {
                clickRow(child<QTableView>(editor, "MSFlexGrid_User"), 1);
                child<QLineEdit>(editor, "username")->setText(S("renamed"));
                press(editor, "Command1");
            });
    press(w.get(), "Btn_Change");
    EXPECT_EQ(msgs.last(), S("没有这个用户"));
    EXPECT_EQ(child<QLabel>(w.get(), "Lbl_User")->text(), S("admin"));
}

} // namespace
