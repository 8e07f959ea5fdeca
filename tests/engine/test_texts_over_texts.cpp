// Texts printed over one another: the print measures each text's ink as it would be drawn (the printer's
// resolution, its fonts, turned where the type turns the page) and, before the record question, names every
// item that would run into another's ink by the adjuster's list texts. No prints and keeps nothing, Yes
// prints as before; texts that only touch, or reach in no deeper than a side bearing of their type, ask
// nothing. The shipped sets with the every-window fills ask only where their own values put two items on one
// place.

#include "app/ModulePubvar.h"
#include "engine/PaperCheck.h"
#include "engine/PrintMath.h"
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
#include <algorithm>
#include <gtest/gtest.h>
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
        EXPECT_TRUE(page.itemsOffPaper().isEmpty());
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

namespace {

struct FoundCase {
    QString window;
    everywindow::Fill typed; // beside the window's every-window fill: the text that runs in, the other
    QString over, under;     // their column prefixes
    QString question;
    QString fitting; // a text of the first box that keeps to its place
};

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

// The rural credit letter's province 新疆维吾尔自治区 runs its last characters over the city 乌鲁木齐, and
// the fee voucher's price 按0.1%收取 over the quantity 3, on the rows as they ship: the question comes before
// the record question and names both by their list texts; No prints and keeps nothing, Yes prints the page as
// the row lays it out and keeps it where the window keeps a history. A short province or price asks nothing.
TEST_F(OverEachOther, ALongProvinceOrPriceAsksFirstAndOnlyYesPrints) {
    const QList<FoundCase> cases{
        {u"FrmProxy_gn"_s,
         {{u"Txt_Province"_s, u"新疆维吾尔自治区"_s}, {u"Txt_City"_s, u"乌鲁木齐"_s}},
         u"汇出地点_省"_s,
         u"汇出地点_市"_s,
         u"以下项目会压住别的项目，打印出来会看不清：\n「汇出地点_省」压住了「汇出地点_市」\n是否继续打印？"_s,
         u"新疆"_s},
        {u"FrmgsCharge"_s,
         {{u"Txt_Price"_s, u"按0.1%收取"_s}, {u"Txt_Num"_s, u"3"_s}},
         u"单价"_s,
         u"数量"_s,
         u"以下项目会压住别的项目，打印出来会看不清：\n「单价」压住了「数量」\n是否继续打印？"_s,
         u"0.1%"_s},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        const QString history =
            openVoucherWindow(c.window, everywindow::bankOf(c.window))->design().history.table;
        const auto stored = [&] { return history.isEmpty() ? 0 : tp.count(history); };
        // The record question, where the window keeps a history.
        const QStringList record = history.isEmpty() ? QStringList() : QStringList{u"是否保存记录"_s};
        const int kept = stored();

        // No: nothing prints, nothing is kept, and the record question is not asked.
        auto w = openFilled(c.window, c.typed);
        ASSERT_TRUE(w);
        msgs.clear();
        printer.jobs.clear();
        msgs.answers = {ui::Answer::No};
        clickPrint(*w);
        ASSERT_EQ(msgs.texts(), QStringList{c.question});
        EXPECT_EQ(msgs.shown[0].buttons, ui::Buttons::YesNoDefaultNo);
        for (const auto& job : printer.jobs)
            EXPECT_TRUE(job.texts.isEmpty() && !job.ended);
        EXPECT_EQ(stored(), kept);

        // Yes: the page as before, each text at its row's place, and then the record question.
        msgs.clear();
        msgs.answers = {ui::Answer::Yes, ui::Answer::Ok};
        clickPrint(*w);
        EXPECT_EQ(msgs.texts(), QStringList{c.question} + record);
        ASSERT_FALSE(printer.jobs.isEmpty());
        ASSERT_TRUE(printer.lastJob().ended);
        for (const auto& [text, prefix] :
             {std::pair{c.typed[0].second, c.over}, {c.typed[1].second, c.under}}) {
            const QPoint place = placeOf(*w, prefix);
            const auto& texts = printer.lastJob().texts;
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                return t.text == text && QPoint(t.x, t.y) == place;
            })) << text.toStdString();
        }
        EXPECT_EQ(stored(), kept + record.size());

        // What fits its place asks nothing new.
        w = openFilled(c.window, {{c.typed[0].first, c.fitting}, c.typed[1]});
        msgs.clear();
        msgs.answers = {ui::Answer::Ok};
        clickPrint(*w);
        EXPECT_EQ(msgs.texts(), record);
        EXPECT_TRUE(printer.lastJob().ended);
        EXPECT_EQ(stored(), kept + 2 * record.size());
    }
}

