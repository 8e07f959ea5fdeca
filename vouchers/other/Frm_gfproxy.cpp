#include "vouchers/other/Frm_gfproxy.h"

#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/DecimalSum.h"
#include "platform/ui/boxes/BoxKind.h"
#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/NumberBox.h"
#include "platform/ui/boxes/Refusals.h"
#include "vouchers/other/PayingUnitParts.h"

#include <utility>

using namespace engine;

namespace {

const WindowRegistration registration("Frm_gfproxy", [](QWidget* parent) { return new Frm_gfproxy(parent); });

// The four fee rows: their tops on the form, and the column prefixes and list texts of their boxes.
constexpr int kRowTops[4] = {2280, 2720, 3120, 3560};
constexpr const char* kRowBoxes[][2] = {{"Txt_type", "凭证种类"}, {"Txt_price", "单价"}, {"Txt_num", "笔数"}};

QString rowBox(int column, int row) {
    return u(kRowBoxes[column][0]) + QString::number(row + 1);
}
// The refusals of a total that the amount box would empty, which a price or count is blamed for: a total
// below nothing, or too large. (One of three decimals the amount box itself keeps and tells.)
bool blamesARow(AmountRefusal r) {
    return r == AmountRefusal::Negative || r == AmountRefusal::TooManyDigits;
}
// Whether the amount `a` lies further than `b` the way the refusal `r` goes (below nothing: lower; too
// large: higher), in decimal, as the figures say.
bool beyond(const QString& a, const QString& b, AmountRefusal r) {
    DecimalSum d;
    d.add(a);
    d.addProduct(b, u"-1");
    return !d.isZero() && d.exactText().startsWith(u'-') == (r == AmountRefusal::Negative);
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

KESTROVA_BUILT_ONCE VoucherDesign makeDesign() {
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
    const QString caption = design().amount.messageTitle;
    for (int column = 1; column < 3; ++column)
        for (int row = 0; row < 4; ++row) {
            const QString box = rowBox(column, row);
            auto* n = ui::NumberBox::of(control(box));
            if (!n)
                continue;
            // A digit past what the form's total can hold is refused at its key, as the amount's cells
            // refuse one, and leaves no trace: one past the places of the largest total, or one that makes
            // the total too large. A total already too large (a count rubbed out) refuses only a key that
            // makes it larger still: the others may be her way to mend it (a fee taken off in another row).
            n->judgeAlso(
                m_handlers.whileHere([this, box, caption](const QString& after) -> std::function<void()> {
                    QString why = pastThePlaces(box, after);
                    const QString total = feeTotal(box, after), before = feeTotal();
                    if (why.isEmpty() && totalRefusal(total) == AmountRefusal::TooManyDigits &&
                        (totalRefusal(before) != AmountRefusal::TooManyDigits ||
                         beyond(total, before, AmountRefusal::TooManyDigits)))
                        why = totalMessage(total, box);
                    if (why.isEmpty())
                        return {};
                    return [w = control(box), why, caption] {
                        ui::sayWhy(w, why, caption);
                        ui::holdTyping(w); // nor does what she types on before she is told
                    };
                }));
            // A total the amount box would refuse and empty (below nothing, or too large after a rubbing
            // out) refuses the price or count it is blamed on, with words naming the total and the row: what
            // she typed stays as she typed it, and the total and its capitals show nothing until the rows
            // make a total the form takes.
            n->judgeHeld(m_handlers.whileHere([this, box](const QString& text) {
                if (const QString why = pastThePlaces(box, text); !why.isEmpty())
                    return why;
                // What the box holds is judged by the blame the rows' last change left; what a paste or a
                // drop would make it, by the blame it would move.
                const bool blamedHere =
                    text == textOf(box) ? m_refusedBy == box && blamesARow(totalRefusal(feeTotal(box, text)))
                                        : blamed(box, text) == box;
                return blamedHere ? totalMessage(feeTotal(box, text), box) : QString();
            }),
                         caption);
            // After the box's own judge, so a refused text is reported before the total moves.
            onTextChanged(box, [this, box](const QString&) { computeFeeTotal(box); });
        }
    load();
}

QString Frm_gfproxy::feeTotal(const QString& changed, const QString& text) const {
    // In decimal, as the figures say: 1.2 × 3 and −2.7 × 1 make 0.9, never its binary neighbour.
    DecimalSum total;
    for (int row = 0; row < 4; ++row)
        total.addProduct(factor(1, row, changed, text), factor(2, row, changed, text));
    return total.exactText();
}

QString Frm_gfproxy::factor(int column, int row, const QString& changed, const QString& text) const {
    // A box that is empty or holds no number in figures (a lone sign) counts 0.
    const QString box = rowBox(column, row);
    const QString t = box == changed ? text : textOf(box);
    // One refused for its own digits counts 0 too, as a refused text does.
    return ui::isFigures(t, false, true) && pastThePlaces(box, t).isEmpty() ? t : QString();
}

AmountRefusal Frm_gfproxy::totalRefusal(const QString& total) const {
    return checkTypedAmount(total, nullptr, design().amount.integerDigits);
}

QString Frm_gfproxy::blamed(const QString& changed, const QString& text) const {
    const AmountRefusal r = totalRefusal(feeTotal(changed, text));
    if (!blamesARow(r))
        return {};
    // Her change made the total one the form does not take: the box she changed.
    if (m_refusedBy.isEmpty())
        return changed;
    QStringList changes = m_changes;
    changes.removeAll(changed);
    changes << changed;
    // How much a row takes off a total below nothing, or adds to one too large: in decimal, as the
    // figures say.
    const auto product = [&](int row) {
        DecimalSum p;
        p.addProduct(factor(1, row, changed, text), factor(2, row, changed, text));
        return p.exactText();
    };
    const auto lastOf = [&](int row) {
        return qMax(changes.lastIndexOf(rowBox(1, row)), changes.lastIndexOf(rowBox(2, row)));
    };
    const auto lastChangedIn = [&](int row) {
        const QString price = rowBox(1, row), count = rowBox(2, row);
        return changes.lastIndexOf(count) > changes.lastIndexOf(price) ? count : price;
    };
    const auto rowOf = [](const QString& box) {
        for (int row = 0; row < 4; ++row)
            if (box == rowBox(1, row) || box == rowBox(2, row))
                return row;
        return -1;
    };
    const int blamedRow = rowOf(m_refusedBy);
    const bool mending = rowOf(changed) == blamedRow;
    // The rows that make it so, the one that does most first (of rows alike the one she changed last);
    // the row she mends last of all, for what she mends is hers to judge again.
    int row = -1;
    QString most;
    for (int k = 0; k < 4; ++k) {
        const QString p = product(k);
        if (!beyond(p, QStringLiteral("0"), r) || (mending && k == blamedRow))
            continue;
        if (!mending && k == blamedRow)
            return lastChangedIn(k); // the row blamed keeps it while it still makes the total so
        if (row < 0 || beyond(p, most, r) || (!beyond(most, p, r) && lastOf(k) > lastOf(row))) {
            row = k;
            most = p;
        }
    }
    return row < 0 ? (mending ? changed : m_refusedBy) : lastChangedIn(row);
}

QString Frm_gfproxy::totalMessage(const QString& total, const QString& box) const {
    const QString where = rowWords(box);
    if (totalRefusal(total) == AmountRefusal::Negative)
        return u("合计金额 %1 不能是负数，请重输%2！").arg(total, where);
    return u("合计金额 %1 超出本凭证可填写的位数，最大为 %2，请重输%3！")
        .arg(total, largestAmount(design().amount.integerDigits), where);
}

QString Frm_gfproxy::pastThePlaces(const QString& box, const QString& text) const {
    // No price or count of more whole digits than the form's largest total can make one it takes with a
    // count or a price of one; the box's length keeps its decimals within reach too.
    const qsizetype point = text.indexOf(u'.');
    const QString whole = withoutLeadingZeros(point < 0 ? text : text.left(point));
    qsizetype digits = 0;
    for (const QChar c : whole)
        digits += ui::isAsciiDigit(c);
    if (digits <= design().amount.integerDigits)
        return {};
    return u("%1超出本凭证可填写的位数，请重输！").arg(rowWords(box));
}

QString Frm_gfproxy::rowWords(const QString& box) const {
    for (int column = 1; column < 3; ++column)
        for (int row = 0; row < 4; ++row)
            if (rowBox(column, row) == box)
                return u("第%1行%2").arg(row + 1).arg(u(kRowBoxes[column][1]));
    return box;
}

void Frm_gfproxy::computeFeeTotal(const QString& changed) {
    m_changes.removeAll(changed);
    m_changes << changed;
    const QString total = feeTotal();
    // The blame follows what the rows make now: a box newly blamed (the one she changed, or another row
    // that still makes the total one the form does not take once she mended the one blamed) is told, for
    // her to mend; one no longer blamed is told nothing.
    const QString before = std::exchange(m_refusedBy, blamed(changed, textOf(changed)));
    if (!m_refusedBy.isEmpty() && m_refusedBy != before)
        if (auto* n = ui::NumberBox::of(control(m_refusedBy)))
            n->judgeHeldAgain();
    if (!amountRefusal(total).isEmpty()) {
        setTextOf(u("Txt_Money"), QString()); // no figure she never typed
        return;
    }
    setTextOf(u("Txt_Money"), total);
}
