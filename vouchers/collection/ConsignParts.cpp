/*
 * Turns a Variant into the complete VoucherDesign of the collection voucher: form picture,
 * controls, adjuster list, print list, layout columns, dates and parties. design() is the way in;
 * each helper before it builds one portion from the tables at the top and from the Variant. The
 * portions meet only through strings: a box name ties a control to its adjuster entry, print item
 * and preview font, and a column prefix ties those to the layout table. A renamed box or prefix
 * therefore has to change in every portion that uses it.
 */
#include "vouchers/collection/ConsignParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

using namespace engine;

namespace consign {

namespace {

// The fields printed in their own size and wrapped after their characters per line, and the capitals:
// (preview box, column prefix). 款项内容 joins them where the design wraps it.
struct TextField {
    const char* box;
    const char* prefix;
};
// describeAdjuster and describePrint pick these by index: 0 to 2 are the payer's name, city and
// bank, 3 to 5 the payee's, 6 the capitals. A row added anywhere but at the end shifts those
// indexes.
constexpr TextField kTextFields[] = {
    {"Txt_RemitterFullName", "付款人全称"},
    {"Txt_CityOut", "付款人地址_市县"},
    {"Txt_RemitterBank", "付款人开户行"},
    {"Txt_PayeeFullName", "收款人全称"},
    {"Txt_CityIn", "收款人地址_市县"},
    {"Txt_PayeeBank", "收款人开户行"},
    {"Lbl_Money", "人民币大写"},
};
// Kept out of the table above because only a Variant with purposeWrapped set treats it as a sized,
// wrapped field; otherwise it is a plain item.
constexpr TextField kPurpose{"Txt_Purpose", "款项内容"};

// The four marks' tick boxes, in list and print order.
constexpr const char* kTickBoxes[] = {"Chk_Post", "Chk_Tel", "Chk_P", "Chk_T"};

// The collection details after 款项内容, printed in the base font: (box, column prefix).
constexpr std::pair<const char*, const char*> kDetails[] = {{"Txt_Receipt", "托收凭据名称"},
                                                            {"Txt_Num", "附寄单证张数"},
                                                            {"Txt_Status", "商品发运情况"},
                                                            {"Txt_Bargain", "合同名称号码"},
                                                            {"Txt_Backup", "备注"}};

// The typed dates' boxes: widths of year, month and day, and their row on the form.
constexpr int kDateWidths[] = {735, 375, 375};
// Used for the boxes and, 30 twips lower, for their captions, so both move together. Boxes 255
// high end at 6015, inside the frame's bottom line at 6135.
constexpr int kDateTop = 5760;

// Draws what is the same on every design, then appends what the Variant brings: the captions of
// its typed dates and its own further captions.
FormPicture voucherPicture(const Variant& v) {
    FormPicture f;
    // The outer frame in twips, within the preview of 11895 by 6255 that design() sets. The inner
    // lines reuse these edges, so a changed edge carries their ends along.
    const int L = 120, R = 11775, T = 1725, B = 6135;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 2110, R, 2110},       // name | account
        {L, 2520, R, 2520},       // account | address
        {L, 2940, R, 2940},       // the parties | the amount
        {L, 3660, R, 3660},       // the amount | the details
        {L, 4140, R, 4140},       // 款项内容 | 商品发运情况
        {L, 4620, R, 4620},       // the details | the remark and the signatures
        {600, T, 600, 2940},      // 付款人 | its rows
        {6000, T, 6000, 2940},    // the payer | the payee
        {6480, T, 6480, 2940},    // 收款人 | its rows
        {7830, 2940, 7830, 3660}, // the capitals | the digit cells
        {3360, 4620, 3360, B},    // the remark | the bank's signature
    };
    f.captions += formCaptions({
        {9000, 360, "托 收 凭 证", 16}, {3120, 990, "委托日期", 9},
        {5580, 990, "年", 9},           {6510, 990, "月", 9},
        {7350, 990, "日", 9},           {240, 1470, "业务类型", 9},
        {1920, 1470, "委托收款", 9},    {5160, 1470, "托收承付", 9},
        {270, 1830, "付", 9},           {270, 2220, "款", 9},
        {270, 2630, "人", 9},           {720, 1830, "全  称", 9},
        {720, 2220, "账  号", 9},       {720, 2630, "地  址", 9},
        {2680, 2630, "省", 9},          {3510, 2650, "市/县", 7.5},
        {3950, 2650, "开户行", 7.5},    {6150, 1830, "收", 9},
        {6150, 2220, "款", 9},          {6150, 2630, "人", 9},
        {6600, 1830, "全  称", 9},      {6600, 2220, "账  号", 9},
        {6600, 2630, "地  址", 9},      {7960, 2630, "省", 9},
        {8790, 2650, "市/县", 7.5},     {9240, 2650, "开户行", 7.5},
        {240, 3060, "金额", 9},         {840, 3060, "人民币", 9},
        {840, 3300, "（大写）", 9},     {7900, 3000, "亿 千 百 十 万 千 百 十 元 角 分", 8},
        {240, 3780, "款项内容", 9},     {4020, 3700, "托收凭据", 9},
        {4020, 3900, "名    称", 9},    {8240, 3780, "附寄单证张数", 9},
        {240, 4240, "商品发运情况", 9}, {6900, 4240, "合同名称号码", 9},
        {240, 4720, "备注：", 9},       {3600, 4720, "上列款项随附有关债务证明，请予办理。", 9},
        {3600, 5160, "收款人签章", 9},  {8400, 5160, "收款人开户银行签章", 9},
    });
    // Each typed date's boxes are followed by 年, 月 and 日.
    const char* parts[] = {"年", "月", "日"};
    // Each caption stands 45 twips right of its box. With lefts 4800, 5880 and 6600 the captions
    // fall at 4800 + 735 + 45 = 5580, 5880 + 375 + 45 = 6300 and 6600 + 375 + 45 = 7020.
    for (const TypedDate& d : v.typedDates)
        for (int i = 0; i < 3; ++i)
            f.captions.append({d.lefts[i] + kDateWidths[i] + 45, kDateTop + 30, u(parts[i]), 9});
    f.captions += v.captions;
    return f;
}

