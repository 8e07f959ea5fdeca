/*
 * Tests the FrmJSTele_fo window, whose layout lives in TelCredence rows that another window also
 * reads, so a restore must change its own columns and leave the rest. Tests set up a row, open the
 * window on it, work its widgets and then inspect the row, the captured page or the
 * TelCredenceInfo history. Where restored defaults are adjusted by SQL, the update comes after the
 * restore, which would overwrite it, and before the window under test opens. At the 300 dpi used
 * here one layout unit is 10 device dots.
 */
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>

// The Foshan edition of the construction bank's wire-transfer voucher: its adjuster, its default
// layouts on the bank's shared TelCredence rows, printing on both feeds and the history record.

namespace {

// The anonymous namespace gives these names internal linkage, so other test files can have their
// own kBank and restoreRow without a clash at link time.
const QString kBank = QStringLiteral("中国建设银行");

// Fixes the bank and window name, so the tests differ only in the row they prepare before
// constructing it.
struct FoWindow : WireWindow {
    FoWindow() : WireWindow(kBank, QStringLiteral("FrmJSTele_fo")) {}
};

// The bank's row of a printer type in use, restored to this window's defaults.
void restoreRow(TempProgram& prog, ui::ScriptedMessages& msgs, const QString& type) {
    // The type must be in use before the window opens, as the restore acts on that type's row. No
    // table is named here; the helper's default is the shared one.
    markInUse(prog, kBank, type);
    FoWindow w;
    // Overwrites the scripted answers, so callers set theirs after this returns.
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
}

} // namespace

// Adds nothing to the base; it gives the suite its name, and googletest builds a new fixture
// object for each test.
class FrmJSTeleFo : public WireTest {};

TEST_F(FrmJSTeleFo, OpensOnTheSharedRowWithItsOwnAdjusterList) {
    FoWindow w;
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("电汇凭证(佛山)"));
    EXPECT_EQ(w.text("CmbType"), QStringLiteral("佛山版"));
    EXPECT_EQ(w.text("Lbl_bank"), kBank);
    EXPECT_EQ(w.text("Label8"), QStringLiteral("附加信息及用途"));
    QStringList items;
    for (int i = 0; i < w.combo("Cmb_Position")->count(); ++i)
        items << w.combo("Cmb_Position")->itemText(i);
    // Comparing whole lists pins the order as well as the names, so an entry added, dropped or
    // moved fails here.
    EXPECT_EQ(items, (QStringList{QStringLiteral("锁定位置调整器"),
                                  QStringLiteral("整体位置调整"),
                                  QStringLiteral("普通"),
                                  QStringLiteral("加急"),
                                  QStringLiteral("汇出地点省"),
                                  QStringLiteral("汇出地点县"),
                                  QStringLiteral("汇入地点省"),
                                  QStringLiteral("汇入地点县"),
                                  QStringLiteral("年"),
                                  QStringLiteral("月"),
                                  QStringLiteral("日"),
                                  QStringLiteral("汇款人全称"),
                                  QStringLiteral("汇款人帐号"),
                                  QStringLiteral("汇出银行名称"),
                                  QStringLiteral("收款人全称"),
                                  QStringLiteral("收款人帐号"),
                                  QStringLiteral("汇入银行名称"),
                                  QStringLiteral("人民币大写"),
                                  QStringLiteral("人民币小写"),
                                  QStringLiteral("支付密码"),
                                  QStringLiteral("附加信息及用途")}));
    // The payment code has a place only.
    w.combo("Cmb_Position")->pick(QStringLiteral("支付密码"));
    // The two boxes have to disappear for this entry and Txt_Zs has to come back for the next, so
    // the adjuster is checked in both directions.
    EXPECT_FALSE(shown(w, "Txt_Between"));
    EXPECT_FALSE(shown(w, "Txt_Zs"));
    w.combo("Cmb_Position")->pick(QStringLiteral("汇出地点县"));
    EXPECT_TRUE(shown(w, "Txt_Zs"));
    // Typing alone stores the value: no save button is clicked before the column is read back as
    // 6.
    w.type("Txt_Zs", QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(layoutValue(kBank, QStringLiteral("汇出地点县每行字数")), 6);
}

