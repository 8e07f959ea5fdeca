/*
 * Fills a design's window measures, sets the look of three controls by name and builds the date's
 * three print items, in functions that keep no state and do not call each other.
 */
#include "vouchers/cash/SlipBasics.h"

#include "app/Utf8.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace slip {

void describeWindow(VoucherDesign& d, const char* name, const char* caption, int width, int height,
                    int previewWidth, int previewHeight, const Frame& adjuster, const Frame& printer) {
    d.name = u(name);
    d.caption = u(caption);
    d.clientWidth = width;
    d.clientHeight = height;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = previewWidth;
    d.previewHeight = previewHeight;
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = printer.left;
    d.printerFrameTop = printer.top;
    d.printerFrameWidth = printer.width;
    d.printerFrameHeight = printer.height;
    d.adjuster.left = adjuster.left;
    d.adjuster.top = adjuster.top;
    d.adjuster.width = adjuster.width;
    d.adjuster.height = adjuster.height;
    // Replaces the whole list, so a name that a design adds to it must come after this call.
    d.needsLayoutRow = {u("Cmd_Hui")};
}

// A control with any other name passes through unchanged.
void styleControl(ControlDef& c) {
    if (c.name == u("Lbl_bank")) {
        c.fontSize = 13.5;
    } else if (c.name == u("Chk_Date")) {
        c.checked = true;
    } else if (c.name == u("Lbl_Money")) {
        c.fontFace = u("宋体");
        c.fontSize = 12;
        c.bold = true;
    }
}

QList<PrintItem> datePrintItems(const DateDesign& t) {
    // The named byte arrays keep the characters alive while datePart reads them through
    // constData().
    const QByteArray year = t.yearBox.toUtf8(), month = t.monthBox.toUtf8(), day = t.dayBox.toUtf8();
    return {cashslip::datePart(year.constData(), "年"), cashslip::datePart(month.constData(), "月"),
            cashslip::datePart(day.constData(), "日")};
}

} // namespace slip
