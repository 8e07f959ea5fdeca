/*
 * Fills a VoucherDesign in pieces for the entrustment windows: controls, layout source, amount and
 * date rules, adjuster entries, print items, record and saves. No state is kept between calls;
 * each function writes into the design or design part it is given, or returns items for the caller
 * to append. A window calls describeEntry first, then clears the boxes its form lacks, and only
 * then calls describeHistory or describeSaves, since both read d.parties. The adjuster and print
 * builders take the same Tick and TextField tables, so an entry and its printed item share one
 * column prefix.
 */
#include "vouchers/entrustment/ProxyParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

#include <utility>

using namespace engine;

namespace proxy {

// Appends the places, then runs over the whole control list, not just the new rows. A second call,
// as from addEntryArea, therefore sets the shared looks again, and a different look for one of
// these names has to be set after the last call. Names a form does not have simply match nothing.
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

namespace {

// The entry area below the form: the party, amount, purpose and date entries, the print and date ticks
// and the buttons; the forms differ in the words of three labels and the purpose list's place.
using K = ControlKind;
// Places are measured from the parent: Label2 at 120, 240 lies inside the frame that itself starts
// at 120, 6240.
const Place kEntry[] = {
    {K::Frame, "Frame_Operateion", "", 120, 6240, 5775, 3375, ""},
    {K::Label, "Label2", "Frame_Operateion", 120, 240, 960, 255,
     ""}, // the form's word for the remitter, then 全称
    {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2655, 315, ""},
    {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 600, 960, 255, ""}, // and 帐号
    {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2655, 315, ""},
    {K::Label, "Label1", "Frame_Operateion", 120, 960, 960, 255, "收款人全称"},
    {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2655, 315, ""},
    {K::Label, "Label3", "Frame_Operateion", 120, 1320, 960, 255, "收款人帐号"},
    {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2655, 315, ""},
    {K::Label, "Label9", "Frame_Operateion", 120, 1680, 960, 255, "金额"},
    // Widened: the largest amount shows whole.
    {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 1440, 285, ""},
    {K::Label, "Label8", "Frame_Operateion", 120, 2040, 960, 255, ""}, // the form's purpose label
    {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 2040, 2175, 315, ""},
    {K::Label, "Label4", "Frame_Operateion", 120, 2400, 960, 255, "日期"},
    {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2400, 2175, 375, ""},
    {K::ImageButton, "Img_Print", "Frame_Operateion", 4320, 480, 1095, 855, ""},
    {K::Frame, "Frame2", "Frame_Operateion", 4080, 1320, 1335, 1095, ""},
    {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期"},
    {K::CheckBox, "ChK_Lower", "Frame2", 120, 720, 1095, 255, "日期小写"},
    {K::Button, "Cmd_Hui", "Frame_Operateion", 3960, 2520, 1455, 375, "恢复默认值"},
    {K::Button, "Cmd_Payee", "Frame_Operateion", 120, 2880, 1335, 375, "保存汇款人"},
    {K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2880, 1335, 375, "保存收款人"},
    {K::Button, "Cmd_Purpose", "Frame_Operateion", 2760, 2880, 1215, 375, "保存用途"},
    {K::Button, "Cmd_Quit", "Frame_Operateion", 3960, 2880, 1455, 375, "退出"},
};

} // namespace

// Adds the shared table first, then finds the rows that differ by name and overwrites them, so
// renaming one of these controls in kEntry would leave its caption empty or its place unchanged.
void addEntryArea(VoucherDesign& d, const char* partyWord, const char* purposeLabel, int purposeListLeft) {
    addControls(d, kEntry);
    // The label starts at 120, so this width ends it where the list begins: a list at 1080 gives
    // 960, the width of the labels above it.
    const int labelWidth = purposeListLeft - 120;
    for (ControlDef& c : d.controls) {
        if (c.name == u("Label2"))
            c.caption = u(partyWord) + u("全称");
        else if (c.name == u("Lal_Purpose"))
            c.caption = u(partyWord) + u("帐号");
        else if (c.name == u("Label8")) {
            c.caption = u(purposeLabel);
            c.width = labelWidth;
        } else if (c.name == u("Cmb_Purpose"))
            c.left = purposeListLeft;
    }
}

// Pairs each box with its size column, built from the prefix: 汇款人全称 becomes 汇款人全称字体大小.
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

// Assigns the table, parties and purpose copy outright, so a form's own changes to them must
// follow this call or they are lost.
void describeEntry(VoucherDesign& d) {
    LayoutDesign& l = d.layout;
    l.table = u("Proxy");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过业务委托书");
    l.picturePrefix = u("Dodevedu");
    l.designPrinterType = DotVerticalLeft;

    AmountDesign& m = d.amount;
    // The helper runs first so that the gap and the print rule below stand whatever it sets.
    setTypedAmount(m);
    m.markGap = 0.6;
    m.shortestBeforePrint = false;

    DateDesign& dt = d.date;
    dt.picker = u("DTPicker1");
    dt.lowerTick = u("ChK_Lower");
    dt.yearBox = u("Lbl_Year");
    dt.monthBox = u("Lbl_Month");
    dt.dayBox = u("Lbl_Day");

    // The purpose chosen in the list goes to Lbl_Purpose, the box describeHistory records as 用途.
    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}};
    d.parties = remittanceParties();
}

