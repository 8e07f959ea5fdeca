/*
 * Tests the cash deposit slip window of a bank whose settings share the table gsCash with another
 * bank's, so part of the work is proving that the other rows stay as they are. The tests type and
 * pick in the window and then look at its widgets, at the tables and at the recorded print job. As
 * in the other slip tests, a row is marked and adjusted before open(), and the window is filled
 * before the expected page is built, because the capitals are read from the screen.
 */
#include "tests/vouchers/cash/SlipFixture.h"
#include "vouchers/cash/Frm_lpsCash.h"

using namespace Qt::StringLiterals;

namespace {
const QString kLPS = QStringLiteral("六盘水市商业银行");
// Owner of the other rows in gsCash; it serves only to read them.
const QString kICBC = QStringLiteral("中国工商银行");
using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalLeft;

// Read each set as DotHorizontalLeft first and InkjetVerticalRight last; the second and the last
// value agree throughout. In the third to fifth values the tops keep a distance of 73: the date
// stands at 80, 7 and 153, the payer at 102, 29 and 175. Moving one text for one of these feeds
// usually means moving it by the same amount in the other two.
const slip::DefaultRow kSets[] = {
    {"整体与上", {"0", "0", "0", "0", "0", "0"}},
    {"整体与左", {"0", "0", "0", "0", "0", "0"}},
    {"日期与上", {"10", "231", "80", "7", "153", "231"}},
    {"年与左", {"81", "123.5", "216.6", "216.6", "216.6", "123.5"}},
    {"月与左", {"99", "105.5", "233.7", "233.7", "233.7", "105.5"}},
    {"日与左", {"114", "90.5", "247.8", "247.8", "247.8", "90.5"}},
    {"存款人全称与上", {"18", "224", "88", "15", "161", "224"}},
    {"存款人全称与左", {"44", "159.5", "186.6", "186.6", "186.6", "159.5"}},
    {"存款人帐号与上", {"25", "217", "95", "22", "168", "217"}},
    {"存款人帐号与左", {"44", "159.5", "186.6", "186.6", "186.6", "159.5"}},
    {"存款人开户行与上", {"32", "210", "102", "29", "175", "210"}},
    {"存款人开户行与左", {"44", "159.5", "186.6", "186.69", "186.6", "159.5"}},
    {"款项来源与上", {"25", "217", "95", "22", "168", "217"}},
    {"款项来源与左", {"174", "84.5", "267.7", "267.7", "267.7", "84.5"}},
    {"交款人与上", {"32", "210", "102", "29", "175", "210"}},
    {"交款人与左", {"174", "84.5", "267.7", "267.7", "267.7", "84.5"}},
    {"交款人字体大小", {"10", "10", "10", "10", "10", "10"}},
    {"交款人每行字数", {"9", "9", "9", "9", "9", "9"}},
    {"人民币大写与上", {"44", "208", "111.5", "38.5", "184.5", "208"}},
    {"人民币大写与左", {"40", "163", "182.7", "182.7", "182.7", "163"}},
    {"人民币大写字体大小", {"12", "12", "12", "12", "12", "12"}},
    {"人民币大写每行字数", {"16", "16", "16", "16", "16", "16"}},
    {"人民币小写与上", {"47", "205", "115.5", "42.5", "188.5", "205"}},
    {"人民币小写与左", {"174", "11.4", "331.2", "331.2", "331.2", "11.4"}},
    {"人民币小写间距", {"4.9", "4.9", "4.9", "4.9", "4.9", "4.9"}},
};
} // namespace

// Runs the shared fixture on gsCash with this bank's name, which picks its rows out of the table.
class LpsCash : public SlipTest {
  protected:
    LpsCash() : SlipTest(kLPS, QStringLiteral("gsCash"), [] { return new Frm_lpsCash; }) {}
    // Every value of the industrial and commercial bank's rows, to show they are never touched.
    QString icbcRows() {
        // Flattens the rows into one string, so two calls can be compared with a single check. The
        // fixed order by rowid matters: without it equal rows could come back in another order and
        // look changed.
        QStringList out;
        auto rs = runSql(QStringLiteral("select * from gsCash where 开户银行 = ? order by rowid"), {kICBC});
        for (; rs && !rs->isEOF(); rs->moveNext())
            for (const QString& f : rs->fields())
                out << rs->text(f);
        return out.join(QLatin1Char('|'));
    }
};

