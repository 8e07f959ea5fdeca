#include "vouchers/cheque/FrmCheck_zhuanzhang.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

const WindowRegistration registration("FrmCheck_zhuanzhang",
                                      [](QWidget* parent) { return new FrmCheck_zhuanzhang(parent); });

VoucherDesign makeDesign() {
    VoucherDesign d = FrmCheck::checkDesign();
    d.name = u("FrmCheck_zhuanzhang");
    d.clientHeight = 8475;
    d.layout.table = u("checkformat_zhuanzhang");
    // The places and captions in which the transfer cheque's window differs.
    const struct {
        const char* name;
        int left, top, width;
        const char* caption;
    } changes[] = {{"PostInput_Money", 9600, 1785, 2685, nullptr},
                   {"Cmd_Hui", 120, 2520, 1335, nullptr},
                   {"Cmd_Payee", 1440, 2520, 1335, nullptr},
                   {"Cmd_Purpose", 2760, 2520, 1335, nullptr},
                   {"Cmd_Backbook", 120, 2880, 1095, nullptr},
                   {"Cmd_Reckoning", 1200, 2880, 975, nullptr},
                   {"Cmd_Reckon", 2160, 2880, 975, nullptr},
                   {"Cmd_Quit", 3120, 2880, 975, nullptr},
                   {"Cmd_zhuanzhang", 120, 3240, 2295, "导出位置数据至现金支票"}};
    for (ControlDef& s : d.controls)
        for (const auto& c : changes)
            if (s.name == u(c.name)) {
                s.left = c.left;
                s.top = c.top;
                s.width = c.width;
                if (c.caption)
                    s.caption = u(c.caption);
            }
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
               parent) {}
