#include "vouchers/cash/Frm_gdcash.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

// The voucher: bank and date over the table, the receiving unit and its account, the source of the money
// and the account's bank, the amount in capitals beside the digit cells, the remark.
FormPicture voucherPicture() {
    FormPicture f;
    const int L = 180, R = 11280, T = 960, B = 3240;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1440, R, 1440},
        {L, 1920, R, 1920},
        {L, 2775, R, 2775},
        {1680, T, 1680, 1920},    // the captions of the unit and the source
        {7440, T, 7440, 1920},    // the account and its bank ...
        {8220, T, 8220, 2775},    // ... with their captions; then the digit cells
        {1380, 1920, 1380, 2775}, // the capitals' caption
        {900, 2775, 900, B},      // the remark's caption
    };
    f.captions += formCaptions({
        {7200, 240, "现 金 存 款 凭 证", 14},
        {5220, 600, "年", 9},
        {5880, 600, "月", 9},
        {6540, 600, "日", 9},
        {300, 1080, "收款单位名称", 9},
        {300, 1560, "款项来源", 9},
        {7560, 1080, "账号", 9},
        {7560, 1560, "开户行", 9},
        {300, 2070, "人民币", 9},
        {300, 2340, "（大写）", 9},
        {8280, 1980, "千 百 十 万 千 百 十 元 角 分", 8},
        {300, 2820, "备注", 9},
        {600, 3480, "客户签章", 9},
        {8400, 3480, "银行签章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    cashslip::addEntryFrame(
        c, {120, 5280, 5415, 3015, 4200, 1080, 3960, 1920, 855, 360, 2400, 1335, 975, 0, 2760},
        {
            {"Label1", "收款单位", K::ComboBox, "Cmb_CheckTakerFullName", 240, 2775},
            {"Label3", "帐号", K::ComboBox, "Cmb_CheckTakerAccount", 840, 2775},
            // Widened: the largest amount shows whole.
            {"Label9", "金额", K::TextBox, "Txt_Money", 1440, 1320, 495},
        });
    // The boxes over the voucher: what they hold is what prints and is kept.
    cashslip::addSlipBoxes(c, {1440, 40, 4110, 375},
                           {
                               {K::TextBox, "Lbl_Year", 4560, 600, 615, 250},
                               {K::TextBox, "Lbl_Month", 5440, 600, 375, 250},
                               {K::TextBox, "Lbl_Day", 6120, 600, 375, 250},
                               {K::TextBox, "Txt_CheckTakerFullName", 1800, 1020, 5535, 375},
                               {K::TextBox, "Lbl_CheckTakerAccount", 8280, 1080, 2895, 375},
                               {K::TextBox, "Txt_Source", 1800, 1480, 5535, 405},
                               {K::TextBox, "Txt_CheckTakerBank", 8280, 1480, 2895, 375},
                               {K::TextArea, "Lbl_Money", 1440, 2040, 6735, 495},
                               {K::PostInput, "PostInput_Money", 8250, 2265, 3000, 480},
                               {K::TextBox, "Txt_Backup", 960, 2760, 8055, 405},
                           },
                           {u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day")});
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    cashslip::describeWindow(d, "Frm_gdcash", "现金存款凭证", 11685, 8415, 11415, 5055,
                             {5640, 5280, 2415, 3015}, {8280, 5280, 3255, 3015});
    d.form = voucherPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("cash_gd"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"));
    d.amount.integerDigits = 8; // the voucher's cells run from 千万 down to 元
    d.layout.previewFonts << qMakePair(u("Txt_CheckTakerFullName"), u("收款单位名称字体大小"));

    AdjusterDesign& a = d.adjuster;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.items = cashslip::leadingItems(u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"));
    a.items << textItem(u("收款单位名称"), u("Txt_CheckTakerFullName"), u("字体大小"))
            << plainItem(u("账号"), u("Lbl_CheckTakerAccount")) << plainItem(u("款项来源"), u("Txt_Source"))
            << plainItem(u("开户行"), u("Txt_CheckTakerBank")) << cashslip::amountItems()
            << plainItem(u("备注"), u("Txt_Backup"));
    a.boxToolTips[3] = u("单位为毫米");
    a.listPlace = TwipsPlace{120, 360, 2175, 315};
    a.panelPlace = TwipsPlace{120, 840, 2175, 2055};
    a.rowPlaces = cashslip::narrowAdjusterRows();
    // The form's list, 2415 twips wide, widened to show every printer type whole.
    d.printerListPlace = TwipsPlace{240, 360, 2535, 315};
    d.printerPicturePlace = TwipsPlace{240, 840, 2820, 2040};

    // Print order. The unit's name prints whole in 10 points: its size and line length only shape the
    // preview. The capitals are bold in their own size; the remark comes last.
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items << printAt(u("Txt_CheckTakerFullName"), u("收款单位名称"))
                  << printAt(u("Lbl_CheckTakerAccount"), u("账号"))
                  << printAt(u("Txt_CheckTakerBank"), u("开户行")) << printAt(u("Txt_Source"), u("款项来源"))
                  << cashslip::capitals() << cashslip::figures() << printAt(u("Txt_Backup"), u("备注"));

    // The voucher has no number and no payer: both are kept as the empty text.
    cashslip::keepInCashinfo(
        d, u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Txt_Source"),
        {recordColumn(u("收款人开户行"), ValueSource::Controls, {u("Txt_CheckTakerBank")}),
         recordColumn(u("号码"), ValueSource::Constant), recordColumn(u("缴款人"), ValueSource::Constant)});

    // The unit's pick lists its accounts and fills the bank; the save keeps the bank shown with them.
    const PartySide unit = cashslip::takerSide(u("Txt_CheckTakerBank"));
    d.parties = {unit};
    d.saves = {partySave(u("Cmd_Taker"), u("收款人全称"), unit)};
    // The account comes from its list, the capitals from the amount, and the date is the day the window
    // opened.
    d.readOnlyBoxes = {u("Lbl_CheckTakerAccount"), u("Lbl_Money"), u("Lbl_Year"), u("Lbl_Month"),
                       u("Lbl_Day")};
    return d;
}

const VoucherDesign& gdcashDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

const WindowRegistration registration("Frm_gdcash",
                                      [](QWidget* parent) -> QDialog* { return new Frm_gdcash(parent); });

} // namespace

Frm_gdcash::Frm_gdcash(QWidget* parent) : VoucherForm(gdcashDesign(), parent) {
    // The boxes the entry fills stand on their own colour; the source, bank and remark are typed.
    styleFormBoxes({u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Lbl_Money")});
    styleBankCaption();
    load();
}
