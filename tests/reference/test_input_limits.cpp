// What the reference editors' boxes take: the hostile texts typed and pasted into the user editor's
// name and password come out as they can be shown and are stored so, a paste only as one item; every payee
// box takes what its column holds, only as one item; a name of 32,767 characters is refused.
#include "ReferenceTestUtil.h"

#include "app/Passwords.h"
#include "platform/ui/boxes/InputFilter.h"
#include "reference/FrmAccount.h"
#include "reference/FrmAddUser.h"
#include "tests/support/HostileText.h"
#include "tests/support/InputMethod.h"

namespace {

TEST(ReferenceInput, TheUserEditorKeepsOnlyWhatCanBeShownAndStoresIt) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    FrmAddUser w;
    w.show();
    auto* name = child<QLineEdit>(&w, "username");
    auto* psw = child<QLineEdit>(&w, "psw");
    for (const HostileText& h : hostileTexts())
        for (QLineEdit* box : {name, psw}) {
            SCOPED_TRACE(std::string(h.what) + " in " + box->objectName().toStdString());
            bool several = false;
            ui::pastedItem(h.text, &several);
            emptyByKeys(box);
            msgs.clear();
            pasteOver(box, h.text);
            EXPECT_EQ(box->text(), several ? QString() : h.oneLine) << "pasted";
            EXPECT_EQ(msgs.texts(),
                      several ? QStringList{S("粘贴的内容不止一行或一格，没有粘贴。")} : QStringList{});
            emptyByKeys(box);
            typeKeys(box, h.text);
            EXPECT_EQ(box->text(), h.oneLine) << "typed";
        }
    msgs.clear();
    pasteOver(name, S("出纳") + QChar(7) + S("王") + QChar(0x1B) + S("\r\n"));
    pasteOver(psw, S("pass") + QChar(7) + S("word\r\n"));
    press(&w, "Command1");
    EXPECT_EQ(msgs.texts(), (QStringList{S("是否增加出纳王记录？"), S("数据保存成功！")}));
    EXPECT_TRUE(verifyPassword(S("password"),
                               prog.scalar(S("select 密码 from userMin where 用户名 = ?"), {S("出纳王")})));
}

TEST(ReferenceInput, ANameOrPasswordIsRefusedPastTheColumnsFiftyCharacters) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    FrmAddUser w;
    w.show();
    for (const char* box : {"username", "psw"}) {
        SCOPED_TRACE(box);
        auto* b = child<QLineEdit>(&w, box);
        EXPECT_EQ(ui::inputLimit(b), 50);
        pasteOver(b, S("出纳"));
        pasteOver(b, QString(32767, u'名'));
        EXPECT_EQ(b->text(), S("出纳"));
        pasteOver(b, QString(51, u'a'));
        EXPECT_EQ(b->text(), S("出纳"));
        pasteOver(b, QString(50, u'a'));
        typeKeys(b, S("b"));
        EXPECT_EQ(b->text(), QString(50, u'a'));
    }
}

TEST(ReferenceInput, EveryPayeeBoxTakesWhatItsColumnHoldsAndAPickShowsItClean) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    prog.exec(S("delete from payee"));
    // A row kept before boxes were guarded, with a bell and a break in its name.
    prog.exec(S("insert into payee (收款人全称, 收款人帐号, 备注) values (?, ?, ?)"),
              {S("甲") + QChar(7) + S("公司\r\n"), S("6222 0000 1111"), S("第一行\n第二行")});
    FrmAccount w;
    w.show();
    const struct {
        const char* box;
        int most;
    } limits[] = {
        {"Txt_PayeeAccount", 32}, {"Txt_PayeeBank", 50}, {"Txt_PayeeFullName", 50}, {"Txt_SimpleName", 50},
        {"Txt_ID", 50},           {"Txt_Province", 20},  {"Txt_City", 20},          {"Txt_PayeeAddress", 100},
        {"Txt_backup", 255}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.box);
        auto* b = child<QLineEdit>(&w, l.box);
        EXPECT_EQ(ui::inputLimit(b), l.most);
        pasteOver(b, QString(l.most + 1, u'8'));
        EXPECT_EQ(b->text(), QString());
        pasteOver(b, QString(l.most, u'8'));
        EXPECT_EQ(b->text(), QString(l.most, u'8'));
    }
    clickRow(child<QTableView>(&w, "MSFlexGrid_Account"), 1);
    EXPECT_EQ(child<QLineEdit>(&w, "Txt_PayeeFullName")->text(), S("甲公司"));
    EXPECT_EQ(child<QLineEdit>(&w, "Txt_backup")->text(), S("第一行第二行"));
}

