/*
 * Drives the cash deposit voucher window through its widgets and checks three results: what the
 * widgets show, what the tables hold and which texts reach the recording printer. Values put into
 * cash_gd before open() are read by the window; afterwards, typing in the adjuster writes straight
 * back to the row in use. Answers to questions are queued in msgs before the action that asks. The
 * print tests compute their expected page from the same settings and from the capitals on screen,
 * so the window has to be filled before page() is called.
 */
#include "tests/vouchers/cash/SlipFixture.h"
#include "vouchers/cash/Frm_gdcash.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Used to open the slip, and again as the text expected in Lbl_bank and in the record's 开户银行.
const QString kCEB = QStringLiteral("中国光大银行");
using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;

// The sets as given: the dot-matrix upright feed and the inkjet have their own, the four others share
// one; nothing is mirrored for the turned feeds.
const slip::DefaultRow kSets[] = {
    {"整体与左", {"0", "0", "0", "0", "0", "0"}},
    {"整体与上", {"0", "0", "0", "0", "0", "0"}},
    {"年与左", {"103", "81", "81", "81", "81", "81"}},
    {"月与左", {"120.6", "99", "99", "99", "99", "99"}},
    {"日与左", {"134.7", "114", "114", "114", "114", "114"}},
    {"日期与上", {"13.5", "18", "18", "18", "18", "10"}},
    {"收款单位名称与左", {"48", "34", "34", "34", "34", "34"}},
    {"收款单位名称与上", {"22", "26", "26", "26", "26", "18"}},
    {"收款单位名称字体大小", {"10", "10", "10", "10", "10", "10"}},
    {"收款单位名称每行字数", {"24", "24", "24", "24", "24", "24"}},
    {"账号与左", {"176", "156", "156", "156", "156", "34"}},
    {"账号与上", {"22", "26", "26", "26", "26", "25"}},
    {"款项来源与左", {"48", "34", "34", "34", "34", "120"}},
    {"款项来源与上", {"31", "34", "34", "34", "34", "25"}},
    {"开户行与左", {"176", "156", "156", "156", "156", "120"}},
    {"开户行与上", {"31", "34", "34", "34", "34", "18"}},
    {"人民币大写与左", {"42", "32", "32", "32", "32", "40"}},
    {"人民币大写与上", {"40.8", "42", "42", "42", "42", "34"}},
    {"人民币大写字体大小", {"12", "12", "12", "12", "12", "12"}},
    {"人民币大写每行字数", {"16", "16", "16", "16", "16", "16"}},
    {"人民币小写与左", {"229.2", "183", "183", "183", "183", "194"}},
    {"人民币小写与上", {"48", "45", "45", "45", "45", "37"}},
    {"人民币小写间距", {"5.8", "4.9", "4.9", "4.9", "4.9", "4.9"}},
    {"备注与左", {"30", "30", "30", "30", "30", "120"}},
    {"备注与上", {"55", "53", "53", "53", "53", "18"}},
};
} // namespace

// Ties the shared slip fixture to this bank, the table cash_gd and a factory for the window. The
// helpers that read and set columns work on that table, so it has to be the one the window uses,
// or values set here would never show in it.
class GdCash : public SlipTest {
  protected:
    GdCash() : SlipTest(kCEB, QStringLiteral("cash_gd"), [] { return new Frm_gdcash; }) {}
};

TEST_F(GdCash, SeededRowsAndRestoresHoldTheSixSets) {
    // Within a set the first value is for DotHorizontalLeft and the last for InkjetVerticalRight:
    // 备注与上 is 55 for the one and 18 for the other. A new default has to go into the matching
    // position.
    expectSeededAndRestored(kSets);
}

