/*
 * Drives the collection voucher's window through its controls and checks three things: the boxes
 * on the form, the messages recorded in msgs and the rows left in the layout and payee tables.
 * Layout columns are set before open(), because the window takes its row, fonts and picture from
 * the table as it loads. A second opening within a test first drops the old window with w.reset().
 * The TEST_F cases use the plain ConsignTest fixture, while the TEST_P cases run once for each
 * design.
 */
#include "ConsignFixture.h"

#include "app/WindowPlacement.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QTimer>

#include "engine/VoucherPreview.h"
#include "tests/support/TestSupport.h"

using namespace engine;

TEST_F(ConsignTest, OpensOnTheRowInUseWithBothDates) {
    markOnly(LaserVerticalRight);
    // The two sizes differ from each other, so a box that took the other's column would show up.
    setColumn(u("付款人全称字体大小"), 10.5, LaserVerticalRight);
    setColumn(u("款项内容字体大小"), 12, LaserVerticalRight);
    open();
    EXPECT_EQ(w->windowTitle(), u("托收凭证"));
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(combo("Com_Printer")->text(), LaserVerticalRight);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZR.jpg")));
    EXPECT_EQ(find<QWidget>("Txt_RemitterFullName")->font().pointSizeF(), 10.5);
    EXPECT_EQ(find<QWidget>("Txt_Purpose")->font().pointSizeF(), 12);
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    for (const char* t : {"Chk_Post", "Chk_Tel", "Chk_P", "Chk_T"})
        EXPECT_FALSE(tick(t)->isSet()) << t;
    EXPECT_EQ(combo("Cmb_Position")->text(), u("锁定位置调整器"));
    // The adjuster opens on its locking entry, which selects no item, so an edit of the position
    // boxes has no columns to go to.
    EXPECT_TRUE(w->positionItem().isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());

    const QDate today = QDate::currentDate();
    const QString year = QString::number(today.year()), month = today.toString(u("MM")),
                  day = today.toString(u("dd"));
    // Month and day are padded to two digits, so the three labels joined read like 20251209 for 9
    // December 2025.
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), year + month + day);
    EXPECT_EQ(text("Txt_Year") + text("Txt_Month") + text("Txt_Day"), year + month + day);
    // The picker moves the voucher date only; the bank's date stays the day of loading.
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2025, 12, 9));
    EXPECT_EQ(text("Lbl_Year") + text("Lbl_Month") + text("Lbl_Day"), u("20251209"));
    EXPECT_EQ(text("Txt_Year") + text("Txt_Month") + text("Txt_Day"), year + month + day);
    // The bank's date takes any text typed, without a word.
    setText("Txt_Month", u("3"));
    setText("Txt_Day", u("x"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(ConsignTest, TreeNodeOpensTheVoucherBesideThePicturePane) {
    QString seenBank, seenType;
    QPoint seenPos;
    // The timer has to be queued before openNodeWindow, which shows the window modally and returns
    // only once it is closed. The lambda therefore runs inside that call, copies out what it sees
    // and closes the window, and the checks on the copies follow after the return.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FrmConsign*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenType = d->textOf(u("Com_Printer"));
        seenPos = d->pos();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("zw112"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, bank);
    EXPECT_EQ(seenType, DotHorizontalLeft); // the type the shipped rows mark, as in every window
    // The expected left edge is 10 twips beyond the 2520 passed in, and tw turns both twip values
    // into the pixels that pos() reports.
    EXPECT_EQ(seenPos, QPoint(tw(2530), tw(200)));
}

TEST_P(EitherConsignTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    tp.exec(u("UPDATE %1 SET 状态 = '0'").arg(table));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过托收凭证"));
    // The box still names a type here although no row is marked, so its text alone does not tell
    // that a layout is open.
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(printer.jobs.isEmpty());
    // Neither the opening nor the refused print may mark a row by itself.
    EXPECT_EQ(tp.count(table, u("状态 = '1'")), 0);
    w->close();
}

TEST_P(EitherConsignTest, SwitchingTypesMovesTheMarkAndThePicture) {
    setColumn(u("付款人全称字体大小"), 12, LaserVerticalRight);
    open();
    // Only the first pick has an answer queued, and it refuses. The picks in the loop below queue
    // none and go through.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(LaserVerticalRight);
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    EXPECT_EQ(combo("Com_Printer")->text(), DotHorizontalLeft); // back to the open row's type
    const struct {
        QString type;
        const char* picture;
    } cases[] = {{LaserVerticalRight, "Dodevedu_ZR.jpg"},
                 {LaserVerticalLeft, "Dodevedu_ZL.jpg"},
                 {LaserVerticalCentre, "Dodevedu_ZM.jpg"},
                 {DotHorizontalLeft, "Dodevedu_HL.jpg"}};
    // The list starts with a type other than the open one, so every pick is a real change, and it
    // ends on DotHorizontalLeft, which the reopening at the end expects.
    for (const auto& c : cases) {
        combo("Com_Printer")->pick(c.type);
        EXPECT_EQ(msgs.last(), u("是否改变打印机类型和进纸方向?"));
        EXPECT_EQ(markedType(), c.type);
        // Exactly one row stays marked for the bank: the switch must clear the old mark as well as
        // set the new one.
        EXPECT_EQ(tp.count(table, u("开户银行 = ? AND 状态 = '1'"), {bank}), 1);
        EXPECT_TRUE(find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u(c.picture)));
        // Only the LaserVerticalRight row was given size 12. The later types expect 10 again,
        // which shows that the fonts are reloaded on each switch and not left from the row before.
        EXPECT_EQ(find<QWidget>("Txt_RemitterFullName")->font().pointSizeF(),
                  c.type == LaserVerticalRight ? 12 : 10);
    }
    // The next opening starts with the type chosen last.
    w.reset();
    open();
    EXPECT_EQ(combo("Com_Printer")->text(), DotHorizontalLeft);
}

TEST_P(EitherConsignTest, PartyLookupsFillAccountBankProvinceAndCity) {
    // One name has three rows, the middle one without an account, and a last row has an account
    // but no name. The insert after the loop adds a NULL name, so both kinds of missing name are
    // covered.
    const char* rows[][5] = {{"甲公司", "111", "工行城东支行", "江苏", "南京"},
                             {"甲公司", "", "空行", "空", "空"},
                             {"甲公司", "222", "建行城西支行", "浙江", "杭州"},
                             {"", "999", "无名", "无", "无"}};
    for (const auto& r : rows)
        tp.exec(
            u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) VALUES (?, ?, ?, ?, ?)"),
            {u(r[0]), u(r[1]), u(r[2]), u(r[3]), u(r[4])});
    tp.exec(u("INSERT INTO payee (收款人全称) VALUES (NULL)"));
    open();
    for (const char* list : {"Cmb_RemitterFullName", "Cmb_PayeeFullName"}) {
        EXPECT_EQ(combo(list)->findText(u("甲公司")), 0) << list;
        EXPECT_EQ(combo(list)->findText(QString()), -1) << list;
    }
    struct Side {
        const char* name;
        const char* account;
        const char* nameBox;
        const char* accountBox;
        const char* bankBox;
        const char* province;
        const char* city;
    } sides[] = {{"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Txt_RemitterFullName",
                  "Lbl_RemitterAccount", "Txt_RemitterBank", "Txt_ProvinceOut", "Txt_CityOut"},
                 {"Cmb_PayeeFullName", "Cmb_PayeeAccount", "Txt_PayeeFullName", "Lbl_PayeeAccount",
                  "Txt_PayeeBank", "Txt_ProvinceIn", "Txt_CityIn"}};
    for (const Side& s : sides) {
        SCOPED_TRACE(s.name);
        // Choosing the name alone must bring its first account, 111, and that account's bank,
        // province and city.
        choose(s.name, "甲公司");
        EXPECT_EQ(text(s.nameBox), u("甲公司"));
        EXPECT_EQ(combo(s.account)->text(), u("111"));
        EXPECT_EQ(text(s.accountBox), u("111"));
        EXPECT_EQ(combo(s.account)->count(), 2); // the empty account is not offered
        EXPECT_EQ(text(s.bankBox) + text(s.province) + text(s.city), u("工行城东支行江苏南京"));
        // The name stays the same here, so the bank details have to be looked up by account: 222
        // moves them from 南京 to 杭州.
        choose(s.account, "222");
        EXPECT_EQ(text(s.accountBox), u("222"));
        EXPECT_EQ(text(s.bankBox) + text(s.province) + text(s.city), u("建行城西支行浙江杭州"));
        // Typing copies into the boxes on the form.
        combo(s.name)->setText(u("乙公司"));
        EXPECT_EQ(text(s.nameBox), u("乙公司"));
    }
}

