/*
 * Checks the layout values stored in pxcash: the seeded rows, the restore of defaults, the switch
 * between printers and the position adjuster. The tests act through the window's named controls
 * and then read the table back, so a value counts as saved when the row holds it. One table of
 * defaults serves the seeding and the restore tests, and a second drives the adjuster. Rows are
 * marked before open(), and answers to message boxes are queued in msgs before the control that
 * raises the question is used.
 */
#include "engine/VoucherForm.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QLabel>
#include <QSpinBox>

namespace {

// The default layouts of the slip, one column per set: DHL, DVL, LL, LR, IVR. The centred laser feed
// has none.
struct DefaultRow {
    // UTF-8 bytes, so the name goes through QString::fromUtf8 before it is used as a column.
    const char* column;
    // Indexed like kSetTypes; the two orders must change together.
    double v[5];
};
// These 43 columns and the payee name's font size and line length, checked apart, make up the 45
// values of a row. The LR tops are the LL tops plus 100 (33.6 and 133.6), except for the overall
// offset, which is 0 in both; their lefts are equal.
const DefaultRow kDefaults[] = {
    {"整体与上", {0, 0, 0, 0, 0}},
    {"整体与左", {0, 0, 0, 0, 0}},
    {"日期与上", {33.6, 10, 33.6, 133.6, 10}},
    {"年与左", {54, 81, 174, 174, 81}},
    {"月与左", {72, 99, 192, 192, 99}},
    {"日与左", {87, 114, 207, 207, 114}},
    {"收款人户名与上", {16.8, 18, 16.8, 116.8, 18}},
    {"收款人户名与左", {132, 34, 252, 252, 34}},
    {"收款人帐号与上", {25.8, 25, 25.8, 125.8, 25}},
    {"收款人帐号与左", {132, 34, 132, 132, 34}},
    {"收款人开户行与上", {34.8, 18, 34.8, 134.8, 18}},
    {"收款人开户行与左", {132, 120, 252, 252, 120}},
    {"款项来源与上", {43.8, 25, 43.8, 143.8, 25}},
    {"款项来源与左", {87, 120, 207, 207, 120}},
    {"人民币大写与上", {55.8, 34, 55.8, 155.8, 34}},
    {"人民币大写与左", {46.8, 40, 166.8, 166.8, 40}},
    {"人民币大写字体大小", {12, 12, 12, 12, 12}},
    {"人民币大写每行字数", {16, 16, 16, 16, 16}},
    {"人民币小写与上", {58, 37, 58, 158, 37}},
    {"人民币小写与左", {232, 194, 352, 352, 194}},
    {"人民币小写间距", {4.9, 4.9, 4.9, 4.9, 4.9}},
    {"壹佰元与上", {81, 18, 81, 181, 18}},
    {"壹佰元与左", {48, 34, 168, 168, 34}},
    {"伍拾元与上", {88, 18, 88, 188, 18}},
    {"伍拾元与左", {48, 34, 168, 168, 34}},
    {"贰拾元与上", {95, 18, 95, 195, 18}},
    {"贰拾元与左", {48, 34, 168, 168, 34}},
    {"拾元与上", {102, 18, 102, 202, 18}},
    {"拾元与左", {48, 34, 168, 168, 34}},
    {"伍元与上", {81, 18, 81, 181, 18}},
    {"伍元与左", {93.6, 34, 213.6, 213.6, 34}},
    {"贰元与上", {88, 18, 88, 188, 18}},
    {"贰元与左", {93.6, 34, 213.6, 213.6, 34}},
    {"壹元与上", {95, 18, 95, 195, 18}},
    {"壹元与左", {93.6, 34, 213.6, 213.6, 34}},
    {"伍角与上", {102, 18, 102, 202, 18}},
    {"伍角与左", {93.6, 34, 213.6, 213.6, 34}},
    {"贰角与上", {81, 18, 81, 181, 18}},
    {"贰角与左", {147.6, 34, 267.6, 267.6, 34}},
    {"壹角与上", {88, 18, 88, 188, 18}},
    {"壹角与左", {147.6, 34, 267.6, 267.6, 34}},
    {"零分与上", {95, 18, 95, 195, 18}},
    {"零分与左", {147.6, 34, 267.6, 267.6, 34}},
};
const QString kSetTypes[5] = {kDHL, kDVL, kLL, kLR, kIVR};
// Six rows against five sets, so a place in this array is no index into DefaultRow::v: kLL is 3
// here and 2 there. seededSet translates.
const QString kTypes[6] = {kDHL, kDVL, kLC, kLL, kLR, kIVR};
// The set a seeded row holds: the centred laser row starts from the left laser feed's.
int seededSet(const QString& type) {
    // With kLL put in its place, kLC gets index 2, so its date top is expected at 33.6.
    const QString& t = type == kLC ? kLL : type;
    for (int i = 0; i < 5; ++i)
        if (kSetTypes[i] == t)
            return i;
    // Not reached for the types in kTypes. The caller uses the result directly as an index, so a
    // new type needs a set or a mapping here, or v is read out of bounds.
    return -1;
}

} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PxCashLayout : public PxCashTest {};

