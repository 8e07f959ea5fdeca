/*
 * Drives a FrmForeign window through its named widgets and checks the results in the capitals
 * preview, the checkformat layout rows, the recorded print jobs and the checkinfo records. One
 * fixture sets the current bank and user and opens the window on demand; a second adds a fixed
 * printer resolution, a round layout and a filled-in cheque. Layout rows have to be prepared
 * before open(), since the tests expect the marked row to decide the printer type the window works
 * on. Expected layout values come from one table indexed by printer type.
 */
#include "engine/PrintMath.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cheque/FrmForeign.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/ui/dates/DatePicker.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QString kBank = u("中國信托銀行");
const QString kDotH = u("针式打印机_横向靠左进纸");
const QString kDotV = u("针式打印机_纵向靠左进纸");
const QString kLaserC = u("激光打印机_纵向居中进纸");
const QString kLaserL = u("激光打印机_纵向靠左进纸");
const QString kLaserR = u("激光打印机_纵向靠右进纸");
const QString kInkR = u("喷墨打印机_纵向靠右进纸");
// The position in this list is also the index into the values of kDefaults, so the two must keep
// the same order. The tests loop over it as t and read values[t]; kLaserL, for instance, is 3.
const QStringList kTypes{kDotH, kDotV, kLaserC, kLaserL, kLaserR, kInkR};

// The bank's default layouts, column by column for the six types; an empty text: not written.
const struct {
    // Numbers are kept as text so that an empty string can stand apart from "0", which is a real
    // default for the two overall offsets.
    const char* column;
    const char* values[6];
} kDefaults[] = {
    {"整体与上", {"0", "0", "0", "0", "0", "0"}},
    {"整体与左", {"0", "0", "0", "0", "0", "0"}},
    {"票面日期与上", {"20.4", "224.4", "90.3", "13.5", "166.9", "224.4"}},
    {"票面年与左", {"188.4", "151", "192", "192", "192", "151"}},
    {"票面月与左", {"159.6", "166", "214.3", "214.3", "214.3", "166"}},
    {"票面日与左", {"136.8", "175", "232.7", "232.7", "232.7", "175"}},
    {"票面收款人与上", {"36", "210.4", "96.4", "", "", "210.4"}},
    {"票面收款人与左", {"25", "291", "174.3", "", "", "291"}},
    {"票面大写金额与上", {"48", "202", "105.3", "28", "181.9", "202"}},
    {"票面大写金额与左", {"27", "290", "177.7", "177.7", "177.7", "290"}},
    {"票面大写金额字体大小", {"12", "12", "12", "12", "12", "12"}},
    {"票面大写金额每行字数", {"22", "22", "22", "22", "22", "22"}},
    {"票面小写金额与上", {"48", "202", "107.5", "31.5", "184.1", "202"}},
    {"票面小写金额与左", {"155", "162", "326", "326", "326", "162"}},
    {"小写金额字符间距", {"", "", "4.6", "4.6", "4.6", ""}},
    {"票面用途与上", {"72", "178", "116.7", "40", "193.3", "178"}},
    {"票面用途与左", {"140", "137", "168.7", "168.7", "168.7", "137"}},
};

} // namespace

