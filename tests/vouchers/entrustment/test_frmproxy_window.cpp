/*
 * Drives the letter window through its own boxes, lists, ticks and buttons, then checks what it
 * shows and what it leaves in the Proxy, payee and purpose tables. A case that needs a certain
 * layout marks one printer type as in use and sets its columns before opening, because the window
 * takes its type and fonts from that row as it opens. From then on, edits in the position boxes go
 * straight to the row, so a test reads the column back without any save step. Refusals are told
 * once pending events have run, hence the afterEvents calls before those messages are read.
 */
#include "ProxyFixture.h"

#include "app/WindowPlacement.h"
#include "platform/ui/Twips.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <tuple>

using namespace engine;

TEST_F(ProxyTest, OpensForBothBanksOnTheRowsOfTheIndustrialBank) {
    markOnly(LaserVerticalCentre);
    // Two different sizes, 9 and 14, so that a mix-up of the two county boxes shows in the fonts
    // checked below.
    setColumn(u("汇出地点县字体大小"), 9, LaserVerticalCentre);
    setColumn(u("汇入地点县字体大小"), 14, LaserVerticalCentre);
    // The order matters: the 六盘水 window is opened last and is the one still open for the move
    // after the loop.
    for (const QString& bank : {u("中国工商银行"), u("六盘水市商业银行")}) {
        SCOPED_TRACE(bank.toStdString());
        open(bank);
        // The title names the industrial bank for both; the bank the window was opened for shows
        // in Lbl_bank alone.
        EXPECT_EQ(w->windowTitle(), u("中国工商银行业务委托书"));
        EXPECT_EQ(text("Lbl_bank"), bank);
        EXPECT_EQ(combo("Com_Printer")->text(), LaserVerticalCentre);
        EXPECT_TRUE(
            find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZM.jpg")));
        EXPECT_EQ(find<QWidget>("Txt_county1")->font().pointSizeF(), 9);
        EXPECT_EQ(find<QWidget>("Txt_county2")->font().pointSizeF(), 14);
        EXPECT_TRUE(tick("Chk_Date")->isSet());
        EXPECT_TRUE(tick("ChK_Lower")->isSet());
        EXPECT_EQ(text("Lbl_Year"), QString::number(QDate::currentDate().year()));
        EXPECT_TRUE(msgs.shown.isEmpty());
        // Boxes the entry fills stand out from those typed on the form; only the number box has a border.
        EXPECT_FALSE(hasBorder(find<QWidget>("Txt_RemitterFullName")));
        EXPECT_TRUE(find<QLineEdit>("Txt_CheckCode")->hasFrame());
        EXPECT_NE(find<QWidget>("Txt_PayeeFullName")->palette().color(QPalette::Base),
                  find<QWidget>("Txt_CheckTakerBank")->palette().color(QPalette::Base));
    }
    // Moving a field from the 六盘水 window moves it for the industrial bank's window too.
    choose("Cmb_Position", "收款人全称");
    find<QLineEdit>("Txt_Left")->setText(u("150.5"));
    EXPECT_DOUBLE_EQ(number(u("收款人全称与左"), LaserVerticalCentre), 150.5);
    // The 六盘水 bank has no row of its own and editing must not create one, so the move can land
    // only in the shared row.
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = '六盘水市商业银行'")), 0);
}

// The tree's two nodes open the letter modal beside the picture pane, each with its own bank.
TEST_F(ProxyTest, TreeNodesOpenTheLetterForTheirBanks) {
    for (const auto& [key, bank] :
         {std::pair{"zw18", "中国工商银行"}, std::pair{"wz328", "六盘水市商业银行"}}) {
        SCOPED_TRACE(key);
        QString seenBank, seenType;
        QPoint seenPos;
        // Queued before the call because openNodeWindow blocks while the letter is modal; the
        // timer fires inside that modal loop. Closing the letter there lets the call return, and
        // the values are kept in locals since the window may be gone by then.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<Frmproxy*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            seenBank = d->textOf(u("Lbl_bank"));
            seenType = d->textOf(u("Com_Printer"));
            seenPos = d->pos();
            d->close();
        });
        EXPECT_TRUE(openNodeWindow(u(key), 2520, 840, nullptr));
        EXPECT_EQ(seenBank, u(bank));
        EXPECT_EQ(seenType, DotHorizontalLeft);
        // The place follows from the arguments in twips: 2520 + 10 = 2530 across and 840 - 600 =
        // 240 down, converted afterwards.
        EXPECT_EQ(seenPos, QPoint(tw(2530), tw(240)));
    }
}

