// Texts printed over one another or off the sheet: the print measures each text's ink as it would be drawn
// (the printer's resolution, its fonts, turned where the type turns the page); a text that would run into
// another item's ink, or from its place on the sheet past its edge, prints smaller, a white gap clear of it
// and inside the sheet's edge where its floor allows, down to its floor, and only where no size clears it
// does the question before the record question name the items, in the window's words, with what to do. No
// prints and keeps nothing, Yes prints as before; texts that only touch, or reach in no deeper than a side
// bearing of their type, ask nothing.
// Every window, with the every-window fill on every set and with ordinary texts on the set it opens with,
// asks of texts over texts only where the set puts two items on one place, and ordinary texts on that set
// ask of the paper only where the floor leaves one past the sheet's edge.

#include "app/ModulePubvar.h"
#include "engine/PaperCheck.h"
#include "engine/PrintMath.h"
#include "engine/TextFitting.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;
using engine::PaperCheck;

namespace {

// 10 points at 300 pixels an inch: an em of 42 pixels, a tolerance of 2.1.
const print::LogFont kUpright{-42, 400, 0, u"MS Sans Serif"_s};
const print::LogFont kTurned{-42, 400, 1800, u"MS Sans Serif"_s};

// The left and right edge of a text's ink drawn at x = 0.
double inkLeft(const QString& text, const print::LogFont& f = kUpright) {
    return print::textInk(f, 0, 0, text).left();
}
double inkRight(const QString& text, const print::LogFont& f = kUpright) {
    return print::textInk(f, 0, 0, text).right();
}
double inkTop(const QString& text) {
    return print::textInk(kUpright, 0, 0, text).top();
}
double inkBottom(const QString& text) {
    return print::textInk(kUpright, 0, 0, text).bottom();
}
// The x at which `next` starts so that its ink begins `into` pixels inside the ink of `first` drawn at x.
int sideBy(int x, const QString& first, const QString& next, int into) {
    return int(x + inkRight(first) - inkLeft(next)) - into;
}
// The y at which `next` stands so that its ink begins `into` pixels inside the ink of `first` drawn at y.
int below(int y, const QString& first, const QString& next, int into) {
    return int(y + inkBottom(first) - inkTop(next)) - into;
}

struct Drawn {
    int item;
    int x, y;
    QString text;
    bool turned = false;
};

struct OverlapCase {
    const char* what;
    QList<Drawn> texts;
    QList<PaperCheck::Overlap> overlaps;
};

} // namespace

TEST(TextsOverTexts, InkDeeperThanASideBearingIsOverTheOtherText) {
    const QString province = u"新疆维吾尔自治区"_s, city = u"乌鲁木齐"_s;
    const QList<OverlapCase> cases{
        {"a province longer than its place runs into the city",
         {{0, 300, 600, province}, {1, 300 + 6 * 42, 600, city}},
         {{0, 1}}},
        {"the one that starts first is named first, whatever the print order",
         {{0, 300 + 6 * 42, 600, city}, {1, 300, 600, province}},
         {{1, 0}}},
        {"inks that touch",
         {{0, 300, 600, u"单价"_s}, {1, sideBy(300, u"单价"_s, u"3"_s, 0), 600, u"3"_s}},
         {}},
        {"two pixels in, within the side bearing",
         {{0, 300, 600, u"单价"_s}, {1, sideBy(300, u"单价"_s, u"3"_s, 2), 600, u"3"_s}},
         {}},
        {"three pixels in, past it",
         {{0, 300, 600, u"单价"_s}, {1, sideBy(300, u"单价"_s, u"3"_s, 3), 600, u"3"_s}},
         {{0, 1}}},
        {"a line's foot two pixels into the next line's head",
         {{0, 300, 600, u"收款人"_s}, {1, 300, below(600, u"收款人"_s, u"帐号"_s, 2), u"帐号"_s}},
         {}},
        {"three pixels in: the upper one reaches down onto the lower",
         {{0, 300, below(600, u"收款人"_s, u"帐号"_s, 3), u"帐号"_s}, {1, 300, 600, u"收款人"_s}},
         {{1, 0}}},
        {"one item's own texts over each other", {{0, 300, 600, province}, {0, 400, 610, city}}, {}},
        {"blanks have no ink", {{0, 300, 600, province}, {1, 350, 600, u"   "_s}}, {}},
        // A name split in two: the place right of its short second line, below the end of its first, is
        // free.
        {"a text split over two lines is measured line by line",
         {{0, 300, 600, u"一二三四五六七八"_s}, {0, 300, 650, u"九"_s}, {1, 500, 650, u"6222"_s}},
         {}},
        {"the digit cells are measured cell by cell",
         {{0, 300, 600, u"1"_s}, {0, 400, 600, u"2"_s}, {1, 347, 600, u"."_s}},
         {}},
        {"a figure placed on a cell",
         {{0, 300, 600, u"1"_s}, {0, 400, 600, u"2"_s}, {1, 405, 600, u"5"_s}},
         {{0, 1}}},
        // Turned, a text runs leftwards from its place: the one standing further right starts first.
        {"turned, the text from the right runs into the one on its left",
         {{0, 1000 - 6 * 42, 600, city, true}, {1, 1000, 600, province, true}},
         {{1, 0}}},
        {"turned, a text right of another's place is clear of it",
         {{0, 1000, 600, city, true}, {1, 1100, 600, u"3"_s, true}},
         {}},
        {"two at one place: the one printed first",
         {{0, 300, 600, u"12"_s}, {1, 300, 600, u"3"_s}, {2, 300, 600, u"戊方单位"_s}},
         {{0, 1}, {0, 2}, {1, 2}}},
        // Half a line lower, the province still runs along its line into the city: it has a quarter of its
        // length to draw back, the city half its height.
        {"half a line apart, the one that runs along the line runs in",
         {{0, 300, 620, province}, {1, 300 + 6 * 42, 600, city}},
         {{0, 1}}},
        {"ink beyond the sheet lies over nothing",
         {{0, -700, 600, province}, {1, -700 + 6 * 42, 600, city}},
         {}},
    };
    print::RecordingPrinterSystem printers;
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const std::unique_ptr<print::PrintJob> job = printers.startJob(&error);
        ASSERT_TRUE(job) << error.toStdString();
        PaperCheck page(*job, print::Portrait);
        const int upright = page.createFont(kUpright), turned = page.createFont(kTurned);
        for (const Drawn& t : c.texts) {
            page.setItem(t.item);
            page.selectFont(t.turned ? turned : upright);
            page.textOut(t.x, t.y, t.text);
        }
        EXPECT_EQ(page.overlaps(), c.overlaps);
        EXPECT_EQ(page.itemsOffPaper().isEmpty(), c.texts[0].x >= 0);
        job->abortDoc();
    }
}

