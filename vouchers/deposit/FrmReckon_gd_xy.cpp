#include "vouchers/deposit/FrmReckon_gd_xy.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/deposit/FrmReckon.h"

using namespace engine;

namespace {

const QString R = QStringLiteral("右联");

// The four currency marks: list text (and column prefix) and the tick box that stands for it.
const char* const kCurrencies[][2] = {
    {"人民币", "Check1"}, {"港币", "Check2"}, {"美元", "Check3"}, {"其他", "Check4"}};

// The blank slip: a heading, the date, the drawer rows, the payee rows, the currency row, the amount
// in capitals beside the digit cells, the bill row and the remark.
FormPicture slipPicture() {
    FormPicture f;
    const auto line = [&](int x1, int y1, int x2, int y2) { f.lines << FormLine{x1, y1, x2, y2}; };
    const auto text = [&](int x, int y, const char* t, double size = 9) {
        f.captions << FormCaption{x, y, u(t), size};
    };
    text(6240, 150, "进  帐  单", 14);
    text(5220, 680, "年");
    text(6180, 680, "月");
    text(7140, 680, "日");
    // Outer frame, the rows and the label column.
    line(240, 1000, 11655, 1000);
    line(240, 5400, 11655, 5400);
    line(240, 1000, 240, 5400);
    line(11655, 1000, 11655, 5400);
    for (int y : {1380, 1760, 2180, 2640, 3120, 4170, 4560})
        line(240, y, 11655, y);
    line(1620, 1000, 1620, 5400);
    // The bank beside each account, the cells beside the capitals, the bill number and count.
    for (int y : {1380, 2180}) {
        line(5940, y, 5940, y + (y == 1380 ? 380 : 460));
        line(6780, y, 6780, y + (y == 1380 ? 380 : 460));
    }
    line(7935, 3120, 7935, 4170);
    line(4380, 4170, 4380, 4560);
    line(5700, 4170, 5700, 4560);
    line(7980, 4170, 7980, 4560);
    line(9300, 4170, 9300, 4560);
    text(330, 1100, "出票人全称");
    text(330, 1470, "出票人账号");
    text(6000, 1470, "开户银行");
    text(330, 1880, "收款人全称");
    text(330, 2320, "收款人账号");
    text(6000, 2320, "开户银行");
    text(330, 2780, "币    种");
    text(330, 3300, "金    额");
    text(330, 3560, "（大写）");
    // The units over the digit cells of the amount control beneath.
    text(8230, 3150, "亿千百十万千百十元角分", 8);
    text(330, 4230, "票据种类");
    text(4440, 4230, "票据号码");
    text(8040, 4230, "票据张数");
    text(330, 4760, "备    注");
    text(7800, 4900, "收款人开户银行签章");
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    const char* pic = "Pic_Check";
    QList<ControlDef> c{
        controlDef(K::Label, "Lbl_bank", pic, 1680, 120, 3855, 375, "工商银行", 13.5),
        controlDef(K::TextBox, "Txt_Year", pic, 4200, 680, 975, 250),
        controlDef(K::TextBox, "Txt_Month", pic, 5520, 680, 630, 250),
        controlDef(K::TextBox, "Txt_day", pic, 6480, 680, 630, 250),
        controlDef(K::TextBox, "Txt_RemitterFullName", pic, 1800, 1080, 9375, 270),
        controlDef(K::TextBox, "Lbl_RemitterAccount", pic, 1800, 1440, 4095, 270),
        controlDef(K::TextBox, "Txt_RemitterBank", pic, 6840, 1440, 4455, 285),
        controlDef(K::TextBox, "Txt_CheckTakerFullName", pic, 1800, 1800, 9495, 270),
        controlDef(K::TextBox, "Lbl_CheckTakerAccount", pic, 1800, 2280, 4095, 270),
        controlDef(K::TextBox, "Txt_CheckTakerBank", pic, 6840, 2280, 4455, 285),
        controlDef(K::CheckBox, "Check1", pic, 1680, 2760, 975, 195, "人民币"),
        controlDef(K::CheckBox, "Check2", pic, 3360, 2760, 975, 195, "港币"),
        controlDef(K::CheckBox, "Check3", pic, 5040, 2760, 975, 195, "美元"),
        controlDef(K::CheckBox, "Check4", pic, 6840, 2760, 1575, 195, "其他"),
        controlDef(K::TextArea, "Lbl_Money", pic, 1800, 3240, 6135, 615),
        controlDef(K::PostInput, "PostInput_Money", pic, 7995, 3360, 3315, 780),
        controlDef(K::TextBox, "Lbl_BillClass", pic, 1800, 4200, 2535, 285),
        controlDef(K::TextBox, "Txt_CheckCode", pic, 5760, 4200, 2175, 285),
        controlDef(K::TextBox, "Txt_Sheet", pic, 9360, 4200, 1695, 285),
        controlDef(K::TextBox, "Txt_backup", pic, 1560, 4680, 4695, 375),
        controlDef(K::Frame, "Frame_Operateion", "", 120, 5640, 5895, 3495),
    };
    // The entry frame: a label and its list (or box) every 360 twips.
    const char* op = "Frame_Operateion";
    const struct {
        const char* label;
        const char* caption;
        K kind;
        const char* name;
        int width;
    } rows[] = {
        {"Label1", "出票人全称", K::ComboBox, "Cmb_RemitterFullName", 2775},
        {"Label2", "出票人帐号", K::ComboBox, "Cmb_RemitterAccount", 2775},
        {"Label3", "收款人全称", K::ComboBox, "Cmb_CheckTakerFullName", 2775},
        {"Label4", "收款人帐号", K::ComboBox, "Cmb_CheckTakerAccount", 2775},
        {"Label5", "金额", K::TextBox, "Txt_Money", 1440},          // widened: the largest amount shows whole
        {"Label6", "票据种类", K::ComboBox, "Cmb_BillClass", 1500}, // widened: 商业承兑汇票 shows whole
    };
    for (int i = 0; i < 6; ++i) {
        const auto& r = rows[i];
        const int top = 240 + 360 * i;
        c << controlDef(K::Label, r.label, op, 120, top, 945, 255, r.caption);
        c << controlDef(r.kind, r.name, op, 1080, top, r.width, 315);
    }
    c << controlDef(K::Frame, "Frame2", op, 3840, 2040, 1815, 1335)
      << controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1575, 255, "打印日期")
      << controlDef(K::CheckBox, "Chk_BillClass", "Frame2", 120, 840, 1575, 255, "打印票据种类")
      << controlDef(K::ImageButton, "Img_Print", op, 4560, 960, 1095, 855)
      << controlDef(K::Button, "Cmd_Hui", op, 120, 2640, 1335, 375, "恢复默认位置")
      << controlDef(K::Button, "Cmd_Taker", op, 1440, 2640, 1335, 375, "保存收款人")
      << controlDef(K::Button, "Cmd_Payee", op, 120, 3000, 1335, 375, "保存出票人")
      << controlDef(K::Button, "Cmd_Quit", op, 1440, 3000, 1335, 375, "退出");

