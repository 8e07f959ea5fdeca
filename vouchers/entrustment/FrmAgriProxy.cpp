/*
 * Builds the complete description of one bank's settlement application window as data and hands it
 * to the shared Frmproxy window, which does the work. One VoucherDesign passes through a chain of
 * steps: form drawing, controls, entry rules, layout, adjuster list, print items, history and
 * saves. The steps are tied together by text: a box name given in the control table is used again
 * by the adjuster and print steps, and a column prefix has to be spelt alike in both, which the
 * compiler can't check. The finished design is built once and shared by the windows opened from
 * it.
 */
#include "vouchers/entrustment/FrmAgriProxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

// Constructed during static initialisation, so the window is known by name without a call from
// elsewhere. The factory captures nothing and makes a new window per call; Qt's parent deletes it,
// and with a null parent the caller has to.
const WindowRegistration registration("FrmAgriProxy",
                                      [](QWidget* parent) { return new FrmAgriProxy(parent); });

// The seven fields printed in their own size and wrapped after their characters per line, in the order
// the preview takes their sizes: (preview box, column prefix, adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "委托人全称"},
    {"Txt_City", "汇出地点县", "委托人开户银行市"},
    {"Txt_RemitterBank", "汇出银行名称", "委托人开户行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CityIn", "汇入地点县", "收款人开户银行市"},
    {"Txt_CheckTakerBank", "汇入银行名称", "收款人开户行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

// Lines are start and end points (x1, y1, x2, y2) in twips, captions are left, top, text and size.
// The outer frame runs from 60 to 11835 across and 700 to 4380 down; with the preview 11895 wide
// that leaves 60 twips at either side.
void describeForm(VoucherDesign& d) {
    // The application as the bank prints it: the kind row, the two party blocks, the amount row, the
    // payment code and the purpose.
    d.form.lines = {{60, 700, 11835, 700},     {60, 4380, 11835, 4380},   {60, 700, 60, 4380},
                    {11835, 700, 11835, 4380}, {1800, 700, 1800, 1170},   {8280, 700, 8280, 1170},
                    {60, 1170, 11835, 1170},   {720, 1470, 6240, 1470},   {720, 1800, 6240, 1800},
                    {720, 2130, 6240, 2130},   {6960, 1470, 11835, 1470}, {6960, 1800, 11835, 1800},
                    {6960, 2130, 11835, 2130}, {60, 2460, 11835, 2460},   {720, 1170, 720, 2460},
                    {2580, 1170, 2580, 3040},  {6240, 1170, 6240, 4380},  {6960, 1170, 6960, 2460},
                    {8100, 1170, 8100, 2460},  {8560, 2460, 8560, 3040},  {60, 3040, 11835, 3040},
                    {6240, 3360, 11835, 3360}, {7560, 3040, 7560, 3360}};
    // The words are placed by the boxes laid over them in describeControls, so the two have to
    // move together. Lbl_Year spans 1920 to 1920 + 750 = 2670 and its 年 stands at 2700; Lbl_Month
    // ends at 3555 and its 月 stands at 3600. The digit heading shares its left edge, 8610, with
    // PostInput_Money.
    d.form.captions = {{6000, 60, u("结 算 业 务 申 请 书"), 16},
                       {1000, 390, u("申请日期"), 9},
                       {2700, 390, u("年"), 9},
                       {3600, 390, u("月"), 9},
                       {4500, 390, u("日"), 9},
                       {9360, 260, u("号码"), 9},
                       {240, 850, u("业务类型"), 9},
                       {8400, 860, u("汇款方式"), 9},
                       {150, 1720, u("委托人"), 9},
                       {840, 1230, u("全  称"), 9},
                       {840, 1530, u("账号或地址"), 9},
                       {840, 1860, u("开户行名称"), 9},
                       {840, 2190, u("开户银行"), 9},
                       {3540, 2190, u("省"), 9},
                       {3900, 2190, u("市/县"), 9},
                       {6330, 1720, u("收款人"), 9},
                       {7040, 1230, u("全  称"), 9},
                       {7040, 1530, u("账号或地址"), 9},
                       {7040, 1860, u("开户行名称"), 9},
                       {7040, 2190, u("开户银行"), 9},
                       {9060, 2190, u("省"), 9},
                       {9480, 2190, u("市/县"), 9},
                       {180, 2640, u("金额"), 9},
                       {840, 2640, u("人民币（大写）"), 9},
                       {8610, 2490, u("亿千百十万千百十元角分"), 9},
                       {6360, 3090, u("支付密码"), 9},
                       {6360, 3480, u("附加信息及用途："), 9},
                       {600, 3900, u("申请人签章"), 9}};
}

// Each row gives kind, name, parent, left, top, width, height and caption, the place being counted
// from the parent's corner. An empty parent means the window itself. Chk_Date thus stands at 120 +
// 4080 + 120 = 4320 across and 6600 + 1320 + 360 = 8280 down in the window.
void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 2160, 0, 3735, 375, "工商银行"},
        // The month and day as wide as the date in capitals needs at the window's size (the form gives
        // 495); what follows each in its row, the words and the number's box too, stands as much further
        // right.
        {K::TextBox, "Txt_CheckCode", "Pic_Check", 9840, 240, 1815, 285, ""},
        {K::TextBox, "Lbl_Year", "Pic_Check", 1920, 360, 750, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 3000, 360, 555, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 3900, 360, 555, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 1920, 765, 915, 195, "电汇"},
        {K::CheckBox, "Check2", "Pic_Check", 3600, 765, 915, 195, "信汇"},
        {K::CheckBox, "Check3", "Pic_Check", 5040, 765, 1275, 195, "汇票申请书"},
        {K::CheckBox, "Check4", "Pic_Check", 6720, 765, 1275, 195, "本票申请书"},
        {K::CheckBox, "Check5", "Pic_Check", 1920, 960, 915, 195, "其它"},
        {K::CheckBox, "Chk_General", "Pic_Check", 9600, 840, 795, 195, "普通"},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 10560, 840, 675, 195, "加急"},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 2640, 1200, 3495, 255, ""},
        {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 2640, 1500, 3495, 285, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 2640, 1830, 3495, 255, ""},
        {K::TextBox, "Txt_Province", "Pic_Check", 2640, 2160, 855, 255, ""},
        {K::TextArea, "Txt_City", "Pic_Check", 4440, 2160, 1695, 255, ""},
        {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 8160, 1200, 3255, 255, ""},
        {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 8160, 1500, 3255, 285, ""},
        {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 8160, 1830, 3255, 255, ""},
        {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 8160, 2160, 855, 255, ""},
        {K::TextArea, "Txt_CityIn", "Pic_Check", 10080, 2160, 1335, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 2640, 2490, 5870, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 8610, 2720, 2880, 315, ""},
        {K::TextArea, "Txt_Psd", "Pic_Check", 7680, 3060, 3735, 255, ""},
        {K::TextBox, "Lbl_Purpose", "Pic_Check", 6360, 3840, 4815, 285, ""},
        // The entry area.
        {K::Frame, "Frame_Operateion", "", 120, 6600, 6015, 3495, ""},
        {K::Label, "Label2", "Frame_Operateion", 120, 270, 960, 255, "委托人全称"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2775, 315, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 630, 960, 255, "委托人帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2775, 315, ""},
        {K::Label, "Label1", "Frame_Operateion", 120, 990, 960, 255, "收款人全称"},
        {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2775, 315, ""},
        {K::Label, "Label3", "Frame_Operateion", 120, 1350, 960, 255, "收款人帐号"},
        {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2775, 315, ""},
        {K::Label, "Label8", "Frame_Operateion", 120, 1710, 960, 255, "用途"},
        {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 1680, 2775, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 120, 2100, 960, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2040, 2175, 375, ""},
        {K::Label, "Label9", "Frame_Operateion", 120, 2550, 960, 255, "金额"},
        // Widened: the largest amount shows whole.
        {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 2520, 1440, 315, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4080, 1320, 1815, 1335, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1335, 255, "打印日期"},
        {K::CheckBox, "ChK_Lower", "Frame2", 120, 840, 1215, 255, "日期小写"},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4800, 360, 1095, 855, ""},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2880, 1215, 375, "恢复默认值"},
        {K::Button, "Cmd_Payee", "Frame_Operateion", 1320, 2880, 1215, 375, "保存汇款人"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 2520, 2880, 1215, 375, "保存收款人"},
        {K::Button, "Cmd_Purpose", "Frame_Operateion", 3720, 2880, 1095, 375, "保存用途"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 4800, 2880, 1095, 375, "退出"},
    };
    // Has to run before the loop below, which walks the controls added here. The loop's parent
    // test leaves out the two ticks in Frame2, which have room for the normal font; on the form
    // Check1 ends at 765 + 195 = 960, exactly where Check5 begins.
    proxy::addControls(d, places);
    // The kind rows stand 195 twips apart: their ticks take a small font.
    for (ControlDef& s : d.controls)
        if (s.kind == ControlKind::CheckBox && s.parent == u("Pic_Check"))
            s.fontSize = 8;
}

