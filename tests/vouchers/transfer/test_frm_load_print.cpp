#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/TestSupport.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>
#include <QTest>

// The Everbright bank's mail-transfer voucher: amount in capitals, parties, printing on both feeds and
// the history record.

namespace {

const QString kBank = QStringLiteral("中国光大银行");
const QString kTable = QStringLiteral("LoadCredence_gd");

struct LoadWindow : WireWindow {
    LoadWindow() : WireWindow(kBank, QStringLiteral("Frm_Load")) {}
};

// Fills every box of the voucher, as the cashier does.
void fill(const LoadWindow& w) {
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
    w.type("Txt_CheckCode", QStringLiteral("No.7"));
    w.type("Cmb_RemitterFullName", QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌")); // 21
    w.type("Cmb_RemitterAccount", QStringLiteral("6222"));
    w.type("Txt_Province", QStringLiteral("广东"));
    w.type("Txt_City", QStringLiteral("深圳"));
    w.type("Txt_RemitterBank", QStringLiteral("光大深圳分行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_ProvinceIn", QStringLiteral("四川"));
    w.type("Txt_CityIn", QStringLiteral("成都市高新技术区")); // 8: one line
    w.type("Txt_CheckTakerBank", QStringLiteral("光大成都分行"));
    w.type("Txt_Money", QStringLiteral("1234"));
    w.type("Txt_Psd", QStringLiteral(" AB3 "));
    w.type("Cmb_Purpose", QStringLiteral("货款"));
}

} // namespace

class FrmLoadVoucher : public WireTest {};

TEST_F(FrmLoadVoucher, AmountCapitalsFollowTheWrittenAmountRules) {
    LoadWindow w;
    ASSERT_TRUE(w.window());
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("0.5"), QStringLiteral("零伍角整")},
        {QStringLiteral("1"), QStringLiteral("壹元整")},
        {QStringLiteral("10"), QStringLiteral("壹拾元整")},
        {QStringLiteral("15"), QStringLiteral("壹拾伍元整")},
        {QStringLiteral("105"), QStringLiteral("壹佰零伍元整")},
        {QStringLiteral("1000"), QStringLiteral("壹仟元整")},
        {QStringLiteral("10005"), QStringLiteral("壹万零伍元整")},
        {QStringLiteral("100000"), QStringLiteral("壹拾万元整")},
        {QStringLiteral("100000000"), QStringLiteral("壹亿元整")},
        {QStringLiteral("100001000"), QStringLiteral("壹亿零壹仟元整")},
        {QStringLiteral("10.25"), QStringLiteral("壹拾元零贰角伍分")},
        {QStringLiteral("10.2"), QStringLiteral("壹拾元零贰角整")},
        {QStringLiteral("20.5"), QStringLiteral("贰拾元零伍角整")},
        {QStringLiteral("10.05"), QStringLiteral("壹拾元零伍分")},
        {QStringLiteral("12.50"), QStringLiteral("壹拾贰元伍角整")},
        {QStringLiteral("101.01"), QStringLiteral("壹佰零壹元零壹分")},
        {QStringLiteral("12.00"), QStringLiteral("壹拾贰元整")},
        {QStringLiteral("12.0"), QStringLiteral("壹拾贰元整")},
        {QStringLiteral("0.05"), QStringLiteral("零伍分")},
        {QStringLiteral("0.25"), QStringLiteral("零贰角伍分")},
        {QStringLiteral("0"), QStringLiteral("零元整")},
        {QStringLiteral("05"), QStringLiteral("伍元整")},
        {QStringLiteral("12."), QStringLiteral("壹拾贰元整")},
        {QStringLiteral(" 10.5"), QStringLiteral("壹拾元零伍角整")},
    };
    for (const auto& [typed, capitals] : cases) {
        w.type("Txt_Money", typed);
        EXPECT_EQ(w.text("Lbl_Money"), capitals) << typed.toStdString();
        EXPECT_DOUBLE_EQ(w.amountValue(), typed.trimmed().toDouble()) << typed.toStdString();
    }
    EXPECT_TRUE(msgs.shown.isEmpty());

