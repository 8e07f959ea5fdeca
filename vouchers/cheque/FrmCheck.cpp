/*
 * Describes the cash cheque window as one large design and adds the behaviour the design cannot
 * express. makeDesign fills the design, checkDesign keeps the single copy, and the public
 * constructor hands it on with a role that says where exports, deposit slips and the endorsement
 * go. The second constructor connects the controls and calls load() last. After that a picked bank
 * refills the accounts, and the buttons read the cheque's boxes as they stand at the click.
 * Controls are found by name throughout, so the names in the design and in the methods must agree.
 */
#include "vouchers/cheque/FrmCheck.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/boxes/InputFilter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

using namespace engine;

namespace {

// An object at namespace scope: its constructor runs while the program loads, and the lambda
// builds a window only when it is called.
const WindowRegistration registration("FrmCheck", [](QWidget* parent) { return new FrmCheck(parent); });

// A tick of the print options frame.
ControlDef tick(const char* name, int left, int top, int width, const char* caption, bool checked) {
    // Every tick is 240 high and the rows are 240 apart, so they stack without a gap. The last row
    // starts at 2160 and ends at 2400, just inside the 2415 of Frame2; another row needs a taller
    // frame.
    ControlDef s = controlDef(ControlKind::CheckBox, u(name), u("Frame2"), left, top, width, 240, u(caption));
    s.checked = checked;
    return s;
}

// A text in two lines whose second line stands (secondDx, secondDy + perPoint × size) from the first.
PrintItem split(const QStringList& gates, const char* source, const QString& prefix, double secondDx,
                double secondDy, double perPoint) {
    PrintItem p = wrappedItem(u(source), prefix, gates);
    p.secondDx = secondDx;
    p.secondDy = secondDy;
    p.secondDyPerPoint = perPoint;
    return p;
}

// The parts of the design refer to each other by control name and by column name. A renamed
// control has to be renamed in the adjuster, print, history, copy and save parts as well, since
// the compiler does not check these strings.
KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("FrmCheck");
    d.caption = u("编辑和打印支票");
    d.clientWidth = 12855;
    d.clientHeight = 8430;
    // The boxes over the cheque name this picture as their parent; it is not itself an entry of
    // d.controls.
    d.preview = u("Pic_Check");
    d.previewLeft = 120;
    d.previewTop = 120;
    // 120 + 12615 = 12735, which leaves the same margin of 120 on the right of the 12855 wide
    // window as on the left.
    d.previewWidth = 12615;
    d.previewHeight = 4575;

    // The cash cheque form: the stub on the left, the face on the right.
    d.form.lines = {{60, 60, 12555, 60},       {60, 4515, 12555, 4515},   {60, 60, 60, 4515},
                    {12555, 60, 12555, 4515},  {3060, 60, 3060, 4515},    {3240, 1120, 12360, 1120},
                    {3240, 1500, 12360, 1500}, {3240, 2235, 12360, 2235}, {3240, 2700, 12360, 2700},
                    {9530, 1500, 9530, 2235},  {120, 2280, 3000, 2280},   {120, 3180, 3000, 3180},
                    {120, 3540, 3000, 3540},   {120, 3900, 3000, 3900}};
    // A cashier writes the stub whole, then the face.
    d.pictureInColumns = true;
    // The words 年, 月 and 日 start 15 twips after the box they follow. On the stub the year box ends
    // at 1080 + 495 = 1575 and 年 stands at 1590; on the face the month box ends at 6360 + 645 =
    // 7005 and 月 stands at 7020. When a date box is moved or widened, its word has to move with
    // it.
    d.form.captions = {{900, 240, u("现金支票存根"), 10},
                       {120, 620, u("附加信息"), 9},
                       {120, 1880, u("出票日期"), 9},
                       {1590, 1880, u("年"), 9},
                       {2190, 1880, u("月"), 9},
                       {2790, 1880, u("日"), 9},
                       {120, 2420, u("收款人:"), 9},
                       {120, 3250, u("金 额:"), 9},
                       {120, 3600, u("用 途:"), 9},
                       {120, 4080, u("单位主管      会计"), 9},
                       {3240, 780, u("出票日期（大写）"), 9},
                       {6030, 780, u("年"), 9},
                       {7020, 780, u("月"), 9},
                       {7890, 780, u("日"), 9},
                       {8340, 840, u("付款行名称："), 9},
                       {3240, 1180, u("收款人："), 9},
                       {8280, 1170, u("出票人账号："), 9},
                       {3240, 1600, u("人民币（大写）"), 9},
                       {9600, 1560, u("亿千百十万千百十元角分"), 9},
                       {3240, 2420, u("用途"), 9},
                       {8760, 2420, u("密码"), 9},
                       {3240, 2880, u("上列款项请从我账户内支付"), 9},
                       {3240, 3600, u("出票人签章"), 9},
                       {9480, 3600, u("复核          记账"), 9}};

