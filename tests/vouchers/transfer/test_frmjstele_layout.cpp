#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QMap>

// The construction bank's wire and mail transfer voucher: its window, adjuster, printer types and
// default layouts on the bank's TelCredence rows, which the wire-transfer window opens too.

namespace {

const QString kBank = QStringLiteral("中国建设银行");
const QString kJS = QStringLiteral("FrmJSTele");

struct JSWindow : WireWindow {
    JSWindow() : WireWindow(kBank, kJS) {}
};

QString state(TempProgram& prog, const QString& type) {
    return LayoutRows(prog, QStringLiteral("TelCredence"), QStringLiteral("开户银行"), kBank)
        .text(QStringLiteral("状态"), type);
}

// Every value column of the bank's row of each type set to -1, so a restore shows what it writes.
void spoilRows(TempProgram& prog) {
    QStringList sets;
    for (const QString& column : rowValues(kBank, kHL).keys())
        sets << QStringLiteral("\"%1\" = -1").arg(column);
    prog.exec(QStringLiteral("update TelCredence set %1 where 开户银行 = ?").arg(sets.join(u',')), {kBank});
}

} // namespace

class FrmJSTeleLayout : public WireTest {};

TEST_F(FrmJSTeleLayout, OpensOnTheConstructionBanksRowInUse) {
    prog.exec(QStringLiteral("update TelCredence set 汇款人全称字体大小 = 14, 汇出银行名称字体大小 = 9, "
                             "人民币大写字体大小 = 16 where 开户银行 = ?"),
              {kBank});
    JSWindow w;
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("编辑打印电汇/信汇凭证"));
    EXPECT_EQ(w.text("Lbl_bank"), kBank);
    EXPECT_EQ(w.text("CmbType"), QStringLiteral("电汇凭证新版"));
    EXPECT_EQ(w.text("Com_Printer"), kHL);
    EXPECT_TRUE(pictureFile(w).endsWith(QStringLiteral("Dodevedu_HL.jpg")));
    // The five Text items preview the row's sizes; the capitals stay bold.
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterBank"), 9);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_PayeeFullName"), 10);
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 16);
    EXPECT_TRUE(w.get("Lbl_Money")->font().bold());
    // This form has no remitting or receiving place.
    for (const char* place : {"Txt_Province", "Txt_City", "Txt_ProvinceIn", "Txt_CityIn"})
        EXPECT_FALSE(w.window()->findChild<QWidget*>(QString::fromLatin1(place))) << place;

    QStringList items;
    for (int i = 0; i < w.combo("Cmb_Position")->count(); ++i)
        items << w.combo("Cmb_Position")->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("锁定位置调整器"), QStringLiteral("整体位置调整"),
                                  QStringLiteral("普通"), QStringLiteral("加急"), QStringLiteral("年"),
                                  QStringLiteral("月"), QStringLiteral("日"), QStringLiteral("汇款人全称"),
                                  QStringLiteral("汇款人帐号"), QStringLiteral("汇出银行名称"),
                                  QStringLiteral("收款人全称"), QStringLiteral("收款人帐号"),
                                  QStringLiteral("汇入银行名称"), QStringLiteral("人民币大写"),
                                  QStringLiteral("人民币小写"), QStringLiteral("支付密码"),
                                  QStringLiteral("附加信息及用途")}));
}

TEST_F(FrmJSTeleLayout, FeedPicturesFollowTheRowsType) {
    expectFeedPicturesFollowTheRowsType(prog, kBank, kJS, QStringLiteral("TelCredence"));
}

