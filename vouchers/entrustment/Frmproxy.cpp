#include "vouchers/entrustment/Frmproxy.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

const WindowRegistration registration("Frmproxy", [](QWidget* parent) { return new Frmproxy(parent); });

// The nine fields printed in their own size and wrapped after their characters per line:
// (preview box, column prefix, adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "委托人全称"},
    {"Txt_City", "汇出地点市", "委托人开户银行市"},
    {"Txt_county1", "汇出地点县", "委托人开户银行县"},
    {"Txt_RemitterBank", "汇出银行名称", "委托人开户行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CityIn", "汇入地点市", "收款人开户银行市"},
    {"Txt_county2", "汇入地点县", "收款人开户银行县"},
    {"Txt_CheckTakerBank", "汇入银行名称", "收款人开户行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

void describeForm(VoucherDesign& d) {
    // The letter as the bank prints it: frame, the two party blocks and the amount rows.
    d.form.lines = {{60, 60, 11835, 60},       {60, 6315, 11835, 6315},   {60, 60, 60, 6315},
                    {11835, 60, 11835, 6315},  {60, 1920, 11835, 1920},   {60, 2460, 11835, 2460},
                    {600, 2820, 6180, 2820},   {6840, 2820, 11835, 2820}, {600, 3140, 6180, 3140},
                    {6840, 3140, 11835, 3140}, {600, 3450, 6180, 3450},   {6840, 3450, 11835, 3450},
                    {60, 3780, 11835, 3780},   {60, 4360, 6180, 4360},    {6180, 4515, 11835, 4515},
                    {60, 4680, 6180, 4680},    {60, 4980, 6180, 4980},    {60, 5300, 11835, 5300},
                    {600, 2460, 600, 3780},    {6180, 2460, 6180, 5300},  {6840, 2460, 6840, 3780},
                    {8520, 3780, 8520, 4515}};
    d.form.captions = {{4200, 600, u("业 务 委 托 书"), 16},
                       {3480, 240, u("委托日期"), 9},
                       {5340, 240, u("年"), 9},
                       {6240, 240, u("月"), 9},
                       {7140, 240, u("日"), 9},
                       {9360, 240, u("号码"), 9},
                       {240, 2085, u("业务类型"), 9},
                       {2060, 2085, u("电汇"), 8},
                       {3240, 2085, u("信汇"), 8},
                       {4560, 2085, u("汇票申请书"), 8},
                       {6465, 2085, u("本票申请书"), 8},
                       {2060, 2280, u("其它"), 8},
                       {8400, 2160, u("汇款方式"), 9},
                       {9840, 2160, u("普通"), 9},
                       {10800, 2160, u("加急"), 9},
                       {240, 2700, u("委"), 9},
                       {240, 2990, u("托"), 9},
                       {240, 3280, u("人"), 9},
                       {720, 2540, u("全  称"), 9},
                       {720, 2880, u("账号或地址"), 9},
                       {720, 3190, u("开户行名称"), 9},
                       {720, 3500, u("开户银行"), 9},
                       {3560, 3480, u("省"), 9},
                       {4240, 3480, u("市"), 9},
                       {6240, 2980, u("收款人"), 9},
                       {6960, 2540, u("全  称"), 9},
                       {6960, 2880, u("账号或地址"), 9},
                       {6960, 3190, u("开户行名称"), 9},
                       {6960, 3500, u("开户银行"), 9},
                       {9040, 3480, u("省"), 9},
                       {9760, 3480, u("市"), 9},
                       {240, 3900, u("金额"), 9},
                       {900, 3900, u("人民币（大写）"), 9},
                       {8605, 3840, u("亿千百十万千百十元角分"), 9},
                       {240, 4400, u("支付密码"), 9},
                       {240, 4740, u("加急汇款签字"), 9},
                       {240, 5020, u("用途"), 9},
                       {240, 5380, u("附加信息及用途："), 9},
                       {6600, 4600, u("委托人签章"), 9}};
}

void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 0, 120, 3375, 375, ""},
        // The date's boxes as wide as the date in capitals needs at the window's size (the form gives
        // 615, 495, 495); what follows each in its row, its word too, stands as much further right.
        {K::TextBox, "Lbl_Year", "Pic_Check", 4560, 240, 735, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 5640, 240, 555, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 6540, 240, 555, 250, ""},
        {K::TextBox, "Txt_CheckCode", "Pic_Check", 9960, 240, 1815, 285, ""},
        {K::CheckBox, "Check1", "Pic_Check", 1820, 2085, 200, 195, ""},
        {K::CheckBox, "Check2", "Pic_Check", 3000, 2085, 200, 195, ""},
        {K::CheckBox, "Check3", "Pic_Check", 4320, 2085, 200, 195, ""},
        {K::CheckBox, "Check4", "Pic_Check", 6225, 2085, 200, 195, ""},
        {K::CheckBox, "Check5", "Pic_Check", 1820, 2280, 200, 195, ""},
        {K::CheckBox, "Chk_General", "Pic_Check", 9600, 2160, 200, 195, ""},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 10560, 2160, 200, 195, ""},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 2680, 2520, 3495, 255, ""},
        {K::TextArea, "Lbl_RemitterAccount", "Pic_Check", 2680, 2880, 3495, 255, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 2680, 3170, 3495, 255, ""},
        {K::TextBox, "Txt_Province", "Pic_Check", 2680, 3480, 855, 255, ""},
        {K::TextArea, "Txt_City", "Pic_Check", 3840, 3490, 375, 255, ""},
        {K::TextArea, "Txt_county1", "Pic_Check", 4440, 3480, 1695, 255, ""},
        {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 8160, 2520, 3255, 255, ""},
        {K::TextArea, "Lbl_PayeeAccount", "Pic_Check", 8160, 2850, 3255, 255, ""},
        {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 8160, 3170, 3255, 255, ""},
        {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 8160, 3480, 855, 255, ""},
        {K::TextArea, "Txt_CityIn", "Pic_Check", 9360, 3490, 375, 255, ""},
        {K::TextArea, "Txt_county2", "Pic_Check", 9960, 3480, 1455, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 2720, 3840, 5870, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 8605, 4080, 2880, 405, ""},
        {K::TextArea, "Txt_Psd", "Pic_Check", 2160, 4380, 3975, 255, ""},
        {K::TextArea, "Txt_Sign", "Pic_Check", 3000, 4720, 3135, 255, ""},
        {K::TextArea, "Lbl_Purpose", "Pic_Check", 2160, 5000, 3975, 255, ""},
        {K::TextArea, "Txt_AppendInfo", "Pic_Check", 1080, 5640, 4995, 285, ""},
        // The entry area: seven rows 360 twips apart, each label at the top of its row.
        {K::Frame, "Frame_Operateion", "", 120, 6480, 5655, 3375, ""},
        {K::Label, "Label2", "Frame_Operateion", 120, 240, 960, 255, "委托人全称"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2895, 315, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 600, 960, 255, "委托人帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2895, 315, ""},
        {K::Label, "Label1", "Frame_Operateion", 120, 960, 960, 255, "收款人全称"},
        {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2895, 315, ""},
        {K::Label, "Label3", "Frame_Operateion", 120, 1320, 960, 255, "收款人帐号"},
        {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2895, 315, ""},
        {K::Label, "Label9", "Frame_Operateion", 120, 1680, 960, 255, "金额"},
        {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 2895, 315, ""},
        {K::Label, "Label8", "Frame_Operateion", 120, 2040, 960, 255, "用途"},
        {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 2040, 2895, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 120, 2400, 960, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2400, 2895, 315, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4080, 1200, 1455, 855, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 180, 1215, 255, "打印日期"},
        {K::CheckBox, "ChK_Lower", "Frame2", 120, 480, 1215, 255, "日期小写"},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4200, 180, 1215, 975, ""},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 4080, 2160, 1455, 330, "恢复默认值"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 4080, 2880, 1455, 330, "退出"},
        {K::Button, "Cmd_Payee", "Frame_Operateion", 120, 2880, 1260, 330, "保存汇款人"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2880, 1260, 330, "保存收款人"},
        {K::Button, "Cmd_Purpose", "Frame_Operateion", 2760, 2880, 1215, 330, "保存用途"},
    };
    proxy::addControls(d, places);
}

