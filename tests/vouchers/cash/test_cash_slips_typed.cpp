// What the industrial and commercial bank's deposit slip and 阜新银行's payment slip do alike: the typed
// amount written in capitals from the typed text and shown in the amount control, and the party saved
// into payee with its name and account trimmed and without its bank.
#include "tests/support/TestSupport.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QTest>
#include <cmath>

// The party a slip saves: its button, the message for an empty name, its two lists and its boxes.
struct SavedParty {
    const char *button, *emptyMessage, *names, *accounts, *nameBox, *bankBox;
};

template <class Window> class CashSlip;
template <> class CashSlip<Frmgs_cash_store> : public GsCashTest {
  protected:
    static constexpr int wholeCells = 9; // 亿 down to 元
    static constexpr SavedParty party{
        "Cmd_Taker",           "存款人全称不能为空，请重输！", "Cmb_RemitterFullName",
        "Cmb_RemitterAccount", "Txt_RemitterFullName",         "Txt_RemitterBank"};
};
template <> class CashSlip<Frm_PXCash> : public PxCashTest {
  protected:
    static constexpr int wholeCells = 8; // 千万 down to 元
    static constexpr SavedParty party{"Cmd_Payee",         "收款人全称不能为空，请重输！",
                                      "Cmb_PayeeFullName", "Cmb_PayeeAccount",
                                      "Txt_PayeeFullName", "Txt_PayeeBank"};
};
using CashSlips = ::testing::Types<Frmgs_cash_store, Frm_PXCash>;
TYPED_TEST_SUITE(CashSlip, CashSlips);

namespace {
// Typed text, capitals, the amount control's value. The written-amount rules mend three texts: 0 is
// 零元整, a 亿 without 万 has none, and a 角 takes no 零分; a point at the end changes nothing.
struct TypedCapitals {
    const char* typed;
    const char* capitals;
    double value;
};
const TypedCapitals kTypedCapitals[] = {
    {"105", "壹佰零伍元整", 105},
    {"10005", "壹万零伍元整", 10005},
    {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整", 123456789},
    {"100000000", "壹亿元整", 100000000},
    {"10.25", "壹拾元零贰角伍分", 10.25},
    {"12.05", "壹拾贰元零伍分", 12.05},
    {"12.5", "壹拾贰元伍角整", 12.5},
    {"12.50", "壹拾贰元伍角整", 12.5},
    {"12.0", "壹拾贰元整", 12},
    {"12.00", "壹拾贰元整", 12},
    {"0.5", "零伍角整", 0.5},
    {"0.05", "零伍分", 0.05},
    {"0", "零元整", 0},
    {" 12 ", "壹拾贰元整", 12},
    {" 10.5", "壹拾元零伍角整", 10.5},
    {"1.", "壹元整", 1},
};
} // namespace

TYPED_TEST(CashSlip, AmountCapitalsRefusalsAndLimits) {
    this->open();
    QLineEdit* money = this->box("Txt_Money");
    const int cells = TestFixture::wholeCells;
    for (const TypedCapitals& r : kTypedCapitals) {
        if (r.value >= std::pow(10.0, cells))
            continue; // beyond the slip's cells: refused below
        money->setText(QString());
        money->setText(QString::fromUtf8(r.typed));
        EXPECT_EQ(this->shown("Lbl_Money"), QString::fromUtf8(r.capitals)) << r.typed;
        EXPECT_DOUBLE_EQ(this->amountValue(), r.value) << r.typed;
    }
    auto& msgs = this->msgs;
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();

    // Typed one character at a time.
    money->setText(QString());
    QStringList seen;
    for (const char* t : {"1", "12", "12.", "12.5"}) {
        money->setText(QString::fromUtf8(t));
        seen << this->shown("Lbl_Money");
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("壹元整"), QStringLiteral("壹拾贰元整"),
                                 QStringLiteral("壹拾贰元整"), QStringLiteral("壹拾贰元伍角整")}));

    // Three decimals stay for correcting without capitals; a text that is no number is emptied.
    money->setText(QStringLiteral("12.345"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(money->text(), QStringLiteral("12.345"));
    EXPECT_TRUE(this->shown("Lbl_Money").isEmpty());
    money->setText(QStringLiteral("5"));
    money->setText(QStringLiteral("12a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_TRUE(money->text().isEmpty());
    EXPECT_TRUE(this->shown("Lbl_Money").isEmpty()); // what prints is what the boxes show
    EXPECT_EQ(this->amountValue(), 0);

    // As many digits as the slip has cells and two decimals, typed; one digit more is refused at its
    // key, naming the largest amount the slip takes.
    const QString largest = QString(cells, u'9') + QStringLiteral(".99");
    money->clear();
    money->setFocus();
    msgs.clear();
    QTest::keyClicks(money, largest);
    EXPECT_FALSE(this->shown("Lbl_Money").isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());
    QTest::keyClicks(money, QStringLiteral("9")); // a third decimal is told, and nothing of it shows
    afterEvents();
    EXPECT_EQ(money->text(), largest + QStringLiteral("9"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入金额应只有两位小数，请重输!")});
    EXPECT_TRUE(this->shown("Lbl_Money").isEmpty());
    msgs.clear();
    money->clear();
    QTest::keyClicks(money, QString(cells, u'1'));
    const QString capitals = this->shown("Lbl_Money");
    ASSERT_FALSE(capitals.isEmpty());
    QTest::keyClicks(money, QStringLiteral("1"));
    afterEvents();
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("金额超出本凭证可填写的位数，最大为 %1，请重输！").arg(largest)});
    // The digit past the cells leaves no trace: those the cells take stay, with their capitals.
    EXPECT_EQ(money->text(), QString(cells, u'1'));
    EXPECT_EQ(this->shown("Lbl_Money"), capitals);
}

TYPED_TEST(CashSlip, SavesThePartyTrimmedWithItsAccountAndWithoutABank) {
    const SavedParty& p = TestFixture::party;
    this->tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲', '1')"));
    this->open();
    auto& msgs = this->msgs;
    this->click(p.button);
    EXPECT_EQ(msgs.last(), QString::fromUtf8(p.emptyMessage));
    this->type(p.names, QStringLiteral("甲"));
    this->click(p.button);
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    EXPECT_EQ(this->tp.count(QStringLiteral("payee")), 1);

    this->type(p.names, QStringLiteral(" 丙公司 "));
    this->type(p.accounts, QStringLiteral(" 9988 "));
    this->type(p.bankBox, QStringLiteral("城南支行"));
    this->click(p.button);
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_EQ(this->tp.count(
                  QStringLiteral("payee"),
                  QStringLiteral("收款人全称 = '丙公司' and 收款人帐号 = '9988' and 收款人开户银行 is null "
                                 "and 收款人简称 = '' and 地址 = '' and 身份证 = '' and 备注 = '' "
                                 "and 省 is null and 市 is null")),
              1);
    EXPECT_EQ(entries(this->combo(p.names)).last(), QStringLiteral("丙公司"));
    EXPECT_EQ(entries(this->combo(p.accounts)).last(), QStringLiteral("9988"));
    EXPECT_EQ(this->shown(p.nameBox), QStringLiteral(" 丙公司 ")); // the slip keeps what was typed
    // The duplicate test compares the stored text: the blanks make no new party.
    this->type(p.names, QStringLiteral("丙公司"));
    this->click(p.button);
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
}
