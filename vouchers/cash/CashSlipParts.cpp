#include "vouchers/cash/CashSlipParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

namespace cashslip {

using namespace engine;

void useTypedAmount(VoucherDesign& d) {
    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    m.control = u("PostInput_Money");
    m.capitalsTarget = u("Lbl_Money");
    m.messageTitle = MessageTitle;
    m.notNumberMessage = u("金额应是数据，请重输！");
    m.family = AmountFamily::TypedText;
    m.shortestBeforePrint = false;
}

PrintItem datePart(const char* source, const char* part) {
    PrintItem i = printAt(u(source), u(part), {u("Chk_Date")});
    i.topColumn = u("日期与上");
    return i;
}

} // namespace cashslip
