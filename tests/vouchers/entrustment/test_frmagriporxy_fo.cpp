/*
 * Drives the settlement application window through a real QApplication and checks its opening,
 * layout adjuster, restore button, printed page and stored record. Tests first shape the bank's
 * layout rows in the database, then call open(), type into the controls, and compare the fake
 * printer's last job or the ProxyInfo table with expected values. Expected places are computed
 * from the same rows the window prints from, so a test that changes a column changes both sides
 * together. The window reads the row in use when it opens, so marks and columns are set before
 * open(), and loops over printer types drop the window at the end of each pass.
 */
#include "AgriProxyFixture.h"
#include "ExpectedProxyPage.h"

#include "app/WindowPlacement.h"
#include "tests/support/TestSupport.h"
#include "vouchers/entrustment/FrmAgriPorxy_fo.h"

#include <QApplication>
#include <QTimer>

// The Foshan edition of the agricultural bank's settlement application, on its own proxy_fo rows.

using namespace engine;

class AgriProxyFoTest : public AgriWindowTest<FrmAgriPorxy_fo> {
  protected:
    // The table name handed to the base decides which rows the fixture's row helpers work on;
    // nothing else here ties the tests to proxy_fo.
    AgriProxyFoTest() : AgriWindowTest(u("proxy_fo")) {}
    void SetUp() override { AgriWindowTest::SetUp(); }

    // Gives distinct values to the fields that expected() lists, so a change here needs the same
    // change there. The long remitter is one character over its line limit, which forces a second
    // line.
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
        for (const char* t : {"Check2", "Check4", "Chk_General", "Chk_Urgency"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("佛山某某五金制品有限公司财务部甲乙丙丁戊己")); // 21 characters, 20 a line
        combo("Cmb_RemitterAccount")->setText(u("44-123456789"));
        setText("Txt_RemitterBank", u("农行南海支行"));
        combo("Cmb_CheckTakerFullName")->setText(u("杭州某某贸易有限公司"));
        combo("Cmb_CheckTakerAccount")->setText(u("33001234"));
        setText("Txt_CheckTakerBank", u("建行西湖支行"));
        setText("Txt_Money", u("1234.5"));
        setText("Txt_Psd", u("8888-1234"));
        combo("Cmb_Purpose")->setText(u("货款"));
    }
    // Every text of the filled application, in print order, at the places the row of `type` gives;
    // upside down the whole-voucher offset is taken away from every item.
    QList<ExpectedText> expected(const QString& type) {
        // The callback looks up each column in the row of the printer type under test, so one list
        // of items serves both feeds. The second argument is true for types that feed upside down.
        ExpectedProxyPage e([&](const QString& c) { return number(c, type); }, !isUprightFeed(type), true);
        // The three date parts have a left column each but share the one top column.
        e.add(u("2012"), e.at(u("年与左"), u("日期与上")));
        e.add(u("02"), e.at(u("月与左"), u("日期与上")));
        e.add(u("05"), e.at(u("日与左"), u("日期与上")));
        // These four names are the columns of the boxes fill() ticks. The boxes left unticked must
        // add no text to the page, so they are not listed.
        for (const char* t : {"信汇", "本票申请书", "普通", "加急"})
            e.plain(t, u("√"));
        e.wrapped("汇款人全称", u("佛山某某五金制品有限公司财务部甲乙丙丁戊"), u("己"));
        e.plain("汇款人帐号", u("44-123456789"));
        e.wrapped("汇出银行名称", u("农行南海支行"), {});
        e.wrapped("收款人全称", u("杭州某某贸易有限公司"), {});
        e.plain("收款人帐号", u("33001234"));
        e.wrapped("汇入银行名称", u("建行西湖支行"), {});
        e.wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        // The figures are the amount counted in 分 without a decimal point: 1234.5 becomes 1234.50
        // and so 123450.
        e.figures(u("123450"));
        e.plain("支付密码", u("8888-1234"));
        e.plain("附加信息及用途", u("货款"));
        return e.texts;
    }
};

