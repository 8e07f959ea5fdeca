/*
 * Opens the cash deposit slip window on a test database and checks its opening state, the notice
 * given when no row is in use, and how a picked or typed depositor reaches the slip. Each test
 * writes its payee, purpose or gsCash rows before open(), because the lists and the enabled
 * controls are checked on the window as it opened. Messages are collected in msgs, so a test can
 * also demand that none appeared.
 */
#include "tests/vouchers/cash/CashFixture.h"

#include <QDate>
#include <QLabel>

class GsCashWindow : public GsCashTest {};

TEST_F(GsCashWindow, OpensWithTodayTheBankTheListsAndTheRowInUse) {
    // 甲 is stored twice, one name is null and one is empty. The list must still come out as a
    // single 甲, so repeated names collapse and blank ones are dropped.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲', '1'), ('甲', '2'), "
                           "(null, '3'), ('', '4')"));
    tp.exec(QStringLiteral("insert into purpose (用途) values ('营业款'), (''), ('备用金')"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金存款凭条"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_Year"), QString::number(today.year()));
    EXPECT_EQ(shown("Txt_Month"), today.toString(QStringLiteral("MM")));
    EXPECT_EQ(shown("Txt_day"), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(shown("Lbl_bank"), kICBC);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList()); // none until a name is chosen
    EXPECT_EQ(entries(combo("Cmb_Purpose")),
              (QStringList{QStringLiteral("营业款"), QStringLiteral("备用金")}));
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(GsCashWindow, WithoutARowInUseItSaysSoAndKeepsTheRowOperationsOff) {
    // The update has no condition, so no row of either bank is left marked as in use.
    tp.exec(QStringLiteral("update gsCash set 状态 = '0'"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过单据"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(n)->isEnabled()) << n;
    // Cmd_Taker does not depend on a row in use, so it has to stay enabled here.
    EXPECT_TRUE(find<QWidget>("Cmd_Taker")->isEnabled());
}

TEST_F(GsCashWindow, TheDepositorIsLookedUpByNameAndAccount) {
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲', null, 'X'), ('甲', '123', 'Y'), ('乙', '9', null)"));
    tp.exec(QStringLiteral("insert into purpose (用途) values ('营业款')"));
    open();
    // A hand-typed bank stands in the box first, so the Y expected further down can only have come
    // from the lookup.
    type("Txt_RemitterBank", QStringLiteral("手填"));
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("甲"));
    EXPECT_TRUE(shown("Lbl_RemitterAccount").isEmpty()); // the first row's account is null
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList{QStringLiteral("123")});
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("123"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("123"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("Y"));
    // Picking the same account again must leave the list at one entry and not add a second 123.
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("123"));
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList{QStringLiteral("123")});

    // A null bank empties the box; typing a name only copies it.
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("乙"));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("9"));
    EXPECT_TRUE(shown("Txt_RemitterBank").isEmpty());
    type("Txt_RemitterBank", QStringLiteral("手填"));
    type("Cmb_RemitterFullName", QStringLiteral("丙"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("丙"));
    // The list still holds the account of 乙, because typing 丙 starts no lookup.
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")), QStringList{QStringLiteral("9")});
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("手填"));

    // The source of funds, typed or picked, lands on the slip.
    type("Cmb_Purpose", QStringLiteral("货"));
    EXPECT_EQ(shown("Lbl_Purpose"), QStringLiteral("货"));
    combo("Cmb_Purpose")->pick(QStringLiteral("营业款"));
    EXPECT_EQ(shown("Lbl_Purpose"), QStringLiteral("营业款"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}
