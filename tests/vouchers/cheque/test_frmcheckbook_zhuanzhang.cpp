#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"
#include "platform/ui/Twips.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cheque/FrmCheckBook_zhuanzhang.h"
#include "vouchers/cheque/FrmCheck_zhuanzhang.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString& DHL = engine::DotHorizontalLeft;
const QString& DVL = engine::DotVerticalLeft;
const QString& LVC = engine::LaserVerticalCentre;
const QString& LVL = engine::LaserVerticalLeft;
const QString& LVR = engine::LaserVerticalRight;
const QString& IVR = engine::InkjetVerticalRight;
const QString& IVC = engine::InkjetVerticalCentre;
const QString& IVL = engine::InkjetVerticalLeft;
const QStringList kListTypes{DHL, DVL, LVC, LVL, LVR, IVR};

// Endorsement boxes and the two columns each prints at, in print order.
const struct {
    const char* box;
    const char* item;
} kTextItems[] = {{"Txt_Book1", "左被背书人"}, {"Txt_left1", "左信息1"},  {"Txt_left2", "左信息2"},
                  {"Txt_left3", "左信息3"},    {"Txt_left4", "左信息4"},  {"Txt_Book2", "右被背书人"},
                  {"Txt_right1", "右信息1"},   {"Txt_right2", "右信息2"}, {"Txt_right3", "右信息3"},
                  {"Txt_right4", "右信息4"}};

class TransferBookTest : public VoucherWindowTest<FrmCheckBook_zhuanzhang> {
  protected:
    const QString bank = u("中国农业银行");

    void SetUp() override {
        pub().CurrentBank = bank;
        pub().PrinterName = u("Recording Printer");
    }
    void open() { w = std::make_unique<FrmCheckBook_zhuanzhang>(); }

    LayoutRows rows() { return {tp, u("CheckBook_zhuanzhang"), u("开户银行和支票类型"), bank}; }
    double value(const QString& column, const QString& type) { return rows().number(column, type); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    void choose(const char* item) const { combo("Cmb_Position")->pick(u(item)); }
    QString picture() const { return find<QLabel>("Img_Format")->property("pictureFile").toString(); }
    // Fills every endorsement box with a text of its own.
    void fillBoxes() {
        for (const auto& t : kTextItems)
            w->setTextOf(u(t.box), u(t.item) + u("内容"));
    }
    QPoint printedAt(const QString& t) const {
        const auto* x = printer.find(t);
        return x ? QPoint(x->x, x->y) : QPoint(-1, -1);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The shipped rows

TEST_F(TransferBookTest, EveryBankHasSixRowsSeededWithTheirTypesSet) {
    EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang")), 34 * 6);
    EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u("状态 = '1'")), 34);
    EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u("状态 = '1' AND 打印机类型 = ?"), {DHL}), 34);
    EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u("开户银行和支票类型 NOT IN (SELECT bank FROM bank)")), 0);
    for (const QString& type : kListTypes)
        EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u("打印机类型 = ?"), {type}), 34) << type.toStdString();

    // Samples of the five distinct sets; the inkjet row takes the vertical dot-matrix set.
    const struct {
        const char* column;
        double values[6]; // DHL, DVL, LVC, LVL, LVR, IVR
    } samples[] = {{"左被背书人与上", {10, 16, 91, 16, 166, 16}},
                   {"左被背书人与左", {37, 27, 81, 81, 81, 27}},
                   {"左日期与上", {60, 65, 141, 66, 216, 65}},
                   {"左年与左", {61.3, 61.3, 92, 92, 92, 61.3}},
                   {"左月与左", {72.2, 72.2, 103.5, 103.5, 103.5, 72.2}},
                   {"右信息4与左", {124, 114, 140, 140, 140, 114}},
                   {"右月与左", {155.4, 155.4, 165, 165, 165, 155.4}},
                   {"右日与左", {163, 163, 172.5, 172.5, 172.5, 163}}};
    for (const char* b : {"中国农业银行", "临商银行", "中國信托銀行"})
        for (int t = 0; t < kListTypes.size(); ++t)
            for (const auto& s : samples)
                EXPECT_DOUBLE_EQ(LayoutRows(tp, u("CheckBook_zhuanzhang"), u("开户银行和支票类型"), u(b))
                                     .number(u(s.column), kListTypes[t]),
                                 s.values[t])
                    << b << ' ' << kListTypes[t].toStdString() << ' ' << s.column;

    // The regularities of the sets, over every seeded row: both columns share their tops, the four lines
    // stand 9 apart and the first 11 below the endorsee, the overall offset is 0, nothing is left null.
    const char* rules[] = {
        "右被背书人与上 <> 左被背书人与上 OR 右日期与上 <> 左日期与上",
        "左信息1与上 - 左被背书人与上 <> 11 OR 左信息2与上 - 左信息1与上 <> 9 OR 左信息3与上 - 左信息2与上 "
        "<> 9 "
        "OR 左信息4与上 - 左信息3与上 <> 9",
        "右信息1与上 <> 左信息1与上 OR 右信息4与上 <> 左信息4与上",
        "整体与左 <> 0 OR 整体与上 <> 0",
        "右日与左 IS NULL OR 左信息3与左 IS NULL OR 右信息2与上 IS NULL",
    };
    for (const char* r : rules)
        EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u(r)), 0) << r;
}

