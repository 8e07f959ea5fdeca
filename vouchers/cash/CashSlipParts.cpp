#include "vouchers/cash/CashSlipParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

using namespace engine;

namespace cashslip {

void useEntry(VoucherDesign& d, const QString& table, const QString& yearBox, const QString& monthBox,
              const QString& dayBox) {
    LayoutDesign& l = d.layout;
    l.table = table;
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");
    // The capitals on the slip show the size they print in, from the load on.
    l.previewFonts = {{u("Lbl_Money"), u("人民币大写字体大小")}};

    // A refused characters-per-line text stays in the box for correcting.
    d.adjuster.zsResetNotNumber = QString();
    d.adjuster.zsResetNegative = QString();
    d.needsLayoutRow = {u("Cmd_Hui")};

    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    m.control = u("PostInput_Money");
    m.capitalsTarget = u("Lbl_Money");
    m.messageTitle = MessageTitle;
    m.notNumberMessage = u("金额应是数据，请重输！");
    m.family = AmountFamily::TypedText;
    m.shortestBeforePrint = false; // the amount prints and is kept as typed

    DateDesign& t = d.date;
    t.yearBox = yearBox;
    t.monthBox = monthBox;
    t.dayBox = dayBox;
    t.style = DateStyle::Free;
}

QList<AdjusterItem> leadingItems(const QString& yearBox, const QString& monthBox, const QString& dayBox) {
    return {lockItem(), overallItem(u("Pic_Check")), datePartItem(u("年"), yearBox, u("日期与上")),
            datePartItem(u("月"), monthBox, u("日期与上")), datePartItem(u("日"), dayBox, u("日期与上"))};
}

QList<AdjusterItem> amountItems() {
    return {textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小")),
            digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))};
}

PrintItem datePart(const QString& box, const QString& part) {
    PrintItem i = printAt(box, part, {u("Chk_Date")});
    i.topColumn = u("日期与上");
    return i;
}

PrintItem capitals() {
    PrintItem i = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    i.weight = 700;
    return i;
}

PrintItem figures() {
    PrintItem i = printAt(u("Txt_Money"), u("人民币小写"));
    i.kind = PrintKind::Amount;
    i.spacingColumn = u("人民币小写间距");
    return i;
}

ReferenceSave partySaveWithoutBank(const QString& button, const QString& label, const PartySide& side) {
    ReferenceSave s = partySave(button, label, side);
    s.further.removeIf([](const RecordColumn& c) { return c.column == u("收款人开户银行"); });
    return s;
}

} // namespace cashslip
