// The entry lists of stored names (payees, payers, receivers) in every voucher window follow the typed
// name: the list's current entry is the first stored name that begins with the typed text, so Down and
// Up move on from it, and in an empty box Down (or Up) picks the first stored name. Typing picks nothing.
#include "engine/VoucherForm.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/EveryWindowFills.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct StoredParty {
    QString name, account;
};

const QList<StoredParty> storedParties{{u"甲方公司"_s, u"6222001"_s},
                                       {u"甲方公司二部"_s, u"6222002"_s},
                                       {u"Acme"_s, u"6222003"_s},
                                       {u"Acme Trading Co"_s, u"6222004"_s},
                                       {u"乙方贸易有限公司"_s, u"6222005"_s}};

void storeParties(TempProgram& prog, const QList<StoredParty>& parties) {
    prog.exec(u"DELETE FROM payee"_s);
    for (const StoredParty& p : parties)
        prog.exec(
            u"INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, '工行北京分行')"_s,
            {p.name, p.account});
}

// The lists of the window a cashier can reach that list exactly the stored names.
QList<ui::ComboBox*> listsOfNames(engine::VoucherForm& w, const QStringList& names) {
    QList<ui::ComboBox*> lists;
    for (ui::ComboBox* c : w.findChildren<ui::ComboBox*>())
        if (c->isEditable() && c->isVisibleTo(&w) && c->isEnabled() && entries(c) == names)
            lists << c;
    return lists;
}

// The boxes a pick from the list fills with the party's name and account, where the list is the name list
// of a party side (either may be empty).
std::pair<QString, QString> boxesFedBy(const engine::VoucherForm& w, const ui::ComboBox* list) {
    for (const engine::PartySide& p : w.design().parties)
        if (p.nameList == list->objectName())
            return {p.nameBox, p.accountList.isEmpty() ? QString() : p.accountBox};
    return {};
}

// The boxes the list feeds hold the party picked.
void expectFedWith(const engine::VoucherForm& w, const ui::ComboBox* list, const StoredParty& party) {
    const auto [nameBox, accountBox] = boxesFedBy(w, list);
    if (!nameBox.isEmpty()) {
        EXPECT_EQ(w.textOf(nameBox), party.name);
    }
    if (!accountBox.isEmpty()) {
        EXPECT_EQ(w.textOf(accountBox), party.account);
    }
}

// Types `typed` over the list's text (an empty text empties the box), then presses `key`.
void typeThenPress(ui::ComboBox* list, const QString& typed, Qt::Key key) {
    list->lineEdit()->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    else
        typeKeys(list->lineEdit(), typed);
    QTest::keyClick(list, key);
}

} // namespace

TEST(EntryLists, EveryListOfStoredNamesMovesOnFromTheTypedName) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    fillUnitWords();
    storeParties(prog, storedParties);
    QStringList names;
    for (const StoredParty& p : storedParties)
        names << p.name;
    const struct {
        const char* typed;
        Qt::Key key;
        int picked;
    } cases[] = {{"", Qt::Key_Down, 0},   {"Acme", Qt::Key_Down, 3}, {"acme", Qt::Key_Up, 1},
                 {"乙方", Qt::Key_Up, 3}, {"丙", Qt::Key_Down, 0},   {"甲方公司", Qt::Key_Down, 1}};
    int lists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (ui::ComboBox* list : listsOfNames(w, names)) {
            ++lists;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.shown.clear();
            QSignalSpy chosen(list, &ui::ComboBox::chosen);
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.typed) + (c.key == Qt::Key_Up ? " Up" : " Down"));
                list->pick(4); // the last name picked stands elsewhere
                chosen.clear();
                typeThenPress(list, QString::fromUtf8(c.typed), c.key);
                ASSERT_EQ(chosen.count(), 1) << "typing picks nothing, the key picks once";
                EXPECT_EQ(list->text(), storedParties[c.picked].name);
                expectFedWith(w, list, storedParties[c.picked]);
            }
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    // Every window with parties or payees lists them (the party sides, the cheques' payees, ...).
    EXPECT_GT(lists, 60);
}

// With a single stored name, Down and Up in the empty box both pick it.
TEST(EntryLists, ASingleStoredNameIsPickedByEitherArrow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    fillUnitWords();
    storeParties(prog, {storedParties[0]});
    int lists = 0;
    forEveryVoucherWindow(everywindow::bankOf, [&](const QString&, engine::VoucherForm& w) {
        w.show();
        for (ui::ComboBox* list : listsOfNames(w, {storedParties[0].name})) {
            ++lists;
            SCOPED_TRACE(list->objectName().toStdString());
            msgs.shown.clear();
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                typeThenPress(list, QString(), key);
                EXPECT_EQ(list->text(), storedParties[0].name);
                expectFedWith(w, list, storedParties[0]);
            }
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(u'|').toStdString();
        }
    });
    EXPECT_GT(lists, 60);
}
