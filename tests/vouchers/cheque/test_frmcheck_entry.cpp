/*
 * Works the cheque window through its boxes, lists, ticks and buttons, then checks the face, the
 * stub, the messages, the database and the recording printer. Each test prepares its rows, opens a
 * window of its own and changes one kind of entry at a time. Where messages are compared after a
 * refused entry, afterEvents() runs first and msgs is usually cleared just before the step, so
 * that what is found belongs to that step.
 */
#include "ChequeFixture.h"
#include "engine/Capitals.h"

#include <list>

#include "engine/Handover.h"
#include "platform/ui/Twips.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDialog>
#include <QTest>
#include <QTimer>

TEST_F(ChequeTest, LoadShowsTodayTheBankTheListsAndTheLayoutRow) {
    tp.exec(QStringLiteral(
        "INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES "
        "('甲公司', '111', ''), ('甲公司', '222', '工行'), (NULL, '333', ''), ('', '444', NULL), "
        "('乙公司', NULL, '工行')"));
    tp.exec(QStringLiteral("INSERT INTO purpose (用途) VALUES ('货款'), ('货款'), (''), (NULL), ('差旅费')"));
    open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text("Txt_Year"), QString::number(today.year()));
    EXPECT_EQ(text("Txt_Month"), padTwoDigits(QString::number(today.month())));
    EXPECT_EQ(text("Txt_Day"), padTwoDigits(QString::number(today.day())));
    // The expected capitals are worked out from the box's own text, so the check holds on whatever
    // day it runs; fixed capitals are checked in DateBoxesFollowInCapitals.
    EXPECT_EQ(text("Lbl_Year"), yearToCapital(text("Txt_Year")));
    EXPECT_EQ(text("Lbl_Day"), monthDayToCapital(text("Txt_Day")));
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(text("CmbType"), QStringLiteral("现金支票"));
    EXPECT_TRUE(msgs.shown.isEmpty());

    EXPECT_EQ(combo("Cmb_Payee")->count(), 2); // one entry per name, none for null or empty
    EXPECT_EQ(combo("Cmb_Payee")->itemText(0), QStringLiteral("甲公司"));
    // Of the five purposes inserted, 货款 twice and 差旅费 remain; the empty and the null one are left
    // out.
    EXPECT_EQ(combo("Cmb_Purpose")->count(), 3); // duplicates stay
    EXPECT_EQ(combo("Cmb_BankName")->count(), 1);
    // With no bank chosen, the list has the accounts whose bank is the empty string. 222 belongs
    // to 工行, and the bank of 444 is null, which no SQL comparison with '' matches.
    EXPECT_EQ(entries(combo("Cmb_Remitter")), (QStringList{QStringLiteral("111"), QStringLiteral("333")}));
    // Filling a list must not choose an entry in it, or a new cheque would open with a payee
    // already on it.
    for (const char* list : {"Cmb_Payee", "Cmb_Purpose", "Cmb_BankName", "Cmb_Remitter"})
        EXPECT_EQ(text(list), QString());

    EXPECT_EQ(text("Com_Printer"), QStringLiteral("针式打印机_横向靠左进纸"));
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Checkprint_HL.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Txt_Payee")->font().pointSizeF(), 9);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12);
    // isVisibleTo() answers for the label within the window, whether or not the window itself is
    // on the screen.
    EXPECT_FALSE(find<QLabel>("Lbl_Counterfoil")->isVisibleTo(w.get()));
    EXPECT_TRUE(tick("ChK_Counterfoil")->isSet());
    EXPECT_FALSE(tick("Chk_BankName")->isSet());
    EXPECT_TRUE(find<QWidget>("Img_Print")->isEnabled());
}

