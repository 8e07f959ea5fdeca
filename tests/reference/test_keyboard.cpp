// Every reference editor's grid by the keyboard: the row a key moves to is picked as a click picks it,
// and it is the row that 删除记录 and 保存记录 act on; the highlight stays on the row they act on; Tab
// leaves the grid.
#include "ReferenceTestUtil.h"

#include "app/Passwords.h"

namespace {

struct KeyCase {
    const char* window;
    const char* grid;
    const char* table;
    const char* subjectColumn; // the column the questions name, shown in `subjectBox`
    const char* subjectBox;
    int idColumn;           // the grid column of 编号
    const char* editBox;    // the box a change is typed into before 保存记录
    const char* editColumn; // the column it is stored in
    const char* editText;   // what is typed
    const char* saveAsk;    // the change question, %1 the text of the subject box
    bool deletes;           // has 删除记录
};

const KeyCase kCases[] = {
    {"FrmPurpose", "MSFlexGrid_Purpose", "purpose", "用途", "username", 1, "username", "用途", "差旅费",
     "是否修改%1这条记录？", true},
    {"FrmBillClass", "MSFlexGrid_Purpose", "BillClass", "票据种类", "username", 1, "username", "票据种类",
     "银行汇票", "是否修改%1这条记录？", true},
    {"FrmAccount", "MSFlexGrid_Account", "payee", "收款人帐号", "Txt_PayeeAccount", 9, "Txt_PayeeAccount",
     "收款人帐号", "6222000011112222", "是否修改%1这条记录？", true},
    {"FrmAddUser", "MSFlexGrid_User", "userMin", "用户名", "username", 2, "username", "用户名", "出纳乙",
     "是否修改%1这条记录？", true},
    {"FrmCheckManage", "MSFlexGrid_CheckManage", "bank", "bank", "username", 2, "Txt_Order", "orderid", "77",
     "是否修改%1这条记录的顺序？", false},
};

void PrintTo(const KeyCase& k, std::ostream* os) {
    *os << k.window;
}

class EditorKeyboard : public ::testing::TestWithParam<KeyCase> {
  protected:
    void SetUp() override {
        const KeyCase& k = GetParam();
        pub().CurrentUser = S("admin");
        if (QString::fromUtf8(k.table) == S("bank"))
            return; // the shipped banks, more than the grid shows
        prog.exec(QStringLiteral("delete from %1").arg(S(k.table)));
        // The logged-in user first (never deleted here), then more rows than the grid shows.
        if (QString::fromUtf8(k.table) == S("userMin"))
            prog.exec(S("insert into userMin (用户名, 密码) values ('admin', ?)"), {hashPassword(QString())});
        // A party is saved only with its name, so the payees have one besides their account.
        const QString columns =
            QString::fromUtf8(k.table) == S("payee") ? S("收款人帐号, 收款人全称") : S(k.subjectColumn);
        const QString values = columns.contains(u',') ? S("?, ?") : S("?");
        for (int i = 1; i <= 25; ++i) {
            const QString n = QString::number(100 + i);
            QVariantList v{S("甲") + n};
            if (columns.contains(u','))
                v << S("单位") + n;
            prog.exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(S(k.table), columns, values), v);
        }
        msgs.textAnswers = {QString()}; // the user editor asks for admin's (empty) password
    }
    QTableView* grid() { return child<QTableView>(w.get(), GetParam().grid); }
    QString subject() { return child<QLineEdit>(w.get(), GetParam().subjectBox)->text(); }
    QString idOfRow(int r) { return cell(grid(), r - 1, GetParam().idColumn); }
    // The picked row's subject as the box shows it (the bank order shows the name without its blanks).
    QString subjectOfRow(int r) { return cell(grid(), r - 1, 0).trimmed(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(grid(), k, m); }
    int highlighted() {
        const QModelIndexList rows = grid()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() + 1 : 0;
    }
    QString stored(const char* column, const QString& id) {
        return prog.scalar(
            QStringLiteral("select %1 from %2 where 编号 = ?").arg(S(column), S(GetParam().table)), {id});
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    std::unique_ptr<QDialog> w;
};

TEST_P(EditorKeyboard, TheRowTheKeysMoveToIsTheRowTheButtonsActOn) {
    const KeyCase& k = GetParam();
    w = openWindow(k.window);
    ASSERT_TRUE(w);
    const int rows = rowsOf(grid());
    ASSERT_GT(rows, 20);
    // The focus alone marks no row; the first key moves to the first row and picks it.
    grid()->setFocus();
    EXPECT_FALSE(grid()->currentIndex().isValid());
    key(Qt::Key_Down);
    EXPECT_EQ(subject(), subjectOfRow(1));
    EXPECT_EQ(highlighted(), 1);

    // Ctrl+End moves to the last row, Up to the one above it: each picks its row into the boxes.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(subject(), subjectOfRow(rows));
    key(Qt::Key_Up);
    EXPECT_EQ(subject(), subjectOfRow(rows - 1));
    EXPECT_EQ(highlighted(), rows - 1);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();

    if (k.deletes) {
        const QString gone = idOfRow(rows - 1), kept = idOfRow(rows), named = subjectOfRow(rows - 1);
        press(w.get(), "Btn_Delete");
        EXPECT_EQ(msgs.texts(), QStringList{S("是否删除 ") + named + S(" 记录？")});
        EXPECT_TRUE(stored(k.subjectColumn, gone).isEmpty()) << "the row moved to was not deleted";
        EXPECT_FALSE(stored(k.subjectColumn, kept).isEmpty()) << "the last row was deleted";
        EXPECT_EQ(rowsOf(grid()), rows - 1);
        // Nothing is selected after a deletion, and nothing is highlighted.
        EXPECT_EQ(highlighted(), 0);
        msgs.clear();
    }

    // Ctrl+Home and Down: the second row is the one 保存记录 changes, and it stays highlighted.
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Down);
    const QString id = idOfRow(2);
    const QString before = subject();
    EXPECT_EQ(before, subjectOfRow(2));
    child<QLineEdit>(w.get(), k.editBox)->setText(S(k.editText));
    press(w.get(), "Command1");
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown.first().text, S(k.saveAsk).arg(subject()));
    EXPECT_EQ(msgs.last(), S("数据保存成功！"));
    EXPECT_EQ(stored(k.editColumn, id), S(k.editText));
    EXPECT_EQ(idOfRow(2), id);
    EXPECT_EQ(highlighted(), 2);
    // The next key goes on from there.
    msgs.clear();
    key(Qt::Key_Down);
    EXPECT_EQ(subject(), subjectOfRow(3));
    // Tab leaves the grid for the next control and picks nothing.
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid());
    EXPECT_EQ(subject(), subjectOfRow(3));
    EXPECT_EQ(highlighted(), 3);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorKeyboard, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
