#include "engine/VoucherForm.h"
#include "platform/ui/Twips.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QMap>

namespace {

void choose(const WireWindow& w, const QString& item) {
    w.combo("Cmb_Position")->pick(item);
}

QString state(TempProgram& prog, const QString& bank, const QString& type) {
    return LayoutRows(prog, QStringLiteral("TelCredence"), QStringLiteral("开户银行"), bank)
        .text(QStringLiteral("状态"), type);
}

} // namespace

TEST(FrmTeleCredenceAdjuster, EachItemShowsItsBoxesFromTheRow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());
    const QString bank = pub().CurrentBank;
    // Locked at first.
    EXPECT_EQ(w.text("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    EXPECT_EQ(w.combo("Cmb_Position")->count(), 21);
    EXPECT_FALSE(w.get("Txt_up")->isEnabled());
    EXPECT_FALSE(w.get("Txt_Left")->isEnabled());
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));

    choose(w, QStringLiteral("普通"));
    EXPECT_TRUE(w.get("Txt_up")->isEnabled());
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("13"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("7"));
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Lbl_DownMoney"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));

    choose(w, QStringLiteral("支付密码"));
    EXPECT_TRUE(shown(w, "Txt_Between"));
    EXPECT_TRUE(shown(w, "Txt_Zs"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("密码间距"));
    EXPECT_EQ(w.text("Lbl_Zs"), QStringLiteral("字体大小"));
    EXPECT_EQ(w.text("Txt_Between"), QStringLiteral("3"));
    EXPECT_EQ(w.text("Txt_Zs"), QStringLiteral("10"));

    choose(w, QStringLiteral("汇款人全称"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    EXPECT_EQ(w.text("Lbl_Zs"), QStringLiteral("每行字数"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("21.8"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("35"));
    EXPECT_EQ(w.text("Txt_Between"), QStringLiteral("10"));
    EXPECT_EQ(w.text("Txt_Zs"), QStringLiteral("20"));
    EXPECT_EQ(w.spinner("UpDown_up")->value(), 218);

    choose(w, QStringLiteral("人民币小写"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_TRUE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    EXPECT_FALSE(shown(w, "Lbl_Zs"));

    // The lock keeps the values shown but lets nothing change the row.
    choose(w, QStringLiteral("汇款人全称"));
    choose(w, QStringLiteral("锁定位置调整器"));
    EXPECT_FALSE(w.get("Txt_up")->isEnabled());
    EXPECT_FALSE(w.get("UpDown_Left")->isEnabled());
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("21.8"));
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));

    // The date parts share one top.
    choose(w, QStringLiteral("月"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("13"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("104.4"));
    w.type("Txt_up", QStringLiteral("15"));
    choose(w, QStringLiteral("日"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("15"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("117"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("日期与上")), 15);
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("普通与上")), 13);

    choose(w, QStringLiteral("整体位置调整"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("0"));
    w.type("Txt_Left", QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("整体与左")), 2);
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("年与左")), 87);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FrmTeleCredenceAdjuster, EditsAreCheckedRoundedToTheSpinnerAndStoredAtOnce) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());
    const QString bank = pub().CurrentBank;
    const QString left = QStringLiteral("汇款人全称与左");

    choose(w, QStringLiteral("汇款人全称"));
    w.type("Txt_Left", QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, left), 400);
    EXPECT_EQ(w.spinner("UpDown_Left")->value(), 4000);
    w.type("Txt_Left", QStringLiteral("400.1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, left), 400);
    // Rubbed out to be retyped: nothing is refused or stored until the edit ends.
    msgs.clear();
    w.type("Txt_Left", QString());
    EXPECT_TRUE(msgs.shown.isEmpty());
    endEdit(w.get("Txt_Left"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入的位置必须是数据型数据，请重输!")});
    EXPECT_EQ(w.text("Txt_Left"), QString());
    EXPECT_DOUBLE_EQ(layoutValue(bank, left), 400);

    w.type("Txt_up", QStringLiteral("-12.5"));
    EXPECT_EQ(w.spinner("UpDown_up")->value(), -125);
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称与上")), -12.5);

    // More decimals than the spinner keeps: box and column take the spinner's tenth.
    w.type("Txt_Left", QStringLiteral("12.5"));
    w.type("Txt_Left", QStringLiteral("12.56"));
    EXPECT_EQ(w.spinner("UpDown_Left")->value(), 126);
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("12.6"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, left), 12.6);
    w.spinner("UpDown_Left")->stepBy(1);
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("12.7"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, left), 12.7);

    // The size previews at once; characters per line take whole numbers, 0 included.
    w.type("Txt_Between", QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称字体大小")), 14);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
    w.type("Txt_Zs", QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称每行字数")), 0);
    msgs.clear();
    w.spinner("UpDown_Zs")->stepBy(-1);
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称每行字数")), 0);
    w.type("Txt_Zs", QStringLiteral("x"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的每行字数必须是数据型数据，请重输!"));
    w.type("Txt_Between", QStringLiteral("401"));
    EXPECT_EQ(msgs.last(), QStringLiteral("必须小于400毫米，请重输!"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称字体大小")), 14);

    // The lower amount's spacing changes no preview; the payment code's size goes through Txt_Zs.
    choose(w, QStringLiteral("人民币小写"));
    w.type("Txt_Between", QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("人民币小写间距")), 6);
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 12);
    choose(w, QStringLiteral("支付密码"));
    w.type("Txt_Zs", QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("支付密码字体大小")), 12);
    choose(w, QStringLiteral("人民币大写"));
    w.type("Txt_Between", QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 14);
    for (const auto& m : msgs.shown)
        EXPECT_EQ(m.caption, MessageTitle);
}

TEST(FrmTeleCredenceAdjuster, ShowingAStoredValueNeverRewritesIt) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString bank = QStringLiteral("华夏银行");
    markInUse(prog, bank, kDotVL);
    WireWindow w(bank);
    ASSERT_TRUE(w.window());
    choose(w, QStringLiteral("人民币小写"));
    EXPECT_EQ(w.text("Txt_Between"), QStringLiteral("4.95"));
    EXPECT_EQ(w.spinner("UpDown_Between")->value(), 50);
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("人民币小写间距")), 4.95);
    // Red lines from the amount control for a rotated row.
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->previewGuideLines().drawn);
    EXPECT_EQ(form->previewGuideLines().color, QColor(255, 0, 0));
    EXPECT_EQ(form->previewGuideLines().corner, QPoint(tw(7995), tw(2835)));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FrmTeleCredenceSwitch, ConfirmedSwitchMovesTheMarkAndCancelKeepsTheRow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString bank = QStringLiteral("中国建设银行");
    prog.exec(QStringLiteral(
                  "update TelCredence set 汇款人全称字体大小 = 14 where 开户银行 = ? and 打印机类型 = ?"),
              {bank, kLaserL});
    {
        WireWindow w(bank);
        ASSERT_TRUE(w.window());
        EXPECT_TRUE(w.get("Img_Format")
                        ->property("pictureFile")
                        .toString()
                        .endsWith(QStringLiteral("Dodevedu_HL.jpg")));
        msgs.answers = {ui::Answer::Cancel};
        w.combo("Com_Printer")->pick(kLaserC);
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("是否改变打印机类型和进纸方向?"));
        EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(msgs.shown[0].icon, ui::Icon::Question);
        EXPECT_EQ(w.text("Com_Printer"), kHL);
        EXPECT_EQ(state(prog, bank, kHL), QStringLiteral("1"));
        EXPECT_EQ(state(prog, bank, kLaserC), QStringLiteral("0"));

        // The adjuster follows the row now open once it is switched.
        choose(w, QStringLiteral("汇款人全称"));
        msgs.answers = {ui::Answer::Ok};
        w.combo("Com_Printer")->pick(kLaserL);
        EXPECT_EQ(state(prog, bank, kHL), QStringLiteral("0"));
        EXPECT_EQ(state(prog, bank, kLaserL), QStringLiteral("1"));
        EXPECT_EQ(w.text("Com_Printer"), kLaserL);
        EXPECT_TRUE(w.get("Img_Format")
                        ->property("pictureFile")
                        .toString()
                        .endsWith(QStringLiteral("Dodevedu_ZL.jpg")));
        EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
        EXPECT_EQ(w.text("Txt_up"), QStringLiteral("24"));
        w.type("Txt_Left", QStringLiteral("180"));
        EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称与左"), kLaserL), 180);
        EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("汇款人全称与左"), kHL), 35);
    }
    // The next opening finds the new row; other banks are untouched.
    WireWindow again(bank);
    EXPECT_EQ(again.text("Com_Printer"), kLaserL);
    EXPECT_EQ(
        prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1' and 打印机类型 = ?"), {kHL}),
        33);
}