TEST_F(ChequeTest, ControlsStandAtTheirTwipsPlaces) {
    open();
    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel, and this size would
    // be 857 by 562.
    EXPECT_EQ(w->size(), QSize(tw(12855), tw(8430)));
    struct {
        const char* name;
        int left, top, width, height;
    } places[] = {{"Pic_Check", 120, 120, 12615, 4575},        {"Lbl_Money", 4560, 1560, 4900, 540},
                  {"PostInput_Money", 9600, 1800, 2685, 405},  {"Txt_Psd", 9360, 2400, 2895, 285},
                  {"Frame_Operateion", 120, 4680, 6375, 3735}, {"Frame_loc", 6600, 4800, 2775, 3495},
                  {"Frame1", 9480, 4800, 3255, 3495},          {"Frame2", 4200, 1080, 1935, 2415}};
    // geometry() counts from the corner of the parent widget, so the place of a control inside a
    // frame is relative to that frame. Each of the four numbers is converted by itself, as
    // rounding a sum could land on another pixel.
    for (const auto& p : places)
        EXPECT_EQ(find<QWidget>(p.name)->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)))
            << p.name;
    EXPECT_EQ(find<QWidget>("Cmd_Reckon")->pos(), QPoint(tw(2040), tw(2880)));
}

TEST_F(ChequeTest, WithoutALayoutRowTheWindowOpensWithLayoutOperationsDisabled) {
    // Takes the in-use mark from all rows of the bank. It has to come before open(), because the
    // missing row is noticed and reported during load.
    tp.exec(QStringLiteral("UPDATE checkformat SET 状态 = '0' WHERE 开户银行和支票类型 = ?"), {bank});
    open();
    // ASSERT and not EXPECT, as the lines below index the first message and would read past the
    // end of an empty list.
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用支票"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(text("Com_Printer"), QStringLiteral("针式打印机_横向靠左进纸"));
    for (const char* n : {"Img_Print", "Cmd_Hui", "Cmd_zhuanzhang", "Cmb_Position", "Com_Printer"})
        EXPECT_FALSE(find<QWidget>(n)->isEnabled()) << n;
    // Entry still works, and nothing that needs the row writes anything.
    box("Txt_Money")->setText(QStringLiteral("12"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹拾贰元整"));
    // The calls that need the layout row are made directly, since disabled controls alone would
    // not show that the methods themselves cope without it. Two report false; restoreDefaults()
    // only has to return.
    EXPECT_FALSE(w->printVoucher());
    w->restoreDefaults();
    EXPECT_FALSE(w->exportLayoutRow(QStringLiteral("checkformat_zhuanzhang")));
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(tp.count(QStringLiteral("checkinfo")), 0);
}

TEST_F(ChequeTest, EntryListsCopyIntoThePreviewAndTheBankChoiceFillsTheAccounts) {
    tp.exec(QStringLiteral("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES "
                           "('甲', '111', '工行'), ('乙', NULL, '工行'), ('丙', '', '工行')"));
    open();
    combo("Cmb_Payee")->setText(QStringLiteral("某公司"));
    EXPECT_EQ(text("Txt_Payee"), QStringLiteral("某公司"));
    EXPECT_EQ(text("Lbl_Payee"), QStringLiteral("某公司"));
    combo("Cmb_Purpose")->setText(QStringLiteral("货款"));
    EXPECT_EQ(text("Lbl_Purpose"), QStringLiteral("货款"));
    EXPECT_EQ(text("Txt_Purpose"), QStringLiteral("货款"));

    combo("Cmb_BankName")->setText(QStringLiteral("工"));
    EXPECT_EQ(text("Lbl_BankName"), QStringLiteral("工"));
    EXPECT_EQ(combo("Cmb_Remitter")->count(), 0); // typing runs no lookup
    // Unlike setText(), pick() acts as a choice from the list and runs the lookup: the three
    // accounts of 工行 come in and the first, 111, is shown and copied to the preview.
    combo("Cmb_BankName")->pick(QStringLiteral("工行"));
    EXPECT_EQ(text("Lbl_BankName"), QStringLiteral("工行"));
    EXPECT_EQ(text("Cmb_Remitter"), QStringLiteral("111"));
    EXPECT_EQ(text("Lbl_Remitter"), QStringLiteral("111"));
    EXPECT_EQ(combo("Cmb_Remitter")->count(), 3); // the null and the empty account as empty entries
    // Entry 2 is one of the two blank accounts. Choosing it has to clear the preview, where 111
    // would otherwise stay.
    combo("Cmb_Remitter")->pick(2);
    EXPECT_EQ(text("Lbl_Remitter"), QString());
}

TEST_F(ChequeTest, StubTickShowsTheNoStubMark) {
    open();
    tick("ChK_Counterfoil")->setSet(false);
    EXPECT_TRUE(find<QLabel>("Lbl_Counterfoil")->isVisibleTo(w.get()));
    tick("ChK_Counterfoil")->setSet(true);
    EXPECT_FALSE(find<QLabel>("Lbl_Counterfoil")->isVisibleTo(w.get()));
}

TEST_F(ChequeTest, TypedAmountGivesCapitalsStubAndSymbol) {
    open();
    // The capitals follow the gaps in the figures: 105 takes 零 for its missing tens, 102000 takes
    // it between 壹拾万 and 贰仟, and 10.25 takes it after 元 because the unit digit is 0. 整 closes an
    // amount that ends at 元 or 角, as 12.5 does, but not one with 分, as 1.05. Below one yuan no 元
    // is written, so 0.05 is just 零伍分, while a plain 0 is 零元整.
    struct {
        const char* typed;
        const char* face;
        const char* stub;
    } cases[] = {
        {"12.00", "壹拾贰元整", "￥12.00"},
        {"12.", "壹拾贰元整", "￥12.00"},
        {"12.5", "壹拾贰元伍角整", "￥12.50"},
        {"105", "壹佰零伍元整", "￥105.00"},
        {"102000", "壹拾万零贰仟元整", "￥102000.00"},
        {"100000000", "壹亿元整", "￥100000000.00"},
        {"100001000", "壹亿零壹仟元整", "￥100001000.00"},
        {"1.05", "壹元零伍分", "￥1.05"},
        {"10.25", "壹拾元零贰角伍分", "￥10.25"},
        {"0.05", "零伍分", "￥0.05"},
        {"0", "零元整", "￥0.00"},
        {"999999999", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整", "￥999999999.00"},
    };
    // All cases run in one window, each amount replacing the one before, so a leftover from the
    // last case would show as a wrong text. "12." has to pass because anyone typing 12.5 goes
    // through it.
    for (const auto& c : cases) {
        box("Txt_Money")->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(text("Lbl_Money"), QString::fromUtf8(c.face)) << c.typed;
        EXPECT_EQ(text("LblMoney"), QString::fromUtf8(c.stub)) << c.typed;
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->symbol(), QStringLiteral("￥"));

    box("Txt_Money")->setText(QStringLiteral("12"));
    // The amount is already there, so the tick itself has to rewrite capitals and stub without the
    // amount being entered again.
    tick("Check_usd")->setSet(true);
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("美元壹拾贰元整"));
    EXPECT_EQ(text("LblMoney"), QStringLiteral("$12.00"));
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->symbol(), QStringLiteral("$"));
    tick("Check_usd1")->setSet(true); // unticks "$"
    EXPECT_FALSE(tick("Check_usd")->isSet());
    // Entered while the tick is on, to show that the currency also reaches amounts that come after
    // it and not only the one present when it was set.
    box("Txt_Money")->setText(QStringLiteral("12.5"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("美元壹拾贰元伍角整"));
    EXPECT_EQ(text("LblMoney"), QStringLiteral("USD12.50"));
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->symbol(), QStringLiteral("USD"));
    // With neither currency ticked, stub and symbol fall back to ￥ for the amount already entered.
    tick("Check_usd1")->setSet(false);
    EXPECT_EQ(text("LblMoney"), QStringLiteral("￥12.50"));
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->symbol(), QStringLiteral("￥"));

    tick("Check_FK")->setSet(true);
    // With Check_FK ticked, an entered amount leaves capitals and stub blank, and those of the
    // 12.5 before it have to go as well.
    box("Txt_Money")->setText(QStringLiteral("30"));
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("LblMoney"), QString());
}