// A side bearing of the type, a twentieth of its em, and never less than the two pixels two ink boxes,
// each rounded out to whole pixels, may overstate.
TEST(TextsOverTexts, TheToleranceIsASideBearingOfTheType) {
    EXPECT_DOUBLE_EQ(engine::overlapTolerance(kUpright), 2.1);
    EXPECT_DOUBLE_EQ(engine::overlapTolerance({-167, 400, 0, u"MS Sans Serif"_s}), 8.35); // 1200 dpi
    EXPECT_DOUBLE_EQ(engine::overlapTolerance({-25, 400, 0, u"MS Sans Serif"_s}), 2.0);   // 6 points
}

// Half a millimetre across and down at the printer's resolution (5.9 pixels at 300 dpi, 7.1 at 360), or a
// tenth of the em where that is more (an em of 50 pixels across at 180 dpi, where half a millimetre is 3.5;
// 24 points at 300 dpi).
TEST(TextsOverTexts, TheGapIsHalfAMillimetreOrATenthOfTheEm) {
    const auto expectGap = [](const print::LogFont& f, int dpiX, int dpiY, double across, double down) {
        const QSizeF gap = engine::fittingGap(f, dpiX, dpiY);
        EXPECT_NEAR(gap.width(), across, 0.01) << dpiX << " " << f.height;
        EXPECT_NEAR(gap.height(), down, 0.01) << dpiY << " " << f.height;
    };
    expectGap(kUpright, 300, 300, 5.91, 5.91);
    expectGap({-50, 400, 0, u"MS Sans Serif"_s}, 360, 360, 7.09, 7.09);
    expectGap({-50, 400, 0, u"MS Sans Serif"_s}, 180, 360, 5.0, 7.09);
    expectGap({-100, 400, 0, u"MS Sans Serif"_s}, 300, 300, 10.0, 10.0);
}

// Two thirds of the size, and never below 7 points; a text of 7 points or less keeps its size.
TEST(TextsOverTexts, AFittedTextGoesNoSmallerThanItsFloor) {
    for (const auto& [size, floor] :
         {std::pair{10.0, 7.0}, {12.0, 8.0}, {15.0, 10.0}, {7.0, 7.0}, {6.0, 6.0}})
        EXPECT_DOUBLE_EQ(engine::fittingFloor(size), floor) << size;
}

namespace {

// A text of the fitting tests: an item's text at its device place in its own size, split after `perLine`
// characters with the second line 0.4 × the size lower (4 pixels a point at 300 dpi; turned, higher), as a
// split prints.
struct Placed {
    int item;
    int x, y;
    QString text;
    double size = 10;
    bool mayGiveWay = true; // a text; false: a cell or a mark, which keeps its size
    int perLine = 0;
    bool turned = false;
};

struct FitCase {
    const char* what;
    QList<Placed> texts;
    QList<int> fitted;     // the items printed smaller
    bool stillOff = false; // what is fitted still runs off the sheet
    // How clear of the rest and how far inside the sheet's edge the fitted text ends: a white gap where
    // its floor reaches one.
    PaperCheck::Clearance clearance = PaperCheck::Clearance::WithGap;
};

// Lays out the texts of `item` (every item: -1) at `size` (their own: 0) onto the page.
void layOutTexts(engine::PaperCheck& page, const QList<Placed>& texts, int item, double size) {
    for (const Placed& t : texts) {
        if (item >= 0 && t.item != item)
            continue;
        const double s = size > 0 ? size : t.size;
        page.setItem(t.item);
        page.selectFont(
            page.createFont({engine::printFontHeight(s, 300), 400, t.turned ? 1800 : 0, u"MS Sans Serif"_s}));
        const auto [first, second] = engine::wrapInTwo(t.text, t.perLine > 0 ? t.perLine : t.text.size());
        page.textOut(t.x, t.y, first);
        page.textOut(t.x, t.y + (t.turned ? -1 : 1) * engine::layoutToDevice(300, 0.4 * s), second);
    }
}

} // namespace

