/*
 * Tests a letter shared by two banks, 农村信用合作社 and 江苏兴化农村合作银行, whose layouts lie in one table,
 * proxy_gd_xy, under the bank's name. open() passes the member bank on to the window through
 * pub(), so a test chooses the bank first and opens afterwards. Edits, switches and restores are
 * checked for the open bank and also for the other one, whose rows must not move. Printing is
 * followed to two ends: the recorded page, with places worked out from the row, and the ProxyInfo
 * row written with it.
 */
#include "ExpectedProxyPage.h"
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowPlacement.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/entrustment/FrmProxy_gn.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;

// The rural credit banks' entrustment letter over a temporary database, on the rows of the bank that
// opened it.
class ProxyGnTest : public VoucherWindowTest<FrmProxy_gn> {
  protected:
    QString bank = u("农村信用合作社");

    // CurrentBank is not set here but in open(), because it depends on the test's choice of bank.
    void SetUp() override {
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    // The bank must be in pub() before the window is built, since the constructor gets no argument
    // that names it.
    void open() {
        pub().CurrentBank = bank;
        w = std::make_unique<FrmProxy_gn>();
    }
    void setText(const char* name, const QString& t) { w->setTextOf(u(name), t); }
    // Takes the key as an argument so that a test can also prepare or inspect the rows of the bank
    // that is not open.
    LayoutRows rows(const QString& key) { return {tp, u("proxy_gd_xy"), u("开户银行"), key}; }
    LayoutRows rows() { return rows(bank); }
    double number(const QString& column, const QString& type) { return rows().number(column, type); }
    void setColumn(const QString& column, const QVariant& v, const QString& type) {
        rows().set(column, v, type);
    }

    // Types a complete letter. The remitter's name and city are one character longer than their
    // lines, so the page tests cover wrapped text as well.
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2024, 3, 5));
        for (const char* t : {"Check1", "Chk_Urgency"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("泰州某某机械制造有限公司财务结算中心甲乙丙")); // 21, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("3210-01"));
        setText("Txt_Province", u("江苏"));
        setText("Txt_City", u("泰州市高港区口岸镇")); // 9, 8 a line
        setText("Txt_RemitterBank", u("兴化农村合作银行"));
        combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_ProvinceIn", u("浙江"));
        setText("Txt_CityIn", u("杭州"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_CheckCode", u("No.12"));
        setText("Txt_Money", u("123.4"));
        setText("Txt_Psd", u("5678"));
        combo("Cmb_Purpose")->setText(u("货款"));
    }
};

TEST_F(ProxyGnTest, OpensOnTheRowsOfTheBankThatOpenedIt) {
    // The two banks are given different types and sizes. A window that ignored its key would show
    // the same type and the same 10 points for both.
    rows(u("江苏兴化农村合作银行")).markOnly(LaserVerticalRight);
    rows(u("江苏兴化农村合作银行")).set(u("汇出地点_市字体大小"), 12, LaserVerticalRight);
    for (const QString& b : {u("农村信用合作社"), u("江苏兴化农村合作银行")}) {
        SCOPED_TRACE(b.toStdString());
        bank = b;
        open();
        EXPECT_TRUE(msgs.shown.isEmpty());
        EXPECT_EQ(w->windowTitle(), u("业务委托书"));
        EXPECT_EQ(text("Lbl_bank"), b);
        const bool xinghua = b == u("江苏兴化农村合作银行");
        EXPECT_EQ(combo("Com_Printer")->currentText(), xinghua ? LaserVerticalRight : DotHorizontalLeft);
        EXPECT_EQ(find<QWidget>("Txt_City")->font().pointSizeF(), xinghua ? 12 : 10);
        EXPECT_TRUE(tick("ChK_Lower")->isSet());
        auto* list = combo("Cmb_Position");
        // Order matters as well as number: three texts are checked at fixed positions, so an item
        // inserted or moved before them is noticed.
        ASSERT_EQ(list->count(), 26);
        EXPECT_EQ(list->itemText(5), u("现金"));
        EXPECT_EQ(list->itemText(14), u("汇出地点_省"));
        EXPECT_EQ(list->itemText(25), u("支付密码"));
        w.reset();
    }
    // Six types for each of two banks. Opening a letter reads rows and must not add any.
    EXPECT_EQ(tp.count(u("proxy_gd_xy")), 12);
}

TEST_F(ProxyGnTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    // Just the one bank loses its mark. The other still has a row in use, and the window must not
    // fall back on it.
    tp.exec(u("UPDATE proxy_gd_xy SET 状态 = '0' WHERE 开户银行 = '江苏兴化农村合作银行'"));
    bank = u("江苏兴化农村合作银行");
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过业务委托书"));
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
}

// The typed amount in capitals: without a point no 零 stands between 万 and a 仟 digit; the written-amount
// rules mend a bare 0, a 亿 amount with an empty 万 group and zero decimals.
TEST_F(ProxyGnTest, AmountInCapitals) {
    open();
    // The point makes a difference: 101000 reads 壹拾万壹仟元整, but 101000.00 reads 壹拾万零壹仟元整. An empty 万
    // group drops out and leaves one 零, so 100001000 is 壹亿零壹仟元整. Before decimals 零 depends on the
    // units digit: 10.5 takes it, 5.50 does not.
    const char* cases[][2] = {
        {"0", "零元整"},
        {"105", "壹佰零伍元整"},
        {"1000", "壹仟元整"},
        {"10005", "壹万零伍元整"},
        {"100100", "壹拾万零壹佰元整"},
        {"101000", "壹拾万壹仟元整"},
        {"1001000", "壹佰万壹仟元整"},
        {"10001000", "壹仟万壹仟元整"},
        {"100000000", "壹亿元整"},
        {"100001000", "壹亿零壹仟元整"},
        {"900000009", "玖亿零玖元整"},
        {"102030405", "壹亿零贰佰零叁万零肆佰零伍元整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"1.5", "壹元伍角整"},
        {"10.5", "壹拾元零伍角整"},
        {"0.5", "零伍角整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"10.05", "壹拾元零伍分"},
        {"0.25", "零贰角伍分"},
        {"0.05", "零伍分"},
        {"5.50", "伍元伍角整"},
        {"12.00", "壹拾贰元整"},
        {"60000.00", "陆万元整"},
        {"1001000.5", "壹佰万零壹仟元零伍角整"},
        {"101000.00", "壹拾万零壹仟元整"},
        {"12.", "壹拾贰元整"},
    };
    for (const auto& c : cases) {
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    // None of the amounts above may bring up a message, including "12." with nothing after its
    // point.
    EXPECT_TRUE(msgs.shown.isEmpty());
    setText("Txt_Money", u("12"));
    setText("Txt_Money", u("12a"));
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("金额应是数据，请重输！"));
    EXPECT_EQ(text("Txt_Money"), QString());
}

// A name of either side fills account, bank, province and city, and so does the remitter's account; the
// payee's account fills its bank alone: 汇入地点 stays as the name's pick left it, or as she typed it
// over, and the page and the history row keep that place.
TEST_F(ProxyGnTest, PartyPicksFillBankAndPlaceButThePayeesAccountFillsItsBankAlone) {
    // One name has three rows, the middle one without an account. Banks and places differ in all
    // three, so each filled box tells which row it came from.
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES "
              "('甲', 'A', '甲行', '江苏', '泰州'), ('甲', '', '空行', '浙江', '杭州'), "
              "('甲', 'B', '乙行', '安徽', '合肥')"));
    open();
    combo("Cmb_RemitterFullName")->pick(u("甲"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), u("A"));
    EXPECT_EQ(text("Txt_RemitterBank") + text("Txt_Province") + text("Txt_City"), u("甲行江苏泰州"));
    // Two and not three: the row without an account is not offered in the list.
    EXPECT_EQ(combo("Cmb_RemitterAccount")->count(), 2);
    combo("Cmb_RemitterAccount")->pick(u("B"));
    // On the remitter's side the account brings its bank and place together, 乙行 with 安徽 and 合肥.
    EXPECT_EQ(text("Txt_RemitterBank") + text("Txt_Province") + text("Txt_City"), u("乙行安徽合肥"));

    combo("Cmb_CheckTakerFullName")->pick(u("甲"));
    EXPECT_EQ(text("Txt_CheckTakerBank") + text("Txt_ProvinceIn") + text("Txt_CityIn"), u("甲行江苏泰州"));
    combo("Cmb_CheckTakerAccount")->pick(u("B"));
    EXPECT_EQ(text("Lbl_PayeeAccount"), u("B"));
    // On the payee's side the same pick changes 甲行 to 乙行 and leaves 江苏泰州, although row B has 安徽合肥.
    EXPECT_EQ(text("Txt_CheckTakerBank") + text("Txt_ProvinceIn") + text("Txt_CityIn"), u("乙行江苏泰州"));
    setText("Txt_ProvinceIn", u("上海"));
    setText("Txt_CityIn", u("浦东"));
    // The place has been typed over by now. Going back to account A must not bring back 江苏泰州 from
    // its row.
    combo("Cmb_CheckTakerAccount")->pick(u("A"));
    EXPECT_EQ(text("Txt_CheckTakerBank") + text("Txt_ProvinceIn") + text("Txt_CityIn"), u("甲行上海浦东"));
    EXPECT_EQ(text("Txt_RemitterBank"), u("乙行"));

    setText("Txt_Money", u("12"));
    ASSERT_TRUE(w->printVoucher());
    EXPECT_TRUE(printer.find(u("上海")));
    EXPECT_TRUE(printer.find(u("浦东")));
    // Province and city are joined without a separator in 汇入地点, and the typed place is what gets
    // stored.
    EXPECT_EQ(tp.scalar(u("SELECT 汇入地点 || '|' || 汇入行名称 FROM ProxyInfo")), u("上海浦东|甲行"));
}

// A restore writes the set of the open row's type, the same set for both banks; each bank's rows are
// its own.
TEST_F(ProxyGnTest, RestoresTheSameSetsForBothBanksAndKeepsTheirRowsApart) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{DotHorizontalLeft, "人民币小写间距", 4.7},    {DotHorizontalLeft, "汇票与左", 124},
                 {DotHorizontalLeft, "收款人全称与上", 49.5},   {LaserVerticalCentre, "日期与上", 185.5},
                 {LaserVerticalCentre, "汇票与上", 173},        {LaserVerticalLeft, "日期与上", 145.5},
                 {LaserVerticalLeft, "附加信息及用途与上", 66}, {LaserVerticalLeft, "汇出地点_市每行字数", 8},
                 {InkjetVerticalRight, "人民币小写与左", 114}};
    for (const QString& b : {u("农村信用合作社"), u("江苏兴化农村合作银行")})
        for (const auto& c : cases) {
            SCOPED_TRACE(b.toStdString() + " " + c.type.toStdString() + " " + c.column);
            bank = b;
            const QString other = b == u("农村信用合作社") ? u("江苏兴化农村合作银行") : u("农村信用合作社");
            // Three values are planted before opening: 1 in the column to be restored, -3 in the
            // overall offset, and 2 in the same column of the other bank. After the restore they
            // tell apart a value written, an offset reset and a row left alone.
            rows().markOnly(c.type);
            setColumn(u(c.column), 1, c.type);
            setColumn(u("整体与上"), -3, c.type);
            rows(other).set(u(c.column), 2, c.type);
            open();
            msgs.clear();
            click("Cmd_Hui");
            ASSERT_EQ(msgs.shown.size(), 1);
            EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
            EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value);
            // The default set also takes the overall offset back to 0, so an adjustment of the
            // whole letter is lost with a restore.
            EXPECT_DOUBLE_EQ(number(u("整体与上"), c.type), 0);
            EXPECT_EQ(rows().markedType(), c.type);
            EXPECT_DOUBLE_EQ(rows(other).number(u(c.column), c.type), 2);
            w.reset();
        }
}

