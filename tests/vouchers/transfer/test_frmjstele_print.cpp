/*
 * Drives one voucher window by typing, picking and clicking, then reads back its labels, the
 * scripted messages, the texts taken by the recording printer and the rows of the temporary
 * database. The placement tests settle the layout row first, then fill the window, queue the
 * answer to the question that printing asks, and compare the drawn texts with places worked out in
 * layout units. That answer decides the history record: Ok keeps one, Cancel prints without it.
 * Manual changes to a layout row have to follow restoreRow, because a restore writes its own
 * values over them.
 */
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Rounding.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>

// The construction bank's wire and mail transfer voucher: amount in capitals, parties, printing on
// both feeds and the history record.

namespace {

const QString kBank = QStringLiteral("中国建设银行");

// Fixes the bank and the window key, so a test that declares a JSWindow opens the window on
// whichever of the bank's rows is in use at that moment.
struct JSWindow : WireWindow {
    JSWindow() : WireWindow(kBank, QStringLiteral("FrmJSTele")) {}
};

// The bank's row of a printer type in use, restored to this window's defaults.
void restoreRow(TempProgram& prog, ui::ScriptedMessages& msgs, const QString& type) {
    // The row has to be in use before the window opens, because the restore acts on the row the
    // window was opened on and not on a type passed to it.
    markInUse(prog, kBank, type);
    JSWindow w;
    // The answer is queued before the click, since the click itself raises the question whether to
    // restore. With Cancel the row would keep its old values.
    msgs.answers = {ui::Answer::Ok};
    w.click("Cmd_Hui");
}

} // namespace

// The tests use prog, msgs and printer from the WireTest fixture. GoogleTest builds a new fixture
// object for each test.
class FrmJSTeleVoucher : public WireTest {};

TEST_F(FrmJSTeleVoucher, AmountCapitalsFollowTheWrittenAmountRules) {
    JSWindow w;
    ASSERT_TRUE(w.window());
    // The pairs cover where 零 appears. A zero inside the number is read once (105 gives 壹佰零伍), and
    // a zero in the 元 place puts 零 before the 角: 10.5 gives 壹拾元零伍角整, while 12.5 gives 壹拾贰元伍角整.
    // Below one 元 the 元 part is dropped, so 0.05 is 零伍分. 整 closes an amount that has no 分.
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("5"), QStringLiteral("伍元整")},
        {QStringLiteral("0"), QStringLiteral("零元整")},
        {QStringLiteral("105"), QStringLiteral("壹佰零伍元整")},
        {QStringLiteral("1010"), QStringLiteral("壹仟零壹拾元整")},
        {QStringLiteral("10005"), QStringLiteral("壹万零伍元整")},
        {QStringLiteral("100000"), QStringLiteral("壹拾万元整")},
        {QStringLiteral("10010001"), QStringLiteral("壹仟零壹万零壹元整")},
        {QStringLiteral("99999999"), QStringLiteral("玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整")},
        {QStringLiteral("12.5"), QStringLiteral("壹拾贰元伍角整")},
        {QStringLiteral("10.5"), QStringLiteral("壹拾元零伍角整")},
        {QStringLiteral(" 10.5 "), QStringLiteral("壹拾元零伍角整")},
        {QStringLiteral("12.0"), QStringLiteral("壹拾贰元整")},
        {QStringLiteral("1000000.5"), QStringLiteral("壹佰万元零伍角整")},
        {QStringLiteral("0.5"), QStringLiteral("零伍角整")},
        {QStringLiteral("12.34"), QStringLiteral("壹拾贰元叁角肆分")},
        {QStringLiteral("10.25"), QStringLiteral("壹拾元零贰角伍分")},
        {QStringLiteral("20.05"), QStringLiteral("贰拾元零伍分")},
        {QStringLiteral("10.50"), QStringLiteral("壹拾元零伍角整")},
        {QStringLiteral("12.00"), QStringLiteral("壹拾贰元整")},
        {QStringLiteral("0.05"), QStringLiteral("零伍分")},
        {QStringLiteral("12345678.55"), QStringLiteral("壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元伍角伍分")},
    };
    for (const auto& [typed, capitals] : cases) {
        w.type("Txt_Money", typed);
        EXPECT_EQ(w.text("Lbl_Money"), capitals) << typed.toStdString();
        // The amount control must hold the same number as the capitals, also for text with blanks
        // around it: " 10.5 " counts as 10.5.
        EXPECT_DOUBLE_EQ(w.amountValue(), typed.trimmed().toDouble()) << typed.toStdString();
    }
    EXPECT_TRUE(msgs.shown.isEmpty());

    // The form's cells end at 千万: a 亿 amount is refused, naming the largest the form takes.
    w.type("Txt_Money", QStringLiteral("100000000"));
    // The limit is eight integer digits: 99999999 passed in the table above, and 100000000 is the
    // first whole amount past it. This refusal empties the box as well.
    EXPECT_EQ(msgs.last(), QStringLiteral("金额超出本凭证可填写的位数，最大为 99999999.99，请重输！"));
    EXPECT_EQ(w.text("Txt_Money"), QString());
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);

    // A refused amount clears the capitals and the amount control, so nothing stale can print.
    w.type("Txt_Money", QStringLiteral("1.234"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    // Too many decimals leave the typed text in the box, so the user can shorten it; the other two
    // refusals in this test empty the box.
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("1.234"));
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);
    // A valid 12 goes in first so that there are capitals and an amount for the refusal of 12a to
    // clear.
    w.type("Txt_Money", QStringLiteral("12"));
    w.type("Txt_Money", QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_EQ(w.text("Txt_Money"), QString());
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);
}

