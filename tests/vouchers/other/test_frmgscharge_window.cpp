/*
 * Drives the charge voucher window through its named controls and compares three things: what the
 * window shows, what the charge and payee tables hold, and which messages were recorded. The
 * fixture shares the window w, the temporary database tp and the message recorder msgs. Rows are
 * marked or changed before open(), since the window takes its printer type and font sizes from the
 * row in use as it opens. Adjuster edits go straight to that row, so tests read them back by
 * column and type. Tests that mark no row work on DotHorizontalLeft.
 */
#include "ChargeFixture.h"

#include "app/WindowPlacement.h"
#include "platform/ui/Twips.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QSpinBox>
#include <QTimer>
#include <tuple>

using namespace engine;

namespace {
const QStringList kTypes{DotHorizontalLeft, DotVerticalLeft,    LaserVerticalCentre,
                         LaserVerticalLeft, LaserVerticalRight, InkjetVerticalRight};
}

TEST_F(ChargeTest, OpensOnTheBanksRowInUse) {
    // Mark and sizes go in before open(). The two sizes differ, so a box that took its font from
    // the other's column would show up.
    markOnly(LaserVerticalCentre);
    setColumn(u("开户银行字体大小"), 9, LaserVerticalCentre);
    setColumn(u("人民币大写字体大小"), 14, LaserVerticalCentre);
    open();
    EXPECT_EQ(w->windowTitle(), u("收费凭证"));
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(combo("Com_Printer")->text(), LaserVerticalCentre);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZM.jpg")));
    EXPECT_EQ(find<QWidget>("Txt_RemitterBank")->font().pointSizeF(), 9);
    EXPECT_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    // The thirteen adjustable items plus the entry that locks the adjuster.
    EXPECT_EQ(combo("Cmb_Position")->count(), 14);
    EXPECT_TRUE(msgs.shown.isEmpty());
    // The four boxes typed on the form and the bank are shaded; the boxes the entry fills are not.
    EXPECT_NE(find<QWidget>("Txt_RemitterFullName")->palette().color(QPalette::Base),
              find<QWidget>("Txt_ChargeClass")->palette().color(QPalette::Base));
    EXPECT_EQ(find<QWidget>("Txt_RemitterBank")->palette().color(QPalette::Base),
              find<QWidget>("Txt_Num")->palette().color(QPalette::Base));
}

// Only the tree node of the industrial bank opens the voucher, modal, beside the picture pane.
TEST_F(ChargeTest, TreeNodeOpensTheVoucherModal) {
    // Another bank is made current first, so the label is checked after the node has opened the
    // window, not against a value set up here.
    pub().CurrentBank = u("中国农业银行");
    QString seenBank;
    QPoint seenPos;
    bool modal = false;
    // The modal window runs its own event loop inside openNodeWindow, so the probe has to be
    // queued before that call. It runs once the loop turns, copies what it needs and closes the
    // window; without the close the call would not come back. The values are kept in locals
    // because the dialog is gone when they are compared.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<FrmgsCharge*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenPos = d->pos();
        modal = d->isModal();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("zw111"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, bank);
    // In twips: the left edge is 10 past the 2520 passed in, while the top is 200 and not the 840
    // passed in.
    EXPECT_EQ(seenPos, QPoint(tw(2530), tw(200)));
    EXPECT_TRUE(modal);
}

TEST_F(ChargeTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    // Every row loses its mark, so there is no type to open on.
    tp.exec(u("UPDATE charge SET 状态 = '0'"));
    tp.exec(u("INSERT INTO payee (收款人全称) VALUES ('甲公司')"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过收费（结算）凭证"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    // The list still shows a type as a fallback, but that marks nothing: the count of rows in use
    // is still 0 at the end. Payer list and date are filled as usual, and just the four layout
    // operations are disabled.
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    EXPECT_EQ(combo("Cmb_RemitterFullName")->findText(u("甲公司")), 0);
    EXPECT_EQ(text("Lbl_Year"), QString::number(QDate::currentDate().year()));
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
    EXPECT_EQ(tp.count(u("charge"), u("状态 = '1'")), 0);
}

TEST_F(ChargeTest, GuideLinesAreRedAndRunLeftOnlyForTheTwoLeftFedTypes) {
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        // For these two types the lines run left and the corner on the window is the picture
        // pane's top left. For the other four they run right, and the corner moves across by the
        // pane's width to its top right.
        const bool left = type == DotHorizontalLeft || type == LaserVerticalCentre;
        for (const auto& [item, preview] :
             {std::pair{"凭证(结算)种类", "Txt_Balance"}, std::pair{"人民币小写", "PostInput_Money"}}) {
            choose("Cmb_Position", item);
            EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
            EXPECT_EQ(w->previewGuideLines().toRight, !left);
            EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>(preview)->pos());
        }
        // With the whole form chosen, the lines to look at are the window's own, no longer those
        // inside the preview.
        choose("Cmb_Position", "整体位置调整");
        const QWidget* pic = find<QWidget>("Pic_Check");
        EXPECT_EQ(w->windowGuideLines().corner,
                  left ? pic->pos() : QPoint(pic->x() + pic->width(), pic->y()));
        // Drops this window before the next round marks another row, so each type is read by a
        // fresh one.
        w.reset();
    }
}