// Every box of the editors (payees, purposes, bill classes, users, passwords, the bank order) takes a paste
// only as one item, as a voucher's box of its kind does, whatever separator parts the two: a spreadsheet
// row pasted in, or given by an input method, is refused with a word (the order in its own words, a
// number's), the box keeping what it held; one cell copied with its line end is taken.
TEST(ReferenceInput, EveryEditorsBoxTakesAPasteAsOneItem) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    const QString notOne = S("粘贴的内容不止一行或一格，没有粘贴。");
    FrmAddUser users;
    std::vector<std::unique_ptr<QDialog>> editors;
    for (const char* name : {"FrmAccount", "FrmPurpose", "FrmBillClass", "FrmUser", "FrmCheckManage"})
        editors.push_back(openWindow(name));
    QList<QPair<QLineEdit*, QString>> boxes; // each box, and what it says of a row pasted in
    for (QDialog* w : {static_cast<QDialog*>(&users), editors[0].get(), editors[1].get(), editors[2].get(),
                       editors[3].get(), editors[4].get()}) {
        w->show();
        for (QLineEdit* b : w->findChildren<QLineEdit*>())
            if (b->isEnabled() && !b->objectName().startsWith(u"qt_"))
                boxes.append({b, b->objectName() == u"Txt_Order" ? S("顺序应是数据型数据且不能为空，请重输!")
                                                                 : notOne});
    }
    EXPECT_GT(boxes.size(), 15);
    const QStringList rows{S("6222\t甲方公司"), S("6222\r\n乙方公司\r\n"), S("6222\v8"),
                           S("6222") + QChar(0x1e) + S("8")};
    FakeInputMethod ime;
    for (const auto& [box, said] : boxes) {
        SCOPED_TRACE(box->window()->objectName().toStdString() + " " + box->objectName().toStdString());
        QApplication::setActiveWindow(box->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus();
        pasteOver(box, S("7"));
        msgs.clear();
        for (const QString& row : rows) {
            pasteOver(box, row);
            EXPECT_EQ(box->text(), S("7"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            ime.choose(row);
            afterEvents();
            EXPECT_EQ(box->text(), S("7")) << "committed";
        }
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList(rows.size() * 2, said));
        pasteOver(box, S("6222\r\n"));
        EXPECT_EQ(box->text(), S("6222"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        ime.choose(S("8024\r\n"));
        EXPECT_EQ(box->text(), S("8024"));
    }
}

// "gong si" composed after 丁方 and left open as 保存记录 is clicked: the click drops it before it moves the
// focus (where the input method would give the box its letters), and the payee is stored as the box shows
// it.
TEST(ReferenceInput, APayeeIsStoredWithoutACompositionLeftOpen) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    FakeInputMethod ime;
    FrmAccount w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* name = child<QLineEdit>(&w, "Txt_PayeeFullName");
    pasteOver(child<QLineEdit>(&w, "Txt_PayeeAccount"), S("6222"));
    name->setFocus();
    typeKeys(name, S("丁方"));
    ime.compose(S("gong si"));
    // The press reaches the window first, as the desktop delivers it.
    auto* save = child<QPushButton>(&w, "Command1");
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, save->mapTo(&w, save->rect().center()));
    EXPECT_EQ(name->text(), S("丁方"));
    EXPECT_EQ(prog.scalar(S("select count(*) from payee where 收款人全称 = ?"), {S("丁方")}), S("1"));
    EXPECT_EQ(prog.scalar(S("select count(*) from payee where 收款人全称 like '%gong%'")), S("0"));
}

} // namespace