TEST_F(AgriProxyFoTest, TreeNodeOpensTheApplicationOnItsOwnRowsNeverOnProxy) {
    EXPECT_EQ(tp.count(u("proxy_fo"), u("开户银行 = ?"), {bank}), 6);
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    // The entrustment letter's rows of the bank play no part: without them the window opens all the same.
    tp.exec(u("DELETE FROM Proxy WHERE 开户银行 = ?"), {bank});
    markOnly(LaserVerticalRight);
    const char* sizes[][2] = {{"汇款人全称字体大小", "Txt_RemitterFullName"},
                              {"汇出银行名称字体大小", "Txt_RemitterBank"},
                              {"收款人全称字体大小", "Txt_PayeeFullName"},
                              {"汇入银行名称字体大小", "Txt_CheckTakerBank"},
                              {"人民币大写字体大小", "Lbl_Money"}};
    // Sizes 8 to 12 differ from box to box, so a size applied to the wrong control shows up in the
    // check further down.
    for (int i = 0; i < 5; ++i)
        setColumn(u(sizes[i][0]), 8 + i, LaserVerticalRight);
    QString seenBank, seenType, seenTitle;
    // Queued before the window opens, because openNodeWindow does not return until the modal
    // window closes. The callback runs inside that window's event loop, copies what is needed and
    // closes it. The texts are captured by reference and compared only after the call has
    // returned, when the window may be gone.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FrmAgriPorxy_fo*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenType = d->textOf(u("Com_Printer"));
        seenTitle = d->windowTitle();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("zw310"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, bank);
    EXPECT_EQ(seenType, LaserVerticalRight);
    EXPECT_EQ(seenTitle, u("结算业务申请书(佛山)"));

    open();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZR.jpg")));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(find<QWidget>(sizes[i][1])->font().pointSizeF(), 8 + i) << sizes[i][1];
    QStringList items;
    for (int i = 0; i < combo("Cmb_Position")->count(); ++i)
        items << combo("Cmb_Position")->itemText(i);
    // The whole list is compared, so order counts as well as wording. It holds no entry for a
    // province or city, in keeping with expected(), which prints none.
    EXPECT_EQ(items, (QStringList{u("锁定位置调整器"),
                                  u("整体位置调整"),
                                  u("年"),
                                  u("月"),
                                  u("日"),
                                  u("电汇"),
                                  u("信汇"),
                                  u("汇票申请书"),
                                  u("本票申请书"),
                                  u("其它"),
                                  u("普通"),
                                  u("加急"),
                                  u("申请人全称"),
                                  u("申请人帐号或地址"),
                                  u("申请人开户行名称"),
                                  u("收款人全称"),
                                  u("收款人帐号或地址"),
                                  u("收款人开户行名称"),
                                  u("人民币大写"),
                                  u("人民币小写"),
                                  u("支付密码"),
                                  u("附加信息及用途")}));

    // Without a row in use it says so once and keeps the layout operations shut.
    w.reset();
    // Clearing 状态 on all of the bank's rows leaves the rows in place but none in use, which is the
    // case being tested, not an empty table.
    tp.exec(u("UPDATE proxy_fo SET 状态 = '0' WHERE 开户银行 = ?"), {bank});
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过业务委托书"));
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
}

