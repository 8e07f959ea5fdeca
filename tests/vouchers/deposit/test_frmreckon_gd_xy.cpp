/*
 * Opens the FrmReckon_gd_xy window against a temporary program database and a recording printer,
 * drives it through its named controls, and checks what ends up in the layout table, on the
 * recorded page and in ReckoningInfo. The first test needs no window and checks only the seeded
 * layout rows; the others share the fixture SlipGdXy. Order matters in the fixture's tests: the
 * layout row is marked and edited first, then the window is opened, because loading reads the
 * marked row, and message answers are queued before the click that asks for them. Expected print
 * positions are computed from the same row the window loaded, so a changed column value moves both
 * the expectation and the print.
 */
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"

#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These strings are data as well as labels: they select rows through the 打印机类型 column and entries
// of Com_Printer, so they must match the seeded rows character for character.
const QString DHL = u("针式打印机_横向靠左进纸");
const QString DVL = u("针式打印机_纵向靠左进纸");
const QString LC = u("激光打印机_纵向居中进纸");
const QString LL = u("激光打印机_纵向靠左进纸");
const QString LR = u("激光打印机_纵向靠右进纸");
const QString IVR = u("喷墨打印机_纵向靠右进纸");
const QString ICBC = u("中国工商银行");
const QString Table = u("reckon_gd_xy");
const QString kName = u("一二三四五六七八九十一二三四五"); // 15 characters: 12 and 3 on paper

// Holds the state the tests share: `w` is the open window, `tp` the program database, `printer`
// the recorded jobs and `msgs` the messages shown and the answers waiting. Controls are found by
// name, so a renamed control breaks the lookups here at run time, not when compiling.
class SlipGdXy : public VoucherWindowTest<QDialog> {
  protected:
    // Puts the globals into a known state before a window reads them. ReckoningFromCheck has to be
    // cleared here because two tests set it to 1 and one of them expects it to stay 1.
    void SetUp() override {
        pub().CurrentUser = u("admin");
        pub().PrinterName = printer.defaultName;
        pub().ReckoningFromCheck = 0;
        fillUnitWords();
        // The marked set puts each payee item on the drawer's: the pages print all the same.
        printEvenOverOthers(msgs);
    }
    // Runs after failed tests too, so a handover still under way does not reach the next test.
    void TearDown() override { engine::endHandover(); }

    // Built anew on each call and tied to one bank, so a test can write through one call and read
    // through another without keeping a helper object.
    LayoutRows rows(const QString& bank = ICBC) { return LayoutRows(tp, Table, u("开户银行"), bank); }
    // The bank is set before the window is created because loading picks the layout row by it. The
    // function returns void since ASSERT_TRUE only compiles in such a function.
    void open(const QString& bank = ICBC) {
        pub().CurrentBank = bank;
        w.reset(createWindow(u("FrmReckon_gd_xy")));
        ASSERT_TRUE(w);
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QString shown(const char* name) const { return shownText(find<QWidget>(name)); }
    void choose(const char* entry) { combo("Cmb_Position")->pick(u(entry)); }
    // The answer is queued first because the click itself raises the question whether to record
    // the slip. The default, Cancel, prints without writing to ReckoningInfo, so tests that look
    // only at the page leave that table alone.
    void print(ui::Answer record = ui::Answer::Cancel) {
        msgs.answers = {record};
        find<QToolButton>("Img_Print")->click();
        afterEvents(); // what the click refuses is told once it is over
    }
    // Gives the printed items a known text; tests change single fields afterwards. The sheet
    // number "3" is also a digit of the amount 345, which is why amount cells are looked up by
    // place and not counted.
    void fill() {
        box("Txt_Year")->setText(u("2024"));
        box("Txt_Month")->setText(u("03"));
        box("Txt_day")->setText(u("05"));
        combo("Cmb_RemitterFullName")->setText(kName);
        combo("Cmb_RemitterAccount")->setText(u("6222-1"));
        box("Txt_RemitterBank")->setText(u("付款银行"));
        combo("Cmb_CheckTakerFullName")->setText(u("收款单位"));
        combo("Cmb_CheckTakerAccount")->setText(u("6222-2"));
        box("Txt_CheckTakerBank")->setText(u("收款银行"));
        combo("Cmb_BillClass")->setText(u("转账支票"));
        box("Txt_Sheet")->setText(u("3"));
        box("Txt_CheckCode")->setText(u("No.77"));
        box("Txt_backup")->setText(u("备注文字"));
        box("Txt_Money")->setText(u("345"));
    }
    // Reads through rows() with its default bank, so it fits only windows opened for ICBC.
    double row(const QString& column, const QString& type) { return rows().number(column, type); }
    // The device place of a layout place of the open row, extras included.
    QPoint at(const QString& type, const QString& left, const QString& top, double dx = 0, double dy = 0) {
        return {engine::layoutToDevice(printer.dpiX, row(u("整体与左"), type) + row(left, type) + dx),
                engine::layoutToDevice(printer.dpiY, row(u("整体与上"), type) + row(top, type) + dy)};
    }
    // Matches device coordinates exactly, with no tolerance, and returns every text at that point,
    // since items may share one. Callers therefore test with contains(); an empty list means
    // nothing was printed there.
    QStringList textsAt(QPoint p) const {
        QStringList out;
        for (const auto& t : printer.lastJob().texts)
            if (t.x == p.x() && t.y == p.y())
                out << t.text;
        return out;
    }
    // Counts whole texts in the last job only; a longer text that merely contains the word is not
    // counted.
    int count(const QString& text) const {
        int n = 0;
        for (const auto& t : printer.lastJob().texts)
            n += t.text == text;
        return n;
    }
};

} // namespace

