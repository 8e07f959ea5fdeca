#include "platform/ui/boxes/BoxKind.h"
#include "tests/support/Cents.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"
#include "tests/vouchers/other/FeeFixture.h"
#include "vouchers/other/Frm_gfproxy.h"

#include <QDate>
#include <QTest>

using engine::DotHorizontalLeft;
using engine::DotVerticalLeft;
using engine::InkjetVerticalRight;
using engine::LaserVerticalCentre;
using engine::LaserVerticalLeft;
using engine::LaserVerticalRight;

namespace {

// The 40 value columns of the fee voucher's rows, with the one default layout every printer type has.
const QList<QPair<QString, double>> kDefaults = {
    {u("整体与上"), 0},
    {u("整体与左"), 0},
    {u("日期与上"), 18},
    {u("年与左"), 86.4},
    {u("月与左"), 104.4},
    {u("日与左"), 116.4},
    {u("客户全称与上"), 24},
    {u("客户全称与左"), 56.4},
    {u("帐号与上"), 24},
    {u("帐号与左"), 128.4},
    {u("凭证种类1与上"), 43.2},
    {u("凭证种类1与左"), 24.9},
    {u("凭证种类2与上"), 49.4},
    {u("凭证种类2与左"), 24.9},
    {u("凭证种类3与上"), 56.6},
    {u("凭证种类3与左"), 24.9},
    {u("凭证种类4与上"), 63.8},
    {u("凭证种类4与左"), 24.9},
    {u("单价1与上"), 43.2},
    {u("单价1与左"), 73.2},
    {u("单价2与上"), 49.4},
    {u("单价2与左"), 73.2},
    {u("单价3与上"), 56.6},
    {u("单价3与左"), 73.2},
    {u("单价4与上"), 63.8},
    {u("单价4与左"), 73.2},
    {u("笔数1与上"), 43.2},
    {u("笔数1与左"), 110.4},
    {u("笔数2与上"), 49.4},
    {u("笔数2与左"), 110.4},
    {u("笔数3与上"), 56.6},
    {u("笔数3与左"), 110.4},
    {u("笔数4与上"), 63.8},
    {u("笔数4与左"), 110.4},
    {u("人民币大写与上"), 88.2},
    {u("人民币大写与左"), 110.4},
    {u("人民币大写字体大小"), 12},
    {u("人民币大写每行字数"), 16},
    {u("备注与上"), 88.2},
    {u("备注与左"), 24.9},
};

const QString kBank = u("广东发展银行");

} // namespace

class FeeTest : public PayingUnitTest<Frm_gfproxy> {
  protected:
    FeeTest() : PayingUnitTest(kBank, u("gf_proxy")) {}
};

TEST_F(FeeTest, SixSeededRowsHoldTheOneDefaultLayout) {
    EXPECT_EQ(tp.count(u("gf_proxy")), 6);
    EXPECT_EQ(tp.count(u("gf_proxy"), u("开户银行 = ?"), {kBank}), 6);
    EXPECT_EQ(rows().markedType(), DotHorizontalLeft);
    for (const QString& type : engine::printerTypeTexts())
        for (const auto& [column, value] : kDefaults)
            EXPECT_DOUBLE_EQ(number(column, type), value)
                << type.toStdString() << " " << column.toStdString();
}

