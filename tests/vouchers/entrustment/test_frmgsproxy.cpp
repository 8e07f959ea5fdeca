/*
 * Tests the 中国工商银行 letter with its receipt, from the seeded gsProxy rows through the edit boxes to
 * the recorded page. The window reads the bank from pub() and its layout from the marked row, so
 * SetUp() and any row changes come before open(). For printing, fill() types one complete letter
 * and expected() rebuilds the same page from the same layout columns, and the two are compared
 * item by item. The receipt has no inputs for the parties, date or amount: its boxes copy the
 * letter's.
 */
#include "ExpectedProxyPage.h"
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/dates/DatePicker.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/entrustment/frmgsproxy.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;
using engine::LaserVerticalLeft;
using engine::LaserVerticalRight;

// The letter with its receipt over a temporary database, on the rows of 中国工商银行.
class GsProxyTest : public VoucherWindowTest<frmgsproxy> {
  protected:
    // Sets the shared state that a window reads when it is built. No window is created here, so a
    // test can still change rows before it calls open().
    void SetUp() override {
        pub().CurrentBank = u("中国工商银行");
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    void open() { w = std::make_unique<frmgsproxy>(); }
    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    // Builds a helper bound to this bank's key on each call. It holds no values between calls, so
    // a read after an edit goes to the table again.
    LayoutRows rows() { return {tp, u("gsProxy"), u("开户银行"), u("中国工商银行")}; }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const char* column, const QVariant& v, const QString& type) {
        rows().set(u(column), v, type);
    }
};

TEST_F(GsProxyTest, SeededRowsAreTheDefaultSets) {
    EXPECT_EQ(tp.count(u("gsProxy")), 6);
    // The horizontal dot-matrix row is in use from the start, which is why tests that just call
    // open() look for their edits under DotHorizontalLeft.
    EXPECT_EQ(rows().markedType(), DotHorizontalLeft);
    auto rs = pub().Conn->query(u("select * from gsProxy"), {}, nullptr);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fields().size(), 90); // key, type, state and 87 value columns
    // The dot-matrix upright set and the inkjet set are one set; the right-fed laser date lies 260 units
    // below the left-fed one, as every other top of that set.
    for (const QString& f : rs->fields()) {
        // The key, the type and the state are left out of the comparison: the type differs between
        // the two rows by definition.
        if (f != u("开户银行") && f != u("打印机类型") && f != u("状态")) {
            EXPECT_EQ(rows().text(f, DotVerticalLeft), rows().text(f, InkjetVerticalRight))
                << f.toStdString();
        }
    }
    // Samples from tops, lefts, spacing, size and line length, spread over the types, so a shifted
    // column or a swapped row in the seed would show.
    const struct {
        const char* column;
        QString type;
        double value;
    } cells[] = {{"日期与上", DotHorizontalLeft, 18.5},
                 {"日期与上", DotVerticalLeft, 19},
                 {"日期与上", LaserVerticalCentre, 148.5},
                 {"日期与上", LaserVerticalRight, 278.5},
                 {"人民币小写与左", LaserVerticalLeft, 313.6},
                 {"人民币小写间距", DotHorizontalLeft, 5.2},
                 {"委托人开户行名称与上", LaserVerticalCentre, 197},
                 {"备注与左", LaserVerticalRight, 290},
                 {"收款人全称每行字数", LaserVerticalCentre, 15},
                 {"人民币大写字体大小", DotVerticalLeft, 12}};
    for (const auto& c : cells)
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value) << c.column;
}

