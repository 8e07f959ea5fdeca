/*
 * Drives the 中国农业银行 application window through its named widgets and checks what reaches the
 * preview boxes, the recorded messages and the Proxy and payee tables. A test first prepares rows
 * in the temporary database, then calls open(), since the window takes its printer type, fonts and
 * lists from those rows as it opens. After that, edits go in through the widgets and come back out
 * through number(), markedType() or direct SQL. Tests that loop over printer types drop the window
 * with w.reset() before they mark the next row.
 */
#include "AgriProxyFixture.h"

#include "app/WindowPlacement.h"
#include "platform/ui/Twips.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <tuple>

using namespace engine;

// Opens the window twice: once through the tree's node as a modal dialog, where just bank, type,
// title and place are noted, and once through open(), where the widgets can be examined at
// leisure.
TEST_F(AgriProxyTest, TreeNodeOpensTheApplicationOnTheBanksRowInUse) {
    markOnly(LaserVerticalRight);
    const char* sizes[][2] = {{"汇款人全称字体大小", "Txt_RemitterFullName"},
                              {"汇出地点县字体大小", "Txt_City"},
                              {"汇出银行名称字体大小", "Txt_RemitterBank"},
                              {"收款人全称字体大小", "Txt_PayeeFullName"},
                              {"汇入地点县字体大小", "Txt_CityIn"},
                              {"汇入银行名称字体大小", "Txt_CheckTakerBank"},
                              {"人民币大写字体大小", "Lbl_Money"}};
    // The seven columns get different sizes, 8 for 汇款人全称 up to 14 for 人民币大写, so a box that read
    // its neighbour's column would show the wrong number.
    for (int i = 0; i < 7; ++i)
        setColumn(u(sizes[i][0]), 8 + i, LaserVerticalRight);
    QString seenBank, seenType, seenTitle;
    QPoint seenPos;
    // openNodeWindow() blocks while the modal window is up, so the check has to be queued
    // beforehand. The zero timer fires inside the dialog's own event loop, copies out the values,
    // and closes the dialog so that the call can return.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FrmAgriProxy*>(QApplication::activeModalWidget());
        // A fatal assertion in a lambda leaves the lambda alone, which is enough to keep the lines
        // below from using a null d.
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenType = d->textOf(u("Com_Printer"));
        seenTitle = d->windowTitle();
        seenPos = d->pos();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("zw38"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, bank);
    EXPECT_EQ(seenType, LaserVerticalRight);
    EXPECT_EQ(seenTitle, u("结算业务申请书"));
    // The place is compared in pixels converted from twips: x is 10 twips more than the 2520
    // passed in, and y is 600 less than the 840.
    EXPECT_EQ(seenPos, QPoint(tw(2530), tw(240)));

    // The modal window is gone by now and its values live on in the copied strings. The remaining
    // checks need a window that stays open.
    open();
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZR.jpg")));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(find<QWidget>(sizes[i][1])->font().pointSizeF(), 8 + i) << sizes[i][1];
    // The provinces have no entry in the size table above, so they are held to each other and not
    // to a fixed number.
    EXPECT_EQ(find<QWidget>("Txt_Province")->font().pointSizeF(),
              find<QWidget>("Txt_ProvinceIn")->font().pointSizeF());
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    EXPECT_TRUE(tick("ChK_Lower")->isSet());
    for (const char* t : {"Check1", "Check2", "Check3", "Check4", "Check5", "Chk_General", "Chk_Urgency"})
        EXPECT_FALSE(tick(t)->isSet()) << t;
    EXPECT_EQ(tick("Check3")->text(), u("汇票申请书"));
    EXPECT_EQ(combo("Cmb_Position")->text(), u("锁定位置调整器"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    // Another bank's rows are not this window's: the other windows on Proxy keep theirs.
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = '中国工商银行' AND 状态 = '1' AND 打印机类型 = ?"),
                       {DotHorizontalLeft}),
              1);
}

// Clearing 状态 on the bank's rows leaves no type to open on. The window must still come up, report
// it a single time, and disable what would edit, switch, print or restore a layout row.
TEST_F(AgriProxyTest, WithoutARowInUseItSaysSoOnceAndKeepsTheLayoutOperationsShut) {
    tp.exec(u("UPDATE Proxy SET 状态 = '0' WHERE 开户银行 = '中国农业银行'"));
    open();
    // Fatal on purpose: shown[0] below must exist before it is read.
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过业务委托书"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    // The list still shows a type although no row is marked. That text is a fallback and says
    // nothing about the table.
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
    EXPECT_EQ(text("Lbl_bank"), bank);
}