TEST_F(FrmJSTeleLayout, WithoutARowInUseItSaysSoAndKeepsLayoutWorkDisabled) {
    prog.exec(QStringLiteral("update TelCredence set 状态 = '0' where 开户银行 = ?"), {kBank});
    JSWindow w;
    ASSERT_TRUE(w.window());
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过支票"));
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(w.text("Com_Printer"), kDotVL);
    for (const char* c : {"Img_Print", "Cmd_Hui", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(w.get(c)->isEnabled()) << c;
    w.type("Txt_Money", QStringLiteral("5"));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("伍元整"));
    EXPECT_EQ(
        prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1' and 开户银行 = ?"), {kBank}), 0);
}

TEST_F(FrmJSTeleLayout, AdjusterItemsReachTheirColumnsOnly) {
    JSWindow w;
    ASSERT_TRUE(w.window());
    // The payment code has a place only.
    w.combo("Cmb_Position")->pick(QStringLiteral("支付密码"));
    EXPECT_TRUE(w.get("Txt_up")->isEnabled());
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    w.type("Txt_up", QStringLiteral("57.5"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("支付密码与上")), 57.5);

    // A Text item: the third box is the size (previewed at once), the fourth the characters per line.
    w.combo("Cmb_Position")->pick(QStringLiteral("汇款人全称"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    w.type("Txt_Between", QStringLiteral("12"));
    w.type("Txt_Zs", QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("汇款人全称字体大小")), 12);
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("汇款人全称每行字数")), 15);
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 12);

    // The date parts share one top; the lower amount's third box is its spacing.
    w.combo("Cmb_Position")->pick(QStringLiteral("月"));
    w.type("Txt_up", QStringLiteral("14"));
    w.type("Txt_Left", QStringLiteral("91"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("日期与上")), 14);
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("月与左")), 91);
    w.combo("Cmb_Position")->pick(QStringLiteral("人民币小写"));
    EXPECT_EQ(w.text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    w.type("Txt_Between", QStringLiteral("4.8"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("人民币小写间距")), 4.8);
    w.type("Txt_Between", QStringLiteral("abc"));
    EXPECT_EQ(msgs.last(), QStringLiteral("必须是数据型数据，请重输!"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("人民币小写间距")), 4.8);

    // Guide lines: green on an upright row, red on a turned one.
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->previewGuideLines().color, QColor(0, 255, 0));
    markInUse(prog, kBank, kInkVR);
    JSWindow turned;
    turned.combo("Cmb_Position")->pick(QStringLiteral("普通"));
    auto* turnedForm = qobject_cast<engine::VoucherForm*>(turned.window());
    ASSERT_TRUE(turnedForm);
    EXPECT_EQ(turnedForm->previewGuideLines().color, QColor(255, 0, 0));
}

TEST_F(FrmJSTeleLayout, ASwitchFindsTheNewRowFirstAndACancelPutsTheListBack) {
    JSWindow w;
    ASSERT_TRUE(w.window());
    msgs.answers = {ui::Answer::Cancel};
    w.combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(w.text("Com_Printer"), kHL);
    EXPECT_EQ(state(prog, kHL), QStringLiteral("1"));

    // A type without a row: said so, and the old row stays in use.
    prog.exec(QStringLiteral("delete from TelCredence where 开户银行 = ? and 打印机类型 = ?"),
              {kBank, kInkVR});
    msgs.answers = {ui::Answer::Ok};
    w.combo("Com_Printer")->pick(kInkVR);
    EXPECT_EQ(msgs.shown.size(), 3);
    EXPECT_EQ(state(prog, kHL), QStringLiteral("1"));
    EXPECT_EQ(w.text("Com_Printer"), kHL);

    msgs.answers = {ui::Answer::Ok};
    w.combo("Com_Printer")->pick(kLaserC);
    EXPECT_EQ(state(prog, kHL), QStringLiteral("0"));
    EXPECT_EQ(state(prog, kLaserC), QStringLiteral("1"));
    EXPECT_TRUE(pictureFile(w).endsWith(QStringLiteral("Dodevedu_ZM.jpg")));
}