// Each entry edits its own columns, the list naming the parties as the form does while the columns
// keep the record's names; the date parts share one top.
TEST_F(AgriProxyFoTest, AdjusterEntriesReachTheirColumns) {
    markOnly(LaserVerticalCentre);
    open();
    const struct {
        const char* entry;
        const char* left;
        const char* top;
        const char* between; // font size or spacing; null: the row stays hidden
        bool perLine;
    } cases[] = {{"年", "年与左", "日期与上", nullptr, false},
                 {"日", "日与左", "日期与上", nullptr, false},
                 {"其它", "其它与左", "其它与上", nullptr, false},
                 {"加急", "加急与左", "加急与上", nullptr, false},
                 {"申请人全称", "汇款人全称与左", "汇款人全称与上", "汇款人全称字体大小", true},
                 {"申请人帐号或地址", "汇款人帐号与左", "汇款人帐号与上", nullptr, false},
                 {"收款人开户行名称", "汇入银行名称与左", "汇入银行名称与上", "汇入银行名称字体大小", true},
                 {"人民币小写", "人民币小写与左", "人民币小写与上", "人民币小写间距", false},
                 {"附加信息及用途", "附加信息及用途与左", "附加信息及用途与上", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        choose("Cmb_Position", c.entry);
        EXPECT_EQ(text("Txt_Left"), QString::number(number(u(c.left), LaserVerticalCentre)));
        // isVisibleTo asks whether the box would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(find<QWidget>("Txt_Between")->isVisibleTo(w.get()), c.between != nullptr);
        EXPECT_EQ(find<QWidget>("Txt_Zs")->isVisibleTo(w.get()), c.perLine);
        setText("Txt_Left", u("123.4"));
        setText("Txt_up", u("56.7"));
        EXPECT_DOUBLE_EQ(number(u(c.left), LaserVerticalCentre), 123.4);
        EXPECT_DOUBLE_EQ(number(u(c.top), LaserVerticalCentre), 56.7);
        if (c.between) {
            // The same box edits either a font size or the spacing of the amount cells, and its
            // label has to follow. Only entries with a characters-per-line box take the font size
            // wording.
            EXPECT_EQ(text("Lbl_DownMoney"), c.perLine ? u("字体大小:") : u("金额间距"));
            setText("Txt_Between", u("11"));
            EXPECT_DOUBLE_EQ(number(u(c.between), LaserVerticalCentre), 11);
        }
    }
    // The font size of the payee's bank sizes its box on the form at once.
    EXPECT_EQ(find<QWidget>("Txt_CheckTakerBank")->font().pointSizeF(), 11);
    // A refused characters-per-line value stays in its box and writes nothing.
    choose("Cmb_Position", "人民币大写");
    // Earlier messages are dropped so that the last one can only come from the refused value.
    msgs.clear();
    setText("Txt_Zs", u("-1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("每行字数必须大于0，请重输!"));
    EXPECT_EQ(text("Txt_Zs"), u("-1"));
    // 22 is what the row held before the edit, so the refusal is proved in the database as well as
    // on the form.
    EXPECT_DOUBLE_EQ(number(u("人民币大写每行字数"), LaserVerticalCentre), 22);
}

// Walks through the printer types with the same entry chosen, so that only the type can change the
// direction. The corner must sit on the control belonging to the chosen entry, here the 加急 tick.
TEST_F(AgriProxyFoTest, GuideLinesAreRedAndRunLeftOnlyForTheTwoLeftFedTypes) {
    for (const QString& type : printerTypeTexts()) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        choose("Cmb_Position", "加急");
        const bool left = type == DotHorizontalLeft || type == LaserVerticalCentre;
        EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
        EXPECT_EQ(w->previewGuideLines().toRight, !left);
        EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>("Chk_Urgency")->pos());
        w.reset();
    }
}

// Samples of the six sets; the inkjet set leaves the five kind ticks where they are and never
// rewrites the row's printer type, and the right-fed laser set is the vertical dot-matrix one.
TEST_F(AgriProxyFoTest, RestoreWritesTheSetOfTheOpenRowsType) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{DotHorizontalLeft, "年与左", 36.3},
                 {DotHorizontalLeft, "人民币小写间距", 5},
                 {DotHorizontalLeft, "附加信息及用途与上", 69},
                 {DotVerticalLeft, "日期与上", 225.5},
                 {DotVerticalLeft, "其它与左", 289},
                 {LaserVerticalCentre, "汇款人全称与上", 165},
                 {LaserVerticalCentre, "普通与上", 179},
                 {LaserVerticalLeft, "附加信息及用途与上", 66},
                 {LaserVerticalLeft, "人民币大写每行字数", 22},
                 {LaserVerticalRight, "人民币小写与上", 172},
                 {InkjetVerticalRight, "人民币小写间距", 5.16},
                 {InkjetVerticalRight, "日与左", 63.8},
                 {InkjetVerticalRight, "加急与左", 171.8},
                 {InkjetVerticalRight, "汇入银行名称与左", 65.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        markOnly(c.type);
        // No restored value in the table is 1, so a column still at 1 was not written. 电汇与上 is
        // spoiled as well because the inkjet set must leave it alone while the other sets
        // overwrite it.
        setColumn(u(c.column), 1, c.type);
        setColumn(u("电汇与上"), 1, c.type);
        open();
        // The queued Cancel answers the first click only, and the column must still read 1. The
        // second click meets the default answer, which lets the restore through.
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), 1);
        msgs.clear();
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value);
        EXPECT_DOUBLE_EQ(number(u("电汇与上"), c.type), c.type == InkjetVerticalRight   ? 1
                                                        : c.type == DotHorizontalLeft   ? 18
                                                        : c.type == LaserVerticalCentre ? 179
                                                        : c.type == LaserVerticalLeft   ? 139
                                                                                        : 219);
        EXPECT_EQ(markedType(), c.type);
        // Exactly one row of this type must remain: a restore that inserted a row or changed the
        // row's type would alter the count.
        EXPECT_EQ(tp.count(u("proxy_fo"), u("开户银行 = ? AND 打印机类型 = ?"), {bank, c.type}), 1);
        w.reset();
    }
    // Joins nine columns into one string so that two rows can be compared in a single check.
    const auto row = [&](const QString& type) {
        return tp.scalar(
            u("SELECT 年与左||日期与上||电汇与上||普通与左||汇款人全称与上||人民币小写与左||"
              "人民币小写间距||支付密码与上||附加信息及用途与左 FROM proxy_fo WHERE 开户银行 = ? "
              "AND 打印机类型 = ?"),
            {bank, type});
    };
    // This relies on the loop above having restored both types; before that their rows need not
    // agree.
    EXPECT_EQ(row(DotVerticalLeft), row(LaserVerticalRight));
}