// The shared leading entries go in first and this form's fields are appended after them. The list
// follows the paper, party by party, so it takes the table's fields as 0, 2, 1, 3, 5, 4, 6;
// reordering kTextFields means renumbering here and in describePrint.
void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    a.left = 6240;
    a.top = 6720;
    a.width = 2415;
    a.height = 3375;
    proxy::describeLeadingAdjusterItems(a);
    a.boxToolTips[3] = u("单位为毫米"); // the characters-per-line box too
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小:")); };
    // Where a third argument is given, it is the column prefix behind the shown text, and it has
    // to equal the prefix describePrint uses for the same box. The prefixes write 帐号 while the
    // form's captions write 账号, so the two spellings can't be unified by a plain replace.
    a.items << text(0) << plainItem(u("委托人帐号或地址"), u("Lbl_RemitterAccount"), u("汇款人帐号"))
            << text(2) << plainItem(u("委托人开户银行省"), u("Txt_Province"), u("汇出地点省")) << text(1)
            << text(3) << plainItem(u("收款人帐号或地址"), u("Lbl_PayeeAccount"), u("收款人帐号")) << text(5)
            << plainItem(u("收款人开户银行省"), u("Txt_ProvinceIn"), u("汇入地点省")) << text(4) << text(6)
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("支付密码"), u("Txt_Psd")) << plainItem(u("附加信息及用途"), u("Lbl_Purpose"));
}

