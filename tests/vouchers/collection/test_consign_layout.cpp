/*
 * Checks the collection voucher's layout data and the controls that edit it, for both designs of
 * the form. The tables at the top say what each adjuster entry should show and write, and which
 * values the seeded rows hold. Tests marked TEST_P run once per design and choose their table by
 * design.second. Each window test marks one printer type as in use before it opens the window,
 * since the window works on the marked row, and then compares the boxes with what the database
 * holds.
 */
#include "ConsignFixture.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QSet>

using namespace engine;

namespace {

// The tests walk all six types through this list; a type missing here would go unchecked by the
// restore and adjuster tests.
const QStringList kTypes{DotHorizontalLeft, DotVerticalLeft,    LaserVerticalCentre,
                         LaserVerticalLeft, LaserVerticalRight, InkjetVerticalRight};

// An entry of the adjuster list: its text, the prefix it chooses ("" for an entry with no item), the
// control its guide lines start from, and the columns of its four boxes ("" where the box is hidden).
struct AdjusterEntry {
    const char* text;
    // This can differ from the text: the entry 付款人账号 chooses the prefix 付款人帐号, as the columns are
    // spelt with 帐.
    const char* prefix;
    const char* control;
    const char* up;
    const char* left;
    // Holds a font size column where zs is also set, and a spacing column where zs is empty. The
    // caption expected beside the box depends on that difference.
    const char* between;
    const char* zs;
};

// The runs of entries both designs list alike.
const QList<AdjusterEntry> kVoucherDate = {
    {"整体位置调整", "整体位置调整", "Pic_Check", "整体与上", "整体与左", "", ""},
    {"年", "年", "Lbl_Year", "日期与上", "年与左", "", ""},
    {"月", "月", "Lbl_Month", "日期与上", "月与左", "", ""},
    {"日", "日", "Lbl_Day", "日期与上", "日与左", "", ""},
};
// The two 省 entries and the two account entries have no size or wrap columns, so their lower boxes
// must be hidden.
const QList<AdjusterEntry> kParties = {
    {"付款人全称", "付款人全称", "Txt_RemitterFullName", "付款人全称与上", "付款人全称与左",
     "付款人全称字体大小", "付款人全称每行字数"},
    {"付款人账号", "付款人帐号", "Lbl_RemitterAccount", "付款人帐号与上", "付款人帐号与左", "", ""},
    {"付款人地址_省", "付款人地址_省", "Txt_ProvinceOut", "付款人地址_省与上", "付款人地址_省与左", "", ""},
    {"付款人地址_市县", "付款人地址_市县", "Txt_CityOut", "付款人地址_市县与上", "付款人地址_市县与左",
     "付款人地址_市县字体大小", "付款人地址_市县每行字数"},
    {"付款人开户行", "付款人开户行", "Txt_RemitterBank", "付款人开户行与上", "付款人开户行与左",
     "付款人开户行字体大小", "付款人开户行每行字数"},
    {"收款人全称", "收款人全称", "Txt_PayeeFullName", "收款人全称与上", "收款人全称与左",
     "收款人全称字体大小", "收款人全称每行字数"},
    {"收款人帐号", "收款人帐号", "Lbl_PayeeAccount", "收款人帐号与上", "收款人帐号与左", "", ""},
    {"收款人地址_省", "收款人地址_省", "Txt_ProvinceIn", "收款人地址_省与上", "收款人地址_省与左", "", ""},
    {"收款人地址_市县", "收款人地址_市县", "Txt_CityIn", "收款人地址_市县与上", "收款人地址_市县与左",
     "收款人地址_市县字体大小", "收款人地址_市县每行字数"},
    {"收款人开户行", "收款人开户行", "Txt_PayeeBank", "收款人开户行与上", "收款人开户行与左",
     "收款人开户行字体大小", "收款人开户行每行字数"},
};
// 人民币小写 is the one entry with a third box but no fourth, which makes it the case for the caption
// 金额间距.
const QList<AdjusterEntry> kAmounts = {
    {"人民币大写", "人民币大写", "Lbl_Money", "人民币大写与上", "人民币大写与左", "人民币大写字体大小",
     "人民币大写每行字数"},
    {"人民币小写", "人民币小写", "PostInput_Money", "人民币小写与上", "人民币小写与左", "人民币小写间距", ""},
};
const QList<AdjusterEntry> kDetails = {
    {"托收凭据名称", "托收凭据名称", "Txt_Receipt", "托收凭据名称与上", "托收凭据名称与左", "", ""},
    {"附寄单证张数", "附寄单证张数", "Txt_Num", "附寄单证张数与上", "附寄单证张数与左", "", ""},
    {"商品发运情况", "商品发运情况", "Txt_Status", "商品发运情况与上", "商品发运情况与左", "", ""},
    {"合同名称号码", "合同名称号码", "Txt_Bargain", "合同名称号码与上", "合同名称号码与左", "", ""},
    {"备注", "备注", "Txt_Backup", "备注与上", "备注与左", "", ""},
};

// The order is that of the list on screen, since the test compares texts by position. The runs add
// up to 29 entries, and with the locking entry in front the list holds 30. The shared runs must be
// defined above this line, because they are copied when it is initialised.
const QList<AdjusterEntry> kFirstEntries =
    kVoucherDate +
    QList<AdjusterEntry>{
        {"委托收款邮划", "委托收款邮划", "Chk_Post", "委托收款邮划与上", "委托收款邮划与左", "", ""},
        {"委托收款电划", "委托收款电划", "Chk_Tel", "委托收款电划与上", "委托收款电划与左", "", ""},
        {"托收承付邮划", "托收承付邮划", "Chk_P", "托收承付邮划与上", "托收承付邮划与左", "", ""},
        {"托收承付电划", "托收承付电划", "Chk_T", "托收承付电划与上", "托收承付电划与左", "", ""},
    } +
    kParties + kAmounts +
    QList<AdjusterEntry>{
        {"款项内容", "款项内容", "Txt_Purpose", "款项内容与上", "款项内容与左", "款项内容字体大小",
         "款项内容每行字数"},
    } +
    kDetails +
    QList<AdjusterEntry>{
        {"银行签章年", "银行签章年", "Txt_Year", "银行签章日期与上", "银行签章年与左", "", ""},
        {"银行签章月", "银行签章月", "Txt_Month", "银行签章日期与上", "银行签章月与左", "", ""},
        {"银行签章日", "银行签章日", "Txt_Day", "银行签章日期与上", "银行签章日与左", "", ""},
    };

// 开户银行_市 comes straight after 收款人开户行, which shows all four boxes, so the test can see whether they
// stay. 款项内容 has no size or wrap columns in this design. There are 33 entries, 34 with the locking
// one.
const QList<AdjusterEntry> kSecondEntries =
    kVoucherDate +
    QList<AdjusterEntry>{
        {"邮到", "邮到", "Chk_Post", "邮到与上", "邮到与左", "", ""},
        {"电到", "电到", "Chk_Tel", "电到与上", "电到与左", "", ""},
        {"邮划", "邮划", "Chk_P", "邮划与上", "邮划与左", "", ""},
        {"电划", "电划", "Chk_T", "电划与上", "电划与左", "", ""},
    } +
    kParties + QList<AdjusterEntry>{{"开户银行_市", "", "", "", "", "", ""}} + kAmounts +
    QList<AdjusterEntry>{
        {"款项内容", "款项内容", "Txt_Purpose", "款项内容与上", "款项内容与左", "", ""},
    } +
    kDetails +
    QList<AdjusterEntry>{
        {"款项收妥日期_年", "款项收妥日期_年", "Txt_Year", "款项收妥日期与上", "款项收妥日期_年与左", "", ""},
        {"款项收妥日期_月", "款项收妥日期_月", "Txt_Month", "款项收妥日期与上", "款项收妥日期_月与左", "",
         ""},
        {"款项收妥日期_日", "款项收妥日期_日", "Txt_Day", "款项收妥日期与上", "款项收妥日期_日与左", "", ""},
        {"收款人开户银行签章日期_年", "收款人开户银行签章日期_年", "Txt_Year1", "收款人开户银行签章日期与上",
         "收款人开户银行签章日期_年与左", "", ""},
        {"收款人开户银行签章日期_月", "收款人开户银行签章日期_月", "Txt_Month1", "收款人开户银行签章日期与上",
         "收款人开户银行签章日期_月与左", "", ""},
        {"收款人开户银行签章日期_日", "收款人开户银行签章日期_日", "Txt_Day1", "收款人开户银行签章日期与上",
         "收款人开户银行签章日期_日与左", "", ""},
    };

// Values of the shipped rows: (printer type, column, value).
struct SeededValue {
    QString type;
    const char* column;
    double value;
};
// The samples also pin the distances the relations test checks: 收款人全称与左 is 88.8 on the vertical
// dot-matrix type and 128.8 on the horizontal one, 40 further right. That test compares rows with
// each other, so it needs some absolute numbers beside it.
const QList<SeededValue> kFirstSeeded = {
    {DotHorizontalLeft, "日期与上", 26.4},
    {DotHorizontalLeft, "收款人全称与左", 128.8},
    {DotHorizontalLeft, "款项内容与上", 73.8},
    {DotHorizontalLeft, "银行签章日期与上", 106},
    {DotVerticalLeft, "收款人全称与左", 88.8},
    {DotVerticalLeft, "人民币小写与左", 196.8},
    {DotVerticalLeft, "人民币小写间距", 5.2},
    {DotVerticalLeft, "人民币大写每行字数", 22},
    {DotVerticalLeft, "收款人开户行每行字数", 10},
    {DotVerticalLeft, "人民币大写字体大小", 12},
    {LaserVerticalCentre, "日期与上", 156.4},
    {LaserVerticalCentre, "托收承付电划与左", 250.2},
    {LaserVerticalLeft, "备注与上", 90},
    {LaserVerticalLeft, "备注与左", 144},
    {LaserVerticalRight, "银行签章日期与上", 362},
    {LaserVerticalRight, "银行签章日与左", 242.5},
    {InkjetVerticalRight, "委托收款邮划与左", 58.8},
    {InkjetVerticalRight, "整体与左", 0},
};
// 备注与上 is 35 for the right-fed laser type while 合同名称号码与上 is 338; the first is the exception that
// the relations test spells out.
const QList<SeededValue> kSecondSeeded = {
    {DotHorizontalLeft, "收款人全称与左", 128.8},
    {DotHorizontalLeft, "款项收妥日期与上", 106},
    {DotVerticalLeft, "邮到与左", 58.8},
    {DotVerticalLeft, "电划与左", 120.2},
    {DotVerticalLeft, "人民币小写间距", 5.2},
    {DotVerticalLeft, "人民币大写每行字数", 22},
    {DotVerticalLeft, "收款人开户行每行字数", 10},
    {DotVerticalLeft, "人民币大写字体大小", 12},
    {LaserVerticalCentre, "收款人开户银行签章日期与上", 232},
    {LaserVerticalLeft, "收款人开户银行签章日期_日与左", 308.1},
    {LaserVerticalRight, "备注与上", 35},
    {LaserVerticalRight, "合同名称号码与上", 338},
    {InkjetVerticalRight, "付款人帐号与上", 46.4},
    {InkjetVerticalRight, "整体与左", 0},
};

} // namespace