    // Nine digits and two decimals, and a third decimal typed after them: told at its key, and nothing
    // of it shows.
    w.type("Txt_Money", QString());
    QTest::keyClicks(w.box("Txt_Money"), QStringLiteral("123456789.90"));
    EXPECT_FALSE(w.text("Lbl_Money").isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());
    QTest::keyClicks(w.box("Txt_Money"), QStringLiteral("1"));
    afterEvents();
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("123456789.901"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入金额应只有两位小数，请重输!")});
    EXPECT_TRUE(w.text("Lbl_Money").isEmpty());
    msgs.clear();

    // A refused amount clears the capitals and the amount control, so nothing stale can print.
    w.type("Txt_Money", QStringLiteral("1.234"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("1.234"));
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);
    w.type("Txt_Money", QStringLiteral("12"));
    w.type("Txt_Money", QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(w.text("Txt_Money"), QString());
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);
}

TEST_F(FrmLoadVoucher, PartiesAreLookedUpAndSavedWithTheirPlaces) {
    prog.exec(
        QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) values "
                       "('甲公司', '111', '光大一', '广东', '深圳'), ('甲公司', '222', '光大二', '四川', "
                       "null)"));
    LoadWindow w;
    ASSERT_TRUE(w.window());
    w.combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(entries(w.combo("Cmb_RemitterAccount")),
              (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
    EXPECT_EQ(w.text("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    EXPECT_EQ(w.text("Lbl_RemitterAccount"), QStringLiteral("111"));
    EXPECT_EQ(w.text("Txt_RemitterBank"), QStringLiteral("光大一"));
    EXPECT_EQ(w.text("Txt_Province"), QStringLiteral("广东"));
    EXPECT_EQ(w.text("Txt_City"), QStringLiteral("深圳"));
    w.combo("Cmb_RemitterAccount")->pick(QStringLiteral("222"));
    EXPECT_EQ(w.text("Txt_RemitterBank"), QStringLiteral("光大二"));
    EXPECT_EQ(w.text("Txt_Province"), QStringLiteral("四川"));
    EXPECT_EQ(w.text("Txt_City"), QString());
    w.combo("Cmb_Purpose")->setText(QStringLiteral("差旅费"));
    EXPECT_EQ(w.text("Lbl_Purpose"), QStringLiteral("差旅费"));

    // A payee is saved with its place, trimmed; the same name is refused on either side.
    w.type("Cmb_CheckTakerFullName", QStringLiteral(" 乙公司 "));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("333"));
    w.type("Txt_CheckTakerBank", QStringLiteral("光大三"));
    w.type("Txt_ProvinceIn", QStringLiteral("北京"));
    w.type("Txt_CityIn", QStringLiteral("海淀"));
    w.click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(
        prog.scalar(QStringLiteral("select 收款人帐号 || '|' || 收款人开户银行 || '|' || 省 || '|' || 市 "
                                   "|| '|' || 地址 from payee where 收款人全称 = '乙公司'")),
        QStringLiteral("333|光大三|北京|海淀|"));
    EXPECT_TRUE(entries(w.combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("乙公司")));
    w.type("Cmb_RemitterFullName", QStringLiteral("乙公司"));
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    w.type("Cmb_RemitterFullName", QString());
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("汇款人全称不能为空，请重输！"));
    w.click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    w.click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    EXPECT_EQ(prog.count(QStringLiteral("payee")), 3);
    EXPECT_EQ(prog.count(QStringLiteral("purpose"), QStringLiteral("用途 = '差旅费'")), 1);
}

TEST_F(FrmLoadVoucher, UprightFeedDrawsEveryItemAtTheRowsPlaces) {
    printer.dpiX = printer.dpiY = 600;
    // The overall offset moves every item the same way.
    prog.exec(QStringLiteral("update LoadCredence_gd set 整体与左 = 2, 整体与上 = 1 where 开户银行 = ?"),
              {kBank});
    LoadWindow w;
    fill(w);
    msgs.answers = {ui::Answer::Ok};
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("是否保存记录"));
    expectWholePage(printer.lastJob(), 1);

    // Places in layout units of the dot-matrix crosswise set, plus the offset.
    const PagePlaces page{600, 2, 1};
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return page.at(text, left, top, size, weight);
    };
    QList<Drawn> want{at(QStringLiteral("2012"), 87, 18.6), at(QStringLiteral("03"), 107, 18.6),
                      at(QStringLiteral("05"), 119.7, 18.6),
                      // 21 characters at 20 a line: the last one 0.4 × 10 units lower.
                      at(QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉"), 40, 27),
                      at(QStringLiteral("戌"), 40, 31), at(QStringLiteral("6222"), 40, 36),
                      at(QStringLiteral("广东"), 40, 44), at(QStringLiteral("深圳"), 57, 44),
                      at(QStringLiteral("光大深圳分行"), 40, 52), at(QStringLiteral("乙公司"), 129, 27),
                      at(QStringLiteral("888"), 129, 36), at(QStringLiteral("四川"), 129, 44),
                      at(QStringLiteral("成都市高新技术区"), 146.4, 44),
                      at(QStringLiteral("光大成都分行"), 129, 52),
                      at(QStringLiteral("壹仟贰佰叁拾肆元整"), 30, 63, 12, 700)};
    // 1234 fills 1 2 3 4 0 0: the 分 cell at the item's place, the others leftwards, then the mark.
    const QStringList cells{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"),
                            QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    for (int i = 0; i < cells.size(); ++i)
        want << at(cells[i], 182.4 - 5 * i, 67);
    want << at(QStringLiteral("￥"), 182.4 - 0.6 - 5 * 6, 67);
    // The payment code without its blanks, a character a step rightwards.
    want << at(QStringLiteral("A"), 121, 74) << at(QStringLiteral("B"), 124, 74)
         << at(QStringLiteral("3"), 127, 74);
    want << at(QStringLiteral("货款"), 130, 82);
    const QList<Drawn> got = drawn(printer);
    ASSERT_EQ(got.size(), want.size()) << textsOf(got).join(u'|').toStdString();
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "item " << i;
    EXPECT_EQ(w.text("Txt_Psd"), QStringLiteral("AB3"));

    // The record keeps what the voucher shows: no kind, the places joined, the payment code never.
    EXPECT_EQ(
        firstRecord(prog),
        (QStringList{kBank, QStringLiteral("No.7"), QStringLiteral("NULL"), QStringLiteral("20120305"),
                     QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌"), QStringLiteral("6222"),
                     QStringLiteral("广东深圳"), QStringLiteral("光大深圳分行"), QStringLiteral("乙公司"),
                     QStringLiteral("888"), QStringLiteral("四川成都市高新技术区"),
                     QStringLiteral("光大成都分行"), QStringLiteral("1234"), QString(),
                     QStringLiteral("货款"), QStringLiteral("admin")}));
}

TEST_F(FrmLoadVoucher, RotatedFeedTurnsEveryOffsetAndBothTurnedTypesPrintAlike) {
    printer.dpiX = printer.dpiY = 600;
    prog.exec(QStringLiteral("update LoadCredence_gd set 整体与左 = 1, 整体与上 = 2 where 开户银行 = ?"),
              {kBank});
    const PagePlaces turned{600, 1, 2, 1800};
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return turned.at(text, left, top, size, weight);
    };
    QList<QList<Drawn>> pages;
    for (const QString& type : {kDotVL, kInkVR}) {
        SCOPED_TRACE(type.toStdString());
        markInUse(prog, kBank, type, kTable);
        LoadWindow w;
        fill(w);
        w.type("Txt_Money", QStringLiteral("12.5"));
        w.tick("Chk_Date")->click(); // the date is left off the paper
        msgs.answers = {ui::Answer::Cancel};
        w.click("Img_Print");
        ASSERT_EQ(printer.jobs.size(), pages.size() + 1);
        expectWholePage(printer.lastJob(), 2);
        const QList<Drawn> page = drawn(printer);
        EXPECT_FALSE(textsOf(page).contains(QStringLiteral("2012")));
        // Turned, the name's second line would run onto its account: the name prints smaller, its second
        // line 0.4 × that size above the first.
        const QList<Drawn> name = page.mid(0, 2);
        ASSERT_EQ(name.size(), 2);
        const double size = sizeOfPrinted(-name[0].height, 10, 600);
        EXPECT_LT(size, 10);
        EXPECT_GE(size, engine::fittingFloor(10));
        EXPECT_EQ(name, (QList<Drawn>{
                            at(QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉"), 161, 219, size),
                            at(QStringLiteral("戌"), 161, 219 - 0.4 * size, size)}));
        EXPECT_EQ(from(page, QStringLiteral("壹拾贰元伍角整")).value(0),
                  at(QStringLiteral("壹拾贰元伍角整"), 163, 190, 12, 700));
        // 12.5 fills 1 2 5 0: the 分 cell at the item's place, the others towards larger x, the mark
        // 0.6 beyond the last step; the payment code's characters towards smaller x.
        QList<Drawn> want;
        const QStringList cells{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("2"),
                                QStringLiteral("1")};
        for (int i = 0; i < cells.size(); ++i)
            want << at(cells[i], 11.2 + 4.95 * i, 186);
        want << at(QStringLiteral("￥"), 11.2 + 0.6 + 4.95 * 4, 186);
        want << at(QStringLiteral("A"), 75, 179) << at(QStringLiteral("B"), 72, 179)
             << at(QStringLiteral("3"), 69, 179);
        want << at(QStringLiteral("货款"), 88, 165);
        EXPECT_EQ(from(page, QStringLiteral("0")), want);
        pages << page;
    }
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}

TEST_F(FrmLoadVoucher, TheCellsAreTheTypedFigures) {
    printer.dpiX = printer.dpiY = 300;
    LoadWindow w;
    ASSERT_TRUE(w.window());
    const QList<QPair<QString, QStringList>> cases{
        {QStringLiteral("1234"), {"1", "2", "3", "4", "0", "0"}},
        {QStringLiteral("12.5"), {"1", "2", "5", "0"}},
        {QStringLiteral("12.34"), {"1", "2", "3", "4"}},
        {QStringLiteral(".5"), {"5", "0"}},
        {QStringLiteral("0.05"), {"0", "0", "5"}},
        {QStringLiteral("007"), {"7", "0", "0"}}, // leading zeros fill no cell
        {QStringLiteral("12."), {"1", "2", "0", "0"}},
    };
    msgs.defaultAnswer = ui::Answer::Cancel;
    for (const auto& [typed, cells] : cases) {
        SCOPED_TRACE(typed.toStdString());
        w.type("Txt_Money", typed);
        w.click("Img_Print");
        // Drawn from the 分 cell leftwards, then the mark: read back from the mark, the typed order.
        const QList<Drawn> page = drawn(printer);
        const int markAt = textsOf(page).indexOf(QStringLiteral("￥"));
        ASSERT_GE(markAt, cells.size());
        QStringList figures;
        for (int i = markAt - 1; i >= markAt - int(cells.size()); --i)
            figures << page[i].text;
        EXPECT_EQ(figures, cells);
        // Nothing else stands on the amount's line.
        EXPECT_NE(page.value(markAt - int(cells.size()) - 1).y, page[markAt].y);
    }
}

TEST_F(FrmLoadVoucher, TheRecordIsWrittenOnlyAfterThePageWentOut) {
    msgs.defaultAnswer = ui::Answer::Ok;
    LoadWindow w;
    ASSERT_TRUE(w.window());
    const auto lastAmount = [&] {
        return prog.scalar(QStringLiteral("select 金额 from TelCredenceInfo order by 序号 desc"));
    };
    // The amount is kept as the amount control's value, without trailing zeros.
    w.type("Txt_Money", QStringLiteral("12.50"));
    w.type("Txt_Psd", QStringLiteral("12345678901234567890"));
    w.click("Img_Print");
    EXPECT_EQ(lastAmount(), QStringLiteral("12.5"));
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("12.50"));
    // A payment code of twenty characters fills every cell and is never kept.
    EXPECT_EQ(textsOf(drawn(printer)).join(QString()).count(QStringLiteral("1234567890")), 2);
    EXPECT_EQ(prog.scalar(QStringLiteral("select 支付密码 from TelCredenceInfo")), QString());
    // An amount that ends in its point is its whole number.
    w.type("Txt_Money", QStringLiteral("12."));
    w.click("Img_Print");
    EXPECT_EQ(lastAmount(), QStringLiteral("12"));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);

    // Cancel prints without a record; a failed page is aborted, said and kept nowhere.
    msgs.answers = {ui::Answer::Cancel};
    w.click("Img_Print");
    EXPECT_EQ(printer.jobs.size(), 3);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);
    printer.failAtText = 2;
    msgs.clear();
    w.click("Img_Print");
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败："))) << msgs.last().toStdString();
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);

    // A row whose printer type prints nothing says so and keeps nothing.
    printer.failAtText = -1;
    prog.exec(QStringLiteral("update LoadCredence_gd set 打印机类型 = ? where 状态 = '1'"),
              {engine::InkjetVerticalCentre});
    LoadWindow other;
    msgs.clear();
    other.click("Img_Print");
    EXPECT_EQ(printer.jobs.size(), 4);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败："))) << msgs.last().toStdString();
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);
}