TEST_F(FrmJSTeleLayout, ARestoreWritesEachTypesOwnSetIntoTheOpenRow) {
    msgs.defaultAnswer = ui::Answer::Ok;
    spoilRows(prog);
    // A few values of each set, read off the paper form's measurements.
    const struct {
        QString type;
        double general, day, money, moneyCap, receivingCountyTop, purpose;
    } sets[] = {
        {kHL, 20.5, 100, 199, 33, 37.5, 128},          {kDotVL, 228.4, 113, 14.2, 181, 126.6, 85},
        {kLaserC, 85, 227.8, 327.4, 161, 101.5, 257},  {kLaserL, 12, 227.8, 327.4, 161, 28.5, 257},
        {kLaserR, 158, 227.8, 327.4, 161, 174.5, 257}, {kInkVR, 228.4, 113, 14.2, 181, 126.6, 85},
    };
    for (const auto& s : sets) {
        SCOPED_TRACE(s.type.toStdString());
        markInUse(prog, kBank, s.type);
        JSWindow w;
        w.click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复%1默认数据？").arg(s.type));
        const auto row = rowValues(kBank, s.type);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("普通与上")], s.general);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("日与左")], s.day);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币小写与左")], s.money);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币大写与左")], s.moneyCap);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("汇入地点县与上")], s.receivingCountyTop);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("附加信息及用途与左")], s.purpose);
        // Every column of the set is written, and only those: the payment code's size and spacing stay.
        int untouched = 0;
        for (auto it = row.begin(); it != row.end(); ++it)
            untouched += it.value() == -1;
        EXPECT_EQ(untouched, 2);
        EXPECT_EQ(row[QStringLiteral("支付密码字体大小")], -1);
        EXPECT_EQ(row[QStringLiteral("支付密码间距")], -1);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("整体与左")], 0);
        EXPECT_DOUBLE_EQ(row[QStringLiteral("人民币小写间距")], 4.7);
        EXPECT_EQ(state(prog, s.type), QStringLiteral("1"));
    }
    // The two turned types share one set; the laser tops step by 73 from left to centre to right.
    EXPECT_EQ(rowValues(kBank, kDotVL), rowValues(kBank, kInkVR));
    expectLaserTopsStep(kBank, 73);
}

TEST_F(FrmJSTeleLayout, ARestoreActsOnTheOpenRowsTypeAndReloadsTheAdjuster) {
    JSWindow w;
    ASSERT_TRUE(w.window());
    w.combo("Cmb_Position")->pick(QStringLiteral("普通"));
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("13")); // the wire-transfer window's seed

    // A cancelled switch leaves the list on the open row's type, and the restore names that type.
    msgs.answers = {ui::Answer::Cancel, ui::Answer::Cancel};
    w.combo("Com_Printer")->pick(kLaserC);
    w.click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复%1默认数据？").arg(kHL));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("普通与上")), 13);

    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("普通与上"), kHL), 20.5);
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("普通与上"), kLaserC), 90); // untouched
    // The adjuster shows the restored values, so an edit cannot write a stale one back.
    EXPECT_EQ(w.text("Txt_up"), QStringLiteral("20.5"));
    EXPECT_EQ(w.text("Txt_Left"), QStringLiteral("48"));
    EXPECT_EQ(LayoutRows(prog, QStringLiteral("TelCredence"), QStringLiteral("开户银行"), kBank)
                  .text(QStringLiteral("打印机类型"), kHL),
              kHL);
}

TEST_F(FrmJSTeleLayout, TheWireTransferWindowPrintsWhatARestoreHereWrote) {
    msgs.defaultAnswer = ui::Answer::Ok;
    printer.dpiX = printer.dpiY = 300;
    // The bank's rows are seeded by the wire-transfer window.
    EXPECT_EQ(rowValues(kBank, kHL), rowValues(QStringLiteral("中国工商银行"), kHL));
    const auto tickOf = [&](const QString& window) {
        WireWindow w(kBank, window);
        w.tick("Chk_General")->setSet(true);
        w.click("Img_Print");
        const auto& texts = printer.lastJob().texts;
        for (const auto& t : texts)
            if (t.text == QStringLiteral("√"))
                return QPoint(t.x, t.y);
        return QPoint();
    };
    EXPECT_EQ(tickOf(QStringLiteral("FrmTeleCredence")), QPoint(70, 130)); // 7 and 13 units
    {
        JSWindow w;
        w.click("Cmd_Hui");
    }
    EXPECT_EQ(tickOf(QStringLiteral("FrmTeleCredence")), QPoint(480, 205)); // 48 and 20.5
    EXPECT_EQ(tickOf(kJS), QPoint(480, 205));
    {
        WireWindow tele(kBank);
        tele.click("Cmd_Hui");
    }
    EXPECT_EQ(tickOf(kJS), QPoint(70, 130));
}
