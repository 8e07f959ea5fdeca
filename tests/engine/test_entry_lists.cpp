// The entry lists of stored entries in every voucher window (payees' names, banks and identity numbers,
// purposes, bill classes, a party's accounts): an arrow after typing picks the first stored entry that
// begins with the typed text, with what picking it fills in (the party's account and bank), a further
// arrow moves on from there, a text no entry begins with stays as typed and fills nothing, and in an
// empty box either arrow picks the first entry. Typing picks nothing.
#include "app/ModulePubvar.h"
#include "engine/VoucherForm.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The texts stored in every table a list shows, some beginning with others, and the parties' accounts
// and banks (a bank is its party's text with 开户行 after it, so the bank list begins as the others do).
const QStringList storedTexts{u"甲方公司"_s, u"甲方公司二部"_s, u"Acme"_s, u"Acme Trading Co"_s,
                              u"乙方贸易有限公司"_s};
const QStringList storedAccounts{u"6222001"_s, u"6222002"_s, u"6222003"_s, u"6222004"_s, u"6222005"_s};
QString storedBank(const QString& text) {
    return text + u"开户行"_s;
}

// The first `n` of the texts stored as payees (name, account, bank, identity number), purposes and bill
// classes.
void storeTexts(TempProgram& prog, qsizetype n, const QStringList& texts = storedTexts) {
    for (const QString& table : {u"payee"_s, u"purpose"_s, u"BillClass"_s})
        prog.exec(u"DELETE FROM "_s + table);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& t = texts[i];
        prog.exec(u"INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行, 身份证) VALUES (?, ?, ?, ?)"_s,
                  {t, storedAccounts[i], storedBank(t), t});
        prog.exec(u"INSERT INTO purpose (用途) VALUES (?)"_s, {t});
        prog.exec(u"INSERT INTO BillClass (票据种类) VALUES (?)"_s, {t});
    }
}

// The lists of the window a cashier can reach, each with the entries it holds when they are `texts` (or
// their banks).
QList<std::pair<ui::ComboBox*, QStringList>> listsOf(engine::VoucherForm& w, const QStringList& texts) {
    QStringList banks;
    for (const QString& t : texts)
        banks << storedBank(t);
    QList<std::pair<ui::ComboBox*, QStringList>> lists;
    for (ui::ComboBox* c : w.findChildren<ui::ComboBox*>())
        if (c->isEditable() && c->isVisibleTo(&w) && c->isEnabled())
            for (const QStringList& stored : {texts, banks})
                if (entries(c) == stored)
                    lists.append({c, stored});
    return lists;
}

// The party side whose name or account list the list is.
const engine::PartySide* sideOf(const engine::VoucherForm& w, const ui::ComboBox* list, bool account) {
    for (const engine::PartySide& p : w.design().parties)
        if ((account ? p.accountList : p.nameList) == list->objectName())
            return &p;
    return nullptr;
}

// The boxes a pick from the list fills hold what the picked entry brings: its text where the list is
// copied, a party's name, account and bank where it is a party's name list, the account and its bank
// where it is an account list.
void expectFedWith(const engine::VoucherForm& w, const ui::ComboBox* list, const QString& name,
                   const QString& account, const QString& bank) {
    for (const engine::ListCopy& copy : w.design().listCopies)
        if (copy.list == list->objectName()) {
            for (const QString& target : copy.targets) {
                EXPECT_EQ(w.textOf(target), list->text()) << target.toStdString();
            }
        }
    for (const bool isAccount : {false, true})
        if (const engine::PartySide* p = sideOf(w, list, isAccount)) {
            const auto expect = [&](const QString& box, const QString& text) {
                if (!box.isEmpty() && w.control(box)) {
                    EXPECT_EQ(w.textOf(box), text) << box.toStdString();
                }
            };
            expect(p->nameBox, name);
            if (!p->accountList.isEmpty())
                expect(p->accountBox, account);
            expect(p->bankBox, bank);
        }
}

// Types `typed` over the list's text (an empty text empties the box).
void typeOver(ui::ComboBox* list, const QString& typed) {
    list->lineEdit()->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    else
        typeKeys(list->lineEdit(), typed);
}

