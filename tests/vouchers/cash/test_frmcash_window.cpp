/*
 * Covers the cash window apart from amounts and printing: what it loads on opening, how picked and
 * typed parties reach the slip, how a new payee is saved, and how the position adjuster edits the
 * columns of the row in use. Tables are changed before open(), and the tests then act through the
 * widgets and read back both the widgets and the database. The adjuster tests first pick an item
 * in Cmb_Position, because the same few boxes serve every item and the pick decides which columns
 * they write.
 */
#include "engine/VoucherForm.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

class CashWindow : public CashTest {};

TEST_F(CashWindow, OpensWithTodayTheBankThePartiesAndTheRowInUse) {
    // 甲公司 appears twice, and an empty and a null name each come with an account, so a list that
    // filtered by account instead of name would show them.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲公司', '111'), "
                           "('乙公司', null), ('甲公司', '222'), ('', '622'), (null, '888')"));
    setColumn(QStringLiteral("人民币大写字体大小"), 14);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金缴款单"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_year"), QString::number(today.year()));
    EXPECT_EQ(shown("txt_month"), today.toString(QStringLiteral("MM")));
    EXPECT_EQ(shown("txt_Day"), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(shown("Lbl_bank"), kABC);
    // Both name lists hold each stored name once, none empty; the account list nothing until a name is
    // chosen.
    const QStringList names{QStringLiteral("甲公司"), QStringLiteral("乙公司")};
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), names);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), names);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList());
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_HL.jpg")));
    // The capitals show the size they print in from the start.
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_TRUE(tick("ChK_RMB")->isSet());
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    EXPECT_EQ(shown("Cmb_Position"), QStringLiteral("锁定位置调整器"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CashWindow, WithoutARowInUseItSaysSoAndKeepsTheRowOperationsOff) {
    tp.exec(QStringLiteral("insert into payee (收款人全称) values ('甲公司')"));
    // Takes every row out of use before the window loads; the bank and the name lists must not
    // depend on one.
    tp.exec(QStringLiteral("update Cash set 状态 = '0'"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过单据"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_EQ(shown("Lbl_bank"), kABC);
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), QStringList{QStringLiteral("甲公司")});
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(n)->isEnabled()) << n;
    EXPECT_TRUE(find<QWidget>("Cmd_Taker")->isEnabled());
}