// ---------------------------------------------------------------------------------------------
// Load

TEST_F(TransferBookTest, LoadShowsTodayInBothColumnsTheBankAndTheRowInUse) {
    open();
    const QDate today = QDate::currentDate();
    for (const char* side : {"1", "2"}) {
        EXPECT_EQ(text(("Txt_Year" + std::string(side)).c_str()), QString::number(today.year()));
        EXPECT_EQ(text(("Txt_Month" + std::string(side)).c_str()), QDate::currentDate().toString(u("MM")));
        EXPECT_EQ(text(("Txt_Day" + std::string(side)).c_str()), QDate::currentDate().toString(u("dd")));
    }
    EXPECT_EQ(w->windowTitle(), u("编辑打印支票背书"));
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(text("CmbType"), u("转账支票"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(text("Com_Printer"), DHL);
    EXPECT_TRUE(picture().endsWith(u("Backbookprint_HL.jpg")));
    EXPECT_TRUE(tick("ChK_LeftDate")->isChecked());
    EXPECT_TRUE(tick("Chk_RightDate")->isChecked());
    for (const auto& t : kTextItems)
        EXPECT_EQ(text(t.box), QString()) << t.box;
    EXPECT_EQ(text("Cmd_Hui"), u("恢复默认值"));
    EXPECT_EQ(text("Cmd_Quit"), u("退出"));

    EXPECT_EQ(w->size(), QSize(tw(13065), tw(8625)));
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {{"Pic_Check", 120, 120, 12855, 4815},
                  {"Lbl_bank", 1680, 0, 6135, 375},
                  {"CmbType", 7320, 0, 1455, 375},
                  {"Txt_Book1", 4080, 600, 2055, 315},
                  {"Txt_Book2", 7320, 600, 2055, 315},
                  {"Txt_left1", 3240, 1320, 2895, 315},
                  {"Txt_left4", 3240, 2400, 2895, 315},
                  {"Txt_right3", 6480, 2040, 2895, 315},
                  {"Txt_Year1", 4200, 3200, 495, 255},
                  {"Txt_Month1", 4920, 3200, 255, 255},
                  {"Txt_Day1", 5265, 3200, 255, 255},
                  {"Txt_Year2", 7440, 3200, 495, 255},
                  {"Txt_Month2", 8160, 3200, 255, 255},
                  {"Txt_Day2", 8520, 3200, 255, 255},
                  {"Frame_Operateion", 120, 5040, 4815, 3375},
                  {"Img_Print", 3000, 360, 1095, 855},
                  {"Frame2", 480, 240, 1695, 1215},
                  {"ChK_LeftDate", 120, 360, 1455, 255},
                  {"Chk_RightDate", 120, 720, 1455, 255},
                  {"Cmd_Hui", 240, 2520, 1455, 375},
                  {"Cmd_Quit", 1680, 2520, 1590, 375},
                  {"Frame_loc", 5520, 5040, 2655, 3375},
                  {"Frame_Print", 9240, 5040, 3615, 3375}};
    for (const auto& p : places)
        EXPECT_EQ(find<QWidget>(p.name)->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)))
            << p.name;

    // The adjuster's eighteen entries, locked.
    QStringList entries;
    for (int i = 0; i < combo("Cmb_Position")->count(); ++i)
        entries << combo("Cmb_Position")->itemText(i);
    EXPECT_EQ(entries, (QStringList{u("锁定位置调整器"), u("整体位置调整"), u("左被背书人"), u("左信息1"),
                                    u("左信息2"), u("左信息3"), u("左信息4"), u("左年"), u("左月"), u("左日"),
                                    u("右被背书人"), u("右信息1"), u("右信息2"), u("右信息3"), u("右信息4"),
                                    u("右年"), u("右月"), u("右日")}));
    EXPECT_EQ(text("Cmb_Position"), u("锁定位置调整器"));
    EXPECT_FALSE(box("Txt_Left")->isEnabled());
    EXPECT_EQ(w->positionItem(), QString());
}

