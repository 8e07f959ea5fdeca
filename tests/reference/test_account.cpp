// The payee editor: nine boxes, ten grid columns, the account box named in its questions.
#include "ReferenceTestUtil.h"

#include "platform/ui/Twips.h"

namespace {

// Drives the payee editor window against a temporary program and checks its grid, its boxes, its
// questions and the payee rows it leaves. A test opens the window, fills boxes found by object
// name, presses buttons and compares three views of the result: gridRows or cell for the screen,
// msgs for the dialogs, stored for the table. Messages pile up in order until msgs.clear(), so a
// test clears them before the step it wants to judge alone.
const char* const kBoxes[] = {"Txt_PayeeAccount", "Txt_PayeeBank",    "Txt_PayeeFullName",
                              "Txt_SimpleName",   "Txt_ID",           "Txt_Province",
                              "Txt_City",         "Txt_PayeeAddress", "Txt_backup"};
// Same order as kBoxes: index 2 is Txt_PayeeFullName there and 收款人全称 here. The tests compare
// boxTexts, stored and grid rows position by position, so a change to one list must be made in the
// other.
const char* const kColumns[] = {"收款人帐号", "收款人开户银行", "收款人全称", "收款人简称", "身份证", "省",
                                "市",         "地址",           "备注"};

// The windows are locals of the test bodies, so they are destroyed before msgs and prog, which
// they use while open.
class AccountEditor : public ::testing::Test {
  protected:
    // The tests count rows and index them from 0, so the table must start empty.
    void SetUp() override { prog.exec(S("delete from payee")); }
    // The nine text columns of every row in 编号 order, null as "<null>".
    QList<QStringList> stored() {
        // A null QString compares equal to an empty one, so a null column needs its own marker;
        // without it the tests could not tell NULL from empty text.
        QList<QStringList> out;
        auto rs = pub().Conn->query(S("select * from payee order by 编号"), {}, nullptr);
        for (; !rs->isEOF(); rs->moveNext()) {
            QStringList row;
            for (const char* c : kColumns)
                row << (rs->isNull(S(c)) ? S("<null>") : rs->text(S(c)));
            out << row;
        }
        return out;
    }
    QStringList boxTexts(QWidget* w) {
        QStringList t;
        for (const char* b : kBoxes)
            t << child<QLineEdit>(w, b)->text();
        return t;
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

TEST_F(AccountEditor, GridAndBoxesPairEveryColumn) {
    prog.exec(S(
        "insert into payee (收款人帐号, 收款人开户银行, 收款人全称, 收款人简称, 身份证, 省, 市, 地址, 备注) "
        "values ('A1', 'B1', 'F1', 'S1', NULL, 'P1', 'C1', 'D1', 'R1')"));
    // The database assigns 编号, so the expected last grid column is read back rather than written
    // here.
    const QString id = prog.scalar(S("select 编号 from payee"));
    auto w = openWindow("FrmAccount");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), S("帐号管理"));
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Account");
    EXPECT_EQ(headerTitles(grid),
              (QStringList{S("收/付款人帐号"), S("收款人开户银行"), S("收款人全称"), S("收款人简称"),
                           S("身份证"), S("省"), S("市"), S("地址"), S("备注"), S("编号")}));
    EXPECT_EQ(grid->columnWidth(0), tw(1800));
    EXPECT_EQ(grid->columnWidth(8), tw(1500));
    EXPECT_EQ(grid->columnWidth(9), tw(800));
    // The null 身份证 shows as an empty cell, and the tenth cell is 编号, which has no box.
    EXPECT_EQ(gridRows(grid), (QList<QStringList>{{S("A1"), S("B1"), S("F1"), S("S1"), QString(), S("P1"),
                                                   S("C1"), S("D1"), S("R1"), id}}));
    EXPECT_EQ(w->focusWidget(), grid);