TEST_F(GdCash, OpensWithTodayAndTheRowsFonts) {
    // The second row has an account but an empty name, and must not become an entry in the list of
    // names.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲公司', '1'), ('', '622')"));
    // 11 here and 14 below differ from the seeded 10 and 12, so the font checks pass only if the
    // window really reads the row.
    setColumn(QStringLiteral("收款单位名称字体大小"), 11);
    setColumn(QStringLiteral("人民币大写字体大小"), 14);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金存款凭证"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Lbl_Year"), QString::number(today.year()));
    // MM and dd keep the leading zero: March is expected as 03.
    EXPECT_EQ(shown("Lbl_Month"), today.toString(QStringLiteral("MM")));
    EXPECT_EQ(shown("Lbl_Day"), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(shown("Lbl_bank"), kCEB);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), QStringList{u"甲公司"_s});
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList()); // none until a name is chosen
    EXPECT_EQ(fontSize("Txt_CheckTakerFullName"), 11);
    EXPECT_EQ(fontSize("Lbl_Money"), 14);
    EXPECT_EQ(entries(combo("Cmb_Position")).size(), 12);
    EXPECT_TRUE(msgs.shown.isEmpty());

    // A switch takes both sizes from the new row.
    setColumn(QStringLiteral("收款单位名称字体大小"), 9, DotVerticalLeft);
    // The pick asks at once, so its answer has to be queued first.
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(DotVerticalLeft);
    EXPECT_EQ(rows().markedType(), DotVerticalLeft);
    EXPECT_EQ(fontSize("Txt_CheckTakerFullName"), 9);
    // 12 is the seeded size of the DotVerticalLeft row. The 14 set above went into the row open
    // before, so 14 here would mean the old size had stayed.
    EXPECT_EQ(fontSize("Lbl_Money"), 12);
}

TEST_F(GdCash, ACancelledSwitchAndARestoreActOnTheOpenRow) {
    open();
    combo("Cmb_Position")->pick(QStringLiteral("备注"));
    // Goes into 备注与上 of the open row at once, which gives the restore below something to undo.
    type("Txt_up", QStringLiteral("70"));
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(InkjetVerticalRight);
    EXPECT_EQ(shown("Com_Printer"), DotHorizontalLeft); // the list shows the row in use again
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复针式打印机_横向靠左进纸默认数据？"));
    // The seeded 55 replaces the 70. The row whose choice was cancelled still has its own 18, so
    // neither the typed value nor the restored one reached it.
    EXPECT_EQ(number(QStringLiteral("备注与上")), 55);
    EXPECT_EQ(number(QStringLiteral("备注与上"), InkjetVerticalRight), 18);
    // The chosen item's boxes show the restored row, so no stale value is written back.
    EXPECT_EQ(shown("Txt_up"), QStringLiteral("55"));
}

TEST_F(GdCash, TheUnitsBankIsFilledAndSavedWithIt) {
    // One name with a null, a filled and an empty account, each with another bank, so the bank on
    // show tells which row was used.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲公司', null, 'X'), ('甲公司', 'A1', 'Y'), ('甲公司', '', 'Z')"));
    open();
    // Typed by hand first, to prove that choosing a name replaces it.
    type("Txt_CheckTakerBank", QStringLiteral("手填"));
    combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("甲公司"));
    // The first row has no account: the row with an empty account gives the bank.
    EXPECT_TRUE(shown("Lbl_CheckTakerAccount").isEmpty());
    // Null and empty accounts are kept out of the list, and the one real account is offered but
    // not chosen.
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList{u"A1"_s});
    EXPECT_EQ(shown("Txt_CheckTakerBank"), QStringLiteral("Z"));
    combo("Cmb_CheckTakerAccount")->pick(QStringLiteral("A1"));
    EXPECT_EQ(shown("Lbl_CheckTakerAccount"), QStringLiteral("A1"));
    EXPECT_EQ(shown("Txt_CheckTakerBank"), QStringLiteral("Y"));

    // The spaces after the name and before the account must be gone in the table, since the count
    // below compares whole values.
    type("Cmb_CheckTakerFullName", QStringLiteral("乙公司 "));
    type("Cmb_CheckTakerAccount", QStringLiteral(" 77"));
    type("Txt_CheckTakerBank", QStringLiteral("光大城南支行"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(
        tp.count(QStringLiteral("payee"),
                 QStringLiteral(
                     "收款人全称 = '乙公司' and 收款人帐号 = '77' and 收款人开户银行 = '光大城南支行'")),
        1);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")).last(), QStringLiteral("乙公司"));
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")).last(), QStringLiteral("77"));
    // The same name in another case is another payee; the stored text itself is a duplicate.
    type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
    // Only the name was retyped, now without its space; the account and bank are still those just
    // saved, so the trimmed entry matches the stored row.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    // Emptied so that the bank seen after the pick can only come from the stored row.
    type("Txt_CheckTakerBank", QString());
    combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("乙公司"));
    EXPECT_EQ(shown("Txt_CheckTakerBank"), QStringLiteral("光大城南支行"));
}

