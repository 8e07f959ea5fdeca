// The position adjuster of every voucher window as a cashier sees it: the tooltips of its boxes and
// spinners, where its list, panel and rows stand where the window's form gives them, which spinners can
// be turned before an item is chosen, what the boxes and the hidden rows hold at load, every box wide
// enough to show its widest value whole, and the lock: while "锁定位置调整器" is in force, turning a
// spinner changes nothing in the layout row.

#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using engine::AdjusterRows;
using engine::TwipsPlace;

const QString mm = u"单位为毫米"_s;
const QString count = u"单位为个数"_s;

// The rows as the wire-transfer voucher lays them out (boxes at 960), its boxes widened to show
// "-399.9" and "4000".
const AdjusterRows narrowRows{{
    {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
    {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
    {{120, 1680, 855, 255}, {960, 1560, 705, 360}, {1666, 1560, 255, 360}},
}};
// The construction bank's wire voucher and the forms laid out like it (boxes at 1080).
const AdjusterRows wireRows{{
    {{120, 120, 870, 255}, {1080, 120, 705, 375}, {1785, 120, 255, 375}},
    {{120, 600, 615, 255}, {1080, 600, 705, 375}, {1785, 600, 255, 375}},
    {{120, 1080, 855, 255}, {1080, 1080, 705, 375}, {1785, 1080, 255, 375}},
    {{120, 1680, 855, 255}, {1080, 1560, 720, 375}, {1800, 1560, 255, 375}},
}};
// Deposit slip two and the forms laid out like it, the first three boxes widened.
const AdjusterRows slipRows{{
    {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1650, 600, 255, 375}},
    {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1665, 1080, 255, 405}},
    {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1665, 1560, 255, 375}},
}};
// The slips whose spinners stand in one column, the first three boxes widened up to it.
const AdjusterRows columnRows{{
    {{120, 120, 615, 255}, {960, 90, 735, 405}, {1680, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1680, 600, 255, 375}},
    {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1680, 1080, 255, 375}},
    {{120, 1560, 855, 255}, {960, 1560, 735, 360}, {1680, 1560, 255, 360}},
}};
// The forms whose boxes were 330 to 360 twips wide, widened.
const AdjusterRows smallBoxRows{{
    {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
    {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1666, 1080, 255, 375}},
    {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1681, 1560, 255, 360}},
}};
const AdjusterRows cashRows{{
    {{120, 120, 615, 255}, {960, 90, 705, 405}, {1665, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 705, 375}, {1665, 600, 255, 375}},
    {{120, 1080, 1110, 255}, {960, 1080, 705, 405}, {1665, 1080, 255, 405}},
    {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
}};
const AdjusterRows countsSlipRows{{
    {{120, 120, 615, 255}, {960, 90, 705, 405}, {1665, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 705, 375}, {1665, 600, 255, 375}},
    {{120, 1080, 855, 255}, {960, 1080, 705, 405}, {1680, 1080, 255, 405}},
    {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
}};
const AdjusterRows endorsementRows{{
    {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1650, 600, 255, 375}},
    {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1650, 1080, 255, 405}},
    {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
}};
const AdjusterRows feeRows{{
    {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
    {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
    {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
    {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1695, 1560, 255, 360}},
}};

struct AdjusterCase {
    QString window;
    QString zsBoxTip = count;    // Txt_Zs; the three boxes above it always say 毫米
    QString zsSpinnerTip = mm;   // UpDown_Zs; the three spinners above it always say 毫米
    bool spinnersAtLoad = false; // UpDown_up and UpDown_Left can be turned before an item is chosen
    // Txt_Zs before an item shows it (the boxes above it hold "0"), Lbl_DownMoney before an item captions it
    QString zsText = u"0"_s;
    QString betweenCaption = u"金额间距"_s;
    std::optional<TwipsPlace> list = {}, panel = {}; // in the frame
    std::optional<AdjusterRows> rows = {};           // in the panel
};

// Every registered voucher window has its row; a window added later joins by adding one.
const QList<AdjusterCase>& cases() {
    static const QList<AdjusterCase> c{
        {.window = u"FrmCheck"_s},
        {.window = u"FrmCheck_zhuanzhang"_s},
        {.window = u"Frmcheck_js"_s, .spinnersAtLoad = true},
        {.window = u"FrmCheckBook"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
        {.window = u"FrmCheckBook_zhuanzhang"_s,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 960, 2175, 2055},
         .rows = endorsementRows},
        {.window = u"FrmForeign"_s,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2295, 315},
         .panel = TwipsPlace{240, 960, 2295, 2055},
         .rows = wireRows},
        {.window = u"FrmReckoning"_s, .zsSpinnerTip = count, .spinnersAtLoad = true},
        {.window = u"FrmReckon"_s,
         .zsSpinnerTip = count,
         .list = TwipsPlace{120, 360, 2055, 315},
         .panel = TwipsPlace{120, 1200, 2055, 2175},
         .rows = slipRows},
        {.window = u"FrmReckon_wuhan"_s,
         .zsSpinnerTip = count,
         .betweenCaption = u"间距"_s,
         .list = TwipsPlace{120, 360, 2055, 315},
         .panel = TwipsPlace{120, 1200, 2055, 2175},
         .rows = slipRows},
        {.window = u"frmcq_agri_reckon"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2055, 315},
         .panel = TwipsPlace{120, 1200, 2055, 2175},
         .rows = slipRows},
        {.window = u"FrmReckon_gd_xy"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .zsText = {},
         .list = TwipsPlace{120, 360, 2055, 315},
         .panel = TwipsPlace{120, 1200, 2055, 2175},
         .rows = slipRows},
        {.window = u"FrmTeleCredence"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 240, 2175, 315},
         .panel = TwipsPlace{120, 1080, 2175, 2055},
         .rows = narrowRows},
        {.window = u"Frm_Load"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 240, 2175, 315},
         .panel = TwipsPlace{120, 1080, 2175, 2055},
         .rows = narrowRows},
        {.window = u"FrmJSTele"_s,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2295, 315},
         .panel = TwipsPlace{120, 1200, 2295, 2055},
         .rows = wireRows},
        {.window = u"FrmJSTele_fo"_s},
        {.window = u"Frm_zs_proxy"_s,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2295, 315},
         .panel = TwipsPlace{120, 1200, 2295, 2055},
         .rows = wireRows},
        {.window = u"Frm_dgproxy"_s,
         .list = TwipsPlace{120, 360, 2295, 315},
         .panel = TwipsPlace{120, 1200, 2295, 2055},
         .rows = wireRows},
        {.window = u"Frmproxy"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
        {.window = u"FrmAgriProxy"_s, .zsBoxTip = mm},
        {.window = u"FrmAgriPorxy_fo"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
        {.window = u"FrmXiAnProxy"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 1080, 2175, 2175},
         .rows = slipRows},
        {.window = u"FrmXHproxy"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 1080, 2175, 2175},
         .rows = slipRows},
        {.window = u"frmgsproxy"_s, .zsBoxTip = mm},
        {.window = u"Frm_shangxiProxy"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2175, 315},
         .panel = TwipsPlace{120, 1080, 2175, 2055}},
        {.window = u"FrmProxy_gn"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
        {.window = u"Frm_JT_Proxy"_s, .zsBoxTip = mm},
        {.window = u"FrmConsign"_s, .zsBoxTip = mm},
        {.window = u"FrmConsign1"_s, .zsBoxTip = mm},
        {.window = u"FrmCash"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2175, 315},
         .panel = TwipsPlace{120, 840, 2175, 2055},
         .rows = cashRows},
        {.window = u"Frm_PXCash"_s,
         .zsBoxTip = u"单位为个"_s,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 480, 2295, 315},
         .panel = TwipsPlace{240, 1080, 2175, 2175},
         .rows = countsSlipRows},
        {.window = u"Frmgs_cash_store"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .zsText = {},
         .list = TwipsPlace{120, 360, 1935, 315},
         .panel = TwipsPlace{120, 840, 1935, 2175},
         .rows = smallBoxRows},
        {.window = u"frmCash_JS"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
        {.window = u"FrmXHCash"_s, .zsBoxTip = mm, .zsSpinnerTip = count, .spinnersAtLoad = true},
        {.window = u"FrmJz_cash"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 840, 2175, 2055},
         .rows = narrowRows},
        {.window = u"Frm_MSCash"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 840, 2175, 2055},
         .rows = narrowRows},
        {.window = u"Frm_lpsCash"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .zsText = {},
         .list = TwipsPlace{120, 360, 1935, 315},
         .panel = TwipsPlace{120, 840, 1935, 2175}, // inside its frame, as wide as the list
         .rows = columnRows},
        {.window = u"Frm_cash_carry"_s,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .zsText = {},
         .list = TwipsPlace{120, 360, 1935, 315},
         .panel = TwipsPlace{120, 840, 2070, 2055},
         .rows = columnRows},
        {.window = u"Frm_gdcash"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{120, 360, 2175, 315},
         .panel = TwipsPlace{120, 840, 2175, 2055},
         .rows = narrowRows},
        {.window = u"FrmgsCharge"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 960, 2175, 2055},
         .rows = feeRows},
        {.window = u"social_security"_s,
         .zsBoxTip = mm,
         .zsSpinnerTip = count,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2055, 315},
         .panel = TwipsPlace{240, 960, 2055, 2175},
         .rows = smallBoxRows},
        {.window = u"Frm_gfproxy"_s,
         .zsBoxTip = mm,
         .spinnersAtLoad = true,
         .list = TwipsPlace{240, 360, 2175, 315},
         .panel = TwipsPlace{240, 840, 2175, 2055},
         .rows = narrowRows},
        {.window = u"Frm_MSbuy"_s, .zsBoxTip = mm, .spinnersAtLoad = true},
    };
    return c;
}

