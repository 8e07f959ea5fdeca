// The purpose and bill-class editors: one editor on two tables.
#include "ReferenceTestUtil.h"

#include "platform/ui/Twips.h"

namespace {

// What differs between the two windows. The control names are not here because both windows use
// the same ones, even MSFlexGrid_Purpose.
struct ListCase {
    const char* window;
    const char* caption;
    const char* table;
    const char* column;
    const char* label;
    // Whether the grid has the focus when the window opens; otherwise the name box has it.
    bool gridHasFocus;
    const char* longName; // as long as a name a cashier gives would be
};

// Each test starts from an empty table and inserts its rows before it opens the window, as the
// grid is filled on opening. Table and column names are put into the SQL text because only values
// can be bound to a placeholder.
class NameListEditor : public ::testing::TestWithParam<ListCase> {
  protected:
    // A new program database already holds rows, the bill classes for one, which would upset the
    // exact lists compared below.
    void SetUp() override { prog.exec(QStringLiteral("delete from %1").arg(table())); }
    QString table() const { return S(GetParam().table); }
    QString column() const { return S(GetParam().column); }
    void insert(const QVariant& v) {
        prog.exec(QStringLiteral("insert into %1 (%2) values (?)").arg(table(), column()), {v});
    }
    // Reads the table itself rather than the grid, so a test can tell what was written from what
    // is merely shown. NULL comes out as <null>, which keeps it apart from an empty text.
    QStringList stored() {
        QStringList out;
        auto rs =
            pub().Conn->query(QStringLiteral("select * from %1 order by 编号").arg(table()), {}, nullptr);
        for (; !rs->isEOF(); rs->moveNext())
            out << (rs->isNull(column()) ? QStringLiteral("<null>") : rs->text(column()));
        return out;
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

// The three rows are a text, a NULL and an empty text; the grid shows the last two alike, as an
// empty cell.
TEST_P(NameListEditor, LoadShowsEveryRowUnderItsHeader) {
    insert(S("工资"));
    insert(QVariant());
    insert(QString());
    auto w = openWindow(GetParam().window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), S(GetParam().caption));
    EXPECT_EQ(child<QLabel>(w.get(), "Label1")->text(), S(GetParam().label));
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    EXPECT_EQ(headerTitles(grid), (QStringList{column(), S("编号")}));
    EXPECT_EQ(grid->columnWidth(0), tw(2820));
    EXPECT_EQ(grid->columnWidth(1), tw(1260));
    const auto ids =
        pub().Conn->query(QStringLiteral("select 编号 from %1 order by 编号").arg(table()), {}, nullptr);
    QList<QStringList> expected;
    // The numbers are read from the table, not assumed to be 1 to 3; the query moves on in step
    // with the expected texts.
    for (const QString& t : {S("工资"), QString(), QString()}) {
        expected << QStringList{t, ids->value(0).toString()};
        ids->moveNext();
    }
    EXPECT_EQ(gridRows(grid), expected);
    // The cast gives both branches of the conditional the same pointer type, which the language
    // needs here.
    QWidget* focused = GetParam().gridHasFocus ? static_cast<QWidget*>(grid) : child(w.get(), "username");
    EXPECT_EQ(w->focusWidget(), focused);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_P(NameListEditor, EmptyTableRefusesClickDeleteAndABlankName) {
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    EXPECT_EQ(rowsOf(grid), 0);
    clickBelowRows(grid);
    press(w.get(), "Btn_Delete");
    const QString empty = column() + S("不能为空，请重输！");
    // The click below the rows gives the first message and the delete button the second: with an
    // empty table, deleting complains of the missing rows, not of the missing selection.
    EXPECT_EQ(msgs.texts(), (QStringList{S("没有选择记录！"), S("数据库中没有记录，不能删！")}));
    // Empty, blanks, a tab and ideographic blanks: nothing to store, refused before any question.
    for (const QString& blank : {QString(), S("   "), S("\t"), S("\u3000\u3000")}) {
        msgs.clear();
        box->setText(blank);
        press(w.get(), "Command1");
        EXPECT_EQ(msgs.texts(), QStringList{empty}) << blank.toStdString();
        EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
        EXPECT_EQ(msgs.shown[0].icon, ui::Icon::None);
        EXPECT_EQ(w->focusWidget(), box);
    }
    EXPECT_EQ(prog.count(table()), 0);
    EXPECT_EQ(rowsOf(grid), 0);
    // A picked row cannot be emptied either.
    insert(S("甲"));
    // The row was inserted behind the first window's back, so a new window is opened to read it.
    // The old one is destroyed by the assignment, so grid and box must be looked up again.
    w = openWindow(GetParam().window);
    grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    box = child<QLineEdit>(w.get(), "username");
    clickRow(grid, 1);
    box->setText(S("  "));
    msgs.clear();
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), QStringList{empty});
    EXPECT_EQ(stored(), QStringList{S("甲")});
}

// Blanks are cut before the text is compared, asked about and stored, so " 货款 " becomes 货款 in the
// question, the box and the table alike.
TEST_P(NameListEditor, StoresTheTrimmedTextOnceAndRefusesItAgain) {
    insert(S("工资"));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    box->setText(S(" 货款 "));
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加货款记录？"), S("数据保存成功！")}));
    EXPECT_EQ(box->text(), S("货款"));
    EXPECT_EQ(stored(), (QStringList{S("工资"), S("货款")}));

    // The same stored text again, typed with blanks or not, as a new row or by changing another row.
    const QString exists = S("数据已存在，不能再保存！");
    // Btn_Add drops any selection, so each of these is tried as a new row. The only message is the
    // refusal: the duplicate check comes before the question.
    for (const char* again : {"货款", "  货款", "工资 "}) {
        msgs.clear();
        press(w.get(), "Btn_Add");
        box->setText(S(again));
        press(w.get(), "Command1");
        EXPECT_EQ(msgs.texts(), QStringList{exists}) << again;
    }
    // Here row 1, 工资, would take the name of row 2; a change is checked against the other rows as
    // an addition is.
    clickRow(grid, 1);
    box->setText(S("货款"));
    msgs.clear();
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), QStringList{exists});
    EXPECT_EQ(stored(), (QStringList{S("工资"), S("货款")}));
    EXPECT_EQ(gridRows(grid).size(), 2);

    // A row saved unchanged is no duplicate of itself; a text in other letters is another text.
    clickRow(grid, 2);
    msgs.clear();
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改货款这条记录？"), S("数据保存成功！")}));
    press(w.get(), "Btn_Add");
    box->setText(S("Fee"));
    press(w.get(), "Command1");
    // Btn_Add is not pressed again, yet FEE becomes a row of its own and Fee stays: a row just
    // added is not left selected.
    box->setText(S("FEE"));
    press(w.get(), "Command1");
    EXPECT_EQ(stored(), (QStringList{S("工资"), S("货款"), S("Fee"), S("FEE")}));
}

