#pragma once

// The texts a voucher print should leave on the recording printer, in print order, with their places
// in layout units and their fonts; compared with the last job, converted at the printer's resolution.

#include "engine/PrintMath.h"
#include "engine/TextFitting.h"
#include "platform/print/RecordingPrinter.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

struct ExpectedText {
    QString text;
    double x, y; // layout units
    double size;
    int weight;
    // A text the print may fit to its place: in its own size, or where it would run into another item
    // smaller, down to its floor.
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

inline void expectPage(const print::RecordingPrinterSystem& printer, const QList<ExpectedText>& e,
                       bool rotated) {
    ASSERT_FALSE(printer.jobs.isEmpty());
    const auto& job = printer.lastJob();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.paperSize, 9);
    ASSERT_EQ(job.texts.size(), e.size());
    double printedSize = 0; // the size the last text that may be fitted printed in
    for (int i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + e[i].text.toStdString());
        double size = e[i].size, y = e[i].y;
        if (e[i].secondLine) {
            size = printedSize;
            y += e[i].perPoint * (printedSize - e[i].size);
        } else if (e[i].mayFit) {
            size = expectOwnOrFitted(job.texts[i], size, printer.dpiY);
        }
        printedSize = size;
        EXPECT_EQ(job.texts[i].text, e[i].text);
        EXPECT_EQ(job.texts[i].x, engine::layoutToDevice(printer.dpiX, e[i].x));
        EXPECT_EQ(job.texts[i].y, engine::layoutToDevice(printer.dpiY, y));
        EXPECT_EQ(job.texts[i].font.height, engine::printFontHeight(size, printer.dpiY));
        EXPECT_EQ(job.texts[i].font.weight, e[i].weight);
        EXPECT_EQ(job.texts[i].font.escapement, rotated ? 1800 : 0);
    }
    EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
}
