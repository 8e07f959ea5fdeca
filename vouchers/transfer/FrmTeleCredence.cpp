#include "vouchers/transfer/FrmTeleCredence.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"

#include <algorithm>

using namespace engine;

namespace {

// The cells the form has for the payment code.
constexpr int kPaymentCodeCells = 20;

// The seven items printed in their own size, in one or two lines; their preview takes the size.
const char* const kTextItems[][2] = {
    {"汇款人全称", "Txt_RemitterFullName"},
    {"汇出地点县", "Txt_City"},
    {"汇出银行名称", "Txt_RemitterBank"},
    {"收款人全称", "Txt_PayeeFullName"},
    {"汇入地点县", "Txt_CityIn"},
    {"汇入银行名称", "Txt_CheckTakerBank"},
    {"人民币大写", "Lbl_Money"},
};

FormPicture formPicture() {
    FormPicture f;
    const int L = 240, R = 11655, T = 900, B = 4920, mid = 5880;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {mid, T, mid, B},
        // The rows of each party start after its column of 汇/收 款 人, which spans them.
        {600, 1260, mid, 1260},
        {6240, 1260, R, 1260},
        {600, 1620, mid, 1620},
        {6240, 1620, R, 1620},
        {600, 2100, mid, 2100},
        {6240, 2100, R, 2100},
        {L, 2460, R, 2460},
        {L, 3285, R, 3285},
        {mid, 3600, R, 3600},
        {600, T, 600, 2460},
        {1920, T, 1920, 2460},
        {6240, T, 6240, 2460},
        {7245, T, 7245, 2460},
        {1800, 2460, 1800, 3285},
        {7920, 2460, 7920, 3285},
    };
    f.captions += formCaptions({
        {300, 150, "电 汇 凭 证", 14},
        {4300, 600, "委托日期", 9},
        {5920, 600, "年", 9},
        {7000, 600, "月", 9},
        {7960, 600, "日", 9},
        {8720, 500, "No.", 9},
        {330, 1150, "汇", 10},
        {330, 1550, "款", 10},
        {330, 1950, "人", 10},
        {700, 990, "全  称", 9},
        {700, 1320, "帐  号", 9},
        {700, 1800, "汇出地点", 9},
        {3150, 1800, "省", 9},
        {4950, 1800, "市/县", 9},
        {650, 2160, "汇出行名称", 9},
        {5970, 1150, "收", 10},
        {5970, 1550, "款", 10},
        {5970, 1950, "人", 10},
        {6400, 990, "全  称", 9},
        {6400, 1320, "帐  号", 9},
        {6300, 1800, "汇入地点", 9},
        {8310, 1800, "省", 9},
        {10110, 1800, "市/县", 9},
        {6300, 2160, "汇入行名称", 9},
        {650, 2560, "金 额", 9},
        {650, 2850, "人民币(大写)", 9},
        {7995, 2520, "亿 千 百 十 万 千 百 十 元 角 分", 8},
        {6000, 3330, "支付密码", 9},
        {6000, 3700, "附加信息及用途：", 9},
        {600, 4500, "汇出行签章", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    // Entry frame.
    c << controlDef(K::Frame, "Frame_Operateion", "", 0, 5280, 5775, 3495);
    const struct {
        const char* label;
        const char* caption;
        K kind;
        const char* name;
        int top, width, height;
    } entries[] = {
        {"Label1", "汇款人全称", K::ComboBox, "Cmb_RemitterFullName", 240, 2655, 315},
        {"Label2", "汇款人帐号", K::ComboBox, "Cmb_RemitterAccount", 600, 2655, 315},
        {"Label3", "收款人全称", K::ComboBox, "Cmb_CheckTakerFullName", 960, 2655, 315},
        {"Label4", "收款人帐号", K::ComboBox, "Cmb_CheckTakerAccount", 1320, 2655, 315},
        // Widened: the largest amount shows whole.
        {"Label5", "金额", K::TextBox, "Txt_Money", 1680, 1440, 285},
        {"Label6", "用途", K::ComboBox, "Cmb_Purpose", 2040, 2175, 315},
        {"Label7", "日期", K::DatePicker, "DTPicker1", 2400, 2175, 375},
    };
    for (const auto& e : entries) {
        c << controlDef(K::Label, e.label, "Frame_Operateion", 120, e.top + 30, 945, 255, e.caption);
        c << controlDef(e.kind, e.name, "Frame_Operateion", 1080, e.top, e.width, e.height);
    }
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 4080, 1440, 1335, 975);
    ControlDef date = controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 240, 1095, 255, "打印日期");
    ControlDef lower = controlDef(K::CheckBox, "ChK_Lower", "Frame2", 120, 600, 1095, 255, "日期小写");
    date.checked = lower.checked = true;
    c << date << lower;
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4320, 600, 1095, 855);
    c << controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 120, 2880, 1335, 375, "保存汇款人");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1440, 2880, 1335, 375, "保存收款人");
    c << controlDef(K::Button, "Cmd_Purpose", "Frame_Operateion", 2760, 2880, 1335, 375, "保存用途");
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 4080, 2520, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 4080, 2880, 1335, 375, "退出");

    // The boxes over the voucher picture: what they hold is what prints and is kept.
    c << controlDef(K::CheckBox, "Chk_General", "Pic_Check", 600, 600, 735, 255, "普通");
    c << controlDef(K::CheckBox, "Chk_Urgency", "Pic_Check", 1800, 600, 855, 255, "加急");
    const struct {
        K kind;
        const char* name;
        int left, top, width, height;
    } boxes[] = {
        // The year as wide as the date in capitals needs at the window's size (the form gives 615); what
        // follows it in its row, the words too, stands as much further right.
        {K::TextBox, "Lbl_Year", 5160, 600, 735, 255},
        {K::TextBox, "Lbl_Month", 6360, 600, 615, 255},
        {K::TextBox, "Lbl_Day", 7320, 600, 615, 255},
        {K::TextBox, "Txt_CheckCode", 9240, 480, 2055, 285},
        {K::TextBox, "Txt_RemitterFullName", 2040, 990, 3615, 300},
        {K::TextBox, "Lbl_RemitterAccount", 2040, 1320, 3615, 300},
        {K::TextBox, "Txt_Province", 2160, 1800, 975, 285},
        {K::TextBox, "Txt_City", 3600, 1800, 1335, 285},
        {K::TextBox, "Txt_RemitterBank", 2160, 2160, 3495, 285},
        {K::TextBox, "Txt_PayeeFullName", 7320, 990, 3615, 300},
        {K::TextBox, "Lbl_PayeeAccount", 7320, 1320, 3615, 300},
        {K::TextBox, "Txt_ProvinceIn", 7320, 1800, 975, 285},
        {K::TextBox, "Txt_CityIn", 8640, 1800, 1455, 285},
        {K::TextBox, "Txt_CheckTakerBank", 7320, 2160, 3615, 285},
        {K::TextArea, "Lbl_Money", 1920, 2520, 5895, 615},
        {K::PostInput, "PostInput_Money", 7995, 2835, 3105, 420},
        {K::TextBox, "Txt_Psd", 7080, 3270, 3855, 255},
        {K::TextBox, "Lbl_Purpose", 6000, 4080, 4575, 285},
    };
    for (const auto& b : boxes)
        c << controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height);
    ControlDef bank = controlDef(K::Label, "Lbl_bank", "Pic_Check", 2400, 75, 5415, 375, "工商银行");
    bank.fontSize = 13.5;
    c << bank;
    // The date parts are centred; the capitals stand bold.
    for (ControlDef& s : c)
        if (s.name == u("Lbl_Year") || s.name == u("Lbl_Month") || s.name == u("Lbl_Day")) {
            s.centred = true;
        } else if (s.name == u("Lbl_Money")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        } else if (s.name == u("Txt_Psd")) {
            s.maxLength = kPaymentCodeCells; // as many characters as its cells
        }
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmTeleCredence");
    d.caption = u("编辑打印电汇凭证");
    d.clientWidth = 12090;
    d.clientHeight = 8835;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 5175;
    d.form = formPicture();
    d.controls = controls();
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8640;
    d.printerFrameTop = 5400;
    d.printerFrameWidth = 3375;
    d.printerFrameHeight = 3375;

    LayoutDesign& l = d.layout;
    l.table = u("TelCredence");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过支票");
    l.picturePrefix = u("Dodevedu");
    l.designPrinterType = DotVerticalLeft;
    for (const auto& t : kTextItems)
        l.previewFonts.append({u(t[1]), u(t[0]) + u("字体大小")});

    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 5400;
    a.width = 2415;
    a.height = 3375;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{120, 240, 2175, 315};
    a.panelPlace = TwipsPlace{120, 1080, 2175, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 705, 360}, {1666, 1560, 255, 360}},
    }};
    // Every box says its unit is 毫米, the characters per line (or the payment code's size) too.
    a.boxToolTips[3] = u("单位为毫米");
    const auto text = [](int i) {
        return textItem(u(kTextItems[i][0]), u(kTextItems[i][1]), u("字体大小:"));
    };
    AdjusterItem code = passwordItem(u("支付密码"), u("Txt_Psd"), u("支付密码"));
    code.showBetween = true; // the payment code's spacing is edited too
    code.betweenCaption = u("密码间距");
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               tickItem(u("普通"), u("Chk_General")),
               tickItem(u("加急"), u("Chk_Urgency")),
               datePartItem(u("年"), u("Lbl_Year"), u("日期与上")),
               datePartItem(u("月"), u("Lbl_Month"), u("日期与上")),
               datePartItem(u("日"), u("Lbl_Day"), u("日期与上")),
               text(0),
               plainItem(u("汇款人帐号"), u("Lbl_RemitterAccount")),
               plainItem(u("汇出地点省"), u("Txt_Province")),
               text(1),
               text(2),
               text(3),
               plainItem(u("收款人帐号"), u("Lbl_PayeeAccount")),
               plainItem(u("汇入地点省"), u("Txt_ProvinceIn")),
               text(4),
               text(5),
               text(6),
               digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距")),
               code,
               plainItem(u("附加信息及用途"), u("Lbl_Purpose"))};
    // A refused characters-per-line text stays in the box for correcting.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();

    AmountDesign& m = d.amount;
    setTypedAmount(m);
    m.markGap = 0.6;
    // The cells are the figures as typed, leading zeros aside: ".5" fills 5 and 0, "007" fills 7, 0 and 0.
    m.shortestBeforePrint = false;

    DateDesign& t = d.date;
    t.picker = u("DTPicker1");
    t.lowerTick = u("ChK_Lower");
    t.yearBox = u("Lbl_Year");
    t.monthBox = u("Lbl_Month");
    t.dayBox = u("Lbl_Day");
    t.style = DateStyle::DigitsOnly;

    // Print order; the items without a size column print in 10 points.
    const auto at = [](PrintKind kind, const char* source, const QString& prefix,
                       const QStringList& gates = {}) {
        return FrmTeleCredence::printedAt(kind, source, prefix, gates);
    };
    const auto twoLines = [](int k, int weight = 0) {
        return FrmTeleCredence::printedTwoLines(kTextItems[k][1], kTextItems[k][0], weight);
    };
    PrintItem amount = at(PrintKind::Amount, "Txt_Money", u("人民币小写"));
    amount.spacingColumn = u("人民币小写间距");
    PrintItem psd = at(PrintKind::Characters, "Txt_Psd", u("支付密码"));
    psd.fontSizeColumn = u("支付密码字体大小");
    psd.spacingColumn = u("支付密码间距");
    d.print.items = {at(PrintKind::Tick, "Chk_General", u("普通")),
                     at(PrintKind::Tick, "Chk_Urgency", u("加急"))};
    d.print.items << datePrintItems(t, {u("Chk_Date")});
    d.print.items << QList<PrintItem>{twoLines(0),
                                      at(PrintKind::Text, "Lbl_RemitterAccount", u("汇款人帐号")),
                                      at(PrintKind::Text, "Txt_Province", u("汇出地点省")),
                                      twoLines(1),
                                      twoLines(2),
                                      twoLines(3),
                                      at(PrintKind::Text, "Lbl_PayeeAccount", u("收款人帐号")),
                                      at(PrintKind::Text, "Txt_ProvinceIn", u("汇入地点省")),
                                      twoLines(4),
                                      twoLines(5),
                                      twoLines(6, 700),
                                      amount,
                                      psd,
                                      at(PrintKind::Text, "Lbl_Purpose", u("附加信息及用途"))};

    HistoryDesign& h = d.history;
    h.table = u("TelCredenceInfo");
    h.columns = {recordColumn(u("开户银行"), ValueSource::CurrentBank),
                 recordColumn(u("号码"), ValueSource::Controls, {u("Txt_CheckCode")}),
                 recordColumn(u("类型"), ValueSource::Constant), // 普通 or 加急, by the ticks (recordValue)
                 recordColumn(u("日期"), ValueSource::Date8, {u("DTPicker1")})};
    h.columns << remittanceRecordColumns();
    h.columns << QList<RecordColumn>{recordColumn(u("金额"), ValueSource::AmountText),
                                     // The payment code is printed, never stored.
                                     recordColumn(u("支付密码"), ValueSource::Constant),
                                     recordColumn(u("用途"), ValueSource::Controls, {u("Lbl_Purpose")}),
                                     recordColumn(u("操作员"), ValueSource::CurrentUser)};

    // Remitters and payees are rows of payee alike; each side saves its own boxes.
    d.listCopies = {{u("Cmb_Purpose"), {u("Lbl_Purpose")}}};
    d.parties = remittanceParties();
    d.saves = {partySave(u("Cmd_Payee"), u("汇款人全称"), d.parties[0]),
               partySave(u("Cmd_Taker"), u("收款人全称"), d.parties[1]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
    return d;
}

} // namespace

