// The bank order: orderid of the shown banks, and the main window's tree rebuilt on close.
#include "ReferenceTestUtil.h"

#include "app/BankTree.h"
#include "platform/ui/Twips.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"

#include <QTreeWidget>

namespace {

class BankOrder : public ::testing::Test {
  protected:
    void TearDown() override { setMainBankTree(nullptr); }
    // The grid rows the window should show: the shown banks in ascending orderid.
    QList<QStringList> expectedRows() {
        QList<QStringList> rows;
        auto rs =
            pub().Conn->query(S("select * from bank where ening='1' order by orderid, 编号"), {}, nullptr);
        for (; !rs->isEOF(); rs->moveNext())
            rows << QStringList{rs->text(S("bank")), rs->text(S("orderid")), rs->text(S("编号"))};
        return rows;
    }
    int rowOf(QTableView* grid, const QString& bank) {
        for (int r = 0; r < rowsOf(grid); ++r)
            if (cell(grid, r, 0) == bank)
                return r + 1;
        ADD_FAILURE() << bank.toStdString();
        return 0;
    }
    QString orderOf(const QString& bank) {
        return prog.scalar(S("select orderid || '/' || typeof(orderid) from bank where bank = ?"), {bank});
    }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

TEST_F(BankOrder, ListsTheShownBanksByOrder) {
    prog.exec(S("update bank set ening = '0' where bank = '中国农业银行'"));
    prog.exec(S("update bank set bank = '  中国银行 ', orderid = 0 where bank = '中国银行'"));
    auto w = openWindow("FrmCheckManage");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), S("票据排序"));
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_CheckManage");
    EXPECT_EQ(headerTitles(grid), (QStringList{S("所在银行"), S("排列顺序"), S("编号")}));
    EXPECT_EQ(grid->columnWidth(0), tw(3000));
    EXPECT_EQ(grid->columnWidth(1), tw(1200));
    EXPECT_EQ(grid->columnWidth(2), tw(900));
    const QList<QStringList> rows = gridRows(grid);
    EXPECT_EQ(rows, expectedRows());
    EXPECT_EQ(rows.first().first(), S("  中国银行 "));
    for (const QStringList& r : rows)
        EXPECT_NE(r[0], S("中国农业银行"));
    EXPECT_FALSE(child<QLineEdit>(w.get(), "username")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(w.get(), "Txt_Order")->text(), S("0"));
    EXPECT_EQ(w->focusWidget(), child<QWidget>(w.get(), "Btn_exit"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// Every bank is listed, so the grid scrolls, and sideways too: each column, scrolled to, stands whole
// with its caption and its cells.
TEST_F(BankOrder, EveryColumnStandsWholeWhenScrolledTo) {
    auto w = openWindow("FrmCheckManage");
    expectColumnsStandWhole(child<QTableView>(w.get(), "MSFlexGrid_CheckManage"));
}

TEST_F(BankOrder, OrderBoxAlwaysHoldsANumber) {
    auto w = openWindow("FrmCheckManage");
    auto* order = child<QLineEdit>(w.get(), "Txt_Order");
    for (const char* bad : {"", "abc", "1a", " "}) {
        SCOPED_TRACE(bad);
        msgs.clear();
        order->setText(S("7"));
        order->setText(S(bad));
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{S("顺序应是数据型数据且不能为空，请重输!")});
        EXPECT_EQ(order->text(), S("0"));
    }
    msgs.clear();
    for (const char* good : {"05", "12", "0"})
        order->setText(S(good));
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w->focusWidget(), order);
}

// An order is a bank's place among the tree's roots, a whole number in digits (the shipped banks stand at
// 1 to 35, so 0 puts one first). A sign, a point or an exponent was refused as it was typed, and taken
// pasted ("1e3", "-0", "3.5"); now the box refuses it pasted or committed too, keeping its number.
TEST_F(BankOrder, OrderBoxTakesAWholeNumberPastedOrCommittedAsTyped) {
    auto w = openWindow("FrmCheckManage");
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    FakeInputMethod ime;
    auto* order = child<QLineEdit>(w.get(), "Txt_Order");
    const struct {
        const char* given;
        const char* kept; // null: refused, the box keeps 7
    } cases[] = {{"1e3", nullptr},   {"-0", nullptr}, {"3.5", nullptr},  {"+5", nullptr},
                 {"12\n3", nullptr}, {"12", "12"},    {"012\r\n", "012"}};
    for (const auto& c : cases)
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(std::string(c.given) + (committed ? " committed" : " pasted"));
            order->setFocus();
            order->setText(S("7"));
            QTest::keyClick(order, Qt::Key_A, Qt::ControlModifier);
            msgs.clear();
            if (committed)
                ime.choose(S(c.given));
            else
                pasteOver(order, S(c.given));
            EXPECT_EQ(order->text(), S(c.kept ? c.kept : "7"));
            afterEvents();
            EXPECT_EQ(msgs.texts(),
                      c.kept ? QStringList{} : QStringList{S("顺序应是数据型数据且不能为空，请重输!")});
            EXPECT_EQ(w->focusWidget(), order);
        }
}

