/*
 * Drives the Frm_zs_proxy window through its widgets and checks what reaches the zs_proxy layout
 * rows, the recording printer and the TelCredenceInfo history. Layout tests change a row by SQL or
 * through the adjuster boxes and read it back. The two tests that check coordinates first restore
 * a row's defaults, then open the window, fill it and click print. The scripted answer decides
 * whether a printed page is also recorded, so it is set before the click. Layout positions are
 * thirtieths of an inch: at 600 dpi one unit is 20 device dots.
 */
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>

// The merchants bank's wire-transfer voucher: its own zs_proxy rows, the adjuster with its two inert
// entries, the default layouts, printing on both feeds and the history record.

namespace {

// Serves as the key of the layout rows and also as expected text, on the window's bank label and
// in the first field of the record.
const QString kBank = QStringLiteral("招商银行");
const QString kTable = QStringLiteral("zs_proxy");

struct ZsWindow : WireWindow {
    ZsWindow() : WireWindow(kBank, QStringLiteral("Frm_zs_proxy")) {}
};

// Callers leave the type empty to read back what the open window has just written, and name it
// when a particular row is meant.
double zs(const QString& column, const QString& type = {}) {
    return layoutValue(kBank, column, type, kTable);
}

// The bank's row of a printer type in use, restored to the window's defaults.
void restoreRow(TempProgram& prog, ui::ScriptedMessages& msgs, const QString& type) {
    // Marking comes before the window is built, because the window opens on the type in use and
    // the restore button writes that type's set.
    markInUse(prog, kBank, type, kTable);
    ZsWindow w;
    // This replaces the scripted answers, so a test that prints or restores afterwards sets its
    // own again. The window is gone when the function returns, before the test opens another.
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
}

// Fills every box a cashier fills, all five kinds ticked.
void fill(const ZsWindow& w, const QString& amount) {
    // The rotated test needs all five marks on the page; the upright test clears three of them
    // after this call.
    for (const char* k : {"Check1", "Check2", "Check3", "Check4", "Check5"})
        w.tick(k)->setSet(true);
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 7, 3));
    w.type("Cmb_RemitterFullName", QStringLiteral("甲公司"));
    w.type("Cmb_RemitterAccount", QStringLiteral("6222"));
    w.type("Txt_RemitterBank", QStringLiteral("招行深圳分行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_CheckTakerBank", QStringLiteral("招行成都分行"));
    // Typed as text, since the two outputs differ: "234.5" prints as the five digits of 234.50 but
    // is recorded just as typed.
    w.type("Txt_Money", amount);
    w.type("Cmb_Purpose", QStringLiteral("货款"));
    w.type("Txt_backup", QStringLiteral("加急处理"));
    w.type("Txt_Psd", QStringLiteral("123456"));
}

} // namespace

class FrmZsProxy : public WireTest {};

TEST_F(FrmZsProxy, SixRowsOpenWithTheListOfTwentyThreeEntries) {
    // One row per printer type, with exactly one marked as in use; the second count would catch a
    // bank with no marked row or with two.
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ?"), {kBank}), 6);
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ? and 状态 = '1'"), {kBank}), 1);
    EXPECT_EQ(rowValues(kBank, kHL, kTable).size(), 49);
    EXPECT_DOUBLE_EQ(zs(QStringLiteral("用途与左"), kLaserC), 257);

    // Changes the font size in all six rows, so the result doesn't depend on which is in use, and
    // does it before the window opens, because the size is checked without a further reload.
    prog.exec(QStringLiteral("update zs_proxy set 委托人全称字体大小 = 14 where 开户银行 = ?"), {kBank});
    ZsWindow w;
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("电汇凭证"));
    EXPECT_EQ(w.text("Lbl_bank"), kBank);
    EXPECT_EQ(w.text("Label2"), QStringLiteral("委托人全称"));
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
    QStringList items;
    for (int i = 0; i < w.combo("Cmb_Position")->count(); ++i)
        items << w.combo("Cmb_Position")->itemText(i);
    EXPECT_EQ(items.size(), 23);
    EXPECT_EQ(
        items.mid(0, 13),
        (QStringList{QStringLiteral("锁定位置调整器"), QStringLiteral("整体位置调整"), QStringLiteral("普通"),
                     QStringLiteral("加急"), QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                     QStringLiteral("电汇"), QStringLiteral("信汇"), QStringLiteral("汇票申请书"),
                     QStringLiteral("本票申请书"), QStringLiteral("其他"), QStringLiteral("委托人全称")}));
    // Entries 19 to 22, the last four of 23. Those between the two slices, 13 to 18, are covered
    // by the size check alone.
    EXPECT_EQ(items.mid(19), (QStringList{QStringLiteral("人民币小写"), QStringLiteral("用途"),
                                          QStringLiteral("备注"), QStringLiteral("支付密码")}));
    // Unticking 日期小写 leaves the date in digits.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 7, 3));
    w.tick("ChK_Lower")->click();
    EXPECT_EQ((QStringList{w.text("Lbl_Year"), w.text("Lbl_Month"), w.text("Lbl_Day")}),
              (QStringList{QStringLiteral("2012"), QStringLiteral("07"), QStringLiteral("03")}));
}