// Two accounts under one name show the two steps of the lookup: the name pick takes the first
// account and its bank, and the account pick then changes the bank alone.
TEST_F(FrmJSTeleVoucher, PartiesAreLookedUpAndSavedWithoutAPlace) {
    prog.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                             "('甲公司', '111', '建行一'), ('甲公司', '222', '建行二')"));
    JSWindow w;
    ASSERT_TRUE(w.window());
    w.combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(entries(w.combo("Cmb_CheckTakerAccount")),
              (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
    EXPECT_EQ(w.text("Lbl_PayeeAccount"), QStringLiteral("111"));
    EXPECT_EQ(w.text("Txt_CheckTakerBank"), QStringLiteral("建行一"));
    w.combo("Cmb_CheckTakerAccount")->pick(QStringLiteral("222"));
    EXPECT_EQ(w.text("Txt_CheckTakerBank"), QStringLiteral("建行二"));

    // A remitter is saved as a payee, trimmed, with no province or city written.
    w.type("Cmb_RemitterFullName", QStringLiteral(" 乙公司 "));
    w.type("Cmb_RemitterAccount", QStringLiteral("333"));
    w.type("Txt_RemitterBank", QStringLiteral("建行三"));
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // In SQL, joining a NULL with || makes the whole result NULL, hence ifnull around 省 and 市. 地址
    // goes in bare, so the match also proves that it was stored as an empty text and not as NULL.
    EXPECT_EQ(prog.scalar(
                  QStringLiteral("select 收款人帐号 || '|' || 收款人开户银行 || '|' || ifnull(省, 'NULL') || "
                                 "'|' || ifnull(市, 'NULL') || '|' || 地址 from payee where 收款人全称 = "
                                 "'乙公司'")),
              QStringLiteral("333|建行三|NULL|NULL|"));
    EXPECT_TRUE(entries(w.combo("Cmb_RemitterFullName")).contains(QStringLiteral("乙公司")));
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    w.type("Cmb_CheckTakerFullName", QString());
    w.click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("收款人全称不能为空，请重输！"));
    // Two rows inserted at the start plus one save make 3; the duplicate and the nameless save
    // added nothing.
    EXPECT_EQ(prog.count(QStringLiteral("payee")), 3);
}

