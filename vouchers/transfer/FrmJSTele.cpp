#include "vouchers/transfer/FrmJSTele.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The wire-transfer voucher's place boxes: this form has no remitting or receiving place.
const QStringList kPlaceBoxes{u("Txt_Province"), u("Txt_City"), u("Txt_ProvinceIn"), u("Txt_CityIn")};

FormPicture formPicture() {
    const int L = 240, R = 11655, T = 1290, B = 4920, mid = 5880;
    FormPicture f;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1680, R, 1680},
        {L, 2100, R, 2100},
        {L, 2460, R, 2460},
        {L, 3285, R, 3285},
        {mid, 3600, R, 3600},
        {mid, T, mid, 2460},
        {mid, 3285, mid, B},
        {600, T, 600, 2460},
        {2040, T, 2040, 2460},
        {6240, T, 6240, 2460},
        {7260, T, 7260, 2460},
        {1860, 2460, 1860, 3285},
        {8175, 2460, 8175, 3285},
    };
    f.captions = {
        {300, 150, u("电汇/信汇凭证"), 12},
        {2160, 600, u("委托日期"), 9},
        {4140, 600, u("年"), 9},
        {5100, 600, u("月"), 9},
        {6060, 600, u("日"), 9},
        {8640, 500, u("No."), 9},
        {1260, 1020, u("汇款方式"), 9},
        {330, 1450, u("汇"), 10},
        {330, 1800, u("款"), 10},
        {330, 2150, u("人"), 10},
        {700, 1380, u("全  称"), 9},
        {700, 1760, u("帐  号"), 9},
        {700, 2180, u("汇出行名称"), 9},
        {5970, 1450, u("收"), 10},
        {5970, 1800, u("款"), 10},
        {5970, 2150, u("人"), 10},
        {6320, 1380, u("全  称"), 9},
        {6320, 1760, u("帐  号"), 9},
        {6320, 2180, u("汇入行名称"), 9},
        {360, 2580, u("金 额"), 9},
        {360, 2880, u("人民币(大写)"), 9},
        {8235, 2520, u("千 百 十 万 千 百 十 元 角 分"), 8},
        {6000, 3330, u("支付密码"), 9},
        {6000, 3680, u("附加信息及用途："), 9},
        {600, 4500, u("汇出行签章"), 9},
    };
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    // Entry frame: each entry with its caption to its left.
    c << controlDef(K::Frame, "Frame_Operateion", "", 0, 5280, 5775, 3375);
    const struct {
        const char* label;
        const char* caption;
        int labelWidth;
        K kind;
        const char* name;
        int left, top, width, height;
    } entries[] = {
        {"Label2", "汇款人全称", 945, K::ComboBox, "Cmb_RemitterFullName", 1080, 240, 2655, 315},
        {"Lal_Purpose", "汇款人帐号", 945, K::ComboBox, "Cmb_RemitterAccount", 1080, 600, 2655, 315},
        {"Label1", "收款人全称", 945, K::ComboBox, "Cmb_CheckTakerFullName", 1080, 960, 2655, 315},
        {"Label3", "收款人帐号", 945, K::ComboBox, "Cmb_CheckTakerAccount", 1080, 1320, 2655, 315},
        // Widened: the largest amount of the form's eight cells shows whole.
        {"Label9", "金额", 945, K::TextBox, "Txt_Money", 1080, 1680, 1320, 285},
        {"Label8", "附加信息及用途", 1425, K::ComboBox, "Cmb_Purpose", 1560, 2040, 2175, 315},
        {"Label4", "日期", 945, K::DatePicker, "DTPicker1", 1080, 2400, 2175, 375},
    };
    for (const auto& e : entries) {
        c << controlDef(K::Label, e.label, "Frame_Operateion", 120, e.top + 30, e.labelWidth, 255, e.caption);
        c << controlDef(e.kind, e.name, "Frame_Operateion", e.left, e.top, e.width, e.height);
    }
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 3960, 1440, 1575, 975);
    ControlDef lower = controlDef(K::CheckBox, "ChK_Lower", "Frame2", 120, 240, 1335, 255, "日期小写");
    ControlDef date = controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 600, 1335, 255, "打印日期");
    lower.checked = date.checked = true;
    c << lower << date;
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4440, 600, 1095, 855);
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 4200, 2520, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 240, 2880, 1335, 375, "保存汇款人");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1560, 2880, 1335, 375, "保存收款人");
    c << controlDef(K::Button, "Cmd_Purpose", "Frame_Operateion", 2880, 2880, 1335, 375, "保存用途");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 4200, 2880, 1335, 375, "退出");

    // The boxes over the voucher picture: what they hold is what prints and is kept.
    ControlDef bank = controlDef(K::Label, "Lbl_bank", "Pic_Check", 2160, 75, 5415, 375, "工商银行", 13.5);
    ControlDef kind = controlDef(K::Label, "CmbType", "Pic_Check", 8520, 0, 2775, 375, "电汇凭证新版", 13.5);
    kind.bold = true;
    c << bank << kind;
    c << controlDef(K::CheckBox, "Chk_General", "Pic_Check", 2400, 1020, 855, 255, "普通");
    c << controlDef(K::CheckBox, "Chk_Urgency", "Pic_Check", 4320, 1020, 735, 255, "加急");
    const struct {
        K kind;
        const char* name;
        int left, top, width, height;
        bool centred = false;
    } boxes[] = {
        {K::TextBox, "Txt_CheckCode", 9120, 480, 2055, 285},
        {K::TextBox, "Lbl_Year", 3240, 600, 855, 255, true},
        {K::TextBox, "Lbl_Month", 4440, 600, 615, 255, true},
        {K::TextBox, "Lbl_Day", 5400, 600, 615, 255, true},
        {K::TextBox, "Txt_RemitterFullName", 2100, 1350, 3615, 300},
        {K::TextBox, "Lbl_RemitterAccount", 2100, 1720, 3615, 300},
        {K::TextArea, "Txt_RemitterBank", 2100, 2160, 3615, 285},
        {K::TextBox, "Txt_PayeeFullName", 7320, 1350, 3615, 300},
        {K::TextBox, "Lbl_PayeeAccount", 7320, 1720, 3615, 300},
        {K::TextArea, "Txt_CheckTakerBank", 7320, 2160, 3615, 285},
        {K::TextArea, "Lbl_Money", 1920, 2520, 6255, 615},
        {K::PostInput, "PostInput_Money", 8235, 2835, 2715, 420},
        {K::TextBox, "Txt_Psd", 7080, 3270, 3855, 255},
        {K::TextBox, "Lbl_Purpose", 7800, 3650, 3135, 285},
    };
    for (const auto& b : boxes) {
        ControlDef box = controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height);
        box.centred = b.centred;
        c << box;
    }
    // The capitals stand bold.
    for (ControlDef& s : c)
        if (s.name == u("Lbl_Money")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        }
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    // The wire-transfer voucher's design, less the places, on this form's own controls.
    VoucherDesign d = FrmTeleCredence::teleDesign();
    d.name = u("FrmJSTele");
    d.caption = u("编辑打印电汇/信汇凭证");
    d.clientHeight = 8760;
    d.form = formPicture();
    d.controls = controls();
    d.amount.integerDigits = 8; // the form's cells run from 千万 down to 元
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 5280;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3375;
    d.printerListPlace = TwipsPlace{360, 360, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 960, 2820, 2040};

    LayoutDesign& l = d.layout;
    l.defaultsResource = u(":/defaults/TelCredence.FrmJSTele.defaults.tsv");
    l.previewFonts.removeIf([](const auto& f) { return kPlaceBoxes.contains(f.first); });

    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 5280;
    a.width = 2535;
    a.height = 3375;
    a.listPlace = TwipsPlace{120, 360, 2295, 315};
    a.panelPlace = TwipsPlace{120, 1200, 2295, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 870, 255}, {1080, 120, 705, 375}, {1785, 120, 255, 375}},
        {{120, 600, 615, 255}, {1080, 600, 705, 375}, {1785, 600, 255, 375}},
        {{120, 1080, 855, 255}, {1080, 1080, 705, 375}, {1785, 1080, 255, 375}},
        {{120, 1680, 855, 255}, {1080, 1560, 720, 375}, {1800, 1560, 255, 375}},
    }};
    // The characters-per-line box counts characters here ("单位为个数"), its spinner 毫米 as the others.
    a.boxToolTips = AdjusterDesign().boxToolTips;
    a.items.removeIf([](const AdjusterItem& i) { return kPlaceBoxes.contains(i.preview); });
    // The payment code has a place only.
    for (AdjusterItem& i : a.items)
        if (i.kind == ItemKind::Password)
            i = plainItem(i.text, i.preview);

    d.print.items.removeIf([](const PrintItem& i) { return kPlaceBoxes.contains(i.source); });
    // The payment code is drawn whole, in the size of the untitled items.
    for (PrintItem& i : d.print.items)
        if (i.source == u("Txt_Psd"))
            i = printItem(i.source, i.leftColumn, i.topColumn);

    // No places are kept; the amount is kept as typed, "0" when none was typed.
    for (RecordColumn& c : d.history.columns)
        if (c.column == u("汇出地点") || c.column == u("汇入地点"))
            c = recordColumn(c.column, ValueSource::Constant);
        else if (c.column == u("金额"))
            c = recordColumn(c.column, ValueSource::TypedAmountOr, {}, u("0"));

    for (PartySide& p : d.parties)
        p.provinceBox = p.cityBox = QString();
    d.saves = {partySave(u("Cmd_Payee"), u("汇款人全称"), d.parties[0]),
               partySave(u("Cmd_Taker"), u("收款人全称"), d.parties[1]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
    return d;
}

} // namespace

const VoucherDesign& FrmJSTele::jsDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmJSTele::FrmJSTele(QWidget* parent)
    : FrmTeleCredence(jsDesign(),
                      {u("Chk_General"), u("Chk_Urgency"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"),
                       u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                       u("Lbl_PayeeAccount"), u("Lbl_Money"), u("Lbl_Purpose")},
                      parent) {}

namespace {
WindowRegistration registration("FrmJSTele",
                                [](QWidget* parent) -> QDialog* { return new FrmJSTele(parent); });
}
