/*
 * Holds the agricultural bank's deposit slip to its stored layouts, one row of table Cash per
 * printer type. The tests prepare rows, open the window, queue the answer to the question a button
 * or list will ask, act, and read the database again. One table of expected numbers serves both
 * the seeded rows and the restore. A window works on the row marked when it opens, so marking
 * comes before opening.
 */
#include "tests/vouchers/cash/CashFixture.h"

#include <QLabel>
#include <QMap>

namespace {

// The default layouts of the slip, one column per printer type in list order: DHL, DVL, LC, LL, LR, IVR.
struct DefaultRow {
    const char* column;
    double v[6];
};
// The position in v is the index into kTypes, so the two must keep the same order: 年与左 is 81 at
// index 0 (kDHL) and 123.5 at index 1 (kDVL).
const DefaultRow kDefaults[] = {
    {"整体与左", {0, 0, 0, 0, 0, 0}},
    {"整体与上", {0, 0, 0, 0, 0, 0}},
    {"日期与上", {10, 231, 80, 7, 153, 231}},
    {"年与左", {81, 123.5, 216.6, 216.6, 216.6, 123.5}},
    {"月与左", {99, 105.5, 233.7, 233.7, 233.7, 105.5}},
    {"日与左", {114, 90.5, 247.8, 247.8, 247.8, 90.5}},
    {"收款人户名与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"收款人户名与上", {28, 224, 87.5, 14.5, 160.5, 224}},
    {"收款人帐号与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"收款人帐号与上", {35, 217, 95, 22, 168, 217}},
    {"收款人开户行与左", {132, 72.5, 275.7, 275.7, 275.7, 72.5}},
    {"收款人开户行与上", {35, 217, 95, 22, 168, 217}},
    {"缴款人与左", {44, 159.5, 186.6, 186.6, 186.6, 159.5}},
    {"缴款人与上", {42, 210, 102.5, 29.5, 175.5, 210}},
    {"款项来源与左", {132, 72.5, 275.7, 275.7, 275.7, 72.5}},
    {"款项来源与上", {42, 210, 102.5, 29.5, 175.5, 210}},
    {"人民币大写与左", {40, 163, 182.7, 182.7, 182.7, 163}},
    {"人民币大写与上", {51, 201, 111.5, 38.5, 184.5, 201}},
    {"人民币大写字体大小", {12, 12, 12, 12, 12, 12}},
    {"人民币大写每行字数", {16, 16, 16, 16, 16, 16}},
    {"人民币小写与左", {194, 11.4, 331.2, 331.2, 331.2, 11.4}},
    {"人民币小写与上", {54, 197, 115.5, 42.5, 188.5, 197}},
    {"人民币小写间距", {4.9, 4.9, 4.9, 4.9, 4.9, 4.9}},
    {"人民币与左", {36, 167, 178.7, 178.7, 178.7, 167}},
    {"人民币与上", {49, 199, 109.5, 36.5, 182.5, 199}},
};
const QString kTypes[6] = {kDHL, kDVL, kLC, kLL, kLR, kIVR};

// The names come from the table itself, less the three columns that identify or mark a row, so a
// column added to Cash changes the count the first test expects.
QStringList valueColumns() {
    QStringList cols;
    auto rs = runSql(QStringLiteral("select * from Cash limit 1"), {});
    for (const QString& f : rs->fields())
        if (f != QStringLiteral("开户银行") && f != QStringLiteral("打印机类型") &&
            f != QStringLiteral("状态"))
            cols << f;
    return cols;
}

} // namespace

class CashLayout : public CashTest {};

TEST_F(CashLayout, SixSeededRowsOfTheAgriculturalBankHoldTheDefaults) {
    EXPECT_EQ(valueColumns().size(), 25);
    // The other banks' slips bring their own rows.
    EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("开户银行 = ?"), {kABC}), 6);
    EXPECT_EQ(rows().markedType(), kDHL);
    // An unmarked row must hold '0' itself; a null would not be counted.
    EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("开户银行 = ? and 状态 = '0'"), {kABC}), 5);
    for (int t = 0; t < 6; ++t)
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), kTypes[t]), r.v[t])
                << r.column << " " << kTypes[t].toStdString();
}

TEST_F(CashLayout, RestoreWritesEverySetIntoTheOpenRowOnly) {
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(kTypes[t].toStdString());
        rows().markOnly(kTypes[t]);
        w = std::make_unique<FrmCash>();
        // Runs after opening and disturbs the bank's six rows again on each pass. No set has 1 for
        // 年与左, so the five rows still holding 1 afterwards prove that the restore wrote just one.
        tp.exec(
            QStringLiteral("update Cash set 年与左 = 1, 人民币小写间距 = 2, 整体与左 = 3 where 开户银行 = ?"),
            {kABC});
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + kTypes[t] + QStringLiteral("默认数据？"));
        for (const DefaultRow& r : kDefaults)
            EXPECT_DOUBLE_EQ(number(QString::fromUtf8(r.column), kTypes[t]), r.v[t]) << r.column;
        EXPECT_EQ(rows().markedType(), kTypes[t]);
        // The bank's other rows keep what they held.
        EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("年与左 = 1")), 5);
    }
    // The two rotated feeds share one set.
    for (const DefaultRow& r : kDefaults)
        EXPECT_DOUBLE_EQ(r.v[1], r.v[5]) << r.column;
}

TEST_F(CashLayout, CancelledRestoreAndSwitchChangeNothing) {
    open();
    setColumn(QStringLiteral("年与左"), 1);
    msgs.answers = {ui::Answer::Cancel};
    click("Cmd_Hui");
    EXPECT_EQ(number(QStringLiteral("年与左")), 1);
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(kLR);
    EXPECT_EQ(msgs.last(), QStringLiteral("是否改变打印机类型和进纸方向?"));
    EXPECT_EQ(rows().markedType(), kDHL);
    EXPECT_EQ(shown("Com_Printer"), kDHL); // the list shows the row in use again
}

TEST_F(CashLayout, SwitchMarksTheNewRowAndShowsItsPictureAndCapitalsSize) {
    // 15 differs from the seeded 12, so the font size checked below must come from the new row.
    setColumn(QStringLiteral("人民币大写字体大小"), 15, kIVR);
    open();
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(kIVR);
    EXPECT_EQ(rows().markedType(), kIVR);
    // The switch must also clear the old mark, or two rows would count here.
    EXPECT_EQ(tp.count(QStringLiteral("Cash"), QStringLiteral("开户银行 = ? and 状态 = '1'"), {kABC}), 1);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_ZR.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 15);

    // A type without a row of this bank leaves the row in use.
    tp.exec(QStringLiteral("delete from Cash where 打印机类型 = ?"), {kLL});
    // The answer is Ok, so what keeps the old row is the missing layout and not a refusal.
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(kLL);
    EXPECT_EQ(rows().markedType(), kIVR);
    EXPECT_EQ(shown("Com_Printer"), kIVR);
}