    using K = ControlKind;
    // Places are twips inside the parent named in the third argument; an empty parent puts the
    // control in the window itself. Two boxes differ by an underscore only: LblMoney holds the
    // stub's figures, Lbl_Money the face's capitals.
    d.controls = {
        // The preview.
        controlDef(K::Label, u("Lbl_bank"), u("Pic_Check"), 3840, 240, 4815, 375, u("工商银行")),
        controlDef(K::Label, u("CmbType"), u("Pic_Check"), 7920, 240, 1455, 375, u("现金支票")),
        controlDef(K::TextBox, u("Txt_CheckCode"), u("Pic_Check"), 10560, 240, 1575, 285),
        controlDef(K::Label, u("Lbl_Counterfoil"), u("Pic_Check"), 120, 0, 2895, 615, u("X 不打印存根")),
        controlDef(K::TextBox, u("Txt_AppendInfo"), u("Pic_Check"), 1080, 600, 1815, 285),
        controlDef(K::TextBox, u("Txt_AppendInfo1"), u("Pic_Check"), 120, 1080, 2775, 275),
        controlDef(K::TextBox, u("Txt_AppendInfo2"), u("Pic_Check"), 120, 1440, 2775, 275),
        controlDef(K::TextBox, u("Txt_Year"), u("Pic_Check"), 1080, 1880, 495, 255),
        controlDef(K::TextBox, u("Txt_Month"), u("Pic_Check"), 1800, 1880, 375, 255),
        controlDef(K::TextBox, u("Txt_Day"), u("Pic_Check"), 2400, 1880, 375, 255),
        controlDef(K::TextArea, u("Txt_Payee"), u("Pic_Check"), 960, 2400, 1890, 735),
        controlDef(K::TextBox, u("LblMoney"), u("Pic_Check"), 960, 3250, 1890, 250),
        controlDef(K::TextBox, u("Txt_Purpose"), u("Pic_Check"), 960, 3600, 1890, 250),
        controlDef(K::TextBox, u("Lbl_Year"), u("Pic_Check"), 5040, 780, 975, 255),
        // The face's month and day as wide as the date in capitals needs at the window's size in their
        // frames (the form gives 615); what follows each in its row, the words too, stands as much
        // further right.
        controlDef(K::TextBox, u("Lbl_Month"), u("Pic_Check"), 6360, 780, 645, 255),
        controlDef(K::TextBox, u("Lbl_Day"), u("Pic_Check"), 7230, 780, 645, 255),
        controlDef(K::TextBox, u("Lbl_BankName"), u("Pic_Check"), 9540, 820, 2535, 285),
        controlDef(K::TextBox, u("Lbl_Payee"), u("Pic_Check"), 4440, 1160, 3735, 285),
        controlDef(K::TextBox, u("Lbl_Remitter"), u("Pic_Check"), 9480, 1150, 2535, 285),
        controlDef(K::TextArea, u("Lbl_Money"), u("Pic_Check"), 4560, 1560, 4900, 540),
        controlDef(K::PostInput, u("PostInput_Money"), u("Pic_Check"), 9600, 1800, 2685, 405),
        controlDef(K::TextBox, u("Lbl_Purpose"), u("Pic_Check"), 4200, 2400, 3135, 285),
        controlDef(K::TextBox, u("Txt_Psd"), u("Pic_Check"), 9360, 2400, 2895, 285),
        // The entry area.
        controlDef(K::Frame, u("Frame_Operateion"), {}, 120, 4680, 6375, 3735),
        controlDef(K::Label, u("Label2"), u("Frame_Operateion"), 120, 280, 700, 255, u("收款人")),
        controlDef(K::ComboBox, u("Cmb_Payee"), u("Frame_Operateion"), 840, 240, 3240, 315),
        controlDef(K::Label, u("Lal_Purpose"), u("Frame_Operateion"), 120, 760, 700, 255, u("用途")),
        controlDef(K::ComboBox, u("Cmb_Purpose"), u("Frame_Operateion"), 840, 720, 3240, 315),
        controlDef(K::Label, u("Label10"), u("Frame_Operateion"), 120, 1240, 700, 255, u("金额")),
        controlDef(K::TextBox, u("Txt_Money"), u("Frame_Operateion"), 840, 1200, 3240, 315),
        controlDef(K::Label, u("Label3"), u("Frame_Operateion"), 120, 1720, 1080, 255, u("付款行名称")),
        controlDef(K::ComboBox, u("Cmb_BankName"), u("Frame_Operateion"), 1200, 1680, 2880, 315),
        controlDef(K::Label, u("Label4"), u("Frame_Operateion"), 120, 2200, 1080, 255, u("出票人帐号")),
        controlDef(K::ComboBox, u("Cmb_Remitter"), u("Frame_Operateion"), 1200, 2160, 2880, 315),
        controlDef(K::Frame, u("Frame2"), u("Frame_Operateion"), 4200, 1080, 1935, 2415),
        tick("ChK_Counterfoil", 120, 240, 1695, "打印存根", true),
        tick("ChK_CounterfoilDate", 120, 480, 1695, "打印存根日期", true),
        tick("Chk_Date", 120, 720, 1695, "打印出票日期", true),
        tick("Chk_CapticalMoney", 120, 960, 1695, "打印大写金额", true),
        tick("Chk_LowerMoney", 120, 1200, 1695, "打印小写金额", true),
        tick("Chk_BankName", 120, 1440, 1695, "付款行名称", false),
        tick("Chk_Account", 120, 1680, 1695, "出票人帐号", false),
        tick("Check_FK", 120, 1920, 1695, "打印封口", false),
        tick("Check_usd", 120, 2160, 720, "$", false),
        tick("Check_usd1", 900, 2160, 900, "USD", false),
        controlDef(K::Button, u("Cmd_Hui"), u("Frame_Operateion"), 120, 2520, 1260, 330, u("恢复默认位置")),
        controlDef(K::Button, u("Cmd_Payee"), u("Frame_Operateion"), 1440, 2520, 1260, 330, u("保存收款人")),
        controlDef(K::Button, u("Cmd_Purpose"), u("Frame_Operateion"), 2760, 2520, 1260, 330, u("保存用途")),
        controlDef(K::Button, u("Cmd_Backbook"), u("Frame_Operateion"), 120, 2880, 900, 330, u("支票背书")),
        controlDef(K::Button, u("Cmd_Reckoning"), u("Frame_Operateion"), 1080, 2880, 900, 330, u("进帐单1")),
        controlDef(K::Button, u("Cmd_Reckon"), u("Frame_Operateion"), 2040, 2880, 900, 330, u("进帐单2")),
        controlDef(K::Button, u("Cmd_Quit"), u("Frame_Operateion"), 3000, 2880, 900, 330, u("退出")),
        controlDef(K::Button, u("Cmd_zhuanzhang"), u("Frame_Operateion"), 120, 3240, 3000, 330,
                   u("导出位置数据至转账支票")),
        controlDef(K::ImageButton, u("Img_Print"), u("Frame_Operateion"), 5040, 240, 1215, 735),
    };
    // The "X 不打印存根" label starts hidden because ChK_Counterfoil starts ticked. The constructor's
    // handler only follows later changes of the tick, so a different starting state of the tick
    // has to be matched here.
    for (ControlDef& s : d.controls)
        if (s.name == u("Lbl_Counterfoil"))
            s.visible = false;

