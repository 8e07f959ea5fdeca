/*
 * Tests the layout side of the payment voucher: the position adjuster, the guide lines, the
 * restoring of default values and the switch of printer type. All of it turns on the marked row of
 * checkformat_jh, which the window reads when it opens, so a test marks or changes rows first and
 * calls open() afterwards. Edits made in the window are then read back from the table with
 * number(). The default file is also read directly and checked without a window.
 */
#include "PaymentFixture.h"

#include "engine/VoucherForm.h"
#include "tests/support/TestSupport.h"

namespace {

// These texts are the keys of the rows in 打印机类型 and of the default sets, and the entries of the
// printer list, so they must match all three to the character.
const QString kDotH = u("针式打印机_横向靠左进纸");
const QString kDotV = u("针式打印机_纵向靠左进纸");
const QString kLaserC = u("激光打印机_纵向居中进纸");
const QString kLaserL = u("激光打印机_纵向靠左进纸");
const QString kLaserR = u("激光打印机_纵向靠右进纸");
const QString kInkR = u("喷墨打印机_纵向靠右进纸");

// What each adjuster entry writes: PositionItem, the columns of the four boxes ("" for none) with the
// captions of rows 3 and 4, and the preview box whose font follows row 3.
struct ItemRow {
    const char* text;
    const char* positionItem;
    const char* left;
    // Several entries may name one column: 存根年, 存根月 and 存根日 each have their own left but share
    // 存根日期与上.
    const char* up;
    const char* between;
    const char* betweenCaption;
    const char* zs;
    const char* zsCaption;
    // Empty where row 3 is no font size, as with the spacing of 票面小写金额, and for 票面密码, whose size
    // stands in row 4.
    const char* fontPreview;
};

// The order is that of the adjuster's list, which is compared entry by entry. An entry's text and
// its PositionItem can differ: 票面密码 sets 支票密码.
const ItemRow kItems[] = {
    {"整体位置调整", "整体位置调整", "整体与左", "整体与上", "", "", "", "", ""},
    {"附加信息第一行", "附加信息", "附加信息与左", "附加信息与上", "", "", "", "", ""},
    {"附加信息第二行", "附加信息第二行", "附加信息第二行与左", "附加信息第二行与上", "", "", "", "", ""},
    {"附加信息第三行", "附加信息第三行", "附加信息第三行与左", "附加信息第三行与上", "", "", "", "", ""},
    {"存根年", "存根年", "存根年与左", "存根日期与上", "", "", "", "", ""},
    {"存根月", "存根月", "存根月与左", "存根日期与上", "", "", "", "", ""},
    {"存根日", "存根日", "存根日与左", "存根日期与上", "", "", "", "", ""},
    {"存根收款人", "存根收款人", "存根收款人与左", "存根收款人与上", "存根收款人字体大小", "字体大小",
     "存根收款人每行字数", "每行字数", "Txt_Payee"},
    {"存根金额", "存根金额", "存根金额与左", "存根金额与上", "", "", "", "", ""},
    {"存根用途", "存根用途", "存根用途与左", "存根用途与上", "", "", "", "", ""},
    {"存根现金支票功能", "存根现金支票功能", "存根现金支票功能与左", "存根现金支票功能与上", "", "", "", "",
     ""},
    {"存根转账支票功能", "存根转账支票功能", "存根转账支票功能与左", "存根转账支票功能与上", "", "", "", "",
     ""},
    {"存根汇兑功能", "存根汇兑功能", "存根汇兑功能与左", "存根汇兑功能与上", "", "", "", "", ""},
    {"存根银行汇票申请功能", "存根银行汇票申请功能", "存根银行汇票申请功能与左", "存根银行汇票申请功能与上",
     "", "", "", "", ""},
    {"存根银行本票申请功能", "存根银行本票申请功能", "存根银行本票申请功能与左", "存根银行本票申请功能与上",
     "", "", "", "", ""},
    {"票面年", "票面年", "票面年与左", "票面日期与上", "", "", "", "", ""},
    {"票面月", "票面月", "票面月与左", "票面日期与上", "", "", "", "", ""},
    {"票面日", "票面日", "票面日与左", "票面日期与上", "", "", "", "", ""},
    {"票面现金支票功能", "票面现金支票功能", "票面现金支票功能与左", "票面现金支票功能与上", "", "", "", "",
     ""},
    {"票面转账支票功能", "票面转账支票功能", "票面转账支票功能与左", "票面转账支票功能与上", "", "", "", "",
     ""},
    {"票面汇兑功能", "票面汇兑功能", "票面汇兑功能与左", "票面汇兑功能与上", "", "", "", "", ""},
    {"票面银行汇票申请功能", "票面银行汇票申请功能", "票面银行汇票申请功能与左", "票面银行汇票申请功能与上",
     "", "", "", "", ""},
    {"票面银行本票申请功能", "票面银行本票申请功能", "票面银行本票申请功能与左", "票面银行本票申请功能与上",
     "", "", "", "", ""},
    {"付款人全称", "付款人全称", "付款人全称与左", "付款人全称与上", "付款人全称字体大小", "字体大小",
     "付款人全称每行字数", "每行字数", "Lbl_Remitter"},
    {"付款人账号", "付款人账号", "付款人账号与左", "付款人账号与上", "", "", "", "", ""},
    {"付款行名称", "付款行名称", "付款行名称与左", "付款行名称与上", "付款行名称字体大小", "字体大小",
     "付款行名称每行字数", "每行字数", "Txt_BankName"},
    {"收款人全称", "收款人全称", "收款人全称与左", "收款人全称与上", "收款人全称字体大小", "字体大小",
     "收款人全称每行字数", "每行字数", "Lbl_Payee"},
    {"收款人账号", "收款人账号", "收款人账号与左", "收款人账号与上", "", "", "", "", ""},
    {"收款行名称", "收款行名称", "收款行名称与左", "收款行名称与上", "收款行名称字体大小", "字体大小",
     "收款行名称每行字数", "每行字数", "Lbl_BankName"},
    {"票面大写金额", "票面大写金额", "票面大写金额与左", "票面大写金额与上", "票面大写金额字体大小",
     "字体大小:", "票面大写金额每行字数", "每行字数", "Lbl_Money"},
    {"票面小写金额", "票面小写金额", "票面小写金额与左", "票面小写金额与上", "小写金额字符间距", "金额间距",
     "", "", ""},
    {"票面用途", "票面用途", "票面用途与左", "票面用途与上", "", "", "", "", ""},
    {"票面密码", "支票密码", "支票密码与左", "支票密码与上", "", "", "支票密码字体大小", "字体大小", ""},
};

} // namespace

