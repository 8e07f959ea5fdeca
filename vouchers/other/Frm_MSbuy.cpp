#include "vouchers/other/Frm_MSbuy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "vouchers/other/PayingUnitParts.h"

using namespace engine;

namespace {

const WindowRegistration registration("Frm_MSbuy", [](QWidget* parent) { return new Frm_MSbuy(parent); });

// The four columns of the voucher rows: box name, column prefix and list text, left and width on the
// form. The fourth row's voucher kind stands 20 twips higher than the rest of its row.
struct RowColumn {
    const char* box;
    const char* prefix;
    int left, width;
};
constexpr RowColumn kColumns[] = {
    {"Txt_type", "凭证种类", 720, 3015},
    {"Txt_num", "数量(份)", 3840, 1935},
    {"Txt_begin", "起始号码", 5880, 2655},
    {"Txt_end", "终止号码", 8760, 2655},
};
constexpr int kRowTops[4] = {2080, 2400, 2760, 3120};

QString rowBox(const RowColumn& c, int row) {
    return u(c.box) + QString::number(row + 1);
}
QString rowPrefix(const RowColumn& c, int row) {
    return u(c.prefix) + QString::number(row + 1);
}

// The purchase form: title and date, the customer's name and account, the table of voucher kind,
// copies and serial numbers, and the remarks beside the signatures.
FormPicture purchasePicture() {
    FormPicture f;
    const int L = 600, R = 11520, T = 780, B = 4440;
    f.lines = {
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 1150, R, 1150}, // name | account
        {L, 1500, R, 1500},
        {1920, T, 1920, 1500},
        {L, 2040, R, 2040}, // the table's head
        {L, 2385, R, 2385},
        {L, 2725, R, 2725},
        {L, 3075, R, 3075},
        {L, 3430, R, 3430}, // remarks and signatures below
        {3780, 1500, 3780, 3430},
        {5820, 1500, 5820, B},
        {8650, 1500, 8650, B},
    };
    f.captions = formCaptions({
        {5000, 200, "空白凭证购买单", 16},
        {9660, 480, "年", 9},
        {10500, 480, "月", 9},
        {11220, 480, "日", 9},
        {840, 870, "客户全称", 9},
        {1020, 1230, "帐号", 9},
        {1860, 1680, "凭证种类", 9},
        {4440, 1680, "数量(份)", 9},
        {6840, 1680, "起始号码", 9},
        {9720, 1680, "终止号码", 9},
        {720, 3560, "备注", 9},
        {6000, 3560, "客户签章", 9},
        {8820, 3560, "银行盖章", 9},
    });
    return f;
}

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frm_MSbuy");
    d.caption = u("空白凭证购买单");
    d.clientWidth = 12360;
    d.clientHeight = 9060;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12015;
    d.previewHeight = 5775;
    d.form = purchasePicture();
    payingunit::describe(d, {8880, 9960, 10680, 480, 2040, 840, 2040, 1200, 9375, 255, 5880}, u("ms_buy"),
                         "客户全称", "帐号", "保存客户全称");
    for (const RowColumn& c : kColumns)
        for (int row = 0; row < 4; ++row) {
            const int top = row == 3 && c.left == 720 ? 3100 : kRowTops[row];
            d.controls << controlDef(ControlKind::TextArea, rowBox(c, row), u("Pic_Check"), c.left, top,
                                     c.width, 285);
        }
    d.controls << controlDef(ControlKind::TextArea, "Txt_backup", "Pic_Check", 840, 3960, 3495, 285);

    d.adjuster.items = payingunit::leadingAdjusterItems();
    for (const RowColumn& c : kColumns)
        for (int row = 0; row < 4; ++row)
            d.adjuster.items << plainItem(rowPrefix(c, row), rowBox(c, row));
    d.adjuster.items << plainItem(u("备注"), u("Txt_backup"));

    // Print order: the date while ticked, the customer, the rows column by column, the remarks; one
    // 10-point font for all.
    d.print.items = payingunit::leadingPrintItems();
    for (const RowColumn& c : kColumns)
        for (int row = 0; row < 4; ++row)
            d.print.items << printAt(rowBox(c, row), rowPrefix(c, row));
    d.print.items << printAt(u("Txt_backup"), u("备注"));
    return d;
}

} // namespace

const VoucherDesign& Frm_MSbuy::purchaseDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_MSbuy::Frm_MSbuy(QWidget* parent) : VoucherForm(purchaseDesign(), parent) {
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount")});
    styleBankCaption();
    load();
}