TEST_P(NameListEditor, ClickPicksAndSaveChangesThatRowInPlace) {
    insert(S("甲"));
    insert(QVariant());
    insert(S("丙"));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    // Rows are clicked by numbers from 1, while cell() counts from 0, so the row clicked as 2 is
    // the one checked as cell(grid, 1, 0). It holds NULL, which reaches the box as an empty text.
    clickRow(grid, 2);
    EXPECT_EQ(box->text(), QString());
    clickRow(grid, 1);
    EXPECT_EQ(box->text(), S("甲"));
    // This text is never saved: picking row 2 replaces it, and 甲 is still stored at the end.
    box->setText(S("乙"));
    clickRow(grid, 2);
    box->setText(S("新"));
    press(w.get(), "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改新这条记录？"), S("数据保存成功！")}));
    EXPECT_EQ(stored(), (QStringList{S("甲"), S("新"), S("丙")}));
    EXPECT_EQ(cell(grid, 1, 0), S("新"));
    // The selection stays: saving again changes the same row again.
    box->setText(S("再"));
    press(w.get(), "Command1");
    EXPECT_EQ(stored(), (QStringList{S("甲"), S("再"), S("丙")}));
}

TEST_P(NameListEditor, CancelledQuestionsWriteNothing) {
    insert(S("甲"));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    // Cancels every question from here on, unlike answers, which is used up one question at a
    // time.
    msgs.defaultAnswer = ui::Answer::Cancel;
    box->setText(S("乙"));
    press(w.get(), "Command1"); // add question, cancelled
    // Until this click no row is selected, so the first save asks about adding; after it the same
    // button asks about changing.
    clickRow(grid, 1);
    box->setText(S("改"));
    press(w.get(), "Command1"); // change question, cancelled
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加乙记录？"), S("是否修改改这条记录？")}));
    EXPECT_EQ(stored(), QStringList{S("甲")});
    EXPECT_EQ(gridRows(grid).size(), 1);
    EXPECT_EQ(cell(grid, 0, 0), S("甲"));
    EXPECT_EQ(box->text(), S("改"));
    // The selection survived the cancelled change.
    msgs.defaultAnswer = ui::Answer::Ok;
    // Without a new click the same row is changed. Had the selection been lost, 改 would have been
    // added as a second row.
    press(w.get(), "Command1");
    EXPECT_EQ(stored(), QStringList{S("改")});
}

