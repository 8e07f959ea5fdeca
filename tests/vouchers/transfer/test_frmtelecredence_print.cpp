#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>

namespace {
const QString kRemitter = QStringLiteral("深圳市一二三四五六七八九十甲乙丙丁戊己庚辛壬癸有限公司");

// Fills every field of the voucher.
void fillVoucher(const WireWindow& w) {
    w.tick("Chk_General")->setSet(true);
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 1, 5));
    w.type("Txt_CheckCode", QStringLiteral("No.1"));
    w.type("Cmb_RemitterFullName", kRemitter);
    w.type("Cmb_RemitterAccount", QStringLiteral("6222021234"));
    w.type("Txt_Province", QStringLiteral("广东"));
    w.type("Txt_City", QStringLiteral("深圳"));
    w.type("Txt_RemitterBank", QStringLiteral("工商银行深圳分行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_ProvinceIn", QStringLiteral("四川"));
    w.type("Txt_CityIn", QStringLiteral("成都"));
    w.type("Txt_CheckTakerBank", QStringLiteral("建设银行成都分行"));
    w.type("Txt_Money", QStringLiteral("1234.5"));
    w.type("Txt_Psd", QStringLiteral(" 1234 "));
    w.type("Cmb_Purpose", QStringLiteral("货款"));
}

// What the voucher above must draw, from the open layout row: upright, or turned with its offsets mirrored.
// Each text in its own size or, where it would run into another item, smaller, a second line 0.4 × the
// size its first prints in further; the tick, the cells, the mark and the payment code in their own.
QList<ExpectedText> expected(const QString& bank, bool rotated) {
    auto v = [&](const QString& c) { return layoutValue(bank, c); };
    const double ox = v(QStringLiteral("整体与左")), oy = v(QStringLiteral("整体与上"));
    const double sign = rotated ? -1 : 1;
    QList<ExpectedText> out;
    auto mark = [&](const QString& text, double x, double y, double size = 10) {
        out.append({text, x, y, size, 0});
    };
    auto at = [&](const QString& text, const QString& left, const QString& top) {
        out.append({text, ox + v(left), oy + v(top), 10, 0, true});
    };
    auto text = [&](const QString& prefix, const QString& t, int weight = 0) {
        const double own = v(prefix + QStringLiteral("字体大小"));
        const int n = int(v(prefix + QStringLiteral("每行字数")));
        const double x = ox + v(prefix + QStringLiteral("与左")), y = oy + v(prefix + QStringLiteral("与上"));
        out.append({t.size() > n ? t.left(n) : t, x, y, own, weight, true});
        if (t.size() > n)
            out.append({t.mid(n), x, y + sign * 0.4 * own, own, weight, false, true, sign * 0.4});
    };
    mark(QStringLiteral("√"), ox + v(QStringLiteral("普通与左")), oy + v(QStringLiteral("普通与上")));
    at(QStringLiteral("2012"), QStringLiteral("年与左"), QStringLiteral("日期与上"));
    at(QStringLiteral("01"), QStringLiteral("月与左"), QStringLiteral("日期与上"));
    at(QStringLiteral("05"), QStringLiteral("日与左"), QStringLiteral("日期与上"));
    text(QStringLiteral("汇款人全称"), kRemitter);
    at(QStringLiteral("6222021234"), QStringLiteral("汇款人帐号与左"), QStringLiteral("汇款人帐号与上"));
    at(QStringLiteral("广东"), QStringLiteral("汇出地点省与左"), QStringLiteral("汇出地点省与上"));
    text(QStringLiteral("汇出地点县"), QStringLiteral("深圳"));
    text(QStringLiteral("汇出银行名称"), QStringLiteral("工商银行深圳分行"));
    text(QStringLiteral("收款人全称"), QStringLiteral("乙公司"));
    at(QStringLiteral("888"), QStringLiteral("收款人帐号与左"), QStringLiteral("收款人帐号与上"));
    at(QStringLiteral("四川"), QStringLiteral("汇入地点省与左"), QStringLiteral("汇入地点省与上"));
    text(QStringLiteral("汇入地点县"), QStringLiteral("成都"));
    text(QStringLiteral("汇入银行名称"), QStringLiteral("建设银行成都分行"));
    text(QStringLiteral("人民币大写"), QStringLiteral("壹仟贰佰叁拾肆元伍角整"), 700);
    // The amount from the 分 cell outwards, then the currency mark one step and 0.6 beyond.
    const double x0 = v(QStringLiteral("人民币小写与左")) + ox, s = v(QStringLiteral("人民币小写间距"));
    const double ya = v(QStringLiteral("人民币小写与上")) + oy;
    const QStringList cells{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("0")};
    for (int i = 1; i <= cells.size(); ++i)
        mark(cells[cells.size() - i], x0 - sign * s * (i - 1), ya);
    mark(QStringLiteral("￥"), (x0 + sign * -0.6) + sign * -s * cells.size(), ya);
    const double xp = v(QStringLiteral("支付密码与左")) + ox, sp = v(QStringLiteral("支付密码间距"));
    const double yp = v(QStringLiteral("支付密码与上")) + oy;
    for (int i = 1; i <= 4; ++i)
        mark(QString::number(i), xp + sign * sp * (i - 1), yp, v(QStringLiteral("支付密码字体大小")));
    at(QStringLiteral("货款"), QStringLiteral("附加信息及用途与左"), QStringLiteral("附加信息及用途与上"));
    return out;
}
} // namespace

