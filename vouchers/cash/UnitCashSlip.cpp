#include "vouchers/cash/UnitCashSlip.h"

#include "app/Utf8.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

QList<ControlDef> controls(const UnitCashSlip::Form& f) {
    QList<ControlDef> c;
    for (const UnitCashSlip::Place& p : f.places) {
        ControlDef d = controlDef(p.kind, p.name, p.parent, p.left, p.top, p.width, p.height, p.caption);
        cashslip::styleControl(d);
        if (d.name == u(f.dateBoxes[0]) || d.name == u(f.dateBoxes[1]))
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
    cashslip::describeWindow(d, f.name, f.caption, f.clientWidth, f.clientHeight, 12015, 4935, f.adjuster,
                             f.printer);
    d.form = f.picture;
    d.controls = controls(f);
    const QString year = u(f.dateBoxes[0]), month = u(f.dateBoxes[1]), day = u(f.dateBoxes[2]);
    const QString fourth = u(f.fourthBox);
    cashslip::useEntry(d, u("Cash"), year, month, day);
    d.layout.defaultsResource = u(":/defaults/") + u(f.defaultsFile);
    d.amount.markGap = f.markGap;
    d.amount.integerDigits = f.wholeCells;

    // The list texts name the form's fields; the columns keep the names the table shares with the other
    // cash slips, so a list text may edit the columns of another field's name.
    AdjusterDesign& a = d.adjuster;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.items = cashslip::leadingItems(year, month, day);
    a.items << plainItem(u(f.itemTexts[0]), u("Txt_CheckTakerFullName"), u("收款人户名"))
            << plainItem(u(f.itemTexts[1]), u("Lbl_CheckTakerAccount"), u("收款人帐号"))
            << plainItem(u(f.itemTexts[2]), u("Txt_RemitterFullName"), u("缴款人"))
            << plainItem(u(f.itemTexts[3]), fourth, u("款项来源")) << cashslip::amountItems();

    // Print order; everything but the capitals prints in 10 points.
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items << printAt(u("Txt_CheckTakerFullName"), u("收款人户名"))
                  << printAt(u("Lbl_CheckTakerAccount"), u("收款人帐号"))
                  << printAt(u("Txt_RemitterFullName"), u("缴款人")) << printAt(fourth, u("款项来源"))
                  << cashslip::capitals() << cashslip::figures();

    cashslip::keepInCashinfo(d, u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), fourth,
                             {recordColumn(u("缴款人"), ValueSource::Controls, {u("Txt_RemitterFullName")})});

    // Both name lists offer the stored parties. A unit's pick lists its accounts; the third party is only
    // copied onto the slip.
    PartySide third;
    third.nameList = u("Cmb_RemitterFullName");
    third.nameBox = u("Txt_RemitterFullName");
    const PartySide unit = cashslip::takerSide();
    d.parties = {third, unit};
    d.listCopies = {{third.nameList, {third.nameBox}}};
    // The slip has no bank box: a saved unit has no bank.
    d.saves = {partySaveWithoutBank(u("Cmd_Taker"), u("收款人全称"), unit)};
    return d;
}

UnitCashSlip::UnitCashSlip(const VoucherDesign& design, QWidget* parent) : VoucherForm(design, parent) {
    // Borderless boxes; the boxes the entry fills stand on their own colour.
    styleFormBoxes(
        {u("Txt_CheckTakerFullName"), u("Lbl_CheckTakerAccount"), u("Txt_RemitterFullName"), u("Lbl_Money")},
        {});
    styleBankCaption();
    load();
}
