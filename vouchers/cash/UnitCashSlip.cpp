#include "vouchers/cash/UnitCashSlip.h"

#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "platform/ui/PostInput.h"

using namespace engine;

namespace {

QList<ControlDef> controls(const UnitCashSlip::Form& f) {
    QList<ControlDef> c;
    for (const UnitCashSlip::Place& p : f.places) {
        ControlDef d = controlDef(p.kind, p.name, p.parent, p.left, p.top, p.width, p.height, p.caption);
        if (d.name == u("Lbl_bank"))
            d.fontSize = 13.5;
        else if (d.name == u("Chk_Date"))
            d.checked = true;
        else if (d.name == u("Lbl_Money")) {
            d.fontFace = u("宋体");
            d.fontSize = 12;
            d.bold = true;
        } else if (d.name == u(f.dateBoxes[0]) || d.name == u(f.dateBoxes[1]))
            d.centred = true;
        else if (d.name == u(f.dateBoxes[2]))
            d.centred = f.dayCentred;
        c << d;
    }
    return c;
}

} // namespace

VoucherDesign UnitCashSlip::design(const Form& f) {
    VoucherDesign d;
    d.name = u(f.name);
    d.caption = u(f.caption);
    d.clientWidth = f.clientWidth;
    d.clientHeight = f.clientHeight;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12015;
    d.previewHeight = 4935;
    d.form = f.picture;
    d.controls = controls(f);
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = f.printer.left;
    d.printerFrameTop = f.printer.top;
    d.printerFrameWidth = f.printer.width;
    d.printerFrameHeight = f.printer.height;

    LayoutDesign& l = d.layout;
    l.table = u("Cash");
    l.keyColumn = u("开户银行");
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");
    l.defaultsResource = u(":/defaults/") + u(f.defaultsFile);
    // The capitals on the slip show the size they print in, from the load on.
    l.previewFonts = {{u("Lbl_Money"), u("人民币大写字体大小")}};

    const QString year = u(f.dateBoxes[0]), month = u(f.dateBoxes[1]), day = u(f.dateBoxes[2]);
    const QString fourth = u(f.fourthBox);
    AdjusterDesign& a = d.adjuster;
    a.left = f.adjuster.left;
    a.top = f.adjuster.top;
    a.width = f.adjuster.width;
    a.height = f.adjuster.height;
    // The list texts name the form's fields; the columns keep the names the table shares with the other
    // cash slips, so a list text may edit the columns of another field's name.
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               datePartItem(u("年"), year, u("日期与上")),
               datePartItem(u("月"), month, u("日期与上")),
               datePartItem(u("日"), day, u("日期与上")),
               plainItem(u(f.itemTexts[0]), u("Txt_CheckTakerFullName"), u("收款人户名")),
               plainItem(u(f.itemTexts[1]), u("Lbl_CheckTakerAccount"), u("收款人帐号")),
               plainItem(u(f.itemTexts[2]), u("Txt_RemitterFullName"), u("缴款人")),
               plainItem(u(f.itemTexts[3]), fourth, u("款项来源")),
               textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小")),
               digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))};
    // A refused characters-per-line text stays in the box for correcting.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    d.needsLayoutRow = {u("Cmd_Hui")};

    AmountDesign& m = d.amount;
    m.typedBox = u("Txt_Money");
    m.control = u("PostInput_Money");
    m.capitalsTarget = u("Lbl_Money");
    m.messageTitle = MessageTitle;
    m.notNumberMessage = u("金额应是数据，请重输！");
    m.family = AmountFamily::TypedText;
    m.shortestBeforePrint = false; // the amount prints and is kept as typed
    m.markGap = f.markGap;

    DateDesign& t = d.date;
    t.yearBox = year;
    t.monthBox = month;
    t.dayBox = day;
    t.style = DateStyle::Free;

    // Print order; everything but the capitals prints in 10 points.
    const auto date = [](const QString& box, const char* part) {
        PrintItem i = printAt(box, u(part), {u("Chk_Date")});
        i.topColumn = u("日期与上");
        return i;
    };
    PrintItem capitals = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    capitals.weight = 700;
    PrintItem amount = printAt(u("Txt_Money"), u("人民币小写"));
    amount.kind = PrintKind::Amount;
    amount.spacingColumn = u("人民币小写间距");
    d.print.items = {date(year, "年"),
                     date(month, "月"),
                     date(day, "日"),
                     printAt(u("Txt_CheckTakerFullName"), u("收款人户名")),
                     printAt(u("Lbl_CheckTakerAccount"), u("收款人帐号")),
                     printAt(u("Txt_RemitterFullName"), u("缴款人")),
                     printAt(fourth, u("款项来源")),
                     capitals,
                     amount};

    HistoryDesign& h = d.history;
    h.table = u("cashinfo");
    h.columns = {recordColumn(u("开户银行"), ValueSource::CurrentBank),
                 recordColumn(u("日期"), ValueSource::Date8, {year, month, day}),
                 recordColumn(u("收款人户名"), ValueSource::Controls, {u("Txt_CheckTakerFullName")}),
                 recordColumn(u("收款人账号"), ValueSource::Controls, {u("Lbl_CheckTakerAccount")}),
                 recordColumn(u("缴款人"), ValueSource::Controls, {u("Txt_RemitterFullName")}),
                 recordColumn(u("款项来源"), ValueSource::Controls, {fourth}),
                 recordColumn(u("金额"), ValueSource::TypedAmountOr, {}, u("0")),
                 recordColumn(u("操作员"), ValueSource::CurrentUser)};

    // Both name lists offer the stored parties. A unit's pick lists its accounts; the third party is only
    // copied onto the slip.
    PartySide third;
    third.nameList = u("Cmb_RemitterFullName");
    third.nameBox = u("Txt_RemitterFullName");
    PartySide unit;
    unit.nameList = u("Cmb_CheckTakerFullName");
    unit.accountList = u("Cmb_CheckTakerAccount");
    unit.nameBox = u("Txt_CheckTakerFullName");
    unit.accountBox = u("Lbl_CheckTakerAccount");
    d.parties = {third, unit};
    d.listCopies = {{third.nameList, {third.nameBox}}};
    // The slip has no bank box: a saved unit has no bank.
    ReferenceSave save = partySave(u("Cmd_Taker"), u("收款人全称"), unit);
    save.further.removeIf([](const RecordColumn& c) { return c.column == u("收款人开户银行"); });
    d.saves = {save};
    return d;
}

UnitCashSlip::UnitCashSlip(const VoucherDesign& design, int integerCells, QWidget* parent)
    : VoucherForm(design, parent) {
    // Borderless boxes; the boxes the entry fills stand on their own colour.
    styleFormBoxes(
        {u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Txt_RemitterFullName"), u("Lbl_Money")},
        {});
    ctl<ui::PostInput>(u("PostInput_Money"))->setIntegerDigits(integerCells);
    styleBankCaption();
    load();
}
