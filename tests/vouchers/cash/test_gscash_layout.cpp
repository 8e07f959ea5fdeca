#include "engine/VoucherForm.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QLabel>
#include <QSpinBox>

namespace {

// The default layouts of the slip, one column per printer type in list order: DHL, DVL, LC, LL, LR, IVR.
struct DefaultRow {
    const char* column;
    double v[6];
};
const DefaultRow kDefaults[] = {
    {"整体与上", {0, 0, 0, 0, 0, 0}},
    {"整体与左", {0, 0, 0, 0, 0, 0}},
    {"日期与上", {10, 231, 80, 7, 153, 231}},
    {"年与左", {81, 123.5, 216.6, 216.6, 216.6, 123.5}},
    {"月与左", {99, 105.5, 233.7, 233.7, 233.7, 105.5}},
    {"日与左", {114, 90.5, 247.8, 247.8, 247.8, 90.5}},
    {"存款人全称与上", {28, 224, 88, 15, 161, 224}},
    {"存款人全称与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"存款人帐号与上", {35, 217, 95, 22, 168, 217}},
    {"存款人帐号与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"存款人开户行与上", {42, 210, 102, 29, 175, 210}},
    {"存款人开户行与左", {44, 159.5, 186.6, 186.69, 186.6, 159.5}},
    {"款项来源与上", {35, 217, 95, 22, 168, 217}},
    {"款项来源与左", {120, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"交款人与上", {42, 210, 102, 29, 175, 210}},
    {"交款人与左", {120, 84.5, 267.7, 267.7, 267.7, 84.5}},
    {"人民币大写与上", {54, 208, 111.5, 38.5, 184.5, 208}},
    {"人民币大写与左", {40, 163, 182.7, 182.7, 182.7, 163}},
    {"人民币大写字体大小", {12, 12, 12, 12, 12, 12}},
    {"人民币大写每行字数", {16, 16, 16, 16, 16, 16}},
    {"人民币小写与上", {57, 205, 115.5, 42.5, 188.5, 205}},
    {"人民币小写与左", {194, 11.4, 331.2, 331.2, 331.2, 11.4}},
    {"人民币小写间距", {4.9, 4.9, 4.9, 4.9, 4.9, 4.9}},
};
const QString kTypes[6] = {kDHL, kDVL, kLC, kLL, kLR, kIVR};

} // namespace

class GsCashLayout : public GsCashTest {};

TEST_F(GsCashLayout, SixSeededRowsOfTheBankHoldTheDefaultsExactly) {
    // Both slips of the table find their columns, the payer's size and line length included.
    auto rs = runSql(QStringLiteral("select * from gsCash limit 1"), {});
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fields().size(), 28);
    for (const char* c : {"交款人字体大小", "交款人每行字数"})
        EXPECT_TRUE(rs->fields().contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(tp.count(QStringLiteral("gsCash"), QStringLiteral("开户银行 = ?"), {kICBC}), 6);
    EXPECT_EQ(rows().markedType(), kDHL);
    for (int t = 0; t < 6; ++t)
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), kTypes[t]), r.v[t])
                << r.column << " " << kTypes[t].toStdString();
    // Read back as stored, not rounded to a tenth.
    EXPECT_EQ(rows().text(QStringLiteral("存款人开户行与左"), kLL), QStringLiteral("186.69"));
}

TEST_F(GsCashLayout, RestoreWritesTheSetOfTheOpenRowAndLeavesThePayerFontAlone) {
    const int all = tp.count(QStringLiteral("gsCash")); // the other bank's rows too
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(kTypes[t].toStdString());
        rows().markOnly(kTypes[t]);
        open();
        tp.exec(QStringLiteral("update gsCash set 年与左 = 1, 交款人与上 = 2, 交款人字体大小 = 9, "
                               "交款人每行字数 = 7"));
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + kTypes[t] + QStringLiteral("默认数据？"));
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), kTypes[t]), r.v[t]) << r.column;
        EXPECT_EQ(number(QStringLiteral("交款人字体大小"), kTypes[t]), 9);
        EXPECT_EQ(number(QStringLiteral("交款人每行字数"), kTypes[t]), 7);
        EXPECT_EQ(rows().markedType(), kTypes[t]);
        EXPECT_EQ(tp.count(QStringLiteral("gsCash"), QStringLiteral("年与左 = 1")), all - 1);
    }
    // The two turned feeds share one set.
    for (const DefaultRow& r : kDefaults)
        EXPECT_DOUBLE_EQ(r.v[1], r.v[5]) << r.column;

    // Cancelled, nothing changes.
    tp.exec(QStringLiteral("update gsCash set 年与左 = 1"));
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_Hui");
    EXPECT_EQ(tp.count(QStringLiteral("gsCash"), QStringLiteral("年与左 = 1")), all);
}

TEST_F(GsCashLayout, SwitchMarksTheNewRowAndSizesTheCapitals) {
    setColumn(QStringLiteral("人民币大写字体大小"), 15, kIVR);
    open();
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLC);
    EXPECT_EQ(msgs.last(), QStringLiteral("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(rows().markedType(), kDHL);
    EXPECT_EQ(shown("Com_Printer"), kDHL); // the list shows the row in use again

    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(kIVR);
    EXPECT_EQ(rows().markedType(), kIVR);
    EXPECT_EQ(tp.count(QStringLiteral("gsCash"), QStringLiteral("开户银行 = ? and 状态 = '1'"), {kICBC}), 1);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_ZR.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 15);

    // The next opening starts on the inkjet row.
    open();
    EXPECT_EQ(shown("Com_Printer"), kIVR);
}