TEST_F(FrmJSTeleVoucher, RotatedFeedMatchesTheWorkedNumbersAt600Dpi) {
    printer.dpiX = printer.dpiY = 600;
    // The name has 25 characters, more than the 20 that fit on one line of this layout, so it must
    // break into 20 and 5.
    const QString remitter = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰");
    const int h10 = engine::printFontHeight(10, 600);
    QList<QList<Drawn>> pages;
    for (const QString& type : {kDotVL, kInkVR}) {
        restoreRow(prog, msgs, type);
        JSWindow w;
        w.type("Cmb_RemitterFullName", remitter);
        // At 600 dpi one layout unit is 20 dots. The amount starts at 14.2 units, which is 284,
        // and the spacing of 4.7 units makes steps of 94. For 123 the five cells end at 660; the
        // mark follows one step and 0.6 units later, 660 + 94 + 12 = 766. An amount of .5 has no 元
        // digit, so its mark already comes after two cells, at 378 + 94 + 12 = 484.
        const struct {
            QString amount;
            QStringList cells;
            QList<int> x;
        } amounts[] = {
            {QStringLiteral("123"),
             {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("2"),
              QStringLiteral("1"), QStringLiteral("￥")},
             {284, 378, 472, 566, 660, 766}},
            {QStringLiteral("12.5"),
             {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1"),
              QStringLiteral("￥")},
             {284, 378, 472, 566, 672}},
            {QStringLiteral("12.25"),
             {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"),
              QStringLiteral("￥")},
             {284, 378, 472, 566, 672}},
            {QStringLiteral(".5"),
             {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("￥")},
             {284, 378, 484}},
        };
        for (const auto& a : amounts) {
            SCOPED_TRACE(type.toStdString() + " " + a.amount.toStdString());
            w.type("Txt_Money", a.amount);
            // One answer is queued for each print. Cancel keeps these eight prints out of the
            // history table, which the count at the end of the test relies on.
            msgs.answers = {ui::Answer::Cancel};
            w.click("Img_Print");
            EXPECT_EQ(printer.lastJob().orientation, 2);
            EXPECT_TRUE(printer.lastJob().ended);
            // As many fonts must be deleted as were created, or printing would leak them job after
            // job.
            EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
            // The cells from the 分 cell towards larger x, the mark 0.6 beyond the last step, one y.
            const QList<Drawn> cells = from(drawn(printer), a.cells[0]).mid(0, a.cells.size());
            // The sizes are asserted before the loop, so a page with too few texts stops the test
            // instead of indexing past the end of the list.
            ASSERT_EQ(cells.size(), a.cells.size());
            for (int i = 0; i < cells.size(); ++i)
                EXPECT_EQ(cells[i], (Drawn{a.cells[i], a.x[i], 3960, h10, 0, 1800}));
        }
        // The name's second line lies 0.4 × 10 units above the first on the turned page.
        const QList<Drawn> page = drawn(printer);
        // This reads the last job, the one for .5. The two lines of the name are drawn one after
        // the other, and 0.4 × 10 units at 20 dots is the 80 between 4452 and 4372.
        const QList<Drawn> name = from(page, remitter.left(20)).mid(0, 2);
        ASSERT_EQ(name.size(), 2);
        EXPECT_EQ(name[0], (Drawn{remitter.left(20), 3400, 4452, h10, 0, 1800}));
        EXPECT_EQ(name[1], (Drawn{remitter.mid(20), 3400, 4372, h10, 0, 1800}));
        pages << page;
    }
    // Both turned types print the same page.
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}

