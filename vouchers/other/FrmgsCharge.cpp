#include "vouchers/other/FrmgsCharge.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

#include <algorithm>

using namespace engine;

namespace {

const WindowRegistration registration("FrmgsCharge", [](QWidget* parent) { return new FrmgsCharge(parent); });

struct Place {
    ControlKind kind;
    const char* name;
    const char* parent;
    int left, top, width, height;
    const char* caption;
};

// The four boxes typed on the form and printed as typed: (box, column prefix and list text).
constexpr std::pair<const char*, const char*> kTypedFields[] = {
    {"Txt_ChargeClass", "收费种类"},
    {"Txt_Balance", "凭证(结算)种类"},
    {"Txt_Price", "单价"},
    {"Txt_Num", "数量"},
};

void describeForm(VoucherDesign& d) {
    // The voucher as the bank prints it: the payer block with bank and fee kind beside it, the row of
    // voucher kind, price, quantity and amount (its head cell carries the units over the cells), the
    // amount in words, and the remarks and seals, each a labelled cell of the paper written by hand.
    d.form.lines = {{60, 60, 11835, 60},      {60, 6315, 11835, 6315},  {60, 60, 60, 6315},
                    {11835, 60, 11835, 6315}, {60, 1020, 11835, 1020},  {60, 1560, 11835, 1560},
                    {60, 2100, 11835, 2100},  {4320, 2700, 8940, 2700}, {60, 3255, 11835, 3255},
                    {60, 3800, 11835, 3800},  {60, 4400, 11835, 4400},  {1440, 1020, 1440, 2100},
                    {7680, 1020, 7680, 2100}, {9000, 1020, 9000, 2100}, {4320, 2100, 4320, 3800},
                    {6600, 2100, 6600, 3255}, {7680, 2100, 7680, 3255}, {8940, 2100, 8940, 3255},
                    {1440, 3800, 1440, 6315}, {7680, 4400, 7680, 6315}};
    d.form.captions = {{7500, 200, u("收 费 凭 证"), 16}, {4950, 720, u("年"), 9},
                       {5910, 720, u("月"), 9},           {6750, 720, u("日"), 9},
                       {480, 1200, u("户  名"), 9},       {480, 1740, u("帐  号"), 9},
                       {7860, 1200, u("开户银行"), 9},    {7860, 1740, u("收费种类"), 9},
                       {480, 2520, u("收费明细"), 9},     {4680, 2340, u("凭证(结算)种类"), 9},
                       {6900, 2340, u("单价"), 9},        {8040, 2340, u("数量"), 9},
                       {9900, 2145, u("金额"), 9},        {9000, 2400, u("万千百十元角分"), 7.5},
                       {480, 3420, u("金额"), 9},         {2400, 3420, u("人民币（大写）"), 9},
                       {480, 4000, u("备注"), 9},         {480, 5200, u("客户签章"), 9},
                       {9000, 5200, u("银行签章"), 9}};
}

void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 600, 120, 6615, 375, "工商银行"},
        {K::TextBox, "Lbl_Year", "Pic_Check", 4080, 700, 855, 255, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 5280, 700, 615, 255, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 6120, 700, 615, 255, ""},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 1560, 1110, 6070, 345, ""},
        {K::Label, "Lbl_RemitterAccount", "Pic_Check", 1560, 1680, 6070, 345, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 9120, 1110, 1935, 325, ""},
        {K::TextArea, "Txt_ChargeClass", "Pic_Check", 9120, 1680, 1935, 325, ""},
        {K::TextArea, "Txt_Balance", "Pic_Check", 4440, 2820, 1935, 325, ""},
        {K::TextArea, "Txt_Price", "Pic_Check", 6720, 2820, 855, 325, ""},
        {K::TextArea, "Txt_Num", "Pic_Check", 7800, 2820, 1095, 325, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 9000, 2805, 2115, 420, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 5250, 3280, 5865, 450, ""},
        // The entry area.
        {K::Frame, "Frame_Operateion", "", 120, 6480, 5775, 3255, ""},
        {K::Label, "Label2", "Frame_Operateion", 240, 240, 600, 255, "户名"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 840, 240, 2895, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 240, 720, 600, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 840, 720, 2895, 375, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 240, 1200, 600, 255, "帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 840, 1200, 2895, 315, ""},
        {K::Label, "Label9", "Frame_Operateion", 240, 1680, 600, 255, "金额"},
        {K::TextBox, "Txt_Money", "Frame_Operateion", 840, 1680, 1455, 315, ""},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4440, 600, 1095, 855, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4200, 1680, 1335, 975, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期"},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2280, 1335, 375, "恢复默认值"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2280, 1335, 375, "保存户名"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 2760, 2280, 1095, 375, "退出"},
    };
    for (const Place& p : places)
        d.controls << controlDef(p.kind, u(p.name), u(p.parent), p.left, p.top, p.width, p.height,
                                 u(p.caption));
    const auto def = [&d](const char* name) -> ControlDef& { return *controlNamed(d.controls, u(name)); };
    def("Chk_Date").checked = true;
    def("Lbl_bank").fontSize = 13.5;
    // The account the list fills is a label, standing on the entry's colour as the boxes do.
    def("Lbl_RemitterAccount").ground = ControlDef::Ground::HighlightText;
    for (const char* part : {"Lbl_Year", "Lbl_Month", "Lbl_Day"})
        def(part).centred = true;
    ControlDef& capitals = def("Lbl_Money");
    capitals.fontFace = u("宋体");
    capitals.fontSize = 12;
    capitals.bold = true;
}