// Lists the boxes over the picture first, then the entry area, each frame ahead of the controls
// that name it as their parent. A last pass sets the styling that the tables have no column for.
QList<ControlDef> controls(const Variant& v) {
    using K = ControlKind;
    QList<ControlDef> c;
    // Over the form: what each box holds is what prints.
    c << controlDef(K::Label, "Lbl_bank", "Pic_Check", 2040, 360, 6615, 375, "工商银行", 13.5);
    // Each row must stay inside the cell that voucherPicture draws for it; the two share no
    // constants. The digit cells, for instance, start at 7875, just right of the line at 7830.
    const struct {
        K kind;
        const char* name;
        int left, top, width, height;
        const char* caption;
    } boxes[] = {
        {K::TextBox, "Lbl_Year", 4680, 960, 855, 255, ""},
        {K::TextBox, "Lbl_Month", 5880, 960, 615, 255, ""},
        {K::TextBox, "Lbl_Day", 6720, 960, 615, 255, ""},
        {K::CheckBox, "Chk_Post", 3240, 1440, 735, 255, "邮到"},
        {K::CheckBox, "Chk_Tel", 4080, 1440, 735, 255, "电到"},
        {K::CheckBox, "Chk_P", 6360, 1440, 735, 255, "邮划"},
        {K::CheckBox, "Chk_T", 7200, 1440, 735, 255, "电划"},
        {K::TextArea, "Txt_RemitterFullName", 2040, 1755, 3820, 345, ""},
        {K::TextArea, "Lbl_RemitterAccount", 2040, 2150, 3820, 345, ""},
        {K::TextBox, "Txt_ProvinceOut", 2040, 2565, 615, 325, ""},
        {K::TextArea, "Txt_CityOut", 2880, 2565, 615, 325, ""},
        {K::TextArea, "Txt_RemitterBank", 4420, 2565, 1455, 325, ""},
        {K::TextArea, "Txt_PayeeFullName", 7320, 1755, 3820, 345, ""},
        {K::TextArea, "Lbl_PayeeAccount", 7320, 2150, 3820, 345, ""},
        {K::TextBox, "Txt_ProvinceIn", 7320, 2565, 615, 325, ""},
        {K::TextArea, "Txt_CityIn", 8160, 2565, 615, 325, ""},
        {K::TextArea, "Txt_PayeeBank", 9720, 2565, 1455, 325, ""},
        {K::TextArea, "Lbl_Money", 1920, 3000, 5865, 570, ""},
        {K::PostInput, "PostInput_Money", 7875, 3300, 3375, 345, ""},
        {K::TextBox, "Txt_Purpose", 1320, 3720, 2655, 375, ""},
        {K::TextBox, "Txt_Receipt", 5020, 3720, 3135, 405, ""},
        {K::TextBox, "Txt_Num", 9420, 3720, 1695, 375, ""},
        {K::TextBox, "Txt_Status", 2160, 4160, 4575, 375, ""},
        {K::TextBox, "Txt_Bargain", 8240, 4200, 2895, 375, ""},
        {K::TextBox, "Txt_Backup", 1200, 5040, 2055, 375, ""},
    };
    for (const auto& b : boxes)
        c << controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height, b.caption);
    for (const TypedDate& d : v.typedDates)
        for (int i = 0; i < 3; ++i) {
            // Centred here at creation, because the styling pass at the end matches fixed names
            // and does not know the names a Variant chooses.
            ControlDef box =
                controlDef(K::TextBox, d.boxes[i], "Pic_Check", d.lefts[i], kDateTop, kDateWidths[i], 255);
            box.centred = true;
            c << box;
        }

    // The entry area: six rows 360 twips apart, the buttons beside and below them.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 6360, 5535, 3135);
    const struct {
        const char* label;
        const char* caption;
        K kind;
        const char* name;
    } entries[] = {
        {"Label2", "付款人全称", K::ComboBox, "Cmb_RemitterFullName"},
        {"Lal_Purpose", "付款人帐号", K::ComboBox, "Cmb_RemitterAccount"},
        {"Label1", "收款人全称", K::ComboBox, "Cmb_PayeeFullName"},
        {"Label3", "收款人帐号", K::ComboBox, "Cmb_PayeeAccount"},
        {"Label4", "日期", K::DatePicker, "DTPicker1"},
        {"Label9", "金额", K::TextBox, "Txt_Money"},
    };
    // Rows start at 240, 600, 960, 1320, 1680 and 2040, each label 30 lower than its field. The
    // last field ends at 2355, clear of the save buttons at 2520; a seventh row would run into
    // them.
    int top = 240;
    for (const auto& e : entries) {
        c << controlDef(K::Label, e.label, "Frame_Operateion", 120, top + 30, 960, 255, e.caption);
        c << controlDef(e.kind, e.name, "Frame_Operateion", 1080, top, 2895, 315);
        top += 360;
    }
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4200, 180, 1215, 975);
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 4080, 1200, 1335, 555);
    ControlDef date = controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 180, 1095, 255, "打印日期");
    // Starts ticked, so the voucher date prints unless the user clears it: describePrint names
    // this box as the gate of the three date items.
    date.checked = true;
    c << date;
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 4080, 1920, 1335, 330, "恢复默认值");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 120, 2520, 1455, 330, "保存付款人");
    c << controlDef(K::Button, "Cmd_Payee", "Frame_Operateion", 1680, 2520, 1455, 330, "保存收款人");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 4080, 2520, 1335, 330, "退出");

    // Matches by name, so a box renamed in the table above loses its styling without any error.
    for (ControlDef& s : c) {
        if (s.name == u("Lbl_Year") || s.name == u("Lbl_Month") || s.name == u("Lbl_Day")) {
            s.centred = true;
        } else if (s.name == u("Lbl_Money")) {
            s.fontFace = u("宋体");
            s.fontSize = 12;
            s.bold = true;
        }
    }
    return c;
}