TEST_F(FrmJSTeleVoucher, UprightFeedDrawsTheFifteenItemsAtTheRowsPlaces) {
    printer.dpiX = printer.dpiY = 600;
    // The restore comes before the offset is set, because it writes 整体与左 back to 0 and would wipe
    // the 2 stored next.
    restoreRow(prog, msgs, kHL);
    // The overall offset moves every item the same way.
    prog.exec(QStringLiteral("update TelCredence set 整体与左 = 2, 整体与上 = 1 where 开户银行 = ?"),
              {kBank});
    JSWindow w;
    w.tick("Chk_General")->setSet(true);
    w.tick("Chk_Urgency")->setSet(true);
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
    w.type("Cmb_RemitterFullName", QStringLiteral("甲公司"));
    w.type("Cmb_RemitterAccount", QStringLiteral("6222"));
    w.type("Txt_RemitterBank", QStringLiteral("建行深圳分行"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    w.type("Cmb_CheckTakerAccount", QStringLiteral("888"));
    w.type("Txt_CheckTakerBank", QStringLiteral("建行成都分行"));
    w.type("Txt_Money", QStringLiteral("1234"));
    w.type("Txt_Psd", QStringLiteral("12345678901234567890123"));
    w.type("Cmb_Purpose", QStringLiteral("货款"));
    msgs.answers = {ui::Answer::Ok};
    w.click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    expectWholePage(printer.lastJob(), 1);

    // Places in layout units (the set plus the offset).
    const PagePlaces page{600, 2, 1};
    // Size 10 and weight 0 are the defaults of the plain items; the capitals pass their own 12 and
    // 700.
    const auto at = [&](const QString& text, double left, double top, double size = 10, int weight = 0) {
        return page.at(text, left, top, size, weight);
    };
    // The list is compared by index, so its order is part of the test: ticks, date, remitter,
    // payee, capitals, amount cells, payment code, purpose.
    QList<Drawn> want{at(QStringLiteral("√"), 48, 20.5),
                      at(QStringLiteral("√"), 86.5, 20.5),
                      at(QStringLiteral("2012"), 75, 13.5),
                      at(QStringLiteral("02"), 90, 13.5),
                      at(QStringLiteral("05"), 100, 13.5),
                      at(QStringLiteral("甲公司"), 42.5, 26),
                      at(QStringLiteral("6222"), 42.5, 32),
                      at(QStringLiteral("建行深圳分行"), 42.5, 37.5),
                      at(QStringLiteral("乙公司"), 143, 26),
                      at(QStringLiteral("888"), 143, 32),
                      at(QStringLiteral("建行成都分行"), 143, 37.5),
                      at(QStringLiteral("壹仟贰佰叁拾肆元整"), 33, 45, 12, 700)};
    // 1234 fills 1 2 3 4 0 0: the 分 cell at the item's place, the others leftwards, then the mark.
    const QStringList cells{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"),
                            QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    // The 分 cell lies at 199 and each further digit 4.7 to the left, so the sixth, the 1, is at
    // 199 - 23.5 = 175.5. The mark goes one more step and 0.6 further left, to 170.2.
    for (int i = 0; i < cells.size(); ++i)
        want << at(cells[i], 199 - 4.7 * i, 49.5);
    want << at(QStringLiteral("￥"), (199 - 0.6) - 4.7 * 6, 49.5);
    // The payment code whole, in the size of the untitled items.
    want << at(QStringLiteral("12345678901234567890123"), 117, 55) << at(QStringLiteral("货款"), 128, 62);
    const QList<Drawn> got = drawn(printer);
    // 12 texts up to the capitals, 6 digits, the mark, the payment code and the purpose make 21.
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "item " << i;

    // The record keeps what the voucher shows, without places or the payment code.
    const QStringList row = firstRecord(prog);
    // Both ticks were set and both were drawn, yet the record holds a single type, 普通. The date is
    // kept as eight digits.
    EXPECT_EQ(row,
              (QStringList{kBank, QString(), QStringLiteral("普通"), QStringLiteral("20120205"),
                           QStringLiteral("甲公司"), QStringLiteral("6222"), QString(),
                           QStringLiteral("建行深圳分行"), QStringLiteral("乙公司"), QStringLiteral("888"),
                           QString(), QStringLiteral("建行成都分行"), QStringLiteral("1234"), QString(),
                           QStringLiteral("货款"), QStringLiteral("admin")}));
}

TEST_F(FrmJSTeleVoucher, TheRecordKeepsTheAmountAsTypedAndOnlyAfterThePageWentOut) {
    msgs.defaultAnswer = ui::Answer::Ok;
    JSWindow w;
    ASSERT_TRUE(w.window());
    // Sorting by 序号 downwards puts the newest record first, and the scalar reads that one.
    const auto lastAmount = [&] {
        return prog.scalar(QStringLiteral("select 金额 from TelCredenceInfo order by 序号 desc"));
    };
    // An empty amount is kept as 0 and prints no cells; a typed one as typed.
    w.click("Img_Print");
    EXPECT_EQ(lastAmount(), QStringLiteral("0"));
    for (const auto& d : drawn(printer))
        EXPECT_NE(d.text, QStringLiteral("￥"));
    w.type("Txt_Money", QStringLiteral("12.50"));
    w.tick("Chk_Urgency")->setSet(true);
    w.click("Img_Print");
    EXPECT_EQ(lastAmount(), QStringLiteral("12.50"));
    EXPECT_EQ(prog.scalar(QStringLiteral("select 类型 from TelCredenceInfo order by 序号 desc")),
              QStringLiteral("加急"));
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("12.50"));
    // An amount that ends in its point is its whole number: on paper, in the box and in the record.
    w.type("Txt_Money", QStringLiteral("12."));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("壹拾贰元整"));
    w.click("Img_Print");
    EXPECT_EQ(lastAmount(), QStringLiteral("12"));
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral("12"));
    QStringList cells;
    // Neither a payment code nor a purpose was typed, so only the amount cells follow the capitals
    // on this page. They run from the 分 cell: 12 gives 0, 0, 2, 1 and then the mark.
    for (const auto& d : from(drawn(printer), QStringLiteral("壹拾贰元整")).mid(1))
        cells << d.text;
    EXPECT_EQ(cells, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"),
                                  QStringLiteral("1"), QStringLiteral("￥")}));
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 3);

    // Cancel prints without a record; a failed page is aborted, said and kept nowhere.
    msgs.answers = {ui::Answer::Cancel};
    w.click("Img_Print");
    // Three jobs with a record and this one without make four; the record count stays at 3.
    EXPECT_EQ(printer.jobs.size(), 4);
    // The printer now fails partway through the page, after the job has begun. The job must end as
    // aborted and still release its fonts.
    printer.failAtText = 2;
    msgs.clear();
    w.click("Img_Print");
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败："))) << msgs.last().toStdString();
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 3);
}