// A text that would run into another item, or from its place on the sheet past the sheet's edge, prints in
// the largest size that ends a white gap clear of the other and inside the sheet's edge (one pixel of type
// more would not), no smaller than its floor; where the floor leaves no gap but clears the other and ends on
// the sheet, at its floor; a split's second line comes up as its size goes down; one the floor does not
// bring onto the sheet still draws back from what it runs into. A text at another's place, one
// that the floor does not clear or bring onto the sheet, one whose place lies off it, a cell, and texts that
// lie apart, however near, keep their size.
TEST(TextsOverTexts, ATextThatRunsIntoAnotherOrOffTheSheetIsFittedJustWithin) {
    using Clearance = PaperCheck::Clearance;
    const QString province = u"新疆维吾尔自治区"_s, city = u"乌鲁木齐"_s;
    // The portrait A4 sheet at 300 dpi: 2480 × 3508 pixels; 8 ideographs are 336 pixels at 10 points, 232 at
    // the floor; the gap is half a millimetre, 5.9 pixels.
    const int right = 2480, foot = 3508;
    const print::LogFont floor{engine::printFontHeight(7, 300), 400, 0, u"MS Sans Serif"_s};
    // Where the city stands so that its ink begins `clear` pixels right of the province's at the floor.
    const int byFloor = 300 + int(inkRight(province, floor) - inkLeft(city));
    const QList<FitCase> cases{
        {"a province longer than its place", {{0, 300, 600, province}, {1, 300 + 6 * 42, 600, city}}, {0}},
        {"a province the floor clears by less than the gap",
         {{0, 300, 600, province}, {1, byFloor + 3, 600, city}},
         {0},
         false,
         Clearance::Apart},
        {"texts a pixel apart", {{0, 300, 600, city}, {1, sideBy(300, city, city, -1), 600, city}}, {}},
        {"a name whose second line reaches the account below it",
         {{0, 300, 600, u"一二三四五六七八九十一二"_s, 10, true, 8},
          {1, 300, below(640, u"九十一二"_s, u"6222021234"_s, 6), u"6222021234"_s}},
         {0}},
        {"a province the floor does not clear", {{0, 300, 600, province}, {1, 300 + 2 * 42, 600, city}}, {}},
        {"two at one place", {{0, 300, 600, u"12"_s}, {1, 300, 600, u"3"_s}}, {}},
        {"a cell on a text", {{0, 300, 600, u"5"_s, 10, false}, {1, 305, 600, u"12"_s}}, {}},
        {"texts apart", {{0, 300, 600, city}, {1, 300 + 6 * 42, 600, city}}, {}},
        {"a name past the sheet's right edge", {{0, right - 7 * 42, 600, province}}, {0}},
        {"a split name whose second line runs below the sheet's foot",
         {{0, 300, foot - 78, province + province, 10, true, 8}},
         {0}},
        {"turned, a name past the sheet's left edge", {{0, 7 * 42, 600, province, 10, true, 0, true}}, {0}},
        {"a name past the edge and into another",
         {{0, right - 7 * 42, 600, province}, {1, right - 40, 610, u"3"_s}},
         {0}},
        {"a name the floor brings onto the sheet but not the gap inside its edge",
         {{0, right - 3 - int(inkRight(province, floor)), 600, province}},
         {0},
         false,
         Clearance::Apart},
        {"a name the floor does not bring onto the sheet", {{0, right - 5 * 42, 600, province}}, {}},
        {"one that still draws back from the text below it",
         {{0, right - 5 * 42, 600, province}, {1, right - 100, below(600, province, u"3"_s, 6), u"3"_s}},
         {0},
         true},
        {"a name whose place lies off the sheet", {{0, right + 10, 600, city}}, {}},
        {"a name whose place lies left of the sheet", {{0, -10, 600, city}}, {}},
        {"cells past the edge", {{0, right - 20, 600, u"12"_s, 10, false}}, {}},
    };
    print::RecordingPrinterSystem printers;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const std::unique_ptr<print::PrintJob> job = printers.startJob(&error);
        ASSERT_TRUE(job) << error.toStdString();
        PaperCheck page(*job, print::Portrait);
        layOutTexts(page, c.texts, -1, 0);
        const QList<PaperCheck::Overlap> overBefore = page.overlaps();
        const QList<int> offBefore = page.itemsOffPaper();
        EXPECT_TRUE(!overBefore.isEmpty() || !offBefore.isEmpty() || c.fitted.isEmpty());
        QHash<int, double> own;
        for (const Placed& t : c.texts)
            if (t.mayGiveWay)
                own.insert(t.item, t.size);
        QHash<int, double> fitted;
        ASSERT_TRUE(engine::fitTexts(
            page, own,
            [&](PaperCheck& alone, int item, double size, QString*) {
                layOutTexts(alone, c.texts, item, size);
                return true;
            },
            &fitted, &error));
        QList<int> items = fitted.keys();
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, c.fitted);
        if (c.fitted.isEmpty()) {
            EXPECT_EQ(page.overlaps(), overBefore);
            EXPECT_EQ(page.itemsOffPaper(), offBefore);
        } else {
            // What the page holds now is the fitted text, clear of the rest and on the sheet.
            EXPECT_TRUE(page.overlaps(Clearance::Apart).isEmpty());
            EXPECT_EQ(page.itemsOffPaper().isEmpty(), !c.stillOff);
        }
        for (const int item : c.fitted) {
            const double size = fitted.value(item);
            EXPECT_LT(size, own.value(item));
            EXPECT_GE(size, engine::fittingFloor(own.value(item)));
            const auto fits = [&](const PaperCheck& alone, Clearance clearance) {
                return page.clears(item, alone, clearance) &&
                       (c.stillOff || alone.liesOnPrintable(item, clearance));
            };
            EXPECT_TRUE(fits(page, c.clearance));
            if (c.clearance == Clearance::WithGap) {
                // A pixel more type runs into the other or off the sheet, or nearer than the gap.
                const auto larger = page.emptySheet();
                layOutTexts(*larger, c.texts, item, size + 72.0 / 300);
                EXPECT_FALSE(fits(*larger, c.clearance));
            } else {
                // Where its floor keeps no gap, it prints at its floor, as far back as it draws.
                EXPECT_EQ(size, engine::fittingFloor(own.value(item)));
                EXPECT_FALSE(fits(page, Clearance::WithGap));
            }
        }
        job->abortDoc();
    }
}