TEST_F(PxCashLayout, SixSeededRowsHoldTheDefaultsAndThePayeeNameStartsAt10And20) {
    // Fetched for its field list, so one row will do. The ASSERT stops the test before a failed
    // query is dereferenced.
    auto rs = runSql(QStringLiteral("select * from pxcash limit 1"), {});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fields().size(), 48); // key, type, state and 45 values
    EXPECT_EQ(tp.count(QStringLiteral("pxcash"), QStringLiteral("开户银行 = ?"), {kFX}), 6);
    EXPECT_EQ(rows().markedType(), kDHL);
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), type), r.v[seededSet(type)]) << r.column;
        // Kept out of kDefaults because the restore does not write them, though the seeding does.
        EXPECT_EQ(number(QStringLiteral("收款人户名字体大小"), type), 10);
        EXPECT_EQ(number(QStringLiteral("收款人户名每行字数"), type), 20);
    }
}

TEST_F(PxCashLayout, RestoreWritesTheSetAndLeavesThePayeeNameFontAlone) {
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(kSetTypes[t].toStdString());
        rows().markOnly(kSetTypes[t]);
        open();
        // With no where clause all six rows are spoiled, on each pass anew, which also undoes the
        // restore of the pass before. The first two columns must come back; the last two must stay
        // at 9 and 7.
        tp.exec(QStringLiteral("update pxcash set 零分与左 = 1, 日期与上 = 2, 收款人户名字体大小 = 9, "
                               "收款人户名每行字数 = 7"));
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + kSetTypes[t] + QStringLiteral("默认数据？"));
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), kSetTypes[t]), r.v[t]) << r.column;
        EXPECT_EQ(number(QStringLiteral("收款人户名字体大小"), kSetTypes[t]), 9);
        EXPECT_EQ(number(QStringLiteral("收款人户名每行字数"), kSetTypes[t]), 7);
        // Six rows were set to 1 and one was restored. A restore that reached another row would
        // leave fewer than five.
        EXPECT_EQ(tp.count(QStringLiteral("pxcash"), QStringLiteral("零分与左 = 1")), 5);
    }
    for (const DefaultRow& r : kDefaults)
        EXPECT_DOUBLE_EQ(r.v[1], r.v[4]) << r.column; // the two turned feeds share one set

    // The centred laser feed has no set: the restore says so and writes nothing.
    rows().markOnly(kLC);
    open();
    tp.exec(QStringLiteral("update pxcash set 零分与左 = 1"));
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Hui");
    // Two messages came up, the question and then the refusal, so the question is the last but
    // one.
    EXPECT_EQ(msgs.shown[msgs.shown.size() - 2].text,
              QStringLiteral("是否恢复激光打印机_纵向居中进纸默认数据？"));
    EXPECT_EQ(msgs.last(), QStringLiteral("没有“激光打印机_纵向居中进纸”的默认数据，位置数据没有改变。"));
    EXPECT_EQ(number(QStringLiteral("零分与左"), kLC), 1);

    // Cancelled, nothing changes.
    rows().markOnly(kDHL);
    open();
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_Hui");
    // The 1 comes from the update of all rows above; a restore would have put 147.6 here.
    EXPECT_EQ(number(QStringLiteral("零分与左"), kDHL), 1);
}