// Some list texts differ from the names of their columns, such as 加急签字 for 加急汇款签字与上. The test goes
// from the list to the column to pin down this mapping.
TEST_F(GsProxyTest, RenamedItemsAndTheSharedDateTop) {
    open();
    const struct {
        const char* item;
        const char* top;
    } cases[] = {{"转帐汇款", "结帐汇款与上"},
                 {"其它", "其他与上"},
                 {"加急签字", "加急汇款签字与上"},
                 {"日", "日期与上"},
                 {"回执_委托日期", "回执_委托日期与上"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        combo("Cmb_Position")->pick(u(c.item));
        // The stored value is compared before anything is typed, because after the edit box and
        // column would agree even if the wrong column had been loaded.
        EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), rows().text(u(c.top), DotHorizontalLeft));
        find<QLineEdit>("Txt_up")->setText(u("33.5"));
        EXPECT_DOUBLE_EQ(number(u(c.top), DotHorizontalLeft), 33.5);
    }
    // The three date parts share their top.
    combo("Cmb_Position")->pick(u("年"));
    // The 33.5 was typed for 日, yet it shows for 年, since both read 日期与上.
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("33.5"));
    // A font size for the remark resizes its box.
    combo("Cmb_Position")->pick(u("备注"));
    find<QLineEdit>("Txt_Between")->setText(u("14"));
    EXPECT_DOUBLE_EQ(number(u("备注字体大小"), DotHorizontalLeft), 14);
    EXPECT_DOUBLE_EQ(find<QWidget>("Txt_remark")->font().pointSizeF(), 14);
    EXPECT_EQ(combo("Cmb_Position")->count(), 32);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// With 状态 at '0' in all of the bank's rows there is no layout to work on, so the window reports it
