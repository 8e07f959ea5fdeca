/*
 * Builds the window for the 业务委托书 that carries its receipt beside it, with its layout in the table
 * gsProxy. makeDesign puts the design together once from the form drawing, the controls, the
 * shared entry rules of ProxyParts and this form's changes to them; every window then reads that
 * one constant design. One table of text fields feeds the preview fonts, the adjuster and the
 * print, which pick its rows by index, so reordering it changes all three. The constructor passes
 * the design to VoucherForm, styles the boxes and loads last.
 */
#include "vouchers/entrustment/frmgsproxy.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

// Built during static initialization, this ties the name to a function that makes the window. The
// new window belongs to its Qt parent, or to the caller when the parent is null.
const WindowRegistration registration("frmgsproxy", [](QWidget* parent) { return new frmgsproxy(parent); });

// The thirteen fields printed in their own size and wrapped after their characters per line, in the
// order the preview takes their sizes: (preview box, column prefix, adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "委托人全称", "委托人全称"},
    {"Lbl_RemitterAccount", "委托人帐号或地址", "委托人帐号或地址"},
    {"Txt_RemitterBank", "委托人开户行名称", "委托人开户行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Lbl_PayeeAccount", "收款人帐号或地址", "收款人帐号或地址"},
    {"Txt_CheckTakerBank", "收款人开户行名称", "收款人开户行名称"},
    {"Txt_CityIn", "开户银行_市", "开户银行_市"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
    {"Text1", "回执_委托人全称", "回执_委托人全称"},
    {"Text2", "回执_委托人帐号", "回执_委托人帐号"},
    {"Text3", "回执_收款人全称", "回执_收款人全称"},
    {"Text4", "回执_收款人帐号", "回执_收款人帐号"},
    {"Txt_remark", "备注", "备注"},
};

// The five voucher kinds: (tick box, column prefix); two of them are listed in the adjuster under the
// caption of their tick rather than their prefix.
constexpr proxy::Tick kKinds[] = {
    {"Check1", "现金汇款"},   {"Check2", "结帐汇款", "转帐汇款"}, {"Check3", "汇票申请书"},
    {"Check4", "本票申请书"}, {"Check7", "其他", "其它"},
};
// The remittance's speed.
constexpr proxy::Tick kSpeeds[] = {{"Chk_General", "普通"}, {"Chk_Urgency", "紧急"}};

// Lines are given as start and end points in twips, on the same origin as the boxes placed on
// Pic_Check, so a line and the boxes beside it must move together. The remitter's name, for
// example, sits at 1260 with height 255 and ends at 1515, between the lines at 1200 and 1560. The
// receipt's rows are 600 apart from 880 down, each with its caption 60 and its box 300 below the
// line: 940 and 1180 in the first.
void describeForm(VoucherDesign& d) {
    // The letter on the left, the receipt column on the right.
    d.form.lines = {{60, 60, 11835, 60},       {60, 6990, 11835, 6990},   {60, 60, 60, 6990},
                    {11835, 60, 11835, 6990},  {9060, 60, 9060, 6990},    {60, 880, 9060, 880},
                    {60, 1200, 9060, 1200},    {60, 2400, 9060, 2400},    {60, 2745, 9060, 2745},
                    {60, 3360, 9060, 3360},    {60, 3720, 9060, 3720},    {4560, 1200, 4560, 3360},
                    {640, 1560, 4560, 1560},   {5160, 1560, 9060, 1560},  {640, 1920, 4560, 1920},
                    {5160, 1920, 9060, 1920},  {640, 1200, 640, 2400},    {5160, 1200, 5160, 2400},
                    {5940, 2745, 5940, 3360},  {4560, 3360, 4560, 3720},  {9060, 880, 11835, 880},
                    {9060, 1480, 11835, 1480}, {9060, 2080, 11835, 2080}, {9060, 2680, 11835, 2680},
                    {9060, 3280, 11835, 3280}, {9060, 3880, 11835, 3880}, {9060, 4480, 11835, 4480}};
    // Each entry is left, top, text and font size. The date words stand 45 twips right of their
    // boxes: the year box ends at 3600 + 615 = 4215 and 年 starts at 4260, so a wider box would run
    // under its word.
    d.form.captions = {{3300, 150, u("业 务 委 托 书"), 16},
                       {2700, 580, u("委托日期"), 9},
                       {4260, 580, u("年"), 9},
                       {5040, 580, u("月"), 9},
                       {5820, 580, u("日"), 9},
                       {9400, 300, u("业务委托书回执"), 11},
                       {180, 960, u("业务类型"), 9},
                       // Each party's word stands down its narrow column, a letter to a row, clear of the
                       // column's lines.
                       {260, 1290, u("委"), 9},
                       {260, 1650, u("托"), 9},
                       {260, 2010, u("人"), 9},
                       {700, 1290, u("全  称"), 9},
                       {700, 1650, u("帐号或地址"), 9},
                       {700, 2010, u("开户行名称"), 9},
                       {4770, 1290, u("收"), 9},
                       {4770, 1650, u("款"), 9},
                       {4770, 2010, u("人"), 9},
                       {5205, 1290, u("全  称"), 9},
                       {5205, 1650, u("帐号或地址"), 9},
                       {5205, 2010, u("开户行名称"), 9},
                       {180, 2490, u("汇款方式"), 9},
                       {4620, 2490, u("开户银行"), 9},
                       {180, 2940, u("币种及金额(大写)"), 9},
                       {6000, 2775, u("亿千百十万千百十元角分"), 9},
                       {180, 3450, u("用途"), 9},
                       {4620, 3450, u("支付密码"), 9},
                       {180, 3800, u("备注"), 9},
                       {9120, 940, u("委托人全称"), 9},
                       {9120, 1540, u("委托人帐号"), 9},
                       {9120, 2140, u("收款人全称"), 9},
                       {9120, 2740, u("收款人帐号"), 9},
                       {9120, 3340, u("金额"), 9},
                       {9120, 3940, u("日期"), 9}};
}