TEST_F(PxCashLayout, SwitchMarksTheNewRowAndSizesBothPreviewBoxes) {
    // 15 and 13 differ from the seeded 12 and 10, so the preview sizes below show that the LR row
    // was really read.
    setColumn(QStringLiteral("人民币大写字体大小"), 15, kLR);
    setColumn(QStringLiteral("收款人户名字体大小"), 13, kLR);
    open();
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(kLR);
    EXPECT_EQ(rows().markedType(), kLR);
    // Counted over the whole table: the old mark has to go when the new one is set.
    EXPECT_EQ(tp.count(QStringLiteral("pxcash"), QStringLiteral("状态 = '1'")), 1);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_ZR.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 15);
    EXPECT_EQ(box("Txt_PayeeFullName")->font().pointSizeF(), 13);

    // On Cancel the mark stays, and the list has to jump back to LR so that it still names the row
    // in use.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kDVL);
    EXPECT_EQ(rows().markedType(), kLR);
    EXPECT_EQ(shown("Com_Printer"), kLR);
}

namespace {
// In order: item, top column, left column, column behind Txt_Between, column behind Txt_Zs,
// caption of Txt_Between, preview control. An empty string means the item has none. The capitals
// use both extra boxes, the digits one, and the overall offset has no preview.
const AdjusterCase kItems[] = {
    {"年", "日期与上", "年与左", "", "", "", "Txt_Year"},
    {"月", "日期与上", "月与左", "", "", "", "Txt_Month"},
    {"日", "日期与上", "日与左", "", "", "", "Txt_day"},
    {"收款单位名称", "收款人户名与上", "收款人户名与左", "", "", "", "Txt_PayeeFullName"},
    {"收款单位帐号", "收款人帐号与上", "收款人帐号与左", "", "", "", "Txt_PayeeAccount"},
    {"收款单位开户银行", "收款人开户行与上", "收款人开户行与左", "", "", "", "Txt_PayeeBank"},
    {"款项来源", "款项来源与上", "款项来源与左", "", "", "", "Txt_Source"},
    {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "人民币大写每行字数", "字体大小",
     "Lbl_Money"},
    {"人民币小写", "人民币小写与上", "人民币小写与左", "人民币小写间距", "", "金额间距", "PostInput_Money"},
    {"壹佰元", "壹佰元与上", "壹佰元与左", "", "", "", "Txt_Hunred"},
    {"伍拾元", "伍拾元与上", "伍拾元与左", "", "", "", "Txt_Fifty"},
    {"贰拾元", "贰拾元与上", "贰拾元与左", "", "", "", "Txt_Twenty"},
    {"拾元", "拾元与上", "拾元与左", "", "", "", "Txt_Ten"},
    {"伍元", "伍元与上", "伍元与左", "", "", "", "Txt_Five"},
    {"贰元", "贰元与上", "贰元与左", "", "", "", "Txt_Two"},
    {"壹元", "壹元与上", "壹元与左", "", "", "", "Txt_One"},
    {"伍角", "伍角与上", "伍角与左", "", "", "", "Txt_Five_Jiao"},
    {"贰角", "贰角与上", "贰角与左", "", "", "", "Txt_Two_Jiao"},
    {"壹角", "壹角与上", "壹角与左", "", "", "", "Txt_One_Jiao"},
    {"零分", "零分与上", "零分与左", "", "", "", "Txt_Fen"},
    {"整体位置调整", "整体与上", "整体与左", "", "", "", ""},
};
} // namespace

