#include "vouchers/deposit/FrmReckon_wuhan.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/FittingBoxes.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace engine;

namespace {

const WindowRegistration registration("FrmReckon_wuhan",
                                      [](QWidget* parent) { return new FrmReckon_wuhan(parent); });

using K = ControlKind;

// Deposit slip two's controls at this slip's places, the bill number entry, its two spaced previews and
// the payment-system tick.
QList<ControlDef> controls(QList<ControlDef> c) {
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {
        {"Lbl_year", 720, 540, 615, 250},
        {"Lbl_Month", 1560, 540, 375, 250},
        {"Lbl_Day", 2160, 540, 375, 250},
        {"Txt_RemitterFN", 1380, 840, 1905, 240},
        {"Lbl_RemitterA", 1380, 1120, 1815, 285},
        {"Txt_RemitterB", 1380, 1480, 1935, 270},
        // A pixel less high than given, so the payee's name box under it leaves the cells' bottom edge whole.
        {"PostInput_M", 1260, 1935, 2100, 390},
        {"Txt_CheckTakerFN", 1380, 2320, 1875, 270},
        {"Lbl_CheckTakerA", 1380, 2640, 1875, 285},
        {"Txt_CheckTakerB", 1380, 3000, 1935, 270},
        {"Txt_BillC", 1200, 3300, 660, 270},
        {"Tx_Sheet", 2760, 3300, 495, 270},
        {"Txt_CheckC", 1140, 3600, 2175, 255},
        {"Txt_Year", 6600, 540, 735, 250},
        {"Txt_Month", 7560, 540, 375, 250},
        {"Txt_day", 8160, 540, 375, 250},
        {"Txt_RemitterFullName", 5280, 860, 2600, 270},
        {"Lbl_RemitterAccount", 5280, 1200, 2600, 285},
        {"Txt_RemitterBank", 5280, 1520, 2600, 285},
        {"Txt_CheckTakerFullName", 9065, 860, 2625, 270},
        {"Lbl_CheckTakerAccount", 9065, 1200, 2625, 285},
        {"Txt_CheckTakerBank", 9065, 1520, 2625, 285},
        {"Lbl_Money", 5040, 1880, 4455, 495},
        {"PostInput_Money", 9550, 2040, 2175, 375},
        {"Lbl_BillClass", 4920, 2400, 1215, 285},
        {"Txt_Sheet", 4920, 2760, 435, 285},
        {"Txt_CheckCode", 6240, 2760, 1935, 255},
        {"Txt_backup", 4680, 3120, 3255, 375},
        {"Frame2", 4440, 1560, 1695, 1935},
        {"Img_Print", 5040, 720, 1095, 855},
        {"Chk_LeftDate", 120, 360, 1455, 255},
        {"Chk_Date", 120, 840, 1455, 255},
        {"Chk_BillClass", 120, 1320, 1455, 255},
        {"Cmd_Hui", 120, 3120, 1215, 375},
        {"Cmd_Payee", 1440, 3120, 975, 375},
        {"Cmd_Taker", 2520, 3120, 975, 375},
        {"Cmd_Quit", 3600, 3120, 735, 375},
        // The amount row: the caption between the box and the list starts a pixel after the box, which
        // reaches past its left edge, and is a pixel wider than the form gives it, the list four pixels
        // further right, so no letter touches either.
        {"Txt_Money", 1080, 2160, 1215, 315},
        {"Label4", 2310, 2160, 750, 255},
        {"Cmb_BillClass", 3060, 2160, 1335, 315},
    };
    for (const auto& p : places)
        if (ControlDef* d = controlNamed(c, u(p.name))) {
            d->left = p.left;
            d->top = p.top;
            d->width = p.width;
            d->height = p.height;
        }
    // The box shows the form's largest amount whole, the list the widest bill class: the row widens, the
    // tick frame and the print button over it move along, level as the form has them.
    controlNamed(c, u("Txt_Money"))->wholeWidth = 1440;
    controlNamed(c, u("Cmb_BillClass"))->wholeWidth = 1500;
    for (const char* beside : {"Frame2", "Img_Print"})
        controlNamed(c, u(beside))->followsWidenedRows = true;
    for (const char* list :
         {"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Cmb_CheckTakerFullName", "Cmb_CheckTakerAccount"})
        controlNamed(c, u(list))->width = 3255;
    // The bill number's previews only show the typed number spread out; nothing is typed into them.
    for (const char* preview : {"Txt_CheckC", "Txt_CheckCode"})
        controlNamed(c, u(preview))->kind = K::Label;

    c << controlDef(K::CheckBox, "Check1", "Pic_Check", 7920, 2480, 135, 195);
    c << controlDef(K::Label, "Label5", "Frame_Operateion", 120, 2640, 975, 255, "票据号码");
    c << controlDef(K::TextBox, "Txt_code_in", "Frame_Operateion", 1080, 2640, 1215, 315);
    c.last().maxLength = FrmReckon_wuhan::MaxBillNumberLength; // as many characters as the form prints
    c.last().wholeWidth = 2400;                                // wide enough for the longest bill number
    return c;
}

// The paper form of this slip, drawn to its own places: the left part (回单) up to 3420 twips with
// the amount's units in the narrow band over its boxes, the right part from 4440 twips with the two
// parties side by side, the amount row, the bill rows, the tick for the payment system, the remark and
// the payee bank's seal. The titles stay clear of the bank's name between them.
FormPicture formPicture() {
    FormPicture f;
    f.lines = {
        // Left part: frame, label column, the rows (the amount row's only in the label column, where the
        // units leave room).
        {60, 815, 3420, 815},
        {60, 3900, 3420, 3900},
        {60, 815, 60, 3900},
        {3420, 815, 3420, 3900},
        {1110, 815, 1110, 3900},
        {60, 1790, 1110, 1790},
        {60, 2330, 1110, 2330},
        {60, 3285, 3420, 3285},
        {60, 3585, 3420, 3585},
        // Right part: frame, the two parties, the amount row, the bill rows and the seal.
        {4440, 815, 11790, 815},
        {4440, 3540, 11790, 3540},
        {4440, 815, 4440, 3540},
        {11790, 815, 11790, 3540},
        {7960, 815, 7960, 1830},
        {4440, 1830, 11790, 1830},
        {4440, 2390, 9520, 2390},
        {9520, 2440, 11790, 2440},
        {9520, 2390, 9520, 2440},
        {4440, 2730, 8280, 2730},
        {4440, 3075, 8280, 3075},
        {8280, 2730, 8280, 3540},
    };
    f.captions = formCaptions({
        {960, 120, "进 帐 单（回单）", 11},
        {1360, 560, "年", 8},
        {1960, 560, "月", 8},
        {2560, 560, "日", 8},
        {120, 870, "出票人全称", 8},
        {120, 1170, "出票人账号", 8},
        {120, 1530, "开户银行", 8},
        {120, 2050, "金  额", 8},
        {1260, 1770, "亿千百十万千百十元角分", 7}, // the narrow band the boxes above leave
        {120, 2360, "收款人全称", 8},
        {120, 2700, "收款人账号", 8},
        {120, 3050, "开户银行", 8},
        {120, 3350, "票据种类", 8},
        {2100, 3350, "张数", 8},
        {120, 3640, "票据号码", 8},
        {7500, 60, "进  帐  单（收账通知）", 12},
        {7360, 560, "年", 8},
        {7960, 560, "月", 8},
        {8560, 560, "日", 8},
        {4500, 900, "全称", 8},
        {4500, 1250, "账号", 8},
        {4500, 1570, "开户银行", 8},
        {8020, 900, "全称", 8},
        {8020, 1250, "账号", 8},
        {8020, 1570, "开户银行", 8},
        {4500, 1960, "人民币", 8},
        {4500, 2160, "(大写)", 8},
        {9550, 1860, "亿千百十万千百十元角分", 7.5},
        {4500, 2450, "种类", 8},
        {8100, 2490, "通过武汉电子支付系统", 8},
        {4500, 2810, "张数", 8},
        {5420, 2810, "票据号码", 8},
        {4485, 3130, "备", 7.5},
        {4485, 3300, "注", 7.5},
        {8700, 3200, "收款人开户银行签章", 9},
    });
    return f;
}

qsizetype indexOf(const QList<AdjusterItem>& items, const char* text) {
    return std::find_if(items.begin(), items.end(),
                        [&](const AdjusterItem& i) { return i.text == u(text); }) -
           items.begin();
}

// Deposit slip two's list with the right part's amounts after the left part's parties, the bill
// numbers as spacing items and the tick after the right part's bill class: 31 entries.
QList<AdjusterItem> adjusterItems(QList<AdjusterItem> items) {
    items = FrmReckon::amountsAfterLeftParties(items);
    for (const auto& [text, preview] :
         {std::pair{"左联票据号码", "Txt_CheckC"}, {"右联票据号码", "Txt_CheckCode"}})
        items[indexOf(items, text)] = digitsItem(u(text), u(preview), u(text) + u("间距"));
    for (AdjusterItem& i : items)
        if (i.kind == ItemKind::Digits)
            i.betweenCaption = u("间距");
    items.insert(indexOf(items, "右联票据种类") + 1, tickItem(u("通过武汉电子支付系统"), u("Check1")));
    return items;
}

// The bill number prints from what was typed, one character a spacing, the first one spacing beyond
// its column; the tick prints after the right part's bill class.
QList<PrintItem> printItems(QList<PrintItem> items) {
    for (PrintItem& i : items)
        if (i.leftColumn == u("左联票据号码与左") || i.leftColumn == u("右联票据号码与左")) {
            const QString prefix = i.leftColumn.chopped(2);
            i.kind = PrintKind::Characters;
            i.source = u("Txt_code_in");
            i.spacingColumn = prefix + u("间距");
            i.firstCharacterSteps = 1;
        }
    PrintItem tick = printAt(u("Check1"), u("通过武汉电子支付系统"));
    tick.kind = PrintKind::Tick;
    tick.tickMark = u("√ ");
    const auto billClass = std::find_if(
        items.begin(), items.end(), [](const PrintItem& i) { return i.leftColumn == u("右联票据种类与左"); });
    items.insert(billClass - items.begin() + 1, tick);
    return items;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = FrmReckon::reckonDesign();
    d.name = u("FrmReckon_wuhan");
    d.caption = u("编辑打印进帐单三");
    d.form = formPicture();
    d.controls = controls(d.controls);
    d.layout.table = u("Reckon_wuhan");
    d.adjuster.items = adjusterItems(d.adjuster.items);
    d.adjuster.betweenLabelCaption = u("间距");
    d.print.items = printItems(d.print.items);
    // The bill number's previews are filled from its entry box, not from each other.
    d.boxCopies.erase(std::remove_if(d.boxCopies.begin(), d.boxCopies.end(),
                                     [](const BoxCopy& b) { return b.source == u("Txt_CheckCode"); }),
                      d.boxCopies.end());
    // The left part is the right part's copy, and the accounts, the bill class and the capitals come
    // from the entry lists and the amount: what the cashier types goes into the right part and the entry
    // frame, so the two parts print one slip.
    d.readOnlyBoxes =
        u("Lbl_year Lbl_Month Lbl_Day Txt_RemitterFN Lbl_RemitterA Txt_RemitterB Txt_CheckTakerFN "
          "Lbl_CheckTakerA Txt_CheckTakerB Txt_BillC Tx_Sheet "
          "Lbl_RemitterAccount Lbl_CheckTakerAccount Lbl_Money Lbl_BillClass")
            .split(QLatin1Char(' '));
    return d;
}

} // namespace

