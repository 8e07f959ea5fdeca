/*
 * Opens the wire-transfer window on a temporary database and checks what it loads, how entries are
 * looked up, converted, refused and saved, and that each bank's menu node leads to a usable
 * window. Each test creates the program and the scripted messages before the window, because
 * opening already reads the layout row, the payees and the purposes and may show a message. Rows a
 * test wants to see in the lists are therefore inserted first. Most checks compare the text of a
 * control with the table rows or with the message shown.
 */
#include "app/NodeKeyTable.h"
#include "engine/Capitals.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <QDate>
#include <QTest>

namespace {
const QString kNoLayout = QStringLiteral("上次没有使用过支票");

// The values are bound as parameters, so a name with a quote in it, such as O'Neil公司, needs no
// escaping. They are QVariants so that a caller can pass QVariant() and store a Null. The place
// may be left out.
void addPayee(TempProgram& prog, const QVariant& name, const QVariant& account, const QVariant& bank,
              const QVariant& province = QString(), const QVariant& city = QString()) {
    prog.exec(
        QStringLiteral(
            "insert into payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) values (?, ?, ?, ?, ?)"),
        {name, account, bank, province, city});
}

} // namespace

TEST(FrmTeleCredenceLoad, OpensOnTheBanksRowWithTodayAndItsLists) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString bank = QStringLiteral("中国光大银行");
    // Only two sizes are changed. The payee name keeps its stored 10, which shows at the end of
    // the test that each item reads its own column.
    prog.exec(
        QStringLiteral(
            "update TelCredence set 汇款人全称字体大小 = 14, 人民币大写字体大小 = 11 where 开户银行 = ?"),
        {bank});
    addPayee(prog, QStringLiteral("甲公司"), QStringLiteral("111"), QStringLiteral("工行"));
    addPayee(prog, QStringLiteral("乙公司"), QStringLiteral("222"), QStringLiteral("建行"));
    // A second account for 乙公司 gives the name two rows, so the name lists have a repetition to
    // drop.
    addPayee(prog, QStringLiteral("乙公司"), QStringLiteral("333"), QStringLiteral("农行"));
    addPayee(prog, QVariant(), QStringLiteral("444"), QStringLiteral("x"));
    addPayee(prog, QString(), QStringLiteral("555"), QStringLiteral("y"));
    // One real purpose beside a Null and an empty one: only 货款 may reach the list.
    prog.exec(QStringLiteral("insert into purpose (用途) values ('货款'), (NULL), ('')"));

    WireWindow w(bank);
    ASSERT_TRUE(w.window());
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("编辑打印电汇凭证"));
    EXPECT_EQ(w.text("Lbl_bank"), bank);
    EXPECT_EQ(w.text("Com_Printer"), QStringLiteral("针式打印机_横向靠左进纸"));

    const QDate today = QDate::currentDate();
    EXPECT_EQ(w.get<ui::DatePicker>("DTPicker1")->shownDate(), today);
    EXPECT_EQ(w.text("Lbl_Year"), QString::number(today.year()));
    // Month and day always take two digits in the boxes, so January the fifth shows as 01 and 05.
    EXPECT_EQ(w.text("Lbl_Month"), padTwoDigits(QString::number(today.month())));
    EXPECT_EQ(w.text("Lbl_Day"), padTwoDigits(QString::number(today.day())));
    EXPECT_TRUE(w.tick("Chk_Date")->isSet());
    // A set tick means the date is in digits, which is why the three boxes can be compared with
    // plain numbers above.
    EXPECT_TRUE(w.tick("ChK_Lower")->isSet());
    EXPECT_FALSE(w.tick("Chk_General")->isSet());
    EXPECT_FALSE(w.tick("Chk_Urgency")->isSet());

    // Both sides list the same names, each once, without Null or empty names.
    const QStringList names{QStringLiteral("甲公司"), QStringLiteral("乙公司")};
    EXPECT_EQ(entries(w.combo("Cmb_RemitterFullName")), names);
    EXPECT_EQ(entries(w.combo("Cmb_CheckTakerFullName")), names);
    // No name chosen, no accounts: not those of the rows whose name is empty.
    EXPECT_EQ(entries(w.combo("Cmb_RemitterAccount")), QStringList());
    EXPECT_EQ(entries(w.combo("Cmb_CheckTakerAccount")), QStringList());
    EXPECT_EQ(entries(w.combo("Cmb_Purpose")), QStringList{QStringLiteral("货款")});
    for (const char* c : {"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Cmb_CheckTakerFullName",
                          "Cmb_CheckTakerAccount", "Cmb_Purpose", "Txt_Money", "Txt_Psd", "Txt_CheckCode"})
        EXPECT_EQ(w.text(c), QString()) << c;

    // The Text items preview the row's font sizes.
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_RemitterFullName"), 14);
    EXPECT_DOUBLE_EQ(w.fontSize("Lbl_Money"), 11);
    EXPECT_TRUE(w.get("Lbl_Money")->font().bold());
    EXPECT_DOUBLE_EQ(w.fontSize("Txt_PayeeFullName"), 10);
}