// Every item reaches its columns; together the boxes edit all 29 value columns.
TEST_F(ChargeTest, AdjusterItemsReachTheirColumns) {
    open();
    struct Item {
        const char* text;
        // Column names behind the four boxes; a null means the item has no such value and its box
        // must be hidden.
        const char *up, *left, *between, *zs;
    };
    const Item items[] = {
        {"整体位置调整", "整体与上", "整体与左", nullptr, nullptr},
        {"年", "日期与上", "年与左", nullptr, nullptr},
        {"月", "日期与上", "月与左", nullptr, nullptr},
        {"日", "日期与上", "日与左", nullptr, nullptr},
        {"户名", "户名与上", "户名与左", nullptr, nullptr},
        {"帐号", "帐号与上", "帐号与左", nullptr, nullptr},
        {"开户银行", "开户银行与上", "开户银行与左", "开户银行字体大小", "开户银行每行字数"},
        {"收费种类", "收费种类与上", "收费种类与左", nullptr, nullptr},
        {"凭证(结算)种类", "凭证(结算)种类与上", "凭证(结算)种类与左", nullptr, nullptr},
        {"单价", "单价与上", "单价与左", nullptr, nullptr},
        {"数量", "数量与上", "数量与左", nullptr, nullptr},
        {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "人民币大写每行字数"},
        {"人民币小写", "人民币小写与上", "人民币小写与左", "人民币小写间距", nullptr},
    };
    // A set, because year, month and day share one top column. The table makes 31 edits, and the
    // two repeats of that column bring them down to 29.
    QSet<QString> reached;
    // Each edit stores a new number, from 12 up to 42, so a value left by an earlier edit cannot
    // pass for a later one. All stay below the limit of 400.
    double value = 11;
    for (const Item& i : items) {
        SCOPED_TRACE(i.text);
        choose("Cmb_Position", i.text);
        EXPECT_EQ(w->positionItem(), u(i.text));
        // isHidden() reports the box's own state, whether or not the window around it is on
        // screen.
        EXPECT_EQ(find<QWidget>("Txt_Between")->isHidden(), i.between == nullptr);
        EXPECT_EQ(find<QWidget>("Txt_Zs")->isHidden(), i.zs == nullptr);
        const std::pair<const char*, const char*> edits[] = {
            {"Txt_up", i.up}, {"Txt_Left", i.left}, {"Txt_Between", i.between}, {"Txt_Zs", i.zs}};
        for (const auto& [b, column] : edits) {
            if (!column)
                continue;
            value += 1;
            box(b)->setText(QString::number(value));
            EXPECT_DOUBLE_EQ(number(u(column), DotHorizontalLeft), value) << column;
            reached << u(column);
        }
    }
    EXPECT_EQ(reached.size(), 29);
    // The captions of the third row follow the kind; the size reaches its preview box at once.
    choose("Cmb_Position", "开户银行");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("字体大小"));
    box("Txt_Between")->setText(u("11"));
    EXPECT_EQ(find<QWidget>("Txt_RemitterBank")->font().pointSizeF(), 11);
    choose("Cmb_Position", "人民币小写");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u("金额间距"));
    // The same box now holds the spacing of the figures. The size of the capitals must stay at its
    // own column's value, or the edit went to the item chosen before.
    box("Txt_Between")->setText(u("5.5"));
    EXPECT_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(),
              number(u("人民币大写字体大小"), DotHorizontalLeft));
    // The lock disables the two boxes and leaves the row alone.
    choose("Cmb_Position", "锁定位置调整器");
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Txt_Between")->isHidden());
    // Locking is not an item of its own: the item chosen last stays the current one.
    EXPECT_EQ(w->positionItem(), u("人民币小写"));
}