// An arrow pressed, and the entry it picks; -1: it picks nothing, and the window's boxes and the list's
// current entry stay as they were.
struct Press {
    Qt::Key key;
    int picked;
};

struct ArrowCase {
    const char* typed;
    QList<Press> presses;
};

// Presses each case's keys in the list after typing its text over the entry `pickedFirst` picked before,
// and checks what each key picks and fills in: `fed(entry)` is the name, account and bank a pick of that
// entry brings.
template <class Fed>
void pressAfterTyping(engine::VoucherForm& w, ui::ComboBox* list, const QStringList& stored, int pickedFirst,
                      const QList<ArrowCase>& cases, Fed fed) {
    QSignalSpy chosen(list, &ui::ComboBox::chosen);
    for (const ArrowCase& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        list->pick(pickedFirst);
        typeOver(list, typed);
        for (const Press& p : c.presses) {
            SCOPED_TRACE(QKeySequence(p.key).toString().toStdString());
            chosen.clear();
            const QMap<QString, QString> before = textsOf(&w);
            const int current = list->currentIndex();
            QTest::keyClick(list, p.key);
            if (p.picked < 0) {
                EXPECT_EQ(chosen.count(), 0);
                EXPECT_EQ(list->currentIndex(), current);
                EXPECT_EQ(textsOf(&w), before) << "nothing is filled in";
                continue;
            }
            ASSERT_EQ(chosen.count(), 1) << "the key picks once";
            EXPECT_EQ(list->text(), stored[p.picked]);
            const auto [name, account, bank] = fed(p.picked);
            expectFedWith(w, list, name, account, bank);
        }
    }
}

class EntryLists : public ::testing::Test {
  protected:
    EntryLists() { fillUnitWords(); }
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
};

} // namespace

