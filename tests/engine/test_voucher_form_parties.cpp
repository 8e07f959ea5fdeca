// Options of the engine for the windows whose date is picked and whose parties come from payee: the
// date picker with its digits/capitals tick, the two party sides with their lookups, entry lists
// copied into the voucher, and the history date taken from the picker.
#include "engine/VoucherForm.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/dates/DatePicker.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::StringLiterals;

namespace {

// The using declaration makes recordValue callable from the tests, so a stored value can be
// checked without printing or saving a record.
class PartyForm : public VoucherForm {
  public:
    explicit PartyForm(const VoucherDesign& d) : VoucherForm(d) { load(); }
    using VoucherForm::recordValue;
};

// The party form whose purpose list lists the payees' banks, each once, grouped by the database.
class BankListForm : public VoucherForm {
  public:
    // load() has to be called from this constructor: during the constructor of the base class a
    // virtual call would not reach the loadEntries below.
    explicit BankListForm(const VoucherDesign& d) : VoucherForm(d) { load(); }

  protected:
    // Replaces the base version without calling it. The name lists are still filled, as the test
    // that uses this form finds them complete.
    void loadEntries() override {
        fillListOnce(u"Cmb_Purpose"_s, u"payee"_s, u"收款人开户银行"_s, Repeats::Often);
    }
};

// Two party sides with their own lists and boxes, and one picked date. Tests that need an address
// box, a save button or repeated names change their copy before making the form.
VoucherDesign partyDesign() {
    VoucherDesign d;
    d.name = QStringLiteral("FrmParties");
    d.previewWidth = 6000;
    d.previewHeight = 3000;
    // Position and parent stay at their defaults, since these tests look at texts and lists and
    // not at the layout.
    const auto add = [&](ControlKind kind, const char* name, bool checked = false) {
        ControlDef c;
        c.kind = kind;
        c.name = QString::fromUtf8(name);
        c.checked = checked;
        d.controls << c;
    };
    add(ControlKind::DatePicker, "DTPicker1");
    // The tick starts set, so the date boxes open with digits.
    add(ControlKind::CheckBox, "ChK_Lower", true);
    for (const char* list : {"Cmb_Name", "Cmb_Account", "Cmb_Name2", "Cmb_Account2", "Cmb_Purpose"})
        add(ControlKind::ComboBox, list);
    for (const char* box :
         {"Lbl_Year", "Lbl_Month", "Lbl_Day", "Txt_Name", "Txt_Account", "Txt_Bank", "Txt_Province",
          "Txt_City", "Txt_Name2", "Txt_Account2", "Txt_Bank2", "Txt_Province2", "Txt_City2", "Lbl_Purpose"})
        add(ControlKind::TextBox, box);
    d.date.picker = QStringLiteral("DTPicker1");
    d.date.lowerTick = QStringLiteral("ChK_Lower");
    d.date.yearBox = QStringLiteral("Lbl_Year");
    d.date.monthBox = QStringLiteral("Lbl_Month");
    d.date.dayBox = QStringLiteral("Lbl_Day");
    d.parties = {{QStringLiteral("Cmb_Name"),
                  QStringLiteral("Cmb_Account"),
                  QStringLiteral("Txt_Name"),
                  QStringLiteral("Txt_Account"),
                  QStringLiteral("Txt_Bank"),
                  QStringLiteral("Txt_Province"),
                  QStringLiteral("Txt_City"),
                  {}},
                 {QStringLiteral("Cmb_Name2"),
                  QStringLiteral("Cmb_Account2"),
                  QStringLiteral("Txt_Name2"),
                  QStringLiteral("Txt_Account2"),
                  QStringLiteral("Txt_Bank2"),
                  QStringLiteral("Txt_Province2"),
                  QStringLiteral("Txt_City2"),
                  {}}};
    // The text of the purpose list is copied to this box, typed text included.
    d.listCopies = {{QStringLiteral("Cmb_Purpose"), {QStringLiteral("Lbl_Purpose")}}};
    return d;
}

} // namespace