    for (ControlDef& d : c) {
        if (d.name == u("Chk_Date") || d.name == u("Chk_BillClass"))
            d.checked = true;
        else if (d.name == u("Txt_Year") || d.name == u("Txt_Month"))
            d.centred = true;
        else if (d.name == u("Lbl_Money")) {
            d.fontFace = u("宋体");
            d.fontSize = 12;
            d.bold = true;
        }
    }
    return c;
}

// The 21 items of the adjuster, in list order.
QList<AdjusterItem> adjusterItems() {
    const QString dateTop = R + u("日期与上");
    const QString colon = u("字体大小:");
    const auto date = [&](const char* part, const char* preview) {
        return datePartItem(u(part), u(preview), dateTop, R + u(part));
    };
    const auto text = [&](const char* name, const char* preview, const QString& caption) {
        return textItem(u(name), u(preview), caption, R + u(name));
    };
    const auto plain = [&](const char* name, const char* preview) {
        return plainItem(u(name), u(preview), R + u(name));
    };
    QList<AdjusterItem> items{lockItem(),
                              overallItem(u("Pic_Check")),
                              date("年", "Txt_Year"),
                              date("月", "Txt_Month"),
                              date("日", "Txt_day"),
                              text("出票人全称", "Txt_RemitterFullName", colon),
                              plain("出票人帐号", "Lbl_RemitterAccount"),
                              text("出票人开户银行", "Txt_RemitterBank", colon),
                              text("收款人全称", "Txt_CheckTakerFullName", colon),
                              plain("收款人帐号", "Lbl_CheckTakerAccount"),
                              text("收款人开户银行", "Txt_CheckTakerBank", colon)};
    for (const auto& m : kCurrencies)
        items << tickItem(u(m[0]), u(m[1]));
    items << text("人民币大写", "Lbl_Money", u("字体大小"))
          << digitsItem(u("人民币小写"), u("PostInput_Money"), R + u("人民币小写间距"), R + u("人民币小写"))
          << plain("票据种类", "Lbl_BillClass") << plain("票据张数", "Txt_Sheet")
          << plain("票据号码", "Txt_CheckCode") << plain("备注", "Txt_backup");
    return items;
}

