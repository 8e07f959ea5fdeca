#include "vouchers/cheque/Endorsement.h"

using namespace engine;

namespace endorsement {

VoucherDesign baseDesign(int frameTop) {
    VoucherDesign d;
    d.caption = QStringLiteral("编辑打印支票背书");
    d.clientWidth = 13065;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12855;
    d.previewHeight = 4815;
    // The back's outer frame and its additional-information column on the left.
    d.form.lines = {{60, frameTop, 12795, frameTop},
                    {60, 4755, 12795, 4755},
                    {60, frameTop, 60, 4755},
                    {12795, frameTop, 12795, 4755}};
    d.form.captions = {{240, frameTop + 120, QStringLiteral("附加信息："), 9}};
    d.controls = {
        controlDef(ControlKind::Label, "Lbl_bank", "Pic_Check", 1680, 0, 6135, 375, "工商银行", 13.5)};
    d.printerFrame = QStringLiteral("Frame_Print");
    // The back is written column by column: each endorsement (or the information beside the payee's
    // box) whole before the next.
    d.pictureInColumns = true;

    LayoutDesign& l = d.layout;
    l.keyColumn = QStringLiteral("开户银行和支票类型");
    l.noLayoutMessage = QStringLiteral("上次没有使用过支票背书");
    l.picturePrefix = QStringLiteral("Backbookprint");

    // The dates are filled with today and take any text.
    d.date.style = DateStyle::Free;

    d.print.rotatedTypesTurn = false;
    d.print.orientation = {{DotHorizontalLeft, 1},    {DotVerticalLeft, 2},    {LaserVerticalCentre, 2},
                           {LaserVerticalLeft, 2},    {LaserVerticalRight, 2}, {InkjetVerticalRight, 2},
                           {InkjetVerticalCentre, 2}, {InkjetVerticalLeft, 2}};
    return d;
}

} // namespace endorsement