TEST_F(LpsCash, ItsOwnSetsSeedAndRestoreItsRowsAndNeverTheOtherBanks) {
    const QString icbc = icbcRows();
    // Without any rows the later comparison would hold for two empty strings and prove nothing.
    ASSERT_FALSE(icbc.isEmpty());
    expectSeededAndRestored(kSets);
    // The adjuster writes the open row only.
    combo("Cmb_Position")->pick(QStringLiteral("交款人"));
    type("Txt_Left", QStringLiteral("100"));
    // The window was left on the InkjetVerticalRight row by the check above, so 100 replaces that
    // row's 84.5.
    EXPECT_EQ(number(QStringLiteral("交款人与左"), InkjetVerticalRight), 100);
    EXPECT_EQ(icbcRows(), icbc);

    // Rows in use of the other bank are not this window's.
    tp.exec(QStringLiteral("update gsCash set 状态 = '0' where 开户银行 = ?"), {kLPS});
    // Drops what the earlier steps showed, so that exactly one message can be expected from
    // open().
    msgs.shown.clear();
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.last(), QStringLiteral("上次没有使用过单据"));
    // With no row in use the list still shows the first type, but printing stays disabled.
    EXPECT_EQ(shown("Com_Printer"), DotHorizontalLeft);
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
}