TEST_F(FrmJSTeleVoucher, TheDateShowsInDigitsOrCapitalsAndThePickerBringsBackTheDigits) {
    JSWindow w;
    ASSERT_TRUE(w.window());
    const auto date = [&] { return QStringList{w.text("Lbl_Year"), w.text("Lbl_Month"), w.text("Lbl_Day")}; };
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 2, 5));
    EXPECT_EQ(date(), (QStringList{QStringLiteral("2012"), QStringLiteral("02"), QStringLiteral("05")}));
    w.tick("ChK_Lower")->click();
    EXPECT_EQ(date(),
              (QStringList{QStringLiteral("贰零壹贰"), QStringLiteral("零贰"), QStringLiteral("零伍")}));
    // The boxes show capitals at this point, so the digits that follow can only come from the date
    // change; the tick itself stays cleared.
    w.get<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 10, 20));
    EXPECT_EQ(date(), (QStringList{QStringLiteral("2012"), QStringLiteral("10"), QStringLiteral("20")}));
    EXPECT_FALSE(w.tick("ChK_Lower")->isSet());
    // The first click sets the tick and the second clears it, which turns the new date into
    // capitals. Whole tens get a leading 零, so 10 reads 零壹拾 and 20 reads 零贰拾.
    w.tick("ChK_Lower")->click();
    w.tick("ChK_Lower")->click();
    EXPECT_EQ(date(),
              (QStringList{QStringLiteral("贰零壹贰"), QStringLiteral("零壹拾"), QStringLiteral("零贰拾")}));
}