const VoucherDesign& FrmReckon_wuhan::wuhanDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmReckon_wuhan::FrmReckon_wuhan(QWidget* parent)
    : FrmReckon(wuhanDesign(), parent), m_numberFont(ctl<QLabel>(u("Txt_CheckC"))->font()) {
    connect(ctl<QLineEdit>(u("Txt_code_in")), &QLineEdit::textChanged, this,
            &FrmReckon_wuhan::spreadBillNumber);
}

// The previews show the number as typed, each character followed by four blanks on the left part
// and three on the right part, closer where the whole number would not fit them so.
void FrmReckon_wuhan::spreadBillNumber() {
    const QString typed = textOf(u("Txt_code_in"));
    for (const auto& [strip, blanks] : {std::pair{u("Txt_CheckC"), 4}, std::pair{u("Txt_CheckCode"), 3}}) {
        auto* shown = ctl<QLabel>(strip);
        const SpreadNumber spread = spreadNumber(typed, blanks, m_numberFont, shown->width());
        shown->setFont(spread.font);
        setTextOf(strip, spread.text);
    }
}

QString FrmReckon_wuhan::billNumber() const {
    return textOf(u("Txt_code_in")).trimmed();
}

QString FrmReckon_wuhan::printText(const PrintItem& item) const {
    if (item.kind == PrintKind::Characters)
        return billNumber();
    return FrmReckon::printText(item);
}

QString FrmReckon_wuhan::recordValue(const RecordColumn& column) const {
    // The record keeps the number itself, not its spaced preview.
    if (column.column == u("号码"))
        return billNumber();
    return FrmReckon::recordValue(column);
}

bool FrmReckon_wuhan::beforePrint() {
    return withinLength(billNumber(), MaxBillNumberLength, u("票据号码"), u("Txt_code_in")) &&
           FrmReckon::beforePrint();
}