// Each case writes into the boxes in order, on a fresh window, and ends with the total and its capitals. A
// price or count that makes a total the amount box refuses is refused in its place and stays as she wrote
// it, and the total and its capitals show nothing.
TEST_F(FeeTest, FeeTotalFollowsEveryPriceAndCount) {
    const struct {
        const char* name;
        QList<QPair<const char*, const char*>> typed;
        const char* total;
        const char* capitals;
        QStringList messages;
        const char* refused = nullptr; // the box that keeps what made the total refused
    } cases[] = {
        {"count alone", {{"Txt_num1", "3"}}, "0", "零元整", {}},
        {"price added", {{"Txt_num1", "3"}, {"Txt_price1", "2.5"}}, "7.5", "柒元伍角整", {}},
        {"fifteen digits", {{"Txt_price1", "1.2"}, {"Txt_num1", "3"}}, "3.6", "叁元陆角整", {}},
        // Totals binary floating point makes a neighbour of, with too many decimals for the form.
        {"exactly 0.9",
         {{"Txt_price1", "1.2"}, {"Txt_num1", "3"}, {"Txt_price2", "-2.7"}, {"Txt_num2", "1"}},
         "0.9",
         "零玖角整",
         {}},
        {"exactly 0.3",
         {{"Txt_price1", "1.15"}, {"Txt_num1", "3"}, {"Txt_price2", "-1.05"}, {"Txt_num2", "3"}},
         "0.3",
         "零叁角整",
         {}},
        {"two rows",
         {{"Txt_price1", "12.5"}, {"Txt_num1", "4"}, {"Txt_price2", "3.2"}, {"Txt_num2", "5"}},
         "66",
         "陆拾陆元整",
         {}},
        {"fourth count is exact too", {{"Txt_price4", "10"}, {"Txt_num4", "0.1"}}, "1", "壹元整", {}},
        {"three decimals",
         {{"Txt_price1", "1.005"}, {"Txt_num1", "3"}},
         "3.015",
         "",
         {u("输入金额应只有两位小数，请重输!")}},
        // A refused text counts 0 at once; the next number is taken.
        {"letter then digit",
         {{"Txt_price1", "2"}, {"Txt_num1", "3"}, {"Txt_price2", "4"}, {"Txt_num2", "4"}, {"Txt_num2", "a"}},
         "6",
         "陆元整",
         {u("应是数据，请重输!")}},
        {"letter corrected",
         {{"Txt_price1", "2"},
          {"Txt_num1", "3"},
          {"Txt_num2", "4"},
          {"Txt_price2", "a"},
          {"Txt_price2", "5"}},
         "26",
         "贰拾陆元整",
         {u("应是数据，请重输!")}},
        // A lone sign or point is a price still being typed: no refusal.
        {"lone sign and point",
         {{"Txt_num1", "2"}, {"Txt_price1", "-"}, {"Txt_price1", "."}, {"Txt_price1", ".5"}},
         "1",
         "壹元整",
         {}},
        // A price or a count may be taken off; the total is the amount the rows make.
        {"a price taken off",
         {{"Txt_price1", "5"},
          {"Txt_num1", "2"},
          {"Txt_price2", "0.5"},
          {"Txt_num2", "3"},
          {"Txt_num3", "1"},
          {"Txt_price3", "-4"}},
         "7.5",
         "柒元伍角整",
         {}},
        {"a count taken off",
         {{"Txt_price1", "5"}, {"Txt_num1", "2"}, {"Txt_price2", "2"}, {"Txt_num2", "-1.5"}},
         "7",
         "柒元整",
         {}},
        {"emptied box counts 0",
         {{"Txt_price1", "2"}, {"Txt_num1", "3"}, {"Txt_num1", ""}},
         "0",
         "零元整",
         {}},
        // A total below nothing is no amount: the box whose change made it is refused, in words that name
        // the total and the row.
        {"a negative total",
         {{"Txt_price1", "-2"}, {"Txt_num1", "3"}},
         "",
         "",
         {u("合计金额 -6 不能是负数，请重输第1行笔数！")},
         "Txt_num1"},
        // A price or count of more whole digits than the form's total has is refused itself, and counts 0.
        {"ten integer digits",
         {{"Txt_price1", "1000000000"}, {"Txt_num1", "1"}},
         "0",
         "零元整",
         {u("第1行单价超出本凭证可填写的位数，请重输！")},
         "Txt_price1"},
        {"the row that makes it too large",
         {{"Txt_price1", "12.5"}, {"Txt_num1", "2"}, {"Txt_num2", "11"}, {"Txt_price2", "99999999"}},
         "",
         "",
         {u("合计金额 1100000014 超出本凭证可填写的位数，最大为 999999999.99，请重输第2行单价！")},
         "Txt_price2"},
        // The rows a refused total stands on are not blamed for it: only the box that made it is told.
        {"another row typed while refused",
         {{"Txt_price1", "-2"}, {"Txt_num1", "3"}, {"Txt_price2", "1"}},
         "",
         "",
         {u("合计金额 -6 不能是负数，请重输第1行笔数！")},
         "Txt_num1"},
        {"a row that mends it",
         {{"Txt_price1", "-2"}, {"Txt_num1", "3"}, {"Txt_price2", "10"}, {"Txt_num2", "1"}},
         "4",
         "肆元整",
         {u("合计金额 -6 不能是负数，请重输第1行笔数！")}},
        // Mended where it is blamed, the total may still be refused for another row: the blame goes there,
        // and that box is told; the one she mended is told nothing more. So it goes where another row makes
        // the total refused otherwise.
        {"mended, another row makes it too large",
         {{"Txt_price1", "999999999"},
          {"Txt_num1", "2"},
          {"Txt_price2", "5"},
          {"Txt_num2", "1"},
          {"Txt_num1", "1"}},
         "",
         "",
         {u("合计金额 1999999998 超出本凭证可填写的位数，最大为 999999999.99，请重输第1行笔数！"),
          u("合计金额 1000000004 超出本凭证可填写的位数，最大为 999999999.99，请重输第2行笔数！")},
         "Txt_num2"},
        {"another row makes it too large instead",
         {{"Txt_price1", "-2"},
          {"Txt_num1", "3"},
          {"Txt_price2", "999999999"},
          {"Txt_num2", "2"},
          {"Txt_num1", "1"}},
         "",
         "",
         {u("合计金额 -6 不能是负数，请重输第1行笔数！"),
          u("合计金额 1999999992 超出本凭证可填写的位数，最大为 999999999.99，请重输第2行笔数！")},
         "Txt_num2"},
        {"the blamed row mended in its other box",
         {{"Txt_price1", "-2"}, {"Txt_num1", "3"}, {"Txt_price1", "-3"}},
         "",
         "",
         {u("合计金额 -6 不能是负数，请重输第1行笔数！"), u("合计金额 -9 不能是负数，请重输第1行单价！")},
         "Txt_price1"},
        {"an exponent is no price nor count",
         {{"Txt_price1", "1e200"}, {"Txt_num1", "1e200"}},
         "0",
         "零元整",
         {u("应是数据，请重输!"), u("应是数据，请重输!")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        msgs.clear();
        for (const auto& [box, text] : c.typed)
            type(box, u(text));
        EXPECT_EQ(shown("Txt_Money"), u(c.total));
        EXPECT_EQ(shown("Lbl_Money"), u(c.capitals));
        // The box blamed keeps what she typed last, refused; every other box she typed is taken.
        for (const auto& [box, text] : c.typed) {
            if (c.refused) {
                EXPECT_EQ(ui::stateOf(find<QWidget>(box)),
                          std::string(box) == c.refused ? QValidator::Invalid : QValidator::Acceptable)
                    << box;
            }
        }
        if (c.refused) {
            EXPECT_EQ(shown(c.refused), u(std::find_if(c.typed.rbegin(), c.typed.rend(), [&](const auto& t) {
                                              return std::string(t.first) == c.refused;
                                          })->second));
        }
        QStringList shownMessages;
        for (const auto& m : msgs.shown) {
            shownMessages << m.text;
            EXPECT_EQ(m.caption, u("Kestrova票据打印"));
        }
        EXPECT_EQ(shownMessages, c.messages);
    }
}

// Two rows of two-decimal prices, one of them taken off, and small counts: the total is always the amount
// integer-cent arithmetic gives, and a total below nothing shows nothing.
TEST_F(FeeTest, EveryTotalOfTwoDecimalPricesIsTheExactAmount) {
    open();
    QStringList wrong;
    for (const int count : {1, 3, 7})
        for (qint64 price = 1; price < 1000; price += 41) {
            type("Txt_price1", figuresOfCents(price));
            type("Txt_num1", QString::number(count));
            for (const int otherCount : {3, 9}) {
                type("Txt_num2", QString::number(otherCount));
                for (qint64 off = -195; off < 0; off += 23) {
                    type("Txt_price2", figuresOfCents(off));
                    const qint64 cents = price * count + off * otherCount;
                    const QString expected = cents < 0 ? QString() : shortestOfCents(cents);
                    if (shown("Txt_Money") != expected)
                        wrong << QStringLiteral("%1x%2 %3x%4: %5")
                                     .arg(figuresOfCents(price))
                                     .arg(count)
                                     .arg(figuresOfCents(off))
                                     .arg(otherCount)
                                     .arg(shown("Txt_Money"));
                }
            }
        }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    const QStringList told = msgs.texts();
    EXPECT_FALSE(told.contains(u("输入金额应只有两位小数，请重输!")));
}

TEST_F(FeeTest, RefusedBoxesKeepTheirTextAndTheFocus) {
    open();
    w->show();
    type("Txt_price2", u("abc"));
    EXPECT_EQ(shown("Txt_price2"), u("abc"));
    EXPECT_EQ(w->focusWidget(), find<QWidget>("Txt_price2"));
    // A total the amount check refuses takes the focus to the total.
    type("Txt_price1", u("1.005"));
    type("Txt_num1", u("3"));
    EXPECT_EQ(w->focusWidget(), find<QWidget>("Txt_Money"));
}

TEST_F(FeeTest, TypedTotalStandsUntilTheNextFeeChange) {
    open();
    type("Txt_Money", u("105"));
    EXPECT_EQ(shown("Lbl_Money"), u("壹佰零伍元整"));
    type("Txt_price1", u("4"));
    EXPECT_EQ(shown("Txt_Money"), u("0"));
    EXPECT_EQ(shown("Lbl_Money"), u("零元整"));
    // A refused typed total clears the capitals with the box.
    type("Txt_Money", u("12"));
    type("Txt_Money", u("12a"));
    EXPECT_EQ(msgs.last(), u("金额应是数据，请重输！"));
    EXPECT_EQ(shown("Txt_Money"), QString());
    EXPECT_EQ(shown("Lbl_Money"), QString());
}

TEST_F(FeeTest, LoadWithoutAMarkedRowKeepsTheEntryAndLocksTheLayout) {
    tp.exec(u("update gf_proxy set 状态 = '0'"));
    open();
    EXPECT_EQ(msgs.last(), u("上次没有使用过单据"));
    EXPECT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(shown("Com_Printer"), DotHorizontalLeft);
    EXPECT_EQ(shown("Lbl_bank"), kBank);
    EXPECT_FALSE(find<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    type("Txt_price1", u("2.5"));
    type("Txt_num1", u("2"));
    EXPECT_EQ(shown("Lbl_Money"), u("伍元整"));
}

TEST_F(FeeTest, LoadFillsTheDateAndTheNameList) {
    tp.exec(u("insert into payee (收款人全称, 收款人帐号) values ('乙单位', ''), ('甲单位', '1'), ('乙单位', "
              "'22'), "
              "('', '3'), (null, '4')"));
    open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w->windowTitle(), u("结算业务收费凭证"));
    EXPECT_EQ(shown("txt_Year"), QString::number(today.year()));
    EXPECT_EQ(shown("txt_Month"), QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(shown("txt_Day"), QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), (QStringList{u("乙单位"), u("甲单位")}));
    // A name whose first row has no account: the boxes stay empty, the other account is listed.
    combo("Cmb_RemitterFullName")->pick(u("乙单位"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), u("乙单位"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QString());
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList{u("22")});
    combo("Cmb_RemitterAccount")->pick(u("22"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), u("22"));
    // The date boxes take digits: a month in words leaves no trace, and says so.
    const QString month = shown("txt_Month");
    auto* monthBox = find<QLineEdit>("txt_Month");
    for (const QChar c : u("三月")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(monthBox, &key);
    }
    afterEvents();
    EXPECT_EQ(shown("txt_Month"), month);
    EXPECT_EQ(msgs.texts().value(0), w->design().date.monthNotNumber);
}

TEST_F(FeeTest, SaveStoresThePayingUnitTrimmed) {
    open();
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("缴款单位全称不能为空，请重输！"));
    EXPECT_EQ(tp.count(u("payee")), 0);
    type("Cmb_RemitterFullName", u(" 丙单位 "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(
        tp.scalar(u("select 收款人全称 || '|' || 收款人帐号 || '|' || 收款人简称 || '|' || 地址 || '|' || "
                    "身份证 || '|' || 备注 || '|' || ifnull(收款人开户银行, 'null') from payee")),
        u("丙单位||||||null"));
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")).last(), u("丙单位"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), u(" 丙单位 "));
    // The stored text is the one tested.
    type("Cmb_RemitterFullName", u("丙单位"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(u("payee")), 1);
}

TEST_F(FeeTest, SwitchMovesTheMarkAndRestoreWritesAllFortyColumns) {
    setColumn(u("人民币大写字体大小"), 14, LaserVerticalCentre);
    setColumn(u("人民币大写字体大小"), 10, DotHorizontalLeft);
    open();
    // The preview shows the capitals in the size they print in: the open row's from the load on, not the
    // design's 12 points.
    EXPECT_DOUBLE_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 10);
    choose(u("客户全称"));
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(LaserVerticalCentre);
    EXPECT_EQ(rows().markedType(), DotHorizontalLeft);
    EXPECT_EQ(shown("Com_Printer"), DotHorizontalLeft);
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(LaserVerticalCentre);
    EXPECT_EQ(rows().markedType(), LaserVerticalCentre);
    EXPECT_EQ(tp.count(u("gf_proxy"), u("状态 = '1'")), 1);
    EXPECT_DOUBLE_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    // The adjuster shows the new row's values, and after a restore the restored ones: an edit can never
    // write a stale value back.
    EXPECT_EQ(shown("Txt_Left"), u("56.4"));
    type("Txt_Left", u("50"));
    EXPECT_DOUBLE_EQ(number(u("客户全称与左"), LaserVerticalCentre), 50);
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Hui");
    EXPECT_EQ(shown("Txt_Left"), u("56.4"));
    EXPECT_DOUBLE_EQ(number(u("客户全称与左"), LaserVerticalCentre), 56.4);

    for (const QString& type : {DotHorizontalLeft, DotVerticalLeft, LaserVerticalRight})
        expectRestoreWrites(kDefaults, type);
    // The rows of the other types keep their values.
    EXPECT_DOUBLE_EQ(number(u("年与左"), LaserVerticalLeft), 86.4);
}

// Every item shows its own columns, and only the capitals show the size and count rows.
TEST_F(FeeTest, EveryAdjusterItemEditsItsOwnColumns) {
    expectEveryItemShowsItsColumns(kDefaults, 21, u("人民币大写"));
}

TEST_F(FeeTest, PositionEditsRoundTripThroughTheSpinners) {
    open();
    choose(u("月"));
    type("Txt_up", u("20"));
    EXPECT_DOUBLE_EQ(number(u("日期与上")), 20);
    choose(u("年"));
    EXPECT_EQ(shown("Txt_up"), u("20"));

    choose(u("单价3"));
    type("Txt_Left", u("12.3"));
    type("Txt_Left", u("12.36"));
    EXPECT_EQ(shown("Txt_Left"), u("12.4"));
    EXPECT_DOUBLE_EQ(number(u("单价3与左")), 12.4);
    type("Txt_Left", u("12.3"));
    type("Txt_Left", u("12.34")); // the spinner stays at 123
    EXPECT_DOUBLE_EQ(number(u("单价3与左")), 12.34);
    type("Txt_Left", u("12.25")); // a half goes to the even neighbour
    EXPECT_EQ(shown("Txt_Left"), u("12.2"));
    EXPECT_DOUBLE_EQ(number(u("单价3与左")), 12.2);
    type("Txt_Left", u("400.01"));
    EXPECT_EQ(msgs.last(), u("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_DOUBLE_EQ(number(u("单价3与左")), 12.2);

    choose(u("人民币大写"));
    type("Txt_Between", u("14"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写字体大小")), 14);
    EXPECT_DOUBLE_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    type("Txt_Zs", u("2.5"));
    EXPECT_EQ(shown("Txt_Zs"), u("2"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写每行字数")), 2);
    type("Txt_Zs", u("-1"));
    EXPECT_EQ(msgs.last(), u("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), u("-1"));
    EXPECT_DOUBLE_EQ(number(u("人民币大写每行字数")), 2);
}

class FeePrint : public FeeTest {
  protected:
    void fill() {
        type("txt_Year", u("2024"));
        type("txt_Month", u("03"));
        type("txt_Day", u("05"));
        type("Cmb_RemitterFullName", u("戊方单位"));
        type("Cmb_RemitterAccount", u("44050101"));
        const char* rows[][3] = {
            {"电汇", "2.5", "3"}, {"汇票", "10", "2"}, {"本票", "1.5", "4"}, {"支票", "0.5", "9"}};
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            type(u("Txt_type") + n, u(rows[i][0]));
            type(u("Txt_price") + n, u(rows[i][1]));
            type(u("Txt_num") + n, u(rows[i][2]));
        }
        type("Txt_backup", u("三月手续费"));
    }
    // The filled voucher on the row of `type`: every text at its columns plus the overall offset, the
    // capitals split after three characters, the second line 0.4 × their size below the first on paper.
    QList<ExpectedText> page(const QString& type, bool date) {
        const auto v = [&](const QString& c) { return number(c, type); };
        const double ox = v(u("整体与左")), oy = v(u("整体与上"));
        const auto at = [&](const QString& text, const QString& prefix, double dy = 0, double size = 10,
                            int weight = 0) {
            return ExpectedText{text, ox + v(prefix + u("与左")), oy + v(prefix + u("与上")) + dy, size,
                                weight};
        };
        const auto datePart = [&](const char* text, const char* part) {
            return ExpectedText{u(text), ox + v(u(part) + u("与左")), oy + v(u("日期与上")), 10, 0};
        };
        QList<ExpectedText> e;
        if (date)
            e << datePart("2024", "年") << datePart("03", "月") << datePart("05", "日");
        e << at(u("戊方单位"), u("客户全称")) << at(u("44050101"), u("帐号"));
        const char* kinds[] = {"电汇", "汇票", "本票", "支票"};
        const char* counts[] = {"3", "2", "4", "9"};
        const char* prices[] = {"2.5", "10", "1.5", "0.5"};
        for (int i = 0; i < 4; ++i)
            e << at(u(kinds[i]), u("凭证种类") + QString::number(i + 1));
        for (int i = 0; i < 4; ++i)
            e << at(u(counts[i]), u("笔数") + QString::number(i + 1));
        for (int i = 0; i < 4; ++i)
            e << at(u(prices[i]), u("单价") + QString::number(i + 1));
        const double size = v(u("人民币大写字体大小"));
        e << at(u("叁拾捌"), u("人民币大写"), 0, size, 700)
          << at(u("元整"), u("人民币大写"), (isTurned(type) ? -0.4 : 0.4) * size, size, 700)
          << at(u("三月手续费"), u("备注"));
        return e;
    }
};

TEST_F(FeePrint, EveryItemAtItsPlaceUprightAndTurned) {
    for (const QString& type : {DotHorizontalLeft, LaserVerticalLeft, DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        setColumn(u("整体与左"), 2, type);
        setColumn(u("整体与上"), -1.5, type);
        setColumn(u("人民币大写每行字数"), 3, type);
        open();
        fill();
        EXPECT_EQ(shown("Txt_Money"), u("38"));
        msgs.clear();
        click("Img_Print");
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        expectPage(printer, page(type, true), isTurned(type));
        // The total in figures never prints; no question, nothing stored.
        EXPECT_FALSE(printer.find(u("38")));
        EXPECT_TRUE(msgs.shown.isEmpty());

        tick("Chk_Date")->click();
        click("Img_Print");
        expectPage(printer, page(type, false), isTurned(type));
    }
}

TEST_F(FeePrint, WorkedNumbersAt600Dpi) {
    printer.dpiX = printer.dpiY = 600;
    for (const QString& kind : {DotHorizontalLeft, DotVerticalLeft}) {
        SCOPED_TRACE(kind.toStdString());
        rows().markOnly(kind);
        open();
        type("Txt_price1", u("123456789.12"));
        type("Txt_num1", u("1"));
        const QString capitals = u("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分");
        ASSERT_EQ(shown("Lbl_Money"), capitals);
        click("Img_Print");
        const auto* year = printer.find(QString::number(QDate::currentDate().year()));
        ASSERT_TRUE(year);
        EXPECT_EQ(year->x, 1728);
        EXPECT_EQ(year->y, 360);
        EXPECT_EQ(year->font.height, -83); // 10 points
        const auto* first = printer.find(capitals.left(16));
        const auto* second = printer.find(capitals.mid(16));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->x, 2208);
        EXPECT_EQ(first->y, 1764);
        EXPECT_EQ(second->x, 2208);
        EXPECT_EQ(second->y, kind == DotHorizontalLeft ? 1860 : 1668);
        EXPECT_EQ(first->font.height, -100); // 12 points
        EXPECT_EQ(first->font.weight, 700);
    }
}

// A digit past what the form's total can hold, typed, pasted or committed into a price or a count, is
// refused at its key, as the amount's cells refuse one, and leaves no trace: one that makes the total more
// than the form holds (told with the total and the row), and one past the whole digits of the largest
// total. The box keeps the
// number it held, the total and its capitals stay the rows' total, the keyboard stays in the box, and 打印
// prints what they show.
TEST_F(FeePrint, ADigitPastWhatTheTotalCanHoldIsRefusedAtItsKey) {
    FakeInputMethod ime;
    const struct {
        const char* box;
        const char* typed; // typed over its number first: taken
        const char* total; // the total it makes
        const char* message;
    } cases[] = {
        {"Txt_price2", "60000000", "120000018",
         "合计金额 1200000018 超出本凭证可填写的位数，最大为 999999999.99，请重输第2行单价！"}, // × 2
        {"Txt_num4", "900000000", "450000033.5", "第4行笔数超出本凭证可填写的位数，请重输！"},
    };
    for (const char* way : {"typed", "pasted", "committed"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way) + " into " + c.box);
            open();
            w->show();
            QApplication::setActiveWindow(w.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            fill();
            auto* box = find<QPlainTextEdit>(c.box);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            typeKeys(box, u(c.typed));
            ASSERT_EQ(shown(c.box), u(c.typed));
            ASSERT_EQ(shown("Txt_Money"), u(c.total));
            const QString capitals = shown("Lbl_Money");
            msgs.clear();
            if (way == std::string("typed"))
                typeKeys(box, u("0"));
            else if (way == std::string("pasted")) {
                QGuiApplication::clipboard()->setText(u("0"));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else
                ime.choose(u("0"));
            afterEvents();
            EXPECT_EQ(msgs.texts(), QStringList{u(c.message)});
            EXPECT_EQ(w->focusWidget(), box);
            EXPECT_EQ(shown(c.box), u(c.typed));
            EXPECT_EQ(shown("Txt_Money"), u(c.total));
            EXPECT_EQ(shown("Lbl_Money"), capitals);
            msgs.clear();
            click("Img_Print");
            ASSERT_EQ(printer.jobs.size(), 1);
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
            EXPECT_TRUE(printer.find(capitals.left(16)));
            EXPECT_TRUE(printer.find(u(c.typed)));
            printer.jobs.clear();
        }
}

// A total made too large by a rubbing out (the sign of a fee taken off) stays refused on the box rubbed,
// and the keys that mend it elsewhere are taken: a count typed in a row still without a price changes
// nothing, and a fee taken off in that row brings the total back within what the form holds. A key that
// would make the total larger still is refused at once, in the total's words naming its own row.
TEST_F(FeePrint, ATotalTooLargeAfterARubbingOutTakesTheKeysThatMendIt) {
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const auto typeInto = [&](const char* name, const char* text) {
        auto* box = find<QPlainTextEdit>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeKeys(box, u(text));
        afterEvents();
    };
    for (const auto& [name, text] :
         {std::pair{"Txt_price1", "999999999"}, {"Txt_num1", "1"}, {"Txt_price2", "5"}, {"Txt_num2", "-1"}})
        typeInto(name, text);
    ASSERT_EQ(shown("Txt_Money"), u("999999994"));
    auto* rubbed = find<QPlainTextEdit>("Txt_num2");
    rubbed->setFocus();
    QTest::keyClick(rubbed, Qt::Key_Home);
    QTest::keyClick(rubbed, Qt::Key_Delete);
    afterEvents();
    const QString tooLarge =
        u("合计金额 1000000004 超出本凭证可填写的位数，最大为 999999999.99，请重输第2行笔数！");
    ASSERT_EQ(msgs.texts(), QStringList{tooLarge});
    ASSERT_EQ(shown("Txt_Money"), QString());

    msgs.clear();
    typeInto("Txt_num3", "1");
    EXPECT_EQ(shown("Txt_num3"), u("1"));
    typeInto("Txt_price3", "7");
    EXPECT_EQ(
        msgs.texts(),
        QStringList{u("合计金额 1000000011 超出本凭证可填写的位数，最大为 999999999.99，请重输第3行单价！")});
    EXPECT_EQ(shown("Txt_price3"), QString());
    msgs.clear();
    typeInto("Txt_price3", "-10");
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(shown("Txt_price3"), u("-10"));
    EXPECT_EQ(shown("Txt_Money"), u("999999994"));
    EXPECT_EQ(ui::stateOf(rubbed), QValidator::Acceptable);
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.find(u("-10")));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// A fee taken off is typed as she types any price, a key at a time, the sign first (no beep, nothing
// dropped), or pasted whole: the rows make the total and the page prints its capitals beside the price
// as typed. A price that takes the total below nothing is refused in the amount's words, never as no
// number: typed, it stays as she typed it and the total and its capitals show nothing for it (the box held
// "-2", the digit before her last, and the total 9.5 that "-2" made, which printed); pasted, the box keeps
// the price it held.
TEST_F(FeePrint, APriceTakenOffIsTakenTypedOrPasted) {
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "pasted" : "typed");
        open();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        const char* rows[][2] = {{"Txt_price1", "5"},
                                 {"Txt_num1", "2"},
                                 {"Txt_price2", "0.5"},
                                 {"Txt_num2", "3"},
                                 {"Txt_num3", "1"}};
        for (const auto& [name, text] : rows) {
            find<QWidget>(name)->setFocus();
            typeKeys(find<QWidget>(name), u(text));
        }
        ASSERT_EQ(shown("Txt_Money"), u("11.5"));
        auto* price = find<QPlainTextEdit>("Txt_price3");
        price->setFocus();
        msgs.clear();
        if (pasted)
            pasteOver(price, u("-4"));
        else
            typeKeys(price, u("-4"));
        EXPECT_EQ(msgs.beeps, 0);
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        EXPECT_EQ(shown("Txt_price3"), u("-4"));
        EXPECT_EQ(shown("Txt_Money"), u("7.5"));
        EXPECT_EQ(shown("Lbl_Money"), u("柒元伍角整"));
        click("Img_Print");
        ASSERT_EQ(printer.jobs.size(), 1);
        EXPECT_TRUE(printer.find(u("柒元伍角整")));
        EXPECT_TRUE(printer.find(u("-4")));
        printer.jobs.clear();

        // -20 makes -8.5: the amount says why.
        msgs.clear();
        if (pasted) {
            pasteOver(price, u("-20"));
        } else {
            emptyByKeys(price);
            typeAtPace(u("-20"));
            afterEvents();
        }
        EXPECT_EQ(msgs.texts(), QStringList{u("合计金额 -8.5 不能是负数，请重输第3行单价！")});
        EXPECT_EQ(w->focusWidget(), price);
        EXPECT_EQ(shown("Txt_price3"), pasted ? u("-4") : u("-20"));
        EXPECT_EQ(shown("Txt_Money"), pasted ? u("7.5") : QString());
        EXPECT_EQ(shown("Lbl_Money"), pasted ? u("柒元伍角整") : QString());
        if (!pasted) {
            EXPECT_EQ(price->textCursor().selectedText(), u("-20"));
            msgs.clear();
            click("Img_Print");
            EXPECT_TRUE(printer.jobs.isEmpty());
            EXPECT_EQ(msgs.texts(), QStringList{u("合计金额 -8.5 不能是负数，请重输第3行单价！")});
            // A price that makes a total the form takes: the total and capitals come back.
            typeAtPace(u("-2"));
            afterEvents();
            EXPECT_EQ(shown("Txt_price3"), u("-2"));
            EXPECT_EQ(shown("Txt_Money"), u("9.5"));
            EXPECT_EQ(shown("Lbl_Money"), u("玖元伍角整"));
        }
    }
}

TEST_F(FeePrint, ARefusedTotalOrAFailureMidwayPrintsNothing) {
    open();
    fill();
    type("Txt_Money", u("12.345"));
    msgs.clear();
    click("Img_Print");
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_TRUE(printer.jobs.isEmpty());

    type("Txt_Money", u("38"));
    printer.failAtText = 4;
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
}