TEST_F(ConsignTest, SixRowsOfTheIndustrialBankTheHorizontalDotMatrixInUse) {
    // Counted without a bank, so six here and six distinct types for this bank below mean one row
    // per type and no rows of another bank.
    EXPECT_EQ(tp.count(u("consign")), 6);
    EXPECT_EQ(tp.count(u("consign"), u("开户银行 = ? AND 状态 = '1'"), {bank}), 1);
    EXPECT_EQ(markedType(), DotHorizontalLeft);
    EXPECT_EQ(tp.scalar(u("select count(distinct 打印机类型) from consign where 开户银行 = ?"), {bank}),
              u("6"));
    // valueColumns gives an empty list when its query fails, and a loop over an empty list would
    // pass without checking anything. The fixed count guards against that for the first design.
    EXPECT_EQ(valueColumns().size(), 71);
}

// The shipped rows against the sets of the paper form: some values written out.
TEST_P(EitherConsignTest, SeededRowsHoldTheDefaultSets) {
    for (const SeededValue& c : design.second ? kSecondSeeded : kFirstSeeded)
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value) << c.type.toStdString() << " " << c.column;
}

// The relations that bind the six sets of each design, checked on every column: the turned types alike,
// the laser types shifted, the horizontal dot-matrix type's payee further right and lower block lower.
TEST_P(EitherConsignTest, SeededSetsKeepTheirRelations) {
    const QSet<QString> payee{u("收款人全称"), u("收款人帐号"), u("收款人地址_省"), u("收款人地址_市县"),
                              u("收款人开户行")};
    QSet<QString> lower{u("款项内容"),     u("托收凭据名称"), u("附寄单证张数"),
                        u("商品发运情况"), u("合同名称号码"), u("备注")};
    // Cutting the last two characters turns 银行签章日期与上 into 银行签章日期, the form in which prefixes are
    // compared below. The second design adds two dates this way.
    for (const ConsignDesignCase::Date& d : design.dates)
        lower << u(d.top).chopped(2);
    for (const QString& c : valueColumns()) {
        SCOPED_TRACE(c.toStdString());
        const auto v = [&](const QString& type) { return number(c, type); };
        // The overall offsets are left out here and in the next line, so they are expected to be
        // equal across all six types.
        const bool left = c.endsWith(u("与左")) && c != u("整体与左");
        const bool up = c.endsWith(u("与上")) && c != u("整体与上");
        // For columns that end in neither 与左 nor 与上 this is no real prefix, but then left and up
        // are both false and it is not used.
        const QString prefix = c.left(c.size() - 2);
        EXPECT_DOUBLE_EQ(v(InkjetVerticalRight), v(DotVerticalLeft));
        // Moving to the laser type adds 130 to each left position and nothing else: 备注与左 is 144
        // there, so 14 on the vertical dot-matrix type.
        EXPECT_DOUBLE_EQ(v(LaserVerticalLeft), v(DotVerticalLeft) + (left ? 130 : 0));
        EXPECT_DOUBLE_EQ(v(LaserVerticalCentre), v(LaserVerticalLeft) + (up ? 130 : 0));
        // The second design's right-fed laser set has 35 for 备注与上.
        if (design.second && c == u("备注与上"))
            EXPECT_DOUBLE_EQ(v(LaserVerticalRight), 35);
        else
            EXPECT_DOUBLE_EQ(v(LaserVerticalRight), v(LaserVerticalLeft) + (up ? 260 : 0));
        // Read as a chain: a payee column's left position gets 40, a lower block column's top gets
        // 4, anything else 0. In the first design 备注与上 is 90 on the vertical type and so 94 on the
        // horizontal one.
        const double shift = left && payee.contains(prefix) ? 40 : up && lower.contains(prefix) ? 4 : 0;
        EXPECT_DOUBLE_EQ(v(DotHorizontalLeft), v(DotVerticalLeft) + shift);
    }
}

