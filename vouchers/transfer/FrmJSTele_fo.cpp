#include "vouchers/transfer/FrmJSTele_fo.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

FormPicture formPicture() {
    const int L = 240, R = 11655, T = 820, B = 4920, mid = 5880;
    FormPicture f;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        // The rows of each party start after its column of 汇/收 款 人, which spans them.
        {600, 1200, mid, 1200},
        {6240, 1200, R, 1200},
        {600, 1560, mid, 1560},
        {6240, 1560, R, 1560},
        {600, 1920, mid, 1920},
        {6240, 1920, R, 1920},
        {L, 2310, R, 2310},
        {L, 2925, R, 2925},
        {mid, 3240, R, 3240},
        {mid, T, mid, 2310},
        {mid, 2925, mid, B},
        {600, T, 600, 2310},
        {6240, T, 6240, 2310},
        {1500, 2310, 1500, 2925},
        {7860, 2310, 7860, 2925},
    };
    f.captions = {
        {4980, 100, u("电 汇 凭 证"), 12},
        {1860, 500, u("委托日期"), 9},
        {3780, 500, u("年"), 9},
        {4740, 500, u("月"), 9},
        {5640, 500, u("日"), 9},
        {8880, 500, u("No."), 9},
        {330, 1000, u("汇"), 10},
        {330, 1500, u("款"), 10},
        {330, 2000, u("人"), 10},
        {650, 900, u("汇出地点"), 9},
        {3060, 900, u("省"), 9},
        {4980, 900, u("市/县"), 9},
        {650, 1280, u("全  称"), 9},
        {650, 1630, u("帐  号"), 9},
        {650, 2020, u("汇出行名称"), 9},
        {5970, 1000, u("收"), 10},
        {5970, 1500, u("款"), 10},
        {5970, 2000, u("人"), 10},
        {6300, 900, u("汇入地点"), 9},
        {8820, 900, u("省"), 9},
        {10700, 900, u("市/县"), 9},
        {6300, 1280, u("全  称"), 9},
        {6300, 1630, u("帐  号"), 9},
        {6300, 2020, u("汇入行名称"), 9},
        {330, 2400, u("金 额"), 9},
        {330, 2640, u("人民币(大写)"), 9},
        {7920, 2355, u("亿千百十万千百十元角分"), 8},
        {6000, 2960, u("支付密码"), 9},
        {6000, 3290, u("附加信息及用途："), 9},
        {600, 4500, u("汇出行签章"), 9},
    };
    return f;
}

// This form's places of the wire-transfer voucher's controls: name, left, top, width, height.
const struct {
    const char* name;
    int left, top, width, height;
} kPlaces[] = {
    {"Frame_Operateion", 0, 5280, 5895, 3375},
    {"Label2", 120, 240, 945, 255},
    {"Cmb_RemitterFullName", 1080, 240, 2655, 315},
    {"Lal_Purpose", 120, 600, 945, 255},
    {"Cmb_RemitterAccount", 1080, 600, 2655, 315},
    {"Label1", 120, 960, 945, 255},
    {"Cmb_CheckTakerFullName", 1080, 960, 2655, 315},
    {"Label3", 120, 1320, 945, 255},
    {"Cmb_CheckTakerAccount", 1080, 1320, 2655, 315},
    {"Label9", 120, 1680, 945, 255},
    {"Txt_Money", 1080, 1680, 1440, 285}, // widened: the largest amount shows whole
    {"Label8", 120, 2040, 1425, 255},
    {"Cmb_Purpose", 1560, 2040, 2175, 315},
    {"Label4", 120, 2400, 945, 255},
    {"DTPicker1", 1080, 2400, 2175, 375},
    {"Frame2", 3840, 1440, 1695, 975},
    {"ChK_Lower", 360, 240, 1095, 255},
    {"Chk_Date", 360, 600, 1095, 255},
    {"Img_Print", 4440, 600, 1095, 855},
    {"Cmd_Hui", 4200, 2520, 1335, 375},
    {"Cmd_Quit", 4200, 2880, 1335, 375},
    {"Cmd_Payee", 240, 2880, 1335, 375},
    {"Cmd_Taker", 1560, 2880, 1335, 375},
    {"Cmd_Purpose", 2880, 2880, 1335, 375},
    {"Lbl_bank", 240, 45, 4575, 375},
    {"Lbl_Year", 2880, 480, 855, 255},
    {"Lbl_Month", 4080, 480, 615, 255},
    // The day as wide as the date in capitals needs at the window's size (the form gives 495); what
    // follows it in its row, the words too, stands as much further right.
    {"Lbl_Day", 5040, 480, 555, 255},
    {"Chk_General", 6780, 480, 855, 255},
    {"Chk_Urgency", 8100, 480, 735, 255},
    {"Txt_CheckCode", 9180, 480, 2055, 285},
    {"Txt_Province", 1800, 880, 1215, 255},
    {"Txt_City", 3480, 880, 1455, 255},
    {"Txt_ProvinceIn", 7560, 880, 1215, 255},
    {"Txt_CityIn", 9200, 880, 1455, 255},
    {"Txt_RemitterFullName", 1800, 1250, 3975, 300},
    {"Txt_PayeeFullName", 7560, 1250, 3975, 300},
    {"Lbl_RemitterAccount", 1800, 1600, 3975, 300},
    {"Lbl_PayeeAccount", 7560, 1600, 3975, 300},
    {"Txt_RemitterBank", 1800, 2000, 3975, 285},
    {"Txt_CheckTakerBank", 7560, 2000, 3975, 285},
    {"Lbl_Money", 1560, 2400, 6255, 375},
    {"PostInput_Money", 7920, 2565, 3570, 330},
    {"Txt_Psd", 6960, 2950, 4455, 255},
    {"Lbl_Purpose", 7680, 3280, 3735, 255},
};