// A switch and an edit from the Xinghua letter leave the rows of 农村信用合作社 as they were.
TEST_F(ProxyGnTest, SwitchesAndEditsStayWithTheirBank) {
    // Packs type, state, offset and date top of the other bank's rows into one string, taken
    // before and after. A changed mark or an edit gone astray would make the two differ.
    const auto snapshot = [&] {
        return tp.scalar(
            u("SELECT group_concat(打印机类型 || 状态 || 整体与左 || 日期与上, ';') FROM proxy_gd_xy "
              "WHERE 开户银行 = '农村信用合作社'"));
    };
    const QString before = snapshot();
    bank = u("江苏兴化农村合作银行");
    open();
    // The switch asks first, and Ok lets it through. Without it the edits below would not be sure
    // to land in the inkjet row.
    msgs.defaultAnswer = ui::Answer::Ok;
    combo("Com_Printer")->pick(InkjetVerticalRight);
    EXPECT_EQ(rows().markedType(), InkjetVerticalRight);
    combo("Cmb_Position")->pick(u("日"));
    find<QLineEdit>("Txt_up")->setText(u("200"));
    combo("Cmb_Position")->pick(u("汇入地点_市"));
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("字体大小:"));
    find<QLineEdit>("Txt_Zs")->setText(u("6"));
    // 日 edits the shared 日期与上, and the value is looked up under the type just switched to, not the
    // one the window opened on.
    EXPECT_DOUBLE_EQ(number(u("日期与上"), InkjetVerticalRight), 200);
    EXPECT_DOUBLE_EQ(number(u("汇入地点_市每行字数"), InkjetVerticalRight), 6);
    EXPECT_EQ(snapshot(), before);
}