TEST(FrmTeleCredenceLoad, WithoutAMarkedRowItShowsTheMessageAndKeepsLayoutWorkDisabled) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    // No row of the bank is left in use, so the window has no layout to open on, although the
    // bank's rows still exist.
    prog.exec(QStringLiteral("update TelCredence set 状态 = '0' where 开户银行 = '中国银行'"));
    WireWindow w(QStringLiteral("中国银行"));
    ASSERT_TRUE(w.window());
    // The test stops here unless exactly one message came, because the lines below index the first
    // one.
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, kNoLayout);
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(msgs.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(w.text("Lbl_bank"), QStringLiteral("中国银行"));
    EXPECT_FALSE(w.get("Img_Print")->isEnabled());
    EXPECT_FALSE(w.get("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(w.get("Com_Printer")->isEnabled());
    // Entry and the saves stay usable.
    EXPECT_TRUE(w.get("Txt_Money")->isEnabled());
    EXPECT_TRUE(w.get("Cmd_Payee")->isEnabled());
    w.type("Txt_Money", QStringLiteral("5"));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("伍元整"));
    // Opening without a layout must not choose one by itself: the bank still has no row in use.
    EXPECT_EQ(
        prog.count(QStringLiteral("TelCredence"), QStringLiteral("状态 = '1' and 开户银行 = '中国银行'")), 0);
}

TEST(FrmTeleCredenceEntry, ListsCopyIntoTheirBoxesAndPicksLookUpTheParty) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    // The name carries a single quote, so a lookup that pasted it into the SQL text would break.
    // Its two rows differ in bank and province, and the second has a Null city.
    addPayee(prog, QStringLiteral("O'Neil公司"), QStringLiteral("1"), QStringLiteral("X银行"),
             QStringLiteral("广东"), QStringLiteral("深圳"));
    addPayee(prog, QStringLiteral("O'Neil公司"), QStringLiteral("2"), QStringLiteral("Y银行"),
             QStringLiteral("四川"), QVariant());
    addPayee(prog, QStringLiteral("丙"), QVariant(), QStringLiteral("Z银行"));
    addPayee(prog, QStringLiteral("丙"), QStringLiteral("9"), QStringLiteral("W银行"));
    WireWindow w;
    ASSERT_TRUE(w.window());

    // Typing a name only copies it.
    w.type("Cmb_RemitterFullName", QStringLiteral("O'Ne"));
    EXPECT_EQ(w.text("Txt_RemitterFullName"), QStringLiteral("O'Ne"));
    EXPECT_EQ(w.text("Txt_RemitterBank"), QString());

    // A pick fills the account from the first row and the bank and place from the row of that account.
    w.combo("Cmb_RemitterFullName")->pick(QStringLiteral("O'Neil公司"));
    EXPECT_EQ(w.text("Txt_RemitterFullName"), QStringLiteral("O'Neil公司"));
    EXPECT_EQ(w.text("Cmb_RemitterAccount"), QStringLiteral("1"));
    EXPECT_EQ(w.text("Lbl_RemitterAccount"), QStringLiteral("1"));
    EXPECT_EQ(entries(w.combo("Cmb_RemitterAccount")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(w.text("Txt_RemitterBank"), QStringLiteral("X银行"));
    EXPECT_EQ(w.text("Txt_Province"), QStringLiteral("广东"));
    EXPECT_EQ(w.text("Txt_City"), QStringLiteral("深圳"));

    w.combo("Cmb_RemitterAccount")->pick(QStringLiteral("2"));
    EXPECT_EQ(w.text("Lbl_RemitterAccount"), QStringLiteral("2"));
    EXPECT_EQ(w.text("Txt_RemitterBank"), QStringLiteral("Y银行"));
    EXPECT_EQ(w.text("Txt_Province"), QStringLiteral("四川"));
    // The Null city of the second account must clear the box; otherwise 深圳 from the first account
    // would stay beside 四川.
    EXPECT_EQ(w.text("Txt_City"), QString());
    // The payee side is untouched.
    EXPECT_EQ(w.text("Txt_CheckTakerBank"), QString());

    // A first row with a Null account: empty account; the list holds the other accounts; the boxes
    // change only through a row with that name and an empty account, which there is none of.
    w.type("Txt_CheckTakerBank", QStringLiteral("手填"));
    w.combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("丙"));
    EXPECT_EQ(w.text("Cmb_CheckTakerAccount"), QString());
    EXPECT_EQ(w.text("Lbl_PayeeAccount"), QString());
    EXPECT_EQ(entries(w.combo("Cmb_CheckTakerAccount")), QStringList{QStringLiteral("9")});
    EXPECT_EQ(w.text("Txt_CheckTakerBank"), QStringLiteral("手填"));
    EXPECT_EQ(w.text("Txt_PayeeFullName"), QStringLiteral("丙"));
    w.combo("Cmb_CheckTakerAccount")->pick(QStringLiteral("9"));
    EXPECT_EQ(w.text("Txt_CheckTakerBank"), QStringLiteral("W银行"));
    EXPECT_EQ(w.text("Lbl_PayeeAccount"), QStringLiteral("9"));

    w.type("Cmb_Purpose", QStringLiteral("差旅费"));
    EXPECT_EQ(w.text("Lbl_Purpose"), QStringLiteral("差旅费"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// Follows the three date boxes through both writers: the picker, which puts in digits, and the
// tick, which switches between digits and capitals.
TEST(FrmTeleCredenceEntry, DateBoxesInDigitsOrCapitals) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());
    auto* picker = w.get<ui::DatePicker>("DTPicker1");
    picker->setDate(QDate(2012, 1, 5));
    EXPECT_EQ(w.text("Lbl_Year") + w.text("Lbl_Month") + w.text("Lbl_Day"), QStringLiteral("20120105"));
    // Clearing the tick converts what the boxes show: 2012 is read digit by digit as 贰零壹贰, and the
    // single-digit month and day keep their leading 零.
    w.tick("ChK_Lower")->setSet(false);
    EXPECT_EQ(w.text("Lbl_Year"), QStringLiteral("贰零壹贰"));
    EXPECT_EQ(w.text("Lbl_Month"), QStringLiteral("零壹"));
    EXPECT_EQ(w.text("Lbl_Day"), QStringLiteral("零伍"));
    // A change of the date writes digits although the tick stays cleared.
    picker->setDate(QDate(2012, 10, 20));
    EXPECT_EQ(w.text("Lbl_Month"), QStringLiteral("10"));
    EXPECT_FALSE(w.tick("ChK_Lower")->isSet());
    // The tick was still cleared after the date change, so it is set and cleared again to bring
    // the capitals back.
    w.tick("ChK_Lower")->setSet(true);
    w.tick("ChK_Lower")->setSet(false);
    EXPECT_EQ(w.text("Lbl_Month"), QStringLiteral("零壹拾"));
    EXPECT_EQ(w.text("Lbl_Day"), QStringLiteral("零贰拾"));
    picker->setDate(QDate(2012, 11, 30));
    w.tick("ChK_Lower")->setSet(true);
    w.tick("ChK_Lower")->setSet(false);
    // 11 is neither a single digit nor a whole ten and gets no leading 零: 壹拾壹. The 30 is a whole
    // ten and reads 零叁拾.
    EXPECT_EQ(w.text("Lbl_Month"), QStringLiteral("壹拾壹"));
    EXPECT_EQ(w.text("Lbl_Day"), QStringLiteral("零叁拾"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FrmTeleCredenceSaves, PartiesAndPurposes) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    addPayee(prog, QStringLiteral("甲公司"), QStringLiteral("111"), QStringLiteral("工行"));
    WireWindow w;
    ASSERT_TRUE(w.window());
    // The count is taken after the test's own row went in, so the comparison below shows whether
    // the refused saves added anything.
    const int before = prog.count(QStringLiteral("payee"));

    // The three boxes are still empty, and each save must answer with the message for its own
    // field, in the order of the clicks.
    w.click("Cmd_Payee");
    w.click("Cmd_Taker");
    w.click("Cmd_Purpose");
    EXPECT_EQ(msgs.texts(), (QStringList{QStringLiteral("汇款人全称不能为空，请重输！"),
                                         QStringLiteral("收款人全称不能为空，请重输！"),
                                         QStringLiteral("用途不能为空，请重输！")}));
    EXPECT_EQ(prog.count(QStringLiteral("payee")), before);

    // A name stored from either side counts for both.
    msgs.clear();
    w.type("Cmb_CheckTakerFullName", QStringLiteral("甲公司"));
    w.click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));

    // Stored from the boxes, trimmed; the duplicate test is made on the text stored.
    msgs.clear();
    // With its blanks the name differs from the stored 甲公司. It is refused all the same, as it
    // would be stored without them.
    w.type("Cmb_RemitterFullName", QStringLiteral(" 甲公司 "));
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    w.type("Cmb_RemitterFullName", QStringLiteral(" 丁公司 "));
    w.type("Cmb_RemitterAccount", QStringLiteral(" 6222 "));
    w.type("Txt_RemitterBank", QStringLiteral(" 招行 "));
    w.type("Txt_Province", QStringLiteral("广东"));
    w.type("Txt_City", QStringLiteral("深圳 "));
    w.click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // The condition also names the columns this window has no box for. They have to hold empty
    // texts, since a Null would not match = '' and the count would be 0.
    EXPECT_EQ(
        prog.count(
            QStringLiteral("payee"),
            QStringLiteral(
                "收款人全称 = '丁公司' and 收款人帐号 = '6222' and 收款人开户银行 = '招行' and 省 = '广东' "
                "and 市 = '深圳' and 收款人简称 = '' and 地址 = '' and 身份证 = '' and 备注 = ''")),
        1);
    EXPECT_TRUE(entries(w.combo("Cmb_RemitterFullName")).contains(QStringLiteral("丁公司")));
    EXPECT_TRUE(entries(w.combo("Cmb_RemitterAccount")).contains(QStringLiteral("6222")));
    // Only the lists of the side that saved are refreshed in the open window; the payee list does
    // not yet offer 丁公司, although the table holds it.
    EXPECT_FALSE(entries(w.combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("丁公司")));
    // The duplicate test counts letter case.
    msgs.clear();
    // Written straight into the table in small letters, so the save of ABC meets a row that
    // differs only in case and must still succeed.
    prog.exec(QStringLiteral("insert into payee (收款人全称) values ('abc')"));
    w.type("Cmb_CheckTakerFullName", QStringLiteral("ABC"));
    w.click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));

    msgs.clear();
    w.type("Cmb_Purpose", QStringLiteral("货款"));
    // The first click stores the purpose and the second finds it there. The table and the list
    // must then both hold it once.
    w.click("Cmd_Purpose");
    w.click("Cmd_Purpose");
    EXPECT_EQ(msgs.texts(),
              (QStringList{QStringLiteral("数据保存成功！"), QStringLiteral("数据已存在，不能再保存！")}));
    EXPECT_EQ(prog.count(QStringLiteral("purpose"), QStringLiteral("用途 = '货款'")), 1);
    EXPECT_EQ(entries(w.combo("Cmb_Purpose")).count(QStringLiteral("货款")), 1);
    for (const auto& m : msgs.shown) {
        EXPECT_EQ(m.caption, MessageTitle);
        EXPECT_EQ(m.buttons, ui::Buttons::Ok);
    }
}

