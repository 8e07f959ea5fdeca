/*
 * Describes a Hong Kong dollar cheque window as one block of data and hands it to VoucherForm,
 * which runs the window from it. The block takes its layout table, history table and payee save
 * from the cash cheque's design, so both windows work on the same stored data. Its sections refer
 * to each other only by control name and column prefix: an amount typed in the entry panel goes to
 * boxes on the picture, and the printer and the history read those names again. The constructor
 * passes the block to the base, styles the boxes and then loads.
 */
#include "vouchers/cheque/FrmForeign.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cheque/FrmCheck.h"

using namespace engine;

namespace {

// Runs at program start but stores just the name and a factory; the design is not built until the
// first window is created.
const WindowRegistration registration("FrmForeign", [](QWidget* parent) { return new FrmForeign(parent); });

// Control names are plain strings compared with case, and this cheque mixes "Txt_year" with
// "txt_month". Each later mention has to repeat the spelling in the controls list exactly, since
// the compiler cannot catch a mismatch.
KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    // The cash cheque's layout table, history table and payee save serve this cheque too.
    const VoucherDesign& cheque = FrmCheck::checkDesign();

    VoucherDesign d;
    d.name = u("FrmForeign");
    d.caption = u("编辑和打印支票");
    d.clientWidth = 11535;
    d.clientHeight = 8865;
    d.preview = u("Pic_Check");
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11295;
    d.previewHeight = 5415;

    // The bank's Hong Kong dollar cheque, each printed word in Chinese over its English: the date top right
    // (day, month, year), 祈付 ... 或持票人, the amount in words and in figures, the drawer's line at the
    // bottom left and an empty area to its right, where the signature is typed.
    d.form.lines = {{60, 60, 11235, 60},      {60, 5355, 11235, 5355},   {60, 60, 60, 5355},
                    {11235, 60, 11235, 5355}, {6840, 1500, 10920, 1500}, {1080, 2400, 9840, 2400},
                    {1080, 3480, 7560, 3480}, {240, 4920, 5040, 4920}};
    // Each entry is left, top, text and size. The date words sit under the rule at 1500 and their
    // boxes above it: Txt_day starts at 1200 and, 285 high, ends at 1485.
    d.form.captions = formCaptions({{7440, 1560, "日", 9},
                                    {7440, 1800, "DAY", 8},
                                    {8400, 1560, "月", 9},
                                    {8400, 1800, "MONTH", 8},
                                    {9720, 1560, "年", 9},
                                    {9720, 1800, "YEAR", 8},
                                    {240, 2040, "祈付", 10},
                                    {240, 2320, "PAY TO", 8},
                                    {9960, 2040, "或持票人", 10},
                                    {9960, 2320, "OR BEARER", 8},
                                    {240, 2640, "港币", 10},
                                    {240, 2920, "HONG KONG", 8},
                                    {240, 3110, "DOLLARS", 8},
                                    {7680, 2700, "HK $", 10}});