TEST_F(ChequeTest, CurrencyTickWithoutAmountChangesOnlyTheSymbol) {
    open();
    tick("Check_usd")->setSet(true);
    EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->symbol(), QStringLiteral("$"));
    // No amount is not the same as zero: an entered 0 gives 零元整 and ￥0.00, but here there is
    // nothing to write out.
    EXPECT_EQ(text("Lbl_Money"), QString());
    EXPECT_EQ(text("LblMoney"), QString());
}

TEST_F(ChequeTest, RefusedOrEmptiedAmountLeavesNothingStale) {
    open();
    auto* money = box("Txt_Money");
    auto* control = find<ui::PostInput>("PostInput_Money");
    const auto expectCleared = [&](const char* what) {
        EXPECT_EQ(text("Lbl_Money"), QString()) << what;
        EXPECT_EQ(text("LblMoney"), QString()) << what;
        EXPECT_EQ(control->value(), 0.0) << what;
    };
    // "left" is what the box holds after the refusal. The first three texts are removed; 1.234
    // stays in the box, where it can be corrected, though it counts as no amount.
    struct {
        const char* typed;
        const char* message;
        const char* left;
    } refusals[] = {
        {"12a", "金额应是数据，请重输!", ""},
        {"-5", "金额应是数据，请重输!", ""},
        {"1234567890", "金额超出本凭证可填写的位数，最大为 999999999.99，请重输!", ""},
        {"1.234", "输入金额应只有两位小数，请重输!", "1.234"},
    };
    for (const auto& r : refusals) {
        // A good amount goes in first, so that capitals, stub and control all hold something which
        // the refusal has to take away. Without it the checks would pass on fields that were blank
        // from the start.
        money->setText(QStringLiteral("12"));
        msgs.clear();
        money->setText(QString::fromUtf8(r.typed));
        afterEvents();
        ASSERT_EQ(msgs.shown.size(), 1) << r.typed;
        EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(r.message));
        EXPECT_EQ(msgs.shown[0].caption, ChequeMessageTitle);
        EXPECT_EQ(money->text(), QString::fromUtf8(r.left));
        expectCleared(r.typed);
    }
    // A refused amount cannot be printed either.
    msgs.clear();
    // Relies on 1.234 being the last case, as it is still in the box here and is what the print
    // refuses. A case added after it would change the message expected below.
    EXPECT_FALSE(w->printVoucher());
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_TRUE(printer.jobs.isEmpty());

    money->setText(QStringLiteral("12"));
    money->setText(QString());
    expectCleared("emptied");
}

