#include "vouchers/cash/frmCash_JS.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The construction bank's slip: title, 币别 and 流水号 over the date; the receiving unit and its account
// on the left, the payer and the source of the funds on the right; the capitals beside ten digit cells;
// the bank's confirmation below.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 11760, T = 900, B = 2760;
    f.lines = {
        {L, T, R, T},          {L, B, R, B},       {L, T, L, 4680},    {R, T, R, 4680},
        {L, 4680, R, 4680},    {L, 1440, R, 1440}, {L, 1980, R, 1980}, {1740, T, 1740, B}, // the captions
        {6720, T, 6720, 1980}, // the payer and the source of the funds ...
        {7860, T, 7860, 1980}, // ... with their own captions
        {7740, 1980, 7740, B}, // the digit cells
        {6000, B, 6000, 4680}, // the payer's signature | the bank's confirmation
    };
    f.captions += formCaptions({
        {6000, 60, "现 金 交 款 单", 14},
        {8400, 620, "币别", 9},
        {9840, 620, "流水号", 9},
        {4620, 600, "年", 9},
        {5580, 600, "月", 9},
        {6660, 600, "日", 9},
        {480, 1080, "收款单位", 9},
        {480, 1560, "帐号", 9},
        {6900, 1080, "交款人", 9},
        {6900, 1560, "款项来源", 9},
        {480, 2100, "人民币", 9},
        {480, 2400, "（大写）", 9},
        {7860, 2010, "千 百 十 万 千 百 十 元 角 分", 8},
        {480, 2880, "交款人签章", 9},
        {6240, 2880, "银行确认栏", 9},
    });
    return f;
}

using K = ControlKind;
const UnitCashSlip::Place kPlaces[] = {
    // Entry area.
    {K::Frame, "Frame_Operateion", "", 120, 5160, 5895, 3015, ""},
    {K::Label, "Label1", "Frame_Operateion", 120, 240, 945, 255, "收款单位"},
    {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 240, 2895, 315, ""},
    {K::Label, "Label3", "Frame_Operateion", 120, 720, 945, 255, "帐号"},
    {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 720, 2895, 315, ""},
    {K::Label, "Label4", "Frame_Operateion", 120, 1200, 945, 255, "交款人"},
    {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 1200, 2895, 315, ""},
    {K::Label, "Label9", "Frame_Operateion", 120, 1680, 945, 255, "金额"},
    // Widened: the largest amount shows whole.
    {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 1320, 315, ""},
    {K::ImageButton, "Img_Print", "Frame_Operateion", 4560, 1080, 1095, 855, ""},
    {K::Frame, "Frame2", "Frame_Operateion", 4320, 1920, 1335, 855, ""},
    {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期"},
    {K::Button, "Cmd_Hui", "Frame_Operateion", 360, 2400, 1335, 375, "恢复默认位置"},
    {K::Button, "Cmd_Taker", "Frame_Operateion", 1680, 2400, 1335, 375, "保存收款人"},
    {K::Button, "Cmd_Quit", "Frame_Operateion", 3000, 2400, 1095, 375, "退出"},
    // Over the slip: what the boxes hold is what prints and is kept.
    {K::Label, "Lbl_bank", "Pic_Check", 1440, 40, 4110, 375, "工商银行"},
    {K::TextBox, "Lbl_Year", "Pic_Check", 3840, 600, 735, 250, ""},
    {K::TextBox, "Lbl_Month", "Pic_Check", 5040, 600, 495, 250, ""},
    {K::TextBox, "Lbl_Day", "Pic_Check", 6120, 600, 495, 250, ""},
    {K::TextBox, "Txt_CheckTakerFullName", "Pic_Check", 2040, 1020, 4575, 375, ""},
    {K::TextBox, "Lbl_CheckTakerAccount", "Pic_Check", 2040, 1500, 4575, 375, ""},
    {K::TextBox, "Txt_RemitterFullName", "Pic_Check", 7920, 1020, 3615, 375, ""},
    {K::TextBox, "Txt_Source", "Pic_Check", 7920, 1500, 3615, 405, ""},
    {K::TextArea, "Lbl_Money", "Pic_Check", 1800, 2040, 5895, 615, ""},
    {K::PostInput, "PostInput_Money", "Pic_Check", 7800, 2265, 3750, 480, ""},
};

} // namespace

const VoucherDesign& frmCash_JS::jsDesign() {
    static const VoucherDesign d = [] {
        VoucherDesign d = design({"frmCash_JS",
                                  "现金交款单",
                                  12315,
                                  8280,
                                  slipPicture(),
                                  kPlaces,
                                  {6120, 5160, 2655, 3015},
                                  {8880, 5160, 3255, 3015},
                                  {"Lbl_Year", "Lbl_Month", "Lbl_Day"},
                                  true,
                                  "Txt_Source",
                                  {"收款单位", "帐号", "交款人", "款项来源"},
                                  0.9,
                                  "Cash.frmCash_JS.defaults.tsv",
                                  8});
        // Every box and spinner of the adjuster says its unit is 毫米, the characters per line too.
        d.adjuster.boxToolTips[3] = u("单位为毫米");
        // The form's list, 2415 twips wide, widened to show every printer type whole.
        d.printerListPlace = TwipsPlace{240, 360, 2535, 315};
        // The account comes from its list and the capitals from the amount.
        d.readOnlyBoxes = {u("Lbl_CheckTakerAccount"), u("Lbl_Money")};
        d.printerPicturePlace = TwipsPlace{240, 840, 2820, 2040};
        return d;
    }();
    return d;
}

frmCash_JS::frmCash_JS(QWidget* parent) : UnitCashSlip(jsDesign(), parent) {}

namespace {
WindowRegistration registration("frmCash_JS",
                                [](QWidget* parent) -> QDialog* { return new frmCash_JS(parent); });
}