TEST_F(ProxyTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    // The industrial bank's rows are cleared although the other bank's window is opened, since
    // both windows look for their row in use there.
    tp.exec(u("UPDATE Proxy SET 状态 = '0' WHERE 开户银行 = '中国工商银行'"));
    open(u("六盘水市商业银行"));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过业务委托书"));
    // A type is still shown, but no row stands behind it, so the list, the print picture and the
    // restore button stay disabled.
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
    // Opening must not mark a row by itself just because the type list shows one.
    EXPECT_EQ(tp.count(u("Proxy"), u("状态 = '1' AND 开户银行 = '中国工商银行'")), 0);
}

TEST_F(ProxyTest, GuideLinesAreRedAndRunLeftOnlyForTheTwoLeftFedTypes) {
    for (const QString& type : {DotHorizontalLeft, DotVerticalLeft, LaserVerticalCentre, LaserVerticalLeft,
                                LaserVerticalRight, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        choose("Cmb_Position", "收款人全称");
        // The side goes by type, not by the word in its name: the centred laser set counts as
        // left, while the left-fed laser and vertical dot-matrix sets run right.
        const bool left = type == DotHorizontalLeft || type == LaserVerticalCentre;
        EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
        EXPECT_EQ(w->previewGuideLines().toRight, !left);
        EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>("Txt_PayeeFullName")->pos());
        // The whole-letter item has no box of its own, so its lines belong to the window and start
        // at a top corner of the picture: the left one, or x + width for the types running right.
        choose("Cmb_Position", "整体位置调整");
        const QWidget* pic = find<QWidget>("Pic_Check");
        EXPECT_EQ(w->windowGuideLines().corner,
                  left ? pic->pos() : QPoint(pic->x() + pic->width(), pic->y()));
        w.reset();
    }
}

TEST_F(ProxyTest, AdjusterItemsReachTheirColumns) {
    open();
    // The date parts share one top column.
    choose("Cmb_Position", "月");
    // Typed under 月 and read back under 年: both items load the one column 日期与上, so moving one part
    // moves the whole date line.
    find<QLineEdit>("Txt_up")->setText(u("12.5"));
    choose("Cmb_Position", "年");
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("12.5"));
    EXPECT_DOUBLE_EQ(number(u("日期与上"), DotHorizontalLeft), 12.5);
    // A tick edits like a plain item; the urgent signature goes by its own prefix.
    choose("Cmb_Position", "其它");
    EXPECT_TRUE(find<QWidget>("Txt_Between")->isHidden());
    // Read before the edit, so the later comparison proves that the similarly spelt column was
    // left alone.
    const double otherSpelling = number(u("其他与左"), DotHorizontalLeft); // the settlement letters' tick
    find<QLineEdit>("Txt_Left")->setText(u("33"));
    EXPECT_DOUBLE_EQ(number(u("其它与左"), DotHorizontalLeft), 33);
    EXPECT_DOUBLE_EQ(number(u("其他与左"), DotHorizontalLeft), otherSpelling);
    choose("Cmb_Position", "加急汇款签字");
    // The list shows a longer name than the columns use; the item has to be translated to this
    // prefix or its values would not be found.
    EXPECT_EQ(w->positionItem(), u("加急签字"));
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("122"));
    // Each county keeps its own size and characters per line; the font reaches its own preview box.
    choose("Cmb_Position", "委托人开户银行县");
    // Txt_Between serves two purposes and its label tells which: font size for a text item, cell
    // spacing for the figures amount further down.
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("字体大小"));
    find<QLineEdit>("Txt_Between")->setText(u("11"));
    find<QLineEdit>("Txt_Zs")->setText(u("6"));
    EXPECT_EQ(find<QWidget>("Txt_county1")->font().pointSizeF(), 11);
    EXPECT_EQ(find<QWidget>("Txt_county2")->font().pointSizeF(), 10);
    // Refused values stay in their boxes and store nothing.
    for (const auto& [box, value, message] :
         {std::tuple{"Txt_Zs", "-1", "每行字数必须大于0，请重输!"},
          std::tuple{"Txt_Zs", "x", "输入的每行字数必须是数据型数据，请重输!"},
          std::tuple{"Txt_Between", "500", "必须小于400毫米，请重输!"},
          std::tuple{"Txt_up", "400.5", "输入的位置值必须小于400毫米，请重输!"}}) {
        // Cleared each time so that last() can only be the message of this value.
        msgs.clear();
        find<QLineEdit>(box)->setText(u(value));
        afterEvents();
        EXPECT_EQ(msgs.last(), u(message));
        EXPECT_EQ(find<QLineEdit>(box)->text(), u(value));
    }
    // The last accepted values, 6 and 11, survive the refused ones.
    EXPECT_DOUBLE_EQ(number(u("汇出地点县每行字数"), DotHorizontalLeft), 6);
    EXPECT_DOUBLE_EQ(number(u("汇出地点县字体大小"), DotHorizontalLeft), 11);
    // Changing the item refills the boxes from the other county's columns. That refill must not be
    // written back as an edit, or the 20 loaded here would replace the first county's 6.
    choose("Cmb_Position", "收款人开户银行县");
    EXPECT_EQ(find<QLineEdit>("Txt_Zs")->text(), u("20"));
    EXPECT_DOUBLE_EQ(number(u("汇出地点县每行字数"), DotHorizontalLeft), 6);
    // The figures amount edits its spacing and hides the characters per line.
    choose("Cmb_Position", "人民币小写");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("金额间距"));
    EXPECT_TRUE(find<QWidget>("Txt_Zs")->isHidden());
    EXPECT_FALSE(find<QWidget>("Txt_Between")->isHidden());
    find<QLineEdit>("Txt_Between")->setText(u("5.5"));
    EXPECT_DOUBLE_EQ(number(u("人民币小写间距"), DotHorizontalLeft), 5.5);
    EXPECT_EQ(combo("Cmb_Position")->count(), 30);
}