TEST_P(EitherConsignTest, SavesStoreThePartyShownOnTheForm) {
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号) VALUES ('甲公司', '111')"));
    open();
    // The payer's message names the 委托人.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("委托人全称不能为空，请重输！"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("收款人全称不能为空，请重输！"));
    EXPECT_EQ(tp.count(u("payee")), 1);

    // The spaces around the name and after the account must be gone in the stored row, since the
    // query below looks for the bare name and expects 333.
    combo("Cmb_RemitterFullName")->setText(u(" 乙公司 "));
    combo("Cmb_RemitterAccount")->setText(u("333 "));
    setText("Txt_RemitterBank", u("农行城北支行"));
    setText("Txt_ProvinceOut", u("安徽"));
    setText("Txt_CityOut", u("合肥"));
    msgs.clear();
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    // Joining with || yields NULL as soon as one part is NULL. The two closing bars therefore
    // prove that 地址 and 收款人简称 are stored as empty text.
    EXPECT_EQ(
        tp.scalar(u("SELECT 收款人帐号 || '|' || 收款人开户银行 || '|' || 省 || '|' || 市 || '|' || 地址 || "
                    "'|' || 收款人简称 FROM payee WHERE 收款人全称 = '乙公司'")),
        u("333|农行城北支行|安徽|合肥||"));
    EXPECT_GE(combo("Cmb_RemitterFullName")->findText(u("乙公司")), 0);
    EXPECT_GE(combo("Cmb_RemitterAccount")->findText(u("333")), 0);
    // The save refreshes the lists of the payer's side only; the payee's list does not offer the
    // new name yet.
    EXPECT_LT(combo("Cmb_PayeeFullName")->findText(u("乙公司")), 0);
    // A name already stored is refused, compared on the text that would be stored.
    combo("Cmb_PayeeFullName")->setText(u("甲公司 "));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(u("payee")), 2);
}

