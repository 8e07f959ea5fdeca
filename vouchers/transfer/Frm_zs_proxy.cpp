#include "vouchers/transfer/Frm_zs_proxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/transfer/FrmJSTele.h"

using namespace engine;

namespace {

// The five kinds of remittance, in print order: tick box and column prefix (its caption).
const char* const kKinds[][2] = {
    {"Check1", "电汇"},       {"Check2", "信汇"}, {"Check3", "汇票申请书"},
    {"Check4", "本票申请书"}, {"Check5", "其他"},
};

// The five items printed in their own size, in one or two lines; their preview takes the size.
const char* const kTextItems[][2] = {
    {"委托人全称", "Txt_RemitterFullName"},
    {"委托人开户银行", "Txt_RemitterBank"},
    {"收款人全称", "Txt_PayeeFullName"},
    {"收款人开户银行", "Txt_CheckTakerBank"},
    {"人民币大写", "Lbl_Money"},
};

FormPicture formPicture() {
    const int L = 240, R = 11655, T = 1290, B = 4920, mid = 5880;
    FormPicture f;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1680, R, 1680},
        {L, 2100, R, 2100},
        {L, 2460, R, 2460},
        {L, 3285, R, 3285},
        {L, 3600, R, 3600},
        {L, 3960, mid, 3960},
        {mid, T, mid, 2460},
        {mid, 3600, mid, B},
        {600, T, 600, 2460},
        {2040, T, 2040, 2460},
        {6240, T, 6240, 2460},
        {7260, T, 7260, 2460},
        {1860, 2460, 1860, 3285},
        {8175, 2460, 8175, 3285},
    };
    f.captions = {
        {300, 150, u("电 汇 凭 证"), 12},
        {2160, 600, u("委托日期"), 9},
        {4140, 600, u("年"), 9},
        {5100, 600, u("月"), 9},
        {6060, 600, u("日"), 9},
        {8640, 500, u("No."), 9},
        {330, 1450, u("委"), 10},
        {330, 1800, u("托"), 10},
        {330, 2150, u("人"), 10},
        {700, 1380, u("全  称"), 9},
        {700, 1760, u("帐  号"), 9},
        {700, 2180, u("开户银行"), 9},
        {5970, 1450, u("收"), 10},
        {5970, 1800, u("款"), 10},
        {5970, 2150, u("人"), 10},
        {6320, 1380, u("全  称"), 9},
        {6320, 1760, u("帐  号"), 9},
        {6320, 2180, u("开户银行"), 9},
        {360, 2580, u("金 额"), 9},
        {360, 2880, u("人民币(大写)"), 9},
        {8235, 2520, u("千 百 十 万 千 百 十 元 角 分"), 8},
        {360, 3330, u("用途"), 9},
        {360, 3720, u("备注"), 9},
        {360, 4080, u("支付密码"), 9},
        {6000, 4500, u("汇出行签章"), 9},
    };
    return f;
}