// The selection goes whether the deletion is cancelled or carried out, so a second press can never
// hit a row the user did not pick again.
TEST_P(NameListEditor, DeleteAlwaysClearsTheSelection) {
    insert(S("甲"));
    insert(S("乙"));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    clickRow(grid, 1);
    box->setText(S("别名"));
    // One answer is enough: the second press finds no selection and stops before it asks.
    msgs.answers = {ui::Answer::Cancel};
    press(w.get(), "Btn_Delete");
    press(w.get(), "Btn_Delete");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否删除 别名 记录？"), S("没有选择记录！")}));
    EXPECT_EQ(stored().size(), 2);

    msgs.clear();
    clickRow(grid, 1);
    // The question names the text in the box, 别名, but the row is found by the selection, so 甲 is
    // the one deleted.
    box->setText(S("别名"));
    press(w.get(), "Btn_Delete"); // the picked row goes, whatever the box says
    EXPECT_EQ(stored(), QStringList{S("乙")});
    EXPECT_EQ(box->text(), S("别名"));
    // Nothing is selected any more: saving adds the box's text as a new row.
    press(w.get(), "Command1");
    // A deletion that succeeds says nothing afterwards, so the question about adding follows
    // directly on the one about deleting.
    EXPECT_EQ(msgs.texts(),
              (QStringList{S("是否删除 别名 记录？"), S("是否增加别名记录？"), S("数据保存成功！")}));
    EXPECT_EQ(stored(), (QStringList{S("乙"), S("别名")}));
    EXPECT_EQ(gridRows(grid).last().first(), S("别名"));
}

TEST_P(NameListEditor, DeletingTheLastRowLeavesTheHeaderAlone) {
    insert(S("唯一"));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    clickRow(grid, 1);
    press(w.get(), "Btn_Delete");
    EXPECT_EQ(rowsOf(grid), 0);
    EXPECT_EQ(headerTitles(grid), (QStringList{column(), S("编号")}));
    EXPECT_EQ(prog.count(table()), 0);
    msgs.clear();
    // With the last row gone, a click in the grid must meet the same refusal as in a table that
    // was empty from the start, and not pick the header.
    clickBelowRows(grid);
    EXPECT_EQ(msgs.texts(), QStringList{S("没有选择记录！")});
}

