#include "ChequeFixture.h"

#include "app/Utf8.h"
#include "tests/support/TestSupport.h"

namespace {

const QString kDotH = QStringLiteral("针式打印机_横向靠左进纸");
const QString kDotV = QStringLiteral("针式打印机_纵向靠左进纸");
const QString kLaserC = QStringLiteral("激光打印机_纵向居中进纸");
const QString kLaserR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString kInkR = QStringLiteral("喷墨打印机_纵向靠右进纸");

struct ItemRow {
    const char* text;
    const char* positionItem;
    const char* up;
    const char* left;
    const char* between; // "" when row 3 is hidden
    const char* betweenCaption;
    const char* zs; // "" when row 4 is hidden
    const char* zsCaption;
    const char* preview;
};

// Every item of the cash cheque's adjuster: which rows show, which columns load, which captions.
const ItemRow kItems[] = {
    {"整体位置调整", "整体位置调整", "整体与上", "整体与左", "", "", "", "", "Pic_Check"},
    {"附加信息第一行", "附加信息", "附加信息与上", "附加信息与左", "", "", "", "", "Txt_AppendInfo"},
    {"附加信息第二行", "附加信息第二行", "附加信息第二行与上", "附加信息第二行与左", "", "", "", "",
     "Txt_AppendInfo1"},
    {"附加信息第三行", "附加信息第三行", "附加信息第三行与上", "附加信息第三行与左", "", "", "", "",
     "Txt_AppendInfo2"},
    {"存根年", "存根年", "存根日期与上", "存根年与左", "", "", "", "", "Txt_Year"},
    {"存根月", "存根月", "存根日期与上", "存根月与左", "", "", "", "", "Txt_Month"},
    {"存根日", "存根日", "存根日期与上", "存根日与左", "", "", "", "", "Txt_Day"},
    {"存根收款人", "存根收款人", "存根收款人与上", "存根收款人与左", "存根收款人字体大小", "字体大小",
     "存根收款人每行字数", "每行字数", "Txt_Payee"},
    {"存根金额", "存根金额", "存根金额与上", "存根金额与左", "", "", "", "", "LblMoney"},
    {"存根用途", "存根用途", "存根用途与上", "存根用途与左", "", "", "", "", "Txt_Purpose"},
    {"票面年", "票面年", "票面日期与上", "票面年与左", "", "", "", "", "Lbl_Year"},
    {"票面月", "票面月", "票面日期与上", "票面月与左", "", "", "", "", "Lbl_Month"},
    {"票面日", "票面日", "票面日期与上", "票面日与左", "", "", "", "", "Lbl_Day"},
    {"票面收款人", "票面收款人", "票面收款人与上", "票面收款人与左", "票面收款人字体大小", "字体大小",
     "票面收款人每行字数", "每行字数", "Lbl_Payee"},
    {"票面大写金额", "票面大写金额", "票面大写金额与上", "票面大写金额与左", "票面大写金额字体大小",
     "字体大小:", "票面大写金额每行字数", "每行字数", "Lbl_Money"},
    {"票面小写金额", "票面小写金额", "票面小写金额与上", "票面小写金额与左", "小写金额字符间距", "金额间距",
     "", "", "PostInput_Money"},
    {"票面用途", "票面用途", "票面用途与上", "票面用途与左", "", "", "", "", "Lbl_Purpose"},
    {"票面密码", "支票密码", "支票密码与上", "支票密码与左", "", "", "支票密码字体大小", "字体大小",
     "Txt_Psd"},
    {"付款行名称", "票面付款行名称", "票面付款行名称与上", "票面付款行名称与左", "票面付款行名称字体大小",
     "字体大小:", "票面付款行名称每行字数", "每行字数", "Lbl_BankName"},
    {"出票人帐号", "票面出票人帐号", "票面出票人帐号与上", "票面出票人帐号与左", "", "", "", "",
     "Lbl_Remitter"},
};

} // namespace

