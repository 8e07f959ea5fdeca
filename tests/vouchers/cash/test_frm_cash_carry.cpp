/*
 * Tests the industrial and commercial bank's 现金交款单 from its stored layouts to the printed page.
 * Rows of payee, purpose and gsCash_carry are prepared first, since the window fills its lists and
 * fonts from them when it opens; typing and clicking then change the slip, the layout row or
 * payee. Most print checks build the expected page from the same layout row the window prints
 * from, so changed rows need no second set of numbers, while one test fixes device positions
 * outright.
 */
#include "tests/vouchers/cash/SlipFixture.h"
#include "vouchers/cash/Frm_cash_carry.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// SlipFixture.h has no bank names; including CashFixture.h as well would make kICBC ambiguous in
// this file.
const QString kICBC = QStringLiteral("中国工商银行");
using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;

const slip::DefaultRow kSets[] = {
    {"整体与上", {"0", "0", "0", "0", "0", "0"}},
    {"整体与左", {"0", "0", "0", "0", "0", "0"}},
    {"日期与上", {"10", "231", "80", "7", "153", "231"}},
    {"年与左", {"81", "123.5", "216.6", "216.6", "216.6", "123.5"}},
    {"月与左", {"99", "105.5", "233.7", "233.7", "233.7", "105.5"}},
    {"日与左", {"114", "90.5", "247.8", "247.8", "247.8", "90.5"}},
    {"收款人全称与上", {"18", "224", "88", "15", "161", "224"}},
    {"收款人全称与左", {"44", "159.5", "186.6", "186.6", "186.6", "159.5"}},
    {"收款人帐号与上", {"25", "217", "95", "22", "168", "217"}},
    {"收款人帐号与左", {"44", "159.5", "186.6", "186.6", "186.6", "159.5"}},
    {"收款人开户行与上", {"32", "210", "102", "29", "175", "210"}},
    {"收款人开户行与左", {"44", "159.5", "186.6", "186.69", "186.6", "159.5"}},
    {"款项用途与上", {"25", "210", "102", "29", "165", "210"}},
    {"款项用途与左", {"174", "84.5", "267.7", "267.7", "267.7", "84.5"}},
    {"款项用途字体大小", {"10", "10", "10", "10", "10", "10"}},
    {"款项用途每行字数", {"9", "9", "9", "9", "9", "9"}},
    {"人民币大写与上", {"44", "208", "111.5", "38.5", "184.5", "208"}},
    {"人民币大写与左", {"40", "163", "182.7", "182.7", "182.7", "163"}},
    {"人民币大写字体大小", {"12", "12", "12", "12", "12", "12"}},
    {"人民币大写每行字数", {"16", "16", "16", "16", "16", "16"}},
    {"人民币小写与上", {"47", "205", "115.5", "42.5", "188.5", "205"}},
    {"人民币小写与左", {"174", "11.4", "331.2", "331.2", "331.2", "11.4"}},
    {"人民币小写间距", {"4.9", "4.9", "4.9", "4.9", "4.9", "4.9"}},
};
} // namespace

class CashCarry : public SlipTest {
  protected:
    // The factory hands over a new window, which w then owns. A second open() in a test builds its
    // window before the former one is deleted.
    CashCarry() : SlipTest(kICBC, QStringLiteral("gsCash_carry"), [] { return new Frm_cash_carry; }) {}
};

TEST_F(CashCarry, SeededRowsAndRestoresHoldTheSixSets) {
    expectSeededAndRestored(kSets);
}

TEST_F(CashCarry, OpensWithTodayTheListsAndTheRowsFonts) {
    tp.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号) values ('甲公司', '1'), ('乙公司', null)"));
    // The empty purpose must not reach the list, which keeps the other two in this order.
    tp.exec(QStringLiteral("insert into purpose (用途) values ('营业款'), (''), ('货款')"));
    // 11 and 14 differ from the seeded 10 and 12, so the fonts checked below must come from the
    // row.
    setColumn(QStringLiteral("款项用途字体大小"), 11);
    setColumn(QStringLiteral("人民币大写字体大小"), 14);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金交款单"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_Year"), QString::number(today.year()));
    EXPECT_EQ(shown("Txt_Month"), today.toString(QStringLiteral("MM")));
    EXPECT_EQ(shown("Txt_day"), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(shown("Lbl_bank"), kICBC);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), (QStringList{u"甲公司"_s, u"乙公司"_s}));
    EXPECT_EQ(entries(combo("Cmb_Purpose")), (QStringList{u"营业款"_s, u"货款"_s}));
    EXPECT_EQ(fontSize("Lbl_Purpose"), 11);
    EXPECT_EQ(fontSize("Lbl_Money"), 14);
    EXPECT_EQ(entries(combo("Cmb_Position")).size(), 11);
    EXPECT_TRUE(msgs.shown.isEmpty());
    combo("Cmb_Purpose")->pick(QStringLiteral("货款"));
    EXPECT_EQ(shown("Lbl_Purpose"), QStringLiteral("货款"));
}