TEST_F(BankOrder, SavesAWholeOrderIntoThePickedBank) {
    prog.exec(S("update bank set bank = ' 中国银行 ' where bank = '中国银行'"));
    auto w = openWindow("FrmCheckManage");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_CheckManage");
    auto* order = child<QLineEdit>(w.get(), "Txt_Order");
    press(w.get(), "Command1"); // nothing picked: nothing at all happens
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty());

    const int r = rowOf(grid, S(" 中国银行 "));
    clickRow(grid, r);
    EXPECT_EQ(child<QLineEdit>(w.get(), "username")->text(), S("中国银行"));
    EXPECT_EQ(order->text(), cell(grid, r - 1, 1));
    order->setText(S("05"));
    press(w.get(), "Command1");
    afterEvents();
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否修改中国银行这条记录的顺序？"), S("数据保存成功！")}));
    EXPECT_EQ(orderOf(S(" 中国银行 ")), S("5/integer"));
    // Same place in the grid, new value.
    EXPECT_EQ(cell(grid, r - 1, 0), S(" 中国银行 "));
    EXPECT_EQ(cell(grid, r - 1, 1), S("5"));

    msgs.clear();
    order->setText(S("3"));
    msgs.answers = {ui::Answer::Cancel};
    press(w.get(), "Command1");
    EXPECT_EQ(orderOf(S(" 中国银行 ")), S("5/integer"));
    press(w.get(), "Command1"); // the selection stays after a cancel
    EXPECT_EQ(orderOf(S(" 中国银行 ")), S("3/integer"));

    // A fraction would be stored as text: a box that holds one (an order read from an older database)
    // is not saved.
    msgs.clear();
    order->setText(S("2.5"));
    afterEvents();
    msgs.clear();
    press(w.get(), "Command1");
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{S("排列顺序应是整数，请重输!")});
    EXPECT_EQ(orderOf(S(" 中国银行 ")), S("3/integer"));
    EXPECT_EQ(w->focusWidget(), order);
}

TEST_F(BankOrder, PickingABankWithoutANumberPutsZero) {
    prog.exec(S("update bank set orderid = NULL where bank = '中国银行'"));
    auto w = openWindow("FrmCheckManage");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_CheckManage");
    clickRow(grid, rowOf(grid, S("中国银行")));
    afterEvents(); // told once the click is over
    EXPECT_EQ(msgs.texts(), QStringList{S("顺序应是数据型数据且不能为空，请重输!")});
    EXPECT_EQ(child<QLineEdit>(w.get(), "Txt_Order")->text(), S("0"));
    press(w.get(), "Command1");
    EXPECT_EQ(orderOf(S("中国银行")), S("0/integer"));
}

TEST_F(BankOrder, AFailedWriteKeepsTheOldOrder) {
    prog.exec(S("create trigger noChange before update on bank begin select raise(abort, 'locked'); end"));
    auto w = openWindow("FrmCheckManage");
    auto* grid = child<QTableView>(w.get(), "MSFlexGrid_CheckManage");
    clickRow(grid, 1);
    const QString before = cell(grid, 0, 1);
    child<QLineEdit>(w.get(), "Txt_Order")->setText(S("99"));
    press(w.get(), "Command1");
    ASSERT_EQ(msgs.shown.size(), 2);
    EXPECT_TRUE(msgs.last().startsWith(S("数据保存失败："))) << msgs.last().toStdString();
    EXPECT_EQ(cell(grid, 0, 1), before);
}

TEST_F(BankOrder, ClosingWithoutAMainTreeIsHarmless) {
    setMainBankTree(nullptr);
    auto w = openWindow("FrmCheckManage");
    press(w.get(), "Btn_exit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(BankOrder, ClosingRebuildsTheMainTreeInTheNewOrder) {
    QTreeWidget probe;
    if (!buildBankTree(&probe))
        GTEST_SKIP() << "the bank tree build is not available";
    QTreeWidget tree;
    setMainBankTree(&tree);
    const auto topTexts = [&] {
        QStringList t;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            t << tree.topLevelItem(i)->text(0);
        return t;
    };
    // Closed without a change (by the close box): rebuilt all the same.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{S("旧节点")}));
    auto w = openWindow("FrmCheckManage");
    w->close();
    EXPECT_FALSE(topTexts().contains(S("旧节点")));
    EXPECT_NE(topTexts().first(), S("中国银行"));

    auto again = openWindow("FrmCheckManage");
    auto* grid = child<QTableView>(again.get(), "MSFlexGrid_CheckManage");
    clickRow(grid, rowOf(grid, S("中国银行")));
    child<QLineEdit>(again.get(), "Txt_Order")->setText(S("0"));
    press(again.get(), "Command1");
    press(again.get(), "Btn_exit");
    EXPECT_EQ(topTexts().first(), S("中国银行"));

    // No bank shown any more: the tree stays as it was.
    prog.exec(S("update bank set ening = '0'"));
    const QStringList before = topTexts();
    auto empty = openWindow("FrmCheckManage");
    EXPECT_EQ(rowsOf(child<QTableView>(empty.get(), "MSFlexGrid_CheckManage")), 0);
    press(empty.get(), "Btn_exit");
    EXPECT_EQ(topTexts(), before);
}

} // namespace
