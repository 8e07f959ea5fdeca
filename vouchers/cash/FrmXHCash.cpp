#include "vouchers/cash/FrmXHCash.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The rural banks' slip: title and 回单, the date; the receiving unit's name and account on the left,
// the source and the category of the funds (现金, 本行票据 … 张) on the right; the capitals beside ten
// digit cells; the notes by denomination and the bank's places below.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 11760, T = 960, B = 2760;
    f.lines = {
        {L, T, R, T},          {L, B, R, B},          {L, T, L, 4680},
        {R, T, R, 4680},       {L, 4680, R, 4680},    {1020, 1440, 6000, 1440}, // 全称 | 帐号
        {7320, 1440, R, 1440},                                                  // 款项来源 | 款项类别
        {L, 1980, R, 1980},    {1020, T, 1020, 1980}, // 收款单位 beside its two rows
        {2040, T, 2040, 1980}, {6000, T, 6000, 1980}, {7320, T, 7320, 1980},
        {1380, 1980, 1380, B}, // 人民币（大写）
        {8280, 1980, 8280, B}, // the digit cells
        {L, 3240, 6000, 3240}, // the notes by denomination
        {6000, B, 6000, 4680},
    };
    f.captions += formCaptions({
        {6600, 60, "现 金 缴 款 单", 14},
        {9600, 160, "回 单", 9},
        {4500, 600, "年", 9},
        {5700, 600, "月", 9},
        {6780, 600, "日", 9},
        {300, 1320, "收款单位", 8},
        {1200, 1110, "全称", 9},
        {1200, 1590, "帐号", 9},
        {6240, 1110, "款项来源", 9},
        {6240, 1590, "款项类别", 9},
        {7500, 1590, "现金", 9},
        {8280, 1590, "本行票据", 9},
        {9840, 1590, "张", 9},
        {360, 2100, "人民币", 9},
        {360, 2400, "（大写）", 9},
        {8340, 2010, "千 百 十 万 千 百 十 元 角 分", 8},
        {360, 2880, "券别", 9},
        {3000, 2880, "张数", 9},
        {6360, 4320, "复核", 9},
        {8040, 4320, "出纳", 9},
        {9840, 4320, "银行盖章", 9},
    });
    return f;
}

using K = ControlKind;
const UnitCashSlip::Place kPlaces[] = {
    // Entry area.
    {K::Frame, "Frame_Operateion", "", 120, 5160, 6015, 3255, ""},
    // The two long captions two pixels wider, their lists two pixels further right: the last letters
    // stand clear of the lists.
    {K::Label, "Label1", "Frame_Operateion", 120, 240, 1110, 255, "收款单位全称"},
    {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1230, 240, 3375, 315, ""},
    {K::Label, "Label3", "Frame_Operateion", 120, 720, 1110, 255, "收款单位帐号"},
    {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1230, 720, 3375, 315, ""},
    {K::Label, "Label2", "Frame_Operateion", 120, 1200, 1080, 255, "款项来源"},
    {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1200, 1200, 3375, 315, ""},
    {K::Label, "Label9", "Frame_Operateion", 120, 1680, 1080, 255, "金额"},
    // Widened: the largest amount shows whole.
    {K::TextBox, "Txt_Money", "Frame_Operateion", 1200, 1680, 1320, 315, ""},
    {K::ImageButton, "Img_Print", "Frame_Operateion", 4680, 1320, 1095, 855, ""},
    {K::Frame, "Frame2", "Frame_Operateion", 4200, 2160, 1335, 855, ""},
    {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期"},
    {K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2640, 1335, 375, "恢复默认位置"},
    {K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2640, 1335, 375, "保存收款人"},
    {K::Button, "Cmd_Quit", "Frame_Operateion", 2760, 2640, 1215, 375, "退出"},
    // Over the slip: what the boxes hold is what prints and is kept.
    {K::Label, "Lbl_bank", "Pic_Check", 720, 45, 5295, 375, "工商银行"},
    {K::TextBox, "Txt_Year", "Pic_Check", 3720, 600, 735, 250, ""},
    {K::TextBox, "Txt_Month", "Pic_Check", 5040, 600, 630, 250, ""},
    {K::TextBox, "Txt_day", "Pic_Check", 6120, 600, 630, 250, ""},
    {K::TextBox, "Txt_CheckTakerFullName", "Pic_Check", 2160, 1080, 3735, 270, ""},
    {K::TextBox, "Lbl_CheckTakerAccount", "Pic_Check", 2160, 1560, 3735, 270, ""},
    {K::TextBox, "Txt_RemitterFullName", "Pic_Check", 7440, 1050, 4095, 375, ""},
    {K::TextBox, "Txt_Sheet", "Pic_Check", 9280, 1560, 510, 285, ""},
    {K::TextArea, "Lbl_Money", "Pic_Check", 1440, 2040, 6735, 615, ""},
    {K::PostInput, "PostInput_Money", "Pic_Check", 8340, 2270, 3240, 480, ""},
};

} // namespace

const VoucherDesign& FrmXHCash::xhDesign() {
    static const VoucherDesign d = [] {
        VoucherDesign d = design({"FrmXHCash",
                                  "编辑打印现金缴款单",
                                  12240,
                                  8535,
                                  slipPicture(),
                                  kPlaces,
                                  {6360, 5160, 2295, 3255},
                                  {8880, 5160, 3255, 3255},
                                  {"Txt_Year", "Txt_Month", "Txt_day"},
                                  false,
                                  "Txt_Sheet",
                                  // The source of the funds is the box at the 缴款人 columns, the
                                  // category the box at the 款项来源 columns.
                                  {"收款单位全称", "收款单位帐号", "款项来源", "款项类别"},
                                  0.6,
                                  "Cash.FrmXHCash.defaults.tsv",
                                  8});
        // Every box says 毫米, the characters per line too; that box's spinner counts (个数).
        d.adjuster.boxToolTips[3] = u("单位为毫米");
        d.adjuster.spinnerToolTips[3] = u("单位为个数");
        d.printerListPlace = TwipsPlace{240, 360, 2655, 315};
        // The account comes from its list and the capitals from the amount.
        d.readOnlyBoxes = {u("Lbl_CheckTakerAccount"), u("Lbl_Money")};
        d.printerPicturePlace = TwipsPlace{240, 1080, 2820, 2040};
        return d;
    }();
    return d;
}

FrmXHCash::FrmXHCash(QWidget* parent) : UnitCashSlip(xhDesign(), parent) {}

namespace {
WindowRegistration registration("FrmXHCash",
                                [](QWidget* parent) -> QDialog* { return new FrmXHCash(parent); });
}