TEST_P(NameListEditor, FailedWritesAreReportedAndLeaveNoTrace) {
    insert(S("甲"));
    // The triggers make SQLite refuse the write itself, after the user has agreed to it. They are
    // created after 甲 is inserted, as noAdd would refuse that row too.
    prog.exec(
        QStringLiteral("create trigger noAdd before insert on %1 begin select raise(abort, 'locked'); end")
            .arg(table()));
    prog.exec(
        QStringLiteral("create trigger noChange before update on %1 begin select raise(abort, 'locked'); end")
            .arg(table()));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    auto* box = child<QLineEdit>(w.get(), "username");
    box->setText(S("新"));
    press(w.get(), "Command1");
    clickRow(grid, 1);
    box->setText(S("改"));
    press(w.get(), "Command1");
    // Two saves give a question and a failure each, so the failures are at 1 and 3. The count is
    // asserted first because those positions are read next.
    ASSERT_EQ(msgs.shown.size(), 4);
    EXPECT_TRUE(msgs.shown[1].text.startsWith(S("数据保存失败："))) << msgs.shown[1].text.toStdString();
    EXPECT_TRUE(msgs.shown[3].text.startsWith(S("数据保存失败："))) << msgs.shown[3].text.toStdString();
    EXPECT_FALSE(msgs.texts().contains(S("数据保存成功！")));
    // The grid must not show a row or a text that the table did not take.
    EXPECT_EQ(gridRows(grid).size(), 1);
    EXPECT_EQ(cell(grid, 0, 0), S("甲"));
    EXPECT_EQ(stored(), QStringList{S("甲")});
}

// More rows than the grid shows, so it scrolls: both columns stand whole beside the scroll bar, with the
// longest entry a cashier would give and the largest 编号 the table can number a row with.
TEST_P(NameListEditor, EveryColumnStandsWholeBesideTheScrollBar) {
    // With the long name and the row numbered by hand below, this makes 22 rows.
    for (int i = 0; i < 20; ++i)
        insert(S("工资"));
    insert(S(GetParam().longName));
    // 2147483647 is the largest signed 32-bit number, 2 to the power 31 minus 1. It is given by
    // hand, as counting would never reach it here.
    prog.exec(QStringLiteral("insert into %1 (编号, %2) values (2147483647, '')").arg(table(), column()));
    auto w = openWindow(GetParam().window);
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_Purpose");
    // Makes sure the widest number really is in the grid, in its last row; otherwise the width
    // check would pass on short numbers alone.
    ASSERT_EQ(cell(grid, rowsOf(grid) - 1, 1), S("2147483647"));
    expectColumnsStandWhole(grid);
}

// Runs every test above once for each table. The window's name ends each test's name, which works
// because it holds only letters; the Chinese captions would not do.
INSTANTIATE_TEST_SUITE_P(Tables, NameListEditor,
                         ::testing::Values(ListCase{"FrmPurpose", "用途管理", "purpose", "用途", "用途：",
                                                    false, "支付第三季度原材料采购货款"},
                                           ListCase{"FrmBillClass", "票据种类管理", "BillClass", "票据种类",
                                                    "票据种类：", true, "单位定期存款开户证实书"}),
                         [](const auto& info) { return std::string(info.param.window); });

// Stands outside the fixture, whose SetUp would delete the very rows it looks for. It asks only
// that these names are among the rows, so further classes do not break it.
TEST(BillClassEditor, ShowsTheSeededClasses) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    auto w = openWindow("FrmBillClass");
    QStringList names;
    for (const QStringList& row : gridRows(child<QTableView>(w.get(), "MSFlexGrid_Purpose")))
        names << row[0];
    for (const char* n : {"转账支票", "现金支票", "银行汇票", "商业承兑汇票", "银行承兑汇票"})
        EXPECT_TRUE(names.contains(S(n))) << n;
}

TEST(NameListEditorClose, ExitClosesTheWindow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    auto w = openWindow("FrmPurpose");
    press(w.get(), "Btn_exit");
    // The window is closed but not destroyed: w still owns it, so it can be asked whether it is
    // visible.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

} // namespace