TEST_F(FrmZsProxy, TheInertEntriesLeaveTheAdjusterAsItWas) {
    ZsWindow w;
    // The cast gives null for a missing window or one of another class, so the assertion has to
    // stand before the first use of form.
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    w.combo("Cmb_Position")->pick(QStringLiteral("委托人全称"));
    // Guide and box texts are captured with a real entry chosen; they are the baseline that both
    // inert entries must leave unchanged.
    const auto guide = form->previewGuideLines();
    const QStringList boxes{w.text("Txt_up"), w.text("Txt_Left"), w.text("Txt_Between"), w.text("Txt_Zs")};
    for (const QString& entry : {QStringLiteral("普通"), QStringLiteral("加急")}) {
        w.combo("Cmb_Position")->pick(entry);
        EXPECT_EQ(
            (QStringList{w.text("Txt_up"), w.text("Txt_Left"), w.text("Txt_Between"), w.text("Txt_Zs")}),
            boxes);
        EXPECT_TRUE(w.get("Txt_up")->isEnabled());
        EXPECT_TRUE(shown(w, "Txt_Zs"));
        EXPECT_EQ(form->previewGuideLines().corner, guide.corner);
        EXPECT_TRUE(form->previewGuideLines().drawn);
    }
    // The boxes still edit the entry chosen before.
    w.type("Txt_Left", QStringLiteral("50.5"));
    EXPECT_DOUBLE_EQ(zs(QStringLiteral("委托人全称与左")), 50.5);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(FrmZsProxy, RestoreWritesTheShownTypesSet) {
    markInUse(prog, kBank, kLaserL, kTable);
    // Non-zero overall offsets make the restore visible, as its set puts both back to 0. The
    // snapshot below is taken after this update, so the Cancel branch compares against 7 and 3.
    prog.exec(QStringLiteral("update zs_proxy set 整体与左 = 7, 整体与上 = 3 where 开户银行 = ?"), {kBank});
    const auto before = rowValues(kBank, kLaserL, kTable);
    ZsWindow w;
    msgs.answers = {ui::Answer::Cancel};
    w.click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复激光打印机_纵向靠左进纸默认数据？"));
    EXPECT_EQ(rowValues(kBank, kLaserL, kTable), before);
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
    const QList<QPair<QString, double>> want{
        {QStringLiteral("电汇与上"), 12},          {QStringLiteral("日期与上"), 5.5},
        {QStringLiteral("人民币小写与左"), 327.4}, {QStringLiteral("整体与左"), 0},
        {QStringLiteral("整体与上"), 0},           {QStringLiteral("支付密码与上"), 60}};
    for (const auto& [column, value] : want)
        EXPECT_DOUBLE_EQ(zs(column, kLaserL), value) << column.toStdString();
    // Restoring rewrites the numbers but must not move the in-use mark to another type.
    EXPECT_EQ(LayoutRows(prog, kTable, QStringLiteral("开户银行"), kBank).markedType(), kLaserL);
    // The inkjet set is the dot-matrix upright-fed one.
    restoreRow(prog, msgs, kDotVL);
    // Each type has to be restored in turn before the comparison, since one restore writes only
    // the set of the type in use.
    restoreRow(prog, msgs, kInkVR);
    EXPECT_EQ(rowValues(kBank, kInkVR, kTable), rowValues(kBank, kDotVL, kTable));
}

TEST_F(FrmZsProxy, UprightFeedPrintsEveryItemAndKeepsTheRecord) {
    printer.dpiX = printer.dpiY = 600;
    restoreRow(prog, msgs, kHL);
    ZsWindow w;
    fill(w, QStringLiteral("234.5"));
    // Clearing 1, 3 and 5 leaves Check2 and Check4, which gives the two marks expected at 63 and
    // 99.
    w.tick("Check1")->setSet(false);
    w.tick("Check3")->setSet(false);
    w.tick("Check5")->setSet(false);
    msgs.answers = {ui::Answer::Ok};
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    expectWholePage(printer.lastJob(), 1);

    // Both overall offsets are 0 after the restore, so the expected places are the bare defaults
    // scaled by the resolution.
    const PagePlaces page{600, 0, 0};
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return page.at(text, left, top, size, weight);
    };
    // The list is in drawing order, because the comparison further down goes index by index.
    QList<Drawn> want{at(QStringLiteral("√"), 63, 20.5),
                      at(QStringLiteral("√"), 99, 20.5),
                      at(QStringLiteral("2012"), 75, 13),
                      at(QStringLiteral("07"), 90, 13),
                      at(QStringLiteral("03"), 100, 13),
                      at(QStringLiteral("甲公司"), 42.5, 26),
                      at(QStringLiteral("6222"), 42.5, 32),
                      at(QStringLiteral("招行深圳分行"), 42.5, 37.5),
                      at(QStringLiteral("乙公司"), 143, 26),
                      at(QStringLiteral("888"), 143, 32),
                      at(QStringLiteral("招行成都分行"), 143, 37.5),
                      at(QStringLiteral("贰佰叁拾肆元伍角整"), 34, 45, 12, 700)};
    // Literal device numbers guard the helper itself: 600 / 30 × 63 = 1260. If page.at scaled
    // wrongly in the same way as the window, the list comparison alone would still pass.
    EXPECT_EQ(want[0].x, 1260); // 信汇 at 600 dpi
    EXPECT_EQ(want[2].x, 1500);
    EXPECT_EQ(want[2].y, 260);
    // 234.5: 0 at 199, 5 at 194.3, 4 at 189.6, 3 at 184.9, 2 at 180.2, the mark at 174.9.
    const double xs[] = {199, 194.3, 189.6, 184.9, 180.2};
    const QStringList cells{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("4"),
                            QStringLiteral("3"), QStringLiteral("2")};
    for (int i = 0; i < 5; ++i)
        want << at(cells[i], xs[i], 49.5);
    want << at(QStringLiteral("￥"), 174.9, 49.5);
    EXPECT_EQ(want.last().y, 990);
    want << at(QStringLiteral("货款"), 33, 55) << at(QStringLiteral("加急处理"), 36, 62)
         << at(QStringLiteral("123456"), 36, 69);
    const QList<Drawn> got = drawn(printer);
    // Stops the test on a differing count, so that the loop can't index past the end of the
    // shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "item " << i;

    // 信汇 and 本票申请书 ticked: the last one names the kind; the code is printed, never stored.
    EXPECT_EQ(firstRecord(prog),
              (QStringList{kBank, QString(), QStringLiteral("本票申请书"), QStringLiteral("20120703"),
                           QStringLiteral("甲公司"), QStringLiteral("6222"), QString(),
                           QStringLiteral("招行深圳分行"), QStringLiteral("乙公司"), QStringLiteral("888"),
                           QString(), QStringLiteral("招行成都分行"), QStringLiteral("234.5"), QString(),
                           QStringLiteral("货款"), QStringLiteral("admin")}));
}