// The bank each window that no tree node opens is opened for.
const QHash<QString, QString> banksOfWindowsWithoutANode{{u"FrmConsign1"_s, u"中国农业银行"_s}};

const char* const kLabels[4] = {"Lbl_up", "Lbl_left", "Lbl_DownMoney", "Lbl_Zs"};
const char* const kBoxes[4] = {"Txt_up", "Txt_Left", "Txt_Between", "Txt_Zs"};
const char* const kSpinners[4] = {"UpDown_up", "UpDown_Left", "UpDown_Between", "UpDown_Zs"};
// The widest value each box can hold: a position, size or spacing down to −400 in tenths, a count up to
// 4000.
const QString kWidest[4] = {u"-399.9"_s, u"-399.9"_s, u"-399.9"_s, u"4000"_s};

QRect pixels(const TwipsPlace& p) {
    return {tw(p.left), tw(p.top), tw(p.width), tw(p.height)};
}

class AdjusterOnScreen : public ::testing::Test {
  protected:
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;

    void SetUp() override { pub().CurrentUser = u"admin"_s; }

    // A new instance of the window as its first tree node opens it; a window that no tree node opens is
    // opened by its name for its bank.
    std::unique_ptr<engine::VoucherForm> open(const QString& window) {
        const auto key = std::find_if(nodeKeyTable().begin(), nodeKeyTable().end(),
                                      [&](const NodeKeyEntry& e) { return e.window == window; });
        return openVoucherWindow(
            window, key != nodeKeyTable().end() ? key->bank : banksOfWindowsWithoutANode.value(window));
    }
};