TEST_F(PxCashLayout, EveryAdjusterItemMovesItsOwnColumnsOnly) {
    open();
    const QStringList list = entries(combo("Cmb_Position"));
    // The 21 cases of kItems and the lock entry.
    ASSERT_EQ(list.size(), 22);
    EXPECT_EQ(list.mid(0, 6), (QStringList{QStringLiteral("锁定位置调整器"), QStringLiteral("整体位置调整"),
                                           QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                                           QStringLiteral("收款单位名称")}));
    EXPECT_EQ(list.last(), QStringLiteral("零分"));
    expectEveryItem(kItems);
    // Each item kept the place it was given while the later ones moved; the payee name's size and line
    // length were never touched.
    EXPECT_EQ(number(QStringLiteral("壹角与左")), 29.5);
    EXPECT_EQ(number(QStringLiteral("零分与左")), 30.5);
    EXPECT_EQ(number(QStringLiteral("收款人户名字体大小")), 10);
    EXPECT_EQ(number(QStringLiteral("收款人户名每行字数")), 20);

    // Year, month and day share one top; a left moves the year only.
    combo("Cmb_Position")->pick(QStringLiteral("月"));
    // Typed under the month and read back under the year, as both items use 日期与上.
    type("Txt_up", QStringLiteral("50"));
    combo("Cmb_Position")->pick(QStringLiteral("年"));
    EXPECT_EQ(shown("Txt_up"), QStringLiteral("50"));
    type("Txt_Left", QStringLiteral("60"));
    EXPECT_EQ(number(QStringLiteral("年与左")), 60);
    EXPECT_EQ(number(QStringLiteral("月与左")), 12.5);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PxCashLayout, AmountEditsRefusalsAndSpinners) {
    open();
    combo("Cmb_Position")->pick(QStringLiteral("人民币大写"));
    EXPECT_EQ(shown("Lbl_DownMoney"), QStringLiteral("字体大小"));
    // 12 is also the seeded size, so the 14 that follows is the step that shows a change.
    type("Txt_Between", QStringLiteral("12"));
    EXPECT_EQ(number(QStringLiteral("人民币大写字体大小")), 12);
    type("Txt_Between", QStringLiteral("14"));
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    // 0 is taken and stored. The text and the -1 after it are refused: they stay in the box, while
    // the column keeps 0.
    type("Txt_Zs", QStringLiteral("0"));
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数")), 0);
    type("Txt_Zs", QStringLiteral("abc"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("abc"));
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1"));
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数")), 0);

    combo("Cmb_Position")->pick(QStringLiteral("人民币小写"));
    EXPECT_EQ(shown("Lbl_DownMoney"), QStringLiteral("金额间距"));
    type("Txt_Between", QStringLiteral("12"));
    EXPECT_EQ(number(QStringLiteral("人民币小写间距")), 12);
    // Txt_Between now stands for the digits' spacing, so the 12 typed there must not reach the
    // capitals' font.
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    // 400.1 is refused in the spacing box, while 400 itself is stored from the top box.
    type("Txt_Between", QStringLiteral("400.1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("必须小于400毫米，请重输!"));
    type("Txt_up", QStringLiteral("400"));
    EXPECT_EQ(number(QStringLiteral("人民币小写与上")), 400);
    // Emptied first, or the refusal above would still be listed. An empty box is let pass during
    // typing and judged when the edit ends; the column keeps 400.
    msgs.clear();
    type("Txt_up", QString());
    EXPECT_TRUE(msgs.shown.isEmpty()) << "rubbed out to be retyped";
    endEdit(find<QLineEdit>("Txt_up"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置必须是数据型数据，请重输!"));
    EXPECT_EQ(number(QStringLiteral("人民币小写与上")), 400);

    combo("Cmb_Position")->pick(QStringLiteral("款项来源"));
    type("Txt_Left", QStringLiteral("84.5"));
    // One step is 0.1, and it has to reach the column as well as the box.
    find<QSpinBox>("UpDown_Left")->stepUp();
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("84.6"));
    EXPECT_EQ(number(QStringLiteral("款项来源与左")), 84.6);

    // The lock disables the boxes and keeps what they show.
    combo("Cmb_Position")->pick(QStringLiteral("锁定位置调整器"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("84.6"));
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
}

TEST_F(PxCashLayout, GuideLinesAreGreenUprightAndRedTurned) {
    for (const QString& type : kTypes) {
        rows().markOnly(type);
        open();
        combo("Cmb_Position")->pick(QStringLiteral("零分"));
        // DVL and IVR are the turned feeds; the other four types, kLC included, expect green.
        const bool turned = type == kDVL || type == kIVR;
        EXPECT_EQ(static_cast<engine::VoucherForm*>(w.get())->previewGuideLines().color,
                  turned ? QColor(255, 0, 0) : QColor(0, 255, 0))
            << type.toStdString();
    }
}