TEST_F(FrmZsProxy, RotatedFeedTurnsTheTextsAndMirrorsOnlyTheOffsets) {
    printer.dpiX = printer.dpiY = 600;
    restoreRow(prog, msgs, kDotVL);
    ZsWindow w;
    fill(w, QStringLiteral("234.5"));
    // Twenty-two characters: the first line takes 20 and the last two go to a second line.
    const QString remitter = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑");
    w.type("Cmb_RemitterFullName", remitter);
    // Cancel still lets the page print but keeps it out of the history, which the count at the end
    // confirms.
    msgs.answers = {ui::Answer::Cancel};
    w.click("Img_Print");
    EXPECT_EQ(printer.lastJob().orientation, 2);
    const QList<Drawn> page = drawn(printer);
    // The five marks and the date at the points the formulas give.
    QList<QPair<int, int>> marks;
    // Five ticks followed by three date parts. Escapement is in tenths of a degree, so 1800 is a
    // half turn.
    for (const Drawn& d : page.mid(0, 8)) {
        marks << qMakePair(d.x, d.y);
        EXPECT_EQ(d.escapement, 1800);
    }
    EXPECT_EQ(marks, (QList<QPair<int, int>>{{3360, 4568},
                                             {3000, 4568},
                                             {2640, 4568},
                                             {2280, 4568},
                                             {1920, 4568},
                                             {2740, 4700},
                                             {2440, 4700},
                                             {2260, 4700}}));
    // A name's second line 0.4 × its size above the first: it would run onto the account, and the name
    // prints smaller (at its own 10 points the second line stands at 4372).
    const QList<Drawn> name = from(page, remitter.left(20)).mid(0, 2);
    ASSERT_EQ(name.size(), 2);
    EXPECT_EQ(name[0].y, 4452);
    // The printed size is worked out from the recorded font height, which is negative, hence the
    // sign change. The test pins only a range, from the fitting floor up to but not including 10.
    const double size = sizeOfPrinted(-name[0].height, 10, 600);
    EXPECT_LT(size, 10);
    EXPECT_GE(size, engine::fittingFloor(10));
    EXPECT_EQ(name[1].height, name[0].height);
    // 4452 / 20 turns the first line's device position back into 222.6 layout units. The gap must
    // follow the reduced size, not the stored 10.
    EXPECT_EQ(name[1].y, engine::layoutToDevice(600, 4452 / 20.0 - 0.4 * size));
    // 234.5 turned: 0 at 14.2, 5 at 18.9, 4 at 23.6, 3 at 28.3, 2 at 33, the mark at 38.3.
    const QList<Drawn> cells = from(page, QStringLiteral("贰佰叁拾肆元伍角整")).mid(1, 6);
    QList<int> xs;
    for (const Drawn& d : cells)
        xs << d.x;
    EXPECT_EQ(textsOf(cells), (QStringList{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("4"),
                                           QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("￥")}));
    // On the turned page the steps go up instead of down: 14.2 × 20 = 284, and the mark stands at
    // 33 + 4.7 + 0.6 = 38.3, or 766 dots.
    EXPECT_EQ(xs, (QList<int>{284, 378, 472, 566, 660, 766}));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}

