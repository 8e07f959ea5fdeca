#include "tests/query/QueryFixture.h"

#include "platform/ui/PlainTextCells.h"
#include "platform/ui/Twips.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/Controls.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
const QString ICBC = QStringLiteral("中国工商银行");
const QString CCB = QStringLiteral("中国建设银行");
const QString ABC = QStringLiteral("中国农业银行");

// Pastes `text` over what the box holds, or has the input method give it there where `ime` is given.
void giveOver(QWidget* box, const QString& text, FakeInputMethod* ime) {
    if (!ime) {
        pasteOver(box, text);
        return;
    }
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    ime->choose(text);
}
} // namespace

TEST_F(QueryFixture, LoadFillsOperatorsBanksOfTheHistoryAndToday) {
    prog.exec(QStringLiteral("insert into userMin (用户名, 密码) values ('张三', '')"));
    // A payee bank that no record names is not offered; record banks come in the bank order.
    prog.exec(QStringLiteral("insert into payee (收款人全称, 收款人开户银行) values ('甲', '某某信用社')"));
    prog.exec(QStringLiteral("insert into ProxyInfo (开户银行) values (?)"), {ABC});
    prog.exec(QStringLiteral("insert into ReckoningInfo (开户银行) values (?)"), {CCB});
    addCheque(ABC, "1", "20120101", "1", "admin");
    addCheque(ICBC, "1", "20120101", "1", "admin");
    // Banks a record leaves empty give one empty entry, after the known banks.
    prog.exec(QStringLiteral("insert into checkinfo (开户银行) values (null), ('')"));
    open();

    auto* op = combo("Cmb_Operator");
    EXPECT_EQ(op->text(), "admin");
    ASSERT_EQ(op->count(), 2);
    EXPECT_EQ(op->itemText(1), "张三");
    auto* bank = combo("Cmb_Bank");
    EXPECT_EQ(bank->text(), ICBC);
    ASSERT_EQ(bank->count(), 4);
    EXPECT_EQ(bank->itemText(1), CCB);
    EXPECT_EQ(bank->itemText(2), ABC);
    EXPECT_EQ(bank->itemText(3), "");
    EXPECT_EQ(get<ui::DatePicker>("DTPicker1")->shownDate(), QDate::currentDate());
    EXPECT_EQ(get<ui::DatePicker>("DTPicker2")->shownDate(), QDate::currentDate());
    EXPECT_EQ(combo("Cmb_BillName")->text(), "支票");
    EXPECT_EQ(combo("Cmb_BillName")->count(), 4);
    EXPECT_EQ(grid()->rows(), 2);
    EXPECT_EQ(grid()->cols(), 2);
    EXPECT_EQ(win->windowTitle(), "查询统计");
    EXPECT_TRUE(msgs.shown.isEmpty());
}

class ChequeFilters : public QueryFixture {
  protected:
    QList<int> id;
    void SetUp() override {
        prog.exec(QStringLiteral("insert into userMin (用户名, 密码) values ('张三', '')"));
        id << 0; // rows counted from 1
        id << addCheque(ICBC, "10", "20120201", "100", "admin");
        id << addCheque(ICBC, "90", "20120202", "100.00", "张三");
        id << addCheque(CCB, "9", "20120203", "250.5", "admin");
        id << addCheque(CCB, "5", "20120215", "99.99", "张三");
        id << addCheque(ABC, "", "20120301", "", "admin");
        id << addCheque(ABC, "11", "20120202", "abc", "admin");
        open();
    }
    QList<int> rows(std::initializer_list<int> n) const {
        QList<int> r;
        for (int i : n)
            r << id[i];
        return r;
    }
};

