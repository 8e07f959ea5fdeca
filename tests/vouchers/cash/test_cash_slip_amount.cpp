// The typed amount of the two cash slips that write it in capitals from the typed text and show it in
// the amount control: the industrial and commercial bank's deposit slip and 阜新银行's payment slip.
#include "tests/vouchers/cash/CashFixture.h"

#include <QTest>

template <class Window> class CashSlipAmount;
template <> class CashSlipAmount<Frmgs_cash_store> : public GsCashTest {};
template <> class CashSlipAmount<Frm_PXCash> : public PxCashTest {};
using CashSlips = ::testing::Types<Frmgs_cash_store, Frm_PXCash>;
TYPED_TEST_SUITE(CashSlipAmount, CashSlips);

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

TYPED_TEST(CashSlipAmount, CapitalsRefusalsAndLimits) {
    this->open();
    QLineEdit* money = this->box("Txt_Money");
    for (const TypedCapitals& r : kTypedCapitals) {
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
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(money->text(), QStringLiteral("12.345"));
    EXPECT_TRUE(this->shown("Lbl_Money").isEmpty());
    money->setText(QStringLiteral("5"));
    money->setText(QStringLiteral("12a"));
    EXPECT_EQ(msgs.last(), QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_TRUE(money->text().isEmpty());
    EXPECT_TRUE(this->shown("Lbl_Money").isEmpty()); // what prints is what the boxes show
    EXPECT_EQ(this->amountValue(), 0);

    // Nine digits, or eleven characters with a point.
    money->setText(QStringLiteral("123456789"));
    money->setFocus();
    money->setCursorPosition(9);
    QTest::keyClick(money, Qt::Key_0);
    EXPECT_EQ(money->text(), QStringLiteral("123456789"));
    money->setText(QStringLiteral("12345678.1"));
    money->setCursorPosition(10);
    QTest::keyClick(money, Qt::Key_2);
    QTest::keyClick(money, Qt::Key_3);
    EXPECT_EQ(money->text(), QStringLiteral("12345678.12"));
}
