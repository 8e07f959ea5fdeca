#include "platform/ui/FontFit.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QFont sans(double points) {
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPointSizeF(points);
    return f;
}

} // namespace

// A text that fits at some size gets the largest such size on the half-point steps, as stepping down
// one size at a time finds it.
TEST(FontFit, TheLargestHalfPointStepThatFits) {
    const QString text = QStringLiteral("北京某某科技有限公司 Beijing Co., Ltd.");
    for (int width : {40, 120, 200, 260, 400, 2000}) {
        QFont expected = sans(12);
        while (expected.pointSizeF() > 6 && QFontMetrics(expected).horizontalAdvance(text) > width)
            expected.setPointSizeF(expected.pointSizeF() - 0.5);
        bool whole = false;
        const QFont got = fontToFit(sans(12), text, width, &whole);
        EXPECT_EQ(got.pointSizeF(), expected.pointSizeF()) << width;
        EXPECT_EQ(whole, QFontMetrics(got).horizontalAdvance(text) <= width) << width;
    }
    // A size off the half-point grid of 6 ends below it, as before.
    EXPECT_EQ(fontToFit(sans(9.75), text, 1).pointSizeF(), 5.75);
}

// A pasted page: its beginning already cannot fit at the smallest size, so the rest is never measured
// and the cost does not follow the text's length.
TEST(FontFit, ALongTextIsSettledByItsBeginning) {
    const QString text = QString(100000, QChar(0x5317));
    qsizetype longest = 0;
    int asked = 0;
    bool whole = true;
    const QFont got = fitFont(
        sans(12), text,
        [&](const QFont& f, const QString& t) {
            longest = qMax(longest, t.size());
            ++asked;
            return QFontMetrics(f).horizontalAdvance(t) <= 300;
        },
        &whole);
    EXPECT_EQ(got.pointSizeF(), 6);
    EXPECT_FALSE(whole);
    EXPECT_LE(longest, 256);
    EXPECT_EQ(asked, 1);

    // Text that measures nothing (as zero-width characters do) is measured whole, a bounded number of
    // times, and fits.
    asked = 0;
    longest = 0;
    fitFont(
        sans(12), text,
        [&](const QFont&, const QString& t) {
            longest = qMax(longest, t.size());
            ++asked;
            return true;
        },
        &whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(longest, text.size());
    EXPECT_LE(asked, 6);
}