// A stray Enter restores nothing and a stray Esc keeps the filled endorsement open.
TEST_F(TransferBookTest, StrayKeysKeepTheFilledEndorsement) {
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    fillBoxes();
    rows().set(u("左信息2与左"), 5, DHL);
    box("Txt_left2")->setFocus();
    QTest::keyClick(box("Txt_left2"), Qt::Key_Return);
    QTest::keyClick(box("Txt_left2"), Qt::Key_Escape);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text("Txt_left2"), u("左信息2内容"));
    EXPECT_DOUBLE_EQ(value(u("左信息2与左"), DHL), 5);
    click("Cmd_Quit");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TransferBookTest, OpensOnTheMarkedRowsTypeWithoutAsking) {
    rows().markOnly(LVC);
    open();
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(text("Com_Printer"), LVC);
    EXPECT_TRUE(picture().endsWith(u("Backbookprint_ZM.jpg")));
}

TEST_F(TransferBookTest, WithoutARowInUseNothingThatNeedsOneRuns) {
    tp.exec(u("UPDATE CheckBook_zhuanzhang SET 状态 = '0' WHERE 开户银行和支票类型 = ?"), {bank});
    const QString before = tp.scalar(u("SELECT group_concat(状态 || 左信息1与左) FROM CheckBook_zhuanzhang"));
    open();
    EXPECT_EQ(msgs.texts(), QStringList{u("上次没有使用过支票背书")});
    EXPECT_EQ(msgs.shown[0].caption, u("Kestrova票据打印"));
    EXPECT_EQ(text("Com_Printer"), DHL);
    for (const char* name : {"Img_Print", "Cmd_Hui", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(find<QWidget>("Cmd_Quit")->isEnabled());
    EXPECT_FALSE(w->printVoucher());
    w->restoreDefaults();
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(tp.scalar(u("SELECT group_concat(状态 || 左信息1与左) FROM CheckBook_zhuanzhang")), before);
}

// ---------------------------------------------------------------------------------------------
// Position adjuster

TEST_F(TransferBookTest, EveryEntryShowsAndStoresItsOwnColumnsAndEachSideSharesItsDateTop) {
    open();
    const struct {
        const char* entry;
        const char* left;
        const char* up;
        const char* preview;
    } entries[] = {
        {"左被背书人", "左被背书人与左", "左被背书人与上", "Txt_Book1"},
        {"左信息1", "左信息1与左", "左信息1与上", "Txt_left1"},
        {"左信息4", "左信息4与左", "左信息4与上", "Txt_left4"},
        {"左年", "左年与左", "左日期与上", "Txt_Year1"},
        {"左月", "左月与左", "左日期与上", "Txt_Month1"},
        {"左日", "左日与左", "左日期与上", "Txt_Day1"},
        {"右被背书人", "右被背书人与左", "右被背书人与上", "Txt_Book2"},
        {"右信息2", "右信息2与左", "右信息2与上", "Txt_right2"},
        {"右年", "右年与左", "右日期与上", "Txt_Year2"},
        {"右月", "右月与左", "右日期与上", "Txt_Month2"},
        {"右日", "右日与左", "右日期与上", "Txt_Day2"},
        {"整体位置调整", "整体与左", "整体与上", nullptr},
    };
    int n = 0;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        // Give the two columns values of their own, so a wrong column shows.
        ++n;
        rows().set(u(e.left), 100 + n + 0.5, DHL);
        rows().set(u(e.up), 200 + n, DHL);
        w->layoutRow()->setValue(u(e.left), 100 + n + 0.5);
        w->layoutRow()->setValue(u(e.up), 200 + n);
        choose(e.entry);
        EXPECT_EQ(w->positionItem(), u(e.entry));
        EXPECT_EQ(box("Txt_Left")->text(), QString::number(100 + n + 0.5));
        EXPECT_EQ(box("Txt_up")->text(), QString::number(200 + n));
        EXPECT_EQ(find<QSpinBox>("UpDown_Left")->value(), (100 + n) * 10 + 5);
        EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
        EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
        if (e.preview) {
            EXPECT_EQ(w->previewGuideLines().corner, find<QWidget>(e.preview)->pos());
            EXPECT_EQ(w->previewGuideLines().color, QColor(0, 255, 0));
        } else {
            EXPECT_TRUE(w->windowGuideLines().drawn);
            EXPECT_EQ(w->windowGuideLines().corner, find<QWidget>("Pic_Check")->pos());
        }
        box("Txt_Left")->setText(u("12.5"));
        box("Txt_up")->setText(u("-3"));
        EXPECT_DOUBLE_EQ(value(u(e.left), DHL), 12.5);
        EXPECT_DOUBLE_EQ(value(u(e.up), DHL), -3);
    }
    // The top of one part of a date is the top of the side's other parts; the other side keeps its own.
    choose("左月");
    box("Txt_up")->setText(u("35.5"));
    choose("左年");
    EXPECT_EQ(box("Txt_up")->text(), u("35.5"));
    choose("左日");
    EXPECT_EQ(box("Txt_up")->text(), u("35.5"));
    choose("右年");
    EXPECT_EQ(box("Txt_up")->text(), u("-3"));
    // Another printer type's row and another bank keep their values.
    EXPECT_DOUBLE_EQ(value(u("左日期与上"), DVL), 65);
    EXPECT_EQ(
        tp.scalar(u("SELECT 左日期与上 FROM CheckBook_zhuanzhang WHERE 开户银行和支票类型 = '中国银行' AND "
                    "打印机类型 = ?"),
                  {DHL}),
        u("60"));
}

TEST_F(TransferBookTest, TypedAndSpunPositionsAreCheckedAndStoredAtOnce) {
    open();
    choose("右信息3");
    const struct {
        QString typed;
        QString message; // empty: stored
        int spinner;
    } cases[] = {
        {u("400"), {}, 4000},
        {u("400.1"), u("输入的位置值必须小于400毫米，请重输!"), 4000},
        {u(""), u("输入的位置必须是数据型数据，请重输!"), 4000},
        {u("-"), u("输入的位置必须是数据型数据，请重输!"), 4000},
        {u("."), u("输入的位置必须是数据型数据，请重输!"), 4000},
        {u("-12.5"), {}, -125},
        {u("0.25"), {}, 2},
        {u("0.75"), {}, 8},
        {u("12.5"), {}, 125},
    };
    double stored = value(u("右信息3与左"), DHL);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        msgs.clear();
        box("Txt_Left")->setText(c.typed);
        afterEvents();
        // What is still being typed ("", "-", ".") is refused once the edit ends; what is refused at once
        // stays hers to mend.
        const bool typing = c.typed.isEmpty() || c.typed == u("-") || c.typed == u(".");
        EXPECT_EQ(msgs.shown.isEmpty(), typing || c.message.isEmpty());
        if (typing || c.message.isEmpty())
            endEdit(box("Txt_Left"));
        if (c.message.isEmpty()) {
            // The spinner's tenths are what the box keeps and stores (0.25 becomes 0.2).
            EXPECT_TRUE(msgs.shown.isEmpty());
            stored = c.spinner / 10.0;
            EXPECT_DOUBLE_EQ(box("Txt_Left")->text().toDouble(), stored);
        } else {
            EXPECT_EQ(msgs.texts(), QStringList{c.message});
            EXPECT_EQ(msgs.shown[0].caption, u("Kestrova票据打印"));
            EXPECT_EQ(box("Txt_Left")->text(), c.typed);
        }
        EXPECT_DOUBLE_EQ(value(u("右信息3与左"), DHL), stored);
        EXPECT_EQ(find<QSpinBox>("UpDown_Left")->value(), c.spinner);
    }
    // One step up from 125 shows and stores 12.6.
    find<QSpinBox>("UpDown_Left")->stepUp();
    EXPECT_EQ(box("Txt_Left")->text(), u("12.6"));
    EXPECT_DOUBLE_EQ(value(u("右信息3与左"), DHL), 12.6);

    // The lock keeps the item and disables the boxes.
    choose("锁定位置调整器");
    EXPECT_EQ(w->positionItem(), u("右信息3"));
    EXPECT_FALSE(box("Txt_Left")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("UpDown_up")->isEnabled());
    EXPECT_FALSE(w->previewGuideLines().drawn);
    // A typed entry text chooses nothing.
    combo("Cmb_Position")->setText(u("左信息1"));
    EXPECT_EQ(w->positionItem(), u("右信息3"));
    EXPECT_FALSE(box("Txt_Left")->isEnabled());
}

