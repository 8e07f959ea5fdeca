#include "vouchers/cheque/Frmcheck_js.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "platform/ui/CheckBox.h"
#include "vouchers/cheque/FrmCheck.h"

#include <QAbstractButton>

using namespace engine;

namespace {

const WindowRegistration registration("Frmcheck_js", [](QWidget* parent) { return new Frmcheck_js(parent); });

// The cash cheque's design: the voucher shares its counterfoil, date, amount, purpose and password
// pieces, its history table and its saves.
const VoucherDesign& cheque() {
    return FrmCheck::checkDesign();
}

AdjusterItem chequeAdjusterItem(const char* text) {
    for (const AdjusterItem& i : cheque().adjuster.items)
        if (i.text == u(text))
            return i;
    Q_UNREACHABLE();
}

PrintItem chequePrintItem(const char* source, PrintKind kind = PrintKind::Text) {
    for (const PrintItem& p : cheque().print.items)
        if (p.source == u(source) && p.kind == kind)
            return p;
    Q_UNREACHABLE();
}

// The five functions of the form, ticked on the counterfoil (Check1 to Check5) and the face (Check6 to
// Check10) each on its own.
const char* const kFunctions[] = {"现金支票功能", "转账支票功能", "汇兑功能", "银行汇票申请功能",
                                  "银行本票申请功能"};

QString checkName(int i) {
    return u("Check%1").arg(i);
}

FormPicture formPicture() {
    FormPicture f;
    f.lines = {
        {60, 60, 12555, 60},      {60, 4515, 12555, 4515},   {60, 60, 60, 4515},
        {12555, 60, 12555, 4515}, {3060, 60, 3060, 4515},    {3240, 1230, 12360, 1230},
        {3240, 2250, 9540, 2250}, {7800, 1230, 7800, 2250},  {3240, 2900, 12360, 2900},
        {9480, 2250, 9480, 2900}, {3240, 3300, 12360, 3300}, {120, 1560, 3000, 1560},
        {120, 2160, 3000, 2160},  {120, 2480, 3000, 2480},   {120, 2800, 3000, 2800},
    };
    f.captions = {
        {480, 120, u("实时通付款凭证存根"), 10},
        {120, 420, u("附加信息"), 9},
        {120, 1300, u("日期"), 9},
        {1590, 1300, u("年"), 9},
        {2190, 1300, u("月"), 9},
        {2790, 1300, u("日"), 9},
        {120, 1640, u("收款人:"), 9},
        {120, 2200, u("金 额:"), 9},
        {120, 2520, u("用 途:"), 9},
        {8760, 180, u("实时通付款凭证"), 10},
        {3240, 600, u("日期（大写）"), 9},
        {5550, 600, u("年"), 9},
        {6480, 600, u("月"), 9},
        {7410, 600, u("日"), 9},
        {3300, 1290, u("付款人全称"), 9},
        {3300, 1620, u("付款人账号"), 9},
        {3300, 1950, u("付款行名称"), 9},
        {7860, 1290, u("收款人全称"), 9},
        {7860, 1620, u("收款人账号"), 9},
        {7860, 1950, u("收款行名称"), 9},
        {3300, 2320, u("金额（大写）"), 9},
        // The units in the narrow band between the payee's bank and the cells.
        {9600, 2220, u("亿千百十万千百十元角分"), 7},
        {3300, 2980, u("用途"), 9},
        {8760, 2980, u("密码"), 9},
        {3300, 3420, u("上列款项请从我账户内支付"), 9},
        {3300, 3960, u("付款人签章"), 9},
        {9480, 3960, u("复核          记账"), 9},
    };
    return f;
}

QList<ControlDef> controls() {
    using K = ControlKind;
    QList<ControlDef> d = {
        // The counterfoil.
        controlDef(K::Label, "Lbl_Counterfoil", "Pic_Check", 120, 0, 2895, 615, "X 不打印存根"),
        controlDef(K::TextBox, "Txt_AppendInfo", "Pic_Check", 1080, 400, 1815, 255),
        controlDef(K::TextBox, "Txt_AppendInfo1", "Pic_Check", 120, 700, 2775, 255),
        controlDef(K::TextBox, "Txt_AppendInfo2", "Pic_Check", 120, 990, 2775, 255),
        controlDef(K::TextBox, "Txt_Year", "Pic_Check", 1080, 1280, 495, 255),
        controlDef(K::TextBox, "Txt_Month", "Pic_Check", 1800, 1280, 375, 255),
        controlDef(K::TextBox, "Txt_Day", "Pic_Check", 2400, 1280, 375, 255),
        controlDef(K::TextArea, "Txt_Payee", "Pic_Check", 960, 1600, 1890, 520),
        controlDef(K::TextBox, "LblMoney", "Pic_Check", 960, 2190, 1890, 255),
        controlDef(K::TextBox, "Txt_Purpose", "Pic_Check", 960, 2510, 1890, 255),
        // The face.
        controlDef(K::Label, "Lbl_bank", "Pic_Check", 3840, 120, 4815, 375, "工商银行"),
        controlDef(K::TextBox, "Txt_CheckCode", "Pic_Check", 10560, 180, 1575, 285),
        controlDef(K::TextBox, "Lbl_Year", "Pic_Check", 4560, 580, 975, 255),
        // The month and day as wide as the date in capitals needs at the window's size in their frames
        // (the form gives 615); what follows each in its row, its word too, stands as much further right.
        controlDef(K::TextBox, "Lbl_Month", "Pic_Check", 5820, 580, 645, 255),
        controlDef(K::TextBox, "Lbl_Day", "Pic_Check", 6750, 580, 645, 255),
        controlDef(K::TextBox, "Lbl_Remitter", "Pic_Check", 4440, 1260, 3300, 285),
        controlDef(K::TextBox, "Txt_Account1", "Pic_Check", 4440, 1590, 3300, 285),
        controlDef(K::TextBox, "Txt_BankName", "Pic_Check", 4440, 1920, 3300, 285),
        controlDef(K::TextBox, "Lbl_Payee", "Pic_Check", 9000, 1260, 3300, 285),
        controlDef(K::TextBox, "Txt_Account2", "Pic_Check", 9000, 1590, 3300, 285),
        controlDef(K::TextBox, "Lbl_BankName", "Pic_Check", 9000, 1920, 3300, 285),
        controlDef(K::TextArea, "Lbl_Money", "Pic_Check", 4560, 2300, 4800, 560),
        controlDef(K::PostInput, "PostInput_Money", "Pic_Check", 9600, 2380, 2685, 405),
        controlDef(K::TextBox, "Lbl_Purpose", "Pic_Check", 3960, 2960, 4560, 285),
        controlDef(K::TextBox, "Txt_Psd", "Pic_Check", 9360, 2960, 2895, 285),
        // The entry area.
        controlDef(K::Frame, "Frame_Operateion", "", 120, 4680, 6375, 3735),
        controlDef(K::Label, "Label1", "Frame_Operateion", 120, 280, 1080, 255, "付款人全称"),
        controlDef(K::ComboBox, "Cmb_Remitter", "Frame_Operateion", 1200, 240, 2880, 315),
        controlDef(K::Label, "Label2", "Frame_Operateion", 120, 700, 1080, 255, "付款人帐号"),
        controlDef(K::ComboBox, "Cmb_Account1", "Frame_Operateion", 1200, 660, 2880, 315),
        controlDef(K::Label, "Label3", "Frame_Operateion", 120, 1120, 1080, 255, "收款人全称"),
        controlDef(K::ComboBox, "Cmb_Payee", "Frame_Operateion", 1200, 1080, 2880, 315),
        controlDef(K::Label, "Label4", "Frame_Operateion", 120, 1540, 1080, 255, "收款人帐号"),
        controlDef(K::ComboBox, "Cmb_Account2", "Frame_Operateion", 1200, 1500, 2880, 315),
        controlDef(K::Label, "Label10", "Frame_Operateion", 120, 1960, 1080, 255, "金额"),
        controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 1200, 1920, 2880, 315),
        controlDef(K::Label, "Lal_Purpose", "Frame_Operateion", 120, 2380, 1080, 255, "用途"),
        controlDef(K::ComboBox, "Cmb_Purpose", "Frame_Operateion", 1200, 2340, 2880, 315),
        controlDef(K::Frame, "Frame2", "Frame_Operateion", 4200, 1080, 1935, 2055),
        controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2820, 1260, 330, "恢复默认位置"),
        controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 1440, 2820, 1260, 330, "保存收款人"),
        controlDef(K::Button, "Cmd_Purpose", "Frame_Operateion", 2760, 2820, 1260, 330, "保存用途"),
        controlDef(K::Button, "Cmd_Reckoning", "Frame_Operateion", 120, 3240, 1260, 330, "进帐单1"),
        controlDef(K::Button, "Cmd_Reckon", "Frame_Operateion", 1440, 3240, 1260, 330, "进帐单2"),
        controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 2760, 3240, 1260, 330, "退出"),
        controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 5040, 240, 1215, 735),
    };
    // The print options.
    const struct {
        const char* name;
        const char* caption;
        bool checked;
    } options[] = {{"ChK_Counterfoil", "打印存根", true},
                   {"ChK_CounterfoilDate", "打印存根日期", true},
                   {"Chk_Date", "打印出票日期", true},
                   {"Chk_CapticalMoney", "打印大写金额", true},
                   {"Chk_LowerMoney", "打印小写金额", true},
                   {"Check_FK", "打印封口", false},
                   {"Check_usd", "外币", false}};
    int top = 240;
    for (const auto& o : options) {
        ControlDef t = controlDef(K::CheckBox, o.name, "Frame2", 120, top, 1695, 240, o.caption);
        t.checked = o.checked;
        d.append(t);
        top += 255;
    }
    // The function ticks: a column on the counterfoil, a row on the face.
    const int faceLeft[] = {3240, 4860, 6480, 7740, 9900};
    const int faceWidth[] = {1560, 1560, 1200, 2100, 2100};
    for (int i = 0; i < 5; ++i) {
        d.append(controlDef(K::CheckBox, checkName(i + 1), u("Pic_Check"), 120, 2860 + i * 300, 2775, 255,
                            u(kFunctions[i])));
        d.append(controlDef(K::CheckBox, checkName(i + 6), u("Pic_Check"), faceLeft[i], 900, faceWidth[i],
                            255, u(kFunctions[i])));
    }
    for (ControlDef& s : d)
        if (s.name == u("Lbl_Counterfoil"))
            s.visible = false;
        else if (s.name == u("Txt_Psd"))
            s.maxLength = Frmcheck_js::MaxPasswordLength; // as many characters as its cells
    return d;
}