// The amount in capitals as the user types it: each row replaces the whole text.
TEST(FrmTeleCredenceAmount, CapitalsOfTypedAmounts) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());
    // The long amounts test the groups of four digits. 100001000 has an empty 万 group, and its run
    // of zeros gives a single 零: 壹亿零壹仟元整. In 1010101 both groups have a zero inside, and one more
    // 零 stands after the 万: 壹佰零壹万零壹佰零壹元整. Zero decimals count as none, so 12.00 reads like 12, and
    // so does 12. with a bare point.
    const struct {
        const char* typed;
        const char* capitals;
        double value;
    } cases[] = {
        {"5", "伍元整", 5},
        {"10", "壹拾元整", 10},
        {"105", "壹佰零伍元整", 105},
        {"1010", "壹仟零壹拾元整", 1010},
        {"10005", "壹万零伍元整", 10005},
        {"100000", "壹拾万元整", 100000},
        {"1010101", "壹佰零壹万零壹佰零壹元整", 1010101},
        {"100000000", "壹亿元整", 100000000},
        {"100001000", "壹亿零壹仟元整", 100001000},
        {"100010000", "壹亿零壹万元整", 100010000},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整", 123456789},
        {"0", "零元整", 0},
        {"1.5", "壹元伍角整", 1.5},
        {"10.5", "壹拾元零伍角整", 10.5},
        {" 10.5 ", "壹拾元零伍角整", 10.5},
        {"0.5", "零伍角整", 0.5},
        {"10.25", "壹拾元零贰角伍分", 10.25},
        {"12.05", "壹拾贰元零伍分", 12.05},
        {"12.50", "壹拾贰元伍角整", 12.5},
        {"1000.10", "壹仟元零壹角整", 1000.1},
        {"123.45", "壹佰贰拾叁元肆角伍分", 123.45},
        {"0.05", "零伍分", 0.05},
        {"0.25", "零贰角伍分", 0.25},
        {"12.0", "壹拾贰元整", 12},
        {"12.00", "壹拾贰元整", 12},
        {"1000000.00", "壹佰万元整", 1000000},
        {"12.", "壹拾贰元整", 12},
    };
    // One window serves all rows, so each result also has to replace what the row before left in
    // the label and in the amount control.
    for (const auto& c : cases) {
        w.type("Txt_Money", QString::fromUtf8(c.typed));
        EXPECT_EQ(w.text("Lbl_Money"), QString::fromUtf8(c.capitals)) << c.typed;
        EXPECT_DOUBLE_EQ(w.amountValue(), c.value) << c.typed;
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FrmTeleCredenceAmount, RefusalsAndEmptyingClearWhatWouldPrint) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());

    // Capitals and an amount from a valid 12 have to exist before the refusal, so that the empty
    // label and the 0 below prove they were cleared.
    w.type("Txt_Money", QStringLiteral("12"));
    w.type("Txt_Money", QStringLiteral("12a"));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("金额应是数据，请重输！"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(w.text("Txt_Money"), QString());
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);

    msgs.clear();
    w.type("Txt_Money", QStringLiteral("1.234"));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(w.text("Lbl_Money"), QString());

    msgs.clear();
    w.type("Txt_Money", QStringLiteral("5"));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("伍元整"));
    // An emptied box must not read as zero: the label goes blank, whereas a typed 0 gives 零元整.
    w.type("Txt_Money", QString());
    EXPECT_EQ(w.text("Lbl_Money"), QString());
    EXPECT_DOUBLE_EQ(w.amountValue(), 0);

    // Negative amounts and more than nine integer digits are refused.
    for (const char* t : {"-5", "1234567890"}) {
        // Cleared on each pass, so the count of 1 belongs to the current text alone. 1234567890
        // has ten digits, one more than this window takes.
        msgs.clear();
        w.type("Txt_Money", QString::fromLatin1(t));
        EXPECT_EQ(msgs.shown.size(), 1) << t;
        EXPECT_EQ(w.text("Lbl_Money"), QString()) << t;
        EXPECT_DOUBLE_EQ(w.amountValue(), 0) << t;
    }
}

