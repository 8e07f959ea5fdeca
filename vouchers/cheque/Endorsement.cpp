#include "vouchers/cheque/Endorsement.h"

using namespace engine;

namespace endorsement {

VoucherDesign baseDesign() {
    VoucherDesign d;
    d.caption = QStringLiteral("编辑打印支票背书");
    d.printerFrame = QStringLiteral("Frame_Print");

    LayoutDesign& l = d.layout;
    l.keyColumn = QStringLiteral("开户银行和支票类型");
    l.noLayoutMessage = QStringLiteral("上次没有使用过支票背书");
    l.picturePrefix = QStringLiteral("Backbookprint");
    d.needsLayoutRow = {QStringLiteral("Cmd_Hui")};

    // The dates are filled with today and take any text.
    d.date.style = DateStyle::Free;

    d.print.rotatedTypesTurn = false;
    d.print.orientation = {{DotHorizontalLeft, 1},    {DotVerticalLeft, 2},    {LaserVerticalCentre, 2},
                           {LaserVerticalLeft, 2},    {LaserVerticalRight, 2}, {InkjetVerticalRight, 2},
                           {InkjetVerticalCentre, 2}, {InkjetVerticalLeft, 2}};
    return d;
}

PrintItem lineItem(const QString& source, const QString& prefix, const QStringList& gates) {
    return printItem(source, prefix + QStringLiteral("与左"), prefix + QStringLiteral("与上"), gates);
}

} // namespace endorsement