    using K = ControlKind;
    // The third argument names the container, and places count from its corner: Cmd_Quit ends at
    // 3360 + 1500 = 4860, inside the 5055 wide entry frame.
    d.controls = {
        // On the cheque.
        controlDef(K::Label, "Lbl_bank", "Pic_Check", 1560, 360, 6615, 375, "工商银行", 13.5),
        controlDef(K::Label, "CmbType", "Pic_Check", 8760, 360, 1695, 375, "现金支票", 13.5),
        controlDef(K::TextBox, "Txt_year", "Pic_Check", 9240, 1200, 975, 285),
        controlDef(K::TextBox, "txt_month", "Pic_Check", 7920, 1200, 615, 285),
        controlDef(K::TextBox, "Txt_day", "Pic_Check", 6960, 1200, 615, 285),
        controlDef(K::TextBox, "txt_Payee", "Pic_Check", 1320, 2040, 6615, 375),
        controlDef(K::TextArea, "Lbl_Money", "Pic_Check", 1560, 2640, 5775, 975),
        controlDef(K::TextBox, "txt_money1", "Pic_Check", 8280, 2520, 2535, 615),
        controlDef(K::TextBox, "Txt_name", "Pic_Check", 7680, 3960, 2535, 615),
        // The entry panel.
        controlDef(K::Frame, "Frame_Operateion", "", 120, 5640, 5055, 3135),
        controlDef(K::Label, "Label2", "Frame_Operateion", 120, 400, 600, 255, "祈付"),
        controlDef(K::ComboBox, "Cmb_Payee", "Frame_Operateion", 720, 360, 2880, 315),
        controlDef(K::Label, "Label10", "Frame_Operateion", 120, 880, 600, 255, "金额"),
        controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 720, 840, 2880, 315),
        controlDef(K::Label, "Label1", "Frame_Operateion", 120, 1360, 600, 255, "日期"),
        controlDef(K::DatePicker, "DTPicker1", "Frame_Operateion", 720, 1320, 2880, 315),
        controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 3720, 360, 1215, 795),
        controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 120, 2040, 1500, 375, "恢复默认位置"),
        controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 1740, 2040, 1500, 375, "保存收款人"),
        controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 3360, 2040, 1500, 375, "退出"),
    };
    for (ControlDef& s : d.controls) {
        if (s.name == u("CmbType"))
            s.bold = true;
        if (s.name == u("Txt_year") || s.name == u("txt_month") || s.name == u("Txt_day"))
            s.centred = true;
        if (s.name == u("Lbl_Money"))
            s.bold = true;
    }

    // The printer frame ends flush with the picture above: 8160 + 3255 = 11415 = 120 + 11295.
    // Entry panel, adjuster and printer frame share top 5640 and height 3135, so a change to one
    // needs the same in the others.
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8160;
    d.printerFrameTop = 5640;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3135;

    LayoutDesign& l = d.layout;
    l.table = cheque.layout.table;
    l.keyColumn = cheque.layout.keyColumn;
    l.noLayoutMessage.clear(); // this cheque opens without a word when its bank has no marked row
    l.picturePrefix = cheque.layout.picturePrefix;
    l.previewFonts = {{u("Lbl_Money"), u("票面大写金额字体大小")}};
    l.valueColumns = cheque.layout.valueColumns;

    AdjusterDesign& a = d.adjuster;
    a.left = 5280;
    a.top = 5640;
    a.height = 3135;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.listPlace = TwipsPlace{240, 360, 2295, 315};
    a.panelPlace = TwipsPlace{240, 960, 2295, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 870, 255}, {1080, 120, 705, 375}, {1785, 120, 255, 375}},
        {{120, 600, 615, 255}, {1080, 600, 705, 375}, {1785, 600, 255, 375}},
        {{120, 1080, 855, 255}, {1080, 1080, 705, 375}, {1785, 1080, 255, 375}},
        {{120, 1680, 855, 255}, {1080, 1560, 720, 375}, {1800, 1560, 255, 375}},
    }};
    // Day, month and year share this one top column but have a left column each, so moving any of
    // them up or down moves the whole date.
    const QString dateTop = u("票面日期与上");
    AdjusterItem capitals = textItem(u("大写金额"), u("Lbl_Money"), u("字体大小:"), u("票面大写金额"));
    capitals.wrapsPreview = true;
    // The prefixes here must match those in the print items, or a box moved on screen would print
    // at another place. The signature uses the 票面用途 columns, as the shared table is the cash
    // cheque's.
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               datePartItem(u("日"), u("Txt_day"), dateTop, u("票面日")),
               datePartItem(u("月"), u("txt_month"), dateTop, u("票面月")),
               datePartItem(u("年"), u("Txt_year"), dateTop, u("票面年")),
               plainItem(u("祈付"), u("txt_Payee"), u("票面收款人")),
               capitals,
               plainItem(u("小写金额"), u("txt_money1"), u("票面小写金额")),
               plainItem(u("签名"), u("Txt_name"), u("票面用途"))};

    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    // No separate figures control exists on this cheque; the typed text is copied to txt_money1
    // instead.
    m.control.clear();
    m.capitalsTarget = u("Lbl_Money");
    m.typedCopyTarget = u("txt_money1");
    m.messageTitle = MessageTitle;
    m.notNumberMessage = u("输入金额应是数据型数据，请重输!");
    m.capitalsCurrency = u("港币");

    DateDesign& dt = d.date;
    dt.picker = u("DTPicker1");
    dt.yearBox = u("Txt_year");
    dt.monthBox = u("txt_month");
    dt.dayBox = u("Txt_day");
    dt.style = DateStyle::DigitsOnly;

    // Every item always prints; only the capitals take two lines, the second a fixed 9 units below.
    PrintItem words = wrappedItem(u("Lbl_Money"), u("票面大写金额"));
    words.secondDy = 9;
    // Zero removes the share that grows with the font size, so the step stays 9 at 10 points and
    // at 14.
    words.secondDyPerPoint = 0;
    // 700 is the bold weight, matching the bold Lbl_Money on screen.
    words.weight = 700;
    // Lbl_bank and CmbType have no entry here: they label the picture and are not printed.
    d.print.items = {
        printItem(u("Txt_year"), u("票面年与左"), dateTop),
        printItem(u("txt_month"), u("票面月与左"), dateTop),
        printItem(u("Txt_day"), u("票面日与左"), dateTop),
        printAt(u("txt_Payee"), u("票面收款人")),
        words,
        printAt(u("txt_money1"), u("票面小写金额")),
        printAt(u("Txt_name"), u("票面用途")),
    };

    d.history.table = cheque.history.table;
    // The date boxes are given in the order year, month, day, whatever their order on the cheque.
    // The amount falls back to "0".
    d.history.columns = {
        recordColumn(u("日期"), ValueSource::Date8, {u("Txt_year"), u("txt_month"), u("Txt_day")}),
        recordColumn(u("票面收款人"), ValueSource::Controls, {u("txt_Payee")}),
        recordColumn(u("金额"), ValueSource::TypedAmountOr, {}, u("0")),
        recordColumn(u("操作员"), ValueSource::CurrentUser),
    };

    d.listCopies = {{u("Cmb_Payee"), {u("txt_Payee")}}};
    // "保存收款人" stores the payee as the cash cheque's button does.
    for (ReferenceSave s : cheque.saves)
        if (s.button == u("Cmd_Payee")) {
            // The loop variable is a copy, so this leaves the cash cheque's own design unchanged.
            // The name is taken from the face, so one typed over the list's choice is the one
            // stored.
            s.source = u("txt_Payee");
            // Replaces the list with this single entry; the cash cheque's other saves are not
            // carried over.
            d.saves = {s};
        }
    return d;
}

} // namespace

const VoucherDesign& FrmForeign::foreignDesign() {
    // Built on the first call and kept until the program ends, so references to it stay valid for
    // every window.
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmForeign::FrmForeign(QWidget* parent) : VoucherForm(foreignDesign(), parent) {
    // Borderless boxes; the ones the entry fills stand on their own colour.
    styleFormBoxes(
        {u("Txt_year"), u("txt_month"), u("Txt_day"), u("txt_Payee"), u("Lbl_Money"), u("txt_money1")});
    styleBankCaption();
    // Called here and not left to the base constructor, because virtual calls made there would not
    // yet reach this class's loadEntries.
    load();
}

void FrmForeign::loadEntries() {
    // Cmb_Payee is the one combo box among this design's controls, so no purpose or bank list is
    // filled.
    fillPayeeNames(u("Cmb_Payee"));
}