void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 6600;
    a.width = 2415;
    a.height = 3255;
    a.boxToolTips[3] = u("单位为毫米"); // every box says 毫米, the characters per line too
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;
    proxy::describeLeadingAdjusterItems(a);
    const auto text = [](const proxy::TextField& f) { return proxy::textFieldItem(f, u("字体大小")); };
    a.items << text(kTextFields[0])
            << plainItem(u("委托人账号或地址"), u("Lbl_RemitterAccount"), u("汇款人帐号"))
            << text(kTextFields[3]) << plainItem(u("委托人开户银行省"), u("Txt_Province"), u("汇出地点省"))
            << text(kTextFields[1]) << text(kTextFields[2]) << text(kTextFields[4])
            << plainItem(u("收款人账号或地址"), u("Lbl_PayeeAccount"), u("收款人帐号"))
            << text(kTextFields[7]) << plainItem(u("收款人开户银行省"), u("Txt_ProvinceIn"), u("汇入地点省"))
            << text(kTextFields[5]) << text(kTextFields[6]) << text(kTextFields[8])
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("支付密码"), u("Txt_Psd"))
            << plainItem(u("加急汇款签字"), u("Txt_Sign"), u("加急签字"))
            << plainItem(u("用途"), u("Lbl_Purpose")) << plainItem(u("附加信息及用途"), u("Txt_AppendInfo"));
}

