// The printed page's ink, measured apart from the print's own check: each text the recording printer was
// given is drawn alone, as the Qt print job draws it (its font, its place, turned where the page turns), into
// a picture of its own at the printer's resolution (a 300-dpi printer's and the print service's), and the
// pictures of every two texts are laid over each other pixel by pixel, and over the sheet. On the set each of
// these windows opens with, with the every-window fill and with each ordinary text, a page printed without a
// question has no pixel inked by two of its texts and none off the sheet; the set that puts two items on one
// place shows them. On the printable areas and at the resolutions of the test queues' drivers, the
// LaserJet's at 300 dpi and the 24-pin's at 360, a text printed smaller than its own size keeps white dots
// between its ink and every other item's, and inside the printable area's edge, where a driver's rounding
// to its dots would otherwise join them or cut it.

#include "app/ModulePubvar.h"
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/PrintQueue.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One text as the printer inks it: the pixels of its picture at least half covered, where the picture
// stands on the page.
struct Inked {
    QString text;
    QRect box;
    QImage picture; // Alpha8, the size of box
};

Inked inked(const print::RecordingPrinterSystem::Text& t) {
    const QFont font = print::fontOf(t.font);
    const QFontMetricsF m(font);
    const QTransform place = print::textPlacement(t.font.escapement, t.x, t.y);
    // The text's whole cell and an em around it: no glyph reaches further.
    const QRectF cell(0, 0, m.horizontalAdvance(t.text), m.height());
    const QRect box =
        place.mapRect(cell.adjusted(-m.height(), -m.height(), m.height(), m.height())).toAlignedRect();
    Inked k{t.text, box, QImage(box.size(), QImage::Format_Alpha8)};
    k.picture.fill(0);
    QPainter p(&k.picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    p.setTransform(place * QTransform::fromTranslate(-box.left(), -box.top()));
    p.drawText(QPointF(0, m.ascent()), t.text);
    return k;
}

// The pixels both texts ink.
int sharedPixels(const Inked& a, const Inked& b) {
    const QRect common = a.box.intersected(b.box);
    // (The bounds and the lines' starts taken once: the tests' own code is not optimised, and a page at the
    // print service's resolution holds millions of pixels.)
    const int top = common.top(), bottom = common.bottom(), left = common.left(), right = common.right();
    int shared = 0;
    for (int y = top; y <= bottom; ++y) {
        const uchar* la = a.picture.constScanLine(y - a.box.top()) - a.box.left();
        const uchar* lb = b.picture.constScanLine(y - b.box.top()) - b.box.left();
        for (int x = left; x <= right; ++x)
            if (la[x] >= 128 && lb[x] >= 128)
                ++shared;
    }
    return shared;
}

// The page's texts that print a character, each drawn once.
QList<Inked> inkedTexts(const print::RecordingPrinterSystem::Job& job) {
    QList<Inked> texts;
    for (const auto& t : job.texts)
        if (!t.text.trimmed().isEmpty())
            texts << inked(t);
    return texts;
}

// Every two texts of the page that ink one pixel, with how many they share.
QStringList inkedTwice(const QList<Inked>& texts) {
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (const int n = sharedPixels(texts[i], texts[j]); n > 0)
                found << u"「%1」「%2」 %3"_s.arg(texts[i].text, texts[j].text).arg(n);
    return found;
}

// The texts of the page with a pixel inked off the sheet (the printer prints all of it), with how many.
QStringList inkedOffSheet(const QList<Inked>& texts, int orientation, int dpiX, int dpiY) {
    const QRectF sheet(QPointF(), print::a4Pixels(orientation, dpiX, dpiY));
    // A pixel is on the sheet where its centre is (QRectF::contains, edges included).
    const auto onSheet = [&](double cx, double cy) {
        return cy >= sheet.top() && cy <= sheet.bottom() && cx >= sheet.left() && cx <= sheet.right();
    };
    QStringList found;
    for (const Inked& k : texts) {
        const int width = k.box.width(), height = k.box.height();
        // The centres of the picture's corner pixels on the sheet: so are all of its pixels' centres.
        if (onSheet(k.box.left() + 0.5, k.box.top() + 0.5) &&
            onSheet(k.box.left() + width - 0.5, k.box.top() + height - 0.5))
            continue;
        // Worked out a row and a pixel at a time without a call for each.
        int off = 0;
        for (int y = 0; y < height; ++y) {
            const uchar* line = k.picture.constScanLine(y);
            const double cy = k.box.top() + y + 0.5;
            const bool rowOn = cy >= sheet.top() && cy <= sheet.bottom();
            for (int x = 0; x < width; ++x) {
                if (line[x] < 128)
                    continue;
                const double cx = k.box.left() + x + 0.5;
                if (!rowOn || cx < sheet.left() || cx > sheet.right())
                    ++off;
            }
        }
        if (off > 0)
            found << u"「%1」 %2"_s.arg(k.text).arg(off);
    }
    return found;
}

// How many white dots a fitted text keeps from other ink and inside the printable edge on the page as the
// Qt print job draws it: a driver rounds the page onto its own dots, a dot either way (the LaserJet joined
// texts this drawing kept a dot apart, the 24-pin cut the last two dot rows of a text that ended within a
// pixel of its edge), and a white dot must be left after that.
constexpr int kWhiteDots = 2;

// Whether the two texts' inks keep kWhiteDots between them: no pixel that either inks at all (a driver may
// ink a dot the type only touches) that near one the other inks.
bool whiteBetween(const Inked& a, const Inked& b) {
    const int d = kWhiteDots;
    const QRect near = a.box.adjusted(-d, -d, d, d).intersected(b.box);
    const auto inks = [](const Inked& k, int x, int y) {
        return k.box.contains(x, y) && k.picture.constScanLine(y - k.box.top())[x - k.box.left()] > 0;
    };
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
            if (inks(b, x, y))
                for (int dy = -d; dy <= d; ++dy)
                    for (int dx = -d; dx <= d; ++dx)
                        if (inks(a, x + dx, y + dy))
                            return false;
    return true;
}

// Whether every pixel the text inks at all lies kWhiteDots inside the area's edge.
bool whiteInside(const Inked& k, const QRectF& area) {
    const QRectF inside = area.adjusted(kWhiteDots, kWhiteDots, -kWhiteDots, -kWhiteDots);
    if (inside.isEmpty())
        return false;
    // The pixel (a unit square) lies within the area, its edges included (QRectF::contains).
    const int width = k.box.width(), height = k.box.height();
    for (int y = 0; y < height; ++y) {
        const uchar* line = k.picture.constScanLine(y);
        const double top = k.box.top() + y;
        const bool rowIn = top >= inside.top() && top + 1 <= inside.bottom();
        for (int x = 0; x < width; ++x) {
            if (line[x] == 0)
                continue;
            const double left = k.box.left() + x;
            if (!rowIn || left < inside.left() || left + 1 > inside.right())
                return false;
        }
    }
    return true;
}

// The texts of the last page printed smaller than their own size, with the line after each where that is
// its second line: a text at the place the open row gives one of the design's texts in a lower font than
// that text's own size gives.
QList<QPair<int, int>> printedSmaller(const engine::VoucherForm& w, TempProgram& tp,
                                      const print::RecordingPrinterSystem& printer) {
    const engine::VoucherDesign& d = w.design();
    const LayoutRows rows(tp, d.layout.table, d.layout.keyColumn, w.layoutKey());
    const QString type = rows.markedType();
    const engine::PrinterTypeInfo* info = engine::findPrinterType(type);
    const double overall =
        d.print.rotatedTypesTurn && info && info->rotated && d.print.subtractOverallWhenRotated ? -1.0 : 1.0;
    QHash<QPair<int, int>, int> ownHeight; // device place → the height of the text's own size
    for (const engine::PrintItem& item : d.print.items) {
        if (item.kind != engine::PrintKind::Text)
            continue;
        double size = item.fontSize > 0 ? item.fontSize : d.print.baseFontSize;
        if (!item.fontSizeColumn.isEmpty())
            size = rows.number(item.fontSizeColumn, type);
        const double x = rows.number(item.leftColumn, type) + overall * rows.number(u"整体与左"_s, type);
        const double y = rows.number(item.topColumn, type) + overall * rows.number(u"整体与上"_s, type);
        ownHeight.insert({engine::layoutToDevice(printer.dpiX, x), engine::layoutToDevice(printer.dpiY, y)},
                         engine::printFontHeight(size, printer.dpiY));
    }
    const QList<print::RecordingPrinterSystem::Text>& texts = printer.lastJob().texts;
    QList<QPair<int, int>> smaller;
    for (int i = 0; i < texts.size(); ++i) {
        const auto own = ownHeight.constFind({texts[i].x, texts[i].y});
        if (own == ownHeight.cend() || -texts[i].font.height >= -*own)
            continue;
        const bool second = i + 1 < texts.size() && texts[i + 1].font == texts[i].font &&
                            !ownHeight.contains({texts[i + 1].x, texts[i + 1].y});
        smaller.append({i, second ? i + 1 : -1});
    }
    return smaller;
}

// Prints to the recording printer over a temporary database, answering the record question OK and a
// question about the page No.
class PageInkPrinting : public ::testing::Test {
  protected:
    void SetUp() override {
        pub().CurrentUser = u"admin"_s;
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
        msgs.defaultAnswer = ui::Answer::Ok;
    }
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
};

class PageInk : public PageInkPrinting, public ::testing::WithParamInterface<std::string> {};

// Cheques, slips, remittances, letters, a collection, a cash slip and the fee vouchers: every kind of form
// and both feeds.
INSTANTIATE_TEST_SUITE_P(Windows, PageInk,
                         ::testing::Values("FrmCheck", "Frmcheck_js", "FrmTeleCredence", "FrmReckon",
                                           "FrmReckon_wuhan", "FrmReckoning", "frmcq_agri_reckon",
                                           "Frm_shangxiProxy", "FrmProxy_gn", "Frmproxy", "frmgsproxy",
                                           "FrmConsign", "Frm_cash_carry", "FrmgsCharge", "Frm_gfproxy"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

TEST_P(PageInk, NoPixelIsInkedByTwoTextsOnTheSetTheWindowOpensWith) {
    const QString window = QString::fromStdString(GetParam());
    const everywindow::WindowCase* filled = everywindow::caseOf(window);
    ASSERT_TRUE(filled);
    QList<everywindow::OrdinaryText> texts;
    {
        const auto probe = openVoucherWindow(window, everywindow::bankOf(window));
        ASSERT_TRUE(probe);
        texts = everywindow::ordinaryTexts(*probe);
    }
    int pages = 0;
    for (const int dpi : {300, 1200})
        for (const everywindow::OrdinaryText& t : texts) {
            SCOPED_TRACE(t.what + " " + std::to_string(dpi));
            printer.dpiX = printer.dpiY = dpi;
            const auto w = everywindow::openWithText(window, t);
            msgs.clear();
            printer.jobs.clear();
            if (!w->printVoucher())
                continue; // asked about the page, answered No: nothing printed to measure
            ++pages;
            const QList<Inked> inks = inkedTexts(printer.lastJob());
            EXPECT_EQ(inkedTwice(inks), QStringList());
            EXPECT_EQ(inkedOffSheet(inks, printer.lastJob().orientation, dpi, dpi), QStringList());
        }
    // Only a text the floor does not bring onto the sheet is asked about: the entrustment letter's receipt
    // with a name of 20 characters, at the print service's resolution.
    EXPECT_GE(pages, 2 * texts.size() - 1);
}

namespace {

// The print service's drivers the test queues print through: CUPS's sample LaserJet (PrintedQueue) and its
// sample 24-pin printer, 360 dpi, a quarter inch it cannot print on every side, a landscape page turned
// clockwise as a driver that says nothing of its turn turns it.
struct Driver {
    const char* what;
    int dpi;
    QMarginsF sheetMm;
    print::LandscapeTurn turn;
};
const Driver kDrivers[] = {
    {"the LaserJet", 300, PrintedQueue::sheetMargins(), print::LandscapeTurn::Anticlockwise},
    {"the 24-pin", 360, {6.35, 6.35, 6.35, 6.35}, print::LandscapeTurn::Clockwise},
};

} // namespace

TEST_P(PageInk, AFittedTextKeepsWhiteDotsFromEveryOtherItemAndInsideThePrintableEdge) {
    const QString window = QString::fromStdString(GetParam());
    QList<everywindow::OrdinaryText> texts;
    {
        const auto probe = openVoucherWindow(window, everywindow::bankOf(window));
        ASSERT_TRUE(probe);
        texts = everywindow::ordinaryTexts(probe->design());
    }
    for (const Driver& driver : kDrivers)
        for (const everywindow::OrdinaryText& t : texts) {
            SCOPED_TRACE(std::string(t.what) + " on " + driver.what);
            printer.dpiX = printer.dpiY = driver.dpi;
            printer.sheetMargins = driver.sheetMm;
            printer.landscapeTurn = driver.turn;
            const auto w = everywindow::openWithText(window, t);
            msgs.clear();
            printer.jobs.clear();
            if (!w->printVoucher())
                continue; // asked about the page, answered No
            const auto& job = printer.lastJob();
            const QRectF printable = printableArea(printer);
            QList<Inked> inks;
            for (const auto& x : job.texts)
                inks << inked(x);
            for (const auto& [first, second] : printedSmaller(*w, tp, printer)) {
                for (const int line : {first, second}) {
                    if (line < 0)
                        continue;
                    EXPECT_TRUE(whiteInside(inks[line], printable)) << inks[line].text.toStdString();
                    for (int other = 0; other < inks.size(); ++other) {
                        if (other != first && other != second && !job.texts[other].text.trimmed().isEmpty()) {
                            EXPECT_TRUE(whiteBetween(inks[line], inks[other]))
                                << "「" << inks[line].text.toStdString() << "」「"
                                << inks[other].text.toStdString() << "」";
                        }
                    }
                }
            }
        }
}

// 进帐单二 and the Chongqing slip on 激光打印机_纵向靠右进纸 put the left part's bill number so near the foot
// of the 24-pin's printable area that at its own size it runs past it: it prints smaller, ending white dots
// inside the edge, so the driver's rounding to its dots cuts none of it.
TEST_F(PageInkPrinting, ABillNumberFittedToThe24PinsEdgeEndsWhiteDotsInsideIt) {
    const Driver& pin = kDrivers[1];
    printer.dpiX = printer.dpiY = pin.dpi;
    printer.sheetMargins = pin.sheetMm;
    printer.landscapeTurn = pin.turn;
    for (const QString& window : {u"FrmReckon"_s, u"frmcq_agri_reckon"_s}) {
        SCOPED_TRACE(window.toStdString());
        {
            const auto probe = openVoucherWindow(window, everywindow::bankOf(window));
            ASSERT_TRUE(probe);
            LayoutRows(tp, probe->design().layout.table, probe->design().layout.keyColumn, probe->layoutKey())
                .markOnly(engine::LaserVerticalRight);
        }
        const auto w = everywindow::openWithText(window, {"the every-window fill", {}, {}});
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(msgs.texts(), QStringList{u"是否保存记录"_s});
        const auto& job = printer.lastJob();
        const QList<QPair<int, int>> smaller = printedSmaller(*w, tp, printer);
        const auto number = std::find_if(smaller.begin(), smaller.end(), [&](const QPair<int, int>& s) {
            return job.texts[s.first].text == u"20240305"_s;
        });
        ASSERT_NE(number, smaller.end());
        EXPECT_TRUE(whiteInside(inked(job.texts[number->first]), printableArea(printer)));
    }
}

// The measure sees what the question is about: the deposit slip's dot-matrix set puts the payee on the
// drawer, and a page printed so has their names and their accounts inked over each other.
TEST_F(PageInkPrinting, OfTwoItemsOnOnePlaceShowsTheirTextsInkedOverEachOther) {
    printEvenOverOthers(msgs);
    const auto w = everywindow::openWithText(u"FrmReckon_gd_xy"_s, {"the every-window fill", {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->printVoucher());
    const QStringList twice = inkedTwice(inkedTexts(printer.lastJob()));
    EXPECT_TRUE(std::any_of(twice.begin(), twice.end(), [](const QString& l) {
        return l.startsWith(u"「甲方公司」「乙方公司」"_s);
    })) << twice.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(twice.begin(), twice.end(), [](const QString& l) {
        return l.startsWith(u"「6222001」「6222002」"_s);
    })) << twice.join(u'\n').toStdString();
}

// And it sees ink off the sheet: the entrustment letter's receipt with a name of 20 characters, which no size
// down to the floor brings onto the sheet at the print service's resolution, printed as it is once asked.
TEST_F(PageInkPrinting, OffTheSheetShowsTheTextsTheSheetCuts) {
    printer.dpiX = printer.dpiY = 1200;
    printEvenOffPaper(msgs);
    const QString name = u"北京市海淀区中关村科技发展股份有限公司总"_s;
    const auto w = everywindow::openWithText(u"frmgsproxy"_s,
                                             {"a name of 20 characters", {u"Cmb_RemitterFullName"_s}, name});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->printVoucher());
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(isOffPaperQuestion(msgs.texts()[0]));
    const QStringList off =
        inkedOffSheet(inkedTexts(printer.lastJob()), printer.lastJob().orientation, 1200, 1200);
    ASSERT_EQ(off.size(), 1);
    EXPECT_TRUE(off[0].startsWith(u"「%1」"_s.arg(name))) << off[0].toStdString();
}
