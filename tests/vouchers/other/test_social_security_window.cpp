/*
 * Covers the approval window apart from the layout of its page: what it shows on opening,
 * switching and restoring printer types, the line-count preview, saving a name to payee, and the
 * guide lines. The window reads the marked row of social_security when it opens or switches type,
 * and adjuster edits are written back to that row. Tests therefore prepare the table first, then
 * open(), act through the controls, and check both the window and the table.
 */
#include "tests/vouchers/other/ApprovalFixture.h"

#include <QDate>
#include <QSpinBox>

namespace {
// 25 characters.
const QString k25 = QStringLiteral("一二三四五六七八九十ABCDEFGHIJ甲乙丙丁戊");
// Paired by position with kDefaults below: the entry at index 3, 年与左, restores to 72. Adding or
// moving a column means changing both lists alike.
const QStringList kColumns{"整体与上",         "整体与左",         "日期与上",           "年与左",
                           "月与左",           "日与左",           "申请单位与上",       "申请单位与左",
                           "申请单位字体大小", "申请单位每行字数", "资金性质与上",       "资金性质与左",
                           "资金性质字体大小", "资金性质每行字数", "预算指标及文号与上", "预算指标及文号与左",
                           "预算数与上",       "预算数与左",       "已拨款数与上",       "已拨款数与左",
                           "人民币大写与上",   "人民币大写与左",   "人民币大写字体大小", "人民币大写每行字数",
                           "人民币小写与上",   "人民币小写与左",   "事由与上",           "事由与左"};
// One set for every printer type; the restore test compares the same numbers for three of them.
const double kDefaults[] = {0,  0,  15, 72,    90, 105, 27, 42,   10, 12, 27, 118.8, 10, 16,
                            36, 42, 36, 172.8, 45, 42,  45, 93.6, 12, 16, 45, 194.4, 57, 9};
} // namespace

class ApprovalWindow : public ApprovalTest {};