    // clickRow counts rows from 1 while cell counts from 0, so this row is cell(grid, 0, ...)
    // below.
    clickRow(grid, 1);
    EXPECT_EQ(boxTexts(w.get()), (QStringList{S("A1"), S("B1"), S("F1"), S("S1"), QString(), S("P1"), S("C1"),
                                              S("D1"), S("R1")}));
    // Changing only the name still writes every box: the null 身份证 becomes an empty text.
    child<QLineEdit>(w.get(), "Txt_PayeeFullName")->setText(S("新全称"));
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改A1这条记录？"), S("数据保存成功！")}));
    // QString() in fifth place means empty text here: a column still null would have come back as
    // "<null>".
    EXPECT_EQ(stored(), (QList<QStringList>{{S("A1"), S("B1"), S("新全称"), S("S1"), QString(), S("P1"),
                                             S("C1"), S("D1"), S("R1")}}));
    EXPECT_EQ(cell(grid, 0, 2), S("新全称"));
}

TEST_F(AccountEditor, APartyNeedsANameAndIsStoredTrimmedOnce) {
    auto w = openWindow("FrmAccount");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Account");
    clickBelowRows(grid);
    press(w.get(), "Btn_Delete");
    press(w.get(), "Command1"); // every box empty
    child<QLineEdit>(w.get(), "Txt_PayeeAccount")->setText(S("A1"));
    child<QLineEdit>(w.get(), "Txt_PayeeFullName")->setText(S("   "));
    press(w.get(), "Command1");
    const QString empty = S("收款人全称不能为空，请重输！");
    // One message per step, in order: the click below the rows, the delete on an empty table, then
    // the two refused saves. A name of three blanks counts as empty.
    EXPECT_EQ(msgs.texts(),
              (QStringList{S("没有选择记录！"), S("数据库中没有记录，不能删！"), empty, empty}));
    EXPECT_TRUE(stored().isEmpty());

    msgs.clear();
    child<QLineEdit>(w.get(), "Txt_PayeeFullName")->setText(S(" 甲公司 "));
    child<QLineEdit>(w.get(), "Txt_PayeeBank")->setText(S("工行 "));
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加A1记录？"), S("数据保存成功！")}));
    // Boxes left blank are expected as empty text, not NULL, in the six columns not set below.
    QStringList row(9, QString());
    row[0] = S("A1");
    row[1] = S("工行");
    row[2] = S("甲公司");
    EXPECT_EQ(stored(), QList<QStringList>{row});

    // The identical party again (blanks apart) is refused; the same name with another account is not.
    msgs.clear();
    child<QLineEdit>(w.get(), "Txt_PayeeFullName")->setText(S("甲公司  "));
    press(w.get(), "Command1");
    // The refusal comes alone, so the duplicate check runs before any question is asked.
    EXPECT_EQ(msgs.texts(), QStringList{S("数据已存在，不能再保存！")});
    EXPECT_EQ(stored().size(), 1);
    // The other boxes keep their text after a save. A second row appears, so the earlier save left
    // no row picked; otherwise this would have changed A1 into A2.
    child<QLineEdit>(w.get(), "Txt_PayeeAccount")->setText(S("A2"));
    press(w.get(), "Command1");
    ASSERT_EQ(stored().size(), 2);
    EXPECT_EQ(stored()[1][0], S("A2"));
    EXPECT_EQ(stored()[1][2], S("甲公司"));
    // Changing the second party into the first is refused as well.
    clickRow(grid, 2);
    child<QLineEdit>(w.get(), "Txt_PayeeAccount")->setText(S("A1"));
    msgs.clear();
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), QStringList{S("数据已存在，不能再保存！")});
    EXPECT_EQ(stored()[1][0], S("A2"));
}

TEST_F(AccountEditor, QuestionsNameTheAccountBoxOnly) {
    prog.exec(S("insert into payee (收款人帐号, 收款人全称) values ('A1', '甲公司')"));
    prog.exec(S("insert into payee (收款人帐号, 收款人全称) values ('A2', '乙公司')"));
    auto w = openWindow("FrmAccount");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Account");
    clickRow(grid, 2);
    // The row picked is A2, but the question takes its name from the box: emptied, it names
    // nothing, and with X9 typed the delete asks about X9.
    child<QLineEdit>(w.get(), "Txt_PayeeAccount")->clear();
    msgs.defaultAnswer = ui::Answer::Cancel;
    press(w.get(), "Command1");
    child<QLineEdit>(w.get(), "Txt_PayeeAccount")->setText(S("X9"));
    // Reaching the delete question shows that the cancelled save kept the row picked.
    press(w.get(), "Btn_Delete");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改这条记录？"), S("是否删除 X9 记录？")}));
    // The cancelled delete cleared the selection: saving now adds the boxes as a new party.
    msgs.defaultAnswer = ui::Answer::Ok;
    msgs.clear();
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加X9记录？"), S("数据保存成功！")}));
    ASSERT_EQ(stored().size(), 3);
    EXPECT_EQ(stored()[2][0], S("X9"));
    // The name still comes from the A2 row picked earlier, as its box was never retyped.
    EXPECT_EQ(stored()[2][2], S("乙公司"));
    EXPECT_EQ(gridRows(grid).size(), 3);
}

TEST_F(AccountEditor, AddClearsTheBoxesAndDeleteRemovesThePickedParty) {
    prog.exec(S("insert into payee (收款人帐号) values ('A1')"));
    prog.exec(S("insert into payee (收款人帐号) values ('A2')"));
    auto w = openWindow("FrmAccount");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Account");
    clickRow(grid, 1);
    press(w.get(), "Btn_Add");
    EXPECT_EQ(boxTexts(w.get()), QStringList(9, QString()));
    // Btn_Add dropped the selection along with the texts, so A1 cannot be deleted by mistake here.
    press(w.get(), "Btn_Delete");
    EXPECT_EQ(msgs.texts(), QStringList{S("没有选择记录！")});
    clickRow(grid, 1);
    press(w.get(), "Btn_Delete");
    EXPECT_EQ(prog.count(S("payee")), 1);
    EXPECT_EQ(prog.scalar(S("select 收款人帐号 from payee")), S("A2"));
    EXPECT_EQ(gridRows(grid).size(), 1);
    EXPECT_EQ(cell(grid, 0, 0), S("A2"));
    // After a delete the boxes keep the removed party's text, although the grid now shows just A2.
    EXPECT_EQ(child<QLineEdit>(w.get(), "Txt_PayeeAccount")->text(), S("A1"));
}

} // namespace
