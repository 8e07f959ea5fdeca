#include "vouchers/deposit/FrmReckon.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"

#include <algorithm>

using namespace engine;

namespace {

const QString L = QStringLiteral("左联");
const QString R = QStringLiteral("右联");

// The nine items printed in their own size, in one or two lines; their preview box takes the size.
const char* const kTextItems[][2] = {
    {"左联出票人全称", "Txt_RemitterFN"},
    {"左联收款人全称", "Txt_CheckTakerFN"},
    {"右联出票人全称", "Txt_RemitterFullName"},
    {"右联收款人全称", "Txt_CheckTakerFullName"},
    {"右联人民币大写", "Lbl_Money"},
    {"左联出票人开户银行", "Txt_RemitterB"},
    {"左联收款人开户银行", "Txt_CheckTakerB"},
    {"右联出票人开户银行", "Txt_RemitterBank"},
    {"右联收款人开户银行", "Txt_CheckTakerBank"},
};

// The paper form: the left part (回单, up to 3440 twips) and the right part (from 4680 twips), each
// with its date, drawer, amount, payee and bill rows. The titles stay clear of the bank's name between
// them; the units stand over the amount boxes of either part.
FormPicture formPicture() {
    FormPicture f;
    f.lines = {
        // Left part: frame, the label column (broken by the amount row), the party, amount and bill rows.
        {60, 800, 3440, 800},
        {60, 4200, 3440, 4200},
        {60, 800, 60, 4200},
        {3440, 800, 3440, 4200},
        {1140, 800, 1140, 1800},
        {1140, 2510, 1140, 4200},
        {60, 1800, 3440, 1800},
        {60, 2510, 3440, 2510},
        {60, 3495, 3440, 3495},
        {60, 3825, 3440, 3825},
        // Right part: frame, the two parties side by side, the amount row, the bill rows and the remark
        // beside the payee bank's seal.
        {4680, 800, 11865, 800},
        {4680, 4400, 11865, 4400},
        {4680, 800, 4680, 4400},
        {11865, 800, 11865, 4400},
        {7980, 800, 7980, 1840},
        {4680, 1840, 11865, 1840},
        {4680, 2560, 11865, 2560},
        {4680, 3255, 8700, 3255},
        {8700, 2560, 8700, 4400},
    };
    f.captions += formCaptions({
        {960, 120, "进 帐 单（回单）", 11},
        {1380, 560, "年", 8},
        {2220, 560, "月", 8},
        {2940, 560, "日", 8},
        {120, 870, "出票人全称", 8},
        {120, 1190, "出票人账号", 8},
        {120, 1520, "开户银行", 8},
        {120, 2180, "金  额", 8},
        {960, 1890, "亿千百十万千百十元角分", 8},
        {120, 2580, "收款人全称", 8},
        {120, 2930, "收款人账号", 8},
        {120, 3240, "开户银行", 8},
        {120, 3560, "票据种类", 8},
        {2100, 3560, "张数", 8},
        {120, 3900, "票据号码", 8},
        {7500, 120, "进  帐  单（收账通知）", 12},
        {6780, 500, "年", 8},
        {7500, 500, "月", 8},
        {8220, 500, "日", 8},
        {4740, 900, "全称", 8},
        {4740, 1240, "账号", 8},
        {4740, 1560, "开户行", 8},
        {8040, 900, "全称", 8},
        {8040, 1240, "账号", 8},
        {8040, 1560, "开户行", 8},
        {4720, 1960, "人民币", 8},
        {4720, 2200, "(大写)", 8},
        {9420, 1905, "亿千百十万千百十元角分", 8},
        {4740, 2650, "种类", 8},
        {6900, 2650, "张数", 8},
        {4740, 3010, "号码", 8},
        {4740, 3285, "备注：", 8},
        {9000, 3600, "收款人开户银行签章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    const char* pic = "Pic_Check";
    c << controlDef(K::Label, "Lbl_bank", pic, 3600, 0, 3375, 375, "工商银行", 13.5);
    const struct {
        K kind;
        const char* name;
        int left, top, width, height;
    } boxes[] = {
        {K::TextBox, "Lbl_year", 720, 540, 615, 250},
        {K::TextBox, "Lbl_Month", 1800, 540, 375, 250},
        {K::TextBox, "Lbl_Day", 2520, 540, 375, 250},
        {K::TextArea, "Txt_RemitterFN", 1224, 840, 2175, 240},
        {K::TextBox, "Lbl_RemitterA", 1200, 1140, 2175, 285},
        {K::TextArea, "Txt_RemitterB", 1200, 1480, 2175, 270},
        {K::PostInput, "PostInput_M", 960, 2080, 2430, 405},
        {K::TextArea, "Txt_CheckTakerFN", 1224, 2540, 2175, 270},
        {K::TextBox, "Lbl_CheckTakerA", 1200, 2880, 2175, 285},
        {K::TextArea, "Txt_CheckTakerB", 1200, 3200, 2175, 270},
        {K::TextBox, "Txt_BillC", 1200, 3520, 780, 270},
        {K::TextBox, "Tx_Sheet", 2880, 3520, 495, 270},
        {K::TextBox, "Txt_CheckC", 1200, 3860, 2175, 270},
        {K::TextBox, "Txt_Year", 6000, 480, 735, 250},
        {K::TextBox, "Txt_Month", 7080, 480, 375, 250},
        {K::TextBox, "Txt_day", 7800, 480, 375, 250},
        {K::TextArea, "Txt_RemitterFullName", 5280, 860, 2655, 270},
        {K::TextArea, "Txt_CheckTakerFullName", 9065, 860, 2740, 270},
        {K::TextBox, "Lbl_RemitterAccount", 5280, 1200, 2655, 285},
        {K::TextBox, "Lbl_CheckTakerAccount", 9065, 1200, 2740, 285},
        {K::TextArea, "Txt_RemitterBank", 5280, 1520, 2655, 285},
        {K::TextArea, "Txt_CheckTakerBank", 9065, 1520, 2740, 285},
        {K::TextArea, "Lbl_Money", 5300, 1880, 4095, 615},
        {K::PostInput, "PostInput_Money", 9420, 2120, 2415, 420},
        {K::TextBox, "Lbl_BillClass", 5280, 2600, 1215, 285},
        {K::TextBox, "Txt_Sheet", 7440, 2600, 1150, 285},
        {K::TextBox, "Txt_CheckCode", 5280, 2960, 3300, 285},
        {K::TextBox, "Txt_backup", 4680, 3480, 3975, 855},
    };
    for (const auto& b : boxes)
        c << controlDef(b.kind, b.name, pic, b.left, b.top, b.width, b.height);

    // Entry frame: one row of label and list (or box) every 480 twips.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 4920, 6255, 3615);
    const char* op = "Frame_Operateion";
    const struct {
        const char* label;
        int labelWidth, labelHeight;
        const char* caption;
        K kind;
        const char* name;
        int width;
    } rows[] = {
        {"Label2", 975, 375, "出票人全称", K::ComboBox, "Cmb_RemitterFullName", 3150},
        {"Lal_Purpose", 975, 375, "出票人帐号", K::ComboBox, "Cmb_RemitterAccount", 3135},
        {"Label1", 975, 255, "收款人全称", K::ComboBox, "Cmb_CheckTakerFullName", 3135},
        {"Label3", 975, 255, "收款人帐号", K::ComboBox, "Cmb_CheckTakerAccount", 3150},
        {"Label9", 495, 255, "金额", K::TextBox, "Txt_Money", 1440}, // widened: 987654321.99 shows whole
        // Widened: 商业承兑汇票 shows whole.
        {"Label4", 735, 255, "票据种类", K::ComboBox, "Cmb_BillClass", 1500},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& r = rows[i];
        const int top = 240 + 480 * i;
        c << controlDef(K::Label, r.label, op, 120, top, r.labelWidth, r.labelHeight, u(r.caption));
        c << controlDef(r.kind, r.name, op, 1080, top, r.width, 315);
    }
    c << controlDef(K::Button, "Cmd_Hui", op, 2760, 2640, 1335, 375, u("恢复默认位置"));
    c << controlDef(K::Button, "Cmd_Payee", op, 240, 3120, 1335, 375, u("保存出票人"));
    c << controlDef(K::Button, "Cmd_Taker", op, 1560, 3120, 1215, 375, u("保存收款人"));
    c << controlDef(K::Button, "Cmd_Quit", op, 2760, 3120, 1335, 375, u("退出"));
    c << controlDef(K::ImageButton, "Img_Print", op, 5040, 720, 1095, 855);
    c << controlDef(K::Frame, "Frame2", op, 4320, 1560, 1815, 1935);
    c << controlDef(K::CheckBox, "Chk_LeftDate", "Frame2", 240, 360, 1455, 255, u("打印左联日期"));
    c << controlDef(K::CheckBox, "Chk_Date", "Frame2", 240, 840, 1455, 255, u("打印右联日期"));
    c << controlDef(K::CheckBox, "Chk_BillClass", "Frame2", 240, 1320, 1455, 255, u("打印票据种类"));

    for (ControlDef& s : c) {
        if (s.kind == K::CheckBox)
            s.checked = true;
        else if (s.name == u("Lbl_year") || s.name == u("Lbl_Month") || s.name == u("Lbl_Day") ||
                 s.name == u("Txt_Year") || s.name == u("Txt_Month"))
            s.centred = true;
        else if (s.name == u("Lbl_Money")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        }
    }
    return c;
}

// The 30 items of the adjuster, in list order; the list text of a printable item is its column prefix.
QList<AdjusterItem> adjusterItems() {
    const QString colon = u("字体大小:");
    const auto date = [](const QString& part, const char* unit, const char* preview) {
        return datePartItem(part + u(unit), u(preview), part + u("日期与上"));
    };
    const auto text = [&](const char* prefix, const char* preview, const QString& caption) {
        return textItem(u(prefix), u(preview), caption);
    };
    const auto plain = [](const char* prefix, const char* preview) {
        return plainItem(u(prefix), u(preview));
    };
    const auto digits = [](const QString& part, const char* preview, const char* caption) {
        AdjusterItem i = digitsItem(part + u("人民币小写"), u(preview), part + u("人民币小写间距"));
        i.betweenCaption = u(caption);
        return i;
    };
    return {lockItem(),
            overallItem(u("Pic_Check")),
            date(L, "年", "Lbl_year"),
            date(L, "月", "Lbl_Month"),
            date(L, "日", "Lbl_Day"),
            text("左联出票人全称", "Txt_RemitterFN", colon),
            plain("左联出票人帐号", "Lbl_RemitterA"),
            text("左联出票人开户银行", "Txt_RemitterB", colon),
            digits(L, "PostInput_M", "金额间距:"),
            text("左联收款人全称", "Txt_CheckTakerFN", colon),
            plain("左联收款人帐号", "Lbl_CheckTakerA"),
            text("左联收款人开户银行", "Txt_CheckTakerB", colon),
            plain("左联票据种类", "Txt_BillC"),
            plain("左联票据张数", "Tx_Sheet"),
            plain("左联票据号码", "Txt_CheckC"),
            date(R, "年", "Txt_Year"),
            date(R, "月", "Txt_Month"),
            date(R, "日", "Txt_day"),
            text("右联出票人全称", "Txt_RemitterFullName", colon),
            plain("右联出票人帐号", "Lbl_RemitterAccount"),
            text("右联出票人开户银行", "Txt_RemitterBank", colon),
            text("右联收款人全称", "Txt_CheckTakerFullName", colon),
            plain("右联收款人帐号", "Lbl_CheckTakerAccount"),
            text("右联收款人开户银行", "Txt_CheckTakerBank", colon),
            text("右联人民币大写", "Lbl_Money", u("字体大小")),
            digits(R, "PostInput_Money", "金额间距"),
            plain("右联票据种类", "Lbl_BillClass"),
            plain("右联票据张数", "Txt_Sheet"),
            plain("右联票据号码", "Txt_CheckCode"),
            plain("右联备注", "Txt_backup")};
}

// Print order: the left part's 13 items, then the right part's 15. Items without a size column print
// in the base size 9.
QList<PrintItem> printItems() {
    const auto at = [](const QString& prefix, const char* source, const QStringList& gates = {}) {
        return printAt(u(source), prefix, gates);
    };
    const auto date = [&](const QString& part, const char* unit, const char* source, const char* tick) {
        PrintItem i = at(part + u(unit), source, {u(tick)});
        i.topColumn = part + u("日期与上");
        return i;
    };
    // The second line of a split item stands 0.42 × its size lower.
    const auto twoLines = [](const char* prefix, const char* source, int weight = 0) {
        PrintItem i = wrappedItem(u(source), u(prefix));
        i.secondDyPerPoint = 0.42;
        i.weight = weight;
        return i;
    };
    const auto amount = [&](const QString& part) {
        PrintItem i = at(part + u("人民币小写"), "Txt_Money");
        i.kind = PrintKind::Amount;
        i.spacingColumn = part + u("人民币小写间距");
        return i;
    };
    // The left part's mark stands nearer its cells while fewer than two decimals are typed.
    PrintItem leftAmount = amount(L);
    leftAmount.markGap = 0.6;
    leftAmount.markGapTwoDecimals = 0.9;
    leftAmount.markGapRotated = 0.9;
    // The tick "打印票据种类" decides whether either part prints the bill class.
    const QStringList billClass{u("Chk_BillClass")};
    return {date(L, "年", "Lbl_year", "Chk_LeftDate"),
            date(L, "月", "Lbl_Month", "Chk_LeftDate"),
            date(L, "日", "Lbl_Day", "Chk_LeftDate"),
            twoLines("左联出票人全称", "Txt_RemitterFN"),
            at(u("左联出票人帐号"), "Lbl_RemitterA"),
            twoLines("左联出票人开户银行", "Txt_RemitterB"),
            leftAmount,
            twoLines("左联收款人全称", "Txt_CheckTakerFN"),
            at(u("左联收款人帐号"), "Lbl_CheckTakerA"),
            twoLines("左联收款人开户银行", "Txt_CheckTakerB"),
            at(u("左联票据种类"), "Txt_BillC", billClass),
            at(u("左联票据张数"), "Tx_Sheet"),
            at(u("左联票据号码"), "Txt_CheckC"),
            date(R, "年", "Txt_Year", "Chk_Date"),
            date(R, "月", "Txt_Month", "Chk_Date"),
            date(R, "日", "Txt_day", "Chk_Date"),
            twoLines("右联出票人全称", "Txt_RemitterFullName"),
            at(u("右联出票人帐号"), "Lbl_RemitterAccount"),
            twoLines("右联出票人开户银行", "Txt_RemitterBank"),
            twoLines("右联收款人全称", "Txt_CheckTakerFullName"),
            at(u("右联收款人帐号"), "Lbl_CheckTakerAccount"),
            twoLines("右联收款人开户银行", "Txt_CheckTakerBank"),
            twoLines("右联人民币大写", "Lbl_Money", 700),
            amount(R),
            at(u("右联票据种类"), "Lbl_BillClass", billClass),
            at(u("右联票据张数"), "Txt_Sheet"),
            at(u("右联票据号码"), "Txt_CheckCode"),
            at(u("右联备注"), "Txt_backup")};
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmReckon");
    d.caption = u("编辑打印进帐单二");
    d.clientWidth = 12105;
    d.clientHeight = 8670;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 4815;
    d.form = formPicture();
    d.controls = controls();
    // The left part whole, then the right part.
    d.pictureInColumns = true;
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8880;
    d.printerFrameTop = 5040;
    d.printerFrameWidth = 3135;
    d.printerFrameHeight = 3495;
    d.printerListPlace = TwipsPlace{120, 360, 2895, 315};
    d.printerPicturePlace = TwipsPlace{120, 1320, 2820, 2040};

    useDepositSlipEntry(d);
    d.layout.table = u("Reckon");
    for (const auto& t : kTextItems)
        d.layout.previewFonts.append({u(t[1]), u(t[0]) + u("字体大小")});

    AdjusterDesign& a = d.adjuster;
    a.left = 6480;
    a.top = 5040;
    a.width = 2295;
    a.height = 3495;
    a.listPlace = TwipsPlace{120, 360, 2055, 315};
    a.panelPlace = TwipsPlace{120, 1200, 2055, 2175};
    a.rowPlaces = FrmReckon::reckonAdjusterRows();
    a.spinnerToolTips[3] = u("单位为个数"); // the characters-per-line spinner counts as its box
    a.items = adjusterItems();

    d.amount.mirrors = {u("PostInput_M")};
    d.amount.shortestBeforePrint = false; // the cells are the figures as typed (".5" fills 5 and 0)

    // The left part prints the right part's date, parties, bill class, count and number again, and follows
    // the right part as it is typed or filled (the bill count only as a number or nothing). The history keeps
    // the right part: a date or a party typed apart on the left part is refused at the print.
    d.date.copyBoxes = {u("Lbl_year"), u("Lbl_Month"), u("Lbl_Day")};
    d.boxCopies = {{u("Txt_RemitterFullName"), u("Txt_RemitterFN")},
                   {u("Lbl_RemitterAccount"), u("Lbl_RemitterA")},
                   {u("Txt_RemitterBank"), u("Txt_RemitterB")},
                   {u("Txt_CheckTakerFullName"), u("Txt_CheckTakerFN")},
                   {u("Lbl_CheckTakerAccount"), u("Lbl_CheckTakerA")},
                   {u("Txt_CheckTakerBank"), u("Txt_CheckTakerB")},
                   {u("Lbl_BillClass"), u("Txt_BillC")},
                   {u("Txt_Sheet"), u("Tx_Sheet"), true},
                   {u("Txt_CheckCode"), u("Txt_CheckC")}};
    d.copyParts = {u("右联"), u("左联")};
    d.listCopies = {{u("Cmb_BillClass"), {u("Lbl_BillClass")}}};
    d.print.baseFontSize = 9;
    d.print.items = printItems();
    // The two extra inkjet types print turned, as the other turned feeds.
    d.print.orientation << QPair<QString, int>{InkjetVerticalCentre, 2}
                        << QPair<QString, int>{InkjetVerticalLeft, 2};
    return d;
}

} // namespace

const AdjusterRows& FrmReckon::reckonAdjusterRows() {
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    static const AdjusterRows rows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1650, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1665, 1080, 255, 405}},
        {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1665, 1560, 255, 375}},
    }};
    return rows;
}

