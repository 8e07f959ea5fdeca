// The second design of the collection voucher: its rows for every bank, its adjuster list, its load
// and what it prints differently from the first design. What both designs do alike is tested on both
// with the first design's tests.

#include "ConsignFixture.h"

#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"

#include <QSet>

using namespace engine;

namespace {

const QStringList kTypes{DotHorizontalLeft, DotVerticalLeft,    LaserVerticalCentre,
                         LaserVerticalLeft, LaserVerticalRight, InkjetVerticalRight};

QStringList valueColumns() {
    auto rs = pub().Conn->query(u("select * from consign1"), {}, nullptr);
    QStringList out;
    if (!rs)
        return out;
    for (const QString& f : rs->fields())
        if (f != u("开户银行") && f != u("打印机类型") && f != u("状态"))
            out << f;
    return out;
}

} // namespace

// No tree node opens the window, so every bank has its six rows, the vertical dot-matrix row in use.
TEST_F(Consign1Test, EveryBankHasSixRowsOneInUse) {
    EXPECT_EQ(valueColumns().size(), 73);
    const int banks = tp.scalar(u("select count(distinct 开户银行) from consign1")).toInt();
    EXPECT_GE(banks, 34);
    EXPECT_EQ(tp.count(u("consign1")), 6 * banks);
    EXPECT_EQ(tp.count(u("consign1"), u("状态 = '1' AND 打印机类型 = ?"), {DotVerticalLeft}), banks);
    EXPECT_EQ(tp.count(u("consign1"), u("状态 = '1'")), banks);
    for (const char* b : {"中国工商银行", "中国农业银行", "重庆农村商业银行"})
        EXPECT_EQ(tp.count(u("consign1"), u("开户银行 = ?"), {u(b)}), 6) << b;
    for (const NodeKeyEntry& e : nodeKeyTable())
        EXPECT_NE(e.window, u("FrmConsign1")) << e.key.toStdString();
    EXPECT_TRUE(registeredWindows().contains(u("FrmConsign1")));
}

