#include "vouchers/entrustment/FrmAgriPorxy_fo.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/FrmAgriProxy.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmAgriPorxy_fo",
                                      [](QWidget* parent) { return new FrmAgriPorxy_fo(parent); });

// The five fields edited with their size and characters per line: (preview box, column prefix,
// adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "申请人全称"},
    {"Txt_RemitterBank", "汇出银行名称", "申请人开户行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CheckTakerBank", "汇入银行名称", "收款人开户行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

void describeForm(VoucherDesign& d) {
    // The application as the bank prints it: the kind row, the two party blocks, the amount row, the
    // payment password and the purpose beside the applicant's seal.
    d.form.lines = {{60, 1150, 11835, 1150},    {60, 4400, 11835, 4400},   {60, 1150, 60, 4400},
                    {11835, 1150, 11835, 4400}, {720, 1450, 6240, 1450},   {720, 1760, 6240, 1760},
                    {6960, 1450, 11835, 1450},  {6960, 1760, 11835, 1760}, {60, 2090, 11835, 2090},
                    {720, 1150, 720, 2090},     {2580, 1150, 2580, 2090},  {6240, 1150, 6240, 4400},
                    {6960, 1150, 6960, 2090},   {8020, 1150, 8020, 2090},  {8560, 2090, 8560, 2715},
                    {60, 2715, 11835, 2715},    {7560, 2715, 7560, 3000},  {6240, 3000, 11835, 3000}};
    d.form.captions = formCaptions({{6000, 0, "结 算 业 务 申 请 书", 16},
                                    {1000, 390, "申请日期", 9},
                                    {2700, 390, "年", 9},
                                    {3600, 390, "月", 9},
                                    {4500, 390, "日", 9},
                                    {240, 780, "业务类型", 9},
                                    {8400, 840, "汇款方式", 9},
                                    {150, 1560, "申请人", 9},
                                    {840, 1200, "全  称", 9},
                                    {840, 1480, "账号或地址", 9},
                                    {840, 1810, "开户行名称", 9},
                                    {6330, 1560, "收款人", 9},
                                    {7040, 1200, "全  称", 9},
                                    {7040, 1480, "账号或地址", 9},
                                    {7040, 1810, "开户行名称", 9},
                                    {180, 2300, "金额", 9},
                                    {840, 2300, "人民币（大写）", 9},
                                    {8610, 2130, "亿千百十万千百十元角分", 9},
                                    {6360, 2760, "支付密码", 9},
                                    {6360, 3060, "附加信息及用途：", 9},
                                    {600, 3900, "申请人签章", 9}});
}

void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 2160, 0, 3735, 375, "工商银行"},
        // The month and day as wide as the date in capitals needs at the window's size (the form gives
        // 495); what follows each in its row, the words and the number's box too, stands as much further
        // right.
        {K::Label, "Label5", "Pic_Check", 9240, 240, 600, 255, "号码"},
        {K::TextBox, "Txt_CheckCode", "Pic_Check", 9840, 240, 1815, 285, ""},
        {K::TextBox, "Lbl_Year", "Pic_Check", 1920, 360, 735, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 3000, 360, 555, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 3900, 360, 555, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 2040, 720, 795, 195, "电汇"},
        {K::CheckBox, "Check2", "Pic_Check", 3480, 720, 795, 195, "信汇"},
        {K::CheckBox, "Check3", "Pic_Check", 5160, 720, 1275, 195, "汇票申请书"},
        {K::CheckBox, "Check4", "Pic_Check", 6840, 720, 1275, 195, "本票申请书"},
        {K::CheckBox, "Check5", "Pic_Check", 2040, 950, 915, 195, "其它"},
        {K::CheckBox, "Chk_General", "Pic_Check", 9600, 840, 795, 195, "普通"},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 10560, 840, 675, 195, "加急"},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 2640, 1180, 3550, 255, ""},
        {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 2640, 1460, 3550, 275, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 2640, 1800, 3550, 255, ""},
        {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 8080, 1180, 3350, 255, ""},
        {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 8080, 1460, 3350, 285, ""},
        {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 8080, 1800, 3350, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 2640, 2120, 5870, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 8610, 2360, 2880, 315, ""},
        {K::TextArea, "Txt_Psd", "Pic_Check", 7680, 2700, 3735, 255, ""},
        {K::TextBox, "Lbl_Purpose", "Pic_Check", 6480, 3480, 4815, 285, ""},
        // The entry area.
        {K::Frame, "Frame_Operateion", "", 120, 6360, 6135, 3375, ""},
        {K::Label, "Label2", "Frame_Operateion", 120, 240, 960, 255, "申请人全称"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2895, 315, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 600, 960, 255, "申请人帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2895, 315, ""},
        {K::Label, "Label1", "Frame_Operateion", 120, 960, 960, 255, "收款人全称"},
        {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2895, 315, ""},
        {K::Label, "Label3", "Frame_Operateion", 120, 1320, 960, 255, "收款人帐号"},
        {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2895, 315, ""},
        {K::Label, "Label8", "Frame_Operateion", 120, 1680, 1440, 255, "附加信息及用途"},
        {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1560, 1680, 2415, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 120, 2040, 960, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2040, 2895, 375, ""},
        {K::Label, "Label9", "Frame_Operateion", 120, 2520, 960, 255, "金额"},
        // Widened: the largest amount shows whole.
        {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 2520, 1440, 315, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4200, 1680, 1695, 1095, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1455, 255, "打印日期"},
        {K::CheckBox, "ChK_Lower", "Frame2", 120, 720, 1335, 255, "日期小写"},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4800, 720, 1095, 855, ""},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 240, 2880, 1215, 375, "恢复默认值"},
        {K::Button, "Cmd_Payee", "Frame_Operateion", 1440, 2880, 1215, 375, "保存申请人"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 2640, 2880, 1215, 375, "保存收款人"},
        {K::Button, "Cmd_Purpose", "Frame_Operateion", 3840, 2880, 1095, 375, "保存用途"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 4920, 2880, 975, 375, "退出"},
    };
    proxy::addControls(d, places);
    // The kind rows stand 230 twips apart: their ticks take a small font. The ticks stand on the
    // highlighted-text colour, 电汇's on white; the purpose is on the typed boxes' colour, though the
    // entry fills it.
    for (ControlDef& s : d.controls)
        if (s.kind == ControlKind::CheckBox && s.parent == u("Pic_Check")) {
            s.fontSize = 8;
            s.ground = s.name == u("Check1") ? ControlDef::Ground::White : ControlDef::Ground::HighlightText;
        } else if (s.name == u("Lbl_Purpose"))
            s.ground = ControlDef::Ground::InactiveCaption;
}

