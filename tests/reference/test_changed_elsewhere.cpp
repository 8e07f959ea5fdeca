// A second copy of the program at the same database changes, deletes or restores over the row an editor
// has picked. The editor writes only onto the row as it showed it; otherwise it says so, writes nothing
// and shows the row as it is now, and a save after that writes as ever.
#include "GridEditors.h"

#include "app/DatabaseBackup.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

const QString kChanged = S("该记录已被其它程序修改，已重新读入，请重新编辑！");
const QString kDeleted = S("该记录已被其它程序删除，已重新读入！");

class ChangedElsewhere : public GridEditorTest {
  protected:
    // A restore in a second copy of the program: its own connection and its own restore, answered Yes.
    void restoreInAnotherCopy(const QString& file) {
        std::unique_ptr<db::Connection> ours = std::move(pub().Conn);
        pub().Conn = openConnection();
        msgs.answers = {ui::Answer::Yes};
        EXPECT_TRUE(restoreDatabase(file));
        EXPECT_EQ(msgs.last(), S("恢复成功！"));
        pub().Conn = std::move(ours);
    }
    // Opened as the main window opens it (the user editor asks for admin's empty password each time).
    void open() {
        msgs.textAnswers = {QString()};
        w = openWindow(GetParam().window);
        ASSERT_TRUE(w);
    }
    bool listed(const QString& id) {
        for (int r = 1; r <= rowsOf(grid()); ++r)
            if (idOfRow(r) == id)
                return true;
        return false;
    }
};

TEST_P(ChangedElsewhere, TheEditorWritesOnlyOntoTheRowAsItShowedIt) {
    const GridEditorCase& k = GetParam();
    const QString table = S(k.table), subjectColumn = S(k.subjectColumn);
    OtherProgram other(prog.dbPath());
    QTemporaryDir backups;
    const QString saved = backups.filePath(S("saved.db"));
    QString theirs; // what the picked row's subject holds after the other program
    const auto setSubject = [&](const QString& id, const QString& text) {
        ASSERT_EQ(other.exec(QStringLiteral("update %1 set %2 = ? where 编号 = ?").arg(table, subjectColumn),
                             {text, id}),
                  SQLITE_OK);
    };
    enum class Then { Saved, Changed, Deleted };
    const struct {
        const char* what;
        std::function<void(const QString& id)> before; // before the editor opens
        std::function<void(const QString& id, const QString& next)> meanwhile;
        bool deleting; // 删除记录 in place of 保存记录
        Then then;
    } cases[] = {
        {"another row changed",
         {},
         [&](const QString&, const QString& next) { setSubject(next, S("乙方")); },
         false,
         Then::Saved},
        {"the row changed",
         {},
         [&](const QString& id, const QString&) { setSubject(id, theirs = S("乙方一")); },
         false,
         Then::Changed},
        {"the row deleted",
         {},
         [&](const QString& id, const QString&) {
             ASSERT_EQ(other.exec(QStringLiteral("delete from %1 where 编号 = ?").arg(table), {id}),
                       SQLITE_OK);
         },
         false,
         Then::Deleted},
        {"the row changed before a deletion",
         {},
         [&](const QString& id, const QString&) { setSubject(id, theirs = S("乙方二")); },
         true,
         Then::Changed},
        // The backup holds the row as it was; this copy then names it 甲方, and a restore in the other copy
        // brings the backup's row back under the same 编号 while the editor shows 甲方.
        {"a restore put other data there",
         [&](const QString& id) {
             theirs = stored(k.subjectColumn, id);
             ASSERT_TRUE(backupDatabase(saved));
             prog.exec(QStringLiteral("update %1 set %2 = ? where 编号 = ?").arg(table, subjectColumn),
                       {S("甲方"), id});
         },
         [&](const QString&, const QString&) { restoreInAnotherCopy(saved); }, false, Then::Changed},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deleting && !k.deletes)
            continue;
        open();
        const QString id = idOfRow(2), next = idOfRow(3);
        w.reset();
        if (c.before)
            c.before(id);
        open();
        clickRow(grid(), 2);
        ASSERT_EQ(idOfRow(2), id);
        const QString edit = S(k.editText) + QString::number(++n);
        const QString editBefore = stored(k.editColumn, id);
        child<QLineEdit>(w.get(), k.editBox)->setText(edit);
        const QString named = subject();
        c.meanwhile(id, next);
        msgs.clear();
        press(w.get(), c.deleting ? "Btn_Delete" : "Command1");
        const QString asked = c.deleting ? S("是否删除 ") + named + S(" 记录？") : S(k.saveAsk).arg(named);

        switch (c.then) {
        case Then::Saved:
            EXPECT_EQ(msgs.texts(), (QStringList{asked, S("数据保存成功！")}));
            EXPECT_EQ(stored(k.editColumn, id), edit);
            break;
        case Then::Deleted:
            EXPECT_EQ(msgs.texts(), (QStringList{asked, kDeleted}));
            EXPECT_EQ(prog.count(table, S("编号 = ?"), {id}), 0) << "the deleted row was written again";
            EXPECT_FALSE(listed(id));
            break;
        case Then::Changed:
            EXPECT_EQ(msgs.texts(), (QStringList{asked, kChanged}));
            // Nothing of the editor's reached the row; the editor shows it as it is now.
            EXPECT_EQ(stored(k.subjectColumn, id), theirs);
            if (k.editColumn != k.subjectColumn) {
                EXPECT_EQ(stored(k.editColumn, id), editBefore);
            }
            EXPECT_EQ(subject(), theirs);
            EXPECT_TRUE(listed(id));
            if (c.deleting)
                break;
            EXPECT_EQ(idOfRow(highlighted()), id);
            // Saved again, the edit goes onto the row as now shown.
            child<QLineEdit>(w.get(), k.editBox)->setText(edit);
            msgs.clear();
            press(w.get(), "Command1");
            EXPECT_EQ(msgs.last(), S("数据保存成功！"));
            EXPECT_EQ(stored(k.editColumn, id), edit);
            break;
        }
        w.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, ChangedElsewhere, ::testing::ValuesIn(kGridEditors),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
