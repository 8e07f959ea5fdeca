/*
 * Describes the rural credit banks' entrustment letter as data and opens it through the shared
 * Frmproxy window. Two tables feed several steps: kTextFields serves the preview fonts, the
 * adjuster and the printing, and kKinds gives the business ticks to the adjuster and the printing.
 * The tick boxes themselves are written out again in describeControls, so a changed kind has to be
 * changed in both places. Shared proxy steps fill in the common parts first, and this form's
 * exceptions are then laid over them, which makes the order of calls matter.
 */
#include "vouchers/entrustment/FrmProxy_gn.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

// The registration happens while the program loads, before main runs. It stores a way to make the
// window and builds no design yet; that waits for the first window.
const WindowRegistration registration("FrmProxy_gn", [](QWidget* parent) { return new FrmProxy_gn(parent); });

// The seven fields printed in their own size and wrapped after their characters per line; each one's
// column prefix is its adjuster list text.
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "汇款人全称"},
    {"Txt_City", "汇出地点_市", "汇出地点_市"},
    {"Txt_RemitterBank", "汇出行名称", "汇出行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CityIn", "汇入地点_市", "汇入地点_市"},
    {"Txt_CheckTakerBank", "汇入行名称", "汇入行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

// The seven business kinds, left to right on the form: (tick box, column prefix and list text).
constexpr proxy::Tick kKinds[] = {
    {"Check1", "现金"}, {"Check2", "转帐"},      {"Check3", "普通汇兑"},  {"Check4", "加急汇兑"},
    {"Check5", "汇票"}, {"Chk_General", "本票"}, {"Chk_Urgency", "其他"},
};

// The rows down the page are: kinds 880 to 1320, remitter to 2760, payee to 4140, amount to 4920,
// and purpose with password to 5940. The upright at 6240 is drawn in two pieces because it divides
// just the last row of each party, while the one at 8300 runs through both bottom rows.
void describeForm(VoucherDesign& d) {
    // The letter as the bank prints it: the kind row, the remitter's and the payee's three rows each,
    // the amount row, and the payment password beside the purpose.
    d.form.lines = {{60, 880, 11835, 880},     {60, 5940, 11835, 5940},  {60, 880, 60, 5940},
                    {11835, 880, 11835, 5940}, {60, 1320, 11835, 1320},  {660, 1740, 11835, 1740},
                    {660, 2220, 11835, 2220},  {60, 2760, 11835, 2760},  {660, 3180, 11835, 3180},
                    {660, 3600, 11835, 3600},  {60, 4140, 11835, 4140},  {60, 4920, 11835, 4920},
                    {660, 1320, 660, 4140},    {6240, 2220, 6240, 2760}, {6240, 3600, 6240, 4140},
                    {8300, 4140, 8300, 5940}};
    // Words that follow a box start 45 twips after it ends: Lbl_Year ends at 5520 + 975 = 6495 and
    // 年 stands at 6540; Txt_Province ends at 1800 + 1095 = 2895 and 省 stands at 2940. Widening a
    // box in describeControls therefore means moving its word here.
    d.form.captions = formCaptions({{6100, 40, "业 务 委 托 书", 14},
                                    {9120, 120, "号码", 9},
                                    {4200, 480, "委托日期", 9},
                                    {6540, 480, "年", 9},
                                    {7620, 480, "月", 9},
                                    {8580, 480, "日", 9},
                                    {240, 960, "业务类型", 9},
                                    // Each party's word down its narrow column, a letter a row.
                                    {270, 1440, "汇", 9},
                                    {270, 1860, "款", 9},
                                    {270, 2400, "人", 9},
                                    {720, 1440, "全  称", 9},
                                    {720, 1800, "帐号或地址", 9},
                                    {720, 2400, "汇出地点", 9},
                                    {2940, 2400, "省", 9},
                                    {4740, 2400, "市", 9},
                                    {6300, 2400, "汇出行名称", 9},
                                    {270, 2880, "收", 9},
                                    {270, 3240, "款", 9},
                                    {270, 3720, "人", 9},
                                    {720, 2880, "全  称", 9},
                                    {720, 3240, "帐号或地址", 9},
                                    {720, 3720, "汇入地点", 9},
                                    {2820, 3720, "省", 9},
                                    {4740, 3720, "市", 9},
                                    {6300, 3720, "汇入行名称", 9},
                                    {120, 4320, "金额", 9},
                                    {720, 4320, "人民币", 9},
                                    {720, 4560, "(大写)", 9},
                                    {8420, 4200, "亿千百十万千百十元角分", 9},
                                    {120, 5040, "附加信息及用途：", 9},
                                    {7530, 5040, "支付密码", 9}});
}

// The table holds just the boxes over the form. Chk_General and Chk_Urgency carry 本票 and 其他 here,
// so their names say nothing about the remittance's speed; captions and names have to agree with
// kKinds.
void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 2160, 0, 3735, 375, "工商银行"},
        {K::TextBox, "Txt_CheckCode", "Pic_Check", 9720, 120, 1815, 285, ""},
        {K::TextBox, "Lbl_Year", "Pic_Check", 5520, 480, 975, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 6840, 480, 735, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 7920, 480, 615, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 1680, 960, 795, 195, "现金"},
        {K::CheckBox, "Check2", "Pic_Check", 2640, 960, 675, 195, "转帐"},
        {K::CheckBox, "Check3", "Pic_Check", 4920, 960, 1035, 195, "普通汇兑"},
        {K::CheckBox, "Check4", "Pic_Check", 6360, 960, 1155, 195, "加急汇兑"},
        {K::CheckBox, "Check5", "Pic_Check", 7800, 960, 915, 195, "汇票"},
        {K::CheckBox, "Chk_General", "Pic_Check", 9000, 960, 795, 195, "本票"},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 10080, 960, 675, 195, "其他"},
        {K::TextBox, "Txt_RemitterFullName", "Pic_Check", 1800, 1440, 9615, 255, ""},
        {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 1800, 1800, 9615, 285, ""},
        {K::TextBox, "Txt_Province", "Pic_Check", 1800, 2400, 1095, 255, ""},
        {K::TextBox, "Txt_City", "Pic_Check", 3120, 2400, 1575, 255, ""},
        {K::TextBox, "Txt_RemitterBank", "Pic_Check", 7320, 2400, 4215, 255, ""},
        {K::TextBox, "Txt_PayeeFullName", "Pic_Check", 1800, 2880, 9615, 255, ""},
        {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 1920, 3240, 9615, 285, ""},
        {K::TextBox, "Txt_ProvinceIn", "Pic_Check", 1800, 3720, 975, 255, ""},
        {K::TextBox, "Txt_CityIn", "Pic_Check", 3120, 3720, 1575, 255, ""},
        {K::TextBox, "Txt_CheckTakerBank", "Pic_Check", 7320, 3720, 4215, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 1800, 4320, 6585, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 8420, 4440, 3135, 435, ""},
        {K::TextBox, "Txt_Psd", "Pic_Check", 8400, 5040, 2895, 255, ""},
        {K::TextBox, "Lbl_Purpose", "Pic_Check", 2400, 5040, 4215, 285, ""},
    };
    proxy::addControls(d, places);
    // The entry area comes from the shared builder rather than from rows of the table, so a change
    // to its common controls is made there and reaches the other forms that use it.
    proxy::addEntryArea(d, "汇款人", "用途", 1080);
}

