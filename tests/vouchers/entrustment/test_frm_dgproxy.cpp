/*
 * Drives the window through its own controls and checks what reaches the layout table, the
 * recording printer and the record table. A typical print test restores the row of one printer
 * type to known defaults, overrides a few columns, opens a window, fills it and clicks Img_Print,
 * then compares the drawn texts in pixels. The order matters: restoring overwrites earlier edits
 * of the row, and the window should open on the finished row.
 */
#include "engine/VoucherForm.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>

// The Dongguan bank's settlement application: its own dongguan_proxy rows, the default layouts,
// printing on both feeds (the overall offset added on both) and the TelCredenceInfo record.

namespace {

const QString kBank = QStringLiteral("东莞银行");
const QString kTable = QStringLiteral("dongguan_proxy");

struct DgWindow : WireWindow {
    DgWindow() : WireWindow(kBank, QStringLiteral("Frm_dgproxy")) {}
};

double dg(const QString& column, const QString& type = {}) {
    return layoutValue(kBank, column, type, kTable);
}
// Writes straight to the table without going through a window, so tests call it before they open
// the one that is to use the value.
void setValue(TempProgram& prog, const QString& column, double value, const QString& type) {
    LayoutRows(prog, kTable, QStringLiteral("开户银行"), kBank).set(column, value, type);
}

// The bank's row of a printer type in use, restored to the window's defaults.
void restoreRow(TempProgram& prog, ui::ScriptedMessages& msgs, const QString& type) {
    // The mark has to come before the window, because Cmd_Hui restores the set of the type the
    // window opened on.
    markInUse(prog, kBank, type, kTable);
    DgWindow w;
    // Answers the confirmation that Cmd_Hui asks; a Cancel there would leave the row as it was.
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
}

// Fills every box a cashier fills.
void fill(const DgWindow& w, const QString& amount) {
    // A one-digit month and day, so that the padding to 03 and 09 shows in print and in the
    // record.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 9));
    w.type("Cmb_RemitterFullName", QStringLiteral("甲公司"));
    w.type("Cmb_RemitterAccount", QStringLiteral("6222"));
    w.type("Txt_RemitterBank", QStringLiteral("东莞银行南城支行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_CheckTakerBank", QStringLiteral("东莞银行莞城支行"));
    w.type("Txt_Money", amount);
    w.type("Cmb_Purpose", QStringLiteral("货款"));
    w.type("Txt_Psd", QStringLiteral("1234567890123456"));
}

} // namespace

class FrmDgProxy : public WireTest {};

TEST_F(FrmDgProxy, SixRowsOpenWithTheListOfTwentyEntries) {
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ?"), {kBank}), 6);
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ? and 状态 = '1'"), {kBank}), 1);
    EXPECT_EQ(rowValues(kBank, kHL, kTable).size(), 47);

    // Changed before the window opens, so the font size of 14 checked below must have come from
    // the row.
    prog.exec(QStringLiteral("update dongguan_proxy set 收款人开户银行字体大小 = 14 where 开户银行 = ?"),
              {kBank});
    DgWindow w;
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("结算业务申请书"));
    EXPECT_EQ(w.text("Lbl_bank"), kBank);
    EXPECT_EQ(w.text("Cmd_Payee"), QStringLiteral("保存委托人"));
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_CheckTakerBank"), 14);
    EXPECT_FALSE(w.window()->findChild<QWidget*>(QStringLiteral("Txt_backup")));
    QStringList items;
    for (int i = 0; i < w.combo("Cmb_Position")->count(); ++i)
        items << w.combo("Cmb_Position")->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("锁定位置调整器"),
                                  QStringLiteral("整体位置调整"),
                                  QStringLiteral("年"),
                                  QStringLiteral("月"),
                                  QStringLiteral("日"),
                                  QStringLiteral("电汇"),
                                  QStringLiteral("信汇"),
                                  QStringLiteral("汇票申请书"),
                                  QStringLiteral("本票申请书"),
                                  QStringLiteral("其他"),
                                  QStringLiteral("委托人全称"),
                                  QStringLiteral("委托人帐号"),
                                  QStringLiteral("委托人开户银行"),
                                  QStringLiteral("收款人全称"),
                                  QStringLiteral("收款人帐号"),
                                  QStringLiteral("收款人开户银行"),
                                  QStringLiteral("人民币大写"),
                                  QStringLiteral("人民币小写"),
                                  QStringLiteral("用途"),
                                  QStringLiteral("支付密码")}));
    // The payment code's entry edits its own columns and draws its lines from its box.
    auto* form = qobject_cast<engine::VoucherForm*>(w.window());
    ASSERT_TRUE(form);
    w.combo("Cmb_Position")->pick(QStringLiteral("支付密码"));
    EXPECT_EQ(form->previewGuideLines().corner, w.get("Txt_Psd")->pos());
    EXPECT_EQ(form->previewGuideLines().color, QColor(0, 255, 0));
    EXPECT_FALSE(shown(w, "Txt_Between"));
    // Typing alone stores the new top: the table is read back with no save step in between.
    w.type("Txt_up", QStringLiteral("61.5"));
    EXPECT_DOUBLE_EQ(dg(QStringLiteral("支付密码与上")), 61.5);
    // The date stays in digits whatever 日期小写 says.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
    // The click flips the tick from whatever state it opened in; month and day must still read 03
    // and 05.
    w.tick("ChK_Lower")->click();
    EXPECT_EQ((QStringList{w.text("Lbl_Year"), w.text("Lbl_Month"), w.text("Lbl_Day")}),
              (QStringList{QStringLiteral("2012"), QStringLiteral("03"), QStringLiteral("05")}));
}