namespace {

class OverEachOther : public ::testing::Test {
  protected:
    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
    }
    std::unique_ptr<engine::VoucherForm> openFilled(const QString& window, const everywindow::Fill& typed) {
        std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(window, everywindow::bankOf(window));
        if (!w)
            return w;
        for (const everywindow::WindowCase& c : everywindow::cases()) {
            if (c.window != window)
                continue;
            for (const auto& [name, text] : c.fill + typed) {
                EXPECT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
            }
        }
        return w;
    }
    // Presses 打印 as she clicks it.
    void clickPrint(engine::VoucherForm& w) {
        auto* button = w.findChild<QAbstractButton*>(w.design().print.printButton);
        ASSERT_TRUE(button);
        button->click();
        afterEvents();
    }
    // The place the open row gives a column pair, in device pixels.
    QPoint placeOf(const engine::VoucherForm& w, const QString& prefix) {
        const LayoutRows rows(tp, w.design().layout.table, w.design().layout.keyColumn, w.layoutKey());
        const QString type = rows.markedType();
        return {engine::layoutToDevice(printer.dpiX, rows.number(u"整体与左"_s, type) +
                                                         rows.number(prefix + u"与左"_s, type)),
                engine::layoutToDevice(printer.dpiY, rows.number(u"整体与上"_s, type) +
                                                         rows.number(prefix + u"与上"_s, type))};
    }

    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
};

} // namespace

namespace {

struct FittedCase {
    QString window;
    everywindow::Fill typed; // beside the window's every-window fill
    // The column prefixes of the text that runs in and of the one it runs into; none: it runs off the sheet.
    QString over, under;
    QString text;           // what the first prints, split after its characters per line
    QString kept = {};      // the history column that keeps the text; empty: no history
    QMarginsF margins = {}; // what the printer cannot print, mm of the upright sheet
};

// The recorded texts drawn at a device place.
QList<print::RecordingPrinterSystem::Text> drawnAt(const print::RecordingPrinterSystem& printer, QPoint p) {
    QList<print::RecordingPrinterSystem::Text> at;
    for (const auto& t : printer.lastJob().texts)
        if (QPoint(t.x, t.y) == p)
            at << t;
    return at;
}

} // namespace