void useAdjusterRules(AdjusterDesign& a) {
    a.guideRule = GuideRule::LeftGuideTypes;
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
}

QList<AdjusterItem> dateItems() {
    const QString dateTop = u("日期与上");
    return {datePartItem(u("年"), u("Lbl_Year"), dateTop), datePartItem(u("月"), u("Lbl_Month"), dateTop),
            datePartItem(u("日"), u("Lbl_Day"), dateTop)};
}

// The list text may differ from the prefix that names the columns: a tick with prefix 结帐汇款 and
// item 转帐汇款 is listed as the second and stored under the first. Only a null item falls back to the
// prefix.
QList<AdjusterItem> tickItems(std::span<const Tick> ticks) {
    QList<AdjusterItem> items;
    for (const Tick& t : ticks)
        items << tickItem(u(t.item ? t.item : t.prefix), u(t.box), u(t.prefix));
    return items;
}

void describeLeadingAdjusterItems(AdjusterDesign& a, DateEntries dates, std::span<const Tick> ticks) {
    useAdjusterRules(a);
    // This replaces the list, so a form appends its own entries after the call.
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    if (dates == DateEntries::BeforeTicks)
        a.items << dateItems();
    a.items << tickItems(ticks);
    if (dates == DateEntries::AfterTicks)
        a.items << dateItems();
}

void describeDatePrintItems(PrintDesign& p) {
    p.items << datePrintItems(u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), {u("Chk_Date")});
}

void describeTickPrintItems(PrintDesign& p, std::span<const Tick> ticks) {
    for (const Tick& t : ticks) {
        PrintItem tick = printAt(u(t.box), u(t.prefix));
        tick.kind = PrintKind::Tick;
        p.items << tick;
    }
}

// The date goes before the ticks here whichever DateEntries order the adjuster was given.
void describeLeadingPrintItems(PrintDesign& p, std::span<const Tick> ticks) {
    describeDatePrintItems(p);
    describeTickPrintItems(p, ticks);
}

void describeHistory(VoucherDesign& d) {
    d.history.table = u("ProxyInfo");
    d.history.columns = {
        recordColumn(u("开户银行"), ValueSource::Controls, {u("Lbl_bank")}),
        recordColumn(u("号码"), ValueSource::Controls, {u("Txt_CheckCode")}),
        recordColumn(u("类型"), ValueSource::Constant), // from the two kind ticks (recordValue)
        recordColumn(u("日期"), ValueSource::Date8, {u("DTPicker1")}),
    };
    // Each side's place is what its boxes on the form hold: its address where it has one, else its province
    // and city; a side with none of them leaves its place unwritten.
    for (RecordColumn& c : remittanceRecordColumns()) {
        // 0 is the remitter's side and 1 the payee's; -1 marks a column that has no place in it
        // and is added unchanged.
        const int side = c.column == u("汇出地点") ? 0 : c.column == u("汇入地点") ? 1 : -1;
        if (side >= 0) {
            const PartySide& p = d.parties[side];
            c.controls =
                p.addressBox.isEmpty() ? QStringList{p.provinceBox, p.cityBox} : QStringList{p.addressBox};
            // A null QString equals an empty one, so this drops the names of boxes the form lacks:
            // an empty province beside a named city leaves the city alone.
            c.controls.removeAll(QString());
            if (c.controls.isEmpty())
                continue;
        }
        d.history.columns << c;
    }
    d.history.columns << QList<RecordColumn>{
        recordColumn(u("金额"), ValueSource::TypedAmountOr, {}, u("0")), // as typed
        // The payment password is printed, never stored.
        recordColumn(u("支付密码"), ValueSource::Constant),
        recordColumn(u("用途"), ValueSource::Controls, {u("Lbl_Purpose")}),
        recordColumn(u("操作员"), ValueSource::CurrentUser),
    };
}

// Cmd_Payee stores the remitter, parties[0], in agreement with its caption 保存汇款人 in kEntry, not
// with its name.
void describeSaves(VoucherDesign& d) {
    d.saves = {partySave(u("Cmd_Payee"), u("汇款人全称"), d.parties[0]),
               partySave(u("Cmd_Taker"), u("收款人全称"), d.parties[1]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
}

} // namespace proxy