// "acme t" and Down picks Acme Trading Co with its account and bank, not the party saved after it; a
// name typed over the one picked before picks that one again; "丙", which no stored entry begins with,
// picks nothing and fills nothing.
TEST_F(EntryLists, AnArrowAfterTypingPicksTheFirstStoredEntryThatBeginsWithIt) {
    storeTexts(prog, storedTexts.size());
    const Press down{Qt::Key_Down, -1}, up{Qt::Key_Up, -1};
    const auto at = [](Press p, int picked) { return Press{p.key, picked}; };
    const QList<ArrowCase> cases{
        {"acme t", {at(down, 3), at(down, 4)}}, {"Acme", {at(down, 2)}}, // over the entry picked before
        {"ACME", {at(up, 2), at(up, 1)}},       {"甲方公司", {at(down, 0)}}, {"乙", {{Qt::Key_PageDown, 4}}},
        {"丙", {at(down, -1), at(up, -1)}},     {"", {at(down, 0)}},         {"", {at(up, 0)}},
    };
    int lists = 0, partyLists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (const auto& [list, stored] : listsOf(w, storedTexts)) {
            ++lists;
            partyLists += sideOf(w, list, false) != nullptr;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.clear();
            pressAfterTyping(w, list, stored, 2, cases, [](int i) {
                return std::tuple(storedTexts[i], storedAccounts[i], storedBank(storedTexts[i]));
            });
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    // Every window lists its parties, payees, purposes, banks or bill classes.
    EXPECT_GT(lists, 90);
    EXPECT_GT(partyLists, 60);
}

// 甲方公司分部 saved before 甲方公司: typing 甲方公司 and Down picked 甲方公司分部 with its account and bank,
// also after picking 甲方公司 and typing it again. An entry that is the typed text whole (letters without
// case) wins over a longer one that begins with it; a start still picks the first entry beginning so.
TEST_F(EntryLists, AnArrowAfterAWholeStoredNamePicksThatName) {
    const QStringList texts{u"甲方公司分部"_s, u"甲方公司"_s, u"Acme Trading Co"_s, u"acme"_s,
                            u"乙方贸易有限公司"_s};
    storeTexts(prog, texts.size(), texts);
    const QList<ArrowCase> cases{{"甲方公司", {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}}},
                                 {"ACME", {{Qt::Key_Down, 3}}},
                                 {"甲方", {{Qt::Key_Down, 0}}},
                                 {"acme t", {{Qt::Key_Up, 2}}}};
    int lists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (const auto& [list, stored] : listsOf(w, texts)) {
            if (stored != texts)
                continue; // a bank list: its entries are no names typed whole
            ++lists;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.clear();
            // Typed over 甲方公司 picked before.
            pressAfterTyping(w, list, stored, 1, cases, [&](int i) {
                return std::tuple(texts[i], storedAccounts[i], storedBank(texts[i]));
            });
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    EXPECT_GT(lists, 90);
}

// With a single stored entry, the start of it and Down picks it, as does either arrow in the empty box;
// a text it does not begin with picks nothing.
TEST_F(EntryLists, ASingleStoredEntryIsPickedByTheStartOfIt) {
    storeTexts(prog, 1);
    const QList<ArrowCase> cases{{"甲", {{Qt::Key_Down, 0}, {Qt::Key_Down, -1}}},
                                 {"", {{Qt::Key_Down, 0}}},
                                 {"", {{Qt::Key_Up, 0}}},
                                 {"乙", {{Qt::Key_Down, -1}}}};
    int lists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (const auto& [list, stored] : listsOf(w, storedTexts.mid(0, 1))) {
            ++lists;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.clear();
            pressAfterTyping(w, list, stored, 0, cases, [](int) {
                return std::tuple(storedTexts[0], storedAccounts[0], storedBank(storedTexts[0]));
            });
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    EXPECT_GT(lists, 90);
}

// A party with several accounts: once its name is picked, the start of an account and Down picks that
// account with its own bank.
TEST_F(EntryLists, AnAccountTypedPicksItsOwnBank) {
    const QString name = u"Acme Trading Co"_s;
    const QStringList accounts{u"6222100"_s, u"6222101"_s, u"6222200"_s};
    const QStringList banks{u"工行一支行"_s, u"工行二支行"_s, u"工行三支行"_s};
    prog.exec(u"DELETE FROM payee"_s);
    for (qsizetype i = 0; i < accounts.size(); ++i)
        prog.exec(u"INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)"_s,
                  {name, accounts[i], banks[i]});
    const QList<ArrowCase> cases{{"622210", {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}}},
                                 {"62222", {{Qt::Key_Up, 2}}},
                                 {"6222101", {{Qt::Key_Down, 1}}},
                                 {"9", {{Qt::Key_Down, -1}}}};
    int lists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (const engine::PartySide& p : w.design().parties) {
            auto* names = w.ctl<ui::ComboBox>(p.nameList);
            auto* list = w.ctl<ui::ComboBox>(p.accountList);
            if (!names || !list || !list->isVisibleTo(&w) || !list->isEnabled())
                continue;
            ++lists;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.clear();
            typeOver(names, QString());
            QTest::keyClick(names, Qt::Key_Down);
            ASSERT_EQ(entries(list), accounts);
            pressAfterTyping(w, list, accounts, 2, cases,
                             [&](int i) { return std::tuple(name, accounts[i], banks[i]); });
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    EXPECT_GT(lists, 50);
}

// 托收凭证 opened with its account lists holding the account of a payee kept without a name: the lists were
// filled at the load with the accounts of the empty name. In every window a party's account list stays
// empty until a name is chosen, and then holds that name's accounts.
TEST_F(EntryLists, AnAccountListStaysEmptyUntilANameIsChosen) {
    storeTexts(prog, 2);
    prog.exec(u"INSERT INTO payee (收款人全称, 收款人帐号) VALUES ('', '6229999')"_s);
    QStringList windows;
    for (const QString& name : registeredWindows()) {
        const std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, everywindow::bankOf(name));
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        for (const engine::PartySide& p : w->design().parties) {
            auto* names = w->ctl<ui::ComboBox>(p.nameList);
            auto* accounts = w->ctl<ui::ComboBox>(p.accountList);
            if (!names || !accounts)
                continue;
            windows << name;
            SCOPED_TRACE(p.accountList.toStdString());
            EXPECT_EQ(entries(accounts), QStringList());
            EXPECT_EQ(accounts->text(), QString());
            names->pick(storedTexts[1]);
            EXPECT_EQ(entries(accounts), QStringList{storedAccounts[1]});
        }
    }
    EXPECT_TRUE(windows.contains(u"FrmConsign"_s) && windows.contains(u"FrmConsign1"_s))
        << windows.join(u' ').toStdString();
}