TEST_F(CashWindow, PartiesAreCopiedOntoTheSlipAndAPayeeListsItsAccounts) {
    // Three rows of one name with a null, a real and an empty account: only A1 may be offered,
    // though the slip takes the account of the first row and so stays blank.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲公司', null, 'X'), ('甲公司', 'A1', 'Y'), ('甲公司', '', 'Z')"));
    open();
    type("Txt_CheckTakerBank", QStringLiteral("手填开户行"));
    combo("Cmb_CheckTakerFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(shown("Txt_CheckTakerFullName"), QStringLiteral("甲公司"));
    EXPECT_TRUE(shown("Lbl_CheckTakerAccount").isEmpty()); // the first row's account is null
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList{QStringLiteral("A1")});
    EXPECT_EQ(shown("Txt_CheckTakerBank"), QStringLiteral("手填开户行")); // never looked up
    combo("Cmb_CheckTakerAccount")->pick(QStringLiteral("A1"));
    EXPECT_EQ(shown("Lbl_CheckTakerAccount"), QStringLiteral("A1"));
    EXPECT_EQ(shown("Txt_CheckTakerBank"), QStringLiteral("手填开户行"));
    type("Cmb_CheckTakerAccount", QStringLiteral("999"));
    EXPECT_EQ(shown("Lbl_CheckTakerAccount"), QStringLiteral("999"));

    // Typing a name only copies it; the payer is copied whether typed or picked.
    type("Cmb_CheckTakerFullName", QStringLiteral("新公司"));
    EXPECT_EQ(shown("Txt_CheckTakerFullName"), QStringLiteral("新公司"));
    // The list still belongs to the name picked earlier, since typing does not load accounts.
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")), QStringList{QStringLiteral("A1")});
    type("Cmb_RemitterFullName", QStringLiteral("张三"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("张三"));
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(shown("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CashWindow, SavesANewPayeeWithTheBankTypedOnTheSlip) {
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲公司', '1')"));
    open();
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("收款人全称不能为空，请重输！"));
    // The stored row has account '1' and the slip has none yet, so the match is made on the name.
    type("Cmb_CheckTakerFullName", QStringLiteral("甲公司"));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));

    // Name, account and bank carry blanks at their ends, which must be gone from the stored row.
    type("Cmb_CheckTakerFullName", QStringLiteral(" 丙公司 "));
    type("Cmb_CheckTakerAccount", QStringLiteral(" 9988 "));
    type("Txt_CheckTakerBank", QStringLiteral("农行城南支行 "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(msgs.shown.last().caption, MessageTitle);
    // The condition pins every column the save leaves unfilled, and tells those stored as empty
    // text from 省 and 市, which stay null.
    EXPECT_EQ(tp.count(QStringLiteral("payee"),
                       QStringLiteral("收款人全称 = '丙公司' and 收款人帐号 = '9988' and "
                                      "收款人开户银行 = '农行城南支行' and 收款人简称 = '' and 地址 = '' "
                                      "and 身份证 = '' and 备注 = '' and 省 is null and 市 is null")),
              1);
    // The new payee joins the open lists at their end without the window being reopened; the
    // payer's list is left as it was.
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")).last(), QStringLiteral("丙公司"));
    EXPECT_EQ(entries(combo("Cmb_CheckTakerAccount")).last(), QStringLiteral("9988"));
    EXPECT_FALSE(entries(combo("Cmb_RemitterFullName")).contains(QStringLiteral("丙公司")));
    // The stored text is what the duplicate test compares: the blanks make no new payee.
    type("Cmb_CheckTakerFullName", QStringLiteral("丙公司  "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
}

namespace {
// Each entry ties an item to the columns its boxes must write and to the widget on the slip. 年, 月
// and 日 name the same top column. The third column differs in kind: a font size for the capitals,
// a spacing for the figures.
const AdjusterCase kItems[] = {
    {"年", "日期与上", "年与左", "", "", "", "Txt_year"},
    {"月", "日期与上", "月与左", "", "", "", "txt_month"},
    {"日", "日期与上", "日与左", "", "", "", "txt_Day"},
    {"收款人户名", "收款人户名与上", "收款人户名与左", "", "", "", "Txt_CheckTakerFullName"},
    {"收款人帐号", "收款人帐号与上", "收款人帐号与左", "", "", "", "Lbl_CheckTakerAccount"},
    {"收款人开户行", "收款人开户行与上", "收款人开户行与左", "", "", "", "Txt_CheckTakerBank"},
    {"缴款人", "缴款人与上", "缴款人与左", "", "", "", "Txt_RemitterFullName"},
    {"款项来源", "款项来源与上", "款项来源与左", "", "", "", "Txt_Sheet"},
    {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "人民币大写每行字数", "字体大小",
     "Lbl_Money"},
    {"人民币小写", "人民币小写与上", "人民币小写与左", "人民币小写间距", "", "金额间距", "PostInput_Money"},
    {"人民币", "人民币与上", "人民币与左", "", "", "", "Lbl_RMB"},
    {"整体位置调整", "整体与上", "整体与左", "", "", "", ""},
};
} // namespace

TEST_F(CashWindow, EveryAdjusterItemShowsAndStoresItsOwnColumns) {
    open();
    // The twelve items of kItems and the locking entry.
    EXPECT_EQ(entries(combo("Cmb_Position")).size(), 13);
    expectEveryItem(kItems);
    // The date parts share one top.
    combo("Cmb_Position")->pick(QStringLiteral("月"));
    type("Txt_up", QStringLiteral("50"));
    combo("Cmb_Position")->pick(QStringLiteral("年"));
    EXPECT_EQ(shown("Txt_up"), QStringLiteral("50"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CashWindow, AdjusterEditsOfTheAmountItemsAndTheirRefusals) {
    open();
    combo("Cmb_Position")->pick(QStringLiteral("人民币大写"));
    type("Txt_Between", QStringLiteral("14"));
    EXPECT_EQ(number(QStringLiteral("人民币大写字体大小")), 14);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    type("Txt_Zs", QStringLiteral("0"));
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数")), 0);
    // A refused characters-per-line text stays in the box; the column keeps its value.
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1"));
    type("Txt_Zs", QStringLiteral("x"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("x"));
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数")), 0);

    combo("Cmb_Position")->pick(QStringLiteral("人民币小写"));
    // Txt_Between now means the spacing. It set the capitals' font size a moment ago, so that size
    // must still be 14 after this edit.
    type("Txt_Between", QStringLiteral("5"));
    EXPECT_EQ(number(QStringLiteral("人民币小写间距")), 5);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    // Just over the limit of 400: the text stays in the box, and the column keeps the 194 it had.
    type("Txt_Left", QStringLiteral("400.1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("400.1"));
    EXPECT_EQ(number(QStringLiteral("人民币小写与左")), 194);
    // Rubbed out to be retyped: refused once the edit ends.
    msgs.clear();
    type("Txt_Left", QString());
    EXPECT_TRUE(msgs.shown.isEmpty());
    // An empty box is a normal state while retyping, so the message may come only with the end of
    // the edit.
    endEdit(find<QLineEdit>("Txt_Left"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置必须是数据型数据，请重输!"));

    // A spinner moves its item a tenth.
    combo("Cmb_Position")->pick(QStringLiteral("缴款人"));
    find<QSpinBox>("UpDown_Left")->stepUp();
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("44.1"));
    EXPECT_EQ(number(QStringLiteral("缴款人与左")), 44.1);

    // The lock disables the boxes and writes nothing.
    combo("Cmb_Position")->pick(QStringLiteral("锁定位置调整器"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    // Asked relative to the window, because it is never shown here and isVisible() would be false
    // for every box.
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
}

TEST_F(CashWindow, GuideLinesAreGreenUprightAndRedTurned) {
    const struct {
        QString type;
        QColor colour;
    } cases[] = {{kDHL, QColor(0, 255, 0)}, {kDVL, QColor(255, 0, 0)}, {kLC, QColor(0, 255, 0)},
                 {kLL, QColor(0, 255, 0)},  {kLR, QColor(0, 255, 0)},  {kIVR, QColor(255, 0, 0)}};
    for (const auto& c : cases) {
        // The colour follows the row in use, so the window is opened again for each one; only kDVL
        // and kIVR are turned.
        rows().markOnly(c.type);
        open();
        combo("Cmb_Position")->pick(QStringLiteral("缴款人"));
        // The cast is unchecked: it relies on the window being an engine::VoucherForm, which is
        // where previewGuideLines() is declared.
        EXPECT_EQ(static_cast<engine::VoucherForm*>(w.get())->previewGuideLines().color, c.colour)
            << c.type.toStdString();
    }
}

TEST_F(CashWindow, EnterAndEscNeitherRestoreNorCloseAFilledSlip) {
    open();
    // The window must really be shown, or the isVisible() check below would fail before any key
    // mattered.
    w->show();
    type("Txt_Money", QStringLiteral("12"));
    box("Txt_Money")->setFocus();
    // In a Qt dialog Return normally presses the default button and Esc closes the dialog. Here
    // both must leave the slip alone, or a stray key would lose what was typed.
    QTest::keyClick(box("Txt_Money"), Qt::Key_Return);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown("Txt_Money"), QStringLiteral("12"));
    // The button still closes the window, so the keys were ignored and closing itself was not
    // blocked.
    click("Cmd_Quit");
    EXPECT_FALSE(w->isVisible());
}