TEST_F(ChequeFilters, EachFilterAndTheirCombination) {
    struct Case {
        const char* what;
        std::function<void(ChequeFilters&)> set;
        std::initializer_list<int> expected;
        const char* sum;
    };
    auto dates = [](QDate a, QDate b) {
        return [a, b](ChequeFilters& f) {
            f.check("Chk_Date")->setSet(true);
            f.get<ui::DatePicker>("DTPicker1")->setDate(a);
            f.get<ui::DatePicker>("DTPicker2")->setDate(b);
        };
    };
    auto money = [](const char* lo, const char* hi) {
        return [lo, hi](ChequeFilters& f) {
            f.check("Chk_Money")->setSet(true);
            f.edit("txt_money1")->setText(QString::fromUtf8(lo));
            f.edit("Txt_Money2")->setText(QString::fromUtf8(hi));
        };
    };
    auto code = [](const char* lo, const char* hi) {
        return [lo, hi](ChequeFilters& f) {
            f.check("Chk_Code")->setSet(true);
            f.edit("Txt_Code1")->setText(QString::fromUtf8(lo));
            f.edit("Txt_Code2")->setText(QString::fromUtf8(hi));
        };
    };
    const Case cases[] = {
        {"no filter", [](ChequeFilters&) {}, {1, 2, 3, 4, 5, 6}, "550.49"},
        {"bank as loaded", [](ChequeFilters& f) { f.check("Chk_Bank")->setSet(true); }, {1, 2}, "200.00"},
        {"bank",
         [](ChequeFilters& f) {
             f.check("Chk_Bank")->setSet(true);
             f.combo("Cmb_Bank")->pick(CCB);
         },
         {3, 4},
         "350.49"},
        {"one day", dates({2012, 2, 2}, {2012, 2, 2}), {2, 6}, "100.00"},
        {"February", dates({2012, 2, 1}, {2012, 2, 29}), {1, 2, 3, 4, 6}, "550.49"},
        {"dates reversed", dates({2012, 3, 1}, {2012, 2, 1}), {}, "0.00"},
        {"from 100", money("100", ""), {1, 2, 3}, "450.50"},
        {"up to 100", money("", "100"), {1, 2, 4, 5, 6}, "299.99"},
        {"no amount bound", money("", ""), {1, 2, 3, 4, 5, 6}, "550.49"},
        {"operator",
         [](ChequeFilters& f) {
             f.check("Chk_Operator")->setSet(true);
             f.combo("Cmb_Operator")->pick("张三");
         },
         {2, 4},
         "199.99"},
        {"number from 9 (as text)", code("9", ""), {2, 3}, "350.50"},
        {"number up to 10 (as text)", code("", "10"), {1, 5}, "100.00"},
        {"no number bound", code("", ""), {1, 2, 3, 4, 5, 6}, "550.49"},
        {"all five",
         [&](ChequeFilters& f) {
             f.check("Chk_Bank")->setSet(true);
             f.combo("Cmb_Bank")->pick(ICBC);
             dates({2012, 2, 1}, {2012, 2, 29})(f);
             money("50", "150")(f);
             f.check("Chk_Operator")->setSet(true);
             f.combo("Cmb_Operator")->pick("admin");
             code("1", "5")(f);
         },
         {1},
         "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* box : {"Chk_Bank", "Chk_Date", "Chk_Money", "Chk_Operator", "Chk_Code"})
            check(box)->setSet(false);
        c.set(*this);
        msgs.clear();
        query();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
        EXPECT_EQ(serials(), rows(c.expected));
        EXPECT_EQ(grid()->rows(), 1 + int(c.expected.size()));
        EXPECT_EQ(records(), QString::number(c.expected.size()));
        EXPECT_EQ(sum(), QString::fromUtf8(c.sum));
    }
}

TEST_F(ChequeFilters, GridShowsTheColumnSetAndEveryStoredText) {
    query();
    EXPECT_EQ(header(), (QStringList{"开户银行", "支票类型", "出票人帐号", "号码", "附加信息", "日期",
                                     "票面收款人", "存根收款人", "金额", "用途", "备注", "操作员", "序号"}));
    EXPECT_EQ(grid()->text(2, 0), ICBC);
    EXPECT_EQ(grid()->text(2, 1), "现金支票");
    EXPECT_EQ(grid()->text(2, 8), "100.00");
    EXPECT_EQ(grid()->text(5, 3), ""); // stored empty
    EXPECT_EQ(grid()->text(2, 2), ""); // never written (null)
    EXPECT_EQ(grid()->text(6, 8), "abc");
    auto* view = get<QTableView>("MSFlexGrid_Result");
    for (int c = 0; c < grid()->cols(); ++c)
        EXPECT_EQ(view->columnWidth(c), tw(1200));
    EXPECT_EQ(grid()->data(grid()->index(0, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // A smaller result after a larger one leaves exactly its rows.
    check("Chk_Operator")->setSet(true);
    combo("Cmb_Operator")->pick("张三");
    query();
    EXPECT_EQ(grid()->rows(), 3);
}

TEST_F(QueryFixture, CountsAndSumsHaveNoSmallLimits) {
    // 40,000 records: beyond 16-bit counts; amounts a single-precision sum would get wrong.
    prog.exec(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 40000) "
                       "insert into checkinfo (开户银行, 金额) select '中国银行', '1234567.89' from n"));
    open();
    query();
    EXPECT_EQ(records(), "40000");
    EXPECT_EQ(sum(), "49382715600.00");
    EXPECT_EQ(grid()->rows(), 40001);

    // A record numbered above 32767 can be chosen and deleted.
    clickRow(39000, 3);
    deleteConfirmed();
    EXPECT_EQ(prog.count("checkinfo", "序号 = 39000"), 0);
    EXPECT_EQ(records(), "39999");
    EXPECT_EQ(sum(), "49381481032.11");
}

TEST_F(QueryFixture, ScrollingToTheLastOfManyRowsAndDeletingIt) {
    prog.exec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 40000) "
        "insert into checkinfo (开户银行, 号码, 金额) select case when i = 40000 then '中国农业银行' else "
        "'中国银行' end, printf('%05d', i), case when i = 40000 then '7.5' else '1.01' end from n"));
    open();
    query();
    ASSERT_EQ(records(), "40000");
    EXPECT_EQ(sum(), "40406.49");

    // The user drags the scroll bar to the bottom and clicks the last row there.
    auto* view = get<QTableView>("MSFlexGrid_Result");
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QModelIndex last = grid()->index(39999, 3);
    ASSERT_TRUE(view->viewport()->rect().contains(view->visualRect(last).center()));
    EXPECT_EQ(grid()->data(last, Qt::DisplayRole).toString(), "40000");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(last).center());
    deleteConfirmed();
    EXPECT_EQ(msgs.texts(), QStringList{"是否删除  中国农业银行  这条记录？"});
    EXPECT_EQ(prog.count("checkinfo"), 39999);
    EXPECT_EQ(prog.count("checkinfo", "号码 = '40000'"), 0);
    EXPECT_EQ(records(), "39999");
    EXPECT_EQ(sum(), "40398.99");
    ASSERT_EQ(grid()->rows(), 40000);
    EXPECT_EQ(grid()->text(39999, 3), "39999");
    EXPECT_EQ(grid()->text(39999, 0), "中国银行");
    EXPECT_EQ(header().last(), "ID");
}