TEST_F(FrmDgProxy, WithoutARowInUseItSaysSoOnce) {
    // Clears the mark on all six rows, leaving the window no row to open on. It then names the
    // vertical dot-matrix type and disables the controls that would need a row.
    prog.exec(QStringLiteral("update dongguan_proxy set 状态 = '0' where 开户银行 = ?"), {kBank});
    DgWindow w;
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过支票"));
    EXPECT_EQ(w.text("Com_Printer"), kDotVL);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(w.get(c)->isEnabled()) << c;
}

// Samples of the six sets, kept as given (the laser sets put 支付密码 above 用途, the horizontal
// dot-matrix set below it); the laser tops step by 73, and the inkjet set is the vertical dot-matrix one.
TEST_F(FrmDgProxy, RestoreWritesTheSetOfTheOpenRowsType) {
    markInUse(prog, kBank, kLaserC, kTable);
    // Has no printer type in its condition, so it spoils all six rows. The values differ from the
    // defaults, which gives the restore something visible to undo.
    prog.exec(QStringLiteral(
                  "update dongguan_proxy set 整体与左 = 7, 整体与上 = 3, 电汇与上 = 1 where 开户银行 = ?"),
              {kBank});
    const auto before = rowValues(kBank, kLaserC, kTable);
    {
        DgWindow w;
        // Cancel first: the question is asked, yet the row must keep its spoilt values.
        msgs.answers = {ui::Answer::Cancel};
        w.click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复激光打印机_纵向居中进纸默认数据？"));
        EXPECT_EQ(rowValues(kBank, kLaserC, kTable), before);
        msgs.answers = {ui::Answer::Ok};
        w.click("Cmd_Hui");
    }
    const struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{kLaserC, "电汇与上", 85},
                 {kLaserC, "日与左", 227.8},
                 {kLaserC, "人民币小写间距", 4.7},
                 {kLaserC, "整体与左", 0},
                 {kLaserC, "整体与上", 0},
                 {kLaserC, "支付密码与上", 120},
                 {kLaserC, "用途与上", 126},
                 {kHL, "支付密码与上", 62},
                 {kHL, "用途与上", 55},
                 {kHL, "人民币小写与左", 199},
                 {kDotVL, "委托人全称与上", 222.6},
                 {kDotVL, "人民币小写与左", 14.2},
                 {kLaserR, "收款人全称与左", 272},
                 {kLaserL, "日期与上", 5.5},
                 {kInkVR, "其他与左", 96},
                 {kInkVR, "人民币大写每行字数", 22}};
    for (const auto& c : cases) {
        // The centre laser row was restored above. For another type the column is first set to -1,
        // a value no case expects, so a pass proves that this restore wrote it.
        if (c.type != kLaserC) {
            setValue(prog, QString::fromUtf8(c.column), -1, c.type);
            restoreRow(prog, msgs, c.type);
        }
        EXPECT_DOUBLE_EQ(dg(QString::fromUtf8(c.column), c.type), c.value) << c.column;
    }
    // Relies on the loop having restored the left and right laser rows too; until then their 电汇与上
    // is still the 1 written above. The next comparison likewise needs both of its rows restored.
    expectLaserTopsStep(kBank, 73, kTable);
    EXPECT_EQ(rowValues(kBank, kInkVR, kTable), rowValues(kBank, kDotVL, kTable));
    // Restoring again changes nothing; the rows keep their types and one stays in use.
    const auto restored = rowValues(kBank, kInkVR, kTable);
    restoreRow(prog, msgs, kInkVR);
    EXPECT_EQ(rowValues(kBank, kInkVR, kTable), restored);
    // Several types have been marked in turn by now, so this also shows that marking one releases
    // the one before.
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ? and 状态 = '1'"), {kBank}), 1);
    EXPECT_EQ(prog.count(kTable, QStringLiteral("开户银行 = ? and 打印机类型 = ?"), {kBank, kInkVR}), 1);
}

