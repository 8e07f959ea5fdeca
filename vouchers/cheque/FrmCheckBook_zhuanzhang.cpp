#include "vouchers/cheque/FrmCheckBook_zhuanzhang.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/cheque/Endorsement.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmCheckBook_zhuanzhang",
                                      [](QWidget* parent) { return new FrmCheckBook_zhuanzhang(parent); });

// One endorsement column: its side ("左" or "右"), its boxes on the preview and the tick of its date.
struct Column {
    const char* side;
    const char* endorsee;
    const char* lines[4];
    const char* date[3];
    const char* dateTick;
};
const Column kColumns[2] = {
    {"左",
     "Txt_Book1",
     {"Txt_left1", "Txt_left2", "Txt_left3", "Txt_left4"},
     {"Txt_Year1", "Txt_Month1", "Txt_Day1"},
     "ChK_LeftDate"},
    {"右",
     "Txt_Book2",
     {"Txt_right1", "Txt_right2", "Txt_right3", "Txt_right4"},
     {"Txt_Year2", "Txt_Month2", "Txt_Day2"},
     "Chk_RightDate"},
};
const char* const kDateParts[3] = {"年", "月", "日"};

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = endorsement::baseDesign();
    d.name = u("FrmCheckBook_zhuanzhang");
    d.clientHeight = 8625;

    // The back of the cheque: the additional-information column, the two endorsement columns with the
    // endorsee over a line, the signature and the date, and the strip for pasted attachments.
    d.form.lines +=
        {{3120, 480, 3120, 4755}, {6300, 480, 6300, 4755}, {9480, 480, 9480, 4755}, {3120, 1020, 9480, 1020}};
    d.form.captions += {{3240, 630, u("被背书人"), 9},
                        {6420, 630, u("被背书人"), 9},
                        {4680, 2820, u("背书人签章"), 9},
                        {7920, 2820, u("背书人签章"), 9},
                        {4360, 3480, u("年"), 9},
                        {4960, 3480, u("月"), 9},
                        {5305, 3480, u("日"), 9},
                        {7600, 3480, u("年"), 9},
                        {8200, 3480, u("月"), 9},
                        {8560, 3480, u("日"), 9},
                        {10300, 2400, u("（贴粘单处）"), 10}};

    using K = ControlKind;
    d.controls += QList<ControlDef>{
        // The preview: each box stands where its text prints.
        controlDef(K::Label, "CmbType", "Pic_Check", 7320, 0, 1455, 375, "转账支票", 13.5),
        controlDef(K::TextBox, "Txt_Book1", "Pic_Check", 4080, 600, 2055, 315),
        controlDef(K::TextBox, "Txt_Book2", "Pic_Check", 7320, 600, 2055, 315),
    };
    for (int line = 0; line < 4; ++line) {
        const int top = 1320 + line * 360;
        d.controls << controlDef(K::TextBox, kColumns[0].lines[line], "Pic_Check", 3240, top, 2895, 315)
                   << controlDef(K::TextBox, kColumns[1].lines[line], "Pic_Check", 6480, top, 2895, 315);
    }
    d.controls << controlDef(K::TextBox, "Txt_Year1", "Pic_Check", 4200, 3200, 495, 255)
               << controlDef(K::TextBox, "Txt_Month1", "Pic_Check", 4920, 3200, 255, 255)
               << controlDef(K::TextBox, "Txt_Day1", "Pic_Check", 5265, 3200, 255, 255)
               << controlDef(K::TextBox, "Txt_Year2", "Pic_Check", 7440, 3200, 495, 255)
               << controlDef(K::TextBox, "Txt_Month2", "Pic_Check", 8160, 3200, 255, 255)
               << controlDef(K::TextBox, "Txt_Day2", "Pic_Check", 8520, 3200, 255, 255)
               // The entry area.
               << controlDef(K::Frame, "Frame_Operateion", "", 120, 5040, 4815, 3375)
               << controlDef(K::ImageButton, "Img_Print", "Frame_Operateion", 3000, 360, 1095, 855)
               << controlDef(K::Frame, "Frame2", "Frame_Operateion", 480, 240, 1695, 1215)
               << controlDef(K::CheckBox, kColumns[0].dateTick, "Frame2", 120, 360, 1455, 255, "打印左边日期")
               << controlDef(K::CheckBox, kColumns[1].dateTick, "Frame2", 120, 720, 1455, 255, "打印右边日期")
               << controlDef(K::Button, "Cmd_Hui", "Frame_Operateion", 240, 2520, 1455, 375, "恢复默认值")
               << controlDef(K::Button, "Cmd_Quit", "Frame_Operateion", 1680, 2520, 1590, 375, "退出");
    for (ControlDef& s : d.controls)
        if (s.name == u(kColumns[0].dateTick) || s.name == u(kColumns[1].dateTick))
            s.checked = true;
        else if (s.name == u("CmbType"))
            s.bold = true;

    d.printerFrameLeft = 9240;
    d.printerFrameTop = 5040;
    d.printerFrameWidth = 3615;
    d.printerFrameHeight = 3375;
    d.printerListPlace = TwipsPlace{480, 360, 2655, 315};
    d.printerPicturePlace = TwipsPlace{360, 840, 2820, 2040};
    d.layout.table = u("CheckBook_zhuanzhang");

    AdjusterDesign& a = d.adjuster;
    a.left = 5520;
    a.top = 5040;
    a.width = 2655;
    a.height = 3375;
    // Only the top and left rows are ever shown; the lower two stand where the form keeps them.
    a.listPlace = TwipsPlace{240, 360, 2175, 315};
    a.panelPlace = TwipsPlace{240, 960, 2175, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1650, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1650, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1650, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 720, 360}, {1680, 1560, 255, 360}},
    }};
    a.items = {lockItem(), overallItem(u("Pic_Check"))};
    // Each side: endorsee, four lines, then the three parts of its date on the side's one top column.
    for (const Column& col : kColumns) {
        const QString side = u(col.side);
        a.items << plainItem(side + u("被背书人"), u(col.endorsee));
        for (int line = 0; line < 4; ++line)
            a.items << plainItem(side + u("信息") + QString::number(line + 1), u(col.lines[line]));
        for (int part = 0; part < 3; ++part)
            a.items << datePartItem(side + u(kDateParts[part]), u(col.date[part]), side + u("日期与上"));
    }

    d.date.yearBox = u(kColumns[0].date[0]);
    d.date.monthBox = u(kColumns[0].date[1]);
    d.date.dayBox = u(kColumns[0].date[2]);
    // The right column's date is a date of its own, which starts as the same day.
    d.date.otherDates = {{u(kColumns[1].date[0]), u(kColumns[1].date[1]), u(kColumns[1].date[2])}};

    // Both columns' texts first, then the left date and the right date under their ticks.
    for (const Column& col : kColumns) {
        const QString side = u(col.side);
        d.print.items << printAt(u(col.endorsee), side + u("被背书人"));
        for (int line = 0; line < 4; ++line)
            d.print.items << printAt(u(col.lines[line]), side + u("信息") + QString::number(line + 1));
    }
    for (const Column& col : kColumns) {
        const QString side = u(col.side);
        for (int part = 0; part < 3; ++part)
            d.print.items << printItem(u(col.date[part]), side + u(kDateParts[part]) + u("与左"),
                                       side + u("日期与上"), {u(col.dateTick)});
    }
    return d;
}

} // namespace

const VoucherDesign& FrmCheckBook_zhuanzhang::transferBookDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmCheckBook_zhuanzhang::FrmCheckBook_zhuanzhang(QWidget* parent)
    : VoucherForm(transferBookDesign(), parent) {
    styleBankCaption();
    // The endorsement boxes keep their frames; the date boxes stand on the form's date line without one.
    QStringList framed{u("Txt_Book1"), u("Txt_Book2")};
    for (const Column& col : kColumns)
        for (const char* line : col.lines)
            framed << u(line);
    styleFormBoxes({}, framed);
    load();
}
