#pragma once

// The texts a voucher print should leave on the recording printer, in print order, with their places
// in layout units and their fonts; compared with the last job, converted at the printer's resolution.

#include "engine/PrintMath.h"
#include "engine/TextFitting.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/TextPlacement.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

struct ExpectedText {
    QString text;
    double x, y; // layout units
    double size;
    int weight;
    // A text the print may fit to its place: in its own size, or where at its own size it would run into
    // another item or past the area the printer prints (`runningIntoAnother`) smaller, down to its floor.
    bool mayFit = false;
    // The second line of the split text just before it: it prints in the first line's size, `perPoint`
    // units further below for each point of that size (negative: above, upside down), `y` being where the
    // text's own size puts it.
    bool secondLine = false;
    double perPoint = 0;
};

// The size a text of its own size `own` printed `pixels` high stands for: its own, its floor, or the size
// of that font height, as the print fits it.
inline double sizeOfPrinted(int pixels, double own, int dpiY) {
    const double floor = engine::fittingFloor(own);
    if (pixels == -engine::printFontHeight(own, dpiY))
        return own;
    return pixels == -engine::printFontHeight(floor, dpiY) ? floor : pixels * 72.0 / dpiY;
}

// Expects a text printed in its own size `own`, or, where it would run into another item, fitted smaller
// but no smaller than its floor; the size it printed in.
inline double expectOwnOrFitted(const print::RecordingPrinterSystem::Text& t, double own, int dpiY) {
    EXPECT_LE(-t.font.height, -engine::printFontHeight(own, dpiY)) << t.text.toStdString();
    EXPECT_GE(-t.font.height, -engine::printFontHeight(engine::fittingFloor(own), dpiY))
        << t.text.toStdString();
    return sizeOfPrinted(-t.font.height, own, dpiY);
}

// The area the recording printer prints of its last job's page, in device pixels: device points count
// from its corner.
inline QRectF printableArea(const print::RecordingPrinterSystem& printer) {
    const auto& job = printer.lastJob();
    return {QPointF(), print::a4Pixels(job.orientation, printer.dpiX, printer.dpiY)
                           .shrunkBy(print::pageMargins(printer.sheetMargins, job.orientation, printer.dpiX,
                                                        printer.dpiY, printer.landscapeTurn))};
}

// Which of the texts `e` of the recording printer's last page may print smaller than their own size: those
// the print may fit whose ink, at their own size and place (in the page's face), would run into the ink of
// another item or past the area the printer prints. The lines of a split text are one item (a second line
// follows the text before it); `others` are the page's texts that `e` leaves out (cells and marks, which
// keep their size). One flag a text, a second line's that of its first. Measured apart from the print's
// own check, and more loosely (any ink in common, any ink past the area), so that no text the print may fit
// is refused, while a text alone on its part of the page keeps its size.
inline QList<bool> runningIntoAnother(const print::RecordingPrinterSystem& printer,
                                      const QList<ExpectedText>& e, bool rotated,
                                      const QList<print::RecordingPrinterSystem::Text>& others = {}) {
    const auto& job = printer.lastJob();
    const QString face = job.texts.isEmpty() ? QString() : job.texts.first().font.face;
    struct Ink {
        int item;
        QRectF rect;
    };
    QList<Ink> inks;
    QList<int> itemOf;
    for (int i = 0; i < e.size(); ++i) {
        itemOf << (e[i].secondLine && i > 0 ? itemOf.last() : i);
        const print::LogFont own{engine::printFontHeight(e[i].size, printer.dpiY), e[i].weight,
                                 rotated ? 1800 : 0, face};
        inks.append({itemOf.last(), print::textInk(own, engine::layoutToDevice(printer.dpiX, e[i].x),
                                                   engine::layoutToDevice(printer.dpiY, e[i].y), e[i].text)});
    }
    for (const auto& t : others)
        inks.append({-1 - int(inks.size()), print::textInk(t.font, t.x, t.y, t.text)});
    const QRectF printable = printableArea(printer);
    QList<bool> runs(e.size(), false);
    for (int i = 0; i < e.size(); ++i) {
        const QRectF& mine = inks[i].rect;
        if (mine.isEmpty())
            continue;
        bool into = !printable.contains(mine);
        for (const Ink& other : inks)
            into = into || (other.item != itemOf[i] && !mine.intersected(other.rect).isEmpty());
        if (into)
            runs[itemOf[i]] = true;
    }
    for (int i = 0; i < e.size(); ++i)
        runs[i] = e[itemOf[i]].mayFit && runs[itemOf[i]];
    return runs;
}