// The capitals follow the written-amount rules of the banks; emptied or refused amounts clear them.
TEST_P(EitherConsignTest, AmountInCapitals) {
    open();
    // 整 closes an amount unless it has a 分 digit. Zeros inside the number shrink to one 零, as in
    // 1001. A units digit of 0 puts 零 before the 角, so 10.5 gives 壹拾元零伍角整 while 12.5 has none, and
    // an amount below one yuan starts with 零 and leaves out 元.
    const char* cases[][2] = {
        {"105", "壹佰零伍元整"},
        {"1000000", "壹佰万元整"},
        {"10010", "壹万零壹拾元整"},
        {"1001", "壹仟零壹元整"},
        {"05", "伍元整"},
        {"10.50", "壹拾元零伍角整"},
        {"10.5", "壹拾元零伍角整"},
        {"12.5", "壹拾贰元伍角整"},
        {"0.25", "零贰角伍分"},
        {"10005", "壹万零伍元整"},
        {"100000000", "壹亿元整"},
        {"100000001", "壹亿零壹元整"},
        {"101000000", "壹亿零壹佰万元整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"12.00", "壹拾贰元整"},
        {"0.5", "零伍角整"},
        {"1000.10", "壹仟元零壹角整"},
        {"10000001", "壹仟万零壹元整"},
        {"1.0", "壹元整"},
        {"10.05", "壹拾元零伍分"},
        {"0.05", "零伍分"},
        {".05", "零伍分"},
        {"0", "零元整"},
        {"0105", "壹佰零伍元整"},
        {" 10.5", "壹拾元零伍角整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"99999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    };
    for (const auto& c : cases) {
        // Emptying first matters because neighbours such as 10.50 and 10.5 share their capitals: a
        // stale label would pass for the second.
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 99999999.99);

    // Refused: a letter, more than nine integer digits, a negative amount, three decimals.
    for (const auto& [refused, message] :
         {std::pair{"12a", "金额应是数据，请重输！"},
          std::pair{"1234567890", "金额超出本凭证可填写的位数，最大为 999999999.99，请重输！"},
          std::pair{"-5", "金额应是数据，请重输！"}}) {
        SCOPED_TRACE(refused);
        // A valid amount comes first, so the empty capitals and the zero value checked below must
        // come from the refusal.
        setText("Txt_Money", u("12"));
        msgs.clear();
        setText("Txt_Money", u(refused));
        afterEvents();
        ASSERT_FALSE(msgs.shown.isEmpty());
        EXPECT_EQ(msgs.shown[0].text, u(message));
        EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
        EXPECT_EQ(text("Lbl_Money"), QString());
        EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    }
    msgs.clear();
    setText("Txt_Money", u("1.234"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    // Three decimals clear the capitals but leave the typed text in the box for correction.
    EXPECT_EQ(text("Txt_Money"), u("1.234"));
    EXPECT_EQ(text("Lbl_Money"), QString());
    // Emptied: nothing of the old amount stays.
    setText("Txt_Money", u("12"));
    setText("Txt_Money", QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
}

// A caption of the drawn form never runs under the box after it on its line.
TEST_P(EitherConsignTest, FormCaptionsEndBeforeTheBoxAfterThem) {
    open();
    auto* preview = w->findChild<engine::VoucherPreview*>(u("Pic_Check"));
    ASSERT_TRUE(preview);
    for (const engine::FormCaption& c : preview->form().captions) {
        const QFont f = preview->captionFont(c);
        // The width is measured in the font the preview uses for this caption, in pixels like the
        // box geometry it is compared with.
        const QRect text(tw(c.left), tw(c.top), QFontMetrics(f).horizontalAdvance(c.text),
                         QFontMetrics(f).height());
        for (const QWidget* box : preview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only visible boxes that start to the right of the caption's start count. Boxes on
            // other lines drop out by themselves, as the rectangle is just one text line high.
            if (box->isHidden() || qobject_cast<const QLabel*>(box) || box->x() <= text.left())
                continue;
            EXPECT_FALSE(text.intersects(box->geometry()))
                << c.text.toStdString() << " under " << box->objectName().toStdString();
        }
    }
}

// After a switch or a restore the chosen item's boxes show the open row, so no stale value is written
// back by the next edit.
TEST_P(EitherConsignTest, SwitchAndRestoreReloadTheChosenItem) {
    setColumn(u("备注与左"), 55, LaserVerticalLeft);
    setColumn(u("备注与上"), 66, DotHorizontalLeft);
    open();
    choose("Cmb_Position", "备注");
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("66"));
    combo("Com_Printer")->pick(LaserVerticalLeft);
    EXPECT_EQ(find<QLineEdit>("Txt_Left")->text(), u("55"));
    // 90 is this row's own top; 66 would be the value left over from the row open before.
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("90"));
    click("Cmd_Hui");
    EXPECT_EQ(find<QLineEdit>("Txt_Left")->text(), u("144"));
    // Only the top is edited, yet the left is checked too: if its box still held the 55 from
    // before the restore, this edit could write it over the restored 144.
    find<QLineEdit>("Txt_up")->setText(u("91"));
    EXPECT_DOUBLE_EQ(number(u("备注与左"), LaserVerticalLeft), 144);
    EXPECT_DOUBLE_EQ(number(u("备注与上"), LaserVerticalLeft), 91);
    // Edits go to the open row alone, so the row of the earlier type keeps its 66.
    EXPECT_DOUBLE_EQ(number(u("备注与上"), DotHorizontalLeft), 66);
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, EitherConsignTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FrmConsign1" : "FrmConsign"; });