TEST_F(FrmDgProxy, UprightFeedPrintsEveryItemAtItsRowsPlaceWithTheOverallOffset) {
    // At 300 dots an inch a layout unit is 10 pixels, which keeps the expected numbers easy to
    // check by hand.
    printer.dpiX = printer.dpiY = 300;
    restoreRow(prog, msgs, kHL);
    // Has to follow restoreRow, since the defaults put both overall offsets back to 0.
    setValue(prog, QStringLiteral("整体与左"), 2, kHL);
    setValue(prog, QStringLiteral("整体与上"), 1, kHL);
    DgWindow w;
    fill(w, QStringLiteral("12"));
    w.tick("Check2")->setSet(true);
    w.tick("Check4")->setSet(true);
    msgs.answers = {ui::Answer::Cancel};
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    expectWholePage(printer.lastJob(), 1);

    // Holds the resolution and the overall offset, so the places listed below are the row's own,
    // without the 2 and 1 added.
    const PagePlaces page{300, 2, 1};
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return page.at(text, left, top, size, weight);
    };
    QList<Drawn> want{at(QStringLiteral("√"), 63, 20.5),
                      at(QStringLiteral("√"), 99, 20.5),
                      at(QStringLiteral("2012"), 75, 13),
                      at(QStringLiteral("03"), 90, 13),
                      at(QStringLiteral("09"), 100, 13),
                      at(QStringLiteral("甲公司"), 42.5, 26),
                      at(QStringLiteral("6222"), 42.5, 32),
                      at(QStringLiteral("东莞银行南城支行"), 42.5, 37.5),
                      at(QStringLiteral("乙公司"), 143, 26),
                      at(QStringLiteral("888"), 143, 32),
                      at(QStringLiteral("东莞银行莞城支行"), 143, 37.5),
                      at(QStringLiteral("壹拾贰元整"), 34, 45, 12, 700)};
    // 12: the 分 0 at 199, then 0, 2 and 1 a spacing of 4.7 further left each; "￥" 0.6 beyond.
    const double xs[] = {199, 194.3, 189.6, 184.9};
    const QStringList cells{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"),
                            QStringLiteral("1")};
    for (int i = 0; i < 4; ++i)
        want << at(cells[i], xs[i], 49.5);
    // 199 − 0.6 − 18.8 = 179.6; with the offset of 2 that is 181.6 units, or 1816 pixels.
    want << at(QStringLiteral("￥"), 199 - 0.6 - 4 * 4.7, 49.5);
    // 用途 at 33, 55 is drawn at (330, 550) plus the offset; the code whole, in the size-10 font.
    want << at(QStringLiteral("货款"), 33, 55) << at(QStringLiteral("1234567890123456"), 36, 62);
    // Pins the helper's arithmetic to plain pixels: (33 + 2) × 10 and (55 + 1) × 10. The payment
    // code was appended last, so 用途 is the entry before it.
    EXPECT_EQ(want[want.size() - 2].x, 350);
    EXPECT_EQ(want[want.size() - 2].y, 560);
    EXPECT_EQ(drawn(printer), want);
}

