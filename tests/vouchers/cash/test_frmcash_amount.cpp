/*
 * Checks how the cash window turns the text of Txt_Money into a number, into capitals on Lbl_Money
 * and into a currency symbol, and how it refuses bad input. Most edits go in through setText, and
 * the results are read straight from the widgets; the last test presses real keys. The ChK_RMB
 * tick chooses between yuan and dollars, and dollars put 美元 before the same capitals. Refusals are
 * checked after afterEvents(), so that work queued by the edit has run.
 */
#include "tests/support/TestSupport.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QTest>

class CashAmount : public CashTest {};

TEST_F(CashAmount, CapitalsInYuanAndInDollars) {
    open();
    struct Row {
        const char* typed;
        const char* capitals;
        double value;
    };
    // Digits are read in groups of four from the right. 100010001 is 1, 0001 and 0001: both lower
    // groups begin with zeros, so each is led by one 零, giving 壹亿零壹万零壹元整. In 100000000 the two
    // lower groups are empty and leave neither 万 nor 零 behind.
    const Row rows[] = {
        {"105", "壹佰零伍元整", 105},
        {"10005", "壹万零伍元整", 10005},
        {"100010001", "壹亿零壹万零壹元整", 100010001},
        {"100100", "壹拾万零壹佰元整", 100100},
        {"1010", "壹仟零壹拾元整", 1010},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整", 123456789},
        {"10.25", "壹拾元零贰角伍分", 10.25},
        {"12.01", "壹拾贰元零壹分", 12.01},
        {"10.05", "壹拾元零伍分", 10.05},
        {"99999999.99", "玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", 99999999.99},
        {"0.05", "零伍分", 0.05},
        {"0.25", "零贰角伍分", 0.25},
        {"10.5", "壹拾元零伍角整", 10.5},
        {"12.5", "壹拾贰元伍角整", 12.5},
        {"0.5", "零伍角整", 0.5},
        {" 1.5", "壹元伍角整", 1.5},
        // The written-amount rules: zero is 零元整, no 万 for an empty group, zero decimals end in 元整,
        // no 零分 after a 角, and a point with nothing after it changes nothing.
        {"0", "零元整", 0},
        {"0.00", "零元整", 0},
        {"0.0", "零元整", 0},
        {"100000000", "壹亿元整", 100000000},
        {"100001000", "壹亿零壹仟元整", 100001000},
        {"12.00", "壹拾贰元整", 12},
        {"12.10", "壹拾贰元壹角整", 12.1},
        {"12.", "壹拾贰元整", 12},
    };
    QLineEdit* money = box("Txt_Money");
    for (bool yuan : {true, false}) {
        tick("ChK_RMB")->setSet(yuan);
        EXPECT_EQ(symbol(), yuan ? QStringLiteral("￥") : QStringLiteral("$"));
        for (const Row& r : rows) {
            // Emptying the box clears the capitals, so a row that failed to update would show an
            // empty label and not the result of the row before.
            money->setText(QString());
            money->setText(QString::fromUtf8(r.typed));
            const QString capitals = QString::fromUtf8(r.capitals);
            EXPECT_EQ(shown("Lbl_Money"), yuan ? capitals : QStringLiteral("美元") + capitals) << r.typed;
            // Compared with a tolerance of a few units in the last place, since values such as
            // 10.05 have no exact binary form.
            EXPECT_DOUBLE_EQ(amountValue(), r.value) << r.typed;
        }
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CashAmount, TheTickSwitchesSymbolAndPrefix) {
    open();
    EXPECT_EQ(symbol(), QStringLiteral("￥")); // the tick is set from the start
    type("Txt_Money", QStringLiteral("105"));
    tick("ChK_RMB")->click();
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("美元壹佰零伍元整"));
    EXPECT_EQ(symbol(), QStringLiteral("$"));
    tick("ChK_RMB")->click();
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹佰零伍元整"));
    EXPECT_EQ(symbol(), QStringLiteral("￥"));
    // With an empty box only the symbol changes.
    type("Txt_Money", QString());
    tick("ChK_RMB")->click();
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    EXPECT_EQ(symbol(), QStringLiteral("$"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CashAmount, RefusedOrEmptiedAmountsLeaveNothingBehindInEitherCurrency) {
    open();
    QLineEdit* money = box("Txt_Money");
    for (bool yuan : {true, false}) {
        SCOPED_TRACE(yuan ? "yuan" : "dollars");
        tick("ChK_RMB")->setSet(yuan);
        for (const auto& [refused, message] :
             {std::pair{"5a", "金额应是数据，请重输！"}, std::pair{"-5", "金额应是数据，请重输！"},
              std::pair{"1000000000", "金额超出本凭证可填写的位数，最大为 999999999.99，请重输！"}}) {
            // A good amount goes in first, so there are capitals and a value that the refusal has
            // to remove.
            money->setText(QStringLiteral("5"));
            msgs.clear();
            money->setText(QString::fromUtf8(refused));
            afterEvents();
            // Exactly one message: the refusal also empties the box, and that second change must
            // not raise another one.
            ASSERT_EQ(msgs.shown.size(), 1) << refused;
            EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(message));
            EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
            EXPECT_TRUE(money->text().isEmpty()) << refused;
            EXPECT_TRUE(shown("Lbl_Money").isEmpty()) << refused;
            EXPECT_EQ(amountValue(), 0) << refused;
        }
        // More than two decimals: the text stays for correcting, no capitals and no lone 美元.
        money->setText(QStringLiteral("5"));
        msgs.clear();
        money->setText(QStringLiteral("1.234"));
        afterEvents();
        EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
        EXPECT_EQ(money->text(), QStringLiteral("1.234"));
        EXPECT_TRUE(shown("Lbl_Money").isEmpty());
        tick("ChK_RMB")->click(); // switching the currency adds no prefix to nothing
        EXPECT_TRUE(shown("Lbl_Money").isEmpty());
        // The second click brings back the currency of this round for the checks that follow.
        tick("ChK_RMB")->click();
        money->setText(QStringLiteral("5"));
        money->setText(QString());
        EXPECT_TRUE(shown("Lbl_Money").isEmpty());
        EXPECT_EQ(amountValue(), 0);
    }
}

TEST_F(CashAmount, NineDigitsAndTwoDecimals) {
    open();
    QLineEdit* money = box("Txt_Money");
    money->setText(QStringLiteral("123456789"));
    money->setFocus();
    money->setCursorPosition(9);
    // Keys are pressed here because a validator on the box could refuse a key but would not hold
    // back setText. The full amount takes 12 characters, so a length limit of 12 would swallow the
    // thirteenth key below in silence.
    for (Qt::Key k : {Qt::Key_Period, Qt::Key_9, Qt::Key_9})
        QTest::keyClick(money, k);
    EXPECT_EQ(money->text(), QStringLiteral("123456789.99"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    // A third decimal is told at its key, never dropped without a word.
    QTest::keyClick(money, Qt::Key_9);
    afterEvents();
    EXPECT_EQ(money->text(), QStringLiteral("123456789.999"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入金额应只有两位小数，请重输!")});
}