// The wire-transfer voucher's controls at this form's places, with its entry captions and its label; the
// places and banks of both sides take several lines.
QList<ControlDef> controls(const QList<ControlDef>& tele) {
    QList<ControlDef> c = tele;
    FrmTeleCredence::renameEntryLabels(c);
    const QStringList areas{u("Txt_City"), u("Txt_CityIn"), u("Txt_RemitterBank"), u("Txt_CheckTakerBank")};
    for (ControlDef& d : c) {
        if (areas.contains(d.name))
            d.kind = ControlKind::TextArea;
        for (const auto& p : kPlaces)
            if (d.name == u(p.name)) {
                d.left = p.left;
                d.top = p.top;
                d.width = p.width;
                d.height = p.height;
            }
        if (d.name == u("Label8"))
            d.caption = u("附加信息及用途");
    }
    ControlDef kind =
        controlDef(ControlKind::Label, "CmbType", "Pic_Check", 6840, 0, 1455, 375, "佛山版", 13.5);
    kind.bold = true;
    c << kind;
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = FrmTeleCredence::teleDesign();
    d.name = u("FrmJSTele_fo");
    d.caption = u("电汇凭证(佛山)");
    d.clientWidth = 12135;
    d.clientHeight = 8715;
    d.form = formPicture();
    d.controls = controls(d.controls);
    d.printerFrameLeft = 8760;
    d.printerFrameTop = 5400;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3255;
    d.printerListPlace = TwipsPlace{240, 240, 2775, 315};
    d.printerPicturePlace = TwipsPlace{240, 1080, 2820, 2040};

    d.layout.defaultsResource = u(":/defaults/TelCredence.FrmJSTele_fo.defaults.tsv");

    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 5280;
    a.width = 2655;
    a.height = 3375;
    // The top and left spinners wait for an item, as their boxes do.
    a.positionSpinnersEnabledAtLoad = false;
    // The engine's arrangement of the rows and its tooltips ("单位为个数" on the characters per line).
    a.listPlace.reset();
    a.panelPlace.reset();
    a.rowPlaces.reset();
    a.boxToolTips = AdjusterDesign().boxToolTips;
    // This form lists the places right after the speed ticks; the payment code has a place only.
    const QStringList order{u("Pic_Check"),
                            u("Chk_General"),
                            u("Chk_Urgency"),
                            u("Txt_Province"),
                            u("Txt_City"),
                            u("Txt_ProvinceIn"),
                            u("Txt_CityIn"),
                            u("Lbl_Year"),
                            u("Lbl_Month"),
                            u("Lbl_Day"),
                            u("Txt_RemitterFullName"),
                            u("Lbl_RemitterAccount"),
                            u("Txt_RemitterBank"),
                            u("Txt_PayeeFullName"),
                            u("Lbl_PayeeAccount"),
                            u("Txt_CheckTakerBank"),
                            u("Lbl_Money"),
                            u("PostInput_Money"),
                            u("Txt_Psd"),
                            u("Lbl_Purpose")};
    QList<AdjusterItem> items{a.items.first()}; // the lock
    for (const QString& preview : order)
        for (const AdjusterItem& i : a.items)
            if (i.preview == preview && i.kind != ItemKind::Lock)
                items << (i.kind == ItemKind::Password ? plainItem(i.text, i.preview) : i);
    a.items = items;

    // The payment code is drawn whole, in the size of the untitled items.
    for (PrintItem& i : d.print.items)
        if (i.source == u("Txt_Psd"))
            i = printItem(i.source, i.leftColumn, i.topColumn);

    // The amount is kept as typed, "0" when none was typed.
    for (RecordColumn& c : d.history.columns)
        if (c.column == u("金额"))
            c = recordColumn(c.column, ValueSource::TypedAmountOr, {}, u("0"));
    return d;
}

} // namespace

const VoucherDesign& FrmJSTele_fo::foDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmJSTele_fo::FrmJSTele_fo(QWidget* parent)
    : FrmTeleCredence(foDesign(),
                      {u("Chk_General"), u("Chk_Urgency"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"),
                       u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                       u("Lbl_PayeeAccount"), u("Lbl_Money"), u("Lbl_Purpose")},
                      parent) {}

namespace {
WindowRegistration registration("FrmJSTele_fo",
                                [](QWidget* parent) -> QDialog* { return new FrmJSTele_fo(parent); });
}