// and disables the position list, the type list, printing and restoring.
TEST_F(GsProxyTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    tp.exec(u("UPDATE gsProxy SET 状态 = '0' WHERE 开户银行 = '中国工商银行'"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过业务委托书"));
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
}

// The letter shows the amount in capitals while the receipt repeats the typed text. The two come
// from one box and must also be emptied together.
TEST_F(GsProxyTest, AmountCapitalsAndTheReceiptCopy) {
    open();
    const struct {
        const char* typed;
        // 10005 is 1 万 and 0005: the run of zeros is read as a single 零, giving 壹万零伍元整.
        const char* capitals;
    } cases[] = {{"105", "壹佰零伍元整"}, {"10005", "壹万零伍元整"},   {"10.25", "壹拾元零贰角伍分"},
                 {"12.", "壹拾贰元整"},   {" 86.5", "捌拾陆元伍角整"}, {"0", "零元整"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setText("Txt_Money", u(c.typed));
        EXPECT_EQ(text("Lbl_Money"), u(c.capitals));
        EXPECT_EQ(text("Text5"), u(c.typed)); // as typed, blanks included
    }
    // A refused or emptied amount leaves nothing on the receipt that the letter does not show.
    setText("Txt_Money", u("12"));
    setText("Txt_Money", u("12a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("金额应是数据，请重输！"));
    EXPECT_EQ(text("Txt_Money"), QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("Text5"), QString());
    setText("Txt_Money", u("10.255"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Text5"), QString());
}

// Month and day are padded to two digits in the letter's boxes, 2 as 02. The receipt's date in
// Text6 is one string with hyphens.
TEST_F(GsProxyTest, ReceiptBoxesFollowTheListsAndThePicker) {
    open();
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 3));
    EXPECT_EQ(text("Lbl_Year"), u("2012"));
    EXPECT_EQ(text("Lbl_Month"), u("02"));
    EXPECT_EQ(text("Lbl_Day"), u("03"));
    EXPECT_EQ(text("Text6"), u("2012-02-03"));
    // The texts are typed and not picked, so the receipt must follow any change of the lists and
    // not just a choice from the table.
    combo("Cmb_RemitterFullName")->setText(u("甲方公司"));
    combo("Cmb_RemitterAccount")->setText(u("6222001"));
    combo("Cmb_CheckTakerFullName")->setText(u("乙方公司"));
    combo("Cmb_CheckTakerAccount")->setText(u("6222002"));
    EXPECT_EQ(text("Text1"), u("甲方公司"));
    EXPECT_EQ(text("Txt_RemitterFullName"), u("甲方公司"));
    EXPECT_EQ(text("Text2"), u("6222001"));
    EXPECT_EQ(text("Text3"), u("乙方公司"));
    EXPECT_EQ(text("Text4"), u("6222002"));
}

// Cmd_Payee saves the payee's side and Cmd_Taker the remitter's. Both write to the payee table,
// under the same 收款人 columns.
TEST_F(GsProxyTest, SavesWriteEachSidesColumns) {
    open();
    combo("Cmb_CheckTakerFullName")->setText(u("乙方公司"));
    combo("Cmb_CheckTakerAccount")->setText(u("6222002"));
    setText("Txt_CheckTakerBank", u("建行浦东支行"));
    setText("Txt_ProvinceIn", u("上海"));
    setText("Txt_CityIn", u("上海市"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    // A column name cannot be a bound parameter, so it is put into the statement in quotes, while
    // the party's name is bound.
    const auto value = [&](const char* column, const char* name) {
        return tp.scalar(u("SELECT \"%1\" FROM payee WHERE 收款人全称 = ?").arg(u(column)), {u(name)});
    };
    EXPECT_EQ(value("收款人帐号", "乙方公司"), u("6222002"));
    EXPECT_EQ(value("省", "乙方公司"), u("上海"));
    EXPECT_EQ(value("市", "乙方公司"), u("上海市"));

    // The remitter's boxes are still empty here. The refusal shows that this button does not look
    // at the payee's side, which is already filled.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("委托人全称不能为空，请重输！"));
    combo("Cmb_RemitterFullName")->setText(u("甲方公司"));
    combo("Cmb_RemitterAccount")->setText(u("6222001"));
    setText("Txt_RemitterBank", u("工行海淀支行"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(value("收款人开户银行", "甲方公司"), u("工行海淀支行"));
    // The remitter's side of this letter saves no province or city, so its row has NULL there and
    // not an empty string.
    EXPECT_EQ(tp.count(u("payee"), u("收款人全称 = ? AND 省 IS NULL AND 市 IS NULL"), {u("甲方公司")}), 1);
    // The name was saved from the remitter's side and is now offered from the payee's. As the
    // table is shared, it counts as already there.
    combo("Cmb_CheckTakerFullName")->setText(u("甲方公司"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
}

// Adds a complete letter and the page it should give. Several texts in fill() are longer than
// their line on purpose, and their second lines appear in expected(), so a change in one needs the
// matching change in the other.
class GsProxyPrintTest : public GsProxyTest {
  protected:
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
        for (const char* t : {"Check2", "Check7", "Chk_General"})
            tick(t)->setSet(true);
        tick("Chk_Date")->setSet(false); // the receipt's date prints all the same
        combo("Cmb_RemitterFullName")
            ->setText(u("北京某某科技有限公司财务部甲乙丙丁戊己庚辛")); // 21, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("6222000011112222"));
        setText("Txt_RemitterBank", u("工行海淀支行"));
        combo("Cmb_CheckTakerFullName")->setText(u("上海某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("31001234"));
        setText("Txt_CheckTakerBank", u("建行浦东支行"));
        setText("Txt_ProvinceIn", u("上海"));
        setText("Txt_CityIn", u("上海市浦东新区张江镇东")); // 11, 10 a line
        setText("Text7", u("张三"));
        setText("Txt_Money", u("86.5"));
        setText("Txt_Psd", u("8888-1234"));
        combo("Cmb_Purpose")->setText(u("货款"));
        setText("Txt_remark", u("合同号123合同号123合同号")); // 14, 12 a line
    }
    QList<ExpectedText> expected(const QString& type, bool rotated) {
        // The callback fetches every place from the row under test, so expectations follow the
        // stored numbers and nothing has to be worked out by hand for each type.
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, false);
        // The three ticks set in fill() print as √ at their own items: Check2 here, Check7 at 其他
        // and Chk_General at 普通.
        e.plain("结帐汇款", u("√"));
        e.plain("其他", u("√"));
        e.wrapped("委托人全称", u("北京某某科技有限公司财务部甲乙丙丁戊己庚"), u("辛"));
        e.wrapped("委托人帐号或地址", u("6222000011112222"), {});
        e.wrapped("委托人开户行名称", u("工行海淀支行"), {});
        e.wrapped("收款人全称", u("上海某某贸易有限公司"), {});
        e.wrapped("收款人帐号或地址", u("31001234"), {});
        e.wrapped("收款人开户行名称", u("建行浦东支行"), {});
        e.plain("普通", u("√"));
        e.plain("加急汇款签字", u("张三"));
        e.plain("开户银行_省", u("上海"));
        e.wrapped("开户银行_市", u("上海市浦东新区张江镇"), u("东"));
        e.wrapped("人民币大写", u("捌拾陆元伍角整"), {}, 700);
        // The figures carry neither point nor separator: 86.5 is printed down to the 分 as 8650,
        // one digit to a cell.
        e.figures(u("8650"));
        e.plain("支付密码", u("8888-1234"));
        e.plain("用途", u("货款"));
        e.wrapped("回执_委托人全称", u("北京某某科技有限公司财务部甲乙丙丁戊己庚"), u("辛"));
        e.wrapped("回执_委托人帐号", u("6222000011112222"), {});
        e.wrapped("回执_收款人全称", u("上海某某贸易有限公司"), {});
        e.wrapped("回执_收款人帐号", u("31001234"), {});
        // 合同号123 has six characters, so two of them fill the line of twelve and the third 合同号 goes
        // to the second line.
        e.wrapped("备注", u("合同号123合同号123"), u("合同号"));
        e.plain("回执_金额", u("86.5"));
        e.plain("回执_委托日期", u("2012-03-05"));
        return e.texts;
    }
};

TEST_F(GsProxyPrintTest, EveryFieldOnBothFeedsWithoutARecord) {
    // The laser row puts the letter below the landscape paper, and the others run the twenty-character
    // remitter past its edge: the page prints anyway, and nothing else is asked.
    printEvenOffPaper(msgs);
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalRight, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        // The two types fed the other way print the page turned, and both the expected places and
        // the comparison need to know it.
        const bool rotated = type == DotVerticalLeft || type == InkjetVerticalRight;
        rows().markOnly(type);
        // Offsets other than zero, and different for left and top, are needed to notice an item
        // that ignores them or mixes the two up.
        setColumn("整体与左", 5, type);
        setColumn("整体与上", 3, type);
        printer.jobs.clear();
        open();
        fill();
        // Messages from opening and filling are dropped, so the loop after printing sees just
        // those that printing brought up.
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        for (const auto& m : msgs.shown) // no record question
            EXPECT_TRUE(isOffPaperQuestion(m.text)) << m.text.toStdString();
        expectPage(printer, expected(type, rotated), rotated);
        w.reset();
    }
}

// 300 pixels an inch: 10 pixels a layout unit. Turned, the cells and the mark step the other way but
// follow the whole-letter offset as every other item does.
TEST_F(GsProxyPrintTest, AmountCellsFollowTheOverallOffsetOnBothFeeds) {
    printer.dpiX = printer.dpiY = 300;
    // With 人民币小写与左 150 and 整体与左 2 the first cell is at 152 units, or 1520 pixels. The spacing of 5
    // moves each further cell by 50, to the left upright and to the right turned, and the mark
    // stands 56 beyond the last cell. The height is 80 + 1 units, 810 pixels.
    const struct {
        QString type;
        int cells[4];
        int mark;
        int y;
    } cases[] = {{DotHorizontalLeft, {1520, 1470, 1420, 1370}, 1314, 810},
                 {DotVerticalLeft, {1520, 1570, 1620, 1670}, 1726, 810}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        rows().markOnly(c.type);
        setColumn("人民币小写与左", 150, c.type);
        setColumn("人民币小写与上", 80, c.type);
        setColumn("人民币小写间距", 5, c.type);
        setColumn("整体与左", 2, c.type);
        setColumn("整体与上", 1, c.type);
        open();
        for (const char* amount : {"12.5", "12"}) {
            printer.jobs.clear();
            setText("Txt_Money", u(amount));
            ASSERT_TRUE(w->printVoucher());
            const auto& texts = printer.lastJob().texts;
            qsizetype i = 0;
            // The first cell is found by its place and not its text, since a "0" could be printed
            // elsewhere too.
            while (i < texts.size() && !(texts[i].x == c.cells[0] && texts[i].y == c.y))
                ++i;
            // Four cells and the mark are read from i on. If the place was not found, i equals the
            // size and the test stops here instead of reading past the end.
            ASSERT_LE(i + 5, texts.size()) << amount;
            // Cells run from 分 upwards, so the digits come in reverse: 12.5 is 1250 分 and reads
            // 0521, and 12 is 1200 and reads 0021.
            const QString cells = u(amount) == u("12") ? u("0021") : u("0521");
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(texts[i + k].text, cells.mid(k, 1));
                EXPECT_EQ(texts[i + k].x, c.cells[k]);
                EXPECT_EQ(texts[i + k].y, c.y);
            }
            EXPECT_EQ(texts[i + 4].text, u("￥"));
            EXPECT_EQ(texts[i + 4].x, c.mark);
        }
        w.reset();
    }
}
