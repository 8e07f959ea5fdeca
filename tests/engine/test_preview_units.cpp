// The unit captions over an amount control's boxes (亿 ... 分) stand each over the middle of its own box,
// however the screen font spaces the characters of the caption.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

TEST(PreviewUnits, TheUnitCaptionIsSpreadOverTheBoxesAndSingleCaptionsAreLeftAlone) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = QStringLiteral("中国工商银行");
    fillUnitWords();
    struct {
        const char* window;
        int spread; // captions drawn over the boxes
    } cases[] = {{"FrmTeleCredence", 1}, {"FrmReckoning", 1}, {"FrmCheck", 1}};
    for (const auto& c : cases) {
        std::unique_ptr<QDialog> d(createWindow(QString::fromUtf8(c.window)));
        ASSERT_TRUE(d) << c.window;
        const auto* preview = d->findChild<engine::VoucherPreview*>();
        ASSERT_TRUE(preview) << c.window;
        int spread = 0;
        for (const engine::FormCaption& caption : preview->form().captions) {
            const ui::PostInput* cells = preview->cellsUnder(caption);
            if (!cells)
                continue;
            ++spread;
            EXPECT_EQ(cells->objectName(), QStringLiteral("PostInput_Money")) << c.window;
            EXPECT_EQ(QString(caption.text).remove(QLatin1Char(' ')).size(), cells->cellCount()) << c.window;
        }
        EXPECT_EQ(spread, c.spread) << c.window;
    }
}

TEST(PreviewUnits, AmountBoxesRunFromBehindTheSymbolToTheRightEdge) {
    ui::PostInput p;
    p.resize(200, 24);
    p.setIntegerDigits(9);
    p.setSymbol(QStringLiteral("¥"));
    ASSERT_EQ(p.cellCount(), 11);
    EXPECT_GT(p.cellRect(0).left(), 0);
    EXPECT_NEAR(p.cellRect(10).right(), 199, 0.01);
    for (int i = 1; i < 11; ++i)
        EXPECT_NEAR(p.cellRect(i).left(), p.cellRect(i - 1).right(), 0.01);
}

// The control keeps its ground and boxes drawn between paints: after any one change of what they are
// drawn from, it shows exactly what a control made that way from the start shows.
TEST(PreviewUnits, TheAmountControlDrawsItsBoxesAgainAfterEveryChange) {
    const auto started = [](ui::PostInput& p) {
        p.resize(200, 24);
        p.setSymbol(QStringLiteral("¥"));
        p.setValue(1234.5);
    };
    using Change = void (*)(ui::PostInput&);
    const std::pair<const char*, Change> changes[] = {
        {"symbol", [](ui::PostInput& p) { p.setSymbol(QStringLiteral("US$")); }},
        {"boxes", [](ui::PostInput& p) { p.setIntegerDigits(7); }},
        {"size", [](ui::PostInput& p) { p.resize(260, 30); }},
        {"font",
         [](ui::PostInput& p) {
             QFont f = p.font();
             f.setPointSizeF(f.pointSizeF() + 4);
             p.setFont(f);
         }},
        {"value", [](ui::PostInput& p) { p.setValue(98765.43); }},
    };
    for (const auto& [what, change] : changes) {
        ui::PostInput changed;
        started(changed);
        changed.grab(); // drawn once as it was
        change(changed);
        ui::PostInput fresh;
        started(fresh);
        change(fresh);
        EXPECT_EQ(changed.grab().toImage(), fresh.grab().toImage()) << what;
    }
}

// The preview works its captions out once and keeps them while nothing they stand on changes: when the
// amount control takes another symbol, font or place after the preview was painted, the units follow
// their boxes, and the screen, repainted only where the change asked, shows them there and nowhere else.
TEST(PreviewUnits, TheUnitsFollowTheirBoxesWhenTheAmountControlChanges) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    pub().CurrentBank = QStringLiteral("中国工商银行");
    fillUnitWords();
    std::unique_ptr<QDialog> d(createWindow(QStringLiteral("FrmTeleCredence")));
    ASSERT_TRUE(d);
    auto* preview = d->findChild<engine::VoucherPreview*>();
    auto* cells = d->findChild<ui::PostInput*>(QStringLiteral("PostInput_Money"));
    ASSERT_TRUE(preview && cells);
    d->show();
    QApplication::processEvents();
    const auto unitsStandOverTheirBoxes = [&](const char* after) {
        // A paint that finds the units moved asks for their old and new places to be painted again: the
        // event loop's next turns paint them.
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        const QPoint at = preview->mapTo(d.get(), QPoint(0, 0));
        const QImage screen =
            d->screen()
                ->grabWindow(d->winId(), at.x(), at.y(), preview->width(), preview->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen, whole) << after;
        int units = 0;
        for (const engine::DrawnCaption& c : preview->drawnCaptions()) {
            if (c.cells != cells)
                continue;
            ++units;
            const QRectF box = cells->cellRect(c.cell).translated(cells->pos());
            EXPECT_EQ(c.cellRect, box) << after;
            EXPECT_NEAR(c.rect.center().x(), box.center().x(), 2.0) << after;
        }
        EXPECT_EQ(units, cells->cellCount()) << after;
    };
    unitsStandOverTheirBoxes("the load");
    const double firstBox = cells->cellRect(0).left();
    cells->setSymbol(QStringLiteral("US$"));
    QApplication::processEvents();
    EXPECT_GT(cells->cellRect(0).left(), firstBox); // the boxes make room for the wider symbol
    unitsStandOverTheirBoxes("a wider symbol");
    const double afterSymbol = cells->cellRect(0).left();
    QFont larger = cells->font();
    larger.setPointSizeF(larger.pointSizeF() + 4);
    cells->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(cells->cellRect(0).left(), afterSymbol);
    unitsStandOverTheirBoxes("a larger font");
    cells->move(cells->pos() + QPoint(12, 0));
    QApplication::processEvents();
    unitsStandOverTheirBoxes("a move");
}