// The construction bank's wire voucher's controls with this form's principal, kinds, purpose and remark.
QList<ControlDef> controls(const QList<ControlDef>& js) {
    using K = ControlKind;
    const QStringList speedTicks{u("Chk_General"), u("Chk_Urgency")};
    QList<ControlDef> c = js;
    c.removeIf([&](const ControlDef& d) { return speedTicks.contains(d.name); });
    // Each entry's label stands on the line of its entry, at the entry's top.
    const QList<QPair<QString, QString>> labelled{{u("Label2"), u("Cmb_RemitterFullName")},
                                                  {u("Lal_Purpose"), u("Cmb_RemitterAccount")},
                                                  {u("Label1"), u("Cmb_CheckTakerFullName")},
                                                  {u("Label3"), u("Cmb_CheckTakerAccount")},
                                                  {u("Label9"), u("Txt_Money")},
                                                  {u("Label8"), u("Cmb_Purpose")},
                                                  {u("Label4"), u("DTPicker1")}};
    for (const auto& [label, entry] : labelled)
        controlNamed(c, label)->top = controlNamed(c, entry)->top;
    for (ControlDef& d : c) {
        if (d.name == u("Label2"))
            d.caption = u("委托人全称");
        else if (d.name == u("Lal_Purpose"))
            d.caption = u("委托人帐号");
        else if (d.name == u("Label8")) {
            d.caption = u("用途");
            d.width = 945;
        } else if (d.name == u("Cmb_Purpose")) {
            d.left = 1080;
            d.width = 2655;
        } else if (d.name == u("Cmd_Payee"))
            d.caption = u("保存委托人");
        else if (d.name == u("Lbl_Purpose")) {
            d.left = 1320;
            d.top = 3240;
            d.width = 4335;
        } else if (d.name == u("Txt_Psd")) {
            d.left = 1800;
            d.top = 4080;
            d.width = 3855;
        }
    }
    const int kindLeft[] = {2160, 3120, 4080, 5520, 6960}, kindWidth[] = {795, 795, 1275, 1275, 735};
    for (int i = 0; i < 5; ++i)
        c << controlDef(K::CheckBox, kKinds[i][0], "Pic_Check", kindLeft[i], 1080, kindWidth[i], 195,
                        kKinds[i][1]);
    c << controlDef(K::TextBox, "Txt_backup", "Pic_Check", 1800, 3720, 3855, 255);
    return c;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    // The construction bank's wire voucher (no places, the code whole, the amount as typed) on this
    // form's controls and its own layout table.
    VoucherDesign d = FrmJSTele::jsDesign();
    d.name = u("Frm_zs_proxy");
    d.caption = u("电汇凭证");
    d.clientWidth = 12090;
    d.clientHeight = 8760;
    d.form = formPicture();
    d.controls = controls(d.controls);
    d.printerFrameTop = 5280;
    d.printerFrameHeight = 3375;

    LayoutDesign& l = d.layout;
    l.table = u("zs_proxy");
    l.defaultsResource.clear();
    l.previewFonts.clear();
    for (const auto& t : kTextItems)
        l.previewFonts.append({u(t[1]), u(t[0]) + u("字体大小")});

    AdjusterDesign& a = d.adjuster;
    const auto text = [](int i) {
        return textItem(u(kTextItems[i][0]), u(kTextItems[i][1]), u("字体大小:"));
    };
    // "普通" and "加急" stay in the list, as on the bank's other wire vouchers, but this form has
    // neither mark: choosing one changes nothing.
    a.items = {lockItem(),
               overallItem(u("Pic_Check")),
               inertItem(u("普通")),
               inertItem(u("加急")),
               datePartItem(u("年"), u("Lbl_Year"), u("日期与上")),
               datePartItem(u("月"), u("Lbl_Month"), u("日期与上")),
               datePartItem(u("日"), u("Lbl_Day"), u("日期与上"))};
    for (const auto& k : kKinds)
        a.items << tickItem(u(k[1]), u(k[0]));
    a.items << text(0) << plainItem(u("委托人帐号"), u("Lbl_RemitterAccount")) << text(1) << text(2)
            << plainItem(u("收款人帐号"), u("Lbl_PayeeAccount")) << text(3) << text(4)
            << digitsItem(u("人民币小写"), u("PostInput_Money"), u("人民币小写间距"))
            << plainItem(u("用途"), u("Lbl_Purpose")) << plainItem(u("备注"), u("Txt_backup"))
            << plainItem(u("支付密码"), u("Txt_Psd"));

    // The date always shows in digits; "日期小写" switches nothing.
    d.date.lowerTick.clear();

    // Print order; the items without a size column print in 10 points.
    const auto at = [](PrintKind kind, const char* source, const QString& prefix,
                       const QStringList& gates = {}) {
        return FrmTeleCredence::printedAt(kind, source, prefix, gates);
    };
    const auto twoLines = [](int k, int weight = 0) {
        return FrmTeleCredence::printedTwoLines(kTextItems[k][1], kTextItems[k][0], weight);
    };
    PrintItem amount = at(PrintKind::Amount, "Txt_Money", u("人民币小写"));
    amount.spacingColumn = u("人民币小写间距");
    QList<PrintItem>& p = d.print.items;
    p.clear();
    for (const auto& k : kKinds)
        p << at(PrintKind::Tick, k[0], u(k[1]));
    p << datePrintItems(u("Lbl_Year"), u("Lbl_Month"), u("Lbl_Day"), {u("Chk_Date")});
    p << twoLines(0) << at(PrintKind::Text, "Lbl_RemitterAccount", u("委托人帐号")) << twoLines(1)
      << twoLines(2) << at(PrintKind::Text, "Lbl_PayeeAccount", u("收款人帐号")) << twoLines(3)
      << twoLines(4, 700) << amount << at(PrintKind::Text, "Lbl_Purpose", u("用途"))
      << at(PrintKind::Text, "Txt_backup", u("备注")) << at(PrintKind::Text, "Txt_Psd", u("支付密码"));

    d.saves = {partySave(u("Cmd_Payee"), u("委托人全称"), d.parties[0]),
               partySave(u("Cmd_Taker"), u("收款人全称"), d.parties[1]),
               purposeSave(u("Cmd_Purpose"), u("Cmb_Purpose"))};
    return d;
}

} // namespace

const VoucherDesign& Frm_zs_proxy::zsDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_zs_proxy::Frm_zs_proxy(QWidget* parent) : Frm_zs_proxy(zsDesign(), parent) {}

Frm_zs_proxy::Frm_zs_proxy(const VoucherDesign& design, QWidget* parent)
    : FrmTeleCredence(design,
                      {u("Check1"), u("Check2"), u("Check3"), u("Check4"), u("Check5"), u("Lbl_Year"),
                       u("Lbl_Month"), u("Lbl_Day"), u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"),
                       u("Txt_PayeeFullName"), u("Lbl_PayeeAccount"), u("Lbl_Money"), u("Lbl_Purpose")},
                      parent) {}

QString Frm_zs_proxy::recordValue(const RecordColumn& column) const {
    // The kind is the caption of the last ticked box; none ticked: empty.
    if (column.column == u("类型")) {
        QString kind;
        for (const auto& k : kKinds)
            if (isTicked(u(k[0])))
                kind = u(k[1]);
        return kind;
    }
    return FrmTeleCredence::recordValue(column);
}

namespace {
WindowRegistration registration("Frm_zs_proxy",
                                [](QWidget* parent) -> QDialog* { return new Frm_zs_proxy(parent); });
}