// The values of the window's open layout row, read from the database.
QVariantList storedRow(const engine::VoucherForm& w) {
    const db::Recordset* open = w.layoutRow();
    auto rs = runSql(u"SELECT * FROM \"%1\" WHERE rowid = ?"_s.arg(open->table()), {open->rowId()});
    QVariantList values;
    for (int i = 0; rs && i < rs->fields().size(); ++i)
        values << rs->value(i);
    return values;
}

// Turns every spinner of the adjuster one step up, as an arrow click does (a spinner that cannot be
// clicked is stepped all the same: nothing may reach the row either way).
void turnEverySpinner(engine::VoucherForm& w) {
    for (const char* name : kSpinners) {
        auto* s = w.findChild<QSpinBox*>(QString::fromLatin1(name));
        s->setValue(s->value() + 1);
    }
}

} // namespace

TEST_F(AdjusterOnScreen, EveryRegisteredVoucherWindowHasItsCase) {
    for (const QString& name : registeredWindows()) {
        auto w = open(name);
        if (!w)
            continue;
        const bool listed = std::any_of(cases().begin(), cases().end(),
                                        [&](const AdjusterCase& c) { return c.window == name; });
        EXPECT_TRUE(listed) << name.toStdString() << " has no row in the table of this test";
    }
}

