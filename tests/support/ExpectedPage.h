#pragma once

// The texts a voucher print should leave on the recording printer, in print order, with their places
// in layout units and their fonts; compared with the last job, converted at the printer's resolution.

#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

struct ExpectedText {
    QString text;
    double x, y; // layout units
    double size;
    int weight;
};

inline void expectPage(const print::RecordingPrinterSystem& printer, const QList<ExpectedText>& e,
                       bool rotated) {
    ASSERT_FALSE(printer.jobs.isEmpty());
    const auto& job = printer.lastJob();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.paperSize, 9);
    ASSERT_EQ(job.texts.size(), e.size());
    for (int i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + e[i].text.toStdString());
        EXPECT_EQ(job.texts[i].text, e[i].text);
        EXPECT_EQ(job.texts[i].x, engine::layoutToDevice(printer.dpiX, e[i].x));
        EXPECT_EQ(job.texts[i].y, engine::layoutToDevice(printer.dpiY, e[i].y));
        EXPECT_EQ(job.texts[i].font.height, engine::printFontHeight(e[i].size, printer.dpiY));
        EXPECT_EQ(job.texts[i].font.weight, e[i].weight);
        EXPECT_EQ(job.texts[i].font.escapement, rotated ? 1800 : 0);
    }
    EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
}
