#include "JTProxyFixture.h"

#include "app/WindowPlacement.h"
#include "engine/DefaultSets.h"
#include "platform/ui/boxes/Refusals.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

using namespace engine;

TEST_F(JTProxyTest, TreeNodeOpensTheApplicationOnTheBanksRowInUse) {
    markOnly(LaserVerticalLeft);
    setColumn("人民币大写字体大小", 14, LaserVerticalLeft);
    QString seenBank, seenType, seenTitle;
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<Frm_JT_Proxy*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        seenBank = d->textOf(u("Lbl_bank"));
        seenType = d->textOf(u("Com_Printer"));
        seenTitle = d->windowTitle();
        d->close();
    });
    EXPECT_TRUE(openNodeWindow(u("zw98"), 2520, 840, nullptr));
    EXPECT_EQ(seenBank, bank);
    EXPECT_EQ(seenType, LaserVerticalLeft);
    EXPECT_EQ(seenTitle, u("结算业务申请书"));

    open();
    EXPECT_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_TRUE(text("Txt_Psd").isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// A fresh database gives 交通银行 six rows of this window's own values, the horizontal dot-matrix row in
// use; the entrustment letter's rows of 中国工商银行 keep theirs.
TEST_F(JTProxyTest, FreshDatabaseSeedsTheBanksRowsWithItsOwnValues) {
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {{DotHorizontalLeft, "日期与上", 22.8},
                 {DotHorizontalLeft, "年与左", 42.3},
                 {DotHorizontalLeft, "其它与左", 208.5},
                 {DotHorizontalLeft, "支付密码与左", 207},
                 {DotVerticalLeft, "日与左", 224.7},
                 {DotVerticalLeft, "支付密码间距", 5.2},
                 {LaserVerticalCentre, "汇入地点省与上", 144},
                 {LaserVerticalCentre, "附加信息及用途与上", 106},
                 {LaserVerticalLeft, "加急签字与上", 75},
                 {LaserVerticalRight, "沪A与左", 166},
                 {InkjetVerticalRight, "人民币小写间距", 5.16},
                 {InkjetVerticalRight, "人民币小写与左", 16.3},
                 {InkjetVerticalRight, "收款人全称与左", 65.8},
                 // Left unwritten by the inkjet set: seeded from the other upside-down set.
                 {InkjetVerticalRight, "电汇与上", 219}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(number(c.column, c.type), c.value) << c.type.toStdString() << " " << c.column;
    const LayoutRows icbc(tp, u("Proxy"), u("开户银行"), u("中国工商银行"));
    EXPECT_DOUBLE_EQ(icbc.number(u("日期与上"), DotHorizontalLeft), 9);
}

// The six sets keep the regularities of the bank's forms, which catch a value copied into the wrong cell:
// the three laser sets share every left, size and count and step their tops by 40; the vertical
// dot-matrix set is the right-fed laser set plus the password spacing; each set writes its own columns.
TEST_F(JTProxyTest, DefaultSetsKeepTheFormsRegularities) {
    const DefaultSets d = readDefaultSets(u(":/defaults/Proxy.Frm_JT_Proxy.defaults.tsv"));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    const auto set = [&](const QString& type) { return d.values.value(type); };
    const struct {
        QString type;
        int written;
    } counts[] = {{DotHorizontalLeft, 52}, {DotVerticalLeft, 68},    {LaserVerticalCentre, 54},
                  {LaserVerticalLeft, 66}, {LaserVerticalRight, 67}, {InkjetVerticalRight, 54}};
    for (const auto& c : counts)
        EXPECT_EQ(set(c.type).size(), c.written) << c.type.toStdString();
    EXPECT_FALSE(set(InkjetVerticalRight).contains(u("打印机类型"))); // a restore never relabels a row

    const auto dvl = set(DotVerticalLeft), lvr = set(LaserVerticalRight), lvl = set(LaserVerticalLeft),
               lvc = set(LaserVerticalCentre);
    for (auto it = lvr.begin(); it != lvr.end(); ++it)
        EXPECT_EQ(dvl.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(dvl.value(u("支付密码间距")), u("5.2"));
    for (auto it = lvr.begin(); it != lvr.end(); ++it) {
        const QString& c = it.key();
        if (c.startsWith(u("整体")) || !lvl.contains(c))
            continue;
        SCOPED_TRACE(c.toStdString());
        const double right = it.value().toDouble(), left = lvl.value(c).toDouble();
        if (!c.endsWith(u("与上")))
            EXPECT_DOUBLE_EQ(right, left);
        else if (lvc.contains(c)) {
            EXPECT_DOUBLE_EQ(right - lvc.value(c).toDouble(), 40);
            EXPECT_DOUBLE_EQ(lvc.value(c).toDouble() - left, 40);
        } else
            EXPECT_DOUBLE_EQ(right - left, 80);
    }
}

// A restore writes the set of the open row's type and only the columns that set writes; the inkjet set
// leaves the five kind ticks and the row's printer type, the right-fed laser set the password spacing.
TEST_F(JTProxyTest, RestoreWritesTheSetOfTheOpenRowsType) {
    struct {
        QString type;
        const char* column;
        double value;
        const char* untouched; // a column this set leaves as it is
    } cases[] = {{DotHorizontalLeft, "日期与上", 22.8, "沪A与上"},
                 {DotHorizontalLeft, "月与左", 56.1, "汇出地点县每行字数"},
                 {DotVerticalLeft, "支付密码间距", 5.2, "其他与左"},
                 {LaserVerticalCentre, "汇入地点省与左", 163, "汇入地点县与左"},
                 {LaserVerticalLeft, "汇出地点县与上", 104, "沪A与左"},
                 {LaserVerticalRight, "加急签字与左", 277, "支付密码间距"},
                 {InkjetVerticalRight, "人民币小写间距", 5.16, "电汇与左"},
                 {InkjetVerticalRight, "普通与左", 190, "其它与上"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.column);
        markOnly(c.type);
        setColumn(c.column, 1, c.type);
        setColumn(c.untouched, 1, c.type);
        open();
        msgs.clear();
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(number(c.column, c.type), 1);
        msgs.clear();
        click("Cmd_Hui");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, u("是否恢复") + c.type + u("默认数据？"));
        EXPECT_DOUBLE_EQ(number(c.column, c.type), c.value);
        EXPECT_DOUBLE_EQ(number(c.untouched, c.type), 1);
        EXPECT_EQ(markedType(), c.type);
        w.reset();
    }
    // After a declined switch the list shows the open row's type again, and a restore keeps to that row:
    // no second inkjet row appears.
    markOnly(DotHorizontalLeft);
    open();
    msgs.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    combo("Com_Printer")->pick(InkjetVerticalRight);
    EXPECT_EQ(combo("Com_Printer")->text(), DotHorizontalLeft);
    click("Cmd_Hui");
    EXPECT_EQ(msgs.last(), u("是否恢复") + DotHorizontalLeft + u("默认数据？"));
    EXPECT_EQ(tp.count(u("Proxy"), u("开户银行 = ? AND 打印机类型 = ?"), {bank, InkjetVerticalRight}), 1);
    EXPECT_DOUBLE_EQ(number("人民币小写间距", DotHorizontalLeft), 5.2);
}

// Every typed character shows followed by two blanks; the typed box keeps exactly what was typed.
TEST_F(JTProxyTest, PasswordShowsTwoBlanksAfterEveryCharacter) {
    open();
    QLineEdit* typed = box("Text1");
    typed->setFocus();
    QTest::keyClicks(typed, u("8a2"));
    EXPECT_EQ(typed->text(), u("8a2"));
    EXPECT_EQ(text("Txt_Psd"), u("8  a  2  "));
    QTest::keyClick(typed, Qt::Key_Backspace);
    EXPECT_EQ(text("Txt_Psd"), u("8  a  "));
    typed->clear();
    EXPECT_EQ(text("Txt_Psd"), QString());
}

// The form has cells for seven characters. An eighth typed at the cashier's pace is refused, leaving no
// trace, and told once she stops typing, with the words a paste of nine and a text set from code are told;
// the focus stays in the box, and the seven print.
TEST_F(JTProxyTest, APasswordKeyPastTheCellsIsTold) {
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QString tooLong = u("支付密码不能超过7个字符，请重输！");
    QLineEdit* typed = box("Text1");
    typed->setFocus(Qt::TabFocusReason);
    typeAtPace(u("12345678"), 120);
    EXPECT_EQ(typed->text(), u("1234567"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << "told while she is still typing";
    QTest::qWait(ui::typingPause() + 100);
    EXPECT_EQ(msgs.texts(), QStringList{tooLong});
    EXPECT_EQ(QApplication::focusWidget(), typed);
    EXPECT_EQ(text("Txt_Psd"), u("1  2  3  4  5  6  7  "));

    msgs.clear();
    QGuiApplication::clipboard()->setText(u("123456789"));
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_V, Qt::ControlModifier);
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{tooLong});
    EXPECT_EQ(typed->text(), u("1234567"));

    msgs.clear();
    msgs.answers = {ui::Answer::Cancel};
    ASSERT_TRUE(w->printVoucher());
    QString cells;
    for (const auto& t : printer.lastJob().texts)
        if (t.text.size() == 1 && t.text[0].isDigit())
            cells += t.text;
    EXPECT_TRUE(cells.contains(u("1234567"))) << cells.toStdString();
}

TEST_F(JTProxyTest, AdjusterListsItsEntriesAndReachesTheirColumns) {
    open();
    const char* entries[] = {"锁定位置调整器",
                             "整体位置调整",
                             "年",
                             "月",
                             "日",
                             "电汇",
                             "信汇",
                             "汇票申请书",
                             "本票申请书",
                             "其它",
                             "普通",
                             "加急",
                             "申请人全称",
                             "申请人帐号或地址",
                             "申请人开户行名称",
                             "收款人全称",
                             "收款人帐号或地址",
                             "收款人开户行名称",
                             "人民币大写",
                             "人民币小写",
                             "支付密码",
                             "附加信息及用途"};
    ui::ComboBox* list = combo("Cmb_Position");
    ASSERT_EQ(list->count(), int(std::size(entries)));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i), u(entries[i]));
    for (const char* b : {"Txt_up", "Txt_Left", "Txt_Between", "Txt_Zs"})
        EXPECT_EQ(find<QWidget>(b)->toolTip(), u("单位为毫米")) << b;

    // The applicant's entries edit the remitter's columns; the row-3 caption names what it edits.
    struct {
        const char *item, *left, *between, *caption;
        bool zs;
    } items[] = {{"申请人全称", "汇款人全称与左", "汇款人全称字体大小", "字体大小:", true},
                 {"申请人帐号或地址", "汇款人帐号与左", nullptr, nullptr, false},
                 {"申请人开户行名称", "汇出银行名称与左", "汇出银行名称字体大小", "字体大小:", true},
                 {"收款人帐号或地址", "收款人帐号与左", nullptr, nullptr, false},
                 {"收款人开户行名称", "汇入银行名称与左", "汇入银行名称字体大小", "字体大小:", true},
                 {"人民币小写", "人民币小写与左", "人民币小写间距", "间距", false},
                 {"支付密码", "支付密码与左", "支付密码间距", "间距", false},
                 {"附加信息及用途", "附加信息及用途与左", nullptr, nullptr, false},
                 {"其它", "其它与左", nullptr, nullptr, false}};
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        choose("Cmb_Position", i.item);
        EXPECT_EQ(box("Txt_Left")->text(), QString::number(number(i.left, DotHorizontalLeft)));
        box("Txt_Left")->setText(u("123.4"));
        EXPECT_DOUBLE_EQ(number(i.left, DotHorizontalLeft), 123.4);
        EXPECT_EQ(find<QWidget>("Txt_Between")->isHidden(), !i.between);
        EXPECT_EQ(find<QWidget>("Txt_Zs")->isHidden(), !i.zs);
        if (i.between) {
            EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u(i.caption));
            box("Txt_Between")->setText(u("6.5"));
            EXPECT_DOUBLE_EQ(number(i.between, DotHorizontalLeft), 6.5);
        }
    }
    // A size reaches its own preview box at once; a spacing changes no font.
    EXPECT_EQ(find<QWidget>("Txt_CheckTakerBank")->font().pointSizeF(), 6.5);
    EXPECT_EQ(find<QWidget>("Txt_RemitterFullName")->font().pointSizeF(), 6.5);
    EXPECT_EQ(find<QWidget>("Txt_Psd")->font().pointSizeF(), 12);
    // The date parts share one top column.
    choose("Cmb_Position", "年");
    box("Txt_up")->setText(u("30.5"));
    choose("Cmb_Position", "日");
    EXPECT_EQ(box("Txt_up")->text(), u("30.5"));
    EXPECT_DOUBLE_EQ(number("日期与上", DotHorizontalLeft), 30.5);
}