// A read of the history that fails (here another program holds the database) is told once for the action
// it fails in, whatever reads it: the 查询 whose pass cannot be read, and the rows of a page the grid
// shows, which then show nothing; scrolling on over more pages that cannot be read tells it no more, and
// the next 查询 lists as it finds.
TEST_F(QueryFixture, AReadThatFailsIsToldOncePerAction) {
    prog.exec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
        "insert into checkinfo (开户银行, 号码, 金额) select '中国银行', printf('%05d', i), '1' from n"));
    open();
    const QString held = QStringLiteral("查询错误：数据库正被其它程序使用，请稍后再试（database is locked）");
    OtherProgram other(prog.dbPath());
    ASSERT_EQ(other.exec(QStringLiteral("begin exclusive")), 0);
    query();
    EXPECT_EQ(msgs.texts(), QStringList{held});
    EXPECT_EQ(records(), "");

    other.exec(QStringLiteral("rollback"));
    msgs.clear();
    query();
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
    ASSERT_EQ(records(), "300");

    ASSERT_EQ(other.exec(QStringLiteral("begin exclusive")), 0);
    auto* view = get<QTableView>("MSFlexGrid_Result");
    for (const int row : {299, 150}) {
        view->scrollTo(grid()->index(row, 0));
        afterEvents();
        EXPECT_EQ(grid()->text(row + 1, 3), "");
    }
    EXPECT_EQ(msgs.texts(), QStringList{held});
    other.exec(QStringLiteral("rollback"));

    msgs.clear();
    query();
    EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(grid()->text(300, 3), "00300");
}

TEST_F(QueryFixture, BillNamesSelectTablesAndTheNumberAndAmountBoxes) {
    prog.exec(QStringLiteral("insert into ReckoningInfo (开户银行, 日期, 金额, 号码, 操作员) values (?, "
                             "'20120101', '35.5', '7', 'admin')"),
              {ICBC});
    prog.exec(QStringLiteral("insert into ReckoningInfo (开户银行, 日期, 金额, 号码, 操作员) values (?, "
                             "'20120101', '10', '3', 'admin')"),
              {ICBC});
    prog.exec(
        QStringLiteral("insert into CheckBookInfo (开户银行, 支票类型, 左被背书人, 日期, 右日期, 操作员) "
                       "values (?, '转账支票', '乙公司', '20120105', '20120106', 'admin')"),
        {CCB});
    open();
    auto* bill = combo("Cmb_BillName");
    const QList<QWidget*> codeFilter = {check("Chk_Code"), edit("Txt_Code1"), get<QWidget>("Label8"),
                                        edit("Txt_Code2")};

    // A ticked number filter hidden by choosing 进帐单 still applies.
    check("Chk_Code")->setSet(true);
    edit("Txt_Code1")->setText("5");
    bill->pick("进帐单");
    for (QWidget* w : codeFilter)
        EXPECT_TRUE(w->isHidden());
    query();
    EXPECT_EQ(grid()->cols(), 16);
    EXPECT_EQ(records(), "1");
    EXPECT_EQ(sum(), "35.50");
    bill->pick("电汇凭证");
    for (QWidget* w : codeFilter)
        EXPECT_FALSE(w->isHidden());
    check("Chk_Code")->setSet(false);

    // Typed 支票背书: the number and amount boxes are disabled and the endorsements are listed.
    bill->setText("支票背书");
    for (const char* box : {"Txt_Code1", "Txt_Code2", "txt_money1", "Txt_Money2"})
        EXPECT_FALSE(edit(box)->isEnabled());
    query();
    EXPECT_EQ(header(), (QStringList{"开户银行", "支票类型", "左被背书人", "左身份证", "左备注", "日期",
                                     "右背书人", "右身份证", "右备注", "右日期", "操作员", "序号"}));
    EXPECT_EQ(grid()->text(1, 2), "乙公司");
    EXPECT_EQ(records(), "1");
    EXPECT_EQ(sum(), "0.00");
    bill->setText("支票背");
    for (const char* box : {"Txt_Code1", "Txt_Code2", "txt_money1", "Txt_Money2"})
        EXPECT_TRUE(edit(box)->isEnabled());

    // A name that is none of the five runs nothing: empty cells, "0" and "0.00", no message.
    msgs.clear();
    bill->setText("支票 ");
    query();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(records(), "0");
    EXPECT_EQ(sum(), "0.00");
    EXPECT_EQ(grid()->rows(), 2);
    for (int c = 0; c < grid()->cols(); ++c)
        EXPECT_EQ(grid()->text(1, c), "");
}

