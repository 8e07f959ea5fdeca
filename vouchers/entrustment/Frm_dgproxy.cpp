#include "vouchers/entrustment/Frm_dgproxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The merchants bank's remark: this form has none, its payment code standing in the remark's row.
const QString kRemark = u("Txt_backup");

// The merchants bank's form with this form's title and its last two rows, 用途 and 支付密码.
FormPicture formPicture(FormPicture f) {
    const int remarkLine = 3960;
    f.lines.removeIf([&](const FormLine& l) { return l.y1 == remarkLine && l.y2 == remarkLine; });
    f.captions.removeIf([](const FormCaption& c) { return c.text == u("备注"); });
    for (FormCaption& c : f.captions) {
        // Set closer than the wire voucher's title, so that it ends before the bank's name.
        if (c.text == u("电 汇 凭 证"))
            c.text = u("结算业务申请书");
        else if (c.text == u("支付密码"))
            c.top = 3720;
    }
    return f;
}

VoucherDesign makeDesign() {
    VoucherDesign d = Frm_zs_proxy::zsDesign();
    d.name = u("Frm_dgproxy");
    d.caption = u("结算业务申请书");
    d.form = formPicture(d.form);
    d.controls.removeIf([](const ControlDef& c) { return c.name == kRemark; });
    for (ControlDef& c : d.controls)
        if (c.name == u("Txt_Psd"))
            c.top = 3720;

    d.layout.table = u("dongguan_proxy");
    // No 普通 or 加急 entries and no remark: the list runs from the date to the payment code.
    d.adjuster.items.removeIf(
        [](const AdjusterItem& i) { return i.kind == ItemKind::Inert || i.preview == kRemark; });
    // The top and left spinners wait for an item, as their boxes do.
    d.adjuster.positionSpinnersEnabledAtLoad = false;
    d.print.items.removeIf([](const PrintItem& i) { return i.source == kRemark; });
    return d;
}

} // namespace

const VoucherDesign& Frm_dgproxy::dgDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_dgproxy::Frm_dgproxy(QWidget* parent) : Frm_zs_proxy(dgDesign(), parent) {}

namespace {
WindowRegistration registration("Frm_dgproxy",
                                [](QWidget* parent) -> QDialog* { return new Frm_dgproxy(parent); });
}