// This form lists its own entry area instead of calling addEntryArea, so the labels carry their
// final captions here and there is no ChK_Lower tick. The control names still have to match those
// used by the shared builders, such as DTPicker1, Chk_Date and Cmb_Purpose, because the design
// refers to controls by name.
void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 0, 120, 2655, 375, "工商银行"},
        {K::TextBox, "Lbl_Year", "Pic_Check", 3600, 540, 615, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 4500, 540, 495, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 5280, 540, 495, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 1200, 930, 1095, 225, "现金汇款"},
        {K::CheckBox, "Check2", "Pic_Check", 2520, 930, 1095, 225, "转帐汇款"},
        {K::CheckBox, "Check3", "Pic_Check", 3840, 930, 1275, 225, "汇票申请书"},
        {K::CheckBox, "Check4", "Pic_Check", 5340, 930, 1275, 225, "本票申请书"},
        {K::CheckBox, "Check7", "Pic_Check", 6840, 930, 795, 225, "其它"},
        {K::TextBox, "Txt_RemitterFullName", "Pic_Check", 1680, 1260, 2835, 255, ""},
        {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 1680, 1620, 2835, 255, ""},
        {K::TextBox, "Txt_RemitterBank", "Pic_Check", 1680, 1980, 2835, 255, ""},
        {K::TextBox, "Txt_PayeeFullName", "Pic_Check", 6180, 1260, 2835, 255, ""},
        {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 6180, 1620, 2835, 255, ""},
        {K::TextBox, "Txt_CheckTakerBank", "Pic_Check", 6180, 1980, 2835, 255, ""},
        {K::CheckBox, "Chk_General", "Pic_Check", 1020, 2460, 675, 225, "普通"},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 1740, 2460, 675, 225, "加急"},
        {K::Label, "Label10", "Pic_Check", 2460, 2490, 795, 225, "加急签字"},
        {K::TextBox, "Text7", "Pic_Check", 3300, 2460, 1215, 255, ""},
        {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 5400, 2460, 1095, 255, ""},
        {K::Label, "Label7", "Pic_Check", 6510, 2490, 495, 225, "省  市"},
        {K::TextBox, "Txt_CityIn", "Pic_Check", 7020, 2460, 1455, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 1560, 2800, 4335, 525, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 6000, 3000, 3000, 330, ""},
        {K::TextBox, "Lbl_Purpose", "Pic_Check", 660, 3420, 3855, 255, ""},
        {K::TextBox, "Txt_Psd", "Pic_Check", 5400, 3420, 3615, 255, ""},
        {K::TextArea, "Txt_remark", "Pic_Check", 660, 3780, 8355, 3075, ""},
        {K::TextBox, "Text1", "Pic_Check", 9120, 1180, 2655, 255, ""},
        {K::TextBox, "Text2", "Pic_Check", 9120, 1780, 2655, 255, ""},
        {K::TextBox, "Text3", "Pic_Check", 9120, 2380, 2655, 255, ""},
        {K::TextBox, "Text4", "Pic_Check", 9120, 2980, 2655, 255, ""},
        {K::TextBox, "Text5", "Pic_Check", 9120, 3580, 2655, 255, ""},
        {K::TextBox, "Text6", "Pic_Check", 9120, 4180, 2655, 255, ""},
        // The entry area: seven rows 360 twips apart.
        {K::Frame, "Frame_Operateion", "", 120, 7260, 5655, 3375, ""},
        {K::Label, "Label2", "Frame_Operateion", 120, 270, 960, 255, "委托人全称"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2895, 315, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 630, 960, 255, "委托人帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2895, 315, ""},
        {K::Label, "Label1", "Frame_Operateion", 120, 990, 960, 255, "收款人全称"},
        {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2895, 315, ""},
        {K::Label, "Label3", "Frame_Operateion", 120, 1350, 960, 255, "收款人帐号"},
        {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2895, 315, ""},
        {K::Label, "Label9", "Frame_Operateion", 120, 1710, 960, 255, "金额"},
        {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 1680, 2895, 315, ""},
        {K::Label, "Label8", "Frame_Operateion", 120, 2070, 960, 255, "用途"},
        {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 2040, 2895, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 120, 2430, 960, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2400, 2895, 315, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4080, 1200, 1455, 615, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 240, 1215, 255, "打印日期"},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4200, 180, 1215, 975, ""},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 4080, 2160, 1455, 330, "恢复默认值"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 4080, 2880, 1455, 330, "退出"},
        {K::Button, "Cmd_Payee", "Frame_Operateion", 120, 2880, 1260, 330, "保存收款人"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2880, 1260, 330, "保存委托人"},
        {K::Button, "Cmd_Purpose", "Frame_Operateion", 2760, 2880, 1215, 330, "保存用途"},
    };
    // The call also ticks Chk_Date, enlarges Lbl_bank, centres the date boxes and sets the font of
    // Lbl_Money, all by name.
    proxy::addControls(d, places);
}