// 600 pixels an inch: 20 pixels a layout unit. Every type prints the whole application at its row's
// places; upside down the whole-voucher offset is taken away from every item.
TEST_F(AgriProxyFoTest, EveryTypePrintsEveryFieldAtTheRowsPlaces) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOffPaper(msgs); // a laser row runs the twenty-character applicant past the paper's edge
    for (const QString& type : printerTypeTexts()) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        // Unequal, non-zero offsets make the direction visible: 5 units are 100 pixels, added
        // upright and taken away upside down, so a wrong sign puts an item 200 pixels off.
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), 3, type);
        printer.jobs.clear();
        open();
        fill();
        // Declines the question about saving the record. Printing still counts as done, and
        // ProxyInfo must stay empty.
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type), !isUprightFeed(type));
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        EXPECT_EQ(tp.count(u("ProxyInfo")), 0);
        w.reset();
    }
}

// The worked numbers: 整体与左 2 and 与左 100 put the applicant at 2040 upright and 1960 turned; 整体与上 1,
// 与上 50 and size 10 its second line at 1100 upright and 900 turned; 1234 turned from 300 at spacing 5.
TEST_F(AgriProxyFoTest, TheWorkedPlacesOnBothFeeds) {
    printer.dpiX = printer.dpiY = 600;
    // Worked in units: 100 + 2 is 102, or 2040 pixels, and 100 - 2 is 98, or 1960. The second line
    // lies 0.4 of the font size further on, 4 units for size 10, so 50 + 1 + 4 gives 1100 and 50 -
    // 1 - 4 gives 900.
    for (const auto& [type, x, secondY] :
         {std::tuple{DotHorizontalLeft, 2040, 1100}, {InkjetVerticalRight, 1960, 900}}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        // Two characters a line split 甲乙丙 into 甲乙 and 丙, giving a second line to measure from a
        // very short name.
        for (const auto& [column, value] : {std::pair{"整体与左", 2.0},
                                            {"整体与上", 1.0},
                                            {"汇款人全称与左", 100.0},
                                            {"汇款人全称与上", 50.0},
                                            {"汇款人全称字体大小", 10.0},
                                            {"汇款人全称每行字数", 2.0}})
            setColumn(u(column), value, type);
        open();
        combo("Cmb_RemitterFullName")->setText(u("甲乙丙"));
        msgs.answers = {ui::Answer::Cancel};
        ASSERT_TRUE(w->printVoucher());
        ASSERT_TRUE(printer.find(u("甲乙")));
        EXPECT_EQ(printer.find(u("甲乙"))->x, x);
        EXPECT_EQ(printer.find(u("丙"))->x, x);
        EXPECT_EQ(printer.find(u("丙"))->y, secondY);
        w.reset();
    }
    markOnly(DotVerticalLeft);
    // With no whole-voucher offset the first cell lands on exactly 300 × 20 = 6000 pixels.
    setColumn(u("整体与左"), 0, DotVerticalLeft);
    setColumn(u("人民币小写与左"), 300, DotVerticalLeft);
    setColumn(u("人民币小写间距"), 5, DotVerticalLeft);
    open();
    setText("Txt_Money", u("1234"));
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    QStringList cells;
    // Picks the amount cells by their horizontal range and single character, leaving out longer
    // texts that fall in the same range.
    for (const auto& t : printer.lastJob().texts)
        if (t.x >= 6000 && t.x <= 6700 && t.text.size() == 1)
            cells << t.text + u("@") + QString::number(t.x);
    // 1234 is drawn as 123400 starting from the 分 digit, each cell 5 units or 100 pixels further
    // right. The mark follows one spacing and 0.6 units after the last digit: 6500 + 100 + 12 =
    // 6612.
    EXPECT_EQ(cells, (QStringList{u("0@6000"), u("0@6100"), u("4@6200"), u("3@6300"), u("2@6400"),
                                  u("1@6500"), u("￥@6612")}));
}