    // The lower part of the window stands in three columns: the entry area ends at 120 + 6375 =
    // 6495, the adjuster starts at 6600 and this frame at 9480. It ends at 9480 + 3255 = 12735, in
    // line with the preview's right edge.
    d.printerFrame = u("Frame1");
    d.printerFrameLeft = 9480;
    d.printerFrameTop = 4800;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3495;

    // A reference, so what follows is written into d itself; the same holds for a, m and dt below.
    LayoutDesign& l = d.layout;
    l.table = u("checkformat");
    l.keyColumn = u("开户银行和支票类型");
    l.noLayoutMessage = u("上次没有使用支票");
    l.picturePrefix = u("Checkprint");
    // Pairs a preview box with the column that holds its font size. These four are the texts whose
    // size the layout row sets and whose boxes wrap or shrink with it in the adjuster's text
    // items.
    l.previewFonts = {{u("Txt_Payee"), u("存根收款人字体大小")},
                      {u("Lbl_Money"), u("票面大写金额字体大小")},
                      {u("Lbl_Payee"), u("票面收款人字体大小")},
                      {u("Lbl_BankName"), u("票面付款行名称字体大小")}};
    // The literals join into one string that is then split at single spaces. Each piece but the
    // last must therefore end in a space: without it the last name of one line and the first of
    // the next would fuse into one unknown column, and a doubled space would give an empty name.
    l.valueColumns =
        u("整体与上 整体与左 附加信息与上 附加信息与左 附加信息第二行与上 附加信息第二行与左 "
          "附加信息第三行与上 附加信息第三行与左 存根日期与上 存根年与左 存根月与左 存根日与左 "
          "存根收款人与上 存根收款人与左 存根收款人字体大小 存根收款人每行字数 存根金额与上 "
          "存根金额与左 存根用途与上 存根用途与左 票面日期与上 票面年与左 票面月与左 票面日与左 "
          "票面收款人与上 票面收款人与左 票面收款人字体大小 票面收款人每行字数 票面付款行名称与上 "
          "票面付款行名称与左 票面付款行名称字体大小 票面付款行名称每行字数 票面出票人帐号与上 "
          "票面出票人帐号与左 票面大写金额与上 票面大写金额与左 票面大写金额字体大小 "
          "票面大写金额每行字数 票面小写金额与上 票面小写金额与左 小写金额字符间距 票面用途与上 "
          "票面用途与左 支票密码与上 支票密码与左 支票密码间距 支票密码字体大小")
            .split(QLatin1Char(' '));

