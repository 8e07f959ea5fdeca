#include "vouchers/entrustment/Frm_dgproxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The merchants bank's remark: this form has none, its payment code standing in the remark's row.
const QString kRemark = u("Txt_backup");

// The merchants bank's form with this form's title, its date line (the date alone, then the serial number
// after 流水号： and the red NO.), the banks' rows named for the remitting and the receiving bank, and its
// last two rows, 用途 and 支付密码, with nothing else printed in them.
FormPicture formPicture(FormPicture f) {
    const int remarkLine = 3960, middle = 5880; // the middle line parts the two parties' blocks
    f.lines.removeIf([&](const FormLine& l) { return l.y1 == remarkLine && l.y2 == remarkLine; });
    const QStringList notOnThisForm{u("备注"), u("委托日期"), u("No."), u("汇出行签章")};
    f.captions.removeIf([&](const FormCaption& c) { return notOnThisForm.contains(c.text); });
    for (FormCaption& c : f.captions) {
        // Set closer than the wire voucher's title, so that it ends before the bank's name.
        if (c.text == u("电 汇 凭 证"))
            c.text = u("结算业务申请书");
        else if (c.text == u("支付密码"))
            c.top = 3720;
        else if (c.text == u("人民币(大写)"))
            c.text = u("人民币（大写）");
        else if (c.text == u("开户银行"))
            c.text = c.left < middle ? u("汇出行名称") : u("汇入行名称");
    }
    f.captions.append({7740, 540, u("流水号："), 9});
    f.captions.append({8580, 520, u("NO."), 10, QColor(Qt::red)});
    return f;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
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
