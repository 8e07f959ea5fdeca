#include "vouchers/cash/Frm_MSCash.h"

#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The Minsheng bank's slip: title, the date at the top right; the paying unit's name, account and bank
// with the box of the source of the funds beside them; 币种及金额(大写) beside ten cells; the notes by
// denomination, 备注 and the bank's stamp below.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 11760, T = 900, B = 2900;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, 4800},
        {R, T, R, 4800},
        {L, 4800, R, 4800},
        {1200, 1350, 6840, 1350},
        {1200, 1760, 6840, 1760},
        {L, 2160, R, 2160},
        {1200, T, 1200, 2160}, // 缴款人 beside its three rows
        {2520, T, 2520, 2160},
        {6840, T, 6840, 2160}, // the source of the funds
        {7980, 2160, 7980, B}, // the digit cells
        {L, 3900, R, 3900},    // the notes by denomination above 备注
    };
    f.captions += formCaptions({
        {5400, 200, "现 金 缴 款 单", 14},
        {9660, 680, "年", 9},
        {10500, 680, "月", 9},
        {11340, 680, "日", 9},
        {420, 1440, "缴款人", 9},
        {1500, 1050, "全称", 9},
        {1500, 1460, "帐号", 9},
        {1380, 1830, "开户银行", 9},
        {6960, 1050, "款项来源", 9},
        {300, 2300, "币种及金额(大写)", 9},
        {8040, 2190, "千 百 十 万 千 百 十 元 角 分", 8},
        {300, 3000, "券别", 9},
        {3000, 3000, "数量", 9},
        {300, 4020, "备注", 9},
        {9000, 4020, "银行盖章", 9},
    });
    return f;
}

using K = ControlKind;
const JzCashSlip::Box kBoxes[] = {
    {K::Label, "Lbl_bank", 480, 240, 4110, 375},
    {K::TextBox, "txt_Year", 8880, 680, 735, 250},
    {K::TextBox, "txt_Month", 9960, 680, 495, 250},
    {K::TextBox, "txt_Day", 10800, 680, 495, 250},
    {K::TextBox, "Txt_RemitterFullName", 2640, 990, 4095, 375},
    {K::TextBox, "Lbl_RemitterAccount", 2640, 1400, 4095, 375},
    {K::TextArea, "Txt_RemitterBank", 2640, 1800, 4095, 285},
    {K::TextBox, "txt_Source", 7680, 1440, 3975, 285},
    {K::TextArea, "Lbl_Money", 3000, 2280, 4935, 375},
    {K::PostInput, "PostInput_Money", 8040, 2400, 3525, 480},
};

} // namespace

const VoucherDesign& Frm_MSCash::msDesign() {
    static const VoucherDesign d = design({"Frm_MSCash", "现金缴款单", 12360, 8490, slipPicture(), kBoxes,
                                           "jz_Cash.Frm_MSCash.defaults.tsv", 8, 1320});
    return d;
}

Frm_MSCash::Frm_MSCash(QWidget* parent) : JzCashSlip(msDesign(), parent) {}

namespace {
WindowRegistration registration("Frm_MSCash",
                                [](QWidget* parent) -> QDialog* { return new Frm_MSCash(parent); });
}
