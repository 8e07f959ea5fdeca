// How many characters each box of a design takes, from what it holds.
#include "engine/EntryRules.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

QString S(const char* t) {
    return QString::fromUtf8(t);
}

TEST(EntryRules, EachBoxTakesWhatItHolds) {
    VoucherDesign d;
    using K = ControlKind;
    const char* const lines[] = {"Cmb_RemitterFullName",
                                 "Cmb_RemitterAccount",
                                 "Txt_RemitterFullName",
                                 "Lbl_RemitterAccount",
                                 "Txt_RemitterBank",
                                 "Txt_Province",
                                 "Txt_City",
                                 "Txt_Money",
                                 "Txt_Year",
                                 "Txt_Sheet",
                                 "Txt_Code",
                                 "Txt_Note",
                                 "Cmb_Purpose",
                                 "Lbl_Purpose",
                                 "Txt_Free",
                                 "Lbl_Copy",
                                 "Txt_Own",
                                 "Lbl_Money",
                                 "Lbl_MoneyCopy"};
    for (const char* n : lines)
        d.controls << controlDef(S(n).startsWith(S("Cmb_")) ? K::ComboBox : K::TextBox, n, "", 0, 0, 0, 0);
    d.controls << controlDef(K::TextArea, "Txt_Remark", "", 0, 0, 0, 0)
               << controlDef(K::TextArea, "Txt_Stored", "", 0, 0, 0, 0)
               << controlDef(K::Label, "Lbl_Caption", "", 0, 0, 0, 0);
    const auto def = [&d](const char* name) -> ControlDef& {
        return *std::find_if(d.controls.begin(), d.controls.end(),
                             [name](const ControlDef& c) { return c.name == S(name); });
    };
    def("Lbl_Caption").maxLength = 7; // a label takes no typing, whatever it says
    def("Txt_Own").maxLength = 6;     // the window's own limit wins over the history column
    d.parties = {remittanceParties()[0]};
    setTypedAmount(d.amount);
    d.date.yearBox = S("Txt_Year");
    d.numberBoxes = {{S("Txt_Sheet"), S("张数必须是数字")}};
    d.history.columns = {
        recordColumn(S("号码"), ValueSource::Controls, {S("Txt_Code")}),
        recordColumn(S("备注"), ValueSource::Controls, {S("Txt_Note")}),
        recordColumn(S("收款人帐号"), ValueSource::Controls, {S("Txt_Own")}),
        recordColumn(S("用途"), ValueSource::Controls, {S("Txt_Stored")}),
        // Two boxes in one column: neither is narrowed by it.
        recordColumn(S("出票人帐号"), ValueSource::Controls, {S("Txt_Free"), S("Txt_Code")})};
    d.saves = {purposeSave(S("Cmd_Purpose"), S("Cmb_Purpose"))};
    d.saves[0].source = S("Lbl_Purpose");
    // A list copied into a box of an account takes an account; a box copied from one takes its length, from
    // one of no length (judged by what it makes) the length of what it makes.
    d.listCopies = {{S("Cmb_Purpose"), {S("Lbl_RemitterAccount")}}};
    d.boxCopies = {{S("Txt_Year"), S("Lbl_Copy")}, {S("Txt_Money"), S("Lbl_MoneyCopy")}};

    const QHash<QString, int> limits = boxLimits(d);
    const struct {
        const char* box;
        int most;
    } expected[] = {
        {"Cmb_RemitterFullName", 50},
        {"Txt_RemitterFullName", 50},
        {"Cmb_RemitterAccount", 32},
        {"Lbl_RemitterAccount", 32},
        {"Txt_RemitterBank", 50},
        {"Txt_Province", 20},
        {"Txt_City", 20},
        {"Txt_Money", 0}, // no length: the amount it makes decides
        {"Lbl_Money", 50},
        {"Txt_Year", 0}, // no length: a year judged as typed is refused past four digits with its own message
        {"Txt_Sheet", 10},
        {"Txt_Code", 50},
        {"Txt_Note", 255},
        {"Txt_Own", 6},
        {"Txt_Stored", 50},
        {"Txt_Remark", 255},
        {"Txt_Free", 50},
        {"Lbl_Purpose", 50},
        {"Cmb_Purpose", 32},
        {"Lbl_Copy", 4},       // what its source takes: a year judged as typed, the year's four digits
        {"Lbl_MoneyCopy", 20}, // and the typed amount, an amount's
    };
    for (const auto& e : expected)
        EXPECT_EQ(limits.value(S(e.box), -1), e.most) << e.box;
    EXPECT_FALSE(limits.contains(S("Lbl_Caption")));

    // And each is of the kind of what it holds, with that limit: the typed amount, the count and the date
    // part (digits only) with their messages, the area of lines; every other box and list one line.
    const QHash<QString, EntryRule> rules = entryRules(d);
    EXPECT_FALSE(rules.contains(S("Lbl_Caption")));
    for (const auto& e : expected) {
        const EntryRule r = rules.value(S(e.box));
        EXPECT_EQ(r.limit, e.most) << e.box;
        const EntryKind kind = S(e.box) == S("Txt_Money")   ? EntryKind::Amount
                               : S(e.box) == S("Txt_Year")  ? EntryKind::Digits
                               : S(e.box) == S("Txt_Sheet") ? EntryKind::Number
                               : S(e.box) == S("Txt_Remark") || S(e.box) == S("Txt_Stored") ? EntryKind::Lines
                                                                                            : EntryKind::Text;
        EXPECT_EQ(int(r.kind), int(kind)) << e.box;
    }
    EXPECT_EQ(rules.value(S("Txt_Sheet")).message, S("张数必须是数字"));
    EXPECT_EQ(rules.value(S("Txt_Year")).message, d.date.yearNotNumber);
    // A date picker's boxes are shown, not typed: they are no number boxes.
    d.date.picker = S("DTPicker1");
    EXPECT_EQ(int(entryRules(d).value(S("Txt_Year")).kind), int(EntryKind::Text));
}