TEST(ReckonGdXyLayoutRows, SixRowsForEachBankButChongqingSeededFromTheFiveSets) {
    TempProgram prog;
    // One row is enough here: the query serves for the column names, which are used again below to
    // build the null check.
    auto rs = runSql(u("select * from reckon_gd_xy limit 1"), {});
    ASSERT_TRUE(rs);
    // Three columns identify a row (bank, printer type, mark); the other 49 hold the layout.
    EXPECT_EQ(rs->fields().size(), 3 + 49);
    // 33 banks with six printer types each make 198 rows.
    EXPECT_EQ(prog.count(Table), 33 * 6);
    EXPECT_EQ(prog.count(Table, u("开户银行 = ?"), {u("重庆农村商业银行")}), 0);
    // This count and the next are both 33, which together show that no row of another type is
    // marked.
    EXPECT_EQ(prog.count(Table, u("状态 = '1'")), 33);
    EXPECT_EQ(prog.count(Table, u("状态 = '1' and 打印机类型 = ?"), {DHL}), 33);
    for (const QString& bank : {u("临商银行"), u("中國信托銀行"), u("六盘水市商业银行")})
        for (const QString& type : {DHL, DVL, LC, LL, LR, IVR})
            EXPECT_EQ(prog.count(Table, u("开户银行 = ? and 打印机类型 = ?"), {bank, type}), 1)
                << bank.toStdString() << " " << type.toStdString();
    // Joins one "is null" test per layout column with "or", so a single count of 0 proves that no
    // row has a gap in any of them. The quotes make the names identifiers.
    QStringList nulls;
    for (const QString& f : rs->fields())
        if (f != u("开户银行") && f != u("打印机类型") && f != u("状态"))
            nulls << QStringLiteral("\"%1\" is null").arg(f);
    EXPECT_EQ(prog.count(Table, nulls.join(u(" or "))), 0);

    // Samples of each set; the two turned types hold the same set.
    const struct {
        const char* column;
        // Five numbers serve six types, because IVR is compared with the dvl value below.
        double dhl, dvl, lc, ll, lr;
    } samples[] = {
        {"右联日期与上", 12.9, 233, 83.8, 10.5, 156.8},
        {"右联年与左", 70.5, 125, 216.6, 218, 218},
        {"右联出票人全称字体大小", 10, 10, 9, 9, 9},
        {"右联收款人全称与左", 27, 74, 275.7, 277, 277},
        {"右联收款人开户银行每行字数", 11, 11, 11, 11, 11},
        {"其他与左", 120, 120, 120, 120, 120},
        {"港币与上", 34.8, 34.8, 34.8, 34.8, 34.8},
        {"右联人民币小写与左", 183.5, 12.9, 331.2, 332.5, 332.5},
        {"右联人民币小写间距", 4.9, 4.9, 5.2, 5.2, 5.2},
        {"右联备注与上", 66, 176, 142, 68.3, 215},
    };
    // Uses a different bank from the fixture's, so the sets are not checked for ICBC alone.
    LayoutRows r(prog, Table, u("开户银行"), u("兰州银行"));
    for (const auto& k : samples) {
        const QString col = u(k.column);
        EXPECT_EQ(r.number(col, DHL), k.dhl) << k.column;
        EXPECT_EQ(r.number(col, DVL), k.dvl) << k.column;
        EXPECT_EQ(r.number(col, IVR), k.dvl) << k.column;
        EXPECT_EQ(r.number(col, LC), k.lc) << k.column;
        EXPECT_EQ(r.number(col, LL), k.ll) << k.column;
        EXPECT_EQ(r.number(col, LR), k.lr) << k.column;
    }
}

