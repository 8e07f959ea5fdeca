/*
 * Fills in the parts of a VoucherDesign that the cash slips have in common, so a slip supplies
 * only its places, box names and extra columns. Some functions write into the design or append to
 * a control list; the others return adjuster items, print items, party sides or row places for the
 * caller to put in. The parts are tied together by control names and column names, so a renamed
 * box or column has to change in each function that mentions it. useEntry must run before
 * keepInCashinfo, which reads the date boxes that useEntry stores.
 */
#include "vouchers/cash/CashSlipParts.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"

namespace cashslip {

using namespace engine;

void describeWindow(VoucherDesign& d, const char* name, const char* caption, int width, int height,
                    int previewWidth, int previewHeight, const Frame& adjuster, const Frame& printer) {
    d.name = u(name);
    d.caption = u(caption);
    d.clientWidth = width;
    d.clientHeight = height;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = previewWidth;
    d.previewHeight = previewHeight;
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = printer.left;
    d.printerFrameTop = printer.top;
    d.printerFrameWidth = printer.width;
    d.printerFrameHeight = printer.height;
    d.adjuster.left = adjuster.left;
    d.adjuster.top = adjuster.top;
    d.adjuster.width = adjuster.width;
    d.adjuster.height = adjuster.height;
}

// Looks are chosen by control name, and a control with another name passes through unchanged. Call
// it before the control is appended, because the list keeps a copy.
void styleControl(ControlDef& c) {
    if (c.name == u("Lbl_bank")) {
        c.fontSize = 13.5;
    } else if (c.name == u("Chk_Date")) {
        c.checked = true;
    } else if (c.name == u("Lbl_Money")) {
        c.fontFace = u("宋体");
        c.fontSize = 12;
        c.bold = true;
    }
}

// The frames go in ahead of the controls that name them as parent: Frame_Operateion first, and
// Frame2 before its tick.
void addEntryFrame(QList<ControlDef>& c, const EntryFrame& f, std::initializer_list<Entry> entries) {
    using K = ControlKind;
    c << controlDef(K::Frame, "Frame_Operateion", "", f.left, f.top, f.width, f.height);
    for (const Entry& e : entries) {
        // An entry at top 600 with the default labelDrop of 30 gets its label at 630. An entry's
        // own labelWidth wins over the frame's when it is above 0.
        c << controlDef(K::Label, e.label, "Frame_Operateion", 120, e.top + f.labelDrop,
                        e.labelWidth > 0 ? e.labelWidth : f.labelWidth, 255, e.caption);
        c << controlDef(e.kind, e.name, "Frame_Operateion", 1080, e.top, e.width, 315);
    }
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", f.printLeft, f.printTop, 1095, 855);
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", f.dateFrameLeft, f.dateFrameTop, 1335,
                    f.dateFrameHeight);
    ControlDef date =
        controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, f.dateTickTop, 1095, 255, "打印日期");
    styleControl(date);
    c << date;
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 120, f.buttonsTop, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1440, f.buttonsTop, f.takerWidth, 375,
                    "保存收款人");
    // Without a quitLeft the button starts where Cmd_Taker ends: a takerWidth of 1335 puts it at
    // 1440 + 1335 = 2775.
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion",
                    f.quitLeft > 0 ? f.quitLeft : 1440 + f.takerWidth, f.buttonsTop, 1095, 375, "退出");
}

// The four numbers of `bank` are left, top, width and height, in that order.
void addSlipBoxes(QList<ControlDef>& c, const int (&bank)[4], std::initializer_list<Box> boxes,
                  const QStringList& centred) {
    ControlDef name = controlDef(ControlKind::Label, "Lbl_bank", "Pic_Check", bank[0], bank[1], bank[2],
                                 bank[3], "工商银行");
    styleControl(name);
    c << name;
    for (const Box& b : boxes) {
        ControlDef s = controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height);
        // A name in `centred` that matches no box in `boxes` has no effect.
        s.centred = centred.contains(s.name);
        styleControl(s);
        c << s;
    }
}

void useEntry(VoucherDesign& d, const QString& table, const QString& yearBox, const QString& monthBox,
              const QString& dayBox) {
    LayoutDesign& l = d.layout;
    l.table = table;
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");
    // The capitals on the slip show the size they print in, from the load on.
    l.previewFonts = {{u("Lbl_Money"), u("人民币大写字体大小")}};

    // A refused characters-per-line text stays in the box for correcting.
    d.adjuster.zsResetNotNumber = QString();
    d.adjuster.zsResetNegative = QString();

    setTypedAmount(d.amount);
    // Set after setTypedAmount, so that the helper cannot overwrite it.
    d.amount.shortestBeforePrint = false;

    DateDesign& t = d.date;
    t.yearBox = yearBox;
    t.monthBox = monthBox;
    t.dayBox = dayBox;
    t.style = DateStyle::Free;
}