TEST_F(FrmLoadVoucher, TheDateShowsInDigitsOrCapitalsAndTheRecordKeepsDigits) {
    msgs.defaultAnswer = ui::Answer::Ok;
    LoadWindow w;
    ASSERT_TRUE(w.window());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w.text("Lbl_Month"), QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    const auto date = [&] { return QStringList{w.text("Lbl_Year"), w.text("Lbl_Month"), w.text("Lbl_Day")}; };
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
    EXPECT_EQ(date(), (QStringList{QStringLiteral("2012"), QStringLiteral("03"), QStringLiteral("05")}));
    w.tick("ChK_Lower")->click();
    EXPECT_EQ(date(),
              (QStringList{QStringLiteral("贰零壹贰"), QStringLiteral("零叁"), QStringLiteral("零伍")}));
    w.click("Img_Print");
    EXPECT_TRUE(textsOf(drawn(printer)).contains(QStringLiteral("贰零壹贰")));
    EXPECT_EQ(prog.scalar(QStringLiteral("select 日期 from TelCredenceInfo")), QStringLiteral("20120305"));
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 10, 31));
    EXPECT_EQ(date(), (QStringList{QStringLiteral("2012"), QStringLiteral("10"), QStringLiteral("31")}));
    EXPECT_FALSE(w.tick("ChK_Lower")->isSet());
    w.tick("ChK_Lower")->click();
    w.tick("ChK_Lower")->click();
    EXPECT_EQ(date(),
              (QStringList{QStringLiteral("贰零壹贰"), QStringLiteral("零壹拾"), QStringLiteral("叁拾壹")}));
}