    AdjusterDesign& a = d.adjuster;
    a.left = 6600;
    a.top = 4800;
    // The year, month and day of a date have a left column each but share one top column. Moving
    // the top of one part therefore moves all three, and the print items below use the same two
    // columns.
    const QString stubTop = u("存根日期与上"), faceTop = u("票面日期与上");
    // The first argument is the text in the list. It also serves as the prefix of the columns, as
    // 附加信息第二行 does for 附加信息第二行与上 and 附加信息第二行与左, unless a last argument gives another prefix: 票面密码
    // edits the columns of 支票密码.
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               plainItem(u("附加信息第一行"), u("Txt_AppendInfo"), u("附加信息")),
               plainItem(u("附加信息第二行"), u("Txt_AppendInfo1")),
               plainItem(u("附加信息第三行"), u("Txt_AppendInfo2")),
               datePartItem(u("存根年"), u("Txt_Year"), stubTop),
               datePartItem(u("存根月"), u("Txt_Month"), stubTop),
               datePartItem(u("存根日"), u("Txt_Day"), stubTop),
               textItem(u("存根收款人"), u("Txt_Payee"), u("字体大小")),
               plainItem(u("存根金额"), u("LblMoney")),
               plainItem(u("存根用途"), u("Txt_Purpose")),
               datePartItem(u("票面年"), u("Lbl_Year"), faceTop),
               datePartItem(u("票面月"), u("Lbl_Month"), faceTop),
               datePartItem(u("票面日"), u("Lbl_Day"), faceTop),
               textItem(u("票面收款人"), u("Lbl_Payee"), u("字体大小")),
               textItem(u("票面大写金额"), u("Lbl_Money"), u("字体大小:")),
               digitsItem(u("票面小写金额"), u("PostInput_Money"), u("小写金额字符间距")),
               plainItem(u("票面用途"), u("Lbl_Purpose")),
               passwordItem(u("票面密码"), u("Txt_Psd"), u("支票密码")),
               textItem(u("付款行名称"), u("Lbl_BankName"), u("字体大小:"), u("票面付款行名称")),
               plainItem(u("出票人帐号"), u("Lbl_Remitter"), u("票面出票人帐号"))};
    // The export works on a layout row, so its button is listed among the controls that need one.
    d.needsLayoutRow = {u("Cmd_zhuanzhang")};

    // One typed amount feeds three places: the digit cells, the capitals on the face and the
    // figures on the stub. The digit cells are also the control the amount is bound to, so none of
    // the three is entered separately.
    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    m.control = u("PostInput_Money");
    m.capitalsTarget = u("Lbl_Money");
    m.figuresTarget = u("LblMoney");
    m.currencyTicks = {{u("Check_usd"), u("$"), false}, {u("Check_usd1"), u("USD"), true}};
    m.closeTick = u("Check_FK");

    // The date is entered once, in the stub's boxes. The face's boxes are the capitals' targets
    // and are read-only further down, and the history takes its date from the stub's boxes too.
    DateDesign& dt = d.date;
    dt.yearBox = u("Txt_Year");
    dt.monthBox = u("Txt_Month");
    dt.dayBox = u("Txt_Day");
    dt.yearCaps = u("Lbl_Year");
    dt.monthCaps = u("Lbl_Month");
    dt.dayCaps = u("Lbl_Day");

    // The ticks an item depends on. The stub's date names both ticks, so it stays off the paper
    // when the stub as a whole is not printed, even if its own tick is set. Names compare with
    // case: the stub's ticks are spelled ChK_, most others Chk_.
    const QStringList stub{u("ChK_Counterfoil")};
    const QStringList stubDate{u("ChK_Counterfoil"), u("ChK_CounterfoilDate")};
    const QStringList faceDate{u("Chk_Date")};
    PrintItem faceMonth = printItem(u("Lbl_Month"), u("票面月与左"), faceTop, faceDate);
    PrintItem faceDay = printItem(u("Lbl_Day"), u("票面日与左"), faceTop, faceDate);
    // The month and day get the same rule for short texts, which printItem takes no argument for;
    // the year has none. The loop goes through pointers to change the items themselves, and it
    // must run before d.print.items is filled, because the list holds copies.
    for (PrintItem* p : {&faceMonth, &faceDay}) {
        p->shortBelow = 3;
        p->shortDx = 3;
    }
    // The second line of the capitals stands 9 from the first whatever the font size, as perPoint
    // is 0. The payee and the bank name on the face use 0.4 per point instead, which at size 10
    // gives 4.
    PrintItem capitals = split({u("Chk_CapticalMoney")}, "Lbl_Money", u("票面大写金额"), 0, 9, 0);
    capitals.weight = 700;
    // It has no source box: its kind makes it print the amount, and the space between the digits
    // comes from a column of its own.
    PrintItem lower = printAt({}, u("票面小写金额"), {u("Chk_LowerMoney")});
    lower.kind = PrintKind::Amount;
    lower.spacingColumn = u("小写金额字符间距");
    PrintItem password = printAt(u("Txt_Psd"), u("支票密码"));
    password.fontSizeColumn = u("支票密码字体大小");
    // The stub's items come first, then the face's. An item without ticks, such as the face's
    // payee, purpose and password, does not depend on the options frame.
    d.print.items = {
        printAt(u("Txt_AppendInfo"), u("附加信息"), stub),
        printAt(u("Txt_AppendInfo1"), u("附加信息第二行"), stub),
        printAt(u("Txt_AppendInfo2"), u("附加信息第三行"), stub),
        printItem(u("Txt_Year"), u("存根年与左"), stubTop, stubDate),
        printItem(u("Txt_Month"), u("存根月与左"), stubTop, stubDate),
        printItem(u("Txt_Day"), u("存根日与左"), stubTop, stubDate),
        split(stub, "Txt_Payee", u("存根收款人"), -6, 0, 0.6),
        printAt(u("LblMoney"), u("存根金额"), stub),
        printAt(u("Txt_Purpose"), u("存根用途"), stub),
        printItem(u("Lbl_Year"), u("票面年与左"), faceTop, faceDate),
        faceMonth,
        faceDay,
        split({}, "Lbl_Payee", u("票面收款人"), 0, 0, 0.4),
        split({u("Chk_BankName")}, "Lbl_BankName", u("票面付款行名称"), 0, 0, 0.4),
        printAt(u("Lbl_Remitter"), u("票面出票人帐号"), {u("Chk_Account")}),
        capitals,
        lower,
        printAt(u("Lbl_Purpose"), u("票面用途")),
        password,
    };

    d.history.table = u("checkinfo");
    // The cheque type is read from the CmbType label, so its caption is stored data and not just
    // decoration: another caption would be recorded as another type. The three lines of additional
    // information go into one column, and each new record starts with 正常 in 是否费票.
    d.history.columns = {
        recordColumn(u("号码"), ValueSource::Controls, {u("Txt_CheckCode")}),
        recordColumn(u("支票类型"), ValueSource::Controls, {u("CmbType")}),
        recordColumn(u("出票人帐号"), ValueSource::Controls, {u("Lbl_Remitter")}),
        recordColumn(u("附加信息"), ValueSource::Controls,
                     {u("Txt_AppendInfo"), u("Txt_AppendInfo1"), u("Txt_AppendInfo2")}),
        recordColumn(u("开户银行"), ValueSource::CurrentBank),
        recordColumn(u("日期"), ValueSource::Date8, {u("Txt_Year"), u("Txt_Month"), u("Txt_Day")}),
        recordColumn(u("票面收款人"), ValueSource::Controls, {u("Lbl_Payee")}),
        recordColumn(u("存根收款人"), ValueSource::Controls, {u("Txt_Payee")}),
        recordColumn(u("金额"), ValueSource::AmountText),
        recordColumn(u("用途"), ValueSource::Controls, {u("Lbl_Purpose")}),
        recordColumn(u("操作员"), ValueSource::CurrentUser),
        recordColumn(u("是否费票"), ValueSource::Constant, {}, u("正常")),
    };

    // Each entry list copies its text into the cheque, typed or picked. The purpose is one value on the
    // face and the stub, whose copy follows the face's; the two payees are two values, each kept.
    d.listCopies = {{u("Cmb_Payee"), {u("Txt_Payee"), u("Lbl_Payee")}},
                    {u("Cmb_Purpose"), {u("Lbl_Purpose"), u("Txt_Purpose")}},
                    {u("Cmb_BankName"), {u("Lbl_BankName")}},
                    {u("Cmb_Remitter"), {u("Lbl_Remitter")}}};
    d.copyParts = {QString(), u("存根")};

    // The payee is saved by its name alone.
    PartySide payeeName;
    // This side serves the save only. It is not added to d.parties; a picked payee reaches the
    // stub and the face through listCopies above.
    payeeName.nameList = u("Cmb_Payee");
    payeeName.nameBox = u("Lbl_Payee");
    ReferenceSave payee = partySave(u("Cmd_Payee"), u("收款人"), payeeName);
    ReferenceSave purpose = purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"));
    // Saves the purpose as it stands on the face, which the list fills, instead of reading the
    // list.
    purpose.source = u("Lbl_Purpose");
    d.saves = {payee, purpose};

    // What the cheque's face and its stub figures show is the program's: the capitals and the figures
    // from the amount, the face date from the stub's, the payee, purpose, bank and account from the lists.
    d.readOnlyBoxes = {u("LblMoney"),  u("Lbl_Year"),     u("Lbl_Month"), u("Lbl_Day"),    u("Lbl_BankName"),
                       u("Lbl_Payee"), u("Lbl_Remitter"), u("Lbl_Money"), u("Lbl_Purpose")};
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference given to the windows
// stays valid and they all share one unchanging design.
const VoucherDesign& FrmCheck::checkDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