TEST_F(FrmDgProxy, RotatedFeedMirrorsTheItemsOwnOffsetsAndAddsTheOverallOne) {
    printer.dpiX = printer.dpiY = 300;
    restoreRow(prog, msgs, kInkVR);
    // Naming std::pair on the first entry fixes the list's element type, so the others can be bare
    // braces. Two characters a line forces the three-character name to wrap.
    for (const auto& [column, value] : {std::pair{"委托人全称与左", 33.0},
                                        {"委托人全称与上", 55.0},
                                        {"委托人全称每行字数", 2.0},
                                        {"人民币小写与左", 50.0},
                                        {"人民币小写间距", 4.5}})
        setValue(prog, QString::fromUtf8(column), value, kInkVR);
    // Runs once without and once with an offset, so the overall part can be told from the mirrored
    // one. Only 整体与左 changes; 整体与上 stays at the restored 0, so the y values are the same in both
    // runs.
    for (const double overall : {0.0, 1.0}) {
        SCOPED_TRACE(overall);
        setValue(prog, QStringLiteral("整体与左"), overall, kInkVR);
        DgWindow w;
        fill(w, QStringLiteral("12"));
        w.type("Cmb_RemitterFullName", QStringLiteral("甲乙丙"));
        msgs.answers = {ui::Answer::Cancel};
        w.click("Img_Print");
        expectWholePage(printer.lastJob(), 2);
        const QList<Drawn> page = drawn(printer);
        for (const Drawn& d : page)
            EXPECT_EQ(d.escapement, 1800) << d;
        const int dx = int(overall * 10);
        const QList<Drawn> name = from(page, QStringLiteral("甲乙")).mid(0, 2);
        ASSERT_EQ(name.size(), 2);
        EXPECT_EQ(name[0].x, 330 + dx);
        EXPECT_EQ(name[0].y, 550);
        EXPECT_EQ(textsOf(name), (QStringList{QStringLiteral("甲乙"), QStringLiteral("丙")}));
        EXPECT_EQ(name[1].x, 330 + dx);
        // The second line lies 4 units, or 40 pixels, nearer the top than the first, because on
        // the turned page lines advance towards smaller y.
        EXPECT_EQ(name[1].y, 510);
        QList<int> xs;
        // Skips the amount in words and takes what follows it: four digit cells and the "￥".
        for (const Drawn& d : from(page, QStringLiteral("壹拾贰元整")).mid(1, 5))
            xs << d.x;
        // Cells advance to the right here: 50, 54.5, 59 and 63.5, then the mark at 50 + 0.6 + 4 ×
        // 4.5 = 68.6, or 686 pixels. The overall offset is added to each, not mirrored with the
        // spacing.
        EXPECT_EQ(xs, (QList<int>{500 + dx, 545 + dx, 590 + dx, 635 + dx, 686 + dx}));
    }
}

// 类型 is the caption of the last ticked kind, none when no kind is ticked; the amount as typed, "0"
// when empty; the date from the picker, month and day padded; no places and no payment code.
TEST_F(FrmDgProxy, TheRecordFollowsTheMerchantsBanksRules) {
    // Accepts the record question at each click, so that every print below stores a row.
    msgs.defaultAnswer = ui::Answer::Ok;
    DgWindow w;
    const auto last = [&](const char* column) {
        // ifnull turns a null into the text NULL, which keeps it apart from an empty string in the
        // comparisons.
        return prog.scalar(QStringLiteral("select ifnull(%1, 'NULL') from TelCredenceInfo order by 序号 desc")
                               .arg(QString::fromUtf8(column)));
    };
    const struct {
        QStringList ticked;
        const char* kind;
    } kinds[] = {{{}, ""},
                 {{"Check1", "Check5"}, "其他"},
                 {{"Check2", "Check3"}, "汇票申请书"},
                 {{"Check4"}, "本票申请书"}};
    for (const auto& k : kinds) {
        // Sets all five boxes for each case, because the same window is reused and ticks from the
        // previous case would otherwise remain.
        for (const char* t : {"Check1", "Check2", "Check3", "Check4", "Check5"})
            w.tick(t)->setSet(k.ticked.contains(QString::fromLatin1(t)));
        w.click("Img_Print");
        EXPECT_EQ(last("类型"), QString::fromUtf8(k.kind)) << k.kind;
    }
    // Checked before fill() runs, while the amount box is still empty.
    EXPECT_EQ(last("金额"), QStringLiteral("0"));
    EXPECT_EQ(last("号码"), QString());

    fill(w, QStringLiteral("123.5"));
    // Replaces the date set by fill() with one whose month and day already have two digits; 9
    // March is stored afterwards to show the padding.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 12, 25));
    w.click("Img_Print");
    QStringList got;
    for (const char* c :
         {"开户银行", "日期", "汇款人全称", "汇款人帐号", "汇出地点", "汇出行名称", "收款人全称",
          "收款人帐号", "汇入地点", "汇入行名称", "金额", "支付密码", "用途", "操作员"})
        got << last(c);
    // 支付密码 is stored empty although fill() typed sixteen digits, and the two places are empty
    // strings rather than nulls.
    EXPECT_EQ(got, (QStringList{kBank, QStringLiteral("20121225"), QStringLiteral("甲公司"),
                                QStringLiteral("6222"), QString(), QStringLiteral("东莞银行南城支行"),
                                QStringLiteral("乙公司"), QStringLiteral("888"), QString(),
                                QStringLiteral("东莞银行莞城支行"), QStringLiteral("123.5"), QString(),
                                QStringLiteral("货款"), QStringLiteral("admin")}));
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 9));
    w.click("Img_Print");
    EXPECT_EQ(last("日期"), QStringLiteral("20120309"));
    // Four prints from the kinds and two from the filled window, one record each.
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 6);
}
