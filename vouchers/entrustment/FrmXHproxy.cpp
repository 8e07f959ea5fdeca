#include "vouchers/entrustment/FrmXHproxy.h"

#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmXHproxy", [](QWidget* parent) { return new FrmXHproxy(parent); });

// The Xinghua rural bank's application: where its paper has each box over the form.
using K = ControlKind;
const proxy::Place kPlaces[] = {
    // Over the form.
    {K::Label, "Lbl_bank", "Pic_Check", 1080, 240, 3855, 375, "工商银行"},
    // The month and day as wide as the date in capitals needs at the window's size (the form gives
    // 495); what follows each in its row, its word too, stands as much further right.
    {K::TextBox, "Lbl_Year", "Pic_Check", 6120, 600, 735, 255, ""},
    {K::TextBox, "Lbl_Month", "Pic_Check", 7200, 600, 555, 255, ""},
    {K::TextBox, "Lbl_Day", "Pic_Check", 8100, 600, 555, 255, ""},
    {K::TextBox, "Txt_CheckCode", "Pic_Check", 9360, 600, 2175, 285, ""},
    {K::CheckBox, "Check1", "Pic_Check", 2520, 1140, 200, 195, ""},
    {K::CheckBox, "Check4", "Pic_Check", 3600, 1140, 200, 195, ""},
    {K::CheckBox, "Check3", "Pic_Check", 5400, 1140, 200, 195, ""},
    {K::CheckBox, "Check7", "Pic_Check", 6600, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_General", "Pic_Check", 9360, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_Urgency", "Pic_Check", 10560, 1140, 200, 195, ""},
    {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 1920, 1480, 3855, 255, ""},
    {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 1920, 1820, 3855, 285, ""},
    {K::TextArea, "Txt_RemitterBank", "Pic_Check", 1920, 2240, 3855, 255, ""},
    {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 7560, 1480, 3975, 255, ""},
    {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 7560, 1820, 3975, 285, ""},
    {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 7560, 2240, 615, 255, ""},
    {K::TextArea, "Txt_CityIn", "Pic_Check", 8520, 2240, 615, 255, ""},
    {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 9360, 2240, 2175, 255, ""},
    {K::TextArea, "Lbl_Money", "Pic_Check", 2040, 2640, 5850, 375, ""},
    // Six pixels less high than given, so the cells end above the payment code's box under them.
    {K::PostInput, "PostInput_Money", "Pic_Check", 7920, 2770, 3735, 315, ""},
    {K::TextArea, "Txt_Psd", "Pic_Check", 7560, 3120, 3975, 255, ""},
    {K::TextBox, "Lbl_Purpose", "Pic_Check", 6120, 4080, 4575, 285, ""},
};

} // namespace

const VoucherDesign& FrmXHproxy::xhDesign() {
    static const VoucherDesign d = design({"FrmXHproxy", "编辑打印结算业务申请书", "结 算 业 务 申 请 书",
                                           9675, kPlaces, "汇款人", "附加信息及用途", 1440, 5940, 3600});
    return d;
}

FrmXHproxy::FrmXHproxy(QWidget* parent) : SettlementProxy(xhDesign(), parent) {}
