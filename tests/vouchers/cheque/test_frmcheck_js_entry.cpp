#include "PaymentFixture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QTest>

TEST_F(PaymentTest, OpensOnTheMarkedRowWithTodayItsListsAndThePreviewFonts) {
    tp.exec(u("INSERT INTO purpose (用途) VALUES ('货款'), (''), (NULL), ('差旅费')"));
    setColumn(u("付款行名称字体大小"), 13);
    setColumn(u("支票密码字体大小"), 11);
    open();
    EXPECT_EQ(w->windowTitle(), u("实时通付款凭证"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(text("Com_Printer"), u("针式打印机_横向靠左进纸"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text("Txt_Year"), today.toString(u("yyyy")));
    EXPECT_EQ(text("Txt_Month"), today.toString(u("MM")));
    EXPECT_EQ(text("Txt_Day"), today.toString(u("dd")));
    EXPECT_FALSE(text("Lbl_Year").isEmpty());
    EXPECT_EQ(entries(combo("Cmb_Purpose")), (QStringList{u("货款"), u("差旅费")}));

    // Each preview box takes the size its item prints with.
    const struct {
        const char* box;
        double size;
    } fonts[] = {{"Txt_Payee", 9},     {"Lbl_Money", 12},    {"Lbl_Payee", 10}, {"Lbl_BankName", 10},
                 {"Lbl_Remitter", 10}, {"Txt_BankName", 13}, {"Txt_Psd", 11}};
    for (const auto& f : fonts)
        EXPECT_EQ(find<QWidget>(f.box)->font().pointSizeF(), f.size) << f.box;

    // The counterfoil is printed, so its mark is hidden; the switches start as the form has them.
    EXPECT_FALSE(find<QWidget>("Lbl_Counterfoil")->isVisibleTo(w.get()));
    for (const char* set :
         {"ChK_Counterfoil", "ChK_CounterfoilDate", "Chk_Date", "Chk_CapticalMoney", "Chk_LowerMoney"})
        EXPECT_TRUE(tick(set)->isSet()) << set;
    for (const char* clear : {"Check_usd", "Check_FK", "Check1", "Check5", "Check6", "Check10"})
        EXPECT_FALSE(tick(clear)->isSet()) << clear;
    EXPECT_EQ(text("Check10"), u("银行本票申请功能"));
    tick("ChK_Counterfoil")->click();
    EXPECT_TRUE(find<QWidget>("Lbl_Counterfoil")->isVisibleTo(w.get()));
    tick("ChK_Counterfoil")->click();
    EXPECT_FALSE(find<QWidget>("Lbl_Counterfoil")->isVisibleTo(w.get()));
}

TEST_F(PaymentTest, WithoutAMarkedRowTheWindowSaysSoAndKeepsTheLayoutOperationsOff) {
    rows().markOnly(u("无此类型"));
    open();
    EXPECT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.last(), u("上次没有使用支票"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(text("Com_Printer"), u("针式打印机_横向靠左进纸"));
    EXPECT_FALSE(find<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    // Entry still works.
    box("Txt_Money")->setText(u("12"));
    EXPECT_EQ(text("Lbl_Money"), u("壹拾贰元整"));
}

// The amounts of the capitals table: the value's capitals and the counterfoil figures.
TEST_F(PaymentTest, AmountInCapitalsAndCounterfoilFigures) {
    struct Case {
        const char* typed;
        bool usd, closed;
        const char* capitals;
        const char* figures;
    };
    const Case cases[] = {
        {"105", false, false, "壹佰零伍元整", "￥105.00"},
        {"10005", false, false, "壹万零伍元整", "￥10005.00"},
        // A 亿 amount with an empty ten-thousands group has no stray 万.
        {"100000000", false, false, "壹亿元整", "￥100000000.00"},
        {"10.25", false, false, "壹拾元零贰角伍分", "￥10.25"},
        {"12", false, false, "壹拾贰元整", "￥12.00"},
        {"12.00", false, false, "壹拾贰元整", "￥12.00"},
        {"0.05", false, false, "零伍分", "￥0.05"},
        {"10.5", false, false, "壹拾元零伍角整", "￥10.50"},
        {"10.50", false, false, "壹拾元零伍角整", "￥10.50"},
        {"1000001", false, false, "壹佰万零壹元整", "￥1000001.00"},
        {"0.5", false, false, "零伍角整", "￥0.50"},
        {"0.25", false, false, "零贰角伍分", "￥0.25"},
        {"1.1", false, false, "壹元壹角整", "￥1.10"},
        {"20.05", false, false, "贰拾元零伍分", "￥20.05"},
        {"100.1", false, false, "壹佰元零壹角整", "￥100.10"},
        {"10010", false, false, "壹万零壹拾元整", "￥10010.00"},
        {"1010101", false, false, "壹佰零壹万零壹佰零壹元整", "￥1010101.00"},
        {"1020000", false, false, "壹佰零贰万元整", "￥1020000.00"},
        {"100001000", false, false, "壹亿零壹仟元整", "￥100001000.00"},
        {"12345678.12", false, false, "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元壹角贰分", "￥12345678.12"},
        {"999999999", false, false, "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整", "￥999999999.00"},
        {"12", true, false, "美元壹拾贰元整", "$12.00"},
        {"10.5", true, false, "美元壹拾元零伍角整", "$10.50"},
        {"12", false, true, "", ""},
        // Nothing is written as 零元整.
        {"0", false, false, "零元整", "￥0.00"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tick("Check_usd")->setSet(c.usd);
        tick("Check_FK")->setSet(c.closed);
        box("Txt_Money")->setText(QString());
        box("Txt_Money")->setText(u(c.typed));
        EXPECT_EQ(text("Lbl_Money"), u(c.capitals));
        EXPECT_EQ(text("LblMoney"), u(c.figures));
        EXPECT_EQ(amountControl()->symbol(), c.usd ? u("$") : u("￥"));
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(PaymentTest, TheCurrencySwitchRebuildsTheAmountTextsAndRefusedAmountsClearThem) {
    open();
    tick("Check_usd")->click(); // no amount yet: only the sign changes
    EXPECT_EQ(amountControl()->symbol(), u("$"));
    EXPECT_EQ(text("Lbl_Money"), QString());
    tick("Check_usd")->click();
    box("Txt_Money")->setText(u("12.5"));
    tick("Check_usd")->click();
    EXPECT_EQ(text("LblMoney"), u("$12.50"));
    EXPECT_EQ(text("Lbl_Money"), u("美元壹拾贰元伍角整"));
    tick("Check_usd")->click();
    EXPECT_EQ(text("LblMoney"), u("￥12.50"));
    EXPECT_EQ(text("Lbl_Money"), u("壹拾贰元伍角整"));
    tick("Check_FK")->click();
    tick("Check_usd")->click();
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("LblMoney"), QString());
    tick("Check_FK")->click();
    tick("Check_usd")->click();

    // A refused amount clears what would otherwise print; its message carries the voucher's title.
    box("Txt_Money")->setText(u("12a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("金额应是数据，请重输!"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_EQ(text("Txt_Money"), QString());
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("LblMoney"), QString());
    box("Txt_Money")->setText(u("12.345"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Lbl_Money"), QString());
}

TEST_F(PaymentTest, DateBoxesKeepTheirCapitals) {
    open();
    box("Txt_Year")->setText(u("2013"));
    box("Txt_Month")->setText(u("03"));
    box("Txt_Day")->setText(u("05"));
    EXPECT_EQ(text("Lbl_Year"), u("贰零壹叁"));
    EXPECT_EQ(text("Lbl_Month"), u("零叁"));
    EXPECT_EQ(text("Lbl_Day"), u("零伍"));
    box("Txt_Day")->setText(u("20"));
    EXPECT_EQ(text("Lbl_Day"), u("零贰拾"));
    msgs.clear();
    box("Txt_Month")->setText(u("1a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入的月份必须是数据型数据，请重输!"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    EXPECT_EQ(text("Lbl_Month"), u("零叁"));
}

TEST_F(PaymentTest, PayerAndPayeeLookUpTheirAccountsAndBanks) {
    addPayee(u("甲公司"), u(""), u("空账户行"));
    addPayee(u("甲公司"), u("6227"), u("建行一支行"));
    addPayee(u("甲公司"), QVariant(), u("无账户行"));
    addPayee(u("乙公司"), u("8888"), u("工行二支行"));
    addPayee(u("乙公司"), u("8888"), u("工行三支行"));
    addPayee(QVariant(), u("1"), u("x"));
    addPayee(u(""), u("2"), u("y"));
    tp.exec(u("INSERT INTO purpose (用途) VALUES ('货款')"));
    open();

    // The payee: the first row's (empty) account, and the bank of the row with that account.
    combo("Cmb_Payee")->pick(u("甲公司"));
    EXPECT_EQ(text("Txt_Payee"), u("甲公司"));
    EXPECT_EQ(text("Lbl_Payee"), u("甲公司"));
    EXPECT_EQ(entries(combo("Cmb_Account2")), QStringList{u("6227")});
    EXPECT_EQ(text("Txt_Account2"), QString());
    EXPECT_EQ(text("Lbl_BankName"), u("空账户行"));
    combo("Cmb_Account2")->pick(u("6227"));
    EXPECT_EQ(text("Txt_Account2"), u("6227"));
    EXPECT_EQ(text("Lbl_BankName"), u("建行一支行"));
    // The payer side is untouched.
    EXPECT_EQ(text("Lbl_Remitter"), QString());
    EXPECT_EQ(text("Txt_BankName"), QString());

    // Equal accounts are listed as often as they occur; the bank is the first row's.
    combo("Cmb_Remitter")->pick(u("乙公司"));
    EXPECT_EQ(text("Lbl_Remitter"), u("乙公司"));
    EXPECT_EQ(entries(combo("Cmb_Account1")), (QStringList{u("8888"), u("8888")}));
    EXPECT_EQ(text("Txt_Account1"), u("8888"));
    EXPECT_EQ(text("Txt_BankName"), u("工行二支行"));
    EXPECT_EQ(text("Lbl_Payee"), u("甲公司"));

    // Typing copies at every keystroke and looks nothing up.
    combo("Cmb_Payee")->setText(u("丙"));
    EXPECT_EQ(text("Txt_Payee"), u("丙"));
    EXPECT_EQ(text("Lbl_Payee"), u("丙"));
    EXPECT_EQ(entries(combo("Cmb_Account2")), QStringList{u("6227")});
    EXPECT_EQ(text("Lbl_BankName"), u("建行一支行"));

    // The purpose goes to the face and the counterfoil, typed or picked.
    combo("Cmb_Purpose")->pick(u("货款"));
    EXPECT_EQ(text("Lbl_Purpose"), u("货款"));
    EXPECT_EQ(text("Txt_Purpose"), u("货款"));
    combo("Cmb_Purpose")->setText(u("差旅"));
    EXPECT_EQ(text("Txt_Purpose"), u("差旅"));
}

TEST_F(PaymentTest, PartyListsHoldOneNamePerPayeeRow) {
    addPayee(u("甲公司"), u("1"), u("a"));
    addPayee(u("乙公司"), u("2"), u("b"));
    addPayee(u("甲公司"), u("3"), u("c"));
    addPayee(QVariant(), u("4"), u("d"));
    addPayee(u(""), u("5"), u("e"));
    open();
    const QStringList names{u("甲公司"), u("乙公司"), u("甲公司")};
    EXPECT_EQ(entries(combo("Cmb_Remitter")), names);
    EXPECT_EQ(entries(combo("Cmb_Payee")), names);
}

TEST_F(PaymentTest, SavesThePayeeAndPurposeOfTheFace) {
    addPayee(u("甲公司"), u("1"), u("a"));
    open();
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("收款人不能为空，请重输！"));
    combo("Cmb_Payee")->setText(u("甲公司"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    // Blanks at its ends make no other name.
    combo("Cmb_Payee")->setText(u("甲公司 "));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    combo("Cmb_Payee")->setText(u("乙公司 "));
    combo("Cmb_Account2")->setText(u("6227"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(tp.count(u("payee")), 2);
    // Only the name is stored, without the blank at its end; the account on the voucher is not.
    EXPECT_EQ(tp.scalar(u("SELECT 收款人帐号 || '|' || 收款人开户银行 || '|' || 备注 FROM payee WHERE "
                          "收款人全称 = '乙公司'")),
              u("||"));
    EXPECT_EQ(entries(combo("Cmb_Payee")).last(), u("乙公司"));
    EXPECT_FALSE(entries(combo("Cmb_Remitter")).contains(u("乙公司")));

    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), u("用途不能为空，请重输！"));
    combo("Cmb_Purpose")->setText(u("货款"));
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    EXPECT_EQ(entries(combo("Cmb_Purpose")), QStringList{u("货款")});
    for (const auto& m : msgs.shown)
        EXPECT_EQ(m.caption, MessageTitle);
}

// The face's payer is a box she may type into, as its payee is: the payer she types there prints where
// 付款人全称 prints, and the record keeps it.
TEST_F(PaymentTest, ThePayerTakesTypingOnTheFaceAndTheRecordKeepsIt) {
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QLineEdit* payerBox = box("Lbl_Remitter");
    EXPECT_FALSE(payerBox->isReadOnly());
    clickAt(payerBox, payerBox->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), payerBox);
    typeAtPace(u("丙公司 上海"), 120);
    EXPECT_EQ(text("Lbl_Remitter"), u("丙公司 上海"));
    box("Txt_Money")->setText(u("12"));
    msgs.answers = {ui::Answer::Ok};
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1) << msgs.texts().join(u'|').toStdString();
    EXPECT_TRUE(printer.find(u("丙公司 上海"))) << "the payer typed on the face was not printed";
    ASSERT_EQ(tp.count(u("checkinfo")), 1) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(tp.scalar(u("SELECT 出票人帐号 FROM checkinfo ORDER BY 序号 DESC LIMIT 1")), u("丙公司 上海"));
}

// A payee stored without a bank, as this window's 保存收款人 stores one, leaves 收款行名称 empty when she
// picks it: she clicks into the face's box and types the bank, and the page prints what she typed there,
// where 收款行名称 prints.
TEST_F(PaymentTest, ThePayeesBankTakesTypingOnTheFace) {
    addPayee(u("丁公司"), u("95588"), QVariant());
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    combo("Cmb_Payee")->pick(u("丁公司"));
    ASSERT_EQ(text("Lbl_BankName"), QString());
    QLineEdit* bankBox = box("Lbl_BankName");
    EXPECT_FALSE(bankBox->isReadOnly());
    clickAt(bankBox, bankBox->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), bankBox);
    typeAtPace(u("工行上海分行"), 120);
    EXPECT_EQ(text("Lbl_BankName"), u("工行上海分行"));
    box("Txt_Money")->setText(u("12"));
    msgs.clear();
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 1) << msgs.texts().join(u'|').toStdString();
    const auto at = [this](const char* t) {
        const auto* x = printer.find(u(t));
        return x ? QPoint(x->x, x->y) : QPoint(-1, -1);
    };
    const QPoint typed = at("工行上海分行");
    EXPECT_NE(typed, QPoint(-1, -1));
    // Where the same bank stored with the payee prints.
    tp.exec(u("UPDATE payee SET 收款人开户银行 = '工行上海分行'"));
    box("Lbl_BankName")->setText(QString());
    combo("Cmb_Payee")->pick(u("丁公司"));
    ASSERT_EQ(text("Lbl_BankName"), u("工行上海分行"));
    click("Img_Print");
    ASSERT_EQ(printer.jobs.size(), 2) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(typed, at("工行上海分行"));
}
