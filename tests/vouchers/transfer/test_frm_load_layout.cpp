#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QMap>

// The Everbright bank's mail-transfer voucher: its window, adjuster, printer types and default layouts
// on its own LoadCredence_gd rows.

namespace {

const QString kBank = QStringLiteral("中国光大银行");
const QString kTable = QStringLiteral("LoadCredence_gd");

struct LoadWindow : WireWindow {
    LoadWindow() : WireWindow(kBank, QStringLiteral("Frm_Load")) {}
};

LayoutRows rows(TempProgram& prog) {
    return LayoutRows(prog, kTable, QStringLiteral("开户银行"), kBank);
}
double value(const QString& column, const QString& type = {}) {
    return layoutValue(kBank, column, type, kTable);
}
QMap<QString, double> valuesOf(const QString& type) {
    return rowValues(kBank, type, kTable);
}
void useRow(TempProgram& prog, const QString& type) {
    markInUse(prog, kBank, type, kTable);
}

} // namespace

class FrmLoadLayout : public WireTest {};

TEST_F(FrmLoadLayout, OpensOnTheEverbrightRowInUse) {
    prog.exec(QStringLiteral("update LoadCredence_gd set 汇款人全称字体大小 = 14, 汇入地点县字体大小 = 9, "
                             "人民币大写字体大小 = 16, 支付密码字体大小 = 20 where 开户银行 = ?"),
              {kBank});
    LoadWindow w;
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("信汇凭证"));
    EXPECT_EQ(w.text("Lbl_bank"), kBank);
    EXPECT_EQ(w.text("Com_Printer"), kHL);
    EXPECT_TRUE(pictureFile(w).endsWith(QStringLiteral("Dodevedu_HL.jpg")));
    // The seven Text items preview the row's sizes; the payment code keeps its own; the capitals stay bold.
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_CityIn"), 9);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_City"), 10);
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 16);
    EXPECT_TRUE(w.get("Lbl_Money")->font().bold());
    EXPECT_NE(w.fontSize("Txt_Psd"), 20);
    // No 普通/加急 on this form; the entry captions carry this form's names.
    for (const char* tick : {"Chk_General", "Chk_Urgency"})
        EXPECT_FALSE(w.window()->findChild<QWidget*>(QString::fromLatin1(tick))) << tick;
    EXPECT_EQ(w.text("Lal_Purpose"), QStringLiteral("汇款人帐号"));
    EXPECT_EQ(w.text("Label9"), QStringLiteral("金额"));
    EXPECT_TRUE(w.tick("Chk_Date")->isSet());
    EXPECT_TRUE(w.tick("ChK_Lower")->isSet());
    for (const char* c : {"Txt_up", "UpDown_up", "Txt_Zs", "UpDown_Zs"})
        EXPECT_EQ(w.get(c)->toolTip(), QStringLiteral("单位为毫米")) << c;

    QStringList items;
    for (int i = 0; i < w.combo("Cmb_Position")->count(); ++i)
        items << w.combo("Cmb_Position")->itemText(i);
    EXPECT_EQ(
        items.join(u'|'),
        QStringLiteral("锁定位置调整器|整体位置调整|年|月|日|汇款人全称|汇款人帐号|汇出地点省|汇出地点县|"
                       "汇出银行名称|收款人全称|收款人帐号|汇入地点省|汇入地点县|汇入银行名称|人民币大写|"
                       "人民币小写|支付密码|附加信息及用途"));
}

TEST_F(FrmLoadLayout, FeedPicturesFollowTheRowsType) {
    expectFeedPicturesFollowTheRowsType(prog, kBank, QStringLiteral("Frm_Load"), kTable);
}