// The worked places of the amount, at 300 pixels an inch (10 a layout unit): 人民币小写与左 100, 整体与左 2,
// 人民币小写间距 5; upright the cells run left from 102, upside down right from 98.
TEST_F(ProxyGnTest, AmountCellsAndTicksAtTheWorkedPlaces) {
    printEvenOverOthers(msgs); // the city of nine characters runs into the province at every size
    for (const QString& type : {LaserVerticalRight, DotVerticalLeft}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        rows().markOnly(type);
        setColumn(u("人民币小写与左"), 100, type);
        setColumn(u("整体与左"), 2, type);
        setColumn(u("人民币小写间距"), 5, type);
        setColumn(u("现金与左"), 100, type);
        open();
        fill();
        // Cancelling the question does not undo the print: printVoucher() still returns true and
        // the page is there to examine.
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        const auto& texts = printer.lastJob().texts;
        int mark = 0;
        // The mark is printed right after the figures, so it serves to find them: the five texts
        // before it are the cells.
        while (mark < texts.size() && texts[mark].text != u("￥"))
            ++mark;
        ASSERT_GE(mark, 5);
        QStringList cells;
        QList<int> xs;
        for (int i = mark - 5; i <= mark; ++i) {
            cells << texts[i].text;
            xs << texts[i].x;
        }
        // 123.4 is 12340 分, printed from the smallest place upwards, so the page has 0, 4, 3, 2, 1
        // and then the mark.
        EXPECT_EQ(cells, (QStringList{u("0"), u("4"), u("3"), u("2"), u("1"), u("￥")}));
        // Upright the first cell is at 100 + 2 = 102 units, 1020 pixels, and four steps of 50 lead
        // to 820. Upside down the offset is subtracted, so it is 98 units, 980 pixels, and the
        // steps lead up to 1180. The mark lies 56 pixels further on in either case.
        const QList<int> places = rotated ? QList<int>{980, 1030, 1080, 1130, 1180, 1236}
                                          : QList<int>{1020, 970, 920, 870, 820, 764};
        EXPECT_EQ(xs, places);
        // 现金与左 is also 100, so the tick lands on the x of the first cell: the offset is applied to
        // ticks and figures in the same way.
        EXPECT_EQ(printer.find(u("√"))->x, rotated ? 980 : 1020);
        w.reset();
    }
}