void describePrint(VoucherDesign& d) {
    proxy::describeLeadingPrintItems(d.print);
    QList<PrintItem>& items = d.print.items;
    const auto plain = [&](const char* box, const char* prefix) { items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](int field) { items << proxy::wrappedField(kTextFields[field]); };
    wrapped(0);
    plain("Lbl_RemitterAccount", "汇款人帐号");
    plain("Txt_Province", "汇出地点省");
    wrapped(1);
    wrapped(2);
    wrapped(3);
    wrapped(4);
    plain("Lbl_PayeeAccount", "收款人帐号");
    plain("Txt_ProvinceIn", "汇入地点省");
    wrapped(5);
    wrapped(6);
    wrapped(7);
    wrapped(8);
    items.last().weight = 700;
    items << proxy::figuresItem();
    plain("Txt_Psd", "支付密码");
    plain("Txt_Sign", "加急签字");
    plain("Lbl_Purpose", "用途");
    plain("Txt_AppendInfo", "附加信息及用途");
}

void describeRecords(VoucherDesign& d) {
    proxy::describeHistory(d);

    // Each side stores its party from the boxes on the form, the county box as the address.
    const PartySide& remitter = d.parties[0];
    const PartySide& payee = d.parties[1];
    d.saves = {partySave(u("Cmd_Payee"), u("汇款人全称"), remitter, u("Txt_county1")),
               partySave(u("Cmd_Taker"), u("收款人全称"), payee, u("Txt_county2")),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frmproxy");
    d.caption = u("中国工商银行业务委托书");
    d.clientWidth = 12180;
    d.clientHeight = 9975;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6375;
    describeForm(d);
    describeControls(d);
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8640;
    d.printerFrameTop = 6600;
    // Narrower than the form's 3630 twips, which run past the window's edge: the frame ends where the
    // picture above it ends.
    d.printerFrameWidth = 3375;
    d.printerFrameHeight = 3255;

    proxy::describeEntry(d);
    LayoutDesign& l = d.layout;
    l.keyRule = KeyRule::FixedBank;
    l.fixedKey = u("中国工商银行");
    proxy::addPreviewFonts(l, kTextFields);
    describeAdjuster(d);

    describePrint(d);
    describeRecords(d);
    return d;
}

} // namespace

const VoucherDesign& Frmproxy::proxyDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frmproxy::Frmproxy(QWidget* parent) : Frmproxy(proxyDesign(), parent) {}

Frmproxy::Frmproxy(const VoucherDesign& design, QWidget* parent) : VoucherForm(design, parent) {
    // The bank's name stands red and bold over the form's top left corner.
    styleBankCaption();
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                    u("Lbl_PayeeAccount"), u("Lbl_Purpose"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"),
                    u("Lbl_Money")},
                   {u("Txt_CheckCode")});
    load();
}

void Frmproxy::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}

QString Frmproxy::recordValue(const RecordColumn& column) const {
    if (column.column == u("类型"))
        return remittanceKind();
    return VoucherForm::recordValue(column);
}
