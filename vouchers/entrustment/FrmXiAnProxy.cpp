#include "vouchers/entrustment/FrmXiAnProxy.h"

#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmXiAnProxy",
                                      [](QWidget* parent) { return new FrmXiAnProxy(parent); });

// The Xi'an city bank's letter: where its paper has each box.
using K = ControlKind;
const proxy::Place kPlaces[] = {
    // Over the form.
    {K::Label, "Lbl_bank", "Pic_Check", 600, 240, 4335, 375, "工商银行"},
    {K::TextBox, "Lbl_Year", "Pic_Check", 6120, 600, 735, 255, ""},
    {K::TextBox, "Lbl_Month", "Pic_Check", 7200, 600, 495, 255, ""},
    {K::TextBox, "Lbl_Day", "Pic_Check", 8040, 600, 495, 255, ""},
    {K::TextBox, "Txt_CheckCode", "Pic_Check", 9240, 600, 2175, 285, ""},
    {K::CheckBox, "Check1", "Pic_Check", 2640, 1140, 200, 195, ""},
    {K::CheckBox, "Check4", "Pic_Check", 3840, 1140, 200, 195, ""},
    {K::CheckBox, "Check3", "Pic_Check", 5520, 1140, 200, 195, ""},
    {K::CheckBox, "Check7", "Pic_Check", 6720, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_General", "Pic_Check", 9600, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_Urgency", "Pic_Check", 10680, 1140, 200, 195, ""},
    {K::TextBox, "Txt_RemitterFullName", "Pic_Check", 1920, 1480, 3855, 255, ""},
    {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 1920, 1850, 3855, 285, ""},
    {K::TextBox, "Txt_RemitterBank", "Pic_Check", 1920, 2240, 3855, 255, ""},
    {K::TextBox, "Txt_PayeeFullName", "Pic_Check", 7560, 1480, 3975, 255, ""},
    {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 7560, 1850, 3975, 285, ""},
    {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 7560, 2240, 615, 255, ""},
    {K::TextBox, "Txt_CityIn", "Pic_Check", 8520, 2240, 615, 255, ""},
    {K::TextBox, "Txt_CheckTakerBank", "Pic_Check", 9360, 2240, 2175, 255, ""},
    {K::TextArea, "Lbl_Money", "Pic_Check", 1920, 2640, 5970, 375, ""},
    {K::PostInput, "PostInput_Money", "Pic_Check", 7920, 2770, 3735, 405, ""},
    {K::TextBox, "Txt_Psd", "Pic_Check", 7560, 3120, 3975, 255, ""},
    {K::TextBox, "Lbl_Purpose", "Pic_Check", 2160, 3120, 3615, 285, ""},
    // The entry area.
    {K::Frame, "Frame_Operateion", "", 120, 6240, 5775, 3375, ""},
    {K::Label, "Label2", "Frame_Operateion", 120, 270, 960, 255, "委托人全称"},
    {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2655, 315, ""},
    {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 630, 960, 255, "委托人帐号"},
    {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2655, 315, ""},
    {K::Label, "Label1", "Frame_Operateion", 120, 990, 960, 255, "收款人全称"},
    {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2655, 315, ""},
    {K::Label, "Label3", "Frame_Operateion", 120, 1350, 960, 255, "收款人帐号"},
    {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2655, 315, ""},
    {K::Label, "Label9", "Frame_Operateion", 120, 1710, 960, 255, "金额"},
    {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 1215, 285, ""},
    {K::Label, "Label8", "Frame_Operateion", 120, 2070, 960, 255, "用途"},
    {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 2040, 2175, 315, ""},
    {K::Label, "Label4", "Frame_Operateion", 120, 2460, 960, 255, "日期"},
    {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2400, 2175, 375, ""},
    {K::ImageButton, "Img_Print", "Frame_Operateion", 4320, 480, 1095, 855, "打印"},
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

const VoucherDesign& FrmXiAnProxy::xiAnDesign() {
    static const VoucherDesign d =
        design({"FrmXiAnProxy", "编辑打印结算业务委托书", "结 算 业 务 委 托 书", 9705, kPlaces});
    return d;
}

FrmXiAnProxy::FrmXiAnProxy(QWidget* parent) : SettlementProxy(xiAnDesign(), parent) {}