TEST(VoucherFormPicker, DigitsAfterEveryDateChangeCapitalsAfterClearingTheTick) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    PartyForm f(partyDesign());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Year")), QString::number(today.year()));
    auto* picker = f.ctl<ui::DatePicker>(QStringLiteral("DTPicker1"));
    // The day and month boxes get two digits, so February gives 02.
    picker->setDate(QDate(2012, 2, 5));
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Month")), QStringLiteral("02"));
    auto* lower = f.ctl<ui::CheckBox>(QStringLiteral("ChK_Lower"));
    // Clearing the tick rewrites the present date in capitals, and the leading zero is kept: day
    // 05 becomes 零伍.
    lower->setSet(false);
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Year")), QStringLiteral("贰零壹贰"));
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Day")), QStringLiteral("零伍"));
    // A new date brings digits back, although nothing in this test has set the tick again.
    picker->setDate(QDate(2012, 10, 20));
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Day")), QStringLiteral("20"));
    RecordColumn date;
    date.source = ValueSource::Date8;
    // With the picker as its one control, Date8 takes the date from there and not from the three
    // boxes: 20 October 2012 gives 20121020.
    date.controls = {QStringLiteral("DTPicker1")};
    EXPECT_EQ(f.recordValue(date), QStringLiteral("20121020"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(VoucherFormParties, BothSidesListTheNamesAndLookUpTheirOwnBoxes) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    // 甲 has two accounts, the second with null places; 乙 has no account; and the last two rows
    // have no usable name.
    prog.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号, 收款人开户银行, 省, 市) values "
        "('甲', '1', 'X', '广东', '深圳'), ('甲', '2', 'Y', NULL, NULL), ('乙', NULL, 'Z', '', ''), "
        "(NULL, '3', 'W', '', ''), ('', '4', 'V', '', '')"));
    PartyForm f(partyDesign());
    auto* names = f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name"));
    // 甲 is listed once in spite of its two rows, and the null and empty names are left out.
    EXPECT_EQ(entries(names), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
    EXPECT_EQ(entries(f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name2"))), entries(names));
    // No name chosen, no accounts: not those of the row kept without a name.
    EXPECT_EQ(entries(f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Account"))), QStringList());

    // A pick looks the name up: the first account of 甲 is chosen and the boxes of this side are
    // filled from that row.
    names->pick(QStringLiteral("甲"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Name")), QStringLiteral("甲"));
    EXPECT_EQ(f.textOf(QStringLiteral("Cmb_Account")), QStringLiteral("1"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Account")), QStringLiteral("1"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Bank")) + f.textOf(QStringLiteral("Txt_Province")) +
                  f.textOf(QStringLiteral("Txt_City")),
              QStringLiteral("X广东深圳"));
    // The row of account 2 has null for the city, which empties the box, so 深圳 from the row before
    // does not linger. The second side stays untouched.
    f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Account"))->pick(QStringLiteral("2"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Bank")), QStringLiteral("Y"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_City")), QString());
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Bank2")), QString());

    // Typing copies, and looks nothing up.
    f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name2"))->setText(QStringLiteral("乙"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Name2")), QStringLiteral("乙"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Bank2")), QString());
    f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Purpose"))->setText(QStringLiteral("货款"));
    EXPECT_EQ(f.textOf(QStringLiteral("Lbl_Purpose")), QStringLiteral("货款"));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// The name lists hold each name once as the database compares names (ASCII letter case aside; blanks
// and other letters count), as its first row has it, in the order first saved; with partyNamesPerRow
// every row's name in row order.
TEST(VoucherFormParties, NamesOnceAsTheDatabaseComparesThemInTheOrderFirstSaved) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    prog.exec(QStringLiteral("insert into payee (收款人全称) values ('abc'), ('乙'), ('ABC'), (NULL), (''), "
                             "(' abc'), ('abc '), ('Abc'), ('ÄBC'), ('äbc'), ('乙'), ('甲')"));
    PartyForm once(partyDesign());
    // Of twelve rows the null and the empty name drop out, ABC and Abc fall together with abc, and
    // the second 乙 with the first, which leaves seven. ÄBC and äbc both stay, as they differ in a
    // letter outside ASCII.
    EXPECT_EQ(entries(once.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name"))),
              (QStringList{u"abc"_s, u"乙"_s, u" abc"_s, u"abc "_s, u"ÄBC"_s, u"äbc"_s, u"甲"_s}));
    VoucherDesign perRow = partyDesign();
    // Repeats are kept now, which gives ten names; the null and the empty one are still left out.
    // The second side's list is read here, so the option is seen to cover it as well.
    perRow.partyNamesPerRow = true;
    PartyForm everyRow(perRow);
    EXPECT_EQ(entries(everyRow.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name2"))),
              (QStringList{u"abc"_s, u"乙"_s, u"ABC"_s, u" abc"_s, u"abc "_s, u"Abc"_s, u"ÄBC"_s, u"äbc"_s,
                           u"乙"_s, u"甲"_s}));
    EXPECT_TRUE(msgs.shown.isEmpty());
}

// A list kept from an earlier open is shown again only while its payees stand as they were: whatever
// another copy of the program, or this one (its payee editor, a save), adds, changes or removes, and a
// delete of every payee, the next open lists; a write undone leaves no name behind.
TEST(VoucherFormParties, EveryOpenListsThePayeesAsTheyStand) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    prog.exec(
        u"insert into payee (收款人全称, 收款人开户银行) values ('甲', 'X'), ('乙', 'y'), ('甲', 'Y')"_s);
    // A second connection to the same database file, standing in for another running copy of the
    // program.
    OtherProgram other(prog.dbPath());
    // Makes a new form on every call, so each call counts as one more open. The banks come from
    // the override in BankListForm.
    const auto expectLists = [](const QStringList& names, const QStringList& banks) {
        BankListForm f(partyDesign());
        EXPECT_EQ(entries(f.ctl<ui::ComboBox>(u"Cmb_Name"_s)), names);
        EXPECT_EQ(entries(f.ctl<ui::ComboBox>(u"Cmb_Name2"_s)), names);
        EXPECT_EQ(entries(f.ctl<ui::ComboBox>(u"Cmb_Purpose"_s)), banks);
    };
    // Gives back a function that writes only when its step is reached; writing while the table of
    // steps is being built would apply all changes at once.
    const auto otherWrites = [&other](const char* sql) {
        return [&other, sql] { ASSERT_EQ(other.exec(QString::fromUtf8(sql)), 0) << sql; };
    };
    const auto thisWrites = [&prog](const char* sql) {
        return [&prog, sql] { prog.exec(QString::fromUtf8(sql)); };
    };
    // The steps build on each other, so each expectation is the state after all writes so far. At
    // the start Y falls together with the earlier y and is shown as y. Removing 甲 takes away both
    // of its rows, yet y stays because it belongs to 乙, by then renamed 丁.
    const struct {
        const char* change;
        std::function<void()> write;
        QStringList names, banks;
    } steps[] = {
        {"none", [] {}, {u"甲"_s, u"乙"_s}, {u"X"_s, u"y"_s}},
        {"none again", [] {}, {u"甲"_s, u"乙"_s}, {u"X"_s, u"y"_s}},
        {"another copy adds",
         otherWrites("insert into payee (收款人全称, 收款人开户银行) values ('丙', 'Z')"),
         {u"甲"_s, u"乙"_s, u"丙"_s},
         {u"X"_s, u"y"_s, u"Z"_s}},
        {"another copy changes",
         otherWrites("update payee set 收款人全称 = '丁' where 收款人全称 = '乙'"),
         {u"甲"_s, u"丁"_s, u"丙"_s},
         {u"X"_s, u"y"_s, u"Z"_s}},
        {"another copy removes",
         otherWrites("delete from payee where 收款人全称 = '甲'"),
         {u"丁"_s, u"丙"_s},
         {u"y"_s, u"Z"_s}},
        {"this program adds",
         thisWrites("insert into payee (收款人全称, 收款人开户银行) values ('戊', 'W')"),
         {u"丁"_s, u"丙"_s, u"戊"_s},
         {u"y"_s, u"Z"_s, u"W"_s}},
        {"this program changes",
         thisWrites("update payee set 收款人开户银行 = 'V' where 收款人全称 = '戊'"),
         {u"丁"_s, u"丙"_s, u"戊"_s},
         {u"y"_s, u"Z"_s, u"V"_s}},
        {"this program removes",
         thisWrites("delete from payee where 收款人全称 = '丙'"),
         {u"丁"_s, u"戊"_s},
         {u"y"_s, u"V"_s}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        // The write comes before the open, so a list kept from the step before is already out of
        // date when the new form asks for it.
        s.write();
        expectLists(s.names, s.banks);
    }
    {
        // Opened while this program writes: the name shows, but the write is undone.
        db::Transaction writing(pub().Conn.get());
        prog.exec(u"insert into payee (收款人全称, 收款人开户银行) values ('己', 'U')"_s);
        expectLists({u"丁"_s, u"戊"_s, u"己"_s}, {u"y"_s, u"V"_s, u"U"_s});
    }
    // A list filled during the undone write must not be used again: 己 and its bank U have to be
    // gone.
    expectLists({u"丁"_s, u"戊"_s}, {u"y"_s, u"V"_s});
    // Removes all rows without a where clause, a case of its own beside the single delete in the
    // steps.
    prog.exec(u"delete from payee"_s);
    expectLists({}, {});
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
}

// A side with an address box: the name and account picks fill it from 地址 (a missing address as the
// empty text, a pick without a row leaves it), and the side's save writes it back as 地址.
TEST(VoucherFormParties, AddressBoxFollowsThePicksAndIsSaved) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    prog.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行, 地址) values "
                             "('甲', '1', 'X', '北京路1号'), ('甲', '2', 'Y', NULL)"));
    VoucherDesign d = partyDesign();
    ControlDef address;
    address.name = QStringLiteral("Txt_Address");
    ControlDef save;
    save.kind = ControlKind::Button;
    save.name = QStringLiteral("Cmd_Payee");
    d.controls << address << save;
    // Without these two boxes the side has no place to take a province or city from, which is why
    // the save at the end leaves 省 null.
    d.parties[0].provinceBox.clear();
    d.parties[0].cityBox.clear();
    d.parties[0].addressBox = QStringLiteral("Txt_Address");
    // The save is built from the side as it stands at this moment, so the boxes have to be changed
    // before this line.
    d.saves = {partySave(QStringLiteral("Cmd_Payee"), QStringLiteral("付款人全称"), d.parties[0])};
    PartyForm f(d);
    auto* names = f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Name"));
    auto* accounts = f.ctl<ui::ComboBox>(QStringLiteral("Cmb_Account"));
    names->pick(QStringLiteral("甲"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Address")), QStringLiteral("北京路1号"));
    // The row of account 2 exists but has a null address, so the box is emptied. That differs from
    // a pick that finds no row, which leaves the box alone.
    accounts->pick(QStringLiteral("2"));
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Address")), QString());
    // Typed text looks nothing up, so the 人民路 set next remains until the pick of account 1
    // replaces it.
    accounts->setText(QStringLiteral("9"));
    f.setTextOf(QStringLiteral("Txt_Address"), QStringLiteral("人民路"));
    accounts->pick(QStringLiteral("1")); // the typed name 甲 with account 1: its row
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Address")), QStringLiteral("北京路1号"));
    names->setText(QStringLiteral("乙"));
    f.setTextOf(QStringLiteral("Txt_Address"), QStringLiteral(" 人民路 "));
    accounts->pick(QStringLiteral("2")); // no row of 乙: the address stays
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Address")), QStringLiteral(" 人民路 "));

    // Saves 乙 with what the boxes hold now. The blanks around the address are trimmed on the way
    // to the table, though the box itself kept them.
    f.ctl<QAbstractButton>(QStringLiteral("Cmd_Payee"))->click();
    EXPECT_EQ(prog.scalar(QStringLiteral("select 地址 from payee where 收款人全称 = '乙'")),
              QStringLiteral("人民路"));
    // A column without a box is stored as null and not as an empty text.
    EXPECT_EQ(prog.scalar(QStringLiteral("select 省 is null from payee where 收款人全称 = '乙'")),
              QStringLiteral("1"));
}

TEST(VoucherFormDate, ATwoDigitYearIsFilledShortAndStoredWithItsCentury) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    VoucherDesign d;
    d.name = QStringLiteral("FrmShortYear");
    d.previewWidth = 6000;
    d.previewHeight = 3000;
    for (const char* box : {"Txt_Year", "Txt_Month", "Txt_day"}) {
        // The kind and the parent keep their defaults. The day box is spelled with a small d, and
        // the date settings and the lookups below have to use that same spelling.
        ControlDef c;
        c.name = QString::fromUtf8(box);
        d.controls << c;
    }
    d.date.yearBox = QStringLiteral("Txt_Year");
    d.date.monthBox = QStringLiteral("Txt_Month");
    d.date.dayBox = QStringLiteral("Txt_day");
    d.date.style = DateStyle::Free;
    // This affects both directions: the load fills the year box with two digits, and a short year
    // gets its century back when the date is recorded.
    d.date.twoDigitYear = true;
    PartyForm f(d);
    EXPECT_EQ(f.textOf(QStringLiteral("Txt_Year")), QDate::currentDate().toString(QStringLiteral("yy")));

    RecordColumn date;
    date.source = ValueSource::Date8;
    // The order of the boxes is year, month, day.
    date.controls = {QStringLiteral("Txt_Year"), QStringLiteral("Txt_Month"), QStringLiteral("Txt_day")};
    // A year of one digit is padded and completed (9 becomes 2009), a year of four digits stays as
    // typed, and month and day are padded to two digits: 09, 3, 5 gives 20090305.
    const struct {
        const char *year, *month, *day, *stored;
    } cases[] = {
        {"09", "3", "5", "20090305"}, {"9", "12", "31", "20091231"}, {"2009", "03", "05", "20090305"}};
    for (const auto& c : cases) {
        f.setTextOf(QStringLiteral("Txt_Year"), QString::fromUtf8(c.year));
        f.setTextOf(QStringLiteral("Txt_Month"), QString::fromUtf8(c.month));
        f.setTextOf(QStringLiteral("Txt_day"), QString::fromUtf8(c.day));
        // The value is computed from the boxes as they stand, so no record has to be saved between
        // the cases.
        EXPECT_EQ(f.recordValue(date), QString::fromUtf8(c.stored)) << c.year;
    }
    EXPECT_TRUE(msgs.shown.isEmpty());
}