QList<AdjusterItem> adjusterItems() {
    // The lock, the whole voucher, the additional information and the counterfoil's date, payee,
    // amount and purpose are the cash cheque's items.
    QList<AdjusterItem> items;
    for (const char* t :
         {"锁定位置调整器", "整体位置调整", "附加信息第一行", "附加信息第二行", "附加信息第三行", "存根年",
          "存根月", "存根日", "存根收款人", "存根金额", "存根用途"})
        items << chequeAdjusterItem(t);
    for (int i = 0; i < 5; ++i)
        items << tickItem(u("存根") + u(kFunctions[i]), checkName(i + 1));
    for (const char* t : {"票面年", "票面月", "票面日"})
        items << chequeAdjusterItem(t);
    for (int i = 0; i < 5; ++i)
        items << tickItem(u("票面") + u(kFunctions[i]), checkName(i + 6));
    const QString size = u("字体大小");
    items << textItem(u("付款人全称"), u("Lbl_Remitter"), size)
          << plainItem(u("付款人账号"), u("Txt_Account1"))
          << textItem(u("付款行名称"), u("Txt_BankName"), size)
          << textItem(u("收款人全称"), u("Lbl_Payee"), size) << plainItem(u("收款人账号"), u("Txt_Account2"))
          << textItem(u("收款行名称"), u("Lbl_BankName"), size);
    for (const char* t : {"票面大写金额", "票面小写金额", "票面用途", "票面密码"})
        items << chequeAdjusterItem(t);
    return items;
}