TEST_F(GdCash, CapitalsOfTheChangedAndTheKeptRows) {
    open();
    // The rules behind the rows: 整 closes an amount that has no 分, so 10.5 ends in it and 10.25
    // does not. A run of zeros inside the number is read as a single 零, as in 10000001. 零 also
    // stands before the 角 when the yuan end in 0 (10.5) or when there are none (0.5), but not in
    // 12.50.
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {
        // Kept as listed.
        {"105", "壹佰零伍元整"},
        {"10005", "壹万零伍元整"},
        {"10010000", "壹仟零壹万元整"},
        {"12345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整"},
        {"10.5", "壹拾元零伍角整"},
        {"0.5", "零伍角整"},
        {"12.0", "壹拾贰元整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"12.00", "壹拾贰元整"},
        {"0.05", "零伍分"},
        {"1000.01", "壹仟元零壹分"},
        // Written as banking writes them.
        {"0", "零元整"},
        {"10000000", "壹仟万元整"},
        {"10000001", "壹仟万零壹元整"},
        {"12.50", "壹拾贰元伍角整"},
        {"0.10", "零壹角整"},
        {".05", "零伍分"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString::fromUtf8(k.typed));
        EXPECT_EQ(shown("Lbl_Money"), QString::fromUtf8(k.capitals));
    }
    // The voucher's cells end at 千万: a 亿 amount is refused, naming the largest it takes.
    type("Txt_Money", QStringLiteral("100000000"));
    // 100000000 has nine digits before the point and the limit has eight. Here the typed text is
    // cleared too, unlike a third decimal further down, where it stays for correction.
    EXPECT_EQ(msgs.last(), QStringLiteral("金额超出本凭证可填写的位数，最大为 99999999.99，请重输！"));
    EXPECT_TRUE(shown("Txt_Money").isEmpty());
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    type("Txt_Money", QStringLiteral("12"));
    type("Txt_Money", QString());
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    // The number kept behind the box must fall back to 0 with the text, or the earlier 12 would
    // live on in it.
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    type("Txt_Money", QStringLiteral("12.345"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(shown("Txt_Money"), QStringLiteral("12.345"));
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
}

TEST_F(GdCash, AdjusterItemsEditTheirColumns) {
    open();
    // Ties an adjuster item to the columns its boxes edit. Only the two items with a font size
    // show all four rows; 人民币小写 uses the third row for its digit spacing, and the others hide it.
    const struct {
        const char* item;
        const char* up;
        const char* left;
        const char* between;        // empty: row 3 hidden
        const char* betweenCaption; // row 4 shows with the font size only
    } items[] = {
        {"收款单位名称", "收款单位名称与上", "收款单位名称与左", "收款单位名称字体大小", "字体大小"},
        {"账号", "账号与上", "账号与左", "", ""},
        {"款项来源", "款项来源与上", "款项来源与左", "", ""},
        {"开户行", "开户行与上", "开户行与左", "", ""},
        {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "字体大小"},
        {"人民币小写", "人民币小写与上", "人民币小写与左", "人民币小写间距", "金额间距"},
        {"备注", "备注与上", "备注与左", "", ""},
    };
    // Goes up by one for each item, so the first writes 21 and 21.5 and the next 22 and 22.5. A
    // value landing in another item's column, or up and left swapped, would then be noticed.
    double v = 20;
    for (const auto& k : items) {
        SCOPED_TRACE(k.item);
        combo("Cmb_Position")->pick(QString::fromUtf8(k.item));
        // Checked before typing: the pick itself must load the box from the row.
        EXPECT_EQ(shown("Txt_Left").toDouble(), number(QString::fromUtf8(k.left)));
        type("Txt_up", QString::number(++v));
        type("Txt_Left", QString::number(v + 0.5));
        EXPECT_EQ(number(QString::fromUtf8(k.up)), v);
        EXPECT_EQ(number(QString::fromUtf8(k.left)), v + 0.5);
        // isVisibleTo asks whether the box would show if the window did, so the answer doesn't
        // depend on the window being on screen.
        EXPECT_EQ(box("Txt_Between")->isVisibleTo(w.get()), *k.between != 0);
        // Wrapped in QByteArray to compare the text; two plain char pointers would be compared by
        // address.
        EXPECT_EQ(box("Txt_Zs")->isVisibleTo(w.get()), QByteArray(k.betweenCaption) == "字体大小");
        if (*k.between) {
            EXPECT_EQ(shown("Lbl_DownMoney"), QString::fromUtf8(k.betweenCaption));
            type("Txt_Between", QStringLiteral("6.5"));
            EXPECT_EQ(number(QString::fromUtf8(k.between)), 6.5);
        }
    }
    // Both previews followed the 6.5 typed in the loop without the window being opened again.
    EXPECT_EQ(fontSize("Txt_CheckTakerFullName"), 6.5);
    EXPECT_EQ(fontSize("Lbl_Money"), 6.5);
    combo("Cmb_Position")->pick(QStringLiteral("收款单位名称"));
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1")); // the refused text stays
    // The refusal leaves the column at its seeded 24, although the box still shows -1.
    EXPECT_EQ(number(QStringLiteral("收款单位名称每行字数")), 24);
    EXPECT_EQ(box("Txt_Zs")->toolTip(), QStringLiteral("单位为毫米"));
}

// Adds an entry routine, the page expected from it and a look at the newest record.
class GdCashPrint : public GdCash {
  protected:
    // The month is left as a bare 3 on purpose: the page must print it as typed, while the record
    // pads it.
    void fill(const QString& amount) {
        type("Lbl_Year", QStringLiteral("2024"));
        type("Lbl_Month", QStringLiteral("3"));
        type("Lbl_Day", QStringLiteral("05"));
        type("Cmb_CheckTakerFullName", QStringLiteral("某某贸易有限公司"));
        type("Cmb_CheckTakerAccount", QStringLiteral("6222-01"));
        type("Txt_CheckTakerBank", QStringLiteral("光大城南支行"));
        type("Txt_Source", QStringLiteral("营业款"));
        type("Txt_Backup", QStringLiteral("备注一"));
        type("Txt_Money", amount);
    }
    // Lists the texts in the order they must be printed. Seven stand before the capitals, which
    // makes the capitals the eighth text, the one the failure test picks with failAtText. The
    // remark has to stay last, after the figure cells.
    QList<ExpectedText> page(const QString& type, const QStringList& cells) {
        // Looks up the place by column name in the row of the given type, so changed settings move
        // the expected text as well.
        const auto at = [&](const char* text, const char* left, const char* top) {
            return placed(type, QString::fromUtf8(text), QString::fromUtf8(left), QString::fromUtf8(top));
        };
        QList<ExpectedText> e{
            at("2024", "年与左", "日期与上"),
            at("3", "月与左", "日期与上"),
            at("05", "日与左", "日期与上"),
            at("某某贸易有限公司", "收款单位名称与左", "收款单位名称与上"),
            at("6222-01", "账号与左", "账号与上"),
            at("光大城南支行", "开户行与左", "开户行与上"),
            at("营业款", "款项来源与左", "款项来源与上"),
        };
        // Takes the capitals from the window, so this list is only right for the amount typed at
        // the moment of the call.
        addWrapped(e, type, shown("Lbl_Money"), QStringLiteral("人民币大写"));
        addCells(e, type, cells);
        e << at("备注一", "备注与左", "备注与上");
        return e;
    }
    // Reads one column of the record with the highest 序号, the last one saved; earlier records do
    // not disturb it.
    QString recorded(const char* column) {
        return tp.scalar(QStringLiteral("select \"%1\" from cashinfo order by 序号 desc limit 1")
                             .arg(QString::fromUtf8(column)));
    }
};

TEST_F(GdCashPrint, UprightAndTurnedTheNameWholeAndTheRemarkLast) {
    printEvenOverOthers(msgs); // the inkjet set puts the bank and the remark at one place
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalCentre, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        // Has to come before open(), which starts on the marked row.
        rows().markOnly(type);
        // 2 across and 1.5 down are unequal, so an exchange of the two offsets on a turned page
        // would show.
        setColumn(QStringLiteral("整体与左"), 2, type);
        setColumn(QStringLiteral("整体与上"), 1.5, type);
        // The name's own size and line length shape the preview only.
        setColumn(QStringLiteral("收款单位名称字体大小"), 20, type);
        // The name has eight characters and would need three lines at 3 a line; page() still
        // expects it as one text.
        setColumn(QStringLiteral("收款单位名称每行字数"), 3, type);
        // The capitals of 12 are 壹拾贰元整, five characters, exactly what a line is now set to take.
        setColumn(QStringLiteral("人民币大写每行字数"), 5, type);
        open();
        fill(QStringLiteral("12"));
        print();
        // Only DotHorizontalLeft is printed upright (1); the other three types are turned (2).
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        expectPage(printer, page(type, {u"1"_s, u"2"_s, u"0"_s, u"0"_s}), slip::rotated(type));
    }
}

TEST_F(GdCashPrint, TheTypedAmountsCells) {
    open();
    // Figures go one to a cell, always with two decimals once there is an amount: 12.5 gives 1, 2,
    // 5, 0. With no yuan typed, .5 fills just 5 and 0, without a leading zero, and an empty amount
    // fills no cell.
    const struct {
        const char* typed;
        QStringList cells;
    } cases[] = {
        {"12.5", {u"1"_s, u"2"_s, u"5"_s, u"0"_s}},
        {"12.34", {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {".5", {u"5"_s, u"0"_s}},
        {"12.", {u"1"_s, u"2"_s, u"0"_s, u"0"_s}},
        {"", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        // Starts the round without the previous amount.
        type("Txt_Money", QString());
        fill(QString::fromUtf8(k.typed));
        print();
        expectPage(printer, page(DotHorizontalLeft, k.cells), false);
    }
}

TEST_F(GdCashPrint, TheRecordIsKeptOnlyAfterThePage) {
    open();
    fill(QStringLiteral("12.50"));
    // The question about keeping the record comes before the page, but the record itself is
    // written only once the job has ended.
    print(ui::Answer::Ok);
    EXPECT_EQ(msgs.shown.first().text, QStringLiteral("是否保存记录"));
    EXPECT_TRUE(printer.lastJob().ended);
    ASSERT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
    EXPECT_EQ(recorded("开户银行"), kCEB);
    EXPECT_EQ(recorded("日期"), QStringLiteral("20240305")); // the month typed as 3 is padded
    EXPECT_EQ(recorded("收款人户名"), QStringLiteral("某某贸易有限公司"));
    EXPECT_EQ(recorded("收款人账号"), QStringLiteral("6222-01"));
    EXPECT_EQ(recorded("收款人开户行"), QStringLiteral("光大城南支行"));
    EXPECT_EQ(recorded("款项来源"), QStringLiteral("营业款"));
    EXPECT_EQ(recorded("金额"), QStringLiteral("12.50"));
    EXPECT_EQ(recorded("操作员"), QStringLiteral("admin"));
    EXPECT_TRUE(recorded("号码").isEmpty());
    EXPECT_TRUE(recorded("缴款人").isEmpty());

    // The amount as it prints: empty is 0, a point at the end is the whole number.
    type("Txt_Money", QString());
    print(ui::Answer::Ok);
    EXPECT_EQ(recorded("金额"), QStringLiteral("0"));
    type("Txt_Money", QStringLiteral("12."));
    print(ui::Answer::Ok);
    EXPECT_EQ(recorded("金额"), QStringLiteral("12"));
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 3);

    // Cancel prints and keeps nothing; a print that fails keeps nothing and says why.
    print(ui::Answer::Cancel);
    // Four pages against three records: the cancelled one was printed in full but not stored.
    EXPECT_EQ(printer.jobs.size(), 4);
    EXPECT_TRUE(printer.lastJob().ended);
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    // Switched off again so that the next failure comes from the text alone.
    printer.failEnd = false;
    printer.failAtText = 8; // the capitals
    print(ui::Answer::Ok);
    EXPECT_TRUE(printer.lastJob().aborted);
    // Fonts made before the failure must be released on the way out, not only after a complete
    // page.
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 3);

    // A row whose type prints nothing says so and keeps nothing.
    printer.failAtText = -1;
    // 状态 '1' marks the row in use; its type is changed in the table, so the window is opened again
    // to pick it up.
    tp.exec(QStringLiteral("update cash_gd set 打印机类型 = ? where 状态 = '1'"),
            {engine::InkjetVerticalCentre});
    open();
    print(ui::Answer::Ok);
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 3);
}