void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    // The panel runs from 6000 to 8415, leaving 225 twips to the entry frame on its left and the
    // printer frame on its right. All three end at 10635, which is 120 above the bottom of the
    // window.
    a.left = 6000;
    a.top = 7380;
    a.width = 2415;
    a.height = 3255;
    // Only the five kinds go in here; the two speeds are added further down, beside the place and
    // the signature, as on the form. This call starts the list afresh, so it must stay ahead of
    // the additions below.
    proxy::describeLeadingAdjusterItems(a, proxy::DateEntries::BeforeTicks, kKinds);
    a.boxToolTips[3] = u("单位为毫米");
    // This is the caption shown beside the size box; the column of that name is built separately
    // from the field's prefix.
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小")); };
    // Rows 0 to 5 are name, account and bank of the two parties. The calls below take rows 6 to
    // 12, so that each of the thirteen fields is listed once.
    for (int field = 0; field < 6; ++field)
        a.items << text(field);
    // Where a third argument is given to plainItem it is the column prefix: 加急签字 is listed, but
    // 加急汇款签字 names the columns. describePrint uses the same prefix for Text7, and the two must
    // stay equal or an adjustment would not reach the paper.
    a.items << plainItem(u("开户银行_省"), u("Txt_ProvinceIn")) << text(6) << proxy::tickItems(kSpeeds)
            << plainItem(u("加急签字"), u("Text7"), u("加急汇款签字")) << text(7)
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("用途"), u("Lbl_Purpose")) << plainItem(u("支付密码"), u("Txt_Psd"));
    // Rows 8 to 11 are the receipt's names and accounts. The remark, row 12, is held back until
    // after the receipt's amount and date, whereas describePrint takes it before them.
    for (int field = 8; field < 12; ++field)
        a.items << text(field);
    a.items << plainItem(u("回执_金额"), u("Text5")) << plainItem(u("回执_委托日期"), u("Text6")) << text(12);
}