TEST(FrmTeleCredenceSwitch, ASwitchToAMissingRowKeepsTheOldRowInUse) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString bank = QStringLiteral("交通银行");
    prog.exec(QStringLiteral("delete from TelCredence where 开户银行 = ? and 打印机类型 = ?"),
              {bank, kInkVR});
    WireWindow w(bank);
    ASSERT_TRUE(w.window());
    msgs.answers = {ui::Answer::Ok};
    w.combo("Com_Printer")->pick(kInkVR);
    EXPECT_EQ(msgs.shown.size(), 2);
    EXPECT_EQ(state(prog, bank, kHL), QStringLiteral("1"));
    EXPECT_EQ(w.text("Com_Printer"), kHL);
    choose(w, QStringLiteral("普通"));
    w.type("Txt_up", QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("普通与上"), kHL), 14);
}

TEST(FrmTeleCredenceRestore, WritesTheSetOfTheOpenRowsTypeAndBank) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString bank = QStringLiteral("兴业银行");
    const QString icbc = QStringLiteral("中国工商银行");
    prog.exec(QStringLiteral("update TelCredence set 整体与上 = 3, 普通与上 = 99, 人民币小写间距 = 7, "
                             "附加信息及用途与左 = 1 where 开户银行 = ?"),
              {bank});
    WireWindow w(bank);
    ASSERT_TRUE(w.window());
    choose(w, QStringLiteral("普通"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("99"));

    msgs.answers = {ui::Answer::Cancel};
    w.click("Cmd_Hui");
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("是否恢复针式打印机_横向靠左进纸默认数据？"));
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::Question);
    EXPECT_DOUBLE_EQ(layoutValue(bank, QStringLiteral("普通与上")), 99);

    // Any bank without a set of its own takes the industrial and commercial bank's values, all 55.
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
    EXPECT_EQ(rowValues(bank, kHL), rowValues(icbc, kHL));
    EXPECT_EQ(state(prog, bank, kHL), QStringLiteral("1"));
    // The adjuster shows the restored value, so no stale value is written back.
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("13"));
    w.click("Cmd_Hui");
    EXPECT_EQ(rowValues(bank, kHL), rowValues(icbc, kHL));
}