// The role is filled by position: the source number for the handover, the table the export writes
// to, the question asked before it, the flag for marking the target only, and the endorsement
// window to open.
FrmCheck::FrmCheck(QWidget* parent)
    : FrmCheck(checkDesign(),
               {1, u("checkformat_zhuanzhang"),
                u("是否将%1“%2”的位置数据导出至转账支票？转账支票原有的位置数据将被覆盖。"), true,
                u("FrmCheckBook")},
               parent) {}

// The base class is built from the design first, so the controls exist when they are looked up by
// name here.
FrmCheck::FrmCheck(const VoucherDesign& design, ChequeRole role, QWidget* parent)
    : VoucherForm(design, parent), m_role(std::move(role)) {
    // The index of the picked entry is dropped, because chooseBank reads the bank's name from the
    // box.
    connect(ctl<ui::ComboBox>(u("Cmb_BankName")), &ui::ComboBox::chosen, this, [this](int) { chooseBank(); });

    // The mark over the stub is the opposite of the tick: clearing the tick shows it, setting it
    // hides it.
    connect(ctl<ui::CheckBox>(u("ChK_Counterfoil")), &ui::CheckBox::toggledByAnyone, this,
            [this](bool set) { control(u("Lbl_Counterfoil"))->setVisible(!set); });
    // Passing this as the context ends the connection when the window is destroyed, so a handler
    // cannot run on a window that is gone.
    const auto onClick = [this](const char* button, auto handler) {
        connect(ctl<QAbstractButton>(u(button)), &QAbstractButton::clicked, this, handler);
    };
    onClick("Cmd_zhuanzhang", [this] { exportToOtherCheque(); });
    onClick("Cmd_Reckoning", [this] { openReckoning(); });
    onClick("Cmd_Reckon", [this] { openReckon(); });
    onClick("Cmd_Backbook", [this] { openCheckBook(); });
    // Comes last, so the connections are in place before the window is filled. A virtual method
    // called during this constructor resolves to FrmCheck's own version, not to that of a class
    // derived from it.
    load();
}