PrintItem FrmTeleCredence::printedAt(PrintKind kind, const char* source, const QString& prefix,
                                     const QStringList& gates) {
    PrintItem i = printAt(u(source), prefix, gates);
    i.kind = kind;
    return i;
}

PrintItem FrmTeleCredence::printedTwoLines(const char* source, const char* prefix, int weight) {
    PrintItem i = wrappedItem(u(source), u(prefix));
    i.weight = weight;
    return i;
}

void FrmTeleCredence::renameEntryLabels(QList<ControlDef>& controls) {
    static const QList<QPair<QString, QString>> names{
        {u("汇款人全称"), u("Label2")}, {u("汇款人帐号"), u("Lal_Purpose")},
        {u("收款人全称"), u("Label1")}, {u("收款人帐号"), u("Label3")},
        {u("金额"), u("Label9")},       {u("用途"), u("Label8")},
        {u("日期"), u("Label4")}};
    for (ControlDef& d : controls)
        if (d.kind == ControlKind::Label && d.parent == u("Frame_Operateion"))
            for (const auto& [caption, name] : names)
                if (d.caption == caption) {
                    d.name = name;
                    break;
                }
}

const VoucherDesign& FrmTeleCredence::teleDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmTeleCredence::FrmTeleCredence(QWidget* parent)
    : FrmTeleCredence(teleDesign(),
                      {u("Chk_General"), u("Chk_Urgency"), u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"),
                       u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"),
                       u("Lbl_PayeeAccount"), u("Lbl_Money")},
                      parent) {}