TEST_F(QueryFixture, PaymentCodesAreNeverShown) {
    // A row kept by an older version still holding a payment code.
    prog.exec(QStringLiteral("insert into TelCredenceInfo (开户银行, 号码, 金额, 支付密码, 用途) values (?, "
                             "'1', '8', '123456', '货款')"),
              {ICBC});
    prog.exec(QStringLiteral("insert into ProxyInfo (开户银行, 金额, 支付密码) values (?, '9', '654321')"),
              {ICBC});
    open();
    for (const char* name : {"电汇凭证", "业务委托书"}) {
        SCOPED_TRACE(name);
        combo("Cmb_BillName")->pick(QString::fromUtf8(name));
        query();
        const int col = header().indexOf("支付密码");
        ASSERT_GE(col, 0);
        EXPECT_EQ(grid()->text(1, col), "");
        EXPECT_EQ(grid()->text(1, col + 1), name == QByteArray("电汇凭证") ? "货款" : "");
    }
}

TEST_F(QueryFixture, MessagesOfAnEmptyBillNameAnEmptyResultAndAnAmountThatIsNoNumber) {
    addCheque(ICBC, "1", "20120101", "5", "admin");
    open();
    query();
    ASSERT_EQ(records(), "1");

    // Empty bill name: the grid and both boxes are emptied.
    combo("Cmb_BillName")->setText("");
    edit("Txt_Code1")->setFocus();
    ASSERT_TRUE(edit("Txt_Code1")->hasFocus());
    query();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, "支票名称不能为空，请重输！");
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(combo("Cmb_BillName")->hasFocus());
    EXPECT_EQ(records(), "");
    EXPECT_EQ(sum(), "");
    for (int c = 0; c < grid()->cols(); ++c)
        EXPECT_EQ(grid()->text(0, c), "");

    // An empty result: the header row alone.
    msgs.clear();
    combo("Cmb_BillName")->setText("支票");
    check("Chk_Operator")->setSet(true);
    combo("Cmb_Operator")->setText("nobody");
    query();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(grid()->rows(), 1);
    EXPECT_EQ(grid()->cols(), 13);
    EXPECT_EQ(records(), "0");
    EXPECT_EQ(sum(), "0.00");

    // An amount bound is an amount box: a text that is no number is told and goes, as in a voucher's
    // amount box, so no query filters by it; an emptied box is no bound.
    auto* lo = edit("txt_money1");
    for (const char* t : {"1", "1a", "", "12.5", "-"}) {
        msgs.clear();
        lo->setText(QString::fromUtf8(t));
        afterEvents();
        const bool number = QByteArray(t) == "1" || QByteArray(t) == "12.5" || QByteArray(t).isEmpty();
        EXPECT_EQ(msgs.texts(), number ? QStringList() : QStringList{"金额应是数据，请重输！"}) << t;
        EXPECT_EQ(lo->text(), number ? QString::fromUtf8(t) : QString()) << t;
    }
    check("Chk_Operator")->setSet(false);
    check("Chk_Money")->setSet(true);
    lo->setText("1a");
    afterEvents();
    msgs.clear();
    query();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(records(), "1");
}