// Each date part has its own box, but all three name the column 日期与上, so they share a single
// stored top and stay on one line.
QList<AdjusterItem> leadingItems(const QString& yearBox, const QString& monthBox, const QString& dayBox) {
    return {lockItem(), overallItem(u("Pic_Check")), datePartItem(u("年"), yearBox, u("日期与上")),
            datePartItem(u("月"), monthBox, u("日期与上")), datePartItem(u("日"), dayBox, u("日期与上"))};
}

// The figures are adjusted on PostInput_Money but printed from Txt_Money by figures(). Both use
// the column 人民币小写间距, which keeps the preview and the page at the same spacing.
QList<AdjusterItem> amountItems() {
    return {textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小")),
            digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))};
}

PrintItem capitals() {
    PrintItem i = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    // 700 is the bold weight, matching the bold that styleControl gives Lbl_Money on screen.
    i.weight = 700;
    return i;
}

PrintItem figures() {
    PrintItem i = printAt(u("Txt_Money"), u("人民币小写"));
    // Turns the plain item from printAt into an amount, whose cell spacing is then taken from the
    // column named next.
    i.kind = PrintKind::Amount;
    i.spacingColumn = u("人民币小写间距");
    return i;
}

PartySide remitterSide() {
    PartySide s;
    s.nameList = u("Cmb_RemitterFullName");
    s.accountList = u("Cmb_RemitterAccount");
    s.nameBox = u("Txt_RemitterFullName");
    s.accountBox = u("Lbl_RemitterAccount");
    s.bankBox = u("Txt_RemitterBank");
    return s;
}

PartySide takerSide(const QString& bankBox) {
    PartySide s;
    s.nameList = u("Cmb_CheckTakerFullName");
    s.accountList = u("Cmb_CheckTakerAccount");
    s.nameBox = u("Txt_CheckTakerFullName");
    s.accountBox = u("Lbl_CheckTakerAccount");
    s.bankBox = bankBox;
    return s;
}

// The date box names are copied out of d.date at the time of the call, so later changes there do
// not reach the 日期 column. The column list is assigned, not extended: a second call replaces the
// first one's columns, and `further` comes last.
void keepInCashinfo(VoucherDesign& d, const QString& nameBox, const QString& accountBox,
                    const QString& sourceBox, const QList<RecordColumn>& further) {
    const DateDesign& t = d.date;
    HistoryDesign& h = d.history;
    h.table = u("cashinfo");
    h.columns = {recordColumn(u("开户银行"), ValueSource::CurrentBank),
                 recordColumn(u("日期"), ValueSource::Date8, {t.yearBox, t.monthBox, t.dayBox}),
                 recordColumn(u("收款人户名"), ValueSource::Controls, {nameBox}),
                 recordColumn(u("收款人账号"), ValueSource::Controls, {accountBox}),
                 recordColumn(u("款项来源"), ValueSource::Controls, {sourceBox}),
                 recordColumn(u("金额"), ValueSource::TypedAmountOr, {}, u("0")),
                 recordColumn(u("操作员"), ValueSource::CurrentUser)};
    h.columns += further;
}

// Each row gives label, box and spinner as left, top, width and height. A spinner starts one twip
// past its box: 960 + 690 = 1650 gives 1651, and the wider last box, 960 + 705 = 1665, gives 1666.
// Widening a box therefore means moving its spinner by the same amount. The table is built once
// and handed out by reference.
const AdjusterRows& narrowAdjusterRows() {
    static const AdjusterRows rows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 705, 360}, {1666, 1560, 255, 360}},
    }};
    return rows;
}

// Here the spinners' left stays at 1680 in all four rows, whatever the width of the box beside it.
const AdjusterRows& columnAdjusterRows() {
    static const AdjusterRows rows{{
        {{120, 120, 615, 255}, {960, 90, 735, 405}, {1680, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1680, 600, 255, 375}},
        {{120, 1080, 855, 255}, {960, 1080, 705, 375}, {1680, 1080, 255, 375}},
        {{120, 1560, 855, 255}, {960, 1560, 735, 360}, {1680, 1560, 255, 360}},
    }};
    return rows;
}
} // namespace cashslip