// A restore writes the whole set of the open row's type over every value column, the overall offset
// included, and touches neither the type, the mark nor another row.
TEST_P(EitherConsignTest, RestoreWritesEveryColumnOfTheOpenRowsType) {
    const QStringList columns = valueColumns();
    // Must be filled before the loop below overwrites the rows, as it is the sole record of the
    // seeded values. The key is the type followed by the column name.
    QHash<QString, double> shipped;
    for (const QString& type : kTypes)
        for (const QString& c : columns)
            shipped[type + c] = number(c, type);
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        // All six rows are filled with 7 again in each round, including the one restored in the
        // round before, so any row the restore should not touch is known to hold 7.
        for (const QString& t : kTypes)
            for (const QString& c : columns)
                setColumn(c, 7, t);
        open();
        msgs.clear();
        // One answer is scripted for the first click. The second click has none, and the test
        // expects it to go through with the restore.
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_DOUBLE_EQ(number(u("日期与上"), type), 7); // a cancel changes nothing
        click("Cmd_Hui");
        // An ASSERT, because the next line reads the second message. Two in total also means that
        // the restore itself reports nothing further.
        ASSERT_EQ(msgs.shown.size(), 2);
        EXPECT_EQ(msgs.shown[1].text, u("是否恢复") + type + u("默认数据？"));
        for (const QString& c : columns)
            EXPECT_DOUBLE_EQ(number(c, type), shipped.value(type + c)) << c.toStdString();
        for (const QString& other : kTypes) {
            if (other != type) {
                EXPECT_DOUBLE_EQ(number(u("日期与上"), other), 7);
            }
        }
        EXPECT_EQ(markedType(), type);
        EXPECT_EQ(tp.count(table, u("开户银行 = ? AND 打印机类型 = ?"), {bank, type}), 1);
        // Closes the window before the next round changes the mark and overwrites the rows, so
        // that no open window works on them meanwhile.
        w.reset();
    }
}