// The window by the keyboard alone. A date is one Tab stop whose parts the arrow keys reach, so an amount
// typed after tabbing past the dates lands in its box; the grid is one Tab stop too, left by Tab and
// Shift+Tab, and the row its keys move to is the row 删除单个记录 deletes.
TEST_F(ChequeFilters, EachDateAndTheGridAreOneTabStop) {
    auto* from = get<ui::DatePicker>("DTPicker1");
    auto* to = get<ui::DatePicker>("DTPicker2");
    from->setDate({2012, 2, 1});
    to->setDate({2012, 2, 29});
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    const auto focused = [] { return QApplication::focusWidget(); };
    query();

    const struct {
        const char *before, *control, *after;
    } stops[] = {{"Chk_Date", "DTPicker1", "DTPicker2"},
                 {"DTPicker1", "DTPicker2", "Chk_Money"},
                 {"CmdQuit", "MSFlexGrid_Result", "Cmb_BillName"}};
    for (const auto& s : stops) {
        SCOPED_TRACE(s.control);
        QWidget *before = get<QWidget>(s.before), *control = get<QWidget>(s.control),
                *after = get<QWidget>(s.after);
        before->setFocus();
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), control);
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), after);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), control);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), before);
    }
    EXPECT_EQ(from->shownDate(), QDate(2012, 2, 1));
    EXPECT_EQ(to->shownDate(), QDate(2012, 2, 29));

    // Tabbed past both dates and the tick, the amount goes into its box and the dates stay.
    check("Chk_Date")->setFocus();
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Tab);
    QTest::keyClicks(focused(), "12345.67");
    EXPECT_EQ(edit("txt_money1")->text(), "12345.67");
    EXPECT_EQ(from->shownDate(), QDate(2012, 2, 1));
    EXPECT_EQ(to->shownDate(), QDate(2012, 2, 29));

    // Inside a date, Left and Right go from part to part and stay at the ends; Up and Down change the
    // part.
    check("Chk_Date")->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    EXPECT_EQ(from->shownDate(), QDate(2012, 3, 1));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    key(Qt::Key_Up);
    EXPECT_EQ(from->shownDate(), QDate(2012, 3, 2));
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Left);
    key(Qt::Key_Down);
    EXPECT_EQ(from->shownDate(), QDate(2011, 3, 2));
    EXPECT_EQ(focused(), from);

    // The grid: the row the keys move to is chosen; Tab leaves it and chooses nothing.
    auto* view = get<QTableView>("MSFlexGrid_Result");
    get<QWidget>("CmdQuit")->setFocus();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), view);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), view);
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"是否删除  中国建设银行  这条记录？"});
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), 2);
}

// Both dates typed as they are shown, each reached by Tab and typed a key at a time where the focus is:
// the focus stays in each date until Tab, the query takes the typed dates, and nothing typed lands in
// the boxes after them.
TEST_F(ChequeFilters, DatesTypedAsTheyAreShownAreTheQuerysDates) {
    const auto type = [](const char* keys) {
        for (const char* k = keys; *k; ++k)
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
    };
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    auto* from = get<ui::DatePicker>("DTPicker1");
    auto* to = get<ui::DatePicker>("DTPicker2");
    const struct {
        const char *from, *to;
        QDate fromDate, toDate;
        std::initializer_list<int> expected;
    } cases[] = {
        {"2012-2-3", "2012-02-15", {2012, 2, 3}, {2012, 2, 15}, {3, 4}},
        {"20120202", "2012/2/2", {2012, 2, 2}, {2012, 2, 2}, {2, 6}},
        {"2012-2-15", "2012-3", {2012, 2, 15}, {2012, 3, 2}, {4, 5}},
    };
    check("Chk_Date")->setSet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        check("Chk_Date")->setFocus();
        tab();
        ASSERT_EQ(QApplication::focusWidget(), from);
        type(c.from);
        EXPECT_EQ(QApplication::focusWidget(), from);
        tab();
        ASSERT_EQ(QApplication::focusWidget(), to);
        type(c.to);
        EXPECT_EQ(QApplication::focusWidget(), to);
        tab();
        EXPECT_EQ(QApplication::focusWidget(), check("Chk_Money"));
        EXPECT_EQ(from->shownDate(), c.fromDate);
        EXPECT_EQ(to->shownDate(), c.toDate);
        for (const char* box : {"txt_money1", "Txt_Money2", "Txt_Code1", "Txt_Code2"})
            EXPECT_EQ(edit(box)->text(), "") << box;
        EXPECT_FALSE(check("Chk_Money")->isSet());
        msgs.clear();
        query();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
        EXPECT_EQ(serials(), rows(c.expected));
    }
}

// The start of a bank typed and Down picks the first bank that begins with it, and the query takes that
// bank; a further Down moves on from there, and a text no bank begins with stays as typed.
TEST_F(ChequeFilters, DownAfterTypingPicksTheFirstBankThatBeginsWithIt) {
    auto* bank = combo("Cmb_Bank");
    check("Chk_Bank")->setSet(true);
    const struct {
        const char* typed;
        int downs;
        QString picked; // empty: the text typed stays
        std::initializer_list<int> expected;
    } cases[] = {
        {"中国", 1, ICBC, {1, 2}}, {"中国建", 1, CCB, {3, 4}}, {"中国建", 2, ABC, {5, 6}}, {"丙", 1, {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.downs));
        bank->pick(2);
        bank->setFocus();
        bank->lineEdit()->selectAll();
        typeKeys(bank->lineEdit(), QString::fromUtf8(c.typed));
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(bank, Qt::Key_Down);
        EXPECT_EQ(bank->text(), c.picked.isEmpty() ? QString::fromUtf8(c.typed) : c.picked);
        query();
        EXPECT_EQ(serials(), rows(c.expected));
    }
}

