#pragma once

#include "app/WindowRegistry.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "query/QueryGrid.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The query window over a temporary database, with scripted messages.
class QueryFixture : public ::testing::Test {
  public:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    std::unique_ptr<QDialog> win;

    void open() {
        win.reset(createWindow(QStringLiteral("FrmQuery")));
        ASSERT_TRUE(win);
        win->show();
        win->activateWindow();
        QApplication::setActiveWindow(win.get());
    }

    template <class T> T* get(const char* name) const {
        T* w = win->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    ui::ComboBox* combo(const char* name) const { return get<ui::ComboBox>(name); }
    ui::CheckBox* check(const char* name) const { return get<ui::CheckBox>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QueryGrid* grid() const {
        return qobject_cast<QueryGrid*>(get<QTableView>("MSFlexGrid_Result")->model());
    }
    // A click, and what follows it once it is over (a box's refusal is told then).
    void click(const char* button) {
        get<QPushButton>(button)->click();
        afterEvents();
    }
    void query() { click("CmdQuery"); }
    // Presses 删除单个记录 and answers the question with OK.
    void deleteConfirmed() {
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_DeleteSingle");
    }

    // Clicks the cell of a result row (rows counted from 1, as the window counts them).
    void clickRow(int row, int col = 0) {
        auto* view = get<QTableView>("MSFlexGrid_Result");
        const QModelIndex idx = view->model()->index(row - 1, col);
        view->scrollTo(idx);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(idx).center());
    }

    QStringList header() const {
        QStringList h;
        for (int c = 0; c < grid()->cols(); ++c)
            h << grid()->text(0, c);
        return h;
    }
    // The 序号 of the listed rows, in grid order.
    QList<int> serials() const {
        QList<int> s;
        for (int r = 1; r < grid()->rows(); ++r)
            s << grid()->text(r, grid()->cols() - 1).toInt();
        return s;
    }
    QString records() const { return edit("Txt_Records")->text(); }
    QString sum() const { return edit("Txt_Sum")->text(); }

    int addCheque(const QString& bank, const QString& code, const QString& date, const QVariant& amount,
                  const QString& op, const QString& payee = QString()) {
        prog.exec(
            QStringLiteral(
                "insert into checkinfo (开户银行, 支票类型, 号码, 日期, 金额, 操作员, 票面收款人, 是否费票) "
                "values (?, '现金支票', ?, ?, ?, ?, ?, '正常')"),
            {bank, code, date, amount, op, payee});
        return prog.scalar(QStringLiteral("select max(序号) from checkinfo")).toInt();
    }
};