// The rural credit letter's province 新疆维吾尔自治区 would run its last characters over the city 乌鲁木齐,
// the fee voucher's price 按0.1%收取 over the quantity, on the second deposit slip a Latin name broken
// after its characters per line would put its second line on the account, and the entrustment letter's
// receipt, in the sheet's right margin, would run a name of 16 characters past the sheet's edge, and on the
// LaserJet's printable area one of 12 past that area: each prints smaller, at its place, with its line break
// and its second line closer by as much, clear of the other, which keeps its size, and where the printer
// prints. Nothing is asked but the record question, and the box and the
// history keep the text as typed.
TEST_F(OverEachOther, ATextLongerThanItsPlacePrintsSmallerClearOfItsNeighbourAndOnTheSheet) {
    const QList<FittedCase> cases{
        {u"FrmProxy_gn"_s,
         {{u"Txt_Province"_s, u"新疆维吾尔自治区"_s}, {u"Txt_City"_s, u"乌鲁木齐"_s}},
         u"汇出地点_省"_s,
         u"汇出地点_市"_s,
         u"新疆维吾尔自治区"_s},
        {u"FrmgsCharge"_s,
         {{u"Txt_Price"_s, u"按0.1%收取"_s}, {u"Txt_Num"_s, u"3"_s}},
         u"单价"_s,
         u"数量"_s,
         u"按0.1%收取"_s},
        {u"FrmReckon"_s,
         {{u"Cmb_RemitterFullName"_s, u"Acme Trading Co"_s}},
         u"左联出票人全称"_s,
         u"左联出票人帐号"_s,
         u"Acme Trading Co"_s,
         u"出票人全称"_s},
        {u"frmgsproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"北京市海淀区中关村科技发展股份有"_s}},
         u"回执_委托人全称"_s,
         {},
         u"北京市海淀区中关村科技发展股份有"_s},
        {u"frmgsproxy"_s,
         {{u"Cmb_RemitterFullName"_s, u"北京市海淀区中关村科技发"_s}},
         u"回执_委托人全称"_s,
         {},
         u"北京市海淀区中关村科技发"_s,
         {},
         QMarginsF(6.35, 12.7, 6.35, 12.7)},
    };
    for (const FittedCase& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        printer.sheetMargins = c.margins;
        auto w = openFilled(c.window, c.typed);
        ASSERT_TRUE(w);
        const engine::VoucherDesign& d = w->design();
        const LayoutRows rows(tp, d.layout.table, d.layout.keyColumn, w->layoutKey());
        const QString type = rows.markedType();
        const double own = rows.number(c.over + u"字体大小"_s, type) > 0
                               ? rows.number(c.over + u"字体大小"_s, type)
                               : d.print.baseFontSize;
        msgs.clear();
        msgs.answers = {ui::Answer::Ok};
        clickPrint(*w);
        EXPECT_EQ(msgs.texts(), d.history.table.isEmpty() ? QStringList() : QStringList{u"是否保存记录"_s});
        ASSERT_FALSE(printer.jobs.isEmpty());
        ASSERT_TRUE(printer.lastJob().ended);

        // The text that runs in, at its place and line break, in a size between its floor and its own.
        const auto item = std::find_if(d.print.items.begin(), d.print.items.end(),
                                       [&](const auto& i) { return i.leftColumn == c.over + u"与左"_s; });
        ASSERT_NE(item, d.print.items.end());
        const double perLine =
            item->perLineColumn.isEmpty() ? c.text.size() : rows.number(item->perLineColumn, type);
        const auto [first, second] = engine::wrapInTwo(c.text, perLine);
        const auto lines = drawnAt(printer, placeOf(*w, c.over));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].text, first);
        const int height = -lines[0].font.height;
        EXPECT_LT(height, -engine::printFontHeight(own, printer.dpiY));
        EXPECT_GE(height, -engine::printFontHeight(engine::fittingFloor(own), printer.dpiY));
        const double size = height * 72.0 / printer.dpiY;
        QList<QRectF> overInk{print::textInk(lines[0].font, lines[0].x, lines[0].y, first)};
        if (!second.isEmpty()) {
            // The second line as far below as the size it prints in puts it.
            const double x =
                rows.number(u"整体与左"_s, type) + rows.number(c.over + u"与左"_s, type) + item->secondDx;
            const double y =
                rows.number(u"整体与上"_s, type) + rows.number(c.over + u"与上"_s, type) +
                (item->secondDy + item->secondDyPerPoint * size + item->secondDyPerLineCount * perLine);
            const auto next = drawnAt(
                printer, {engine::layoutToDevice(printer.dpiX, x), engine::layoutToDevice(printer.dpiY, y)});
            ASSERT_EQ(next.size(), 1);
            EXPECT_EQ(next[0].text, second);
            EXPECT_EQ(next[0].font.height, lines[0].font.height);
            overInk << print::textInk(next[0].font, next[0].x, next[0].y, second);
        }
        // The other keeps its size, and the inks lie apart; or the text ends where the printer prints.
        if (c.under.isEmpty()) {
            // Device points count from the printable corner.
            const int orientation = printer.lastJob().orientation;
            const QRectF printable(
                QPointF(), QRectF(QPointF(), print::a4Pixels(orientation, printer.dpiX, printer.dpiY))
                               .marginsRemoved(print::pageMargins(c.margins, orientation, printer.dpiX,
                                                                  printer.dpiY, printer.landscapeTurn))
                               .size());
            for (const QRectF& ink : overInk)
                EXPECT_TRUE(printable.contains(ink));
        } else {
            const auto under = drawnAt(printer, placeOf(*w, c.under));
            ASSERT_EQ(under.size(), 1);
            const QRectF underInk = print::textInk(under[0].font, under[0].x, under[0].y, under[0].text);
            for (const QRectF& ink : overInk) {
                const QRectF common = ink.intersected(underInk);
                EXPECT_TRUE(common.isEmpty() || std::min(common.width(), common.height()) <= 2.0);
            }
        }

        // The screen and the history keep the text as typed.
        EXPECT_EQ(w->textOf(c.typed[0].first), c.typed[0].second);
        if (!c.kept.isEmpty()) {
            EXPECT_EQ(tp.scalar(u"SELECT %1 FROM %2"_s.arg(c.kept, d.history.table)), c.typed[0].second);
        }
    }
}