TEST_F(ChequeTest, AdjusterItemsShowTheirRowsAndLoadTheirColumnsWithoutWriting) {
    // Values the spinners keep only to a tenth must survive being shown.
    setColumn(u("小写金额字符间距"), 4.65);
    QStringList cols;
    for (const QString& c : FrmCheck::checkDesign().layout.valueColumns)
        cols << u("quote(\"%1\")").arg(c);
    const QString snapshot =
        u("SELECT group_concat(%1 || 状态, ';') FROM checkformat").arg(cols.join(u(" || '|' || ")));
    open();
    EXPECT_EQ(combo("Cmb_Position")->count(), 21);
    EXPECT_EQ(w->positionItem(), QString());
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    const QString before = tp.scalar(snapshot);
    for (const ItemRow& r : kItems) {
        SCOPED_TRACE(r.text);
        combo("Cmb_Position")->pick(u(r.text));
        EXPECT_EQ(w->positionItem(), u(r.positionItem));
        EXPECT_TRUE(box("Txt_up")->isEnabled());
        EXPECT_TRUE(box("Txt_Left")->isEnabled());
        EXPECT_EQ(box("Txt_up")->text().toDouble(), number(u(r.up)));
        EXPECT_EQ(box("Txt_Left")->text().toDouble(), number(u(r.left)));
        const bool between = *r.between != 0, zs = *r.zs != 0;
        EXPECT_EQ(box("Txt_Between")->isVisibleTo(w.get()), between);
        EXPECT_EQ(box("Txt_Zs")->isVisibleTo(w.get()), zs);
        if (between) {
            EXPECT_EQ(box("Txt_Between")->text().toDouble(), number(u(r.between)));
            EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u(r.betweenCaption));
        }
        if (zs) {
            EXPECT_EQ(box("Txt_Zs")->text().toDouble(), number(u(r.zs)));
            EXPECT_EQ(find<QLabel>("Lbl_Zs")->text(), u(r.zsCaption));
        }
    }
    // The password item loads its spacing into the hidden row 3 as well.
    combo("Cmb_Position")->pick(u("票面密码"));
    EXPECT_EQ(box("Txt_Between")->text(), u("3"));
    combo("Cmb_Position")->pick(u("票面小写金额"));
    EXPECT_EQ(box("Txt_Between")->text(), u("4.65"));
    EXPECT_EQ(find<QSpinBox>("UpDown_Between")->value(), 46);
    EXPECT_TRUE(msgs.shown.isEmpty());
    const QString after = tp.scalar(snapshot);
    EXPECT_EQ(before, after);

    // The lock keeps the texts and PositionItem, and disables rows 1 and 2.
    combo("Cmb_Position")->pick(u("票面收款人"));
    const QString up = box("Txt_up")->text();
    combo("Cmb_Position")->pick(u("锁定位置调整器"));
    EXPECT_EQ(w->positionItem(), u("票面收款人"));
    EXPECT_EQ(box("Txt_up")->text(), up);
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("UpDown_Left")->isEnabled());
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
    // A typed text that names no item runs nothing.
    combo("Cmb_Position")->setText(u("不存在"));
    EXPECT_EQ(w->positionItem(), u("票面收款人"));
}