TEST_F(SlipGdXy, OpensWithTodayTheBankItsListsAndItsRow) {
    // Five payees leave two names: the second 甲公司 is a duplicate, and the null and empty names are
    // dropped. Both name lists are expected in the order of insertion.
    tp.exec(u("insert into payee (收款人全称, 收款人帐号) values ('甲公司', '111'), ('甲公司', '222'), "
              "(null, '3'), ('', '4'), ('乙公司', null)"));
    // Written before open() because the fonts are taken from the row on loading; the 14 shows up
    // again in the font check on Lbl_Money.
    rows().set(u("右联人民币大写字体大小"), 14, DHL);
    pub().ReckoningFromCheck = 1; // left by a cheque window that has closed since
    open();
    EXPECT_EQ(w->windowTitle(), u("编辑打印进帐单"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_Year"), QString::number(today.year()));
    // The month and day are padded to two digits, so March shows as 03.
    EXPECT_EQ(shown("Txt_Month"), today.toString(u("MM")));
    EXPECT_EQ(shown("Txt_day"), today.toString(u("dd")));
    EXPECT_EQ(shown("Lbl_bank"), ICBC);
    const QStringList names{u("甲公司"), u("乙公司")};
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), names);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), names);
    EXPECT_EQ(entries(combo("Cmb_BillClass")).size(), tp.count(u("BillClass")));
    EXPECT_EQ(shown("Com_Printer"), DHL);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Zovazivozazado_HL.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_EQ(box("Txt_RemitterFullName")->font().pointSizeF(), 10);
    // The currency ticks start off while the date and bill class ticks start on, so an untouched
    // window prints those two items and no currency mark.
    for (const char* t : {"Check1", "Check2", "Check3", "Check4"})
        EXPECT_FALSE(find<ui::CheckBox>(t)->isSet()) << t;
    for (const char* t : {"Chk_Date", "Chk_BillClass"})
        EXPECT_TRUE(find<ui::CheckBox>(t)->isSet()) << t;
    const QStringList items = entries(combo("Cmb_Position"));
    ASSERT_EQ(items.size(), 21);
    // The indexes pin the order of the list as well as its contents, so an inserted item shifts
    // them.
    EXPECT_EQ(items[2], u("年"));
    EXPECT_EQ(items[11], u("人民币"));
    EXPECT_EQ(items[14], u("其他"));
    EXPECT_EQ(items.last(), u("备注"));
    // The flag is settled by this load and nothing of the closed cheque is copied.
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
    EXPECT_TRUE(shown("Cmb_RemitterFullName").isEmpty());
    EXPECT_TRUE(shown("Txt_Money").isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(SlipGdXy, WithoutALayoutRowItSaysSoAndKeepsTheFlag) {
    // Clears the mark on all rows of the bank. The rows still exist, but none is in use, which is
    // what the window reports.
    tp.exec(u("update reckon_gd_xy set 状态 = '0' where 开户银行 = ?"), {ICBC});
    pub().ReckoningFromCheck = 1;
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, u("上次没有使用过进帐单"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    // Without a row the load stops before it settles the flag, unlike the normal opening, which
    // resets it to 0.
    EXPECT_EQ(pub().ReckoningFromCheck, 1);
    EXPECT_EQ(shown("Com_Printer"), DHL);
    // These controls act on a layout row, so they are disabled; the amount box is not, and still
    // spells its capitals below.
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(n)->isEnabled()) << n;
    box("Txt_Money")->setText(u("5"));
    EXPECT_EQ(shown("Lbl_Money"), u("伍元整"));
}

TEST_F(SlipGdXy, AmountInCapitalsFollowsTheWrittenAmountRules) {
    open();
    // A zero in the units place or in the jiao place is spoken as 零: 10.5 gives 壹拾元零伍角整 and 12.05
    // gives 壹拾贰元零伍分, but 12.50 gives 壹拾贰元伍角整 without it. 整 closes an amount that has no fen.
    // Leading blanks and zeros and a trailing point are accepted.
    const struct {
        const char* typed;
        const char* capitals;
        double value;
    } cases[] = {
        {"105", "壹佰零伍元整", 105},
        {"10005", "壹万零伍元整", 10005},
        {"100010000", "壹亿零壹万元整", 100010000},
        {"10.5", "壹拾元零伍角整", 10.5},
        {"12.05", "壹拾贰元零伍分", 12.05},
        {"10.25", "壹拾元零贰角伍分", 10.25},
        {"0.5", "零伍角整", 0.5},
        {"0.05", "零伍分", 0.05},
        {"12345678.12", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元壹角贰分", 12345678.12},
        {" 10.5", "壹拾元零伍角整", 10.5},
        // Where the written-amount rules differ from a digit-by-digit spelling.
        {"100000000", "壹亿元整", 100000000},
        {"100001000", "壹亿零壹仟元整", 100001000},
        {"0", "零元整", 0},
        {"12.0", "壹拾贰元整", 12},
        {"12.00", "壹拾贰元整", 12},
        {"12.50", "壹拾贰元伍角整", 12.5},
        {"007", "柒元整", 7},
        {"12.", "壹拾贰元整", 12},
    };
    for (const auto& k : cases) {
        // Emptying the box first keeps a result of the previous case from passing for this one.
        box("Txt_Money")->setText(QString());
        box("Txt_Money")->setText(u(k.typed));
        EXPECT_EQ(shown("Lbl_Money"), u(k.capitals)) << k.typed;
        EXPECT_DOUBLE_EQ(find<ui::PostInput>("PostInput_Money")->value(), k.value) << k.typed;
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    // A refused amount clears what would print.
    box("Txt_Money")->setText(u("1.234"));
    // The refusal is reported once control is back in the event loop, so the message can be read
    // only after this call.
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    box("Txt_Money")->setText(u("12a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("金额应是数据，请重输！"));
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
}

// Every item where the open row puts it, upright and turned: the name over two lines, the cells and
// "￥" of the typed amount, the marks of the ticked currencies only.
TEST_F(SlipGdXy, PrintsEveryItemWhereTheRowPutsItInEitherFeed) {
    for (const QString& type : {DHL, DVL}) {
        SCOPED_TRACE(type.toStdString());
        // The turned feed reverses the direction of offsets inside an item, so `m` carries the
        // sign for the second name line, the amount cells and the currency mark.
        const bool rotated = type == DVL;
        const double m = rotated ? -1 : 1;
        rows().markOnly(type);
        // The overall offsets are non-zero and differ from each other, so leaving one out or
        // swapping left and top moves the expected places.
        rows().set(u("整体与左"), 2, type);
        rows().set(u("整体与上"), 1.5, type);
        open();
        fill();
        find<ui::CheckBox>("Check2")->setSet(true);
        find<ui::CheckBox>("Check4")->setSet(true);
        print();
        ASSERT_FALSE(printer.jobs.isEmpty());
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.orientation, rotated ? 2 : 1);
        // Equal counts show that every font made for the page was released again.
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
        const auto r = [&](const char* c) { return row(u(c), type); };
        const struct {
            QString text;
            QString prefix;  // "<prefix>与左" / "<prefix>与上"; the date parts share 右联日期与上
            double perPoint; // not 0: a second line, so far below a point of the size its first prints in
            double size;
            int weight;
        } want[] = {
            {u("2024"), u("右联年"), 0, 10, 0},
            {u("03"), u("右联月"), 0, 10, 0},
            {u("05"), u("右联日"), 0, 10, 0},
            {kName.left(12), u("右联出票人全称"), 0, r("右联出票人全称字体大小"), 0},
            {kName.mid(12), u("右联出票人全称"), m * 0.4, r("右联出票人全称字体大小"), 0},
            {u("6222-1"), u("右联出票人帐号"), 0, 10, 0},
            {u("付款银行"), u("右联出票人开户银行"), 0, 10, 0},
            {u("收款单位"), u("右联收款人全称"), 0, 10, 0},
            {u("6222-2"), u("右联收款人帐号"), 0, 10, 0},
            {u("收款银行"), u("右联收款人开户银行"), 0, 10, 0},
            {u("√ "), u("港币"), 0, 10, 0},
            {u("√ "), u("其他"), 0, 10, 0},
            {u("叁佰肆拾伍元整"), u("右联人民币大写"), 0, 12, 700},
            {u("转账支票"), u("右联票据种类"), 0, 10, 0},
            {u("3"), u("右联票据张数"), 0, 10, 0},
            {u("No.77"), u("右联票据号码"), 0, 10, 0},
            {u("备注文字"), u("右联备注"), 0, 10, 0},
        };
        // Each text at its place, the overall offset added, in its own size or fitted to its place (a tick is
        // a mark and keeps its size); a second line `perPoint` units a point of the size its first line
        // prints in further.
        QList<ExpectedText> texts;
        // Year, month and day have a left column each but share one top column, so their top
        // cannot be built from the prefix.
        for (const auto& e : want) {
            const bool date =
                e.prefix.endsWith(u("年")) || e.prefix.endsWith(u("月")) || e.prefix.endsWith(u("日"));
            // The last field asks for the text to be fitted to its place; it is false for ticks
            // and for the second line of the name.
            ExpectedText t{e.text,
                           r("整体与左") + row(e.prefix + u("与左"), type),
                           r("整体与上") + row(date ? u("右联日期与上") : e.prefix + u("与上"), type),
                           e.size,
                           e.weight,
                           e.perPoint == 0 && e.text != u("√ ")};
            // For the 15-character name at size 10 the second line lies 0.4 * 10 = 4 units further
            // down, or 4 units back on the turned feed.
            if (e.perPoint != 0) {
                t.y += e.perPoint * e.size;
                t.secondLine = true;
                t.perPoint = e.perPoint;
            }
            texts << t;
        }
        expectAmongThePage(printer, texts, rotated);
        // Only the ticked currencies are marked.
        EXPECT_EQ(count(u("√ ")), 2);
        // 345: cells 3 4 5 0 0 from 分 leftwards (rightwards on the turned feed), the mark beyond them.
        const QString left = u("右联人民币小写与左"), top = u("右联人民币小写与上");
        const double s = r("右联人民币小写间距");
        const QString cells = u("34500");
        // Cell 1 is the last digit and stands at the item's own left. Upright, with spacing 4.9
        // and left 183.5 + 2, cell 1 holds "0" at 185.5 and cell 5 holds "3" at 185.5 - 19.6 =
        // 165.9. On the turned feed the steps are added instead.
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(textsAt(at(type, left, top, -m * s * (i - 1))).contains(cells.mid(5 - i, 1))) << i;
        // The mark goes one step past the fifth cell and 0.9 further: upright 185.5 - 0.9 - 24.5 =
        // 160.1.
        const double x = r("整体与左") + r("右联人民币小写与左");
        EXPECT_TRUE(textsAt({engine::layoutToDevice(printer.dpiX, (x - m * 0.9) - m * s * 5),
                             at(type, left, top).y()})
                        .contains(u("￥")));
        // Closes the window before the next pass marks another row, so each pass loads its own
        // type.
        w.reset();
    }
}

TEST_F(SlipGdXy, CellsOfAnAmountWithDecimalsAndWhatTheTicksLeaveOut) {
    open();
    fill();
    box("Txt_Money")->setText(u("12.5"));
    find<ui::CheckBox>("Chk_Date")->setSet(false);
    find<ui::CheckBox>("Chk_BillClass")->setSet(false);
    print();
    const double s = row(u("右联人民币小写间距"), DHL);
    const QString left = u("右联人民币小写与左"), top = u("右联人民币小写与上");
    // 12.5 fills four cells because the amount is padded to two decimals, so the mark moves in to
    // the fourth step: 183.5 - 0.9 - 19.6 = 163.
    const QString cells = u("1250");
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(textsAt(at(DHL, left, top, -s * (i - 1))).contains(cells.mid(4 - i, 1))) << i;
    EXPECT_TRUE(textsAt({engine::layoutToDevice(printer.dpiX, (row(left, DHL) - 0.9) - s * 4),
                         at(DHL, left, top).y()})
                    .contains(u("￥")));
    EXPECT_EQ(count(u("￥")), 1);
    EXPECT_EQ(count(u("√ ")), 0);
    // The two cleared ticks leave out the date and the bill class, while the bill number, which
    // belongs to neither, still prints.
    EXPECT_EQ(count(u("2024")), 0);
    EXPECT_EQ(count(u("转账支票")), 0);
    EXPECT_EQ(count(u("No.77")), 1);
    // An emptied amount prints neither cells nor mark.
    box("Txt_Money")->setText(QString());
    // Prints a second job, and since count() looks at the last job only, the mark of the first is
    // not seen.
    print();
    EXPECT_EQ(count(u("￥")), 0);
    EXPECT_TRUE(printer.lastJob().ended);
}

TEST_F(SlipGdXy, RecordsThePrintedSlipAfterThePageWentOut) {
    open();
    fill();
    // These two inputs are stored in another form than typed: month 3 becomes part of 20240305 and
    // 12.50 is recorded as 12.5.
    box("Txt_Month")->setText(u("3"));
    box("Txt_Money")->setText(u("12.50"));
    // With Ok already waiting, an empty table shows that a page which fails to end is never
    // recorded, whatever the answer would be.
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_EQ(tp.count(u("ReckoningInfo")), 0);
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
    printer.failEnd = false;
    // The page goes out this time, but declining leaves no record; only the third print adds the
    // single row.
    print(ui::Answer::Cancel);
    EXPECT_EQ(tp.count(u("ReckoningInfo")), 0);
    print(ui::Answer::Ok);
    ASSERT_EQ(tp.count(u("ReckoningInfo")), 1);
    const struct {
        const char* column;
        QString value;
    } want[] = {
        {"开户银行", ICBC},
        {"日期", u("20240305")},
        {"出票人全称", kName},
        {"出票人帐号", u("6222-1")},
        {"出票人开户银行", u("付款银行")},
        {"收款人全称", u("收款单位")},
        {"收款人帐号", u("6222-2")},
        {"收款人开户银行", u("收款银行")},
        {"金额", u("12.5")},
        {"票据种类", u("转账支票")},
        {"票据张数", u("3")},
        {"号码", u("No.77")},
        {"备注", u("备注文字")},
        {"操作员", u("admin")},
    };
    for (const auto& k : want)
        EXPECT_EQ(tp.scalar(QStringLiteral("select \"%1\" from ReckoningInfo").arg(u(k.column))), k.value)
            << k.column;
    // This window leaves 类型 unset in the record.
    EXPECT_EQ(tp.count(u("ReckoningInfo"), u("类型 is null")), 1);
}

// Each type's restore writes its own set into the open row, whatever the row held.
TEST_F(SlipGdXy, RestoresTheSetOfTheOpenRowsType) {
    // The expected numbers are those of the seeded sets, with IVR again equal to DVL.
    const struct {
        QString type;
        double dateTop, payeeLeft, spacing, nameSize;
    } cases[] = {
        {DHL, 12.9, 27, 4.9, 10},  {DVL, 233, 74, 4.9, 10}, {IVR, 233, 74, 4.9, 10},
        {LC, 83.8, 275.7, 5.2, 9}, {LL, 10.5, 277, 5.2, 9}, {LR, 156.8, 277, 5.2, 9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type.toStdString());
        rows().markOnly(k.type);
        // 77 is not a value expected below, so a column the restore passed over would stand out.
        for (const char* col : {"右联日期与上", "右联收款人全称与左", "右联人民币小写间距",
                                "右联出票人全称字体大小", "整体与左", "美元与左"})
            rows().set(u(col), 77, k.type);
        open();
        msgs.answers = {ui::Answer::Ok};
        find<QPushButton>("Cmd_Hui")->click();
        EXPECT_EQ(msgs.last(), u("是否恢复") + k.type + u("默认数据？"));
        EXPECT_EQ(row(u("右联日期与上"), k.type), k.dateTop);
        EXPECT_EQ(row(u("右联收款人全称与左"), k.type), k.payeeLeft);
        EXPECT_EQ(row(u("右联人民币小写间距"), k.type), k.spacing);
        EXPECT_EQ(row(u("右联出票人全称字体大小"), k.type), k.nameSize);
        // The overall offset and 美元与左 are the same for all six types, so they are not in the table
        // of cases.
        EXPECT_EQ(row(u("整体与左"), k.type), 0);
        EXPECT_EQ(row(u("美元与左"), k.type), 90);
        // The restore rewrites the values but leaves the mark on the same type.
        EXPECT_EQ(rows().markedType(), k.type);
        w.reset();
    }
}

TEST_F(SlipGdXy, AdjusterItemsWriteTheirOwnColumns) {
    open();
    auto* frame = find<QGroupBox>("Frame_loc");
    // Reads the database anew each time, so the checks show that an edit in a box is stored at
    // once, without a save step.
    const auto value = [&](const char* column) { return row(u(column), DHL); };

    choose("港币");
    EXPECT_EQ(frame->title(), u("港币位置"));
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_EQ(shown("Txt_up"), u("34.8"));
    EXPECT_EQ(shown("Txt_Left"), u("60"));
    // Kept as a reference on purpose: the guide is compared again after 人民币小写 is chosen and must
    // then show the new corner.
    const auto& guide = static_cast<engine::VoucherForm*>(w.get())->previewGuideLines();
    EXPECT_EQ(guide.corner, find<QWidget>("Check2")->pos());
    EXPECT_EQ(guide.color, QColor(0, 255, 0));
    box("Txt_Left")->setText(u("61.5"));
    EXPECT_EQ(value("港币与左"), 61.5);

    // The month shares its top with the year and day, so editing it writes 右联日期与上, whereas its
    // left is its own column and the year stays at 70.5.
    choose("月");
    EXPECT_EQ(shown("Txt_up"), u("12.9"));
    box("Txt_up")->setText(u("13"));
    EXPECT_EQ(value("右联日期与上"), 13);
    box("Txt_Left")->setText(u("90"));
    EXPECT_EQ(value("右联月与左"), 90);
    EXPECT_EQ(value("右联年与左"), 70.5);

    choose("出票人全称");
    // The caption has a colon for this item and none for 人民币大写, so the two strings are not
    // interchangeable.
    EXPECT_EQ(shown("Lbl_DownMoney"), u("字体大小:"));
    EXPECT_TRUE(box("Txt_Zs")->isVisibleTo(w.get()));
    // Characters per line: the same 12 at which the page splits the long name.
    EXPECT_EQ(shown("Txt_Zs"), u("12"));
    EXPECT_EQ(box("Txt_Zs")->toolTip(), u("单位为个数"));
    choose("人民币大写");
    EXPECT_EQ(shown("Lbl_DownMoney"), u("字体大小"));
    box("Txt_Between")->setText(u("14"));
    EXPECT_EQ(value("右联人民币大写字体大小"), 14);
    // The new size reaches the open window as well as the row.
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    choose("人民币小写");
    EXPECT_EQ(shown("Lbl_DownMoney"), u("金额间距"));
    EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
    EXPECT_EQ(shown("Txt_Between"), u("4.9"));
    EXPECT_EQ(guide.corner, find<QWidget>("PostInput_Money")->pos());
    // The overall item keeps the caption of the item before it.
    choose("整体位置调整");
    EXPECT_EQ(frame->title(), u("人民币小写位置"));
    // 400.5 is over the limit, so it is refused and the stored offset keeps its 0.
    box("Txt_up")->setText(u("400.5"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_EQ(value("整体与上"), 0);
}

TEST_F(SlipGdXy, SwitchingThePrinterTypeMovesTheRowInUse) {
    open();
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(LC);
    EXPECT_EQ(msgs.last(), u("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(rows().markedType(), LC);
    // The mark moves instead of being added; a second marked row would leave it open which one the
    // next window loads.
    EXPECT_EQ(tp.count(Table, u("开户银行 = ? and 状态 = '1'"), {ICBC}), 1);
    EXPECT_TRUE(
        find<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Zovazivozazado_ZM.jpg")));
    // The fonts are reloaded with the row: 9 in the LC set against 10 in the DHL set.
    EXPECT_EQ(box("Txt_RemitterFullName")->font().pointSizeF(), 9);
    // A cancelled switch keeps the row and shows its type again.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(DVL);
    EXPECT_EQ(rows().markedType(), LC);
    EXPECT_EQ(shown("Com_Printer"), LC);
}