// Appends this form's items after the shared leading ones. A plain item needs a box and a prefix,
// while a wrapped one takes its box and columns from kTextFields by index.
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
    plain("Lbl_PayeeAccount", "收款人帐号");
    plain("Txt_ProvinceIn", "汇入地点省");
    wrapped(4);
    wrapped(5);
    wrapped(6);
    // Makes the amount in capitals bold. It acts on whichever item was appended last, so it has to
    // follow wrapped(6) directly; an item put between them would become the bold one instead.
    items.last().weight = 700;
    items << proxy::figuresItem();
    plain("Txt_Psd", "支付密码");
    plain("Lbl_Purpose", "附加信息及用途");
    // On the upside-down feed the whole-voucher offset moves every item the other way.
    d.print.subtractOverallWhenRotated = true;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmAgriProxy");
    d.caption = u("结算业务申请书");
    d.clientWidth = 12120;
    d.clientHeight = 10155;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6495;
    describeForm(d);
    describeControls(d);
    // The three areas under the preview line up in twips: the entry frame ends at 120 + 6015 =
    // 6135, the adjuster runs from 6240 to 8655, and this frame from 8760 to 12015, the preview's
    // right edge. All three end at 10095, so a change of size in one needs the others checked.
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 6720;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3375;
    d.printerPicturePlace = TwipsPlace{240, 1200, 2820, 2040};

    // The shared entry rules come first, so that the key rule and defaults resource set next stand
    // over anything this step may have put there.
    proxy::describeEntry(d);
    d.layout.keyRule = KeyRule::CurrentBank;
    d.layout.defaultsResource = u(":/defaults/Proxy.FrmAgriProxy.defaults.tsv");
    proxy::addPreviewFonts(d.layout, kTextFields);
    describeAdjuster(d);

    describePrint(d);
    proxy::describeHistory(d);
    proxy::describeSaves(d);
    return d;
}

} // namespace

// The design is made on the first call and kept until the program ends, so the reference may be
// held by a window for its whole life. C++ guards the first construction against concurrent calls.
// It is const because windows share it.
const VoucherDesign& FrmAgriProxy::agriDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

// The design is fetched through a static method because the base needs it before any part of this
// object exists.
FrmAgriProxy::FrmAgriProxy(QWidget* parent) : Frmproxy(agriDesign(), parent) {}