// The fields that have a font-size column of their own: seven, or eight when 款项内容 wraps. design()
// uses the list to give each preview box its size.
QList<TextField> textFields(const Variant& v) {
    QList<TextField> fields(std::begin(kTextFields), std::end(kTextFields));
    if (v.purposeWrapped)
        fields << kPurpose;
    return fields;
}

// Fills the list of movable items in the same order as describePrint adds the printed ones, with
// the lock and the overall entry in front. The order of the appends is the order of the list.
void describeAdjuster(VoucherDesign& d, const Variant& v) {
    AdjusterDesign& a = d.adjuster;
    a.left = 5760;
    a.top = 6360;
    a.width = 2655;
    a.height = 3135;
    a.guideRule = GuideRule::LeftGuideTypes;
    a.boxToolTips[3] = u("单位为毫米");
    // A refused characters-per-line text stays in its box, as in the other three boxes.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    // The top and left spinners wait for an item, as their boxes do (the engine's default).
    const QString dateTop = u("日期与上");
    // The prefix goes in twice: as the text shown in the list and as the start of the item's
    // column names.
    const auto text = [](const TextField& f) {
        return textItem(u(f.prefix), u(f.box), u("字体大小"), u(f.prefix));
    };
    a.items = {lockItem(), overallItem(u("Pic_Check")), datePartItem(u("年"), u("Lbl_Year"), dateTop),
               datePartItem(u("月"), u("Lbl_Month"), dateTop), datePartItem(u("日"), u("Lbl_Day"), dateTop)};
    // Mark texts and tick boxes pair up by position, here and in describePrint, so tickPrefixes
    // must keep the order of kTickBoxes.
    for (int i = 0; i < 4; ++i)
        a.items << tickItem(u(v.tickPrefixes[i]), u(kTickBoxes[i]));
    // The payer's entry reads 账 while its columns go by 帐; it moves the printed account all the same.
    a.items << text(kTextFields[0]) << plainItem(u("付款人账号"), u("Lbl_RemitterAccount"), u("付款人帐号"))
            << plainItem(u("付款人地址_省"), u("Txt_ProvinceOut")) << text(kTextFields[1])
            << text(kTextFields[2]) << text(kTextFields[3])
            << plainItem(u("收款人帐号"), u("Lbl_PayeeAccount"))
            << plainItem(u("收款人地址_省"), u("Txt_ProvinceIn")) << text(kTextFields[4])
            << text(kTextFields[5]);
    // Looks at the first character, so the pointer must lead to a string, if need be an empty one;
    // a null pointer would be dereferenced here.
    if (*v.inertAfterPayee)
        a.items << inertItem(u(v.inertAfterPayee));
    a.items << text(kTextFields[6]) << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << (v.purposeWrapped ? text(kPurpose) : plainItem(u(kPurpose.prefix), u(kPurpose.box)));
    for (const auto& [box, prefix] : kDetails)
        a.items << plainItem(u(prefix), u(box));
    // The three parts of one date pass the same top column and differ only in prefix and box.
    for (const TypedDate& t : v.typedDates)
        for (int i = 0; i < 3; ++i)
            a.items << datePartItem(u(t.prefixes[i]), u(t.boxes[i]), u(t.topColumn));
}

