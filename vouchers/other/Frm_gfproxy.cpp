#include "vouchers/other/Frm_gfproxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/DecimalSum.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "vouchers/other/PayingUnitParts.h"

using namespace engine;

namespace {

const WindowRegistration registration("Frm_gfproxy", [](QWidget* parent) { return new Frm_gfproxy(parent); });

// The four fee rows: their tops on the form, and the column prefixes and list texts of their boxes.
constexpr int kRowTops[4] = {2280, 2720, 3120, 3560};
constexpr const char* kRowBoxes[][2] = {{"Txt_type", "凭证种类"}, {"Txt_price", "单价"}, {"Txt_num", "笔数"}};

QString rowBox(int column, int row) {
    return u(kRowBoxes[column][0]) + QString::number(row + 1);
}
QString rowPrefix(int column, int row) {
    return u(kRowBoxes[column][1]) + QString::number(row + 1);
}

// The voucher as the bank prints it: title and date, the paying unit's name and account, the fee table
// of voucher kind, unit price and count with its total, then the remarks and the fee in capitals.
FormPicture feePicture() {
    FormPicture f;
    const int L = 480, R = 11880, T = 1560, B = 4860;
    f.lines = {
        {2640, 1470, 6840, 1470},  // under the name
        {7560, 1470, 11880, 1470}, // under the account
        {L, T, R, T},
        {L, B, R, B},
        {L, T, L, B},
        {R, T, R, B},
        {L, 2220, 6780, 2220}, // the table's head
        {L, 2660, 6780, 2660},
        {L, 3080, 6780, 3080},
        {L, 3500, 6780, 3500},
        {L, 3920, 6780, 3920}, // the total
        {L, 4380, R, 4380},
        {5100, T, 5100, 3920}, // kind | price | count | the bank's part
        {5940, T, 5940, 3920},
        {6780, T, 6780, 4380},
        {4800, 4380, 4800, B}, // remarks | capitals
    };
    f.captions = formCaptions({
        {5200, 300, "结算业务收费凭证", 16},
        {5220, 840, "年", 9},
        {6060, 840, "月", 9},
        {6900, 840, "日", 9},
        {1320, 1140, "客户全称", 9},
        {6960, 1140, "帐号", 9},
        {2340, 1800, "凭证种类", 9},
        {5340, 1800, "单价", 9},
        {6180, 1800, "笔数", 9},
        {8700, 1800, "收费说明", 9},
        {2340, 4020, "合计金额", 9},
        {8700, 3960, "银行盖章", 9},
        {600, 4500, "备注", 9},
        {4860, 4500, "人民币（大写）", 9},
    });
    return f;
}

VoucherDesign makeDesign() {
    VoucherDesign d;
    d.name = u("Frm_gfproxy");
    d.caption = u("结算业务收费凭证");
    d.clientWidth = 12360;
    d.clientHeight = 8490;
    d.previewLeft = 120;
    d.previewTop = 120;
    d.previewWidth = 12015;
    d.previewHeight = 5055;
    d.form = feePicture();
    payingunit::describe(d, {4440, 5520, 6360, 840, 2760, 1080, 7680, 1080, 4095, 375, 5280}, u("gf_proxy"),
                         "缴款单位全称", "缴款单位帐号", "保存收款人");

    using K = ControlKind;
    for (int row = 0; row < 4; ++row) {
        d.controls << controlDef(K::TextArea, rowBox(0, row), u("Pic_Check"), 720, kRowTops[row], 4335, 285);
        d.controls << controlDef(K::TextArea, rowBox(1, row), u("Pic_Check"), 5160, kRowTops[row], 735, 285);
        d.controls << controlDef(K::TextArea, rowBox(2, row), u("Pic_Check"), 6000, kRowTops[row], 735, 285);
    }
    d.controls << controlDef(K::TextBox, "Txt_Money", "Pic_Check", 5520, 3960, 1215, 315);
    d.controls << controlDef(K::TextArea, "Lbl_Money", "Pic_Check", 6000, 4440, 5535, 375);
    d.controls.last().fontFace = u("宋体");
    d.controls.last().fontSize = 12;
    d.controls.last().bold = true;
    d.controls << controlDef(K::TextArea, "Txt_backup", "Pic_Check", 1200, 4440, 3495, 285);
    // The preview shows the capitals in the size they print.
    d.layout.previewFonts = {{u("Lbl_Money"), u("人民币大写字体大小")}};

    AdjusterDesign& a = d.adjuster;
    a.items = payingunit::leadingAdjusterItems();
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 4; ++row)
            a.items << plainItem(rowPrefix(column, row), rowBox(column, row));
    a.items << textItem(u("人民币大写"), u("Lbl_Money"), u("字体大小"))
            << plainItem(u("备注"), u("Txt_backup"));
    // A refused characters-per-line text stays in the box for correcting.
    a.zsResetNotNumber = QString();
    a.zsResetNegative = QString();
    // Every box is widened by what the narrowest needs to show "-399.9" whole at the window's font, and
    // the spinners keep their column, moved right by as much.
    a.listPlace = TwipsPlace{240, 360, 2175, 315};
    a.panelPlace = TwipsPlace{240, 840, 2175, 2055};
    a.rowPlaces = AdjusterRows{{
        {{120, 120, 615, 255}, {960, 90, 690, 405}, {1651, 90, 255, 405}},
        {{120, 600, 615, 255}, {960, 600, 690, 375}, {1651, 600, 255, 375}},
        {{120, 1080, 1110, 255}, {960, 1080, 690, 405}, {1651, 1080, 255, 405}},
        {{120, 1680, 855, 255}, {960, 1560, 705, 360}, {1666, 1560, 255, 360}},
    }};