// The applicant is saved from the boxes on the form; the form has no place, so 省 and 市 stay unset.
TEST_F(JTProxyTest, SavingTheApplicantStoresNameAccountAndBank) {
    open();
    combo("Cmb_RemitterFullName")->setText(u(" 甲公司 "));
    combo("Cmb_RemitterAccount")->setText(u("6222 01"));
    setText("Txt_RemitterBank", u("交行汇金支行 "));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据保存成功！"));
    const auto value = [&](const char* c) {
        return tp.scalar(u("SELECT ifnull(\"%1\", 'NULL') FROM payee WHERE 收款人全称 = '甲公司'").arg(u(c)));
    };
    EXPECT_EQ(value("收款人帐号"), u("6222 01"));
    EXPECT_EQ(value("收款人开户银行"), u("交行汇金支行"));
    EXPECT_EQ(value("地址"), QString());
    EXPECT_EQ(value("省"), u("NULL"));
    EXPECT_EQ(value("市"), u("NULL"));
    click("Cmd_Payee");
    EXPECT_EQ(msgs.last(), u("数据已存在，不能再保存！"));
    combo("Cmb_CheckTakerFullName")->setText(QString());
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), u("收款人全称不能为空，请重输！"));
}

TEST_F(JTProxyTest, WithoutARowInUseItSaysSoAndKeepsTheLayoutOperationsShut) {
    tp.exec(u("UPDATE Proxy SET 状态 = '0' WHERE 开户银行 = ?"), {bank});
    open();
    EXPECT_EQ(msgs.texts(), QStringList{u("上次没有使用过业务委托书")});
    EXPECT_EQ(combo("Com_Printer")->text(), DotVerticalLeft);
    for (const char* c : {"Cmb_Position", "Com_Printer", "Img_Print", "Cmd_Hui"})
        EXPECT_FALSE(find<QWidget>(c)->isEnabled()) << c;
}