// The derived sets: the left-fed laser set is the centred one 40 units higher, the right-fed laser set
// and the vertical dot-matrix set 40 lower, the overall offset and the two city rows excepted.
TEST_F(ProxyTest, RestoreWritesTheSetOfTheOpenRowsType) {
    // The shift can be followed on the date: 147 for the left-fed laser set and 227 for the
    // right-fed one lie 40 either side of 187. The city rows stay at 104 in both shifted sets that
    // are checked, and the overall offset stays 0.
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{LaserVerticalLeft, "日期与上", 147},
                 {LaserVerticalLeft, "附加信息及用途与上", 14},
                 {LaserVerticalLeft, "附加信息及用途与左", 300},
                 {LaserVerticalLeft, "汇出地点市与上", 104},
                 {LaserVerticalLeft, "整体与上", 0},
                 {LaserVerticalRight, "日期与上", 227},
                 {LaserVerticalRight, "附加信息及用途与上", 94},
                 {DotVerticalLeft, "汇入地点市与上", 104},
                 {DotVerticalLeft, "电汇与上", 179},
                 {DotVerticalLeft, "日与左", 224.7},
                 {DotHorizontalLeft, "汇出地点市与上", 93},
                 {InkjetVerticalRight, "人民币小写间距", 5.16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        markOnly(c.type);
        // Spoiled with 1, which no case expects here, so the right value can only come from the
        // restore.
        setColumn(u(c.column), 1, c.type);
        setColumn(u("电汇与左"), 1, c.type);
        open();
        msgs.clear();
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value);
        // The inkjet set leaves the remittance-kind ticks where they are.
        EXPECT_DOUBLE_EQ(number(u("电汇与左"), c.type), c.type == InkjetVerticalRight ? 1
                                                        : c.type == DotHorizontalLeft ? 32
                                                                                      : 289);
        EXPECT_EQ(markedType(), c.type);
        // Restoring must leave exactly one row for the type, neither a second copy nor none, and
        // that row stays the one in use.
        EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = '中国工商银行' AND 打印机类型 = ?"), {c.type}), 1);
        w.reset();
    }
}

TEST_F(ProxyTest, SwitchingTypesKeepsOneRowInUse) {
    open();
    // Picking a type moves the mark to its row and takes it from the old one; two marked rows
    // would leave it open which layout the next window loads.
    combo("Com_Printer")->pick(LaserVerticalLeft);
    EXPECT_EQ(markedType(), LaserVerticalLeft);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZL.jpg")));
    combo("Com_Printer")->pick(DotHorizontalLeft);
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = '中国工商银行' AND 状态 = '1'")), 1);
    // The other banks' rows are never touched.
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 <> '中国工商银行' AND 状态 = '1' AND 打印机类型 = ?"),
                       {DotHorizontalLeft}),
              2);
}

TEST_F(ProxyTest, DateBoxesFollowThePickerAndTheLowerTick) {
    open();
    auto* picker = find<ui::DatePicker>("DTPicker1");
    picker->setDate(QDate(2012, 3, 7));
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), u("20120307"));
    tick("ChK_Lower")->setSet(false);
    // The capitals keep two places for month and day: 03 becomes 零叁 and 07 becomes 零柒, while the
    // year is spelt digit by digit.
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), u("贰零壹贰零叁零柒"));
    picker->setDate(QDate(2012, 3, 20));
    EXPECT_EQ(text("Lbl_Day"), u("20")); // a new date shows digits until the tick is clicked
    // The tick is already clear, so it is set first to make clearing it a real change. The day 20
    // then reads 零贰拾, with a leading 零 as for one-digit days.
    tick("ChK_Lower")->setSet(true);
    tick("ChK_Lower")->setSet(false);
    EXPECT_EQ(text("Lbl_Day"), u("零贰拾"));
}