// The one converter of every window: the written-amount rules of Chinese banking, whatever the typed form.
TEST_F(AgriProxyTest, AmountInCapitals) {
    open();
    // Whole digits are read in groups of four. 1010101 is 101 万 and 0101, which gives 壹佰零壹万 and
    // then 零壹佰零壹元. A units digit of 0 puts 零 before the decimals, so 10.50 reads 壹拾元零伍角整 while
    // 9999999.99 has none after its 元. 整 closes an amount that has no 分, as 10.50 against 10.25.
    const char* cases[][2] = {
        {"0", "零元整"}, // a lone zero is 零元整
        {"10", "壹拾元整"},
        {"105", "壹佰零伍元整"},
        {"1050", "壹仟零伍拾元整"},
        {"10500", "壹万零伍佰元整"},
        {"107000", "壹拾万零柒仟元整"}, // as 107000.5 reads
        {"1010101", "壹佰零壹万零壹佰零壹元整"},
        {"10500000", "壹仟零伍拾万元整"},
        {"100000000", "壹亿元整"}, // no stray 万
        {"100000001", "壹亿零壹元整"},
        {"100010001", "壹亿零壹万零壹元整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"0.5", "零伍角整"},
        {"0.05", "零伍分"},
        {"0.00", "零元整"},
        {"10.0", "壹拾元整"}, // zero decimals end in 元整
        {"12.00", "壹拾贰元整"},
        {"10.50", "壹拾元零伍角整"},
        {"100.10", "壹佰元零壹角整"},
        {"107000.5", "壹拾万零柒仟元零伍角整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"1200.05", "壹仟贰佰元零伍分"},
        {"9999999.99", "玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {" 10.5", "壹拾元零伍角整"},
    };
    for (const auto& c : cases) {
        // Emptying the box first makes sure that the capitals compared below come from this case
        // and are not left over from the one before.
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    // This is the value of the last case in the table, " 10.5": the leading blank does not disturb
    // the number.
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 10.5);
    // An amount ending in its point is its whole number; an emptied box leaves no capitals behind.
    setText("Txt_Money", u("12."));
    // A half-typed decimal must not be refused, or nobody could type past the point.
    EXPECT_EQ(text("Lbl_Money"), u("壹拾贰元整"));
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 12);
    setText("Txt_Money", QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);

    // Typing takes nine digits and two decimals.
    auto* money = box("Txt_Money");
    money->clear();
    money->setFocus();
    // Key clicks pass through the box's key handling one character at a time, so this covers the
    // limits on typing as well as the intermediate texts such as "123456789.".
    QTest::keyClicks(money, u("123456789.12"));
    EXPECT_EQ(money->text(), u("123456789.12"));
    EXPECT_EQ(text("Lbl_Money"), u("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"));
    // A refused amount clears the capitals and the control with the box.
    msgs.clear();
    // The box holds a good amount when the letter arrives, so the empty capitals and the 0 in the
    // control show that the refusal cleared them.
    setText("Txt_Money", u("12a"));
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("金额应是数据，请重输！"));
    EXPECT_EQ(text("Txt_Money"), QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    msgs.clear();
    // A third decimal is handled more gently than a letter: the text stays in the box for
    // correction, and just the capitals go.
    setText("Txt_Money", u("1.234"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Txt_Money"), u("1.234"));
    EXPECT_EQ(text("Lbl_Money"), QString());
}

// Walks the adjuster from the list text through the edit boxes to the column, and back for values
// that are refused. An edit is stored as the text changes, so most checks read the table straight
// after setText().
TEST_F(AgriProxyTest, AdjusterItemsReachTheirColumns) {
    open();
    EXPECT_EQ(combo("Cmb_Position")->count(), 26);
    for (const char* b : {"Txt_up", "Txt_Left", "Txt_Between", "Txt_Zs", "UpDown_Zs"})
        EXPECT_EQ(find<QWidget>(b)->toolTip(), u("单位为毫米")) << b;
    // Each list text edits its own columns: the cities are the county columns.
    struct {
        // item is the text in the list, left the column behind its left edge, and font tells
        // whether the item also has a size and a number of characters per line.
        const char *item, *left;
        bool font;
    } items[] = {{"委托人全称", "汇款人全称与左", true},
                 {"委托人帐号或地址", "汇款人帐号与左", false},
                 {"委托人开户行名称", "汇出银行名称与左", true},
                 {"委托人开户银行省", "汇出地点省与左", false},
                 {"委托人开户银行市", "汇出地点县与左", true},
                 {"收款人全称", "收款人全称与左", true},
                 {"收款人帐号或地址", "收款人帐号与左", false},
                 {"收款人开户行名称", "汇入银行名称与左", true},
                 {"收款人开户银行省", "汇入地点省与左", false},
                 {"收款人开户银行市", "汇入地点县与左", true},
                 {"人民币大写", "人民币大写与左", true},
                 {"支付密码", "支付密码与左", false},
                 {"附加信息及用途", "附加信息及用途与左", false},
                 {"电汇", "电汇与左", false},
                 {"加急", "加急与左", false}};
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        choose("Cmb_Position", i.item);
        // The number goes through QString::number() so that it has the box's form: a whole 68 is
        // "68" and not "68.0".
        EXPECT_EQ(box("Txt_Left")->text(), QString::number(number(u(i.left), DotHorizontalLeft)));
        box("Txt_Left")->setText(u("123.4"));
        EXPECT_DOUBLE_EQ(number(u(i.left), DotHorizontalLeft), 123.4);
        // isHidden() reads the widget's own hidden state. isVisible() would also depend on whether
        // the window itself is on screen.
        EXPECT_EQ(find<QWidget>("Txt_Zs")->isHidden(), !i.font);
        if (i.font) {
            EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("字体大小:"));
        }
    }
    // The date parts share one top column.
    choose("Cmb_Position", "月");
    // The value is written through 月 and read back through 日, which works because both items stand
    // on 日期与上.
    box("Txt_up")->setText(u("12.5"));
    choose("Cmb_Position", "日");
    EXPECT_EQ(box("Txt_up")->text(), u("12.5"));
    EXPECT_DOUBLE_EQ(number(u("日期与上"), DotHorizontalLeft), 12.5);
    // A size reaches its own preview box at once.
    choose("Cmb_Position", "委托人开户行名称");
    // Txt_Between serves two purposes: it is the font size for items with a font, and the spacing
    // between figures for 人民币小写 further down.
    box("Txt_Between")->setText(u("12"));
    EXPECT_DOUBLE_EQ(number(u("汇出银行名称字体大小"), DotHorizontalLeft), 12);
    EXPECT_EQ(find<QWidget>("Txt_RemitterBank")->font().pointSizeF(), 12);
    // The payee's bank keeps its 10, which shows that the two bank names do not share a size
    // column.
    EXPECT_EQ(find<QWidget>("Txt_CheckTakerBank")->font().pointSizeF(), 10);
    // The figures amount edits its spacing and hides the characters per line.
    choose("Cmb_Position", "人民币小写");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("金额间距"));
    EXPECT_TRUE(find<QWidget>("Txt_Zs")->isHidden());
    box("Txt_Between")->setText(u("5.5"));
    EXPECT_DOUBLE_EQ(number(u("人民币小写间距"), DotHorizontalLeft), 5.5);
    // Refused values stay in their boxes and store nothing; 400 and negatives are places.
    choose("Cmb_Position", "收款人开户银行市");
    // The refused texts are tried on one item in turn. Each must bring its own message and stay in
    // its box, and the stored 20 characters per line is read afterwards to show that neither "-1"
    // nor "x" got through.
    for (const auto& [name, value, message] :
         {std::tuple{"Txt_Zs", "-1", "每行字数必须大于0，请重输!"},
          std::tuple{"Txt_Zs", "x", "输入的每行字数必须是数据型数据，请重输!"},
          std::tuple{"Txt_Between", "x", "必须是数据型数据，请重输!"},
          std::tuple{"Txt_up", "", "输入的位置必须是数据型数据，请重输!"},
          std::tuple{"Txt_Left", "400.1", "输入的位置值必须小于400毫米，请重输!"}}) {
        msgs.clear();
        box(name)->setText(u(value));
        afterEvents();
        endEdit(box(name)); // a box rubbed out is refused once the edit ends
        EXPECT_EQ(msgs.last(), u(message)) << name;
        EXPECT_EQ(box(name)->text(), u(value));
    }
    EXPECT_DOUBLE_EQ(number(u("汇入地点县每行字数"), DotHorizontalLeft), 20);
    // The limit includes 400 itself: 400.1 was refused above, 400 is stored.
    box("Txt_Left")->setText(u("400"));
    EXPECT_DOUBLE_EQ(number(u("汇入地点县与左"), DotHorizontalLeft), 400);
    box("Txt_Left")->setText(u("-12.5"));
    // The spin box counts whole tenths of a millimetre, so -12.5 becomes -125. The text box and
    // the arrows have to agree on this factor of ten.
    EXPECT_EQ(find<QSpinBox>("UpDown_Left")->value(), -125);
    box("Txt_Zs")->setText(u("0"));
    EXPECT_DOUBLE_EQ(number(u("汇入地点县每行字数"), DotHorizontalLeft), 0);
    // The lock keeps the item but shuts the boxes.
    choose("Cmb_Position", "锁定位置调整器");
    // positionItem() gives the column stem and not the list text: 收款人开户银行市 was chosen, 汇入地点县 is
    // what it edits.
    EXPECT_EQ(w->positionItem(), u("汇入地点县"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Txt_Between")->isHidden());
}

// Checks colour, direction and starting corner of the guide lines for all six printer types, first
// for a single item and then for the whole letter.
TEST_F(AgriProxyTest, GuideLinesAreRedAndRunLeftOnlyForTheTwoLeftFedTypes) {
    for (const QString& type : {DotHorizontalLeft, DotVerticalLeft, LaserVerticalCentre, LaserVerticalLeft,
                                LaserVerticalRight, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        choose("Cmb_Position", "收款人全称");
        // The direction depends on the type: these two have toRight false, the other four have it
        // true.
        const bool left = type == DotHorizontalLeft || type == LaserVerticalCentre;
        EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
        EXPECT_EQ(w->previewGuideLines().toRight, !left);
        EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>("Txt_PayeeFullName")->pos());
        choose("Cmb_Position", "整体位置调整");
        const QWidget* pic = find<QWidget>("Pic_Check");
        // For the whole letter the lines start at the picture's top left corner, or at its top
        // right one for the types that run right. x() + width() is the edge itself: a picture at
        // 100 that is 600 wide gives 700.
        EXPECT_EQ(w->windowGuideLines().corner,
                  left ? pic->pos() : QPoint(pic->x() + pic->width(), pic->y()));
        w.reset();
    }
}

// The sets as the bank's forms need them, a few columns of each; the inkjet set leaves the five kind
// ticks where they are, and the vertical dot-matrix set is the right-fed laser set.
TEST_F(AgriProxyTest, RestoreWritesTheSetOfTheOpenRowsType) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{DotHorizontalLeft, "日期与上", 11.5},
                 {DotHorizontalLeft, "年与左", 68},
                 {DotHorizontalLeft, "其它与上", 24},
                 {DotHorizontalLeft, "人民币小写与左", 186.7},
                 {DotHorizontalLeft, "附加信息及用途与上", 91},
                 {DotVerticalLeft, "日期与上", 225.5},
                 {DotVerticalLeft, "电汇与上", 219},
                 {DotVerticalLeft, "汇出地点县与左", 256},
                 {LaserVerticalCentre, "汇款人全称与上", 165},
                 {LaserVerticalCentre, "支付密码与左", 170},
                 {LaserVerticalLeft, "附加信息及用途与上", 66},
                 {LaserVerticalLeft, "人民币大写字体大小", 12},
                 {LaserVerticalRight, "人民币小写与上", 172},
                 {LaserVerticalRight, "汇入地点县每行字数", 20},
                 {InkjetVerticalRight, "人民币小写间距", 5.16},
                 {InkjetVerticalRight, "日与左", 63.8},
                 {InkjetVerticalRight, "加急与左", 171.8},
                 {InkjetVerticalRight, "汇出地点县每行字数", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        markOnly(c.type);
        // A planted 1 differs from every restored value in the table, so a restore that skipped
        // the column would be noticed. It must be in the row before open().
        setColumn(u(c.column), 1, c.type);
        setColumn(u("电汇与左"), 1, c.type);
        setColumn(u("汇出地点市与左"), 1, c.type); // a column of the table this application leaves alone
        open();
        msgs.clear();
        // The queued Cancel answers the first click, and the column keeps its 1. The second click
        // finds no answer queued and goes through with the restore.
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), 1);
        msgs.clear();
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value);
        // For the inkjet type the expected 1 is the planted value, left untouched. The horizontal
        // dot-matrix set writes 32 and the other four types write 289.
        EXPECT_DOUBLE_EQ(number(u("电汇与左"), c.type), c.type == InkjetVerticalRight ? 1
                                                        : c.type == DotHorizontalLeft ? 32
                                                                                      : 289);
        EXPECT_DOUBLE_EQ(number(u("汇出地点市与左"), c.type), 1);
        EXPECT_EQ(markedType(), c.type);
        w.reset();
    }
    // Restoring the vertical dot-matrix type gives the right-fed laser numbers.
    for (const QString& type : {DotVerticalLeft, LaserVerticalRight}) {
        markOnly(type);
        open();
        click("Cmd_Hui");
        w.reset();
    }
    // Joins nine columns of a row into one string, so a single comparison covers places, spacing
    // and kind ticks alike.
    auto all = [&](const QString& type) {
        return tp.scalar(
            u("SELECT 日期与上||年与左||电汇与上||其它与左||汇款人全称与上||人民币小写与左||"
              "人民币小写间距||支付密码与上||附加信息及用途与左 FROM Proxy WHERE 开户银行 = ? AND "
              "打印机类型 = ?"),
            {bank, type});
    };
    EXPECT_EQ(all(DotVerticalLeft), all(LaserVerticalRight));
}