void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    a.left = 6360;
    a.top = 6360;
    a.width = 2415;
    a.height = 3375;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    proxy::describeLeadingAdjusterItems(a, proxy::DateEntries::BeforeTicks);
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小:")); };
    a.items << text(0) << plainItem(u("申请人帐号或地址"), u("Lbl_RemitterAccount"), u("汇款人帐号"))
            << text(1) << text(2) << plainItem(u("收款人帐号或地址"), u("Lbl_PayeeAccount"), u("收款人帐号"))
            << text(3) << text(4) << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("支付密码"), u("Txt_Psd")) << plainItem(u("附加信息及用途"), u("Lbl_Purpose"));
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    // The agricultural bank's settlement application (the same items, print order, amount, date and
    // record) less its places, on this form's own controls and its own proxy_fo rows.
    VoucherDesign d = FrmAgriProxy::agriDesign();
    d.name = u("FrmAgriPorxy_fo");
    d.caption = u("结算业务申请书(佛山)");
    d.clientWidth = 12195;
    d.clientHeight = 9810;
    d.previewHeight = 6135;
    d.form = {};
    describeForm(d);
    d.controls.clear();
    describeControls(d);
    d.printerFrameLeft = 8880;
    d.printerFrameTop = 6360;
    d.printerFrameWidth = 3135;
    d.printerFrameHeight = 3375;
    d.printerListPlace = TwipsPlace{240, 360, 2655, 315};
    d.printerPicturePlace = TwipsPlace{120, 1200, 2820, 2040};

    const QStringList places{u("Txt_Province"), u("Txt_City"), u("Txt_ProvinceIn"), u("Txt_CityIn")};
    LayoutDesign& l = d.layout;
    l.table = u("proxy_fo");
    l.defaultsResource.clear();
    l.previewFonts.removeIf([&](const auto& f) { return places.contains(f.first); });
    describeAdjuster(d);
    d.print.items.removeIf([&](const PrintItem& i) { return places.contains(i.source); });

    // No places on the form: neither side has a province or a city, and both place columns of the
    // record stay unwritten.
    for (PartySide& p : d.parties)
        p.provinceBox = p.cityBox = QString();
    proxy::describeHistory(d);
    proxy::describeSaves(d);
    // The capitals are the amount's, and the date boxes show the picker's date; the parties' and the
    // purpose's boxes take typing.
    d.readOnlyBoxes = {u("Lbl_Money"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day")};
    return d;
}

} // namespace

const VoucherDesign& FrmAgriPorxy_fo::foDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmAgriPorxy_fo::FrmAgriPorxy_fo(QWidget* parent) : Frmproxy(foDesign(), parent) {}
