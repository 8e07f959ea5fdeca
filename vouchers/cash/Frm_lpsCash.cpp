#include "vouchers/cash/Frm_lpsCash.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

// The slip: bank and date over the table, the depositor's name across, account and source of the funds
// on one line, the depositor's bank and the payer on the next, the amount in capitals beside the amount
// in figures.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 10920, T = 780, B = 2760;
    const int lines[][4] = {
        {L, T, R, T},          {L, B, R, B},       {L, T, L, B},       {R, T, R, B},
        {L, 1260, R, 1260},    {L, 1680, R, 1680}, {L, 2100, R, 2100}, {1560, T, 1560, B}, // the captions
        {7200, 1260, 7200, B}, // the source, the payer and the amount in figures ...
        {8100, 1260, 8100, B}, // ... with their captions
    };
    for (const auto& l : lines)
        f.lines.append({l[0], l[1], l[2], l[3]});
    f.captions += formCaptions({
        {7500, 150, "现 金 存 款 条", 14},
        {5340, 520, "年", 9},
        {5940, 520, "月", 9},
        {6660, 520, "日", 9},
        {360, 900, "存款人全称", 9},
        {360, 1340, "存款人账号", 9},
        {360, 1760, "开户行", 9},
        {7260, 1340, "款项来源", 9},
        {7260, 1760, "交款人", 9},
        {360, 2200, "人民币", 9},
        {360, 2460, "（大写）", 9},
        {7260, 2320, "小写", 9},
        {600, 3120, "存款人签章", 9},
        {8100, 3120, "银行盖章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    cashslip::addEntryFrame(c, {120, 5880, 5655, 3135, 4320, 1080, 4080, 2040, 855, 360, 2520, 1215},
                            {
                                {"Label1", "存款人全称", K::ComboBox, "Cmb_RemitterFullName", 240, 3150},
                                {"Label3", "存款人帐号", K::ComboBox, "Cmb_RemitterAccount", 720, 3135},
                                {"Label2", "款项来源", K::ComboBox, "Cmb_Purpose", 1200, 3135},
                                {"Label4", "交款人", K::ComboBox, "Cmb_CheckTakerFullName", 1680, 3135},
                            });
    // The boxes over the slip, the amount typed among them: what they hold is what prints.
    cashslip::addSlipBoxes(c, {1920, 45, 6255, 375},
                           {
                               {K::TextBox, "Txt_Year", 4680, 520, 615, 250},
                               {K::TextBox, "Txt_Month", 5520, 520, 390, 250},
                               {K::TextBox, "Txt_day", 6240, 520, 375, 250},
                               {K::TextBox, "Txt_RemitterFullName", 1680, 880, 9015, 325},
                               {K::TextBox, "Lbl_RemitterAccount", 1680, 1320, 5415, 285},
                               {K::TextBox, "Lbl_Purpose", 8280, 1360, 2415, 285},
                               {K::TextBox, "Txt_RemitterBank", 1800, 1750, 5175, 285},
                               {K::TextBox, "Txt_payer", 8160, 1750, 2535, 285},
                               {K::TextArea, "Lbl_Money", 1800, 2140, 5175, 495},
                               {K::TextBox, "Txt_Money", 8280, 2280, 2415, 315},
                           },
                           {u("Txt_Year"), u("Txt_Month"), u("Txt_day")});
    return c;
}

VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frm_lpsCash");
    d.caption = u("现金存款条");
    d.clientWidth = 11550;
    d.clientHeight = 9105;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11295;
    d.previewHeight = 5775;
    d.form = slipPicture();
    d.controls = controls();
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8160;
    d.printerFrameTop = 5880;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3135;

    LayoutDesign& l = d.layout;
    l.table = u("gsCash");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");
    l.previewFonts = {{u("Txt_payer"), u("交款人字体大小")}, {u("Lbl_Money"), u("人民币大写字体大小")}};
    // The industrial and commercial bank's slip seeds and restores its own rows of the same table.
    l.defaultsResource = u(":/defaults/gsCash.Frm_lpsCash.defaults.tsv");

    AdjusterDesign& a = d.adjuster;
    a.left = 5880;
    a.top = 5880;
    a.width = 2175;
    a.height = 3135;
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               datePartItem(u("年"), u("Txt_Year"), u("日期与上")),
               datePartItem(u("月"), u("Txt_Month"), u("日期与上")),
               datePartItem(u("日"), u("Txt_day"), u("日期与上")),
               plainItem(u("存款人全称"), u("Txt_RemitterFullName")),
               plainItem(u("存款人账号"), u("Lbl_RemitterAccount"), u("存款人帐号")),
               plainItem(u("存款人开户行"), u("Txt_RemitterBank")),
               plainItem(u("款项来源"), u("Lbl_Purpose")),
               textItem(u("交款人"), u("Txt_payer"), u("字体大小")),
               textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小")),
               plainItem(u("人民币小写"), u("Txt_Money"))};
    // A refused characters-per-line text stays in the box for correcting.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    d.needsLayoutRow = {u("Cmd_Hui")};

    // The amount is typed on the slip and prints as one text: no boxed figures, no cells, no mark.
    cashslip::useTypedAmount(d);
    d.amount.control.clear();

    DateDesign& t = d.date;
    t.yearBox = u("Txt_Year");
    t.monthBox = u("Txt_Month");
    t.dayBox = u("Txt_day");
    t.style = DateStyle::Free;

    // Print order; the payer and the capitals are bold in their own sizes, the rest in 10 points.
    PrintItem payerItem = wrappedItem(u("Txt_payer"), u("交款人"));
    payerItem.weight = 700;
    PrintItem capitals = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    capitals.weight = 700;
    d.print.items = {cashslip::datePart("Txt_Year", "年"),
                     cashslip::datePart("Txt_Month", "月"),
                     cashslip::datePart("Txt_day", "日"),
                     printAt(u("Txt_RemitterFullName"), u("存款人全称")),
                     printAt(u("Lbl_RemitterAccount"), u("存款人帐号")),
                     printAt(u("Txt_RemitterBank"), u("存款人开户行")),
                     printAt(u("Lbl_Purpose"), u("款项来源")),
                     payerItem,
                     capitals,
                     printAt(u("Txt_Money"), u("人民币小写"))};
    // A line break typed into the capitals never starts a line on paper.
    d.print.joinLines = true;

    // The depositor's pick lists its accounts and fills the bank; the save keeps the bank shown with
    // them. The payer is picked from the same names and only copied onto the slip.
    PartySide depositor;
    depositor.nameList = u("Cmb_RemitterFullName");
    depositor.accountList = u("Cmb_RemitterAccount");
    depositor.nameBox = u("Txt_RemitterFullName");
    depositor.accountBox = u("Lbl_RemitterAccount");
    depositor.bankBox = u("Txt_RemitterBank");
    PartySide payer;
    payer.nameList = u("Cmb_CheckTakerFullName");
    payer.nameBox = u("Txt_payer");
    d.parties = {depositor, payer};
    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}, {payer.nameList, {payer.nameBox}}};
    d.saves = {partySave(u("Cmd_Taker"), u("存款人全称"), depositor)};
    return d;
}

const VoucherDesign& lpsCashDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

const WindowRegistration registration("Frm_lpsCash",
                                      [](QWidget* parent) -> QDialog* { return new Frm_lpsCash(parent); });

} // namespace

Frm_lpsCash::Frm_lpsCash(QWidget* parent) : VoucherForm(lpsCashDesign(), parent) {
    // The boxes the entry fills stand on their own colour; the amount box keeps its border.
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Lbl_Purpose"), u("Txt_payer"),
                    u("Lbl_Money")},
                   {u("Txt_Money")});
    styleBankCaption();
    load();
}

void Frm_lpsCash::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}