QList<PrintItem> printItems() {
    QList<PrintItem> items;
    // The additional information, the counterfoil's date, payee, amount and purpose: as on the cheque.
    for (const char* s : {"Txt_AppendInfo", "Txt_AppendInfo1", "Txt_AppendInfo2", "Txt_Year", "Txt_Month",
                          "Txt_Day", "Txt_Payee", "LblMoney", "Txt_Purpose"})
        items << chequePrintItem(s);
    const auto tick = [](int i, const QString& prefix, const QStringList& gates) {
        PrintItem p = printAt(checkName(i), prefix, gates);
        p.kind = PrintKind::Tick;
        p.tickMark = u("√ ");
        return p;
    };
    for (int i = 0; i < 5; ++i)
        items << tick(i + 1, u("存根") + u(kFunctions[i]), {u("ChK_Counterfoil")});
    for (const char* s : {"Lbl_Year", "Lbl_Month", "Lbl_Day"})
        items << chequePrintItem(s);
    for (int i = 0; i < 5; ++i)
        items << tick(i + 6, u("票面") + u(kFunctions[i]), {});
    items << wrappedItem(u("Lbl_Remitter"), u("付款人全称")) << printAt(u("Txt_Account1"), u("付款人账号"))
          << wrappedItem(u("Txt_BankName"), u("付款行名称")) << wrappedItem(u("Lbl_Payee"), u("收款人全称"))
          << printAt(u("Txt_Account2"), u("收款人账号")) << wrappedItem(u("Lbl_BankName"), u("收款行名称"));
    // The capitals, the figures and the purpose as on the cheque.
    items << chequePrintItem("Lbl_Money") << chequePrintItem("", PrintKind::Amount)
          << chequePrintItem("Lbl_Purpose");
    // The password one character a step, its last character at its place on every type.
    PrintItem password = chequePrintItem("Txt_Psd");
    password.kind = PrintKind::Characters;
    password.spacingColumn = u("支票密码间距");
    password.anchorLastOn = printerTypeTexts();
    items << password;
    return items;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frmcheck_js");
    d.caption = u("实时通付款凭证");
    d.clientWidth = cheque().clientWidth;
    d.clientHeight = cheque().clientHeight;
    d.preview = u("Pic_Check");
    d.previewLeft = cheque().previewLeft;
    d.previewTop = cheque().previewTop;
    d.previewWidth = cheque().previewWidth;
    d.previewHeight = cheque().previewHeight;
    d.form = formPicture();
    d.controls = controls();
    // The stub whole, then the face, as on the cheque.
    d.pictureInColumns = cheque().pictureInColumns;
    d.printerFrame = cheque().printerFrame;
    d.printerFrameLeft = cheque().printerFrameLeft;
    d.printerFrameTop = cheque().printerFrameTop;
    d.printerFrameWidth = cheque().printerFrameWidth;
    d.printerFrameHeight = cheque().printerFrameHeight;

    LayoutDesign& l = d.layout;
    l.table = u("checkformat_jh");
    l.keyColumn = u("开户银行和支票类型");
    l.noLayoutMessage = u("上次没有使用支票");
    l.picturePrefix = u("Checkprint");
    l.previewFonts = {
        {u("Txt_Payee"), u("存根收款人字体大小")},    {u("Lbl_Money"), u("票面大写金额字体大小")},
        {u("Lbl_Payee"), u("收款人全称字体大小")},    {u("Lbl_BankName"), u("收款行名称字体大小")},
        {u("Lbl_Remitter"), u("付款人全称字体大小")}, {u("Txt_BankName"), u("付款行名称字体大小")},
        {u("Txt_Psd"), u("支票密码字体大小")}};

    d.adjuster = cheque().adjuster;
    d.adjuster.items = adjusterItems();
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    d.adjuster.positionSpinnersEnabledAtLoad = true;

    d.amount = cheque().amount;
    d.amount.currencyTicks = {{u("Check_usd"), u("$"), false}};
    d.amount.messageTitle = MessageTitle;
    d.date = cheque().date;

    d.print.items = printItems();

    // The cheque history: no cheque type, and the payer's full name where the cheque keeps its account.
    d.history = cheque().history;
    for (RecordColumn& c : d.history.columns)
        if (c.column == u("支票类型"))
            c = recordColumn(c.column, ValueSource::Constant, {}, QString());

    d.parties = {{u("Cmb_Remitter"),
                  u("Cmb_Account1"),
                  u("Lbl_Remitter"),
                  u("Txt_Account1"),
                  u("Txt_BankName"),
                  {},
                  {},
                  {}},
                 {u("Cmb_Payee"),
                  u("Cmb_Account2"),
                  u("Lbl_Payee"),
                  u("Txt_Account2"),
                  u("Lbl_BankName"),
                  {},
                  {},
                  {}}};
    // Payers and payees are listed once a payee row: a name with several accounts as often.
    d.partyNamesPerRow = true;
    // The payee list also writes the counterfoil's payee, before the face's.
    d.listCopies = {{u("Cmb_Payee"), {u("Txt_Payee")}},
                    {u("Cmb_Purpose"), {u("Lbl_Purpose"), u("Txt_Purpose")}}};
    // The counterfoil prints the face's purpose again, as on the cheque.
    d.copyParts = cheque().copyParts;
    d.saves = cheque().saves;
    // Every box on the picture takes typing, as on the transfer cheque: the face's payer, payee, banks and
    // purpose (the record and a save keep what they show; a payee stored without a bank, as this window
    // stores one, leaves it to be typed on the face), and the capitals, stub figures and face date, which
    // print only while they say what the figures and the date say.
    d.readOnlyBoxes.clear();
    return d;
}

} // namespace