TEST_F(ChequeTest, GuideLinesStartAtThePreviewControlInTheRowsColour) {
    open();
    combo("Cmb_Position")->pick(u("票面小写金额"));
    const engine::GuideLines& g = w->previewGuideLines();
    EXPECT_TRUE(g.drawn);
    EXPECT_TRUE(g.dotted);
    EXPECT_EQ(g.corner, find<QWidget>("PostInput_Money")->pos());
    EXPECT_EQ(g.color, QColor(0, 255, 0));
    EXPECT_FALSE(w->windowGuideLines().drawn);

    combo("Cmb_Position")->pick(u("整体位置调整"));
    EXPECT_FALSE(w->previewGuideLines().drawn);
    EXPECT_TRUE(w->windowGuideLines().drawn);
    EXPECT_FALSE(w->windowGuideLines().dotted);
    EXPECT_EQ(w->windowGuideLines().corner, find<QWidget>("Pic_Check")->pos());
    combo("Cmb_Position")->pick(u("存根年"));
    EXPECT_TRUE(w->windowGuideLines().drawn); // stays on the window surface

    // Red for a rotated feed, decided by the open row and not by the text shown.
    w.reset();
    for (const QString& type : {kDotV, kInkR, kLaserR}) {
        markOnly(type);
        open();
        combo("Com_Printer")->setText(kDotH);
        combo("Cmb_Position")->pick(u("票面用途"));
        EXPECT_EQ(w->previewGuideLines().color, type == kLaserR ? QColor(0, 255, 0) : QColor(255, 0, 0))
            << type.toStdString();
        w.reset();
    }
}

