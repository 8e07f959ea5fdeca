#include "engine/TextFitting.h"

#include "engine/PaperCheck.h"
#include "engine/PrintMath.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace engine {

namespace {

// The sizes a text can be given differ on the paper only where their font heights, whole device pixels,
// differ: the size whose height is `pixels` at the resolution.
double sizeOfHeight(int pixels, int dpiY) {
    return pixels * 72.0 / dpiY;
}

} // namespace

double fittingFloor(double size) {
    return std::min(size, std::max(size * 2.0 / 3.0, 7.0));
}

bool fitTexts(PaperCheck& page, const QHash<int, double>& ownSizes, const LayOutAlone& layOut,
              QHash<int, double>* fitted, QString* error) {
    using Clearance = PaperCheck::Clearance;
    const int dpiY = page.logPixelsY();
    QList<int> giving; // in print order: the overlaps come sorted by the item that runs in
    for (const PaperCheck::Overlap& o : page.overlaps(Clearance::Apart))
        if (ownSizes.contains(o.over) && !giving.contains(o.over))
            giving << o.over;
    for (const int item : giving) {
        const double own = ownSizes.value(item), floor = fittingFloor(own);
        const int largest = -printFontHeight(own, dpiY);
        const int smallest = -printFontHeight(floor, dpiY);
        // The floor prints in its own size, the heights above it in the size each one stands for.
        const auto sizeAt = [&](int pixels) {
            return pixels == smallest ? floor : sizeOfHeight(pixels, dpiY);
        };
        // Whether the item at `pixels` clears the rest of the page, the page kept where it does.
        std::unique_ptr<PaperCheck> clear;
        bool failed = false;
        const auto clearsAt = [&](int pixels, Clearance clearance) {
            std::unique_ptr<PaperCheck> alone = page.emptySheet();
            if (!layOut(*alone, item, sizeAt(pixels), error)) {
                failed = true;
                return false;
            }
            if (!page.clears(item, *alone, clearance))
                return false;
            clear = std::move(alone);
            return true;
        };
        // A text is fitted wholly apart from what it runs into where its floor allows that, else only as
        // far as a touch, which the page prints unasked; one that only touches at its own size and cannot
        // draw wholly back keeps its size, and so does one that even the floor does not clear (the page
        // asks). A text fitted before may have drawn back from this one already.
        for (const Clearance clearance : {Clearance::Apart, Clearance::WithinTolerance}) {
            if (smallest >= largest || page.clears(item, page, clearance))
                break;
            // A smaller type only draws back towards the text's place, so the sizes that clear are the ones
            // below some height: the floor first, then halving the heights between it and the text's own.
            if (!clearsAt(smallest, clearance)) {
                if (failed)
                    return false;
                continue;
            }
            int lo = smallest, hi = largest;
            std::unique_ptr<PaperCheck> best = std::move(clear);
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                if (clearsAt(mid, clearance)) {
                    lo = mid;
                    best = std::move(clear);
                } else if (failed) {
                    return false;
                } else {
                    hi = mid;
                }
            }
            page.take(item, *best);
            fitted->insert(item, sizeAt(lo));
            break;
        }
    }
    return true;
}

} // namespace engine