// The keys arrive one at a time, unlike in the tests that set the whole text. The unfinished
// states on the way, such as 123456789. with its bare point, must pass without a message.
TEST(FrmTeleCredenceAmount, TypingTakesNineDigitsAndTwoDecimals) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    WireWindow w;
    ASSERT_TRUE(w.window());
    QLineEdit* money = w.box("Txt_Money");
    money->setFocus();
    QTest::keyClicks(money, QStringLiteral("123456789.12"));
    EXPECT_EQ(money->text(), QStringLiteral("123456789.12"));
    EXPECT_EQ(w.text("Lbl_Money"), QStringLiteral("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FrmTeleCredenceLoad, EveryBanksWireTransferNodeOpensItOnThatBanksRow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    QStringList banks;
    // Collects the banks from the same table that ties a menu node to its window, so a node added
    // or removed there shows up in the count.
    for (const NodeKeyEntry& e : nodeKeyTable())
        if (e.window == QStringLiteral("FrmTeleCredence"))
            banks << e.bank;
    EXPECT_EQ(banks.size(), 34);
    // The size is checked again after repeated names are dropped: still 34 means that no bank has
    // two nodes for this window.
    banks.removeDuplicates();
    ASSERT_EQ(banks.size(), 34);
    // Each pass opens and closes a window of its own. A bank without a row in use would show up
    // twice, through the disabled print button and through the message that the last check
    // forbids.
    for (const QString& bank : banks) {
        WireWindow w(bank);
        ASSERT_TRUE(w.window());
        EXPECT_EQ(w.text("Lbl_bank"), bank);
        EXPECT_EQ(w.text("Com_Printer"), kHL) << bank.toStdString();
        EXPECT_TRUE(w.get("Img_Print")->isEnabled()) << bank.toStdString();
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}
