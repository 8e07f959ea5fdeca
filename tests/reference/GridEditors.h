#pragma once

// Every reference editor with a grid, as a table of what tells them apart, and a fixture that opens
// one over its table.
#include "ReferenceTestUtil.h"

#include "app/Passwords.h"

struct GridEditorCase {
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

inline const GridEditorCase kGridEditors[] = {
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

inline void PrintTo(const GridEditorCase& k, std::ostream* os) {
    *os << k.window;
}

// Opens over more rows than its grid shows: the logged-in user and 25 rows of its table (the shipped
// banks for the bank order).
class GridEditorTest : public ::testing::TestWithParam<GridEditorCase> {
  protected:
    void SetUp() override {
        const GridEditorCase& k = GetParam();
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