// An amount is written in figures: a sign or an exponent, refused at its key when typed, is no amount
// however it comes in ("1.5e2" was taken as 150 while the box showed "1.5e2"). Trailing zeros after the
// point are figures, and the amount goes by its value.
TEST_F(ChequeTest, AnAmountWithASignOrAnExponentIsNoAmount) {
    open();
    auto* money = box("Txt_Money");
    // A general number parser would take these: 1.5e2 is 150, 125E-2 is 1.25 and -0 is 0. The
    // check therefore has to look at the characters and not only at whether a value comes out.
    for (const char* notFigures : {"1e-5", "2E-9", "1.2345e1", "1.5e2", "125E-2", "+5", "-0"}) {
        SCOPED_TRACE(notFigures);
        money->setText(QStringLiteral("12"));
        msgs.clear();
        // setText() sends no key presses, so the text arrives whole, past any check made at the
        // keys, and the check on the full text has to catch it.
        money->setText(QString::fromUtf8(notFigures));
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("金额应是数据，请重输!")});
        EXPECT_EQ(money->text(), QString());
        EXPECT_EQ(text("Lbl_Money"), QString());
        EXPECT_EQ(text("LblMoney"), QString());
        EXPECT_EQ(find<ui::PostInput>("PostInput_Money")->value(), 0.0);
    }
    msgs.clear();
    // Three decimals are accepted here, unlike in 1.234, because the value 12.5 needs no more than
    // two.
    money->setText(QStringLiteral("12.500"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹拾贰元伍角整"));
    EXPECT_EQ(text("LblMoney"), QStringLiteral("￥12.50"));
    // What prints is the amount's own figures, and the box shows them.
    msgs.defaultAnswer = ui::Answer::Cancel;
    // ASSERT, because lastJob() below needs a job to look at. After the print the box has changed
    // from 12.500 to 12.5.
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(money->text(), QStringLiteral("12.5"));
    // Only texts of a single digit are gathered, which leaves out longer texts on the cheque. The
    // cells come from right to left, so 12.50 is found as 0, 5, 2, 1.
    QStringList digits;
    for (const auto& t : printer.lastJob().texts)
        if (t.text.size() == 1 && t.text[0].isDigit())
            digits << t.text;
    // One cell each for 1, 2 and the two decimals (printed from the 分 cell on).
    EXPECT_EQ(digits, (QStringList{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("2"),
                                   QStringLiteral("1")}));
}

TEST_F(ChequeTest, TypedAmountLengthIsLimitedWithoutCuttingText) {
    open();
    auto* money = box("Txt_Money");
    // Nine digits and two decimals fill the cheque's cells; a tenth digit is refused at its key.
    QTest::keyClicks(money, QStringLiteral("123456789.12"));
    EXPECT_EQ(money->text(), QStringLiteral("123456789.12"));
    money->clear();
    msgs.clear();
    // Ten separate key presses: nine are accepted in silence and the tenth brings the one message
    // expected. The same ten digits set at once empty the box instead, as
    // RefusedOrEmptiedAmountLeavesNothingStale shows.
    QTest::keyClicks(money, QStringLiteral("1234567890"));
    afterEvents();
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("金额超出本凭证可填写的位数，最大为 999999999.99，请重输!")});
    // The tenth digit leaves no trace: the nine the cells take stay, with their capitals.
    EXPECT_EQ(money->text(), QStringLiteral("123456789"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"));
    money->setText(QStringLiteral("12.5"));
    // setText() leaves the cursor at the end, so the key makes 12.5 into 12.51, the second and
    // last decimal allowed.
    QTest::keyClicks(money, QStringLiteral("1"));
    EXPECT_EQ(money->text(), QStringLiteral("12.51"));
}

TEST_F(ChequeTest, DateBoxesFollowInCapitals) {
    open();
    box("Txt_Month")->setText(QStringLiteral("5"));
    EXPECT_EQ(text("Lbl_Month"), QStringLiteral("零伍"));
    // 10 is written with a leading 零, as a single figure is, while 19 further down starts with 壹拾
    // directly.
    box("Txt_Day")->setText(QStringLiteral("10"));
    EXPECT_EQ(text("Lbl_Day"), QStringLiteral("零壹拾"));
    box("Txt_Day")->setText(QStringLiteral("19"));
    EXPECT_EQ(text("Lbl_Day"), QStringLiteral("壹拾玖"));
    box("Txt_Year")->setText(QStringLiteral("2012"));
    EXPECT_EQ(text("Lbl_Year"), QStringLiteral("贰零壹贰"));
    EXPECT_TRUE(msgs.shown.isEmpty());

    box("Txt_Month")->setText(QStringLiteral("a"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的月份必须是数据型数据，请重输!"));
    // A refused month leaves the capitals of the last good one, 5, in place. The amount behaves
    // differently: its capitals are cleared on refusal.
    EXPECT_EQ(text("Lbl_Month"), QStringLiteral("零伍"));
    box("Txt_Day")->setText(QStringLiteral("x"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的日必须是数据型数据，请重输!"));
    box("Txt_Year")->setText(QStringLiteral("y"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的年份必须是数据型数据，请重输!"));
    // A year too short for its capitals shows none, and is told once its edit is over, not at every
    // digit: the cashier typing 2027 meets no message at 2, 20 or 202. The print refuses it too, naming it.
    box("Txt_Month")->setText(QStringLiteral("5"));
    box("Txt_Day")->setText(QStringLiteral("19"));
    afterEvents();
    // Cleared after the month and day are valid again, so that the emptiness checked below speaks
    // for the year's keys alone.
    msgs.clear();
    auto* year = box("Txt_Year");
    // The year is typed with the focus in its box, because the message waits for the end of an
    // edit. Selecting all first makes the keys replace the old year.
    year->setFocus();
    year->selectAll();
    typeKeys(year, QStringLiteral("20"));
    afterEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
    EXPECT_EQ(text("Lbl_Year"), QString());
    // Return ends the edit, and only now is the length of "20" judged.
    QTest::keyClick(year, Qt::Key_Return);
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("年长度必须等于4，请重输!")});
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("年长度必须等于4，请重输!")});
    EXPECT_TRUE(printer.jobs.isEmpty());
    // The refusal selected the year: what she types next types it again.
    EXPECT_EQ(year->selectedText(), QStringLiteral("20"));
    // No selectAll() here on purpose: the keys replace the old text only if the refusal has left
    // it selected; otherwise they would be added to the 20.
    typeKeys(year, QStringLiteral("2027"));
    afterEvents();
    EXPECT_EQ(text("Txt_Year"), QStringLiteral("2027"));
    EXPECT_EQ(text("Lbl_Year"), QStringLiteral("贰零贰柒"));
}

TEST_F(ChequeTest, SavingPayeesAndPurposes) {
    tp.exec(QStringLiteral("INSERT INTO payee (收款人全称) VALUES ('甲公司')"));
    open();
    // Counted after the first insert and compared by difference later, so payees already in the
    // database do not matter.
    const int before = tp.count(QStringLiteral("payee"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("收款人不能为空，请重输！"));
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), QStringLiteral("用途不能为空，请重输！"));

    box("Lbl_Payee")->setText(QStringLiteral("甲公司"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(QStringLiteral("payee")), before);

    // Letter case makes another name; blanks at its ends do not, and are not stored: a name typed with a
    // blank after it (a Space she meant for 打印) was a second payee that looked the same in every list.
    for (const char* name : {"Abc", "abc"}) {
        box("Lbl_Payee")->setText(QString::fromUtf8(name));
        click("Cmd_Payee");
        EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！")) << name;
        EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
        // The saved name has to appear at the end of the open window's list at once, without
        // loading it again.
        EXPECT_EQ(combo("Cmb_Payee")->itemText(combo("Cmb_Payee")->count() - 1), QString::fromUtf8(name));
    }
    // Three kinds of blank are tried: a plain space behind, the wide space U+3000 in front, and a
    // space and a tab on either side.
    for (const char* name : {"甲公司 ", "\u3000甲公司", " Abc\t"}) {
        box("Lbl_Payee")->setText(QString::fromUtf8(name));
        click("Cmd_Payee");
        EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！")) << name;
    }
    box("Lbl_Payee")->setText(QStringLiteral("乙公司 "));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(combo("Cmb_Payee")->itemText(combo("Cmb_Payee")->count() - 1), QStringLiteral("乙公司"));
    // COLLATE BINARY compares byte for byte whatever collation the column has, so the row matches
    // only if the blank was dropped before saving.
    EXPECT_EQ(tp.count(QStringLiteral("payee"), QStringLiteral("收款人全称 = '乙公司' COLLATE BINARY")), 1);
    // One kept with a blank before the program left them out is the same payee.
    tp.exec(QStringLiteral("INSERT INTO payee (收款人全称) VALUES ('丙公司 ')"));
    box("Lbl_Payee")->setText(QStringLiteral("丙公司"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    // The four are Abc, abc, 乙公司 and the 丙公司 row inserted directly; the refused saves add none.
    EXPECT_EQ(tp.count(QStringLiteral("payee")), before + 4);
    // A saved payee carries only a name: the other text columns are stored as empty strings, while
    // 省 and 市 stay null.
    EXPECT_EQ(
        tp.count(
            QStringLiteral("payee"),
            QStringLiteral(
                "收款人全称 = 'Abc' COLLATE BINARY AND 收款人帐号 = '' AND 收款人开户银行 = '' AND "
                "收款人简称 = '' AND 地址 = '' AND 身份证 = '' AND 备注 = '' AND 省 IS NULL AND 市 IS NULL")),
        1);

    // The first save already has the trailing blank, so the second finds a duplicate only if the
    // purpose was stored without it.
    box("Lbl_Purpose")->setText(QStringLiteral("差旅费 "));
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    box("Lbl_Purpose")->setText(QStringLiteral("差旅费"));
    click("Cmd_Purpose");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(QStringLiteral("purpose"), QStringLiteral("用途 = '差旅费'")), 1);
}

namespace {
// A stand-in deposit slip: takes the hand-over as a slip's load does, and closes at once.
std::optional<engine::ChequeHandover> g_taken;
QString g_opened;
// Notes which window was asked for and takes the hand-over with the flag that belongs to it:
// ReckoningFromCheck for FrmReckoning, ReckonFromCheck for the other two.
QDialog* standIn(const QString& name, QWidget* parent) {
    g_opened = name;
    g_taken = engine::takeHandover(name == QStringLiteral("FrmReckoning") ? pub().ReckoningFromCheck
                                                                          : pub().ReckonFromCheck);
    auto* d = new QDialog(parent);
    // The zero timer fires as soon as an event loop runs, so a dialog run modally closes by itself
    // and the click that opened it can return.
    QTimer::singleShot(0, d, &QDialog::accept);
    return d;
}
} // namespace

TEST_F(ChequeTest, HandOverToTheDepositSlips) {
    // A list never moves its elements, so each registration stays where it was built while others
    // are added; a growing vector would not promise that.
    std::list<ScopedWindowFactory> slips;
    for (const char* name : {"FrmReckoning", "FrmReckon", "frmcq_agri_reckon"})
        slips.emplace_back(QString::fromUtf8(name),
                           [name](QWidget* p) { return standIn(QString::fromUtf8(name), p); });
    open();
    box("Txt_Year")->setText(QStringLiteral("2024"));
    box("Txt_Month")->setText(QStringLiteral("03"));
    box("Txt_Day")->setText(QStringLiteral("05"));
    combo("Cmb_Payee")->setText(QStringLiteral("某公司"));
    combo("Cmb_BankName")->setText(QStringLiteral("工行"));
    combo("Cmb_Remitter")->setText(QStringLiteral("6222"));
    box("Txt_Money")->setText(QStringLiteral("56.50"));

    click("Cmd_Reckoning");
    EXPECT_EQ(g_opened, QStringLiteral("FrmReckoning"));
    ASSERT_TRUE(g_taken);
    EXPECT_EQ(g_taken->source, 1);
    EXPECT_EQ(g_taken->year + g_taken->month + g_taken->day, QStringLiteral("20240305"));
    EXPECT_EQ(g_taken->payee, QStringLiteral("某公司"));
    EXPECT_EQ(g_taken->payingBank, QStringLiteral("工行"));
    EXPECT_EQ(g_taken->drawerAccount, QStringLiteral("6222"));
    // The amount travels as a value and not as the typed text, so 56.50 arrives as 56.5. Month and
    // day above keep their leading zeros.
    EXPECT_EQ(g_taken->amountText(), QStringLiteral("56.5"));
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
    EXPECT_EQ(pub().CheckSource, 1);

    click("Cmd_Reckon");
    EXPECT_EQ(g_opened, QStringLiteral("FrmReckon"));
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    // Changed while the window is open: the same button now opens another slip, so the choice
    // depends on the bank at the time of the click.
    pub().CurrentBank = QStringLiteral("重庆农村商业银行");
    click("Cmd_Reckon");
    EXPECT_EQ(g_opened, QStringLiteral("frmcq_agri_reckon"));

    // Once the cheque window is gone, nothing is handed over any more.
    w.reset();
    EXPECT_FALSE(engine::pendingHandover());
    // The flag claims that a cheque is waiting, yet nothing may be returned once the window that
    // offered it has gone.
    int flag = 1;
    EXPECT_FALSE(engine::takeHandover(flag));
}

// A date no calendar has voids the voucher: a month or a day that none has is refused as it is typed (the
// face's capitals stand as the stub's part does: a month 13 is 壹拾叁), a day its month lacks once the date's
// boxes are left, and all of it again before a print, which then neither prints nor keeps a record.
TEST_F(ChequeTest, ImpossibleDatesAreRefused) {
    open();
    struct Case {
        const char *year, *month, *day;
        const char* typed = "";             // said while typing, empty: nothing ...
        const char* printed = "";           // said at the print, empty: it prints
        const char* capitals = "Lbl_Month"; // ... the part's capitals standing as typed
    };
    // A part that is wrong by itself is refused on entry: 13 as a month, 32 as a day. 31 February
    // needs both parts and is told only at the print, which names the whole date. A 0 passes in
    // silence while typed, since it also begins 05, but does not print. 29 February prints for the
    // leap year 2024 and not for 2026.
    const Case cases[] = {
        {"2026", "13", "1", "日期不对，没有13月，请重输！", "日期不对，没有13月，请重输！"},
        {"2026", "1", "32", "日期不对，没有32日，请重输！", "日期不对，2026年1月没有32日，请重输！",
         "Lbl_Day"},
        {"2026", "2", "31", "", "日期不对，2026年2月没有31日，请重输！"},
        {"2026", "4", "31", "", "日期不对，2026年4月没有31日，请重输！"},
        {"2026", "2", "29", "", "日期不对，2026年2月没有29日，请重输！"},
        {"2024", "2", "29"},
        {"2026", "0", "5", "", "日期不对，没有0月，请重输！"},
        {"2026", "5", "0", "", "日期不对，没有0日，请重输！"},
        {"2026", "12", "31"},
        {"2026", "05", "09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        // Day 1 goes in before month and year, as it exists in every month. A 31 left from the
        // previous case could otherwise clash with the new month and raise a message that is not
        // part of this case.
        box("Txt_Day")->setText(QStringLiteral("1"));
        box("Txt_Month")->setText(QStringLiteral("1"));
        box("Txt_Year")->setText(QString::fromUtf8(c.year));
        msgs.clear();
        box("Txt_Month")->setText(QString::fromUtf8(c.month));
        box("Txt_Day")->setText(QString::fromUtf8(c.day));
        afterEvents();
        // An empty c.typed expects no message at all. setText() does not leave the date boxes, so
        // a day that its month lacks is still silent here.
        EXPECT_EQ(msgs.last(), QString::fromUtf8(c.typed));
        if (*c.typed) {
            // Compared as QByteArray, because == on two char pointers would compare addresses and
            // not the names.
            const bool month = QByteArray(c.capitals) == "Lbl_Month";
            EXPECT_EQ(text(c.capitals), monthDayToCapital(QString::fromUtf8(month ? c.month : c.day)));
        }
        msgs.clear();
        const int jobs = printer.jobs.size();
        const int rows = tp.count(QStringLiteral("checkinfo"));
        // Assigned anew for each case, so an answer left unused by a refused print does not pile
        // up for the next one.
        msgs.answers = {ui::Answer::Ok};
        // An empty c.printed means that the print must succeed; any text there means that it must
        // return false.
        EXPECT_EQ(w->printVoucher(), !*c.printed);
        afterEvents();
        if (*c.printed) {
            // Exactly one message is allowed, so a date that is wrong in the month must not be
            // reported a second time for its day.
            EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(c.printed)});
            EXPECT_EQ(printer.jobs.size(), jobs);
            EXPECT_EQ(tp.count(QStringLiteral("checkinfo")), rows);
        }
    }
}