TEST_F(ApprovalWindow, LoadFillsDateNameListAndOpensTheMarkedRow) {
    // A repeated name, an empty one and a null: the list must offer each real name once, in the
    // order first met, and leave out the other two.
    tp.exec(QStringLiteral(
        "insert into payee (收款人全称) values ('乙单位'), ('甲单位'), ('乙单位'), (''), (null)"));
    rows().markOnly(kLL);
    open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_Year"), QString::number(today.year()));
    EXPECT_EQ(shown("Txt_Month"), QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(shown("Txt_day"), QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(shown("Lbl_bank"), kForm);
    EXPECT_EQ(w->windowTitle(), kForm);
    EXPECT_EQ(entries(combo("Cmb_Unit")), (QStringList{QStringLiteral("乙单位"), QStringLiteral("甲单位")}));
    EXPECT_EQ(shown("Cmb_Unit"), QString());
    EXPECT_EQ(shown("Com_Printer"), kLL);
    EXPECT_TRUE(msgs.shown.isEmpty());

    // Typing in the list copies each change into the preview box.
    type("Cmb_Unit", QStringLiteral("a"));
    type("Cmb_Unit", QStringLiteral("ab"));
    EXPECT_EQ(shown("Txt_Unit"), QStringLiteral("ab"));
    combo("Cmb_Unit")->pick(QStringLiteral("甲单位"));
    EXPECT_EQ(shown("Txt_Unit"), QStringLiteral("甲单位"));
}

TEST_F(ApprovalWindow, WithoutAMarkedRowTheLayoutOperationsStayOff) {
    // With no row marked, the window reports it once and shows kDHL as a fallback, with restore
    // and print disabled.
    tp.exec(QStringLiteral("update social_security set 状态 = '0'"));
    open();
    EXPECT_EQ(msgs.last(), QStringLiteral("上次没有使用过单据"));
    EXPECT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    EXPECT_FALSE(find<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Img_Print")->isEnabled());
    // The entry still works.
    type("Txt_Money", QStringLiteral("12"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹拾贰元整"));
}

TEST_F(ApprovalWindow, SwitchMarksTheNewRowAndTakesItsFonts) {
    // The size is stored in the row that is not open yet, so the label can show 14 only after the
    // switch has read that row.
    setColumn("人民币大写字体大小", 14, kLC);
    open();
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLC);
    EXPECT_EQ(msgs.last(), QStringLiteral("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(rows().markedType(), kDHL);
    EXPECT_EQ(shown("Com_Printer"), kDHL);

    // Accepting moves the mark and leaves one row marked; the cancelled attempt before it put the
    // list back to kDHL.
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(kLC);
    EXPECT_EQ(rows().markedType(), kLC);
    EXPECT_EQ(tp.count(QStringLiteral("social_security"), QStringLiteral("状态 = '1'")), 1);
    EXPECT_DOUBLE_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
}

TEST_F(ApprovalWindow, RestoreWritesTheOneSetIntoTheOpenRow) {
    // Stops before the loop if the list has lost or gained a name, since its index also runs
    // through kDefaults.
    ASSERT_EQ(kColumns.size(), 28);
    for (const QString& type : {kDHL, kDVL, kLR}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(type);
        // 333 is none of the defaults, so any column the restore skips is caught.
        for (const QString& c : kColumns)
            rows().set(c, 333, type);
        open();
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + type + QStringLiteral("默认数据？"));
        EXPECT_DOUBLE_EQ(rows().number(QStringLiteral("年与左"), type), 333);
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        for (int i = 0; i < kColumns.size(); ++i)
            EXPECT_DOUBLE_EQ(rows().number(kColumns[i], type), kDefaults[i]) << kColumns[i].toStdString();
        EXPECT_EQ(rows().markedType(), type);
        // The restore writes values alone: the row keeps its mark and its printer type.
        EXPECT_EQ(rows().text(QStringLiteral("打印机类型"), type), type);
    }
    // The other rows keep their values.
    EXPECT_DOUBLE_EQ(rows().number(QStringLiteral("年与左"), kLC), 72);
}

TEST_F(ApprovalWindow, CountEditBreaksThePreviewOnceAndTheSaveStoresTheNameWhole) {
    open();
    // 25 characters, longer than the stored count of 12: the preview breaks after the twelfth and
    // leaves 13 on the second line.
    type("Cmb_Unit", k25);
    choose("申请单位");
    EXPECT_EQ(shown("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("12"));
    // Choosing shows the stored count's break and writes nothing.
    EXPECT_EQ(shown("Txt_Unit"), k25.left(12) + u'\n' + k25.mid(12));

    type("Txt_Zs", QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(number("申请单位每行字数"), 10);
    EXPECT_EQ(shown("Txt_Unit"), k25.left(10) + u'\n' + k25.mid(10));
    // A count equal to the length needs no break, and 0 puts the break in front of the first
    // character. Each preview is built from the unbroken name, so earlier breaks do not pile up.
    type("Txt_Zs", QStringLiteral("25"));
    EXPECT_EQ(shown("Txt_Unit"), k25);
    type("Txt_Zs", QStringLiteral("0"));
    EXPECT_EQ(shown("Txt_Unit"), u'\n' + k25);
    // Back to 10, the count the print and the check after the refused value rely on.
    type("Txt_Zs", QStringLiteral("10"));

    // On paper: lines of 10 and 15 characters.
    click("Img_Print");
    EXPECT_TRUE(printer.find(k25.left(10)));
    EXPECT_TRUE(printer.find(k25.mid(10)));

    // The saved name carries no break; the duplicate test sees the same text.
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    EXPECT_EQ(tp.count(QStringLiteral("payee"), QStringLiteral("收款人全称 = ?"), {k25}), 1);
    EXPECT_EQ(entries(combo("Cmb_Unit")).last(), k25);
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    EXPECT_EQ(tp.count(QStringLiteral("payee"), QStringLiteral("收款人全称 = ?"), {k25}), 1);

    // A refused count stays in the box and writes nothing.
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(number("申请单位每行字数"), 10);
}

TEST_F(ApprovalWindow, ChoosingTheCapitalsBreaksThemAtTheStoredCount) {
    // The count is in the row before the window opens. Choosing the item then breaks the capitals
    // once after the fourth character; the other seven stay on one line.
    setColumn("人民币大写每行字数", 4);
    open();
    type("Txt_Money", QStringLiteral("1234.5"));
    choose("人民币大写");
    EXPECT_EQ(shown("Lbl_DownMoney"), QStringLiteral("字体大小"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹仟贰佰\n叁拾肆元伍角整"));
    EXPECT_DOUBLE_EQ(number("人民币大写每行字数"), 4);
    // A new amount replaces the text unbroken.
    type("Txt_Money", QStringLiteral("12"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹拾贰元整"));
    // The figures are a plain item: top and left only.
    choose("人民币小写");
    EXPECT_FALSE(find<QWidget>("Txt_Between")->isVisible());
    EXPECT_FALSE(find<QWidget>("Txt_Zs")->isVisible());
}

TEST_F(ApprovalWindow, SaveRefusesAnEmptyNameAndStoresEmptyFurtherColumns) {
    open();
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("存款人全称不能为空，请重输！"));
    // The blanks around the name are trimmed before it is stored, as the query for the bare name
    // shows.
    type("Cmb_Unit", QStringLiteral("  丙单位 "));
    click("Cmd_Taker");
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // A null in the chain would make the whole result null, so the five columns between name and
    // bank must be empty texts. The bank alone is null, and ifnull makes it readable.
    EXPECT_EQ(
        tp.scalar(QStringLiteral("select 收款人全称 || '|' || 收款人帐号 || '|' || 收款人简称 || '|' || 地址 "
                                 "|| '|' || 身份证 || '|' || 备注 || '|' || ifnull(收款人开户银行, 'null') "
                                 "from payee where 收款人全称 = '丙单位'")),
        QStringLiteral("丙单位||||||null"));
}

TEST_F(ApprovalWindow, GuideLinesOfTheApplicantFollowTheFeedSide) {
    // On kLL the colour and side depend on the item: applicant and kind of funds are red and run
    // right, the reason is green and runs left. The other rows listed are red and run left.
    const struct {
        QString type;
        const char* item;
        QColor colour;
        bool toRight;
    } cases[] = {
        {kLL, "申请单位", QColor(255, 0, 0), true},  {kLL, "资金性质", QColor(255, 0, 0), true},
        {kLL, "事由", QColor(0, 255, 0), false},     {kDHL, "申请单位", QColor(255, 0, 0), false},
        {kLC, "资金性质", QColor(255, 0, 0), false}, {kDVL, "事由", QColor(255, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.item);
        rows().markOnly(c.type);
        open();
        choose(c.item);
        const engine::GuideLines& g = w->previewGuideLines();
        EXPECT_TRUE(g.drawn);
        EXPECT_EQ(g.color, c.colour);
        EXPECT_EQ(g.toRight, c.toRight);
    }
    // The whole form keeps the feed's colours on the window.
    rows().markOnly(kLL);
    open();
    choose("整体位置调整");
    EXPECT_EQ(w->windowGuideLines().color, QColor(0, 255, 0));
    EXPECT_FALSE(w->windowGuideLines().toRight);
}