TEST_F(ProxyTest, AmountInCapitals) {
    open();
    // A run of zeros inside the number gives a single 零 (10005 is 壹万零伍元整) and zeros at its end
    // give none (100000000 is 壹亿元整). A zero in the units also puts 零 before the 角, so 10.5 differs
    // from 1.5. 整 closes amounts without 分, and below one yuan the 元 is left out.
    const char* cases[][2] = {
        {"1", "壹元整"},
        {"105", "壹佰零伍元整"},
        {"10005", "壹万零伍元整"},
        {"1000001", "壹佰万零壹元整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"100010001", "壹亿零壹万零壹元整"},
        {"100000000", "壹亿元整"},
        {"300000001", "叁亿零壹元整"},
        {"1.5", "壹元伍角整"},
        {"10.5", "壹拾元零伍角整"},
        {"12.34", "壹拾贰元叁角肆分"},
        {"1.05", "壹元零伍分"},
        {"20000.05", "贰万元零伍分"},
        {"0.5", "零伍角整"},
        {"0.05", "零伍分"},
        {" 10.5", "壹拾元零伍角整"},
    };
    for (const auto& c : cases) {
        // Emptied first so that capitals left from the previous amount cannot pass for this one.
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    // The last case had a leading blank; the control holds the plain number all the same.
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 10.5);
    // A refused amount clears the capitals and the control with the box.
    msgs.clear();
    setText("Txt_Money", u("12a"));
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(text("Txt_Money"), QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    msgs.clear();
    // Unlike text that is no number, an amount with too many decimals stays in the box to be
    // corrected; just the capitals are emptied.
    setText("Txt_Money", u("1.234"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Txt_Money"), u("1.234"));
    EXPECT_EQ(text("Lbl_Money"), QString());
}

TEST_F(ProxyTest, PartiesAreLookedUpAndSavedFromTheBoxesOnTheForm) {
    // Two rows share the name but differ in account, bank and place, so the name alone is not
    // enough to tell them apart.
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES ('甲公司', '111', "
              "'工行', '江苏', '南京')"));
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES ('甲公司', '222', "
              "'建行', '浙江', '杭州')"));
    open();
    EXPECT_EQ(combo("Cmb_CheckTakerFullName")->findText(u("甲公司")), 0);
    // The name brings in the first of its rows, account 111; picking 222 afterwards switches bank,
    // province and city to the second.
    combo("Cmb_RemitterFullName")->pick(u("甲公司"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), u("111"));
    EXPECT_EQ(text("Txt_RemitterBank") + text("Txt_Province") + text("Txt_City"), u("工行江苏南京"));
    combo("Cmb_RemitterAccount")->pick(u("222"));
    EXPECT_EQ(text("Txt_RemitterBank") + text("Txt_Province") + text("Txt_City"), u("建行浙江杭州"));

    // A new remitter: stored trimmed from the boxes, offered in the remitter lists at once.
    combo("Cmb_RemitterFullName")->setText(u(" 乙公司 "));
    // Bank, province and city are not typed again: they remain from account 222, which is why the
    // stored row reads 建行浙江杭州 followed by the new county.
    combo("Cmb_RemitterAccount")->setText(u("333"));
    setText("Txt_county1", u("玄武区"));
    msgs.clear();
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(tp.scalar(u("SELECT 收款人帐号 || 收款人开户银行 || 省 || 市 || 地址 FROM payee WHERE "
                          "收款人全称 = '乙公司'")),
              u("333建行浙江杭州玄武区"));
    EXPECT_GE(combo("Cmb_RemitterFullName")->findText(u("乙公司")), 0);
    EXPECT_GE(combo("Cmb_RemitterAccount")->findText(u("333")), 0);
    // Saving a remitter refreshes the remitter's lists alone, although both sides draw on the same
    // table; the payee's list does not offer the new name yet.
    EXPECT_LT(combo("Cmb_CheckTakerFullName")->findText(u("乙公司")), 0);
    // Nothing has changed since the first save, so the same party is refused as a duplicate.
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));

    combo("Cmb_CheckTakerFullName")->setText(QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("收款人全称不能为空，请重输！"));
    // The leading blank is kept on the letter but trimmed when the purpose is stored.
    combo("Cmb_Purpose")->setText(u(" 差旅费"));
    EXPECT_EQ(text("Lbl_Purpose"), u(" 差旅费"));
    click("Cmd_Purpose");
    EXPECT_EQ(tp.count(u("purpose"), u("用途 = '差旅费'")), 1);
}