// The shared step lists the date before the ticks and takes the tick entries from kKinds; the
// fields below are appended after those. Here they follow the table's own order, 0 to 6.
void describeAdjuster(AdjusterDesign& a) {
    a.left = 6000;
    a.top = 6240;
    a.width = 2655;
    a.height = 3375;
    proxy::describeLeadingAdjusterItems(a, proxy::DateEntries::BeforeTicks, kKinds);
    a.boxToolTips[3] = u("单位为毫米");
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小:")); };
    // These plain entries give no separate column prefix, so the list text itself has to match the
    // prefix in describePrint, underscore included, as in 汇出地点_省. Rewording an entry for display
    // alone would part the two. The order is free to differ: the purpose stands before the
    // password here and after it in the printing.
    a.items << text(0) << plainItem(u("汇款人帐号或地址"), u("Lbl_RemitterAccount"))
            << plainItem(u("汇出地点_省"), u("Txt_Province")) << text(1) << text(2) << text(3)
            << plainItem(u("收款人帐号或地址"), u("Lbl_PayeeAccount"))
            << plainItem(u("汇入地点_省"), u("Txt_ProvinceIn")) << text(4) << text(5) << text(6)
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("附加信息及用途"), u("Lbl_Purpose")) << plainItem(u("支付密码"), u("Txt_Psd"));
}

