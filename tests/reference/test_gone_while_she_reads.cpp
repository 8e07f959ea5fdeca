// The reference windows taken away while one of their messages is read (deleted, or with the main window
// that holds them, as when the desktop's session ends): a question she is asked as the window goes writes
// nothing, and after what she is told nothing more of the window is touched. Run under the sanitizers,
// anything done with a window that has gone is reported.
#include "GridEditors.h"

#include <QTimer>

#include <optional>

namespace {

using Check = std::function<void()>;

class GoneWhileSheReads : public GridEditorTest {
  protected:
    // Opened as the main window opens it (the user editor asks for admin's empty password each time).
    void open() {
        msgs.textAnswers = {QString()};
        w = openWindow(GetParam().window);
        ASSERT_TRUE(w);
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(w.get(), name); }
    bool has(const char* name) { return w->findChild<QWidget*>(S(name)); }
    int rowOfId(const QString& id) {
        for (int r = 1; r <= rowsOf(grid()); ++r)
            if (idOfRow(r) == id)
                return r;
        return 0;
    }
    int rows() { return prog.count(S(GetParam().table)); }
};

// Each act of the editor on its second row (or on none), the editor deleted under the message named, and
// what the table holds afterwards: what was done before the message stays, nothing is done after it.
TEST_P(GoneWhileSheReads, TheEditorTakenAwayUnderItsMessageDoesNothingMore) {
    const GridEditorCase& k = GetParam();
    int n = 0; // each act its own texts
    const auto typeChange = [&] {
        const QString edit = S(k.editText) + QString::number(++n);
        box(k.editBox)->setText(edit);
        return edit;
    };
    // A new row, every box of the emptied editor filled, saved: what it leaves is `added` rows more. None
    // where the editor adds no rows.
    const auto addRow = [&](int added) -> std::optional<Check> {
        if (!has("Btn_Add"))
            return std::nullopt;
        const int before = rows();
        press(w.get(), "Btn_Add");
        ++n;
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            if (b->isEnabled() && !b->objectName().startsWith(u"qt_"))
                b->setText(S("庚方") + QString::number(n));
        press(w.get(), "Command1");
        return [this, before, added] { EXPECT_EQ(rows(), before + added); };
    };
    const struct {
        const char* act;
        QString told; // what the editor goes under
        bool picked;  // on the second row
        std::function<std::optional<Check>(const QString& id)> start;
    } acts[] = {
        {"a change asked", S("是否修改"), true,
         [&](const QString& id) -> std::optional<Check> {
             const QString before = stored(k.editColumn, id);
             typeChange();
             press(w.get(), "Command1");
             return [this, &k, id, before] { EXPECT_EQ(stored(k.editColumn, id), before); };
         }},
        {"a change told it is saved", S("数据保存成功！"), true,
         [&](const QString& id) -> std::optional<Check> {
             const QString edit = typeChange();
             press(w.get(), "Command1");
             return [this, &k, id, edit] { EXPECT_EQ(stored(k.editColumn, id), edit); };
         }},
        {"a change told the row was changed elsewhere", S("该记录已被其它程序修改"), true,
         [&](const QString& id) -> std::optional<Check> {
             const QString before = stored(k.editColumn, id);
             typeChange();
             const QString theirs = S("乙方") + QString::number(++n);
             prog.exec(
                 QStringLiteral("update %1 set %2 = ? where 编号 = ?").arg(S(k.table), S(k.subjectColumn)),
                 {theirs, id});
             press(w.get(), "Command1");
             return [this, &k, id, before, theirs] {
                 EXPECT_EQ(stored(k.subjectColumn, id), theirs);
                 if (QByteArray(k.editColumn) != k.subjectColumn) {
                     EXPECT_EQ(stored(k.editColumn, id), before);
                 }
             };
         }},
        {"an addition asked", S("是否增加"), false, [&](const QString&) { return addRow(0); }},
        {"an addition told it is saved", S("数据保存成功！"), false,
         [&](const QString&) { return addRow(1); }},
        {"a deletion asked", S("是否删除"), true,
         [&](const QString& id) -> std::optional<Check> {
             if (!k.deletes)
                 return std::nullopt;
             press(w.get(), "Btn_Delete");
             return [this, &k, id] { EXPECT_EQ(prog.count(S(k.table), S("编号 = ?"), {id}), 1); };
         }},
        {"a deletion told nothing is picked", S("没有选择记录！"), false,
         [&](const QString&) -> std::optional<Check> {
             if (!k.deletes)
                 return std::nullopt;
             const int before = rows();
             press(w.get(), "Btn_Delete");
             return [this, before] { EXPECT_EQ(rows(), before); };
         }},
        {"an order rubbed out told", S("顺序应是数据型数据且不能为空"), true,
         [&](const QString&) -> std::optional<Check> {
             if (!has("Txt_Order"))
                 return std::nullopt;
             box("Txt_Order")->clear();
             afterEvents();
             return [] {};
         }},
        {"a bank without an order picked", S("顺序应是数据型数据且不能为空"), false,
         [&](const QString&) -> std::optional<Check> {
             if (!has("Txt_Order"))
                 return std::nullopt;
             const QString id = idOfRow(2), order = stored("orderid", id);
             prog.exec(S("update bank set orderid = NULL where 编号 = ?"), {id});
             w.reset();
             open();
             clickRow(grid(), rowOfId(id));
             afterEvents();
             return [this, id, order] {
                 prog.exec(S("update bank set orderid = ? where 编号 = ?"), {order, id});
             };
         }},
        // Last: the table keeps only its first row, so the grid has room below it.
        {"a click below the rows told nothing is picked", S("没有选择记录！"), false,
         [&](const QString&) -> std::optional<Check> {
             prog.exec(QStringLiteral("delete from %1 where 编号 <> ?").arg(S(k.table)), {idOfRow(1)});
             w.reset();
             open();
             clickBelowRows(grid());
             return [] {};
         }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        open();
        const QString id = idOfRow(2);
        if (a.picked)
            clickRow(grid(), 2);
        msgs.clear();
        msgs.answers = {ui::Answer::Ok, ui::Answer::Ok};
        msgs.whileOpen = [&] {
            if (msgs.last().contains(a.told))
                w.reset();
        };
        const std::optional<Check> check = a.start(id);
        msgs.whileOpen = nullptr;
        msgs.answers.clear();
        if (!check) {
            w.reset();
            continue;
        }
        EXPECT_FALSE(w);
        EXPECT_TRUE(msgs.last().contains(a.told)) << msgs.texts().join(u'|').toStdString();
        (*check)();
    }
}

// Taken along by the main window while its load tells her that its table cannot be read, the editor is not
// given to the main window, and nothing more of it is done.
TEST_P(GoneWhileSheReads, TheEditorTakenAwayWhileItsLoadTellsIsNotOpened) {
    const QString table = S(GetParam().table);
    prog.exec(QStringLiteral("alter table %1 rename to gone").arg(table));
    EXPECT_TRUE(notOpenedWhenTheMainWindowGoesAtItsLoad(S(GetParam().window), msgs));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.last().startsWith(S("查询错误："))) << msgs.last().toStdString();
    prog.exec(QStringLiteral("alter table gone rename to %1").arg(table));
}

INSTANTIATE_TEST_SUITE_P(Editors, GoneWhileSheReads, ::testing::ValuesIn(kGridEditors),
                         [](const auto& info) { return std::string(info.param.window); });

// 登录用户管理 of admin, whose password is "old".
class OwnPasswordGoneWhileSheReads : public ::testing::Test {
  protected:
    void SetUp() override {
        prog.exec(S("delete from userMin"));
        prog.exec(S("insert into userMin (用户名, 密码) values ('admin', ?)"), {hashPassword(S("old"))});
        pub().CurrentUser = S("admin");
    }
    bool passwordIs(const QString& password) {
        return verifyPassword(password, prog.scalar(S("select 密码 from userMin")));
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

bool anEditorOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"FrmAddUser")
            return true;
    return false;
}

// Taken away while she reads that another program changed her row, while she is asked for her password to
// open the user editor, or while that editor is open over it, the window writes nothing, opens no editor,
// and nothing more of it or of its editor is touched; taken along while its load tells her that the user
// logged in is not there, it is not opened.
TEST_F(OwnPasswordGoneWhileSheReads, TheWindowTakenAwayUnderItsMessageDoesNothingMore) {
    const struct {
        const char* act;
        const char* oldPassword; // typed before the act
        QStringList told;
        std::function<void(std::unique_ptr<QDialog>& w)> start; // takes the window away meanwhile
    } acts[] = {
        {"a change told the row was changed elsewhere",
         "old",
         {S("该记录已被其它程序修改，已重新读入，请重新编辑！")},
         [&](std::unique_ptr<QDialog>& w) {
             child<QLineEdit>(w.get(), "Txt_Newcode")->setText(S("new"));
             child<QLineEdit>(w.get(), "TxtNewcode")->setText(S("new"));
             prog.exec(S("update userMin set 密码 = ?"), {hashPassword(S("theirs"))});
             msgs.whileOpen = [&] { w.reset(); };
             press(w.get(), "Btn_Change");
         }},
        {"the password asked for the user editor",
         "",
         {},
         [&](std::unique_ptr<QDialog>& w) {
             msgs.textAnswers = {S("old")};
             msgs.whileOpen = [&] { w.reset(); };
             press(w.get(), "Btn_Adduser");
         }},
        {"the user editor open",
         "old",
         {},
         [&](std::unique_ptr<QDialog>& w) {
             QTimer::singleShot(0, [&] {
                 if (anEditorOpen())
                     w.reset();
             });
             press(w.get(), "Btn_Adduser");
         }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        const QString stored = prog.scalar(S("select 密码 from userMin"));
        auto w = openWindow("FrmUser");
        ASSERT_TRUE(w);
        child<QLineEdit>(w.get(), "Txt_Oldcode")->setText(S(a.oldPassword));
        msgs.clear();
        a.start(w);
        msgs.whileOpen = nullptr;
        EXPECT_FALSE(w);
        EXPECT_EQ(msgs.texts(), a.told);
        EXPECT_FALSE(anEditorOpen());
        EXPECT_FALSE(passwordIs(S("new")));
        prog.exec(S("update userMin set 密码 = ?"), {stored});
    }
    // The load.
    msgs.clear();
    pub().CurrentUser = S("无此人");
    EXPECT_TRUE(notOpenedWhenTheMainWindowGoesAtItsLoad(S("FrmUser"), msgs));
    EXPECT_EQ(msgs.texts(), QStringList{S("没有这个用户")});
}

} // namespace