// Prints twice with the record question accepted, first with the form untouched and then filled,
// and reads the newest row after each. The first print shows what is stored by default: kind 普通
// and amount 0.
TEST_F(AgriProxyFoTest, TheRecordKeepsTheKindTheTypedAmountAndNoPassword) {
    open();
    msgs.defaultAnswer = ui::Answer::Ok;
    const auto last = [&](const char* column) {
        // Replacing NULL with the word NULL tells an unwritten column from one written as empty
        // text. The password must come back empty, the two places as NULL.
        return tp.scalar(u("SELECT ifnull(\"%1\", 'NULL') FROM ProxyInfo ORDER BY 序号 DESC").arg(u(column)));
    };
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(last("开户银行"), bank);
    EXPECT_EQ(last("类型"), u("普通"));
    EXPECT_EQ(last("金额"), u("0"));
    EXPECT_EQ(last("操作员"), u("admin"));
    fill();
    setText("Txt_Money", u("12.50"));
    setText("Txt_CheckCode", u("A-7"));
    // fill() ticks both kinds, and 加急 is stored only when 普通 is not ticked as well.
    tick("Chk_General")->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    const QStringList want{u("A-7"),
                           u("加急"),
                           u("20120205"),
                           u("佛山某某五金制品有限公司财务部甲乙丙丁戊己"),
                           u("44-123456789"),
                           u("农行南海支行"),
                           u("杭州某某贸易有限公司"),
                           u("33001234"),
                           u("建行西湖支行"),
                           u("12.50"),
                           QString(),
                           u("货款")};
    QStringList got;
    for (const char* c : {"号码", "类型", "日期", "汇款人全称", "汇款人帐号", "汇出行名称", "收款人全称",
                          "收款人帐号", "汇入行名称", "金额", "支付密码", "用途"})
        got << last(c);
    EXPECT_EQ(got, want);
    // The form has no places: both place columns stay unwritten.
    EXPECT_EQ(last("汇出地点"), u("NULL"));
    EXPECT_EQ(last("汇入地点"), u("NULL"));
    EXPECT_EQ(tp.count(u("ProxyInfo")), 2);
}

// The tick starts out set, meaning digits, so the first click clears it and turns the boxes to
// capitals.
TEST_F(AgriProxyFoTest, DateBoxesShowDigitsOrCapitals) {
    open();
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 5, 9));
    const auto date = [&] { return QStringList{text("Lbl_Year"), text("Lbl_Month"), text("Lbl_Day")}; };
    EXPECT_EQ(date(), (QStringList{u("2012"), u("05"), u("09")}));
    tick("ChK_Lower")->click();
    EXPECT_EQ(date(), (QStringList{u("贰零壹贰"), u("零伍"), u("零玖")}));
    // Another date shows in digits while the tick stays cleared.
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 10, 30));
    // Setting a date refills the boxes in digits without looking at the tick, so box and tick
    // disagree until the next click.
    EXPECT_EQ(date(), (QStringList{u("2012"), u("10"), u("30")}));
    EXPECT_FALSE(tick("ChK_Lower")->isSet());
    // The first click sets the tick and the second clears it again, which is what brings the new
    // date into capitals. Ten and thirty also take a leading 零 there.
    tick("ChK_Lower")->click();
    tick("ChK_Lower")->click();
    EXPECT_EQ(date(), (QStringList{u("贰零壹贰"), u("零壹拾"), u("零叁拾")}));
}