// The text areas a paste takes only as one item: those of a party's name or account, wherever the design
// says a box holds one, and what is copied into them or from them; never a bank, a purpose or a remark.
// (A line box or a list takes one item whatever it holds.)
TEST(EntryRules, OneItemAreasAreTheNamesAndAccountsOfTheDesign) {
    VoucherDesign d;
    d.parties = {remittanceParties()[0]};
    PartySide payee; // a cheque's payee: its name alone, in a list copied to the face and the stub
    payee.nameList = S("Cmb_Payee");
    payee.nameBox = S("Lbl_Payee");
    d.saves = {partySave(S("Cmd_Payee"), S("收款人"), payee),
               purposeSave(S("Cmd_Purpose"), S("Cmb_Purpose"))};
    d.listCopies = {{S("Cmb_Payee"), {S("Txt_Payee"), S("Lbl_Payee")}},
                    {S("Cmb_Remitter"), {S("Lbl_Remitter")}},
                    {S("Cmb_Purpose"), {S("Lbl_Purpose")}}};
    d.boxCopies = {{S("Txt_RemitterBank"), S("Txt_RemitterB")}, {S("Txt_payer"), S("Txt_payerCopy")}};
    d.history.columns = {recordColumn(S("出票人帐号"), ValueSource::Controls, {S("Lbl_Remitter")}),
                         recordColumn(S("收款人户名"), ValueSource::Controls, {S("Txt_Holder")}),
                         recordColumn(S("缴款人"), ValueSource::Controls, {S("Txt_payer")}),
                         recordColumn(S("用途"), ValueSource::Controls, {S("Lbl_Purpose")}),
                         recordColumn(S("备注"), ValueSource::Controls, {S("Txt_Note")})};
    QStringList expected{
        S("Txt_RemitterFullName"), S("Lbl_RemitterAccount"), S("Lbl_Payee"), S("Txt_Payee"),
        S("Lbl_Remitter"),         S("Txt_Holder"),          S("Txt_payer"), S("Txt_payerCopy")};
    // Each an area, as are a bank, a purpose and a remark; the lists and one party's name are lines.
    for (const QString& area :
         expected + QStringList{S("Txt_RemitterBank"), S("Txt_RemitterB"), S("Lbl_Purpose"), S("Txt_Note")})
        d.controls << controlDef(ControlKind::TextArea, area, "", 0, 0, 0, 0);
    for (const char* list : {"Cmb_RemitterFullName", "Cmb_RemitterAccount", "Cmb_Payee", "Cmb_Remitter"})
        d.controls << controlDef(ControlKind::ComboBox, list, "", 0, 0, 0, 0);
    d.controls.first().kind = ControlKind::TextBox;
    expected.removeOne(d.controls.first().name);
    QStringList boxes = oneItemAreas(d).values();
    boxes.sort();
    expected.sort();
    EXPECT_EQ(boxes, expected);
}

} // namespace