void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 6600;
    a.width = 2655;
    a.height = 3135;
    a.guideRule = GuideRule::LeftGuideTypes;
    a.boxToolTips[3] = u("单位为毫米"); // every box and spinner says 毫米
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{240, 360, 2175, 315};
    a.panelPlace = TwipsPlace{240, 960, 2175, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1695, 1560, 255, 360}},
    }};
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;
    // A refused characters-per-line value stays in its box, as in the other three boxes.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    const QString dateTop = u("日期与上");
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    a.items << datePartItem(u("年"), u("Lbl_Year"), dateTop) << datePartItem(u("月"), u("Lbl_Month"), dateTop)
            << datePartItem(u("日"), u("Lbl_Day"), dateTop) << plainItem(u("户名"), u("Txt_RemitterFullName"))
            << plainItem(u("帐号"), u("Lbl_RemitterAccount"))
            << textItem(u("开户银行"), u("Txt_RemitterBank"), u("字体大小"));
    for (const auto& [box, prefix] : kTypedFields)
        a.items << plainItem(u(prefix), u(box));
    a.items << textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小"))
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"));
}

void describePrint(VoucherDesign& d) {
    QList<PrintItem>& items = d.print.items;
    items << datePrintItems(u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), {u("Chk_Date")});
    items << printAt(u("Txt_RemitterFullName"), u("户名")) << printAt(u("Lbl_RemitterAccount"), u("帐号"))
          << wrappedItem(u("Txt_RemitterBank"), u("开户银行"));
    for (const auto& [box, prefix] : kTypedFields)
        items << printAt(u(box), u(prefix));
    PrintItem capitals = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    capitals.weight = 700;
    items << capitals;
    PrintItem lower = printAt({}, u("人民币小写"));
    lower.kind = PrintKind::Amount;
    lower.spacingColumn = u("人民币小写间距");
    items << lower;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmgsCharge");
    d.caption = u("收费凭证");
    d.clientWidth = 12105;
    d.clientHeight = 9810;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6375;
    describeForm(d);
    describeControls(d);
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 6480;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3255;
    d.printerListPlace = TwipsPlace{240, 480, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 1080, 2820, 2040};

    LayoutDesign& l = d.layout;
    l.table = u("charge");
    l.keyColumn = u("开户银行");
    l.keyRule = KeyRule::CurrentBank;
    l.noLayoutMessage = u("上次没有使用过收费（结算）凭证");
    l.picturePrefix = u("Dodevedu");
    l.designPrinterType = DotVerticalLeft;
    l.previewFonts = {{u("Txt_RemitterBank"), u("开户银行字体大小")},
                      {u("Lbl_Money"), u("人民币大写字体大小")}};
    describeAdjuster(d);

    AmountDesign& m = d.amount;
    setTypedAmount(m);
    m.integerDigits = 5; // a fee: the voucher's cells run from 万 down to 元
    m.markGap = 0.6;
    m.shortestBeforePrint = false;

    DateDesign& dt = d.date;
    dt.picker = u("DTPicker1");
    dt.yearBox = u("Lbl_Year");
    dt.monthBox = u("Lbl_Month");
    dt.dayBox = u("Lbl_Day");

    PartySide payer;
    payer.nameList = u("Cmb_RemitterFullName");
    payer.accountList = u("Cmb_RemitterAccount");
    payer.nameBox = u("Txt_RemitterFullName");
    payer.accountBox = u("Lbl_RemitterAccount");
    payer.bankBox = u("Txt_RemitterBank");
    d.parties = {payer};
    // The payer is stored from the boxes on the form, trimmed; no place boxes, so 省 and 市 stay unset.
    d.saves = {partySave(u("Cmd_Taker"), u("委托人全称"), payer)};

    describePrint(d);
    return d;
}

} // namespace

const VoucherDesign& FrmgsCharge::chargeDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmgsCharge::FrmgsCharge(QWidget* parent) : VoucherForm(chargeDesign(), parent) {
    styleBankCaption();
    // The boxes the entry fills stand on their own colour; the four typed on the form and the bank are
    // shaded.
    styleFormBoxes({u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), u("Txt_RemitterFullName"), u("Lbl_Money")},
                   {});
    load();
}