// Appends the printed items to the design. Positions come from the columns named by the prefixes,
// the same ones the adjuster entries use, so moving an entry there moves what prints here.
void describePrint(VoucherDesign& d, const Variant& v) {
    QList<PrintItem>& items = d.print.items;
    // The voucher date only while 打印日期 is ticked.
    items << datePrintItems(u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), {u("Chk_Date")});
    for (int i = 0; i < 4; ++i) {
        // The kind is set afterwards, since printAt takes only the box, the prefix and any gates.
        PrintItem p = printAt(u(kTickBoxes[i]), u(v.tickPrefixes[i]));
        p.kind = PrintKind::Tick;
        items << p;
    }
    const auto plain = [&](const char* box, const char* prefix) { items << printAt(u(box), u(prefix)); };
    const auto wrapped = [&](const TextField& f) { items << wrappedItem(u(f.box), u(f.prefix)); };
    // Payer, then payee: name, account, province, city, bank.
    wrapped(kTextFields[0]);
    plain("Lbl_RemitterAccount", "付款人帐号");
    plain("Txt_ProvinceOut", "付款人地址_省");
    wrapped(kTextFields[1]);
    wrapped(kTextFields[2]);
    wrapped(kTextFields[3]);
    plain("Lbl_PayeeAccount", "收款人帐号");
    plain("Txt_ProvinceIn", "收款人地址_省");
    wrapped(kTextFields[4]);
    wrapped(kTextFields[5]);
    wrapped(kTextFields[6]);
    // Applies to whichever item was added last, so it has to stay directly after the capitals. It
    // matches the bold preview box in controls().
    items.last().weight = 700;
    // The text comes from the entry box Txt_Money, not from the digit cells PostInput_Money that
    // the adjuster moves. The two share the prefix 人民币小写 and the spacing column, which keeps
    // preview and print in step.
    PrintItem lower = printAt(u("Txt_Money"), u("人民币小写"));
    lower.kind = PrintKind::Amount;
    lower.spacingColumn = u("人民币小写间距");
    items << lower;
    // The same flag decides in textFields and describeAdjuster; the three must agree, or the item
    // would be adjusted as one kind and printed as another.
    if (v.purposeWrapped)
        wrapped(kPurpose);
    else
        plain(kPurpose.box, kPurpose.prefix);
    for (const auto& [box, prefix] : kDetails)
        plain(box, prefix);
    // The typed dates always print, whatever 打印日期 says.
    for (const TypedDate& t : v.typedDates)
        for (int i = 0; i < 3; ++i)
            items << printItem(u(t.boxes[i]), u(t.prefixes[i]) + u("与左"), u(t.topColumn));
}

} // namespace

