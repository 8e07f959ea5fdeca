#include "vouchers/other/PayingUnitParts.h"

#include "app/Utf8.h"

using namespace engine;

namespace payingunit {

namespace {

const char* const kDateParts[][2] = {{"txt_Year", "年"}, {"txt_Month", "月"}, {"txt_Day", "日"}};

PartySide payingUnit() {
    PartySide s;
    s.nameList = u("Cmb_RemitterFullName");
    s.accountList = u("Cmb_RemitterAccount");
    s.nameBox = u("Txt_RemitterFullName");
    s.accountBox = u("Lbl_RemitterAccount");
    return s;
}

} // namespace

void describe(VoucherDesign& d, const Places& p, const QString& table, const char* nameCaption,
              const char* accountCaption, const char* saveCaption) {
    using K = ControlKind;
    QList<ControlDef>& c = d.controls;
    c << controlDef(K::Label, "Lbl_bank", "Pic_Check", 480, 240, 4110, 375, "工商银行", 13.5);
    const int dateLefts[3] = {p.yearLeft, p.monthLeft, p.dayLeft};
    for (int i = 0; i < 3; ++i) {
        c << controlDef(K::TextBox, kDateParts[i][0], "Pic_Check", dateLefts[i], p.dateTop,
                        i == 0 ? 735 : 495, 250);
        c.last().centred = true;
    }
    c << controlDef(K::TextBox, "Txt_RemitterFullName", "Pic_Check", p.nameLeft, p.nameTop, p.partyWidth,
                    p.partyHeight);
    c << controlDef(K::TextBox, "Lbl_RemitterAccount", "Pic_Check", p.accountLeft, p.accountTop, p.partyWidth,
                    p.partyHeight);

    const int top = p.framesTop;
    c << controlDef(K::Frame, "Frame_Operateion", "", 120, top, 5895, 3135);
    c << controlDef(K::Label, "Label1", "Frame_Operateion", 120, 240, 1215, 255, nameCaption);
    c << controlDef(K::ComboBox, "Cmb_RemitterFullName", "Frame_Operateion", 1320, 240, 2895, 315);
    c << controlDef(K::Label, "Label3", "Frame_Operateion", 120, 720, 1215, 255, accountCaption);
    c << controlDef(K::ComboBox, "Cmb_RemitterAccount", "Frame_Operateion", 1320, 720, 2895, 315);
    c << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 4560, 1080, 1095, 855);
    c << controlDef(K::Frame, "Frame2", "Frame_Operateion", 4320, 1920, 1335, 855);
    c << controlDef(K::CheckBox, "Chk_Date", "Frame2", 120, 360, 1095, 255, "打印日期");
    c.last().checked = true;
    c << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 360, 2400, 1335, 375, "恢复默认位置");
    c << controlDef(K::Button, "Cmd_Taker", "Frame_Operateion", 1680, 2400, 1335, 375, saveCaption);
    c << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 3000, 2400, 1095, 375, "退出");

    d.adjuster.left = 6120;
    d.adjuster.top = top;
    d.adjuster.width = 2655;
    d.adjuster.height = 3135;
    d.adjuster.boxToolTips[3] = u("单位为毫米"); // every box and spinner says 毫米
    // The top and left spinners turn from the load on; until an item is chosen they store nothing.
    d.adjuster.positionSpinnersEnabledAtLoad = true;
    d.printerFrame = u("Frame_Print");
    d.printerFrameLeft = 8880;
    d.printerFrameTop = top;
    d.printerFrameWidth = 3255;
    d.printerFrameHeight = 3135;
    // The form's list, 2415 twips wide, widened to show every printer type whole.
    d.printerListPlace = TwipsPlace{240, 360, 2535, 315};
    d.printerPicturePlace = TwipsPlace{240, 840, 2820, 2040};

    LayoutDesign& l = d.layout;
    l.table = table;
    l.keyColumn = u("开户银行");
    l.keyRule = KeyRule::CurrentBank;
    l.noLayoutMessage = u("上次没有使用过单据");
    l.picturePrefix = u("Zovazivozazado");

    // The date is typed freely: today's at the load, no check.
    d.date.yearBox = u("txt_Year");
    d.date.monthBox = u("txt_Month");
    d.date.dayBox = u("txt_Day");
    d.date.style = DateStyle::Free;

    // The paying unit is stored as the form shows it, trimmed; it has no bank or place boxes, so those
    // columns of payee stay unwritten.
    const PartySide side = payingUnit();
    d.parties = {side};
    d.saves = {partySaveWithoutBank(u("Cmd_Taker"), u("缴款单位全称"), side)};
}

QList<AdjusterItem> leadingAdjusterItems() {
    QList<AdjusterItem> items{lockItem(), overallItem(u("Pic_Check"))};
    for (const auto& [box, part] : kDateParts)
        items << datePartItem(u(part), u(box), u("日期与上"));
    items << plainItem(u("客户全称"), u("Txt_RemitterFullName"))
          << plainItem(u("帐号"), u("Lbl_RemitterAccount"));
    return items;
}

QList<PrintItem> leadingPrintItems() {
    QList<PrintItem> items;
    items << datePrintItems(u(kDateParts[0][0]), u(kDateParts[1][0]), u(kDateParts[2][0]), {u("Chk_Date")});
    items << printAt(u("Txt_RemitterFullName"), u("客户全称"))
          << printAt(u("Lbl_RemitterAccount"), u("帐号"));
    return items;
}

} // namespace payingunit