// Two items the set puts on one place lie over each other at every size: the question names them as the
// window does and says how to mend it, default No. No prints nothing, keeps nothing and leaves every box as
// she typed it; Yes prints both at their own size.
TEST_F(OverEachOther, TwoItemsOnOnePlaceAskInTheWindowsWordsAndNoKeepsWhatSheTyped) {
    const everywindow::Fill typed{{u"Txt_Province"_s, u"广东"_s}, {u"Txt_City"_s, u"深圳"_s}};
    {
        auto w = openFilled(u"FrmProxy_gn"_s, {});
        const LayoutRows rows(tp, w->design().layout.table, w->design().layout.keyColumn, w->layoutKey());
        const QString type = rows.markedType();
        rows.set(u"汇出地点_市与左"_s, rows.number(u"汇出地点_省与左"_s, type), type);
        rows.set(u"汇出地点_市与上"_s, rows.number(u"汇出地点_省与上"_s, type), type);
    }
    auto w = openFilled(u"FrmProxy_gn"_s, typed);
    ASSERT_TRUE(w);
    const QString history = w->design().history.table;
    const int kept = tp.count(history);
    const QString question =
        u"以下项目会压住别的项目，字体缩小后仍然避不开，打印出来会看不清：\n「汇出地点_省」压住了「汇出地点_"
        u"市」\n"
        "请在“位置调整器”中把其中一项移开，或把文字改短；选“否”不打印，填写的内容都会保留。\n是否继续打印？"_s;

    msgs.clear();
    printer.jobs.clear();
    msgs.answers = {ui::Answer::No};
    clickPrint(*w);
    ASSERT_EQ(msgs.texts(), QStringList{question});
    EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::YesNoDefaultNo);
    for (const auto& job : printer.jobs)
        EXPECT_TRUE(job.texts.isEmpty() && !job.ended);
    EXPECT_EQ(tp.count(history), kept);
    for (const auto& [box, text] : typed)
        EXPECT_EQ(w->textOf(box), text);

    msgs.clear();
    msgs.answers = {ui::Answer::Yes, ui::Answer::Ok};
    clickPrint(*w);
    EXPECT_EQ(msgs.texts(), (QStringList{question, u"是否保存记录"_s}));
    ASSERT_TRUE(printer.lastJob().ended);
    const auto both = drawnAt(printer, placeOf(*w, u"汇出地点_省"_s));
    ASSERT_EQ(both.size(), 2);
    for (const auto& t : both)
        EXPECT_EQ(t.font.height, engine::printFontHeight(10, printer.dpiY)) << t.text.toStdString();
    EXPECT_EQ(tp.count(history), kept + 1);
}

// A page with an item placed off the paper and two items on one place asks once: each part names its items
// as the adjuster's list does and says where to move them, and that No keeps all she typed is said once,
// last.
TEST_F(OverEachOther, OffThePaperAndOnOnePlaceAskOnceSayingHowToMendEach) {
    {
        auto w = openFilled(u"FrmProxy_gn"_s, {});
        const LayoutRows rows(tp, w->design().layout.table, w->design().layout.keyColumn, w->layoutKey());
        const QString type = rows.markedType();
        rows.set(u"汇出地点_市与左"_s, rows.number(u"汇出地点_省与左"_s, type), type);
        rows.set(u"汇出地点_市与上"_s, rows.number(u"汇出地点_省与上"_s, type), type);
        rows.set(u"收款人全称与左"_s, 400, type); // past the edge of either sheet
    }
    auto w = openFilled(u"FrmProxy_gn"_s, {{u"Txt_Province"_s, u"广东"_s}, {u"Txt_City"_s, u"深圳"_s}});
    ASSERT_TRUE(w);
    msgs.clear();
    msgs.answers = {ui::Answer::No};
    clickPrint(*w);
    EXPECT_EQ(
        msgs.texts(),
        QStringList{u"以下项目超出纸张，打印出来会不完整：\n收款人全称\n"
                    u"请在“位置调整器”中把这些项目移到纸张以内，或把文字改短。\n"
                    u"以下项目会压住别的项目，字体缩小后仍然避不开，打印出来会看不清：\n"
                    u"「汇出地点_省」压住了「汇出地点_市」\n"
                    u"请在“位置调整器”中把其中一项移开，或把文字改短；选“否”不打印，填写的内容都会保留。\n"
                    u"是否继续打印？"_s});
}

