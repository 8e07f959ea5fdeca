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
    f.lines = {
        {L, T, R, T},          {L, B, R, B},       {L, T, L, B},       {R, T, R, B},
        {L, 1260, R, 1260},    {L, 1680, R, 1680}, {L, 2100, R, 2100}, {1560, T, 1560, B}, // the captions
        {7200, 1260, 7200, B}, // the source, the payer and the amount in figures ...
        {8100, 1260, 8100, B}, // ... with their captions
    };
    f.captions += formCaptions({
        {8250, 150, "现 金 存 款 条", 14}, // beyond the bank's name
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
    cashslip::addEntryFrame(
        c, {120, 5880, 5655, 3135, 4320, 1080, 4080, 2040, 855, 360, 2520, 1215, 945, 0, 2640},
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
                               {K::TextArea, "Txt_RemitterBank", 1800, 1750, 5175, 285},
                               {K::TextArea, "Txt_payer", 8160, 1750, 2535, 285},
                               {K::TextArea, "Lbl_Money", 1800, 2140, 5175, 495},
                               {K::TextBox, "Txt_Money", 8280, 2280, 2415, 315},
                           },
                           {u("Txt_Year"), u("Txt_Month")}); // the day stands at its box's left
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    cashslip::describeWindow(d, "Frm_lpsCash", "现金存款条", 11550, 9105, 11295, 5775,
                             {5880, 5880, 2175, 3135}, {8160, 5880, 3255, 3135});
    d.form = slipPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("gsCash"), u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    d.layout.previewFonts << qMakePair(u("Txt_payer"), u("交款人字体大小"));
    // The industrial and commercial bank's slip seeds and restores its own rows of the same table.
    d.layout.defaultsResource = u(":/defaults/gsCash.Frm_lpsCash.defaults.tsv");
    // The amount is typed on the slip and prints as one text: no boxed figures, no cells, no mark.
    d.amount.control.clear();

    AdjusterDesign& a = d.adjuster;
    a.items = cashslip::leadingItems(u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    a.items << plainItem(u("存款人全称"), u("Txt_RemitterFullName"))
            << plainItem(u("存款人账号"), u("Lbl_RemitterAccount"), u("存款人帐号"))
            << plainItem(u("存款人开户行"), u("Txt_RemitterBank"))
            << plainItem(u("款项来源"), u("Lbl_Purpose"))
            << textItem(u("交款人"), u("Txt_payer"), u("字体大小"))
            << textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小"))
            << plainItem(u("人民币小写"), u("Txt_Money"));
    a.spinnerToolTips[3] = u("单位为个数"); // the characters-per-line spinner counts as its box
    a.zsBoxText.clear();
    a.listPlace = TwipsPlace{120, 360, 1935, 315};
    // As wide as the list above it: the form's 2190 twips run past the frame's right edge.
    a.panelPlace = TwipsPlace{120, 840, 1935, 2175};
    a.rowPlaces = cashslip::columnAdjusterRows();
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;

    // Print order; the payer and the capitals are bold in their own sizes, the rest in 10 points.
    PrintItem payerItem = wrappedItem(u("Txt_payer"), u("交款人"));
    payerItem.weight = 700;
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items << printAt(u("Txt_RemitterFullName"), u("存款人全称"))
                  << printAt(u("Lbl_RemitterAccount"), u("存款人帐号"))
                  << printAt(u("Txt_RemitterBank"), u("存款人开户行"))
                  << printAt(u("Lbl_Purpose"), u("款项来源")) << payerItem << cashslip::capitals()
                  << printAt(u("Txt_Money"), u("人民币小写"));

    // The depositor's pick lists its accounts and fills the bank; the save keeps the bank shown with
    // them. The payer is picked from the same names and only copied onto the slip.
    const PartySide depositor = cashslip::remitterSide();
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
