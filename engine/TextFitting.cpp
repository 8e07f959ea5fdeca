#include "engine/TextFitting.h"

#include "engine/PaperCheck.h"
#include "engine/PrintMath.h"

#include <QList>
#include <QSet>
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
    // The texts that give way, in print order: those that run into another item, and those that from a
    // place on the area the printer prints run past it, which must also end within it at the size they
    // take.
    QSet<int> runningIn, pastArea;
    for (const PaperCheck::Overlap& o : page.overlaps(Clearance::Apart))
        if (ownSizes.contains(o.over))
            runningIn.insert(o.over);
    for (auto i = ownSizes.cbegin(); i != ownSizes.cend(); ++i)
        if (page.startsOnPrintable(i.key()) && !page.liesOnPrintable(i.key()))
            pastArea.insert(i.key());
    QList<int> giving = (runningIn | pastArea).values();
    std::sort(giving.begin(), giving.end());
    for (const int item : giving) {
        const double own = ownSizes.value(item), floor = fittingFloor(own);
        const int largest = -printFontHeight(own, dpiY);
        const int smallest = -printFontHeight(floor, dpiY);
        if (smallest >= largest)
            continue;
        // The floor prints in its own size, the heights above it in the size each one stands for.
        const auto sizeAt = [&](int pixels) {
            return pixels == smallest ? floor : sizeOfHeight(pixels, dpiY);
        };
        bool failed = false;
        // Fits the item clear of what it runs into and, where `withinArea`, within the area: false where
        // no size down to its floor does (it keeps its own).
        const auto fitItem = [&](bool withinArea) {
            // Whether the item as `alone` holds it clears the rest of this page, and ends on the area where
            // it must.
            const auto fits = [&](const PaperCheck& alone, Clearance clearance) {
                return page.clears(item, alone, clearance) &&
                       (!withinArea || alone.liesOnPrintable(item, clearance));
            };
            // Whether the item at `pixels` fits, the page it is laid out on kept where it does.
            std::unique_ptr<PaperCheck> kept;
            const auto fitsAt = [&](int pixels, Clearance clearance) {
                std::unique_ptr<PaperCheck> alone = page.emptySheet();
                if (!layOut(*alone, item, sizeAt(pixels), error)) {
                    failed = true;
                    return false;
                }
                if (!fits(*alone, clearance))
                    return false;
                kept = std::move(alone);
                return true;
            };
            // A text is fitted a white gap clear of what it runs into, and inside the area's edge, where
            // its floor allows that: in the largest size that keeps the gap. A smaller type only draws back
            // towards the text's place, so the sizes that keep it are the ones below some height: the floor
            // first, then halving the heights between it and the text's own.
            if (fits(page, Clearance::WithGap))
                return true;
            if (fitsAt(smallest, Clearance::WithGap)) {
                int lo = smallest, hi = largest;
                std::unique_ptr<PaperCheck> best = std::move(kept);
                while (hi - lo > 1) {
                    const int mid = lo + (hi - lo) / 2;
                    if (fitsAt(mid, Clearance::WithGap)) {
                        lo = mid;
                        best = std::move(kept);
                    } else if (failed) {
                        return false;
                    } else {
                        hi = mid;
                    }
                }
                page.take(item, *best);
                fitted->insert(item, sizeAt(lo));
                return true;
            }
            if (failed)
                return false;
            // Nearer than the gap at every size, it prints at its floor, as far back as it can draw,
            // where that leaves it wholly apart, else where it only touches, which the page prints
            // unasked; one that already lies so at its own size keeps it (a text fitted before may have
            // drawn back from it).
            for (const Clearance clearance : {Clearance::Apart, Clearance::WithinTolerance}) {
                if (fits(page, clearance))
                    return true;
                if (fitsAt(smallest, clearance)) {
                    page.take(item, *kept);
                    fitted->insert(item, floor);
                    return true;
                }
                if (failed)
                    return false;
            }
            return false;
        };
        // One that no size brings within the area still draws back from what it runs into; what the floor
        // leaves past the area or over another, the page asks about.
        if (!fitItem(pastArea.contains(item)) && !failed && pastArea.contains(item) &&
            runningIn.contains(item))
            fitItem(false);
        if (failed)
            return false;
    }
    return true;
}

} // namespace engine