// A date that is no calendar date, typed or pasted, is refused with a message: typed, the picker keeps what
// was typed and holds no date, pasted it keeps its date, and it keeps the focus for the date to be typed
// again. A date pasted as it is written, the blanks around it and its line end aside, and a year of two
// digits are the query's dates.
TEST_F(ChequeFilters, ADateThatIsNoDateIsRefusedAndAPastedOneTaken) {
    const auto type = [](const char* keys) {
        for (const char* k = keys; *k; ++k)
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
    };
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const QStringList refused{QStringLiteral("日期不对，请按 2026-11-05 的格式重输！")};
    auto* from = get<ui::DatePicker>("DTPicker1");
    auto* to = get<ui::DatePicker>("DTPicker2");
    from->setDate({2012, 1, 1});
    to->setDate({2012, 12, 31});
    check("Chk_Date")->setSet(true);
    check("Chk_Date")->setFocus();
    tab();
    type("2012-2-30");
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("日期不对，2012年2月没有30日，请重输！")});
    EXPECT_EQ(msgs.shown.value(0).caption, MessageTitle);
    EXPECT_EQ(QApplication::focusWidget(), from);
    EXPECT_EQ(from->text(), QStringLiteral("2012-02-30"));
    EXPECT_FALSE(from->shownDate().isValid());
    msgs.clear();
    // The day got wrong is selected; the date is typed again whole over it all.
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    type("12-2-3");
    tab();
    ASSERT_EQ(QApplication::focusWidget(), to);
    pasteOver(to, QStringLiteral("2012-02-15\t甲方公司"));
    afterEvents();
    EXPECT_EQ(msgs.texts(), refused);
    EXPECT_EQ(QApplication::focusWidget(), to);
    EXPECT_EQ(to->shownDate(), QDate(2012, 12, 31));
    msgs.clear();
    pasteOver(to, QStringLiteral(" 2012/02/15 \r\n"));
    afterEvents();
    tab();
    EXPECT_EQ(QApplication::focusWidget(), check("Chk_Money"));
    EXPECT_EQ(from->shownDate(), QDate(2012, 2, 3));
    EXPECT_EQ(to->shownDate(), QDate(2012, 2, 15));
    query();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(serials(), rows({3, 4}));
}

// With an input method a date is typed the Chinese way in the query's pickers too, 年, 月 and 日 parting its
// parts; a month retyped that lacks the day shown is refused, never mended unseen. The click on 开始查询
// leaves the picker: the query reads the date it shows, or says why before it reads anything, once.
TEST_F(ChequeFilters, APickerTakesADateTypedTheChineseWayAndNeverMendsTheDay) {
    FakeInputMethod ime;
    const auto type = [](const char* keys) {
        for (const char* k = keys; *k; ++k)
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
    };
    auto* from = get<ui::DatePicker>("DTPicker1");
    auto* to = get<ui::DatePicker>("DTPicker2");
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get())); // the input method gives only to the active window
    check("Chk_Date")->setSet(true);
    from->setDate({2025, 1, 1});
    to->setDate({2012, 12, 31});
    from->setFocus(Qt::TabFocusReason);
    type("2012");
    ime.choose(QStringLiteral("年"));
    type("2");
    ime.choose(QStringLiteral("月"));
    type("3");
    ime.choose(QStringLiteral("日"));
    QTest::mouseClick(get<QPushButton>("CmdQuery"), Qt::LeftButton);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(from->shownDate(), QDate(2012, 2, 3));
    EXPECT_EQ(serials(), rows({3, 4, 5}));

    // 2 typed over the month of 2012-12-31 made 2012-02-29 unseen: now it shows 2012-02-31, no date.
    to->setFocus(Qt::TabFocusReason);
    QTest::keyClick(to, Qt::Key_Right);
    type("2");
    QTest::mouseClick(get<QPushButton>("CmdQuery"), Qt::LeftButton);
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("日期不对，2012年2月没有31日，请重输！")});
    EXPECT_EQ(to->text(), QStringLiteral("2012-02-31"));
    EXPECT_FALSE(to->shownDate().isValid());
    EXPECT_EQ(QApplication::focusWidget(), to);
    EXPECT_EQ(serials(), rows({3, 4, 5})); // the query read nothing
    QApplication::processEvents();
    EXPECT_EQ(msgs.shown.size(), 1);
}