// Builds a new design on each call and returns it by value; the form classes call it once and keep
// the result in a static.
VoucherDesign design(const Variant& v) {
    VoucherDesign d;
    d.name = u(v.name);
    d.caption = u("托收凭证");
    d.clientWidth = 12105;
    d.clientHeight = 9570;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 11895;
    d.previewHeight = 6255;
    d.form = voucherPicture(v);
    d.controls = controls(v);
    d.printerFrame = u("Frame_Print");
    // The lower panels share top 6360 and height 3135 and stand side by side: entry area 120 to
    // 5655, adjuster 5760 to 8415, printer frame 8520 to 12015. Widening one means moving its
    // neighbours.
    d.printerFrameLeft = 8520;
    d.printerFrameTop = 6360;
    d.printerFrameWidth = 3495;
    d.printerFrameHeight = 3135;

    LayoutDesign& l = d.layout;
    l.table = u(v.table);
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过托收凭证");
    l.picturePrefix = u("Dodevedu");
    l.designPrinterType = DotVerticalLeft;
    // Pairs a box with its size column, such as Txt_CityOut with 付款人地址_市县字体大小.
    for (const TextField& f : textFields(v))
        l.previewFonts << qMakePair(u(f.box), u(f.prefix) + u("字体大小"));
    describeAdjuster(d, v);

    AmountDesign& m = d.amount;
    // Comes before the two assignments below, so that they hold over whatever this call sets.
    setTypedAmount(m);
    m.markGap = 0.6;
    m.shortestBeforePrint = false; // the figures print as typed

    DateDesign& t = d.date;
    // These names must match the boxes made in controls() and gated by 打印日期 in describePrint.
    t.picker = u("DTPicker1");
    t.yearBox = u("Lbl_Year");
    t.monthBox = u("Lbl_Month");
    t.dayBox = u("Lbl_Day");
    // The dates typed on the form are dates of their own, which start as the day of loading.
    for (const TypedDate& typed : v.typedDates)
        t.otherDates << QStringList{u(typed.boxes[0]), u(typed.boxes[1]), u(typed.boxes[2])};

    // Filled by position: name list, account list, then the form's name, account, bank, province
    // and city boxes. Payer and payee must keep the same order.
    PartySide payer{u("Cmb_RemitterFullName"), u("Cmb_RemitterAccount"),
                    u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"),
                    u("Txt_RemitterBank"),     u("Txt_ProvinceOut"),
                    u("Txt_CityOut"),          {}};
    PartySide payee{
        u("Cmb_PayeeFullName"), u("Cmb_PayeeAccount"), u("Txt_PayeeFullName"), u("Lbl_PayeeAccount"),
        u("Txt_PayeeBank"),     u("Txt_ProvinceIn"),   u("Txt_CityIn"),        {}};
    d.parties = {payer, payee};
    // Each save button works on the same PartySide as the entry lists, so a box changed there also
    // changes what is saved.
    d.saves = {partySave(u("Cmd_Taker"), u("委托人全称"), payer),
               partySave(u("Cmd_Payee"), u("收款人全称"), payee)};

    describePrint(d, v);
    return d;
}

} // namespace consign