// Every entry of the adjuster: its prefix, the columns its boxes show and write, which boxes it offers
// under which caption, and where its guide lines start on every printer type. An entry with no item
// (开户银行_市 of the second design) leaves the previous item, its boxes and its lines.
TEST_P(EitherConsignTest, AdjusterEntriesShowAndWriteTheirColumns) {
    const QList<AdjusterEntry>& items = design.second ? kSecondEntries : kFirstEntries;
    // isHidden tells whether the control itself was hidden; isVisible would also be false while
    // the window has not been shown.
    const auto shown = [&](const char* name) { return !find<QWidget>(name)->isHidden(); };
    const auto box = [&](const char* name) { return find<QLineEdit>(name); };
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        ASSERT_EQ(combo("Cmb_Position")->count(), items.size() + 1);
        EXPECT_EQ(combo("Cmb_Position")->itemText(0), u("锁定位置调整器"));
        // For these two types the guide lines are expected to start at the left corner and not run
        // to the right. DotVerticalLeft and LaserVerticalLeft are not among them, whatever their
        // names suggest.
        const bool leftFed = type == DotHorizontalLeft || type == LaserVerticalCentre;
        for (int i = 0; i < items.size(); ++i) {
            const AdjusterEntry& it = items[i];
            SCOPED_TRACE(it.text);
            EXPECT_EQ(combo("Cmb_Position")->itemText(i + 1), u(it.text));
            if (!*it.prefix) {
                // The state is taken before the choice, since the entry must leave what the
                // previous one set up.
                const QString before = w->positionItem(), up = box("Txt_up")->text();
                const QPoint corner = w->previewGuideLines().corner;
                const bool zs = shown("Txt_Zs");
                choose("Cmb_Position", it.text);
                EXPECT_EQ(w->positionItem(), before);
                EXPECT_EQ(box("Txt_up")->text(), up);
                EXPECT_EQ(w->previewGuideLines().corner, corner);
                EXPECT_EQ(shown("Txt_Zs"), zs);
                continue;
            }
            choose("Cmb_Position", it.text);
            EXPECT_EQ(w->positionItem(), u(it.prefix));
            // The expected value is read from the database at this moment, not from a fixed table.
            // On the first type the edits below change shared columns: after 年 writes 3.5 to 日期与上,
            // 月 must show 3.5.
            EXPECT_DOUBLE_EQ(box("Txt_up")->text().toDouble(), number(u(it.up), type));
            EXPECT_DOUBLE_EQ(box("Txt_Left")->text().toDouble(), number(u(it.left), type));
            EXPECT_TRUE(box("Txt_up")->isEnabled());
            EXPECT_EQ(shown("Txt_Between"), *it.between != 0);
            EXPECT_EQ(shown("Txt_Zs"), *it.zs != 0);
            if (*it.between) {
                EXPECT_DOUBLE_EQ(box("Txt_Between")->text().toDouble(), number(u(it.between), type));
                EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), *it.zs ? u("字体大小") : u("金额间距"));
            }
            if (*it.zs) {
                EXPECT_DOUBLE_EQ(box("Txt_Zs")->text().toDouble(), number(u(it.zs), type));
            }
            if (i == 0) {
                const QWidget* pic = find<QWidget>("Pic_Check");
                // The overall position is drawn on the window around the whole picture, unlike the
                // other entries, whose lines are in the preview. The right corner is x plus width,
                // because QRect::right() would be one less.
                EXPECT_EQ(w->windowGuideLines().corner,
                          leftFed ? pic->pos() : QPoint(pic->x() + pic->width(), pic->y()));
            } else {
                EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
                EXPECT_EQ(w->previewGuideLines().toRight, !leftFed);
                EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>(it.control)->pos());
            }
            // Each box writes the item's own column.
            if (type == DotHorizontalLeft) {
                // One type is enough to show which column each box writes. The value is read back
                // at once, so the box must store it while setText runs.
                box("Txt_up")->setText(u("3.5"));
                box("Txt_Left")->setText(u("4.5"));
                EXPECT_DOUBLE_EQ(number(u(it.up), type), 3.5);
                EXPECT_DOUBLE_EQ(number(u(it.left), type), 4.5);
                if (*it.between) {
                    box("Txt_Between")->setText(u("7"));
                    EXPECT_DOUBLE_EQ(number(u(it.between), type), 7);
                }
                if (*it.zs) {
                    box("Txt_Zs")->setText(u("9"));
                    EXPECT_DOUBLE_EQ(number(u(it.zs), type), 9);
                }
            }
        }
        // Locking disables the boxes but does not forget the item, so the prefix of the last entry
        // is still current.
        choose("Cmb_Position", "锁定位置调整器");
        EXPECT_FALSE(box("Txt_up")->isEnabled());
        EXPECT_EQ(w->positionItem(), u(items.last().prefix));
        w.reset();
    }
}