TEST_F(FrmLoadLayout, WithoutARowInUseItSaysSoAndKeepsLayoutWorkDisabled) {
    prog.exec(QStringLiteral("update LoadCredence_gd set 状态 = '0' where 开户银行 = ?"), {kBank});
    LoadWindow w;
    ASSERT_TRUE(w.window());
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过支票"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(w.text("Com_Printer"), kDotVL);
    for (const char* c : {"Img_Print", "Cmd_Hui", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(w.get(c)->isEnabled()) << c;
    w.type("Txt_Money", QStringLiteral("5"));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("伍元整"));
    EXPECT_EQ(prog.count(kTable, QStringLiteral("状态 = '1'")), 0);
}

TEST_F(FrmLoadLayout, AdjusterItemsReachTheirColumnsOnly) {
    LoadWindow w;
    ASSERT_TRUE(w.window());
    // The payment code: spacing in the third box, its printed size in the fourth; no preview changes.
    const double psdSize = w.fontSize("Txt_Psd");
    w.combo("Cmb_Position")->pick(QStringLiteral("支付密码"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("密码间距"));
    EXPECT_EQ(w.text("Lbl_Zs"), QStringLiteral("字体大小"));
    EXPECT_EQ(w.text("Txt_Between"), QStringLiteral("3"));
    w.type("Txt_Between", QStringLiteral("5"));
    w.type("Txt_Zs", QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("支付密码间距")), 5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("支付密码字体大小")), 12);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_Psd"), psdSize);

    // A Text item: size (previewed at once) and characters per line.
    w.combo("Cmb_Position")->pick(QStringLiteral("汇出地点县"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    EXPECT_EQ(w.text("Lbl_Zs"), QStringLiteral("每行字数"));
    EXPECT_EQ(w.text("Txt_Zs"), QStringLiteral("8"));
    w.type("Txt_Between", QStringLiteral("14"));
    w.type("Txt_Zs", QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("汇出地点县字体大小")), 14);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("汇出地点县每行字数")), 0);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_City"), 14);
    w.type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(w.text("Txt_Zs"), QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("汇出地点县每行字数")), 0);

    // The date parts share one top; each its own left.
    w.combo("Cmb_Position")->pick(QStringLiteral("月"));
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    w.type("Txt_up", QStringLiteral("20"));
    w.type("Txt_Left", QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("日期与上")), 20);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("月与左")), 400);
    w.type("Txt_Left", QStringLiteral("400.01"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("月与左")), 400);
    w.combo("Cmb_Position")->pick(QStringLiteral("日"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("20"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("119.7"));

    // The whole voucher moves by the overall offset.
    w.combo("Cmb_Position")->pick(QStringLiteral("整体位置调整"));
    w.type("Txt_up", QStringLiteral("-2.5"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("整体与上")), -2.5);

    // The lock disables the boxes and keeps their texts.
    w.combo("Cmb_Position")->pick(QStringLiteral("锁定位置调整器"));
    EXPECT_FALSE(w.get("Txt_up")->isEnabled());
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("-2.5"));

    // Guide lines: green on an upright row.
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    w.combo("Cmb_Position")->pick(QStringLiteral("人民币大写"));
    EXPECT_EQ(form->previewGuideLines().color, QColor(0, 255, 0));
}

TEST_F(FrmLoadLayout, ChoosingAnItemOnATurnedRowDrawsRedAndLeavesItsValuesAlone) {
    useRow(prog, kDotVL);
    LoadWindow w;
    ASSERT_TRUE(w.window());
    // 4.95 does not fit the spinner's tenths: showing it must not write it back as 5.
    w.combo("Cmb_Position")->pick(QStringLiteral("人民币小写"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("人民币小写间距")), 4.95);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("人民币小写与左")), 11.2);
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->previewGuideLines().color, QColor(255, 0, 0));
}

