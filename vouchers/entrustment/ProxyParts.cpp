#include "vouchers/entrustment/ProxyParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

using namespace engine;

namespace proxy {

void addControls(VoucherDesign& d, std::span<const Place> places) {
    for (const Place& p : places)
        d.controls << controlDef(p.kind, p.name, p.parent, p.left, p.top, p.width, p.height, p.caption);
    for (ControlDef& s : d.controls) {
        if (s.name == u("Chk_Date") || s.name == u("ChK_Lower"))
            s.checked = true;
        else if (s.name == u("Lbl_bank"))
            s.fontSize = 13.5;
        else if (s.name == u("Lbl_Year") || s.name == u("Lbl_Month") || s.name == u("Lbl_Day"))
            s.centred = true;
        else if (s.name == u("Lbl_Money")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        }
    }
}

void addPreviewFonts(LayoutDesign& l, std::span<const TextField> fields) {
    for (const TextField& f : fields)
        l.previewFonts << qMakePair(u(f.box), u(f.prefix) + u("字体大小"));
}

AdjusterItem textFieldItem(const TextField& f, const QString& fontCaption) {
    return textItem(u(f.item), u(f.box), fontCaption, u(f.prefix));
}

PrintItem wrappedField(const TextField& f) {
    return wrappedItem(u(f.box), u(f.prefix));
}

PrintItem figuresItem() {
    PrintItem p = printAt({}, u("人民币小写"));
    p.kind = PrintKind::Amount;
    p.spacingColumn = u("人民币小写间距");
    return p;
}

void describeEntry(VoucherDesign& d) {
    LayoutDesign& l = d.layout;
    l.table = u("Proxy");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过业务委托书");
    l.picturePrefix = u("Dodevedu");
    l.designPrinterType = DotVerticalLeft;

    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    m.control = u("PostInput_Money");
    m.capitalsTarget = u("Lbl_Money");
    m.messageTitle = MessageTitle;
    m.notNumberMessage = u("金额应是数据，请重输！");
    m.family = AmountFamily::TypedText;
    m.markGap = 0.6;
    m.shortestBeforePrint = false;

    DateDesign& dt = d.date;
    dt.picker = u("DTPicker1");
    dt.lowerTick = u("ChK_Lower");
    dt.yearBox = u("Lbl_Year");
    dt.monthBox = u("Lbl_Month");
    dt.dayBox = u("Lbl_Day");

    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}};
    d.parties = remittanceParties();
}

void describeLeadingAdjusterItems(AdjusterDesign& a, DateEntries dates) {
    a.guideRule = GuideRule::LeftGuideTypes;
    // A refused characters-per-line value stays in its box, as in the other three boxes.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    const QString dateTop = u("日期与上");
    const QList<AdjusterItem> date{datePartItem(u("年"), u("Lbl_Year"), dateTop),
                                   datePartItem(u("月"), u("Lbl_Month"), dateTop),
                                   datePartItem(u("日"), u("Lbl_Day"), dateTop)};
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    if (dates == DateEntries::BeforeTicks)
        a.items << date;
    for (const auto& [box, prefix] : kTicks)
        a.items << tickItem(u(prefix), u(box));
    if (dates == DateEntries::AfterTicks)
        a.items << date;
}

void describeLeadingPrintItems(PrintDesign& p, std::span<const Tick> ticks) {
    const QStringList date{u("Chk_Date")};
    for (const auto& [box, part] : {std::pair{"Lbl_Year", "年"}, {"Lbl_Month", "月"}, {"Lbl_Day", "日"}})
        p.items << printItem(u(box), u(part) + u("与左"), u("日期与上"), date);
    for (const auto& [box, prefix] : ticks) {
        PrintItem t = printAt(u(box), u(prefix));
        t.kind = PrintKind::Tick;
        p.items << t;
    }
}

void describeHistory(VoucherDesign& d) {
    d.history.table = u("ProxyInfo");
    d.history.columns = {
        recordColumn(u("开户银行"), ValueSource::Controls, {u("Lbl_bank")}),
        recordColumn(u("号码"), ValueSource::Controls, {u("Txt_CheckCode")}),
        recordColumn(u("类型"), ValueSource::Constant), // from the two kind ticks (recordValue)
        recordColumn(u("日期"), ValueSource::Date8, {u("DTPicker1")}),
    };
    d.history.columns << remittanceRecordColumns();
    d.history.columns << QList<RecordColumn>{
        recordColumn(u("金额"), ValueSource::TypedAmountOr, {}, u("0")), // as typed
        // The payment password is printed, never stored.
        recordColumn(u("支付密码"), ValueSource::Constant),
        recordColumn(u("用途"), ValueSource::Controls, {u("Lbl_Purpose")}),
        recordColumn(u("操作员"), ValueSource::CurrentUser),
    };
}

void describeSaves(VoucherDesign& d) {
    d.saves = {partySave(u("Cmd_Payee"), u("汇款人全称"), d.parties[0]),
               partySave(u("Cmd_Taker"), u("收款人全称"), d.parties[1]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
}

} // namespace proxy