// "1.5" and "2" pasted on two lines into an amount bound were 1.52, and over two cheques of 1.50 and 1.51
// the query listed 0 records and 0.00. Every box of the query takes a paste only as one item, as a voucher's
// box of its kind does, whatever separator parts the two: an amount bound refuses what is no amount in its
// own words, a number or a list with the message of one item, and the box keeps what it held.
TEST_F(QueryFixture, EveryBoxTakesAPasteOnlyAsOneItem) {
    addCheque(ICBC, "1", "20120201", "1.50", "admin");
    addCheque(ICBC, "2", "20120201", "1.51", "admin");
    open();
    const QString notAmount = QStringLiteral("金额应是数据，请重输！");
    const QString notOne = QStringLiteral("粘贴的内容不止一行或一格，没有粘贴。");
    const struct {
        const char* box;
        QString message;
    } boxes[] = {{"txt_money1", notAmount}, {"Txt_Money2", notAmount}, {"Txt_Code1", notOne},
                 {"Txt_Code2", notOne},     {"Cmb_Bank", notOne},      {"Cmb_Operator", notOne},
                 {"Cmb_BillName", notOne}};
    const QStringList pasted{QStringLiteral("1.5\n2"), QStringLiteral("1.5\t2"), QStringLiteral("1.5\v2"),
                             QStringLiteral("1.5") + QChar(0x1e) + QStringLiteral("2"),
                             QStringLiteral("1.5") + QChar(0) + QStringLiteral("2")};
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    FakeInputMethod ime;
    for (const auto& b : boxes)
        for (const QString& p : pasted)
            for (const bool committed : {false, true}) {
                SCOPED_TRACE(std::string(b.box) + " " + p.toStdString() + (committed ? " committed" : ""));
                QWidget* box = get<QWidget>(b.box);
                box->setFocus();
                pasteOver(box, QStringLiteral("1"));
                msgs.clear();
                giveOver(box, p, committed ? &ime : nullptr);
                EXPECT_EQ(shownText(box), QStringLiteral("1"));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{b.message});
                EXPECT_TRUE(box == QApplication::focusWidget() ||
                            box->isAncestorOf(QApplication::focusWidget()));
            }
    // A spreadsheet's cells, each with its line end, are the bounds.
    combo("Cmb_BillName")->setText(QStringLiteral("支票"));
    pasteOver(edit("txt_money1"), QStringLiteral("1.5\r\n"));
    pasteOver(edit("Txt_Money2"), QStringLiteral("1.51\r\n"));
    check("Chk_Money")->setSet(true);
    msgs.clear();
    query();
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.last().toStdString();
    EXPECT_EQ(records(), "2");
    EXPECT_EQ(sum(), "3.01");
}

// The amount bounds are amount boxes as a voucher's: "1e3", "+5" and "-0" were taken pasted and refused
// typed; now what is no figures is refused however it comes, and the full-width figures are the half-width
// ones. The other boxes take out what prints nothing, typed, pasted or committed, as a voucher's boxes do.
TEST_F(QueryFixture, TheBoundsTakeFiguresAndNoBoxKeepsWhatPrintsNothing) {
    addCheque(ICBC, "1", "20120201", "1.50", "admin");
    addCheque(ICBC, "2", "20120201", "12.50", "admin");
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    FakeInputMethod ime;
    const auto give = [&](QWidget* box, const QString& text, bool committed) {
        box->setFocus();
        pasteOver(box, QStringLiteral("1"));
        msgs.clear();
        giveOver(box, text, committed ? &ime : nullptr);
    };
    for (const char* bound : {"txt_money1", "Txt_Money2"})
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(std::string(bound) + (committed ? " committed" : " pasted"));
            for (const QString& refused :
                 {QStringLiteral("1e3"), QStringLiteral("+5"), QStringLiteral("-0")}) {
                give(edit(bound), refused, committed);
                EXPECT_EQ(edit(bound)->text(), QStringLiteral("1"));
                afterEvents();
                EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("金额应是数据，请重输！")});
            }
            for (const QString& wide : {QStringLiteral("１２．５"), QStringLiteral("12。5")}) {
                give(edit(bound), wide, committed);
                EXPECT_EQ(edit(bound)->text(), QStringLiteral("12.5"));
                afterEvents();
                EXPECT_TRUE(msgs.shown.isEmpty());
            }
        }
    check("Chk_Money")->setSet(true);
    query();
    EXPECT_EQ(records(), "1");
    EXPECT_EQ(sum(), "12.50");

    check("Chk_Money")->setSet(false);
    const QString unseen = QString(QChar(0xAD)) + QChar(0x3164) + QString::fromUcs4(U"\U000E0041");
    for (const char* box : {"Txt_Code1", "Cmb_Bank"})
        for (const bool committed : {false, true}) {
            SCOPED_TRACE(std::string(box) + (committed ? " committed" : " pasted"));
            QWidget* w = get<QWidget>(box);
            give(w, QStringLiteral("中国") + unseen + QStringLiteral("工商银行"), committed);
            EXPECT_EQ(shownText(w), QStringLiteral("中国工商银行"));
            w->setFocus();
            emptyByKeys(w);
            typeKeys(w, QStringLiteral("中国") + unseen + QStringLiteral("工商银行"));
            EXPECT_EQ(shownText(w), QStringLiteral("中国工商银行"));
        }
}