TEST_F(FrmLoadLayout, ASwitchFindsTheNewRowFirstAndACancelPutsTheListBack) {
    LoadWindow w;
    ASSERT_TRUE(w.window());
    msgs.answers = {ui::Answer::Cancel};
    w.combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(msgs.last(), QStringLiteral("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(w.text("Com_Printer"), kHL);
    EXPECT_EQ(rows(prog).markedType(), kHL);

    // A type without a row: said so, and the old row stays in use.
    prog.exec(QStringLiteral("delete from LoadCredence_gd where 开户银行 = ? and 打印机类型 = ?"),
              {kBank, kInkVR});
    msgs.answers = {ui::Answer::Ok};
    w.combo("Com_Printer")->pick(kInkVR);
    EXPECT_EQ(msgs.shown.size(), 3);
    EXPECT_EQ(rows(prog).markedType(), kHL);
    EXPECT_EQ(w.text("Com_Printer"), kHL);

    prog.exec(QStringLiteral("update LoadCredence_gd set 人民币大写字体大小 = 15 where 打印机类型 = ?"),
              {kLaserC});
    msgs.answers = {ui::Answer::Ok};
    w.combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(rows(prog).text(QStringLiteral("状态"), kHL), QStringLiteral("0"));
    EXPECT_EQ(rows(prog).markedType(), kLaserC);
    EXPECT_EQ(prog.count(kTable, QStringLiteral("状态 = '1'")), 1);
    EXPECT_TRUE(pictureFile(w).endsWith(QStringLiteral("Dodevedu_ZM.jpg")));
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 15);
}

TEST_F(FrmLoadLayout, TheShippedRowsAreTheDefaultSetsAndARestoreWritesThemBack) {
    // Six rows, for the Everbright bank only, the dot-matrix crosswise row in use.
    EXPECT_EQ(prog.count(kTable), 6);
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ?"), {kBank}), 6);
    EXPECT_EQ(rows(prog).markedType(), kHL);
    QMap<QString, QMap<QString, double>> seeded;
    for (const QString& type : engine::printerTypeTexts()) {
        seeded[type] = valuesOf(type);
        EXPECT_EQ(seeded[type].size(), 51) << type.toStdString();
    }
    // Every value column spoiled, so a restore shows what it writes.
    QStringList sets;
    for (const QString& column : seeded[kHL].keys())
        sets << QStringLiteral("\"%1\" = -1").arg(column);
    prog.exec(QStringLiteral("update LoadCredence_gd set %1").arg(sets.join(u',')));

    msgs.defaultAnswer = ui::Answer::Ok;
    const struct {
        QString type;
        double dateTop, yearLeft, countyInLeft, countyInPerLine, moneyLeft, moneySpacing, purposeLeft;
    } cases[] = {
        {kHL, 18.6, 87, 146.4, 8, 182.4, 5, 130},       {kLaserC, 90, 233.1, 292, 20, 330.6, 5.2, 247},
        {kLaserL, 17, 233.1, 292, 20, 330.6, 5.2, 247}, {kLaserR, 163, 233.1, 292, 20, 330.6, 5.2, 247},
        {kDotVL, 227.5, 111, 47.6, 20, 11.2, 4.95, 88}, {kInkVR, 227.5, 111, 47.6, 20, 11.2, 4.95, 88},
    };
    for (const auto& s : cases) {
        SCOPED_TRACE(s.type.toStdString());
        useRow(prog, s.type);
        LoadWindow w;
        w.click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复%1默认数据？").arg(s.type));
        const auto row = valuesOf(s.type);
        EXPECT_EQ(row, seeded[s.type]);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("日期与上")], s.dateTop);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("年与左")], s.yearLeft);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("汇入地点县与左")], s.countyInLeft);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("汇入地点县每行字数")], s.countyInPerLine);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币小写与左")], s.moneyLeft);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币小写间距")], s.moneySpacing);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("附加信息及用途与左")], s.purposeLeft);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("整体与上")], 0);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币大写字体大小")], 12);
        EXPECT_EQ(rows(prog).text(QStringLiteral("状态"), s.type), QStringLiteral("1"));
        EXPECT_EQ(rows(prog).text(QStringLiteral("打印机类型"), s.type), s.type);
    }
    // The two turned types share one set; the laser tops step by 73 from left to centre to right.
    EXPECT_EQ(valuesOf(kDotVL), valuesOf(kInkVR));
    expectLaserTopsStep(kBank, 73, kTable);
}

TEST_F(FrmLoadLayout, ARestoreActsOnTheOpenRowsTypeAndReloadsTheAdjuster) {
    LoadWindow w;
    ASSERT_TRUE(w.window());
    w.combo("Cmb_Position")->pick(QStringLiteral("附加信息及用途"));
    w.type("Txt_Left", QStringLiteral("140"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与左")), 140);

    // A cancelled switch leaves the list on the open row's type, and the restore names that type.
    msgs.answers = {ui::Answer::Cancel, ui::Answer::Cancel};
    w.combo("Com_Printer")->pick(kLaserR);
    w.click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复%1默认数据？").arg(kHL));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与左")), 140);

    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与左"), kHL), 130);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与左"), kLaserR), 247);
    // The adjuster shows the restored values, so an edit cannot write a stale one back.
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("130"));
    w.spinner("UpDown_up")->stepUp();
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与上")), 82.1);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("附加信息及用途与左")), 130);
}