TEST_F(ChargeTest, RefusedAdjusterValuesStayInTheirBoxes) {
    open();
    choose("Cmb_Position", "人民币大写");
    // Read before the refused edits, to show afterwards that none of them reached the row.
    const double before = number(u("人民币大写每行字数"), DotHorizontalLeft);
    for (const auto& [b, value, message] :
         {std::tuple{"Txt_Zs", "-1", "每行字数必须大于0，请重输!"},
          std::tuple{"Txt_Zs", "abc", "输入的每行字数必须是数据型数据，请重输!"},
          std::tuple{"Txt_Between", "500", "必须小于400毫米，请重输!"},
          std::tuple{"Txt_Between", "x", "必须是数据型数据，请重输!"},
          std::tuple{"Txt_Left", "400.5", "输入的位置值必须小于400毫米，请重输!"},
          std::tuple{"Txt_up", "", "输入的位置必须是数据型数据，请重输!"}}) {
        SCOPED_TRACE(b);
        msgs.clear();
        box(b)->setText(u(value));
        afterEvents();
        // True just for the empty text, whose first character is the terminator. The other values
        // are refused as soon as they are set, once the pending events have run.
        if (!*value)
            endEdit(box(b)); // a box rubbed out is refused once the edit ends
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u(message));
        EXPECT_EQ(box(b)->text(), u(value));
    }
    EXPECT_DOUBLE_EQ(number(u("人民币大写每行字数"), DotHorizontalLeft), before);
    // 0 characters a line and the limits themselves pass; a spinner step stores a tenth.
    box("Txt_Zs")->setText(u("0"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写每行字数"), DotHorizontalLeft), 0);
    box("Txt_Left")->setText(u("400"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写与左"), DotHorizontalLeft), 400);
    box("Txt_up")->setText(u("12.3"));
    find<QSpinBox>("UpDown_up")->stepBy(1);
    EXPECT_EQ(box("Txt_up")->text(), u("12.4"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写与上"), DotHorizontalLeft), 12.4);
}

// A restore writes the whole set of the open row's type: every one of the 29 columns, as seeded.
TEST_F(ChargeTest, RestoreWritesAllColumnsOfTheOpenRowsSet) {
    auto rs = pub().Conn->query(u("SELECT * FROM charge"), {}, nullptr);
    ASSERT_TRUE(rs);
    // The first three columns identify and mark the row; the values follow. The count guards
    // against a column added to the table or a changed order of the leading ones.
    const QStringList columns = rs->fields().mid(3);
    ASSERT_EQ(columns.size(), 29);
    for (const QString& type : {LaserVerticalCentre, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        // The seeded texts must be saved before the columns are overwritten. With 1 in every
        // column, a column the restore leaves out keeps the 1 and differs from its seed, unless
        // the seed is 1 itself.
        QMap<QString, QString> seeded;
        for (const QString& c : columns)
            seeded[c] = rows().text(c, type);
        for (const QString& c : columns)
            setColumn(c, 1, type);
        markOnly(type);
        open();
        msgs.clear();
        // One answer is scripted, for the first click: cancelling asks the question and writes
        // nothing. The second click goes through without an answer being set.
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), u("是否恢复") + type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(u("日期与上"), type), 1);
        click("Cmd_Hui");
        for (const QString& c : columns)
            EXPECT_EQ(rows().text(c, type), seeded[c]) << c.toStdString();
        EXPECT_EQ(markedType(), type);
        w.reset();
    }
}

TEST_F(ChargeTest, SwitchingTypesKeepsOneRowInUse) {
    open();
    // The first pick is cancelled: the mark stays where it was and the list goes back to the old
    // type. The second pick is accepted and moves the mark, leaving exactly one row in use.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(LaserVerticalCentre);
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    EXPECT_EQ(combo("Com_Printer")->text(), DotHorizontalLeft);
    combo("Com_Printer")->pick(LaserVerticalCentre);
    EXPECT_EQ(msgs.last(), u("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(markedType(), LaserVerticalCentre);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Dodevedu_ZM.jpg")));
    EXPECT_EQ(tp.count(u("charge"), u("状态 = '1'")), 1);
}

TEST_F(ChargeTest, DateBoxesFollowThePicker) {
    open();
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
    // Month and day are padded to two digits: 5 March gives 03 and 05.
    EXPECT_EQ(text("Lbl_Year") + u("|") + text("Lbl_Month") + u("|") + text("Lbl_Day"), u("2012|03|05"));
}

TEST_F(ChargeTest, AmountInCapitals) {
    open();
    // A run of zeros inside the number is read as a single 零, as in 10005. A zero in the units
    // before a jiao digit gives one too (10.25), as does a missing jiao before fen (12.05).
    // Amounts without fen end in 整. The value column is what the numeric control must hold.
    struct {
        const char *typed, *capitals;
        double value;
    } cases[] = {
        {"105", "壹佰零伍元整", 105},
        {"10005", "壹万零伍元整", 10005},
        {"10.25", "壹拾元零贰角伍分", 10.25},
        {"12.05", "壹拾贰元零伍分", 12.05},
        {"1.5", "壹元伍角整", 1.5},
        {"0.5", "零伍角整", 0.5},
        {"0.05", "零伍分", 0.05},
        // Written as banks write them: no empty capitals for nought, no 零角零分 for whole yuan.
        {"0", "零元整", 0},
        {"12.00", "壹拾贰元整", 12},
        {"10100", "壹万零壹佰元整", 10100},
        {"99999.99", "玖万玖仟玖佰玖拾玖元玖角玖分", 99999.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so each amount arrives as a change from nothing.
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c.typed));
        EXPECT_EQ(text("Lbl_Money"), u(c.capitals));
        EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), c.value);
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
    // Refused amounts clear the capitals and the control with the box.
    for (const auto& [typed, message, kept] :
         {std::tuple{"12a", "金额应是数据，请重输！", ""},
          std::tuple{"100000", "金额超出本凭证可填写的位数，最大为 99999.99，请重输！", ""},
          std::tuple{"1234567890", "金额超出本凭证可填写的位数，最大为 99999.99，请重输！", ""},
          std::tuple{"-5", "金额应是数据，请重输！", ""},
          std::tuple{"1.234", "输入金额应只有两位小数，请重输!", "1.234"}}) {
        SCOPED_TRACE(typed);
        // A good amount comes first so that there are capitals to clear. Its messages are dropped
        // too, which makes the count of one belong to the refused text alone.
        setText("Txt_Money", u("12"));
        msgs.clear();
        setText("Txt_Money", u(typed));
        afterEvents();
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u(message));
        EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
        EXPECT_EQ(text("Txt_Money"), u(kept));
        EXPECT_EQ(text("Lbl_Money"), QString());
    }
}