// The order matters for the last two lists: the accounts are selected by the text in Cmb_BankName,
// so the bank list has to be filled before them.
void FrmCheck::loadEntries() {
    // Distinct values in the order they were first saved.
    fillPayeeNames(u("Cmb_Payee"));
    fillPurposes(u("Cmb_Purpose"));
    fillListOnce(u("Cmb_BankName"), u("payee"), u("收款人开户银行"), Repeats::Often);
    // The same statement stands in chooseBank; a change to the selection or its order belongs in
    // both. The bank is bound to the placeholder, so a quote in its name does not break the
    // statement.
    fillList(u("Cmb_Remitter"), u("收款人帐号"),
             u("SELECT 收款人帐号 FROM payee WHERE 收款人开户银行 = ? ORDER BY rowid"),
             {textOf(u("Cmb_BankName"))});
}

// Refills the account list for the picked bank and puts the bank's first account on the cheque.
// When the query fails or finds nothing, the list stays empty and the account is cleared.
void FrmCheck::chooseBank() {
    auto* remitter = ctl<ui::ComboBox>(u("Cmb_Remitter"));
    remitter->clear();
    const QString chosen = textOf(u("Cmb_BankName"));
    // Accounts that cannot be read are told; the window may go while she reads it (taken along by the main
    // window), and then nothing more of it is touched.
    const QPointer<FrmCheck> stands(this);
    // After this call the window may no longer exist. The QPointer turns null in that case, and
    // the return below must come before any use of remitter or of a member.
    auto rs = runSql(u("SELECT 收款人帐号 FROM payee WHERE 收款人开户银行 = ? ORDER BY rowid"), {chosen});
    if (!stands)
        return;
    // A bank without payees leaves no account of another bank on the cheque.
    if (!rs || rs->isEOF())
        remitter->setText(QString());
    if (rs && !rs->isEOF()) {
        // The result stands on its first row here. With the accounts A1 and A2 the box gets A1,
        // and the loop, which starts at the same row, then lists A1 and A2.
        remitter->setText(rs->text(u("收款人帐号")));
        for (; !rs->isEOF(); rs->moveNext())
            remitter->addItem(ui::showableText(rs->text(u("收款人帐号"))));
        // The entries were added in the form showableText gives them. This puts back the account
        // as the cheque holds it, whatever adding entries has done to the box's text.
        remitter->setEditText(textOf(u("Lbl_Remitter")));
    }
}