// The nineteen items in print order; an item without a size column prints in the base size 10.
QList<PrintItem> printItems() {
    const auto at = [](const char* name, const char* source, const QStringList& gates = {}) {
        return printAt(u(source), R + u(name), gates);
    };
    const auto date = [&](const char* part, const char* source) {
        PrintItem i = at(part, source, {u("Chk_Date")});
        i.topColumn = R + u("日期与上");
        return i;
    };
    const auto twoLines = [](const char* name, const char* source, int weight = 0) {
        PrintItem i = wrappedItem(u(source), R + u(name));
        i.weight = weight;
        return i;
    };
    PrintItem money = at("人民币小写", "Txt_Money");
    money.kind = PrintKind::Amount;
    money.spacingColumn = R + u("人民币小写间距");

    QList<PrintItem> items{date("年", "Txt_Year"),
                           date("月", "Txt_Month"),
                           date("日", "Txt_day"),
                           twoLines("出票人全称", "Txt_RemitterFullName"),
                           at("出票人帐号", "Lbl_RemitterAccount"),
                           twoLines("出票人开户银行", "Txt_RemitterBank"),
                           twoLines("收款人全称", "Txt_CheckTakerFullName"),
                           at("收款人帐号", "Lbl_CheckTakerAccount"),
                           twoLines("收款人开户银行", "Txt_CheckTakerBank")};
    // Each currency is marked only when its box on the slip is ticked.
    for (const auto& m : kCurrencies) {
        PrintItem tick = printAt(u(m[1]), u(m[0]));
        tick.kind = PrintKind::Tick;
        tick.tickMark = u("√ ");
        items << tick;
    }
    items << twoLines("人民币大写", "Lbl_Money", 700) << money
          << at("票据种类", "Lbl_BillClass", {u("Chk_BillClass")}) << at("票据张数", "Txt_Sheet")
          << at("票据号码", "Txt_CheckCode") << at("备注", "Txt_backup");
    return items;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmReckon_gd_xy");
    d.caption = u("编辑打印进帐单");
    d.clientWidth = 12135;
    d.clientHeight = 9225;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 5535;
    d.form = slipPicture();
    d.controls = controls();
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8880;
    d.printerFrameTop = 5640;
    d.printerFrameWidth = 3135;
    d.printerFrameHeight = 3495;
    d.printerListPlace = TwipsPlace{120, 360, 2775, 315};
    d.printerPicturePlace = TwipsPlace{120, 1080, 2820, 2040};

    useDepositSlipEntry(d);
    d.layout.table = u("reckon_gd_xy");
    const char* const sized[][2] = {{"Txt_RemitterFullName", "出票人全称"},
                                    {"Txt_CheckTakerFullName", "收款人全称"},
                                    {"Lbl_Money", "人民币大写"},
                                    {"Txt_RemitterBank", "出票人开户银行"},
                                    {"Txt_CheckTakerBank", "收款人开户银行"}};
    for (const auto& s : sized)
        d.layout.previewFonts.append({u(s[0]), R + u(s[1]) + u("字体大小")});

    AdjusterDesign& a = d.adjuster;
    a.left = 6240;
    a.top = 5640;
    a.width = 2415;
    a.height = 3495;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    // The slip's adjuster stands as deposit slip two's, in a wider frame.
    a.listPlace = TwipsPlace{120, 360, 2055, 315};
    a.panelPlace = TwipsPlace{120, 1200, 2055, 2175};
    a.rowPlaces = FrmReckon::reckonAdjusterRows();
    a.items = adjusterItems();
    a.frameCaptionSuffix = u("位置");
    a.spinnerToolTips[3] = u("单位为个数");
    a.zsBoxText.clear();

    d.amount.shortestBeforePrint = false; // the cells are the figures as typed (".5" fills 5 and 0)
    d.listCopies = {{u("Cmb_BillClass"), {u("Lbl_BillClass")}}};
    // The accounts and the bill class come from the entry lists and the capitals from the amount.
    d.readOnlyBoxes = {u("Lbl_RemitterAccount"), u("Lbl_CheckTakerAccount"), u("Lbl_Money"),
                       u("Lbl_BillClass")};
    d.print.items = printItems();
    return d;
}

} // namespace

const VoucherDesign& FrmReckon_gd_xy::slipDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmReckon_gd_xy::FrmReckon_gd_xy(QWidget* parent) : VoucherForm(slipDesign(), parent) {
    // The boxes and ticks the entry fills stand on the highlighted-text colour, the typed ones on the
    // inactive colour, all without a border.
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_CheckTakerFullName"),
                    u("Lbl_CheckTakerAccount"), u("Lbl_Money"), u("Lbl_BillClass"), u("Check1"), u("Check2"),
                    u("Check3"), u("Check4")});
    styleBankCaption();

    load();
}

void FrmReckon_gd_xy::loadEntries() {
    fillList(u("Cmb_BillClass"), u("票据种类"), u("select 票据种类 from BillClass order by rowid"));
}

void FrmReckon_gd_xy::afterLayoutRow() {
    // Only the tree opens this slip, and an open cheque window blocks the tree: a hand-over still
    // pending belongs to a cheque window that has closed, so it copies nothing; it is settled by the
    // first load that finds its layout row.
    if (hasLayoutRow())
        takeChequeHandover(pub().ReckoningFromCheck);
}

namespace {
WindowRegistration registration("FrmReckon_gd_xy",
                                [](QWidget* parent) -> QDialog* { return new FrmReckon_gd_xy(parent); });
}