TEST(FrmTeleCredenceRestore, BankAndFeedSets) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Ok;
    const QString bj = QStringLiteral("北京农商银行");
    prog.exec(QStringLiteral("update TelCredence set 人民币小写间距 = 1, 汇入银行名称与上 = 1, "
                             "汇出银行名称与上 = 1, 人民币小写与左 = 1"));
    {
        WireWindow w(bj);
        w.click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(layoutValue(bj, QStringLiteral("人民币小写间距")), 4.9);
        EXPECT_DOUBLE_EQ(layoutValue(bj, QStringLiteral("汇入银行名称与上")), 35.8);
        EXPECT_DOUBLE_EQ(layoutValue(bj, QStringLiteral("汇出银行名称与上")), 36);
    }
    // The rotated set is the same for both rotated types and every bank.
    const QString ceb = QStringLiteral("中国光大银行");
    for (const QString& type : {kDotVL, kInkVR}) {
        markInUse(prog, ceb, type);
        WireWindow w(ceb);
        w.click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复%1默认数据？").arg(type));
        EXPECT_DOUBLE_EQ(layoutValue(ceb, QStringLiteral("人民币小写与左"), type), 11.2);
        EXPECT_DOUBLE_EQ(layoutValue(ceb, QStringLiteral("人民币小写间距"), type), 4.95);
        EXPECT_EQ(state(prog, ceb, type), QStringLiteral("1"));
    }
    EXPECT_EQ(rowValues(ceb, kDotVL), rowValues(ceb, kInkVR));
    markInUse(prog, ceb, kLaserL);
    WireWindow w(ceb);
    w.click("Cmd_Hui");
    EXPECT_DOUBLE_EQ(layoutValue(ceb, QStringLiteral("人民币小写与左"), kLaserL), 330.6);
    EXPECT_DOUBLE_EQ(layoutValue(ceb, QStringLiteral("人民币小写间距"), kLaserL), 5.2);
    // Other rows keep what they had.
    EXPECT_DOUBLE_EQ(layoutValue(ceb, QStringLiteral("人民币小写与左"), kLaserC), 1);
}