const VoucherDesign& FrmReckon::reckonDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

QList<AdjusterItem> FrmReckon::amountsAfterLeftParties(QList<AdjusterItem> items) {
    const auto at = [&](const char* text) {
        return std::find_if(items.begin(), items.end(),
                            [&](const AdjusterItem& i) { return i.text == u(text); }) -
               items.begin();
    };
    for (const char* moved : {"右联人民币大写", "右联人民币小写"}) {
        const AdjusterItem item = items.takeAt(at(moved));
        items.insert(at("左联票据种类"), item);
    }
    return items;
}

FrmReckon::FrmReckon(QWidget* parent) : FrmReckon(reckonDesign(), parent) {}

FrmReckon::FrmReckon(const VoucherDesign& design, QWidget* parent) : VoucherForm(design, parent) {
    // The boxes the entry lists and copies fill stand on the highlighted-text colour, the typed ones on
    // the inactive colour, all without a border.
    styleFormBoxes({u("Txt_RemitterFN"), u("Lbl_RemitterA"), u("Txt_CheckTakerFN"), u("Lbl_CheckTakerA"),
                    u("Txt_BillC"), u("Txt_RemitterFullName"), u("Txt_CheckTakerFullName"),
                    u("Lbl_RemitterAccount"), u("Lbl_CheckTakerAccount"), u("Lbl_BillClass"),
                    u("Lbl_Money")});
    styleBankCaption();

    load();
}

void FrmReckon::loadEntries() {
    fillList(u("Cmb_BillClass"), u("票据种类"), u("select 票据种类 from BillClass order by rowid"));
}

void FrmReckon::afterLayoutRow() {
    // A hand-over waits for a load that finds its layout row.
    if (hasLayoutRow())
        takeChequeHandover(pub().ReckonFromCheck);
}

namespace {
WindowRegistration registration("FrmReckon",
                                [](QWidget* parent) -> QDialog* { return new FrmReckon(parent); });
}