// Every item at the row's places; upside down the overall offset is taken away from every item.
TEST_F(ProxyGnTest, PrintsEveryItemAtTheRowsPlacesOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOverOthers(msgs); // the city of nine characters runs into the province at every size
    for (const QString& type : {DotHorizontalLeft, LaserVerticalLeft, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = !isUprightFeed(type);
        rows().markOnly(type);
        // Left and top get different offsets, so an exchange of the two or a wrong sign upside
        // down moves the items away from their expected places.
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        open();
        fill();
        tick("ChK_Lower")->setSet(false); // the date prints as the boxes show it
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, rotated, true);
        // Upside down the year in capitals runs into the month and prints smaller.
        e.text(u("贰零贰肆"), e.at(u("年与左"), u("日期与上")));
        e.text(u("零叁"), e.at(u("月与左"), u("日期与上")));
        e.text(u("零伍"), e.at(u("日与左"), u("日期与上")));
        e.plain("现金", u("√"));
        e.plain("其他", u("√"));
        e.wrapped("汇款人全称", u("泰州某某机械制造有限公司财务结算中心甲乙"), u("丙"));
        e.plain("汇款人帐号或地址", u("3210-01"));
        e.plain("汇出地点_省", u("江苏"));
        // The line holds eight characters, so 泰州市高港区口岸 fills it and 镇 alone goes to the second.
        e.wrapped("汇出地点_市", u("泰州市高港区口岸"), u("镇"));
        e.wrapped("汇出行名称", u("兴化农村合作银行"), {});
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号或地址", u("33001234"));
        e.plain("汇入地点_省", u("浙江"));
        e.wrapped("汇入地点_市", u("杭州"), {});
        e.wrapped("汇入行名称", u("建行西湖支行"), {});
        e.wrapped("人民币大写", u("壹佰贰拾叁元肆角整"), {}, 700);
        e.figures(u("12340"));
        e.plain("支付密码", u("5678"));
        e.plain("附加信息及用途", u("货款"));
        expectPage(printer, e.texts, rotated);
        w.reset();
    }
}

