#include "vouchers/entrustment/Frm_shangxiProxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

using namespace engine;

namespace {

const WindowRegistration registration("Frm_shangxiProxy",
                                      [](QWidget* parent) { return new Frm_shangxiProxy(parent); });

// The seven fields printed in their own size and wrapped after their characters per line; each one's
// column prefix is its adjuster list text.
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "付款人全称", "付款人全称"},
    {"Txt_RemitterBank", "付款人开户行", "付款人开户行"},
    {"Txt_Address1", "付款人地址", "付款人地址"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CheckTakerBank", "收款人开户行", "收款人开户行"},
    {"Txt_Address2", "收款人地址", "收款人地址"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

// The two urgency ticks and the four business kinds: (tick box, column prefix and list text).
constexpr proxy::Tick kUrgency[] = {{"Chk_General", "普通"}, {"Chk_Urgency", "加急"}};
constexpr proxy::Tick kKinds[] = {
    {"Check1", "电汇"}, {"Check2", "银行汇票"}, {"Check3", "银行本票"}, {"Check4", "其它"}};

void describeForm(VoucherDesign& d) {
    // The letter as the bank prints it: the kind row, the payer and payee blocks with their four rows,
    // the amount row, the postscript and payment code, and the additional information.
    d.form.lines = {{60, 960, 11835, 960},     {60, 6315, 11835, 6315},   {60, 960, 60, 6315},
                    {11835, 960, 11835, 6315}, {60, 1440, 11835, 1440},   {960, 1860, 6060, 1860},
                    {6900, 1860, 11835, 1860}, {960, 2220, 6060, 2220},   {6900, 2220, 11835, 2220},
                    {960, 2640, 6060, 2640},   {6900, 2640, 11835, 2640}, {60, 3120, 11835, 3120},
                    {960, 1440, 960, 3120},    {6060, 1440, 6060, 3120},  {6900, 1440, 6900, 3120},
                    {60, 3975, 11835, 3975},   {60, 4920, 11835, 4920},   {6060, 3975, 6060, 4920}};
    d.form.captions = formCaptions({{6000, 60, "结算业务委托(申请)书", 14},
                                    {720, 560, "普通", 9},
                                    {1680, 560, "加急", 9},
                                    {3600, 480, "委托日期", 9},
                                    {5220, 480, "年", 9},
                                    {6060, 480, "月", 9},
                                    {6780, 480, "日", 9},
                                    {240, 1080, "业务种类", 9},
                                    {3600, 1080, "电汇", 9},
                                    {6000, 1080, "银行汇票", 9},
                                    {8520, 1080, "银行本票", 9},
                                    {10560, 1080, "其它", 9},
                                    {240, 2160, "付款人", 9},
                                    {1080, 1560, "全  称", 9},
                                    {1080, 1920, "帐  号", 9},
                                    {1080, 2280, "开户行", 9},
                                    {1080, 2760, "地  址", 9},
                                    {6240, 2160, "收款人", 9},
                                    {7080, 1560, "全  称", 9},
                                    {7080, 1920, "帐  号", 9},
                                    {7080, 2280, "开户行", 9},
                                    {7080, 2760, "地  址", 9},
                                    {240, 3360, "金额", 9},
                                    {1080, 3240, "人民币", 9},
                                    {1080, 3480, "(大写)", 9},
                                    {7920, 3180, "亿千百十万千百十元角分", 9},
                                    {1080, 4200, "附言", 9},
                                    {6600, 4080, "支付密码", 9},
                                    {4800, 5040, "附加信息", 9}});
}

void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 480, 0, 5055, 375, "工商银行"},
        {K::CheckBox, "Chk_General", "Pic_Check", 1200, 560, 200, 195, ""},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 2160, 560, 200, 195, ""},
        {K::TextArea, "Lbl_Year", "Pic_Check", 4560, 480, 615, 250, ""},
        {K::TextArea, "Lbl_Month", "Pic_Check", 5520, 480, 495, 250, ""},
        {K::TextArea, "Lbl_Day", "Pic_Check", 6240, 480, 495, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 3360, 1080, 200, 195, ""},
        {K::CheckBox, "Check2", "Pic_Check", 5760, 1080, 200, 195, ""},
        {K::CheckBox, "Check3", "Pic_Check", 8280, 1080, 200, 195, ""},
        {K::CheckBox, "Check4", "Pic_Check", 10320, 1080, 200, 195, ""},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 2280, 1560, 3735, 255, ""},
        {K::TextArea, "Lbl_RemitterAccount", "Pic_Check", 2280, 1920, 3735, 255, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 2280, 2280, 3735, 255, ""},
        {K::TextArea, "Txt_Address1", "Pic_Check", 2280, 2760, 3735, 255, ""},
        {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 8040, 1560, 3375, 255, ""},
        {K::TextArea, "Lbl_PayeeAccount", "Pic_Check", 8040, 1920, 3375, 255, ""},
        {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 8040, 2280, 3375, 255, ""},
        {K::TextArea, "Txt_Address2", "Pic_Check", 8040, 2760, 3375, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 2280, 3240, 5625, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 7920, 3440, 3570, 525, ""},
        {K::TextArea, "Txt_Psd", "Pic_Check", 7560, 4080, 3855, 255, ""},
        {K::TextArea, "Lbl_Purpose", "Pic_Check", 2400, 4200, 3495, 255, ""},
        {K::TextArea, "Txt_AppendInfo", "Pic_Check", 6120, 5040, 4995, 285, ""},
    };
    proxy::addControls(d, places);
    proxy::addEntryArea(d, "付款人", "附言", 1080);
    // This letter's entry frame: the date is always in digits, so the date frame holds the print tick
    // alone, and the payer is saved as 付款人.
    d.controls.removeIf([](const ControlDef& c) { return c.name == u("ChK_Lower"); });
    for (ControlDef& c : d.controls) {
        if (c.name == u("Frame_Operateion")) {
            c.top = 6480;
            c.width = 5655;
        } else if (c.name == u("Frame2")) {
            c.left = 3840;
            c.top = 1440;
            c.width = 1575;
        } else if (c.name == u("Chk_Date"))
            c.top = 480;
        else if (c.name == u("Cmd_Hui") || c.name == u("Cmd_Quit")) {
            c.left = 4080;
            c.width = 1335;
        } else if (c.name == u("Cmd_Payee"))
            c.caption = u("保存付款人");
    }
}

