#include "vouchers/cash/Frm_PXCash.h"

#include "vouchers/cash/CashSlipParts.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The eleven denominations from the 100-yuan note down to the fen: count box, adjuster item and column
// prefix (the same text), and the box's place on the slip.
struct Denomination {
    const char* box;
    const char* prefix;
    int left, top;
};
const Denomination kDenominations[] = {
    {"Txt_Hunred", "壹佰元", 1750, 3050}, {"Txt_Fifty", "伍拾元", 1750, 3360},
    {"Txt_Twenty", "贰拾元", 1750, 3660}, {"Txt_Ten", "拾元", 1750, 3960},
    {"Txt_Five", "伍元", 3840, 3050},     {"Txt_Two", "贰元", 3840, 3360},
    {"Txt_One", "壹元", 3840, 3660},      {"Txt_Five_Jiao", "伍角", 3840, 3960},
    {"Txt_Two_Jiao", "贰角", 5940, 3050}, {"Txt_One_Jiao", "壹角", 5940, 3360},
    {"Txt_Fen", "零分", 5940, 3660},
};

// The slip: title and date at the top left, the receiving unit's name, account and bank at the top
// right, the source of funds across, the amount in capitals beside the digit cells, and below them
// the counts of the eleven denominations in three columns.
FormPicture slipPicture() {
    FormPicture f;
    const int L = 240, R = 9600, P = 4560;
    f.lines = {
        // The receiving unit's box, and the column after its captions.
        {P, 480, R, 480},
        {P, 900, R, 900},
        {P, 1320, R, 1320},
        {P, 480, P, 1740},
        {5880, 480, 5880, 1740},
        // The table below it, its rows and sides.
        {L, 1740, R, 1740},
        {L, 2160, R, 2160},
        {L, 2910, R, 2910},
        {L, 4320, R, 4320},
        {L, 1740, L, 4320},
        {R, 480, R, 4320},
        {1740, 1740, 1740, 2910}, // captions | source and capitals
        {7140, 2160, 7140, 2910}, // capitals | digit cells
    };
    f.captions += formCaptions({
        {600, 660, "现 金 交 款 单", 14},
        {2430, 1440, "年", 9},
        {2910, 1440, "月", 9},
        {3390, 1440, "日", 9},
        {4620, 600, "收款单位名称", 8},
        {4620, 1020, "收款单位帐号", 8},
        {4620, 1440, "开户银行", 8},
        {360, 1860, "款项来源", 9},
        {360, 2280, "人民币", 9},
        {360, 2520, "（大写）", 9},
        {7200, 2205, "千百十万千百十元角分", 7.5},
        {360, 2940, "券别", 9},
        {1050, 3070, "壹佰元", 9},
        {1050, 3380, "伍拾元", 9},
        {1050, 3680, "贰拾元", 9},
        {1050, 3980, "拾元", 9},
        {3150, 3070, "伍元", 9},
        {3150, 3380, "贰元", 9},
        {3150, 3680, "壹元", 9},
        {3150, 3980, "伍角", 9},
        {5250, 3070, "贰角", 9},
        {5250, 3380, "壹角", 9},
        {5250, 3680, "零分", 9},
        {360, 4440, "交款人签章", 9},
        {7200, 4440, "收款银行盖章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    // Entry frame.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 5040, 4215, 3375);
    // The two long captions are two pixels wider than given, their lists two pixels further right, so
    // the captions' last letters stand clear of the lists.
    c << controlDef(K::Label, "Label1", "Frame_Operateion", 120, 240, 1110, 255, "收款单位名称");
    c << controlDef(K::ComboBox, "Cmb_PayeeFullName", "Frame_Operateion", 1230, 240, 2895, 315);
    c << controlDef(K::Label, "Label3", "Frame_Operateion", 120, 720, 1110, 255, "收款单位帐号");
    c << controlDef(K::ComboBox, "Cmb_PayeeAccount", "Frame_Operateion", 1230, 720, 2895, 315);
    c << controlDef(K::Label, "Label9", "Frame_Operateion", 120, 1200, 1080, 255, "金额");
    c << controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 1200, 1200, 1455, 315);
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 1200, 1800, 1335, 375, "恢复默认位置");
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 3000, 1680, 1095, 855);
    c << controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 1200, 2280, 1335, 375, "保存收款人");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 1200, 2760, 1335, 375, "退出");
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 2760, 2520, 1335, 615);
    ControlDef date = controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 240, 1095, 255, "打印日期");
    date.checked = true;
    c << date;

    // The boxes over the slip: what they hold is what prints and is kept.
    cashslip::addSlipBoxes(c, {1440, 45, 5775, 375},
                           {
                               {K::TextBox, "Txt_Year", 2160, 1440, 255, 250},
                               {K::TextBox, "Txt_Month", 2640, 1440, 255, 250},
                               {K::TextBox, "Txt_day", 3120, 1440, 255, 250},
                               {K::TextBox, "Txt_PayeeFullName", 5920, 540, 3540, 375},
                               {K::TextBox, "Txt_PayeeAccount", 5920, 960, 3540, 375},
                               {K::TextBox, "Txt_PayeeBank", 5920, 1380, 3540, 375},
                               {K::TextBox, "Txt_Source", 3060, 1800, 6400, 375},
                               {K::TextArea, "Lbl_Money", 1800, 2200, 5295, 495},
                               {K::PostInput, "PostInput_Money", 7200, 2400, 2280, 480},
                           },
                           {});
    for (const Denomination& d : kDenominations) {
        ControlDef count = controlDef(K::TextBox, d.box, "Pic_Check", d.left, d.top, 1215, 285);
        count.centred = true;
        c << count;
    }
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    cashslip::describeWindow(d, "Frm_PXCash", "现金交款单", 10755, 8520, 10455, 4815,
                             {4440, 5040, 2655, 3375}, {7200, 5040, 3375, 3375});
    d.form = slipPicture();
    d.controls = controls();

    cashslip::useEntry(d, u("pxcash"), u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    d.amount.integerDigits = 8; // the slip's cells run from 千万 down to 元
    d.date.twoDigitYear = true;
    d.layout.previewFonts << qMakePair(u("Txt_PayeeFullName"), u("收款人户名字体大小"));

    AdjusterDesign& a = d.adjuster;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.items = cashslip::leadingItems(u("Txt_Year"), u("Txt_Month"), u("Txt_day"));
    a.items << plainItem(u("收款单位名称"), u("Txt_PayeeFullName"), u("收款人户名"))
            << plainItem(u("收款单位帐号"), u("Txt_PayeeAccount"), u("收款人帐号"))
            << plainItem(u("收款单位开户银行"), u("Txt_PayeeBank"), u("收款人开户行"))
            << plainItem(u("款项来源"), u("Txt_Source")) << cashslip::amountItems();
    for (const Denomination& n : kDenominations)
        a.items << plainItem(u(n.prefix), u(n.box));
    a.zsNotNumber = u("每行字数必须是数据型数据，请重输!");
    a.boxToolTips[3] = u("单位为个");
    a.listPlace = TwipsPlace{240, 480, 2295, 315};
    a.panelPlace = TwipsPlace{240, 1080, 2175, 2175};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 705, 405}, {1665, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 705, 375}, {1665, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 405}, {1680, 1080, 255, 405}},
        {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
    }};

    // Print order: the date, the payee's name in its own size and split, the other texts, the capitals,
    // the digit cells with "￥", the counts as typed; all but the name and the capitals in 10 points.
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items += QList<PrintItem>{wrappedItem(u("Txt_PayeeFullName"), u("收款人户名")),
                                      printAt(u("Txt_PayeeAccount"), u("收款人帐号")),
                                      printAt(u("Txt_PayeeBank"), u("收款人开户行")),
                                      printAt(u("Txt_Source"), u("款项来源")),
                                      cashslip::capitals(),
                                      cashslip::figures()};
    for (const Denomination& n : kDenominations)
        d.print.items << printAt(u(n.box), u(n.prefix));

    // No payer on the slip: kept as the empty text; the row has no number.
    cashslip::keepInCashinfo(d, u("Txt_PayeeFullName"), u("Txt_PayeeAccount"), u("Txt_Source"),
                             {recordColumn(u("收款人开户行"), ValueSource::Controls, {u("Txt_PayeeBank")}),
                              recordColumn(u("缴款人"), ValueSource::Constant)});

    // The payee's name lists its accounts; its bank is typed on the slip and never looked up.
    PartySide payee;
    payee.nameList = u("Cmb_PayeeFullName");
    payee.accountList = u("Cmb_PayeeAccount");
    payee.nameBox = u("Txt_PayeeFullName");
    payee.accountBox = u("Txt_PayeeAccount");
    d.parties = {payee};
    // The payee is saved with its account; the bank is left as payee has it.
    d.saves = {partySaveWithoutBank(u("Cmd_Payee"), u("收款人全称"), payee)};
    return d;
}

} // namespace

const VoucherDesign& Frm_PXCash::pxCashDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_PXCash::Frm_PXCash(QWidget* parent) : VoucherForm(pxCashDesign(), parent) {
    styleFormBoxes({u("Txt_PayeeFullName"), u("Txt_PayeeAccount"), u("Lbl_Money")});
    styleBankCaption();
    load();
}

namespace {
WindowRegistration registration("Frm_PXCash",
                                [](QWidget* parent) -> QDialog* { return new Frm_PXCash(parent); });
}