TEST_F(ChargeTest, PayerIsLookedUpAndSaved) {
    // One name with two accounts at different banks, and one name without an account, cover the
    // lookups below.
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('甲公司', '111', '工行')"));
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('甲公司', '222', '建行')"));
    tp.exec(u("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES ('丙公司', NULL, '农行')"));
    open();
    choose("Cmb_RemitterFullName", "甲公司");
    EXPECT_EQ(text("Txt_RemitterFullName"), u("甲公司"));
    EXPECT_EQ(combo("Cmb_RemitterAccount")->text(), u("111"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), u("111"));
    EXPECT_EQ(combo("Cmb_RemitterAccount")->count(), 2);
    EXPECT_EQ(text("Txt_RemitterBank"), u("工行"));
    // The bank follows the account picked, not the name's first account.
    choose("Cmb_RemitterAccount", "222");
    EXPECT_EQ(text("Lbl_RemitterAccount"), u("222"));
    EXPECT_EQ(text("Txt_RemitterBank"), u("建行"));
    // A name whose first account is Null leaves the account empty and the bank as it was.
    choose("Cmb_RemitterFullName", "丙公司");
    EXPECT_EQ(text("Lbl_RemitterAccount"), QString());
    EXPECT_EQ(text("Txt_RemitterBank"), u("建行"));

    // A new payer: stored trimmed from the boxes on the form, offered in both lists at once.
    combo("Cmb_RemitterFullName")->setText(QString());
    msgs.clear();
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("委托人全称不能为空，请重输！"));
    // The blanks around name, account and bank must be gone in the stored row, which is looked up
    // by the trimmed name.
    combo("Cmb_RemitterFullName")->setText(u(" 乙公司 "));
    combo("Cmb_RemitterAccount")->setText(u(" 333"));
    setText("Txt_RemitterBank", u("中行 "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    // Joining a null with || gives null in SQL, so the result also proves that short name,
    // address, identity number and remark are stored as empty texts. The province stays null and
    // needs ifnull to be visible.
    EXPECT_EQ(tp.scalar(u(
                  "SELECT 收款人帐号 || '|' || 收款人开户银行 || '|' || 收款人简称 || 地址 || 身份证 || 备注 "
                  "|| '|' || ifnull(省, 'NULL') FROM payee WHERE 收款人全称 = '乙公司'")),
              u("333|中行||NULL"));
    EXPECT_GE(combo("Cmb_RemitterFullName")->findText(u("乙公司")), 0);
    EXPECT_GE(combo("Cmb_RemitterAccount")->findText(u("333")), 0);
    // The boxes still hold the same payer, so a second save is refused and the table keeps one
    // row.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(u("payee"), u("收款人全称 = '乙公司'")), 1);
}
