#include "vouchers/cash/JzCashSlip.h"

#include "app/Utf8.h"
#include "vouchers/cash/CashSlipParts.h"

using namespace engine;

namespace {

QList<ControlDef> controls(const JzCashSlip::Form& f) {
    using K = ControlKind;
    QList<ControlDef> c;
    // The entry area, the same on both forms.
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, 5280, 5895, 3135);
    c << controlDef(K::Label, "Label1", "Frame_Operateion", 120, 240, 1215, 255, "缴款单位全称");
    c << controlDef(K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1320, 240, 2895, 315);
    c << controlDef(K::Label, "Label3", "Frame_Operateion", 120, 720, 1215, 255, "缴款单位帐号");
    c << controlDef(K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1320, 720, 2895, 315);
    c << controlDef(K::Label, "Label2", "Frame_Operateion", 120, 1200, 735, 375, "款项来源");
    c << controlDef(K::ComboBox, "Cmb_Source", "Frame_Operateion", 1320, 1200, 2895, 315);
    c << controlDef(K::Label, "Label9", "Frame_Operateion", 120, 1680, 495, 255, "金额");
    c << controlDef(K::TextBox, "Txt_Money", "Frame_Operateion", 1320, 1680, f.amountBoxWidth, 315);
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4560, 1080, 1095, 855);
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 4320, 1920, 1335, 855);
    c << controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期");
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 360, 2400, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1680, 2400, 1335, 375, "保存收款人");
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 3000, 2400, 1095, 375, "退出");

    // Over the slip: what the boxes hold is what prints.
    for (const JzCashSlip::Box& b : f.boxes) {
        ControlDef d = controlDef(b.kind, b.name, "Pic_Check", b.left, b.top, b.width, b.height);
        if (d.name == u("Lbl_bank"))
            d.caption = u("工商银行");
        else if (d.name == u("txt_Year") || d.name == u("txt_Month") || d.name == u("txt_Day"))
            d.centred = true;
        c << d;
    }
    for (ControlDef& d : c)
        cashslip::styleControl(d);
    return c;
}

} // namespace

VoucherDesign JzCashSlip::design(const Form& f) {
    VoucherDesign d;
    cashslip::describeWindow(d, f.name, f.caption, f.clientWidth, f.clientHeight, 12015, 5055,
                             {6120, 5280, 2655, 3135}, {8880, 5280, 3255, 3135});
    // The form's list, 2415 twips wide, widened to show every printer type whole.
    d.printerListPlace = TwipsPlace{240, 360, 2535, 315};
    d.printerPicturePlace = TwipsPlace{240, 840, 2820, 2040};
    d.form = f.picture;
    d.controls = controls(f);
    cashslip::useEntry(d, u("jz_Cash"), u("txt_Year"), u("txt_Month"), u("txt_Day"));
    d.layout.defaultsResource = u(":/defaults/") + u(f.defaultsFile);
    d.layout.previewFonts << qMakePair(u("Txt_RemitterFullName"), u("缴款单位全称字体大小"));
    d.amount.defaultMark.clear(); // the paper has no mark before its cells, nor has the preview
    d.amount.integerDigits = f.wholeCells;

    AdjusterDesign& a = d.adjuster;
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    a.positionSpinnersEnabledAtLoad = true;
    a.items = cashslip::leadingItems(u("txt_Year"), u("txt_Month"), u("txt_Day"));
    a.items << textItem(u("缴款单位全称"), u("Txt_RemitterFullName"), u("字体大小"))
            << plainItem(u("缴款单位帐号"), u("Lbl_RemitterAccount"))
            << plainItem(u("缴款单位开户银行"), u("Txt_RemitterBank"))
            << plainItem(u("款项来源"), u("txt_Source")) << cashslip::amountItems();
    a.boxToolTips[3] = u("单位为毫米");
    a.listPlace = TwipsPlace{240, 360, 2175, 315};
    a.panelPlace = TwipsPlace{240, 840, 2175, 2055};
    a.rowPlaces = cashslip::narrowAdjusterRows();

    // Print order; the account, bank, source, date and digits print in 10 points.
    PrintItem figures = cashslip::figures();
    figures.currencyMark = false;
    d.print.items = datePrintItems(d.date, {u("Chk_Date")});
    d.print.items << wrappedItem(u("Txt_RemitterFullName"), u("缴款单位全称"))
                  << printAt(u("Lbl_RemitterAccount"), u("缴款单位帐号"))
                  << printAt(u("Txt_RemitterBank"), u("缴款单位开户银行"))
                  << printAt(u("txt_Source"), u("款项来源")) << cashslip::capitals() << figures;
    // No history: the print asks nothing.

    // The paying unit from the stored payees: a picked name lists its accounts and fills the bank.
    const PartySide payer = cashslip::remitterSide();
    d.parties = {payer};
    d.listCopies = {{u("Cmb_Source"), {u("txt_Source")}}};
    // The save keeps the name and the account; the bank shown on the slip is not saved.
    d.saves = {partySaveWithoutBank(u("Cmd_Taker"), u("缴款单位全称"), payer)};
    return d;
}

JzCashSlip::JzCashSlip(const VoucherDesign& design, QWidget* parent) : VoucherForm(design, parent) {
    // Borderless boxes; the date and the bank are typed on the slip and stand on their own colour.
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("txt_Source"), u("Lbl_Money")},
                   {});
    styleBankCaption();
    load();
}

void JzCashSlip::loadEntries() {
    fillPurposes(u("Cmb_Source"));
}