    // The fee total in figures: written by the fee rows or typed, checked as an amount, never printed.
    AmountDesign& m = d.amount;
    setTypedAmount(m);
    m.control.clear(); // no amount control on this form
    m.shortestBeforePrint = false;
    d.filledBoxes = {u("Txt_Money")}; // the fee rows write it (computeFeeTotal)
    // A price or a count is any number, a sign and decimals included (a fee taken off: -4 × 1); the total
    // they make is judged as the amount it is.
    for (int column = 1; column < 3; ++column)
        for (int row = 0; row < 4; ++row)
            d.numberBoxes << NumberBox{rowBox(column, row), u("应是数据，请重输!"), true};

    // Print order: the date while ticked, the paying unit, the fee table column by column (kinds,
    // counts, prices), the bold capitals split in two lines, the remarks; all else in 10 points.
    d.print.items = payingunit::leadingPrintItems();
    for (const int column : {0, 2, 1})
        for (int row = 0; row < 4; ++row)
            d.print.items << printAt(rowBox(column, row), rowPrefix(column, row));
    PrintItem capitals = wrappedItem(u("Lbl_Money"), u("人民币大写"));
    capitals.weight = 700;
    d.print.items << capitals << printAt(u("Txt_backup"), u("备注"));
    return d;
}

} // namespace

const VoucherDesign& Frm_gfproxy::feeDesign() {
    static const VoucherDesign d = makeDesign();
    return d;
}

Frm_gfproxy::Frm_gfproxy(QWidget* parent) : VoucherForm(feeDesign(), parent) {
    styleFormBoxes({u("Txt_RemitterFullName"), u("Lbl_RemitterAccount"), u("Lbl_Money")}, {u("Txt_Money")});
    styleBankCaption();
    for (int column = 1; column < 3; ++column)
        for (int row = 0; row < 4; ++row) {
            const QString box = rowBox(column, row);
            // A price or count that makes a total the amount box would refuse and empty is refused itself,
            // with the amount's message: it stays as she typed it, and the total and its capitals show
            // nothing until the rows make a total the form takes. The box whose change made the total one
            // the form does not take stands refused while the total stays so; the other rows she types
            // meanwhile are not blamed for it.
            const auto totalRefusal = m_handlers.whileHere([this, box](const QString& text) {
                if (!m_refusedBy.isEmpty() && m_refusedBy != box)
                    return QString();
                return amountRefusal(feeTotal(box, text));
            });
            if (auto* n = ui::NumberBox::of(control(box)))
                n->judgeHeld(totalRefusal, design().amount.messageTitle);
            // After the box's own judge, so a refused text is reported before the total moves.
            onTextChanged(box, [this, box](const QString&) { computeFeeTotal(box); });
        }
    load();
}

QString Frm_gfproxy::feeTotal(const QString& changed, const QString& text) const {
    const auto figuresOf = [&](int column, int row) {
        const QString box = rowBox(column, row);
        const QString t = box == changed ? text : textOf(box);
        return ui::isFigures(t, false, true) ? t : QString();
    };
    // In decimal, as the figures say: 1.2 × 3 and −2.7 × 1 make 0.9, never its binary neighbour.
    DecimalSum total;
    for (int row = 0; row < 4; ++row)
        total.addProduct(figuresOf(1, row), figuresOf(2, row));
    return total.exactText();
}

void Frm_gfproxy::computeFeeTotal(const QString& changed) {
    const QString total = feeTotal(changed, textOf(changed));
    if (!amountRefusal(total).isEmpty()) {
        if (m_refusedBy.isEmpty())
            m_refusedBy = changed;
        setTextOf(u("Txt_Money"), QString()); // no figure she never typed
        return;
    }
    m_refusedBy.clear();
    setTextOf(u("Txt_Money"), total);
}