namespace {
const AdjusterCase kItems[] = {
    {"年", "日期与上", "年与左", "", "", "", "Txt_Year"},
    {"月", "日期与上", "月与左", "", "", "", "Txt_Month"},
    {"日", "日期与上", "日与左", "", "", "", "Txt_day"},
    {"存款人全称", "存款人全称与上", "存款人全称与左", "", "", "", "Txt_RemitterFullName"},
    {"存款人帐号", "存款人帐号与上", "存款人帐号与左", "", "", "", "Lbl_RemitterAccount"},
    {"存款人开户行", "存款人开户行与上", "存款人开户行与左", "", "", "", "Txt_RemitterBank"},
    {"款项来源", "款项来源与上", "款项来源与左", "", "", "", "Lbl_Purpose"},
    {"交款人", "交款人与上", "交款人与左", "", "", "", "Txt_payer"},
    {"人民币大写", "人民币大写与上", "人民币大写与左", "人民币大写字体大小", "人民币大写每行字数", "字体大小",
     "Lbl_Money"},
    {"人民币小写", "人民币小写与上", "人民币小写与左", "人民币小写间距", "", "金额间距", "PostInput_Money"},
    {"整体位置调整", "整体与上", "整体与左", "", "", "", ""},
};
} // namespace

TEST_F(GsCashLayout, EveryAdjusterItemShowsAndStoresItsOwnColumns) {
    open();
    EXPECT_EQ(entries(combo("Cmb_Position")).size(), 12);
    expectEveryItem(kItems);
    // The payer is a plain item here: its size and line length stay as seeded.
    EXPECT_EQ(rows().text(QStringLiteral("交款人字体大小"), kDHL), QString());
    EXPECT_EQ(rows().text(QStringLiteral("交款人每行字数"), kDHL), QString());
    // The date parts share one top.
    combo("Cmb_Position")->pick(QStringLiteral("月"));
    type("Txt_up", QStringLiteral("50"));
    combo("Cmb_Position")->pick(QStringLiteral("年"));
    EXPECT_EQ(shown("Txt_up"), QStringLiteral("50"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(GsCashLayout, ChoosingAnItemWritesNothingAndEditsStoreAtOnce) {
    rows().markOnly(kLL);
    open();
    // A stored value of two decimals stays as it is until the user moves it.
    combo("Cmb_Position")->pick(QStringLiteral("存款人开户行"));
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("186.69"));
    EXPECT_EQ(rows().text(QStringLiteral("存款人开户行与左"), kLL), QStringLiteral("186.69"));

    // A spinner click moves the chosen item a tenth.
    combo("Cmb_Position")->pick(QStringLiteral("款项来源"));
    find<QSpinBox>("UpDown_Left")->stepUp();
    EXPECT_EQ(shown("Txt_Left"), QStringLiteral("267.8"));
    EXPECT_EQ(number(QStringLiteral("款项来源与左"), kLL), 267.8);

    // 400 is the largest place; a refused text stays in its box and writes nothing.
    type("Txt_up", QStringLiteral("400"));
    EXPECT_EQ(number(QStringLiteral("款项来源与上"), kLL), 400);
    type("Txt_up", QStringLiteral("400.1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置值必须小于400毫米，请重输!"));
    EXPECT_EQ(shown("Txt_up"), QStringLiteral("400.1"));
    EXPECT_EQ(number(QStringLiteral("款项来源与上"), kLL), 400);
    type("Txt_up", QStringLiteral("-5"));
    EXPECT_EQ(number(QStringLiteral("款项来源与上"), kLL), -5);

    // The capitals' size shows on the slip at once; the digit spacing does not touch it.
    combo("Cmb_Position")->pick(QStringLiteral("人民币大写"));
    type("Txt_Between", QStringLiteral("12.5"));
    EXPECT_EQ(number(QStringLiteral("人民币大写字体大小"), kLL), 12.5);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12.5);
    type("Txt_Zs", QStringLiteral("0"));
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数"), kLL), 0);
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1")); // kept for correcting
    EXPECT_EQ(number(QStringLiteral("人民币大写每行字数"), kLL), 0);
    combo("Cmb_Position")->pick(QStringLiteral("人民币小写"));
    type("Txt_Between", QStringLiteral("12"));
    EXPECT_EQ(number(QStringLiteral("人民币小写间距"), kLL), 12);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12.5);

    // After a restore the chosen item shows the restored values: no stale value is written back.
    msgs.answers = {ui::Answer::Ok};
    click("Cmd_Hui");
    EXPECT_EQ(shown("Txt_Between"), QStringLiteral("4.9"));
    find<QSpinBox>("UpDown_Between")->stepUp();
    EXPECT_EQ(number(QStringLiteral("人民币小写间距"), kLL), 5);
}

TEST_F(GsCashLayout, GuideLinesAreGreenUprightAndRedTurned) {
    for (const QString& type : kTypes) {
        rows().markOnly(type);
        open();
        combo("Cmb_Position")->pick(QStringLiteral("交款人"));
        const bool turned = type == kDVL || type == kIVR;
        EXPECT_EQ(static_cast<engine::VoucherForm*>(w.get())->previewGuideLines().color,
                  turned ? QColor(255, 0, 0) : QColor(0, 255, 0))
            << type.toStdString();
    }
}