// Amounts in capitals through the one converter: the written-amount rules of Chinese banking, never 元整
// for 0, 壹亿万元整, 零角整 or 零零分.
TEST_F(JTProxyTest, AmountInCapitals) {
    open();
    const char* cases[][2] = {
        {"105", "壹佰零伍元整"},
        {"10005", "壹万零伍元整"},
        {"100000", "壹拾万元整"},
        {"100010001", "壹亿零壹万零壹元整"},
        {"100000000", "壹亿元整"},
        {"0", "零元整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"10.5", "壹拾元零伍角整"},
        {"15.5", "壹拾伍元伍角整"},
        {"0.5", "零伍角整"},
        {"0.05", "零伍分"},
        {"0.00", "零元整"},
        {"100.05", "壹佰元零伍分"},
        {"12.0", "壹拾贰元整"},
        {"12.00", "壹拾贰元整"},
        {"12.", "壹拾贰元整"},
        {" 10.5", "壹拾元零伍角整"},
    };
    for (const auto& c : cases) {
        setText("Txt_Money", QString());
        setText("Txt_Money", u(c[0]));
        EXPECT_EQ(text("Lbl_Money"), u(c[1])) << c[0];
    }
    setText("Txt_Money", u("1.234"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(text("Lbl_Money"), QString());
}

// Guide lines are red and run to the left edge only on the two left-fed types; the password's start at
// its box on the form.
TEST_F(JTProxyTest, GuideLinesOfThePasswordStartAtItsBox) {
    for (const QString& type : {DotHorizontalLeft, LaserVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        choose("Cmb_Position", "支付密码");
        EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
        EXPECT_EQ(w->previewGuideLines().toRight, type != DotHorizontalLeft);
        EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>("Txt_Psd")->pos());
        w.reset();
    }
}