// Showing a stored value writes nothing back, even one the boxes would refuse.
TEST_F(TransferBookTest, ChoosingAnEntryNeverWritesTheRow) {
    rows().set(u("左信息2与左"), 450, DHL);
    rows().set(u("左信息2与上"), 1.55, DHL);
    open();
    choose("左信息2");
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(box("Txt_Left")->text(), u("450"));
    EXPECT_EQ(box("Txt_up")->text(), u("1.55"));
    EXPECT_DOUBLE_EQ(value(u("左信息2与左"), DHL), 450);
    EXPECT_DOUBLE_EQ(value(u("左信息2与上"), DHL), 1.55);
}

TEST_F(TransferBookTest, GuideLinesAreRedOnTheRotatedFeedsAndGreenOnTheOthers) {
    for (const QString& type : kListTypes) {
        rows().markOnly(type);
        open();
        combo("Com_Printer")->setText(DHL); // the open row decides, not the text shown
        choose("右日");
        const bool red = type == DVL || type == IVR;
        EXPECT_EQ(w->previewGuideLines().color, red ? QColor(255, 0, 0) : QColor(0, 255, 0))
            << type.toStdString();
        EXPECT_TRUE(w->previewGuideLines().dotted);
        w.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Printer type and default layouts

TEST_F(TransferBookTest, SwitchMovesTheMarkAndACancelOrAMissingRowKeepsTheRowInUse) {
    open();
    choose("左信息1");
    combo("Com_Printer")->pick(DVL);
    EXPECT_EQ(msgs.texts(), QStringList{u("是否改变打印机类型和进纸方向?")});
    EXPECT_EQ(rows().markedType(), DVL);
    EXPECT_EQ(tp.count(u("CheckBook_zhuanzhang"), u("开户银行和支票类型 = ? AND 状态 = '1'"), {bank}), 1);
    EXPECT_TRUE(picture().endsWith(u("Backbookprint_ZL.jpg")));
    // The chosen entry shows the new row at once.
    EXPECT_EQ(box("Txt_up")->text(), u("27"));
    EXPECT_EQ(box("Txt_Left")->text(), u("21"));

    // Cancelled: no mark moves, the list and the picture show the row in use.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(LVC);
    EXPECT_EQ(rows().markedType(), DVL);
    EXPECT_EQ(text("Com_Printer"), DVL);
    EXPECT_TRUE(picture().endsWith(u("Backbookprint_ZL.jpg")));

    // The type already in use stays marked.
    combo("Com_Printer")->pick(DVL);
    EXPECT_EQ(rows().markedType(), DVL);

    // A type the bank has no row of: said so, and the old row stays in use.
    tp.exec(u("DELETE FROM CheckBook_zhuanzhang WHERE 开户银行和支票类型 = ? AND 打印机类型 = ?"),
            {bank, LVR});
    msgs.clear();
    combo("Com_Printer")->pick(LVR);
    ASSERT_EQ(msgs.shown.size(), 2);
    EXPECT_EQ(msgs.shown[1].text, u("没有“%1”的位置数据，仍使用“%2”。").arg(LVR, DVL));
    EXPECT_EQ(rows().markedType(), DVL);
    EXPECT_EQ(text("Com_Printer"), DVL);
    EXPECT_EQ(w->openPrinterType(), DVL);

    // Typing a type switches nothing.
    msgs.clear();
    combo("Com_Printer")->setText(LVL);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(rows().markedType(), DVL);
}

// Each list type restores its own set into the open row (the inkjet type the vertical dot-matrix set):
// samples of every set, the overall offset back to 0, and nothing else touched.
TEST_F(TransferBookTest, RestoreWritesTheOpenTypesSet) {
    const struct {
        QString type;
        const char* picture;
        double endorseeTop, endorseeLeft, line4Top, leftDateTop, leftMonthLeft, rightDayLeft, rightLine1Left;
    } cases[] = {
        {DHL, "HL", 10, 37, 48, 60, 72.2, 163, 124},       {DVL, "ZL", 16, 27, 54, 65, 72.2, 163, 114},
        {LVC, "ZM", 91, 81, 129, 141, 103.5, 172.5, 140},  {LVL, "ZL", 16, 81, 54, 66, 103.5, 172.5, 140},
        {LVR, "ZR", 166, 81, 204, 216, 103.5, 172.5, 140}, {IVR, "ZR", 16, 27, 54, 65, 72.2, 163, 114},
    };
    const QStringList all{u("整体与左"),       u("整体与上"),    u("左被背书人与上"),
                          u("左被背书人与左"), u("左信息4与上"), u("左日期与上"),
                          u("左月与左"),       u("右日与左"),    u("右信息1与左")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        rows().markOnly(c.type);
        for (const QString& col : all)
            rows().set(col, 7, c.type);
        rows().set(u("整体与左"), 12, c.type);
        rows().set(u("整体与上"), -3, c.type);
        rows().set(u("左信息1与左"), 7, DHL == c.type ? DVL : DHL); // another row
        open();
        choose("左被背书人");
        msgs.clear();
        msgs.answers = {ui::Answer::Cancel};
        click("Cmd_Hui");
        EXPECT_EQ(msgs.texts(), QStringList{u("是否恢复") + c.type + u("默认数据？")});
        EXPECT_EQ(msgs.shown[0].caption, u("Kestrova票据打印"));
        EXPECT_DOUBLE_EQ(value(u("整体与左"), c.type), 12);

        click("Cmd_Hui");
        click("Cmd_Hui"); // twice is the same as once
        const double expected[] = {0,
                                   0,
                                   c.endorseeTop,
                                   c.endorseeLeft,
                                   c.line4Top,
                                   c.leftDateTop,
                                   c.leftMonthLeft,
                                   c.rightDayLeft,
                                   c.rightLine1Left};
        for (int i = 0; i < all.size(); ++i)
            EXPECT_DOUBLE_EQ(value(all[i], c.type), expected[i]) << all[i].toStdString();
        EXPECT_EQ(rows().markedType(), c.type);
        EXPECT_DOUBLE_EQ(value(u("左信息1与左"), DHL == c.type ? DVL : DHL), 7);
        EXPECT_TRUE(picture().endsWith(u("Backbookprint_%1.jpg").arg(u(c.picture))));
        // The chosen entry shows the restored values.
        EXPECT_EQ(box("Txt_up")->text(), QString::number(c.endorseeTop));
        w.reset();
        tp.exec(u("UPDATE CheckBook_zhuanzhang SET 左信息1与左 = 31 WHERE 打印机类型 = ?"), {DHL});
        tp.exec(u("UPDATE CheckBook_zhuanzhang SET 左信息1与左 = 21 WHERE 打印机类型 = ?"), {DVL});
    }

    // The two inkjet types no list offers restore the vertical dot-matrix set too.
    for (const QString& type : {IVC, IVL}) {
        SCOPED_TRACE(type.toStdString());
        rows().markOnly(LVR);
        tp.exec(
            u("UPDATE CheckBook_zhuanzhang SET 打印机类型 = ? WHERE 开户银行和支票类型 = ? AND 状态 = '1'"),
            {type, bank});
        open();
        click("Cmd_Hui");
        EXPECT_EQ(msgs.last(), u("是否恢复") + type + u("默认数据？"));
        const std::pair<const char*, double> dotVertical[] = {
            {"左被背书人与上", 16}, {"左被背书人与左", 27}, {"左日期与上", 65}, {"右日与左", 163}};
        for (const auto& [column, expected] : dotVertical)
            EXPECT_DOUBLE_EQ(value(u(column), type), expected) << column;
        w.reset();
        tp.exec(u("UPDATE CheckBook_zhuanzhang SET 打印机类型 = ? WHERE 打印机类型 = ?"), {LVR, type});
    }
}

// After a cancelled switch the list shows the open row's type again, so a restore names and writes the
// set of the row that is open.
TEST_F(TransferBookTest, RestoreAfterACancelledSwitchActsOnTheOpenRow) {
    rows().set(u("左被背书人与上"), 1, DHL);
    open();
    msgs.answers = {ui::Answer::Cancel, ui::Answer::Ok};
    combo("Com_Printer")->pick(LVC);
    click("Cmd_Hui");
    EXPECT_EQ(msgs.texts().last(), u("是否恢复") + DHL + u("默认数据？"));
    EXPECT_DOUBLE_EQ(value(u("左被背书人与上"), DHL), 10);
    EXPECT_DOUBLE_EQ(value(u("左被背书人与上"), LVC), 91);
    EXPECT_EQ(rows().markedType(), DHL);
    EXPECT_TRUE(picture().endsWith(u("Backbookprint_HL.jpg")));
}

// ---------------------------------------------------------------------------------------------
// Printing

// The worked positions of the default layouts, and the font, at the resolutions of the examples.
TEST_F(TransferBookTest, PrintsTheDefaultLayoutsAtTheirDevicePositions) {
    const struct {
        QString type;
        int dpi;
        const char* box;
        QString text;
        QPoint at;
    } cases[] = {
        {LVR, 600, "Txt_Book1", u("甲公司"), {1620, 3320}},
        {LVR, 600, "Txt_Day2", u("17"), {3450, 4320}},
        {DHL, 180, "Txt_Year1", u("2031"), {368, 360}},
        {DHL, 180, "Txt_Month2", u("11"), {932, 360}},
        // Halves go to the even neighbour: 103.5 units are 517.5 pixels at 150 dpi, 172.5 are 862.5.
        {LVL, 150, "Txt_Month1", u("10"), {518, 330}},
        {LVL, 150, "Txt_Day2", u("17"), {862, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        rows().markOnly(c.type);
        open();
        printer.dpiX = printer.dpiY = c.dpi;
        // Two dates each of whose parts prints once: 2031-10-16 on the left, 2032-11-17 on the right.
        const char* dates[][2] = {{"Txt_Year1", "2031"}, {"Txt_Month1", "10"}, {"Txt_Day1", "16"},
                                  {"Txt_Year2", "2032"}, {"Txt_Month2", "11"}, {"Txt_Day2", "17"}};
        for (const auto& [box, part] : dates)
            w->setTextOf(u(box), u(part));
        w->setTextOf(u(c.box), c.text);
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(printedAt(c.text), c.at);
        w.reset();
    }
    EXPECT_EQ(engine::printFontHeight(10, 600), -83);
    EXPECT_EQ(engine::printFontHeight(10, 180), -25);
}

// Every printer type prints the same items upright at the same places, in one 10-point font; only the
// orientation of the paper follows the type. Nothing is asked and no history is kept.
TEST_F(TransferBookTest, EveryPrinterTypePrintsUprightAtTheRowsPlaces) {
    const struct {
        QString type;
        int orientation;
    } cases[] = {{DHL, 1}, {DVL, 2}, {LVC, 2}, {LVL, 2}, {LVR, 2}, {IVR, 2}, {IVC, 2}, {IVL, 2}};
    printer.dpiX = 600; // x follows the horizontal resolution, y the vertical one
    printer.dpiY = 300;
    const int histories = tp.count(u("checkinfo"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // The two inkjet types no list offers have no rows: the LaserVerticalRight row takes their type.
        const bool extra = c.type == IVC || c.type == IVL;
        rows().markOnly(extra ? LVR : c.type);
        tp.exec(u("UPDATE CheckBook_zhuanzhang SET 打印机类型 = ?, 整体与左 = 5, 整体与上 = -2 WHERE "
                  "开户银行和支票类型 = ? AND 状态 = '1'"),
                {c.type, bank});
        open();
        ASSERT_EQ(w->openPrinterType(), c.type);
        fillBoxes();
        w->setTextOf(u("Txt_Year2"), u("2025"));
        ASSERT_TRUE(w->printVoucher());
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.orientation, c.orientation);
        EXPECT_EQ(job.paperSize, 9);
        EXPECT_EQ(job.fontsCreated, 1);
        EXPECT_EQ(job.fontsDeleted, 1);

        // In print order: the ten boxes, then the left date, then the right date.
        QStringList expected;
        for (const auto& t : kTextItems)
            expected << u(t.item) + u("内容");
        expected << text("Txt_Year1") << text("Txt_Month1") << text("Txt_Day1") << u("2025")
                 << text("Txt_Month2") << text("Txt_Day2");
        QStringList printed;
        for (const auto& t : job.texts) {
            printed << t.text;
            EXPECT_EQ(t.font.escapement, 0) << t.text.toStdString();
            EXPECT_EQ(t.font.height, engine::printFontHeight(10, 300)) << t.text.toStdString();
            EXPECT_EQ(t.font.weight, 0);
        }
        EXPECT_EQ(printed, expected);

        // Every item at the overall offset plus its own columns.
        const auto at = [&](const QString& left, const QString& top) {
            return QPoint(engine::layoutToDevice(600, 5 + value(left, c.type)),
                          engine::layoutToDevice(300, -2 + value(top, c.type)));
        };
        for (const auto& t : kTextItems)
            EXPECT_EQ(printedAt(u(t.item) + u("内容")), at(u(t.item) + u("与左"), u(t.item) + u("与上")))
                << t.item;
        EXPECT_EQ(printedAt(text("Txt_Year1")), at(u("左年与左"), u("左日期与上")));
        EXPECT_EQ(job.texts[11].x, at(u("左月与左"), u("左日期与上")).x());
        EXPECT_EQ(job.texts[12].x, at(u("左日与左"), u("左日期与上")).x());
        EXPECT_EQ(printedAt(u("2025")), at(u("右年与左"), u("右日期与上")));
        EXPECT_EQ(QPoint(job.texts[14].x, job.texts[14].y), at(u("右月与左"), u("右日期与上")));
        EXPECT_EQ(QPoint(job.texts[15].x, job.texts[15].y), at(u("右日与左"), u("右日期与上")));
        EXPECT_TRUE(msgs.shown.isEmpty()); // no record question
        w.reset();
        if (extra)
            tp.exec(u("UPDATE CheckBook_zhuanzhang SET 打印机类型 = ? WHERE 打印机类型 = ?"), {LVR, c.type});
    }
    EXPECT_EQ(tp.count(u("checkinfo")), histories);
}

TEST_F(TransferBookTest, EachDateTickGovernsItsThreePartsAndTextsPrintWhole) {
    open();
    const struct {
        bool left, right;
        int texts;
    } cases[] = {{false, false, 10}, {true, false, 13}, {false, true, 13}, {true, true, 16}};
    for (const auto& c : cases) {
        fillBoxes();
        tick("ChK_LeftDate")->setChecked(c.left);
        tick("Chk_RightDate")->setChecked(c.right);
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(printer.lastJob().texts.size(), c.texts) << c.left << c.right;
    }

    // Empty boxes draw nothing; a mixed line prints whole beside the date.
    for (const auto& t : kTextItems)
        w->setTextOf(u(t.box), QString());
    w->setTextOf(u("Txt_left2"), u("背书转让给ABC公司 No.12 用于货款"));
    w->setTextOf(u("Txt_Year1"), u("2026"));
    w->setTextOf(u("Txt_Month1"), u("12"));
    tick("ChK_LeftDate")->setChecked(true);
    tick("Chk_RightDate")->setChecked(false);
    ASSERT_TRUE(w->printVoucher());
    QStringList printed;
    for (const auto& t : printer.lastJob().texts)
        if (!t.text.isEmpty())
            printed << t.text;
    EXPECT_EQ(printed,
              (QStringList{u("背书转让给ABC公司 No.12 用于货款"), u("2026"), u("12"), text("Txt_Day1")}));
}

// A null column fails the print only when an item that reads it is printed; a failed print is aborted,
// says why and leaves nothing on the paper.
TEST_F(TransferBookTest, ANullColumnOfAnUnprintedDateDoesNotStopThePrint) {
    rows().set(u("右月与左"), QVariant(), DHL);
    open();
    fillBoxes();
    tick("Chk_RightDate")->setChecked(false);
    ASSERT_TRUE(w->printVoucher());
    EXPECT_TRUE(printer.lastJob().ended);
    EXPECT_EQ(printer.lastJob().texts.size(), 13);

    tick("Chk_RightDate")->setChecked(true);
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_FALSE(printer.lastJob().ended);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_EQ(msgs.texts(), QStringList{u("打印失败：位置数据“右月与左”是空的。")});

    // A row whose type is none of the eight prints nothing and says so.
    w.reset();
    msgs.clear();
    tp.exec(u("UPDATE CheckBook_zhuanzhang SET 打印机类型 = '其它打印机' WHERE 开户银行和支票类型 = ? AND "
              "状态 = '1'"),
            {bank});
    open();
    const int jobs = printer.jobs.size();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(printer.jobs.size(), jobs);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
}

// ---------------------------------------------------------------------------------------------
// Opened from the transfer cheque

TEST_F(TransferBookTest, TheTransferChequesButtonOpensItOnTheChequesBank) {
    pub().CurrentBank = u("招商银行");
    FrmCheck_zhuanzhang cheque;
    auto* button = cheque.findChild<QAbstractButton*>(u("Cmd_Backbook"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = d->objectName() + QLatin1Char('|') + d->findChild<QLabel*>(u("Lbl_bank"))->text() +
                   QLatin1Char('|') + d->findChild<QLabel*>(u("CmbType"))->text();
            d->reject();
        }
    });
    button->click();
    EXPECT_EQ(seen, u("FrmCheckBook_zhuanzhang|招商银行|转账支票"));
    EXPECT_EQ(pub().CurrentBank, u("招商银行"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}
