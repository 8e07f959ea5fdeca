// The printed page's ink, measured apart from the print's own check: each text the recording printer was
// given is drawn alone, as the Qt print job draws it (its font, its place, turned where the page turns), into
// a picture of its own at the printer's resolution (a 300-dpi printer's and the print service's), and the
// pictures of every two texts are laid over each other pixel by pixel, and over the sheet. On the set each of
// these windows opens with, with the every-window fill and with each ordinary text, a page printed without a
// question has no pixel inked by two of its texts and none off the sheet; the set that puts two items on one
// place shows them.

#include "app/ModulePubvar.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/LayoutRows.h"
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
    int shared = 0;
    for (int y = common.top(); y <= common.bottom(); ++y) {
        const uchar* la = a.picture.constScanLine(y - a.box.top()) - a.box.left();
        const uchar* lb = b.picture.constScanLine(y - b.box.top()) - b.box.left();
        for (int x = common.left(); x <= common.right(); ++x)
            if (la[x] >= 128 && lb[x] >= 128)
                ++shared;
    }
    return shared;
}

// Every two texts of the page that ink one pixel, with how many they share.
QStringList inkedTwice(const print::RecordingPrinterSystem::Job& job) {
    QList<Inked> texts;
    for (const auto& t : job.texts)
        if (!t.text.trimmed().isEmpty())
            texts << inked(t);
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (const int n = sharedPixels(texts[i], texts[j]); n > 0)
                found << u"「%1」「%2」 %3"_s.arg(texts[i].text, texts[j].text).arg(n);
    return found;
}

// The texts of the page with a pixel inked off the sheet (the printer prints all of it), with how many.
QStringList inkedOffSheet(const print::RecordingPrinterSystem::Job& job, int dpiX, int dpiY) {
    const QRectF sheet(QPointF(), print::a4Pixels(job.orientation, dpiX, dpiY));
    QStringList found;
    for (const auto& t : job.texts) {
        if (t.text.trimmed().isEmpty())
            continue;
        const Inked k = inked(t);
        int off = 0;
        for (int y = 0; y < k.box.height(); ++y) {
            const uchar* line = k.picture.constScanLine(y);
            for (int x = 0; x < k.box.width(); ++x)
                if (line[x] >= 128 && !sheet.contains(QPointF(k.box.left() + x + 0.5, k.box.top() + y + 0.5)))
                    ++off;
        }
        if (off > 0)
            found << u"「%1」 %2"_s.arg(t.text).arg(off);
    }
    return found;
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
                                           "FrmReckon_wuhan", "Frm_shangxiProxy", "FrmProxy_gn", "Frmproxy",
                                           "frmgsproxy", "FrmConsign", "Frm_cash_carry", "FrmgsCharge",
                                           "Frm_gfproxy"),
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
            EXPECT_EQ(inkedTwice(printer.lastJob()), QStringList());
            EXPECT_EQ(inkedOffSheet(printer.lastJob(), dpi, dpi), QStringList());
        }
    // Only a text the floor does not bring onto the sheet is asked about: the entrustment letter's receipt
    // with a name of 20 characters, at the print service's resolution.
    EXPECT_GE(pages, 2 * texts.size() - 1);
}

// The measure sees what the question is about: the deposit slip's dot-matrix set puts the payee on the
// drawer, and a page printed so has their names and their accounts inked over each other.
TEST_F(PageInkPrinting, OfTwoItemsOnOnePlaceShowsTheirTextsInkedOverEachOther) {
    printEvenOverOthers(msgs);
    const auto w = everywindow::openWithText(u"FrmReckon_gd_xy"_s, {"the every-window fill", {}, {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->printVoucher());
    const QStringList twice = inkedTwice(printer.lastJob());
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
    const QStringList off = inkedOffSheet(printer.lastJob(), 1200, 1200);
    ASSERT_EQ(off.size(), 1);
    EXPECT_TRUE(off[0].startsWith(u"「%1」"_s.arg(name))) << off[0].toStdString();
}