void describePrint(VoucherDesign& d) {
    proxy::describeLeadingPrintItems(d.print, kKinds);
    // A reference to the list itself, so the items that describeTickPrintItems appends through
    // d.print fall in order among those added here.
    QList<PrintItem>& items = d.print.items;
    const auto wrapped = [&](int field) { items << proxy::wrappedField(kTextFields[field]); };
    for (int field = 0; field < 6; ++field)
        wrapped(field);
    proxy::describeTickPrintItems(d.print, kSpeeds);
    items << printAt(u("Text7"), u("加急汇款签字")) << printAt(u("Txt_ProvinceIn"), u("开户银行_省"));
    wrapped(6);
    wrapped(7);
    // The weight is meant for the amount in capitals, row 7, and reaches it only as the last item;
    // anything appended between these two lines would take it instead.
    items.last().weight = 700;
    items << proxy::figuresItem() << printAt(u("Txt_Psd"), u("支付密码"))
          << printAt(u("Lbl_Purpose"), u("用途"));
    // The receipt and the remark; the receipt's date prints whether or not the letter's date does.
    for (int field = 8; field < 13; ++field)
        wrapped(field);
    items << printAt(u("Text5"), u("回执_金额")) << printAt(u("Text6"), u("回执_委托日期"));
}

// The order of the steps matters: describeEntry sets the family's values and the lines after it
// replace what differs here. The saves are written out because the buttons are the other way round
// from describeSaves: Cmd_Payee is captioned 保存收款人 and stores parties[1], while Cmd_Taker stores
// the remitter, parties[0].
KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("frmgsproxy");
    d.caption = u("业务委托书");
    d.clientWidth = 12180;
    d.clientHeight = 10755;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 7050;
    describeForm(d);
    describeControls(d);
    // The letter whole, then its receipt beside it.
    d.pictureInColumns = true;
    d.printerFrame = u("Frame_Print");
    // 8640 + 3375 = 12015, the same right edge as the picture's 120 + 11895.
    d.printerFrameLeft = 8640;
    d.printerFrameTop = 7380;
    // Narrower than the form's 3630 twips, which run past the window's edge: the frame ends where the
    // picture above it ends.
    d.printerFrameWidth = 3375;
    d.printerFrameHeight = 3255;

    // Must come before the changes below, since it sets the table to Proxy, the lower-case tick to
    // ChK_Lower and both parties in full.
    proxy::describeEntry(d);
    // The prefixes in kTextFields name columns of this table, for example 委托人全称字体大小. The key
    // column and the message for a missing row stay as describeEntry set them.
    d.layout.table = u("gsProxy");
    proxy::addPreviewFonts(d.layout, kTextFields);
    // The receipt repeats the amount as typed and the date as a plain date.
    d.amount.typedCopyTarget = u("Text5");
    // The form has no such tick, so the name must not stay in the design.
    d.date.lowerTick.clear();
    // Text6 takes the picker's date with month and day in two digits, so the fifth of March ends
    // in 03-05.
    d.date.pickerTextBox = u("Text6");
    d.date.pickerTextFormat = u("yyyy-MM-dd");
    // The receipt repeats the letter's two names and accounts and follows the letter as it is typed or
    // filled; a receipt typed apart from the letter is refused at the print.
    d.boxCopies = {{u("Txt_RemitterFullName"), u("Text1")},
                   {u("Lbl_RemitterAccount"), u("Text2")},
                   {u("Txt_PayeeFullName"), u("Text3")},
                   {u("Lbl_PayeeAccount"), u("Text4")}};
    d.copyParts = {u("委托书"), u("回执")};
    // Only the payee's bank has a place on this form.
    d.parties[0].provinceBox.clear();
    d.parties[0].cityBox.clear();
    describeAdjuster(d);

    describePrint(d);
    // No history: the print asks nothing and stores nothing.
    d.saves = {partySave(u("Cmd_Payee"), u("收款人全称"), d.parties[1]),
               partySave(u("Cmd_Taker"), u("委托人全称"), d.parties[0]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
    return d;
}

} // namespace

// The design is built on the first call and lives until the program ends, so the reference stays
// valid for every window. The language makes that first build happen once even if threads meet
// here.
const VoucherDesign& frmgsproxy::gsProxyDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

frmgsproxy::frmgsproxy(QWidget* parent) : VoucherForm(gsProxyDesign(), parent) {
    styleBankCaption();
    // The banks' names, the payee's place, the signature, the password and the remark are not in
    // this list, so the call does not style them. A box renamed in describeControls must be
    // renamed here too.
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                    u("Lbl_PayeeAccount"), u("Lbl_Purpose"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"),
                    u("Lbl_Money"), u("Text1"), u("Text2"), u("Text3"), u("Text4"), u("Text5"), u("Text6")});
    // Left to this body because a virtual call made while VoucherForm is being constructed would
    // not reach the loadEntries below. It comes after the styling, when all boxes exist.
    load();
}

// Fills the purpose list alone and does not call the base version.
void frmgsproxy::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}