FrmTeleCredence::FrmTeleCredence(const VoucherDesign& design, const QStringList& mirrored, QWidget* parent)
    : VoucherForm(design, parent) {
    // Borderless boxes except the voucher number; two background colours tell the boxes the entry
    // fills from those typed on the picture.
    styleFormBoxes(mirrored, {u("Txt_CheckCode")});
    styleBankCaption();

    load();
}

void FrmTeleCredence::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}

QString FrmTeleCredence::recordValue(const RecordColumn& column) const {
    if (column.column == u("类型"))
        return remittanceKind();
    return VoucherForm::recordValue(column);
}

bool FrmTeleCredence::beforePrint() {
    // A form with cells for the payment code takes it without the blanks around it, one character a
    // cell, and has twenty cells; the box shows what prints. A form that prints the code whole prints
    // it exactly as typed.
    const auto psd = std::find_if(design().print.items.begin(), design().print.items.end(),
                                  [](const PrintItem& i) { return i.source == u("Txt_Psd"); });
    if (psd == design().print.items.end() || psd->kind != PrintKind::Characters)
        return true;
    const QString code = textOf(u("Txt_Psd"));
    if (!withinLength(code.trimmed(), kPaymentCodeCells, u("支付密码"), u("Txt_Psd")))
        return false;
    if (code.trimmed() != code)
        setTextOf(u("Txt_Psd"), code.trimmed());
    return true;
}

namespace {
WindowRegistration registration("FrmTeleCredence",
                                [](QWidget* parent) -> QDialog* { return new FrmTeleCredence(parent); });
}