TEST_F(FrmZsProxy, TheRecordKeepsNoKindWhenNoneIsTickedAndTheAmountAsTyped) {
    // A default answer serves the repeated prints here, so each successful page is recorded
    // without scripting every click.
    msgs.defaultAnswer = ui::Answer::Ok;
    ZsWindow w;
    w.click("Img_Print");
    const auto last = [&](const char* column) {
        // Sorting by 序号 downwards puts the newest record first, so the same lambda reads the first
        // print's row and later the second's.
        return prog.scalar(QStringLiteral("select %1 from TelCredenceInfo order by 序号 desc")
                               .arg(QString::fromUtf8(column)));
    };
    EXPECT_EQ(last("类型"), QString());
    // Nothing was typed, yet the amount is stored as "0" and not left blank.
    EXPECT_EQ(last("金额"), QStringLiteral("0"));
    w.type("Txt_Money", QStringLiteral("12.50"));
    w.tick("Check5")->setSet(true);
    w.type("Txt_Psd", QStringLiteral("999"));
    w.click("Img_Print");
    EXPECT_EQ(last("类型"), QStringLiteral("其他"));
    EXPECT_EQ(last("金额"), QStringLiteral("12.50"));
    EXPECT_EQ(last("支付密码"), QString());
    // A failed page is aborted, said, and kept nowhere.
    printer.failAtText = 2;
    msgs.clear();
    w.click("Img_Print");
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败："))) << msgs.last().toStdString();
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 2);
}
