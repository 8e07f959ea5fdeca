#include "vouchers/cheque/FrmCheck_zhuanzhang.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

#include <QLabel>

using namespace engine;

namespace {

const WindowRegistration registration("FrmCheck_zhuanzhang",
                                      [](QWidget* parent) { return new FrmCheck_zhuanzhang(parent); });

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = FrmCheck::checkDesign();
    d.name = u("FrmCheck_zhuanzhang");
    d.clientHeight = 8475;
    d.layout.table = u("checkformat_zhuanzhang");
    // The places and captions in which the transfer cheque's window differs (height 0: as before).
    const struct {
        const char* name;
        int left, top, width, height;
        const char* caption;
    } changes[] = {{"PostInput_Money", 9600, 1785, 2685, 0, nullptr},
                   {"Cmb_Payee", 840, 240, 3135, 0, nullptr},
                   {"Cmb_Purpose", 840, 720, 3135, 0, nullptr},
                   {"Txt_Money", 840, 1200, 1440, 0, nullptr}, // widened: the largest amount shows whole
                   {"Cmb_BankName", 1200, 1680, 2775, 0, nullptr},
                   {"Cmb_Remitter", 1200, 2160, 2775, 0, nullptr},
                   {"Cmd_Hui", 120, 2520, 1335, 0, nullptr},
                   {"Cmd_Payee", 1440, 2520, 1335, 0, nullptr},
                   {"Cmd_Purpose", 2760, 2520, 1335, 0, nullptr},
                   {"Cmd_Backbook", 120, 2880, 1095, 0, nullptr},
                   {"Cmd_Reckoning", 1200, 2880, 975, 0, nullptr},
                   {"Cmd_Reckon", 2160, 2880, 975, 0, nullptr},
                   {"Cmd_Quit", 3120, 2880, 975, 0, nullptr},
                   {"Cmd_zhuanzhang", 120, 3240, 2295, 0, "导出位置数据至现金支票"},
                   {"Img_Print", 5040, 240, 1095, 855, nullptr}};
    for (ControlDef& s : d.controls) {
        for (const auto& c : changes)
            if (s.name == u(c.name)) {
                s.left = c.left;
                s.top = c.top;
                s.width = c.width;
                if (c.height > 0)
                    s.height = c.height;
                if (c.caption)
                    s.caption = u(c.caption);
            }
        // The headings stand out over the form; the dates are centred in their boxes.
        if (s.name == u("Lbl_bank") || s.name == u("CmbType")) {
            s.fontSize = 13.5;
            s.bold = true;
            s.centred = s.name == u("Lbl_bank");
        } else if (s.name == u("Lbl_Counterfoil")) {
            s.fontSize = 24;
            s.bold = true;
            s.width = 2955; // 2895 on the form: "X 不打印存根" whole in its size
        } else if (QStringList{u("Txt_Year"), u("Txt_Month"), u("Txt_Day"), u("Lbl_Year"), u("Lbl_Month"),
                               u("Lbl_Day")}
                       .contains(s.name)) {
            s.centred = true;
        }
    }
    // The transfer cheque's boxes on the picture all take typing: what the cashier types over them prints.
    d.readOnlyBoxes.clear();
    // This window's own keyboard order: the entry lists, the boxes only the cheque has, the printer list
    // and the adjuster; the cursor starts in the payee list.
    d.keyOrder = {u("Cmb_Payee"),       u("Cmb_Purpose"), u("Txt_Money"),      u("Cmb_BankName"),
                  u("Cmb_Remitter"),    u("Txt_Psd"),     u("Txt_AppendInfo"), u("Txt_AppendInfo1"),
                  u("Txt_AppendInfo2"), u("Com_Printer"), u("Frame_loc")};
    for (FormCaption& c : d.form.captions)
        if (c.text == u("现金支票存根"))
            c.text = u("转账支票存根");
    return d;
}

} // namespace

const VoucherDesign& FrmCheck_zhuanzhang::transferDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

FrmCheck_zhuanzhang::FrmCheck_zhuanzhang(QWidget* parent)
    : FrmCheck(transferDesign(),
               {2, u("checkformat"),
                u("是否将%1“%2”的位置数据导出至现金支票？现金支票原有的位置数据将被覆盖。"), true,
                u("FrmCheckBook_zhuanzhang")},
               parent) {
    styleBankCaption();
    // "X 不打印存根" covers the stub on a light red ground.
    auto* notPrinted = ctl<QLabel>(u("Lbl_Counterfoil"));
    notPrinted->setAutoFillBackground(true);
    QPalette p = notPrinted->palette();
    p.setColor(QPalette::Window, QColor(255, 192, 192));
    notPrinted->setPalette(p);
}