TEST_F(LpsCash, DepositorAndPayerEntry) {
    // 甲公司 has three rows, one without an account, and 张三 has neither account nor bank. The name
    // must be listed once and the empty account not at all.
    tp.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
        "('甲公司', 'A', '甲行'), ('甲公司', '', '空号行'), ('甲公司', 'B', '乙行'), ('张三', '', '')"));
    tp.exec(QStringLiteral("insert into purpose (用途) values ('营业款')"));
    setColumn(QStringLiteral("交款人字体大小"), 11);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金存款条"));
    EXPECT_EQ(shown("Lbl_bank"), kLPS);
    EXPECT_EQ(fontSize("Txt_payer"), 11);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), entries(combo("Cmb_RemitterFullName")));
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), (QStringList{u"甲公司"_s, u"张三"_s}));
    EXPECT_EQ(entries(combo("Cmb_Position")).size(), 12);

    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    // Picking the name also takes the account and bank of its first row, A and 甲行; choosing B then
    // moves the bank along to 乙行.
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("A"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("甲行"));
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("B"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("B"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("乙行"));
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), (QStringList{u"A"_s, u"B"_s}));
    // The payer is only copied onto the slip, picked or typed.
    combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("张三"));
    EXPECT_EQ(shown("Txt_payer"), QStringLiteral("张三"));
    // Still the depositor's bank: picking a payer, who has a payee row of his own, must not pull
    // that row's bank in.
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("乙行"));
    type("Cmb_CheckTakerFullName", QStringLiteral("李四"));
    EXPECT_EQ(shown("Txt_payer"), QStringLiteral("李四"));
    combo("Cmb_Purpose")->pick(QStringLiteral("营业款"));
    EXPECT_EQ(shown("Lbl_Purpose"), QStringLiteral("营业款"));

    // The depositor is saved with the bank shown, into the depositor's list only.
    type("Txt_RemitterFullName", QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("存款人全称不能为空，请重输！"));
    type("Cmb_RemitterFullName", QStringLiteral(" 丙公司"));
    // An empty account is allowed, unlike an empty name, and is stored as an empty string, which
    // the count looks for.
    type("Cmb_RemitterAccount", QString());
    type("Txt_RemitterBank", QStringLiteral("城南支行"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(
        tp.count(QStringLiteral("payee"),
                 QStringLiteral("收款人全称 = '丙公司' and 收款人帐号 = '' and 收款人开户银行 = '城南支行'")),
        1);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")).last(), QStringLiteral("丙公司"));
    EXPECT_FALSE(entries(combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("丙公司")));
    type("Cmb_RemitterFullName", QStringLiteral("丙公司 "));
    // The space at the end is trimmed before the search for duplicates; otherwise 丙公司 could be
    // stored twice.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
}

TEST_F(LpsCash, CapitalsOfTheChangedAndTheKeptRows) {
    open();
    // This slip takes amounts in 亿, so 100000000 gives 壹亿元整. A run of zeros becomes one 零, and 壹
    // is kept before 拾: 200000010 reads 贰亿零壹拾元整. Zeros in front and a space behind change nothing,
    // as 0100 and the second 12.00 show.
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {
        // Kept as listed.
        {"1010", "壹仟零壹拾元整"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
        {"20.08", "贰拾元零捌分"},
        {"5.00", "伍元整"},
        {"12.0", "壹拾贰元整"},
        {"120.0", "壹佰贰拾元整"},
        {"12.00 ", "壹拾贰元整"},
        {"0.25", "零贰角伍分"},
        // Written as banking writes them.
        {"0", "零元整"},
        {"0.00", "零元整"},
        {"100000000", "壹亿元整"},
        {"200000010", "贰亿零壹拾元整"},
        {"0100", "壹佰元整"},
        {"12.50", "壹拾贰元伍角整"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString::fromUtf8(k.typed));
        EXPECT_EQ(shown("Lbl_Money"), QString::fromUtf8(k.capitals));
    }
    // The box keeps what was typed; refusing or emptying it clears the capitals.
    EXPECT_EQ(shown("Txt_Money"), QStringLiteral("12.50"));
    // A letter makes the whole entry invalid: the box is emptied, and the 12 in front of it is not
    // kept.
    type("Txt_Money", QStringLiteral("12x"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_TRUE(shown("Txt_Money").isEmpty());
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
}

class LpsCashPrint : public LpsCash {
  protected:
    // Payer and amount are parameters because they decide how the page is split; the rest stays
    // the same.
    void fill(const QString& payer, const QString& amount) {
        type("Txt_Year", QStringLiteral("2024"));
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Cmb_RemitterFullName", QStringLiteral("某某贸易有限公司"));
        type("Cmb_RemitterAccount", QStringLiteral("6222-01"));
        type("Txt_RemitterBank", QStringLiteral("城南支行"));
        type("Cmb_Purpose", QStringLiteral("营业款"));
        type("Cmb_CheckTakerFullName", payer);
        type("Txt_Money", amount);
    }
    // The figures are passed in and not read from the box, since the two can differ: 12. is
    // printed as 12.
    QList<ExpectedText> page(const QString& type, const QString& payer, const QString& figures) {
        const auto at = [&](const QString& text, const char* left, const char* top) {
            return placed(type, text, QString::fromUtf8(left), QString::fromUtf8(top));
        };
        QList<ExpectedText> e{
            at(QStringLiteral("2024"), "年与左", "日期与上"),
            at(QStringLiteral("03"), "月与左", "日期与上"),
            at(QStringLiteral("05"), "日与左", "日期与上"),
            at(QStringLiteral("某某贸易有限公司"), "存款人全称与左", "存款人全称与上"),
            at(QStringLiteral("6222-01"), "存款人帐号与左", "存款人帐号与上"),
            at(QStringLiteral("城南支行"), "存款人开户行与左", "存款人开户行与上"),
            at(QStringLiteral("营业款"), "款项来源与左", "款项来源与上"),
        };
        // Payer and capitals are the two texts split by their own 每行字数, 9 and 16 as seeded; the
        // others go out in one piece.
        addWrapped(e, type, payer, QStringLiteral("交款人"));
        addWrapped(e, type, shown("Lbl_Money"), QStringLiteral("人民币大写"));
        // The amount in figures is one text, as typed, with no mark.
        e << at(figures, "人民币小写与左", "人民币小写与上");
        return e;
    }
};

TEST_F(LpsCashPrint, UprightAndTurnedWithThePayerAndCapitalsSplit) {
    // Ten characters, one more than the nine a payer line takes, so a second line is needed.
    const QString payer = QStringLiteral("一二三四五六七八九十");
    // The laser and turned rows run the figures of a long amount past the paper's edge: printed anyway.
    printEvenOffPaper(msgs);
    for (const QString& type : {DotHorizontalLeft, LaserVerticalLeft, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        setColumn(QStringLiteral("整体与左"), 2, type);
        setColumn(QStringLiteral("整体与上"), 1.5, type);
        open();
        fill(payer, QStringLiteral("1234567.8"));
        print();
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        // 1234567.8 gives 壹佰贰拾叁万肆仟伍佰陆拾柒元捌角整, 17 characters against 16 a line. If the wording
        // became shorter, the split would no longer be tested, so the test stops here.
        ASSERT_EQ(shown("Lbl_Money").size(), 17);
        expectPage(printer, page(type, payer, QStringLiteral("1234567.8")), slip::rotated(type));
    }
    for (const auto& m : msgs.shown) // nothing else is asked
        EXPECT_TRUE(isOffPaperQuestion(m.text)) << m.text.toStdString();
}

TEST_F(LpsCashPrint, TheAmountPrintsWholeAsTypedWithoutMark) {
    // Set before the first page, since the position checked at the end of the loop is worked out
    // for 600 dpi.
    printer.dpiX = printer.dpiY = 600;
    setColumn(QStringLiteral("整体与左"), 2);
    open();
    // The space in front and the last zero of 12.50 are printed as typed; only a point with
    // nothing after it is dropped.
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"12.5", "12.5"}, {" 12.50", " 12.50"}, {"12.", "12"}, {"", ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString());
        fill(QStringLiteral("张三"), QString::fromUtf8(k.typed));
        print();
        expectPage(printer, page(DotHorizontalLeft, QStringLiteral("张三"), QString::fromUtf8(k.printed)),
                   false);
        EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    }
    // 整体与左 2 and 存款人全称与左 44 at 600 dpi: 46 × 20.
    EXPECT_EQ(printer.find(QStringLiteral("某某贸易有限公司"))->x, 920);
    // The digit spacing plays no part.
    setColumn(QStringLiteral("人民币小写间距"), 30);
    fill(QStringLiteral("张三"), QStringLiteral("12.5"));
    print();
    expectPage(printer, page(DotHorizontalLeft, QStringLiteral("张三"), QStringLiteral("12.5")), false);
    // Nine characters of payer on one line; unticked, no date.
    tick("Chk_Date")->setSet(false);
    type("Cmb_CheckTakerFullName", QStringLiteral("一二三四五六七八九"));
    print();
    EXPECT_TRUE(printer.find(QStringLiteral("一二三四五六七八九")));
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
    // Printing this slip raises no question, neither about keeping a record nor about the paper's
    // edge.
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}