// The shipped rows against the sets of the paper form: some values written out, and the relations that
// bind the six sets checked on every column, 备注与上 of the right-fed laser type (35) the one exception.
TEST_F(Consign1Test, SeededRowsHoldTheDefaultSets) {
    struct {
        QString type;
        const char* column;
        double value;
    } cases[] = {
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
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(number(u(c.column), c.type), c.value) << c.type.toStdString() << " " << c.column;

    const QSet<QString> payee{u("收款人全称"), u("收款人帐号"), u("收款人地址_省"), u("收款人地址_市县"),
                              u("收款人开户行")};
    const QSet<QString> lower{u("款项内容"),     u("托收凭据名称"),          u("附寄单证张数"),
                              u("商品发运情况"), u("合同名称号码"),          u("备注"),
                              u("款项收妥日期"), u("收款人开户银行签章日期")};
    for (const QString& c : valueColumns()) {
        SCOPED_TRACE(c.toStdString());
        const auto v = [&](const QString& type) { return number(c, type); };
        const bool left = c.endsWith(u("与左")) && c != u("整体与左");
        const bool up = c.endsWith(u("与上")) && c != u("整体与上");
        const QString prefix = c.left(c.size() - 2);
        EXPECT_DOUBLE_EQ(v(InkjetVerticalRight), v(DotVerticalLeft));
        EXPECT_DOUBLE_EQ(v(LaserVerticalLeft), v(DotVerticalLeft) + (left ? 130 : 0));
        EXPECT_DOUBLE_EQ(v(LaserVerticalCentre), v(LaserVerticalLeft) + (up ? 130 : 0));
        if (c != u("备注与上"))
            EXPECT_DOUBLE_EQ(v(LaserVerticalRight), v(LaserVerticalLeft) + (up ? 260 : 0));
        const double shift = left && payee.contains(prefix) ? 40 : up && lower.contains(prefix) ? 4 : 0;
        EXPECT_DOUBLE_EQ(v(DotHorizontalLeft), v(DotVerticalLeft) + shift);
    }
}

// The 34 entries of the adjuster: prefix, the columns its boxes show and write, which boxes it offers
// under which caption, and where its guide lines start on every printer type. 开户银行_市 names nothing:
// choosing it leaves the previous item, its boxes and its lines.
TEST_F(Consign1Test, AdjusterEntriesShowAndWriteTheirColumns) {
    struct Item {
        const char* text;
        const char* prefix; // "" for the entry with no item
        const char* control;
        const char* up;
        const char* left;
        const char* between; // "" when hidden
        const char* zs;      // "" when hidden
    };
    const Item items[] = {
        {"整体位置调整", "整体位置调整", "Pic_Check", "整体与上", "整体与左", "", ""},
        {"年", "年", "Lbl_Year", "日期与上", "年与左", "", ""},
        {"月", "月", "Lbl_Month", "日期与上", "月与左", "", ""},
        {"日", "日", "Lbl_Day", "日期与上", "日与左", "", ""},
        {"邮到", "邮到", "Chk_Post", "邮到与上", "邮到与左", "", ""},
        {"电到", "电到", "Chk_Tel", "电到与上", "电到与左", "", ""},
        {"邮划", "邮划", "Chk_P", "邮划与上", "邮划与左", "", ""},
        {"电划", "电划", "Chk_T", "电划与上", "电划与左", "", ""},
        {"付款人全称", "付款人全称", "Txt_RemitterFullName", "付款人全称与上", "付款人全称与左",
         "付款人全称字体大小", "付款人全称每行字数"},
        {"付款人账号", "付款人帐号", "Lbl_RemitterAccount", "付款人帐号与上", "付款人帐号与左", "", ""},
        {"付款人地址_省", "付款人地址_省", "Txt_ProvinceOut", "付款人地址_省与上", "付款人地址_省与左", "",
         ""},
        {"付款人地址_市县", "付款人地址_市县", "Txt_CityOut", "付款人地址_市县与上", "付款人地址_市县与左",
         "付款人地址_市县字体大小", "付款人地址_市县每行字数"},
        {"付款人开户行", "付款人开户行", "Txt_RemitterBank", "付款人开户行与上", "付款人开户行与左",
         "付款人开户行字体大小", "付款人开户行每行字数"},
        {"收款人全称", "收款人全称", "Txt_PayeeFullName", "收款人全称与上", "收款人全称与左",
         "收款人全称字体大小", "收款人全称每行字数"},
        {"收款人帐号", "收款人帐号", "Lbl_PayeeAccount", "收款人帐号与上", "收款人帐号与左", "", ""},
        {"收款人地址_省", "收款人地址_省", "Txt_ProvinceIn", "收款人地址_省与上", "收款人地址_省与左", "",
         ""},
        {"收款人地址_市县", "收款人地址_市县", "Txt_CityIn", "收款人地址_市县与上", "收款人地址_市县与左",
         "收款人地址_市县字体大小", "收款人地址_市县每行字数"},
        {"收款人开户行", "收款人开户行", "Txt_PayeeBank", "收款人开户行与上", "收款人开户行与左",
         "收款人开户行字体大小", "收款人开户行每行字数"},
        {"开户银行_市", "", "", "", "", "", ""},
        {"人民币大写", "人民币大写", "Lbl_Money", "人民币大写与上", "人民币大写与左", "人民币大写字体大小",
         "人民币大写每行字数"},
        {"人民币小写", "人民币小写", "PostInput_Money", "人民币小写与上", "人民币小写与左", "人民币小写间距",
         ""},
        {"款项内容", "款项内容", "Txt_Purpose", "款项内容与上", "款项内容与左", "", ""},
        {"托收凭据名称", "托收凭据名称", "Txt_Receipt", "托收凭据名称与上", "托收凭据名称与左", "", ""},
        {"附寄单证张数", "附寄单证张数", "Txt_Num", "附寄单证张数与上", "附寄单证张数与左", "", ""},
        {"商品发运情况", "商品发运情况", "Txt_Status", "商品发运情况与上", "商品发运情况与左", "", ""},
        {"合同名称号码", "合同名称号码", "Txt_Bargain", "合同名称号码与上", "合同名称号码与左", "", ""},
        {"备注", "备注", "Txt_Backup", "备注与上", "备注与左", "", ""},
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
    const auto shown = [&](const char* name) { return !find<QWidget>(name)->isHidden(); };
    const auto box = [&](const char* name) { return find<QLineEdit>(name); };
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        markOnly(type);
        open();
        ASSERT_EQ(combo("Cmb_Position")->count(), 34);
        EXPECT_EQ(combo("Cmb_Position")->itemText(0), u("锁定位置调整器"));
        const bool leftFed = type == DotHorizontalLeft || type == LaserVerticalCentre;
        for (int i = 0; i < 33; ++i) {
            const Item& it = items[i];
            SCOPED_TRACE(it.text);
            EXPECT_EQ(combo("Cmb_Position")->itemText(i + 1), u(it.text));
            if (!*it.prefix) {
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
                EXPECT_EQ(w->windowGuideLines().corner,
                          leftFed ? pic->pos() : QPoint(pic->x() + pic->width(), pic->y()));
            } else {
                EXPECT_EQ(w->previewGuideLines().color, QColor(255, 0, 0));
                EXPECT_EQ(w->previewGuideLines().toRight, !leftFed);
                EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>(it.control)->pos());
            }
            // Each box writes the item's own column.
            if (type == DotHorizontalLeft) {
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
        choose("Cmb_Position", "锁定位置调整器");
        EXPECT_FALSE(box("Txt_up")->isEnabled());
        EXPECT_EQ(w->positionItem(), u("收款人开户银行签章日期_日"));
        w.reset();
    }
}

// Chosen after an item, 开户银行_市 leaves the boxes editing that item's columns.
TEST_F(Consign1Test, TheEntryWithoutAnItemKeepsEditingThePreviousItem) {
    open();
    const QString t = DotVerticalLeft;
    const QList<double> before = {number(u("付款人帐号与上"), t), number(u("付款人帐号与左"), t)};
    choose("Cmb_Position", "付款人全称");
    choose("Cmb_Position", "开户银行_市");
    find<QLineEdit>("Txt_Left")->setText(u("41"));
    EXPECT_DOUBLE_EQ(number(u("付款人全称与左"), t), 41);
    // The shared tops: the three parts of the collection date move together, the seal date stays.
    choose("Cmb_Position", "款项收妥日期_月");
    find<QLineEdit>("Txt_up")->setText(u("99"));
    choose("Cmb_Position", "款项收妥日期_日");
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), u("99"));
    EXPECT_DOUBLE_EQ(number(u("收款人开户银行签章日期与上"), t), 102);
    EXPECT_EQ((QList<double>{number(u("付款人帐号与上"), t), number(u("付款人帐号与左"), t)}), before);
}