TEST_F(FrmJSTeleFo, RestoreWritesItsSetIntoTheSharedRowAndLeavesTheRest) {
    markInUse(prog, kBank, kLaserR);
    // The values differ from what the restore should leave or write: 12 must become 0, while 11
    // and 3.3 must survive. The update reaches all the bank's rows, including the one in use.
    prog.exec(
        QStringLiteral("update TelCredence set 整体与左 = 12, 支付密码字体大小 = 11, 支付密码间距 = 3.3 "
                       "where 开户银行 = ?"),
        {kBank});
    // Taken after the update, so that Cancel is compared with the changed values and not with the
    // seeded ones.
    const QMap<QString, double> before = rowValues(kBank, kLaserR);
    {
        // The inner block closes this window before the later restores open theirs on other types.
        FoWindow w;
        msgs.answers = {ui::Answer::Cancel};
        w.click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复激光打印机_纵向靠右进纸默认数据？"));
        EXPECT_EQ(rowValues(kBank, kLaserR), before);
        // The same window is asked again, which also shows that a refused restore doesn't prevent
        // a later one.
        msgs.answers = {ui::Answer::Ok};
        w.click("Cmd_Hui");
    }
    const QList<QPair<QString, double>> want{
        {QStringLiteral("整体与左"), 0},
        {QStringLiteral("普通与上"), 163},
        {QStringLiteral("附加信息及用途与上"), 221},
        {QStringLiteral("附加信息及用途与左"), 247},
        {QStringLiteral("人民币小写间距"), 5.2},
        {QStringLiteral("汇出地点县每行字数"), 8},
        {QStringLiteral("汇入地点县与左"), 292},
        {QStringLiteral("支付密码与左"), 262},
        // Only the wire-transfer window reads these; this window's sets leave them.
        {QStringLiteral("支付密码字体大小"), 11},
        {QStringLiteral("支付密码间距"), 3.3}};
    for (const auto& [column, value] : want)
        EXPECT_DOUBLE_EQ(layoutValue(kBank, column, kLaserR), value) << column.toStdString();
    // The restored row must stay the one in use.
    EXPECT_EQ(LayoutRows(prog, QStringLiteral("TelCredence"), QStringLiteral("开户银行"), kBank)
                  .text(QStringLiteral("状态"), kLaserR),
              QStringLiteral("1"));

    // The two rotated sets differ in the year and the remitter's account only.
    const QMap<QString, double> dot = (restoreRow(prog, msgs, kDotVL), rowValues(kBank, kDotVL));
    const QMap<QString, double> ink = (restoreRow(prog, msgs, kInkVR), rowValues(kBank, kInkVR));
    QStringList differ;
    // QMap iterates in key order, so the names in differ come out sorted, and the expected list
    // must follow that order and not the column order of the table.
    for (auto it = dot.begin(); it != dot.end(); ++it)
        if (ink.value(it.key()) != it.value())
            differ << it.key();
    EXPECT_EQ(differ, (QStringList{QStringLiteral("年与左"), QStringLiteral("汇款人帐号与上")}));
}

