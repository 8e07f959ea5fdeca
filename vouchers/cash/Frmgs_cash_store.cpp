#include "vouchers/cash/Frmgs_cash_store.h"

#include "vouchers/cash/CashSlipParts.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The slip: bank and date above the table; the depositor's name across, account and source of funds,
// bank and payer side by side; the amount in capitals beside the digit cells.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 10800, T = 900, B = 3000;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1320, R, 1320},
        {L, 1700, R, 1700},
        {L, 2060, R, 2060},
        {1680, T, 1680, B},       // after the captions
        {7080, 1320, 7080, B},    // account, bank and capitals | source, payer and figures
        {7890, 1320, 7890, 2060}, // the captions of the right column
        {7080, 2300, R, 2300},    // the captions of the digit cells
    };
    f.captions += formCaptions({
        {600, 480, "现 金 存 款 凭 条", 14},
        {5020, 430, "年", 9}, // above their boxes, which stand too close for a caption between
        {5630, 430, "月", 9},
        {6220, 430, "日", 9},
        {360, 1020, "存款人全称", 9},
        {360, 1400, "存款人帐号", 9},
        {360, 1780, "存款人开户行", 9},
        {7125, 1400, "款项来源", 9},
        {7170, 1780, "交款人", 9},
        {360, 2240, "金额", 9},
        {360, 2520, "（大写）", 9},
        {7920, 2085, "亿千百十万千百十元角分", 9},
        {360, 3120, "存款人签章", 9},
        {7800, 3120, "银行盖章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    // Entry frame.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 6240, 5655, 3135);
    c << controlDef(K::Label, "Label1", "Frame_Operateion", 120, 240, 975, 255, "存款人全称");
    c << controlDef(K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 3150, 315);
    c << controlDef(K::Label, "Label3", "Frame_Operateion", 120, 720, 975, 255, "存款人帐号");
    c << controlDef(K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 720, 3135, 315);
    c << controlDef(K::Label, "Label2", "Frame_Operateion", 120, 1200, 735, 375, "款项来源");
    c << controlDef(K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 1200, 3015, 315);
    c << controlDef(K::Label, "Label9", "Frame_Operateion", 120, 1680, 495, 255, "金额");
    // Widened: the largest amount shows whole.
    c << controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 1440, 315);
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4320, 1080, 1095, 855);
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 4080, 2040, 1335, 855);
    ControlDef date = controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期");
    date.checked = true;
    c << date;
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2520, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2520, 1215, 375, "保存存款人");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 2640, 2520, 1095, 375, "退出");

    // The boxes over the slip: what they hold is what prints.
    cashslip::addSlipBoxes(c, {1920, 45, 6255, 375},
                           {
                               {K::TextBox, "Txt_Year", 4800, 660, 615, 250},
                               {K::TextBox, "Txt_Month", 5520, 660, 390, 250},
                               {K::TextBox, "Txt_day", 6120, 660, 375, 250},
                               {K::TextBox, "Txt_RemitterFullName", 1800, 960, 8655, 325},
                               {K::TextBox, "Lbl_RemitterAccount", 1800, 1360, 5175, 285},
                               {K::TextBox, "Lbl_Purpose", 7950, 1360, 2535, 285},
                               {K::TextArea, "Txt_RemitterBank", 1800, 1750, 5175, 285},
                               {K::TextArea, "Txt_payer", 7950, 1750, 2535, 285},
                               {K::TextArea, "Lbl_Money", 1800, 2100, 5175, 735},
                               {K::PostInput, "PostInput_Money", 7920, 2360, 2625, 600},
                           },
                           {u("Txt_Year"), u("Txt_Month")});
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    cashslip::describeWindow(d, "Frmgs_cash_store", "现金存款凭条", 11535, 9465, 11295, 6135,
                             {5880, 6240, 2175, 3135}, {8160, 6240, 3255, 3135});
    d.form = slipPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("gsCash"), u("Txt_Year"), u("Txt_Month"), u("Txt_day"));

    AdjusterDesign& a = d.adjuster;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.items = cashslip::leadingItems(u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    a.items << plainItem(u("存款人全称"), u("Txt_RemitterFullName"))
            << plainItem(u("存款人帐号"), u("Lbl_RemitterAccount"))
            << plainItem(u("存款人开户行"), u("Txt_RemitterBank"))
            << plainItem(u("款项来源"), u("Lbl_Purpose")) << plainItem(u("交款人"), u("Txt_payer"))
            << cashslip::amountItems();
    a.spinnerToolTips[3] = u("单位为个数"); // the characters-per-line spinner like its box
    a.zsBoxText.clear();
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{120, 360, 1935, 315};
    a.panelPlace = TwipsPlace{120, 840, 1935, 2175};
    d.printerListPlace = TwipsPlace{360, 360, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 840, 2820, 2040};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1666, 1080, 255, 375}},
        {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1681, 1560, 255, 360}},
    }};

    // Print order; everything but the capitals prints in 10 points. The form prints its own "￥".
    PrintItem figures = cashslip::figures();
    figures.currencyMark = false;
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items += QList<PrintItem>{printAt(u("Txt_RemitterFullName"), u("存款人全称")),
                                      printAt(u("Lbl_RemitterAccount"), u("存款人帐号")),
                                      printAt(u("Txt_RemitterBank"), u("存款人开户行")),
                                      printAt(u("Lbl_Purpose"), u("款项来源")),
                                      printAt(u("Txt_payer"), u("交款人")),
                                      cashslip::capitals(),
                                      figures};

    // The depositor is a party of payee; the source of funds comes from purpose; the payer is typed. A
    // picked account puts the name list's text back on the slip.
    PartySide depositor = cashslip::remitterSide();
    depositor.accountPickFillsName = true;
    d.parties = {depositor};
    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}};
    // The depositor is saved with the account; the bank is left as payee has it.
    d.saves = {partySaveWithoutBank(u("Cmd_Taker"), u("存款人全称"), depositor)};
    // The account and the source of funds come from their lists and the capitals from the amount.
    d.readOnlyBoxes = {u("Lbl_RemitterAccount"), u("Lbl_Purpose"), u("Lbl_Money")};
    return d;
}

} // namespace

const VoucherDesign& Frmgs_cash_store::gsCashDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frmgs_cash_store::Frmgs_cash_store(QWidget* parent) : VoucherForm(gsCashDesign(), parent) {
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Lbl_Purpose"), u("Lbl_Money")});
    styleBankCaption();
    load();
}

void Frmgs_cash_store::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}

namespace {
WindowRegistration registration("Frmgs_cash_store",
                                [](QWidget* parent) -> QDialog* { return new Frmgs_cash_store(parent); });
}