TEST(FrmTeleCredencePrint, UprightFeedDrawsEveryItemAtItsRowPositionAndKeepsTheRecord) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    printer.dpiX = 600;
    printer.dpiY = 360;
    const QString bank = QStringLiteral("中国工商银行");
    // An overall offset moves every item; a laser row prints landscape.
    prog.exec(
        QStringLiteral(
            "update TelCredence set 整体与左 = 2, 整体与上 = 1.25, 支付密码字体大小 = 12 where 开户银行 = ?"),
        {bank});
    {
        WireWindow w(bank);
        ASSERT_TRUE(w.window());
        fillVoucher(w);
        msgs.answers = {ui::Answer::Ok};
        w.click("Img_Print");
        // The long remitter's second line would run onto its account: it prints smaller, unasked.
        ASSERT_EQ(msgs.texts(), QStringList{QStringLiteral("是否保存记录")});
        EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::OkCancel);
        ASSERT_EQ(printer.jobs.size(), 1);
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.paperSize, 9);
        EXPECT_EQ(job.orientation, 1);
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
        expectPage(printer, expected(bank, false), false);
        EXPECT_EQ(w.text("Txt_Psd"), QStringLiteral("1234"));

        ASSERT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 1);
        const QStringList row = firstRecord(prog);
        EXPECT_EQ(row,
                  (QStringList{bank, QStringLiteral("No.1"), QStringLiteral("普通"),
                               QStringLiteral("20120105"), kRemitter, QStringLiteral("6222021234"),
                               QStringLiteral("广东深圳"), QStringLiteral("工商银行深圳分行"),
                               QStringLiteral("乙公司"), QStringLiteral("888"), QStringLiteral("四川成都"),
                               QStringLiteral("建设银行成都分行"), QStringLiteral("1234.5"), QString(),
                               QStringLiteral("货款"), QStringLiteral("admin")}));

        // A laser row prints the same items landscape; Cancel keeps no record.
        msgs.clear();
        msgs.answers = {ui::Answer::Ok};
        w.combo("Com_Printer")->pick(kLaserR);
    }
    prog.exec(
        QStringLiteral(
            "update TelCredence set 整体与左 = 2, 整体与上 = 1.25, 支付密码字体大小 = 12 where 开户银行 = ?"),
        {bank});
    WireWindow laser(bank);
    fillVoucher(laser);
    msgs.answers = {ui::Answer::Cancel};
    laser.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 2);
    EXPECT_EQ(printer.lastJob().orientation, 2);
    expectPage(printer, expected(bank, false), false);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 1);
}