// Column 0 is a fixed column: drawn as the header is, it stays where it is while the other columns
// scroll sideways beneath it, and a click on it chooses its row.
TEST_F(ChequeFilters, TheFirstColumnIsFixed) {
    query();
    auto* view = get<QTableView>("MSFlexGrid_Result");
    QApplication::processEvents();
    const QRect fixed(0, 0, view->frameWidth() + view->columnWidth(0),
                      view->viewport()->geometry().bottom() + 1);
    const QRect beside(fixed.right() + 1, 0, view->columnWidth(1), fixed.height());
    const QImage before = view->grab().toImage();
    QScrollBar* sideways = view->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    const QImage after = view->grab().toImage();
    EXPECT_EQ(before.copy(fixed), after.copy(fixed));
    EXPECT_NE(before.copy(beside), after.copy(beside));
    // Its cells have the header's ground, not the rows'.
    const int row3 = view->viewport()->y() + view->rowViewportPosition(2) + view->rowHeight(2) / 2;
    EXPECT_NE(after.pixelColor(view->frameWidth() + 2, row3), view->palette().color(QPalette::Base));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(5, view->rowViewportPosition(2) + view->rowHeight(2) / 2));
    EXPECT_EQ(sideways->value(), sideways->maximum());
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_DeleteSingle");
    EXPECT_EQ(msgs.texts(), QStringList{"是否删除  中国建设银行  这条记录？"});
}

// The grid looks as the style draws its cells and its scroll bars, pixel for pixel, though it keeps what it
// drew of them and draws the upright bar a band at a time: texts that fit and texts it cuts short, Chinese
// and Latin, empty cells, the chosen row, the cell with the focus, the rows and columns scrolled, the
// window in front or behind another.
TEST_F(QueryFixture, GridLooksAsTheStyleDrawsIt) {
    const QString texts[] = {QStringLiteral("中国工商银行股份有限公司北京分行营业部"),
                             QStringLiteral("6222000000001517"),
                             QStringLiteral("Acme Trading Co"),
                             QStringLiteral("甲方公司"),
                             QStringLiteral("  blank before and after  "),
                             QStringLiteral("W"),
                             QString()};
    for (int i = 0; i < 40; ++i) {
        const QString t = texts[i % std::size(texts)];
        prog.exec(QStringLiteral(
                      "insert into checkinfo (开户银行, 支票类型, 出票人帐号, 号码, 附加信息, 日期, "
                      "票面收款人, 金额, 用途, 操作员) values (?, ?, ?, ?, ?, '20120201', ?, ?, ?, 'admin')"),
                  {t, texts[(i + 1) % std::size(texts)], texts[(i + 2) % std::size(texts)],
                   QString::number(i * 977), t + t, texts[(i + 3) % std::size(texts)],
                   QString::number(i * 1234.5, 'f', 2), texts[(i + 4) % std::size(texts)]});
    }
    open();
    query();
    auto* view = get<QTableView>("MSFlexGrid_Result");
    QAbstractItemDelegate* own = view->itemDelegate();
    ASSERT_TRUE(qobject_cast<ui::PlainTextCells*>(own));
    QScrollBar* bar = view->verticalScrollBar();
    QStyle* kept = bar->style();
    ASSERT_NE(kept, QApplication::style());
    ASSERT_EQ(view->horizontalScrollBar()->style(), kept);
    QStyledItemDelegate styled;
    // The heading of the fixed first column (开户银行), as it is drawn over the rows at the top.
    const QRect heading(view->frameWidth(), view->frameWidth(), view->columnWidth(0),
                        view->viewport()->y() - view->frameWidth());
    QImage listedHeading;
    const auto shots = [view] {
        QApplication::processEvents();
        QList<QImage> taken{view->grab().toImage()};
        for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage drawn(view->size(), f);
            view->render(&drawn);
            taken << drawn;
        }
        return taken;
    };
    const auto compare = [&](const char* state) {
        SCOPED_TRACE(state);
        const QList<QImage> first = shots(), again = shots();
        view->setItemDelegate(&styled);
        bar->setStyle(nullptr);
        view->horizontalScrollBar()->setStyle(nullptr);
        const QList<QImage> byStyle = shots();
        view->setItemDelegate(own);
        bar->setStyle(kept);
        view->horizontalScrollBar()->setStyle(kept);
        for (qsizetype i = 0; i < byStyle.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(first[i], byStyle[i]);
            EXPECT_EQ(again[i], byStyle[i]);
        }
        // Whatever scrolled beneath it, the heading stays the heading (it once showed the row that
        // stood half above the rows' top at the end of the list).
        if (!view->isActiveWindow())
            return;
        if (listedHeading.isNull())
            listedHeading = first[0].copy(heading);
        EXPECT_EQ(first[0].copy(heading), listedHeading);
    };
    compare("listed");
    clickRow(3, 2);
    compare("a row chosen, a cell with the focus");
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2 + 7);
    bar->setValue(bar->maximum() / 2);
    compare("scrolled down and sideways");
    bar->setValue(bar->maximum());
    compare("scrolled to the end");
    view->setColumnWidth(4, tw(1200) + 23);
    compare("a wider column");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    compare("behind another window");
}