TEST_F(FrmJSTeleFo, UprightFeedPrintsThePlacesAndTheCodeWholeAndKeepsTheRecord) {
    printer.dpiX = printer.dpiY = 300;
    restoreRow(prog, msgs, kHL);
    // An overall offset of 2 and a mark at 40 make the sum visible: (40 + 2) × 10 = 420. With an
    // offset of 0 the test couldn't tell whether it was applied.
    prog.exec(QStringLiteral("update TelCredence set 整体与左 = 2, 普通与左 = 40 where 开户银行 = ?"),
              {kBank});
    FoWindow w;
    w.tick("Chk_General")->setSet(true);
    // A single-digit month and day show the zero padding: the page must carry 02 and 05, and the
    // record 20120205.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
    w.type("Cmb_RemitterFullName", QStringLiteral("甲公司"));
    w.type("Cmb_RemitterAccount", QStringLiteral("6222"));
    w.type("Txt_Province", QStringLiteral("广东"));
    w.type("Txt_City", QStringLiteral("佛山"));
    w.type("Txt_RemitterBank", QStringLiteral("建行佛山分行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_ProvinceIn", QStringLiteral("四川"));
    w.type("Txt_CityIn", QStringLiteral("成都"));
    w.type("Txt_CheckTakerBank", QStringLiteral("建行成都分行"));
    w.type("Txt_Money", QStringLiteral("1234"));
    // Twenty-three characters, long enough to show a code that gets wrapped or cut.
    w.type("Txt_Psd", QStringLiteral("12345678901234567890123"));
    w.type("Cmb_Purpose", QStringLiteral("货款"));
    msgs.answers = {ui::Answer::Ok};
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    expectWholePage(printer.lastJob(), 1);

    // Carries the offset of 2 from the update, so the positions listed below are the plain column
    // values without it.
    const PagePlaces page{300, 2, 0};
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return page.at(text, left, top, size, weight);
    };
    // Drawing order, not reading order: the remitter's places come after the name and account
    // although they stand higher on the page, at 21.8.
    QList<Drawn> want{at(QStringLiteral("√"), 40, 13), // 300 / 30 × 42 = 420
                      at(QStringLiteral("2012"), 77, 13),
                      at(QStringLiteral("02"), 94.4, 13),
                      at(QStringLiteral("05"), 107, 13),
                      at(QStringLiteral("甲公司"), 35, 28.8),
                      at(QStringLiteral("6222"), 35, 35.6),
                      at(QStringLiteral("广东"), 35, 21.8),
                      at(QStringLiteral("佛山"), 50.8, 21.8),
                      at(QStringLiteral("建行佛山分行"), 35, 42.5),
                      at(QStringLiteral("乙公司"), 127, 28.8),
                      at(QStringLiteral("888"), 127, 35.6),
                      at(QStringLiteral("四川"), 127, 21.8),
                      at(QStringLiteral("成都"), 148.5, 21.8),
                      at(QStringLiteral("建行成都分行"), 127, 42.5),
                      at(QStringLiteral("壹仟贰佰叁拾肆元整"), 32.5, 50.5, 12, 700)};
    EXPECT_EQ(want[0].x, 420);
    // 1234 is printed with two decimals, so the cells from the right are 0, 0, 4, 3, 2, 1.
    const QStringList cells{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"),
                            QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    for (int i = 0; i < cells.size(); ++i)
        want << at(cells[i], 186 - 5 * i, 54.4);
    // Six cells take the steps 0 to 5, so the mark uses step 6 and moves 0.6 further left: 186 -
    // 0.6 - 30 = 155.4.
    want << at(QStringLiteral("￥"), 186 - 0.6 - 5 * 6, 54.4);
    // The payment code whole in size 10, whatever the code's size and spacing columns hold.
    want << at(QStringLiteral("12345678901234567890123"), 121, 64) << at(QStringLiteral("货款"), 130, 74);
    const QList<Drawn> got = drawn(printer);
    // The count is asserted first, as the loop indexes both lists by the expected length.
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "item " << i;

    // The record: places as province + county, the amount as typed, the payment code never.
    EXPECT_EQ(firstRecord(prog),
              (QStringList{kBank, QString(), QStringLiteral("普通"), QStringLiteral("20120205"),
                           QStringLiteral("甲公司"), QStringLiteral("6222"), QStringLiteral("广东佛山"),
                           QStringLiteral("建行佛山分行"), QStringLiteral("乙公司"), QStringLiteral("888"),
                           QStringLiteral("四川成都"), QStringLiteral("建行成都分行"), QStringLiteral("1234"),
                           QString(), QStringLiteral("货款"), QStringLiteral("admin")}));
}

TEST_F(FrmJSTeleFo, RotatedFeedMatchesTheWorkedNumbers) {
    printer.dpiX = printer.dpiY = 300;
    restoreRow(prog, msgs, kDotVL);
    // Round values replace the defaults so that the results below can be worked out by hand; the
    // offset of 2 moves only the horizontal positions.
    prog.exec(QStringLiteral("update TelCredence set 整体与左 = 2, 整体与上 = 0, 人民币小写与左 = 200, "
                             "人民币小写间距 = 4.5, 汇款人全称与上 = 50, 汇款人全称字体大小 = 12 "
                             "where 开户银行 = ?"),
              {kBank});
    const QString remitter = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑");
    FoWindow w;
    w.type("Cmb_RemitterFullName", remitter);
    w.type("Txt_Money", QStringLiteral("1234"));
    // With Cancel the page is still captured by the printer, but no history row is written.
    msgs.answers = {ui::Answer::Cancel};
    w.click("Img_Print");
    EXPECT_EQ(printer.lastJob().orientation, 2);
    const QList<Drawn> page = drawn(printer);
    const QList<Drawn> name = from(page, remitter.left(20)).mid(0, 2);
    ASSERT_EQ(name.size(), 2);
    // The name's top of 50 with no vertical offset gives 500.
    EXPECT_EQ(name[0].y, 500);
    // The second line holds the two characters after the twentieth. At 12 points it stands 0.4 ×
    // 12 = 4.8 units above the first: 45.2 × 10 = 452. The height is that of the full 12 points,
    // so the name isn't reduced here.
    EXPECT_EQ(name[1], (Drawn{remitter.mid(20), name[0].x, 452, engine::printFontHeight(12, 300), 0, 1800}));
    // Skips the amount in words and takes six digits and the mark that follow it.
    const QList<Drawn> cells = from(page, QStringLiteral("壹仟贰佰叁拾肆元整")).mid(1, 7);
    EXPECT_EQ(textsOf(cells),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("3"),
                           QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("￥")}));
    QList<int> xs;
    for (const Drawn& d : cells)
        xs << d.x;
    // (200 + 2) × 10 = 2020, then 45 dots for each cell. The mark is six steps and 0.6 on: 202 +
    // 27 + 0.6 = 229.6, or 2296.
    EXPECT_EQ(xs, (QList<int>{2020, 2065, 2110, 2155, 2200, 2245, 2296}));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}