namespace {

// The shipped sets that put two items on one place: a window's printer types and what each one's question
// names. Every other set of every window, filled as the every-window tables fill it, asks nothing.
struct OnePlace {
    QString window;
    QStringList types;
    QStringList named;
};

const QList<OnePlace>& setsWithTwoItemsOnOnePlace() {
    using namespace engine;
    static const QList<OnePlace> sets{
        // The back of the cash cheque: the laser sets put the month at 167.4, right of the day at 166.
        {u"FrmCheckBook"_s,
         {LaserVerticalCentre, LaserVerticalLeft, LaserVerticalRight},
         {u"「日」压住了「月」"_s}},
        // The deposit slip with currency marks: the dot-matrix set puts each payee item on the drawer's.
        {u"FrmReckon_gd_xy"_s,
         {DotHorizontalLeft},
         {u"「出票人全称」压住了「收款人全称」"_s, u"「出票人帐号」压住了「收款人帐号」"_s}},
        // The cash payment slip: the turned sets print every count at the payee's place.
        {u"Frm_PXCash"_s,
         {DotVerticalLeft, InkjetVerticalRight},
         {u"「收款单位名称」压住了「壹佰元」、「零分」"_s, u"「壹佰元」压住了「零分」"_s}},
        // The cash slips of 中国工商银行: the turned sets put the capitals 2 units from the bank (208 and
        // 210), and LaserVerticalRight the payer 3 units above the source (165 and 168).
        {u"Frmgs_cash_store"_s,
         {DotVerticalLeft, InkjetVerticalRight},
         {u"「存款人开户行」压住了「人民币大写」"_s}},
        {u"Frmgs_cash_store"_s, {LaserVerticalRight}, {u"「交款人」压住了「款项来源」"_s}},
        {u"Frm_lpsCash"_s,
         {DotVerticalLeft, InkjetVerticalRight},
         {u"「存款人开户行」压住了「人民币大写」"_s}},
        {u"Frm_lpsCash"_s, {LaserVerticalRight}, {u"「交款人」压住了「款项来源」"_s}},
        {u"Frm_cash_carry"_s,
         {DotVerticalLeft, InkjetVerticalRight},
         {u"「收款人开户行」压住了「人民币大写」"_s}},
        // The 中国光大银行 slip: the inkjet set puts the bank and the remark at 120 and 18 both.
        {u"Frm_gdcash"_s, {InkjetVerticalRight}, {u"「开户行」压住了「备注」"_s}},
    };
    return sets;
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

// Every printer type of the window, filled as the every-window tables fill it, at a dot-matrix printer's
// resolution and at the print service's: only the sets named above ask, and they name what they put on one
// place.
TEST_P(TextsOverTextsEach, TheShippedSetsAskOnlyWhereTheyPutTwoItemsOnOnePlace) {
    const QString window = QString::fromStdString(GetParam());
    const everywindow::WindowCase* filled = nullptr;
    for (const everywindow::WindowCase& c : everywindow::cases())
        if (c.window == window)
            filled = &c;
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
    {
        const auto probe = openVoucherWindow(window, everywindow::bankOf(window));
        ASSERT_TRUE(probe);
        types = probe->design().layout.printerTypes;
        table = probe->design().layout.table;
        keyColumn = probe->design().layout.keyColumn;
        key = probe->layoutKey();
    }
    const LayoutRows rows(tp, table, keyColumn, key);
    for (const int dpi : {300, 1200})
        for (const QString& type : types) {
            SCOPED_TRACE((type + u" "_s + QString::number(dpi)).toStdString());
            if (rows.text(u"打印机类型"_s, type).isEmpty())
                continue; // a type without a row of its own prints on the row in use
            rows.markOnly(type);
            printer.dpiX = printer.dpiY = dpi;
            const auto w = openVoucherWindow(window, everywindow::bankOf(window));
            for (const auto& [name, text] : filled->fill)
                everywindow::fillBox(w.get(), name, text);
            msgs.clear();
            w->printVoucher();
            QStringList expected;
            for (const OnePlace& s : setsWithTwoItemsOnOnePlace())
                if (s.window == window && s.types.contains(type))
                    expected = s.named;
            EXPECT_EQ(overOthers(msgs.texts()), expected);
        }
}
