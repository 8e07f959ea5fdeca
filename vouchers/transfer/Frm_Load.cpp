#include "vouchers/transfer/Frm_Load.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"

using namespace engine;

namespace {

// The wire-transfer voucher's 普通/加急 ticks: this form has no choice of speed.
const QStringList kSpeedTicks{u("Chk_General"), u("Chk_Urgency")};

// The wire-transfer voucher's controls less the speed ticks, with this form's entry captions and places.
QList<ControlDef> controls(const QList<ControlDef>& tele) {
    QList<ControlDef> c = tele;
    c.removeIf([](const ControlDef& d) { return kSpeedTicks.contains(d.name); });
    FrmTeleCredence::renameEntryLabels(c);
    for (ControlDef& d : c) {
        if (d.name == u("Frame_Operateion"))
            d.left = 120;
        else if (d.name == u("PostInput_Money"))
            d.left = 7980;
    }
    // A caption-less label over the picture that nothing writes.
    c << controlDef(ControlKind::Label, "Lbl_PayeeFullName", "Pic_Check", 6120, 120, 3495, 375);
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d = FrmTeleCredence::teleDesign();
    d.name = u("Frm_Load");
    d.caption = u("信汇凭证");
    d.clientWidth = 12120;
    d.clientHeight = 8880;
    for (FormCaption& c : d.form.captions)
        if (c.text == u("电 汇 凭 证"))
            c.text = u("信 汇 凭 证");
    d.controls = controls(d.controls);
    d.printerListPlace = TwipsPlace{360, 240, 2655, 315};
    d.printerPicturePlace = TwipsPlace{240, 1080, 2820, 2040};

    LayoutDesign& l = d.layout;
    l.table = u("LoadCredence_gd");
    l.defaultsResource.clear();

    AdjusterDesign& a = d.adjuster;
    // The adjuster stands and reads as the wire-transfer voucher's, without the speed ticks.
    a.items.removeIf([](const AdjusterItem& i) { return kSpeedTicks.contains(i.preview); });

    d.print.items.removeIf([](const PrintItem& i) { return kSpeedTicks.contains(i.source); });

    // No kind of transfer is kept.
    d.history.columns.removeIf([](const RecordColumn& c) { return c.column == u("类型"); });
    return d;
}

} // namespace

const VoucherDesign& Frm_Load::loadDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_Load::Frm_Load(QWidget* parent)
    : FrmTeleCredence(loadDesign(),
                      {u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), u("Txt_RemitterFullName"),
                       u("Lbl_RemitterAccount"), u("Txt_PayeeFullName"), u("Lbl_PayeeAccount"),
                       u("Lbl_Money")},
                      parent) {}

namespace {
WindowRegistration registration("Frm_Load", [](QWidget* parent) -> QDialog* { return new Frm_Load(parent); });
}