// Follows 状态 through a switch that succeeds, one that is cancelled and one to a type that has no
// row. After all three, exactly one row of the bank must be marked, or the next opening would not
// know its type.
TEST_F(AgriProxyTest, SwitchingTypesKeepsOneRowInUseAndSetsTheSevenFonts) {
    // The 14 is planted in a row that is not in use yet, so the box can show it only after the
    // switch has loaded that row.
    setColumn(u("汇入地点县字体大小"), 14, LaserVerticalLeft);
    open();
    combo("Com_Printer")->pick(LaserVerticalLeft);
    EXPECT_EQ(markedType(), LaserVerticalLeft);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZL.jpg")));
    EXPECT_EQ(find<QWidget>("Txt_CityIn")->font().pointSizeF(), 14);
    // Cancel keeps the row in use and puts the list back on its type.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(InkjetVerticalRight);
    EXPECT_EQ(markedType(), LaserVerticalLeft);
    // The pick had already changed the list's text, so the window has to put it back itself.
    // Otherwise the list would name a type whose row is not the one being edited.
    EXPECT_EQ(combo("Com_Printer")->text(), LaserVerticalLeft);
    // A type without a row: said so, and the row in use stays.
    tp.exec(u("DELETE FROM Proxy WHERE 开户银行 = ? AND 打印机类型 = ?"), {bank, DotHorizontalLeft});
    msgs.clear();
    combo("Com_Printer")->pick(DotHorizontalLeft);
    EXPECT_EQ(msgs.shown.size(), 2);
    EXPECT_EQ(markedType(), LaserVerticalLeft);
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = '中国农业银行' AND 状态 = '1'")), 1);
}

