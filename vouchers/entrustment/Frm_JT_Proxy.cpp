#include "vouchers/entrustment/Frm_JT_Proxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/entrustment/ProxyParts.h"

#include <QLineEdit>

using namespace engine;

namespace {

const WindowRegistration registration("Frm_JT_Proxy",
                                      [](QWidget* parent) { return new Frm_JT_Proxy(parent); });

// The five fields printed in their own size and wrapped after their characters per line, in the order
// the preview takes their sizes: (preview box, column prefix, adjuster list text).
constexpr proxy::TextField kTextFields[] = {
    {"Txt_RemitterFullName", "汇款人全称", "申请人全称"},
    {"Txt_RemitterBank", "汇出银行名称", "申请人开户行名称"},
    {"Txt_PayeeFullName", "收款人全称", "收款人全称"},
    {"Txt_CheckTakerBank", "汇入银行名称", "收款人开户行名称"},
    {"Lbl_Money", "人民币大写", "人民币大写"},
};

void describeForm(VoucherDesign& d) {
    // The application as the bank prints it: the kind row, the two party blocks, the amount row, and
    // below them the applicant's seal beside the password, the purpose and the speed.
    d.form.lines = {{60, 960, 11835, 960},     {60, 6060, 11835, 6060},   {60, 960, 60, 6060},
                    {11835, 960, 11835, 6060}, {60, 1440, 11835, 1440},   {720, 1860, 6240, 1860},
                    {720, 2300, 6240, 2300},   {6960, 1860, 11835, 1860}, {6960, 2300, 11835, 2300},
                    {60, 2760, 11835, 2760},   {720, 1440, 720, 3480},    {2580, 1440, 2580, 3480},
                    {6240, 1440, 6240, 2760},  {6960, 1440, 6960, 2760},  {8020, 1440, 8020, 2760},
                    {8660, 2760, 8660, 3480},  {60, 3480, 11835, 3480},   {6360, 3480, 6360, 6060},
                    {6360, 3960, 11835, 3960}, {6360, 4980, 11835, 4980}};
    d.form.captions = formCaptions({{5960, 100, "结 算 业 务 申 请 书", 15},
                                    {900, 600, "申请日期"},
                                    {2550, 600, "年"},
                                    {3450, 600, "月"},
                                    {4230, 600, "日"},
                                    {180, 1110, "业务类型"},
                                    {4200, 1080, "电汇"},
                                    {5520, 1080, "信汇"},
                                    {7680, 1080, "汇票申请书"},
                                    {9840, 1080, "本票申请书"},
                                    {11280, 1080, "其它"},
                                    {150, 1920, "申请人"},
                                    {840, 1590, "全  称"},
                                    {840, 1950, "账号或地址"},
                                    {840, 2430, "开户行名称"},
                                    {6330, 1920, "收款人"},
                                    {7040, 1590, "全  称"},
                                    {7040, 1950, "账号或地址"},
                                    {7040, 2430, "开户行名称"},
                                    {200, 3000, "金额"},
                                    {840, 3000, "人民币（大写）"},
                                    {8715, 2850, "亿千百十万千百十元角分"},
                                    {6420, 3630, "支付密码"},
                                    {6420, 4080, "附加信息及用途："},
                                    {6420, 5040, "汇款"},
                                    {6420, 5520, "方式"},
                                    {7200, 5040, "普通"},
                                    {7200, 5520, "加急"},
                                    {600, 5640, "申请人签章"}});
}

void describeControls(VoucherDesign& d) {
    using K = ControlKind;
    const proxy::Place places[] = {
        // Over the form.
        {K::Label, "Lbl_bank", "Pic_Check", 2160, 0, 3735, 375, ""},
        {K::Label, "Label5", "Pic_Check", 9120, 240, 600, 255, "号码"},
        {K::TextBox, "Txt_CheckCode", "Pic_Check", 9720, 240, 1815, 285, ""},
        // The date's boxes as wide as the date in capitals needs at the window's size (the form gives
        // 615, 375, 375); what follows each in its row, its word too, stands as much further right.
        {K::TextBox, "Lbl_Year", "Pic_Check", 1800, 600, 735, 250, ""},
        {K::TextBox, "Lbl_Month", "Pic_Check", 2880, 600, 555, 250, ""},
        {K::TextBox, "Lbl_Day", "Pic_Check", 3660, 600, 555, 250, ""},
        {K::CheckBox, "Check1", "Pic_Check", 3960, 1080, 195, 195, ""},
        {K::CheckBox, "Check2", "Pic_Check", 5280, 1080, 195, 195, ""},
        {K::CheckBox, "Check3", "Pic_Check", 7440, 1080, 195, 195, ""},
        {K::CheckBox, "Check4", "Pic_Check", 9600, 1080, 195, 195, ""},
        {K::CheckBox, "Check5", "Pic_Check", 11040, 1080, 195, 195, ""},
        {K::TextArea, "Txt_RemitterFullName", "Pic_Check", 2640, 1560, 3495, 255, ""},
        {K::TextBox, "Lbl_RemitterAccount", "Pic_Check", 2640, 1920, 3495, 275, ""},
        {K::TextArea, "Txt_RemitterBank", "Pic_Check", 2640, 2400, 3495, 255, ""},
        {K::TextArea, "Txt_PayeeFullName", "Pic_Check", 8080, 1560, 3350, 255, ""},
        {K::TextBox, "Lbl_PayeeAccount", "Pic_Check", 8080, 1920, 3350, 285, ""},
        {K::TextArea, "Txt_CheckTakerBank", "Pic_Check", 8080, 2400, 3350, 255, ""},
        {K::TextArea, "Lbl_Money", "Pic_Check", 2640, 2880, 5985, 495, ""},
        {K::PostInput, "PostInput_Money", "Pic_Check", 8715, 3090, 2730, 375, ""},
        {K::Label, "Txt_Psd", "Pic_Check", 7440, 3600, 3975, 255, ""},
        {K::TextBox, "Lbl_Purpose", "Pic_Check", 7440, 4680, 3855, 285, ""},
        {K::CheckBox, "Chk_General", "Pic_Check", 6960, 5040, 195, 195, ""},
        {K::CheckBox, "Chk_Urgency", "Pic_Check", 6960, 5520, 195, 195, ""},
        // The entry area.
        {K::Frame, "Frame_Operateion", "", 0, 6240, 6135, 3375, ""},
        {K::Label, "Label2", "Frame_Operateion", 120, 270, 960, 255, "申请人全称"},
        {K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1080, 240, 2895, 315, ""},
        {K::Label, "Lal_Purpose", "Frame_Operateion", 120, 630, 960, 255, "申请人帐号"},
        {K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1080, 600, 2895, 315, ""},
        {K::Label, "Label1", "Frame_Operateion", 120, 990, 960, 255, "收款人全称"},
        {K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1080, 960, 2895, 315, ""},
        {K::Label, "Label3", "Frame_Operateion", 120, 1350, 960, 255, "收款人帐号"},
        {K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1080, 1320, 2895, 315, ""},
        {K::Label, "Label8", "Frame_Operateion", 120, 1710, 960, 255, "用途"},
        {K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1080, 1680, 2895, 315, ""},
        {K::Label, "Label4", "Frame_Operateion", 120, 2100, 960, 255, "日期"},
        {K::DatePicker, "DTPicker1", "Frame_Operateion", 1080, 2040, 2835, 375, ""},
        {K::Label, "Label9", "Frame_Operateion", 120, 2550, 960, 255, "金额"},
        {K::TextBox, "Txt_Money", "Frame_Operateion", 1080, 2520, 2835, 315, ""},
        // The lists reach a pixel under the password's label, which is drawn over them whole. The label
        // is two pixels wider than given, the box beside it two pixels further right: the caption's last
        // letter stands clear of the box.
        {K::Label, "Label6", "Frame_Operateion", 3960, 240, 750, 255, "支付密码"},
        {K::TextBox, "Text1", "Frame_Operateion", 4710, 240, 1335, 315, ""},
        {K::ImageButton, "Img_Print", "Frame_Operateion", 4680, 660, 1095, 855, ""},
        {K::Frame, "Frame2", "Frame_Operateion", 4200, 1680, 1815, 1095, ""},
        {K::CheckBox, "Chk_Date", "Frame2", 120, 300, 1335, 255, "打印日期"},
        {K::CheckBox, "ChK_Lower", "Frame2", 120, 660, 1335, 255, "日期小写"},
        {K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2880, 1095, 375, "恢复默认值"},
        {K::Button, "Cmd_Payee", "Frame_Operateion", 1260, 2880, 1095, 375, "保存汇款人"},
        {K::Button, "Cmd_Taker", "Frame_Operateion", 2400, 2880, 1095, 375, "保存收款人"},
        {K::Button, "Cmd_Purpose", "Frame_Operateion", 3540, 2880, 1095, 375, "保存用途"},
        {K::Button, "Cmd_Quit", "Frame_Operateion", 4680, 2880, 1095, 375, "退出"},
    };
    proxy::addControls(d, places);
    for (ControlDef& s : d.controls)
        if (s.name == u("Txt_Psd"))
            s.fontSize = 12;
        else if (s.name == u("Text1")) {
            // As many characters as its cells: one more is refused, typed or set, and told.
            s.maxLength = Frm_JT_Proxy::MaxPasswordLength;
            s.lengthName = u("支付密码");
        }
}

void describeAdjuster(VoucherDesign& d) {
    AdjusterDesign& a = d.adjuster;
    a.left = 6240;
    a.top = 6240;
    a.width = 2415;
    a.height = 3375;
    // This form lists the date before the kind ticks.
    proxy::describeLeadingAdjusterItems(a, proxy::DateEntries::BeforeTicks);
    a.boxToolTips[3] = u("单位为毫米"); // the characters-per-line box too
    const auto text = [](int field) { return proxy::textFieldItem(kTextFields[field], u("字体大小:")); };
    const auto cells = [](const char* item, const char* preview, const char* spacing) {
        AdjusterItem i = digitsItem(u(item), u(preview), u(spacing));
        i.betweenCaption = u("间距");
        return i;
    };
    a.items << text(0) << plainItem(u("申请人帐号或地址"), u("Lbl_RemitterAccount"), u("汇款人帐号"))
            << text(1) << text(2) << plainItem(u("收款人帐号或地址"), u("Lbl_PayeeAccount"), u("收款人帐号"))
            << text(3) << text(4) << cells("人民币小写", "PostInput_Money", "人民币小写间距")
            << cells("支付密码", "Txt_Psd", "支付密码间距")
            << plainItem(u("附加信息及用途"), u("Lbl_Purpose"));
}

void describePrint(VoucherDesign& d) {
    proxy::describeLeadingPrintItems(d.print);
    QList<PrintItem>& items = d.print.items;
    const auto plain = [&](const char* box, const char* prefix) { items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](int field) { items << proxy::wrappedField(kTextFields[field]); };
    wrapped(0);
    plain("Lbl_RemitterAccount", "汇款人帐号");
    wrapped(1);
    wrapped(2);
    plain("Lbl_PayeeAccount", "收款人帐号");
    wrapped(3);
    wrapped(4);
    items.last().weight = 700;
    items << proxy::figuresItem();
    // The password as the form shows it, one character a cell, its last character at its place.
    PrintItem password = printAt(u("Txt_Psd"), u("支付密码"));
    password.kind = PrintKind::Characters;
    password.spacingColumn = u("支付密码间距");
    password.anchorLastOn = printerTypeTexts();
    items << password;
    plain("Lbl_Purpose", "附加信息及用途");
    // On the upside-down feed the whole-voucher offset moves every item the other way.
    d.print.subtractOverallWhenRotated = true;
}

void describeRecords(VoucherDesign& d) {
    proxy::describeHistory(d);
    proxy::describeSaves(d);
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frm_JT_Proxy");
    d.caption = u("结算业务申请书");
    d.clientWidth = 12195;
    d.clientHeight = 9810;
    d.previewLeft = 0;
    d.previewTop = 0;
    d.previewWidth = 11895;
    d.previewHeight = 6135;
    describeForm(d);
    describeControls(d);
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 6240;
    d.printerFrameWidth = 3135;
    d.printerFrameHeight = 3375;

    proxy::describeEntry(d);
    // The parties have no place boxes on this form.
    for (PartySide& side : d.parties) {
        side.provinceBox.clear();
        side.cityBox.clear();
    }
    d.layout.keyRule = KeyRule::CurrentBank;
    d.layout.defaultsResource = u(":/defaults/Proxy.Frm_JT_Proxy.defaults.tsv");
    proxy::addPreviewFonts(d.layout, kTextFields);
    describeAdjuster(d);

    describePrint(d);
    describeRecords(d);
    return d;
}

// The password as the form shows it: every typed character followed by two blanks.
QString spaced(const QString& typed) {
    QString shown;
    for (const QChar c : typed)
        shown += c + u("  ");
    return shown;
}

} // namespace

const VoucherDesign& Frm_JT_Proxy::jtDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_JT_Proxy::Frm_JT_Proxy(QWidget* parent) : Frmproxy(jtDesign(), parent) {
    connect(ctl<QLineEdit>(u("Text1")), &QLineEdit::textChanged, this, &Frm_JT_Proxy::showPassword);
}

void Frm_JT_Proxy::showPassword(const QString& typed) {
    setTextOf(u("Txt_Psd"), spaced(typed));
}

QString Frm_JT_Proxy::printText(const PrintItem& item) const {
    // The cells run from the last character shown, without the blanks after it.
    if (item.source == u("Txt_Psd"))
        return textOf(item.source).trimmed();
    return Frmproxy::printText(item);
}
