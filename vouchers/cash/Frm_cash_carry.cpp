#include "vouchers/cash/Frm_cash_carry.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

// The slip: bank and date over the table, the payee's name across, account and bank below it with the
// purpose beside them, the amount in capitals beside the digit cells.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 11430, T = 1080, B = 3480;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1560, R, 1560},
        {L, 2040, 7800, 2040},
        {L, 2520, R, 2520},
        {1500, T, 1500, B},       // the captions
        {7800, 1560, 7800, B},    // the purpose, then the digit cells
        {8700, 1560, 8700, 2520}, // ... with its caption
    };
    f.captions += formCaptions({
        {8250, 180, "现 金 交 款 单", 14}, // beyond the bank's name
        {4500, 735, "年", 9},
        {5340, 735, "月", 9},
        {6180, 735, "日", 9},
        {360, 1230, "收款人全称", 9},
        {360, 1710, "收款人账号", 9},
        {360, 2190, "开户行", 9},
        {7860, 1710, "款项", 9},
        {7860, 2010, "用途", 9},
        {360, 2700, "人民币", 9},
        {360, 2970, "（大写）", 9},
        {7860, 2580, "亿 千 百 十 万 千 百 十 元 角 分", 8},
        {360, 3660, "交款人签章", 9},
        {8400, 3660, "收款银行盖章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    cashslip::addEntryFrame(
        c, {120, 5640, 5655, 3015, 4320, 1080, 4080, 2040, 855, 360, 2400, 1215, 945, 0, 2640},
        {
            {"Label1", "存款人全称", K::ComboBox, "Cmb_RemitterFullName", 240, 3150},
            {"Label3", "存款人帐号", K::ComboBox, "Cmb_RemitterAccount", 720, 3135},
            {"Label2", "款项来源", K::ComboBox, "Cmb_Purpose", 1200, 3135},
            {"Label9", "金额", K::TextBox, "Txt_Money", 1680, 1455},
        });
    // The boxes over the slip: what they hold is what prints.
    cashslip::addSlipBoxes(c, {1920, 45, 6255, 375},
                           {
                               {K::TextBox, "Txt_Year", 3720, 720, 735, 250},
                               {K::TextBox, "Txt_Month", 4800, 720, 495, 250},
                               {K::TextBox, "Txt_day", 5640, 720, 495, 250},
                               {K::TextBox, "Txt_RemitterFullName", 1680, 1200, 9615, 325},
                               {K::TextBox, "Lbl_RemitterAccount", 1680, 1680, 6015, 285},
                               {K::TextArea, "Txt_RemitterBank", 1680, 2160, 6015, 285},
                               {K::TextBox, "Lbl_Purpose", 8760, 1680, 2535, 645},
                               {K::TextArea, "Lbl_Money", 1560, 2760, 6015, 495},
                               {K::PostInput, "PostInput_Money", 7725, 2890, 3675, 480},
                           },
                           {u("Txt_Year"), u("Txt_Month")}); // the day stands at its box's left
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    cashslip::describeWindow(d, "Frm_cash_carry", "现金交款单", 11880, 8730, 11655, 5415,
                             {5880, 5640, 2415, 3015}, {8400, 5640, 3375, 3015});
    d.form = slipPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("gsCash_carry"), u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    d.layout.previewFonts << qMakePair(u("Lbl_Purpose"), u("款项用途字体大小"));

    // The slip names its fields as a payee's, whatever the entry frame calls them.
    AdjusterDesign& a = d.adjuster;
    a.items = cashslip::leadingItems(u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    a.items << plainItem(u("收款人全称"), u("Txt_RemitterFullName"))
            << plainItem(u("收款人账号"), u("Lbl_RemitterAccount"), u("收款人帐号"))
            << plainItem(u("收款人开户行"), u("Txt_RemitterBank"))
            << textItem(u("款项用途"), u("Lbl_Purpose"), u("字体大小"))
            << textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小"))
            << plainItem(u("人民币小写"), u("PostInput_Money"));
    a.spinnerToolTips[3] = u("单位为个数"); // the characters-per-line spinner counts as its box
    a.zsBoxText.clear();
    a.listPlace = TwipsPlace{120, 360, 1935, 315};
    a.panelPlace = TwipsPlace{120, 840, 2070, 2055};
    a.rowPlaces = cashslip::columnAdjusterRows();
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;

    // Print order; the purpose and the capitals are bold in their own sizes, the rest in 10 points.
    PrintItem purpose = wrappedItem(u("Lbl_Purpose"), u("款项用途"));
    purpose.weight = 700;
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items << printAt(u("Txt_RemitterFullName"), u("收款人全称"))
                  << printAt(u("Lbl_RemitterAccount"), u("收款人帐号"))
                  << printAt(u("Txt_RemitterBank"), u("收款人开户行")) << purpose << cashslip::capitals()
                  << cashslip::figures();

    // The payee's pick lists its accounts and fills the bank; the save keeps the bank shown with them.
    const PartySide payee = cashslip::remitterSide();
    d.parties = {payee};
    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}};
    d.saves = {partySave(u("Cmd_Taker"), u("收款人全称"), payee)};
    return d;
}

const VoucherDesign& carryDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

const WindowRegistration registration("Frm_cash_carry",
                                      [](QWidget* parent) -> QDialog* { return new Frm_cash_carry(parent); });

} // namespace

Frm_cash_carry::Frm_cash_carry(QWidget* parent) : VoucherForm(carryDesign(), parent) {
    // The boxes the entry fills stand on their own colour; the date and the bank are typed.
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Lbl_Purpose"), u("Lbl_Money")});
    styleBankCaption();
    load();
}

void Frm_cash_carry::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}