TEST_F(AgriProxyTest, DateBoxesFollowThePickerAndTheLowerTick) {
    open();
    auto* picker = find<ui::DatePicker>("DTPicker1");
    picker->setDate(QDate(2026, 3, 5));
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), u("20260305"));
    tick("ChK_Lower")->setSet(false);
    // The year is spelled digit by digit, 2026 as 贰零贰陆, while month and day are written as numbers
    // with a leading 零 below ten: 3 is 零叁 and 5 is 零伍.
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), u("贰零贰陆零叁零伍"));
    // A new date reaches the boxes at once, in digits, so what prints is the date that is stored.
    picker->setDate(QDate(2026, 10, 30));
    EXPECT_EQ(text("Lbl_Month") + text("Lbl_Day"), u("1030"));
    EXPECT_FALSE(tick("ChK_Lower")->isSet());
    // The tick is already off, and setting it off again would change nothing. It goes on and off
    // so that the boxes are converted anew.
    tick("ChK_Lower")->setSet(true);
    tick("ChK_Lower")->setSet(false);
    // Round tens take a leading 零 as well, so 10 is 零壹拾 and 30 is 零叁拾. The 15 tried next is plain
    // 壹拾伍.
    EXPECT_EQ(text("Lbl_Month") + text("Lbl_Day"), u("零壹拾零叁拾"));
    picker->setDate(QDate(2026, 10, 15));
    tick("ChK_Lower")->setSet(true);
    tick("ChK_Lower")->setSet(false);
    EXPECT_EQ(text("Lbl_Day"), u("壹拾伍"));
}