TEST_F(ChequeTest, PositionEditsStoreAtOnceAndRefuseBadValues) {
    open();
    combo("Cmb_Position")->pick(u("存根收款人"));
    auto* left = box("Txt_Left");
    auto* spin = find<QSpinBox>("UpDown_Left");
    left->setText(u("400"));
    EXPECT_EQ(number(u("存根收款人与左")), 400);
    EXPECT_EQ(spin->value(), 4000);
    left->setText(u("-12.5"));
    EXPECT_EQ(number(u("存根收款人与左")), -12.5);
    EXPECT_EQ(spin->value(), -125);
    left->setText(u("0"));
    EXPECT_EQ(number(u("存根收款人与左")), 0);
    EXPECT_TRUE(msgs.shown.isEmpty());

    struct {
        const char* text;
        const char* message;
    } refused[] = {{"400.01", "输入的位置值必须小于400毫米，请重输!"},
                   {"", "输入的位置必须是数据型数据，请重输!"},
                   {"abc", "输入的位置必须是数据型数据，请重输!"},
                   {"-400.5", "输入的位置值必须大于-400毫米，请重输!"}};
    for (const auto& r : refused) {
        msgs.clear();
        left->setText(u(r.text));
        afterEvents();
        if (!*r.text)
            endEdit(left); // a box rubbed out is refused once the edit ends
        ASSERT_EQ(msgs.shown.size(), 1) << r.text;
        EXPECT_EQ(msgs.last(), u(r.message));
        EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
        EXPECT_EQ(number(u("存根收款人与左")), 0) << r.text;
        EXPECT_EQ(spin->value(), 0);
    }

    // Pasted with more decimals than the spinner keeps: box and column take the tenth.
    spin->setValue(120);
    left->setText(u("12.25"));
    EXPECT_EQ(left->text(), u("12.2"));
    EXPECT_EQ(number(u("存根收款人与左")), 12.2);
    // An arrow step stores at once.
    spin->stepBy(1);
    EXPECT_EQ(left->text(), u("12.3"));
    EXPECT_EQ(number(u("存根收款人与左")), 12.3);

    // Row 3 stores the font size and shows it on the preview.
    box("Txt_Between")->setText(u("11"));
    EXPECT_EQ(number(u("存根收款人字体大小")), 11);
    EXPECT_EQ(find<QPlainTextEdit>("Txt_Payee")->font().pointSizeF(), 11);
    box("Txt_Between")->setText(u("401"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("必须小于400毫米，请重输!"));
    box("Txt_Between")->setText(u("x"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("必须是数据型数据，请重输!"));
    EXPECT_EQ(number(u("存根收款人字体大小")), 11);

    // Row 4 resets refused texts, and the reset is stored.
    auto* zs = box("Txt_Zs");
    zs->setText(u("0"));
    EXPECT_EQ(number(u("存根收款人每行字数")), 0);
    zs->setText(u("-1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("每行字数必须大于0，请重输!"));
    EXPECT_EQ(zs->text(), u("0"));
    EXPECT_EQ(number(u("存根收款人每行字数")), 0);
    zs->setText(u("ab"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入的每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(zs->text(), u("10"));
    EXPECT_EQ(number(u("存根收款人每行字数")), 10);
    find<QSpinBox>("UpDown_Zs")->setValue(0);
    find<QSpinBox>("UpDown_Zs")->stepBy(-1);
    EXPECT_EQ(zs->text(), u("0"));
    EXPECT_EQ(find<QSpinBox>("UpDown_Zs")->value(), 0);
    EXPECT_EQ(number(u("存根收款人每行字数")), 0);

    // The date parts of one side share their top column; the password's row 4 is its font size.
    combo("Cmb_Position")->pick(u("存根月"));
    box("Txt_up")->setText(u("50"));
    EXPECT_EQ(number(u("存根日期与上")), 50);
    combo("Cmb_Position")->pick(u("存根年"));
    EXPECT_EQ(box("Txt_up")->text(), u("50"));
    combo("Cmb_Position")->pick(u("票面密码"));
    box("Txt_Zs")->setText(u("12"));
    EXPECT_EQ(number(u("支票密码字体大小")), 12);
    combo("Cmb_Position")->pick(u("整体位置调整"));
    box("Txt_Left")->setText(u("3.5"));
    EXPECT_EQ(number(u("整体与左")), 3.5);
}

TEST_F(ChequeTest, SwitchingPrinterTypes) {
    open();
    combo("Cmb_Position")->pick(u("票面收款人"));
    // Cancel: nothing written, the list shows the open row's type again.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(msgs.last(), u("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(msgs.shown.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(text("Com_Printer"), kDotH);
    EXPECT_EQ(markedType(), kDotH);

    // OK: the old row is unmarked, the new one marked and in use; the adjuster shows the new row.
    combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(markedType(), kLaserC);
    EXPECT_EQ(tp.count(u("checkformat"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 1);
    EXPECT_EQ(w->openPrinterType(), kLaserC);
    EXPECT_EQ(text("Com_Printer"), kLaserC);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Checkprint_ZM.jpg")));
    EXPECT_EQ(box("Txt_Left")->text().toDouble(), number(u("票面收款人与左"), kLaserC));
    EXPECT_EQ(w->previewGuideLines().color, QColor(0, 255, 0));

    // The same type again: asked, and the row stays the one in use.
    combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(markedType(), kLaserC);

    // A type without a row for this bank: said so, and the old row stays in use and marked.
    tp.exec(u("DELETE FROM checkformat WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"), {bank, kInkR});
    combo("Com_Printer")->pick(kInkR);
    EXPECT_TRUE(msgs.last().contains(kInkR));
    EXPECT_EQ(markedType(), kLaserC);
    EXPECT_EQ(text("Com_Printer"), kLaserC);
    EXPECT_EQ(w->openPrinterType(), kLaserC);

    combo("Com_Printer")->pick(kDotV);
    EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Checkprint_ZL.jpg")));
}

TEST_F(ChequeTest, RestoreWritesTheOpenTypesSetAndReloadsTheAdjuster) {
    setColumn(u("附加信息与上"), 1);
    setColumn(u("整体与左"), 7);
    open();
    combo("Cmb_Position")->pick(u("附加信息第一行"));
    // A cancelled switch does not change what a restore acts on.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLaserC);
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), u("是否恢复") + kDotH + u("默认数据？"));
    EXPECT_EQ(number(u("附加信息与上")), 1);

    click("Cmd_Hui");
    EXPECT_EQ(number(u("附加信息与上")), 27.8);
    EXPECT_EQ(number(u("整体与左")), 0);
    EXPECT_EQ(number(u("小写金额字符间距")), 4.6);
    EXPECT_EQ(column(u("打印机类型")), kDotH);
    EXPECT_EQ(markedType(), kDotH);
    EXPECT_EQ(box("Txt_up")->text(), u("27.8"));
}

TEST_F(ChequeTest, RestoreChoosesTheBanksOwnSet) {
    const QString beijing = u("北京农商银行");
    for (const QString& b : {beijing, bank}) {
        tp.exec(u("UPDATE checkformat SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END, "
                  "附加信息与上 = 0 "
                  "WHERE 开户银行和支票类型 = ?"),
                {kDotV, b});
        pub().CurrentBank = b;
        open();
        click("Cmd_Hui");
        EXPECT_EQ(
            tp.scalar(
                  u("SELECT 附加信息与上 FROM checkformat WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"),
                  {b, kDotV})
                .toDouble(),
            b == beijing ? 213.9 : 220.5);
        w.reset();
    }
}

TEST_F(ChequeTest, ExportCopiesTheOpenRowIntoTheTransferCheque) {
    setColumn(u("票面用途与左"), 123.4);
    open();
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLaserC); // cancelled: the export still follows the open row's type
    // It overwrites the transfer cheque's layout, so it asks first, naming bank and type; Cancel writes
    // nothing.
    const QString before = tp.scalar(
        u("SELECT 票面用途与左 FROM checkformat_zhuanzhang WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"),
        {bank, kDotH});
    msgs.clear();
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_zhuanzhang");
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains(bank) && msgs.shown[0].text.contains(kDotH))
        << msgs.shown[0].text.toStdString();
    EXPECT_EQ(tp.scalar(u("SELECT 票面用途与左 FROM checkformat_zhuanzhang WHERE 开户银行和支票类型 = ? AND "
                          "打印机类型 = ?"),
                        {bank, kDotH}),
              before);
    tp.exec(u("UPDATE checkformat_zhuanzhang SET 状态 = '1' WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"),
            {bank, kLaserC});
    click("Cmd_zhuanzhang");
    EXPECT_EQ(msgs.last(), u("数据导出成功！"));
    // The exported row is the one the transfer cheque opens next: no other row of the bank stays marked.
    EXPECT_EQ(tp.count(u("checkformat_zhuanzhang"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 1);
    const QStringList columns = FrmCheck::checkDesign().layout.valueColumns;
    ASSERT_EQ(columns.size(), 47);
    for (const QString& c : columns) {
        const QString target = tp.scalar(
            u("SELECT \"%1\" FROM checkformat_zhuanzhang WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?")
                .arg(c),
            {bank, kDotH});
        EXPECT_EQ(target.toDouble(), number(c)) << c.toStdString();
    }
    EXPECT_EQ(
        tp.scalar(
            u("SELECT 状态 FROM checkformat_zhuanzhang WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"),
            {bank, kDotH}),
        u("1"));

    // Without a target row: said so, and nothing changes.
    tp.exec(u("DELETE FROM checkformat_zhuanzhang WHERE 开户银行和支票类型 = ?"), {bank});
    msgs.clear();
    click("Cmd_zhuanzhang");
    EXPECT_TRUE(msgs.last().startsWith(u("导出失败")));
    EXPECT_EQ(tp.count(u("checkformat_zhuanzhang"), u("开户银行和支票类型 = ?"), {bank}), 0);
}

TEST_F(ChequeTest, TwoMarkedRowsOpenTheFirstAndASwitchClearsOnlyThatOne) {
    setColumn(u("状态"), u("1"), kLaserC); // after an export both rows may be marked
    open();
    EXPECT_EQ(w->openPrinterType(), kDotH);
    combo("Com_Printer")->pick(kDotV);
    EXPECT_EQ(column(u("状态"), kDotH), u("0"));
    EXPECT_EQ(column(u("状态"), kLaserC), u("1"));
    EXPECT_EQ(column(u("状态"), kDotV), u("1"));

    // The next opening reloads everything, on the row marked first.
    w.reset();
    tp.exec(u("INSERT INTO purpose (用途) VALUES ('新用途')"));
    open();
    EXPECT_EQ(w->openPrinterType(), kDotV); // the first of the marked rows in table order
    EXPECT_EQ(combo("Cmb_Purpose")->findText(u("新用途")), 0);
    EXPECT_EQ(w->positionItem(), QString());
}
