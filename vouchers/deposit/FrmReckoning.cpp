#include "vouchers/deposit/FrmReckoning.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "platform/ui/boxes/ComboBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace engine;

namespace {

const QString P = QStringLiteral("右联");

// The slip's right part as printed by the banks: a heading, the date, the drawer and payee blocks,
// the amount in capitals beside the digit cells, and the bill rows.
FormPicture slipPicture() {
    FormPicture f;
    const auto line = [&](int x1, int y1, int x2, int y2) { f.lines << FormLine{x1, y1, x2, y2}; };
    const auto text = [&](int x, int y, const char* t, double size = 9) {
        f.captions << FormCaption{x, y, u(t), size};
    };
    text(6720, 150, "进 帐 单", 14);
    text(5430, 630, "年");
    text(6170, 630, "月");
    text(6890, 630, "日");
    // Outer frame and the rows.
    line(240, 960, 11685, 960);
    line(240, 4320, 11685, 4320);
    line(240, 960, 240, 4320);
    line(11685, 960, 11685, 4320);
    for (int y : {1380, 1800}) {
        line(600, y, 5880, y);
        line(6240, y, 11685, y);
    }
    line(240, 2220, 11685, 2220);
    line(240, 2880, 11685, 2880);
    line(240, 3300, 5880, 3300);
    line(240, 3720, 5880, 3720);
    // Columns: party labels, values, the middle, the digit cells.
    line(600, 960, 600, 2220);
    line(1560, 960, 1560, 4320);
    line(5880, 960, 5880, 2220);
    line(5880, 2880, 5880, 4320);
    line(6240, 960, 6240, 2220);
    line(7200, 960, 7200, 2220);
    line(6840, 2220, 6840, 2880);
    const char* party[2][3] = {{"出", "票", "人"}, {"收", "款", "人"}};
    for (int i = 0; i < 3; ++i) {
        text(330, 1040 + 400 * i, party[0][i]);
        text(5970, 1040 + 400 * i, party[1][i]);
    }
    for (int x : {720, 6360}) {
        text(x, 1050, "全　称");
        text(x, 1470, "账　号");
    }
    text(640, 1890, "开户银行");
    text(6280, 1890, "开户银行");
    text(330, 2300, "人民币");
    text(330, 2560, "（大写）");
    text(7250, 2250, "亿千百十万千百十元角分", 8);
    text(330, 2960, "票据种类");
    text(4140, 2960, "票据张数");
    text(330, 3380, "票据号码");
    text(330, 3800, "备　注");
    text(7800, 3900, "收款人开户银行签章");
    return f;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = QStringLiteral("FrmReckoning");
    d.caption = QStringLiteral("编辑打印进帐单一");
    d.clientWidth = 12135;
    d.clientHeight = 8520;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 4455;
    d.form = slipPicture();

    using K = ControlKind;
    const char* pic = "Pic_Check";
    d.controls = {
        controlDef(K::Label, "Lbl_bank", pic, 2400, 120, 4215, 375, "工商银行"),
        controlDef(K::TextBox, "Txt_Year", pic, 4800, 600, 615, 285),
        controlDef(K::TextBox, "Txt_Month", pic, 5760, 600, 375, 285),
        controlDef(K::TextBox, "Txt_day", pic, 6480, 600, 375, 285),
        controlDef(K::TextBox, "Txt_RemitterFullName", pic, 1620, 1000, 4200, 345),
        controlDef(K::TextBox, "Lbl_RemitterAccount", pic, 1620, 1420, 4200, 345),
        controlDef(K::TextBox, "Txt_RemitterBank", pic, 1620, 1840, 4200, 345),
        controlDef(K::TextBox, "Txt_CheckTakerFullName", pic, 7260, 1000, 4335, 345),
        controlDef(K::TextBox, "Lbl_CheckTakerAccount", pic, 7260, 1420, 4335, 345),
        controlDef(K::TextBox, "Txt_CheckTakerBank", pic, 7260, 1840, 4335, 345),
        controlDef(K::TextArea, "Lbl_Money", pic, 1620, 2260, 5160, 580),
        controlDef(K::PostInput, "PostInput_Money", pic, 6900, 2480, 4755, 380),
        controlDef(K::TextBox, "Lbl_BillClass", pic, 1620, 2920, 2400, 345),
        controlDef(K::TextBox, "Txt_Sheet", pic, 5040, 2920, 780, 345),
        controlDef(K::TextBox, "Txt_CheckCode", pic, 1620, 3340, 4200, 345),
        controlDef(K::TextBox, "Txt_backup", pic, 1620, 3760, 4200, 345),

        controlDef(K::Frame, "Frame_Operateion", "", 120, 4680, 5775, 3735),
        controlDef(K::Label, "Label1", "Frame_Operateion", 120, 300, 1095, 255, "出票人全称"),
        controlDef(K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1260, 240, 2700, 315),
        controlDef(K::Label, "Label2", "Frame_Operateion", 120, 720, 1095, 255, "出票人帐号"),
        controlDef(K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1260, 660, 2700, 315),
        controlDef(K::Label, "Label3", "Frame_Operateion", 120, 1140, 1095, 255, "收款人全称"),
        controlDef(K::ComboBox, "Cmb_CheckTakerFullName", "Frame_Operateion", 1260, 1080, 2700, 315),
        controlDef(K::Label, "Label4", "Frame_Operateion", 120, 1560, 1095, 255, "收款人帐号"),
        controlDef(K::ComboBox, "Cmb_CheckTakerAccount", "Frame_Operateion", 1260, 1500, 2700, 315),
        controlDef(K::Label, "Label5", "Frame_Operateion", 120, 1980, 1095, 255, "票据种类"),
        controlDef(K::ComboBox, "Cmb_BillClass", "Frame_Operateion", 1260, 1920, 2700, 315),
        controlDef(K::Label, "Label6", "Frame_Operateion", 120, 2400, 1095, 255, "金额"),
        controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 1260, 2340, 2700, 315),
        controlDef(K::Frame, "Frame2", "Frame_Operateion", 4020, 180, 1635, 1095),
        controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4260, 1440, 1200, 1200),
        controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 120, 2880, 1335, 375, "保存出票人"),
        controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1500, 2880, 1335, 375, "保存收款人"),
        controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 2880, 2880, 1335, 375, "恢复默认位置"),
        controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 4260, 2880, 1335, 375, "退出"),
        controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 300, 1455, 255, "打印日期"),
        controlDef(K::CheckBox, "Chk_BillClass", "Frame2", 120, 660, 1455, 255, "打印票据种类"),
    };
    for (ControlDef& c : d.controls)
        if (c.kind == K::CheckBox) {
            c.checked = true;
        } else if (c.name == QStringLiteral("Lbl_Money")) {
            c.fontFace = QStringLiteral("Noto Serif CJK SC");
            c.bold = true;
        }

    d.printerFrame = QStringLiteral("Frame_Print");
    d.printerFrameLeft = 8880;
    d.printerFrameTop = 4680;
    d.printerFrameWidth = 3135;
    d.printerFrameHeight = 3735;

    useDepositSlipEntry(d);
    LayoutDesign& l = d.layout;
    l.table = QStringLiteral("Reckoning");
    l.previewFonts = {{QStringLiteral("Txt_RemitterFullName"), P + QStringLiteral("出票人全称字体大小")},
                      {QStringLiteral("Txt_CheckTakerFullName"), P + QStringLiteral("收款人全称字体大小")},
                      {QStringLiteral("Lbl_Money"), P + QStringLiteral("人民币大写字体大小")},
                      {QStringLiteral("Txt_RemitterBank"), P + QStringLiteral("出票人开户银行字体大小")},
                      {QStringLiteral("Txt_CheckTakerBank"), P + QStringLiteral("收款人开户银行字体大小")}};

    AdjusterDesign& a = d.adjuster;
    a.left = 6000;
    a.top = 4680;
    a.height = 3735;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.frameCaptionSuffix = QStringLiteral("位置");
    a.spinnerToolTips[3] = QStringLiteral("单位为个数"); // the characters-per-line spinner counts as its box
    const QString dateTop = P + QStringLiteral("日期与上");
    const QString colon = QStringLiteral("字体大小:");
    // Choosing a field without lower boxes leaves them as the previous choice left them.
    const auto kept = [](AdjusterItem i) {
        i.keepsLowerRows = true;
        return i;
    };
    a.items = {
        lockItem(),
        overallItem(QStringLiteral("Pic_Check")),
        kept(datePartItem(QStringLiteral("年"), QStringLiteral("Txt_Year"), dateTop,
                          P + QStringLiteral("年"))),
        kept(datePartItem(QStringLiteral("月"), QStringLiteral("Txt_Month"), dateTop,
                          P + QStringLiteral("月"))),
        kept(
            datePartItem(QStringLiteral("日"), QStringLiteral("Txt_day"), dateTop, P + QStringLiteral("日"))),
        textItem(QStringLiteral("出票人全称"), QStringLiteral("Txt_RemitterFullName"), colon,
                 P + QStringLiteral("出票人全称")),
        kept(plainItem(QStringLiteral("出票人帐号"), QStringLiteral("Lbl_RemitterAccount"),
                       P + QStringLiteral("出票人帐号"))),
        textItem(QStringLiteral("出票人开户银行"), QStringLiteral("Txt_RemitterBank"), colon,
                 P + QStringLiteral("出票人开户银行")),
        textItem(QStringLiteral("收款人全称"), QStringLiteral("Txt_CheckTakerFullName"), colon,
                 P + QStringLiteral("收款人全称")),
        kept(plainItem(QStringLiteral("收款人帐号"), QStringLiteral("Lbl_CheckTakerAccount"),
                       P + QStringLiteral("收款人帐号"))),
        textItem(QStringLiteral("收款人开户银行"), QStringLiteral("Txt_CheckTakerBank"), colon,
                 P + QStringLiteral("收款人开户银行")),
        textItem(QStringLiteral("人民币大写"), QStringLiteral("Lbl_Money"), QStringLiteral("字体大小"),
                 P + QStringLiteral("人民币大写")),
        digitsItem(QStringLiteral("人民币小写"), QStringLiteral("PostInput_Money"),
                   P + QStringLiteral("人民币小写间距"), P + QStringLiteral("人民币小写")),
        kept(plainItem(QStringLiteral("票据种类"), QStringLiteral("Lbl_BillClass"),
                       P + QStringLiteral("票据种类"))),
        kept(plainItem(QStringLiteral("票据张数"), QStringLiteral("Txt_Sheet"),
                       P + QStringLiteral("票据张数"))),
        kept(plainItem(QStringLiteral("票据号码"), QStringLiteral("Txt_CheckCode"),
                       P + QStringLiteral("票据号码"))),
        kept(plainItem(QStringLiteral("备注"), QStringLiteral("Txt_backup"), P + QStringLiteral("备注"))),
    };
    // Print items in print order; an item without a size column prints in the base size 10.
    const auto item = [&](const char* name, const char* source, const QString& left, const QString& top) {
        return printItem(u(source), left.isEmpty() ? P + u(name) + QStringLiteral("与左") : left,
                         top.isEmpty() ? P + u(name) + QStringLiteral("与上") : top);
    };
    const auto split = [&](const char* name, const char* source, int weight = 0) {
        PrintItem i = wrappedItem(u(source), P + u(name));
        i.weight = weight;
        return i;
    };
    const auto dated = [&](PrintItem i) {
        i.gates = {QStringLiteral("Chk_Date")};
        return i;
    };
    PrintItem money = item("人民币小写", "Txt_Money", {}, {});
    money.kind = PrintKind::Amount;
    money.spacingColumn = P + QStringLiteral("人民币小写间距");
    // The tick decides whether the bill class is printed, as its caption says.
    PrintItem billClass = item("票据种类", "Lbl_BillClass", {}, {});
    billClass.gates = {QStringLiteral("Chk_BillClass")};
    d.print.items = {
        dated(item("年", "Txt_Year", P + QStringLiteral("年与左"), dateTop)),
        dated(item("月", "Txt_Month", P + QStringLiteral("月与左"), dateTop)),
        dated(item("日", "Txt_day", P + QStringLiteral("日与左"), dateTop)),
        split("出票人全称", "Txt_RemitterFullName"),
        item("出票人帐号", "Lbl_RemitterAccount", {}, {}),
        split("出票人开户银行", "Txt_RemitterBank"),
        split("收款人全称", "Txt_CheckTakerFullName"),
        item("收款人帐号", "Lbl_CheckTakerAccount", {}, {}),
        split("收款人开户银行", "Txt_CheckTakerBank"),
        split("人民币大写", "Lbl_Money", 700),
        money,
        billClass,
        item("票据张数", "Txt_Sheet", {}, {}),
        item("票据号码", "Txt_CheckCode", {}, {}),
        item("备注", "Txt_backup", {}, {}),
    };

    d.listCopies = {{QStringLiteral("Cmb_BillClass"), {QStringLiteral("Lbl_BillClass")}}};
    // The accounts and the bill class come from the entry lists and the capitals from the amount; the
    // names, banks, count, number and remark take typing.
    d.readOnlyBoxes = {u("Lbl_RemitterAccount"), u("Lbl_CheckTakerAccount"), u("Lbl_Money"),
                       u("Lbl_BillClass")};
    return d;
}

} // namespace

const VoucherDesign& FrmReckoning::reckoningDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmReckoning::FrmReckoning(QWidget* parent) : VoucherForm(reckoningDesign(), parent) {
    // Boxes on the slip picture show their text on the paper form, without frames.
    for (QLineEdit* e : control(design().preview)->findChildren<QLineEdit*>()) {
        e->setFrame(false);
        e->setStyleSheet(QStringLiteral("background: transparent"));
    }
    styleBankCaption();
    if (auto* caps = ctl<QPlainTextEdit>(QStringLiteral("Lbl_Money")))
        caps->setFrameShape(QFrame::NoFrame);

    load();
}

void FrmReckoning::loadEntries() {
    fillList(QStringLiteral("Cmb_BillClass"), QStringLiteral("票据种类"),
             QStringLiteral("select 票据种类 from BillClass order by 编号"));
}

void FrmReckoning::afterLayoutRow() {
    if (hasLayoutRow())
        takeChequeHandover(pub().ReckoningFromCheck);
}

static WindowRegistration registration("FrmReckoning",
                                       [](QWidget* parent) { return new FrmReckoning(parent); });