TEST_F(Consign1Test, OpensByNameOnTheBanksRowWithThreeDates) {
    markOnly(LaserVerticalRight);
    setColumn(u("收款人开户行字体大小"), 11, LaserVerticalRight);
    pub().CurrentBank = bank;
    std::unique_ptr<QDialog> d(createWindow(u("FrmConsign1")));
    auto* form = qobject_cast<FrmConsign1*>(d.get());
    ASSERT_TRUE(form);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(form->windowTitle(), u("托收凭证"));
    EXPECT_EQ(form->textOf(u("Lbl_bank")), bank);
    EXPECT_EQ(form->textOf(u("Com_Printer")), LaserVerticalRight);
    EXPECT_EQ(form->findChild<QWidget*>(u("Txt_PayeeBank"))->font().pointSizeF(), 11);

    const QDate today = QDate::currentDate();
    const QString date = QString::number(today.year()) + today.toString(u("MMdd"));
    const auto dateOf = [&](const char* y, const char* m, const char* dd) {
        return form->textOf(u(y)) + form->textOf(u(m)) + form->textOf(u(dd));
    };
    EXPECT_EQ(dateOf("Lbl_Year", "Lbl_Month", "Lbl_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year", "Txt_Month", "Txt_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year1", "Txt_Month1", "Txt_Day1"), date);
    // The picker moves the voucher date alone.
    form->findChild<QDateEdit*>(u("DTPicker1"))->setDate(QDate(2025, 3, 5));
    EXPECT_EQ(dateOf("Lbl_Year", "Lbl_Month", "Lbl_Day"), u("20250305"));
    EXPECT_EQ(dateOf("Txt_Year", "Txt_Month", "Txt_Day"), date);
    EXPECT_EQ(dateOf("Txt_Year1", "Txt_Month1", "Txt_Day1"), date);
}

// Names and the capitals split after their characters per line: W characters stay on one line, W + 1
// put the last one on the second, 0 puts everything there; 款项内容 never splits.
TEST_F(Consign1Test, TextsSplitAtTheirCharactersPerLine) {
    const QString type = LaserVerticalLeft;
    markOnly(type);
    setColumn(u("付款人全称每行字数"), 4, type);
    open();
    const auto y = [&](const char* prefix, double down) {
        return engine::layoutToDevice(300, number(u(prefix) + u("与上"), type) + down);
    };
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } cases[] = {{"甲乙丙丁", "甲乙丙丁", ""}, {"甲乙丙丁戊", "甲乙丙丁", "戊"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        combo("Cmb_RemitterFullName")->setText(u(c.name));
        ASSERT_TRUE(w->printVoucher());
        const auto* first = printer.find(u(c.first));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->y, y("付款人全称", 0));
        if (*c.second) {
            const auto* second = printer.find(u(c.second));
            ASSERT_TRUE(second);
            EXPECT_EQ(second->y, y("付款人全称", 4));
        }
    }
    setColumn(u("人民币大写每行字数"), 0, type);
    w.reset();
    open();
    setText("Txt_Money", u("12.5"));
    const QString purpose = QString(40, QChar(0x8D27)); // 40 characters
    setText("Txt_Purpose", purpose);
    ASSERT_TRUE(w->printVoucher());
    const auto* capitals = printer.find(u("壹拾贰元伍角整"));
    ASSERT_TRUE(capitals);
    EXPECT_EQ(capitals->y, y("人民币大写", 0.4 * 12));
    EXPECT_EQ(capitals->font.weight, 700);
    const auto* p = printer.find(purpose);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->y, y("款项内容", 0));
    EXPECT_EQ(p->font.height, engine::printFontHeight(10, printer.dpiY));
}