// kKinds goes to the leading print items as well as to the adjuster, which keeps both on the same
// tick columns. The fields then follow in order, with the plain boxes set between the wrapped
// ones.
void describePrint(PrintDesign& p) {
    proxy::describeLeadingPrintItems(p, kKinds);
    const auto plain = [&](const char* box, const char* prefix) { p.items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](int field) { p.items << proxy::wrappedField(kTextFields[field]); };
    wrapped(0);
    plain("Lbl_RemitterAccount", "汇款人帐号或地址");
    plain("Txt_Province", "汇出地点_省");
    wrapped(1);
    wrapped(2);
    wrapped(3);
    plain("Lbl_PayeeAccount", "收款人帐号或地址");
    plain("Txt_ProvinceIn", "汇入地点_省");
    wrapped(4);
    wrapped(5);
    wrapped(6);
    // The item just appended is field 6, the amount in capitals, and this turns it bold; the line
    // has to stay between that append and the figures.
    p.items.last().weight = 700;
    p.items << proxy::figuresItem();
    plain("Txt_Psd", "支付密码");
    plain("Lbl_Purpose", "附加信息及用途");
    // The upside-down rows hold their own places: the overall offset moves every item the other way.
    p.subtractOverallWhenRotated = true;
}

// The shared history columns have to be in place before one is taken out: run earlier, the removal
// would find nothing and the column would stay. A name without a match is no error either, so if
// the shared step renamed 类型 the column would quietly be written again.
void describeRecords(VoucherDesign& d) {
    proxy::describeHistory(d);
    // Two of the kind ticks stand for 本票 and 其他 here, not for the remittance's urgency: 类型 stays
    // unwritten.
    d.history.columns.removeIf([](const RecordColumn& c) { return c.column == u("类型"); });
    proxy::describeSaves(d);
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmProxy_gn");
    d.caption = u("业务委托书");
    d.clientWidth = 12135;
    d.clientHeight = 9675;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6015;
    describeForm(d);
    describeControls(d);
    // This frame ends at 8760 + 3255 = 12015 across, level with the preview, and begins 105 twips
    // after the adjuster's right edge of 6000 + 2655 = 8655. Both end at 6240 + 3375 = 9615 down,
    // 60 above the window's bottom.
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 6240;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3375;

    // Has to come before the lines below, which change single settings of the parties, the amount
    // and the layout; called after them it could overwrite these exceptions.
    proxy::describeEntry(d);
    // The payee's account picked fills the receiving bank alone: 汇入地点 stays as the name's pick or her
    // typing left it.
    d.parties[1].accountPickFillsBankOnly = true;
    // With this set, 105000 reads 壹拾万伍仟 and not 壹拾万零伍仟.
    d.amount.style.noZeroBetweenWanAndQian = true;
    LayoutDesign& l = d.layout;
    // This form's positions come from a table of its own, so rows adjusted here leave those of the
    // forms kept in Proxy alone.
    l.table = u("proxy_gd_xy");
    proxy::addPreviewFonts(l, kTextFields);
    describeAdjuster(d.adjuster);

    describePrint(d.print);
    describeRecords(d);
    return d;
}

} // namespace

// The first window opened pays for building the design and later ones reuse it. Nothing may be
// changed per window through this reference, since open windows read the same object.
const VoucherDesign& FrmProxy_gn::gnDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

// The base receives the finished design and this class adds no behaviour, so differences from
// other letters belong in the steps above.
FrmProxy_gn::FrmProxy_gn(QWidget* parent) : Frmproxy(gnDesign(), parent) {}