TEST_F(AdjusterOnScreen, TooltipsPlacesAndStateAtLoad) {
    for (const AdjusterCase& c : cases()) {
        SCOPED_TRACE(c.window.toStdString());
        auto w = open(c.window);
        ASSERT_TRUE(w);
        const auto find = [&w](const char* name) {
            return w->findChild<QWidget*>(QString::fromLatin1(name));
        };

        EXPECT_EQ(find("Pict_setLoc")->toolTip(), u"请下拉所要定位的对象进行位置调整，单位为毫米"_s);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(find(kBoxes[r])->toolTip().toStdString(), (r < 3 ? mm : c.zsBoxTip).toStdString())
                << kBoxes[r];
            EXPECT_EQ(find(kSpinners[r])->toolTip().toStdString(),
                      (r < 3 ? mm : c.zsSpinnerTip).toStdString())
                << kSpinners[r];
        }

        if (c.list) {
            EXPECT_EQ(find("Cmb_Position")->geometry(), pixels(*c.list));
        }
        if (c.panel) {
            EXPECT_EQ(find("Pict_setLoc")->geometry(), pixels(*c.panel));
        }
        for (int r = 0; c.rows && r < 4; ++r) {
            EXPECT_EQ(find(kLabels[r])->geometry(), pixels((*c.rows)[r].label)) << kLabels[r];
            EXPECT_EQ(find(kBoxes[r])->geometry(), pixels((*c.rows)[r].box)) << kBoxes[r];
            EXPECT_EQ(find(kSpinners[r])->geometry(), pixels((*c.rows)[r].spinner)) << kSpinners[r];
        }

        for (int r = 0; r < 2; ++r) {
            EXPECT_FALSE(find(kBoxes[r])->isEnabled()) << kBoxes[r];
            EXPECT_EQ(find(kSpinners[r])->isEnabled(), c.spinnersAtLoad) << kSpinners[r];
        }
        for (int r = 2; r < 4; ++r)
            for (const char* name : {kLabels[r], kBoxes[r], kSpinners[r]})
                EXPECT_TRUE(find(name)->isHidden()) << name;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(qobject_cast<QLineEdit*>(find(kBoxes[r]))->text().toStdString(),
                      (r < 3 ? u"0"_s : c.zsText).toStdString())
                << kBoxes[r];
        EXPECT_EQ(qobject_cast<QLabel*>(find("Lbl_DownMoney"))->text().toStdString(),
                  c.betweenCaption.toStdString());
    }
}

// "233.7" must never show as "33.7": every box shows the widest value it can hold whole, at its font,
// within the panel, its spinner beside it and not over it.
TEST_F(AdjusterOnScreen, EveryBoxShowsItsWidestValueWhole) {
    for (const AdjusterCase& c : cases()) {
        SCOPED_TRACE(c.window.toStdString());
        auto w = open(c.window);
        ASSERT_TRUE(w);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const QWidget* panel = w->findChild<QWidget*>(u"Pict_setLoc"_s);
        for (int r = 0; r < 4; ++r) {
            auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(kBoxes[r]));
            const QWidget* spinner = w->findChild<QWidget*>(QString::fromLatin1(kSpinners[r]));
            box->show(); // the lower rows are measured as an item that shows them would show them
            EXPECT_EQ(scrolledBy(box, kWidest[r], u"0"_s), 0)
                << kBoxes[r] << " cuts " << kWidest[r].toStdString();
            EXPECT_LE(box->geometry().right(), panel->width() - 1) << kBoxes[r];
            EXPECT_LE(box->geometry().right(), spinner->geometry().left()) << kSpinners[r];
        }
    }
}

// While "锁定位置调整器" is in force, at the window's opening and when chosen after an item, turning any
// spinner stores nothing; with an item chosen, the same turn is stored at once. At the opening a click on
// the up arrow of the top and left spinners moves their boxes where the spinners can be turned then, and
// nothing where they cannot.
TEST_F(AdjusterOnScreen, ASpinWhileLockedWritesNothing) {
    for (const AdjusterCase& c : cases()) {
        SCOPED_TRACE(c.window.toStdString());
        auto w = open(c.window);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->layoutRow()) << "no layout row";
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const QVariantList beforeClicks = storedRow(*w);
        for (int r = 0; r < 2; ++r) {
            auto* spinner = w->findChild<QSpinBox*>(QString::fromLatin1(kSpinners[r]));
            QTest::mouseClick(spinner, Qt::LeftButton, {},
                              QPoint(spinner->width() / 2, spinner->height() / 4));
            EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(kBoxes[r]))->text().toStdString(),
                      c.spinnersAtLoad ? "0.1" : "0")
                << kSpinners[r];
        }
        EXPECT_EQ(storedRow(*w), beforeClicks)
            << "a click on a spinner before any item was chosen was stored";
        auto* list = w->findChild<ui::ComboBox*>(u"Cmb_Position"_s);
        const QList<engine::AdjusterItem>& items = w->design().adjuster.items;
        const auto overall = std::find_if(items.begin(), items.end(), [](const engine::AdjusterItem& i) {
            return i.kind == engine::ItemKind::Overall;
        });
        ASSERT_NE(overall, items.end());

        const QVariantList atLoad = storedRow(*w);
        turnEverySpinner(*w);
        EXPECT_EQ(storedRow(*w), atLoad) << "a spin before any item was chosen was stored";

        list->pick(overall->text);
        auto* up = w->findChild<QSpinBox*>(u"UpDown_up"_s);
        up->setValue(up->value() + 1);
        const QVariantList moved = storedRow(*w);
        EXPECT_NE(moved, atLoad) << "a spin of the whole voucher's top was not stored";

        list->pick(items.first().text);
        turnEverySpinner(*w);
        EXPECT_EQ(storedRow(*w), moved) << "a spin with the lock chosen was stored";
    }
}