TEST_F(CashCarry, ThePayeesBankIsFilledAndSavedWithIt) {
    // Three accounts under one name: the first row supplies the account and bank shown, the row
    // with an empty account is left out of the account list, and picking B must bring that row's
    // own bank.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲公司', 'A', '甲行'), ('甲公司', '', '空号行'), ('甲公司', 'B', '乙行')"));
    open();
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("A"));
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("甲行"));
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("B"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("B"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("乙行"));

    // A new payee is stored trimmed with the bank shown, so its next pick brings the bank back.
    type("Cmb_RemitterFullName", QStringLiteral(" 丙公司 "));
    type("Cmb_RemitterAccount", QStringLiteral("9988"));
    type("Txt_RemitterBank", QStringLiteral("工行城南支行"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(
        tp.count(QStringLiteral("payee"),
                 QStringLiteral(
                     "收款人全称 = '丙公司' and 收款人帐号 = '9988' and 收款人开户银行 = '工行城南支行'")),
        1);
    type("Cmb_RemitterFullName", QStringLiteral("丙公司"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    // Emptied first, so the bank seen after the pick must have come from payee.
    type("Txt_RemitterBank", QString());
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("丙公司"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("工行城南支行"));
    type("Txt_RemitterFullName", QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("收款人全称不能为空，请重输！"));
}

TEST_F(CashCarry, CapitalsFromTheOneConverterAndClearedWithTheAmount) {
    open();
    // The cases turn on 零: 200000010 has no 万 part and bridges the gap with one 零, 10.5 takes 零
    // before 角 because its 元 digit is 0, 12.50 takes none because that digit is 2, and 20.08 takes
    // one 零 for two zeros in a row. 整 closes an amount without 分.
    const struct {
        const char* typed;
        const char* capitals;
    } cases[] = {
        {"0", "零元整"},
        {"105", "壹佰零伍元整"},
        {"100000000", "壹亿元整"},
        {"200000010", "贰亿零壹拾元整"},
        {"10.5", "壹拾元零伍角整"},
        {"12.50", "壹拾贰元伍角整"},
        {"12.00", "壹拾贰元整"},
        {"12.0", "壹拾贰元整"},
        {"20.08", "贰拾元零捌分"},
        {"0.05", "零伍分"},
        {" 10.5", "壹拾元零伍角整"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString::fromUtf8(k.typed));
        EXPECT_EQ(shown("Lbl_Money"), QString::fromUtf8(k.capitals));
    }
    // Emptying or refusing the amount clears the capitals and the boxed figures.
    type("Txt_Money", QStringLiteral("12"));
    // The amount control needs a value other than 0 here, or the zero expected after the refused
    // 12a would prove nothing.
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 12);
    type("Txt_Money", QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_TRUE(shown("Txt_Money").isEmpty());
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
    type("Txt_Money", QStringLiteral("1.234"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0);
}

TEST_F(CashCarry, AdjusterItemsEditTheirColumns) {
    open();
    const struct {
        const char* item;
        const char* up;
        const char* left;
        const char* size; // empty: rows 3 and 4 are hidden
    } items[] = {
        {"收款人账号", "收款人帐号与上", "收款人帐号与左", ""},
        {"款项用途", "款项用途与上", "款项用途与左", "款项用途字体大小"},
        {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小"},
        {"人民币小写", "人民币小写与上", "人民币小写与左", ""},
    };
    // The boxes get 21 and 21.5 for the first item, up to 24 and 24.5 for the last. None of these
    // is a seeded value of its column, so a box that stored nothing would be caught.
    double v = 20;
    for (const auto& k : items) {
        SCOPED_TRACE(k.item);
        combo("Cmb_Position")->pick(QString::fromUtf8(k.item));
        EXPECT_EQ(shown("Txt_up").toDouble(), number(QString::fromUtf8(k.up)));
        EXPECT_EQ(box("Txt_Between")->isVisibleTo(w.get()), *k.size != 0);
        EXPECT_EQ(box("Txt_Zs")->isVisibleTo(w.get()), *k.size != 0);
        type("Txt_up", QString::number(++v));
        type("Txt_Left", QString::number(v + 0.5));
        EXPECT_EQ(number(QString::fromUtf8(k.up)), v);
        EXPECT_EQ(number(QString::fromUtf8(k.left)), v + 0.5);
        if (*k.size) {
            EXPECT_EQ(shown("Lbl_DownMoney"), QStringLiteral("字体大小"));
            type("Txt_Between", QStringLiteral("13"));
            EXPECT_EQ(number(QString::fromUtf8(k.size)), 13);
        }
    }
    EXPECT_EQ(fontSize("Lbl_Purpose"), 13);
    EXPECT_EQ(fontSize("Lbl_Money"), 13);
    // Only a restore writes the digit spacing.
    EXPECT_EQ(number(QStringLiteral("人民币小写间距")), 4.9);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

class CashCarryPrint : public CashCarry {
  protected:
    // Picking a name fills in account and bank, so the name goes first and the test's own account
    // and bank after it. Typing the amount also writes the capitals that page() reads.
    void fill(const QString& purpose, const QString& amount) {
        type("Txt_Year", QStringLiteral("2024"));
        type("Txt_Month", QStringLiteral("03"));
        type("Txt_day", QStringLiteral("05"));
        type("Cmb_RemitterFullName", QStringLiteral("某某贸易有限公司"));
        type("Cmb_RemitterAccount", QStringLiteral("6222-01"));
        type("Txt_RemitterBank", QStringLiteral("工行城南支行"));
        type("Cmb_Purpose", purpose);
        type("Txt_Money", amount);
    }
    // What the filled slip prints on the row of `type`.
    QList<ExpectedText> page(const QString& type, const QString& purpose, const QStringList& cells) {
        // Looks up both columns and adds the row's overall offset: with 整体与左 2 and 整体与上 1.5, the
        // year on the DotHorizontalLeft row is expected at 83 and 11.5.
        const auto at = [&](const char* text, const char* left, const char* top) {
            return placed(type, QString::fromUtf8(text), QString::fromUtf8(left), QString::fromUtf8(top));
        };
        QList<ExpectedText> e{
            at("2024", "年与左", "日期与上"),
            at("03", "月与左", "日期与上"),
            at("05", "日与左", "日期与上"),
            at("某某贸易有限公司", "收款人全称与左", "收款人全称与上"),
            at("6222-01", "收款人帐号与左", "收款人帐号与上"),
            at("工行城南支行", "收款人开户行与左", "收款人开户行与上"),
        };
        addWrapped(e, type, purpose, QStringLiteral("款项用途"));
        // The capitals are read from the open window, so fill() must run before page(); their
        // wording is checked by the converter test above.
        addWrapped(e, type, shown("Lbl_Money"), QStringLiteral("人民币大写"));
        // Digits are passed from the highest down to 分 without the point: 12.5 is 1, 2, 5, 0.
        addCells(e, type, cells);
        return e;
    }
};

TEST_F(CashCarryPrint, UprightAndTurnedWithTheirSplitsAndCells) {
    // The turned sets put the bank on the capitals, and seventeen characters of capitals reach the
    // purpose: those pages print all the same.
    printEvenOverOthers(msgs);
    const QString purpose = QStringLiteral("一二三四五六七八九十");
    for (const QString& type :
         {DotHorizontalLeft, LaserVerticalCentre, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        // The seeded offsets are 0, which would hide a text printed without them.
        setColumn(QStringLiteral("整体与左"), 2, type);
        setColumn(QStringLiteral("整体与上"), 1.5, type);
        open();
        fill(purpose, QStringLiteral("1234567.8"));
        print();
        // Orientation and turning are separate: LaserVerticalCentre prints with orientation 2, yet
        // its steps run as on the upright page, whereas the two rotated types reverse them.
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        // Seventeen characters of capitals: sixteen on the first line.
        ASSERT_EQ(shown("Lbl_Money").size(), 17);
        // The typed .8 fills the 角 cell and 分 gets a 0, nine cells in all. 整, the seventeenth
        // character of the capitals, stands alone on their second line.
        expectPage(
            printer,
            page(type, purpose, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"0"_s}),
            slip::rotated(type));
    }
    // The question about overlapping texts is expected on these pages; a message of another kind
    // fails here.
    for (const auto& m : msgs.shown)
        EXPECT_TRUE(isOverOthersQuestion(m.text)) << m.text.toStdString();
}

TEST_F(CashCarryPrint, WorkedPositionsAt600Dpi) {
    printer.dpiX = printer.dpiY = 600;
    printEvenOverOthers(msgs); // the turned set puts the bank on the capitals
    // The purpose on the defaults: nine characters on the first line, the tenth 0.4 × 10 units lower
    // (higher on the device for the turned feed).
    const struct {
        QString type;
        int first, second;
    } splits[] = {{DotHorizontalLeft, 500, 580}, {DotVerticalLeft, 4200, 4120}};
    // At 600 dpi one layout unit comes to 20 device units. The upright purpose at 25 prints at 500
    // and its second line at 25 + 4, or 580; the turned one at 210 prints at 4200 and then at 210
    // - 4, or 4120.
    for (const auto& k : splits) {
        rows().markOnly(k.type);
        open();
        fill(QStringLiteral("一二三四五六七八九十"), QString());
        print();
        ASSERT_TRUE(printer.find(QStringLiteral("一二三四五六七八九")));
        EXPECT_EQ(printer.find(QStringLiteral("一二三四五六七八九"))->y, k.first);
        EXPECT_EQ(printer.find(QStringLiteral("十"))->y, k.second);
        EXPECT_FALSE(printer.find(QStringLiteral("￥"))); // no amount, no cells and no mark
    }
    // The cells of 12.5 from the 分 cell, the mark 0.9 beyond the fourth.
    const struct {
        QString type;
        int x0, x5, x2, x1, mark;
    } cells[] = {{DotHorizontalLeft, 2000, 1900, 1800, 1700, 1582},
                 {DotVerticalLeft, 2000, 2100, 2200, 2300, 2418}};
    // With left 100 and spacing 5, the upright cells step back by 100 device units from 2000, and
    // the mark stands at 100 - (0.9 + 4 × 5) = 79.1, or 1582. The turned feed adds instead: 120.9,
    // or 2418.
    for (const auto& k : cells) {
        rows().markOnly(k.type);
        setColumn(QStringLiteral("人民币小写与左"), 100, k.type);
        setColumn(QStringLiteral("人民币小写间距"), 5, k.type);
        open();
        fill(QStringLiteral("货款"), QStringLiteral("12.5"));
        print();
        const auto& t = printer.lastJob().texts;
        // The five texts printed last are read by position, so the slip must print the cells from
        // 分 outwards and then the mark, after everything else. The assertion keeps the indexes
        // below from going negative.
        ASSERT_GE(t.size(), 5);
        const QList<int> xs{t[t.size() - 5].x, t[t.size() - 4].x, t[t.size() - 3].x, t[t.size() - 2].x,
                            t[t.size() - 1].x};
        EXPECT_EQ(xs, (QList<int>{k.x0, k.x5, k.x2, k.x1, k.mark}));
        EXPECT_EQ(t.last().text, QStringLiteral("￥"));
    }
}

TEST_F(CashCarryPrint, DateGateAndTheTypedAmountsCells) {
    open();
    const struct {
        const char* typed;
        QStringList cells;
    } cases[] = {
        {"12", {u"1"_s, u"2"_s, u"0"_s, u"0"_s}},
        {"12.05", {u"1"_s, u"2"_s, u"0"_s, u"5"_s}},
        {"0.5", {u"0"_s, u"5"_s, u"0"_s}},
        {"12.", {u"1"_s, u"2"_s, u"0"_s, u"0"_s}}, // a point at the end prints the whole number
    };
    // 0.5 keeps one 0 for 元, so it has three cells, and its mark is expected 0.9 + 3 × 4.9 = 15.6
    // to the left of the 分 cell at 174, which is 158.4.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        type("Txt_Money", QString());
        fill(QStringLiteral("货款"), QString::fromUtf8(k.typed));
        print();
        expectPage(printer, page(DotHorizontalLeft, QStringLiteral("货款"), k.cells), false);
    }
    // The slip is still filled from the last case, so the missing year is due to the unticked box,
    // and the payee must print as before.
    tick("Chk_Date")->setSet(false);
    print();
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
    EXPECT_TRUE(printer.find(QStringLiteral("某某贸易有限公司")));
    // Nothing is asked and nothing is kept.
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}