const VoucherDesign& Frmcheck_js::paymentDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frmcheck_js::Frmcheck_js(QWidget* parent) : VoucherForm(paymentDesign(), parent) {
    connect(ctl<ui::CheckBox>(u("ChK_Counterfoil")), &ui::CheckBox::toggledByAnyone, this,
            [this](bool set) { control(u("Lbl_Counterfoil"))->setVisible(!set); });
    connect(ctl<QAbstractButton>(u("Cmd_Reckoning")), &QAbstractButton::clicked, this,
            [this] { openDepositSlip(this, DepositSlip::One, handover()); });
    connect(ctl<QAbstractButton>(u("Cmd_Reckon")), &QAbstractButton::clicked, this,
            [this] { openDepositSlip(this, DepositSlip::Two, handover()); });
    styleBankCaption();
    load();
}

ChequeHandover Frmcheck_js::handover() const {
    ChequeHandover h = chequeHandover(3);
    h.drawerName = textOf(u("Lbl_Remitter"));
    h.drawerAccount = textOf(u("Txt_Account1"));
    h.payingBank = textOf(u("Txt_BankName"));
    h.payee = textOf(u("Lbl_Payee"));
    h.payeeAccount = textOf(u("Txt_Account2"));
    h.payeeBank = textOf(u("Lbl_BankName"));
    return h;
}

void Frmcheck_js::loadEntries() {
    fillPurposes(u("Cmb_Purpose"));
}

QString Frmcheck_js::password() const {
    return textOf(u("Txt_Psd")).trimmed();
}

QString Frmcheck_js::printText(const PrintItem& item) const {
    if (item.source == u("Txt_Psd"))
        return password();
    return VoucherForm::printText(item);
}

bool Frmcheck_js::beforePrint() {
    return withinLength(password(), MaxPasswordLength, u("支票密码"), u("Txt_Psd"));
}
