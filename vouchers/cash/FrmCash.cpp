#include "vouchers/cash/FrmCash.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

// The agricultural bank's slip: bank and date over the table, the payee's name, account and bank, the
// payer and the source of funds, the currency boxes beside the amount in capitals, the digit cells.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 11160, T = 780, B = 2880;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1200, R, 1200},
        {L, 1680, R, 1680},
        {L, 2100, R, 2100},
        {3000, T, 3000, B},       // after the captions and the currency boxes
        {7230, 1200, 7230, 2100}, // the payee's bank and the source of funds ...
        {8220, 1200, 8220, 2100}, // ... with their own captions
        {1980, 2100, 1980, B},    // 金额 | 人民币 / 外币
        {7800, 2100, 7800, B},    // the digit cells
        {1980, 2490, 3000, 2490}, // 人民币 above 外币
        {L, 5400, R, 5400},
    };
    f.captions += formCaptions({
        {6600, 60, "现 金 缴 款 单", 14},
        {5100, 480, "年", 9},
        {5940, 480, "月", 9},
        {6660, 480, "日", 9},
        {8640, 450, "序号", 9},
        {600, 900, "收款人户名", 9},
        {600, 1380, "收款人账号", 9},
        {600, 1830, "缴款人", 9},
        {7275, 1395, "收款人开户行", 7.5},
        {7350, 1830, "款项来源", 9},
        {600, 2250, "金额", 9},
        {600, 2550, "（大写）", 9},
        {2100, 2190, "人民币", 9},
        {2100, 2580, "外币", 9},
        {7890, 2160, "亿 千 百 十 万 千 百 十 元 角 分", 8},
        {600, 3240, "缴款人签章", 9},
        {8100, 3240, "收款银行盖章", 9},
        {600, 5460, "中国农业银行", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    cashslip::addEntryFrame(
        c, {120, 6000, 5655, 3015, 4200, 960, 3960, 1800, 975, 480, 2400, 1335, 945, 30, 2760},
        {
            {"Label1", "收款人户名", K::ComboBox, "Cmb_CheckTakerFullName", 240, 2775},
            {"Label3", "收款人帐号", K::ComboBox, "Cmb_CheckTakerAccount", 720, 2775},
            {"Label2", "缴款人", K::ComboBox, "Cmb_RemitterFullName", 1200, 2775},
            // Widened: the largest amount shows whole.
            {"Label9", "金额", K::TextBox, "Txt_Money", 1680, 1440},
        });
    // The boxes over the slip: what they hold is what prints and is kept.
    cashslip::addSlipBoxes(c, {1080, 45, 5175, 375},
                           {
                               {K::TextBox, "Txt_year", 4320, 480, 750, 250},
                               {K::TextBox, "txt_month", 5400, 480, 495, 250},
                               {K::TextBox, "txt_Day", 6255, 480, 375, 250},
                               {K::TextBox, "Txt_CheckCode", 9240, 420, 1695, 285},
                               {K::TextBox, "Txt_CheckTakerFullName", 3120, 840, 7455, 270},
                               {K::TextBox, "Lbl_CheckTakerAccount", 3120, 1320, 4095, 285},
                               {K::TextBox, "Txt_CheckTakerBank", 8280, 1320, 2295, 285},
                               {K::TextBox, "Txt_RemitterFullName", 3120, 1800, 4095, 270},
                               {K::TextBox, "Txt_Sheet", 8280, 1800, 2295, 285},
                               {K::Label, "Lbl_RMB", 2040, 2160, 615, 255},
                               // The box is as wide as the tick it holds, so the tick shows whole at every
                               // scaling.
                               {K::CheckBox, "ChK_RMB", 2700, 2200, 255, 255},
                               {K::TextArea, "Lbl_Money", 3120, 2280, 4695, 375},
                               {K::PostInput, "PostInput_Money", 7890, 2400, 2730, 345},
                           },
                           {u("Txt_year"), u("txt_month"), u("txt_Day")});
    for (ControlDef& s : c)
        if (s.name == u("ChK_RMB"))
            s.checked = true; // yuan
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    // The frames end at 9015 twips: the given outer size is taken as the inside, so nothing is cut.
    cashslip::describeWindow(d, "FrmCash", "现金缴款单", 11640, 9075, 11415, 5895, {5880, 6000, 2415, 3015},
                             {8400, 6000, 3135, 3015});
    d.form = slipPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("Cash"), u("Txt_year"), u("txt_month"), u("txt_Day"));

    AdjusterDesign& a = d.adjuster;
    a.items = cashslip::leadingItems(u("Txt_year"), u("txt_month"), u("txt_Day"));
    a.items << plainItem(u("收款人户名"), u("Txt_CheckTakerFullName"))
            << plainItem(u("收款人帐号"), u("Lbl_CheckTakerAccount"))
            << plainItem(u("收款人开户行"), u("Txt_CheckTakerBank"))
            << plainItem(u("缴款人"), u("Txt_RemitterFullName")) << plainItem(u("款项来源"), u("Txt_Sheet"))
            << cashslip::amountItems() << tickItem(u("人民币"), u("Lbl_RMB"));
    a.boxToolTips[3] = u("单位为毫米");
    a.listPlace = TwipsPlace{120, 360, 2175, 315};
    a.panelPlace = TwipsPlace{120, 840, 2175, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 705, 405}, {1665, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 705, 375}, {1665, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 705, 405}, {1665, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
    }};
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;

    AmountDesign& m = d.amount;
    // Ticked, the slip is in yuan; cleared, in US dollars.
    m.currencyTicks = {{u("ChK_RMB"), u("￥"), false, QString()}};
    m.defaultMark = u("$");
    m.untickedCapitalsPrefix = u("美元");

    // Print order; everything but the capitals prints in 10 points.
    PrintItem tick = printAt(u("ChK_RMB"), u("人民币"));
    tick.kind = PrintKind::Tick;
    tick.tickMark = u("√ ");
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items += QList<PrintItem>{printAt(u("Txt_CheckTakerFullName"), u("收款人户名")),
                                      printAt(u("Lbl_CheckTakerAccount"), u("收款人帐号")),
                                      printAt(u("Txt_CheckTakerBank"), u("收款人开户行")),
                                      printAt(u("Txt_RemitterFullName"), u("缴款人")),
                                      printAt(u("Txt_Sheet"), u("款项来源")),
                                      tick,
                                      cashslip::capitals(),
                                      cashslip::figures()};

    cashslip::keepInCashinfo(
        d, u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Txt_Sheet"),
        {recordColumn(u("号码"), ValueSource::Controls, {u("Txt_CheckCode")}),
         recordColumn(u("收款人开户行"), ValueSource::Controls, {u("Txt_CheckTakerBank")}),
         recordColumn(u("缴款人"), ValueSource::Controls, {u("Txt_RemitterFullName")})});

    // Both name lists offer the stored parties. A payee's pick lists its accounts and leaves the bank
    // box as typed; the payer is only copied onto the slip.
    PartySide payer;
    payer.nameList = u("Cmb_RemitterFullName");
    payer.nameBox = u("Txt_RemitterFullName");
    const PartySide payee = cashslip::takerSide();
    d.parties = {payer, payee};
    d.listCopies = {{payer.nameList, {payer.nameBox}}};
    ReferenceSave save = partySave(u("Cmd_Taker"), u("收款人全称"), payee);
    // The payee's bank is typed on the slip and saved with the payee.
    for (RecordColumn& c : save.further)
        if (c.column == u("收款人开户银行"))
            c = recordColumn(c.column, ValueSource::Controls, {u("Txt_CheckTakerBank")});
    d.saves = {save};
    return d;
}

} // namespace

const VoucherDesign& FrmCash::cashDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmCash::FrmCash(QWidget* parent) : VoucherForm(cashDesign(), parent) {
    // Borderless boxes except the serial number; the boxes the entry fills stand on their own colour.
    styleFormBoxes({u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Lbl_Money")},
                   {u("Txt_CheckCode")});
    styleBankCaption();
    load();
}

namespace {
WindowRegistration registration("FrmCash", [](QWidget* parent) -> QDialog* { return new FrmCash(parent); });
}