// Expects the recorded text `t` printed as `e` says: `own` a text that keeps its own size, else one that
// may print smaller (`expectOwnOrFitted`); a second line in `printedSize`, the size the text before it
// printed in. The size it printed in.
inline double expectPrinted(const print::RecordingPrinterSystem& printer,
                            const print::RecordingPrinterSystem::Text& t, const ExpectedText& e,
                            bool mayPrintSmaller, double printedSize, bool rotated) {
    double size = e.size, y = e.y;
    if (e.secondLine) {
        size = printedSize;
        y += e.perPoint * (printedSize - e.size);
    } else if (mayPrintSmaller) {
        size = expectOwnOrFitted(t, size, printer.dpiY);
    }
    EXPECT_EQ(t.text, e.text);
    EXPECT_EQ(t.x, engine::layoutToDevice(printer.dpiX, e.x));
    EXPECT_EQ(t.y, engine::layoutToDevice(printer.dpiY, y));
    EXPECT_EQ(t.font.height, engine::printFontHeight(size, printer.dpiY));
    EXPECT_EQ(t.font.weight, e.weight);
    EXPECT_EQ(t.font.escapement, rotated ? 1800 : 0);
    return size;
}

// The last job's texts are `e`, in print order: each at its place, in its own size or, where it runs into
// another item, fitted.
inline void expectPage(const print::RecordingPrinterSystem& printer, const QList<ExpectedText>& e,
                       bool rotated) {
    ASSERT_FALSE(printer.jobs.isEmpty());
    const auto& job = printer.lastJob();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.paperSize, 9);
    ASSERT_EQ(job.texts.size(), e.size());
    const QList<bool> smaller = runningIntoAnother(printer, e, rotated);
    double printedSize = 0; // the size the text before printed in
    for (int i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + e[i].text.toStdString());
        printedSize = expectPrinted(printer, job.texts[i], e[i], smaller[i], printedSize, rotated);
    }
    EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
}

// Each of `e` is among the last job's texts, found at its place (a second line where the size the text
// before it printed in puts it), in its own size or, where it runs into another item or one of the page's
// other texts, fitted; the page's other texts are not looked at.
inline void expectAmongThePage(const print::RecordingPrinterSystem& printer, const QList<ExpectedText>& e,
                               bool rotated) {
    ASSERT_FALSE(printer.jobs.isEmpty());
    const QList<print::RecordingPrinterSystem::Text>& texts = printer.lastJob().texts;
    // Each one's recorded text, found by its text and place.
    QList<std::optional<qsizetype>> found;
    double printedSize = 0;
    for (const ExpectedText& x : e) {
        double y = x.y;
        if (x.secondLine)
            y += x.perPoint * (printedSize - x.size);
        const QPoint at(engine::layoutToDevice(printer.dpiX, x.x), engine::layoutToDevice(printer.dpiY, y));
        std::optional<qsizetype> match;
        for (qsizetype k = 0; k < texts.size() && !match; ++k)
            if (texts[k].text == x.text && QPoint(texts[k].x, texts[k].y) == at)
                match = k;
        EXPECT_TRUE(match) << x.text.toStdString() << " at " << at.x() << "," << at.y();
        found << match;
        if (match && !x.secondLine)
            printedSize = sizeOfPrinted(-texts[*match].font.height, x.size, printer.dpiY);
    }
    QList<print::RecordingPrinterSystem::Text> others;
    for (qsizetype k = 0; k < texts.size(); ++k)
        if (!found.contains(k))
            others << texts[k];
    const QList<bool> smaller = runningIntoAnother(printer, e, rotated, others);
    printedSize = 0;
    for (int i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + e[i].text.toStdString());
        if (found[i])
            printedSize = expectPrinted(printer, texts[*found[i]], e[i], smaller[i], printedSize, rotated);
    }
}