// Takes the texts from the cheque's face and not from the entry lists, so the deposit slip
// receives what the cheque shows. It is built anew at each call and returned by value; later
// changes on the cheque do not reach a slip already opened.
ChequeHandover FrmCheck::handover() const {
    ChequeHandover h = chequeHandover(m_role.source);
    h.drawerAccount = textOf(u("Lbl_Remitter"));
    h.payingBank = textOf(u("Lbl_BankName"));
    h.payee = textOf(u("Lbl_Payee"));
    return h;
}

// Differs from openReckon only in the slip it asks for; both pass the same handover.
void FrmCheck::openReckoning() {
    openDepositSlip(this, DepositSlip::One, handover());
}

void FrmCheck::openReckon() {
    openDepositSlip(this, DepositSlip::Two, handover());
}

// The window to open comes from the role, FrmCheckBook for the cash cheque. Unlike the deposit
// slips it is given no handover.
void FrmCheck::openCheckBook() {
    openAbove(this, m_role.endorsement);
}

// Sends the layout of the current key and printer type to the table named by the role, with the
// role's question and flag.
void FrmCheck::exportToOtherCheque() {
    ExportOptions options;
    // Both places are filled in a single call, so a percent sign with a digit inside the key is
    // not taken for the second place. %1 becomes the layout key and %2 the printer type; a role
    // without a question leaves the option at its default.
    if (!m_role.exportQuestion.isEmpty())
        options.question = m_role.exportQuestion.arg(layoutKey(), openPrinterType());
    options.onlyTargetMarked = m_role.exportOnlyTargetMarked;
    exportLayoutRow(m_role.exportTable, options);
}
