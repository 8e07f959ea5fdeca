#include "vouchers/cash/FrmJz_cash.h"

#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The Jinzhou bank's slip: the notes by denomination on the left, a ruled table the cashier fills by
// hand; the title, 缴款日期, the paying unit's name and account on one line, its bank, the source of the
// funds, and the capitals beside nine cells with their units over them.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 2760, R = 11160, T = 1320, B = 3510;
    f.lines = {
        // The outline, the bank's area below the slip's table.
        {240, T, R, T},
        {240, B, R, B},
        {240, 4680, R, 4680},
        {240, T, 240, 4680},
        {R, T, R, 4680},
        {7200, B, 7200, 4680},
        // The paying unit's rows, the capitals and the cells.
        {L, T, L, B},
        {L, 1920, R, 1920},
        {L, 2400, R, 2400},
        {L, 2880, 8880, 2880}, // the cells' own top edge closes their row
        {4440, T, 4440, 2880},
        {7380, T, 7380, 1920},
        {8880, 2400, 8880, B},
        // The notes by denomination: a row for each note below the heading.
        {240, 1800, L, 1800},
        {240, 2160, L, 2160},
        {240, 2424, L, 2424},
        {240, 2688, L, 2688},
        {240, 2952, L, 2952},
        {240, 3216, L, 3216},
        {1500, 1800, 1500, B},
    };
    f.captions += formCaptions({
        {7560, 300, "现 金 缴 款 单", 14},
        {4560, 960, "缴款日期", 9},
        {7140, 940, "年", 9},
        {7980, 940, "月", 9},
        {8700, 940, "日", 9},
        {3000, 1500, "缴款单位", 9},
        {3960, 1500, "全称", 9},
        {7440, 1500, "账号", 9},
        {3000, 2070, "开户银行", 9},
        {3000, 2550, "款项来源", 9},
        {2880, 3030, "人民币(大写)", 9},
        {600, 1440, "券种明细", 9},
        {480, 1890, "券种", 9},
        {1800, 1890, "张数", 9},
        {480, 2205, "壹佰元", 8},
        {480, 2469, "伍拾元", 8},
        {480, 2733, "贰拾元", 8},
        {480, 2997, "拾元", 8},
        {480, 3261, "伍元", 8},
        {480, 3600, "缴款单位签章", 9},
        {7440, 3600, "收款银行盖章", 9},
        {8910, 2685, "百十万千百十元角分", 8},
    });
    return f;
}

using K = ControlKind;
const JzCashSlip::Box kBoxes[] = {
    {K::Label, "Lbl_bank", 3240, 240, 4110, 375},
    {K::TextBox, "txt_Year", 6360, 940, 735, 250},
    {K::TextBox, "txt_Month", 7440, 940, 495, 250},
    {K::TextBox, "txt_Day", 8160, 940, 495, 250},
    {K::TextBox, "Txt_RemitterFullName", 4560, 1440, 2775, 375},
    {K::TextBox, "Lbl_RemitterAccount", 8040, 1440, 2775, 375},
    {K::TextArea, "Txt_RemitterBank", 4560, 2040, 6375, 285},
    {K::TextBox, "txt_Source", 4560, 2520, 4335, 285},
    {K::TextArea, "Lbl_Money", 4080, 3000, 4815, 375},
    {K::PostInput, "PostInput_Money", 8910, 2880, 2130, 600},
};

} // namespace

const VoucherDesign& FrmJz_cash::jzDesign() {
    static const VoucherDesign d = design({"FrmJz_cash", "编辑打印现金缴款单", 12390, 8520, slipPicture(),
                                           kBoxes, "jz_Cash.defaults.tsv", 7, 1215});
    return d;
}

FrmJz_cash::FrmJz_cash(QWidget* parent) : JzCashSlip(jzDesign(), parent) {}

namespace {
WindowRegistration registration("FrmJz_cash",
                                [](QWidget* parent) -> QDialog* { return new FrmJz_cash(parent); });
}