// Prints one full letter and compares the stored row column by column, then prints again without
// an amount. The ticks and boxes shape the page, whereas the row keeps the plain values.
TEST_F(ProxyGnTest, HistoryRowAfterThePage) {
    bank = u("江苏兴化农村合作银行");
    open();
    fill();
    tick("ChK_Lower")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    ASSERT_EQ(tp.count(u("ProxyInfo")), 1);
    const auto value = [&](const char* c) { return tp.scalar(u("SELECT \"%1\" FROM ProxyInfo").arg(u(c))); };
    EXPECT_EQ(value("开户银行"), u("江苏兴化农村合作银行"));
    EXPECT_EQ(value("号码"), u("No.12"));
    // Asked in SQL, because a fetched text might not tell a NULL from an empty string.
    EXPECT_EQ(tp.scalar(u("SELECT 类型 IS NULL FROM ProxyInfo")), u("1"));
    EXPECT_EQ(value("日期"), u("20240305")); // from the picker, whatever the boxes show
    EXPECT_EQ(value("汇款人全称"), u("泰州某某机械制造有限公司财务结算中心甲乙丙"));
    EXPECT_EQ(value("汇款人帐号"), u("3210-01"));
    // The place is stored whole, with the province in front. The break after eight characters
    // belongs to the page.
    EXPECT_EQ(value("汇出地点"), u("江苏泰州市高港区口岸镇"));
    EXPECT_EQ(value("汇出行名称"), u("兴化农村合作银行"));
    EXPECT_EQ(value("收款人全称"), u("杭州某某贸易有限公司"));
    EXPECT_EQ(value("收款人帐号"), u("33001234"));
    EXPECT_EQ(value("汇入地点"), u("浙江杭州"));
    EXPECT_EQ(value("汇入行名称"), u("建行西湖支行"));
    EXPECT_EQ(value("金额"), u("123.4"));
    EXPECT_EQ(value("支付密码"), QString()); // printed, never stored
    EXPECT_EQ(value("用途"), u("货款"));
    EXPECT_EQ(value("操作员"), u("admin"));
    setText("Txt_Money", QString());
    ASSERT_TRUE(w->printVoucher());
    // There are two rows by now, so the newest comes first by 序号. An empty amount is stored as 0
    // and not as an empty text.
    EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM ProxyInfo ORDER BY 序号 DESC")), u("0"));
}

// The tree's two nodes open the letter modal beside the picture pane, each with its own bank and rows.
TEST_F(ProxyGnTest, TreeNodesOpenTheLetterForTheirBanks) {
    // The second bank gets its own type in use, so the type seen in the window shows which bank's
    // rows it was opened on.
    rows(u("江苏兴化农村合作银行")).markOnly(LaserVerticalCentre);
    for (const auto& [key, opened] :
         {std::pair{"wz1926", "农村信用合作社"}, {"wz2026", "江苏兴化农村合作银行"}}) {
        SCOPED_TRACE(key);
        QString seenBank, seenType;
        QPoint seenPos;
        // Queued before the modal call, which would otherwise wait for a user. The lambda runs
        // inside the dialog's event loop, notes the values and closes the window, so
        // openNodeWindow() can return.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<FrmProxy_gn*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            seenBank = d->textOf(u("Lbl_bank"));
            seenType = d->textOf(u("Com_Printer"));
            seenPos = d->pos();
            d->close();
        });
        EXPECT_TRUE(openNodeWindow(u(key), 2520, 840, nullptr));
        EXPECT_EQ(seenBank, u(opened));
        EXPECT_EQ(seenType, QString(key) == u("wz2026") ? LaserVerticalCentre : DotHorizontalLeft);
        // Both nodes open at one place: 10 twips more than the 2520 passed in across, and 120 less
        // than the 840 down, converted to pixels.
        EXPECT_EQ(seenPos, QPoint(tw(2530), tw(720)));
    }
}
