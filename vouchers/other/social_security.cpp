#include "vouchers/other/social_security.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The approval form: its title and date over a table of four lines (applicant and nature of funds,
// budget target and budget amount, allocated amount and the amount applied for, the reason beside
// the approvals).
FormPicture approvalPicture() {
    FormPicture f;
    const int L = 480, R = 11160, T = 900, B = 4440;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1425, R, 1425},
        {L, 1965, R, 1965},
        {L, 2565, R, 2565},
        {2340, T, 2340, 2565}, // captions | boxes
        {4860, T, 4860, 1425}, // applicant | nature of funds
        {6060, T, 6060, 1425},
        {7860, 1425, 7860, 1965}, // budget target | budget amount
        {8820, 1425, 8820, 1965},
        {3660, 1965, 3660, 2565}, // allocated | capitals | figures
        {4880, 1965, 4880, 2565},
        {9780, 1965, 9780, 2565},
        {5040, 2565, 5040, B}, // the reason | the approvals
        {8100, 2565, 8100, B},
    };
    f.captions += formCaptions({
        {4500, 600, "年", 9},
        {5190, 600, "月", 9},
        {5790, 600, "日", 9},
        {720, 1050, "申请单位", 9},
        {5040, 1050, "资金性质", 9},
        {600, 1590, "预算指标及文号", 9},
        {7980, 1590, "预算数", 9},
        {720, 2130, "已拨款数", 9},
        {3720, 2130, "人民币", 9},
        {3720, 2340, "（大写）", 8},
        {600, 2640, "事由：", 9},
        {5160, 2640, "主管部门意见：", 9},
        {8220, 2640, "财政部门意见：", 9},
        {5160, 4080, "（盖章）", 9},
        {8220, 4080, "（盖章）", 9},
    });
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> c;
    // Operation frame.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 5160, 5775, 3255);
    c << controlDef(K::Label, "Label1", "Frame_Operateion", 480, 240, 855, 255, "申请单位");
    c << controlDef(K::ComboBox, "Cmb_Unit", "Frame_Operateion", 1440, 240, 3975, 315);
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4200, 960, 1095, 855);
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 1320, 960, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1320, 1440, 1335, 375, "保存收款人");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 1320, 1920, 1335, 375, "退出");

    // The boxes over the form: what they show is what prints. The three wrapped texts are areas, so the
    // break the adjuster's count makes shows.
    c << controlDef(K::Label, "Lbl_bank", "Pic_Check", 2160, 120, 6375, 375, "工商银行", 13.5);
    const struct {
        K kind;
        const char* name;
        int left, top, width, height;
    } boxes[] = {
        {K::TextBox, "Txt_Year", 3720, 600, 735, 250},
        {K::TextBox, "Txt_Month", 4800, 600, 375, 250},
        {K::TextBox, "Txt_day", 5400, 600, 375, 250},
        {K::TextArea, "Txt_Unit", 2400, 960, 2415, 435},
        {K::TextArea, "Txt_Character", 6080, 930, 4935, 465},
        {K::TextBox, "target_file", 2400, 1440, 5415, 495},
        {K::TextBox, "Txt_budget", 8840, 1440, 2175, 525},
        {K::TextArea, "Txt_Found", 2400, 1980, 1215, 495},
        {K::TextArea, "Lbl_Money", 4920, 1980, 4815, 495},
        {K::TextBox, "Txt_Money", 9840, 1980, 1200, 555},
        {K::TextArea, "Txt_Reason", 600, 2880, 4215, 495},
    };
    for (const auto& b : boxes)
        c << controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height);
    for (ControlDef& s : c)
        if (s.name == u("Txt_Year") || s.name == u("Txt_Month")) {
            s.centred = true;
        } else if (s.name == u("Txt_Found")) {
            s.fontFace = u("宋体");
            s.fontSize = 9;
        } else if (s.name == u("Lbl_Money") || s.name == u("Txt_Reason")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        }
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("social_security");
    d.caption = u("社保资金审批单");
    // The frames end at 8415 twips: the given outer size is taken as the inside, so nothing is cut.
    d.clientWidth = 12585;
    d.clientHeight = 8655;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12255;
    d.previewHeight = 4935;
    d.form = approvalPicture();
    d.controls = controls();
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8880;
    d.printerFrameTop = 5160;
    d.printerFrameWidth = 3495;
    d.printerFrameHeight = 3255;
    d.printerListPlace = TwipsPlace{240, 360, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 1080, 2820, 2040};

    LayoutDesign& l = d.layout;
    l.table = u("social_security");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");
    l.previewFonts = {{u("Lbl_Money"), u("人民币大写字体大小")},
                      {u("Txt_Unit"), u("申请单位字体大小")},
                      {u("Txt_Character"), u("资金性质字体大小")}};

    AdjusterDesign& a = d.adjuster;
    a.left = 6120;
    a.top = 5160;
    a.width = 2535;
    a.height = 3255;
    // The characters-per-line box says 毫米, its spinner counts (个数).
    a.boxToolTips[3] = u("单位为毫米");
    a.spinnerToolTips[3] = u("单位为个数");
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{240, 360, 2055, 315};
    a.panelPlace = TwipsPlace{240, 960, 2055, 2175};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1666, 1080, 255, 375}},
        {{120, 1560, 855, 255}, {960, 1560, 720, 360}, {1681, 1560, 255, 360}},
    }};
    // The top and left spinners turn before any item is chosen (storing nothing).
    a.positionSpinnersEnabledAtLoad = true;
    // The applicant and the nature of funds show their lines by the feed's side; their texts, like the
    // capitals, break in the preview where the print splits them.
    const auto wrapped = [](const char* text, const char* preview, const char* fontCaption, bool bySide) {
        AdjusterItem i = textItem(u(text), u(preview), u(fontCaption));
        i.wrapsPreview = true;
        if (bySide)
            i.guideRule = GuideRule::LeftGuideTypes;
        return i;
    };
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               datePartItem(u("年"), u("Txt_Year"), u("日期与上")),
               datePartItem(u("月"), u("Txt_Month"), u("日期与上")),
               datePartItem(u("日"), u("Txt_day"), u("日期与上")),
               wrapped("申请单位", "Txt_Unit", "字体大小:", true),
               wrapped("资金性质", "Txt_Character", "字体大小:", true),
               plainItem(u("预算指标及文号"), u("target_file")),
               plainItem(u("预算数"), u("Txt_budget")),
               plainItem(u("已拨款数"), u("Txt_Found")),
               wrapped("人民币大写", "Lbl_Money", "字体大小", false),
               plainItem(u("人民币小写"), u("Txt_Money")),
               plainItem(u("事由"), u("Txt_Reason"))};
    // A refused characters-per-line text stays in the box for correcting.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();

    // The amount applied for: typed, in capitals beside it; it prints whole, without cells or mark.
    AmountDesign& m = d.amount;
    setTypedAmount(m);
    m.control.clear(); // no amount control on this form
    m.shortestBeforePrint = false;

    DateDesign& t = d.date;
    t.yearBox = u("Txt_Year");
    t.monthBox = u("Txt_Month");
    t.dayBox = u("Txt_day");
    t.style = DateStyle::Free;

    // Print order: the date always; three texts split in two lines, the capitals bold; the rest in
    // 10 points on one line. A break shown in a box never reaches the paper.
    PrintItem capitals = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    capitals.weight = 700;
    d.print.items = datePrintItems(t);
    d.print.items << QList<PrintItem>{
        wrappedItem(u("Txt_Unit"), u("申请单位")),      wrappedItem(u("Txt_Character"), u("资金性质")),
        printAt(u("target_file"), u("预算指标及文号")), printAt(u("Txt_budget"), u("预算数")),
        printAt(u("Txt_Found"), u("已拨款数")),         capitals,
        printAt(u("Txt_Money"), u("人民币小写")),       printAt(u("Txt_Reason"), u("事由"))};

    // The applicant unit into payee, as the preview box holds it, without blanks around it or breaks;
    // it has no account, so that column gets the empty text.
    PartySide unit;
    unit.nameList = u("Cmb_Unit");
    unit.nameBox = u("Txt_Unit");
    ReferenceSave save = partySaveWithoutBank(u("Cmd_Taker"), u("存款人全称"), unit);
    d.saves = {save};
    d.listCopies = {{u("Cmb_Unit"), {u("Txt_Unit")}}};
    return d;
}

} // namespace

const VoucherDesign& social_security::approvalDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

social_security::social_security(QWidget* parent) : VoucherForm(approvalDesign(), parent) {
    // Borderless boxes except the amount in figures; the applicant the list fills stands on its own
    // colour, every other box (the capitals too) on the typed boxes' colour.
    styleFormBoxes({u("Txt_Unit")}, {u("Txt_Money")});
    styleBankCaption();
    load();
}

void social_security::loadEntries() {
    fillPayeeNames(u("Cmb_Unit"));
}

namespace {
WindowRegistration registration("social_security",
                                [](QWidget* parent) -> QDialog* { return new social_security(parent); });
}