TEST_F(ConsignTest, EditsWriteTheChosenItemsColumn) {
    const QString t = DotVerticalLeft;
    markOnly(t);
    open();
    EXPECT_EQ(find<QWidget>("Txt_Zs")->toolTip(), u("单位为毫米"));
    EXPECT_EQ(find<QWidget>("UpDown_Zs")->toolTip(), u("单位为毫米"));
    EXPECT_EQ(find<QWidget>("Txt_Left")->toolTip(), u("单位为毫米"));
    // The payer's account goes by 帐 in its columns though its entry reads 账.
    choose("Cmb_Position", "付款人账号");
    find<QLineEdit>("Txt_up")->setText(u("44.5"));
    EXPECT_DOUBLE_EQ(number(u("付款人帐号与上"), t), 44.5);
    // The three parts of each date share their top.
    choose("Cmb_Position", "银行签章月");
    // Set through the month and read back through the year, which shows that both go to 银行签章日期与上.
    // The voucher's own 日期与上 is a different column and must keep 26.4.
    find<QLineEdit>("Txt_up")->setText(u("99"));
    choose("Cmb_Position", "银行签章年");
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("99"));
    EXPECT_DOUBLE_EQ(number(u("日期与上"), t), 26.4);
    // Positions are rounded to one decimal, and both the box and the column get the rounded value:
    // 12.36 becomes 12.4.
    find<QLineEdit>("Txt_Left")->setText(u("12.36"));
    EXPECT_EQ(find<QLineEdit>("Txt_Left")->text(), u("12.4"));
    EXPECT_DOUBLE_EQ(number(u("银行签章年与左"), t), 12.4);
    // The capitals' size reaches the preview; the figures' spacing changes no font.
    choose("Cmb_Position", "人民币大写");
    find<QLineEdit>("Txt_Between")->setText(u("14"));
    EXPECT_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    choose("Cmb_Position", "人民币小写");
    // The same box holds a font size for 人民币大写 and a spacing for 人民币小写. The label must stay at 14
    // points, or the spacing was taken for a size.
    find<QLineEdit>("Txt_Between")->setText(u("6"));
    EXPECT_DOUBLE_EQ(number(u("人民币小写间距"), t), 6);
    EXPECT_EQ(find<QWidget>("Lbl_Money")->font().pointSizeF(), 14);
    // Refused texts stay in their box and store nothing.
    choose("Cmb_Position", "款项内容");
    for (const auto& [box, value, message] :
         {std::tuple{"Txt_Zs", "-1", "每行字数必须大于0，请重输!"},
          std::tuple{"Txt_Left", "400.1", "输入的位置值必须小于400毫米，请重输!"},
          std::tuple{"Txt_Between", "x", "必须是数据型数据，请重输!"}}) {
        // Cleared each time so that last() cannot return the message of the case before.
        msgs.clear();
        find<QLineEdit>(box)->setText(u(value));
        // Pending events are run first, so that a message shown after setText has returned is also
        // recorded.
        afterEvents();
        EXPECT_EQ(msgs.last(), u(message));
        EXPECT_EQ(find<QLineEdit>(box)->text(), u(value));
    }
    // The seeded 20 and 24 are still stored although the boxes show the refused texts, so box and
    // column may differ after a refusal.
    EXPECT_DOUBLE_EQ(number(u("款项内容每行字数"), t), 20);
    EXPECT_DOUBLE_EQ(number(u("款项内容与左"), t), 24);
    // 400 itself is accepted and stored, while 400.1 above was refused, which fixes the upper
    // bound.
    find<QLineEdit>("Txt_Left")->setText(u("400"));
    EXPECT_DOUBLE_EQ(number(u("款项内容与左"), t), 400);
}