TEST_F(AgriProxyTest, PartiesAreLookedUpAndSavedFromTheBoxesOnTheForm) {
    // Two rows share one name with different accounts, so the name list has to show 甲公司 once while
    // the account list offers both.
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES ('甲公司', '111', "
              "'农行', '广东', '佛山')"));
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES ('甲公司', '222', "
              "'建行', '浙江', '杭州')"));
    tp.exec(u("INSERT INTO purpose (用途) VALUES ('货款')"));
    open();
    EXPECT_EQ(combo("Cmb_RemitterFullName")->findText(u("甲公司")), 0);
    EXPECT_EQ(combo("Cmb_CheckTakerFullName")->count(), 1);
    EXPECT_EQ(combo("Cmb_Purpose")->findText(u("货款")), 0);
    combo("Cmb_CheckTakerFullName")->pick(u("甲公司"));
    EXPECT_EQ(text("Txt_PayeeFullName"), u("甲公司"));
    // Picking the name takes the first of its rows, account 111, and the bank and place of that
    // same row.
    EXPECT_EQ(text("Lbl_PayeeAccount"), u("111"));
    EXPECT_EQ(combo("Cmb_CheckTakerAccount")->count(), 2);
    EXPECT_EQ(text("Txt_CheckTakerBank") + text("Txt_ProvinceIn") + text("Txt_CityIn"), u("农行广东佛山"));
    combo("Cmb_CheckTakerAccount")->pick(u("222"));
    EXPECT_EQ(text("Txt_CheckTakerBank") + text("Txt_ProvinceIn") + text("Txt_CityIn"), u("建行浙江杭州"));
    // Typing a name changes only the name box.
    combo("Cmb_CheckTakerFullName")->setText(u("丙"));
    EXPECT_EQ(text("Txt_PayeeFullName") + text("Lbl_PayeeAccount"), u("丙222"));

    // A new applicant: stored trimmed from the boxes, no address, offered in the applicant lists at once.
    combo("Cmb_RemitterFullName")->setText(u(" 乙公司 "));
    combo("Cmb_RemitterAccount")->setText(u("333"));
    setText("Txt_RemitterBank", u("农行南海支行"));
    setText("Txt_Province", u("广东"));
    setText("Txt_City", u("南海"));
    msgs.clear();
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    // In SQL a NULL makes the whole || chain NULL. The expected text ending in "|" thus also shows
    // that address, short name, identity and remark were stored as empty strings.
    EXPECT_EQ(
        tp.scalar(
            u("SELECT 收款人帐号 || '|' || 收款人开户银行 || '|' || 省 || 市 || '|' || 地址 || 收款人简称 "
              "|| 身份证 || 备注 FROM payee WHERE 收款人全称 = '乙公司'")),
        u("333|农行南海支行|广东南海|"));
    EXPECT_GE(combo("Cmb_RemitterFullName")->findText(u("乙公司")), 0);
    // The saved name reaches the applicant's list alone. The payee's list of this open window does
    // not have it.
    EXPECT_LT(combo("Cmb_CheckTakerFullName")->findText(u("乙公司")), 0);
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    combo("Cmb_RemitterFullName")->setText(QString());
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("汇款人全称不能为空，请重输！"));
    combo("Cmb_Purpose")->setText(QString());
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), u("用途不能为空，请重输！"));
    combo("Cmb_Purpose")->setText(u(" 差旅费"));
    // The preview repeats the text with its leading blank. The trimming happens on the way to the
    // table, as the count below shows.
    EXPECT_EQ(text("Lbl_Purpose"), u(" 差旅费"));
    click("Cmd_Purpose");
    EXPECT_EQ(tp.count(u("purpose"), u("用途 = '差旅费'")), 1);
}