void describeAdjuster(AdjusterDesign& a) {
    a.left = 6000;
    a.top = 6600;
    a.width = 2415;
    a.height = 3255;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.listPlace = TwipsPlace{120, 360, 2175, 315};
    a.panelPlace = TwipsPlace{120, 1080, 2175, 2055};
    proxy::useAdjusterRules(a);
    a.boxToolTips[3] = u("单位为毫米");
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小")); };
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    a.items << proxy::tickItems(kUrgency) << proxy::dateItems() << proxy::tickItems(kKinds);
    a.items << text(0) << plainItem(u("付款人帐号"), u("Lbl_RemitterAccount")) << text(1) << text(2)
            << text(3) << plainItem(u("收款人帐号"), u("Lbl_PayeeAccount")) << text(4) << text(5) << text(6)
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("附言"), u("Lbl_Purpose")) << plainItem(u("支付密码"), u("Txt_Psd"))
            << plainItem(u("附加信息"), u("Txt_AppendInfo"));
}

void describePrint(PrintDesign& p) {
    proxy::describeTickPrintItems(p, kUrgency);
    proxy::describeDatePrintItems(p);
    proxy::describeTickPrintItems(p, kKinds);
    const auto plain = [&](const char* box, const char* prefix) { p.items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](int field) { p.items << proxy::wrappedField(kTextFields[field]); };
    wrapped(0);
    plain("Lbl_RemitterAccount", "付款人帐号");
    wrapped(1);
    wrapped(2);
    wrapped(3);
    plain("Lbl_PayeeAccount", "收款人帐号");
    wrapped(4);
    wrapped(5);
    wrapped(6);
    p.items.last().weight = 700;
    p.items << proxy::figuresItem();
    plain("Txt_Psd", "支付密码");
    plain("Lbl_Purpose", "附言");
    plain("Txt_AppendInfo", "附加信息");
    // On the upside-down feed the digit cells and the mark follow the overall offset as every other
    // item does: the engine's default.
}

void describeRecords(VoucherDesign& d) {
    proxy::describeHistory(d);
    // The letter has no number.
    d.history.columns.removeIf([](const RecordColumn& c) { return c.column == u("号码"); });
    // The saves name the letter's words: 付款人 and 附言. Each side's address goes with it.
    proxy::describeSaves(d);
    d.saves[0].label = u("付款人全称");
    d.saves[2].label = u("附言");
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frm_shangxiProxy");
    d.caption = u("结算业务委托(申请)书");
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
    d.printerListPlace = TwipsPlace{240, 360, 3030, 315};
    d.printerPicturePlace = TwipsPlace{240, 960, 2820, 2040};

    proxy::describeEntry(d);
    d.date.lowerTick.clear();
    // The sides have an address instead of a province and a city.
    for (auto [side, address] : {std::pair{0, "Txt_Address1"}, {1, "Txt_Address2"}}) {
        d.parties[side].provinceBox.clear();
        d.parties[side].cityBox.clear();
        d.parties[side].addressBox = u(address);
    }
    LayoutDesign& l = d.layout;
    l.table = u("shangxi_proxy");
    l.keyRule = KeyRule::FixedBank;
    l.fixedKey = u("中国工商银行");
    l.noLayoutMessage = u("上次没有使用过的票据");
    proxy::addPreviewFonts(l, kTextFields);
    describeAdjuster(d.adjuster);

    describePrint(d.print);
    describeRecords(d);
    return d;
}

} // namespace

const VoucherDesign& Frm_shangxiProxy::shangxiDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_shangxiProxy::Frm_shangxiProxy(QWidget* parent) : Frmproxy(shangxiDesign(), parent) {}