TEST(FrmTeleCredencePrint, RotatedFeedTurnsEveryTextAndMirrorsTheOffsets) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    printer.dpiX = 600;
    printer.dpiY = 600;
    for (const QString& type : {kDotVL, kInkVR}) {
        const QString bank = QStringLiteral("中国农业银行");
        markInUse(prog, bank, type);
        prog.exec(QStringLiteral("update TelCredence set 整体与左 = 2, 整体与上 = 1 where 开户银行 = ?"),
                  {bank});
        WireWindow w(bank);
        ASSERT_TRUE(w.window());
        fillVoucher(w);
        msgs.answers = {ui::Answer::Ok};
        w.click("Img_Print");
        ASSERT_FALSE(printer.jobs.isEmpty());
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.orientation, 2) << type.toStdString();
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
        expectPage(printer, expected(bank, true), true);
    }
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);
}

TEST(FrmTeleCredencePrint, GatesAndRecordRules) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Ok;
    print::ScopedRecordingPrinter printer;
    WireWindow w;
    ASSERT_TRUE(w.window());
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2013, 3, 1));
    w.tick("ChK_Lower")->setSet(false); // capitals on paper, digits in the record
    w.tick("Chk_Date")->setSet(false);
    w.tick("Chk_Urgency")->setSet(true);
    w.type("Txt_Money", QStringLiteral("12.00"));
    w.type("Txt_Psd", QStringLiteral("   "));
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    QStringList texts;
    for (const auto& d : drawnTexts(printer.lastJob()))
        texts << d.text;
    // No date, one tick; 12.00 fills the cells 1, 2, 0, 0.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("√"), QStringLiteral("壹拾贰元整"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1"),
                                  QStringLiteral("￥")}));
    EXPECT_EQ(prog.scalar(QStringLiteral(
                  "select 类型 || '|' || 日期 || '|' || 金额 || '|' || 汇出地点 from TelCredenceInfo")),
              QStringLiteral("加急|20130301|12|"));

    // Both ticks give 普通; an empty amount draws neither digits nor the mark.
    w.tick("Chk_General")->setSet(true);
    w.type("Txt_Money", QString());
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 2);
    texts.clear();
    for (const auto& d : drawnTexts(printer.lastJob()))
        texts << d.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("√"), QStringLiteral("√")}));
    EXPECT_EQ(prog.scalar(QStringLiteral("select 类型 from TelCredenceInfo order by 序号 desc")),
              QStringLiteral("普通"));
}

TEST(FrmTeleCredencePrint, AFailedPrintIsAbortedAndKeepsNoRecord) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    msgs.defaultAnswer = ui::Answer::Ok;
    print::ScopedRecordingPrinter printer;
    printer.failAtText = 3;
    {
        WireWindow w;
        ASSERT_TRUE(w.window());
        fillVoucher(w);
        w.click("Img_Print");
        ASSERT_EQ(printer.jobs.size(), 1);
        EXPECT_TRUE(printer.lastJob().aborted);
        EXPECT_FALSE(printer.lastJob().ended);
        EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
        EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
        EXPECT_EQ(msgs.shown.size(), 2); // the record's question, then why it failed
        EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("1234.5"));
    }

    // A row of a printer type outside the six prints nothing, says so and keeps no record.
    msgs.clear();
    printer.failAtText = -1;
    prog.exec(QStringLiteral("update TelCredence set 打印机类型 = '喷墨打印机_纵向居中进纸' where 开户银行 = "
                             "? and 状态 = '1'"),
              {pub().CurrentBank});
    WireWindow odd;
    fillVoucher(odd);
    odd.click("Img_Print");
    EXPECT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败："))) << msgs.last().toStdString();
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}
