#include "vouchers/entrustment/FrmXiAnProxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmXiAnProxy",
                                      [](QWidget* parent) { return new FrmXiAnProxy(parent); });

// The Xi'an city bank's letter: where its paper has each box over the form.
using K = ControlKind;
const proxy::Place kPlaces[] = {
    // Over the form.
    {K::Label, "Lbl_bank", "Pic_Check", 600, 240, 4335, 375, "工商银行"},
    // The month and day as wide as the date in capitals needs at the window's size (the form gives
    // 495); what follows each in its row, its word too, stands as much further right.
    {K::TextBox, "Lbl_Year", "Pic_Check", 6120, 600, 735, 255, ""},
    {K::TextBox, "Lbl_Month", "Pic_Check", 7200, 600, 555, 255, ""},
    {K::TextBox, "Lbl_Day", "Pic_Check", 8100, 600, 555, 255, ""},
    {K::TextBox, "Txt_CheckCode", "Pic_Check", 9360, 600, 2175, 285, ""},
    {K::CheckBox, "Check1", "Pic_Check", 2640, 1140, 200, 195, ""},
    {K::CheckBox, "Check4", "Pic_Check", 3840, 1140, 200, 195, ""},
    {K::CheckBox, "Check3", "Pic_Check", 5520, 1140, 200, 195, ""},
    {K::CheckBox, "Check7", "Pic_Check", 6720, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_General", "Pic_Check", 9600, 1140, 200, 195, ""},
    {K::CheckBox, "Chk_Urgency", "Pic_Check", 10680, 1140, 200, 195, ""},
    {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 1920, 1480, 3855, 255, ""},
    {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 1920, 1850, 3855, 285, ""},
    {K::TextArea, "Txt_RemitterBank", "Pic_Check", 1920, 2240, 3855, 255, ""},
    {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 7560, 1480, 3975, 255, ""},
    {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 7560, 1850, 3975, 285, ""},
    {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 7560, 2240, 615, 255, ""},
    {K::TextArea, "Txt_CityIn", "Pic_Check", 8520, 2240, 615, 255, ""},
    {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 9360, 2240, 2175, 255, ""},
    {K::TextArea, "Lbl_Money", "Pic_Check", 1920, 2640, 5970, 375, ""},
    // Six pixels less high than given, so the cells end above the payment code's box under them.
    {K::PostInput, "PostInput_Money", "Pic_Check", 7920, 2770, 3735, 315, ""},
    {K::TextArea, "Txt_Psd", "Pic_Check", 7560, 3120, 3975, 255, ""},
    {K::TextBox, "Lbl_Purpose", "Pic_Check", 2160, 3120, 3615, 285, ""},
};

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d =
        SettlementProxy::design({"FrmXiAnProxy", "编辑打印结算业务委托书", "结 算 业 务 委 托 书", 9705,
                                 kPlaces, "委托人", "用途", 1080, 120, 3135});
    // Unlike the family's other forms, the number is typed into a box without a frame.
    for (ControlDef& c : d.controls)
        if (c.name == u("Txt_CheckCode"))
            c.framed = false;
    d.printerListPlace = TwipsPlace{120, 360, 2895, 315};
    d.printerPicturePlace = TwipsPlace{120, 1080, 2820, 2040};
    return d;
}

} // namespace

const VoucherDesign& FrmXiAnProxy::xiAnDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmXiAnProxy::FrmXiAnProxy(QWidget* parent) : SettlementProxy(xiAnDesign(), parent) {}