// The fee voucher's turned laser set puts its price and quantity below the landscape sheet: a long price
// lies over the quantity there, where no ink reaches the paper, and the question says only that both run
// off it.
TEST_F(OverEachOther, TextsOverEachOtherOffTheSheetAreOnlyOffThePaper) {
    {
        auto w = openFilled(u"FrmgsCharge"_s, {});
        LayoutRows(tp, w->design().layout.table, w->design().layout.keyColumn, w->layoutKey())
            .markOnly(engine::LaserVerticalRight);
    }
    auto w = openFilled(u"FrmgsCharge"_s, {{u"Txt_Price"_s, u"按0.1%收取"_s}, {u"Txt_Num"_s, u"3"_s}});
    ASSERT_TRUE(w);
    msgs.clear();
    msgs.answers = {ui::Answer::No};
    clickPrint(*w);
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(isOffPaperQuestion(msgs.texts()[0]));
    EXPECT_FALSE(isOverOthersQuestion(msgs.texts()[0])) << msgs.texts()[0].toStdString();
    EXPECT_TRUE(msgs.texts()[0].contains(u"\n单价\n"_s) && msgs.texts()[0].contains(u"\n数量\n"_s))
        << msgs.texts()[0].toStdString();
}

namespace {

// The shipped sets that put two items on one place, or so near it that no size down to the floor clears
// them at every resolution: a window's printer types and the items they put there. Every other set of every
// window, filled as the every-window tables fill it, asks nothing, and neither does any ordinary text on the
// set a window opens with.
struct OnePlace {
    QString window;
    QStringList types;
    QStringList items;
};

const QList<OnePlace>& setsWithTwoItemsOnOnePlace() {
    using namespace engine;
    static const QList<OnePlace> sets{
        // The deposit slip with currency marks: the dot-matrix set puts each payee item on the drawer's.
        {u"FrmReckon_gd_xy"_s,
         {DotHorizontalLeft},
         {u"出票人全称"_s, u"收款人全称"_s, u"出票人帐号"_s, u"收款人帐号"_s}},
        // The cash payment slip: the turned sets print every count at the payee's place.
        {u"Frm_PXCash"_s,
         {DotVerticalLeft, InkjetVerticalRight},
         {u"收款单位名称"_s, u"壹佰元"_s, u"零分"_s}},
        // The cash slips of 中国工商银行: the turned sets put the capitals 2 units above the bank (208 and
        // 210).
        {u"Frmgs_cash_store"_s, {DotVerticalLeft, InkjetVerticalRight}, {u"存款人开户行"_s, u"人民币大写"_s}},
        {u"Frm_lpsCash"_s, {DotVerticalLeft, InkjetVerticalRight}, {u"存款人开户行"_s, u"人民币大写"_s}},
        {u"Frm_cash_carry"_s, {DotVerticalLeft, InkjetVerticalRight}, {u"收款人开户行"_s, u"人民币大写"_s}},
        // The 中国光大银行 slip: the inkjet set puts the bank and the remark at 120 and 18 both.
        {u"Frm_gdcash"_s, {InkjetVerticalRight}, {u"开户行"_s, u"备注"_s}},
    };
    return sets;
}

// The ordinary texts that run off the sheet from a place on it on the set a window opens with, and that the
// floor does not bring onto it at some resolution: the window, the text and the items asked about. Every
// other ordinary text on an opening set ends on the sheet, or prints smaller until it does, and asks nothing
// of the paper; no opening set places an ordinary text off the sheet.
struct PastTheFloor {
    QString window;
    const char* what;
    QStringList items;
};

const QList<PastTheFloor>& textsTheFloorKeepsOffTheSheet() {
    static const QList<PastTheFloor> texts{
        // The entrustment letter's receipt stands 190 units (160.9 mm) in on the upright sheet: 49 mm are
        // left to its edge, and a name of 20 characters at 7 points is 49.4 mm of ink at the print service's
        // resolution (at 300 dpi its 7 points round to 6.96 and end within).
        {u"frmgsproxy"_s, "a name of 20 characters", {u"回执_委托人全称"_s, u"回执_收款人全称"_s}},
    };
    return texts;
}

// The items a question's line names: 「收款单位名称」压住了「壹佰元」、「零分」.
QStringList namedIn(const QString& line) {
    QStringList names;
    for (const QString& part : line.split(u'「').mid(1))
        names << part.section(u'」', 0, 0);
    return names;
}

// The items the question names as lying over others, one line each; none where nothing was asked.
QStringList overOthers(const QStringList& asked) {
    QStringList named;
    for (const QString& m : asked)
        if (isOverOthersQuestion(m))
            for (const QString& line : m.split(u'\n'))
                if (line.contains(u"压住了"_s))
                    named << line;
    return named;
}

class TextsOverTextsEach : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(EveryWindow, TextsOverTextsEach, ::testing::ValuesIn(everyWindowName()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

// Every printer type of the window, filled as the every-window tables fill it and then with each ordinary
// text, at a dot-matrix printer's resolution and at the print service's: a text that would run into another
// item, or past the sheet's edge, prints smaller, clear of it and on the sheet, and the question of texts
// over texts is left to the sets named above, which put two items on one place; on the set the window opens
// with, that of the paper to the texts named above. What still asks is written out, a line a print, for the
// figures.
TEST_P(TextsOverTextsEach, OrdinaryTextsAskOnlyWhereTheSetPutsTwoItemsOnOnePlace) {
    const QString window = QString::fromStdString(GetParam());
    const everywindow::WindowCase* filled = everywindow::caseOf(window);
    ASSERT_TRUE(filled);
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentUser = u"admin"_s;
    pub().PrinterName = printer.defaultName;
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Ok; // the record question; the page's question No
    QStringList types;
    QString table, keyColumn, key;
    QList<everywindow::OrdinaryText> texts;
    QStringList adjusterList; // the entries of 位置调整器's list, as she finds the items there
    {
        const auto probe = openVoucherWindow(window, everywindow::bankOf(window));
        ASSERT_TRUE(probe);
        const engine::VoucherDesign& d = probe->design();
        types = d.layout.printerTypes;
        table = d.layout.table;
        keyColumn = d.layout.keyColumn;
        key = probe->layoutKey();
        texts = everywindow::ordinaryTexts(*probe);
        const auto* list = probe->findChild<QComboBox*>(u"Cmb_Position"_s);
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i)
            adjusterList << list->itemText(i);
    }
    const LayoutRows rows(tp, table, keyColumn, key);
    const QString opensWith = rows.markedType();
    QHash<QString, bool> asked; // an ordinary text asked of texts over texts on the type, at a resolution
    QSet<QString> offAsked;     // the ordinary texts asked of the paper on the opening set
    for (const int dpi : {300, 1200})
        for (const QString& type : types) {
            if (rows.text(u"打印机类型"_s, type).isEmpty())
                continue; // a type without a row of its own prints on the row in use
            rows.markOnly(type);
            printer.dpiX = printer.dpiY = dpi;
            const OnePlace* onOnePlace = nullptr;
            for (const OnePlace& s : setsWithTwoItemsOnOnePlace())
                if (s.window == window && s.types.contains(type))
                    onOnePlace = &s;
            for (qsizetype t = 0; t < texts.size(); ++t) {
                SCOPED_TRACE(
                    (type + u" "_s + QString::number(dpi) + u" "_s + QString::fromStdString(texts[t].what))
                        .toStdString());
                const auto w = everywindow::openWithText(window, texts[t]);
                msgs.clear();
                w->printVoucher();
                const QStringList over = overOthers(msgs.texts());
                QStringList off;
                for (const QString& m : msgs.texts())
                    if (isOffPaperQuestion(m))
                        off << m.section(u'\n', 1).section(u"\n请在“位置调整器”"_s, 0, 0).split(u'\n');
                // Every item a question names is named as the adjuster's list shows it.
                QStringList named = off;
                for (const QString& line : over)
                    named << namedIn(line);
                for (const QString& item : named)
                    EXPECT_TRUE(adjusterList.contains(item)) << item.toStdString();
                if (!over.isEmpty() || !off.isEmpty())
                    std::cout << "ASKED\t" << window.toStdString() << '\t' << type.toStdString() << '\t'
                              << dpi << '\t' << texts[t].what << '\t'
                              << (type == opensWith ? "opens" : "other") << '\t'
                              << over.join(u' ').toStdString() << '\t' << off.join(u' ').toStdString()
                              << '\n';
                // The every-window fill on every set, and every ordinary text on the set the window opens
                // with, ask only where the set puts two items on one place, and only of what lies over
                // them.
                asked[type] = asked.value(type) || !over.isEmpty();
                if (type == opensWith) {
                    const auto past = std::find_if(
                        textsTheFloorKeepsOffTheSheet().begin(), textsTheFloorKeepsOffTheSheet().end(),
                        [&](const PastTheFloor& p) { return p.window == window && p.what == texts[t].what; });
                    const bool listed = past != textsTheFloorKeepsOffTheSheet().end();
                    for (const QString& item : off)
                        EXPECT_TRUE(listed && past->items.contains(item)) << item.toStdString();
                    if (!off.isEmpty())
                        offAsked.insert(QString::fromStdString(texts[t].what));
                }
                if (t == 0 || type == opensWith) {
                    if (!onOnePlace) {
                        EXPECT_EQ(over, QStringList());
                    }
                    for (const QString& line : over) {
                        const QStringList names = namedIn(line);
                        EXPECT_TRUE(onOnePlace && std::any_of(names.begin(), names.end(),
                                                              [&](const QString& n) {
                                                                  return onOnePlace->items.contains(n);
                                                              }))
                            << line.toStdString();
                    }
                }
            }
        }
    // Each set named above does put two items so near that some ordinary text asks there, and each text
    // named above does ask of the paper.
    for (const OnePlace& s : setsWithTwoItemsOnOnePlace()) {
        if (s.window != window)
            continue;
        for (const QString& type : s.types)
            EXPECT_TRUE(asked.value(type)) << type.toStdString();
    }
    for (const PastTheFloor& p : textsTheFloorKeepsOffTheSheet())
        if (p.window == window) {
            EXPECT_TRUE(offAsked.contains(QString::fromUtf8(p.what))) << p.what;
        }
}