TEST_F(PaymentTest, EveryAdjusterEntryEditsItsOwnColumns) {
    open();
    auto* list = combo("Cmb_Position");
    QStringList expected{u("锁定位置调整器")};
    for (const ItemRow& r : kItems)
        expected << u(r.text);
    EXPECT_EQ(entries(list), expected);
    // The 33 entries of the table and the lock before them.
    EXPECT_EQ(list->count(), 34);

    // Each edit adds 1.5, so no two position edits write the same value and a write to another
    // column leaves the expected one behind. The first is 12.5 and the 66th is 110, well under the
    // limit of 400. Steps of a half are exact in a double, so plain equality holds.
    double value = 11;
    for (const ItemRow& r : kItems) {
        SCOPED_TRACE(r.text);
        list->pick(u(r.text));
        EXPECT_EQ(w->positionItem(), u(r.positionItem));
        const auto edit = [&](const char* boxName, const char* column) {
            value += 1.5;
            box(boxName)->setText(QString::number(value));
            EXPECT_EQ(number(u(column)), value) << column;
        };
        edit("Txt_Left", r.left);
        edit("Txt_up", r.up);
        // An empty name in the table begins with the closing zero, which means that the entry has
        // no such box.
        const bool between = *r.between != 0, zs = *r.zs != 0;
        EXPECT_EQ(box("Txt_Between")->isVisibleTo(w.get()), between);
        EXPECT_EQ(box("Txt_Zs")->isVisibleTo(w.get()), zs);
        if (between) {
            EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), u(r.betweenCaption));
            // Rows 3 and 4 get different values, 14 and 16, so that one written to the other's
            // column is noticed.
            box("Txt_Between")->setText(u("14"));
            EXPECT_EQ(number(u(r.between)), 14);
            if (*r.fontPreview) {
                EXPECT_EQ(find<QWidget>(r.fontPreview)->font().pointSizeF(), 14);
            }
        }
        if (zs) {
            EXPECT_EQ(find<QLabel>("Lbl_Zs")->text(), u(r.zsCaption));
            box("Txt_Zs")->setText(u("16"));
            EXPECT_EQ(number(u(r.zs)), 16);
        }
    }
    EXPECT_TRUE(msgs.shown.isEmpty());

    // The date parts of one side share their top; the password's size leaves its preview alone.
    list->pick(u("存根月"));
    // Written under the month and read back under the year, since both edit 存根日期与上.
    box("Txt_up")->setText(u("35.5"));
    list->pick(u("存根年"));
    EXPECT_EQ(text("Txt_up"), u("35.5"));
    // Taken before the edit, to show that the stored size changes to 12 while the preview keeps
    // its font.
    const double psd = find<QWidget>("Txt_Psd")->font().pointSizeF();
    list->pick(u("票面密码"));
    box("Txt_Zs")->setText(u("12"));
    EXPECT_EQ(number(u("支票密码字体大小")), 12);
    EXPECT_EQ(find<QWidget>("Txt_Psd")->font().pointSizeF(), psd);

    // Refusals: the value is not written; a refused count becomes 10 or 0 and that is stored.
    list->pick(u("收款人全称"));
    box("Txt_Left")->setText(u("400.1"));
    // The message and the corrected text are looked at only after the pending events have run.
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_NE(number(u("收款人全称与左")), 400.1);
    // A negative position is accepted. The spin box counts in tenths of a millimetre, so -12.5
    // stands there as -125.
    box("Txt_Left")->setText(u("-12.5"));
    EXPECT_EQ(number(u("收款人全称与左")), -12.5);
    EXPECT_EQ(find<QSpinBox>("UpDown_Left")->value(), -125);
    box("Txt_Between")->setText(u("500"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("必须小于400毫米，请重输!"));
    box("Txt_Zs")->setText(u("x"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("输入的每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(text("Txt_Zs"), u("10"));
    EXPECT_EQ(number(u("收款人全称每行字数")), 10);
    box("Txt_Zs")->setText(u("-1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), u("每行字数必须大于0，请重输!"));
    EXPECT_EQ(number(u("收款人全称每行字数")), 0);
    for (const auto& m : msgs.shown)
        EXPECT_EQ(m.caption, MessageTitle);

    // The lock keeps PositionItem and greys the position boxes.
    list->pick(u("锁定位置调整器"));
    EXPECT_EQ(w->positionItem(), u("收款人全称"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
}

TEST_F(PaymentTest, GuideLinesFollowTheOpenRowsFeed) {
    for (const QString& type : {kDotH, kLaserC, kLaserL, kLaserR, kDotV, kInkR}) {
        SCOPED_TRACE(type.toStdString());
        // Marked before open(), because the window takes its row from the mark; the reset at the
        // end of the loop makes the next type start with a new window.
        rows().markOnly(type);
        open();
        combo("Cmb_Position")->pick(u("存根现金支票功能"));
        const auto& g = w->previewGuideLines();
        EXPECT_TRUE(g.drawn);
        // Green for an upright feed, red for the others.
        EXPECT_EQ(g.color, engine::isUprightFeed(type) ? QColor(0, 255, 0) : QColor(255, 0, 0));
        // The lines meet at the preview box of the picked entry, here Check1 for 存根现金支票功能.
        EXPECT_EQ(g.corner, find<QWidget>("Check1")->pos());
        w.reset();
    }
}

// Samples of the default sets, one column of each kind, for every printer type.
TEST_F(PaymentTest, RestoreWritesTheSetOfTheOpenRowsType) {
    const struct {
        const char* column;
        // The order must stay that of types[] below, as one index serves both.
        double values[6]; // DotH, DotV, LaserC, LaserL, LaserR, InkR
    } samples[] = {
        {"整体与左", {0, 0, 0, 0, 0, 0}},
        {"附加信息与上", {22.5, 220.5, 104.4, 27.8, 181, 220.5}},
        {"存根收款人每行字数", {12, 8, 8, 8, 8, 8}},
        {"票面月与左", {137.4, 128.4, 213.3, 213.3, 213.3, 128.4}},
        {"付款人账号与左", {81, 87, 87, 87, 87, 87}},
        {"收款人账号与上", {30, 33, 33, 33, 33, 33}},
        {"票面大写金额与上", {47.5, 219, 104.4, 27.1, 181.2, 219}},
        {"票面小写金额与左", {241.8, 13.3, 327, 327, 327, 13.3}},
        {"小写金额字符间距", {4.6, 4.65, 4.6, 4.6, 4.6, 4.65}},
        {"支票密码与左", {150, 70, 270, 270, 270, 70}},
    };
    const QString types[] = {kDotH, kDotV, kLaserC, kLaserL, kLaserR, kInkR};
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(types[t].toStdString());
        rows().markOnly(types[t]);
        // No sample has 99 as its default, so a column still at 99 was not restored.
        for (const auto& s : samples)
            setColumn(u(s.column), 99, types[t]);
        open();
        // Cancel writes nothing.
        msgs.answers = {ui::Answer::Cancel};
        // The one queued answer, Cancel, is used up by this press; the second press finds none
        // queued and the restore goes ahead.
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), u("是否恢复") + types[t] + u("默认数据？"));
        EXPECT_EQ(number(u("附加信息与上"), types[t]), 99);
        click("Cmd_Hui");
        for (const auto& s : samples)
            EXPECT_EQ(number(u(s.column), types[t]), s.values[t]) << s.column;
        w.reset();
    }
    // The two rotated types restore the same values in every column.
    QStringList cols;
    // The column names come from the default file, so a column added there is compared too.
    for (const QString& c : engine::readDefaultSets(u(":/defaults/checkformat_jh.defaults.tsv")).columns)
        cols << u("quote(\"%1\")").arg(c);
    // SQLite's quote() turns NULL into text. Without it a single NULL would make the whole joined
    // string NULL, and two such rows would look equal whatever else they held.
    const QString all =
        u("SELECT %1 FROM checkformat_jh WHERE 打印机类型 = ?").arg(cols.join(u(" || '|' || ")));
    // Relies on the loop above, which has restored both rows by now.
    EXPECT_EQ(tp.scalar(all, {kDotV}), tp.scalar(all, {kInkR}));
}

// The default file against the facts of its sets.
TEST(PaymentDefaults, SetsHoldTheirSharedFacts) {
    const engine::DefaultSets d = engine::readDefaultSets(u(":/defaults/checkformat_jh.defaults.tsv"));
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    EXPECT_EQ(d.columns.size(), 77);
    // A column that a set lacks would read as 0 here, so the loop below first checks that each set
    // holds it.
    const auto v = [&](const QString& set, const QString& column) {
        return d.values[set].value(column).toDouble();
    };
    // With these two equal, the loops below can leave the inkjet set out.
    EXPECT_EQ(d.values[kDotV], d.values[kInkR]);
    // Tops only. Each piece of the text but the last ends in a blank, or two names would run
    // together at the join.
    const QStringList lasersDiffer =
        u("附加信息与上 附加信息第二行与上 附加信息第三行与上 存根日期与上 存根收款人与上 存根金额与上 "
          "存根用途与上 "
          "存根现金支票功能与上 存根转账支票功能与上 存根汇兑功能与上 存根银行汇票申请功能与上 "
          "存根银行本票申请功能与上 票面日期与上 票面大写金额与上 票面小写金额与上 票面用途与上 支票密码与上")
            .split(QLatin1Char(' '));
    for (const QString& c : d.columns) {
        SCOPED_TRACE(c.toStdString());
        for (const QString& set : {kDotH, kDotV, kLaserC, kLaserL, kLaserR})
            EXPECT_TRUE(d.values[set].contains(c));
        if (lasersDiffer.contains(c)) {
            // From left to centre to right feed the tops move by about half a sheet's difference
            // each time: 附加信息与上 goes from 27.8 to 104.4 to 181, twice 76.6. The 1e-9 absorbs the
            // rounding of decimal fractions at the limits.
            EXPECT_GE(v(kLaserC, c) - v(kLaserL, c), 76.0 - 1e-9);
            EXPECT_LE(v(kLaserC, c) - v(kLaserL, c), 78.0 + 1e-9);
            EXPECT_GE(v(kLaserR, c) - v(kLaserC, c), 76.5 - 1e-9);
            EXPECT_LE(v(kLaserR, c) - v(kLaserC, c), 78.6 + 1e-9);
        } else {
            // What is not listed above does not depend on where the sheet lies in a laser printer.
            EXPECT_EQ(v(kLaserC, c), v(kLaserL, c));
            EXPECT_EQ(v(kLaserC, c), v(kLaserR, c));
        }
    }
    for (const QString& set : {kDotH, kDotV, kLaserC, kLaserL, kLaserR}) {
        EXPECT_EQ(v(set, u("支票密码与上")), v(set, u("票面用途与上")));
        EXPECT_EQ(v(set, u("整体与上")), 0);
        EXPECT_EQ(v(set, u("票面大写金额每行字数")), 22);
        EXPECT_EQ(v(set, u("支票密码间距")), 3);
        EXPECT_EQ(v(set, u("票面银行本票申请功能与左")), 175);
    }
}

TEST_F(PaymentTest, PrinterSwitchMovesTheMarkOnlyWhenTheNewRowExists) {
    // Only the row switched to gets 15, so a preview at that size shows that the fonts were read
    // again from the new row.
    setColumn(u("付款行名称字体大小"), 15, kLaserL);
    open();
    combo("Com_Printer")->pick(kLaserL);
    EXPECT_EQ(msgs.last(), u("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(rows().markedType(), kLaserL);
    EXPECT_EQ(w->openPrinterType(), kLaserL);
    EXPECT_EQ(find<QWidget>("Txt_BankName")->font().pointSizeF(), 15);

    // Cancel: the list shows the open row's type again.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kDotV);
    // The text must go back as well as the mark, or the list would name a type whose row is not
    // open.
    EXPECT_EQ(text("Com_Printer"), kLaserL);
    EXPECT_EQ(rows().markedType(), kLaserL);

    // A type without a row: said so, and the old row stays in use.
    tp.exec(u("DELETE FROM checkformat_jh WHERE 打印机类型 = ?"), {kDotV});
    // Cleared so that the count below covers this pick alone: the question, then the word that
    // there is no such row.
    msgs.clear();
    combo("Com_Printer")->pick(kDotV);
    ASSERT_EQ(msgs.shown.size(), 2);
    // The old mark survives the accepted question, so the table is not left without a marked row.
    EXPECT_EQ(rows().markedType(), kLaserL);
    EXPECT_EQ(w->openPrinterType(), kLaserL);
    EXPECT_EQ(text("Com_Printer"), kLaserL);
}