// SetUp prepares the shared state but opens no window, which lets a test change the database first
// and then call open().
class ForeignTest : public VoucherWindowTest<FrmForeign> {
  protected:
    void SetUp() override {
        pub().CurrentBank = kBank;
        pub().CurrentUser = u("admin");
        pub().PrinterName = u("Recording Printer");
        fillUnitWords();
    }
    // The new window is built before the assignment drops the old one. Loops that open a window
    // per type therefore call w.reset() at the end of each round, so that two never exist
    // together.
    void open() { w = std::make_unique<FrmForeign>(); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    // Addresses the layout rows of kBank only; the printer type is passed with each read or write.
    LayoutRows rows() { return {tp, u("checkformat"), u("开户银行和支票类型"), kBank}; }
    QString capitals() const { return find<QPlainTextEdit>("Lbl_Money")->toPlainText(); }
};

TEST_F(ForeignTest, TheAmountShowsInCapitalsAndExactlyAsTyped) {
    open();
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {
        {"105", "壹佰零伍元整"},
        {"10005", "壹万零伍元整"},
        {"100000000", "壹亿元整"},
        {"100001000", "壹亿零壹仟元整"},
        {"12", "壹拾贰元整"},
        {"12.00", "壹拾贰元整"},
        {"10.0", "壹拾元整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"10.50", "壹拾元零伍角整"},
        {"1.05", "壹元零伍分"},
        {"1.5", "壹元伍角整"},
        {"20.5", "贰拾元零伍角整"},
        {"0.05", "零伍分"},
        {"0.5", "零伍角整"},
        {"0", "零元整"},
        {"999999999.99", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {" 12 ", "壹拾贰元整"},
    };
    // setText emits textChanged but not textEdited, so the capitals must follow any change of the
    // text, not only typing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box("Txt_Money")->setText(u(c.typed));
        EXPECT_EQ(capitals(), u(c.capitals));
        EXPECT_EQ(text("txt_money1"), u(c.typed)); // blanks and zero decimals as typed
    }
    // Messages are not cleared inside the loop, so this covers opening the window and all the
    // accepted amounts at once.
    EXPECT_TRUE(msgs.shown.isEmpty());

    // A refused or emptied amount clears both boxes, so nothing stale can print.
    const struct {
        const char* typed;
        const char* message;
        const char* left;
    } refused[] = {
        {"12a", "输入金额应是数据型数据，请重输!", ""},
        {"1.234", "输入金额应只有两位小数，请重输!", "1.234"},
        {"-5", "输入金额应是数据型数据，请重输!", ""},
        {"", nullptr, ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        // A valid amount first fills both boxes; without it, finding them empty after the refusal
        // would prove nothing.
        box("Txt_Money")->setText(u("12"));
        msgs.clear();
        box("Txt_Money")->setText(u(r.typed));
        afterEvents();
        EXPECT_EQ(capitals(), QString());
        EXPECT_EQ(text("txt_money1"), QString());
        // What stays in the input differs by refusal: "1.234" is left for correction, while "12a"
        // and "-5" are wiped.
        EXPECT_EQ(text("Txt_Money"), u(r.left));
        // A null message marks the emptied amount, which must clear the boxes without complaint.
        // The size assertion below also guards the access to shown[0].
        if (r.message) {
            ASSERT_EQ(msgs.shown.size(), 1);
            EXPECT_EQ(msgs.shown[0].text, u(r.message));
            EXPECT_EQ(msgs.shown[0].caption, u("Kestrova票据打印"));
        } else {
            EXPECT_TRUE(msgs.shown.isEmpty());
        }
    }

    // The figures on the cheque are the amount's: their box takes no typing.
    box("Txt_Money")->setText(u("12"));
    msgs.clear();
    box("txt_money1")->setFocus();
    // Key events are needed here, because setText would change even a read-only line edit.
    QTest::keyClicks(box("txt_money1"), u("HK$10000"));
    EXPECT_EQ(text("txt_money1"), u("12"));
    EXPECT_EQ(capitals(), u("壹拾贰元整"));
    EXPECT_EQ(text("Txt_Money"), u("12"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(ForeignTest, LoadFillsTheDateThePayeesAndTheBank) {
    // Three rows with two distinct names: the list must offer 甲公司 once, hence the count of 2
    // below. They are inserted before open() because the count is checked right after loading.
    tp.exec(u("INSERT INTO payee (收款人全称) VALUES (?), (?), (?)"),
            {u("甲公司"), u("乙公司"), u("甲公司")});
    open();
    EXPECT_EQ(text("Lbl_bank"), kBank);
    EXPECT_EQ(text("Com_Printer"), kDotH);
    EXPECT_EQ(combo("Cmb_Payee")->count(), 2);
    // Setting the picker must fill the three date boxes, with month and day padded to two digits:
    // 3 becomes "03".
    find<ui::DatePicker>("DTPicker1")->setDate(QDate(2012, 3, 5));
    EXPECT_EQ(text("Txt_year"), u("2012"));
    EXPECT_EQ(text("txt_month"), u("03"));
    EXPECT_EQ(text("Txt_day"), u("05"));
    combo("Cmb_Payee")->setText(u("丙"));
    EXPECT_EQ(text("txt_Payee"), u("丙"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(ForeignTest, WithoutAMarkedRowTheWindowOpensSilentlyAndWritesNothing) {
    // Clears the mark on all of this bank's rows, so the window finds no current printer type when
    // it opens.
    tp.exec(u("UPDATE checkformat SET 状态 = '0' WHERE 开户银行和支票类型 = ?"), {kBank});
    open();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_FALSE(find<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Com_Printer")->isEnabled());
}

TEST_F(ForeignTest, AdjusterItemsWriteTheirColumnsAndTheCapitalsRewrap) {
    open();
    const struct {
        const char* item;
        const char* up;
        const char* left;
        const char* preview;
    } items[] = {
        {"整体位置调整", "整体与上", "整体与左", "Pic_Check"},
        {"日", "票面日期与上", "票面日与左", "Txt_day"},
        {"月", "票面日期与上", "票面月与左", "txt_month"},
        {"年", "票面日期与上", "票面年与左", "Txt_year"},
        {"祈付", "票面收款人与上", "票面收款人与左", "txt_Payee"},
        {"大写金额", "票面大写金额与上", "票面大写金额与左", "Lbl_Money"},
        {"小写金额", "票面小写金额与上", "票面小写金额与左", "txt_money1"},
        {"签名", "票面用途与上", "票面用途与左", "Txt_name"},
    };
    QStringList listed;
    // The list must start with the entry that locks the adjuster, followed by the items in the
    // order of the table above.
    for (int i = 0; i < combo("Cmb_Position")->count(); ++i)
        listed << combo("Cmb_Position")->itemText(i);
    QStringList expected{u("锁定位置调整器")};
    for (const auto& i : items)
        expected << u(i.item);
    EXPECT_EQ(listed, expected);
    // Each item writes v and v + 1, then v grows by 2, so the sixteen numbers 11 to 26 are all
    // different and a value landing in the wrong column shows up.
    double v = 11;
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        combo("Cmb_Position")->pick(u(i.item));
        // Picking an item must load the stored value, not a default. The three date items share
        // one top column, so 月 starts from the 13 that 日 has just written.
        EXPECT_EQ(box("Txt_up")->text().toDouble(), rows().number(u(i.up), kDotH));
        box("Txt_up")->setText(QString::number(v));
        box("Txt_Left")->setText(QString::number(v + 1));
        EXPECT_EQ(rows().number(u(i.up), kDotH), v);
        EXPECT_EQ(rows().number(u(i.left), kDotH), v + 1);
        const bool capitals = u(i.item) == u("大写金额");
        // The window has not been shown, so isVisible() would be false for every child;
        // isVisibleTo() tells whether the box would appear along with the window.
        EXPECT_EQ(box("Txt_Zs")->isVisibleTo(w.get()), capitals);
        v += 2;
    }
    EXPECT_EQ(text("Lbl_DownMoney"), u("字体大小:"));

    // The preview of the capitals breaks at the stored count; the paper gets its own two lines.
    box("Txt_Money")->setText(u("123456"));
    combo("Cmb_Position")->pick(u("大写金额"));
    // Thirteen characters fit the default count of 22, so the text starts unbroken. A count of 8
    // then splits it into 8 and 5, 20 joins it again, and 0 puts the break before the first
    // character.
    ASSERT_EQ(capitals(), u("壹拾贰万叁仟肆佰伍拾陆元整"));
    box("Txt_Zs")->setText(u("8"));
    EXPECT_EQ(rows().number(u("票面大写金额每行字数"), kDotH), 8);
    EXPECT_EQ(capitals(), u("壹拾贰万叁仟肆佰\n伍拾陆元整"));
    box("Txt_Zs")->setText(u("20"));
    EXPECT_EQ(capitals(), u("壹拾贰万叁仟肆佰伍拾陆元整"));
    box("Txt_Zs")->setText(u("0"));
    EXPECT_EQ(capitals(), u("\n壹拾贰万叁仟肆佰伍拾陆元整"));
    box("Txt_Between")->setText(u("14"));
    EXPECT_EQ(rows().number(u("票面大写金额字体大小"), kDotH), 14);
    msgs.clear();
    box("Txt_Zs")->setText(u("x"));
    afterEvents();
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown[0].text, u("输入的每行字数必须是数据型数据，请重输!"));
    // After the refused text the stored count is 10, neither the 0 written before nor the default
    // of 22.
    EXPECT_EQ(rows().number(u("票面大写金额每行字数"), kDotH), 10);
}

TEST_F(ForeignTest, RestoreWritesOnlyThisChequesCellsOfTheOpenType) {
    for (int t = 0; t < kTypes.size(); ++t) {
        SCOPED_TRACE(kTypes[t].toStdString());
        rows().markOnly(kTypes[t]);
        // Overwrites the cells in all of the bank's rows with values that are no defaults.
        // 票面大写金额与上 has a default for every type, so its 995 must go; 存根金额与上 is absent from
        // kDefaults, so its 996 must stay. The update runs again each round because the rows share
        // one database.
        tp.exec(
            u("UPDATE checkformat SET 票面收款人与上 = 999, 票面收款人与左 = 998, 小写金额字符间距 = 997, "
              "存根金额与上 = 996, 票面大写金额与上 = 995 WHERE 开户银行和支票类型 = ?"),
            {kBank});
        open();
        // Cancelling the question must leave the 995 in place.
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_EQ(rows().number(u("票面大写金额与上"), kTypes[t]), 995);
        msgs.clear();
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复%1默认数据？").arg(kTypes[t]));
        // Values expected to survive where kDefaults is empty. For kLaserL the payee cells stay
        // 999 and 998 while the spacing becomes 4.6; for kDotH the payee cells are restored and
        // the spacing stays 997.
        const QMap<QString, double> kept{
            {u("票面收款人与上"), 999}, {u("票面收款人与左"), 998}, {u("小写金额字符间距"), 997}};
        for (const auto& d : kDefaults) {
            const QString col = u(d.column);
            const QString value = u(d.values[t]);
            EXPECT_EQ(rows().number(col, kTypes[t]), value.isEmpty() ? kept.value(col) : value.toDouble())
                << d.column;
        }
        EXPECT_EQ(rows().number(u("存根金额与上"), kTypes[t]), 996);
        EXPECT_EQ(rows().markedType(), kTypes[t]);
        w.reset();
    }
}

TEST_F(ForeignTest, AFreshDatabaseSeedsTheBankRowsFromItsSets) {
    // Rows of another bank, read as the reference for cells that kBank's set does not define.
    LayoutRows other{tp, u("checkformat"), u("开户银行和支票类型"), u("中国工商银行")};
    for (int t = 0; t < kTypes.size(); ++t) {
        SCOPED_TRACE(kTypes[t].toStdString());
        for (const auto& d : kDefaults) {
            const QString value = u(d.values[t]);
            // A cell the bank's set leaves unwritten starts as the cash cheque's own default.
            const double expected = value.isEmpty() ? other.number(u(d.column), kTypes[t]) : value.toDouble();
            EXPECT_EQ(rows().number(u(d.column), kTypes[t]), expected) << d.column;
        }
        // This column is not in kDefaults at all, so it must match the other bank for every type.
        EXPECT_EQ(rows().number(u("存根金额与上"), kTypes[t]), other.number(u("存根金额与上"), kTypes[t]));
    }
    EXPECT_EQ(rows().markedType(), kDotH);
}

// Adds printing with positions that are easy to add up by hand.
class ForeignPrintTest : public ForeignTest {
  protected:
    void SetUp() override {
        // The override hides the base version, so it must be called to set the bank, user and
        // printer name.
        ForeignTest::SetUp();
        printer.dpiX = printer.dpiY = 300; // ten pixels a layout unit
    }
    // Marks the type as current and gives that type's row small round positions. Call it before
    // open().
    void layOut(const QString& type) {
        rows().markOnly(type);
        const struct {
            const char* column;
            double value;
        } values[] = {{"整体与左", 1},
                      {"整体与上", 2},
                      {"票面日期与上", 10},
                      {"票面年与左", 100},
                      {"票面月与左", 80},
                      {"票面日与左", 60},
                      {"票面收款人与上", 20},
                      {"票面收款人与左", 10},
                      {"票面大写金额与上", 30},
                      {"票面大写金额与左", 12},
                      {"票面大写金额字体大小", 12},
                      {"票面大写金额每行字数", 8},
                      {"票面小写金额与上", 31},
                      {"票面小写金额与左", 150},
                      {"票面用途与上", 50},
                      {"票面用途与左", 140}};
        for (const auto& v : values)
            rows().set(u(v.column), v.value, type);
    }
    // The amount gives fifteen capitals, which the count of 8 from layOut() splits into lines of 8
    // and 7.
    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2024, 3, 5));
        combo("Cmb_Payee")->setText(u("某某贸易有限公司"));
        box("Txt_Money")->setText(u("123456.5"));
        box("Txt_name")->setText(u("张三"));
    }
};

TEST_F(ForeignPrintTest, UprightAndRotatedPagesAndTheRecord) {
    printEvenOffPaper(msgs); // turned, the payee runs from 11 units leftwards past the paper's edge
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        // These two types print their text turned by half a circle; the other landscape types keep
        // it upright.
        const bool rotated = type == kDotV || type == kInkR;
        layOut(type);
        // Records and jobs of the previous type are removed so that the single record checked
        // below belongs to this round.
        tp.exec(u("DELETE FROM checkinfo"));
        printer.jobs.clear();
        open();
        fill();
        combo("Cmb_Position")->pick(u("大写金额"));
        box("Txt_Zs")->setText(u("8")); // a break in the preview never reaches the paper
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(msgs.shown.last().text, u("是否保存记录"));
        const auto& job = printer.lastJob();
        EXPECT_EQ(job.orientation, type == kDotH ? 1 : 2);
        // Positions are in layout units with the overall offsets of 1 left and 2 top added: the
        // year stands at 100 + 1 and 10 + 2. The second line of capitals is 9 units from the first
        // at 32, below it at 41 when upright and at 23 when turned.
        const struct {
            const char* text;
            double x, y, size;
            int weight;
        } expected[] = {
            {"2024", 101, 12, 10, 0},
            {"03", 81, 12, 10, 0},
            {"05", 61, 12, 10, 0},
            {"某某贸易有限公司", 11, 22, 10, 0},
            {"壹拾贰万叁仟肆佰", 13, 32, 12, 700},
            {"伍拾陆元伍角整", 13, rotated ? 23.0 : 41.0, 12, 700},
            {"123456.5", 151, 33, 10, 0},
            {"张三", 141, 52, 10, 0},
        };
        // Stops the test on a wrong count, since the loop indexes job.texts by the expected
        // entries.
        ASSERT_EQ(job.texts.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            const auto& e = expected[i];
            SCOPED_TRACE(e.text);
            EXPECT_EQ(job.texts[i].text, u(e.text));
            EXPECT_EQ(job.texts[i].x, int(e.x * 10));
            EXPECT_EQ(job.texts[i].y, int(e.y * 10));
            EXPECT_EQ(job.texts[i].font.height, engine::printFontHeight(e.size, 300));
            EXPECT_EQ(job.texts[i].font.weight, e.weight);
            // Escapement counts tenths of a degree, so 1800 is a half turn.
            EXPECT_EQ(job.texts[i].font.escapement, rotated ? 1800 : 0);
        }
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);

        ASSERT_EQ(tp.count(u("checkinfo")), 1);
        // Reads one column of the only record; the count asserted just above makes the result
        // unambiguous.
        const auto value = [&](const char* c) {
            return tp.scalar(u("SELECT \"%1\" FROM checkinfo").arg(u(c)));
        };
        EXPECT_EQ(value("日期"), u("20240305"));
        EXPECT_EQ(value("票面收款人"), u("某某贸易有限公司"));
        EXPECT_EQ(value("金额"), u("123456.5"));
        EXPECT_EQ(value("操作员"), u("admin"));
        // The bank column stays empty in the record even though a current bank is set.
        EXPECT_EQ(value("开户银行"), QString());
        w.reset();
    }
}

TEST_F(ForeignPrintTest, NoRecordOnCancelOrAFailedPrintAndZeroForAnEmptyAmount) {
    layOut(kDotH);
    open();
    fill();
    // The question about saving does not affect the print: the job exists and printVoucher()
    // returns true, but no record is written.
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(tp.count(u("checkinfo")), 0);

    printer.failStart = true;
    // Ok is offered as the answer, so a record written despite the failed start would be caught.
    msgs.answers = {ui::Answer::Ok};
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(tp.count(u("checkinfo")), 0);
    printer.failStart = false;

    box("Txt_Money")->setText(QString());
    msgs.answers = {ui::Answer::Ok};
    ASSERT_TRUE(w->printVoucher());
    // An empty amount still prints and is recorded as "0" rather than as an empty text.
    EXPECT_EQ(tp.scalar(u("SELECT 金额 FROM checkinfo")), u("0"));
    EXPECT_EQ(printer.find(u("123456.5")), nullptr); // the cleared figures print nothing
}

TEST_F(ForeignTest, QuitClosesAndPayeeIsSaved) {
    open();
    // The window must be visible first, otherwise the final check would hold even if the quit
    // button did nothing.
    w->show();
    combo("Cmb_Payee")->setText(u("新收款人"));
    click("Cmd_Payee");
    EXPECT_EQ(tp.scalar(u("SELECT count(*) FROM payee WHERE 收款人全称 = ?"), {u("新收款人")}), u("1"));
    click("Cmd_Quit");
    EXPECT_FALSE(w->isVisible());
}
