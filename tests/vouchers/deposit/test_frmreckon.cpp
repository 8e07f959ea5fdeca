/*
 * Checks the FrmReckon deposit slip from loading to storing: its date and lists, the data taken
 * from a cheque window, the copying from right part to left, amounts in capitals, the position
 * adjuster and the restored layout sets. The fixture creates the window for a bank; tests then
 * work its controls by object name and compare shown texts, Reckon rows and scripted messages.
 * Rows, the ReckonFromCheck flag and the offered cheque are read while the window loads, so they
 * are prepared before open(). The last test runs the same date checks over three slip windows.
 */
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Capitals.h"
#include "engine/Handover.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Row keys as well as shown texts, so they have to equal the stored printer type names exactly.
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LC = QStringLiteral("激光打印机_纵向居中进纸");
const QString LL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString IVR = QStringLiteral("喷墨打印机_纵向靠右进纸");
const QString ICBC = QStringLiteral("中国工商银行");

// The dialog is declared last and so destroyed first, before the printer, the scripted messages
// and the database it works with.
class Reckon : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    std::unique_ptr<QDialog> w;

    // These shared values survive from test to test; clearing the flag keeps an earlier test's
    // pending hand-over out of the next window.
    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        pub().ReckonFromCheck = 0;
        fillUnitWords();
    }
    // Withdraws an offered cheque while the window still exists, as w is destroyed only with the
    // fixture.
    void TearDown() override { engine::endHandover(); }

    LayoutRows rows(const QString& bank = ICBC) {
        return LayoutRows(prog, QStringLiteral("Reckon"), QStringLiteral("开户银行"), bank);
    }
    // Marks no printer type itself: the window opens on whichever row of the bank is in use, so a
    // test that needs another type calls markOnly() first.
    void open(const QString& bank = ICBC) {
        pub().CurrentBank = bank;
        w.reset(createWindow(QStringLiteral("FrmReckon")));
        ASSERT_TRUE(w);
    }
    // Finds a control by object name and type, recording a failure and returning null when there
    // is none. The pointer belongs to the dialog and ends with it.
    template <class T> T* c(const char* name) const {
        T* x = w->findChild<T*>(u(name));
        EXPECT_TRUE(x) << name;
        return x;
    }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    QString text(const char* name) const { return shownText(c<QWidget>(name)); }
    ui::ComboBox* combo(const char* name) const { return c<ui::ComboBox>(name); }
    // Reads the number held by an amount control, which is 0 when the amount box is empty.
    double value(const char* control) const { return c<ui::PostInput>(control)->value(); }
    // Picks an item of the position adjuster by its text; the position boxes then show and write
    // the columns of that item.
    void choose(const char* entry) { combo("Cmb_Position")->pick(u(entry)); }
    // Scripts the reply before the click, because the question can come up while the click is
    // still running.
    void print(ui::Answer record = ui::Answer::Cancel) {
        msgs.answers = {record};
        c<QToolButton>("Img_Print")->click();
        afterEvents(); // what the click refuses is told once it is over
    }
};

} // namespace

TEST_F(Reckon, OpensFromTheTreeWithBothPartsDatedAndItsRow) {
    // The four rows cover the cases of the name lists: a name with two accounts is listed once, a
    // name without an account is kept, and a row without a name is left out.
    prog.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲公司', '111'), "
                             "('甲公司', '222'), ('乙公司', null), (null, '888')"));
    open(QStringLiteral("招商银行"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("编辑打印进帐单二"));
    const QDate today = QDate::currentDate();
    // The window shows months and days with two digits, so the expected texts are padded the same
    // way: March is "03".
    const QString month = padTwoDigits(QString::number(today.month()));
    const QString day = padTwoDigits(QString::number(today.day()));
    EXPECT_EQ(text("Txt_Year"), QString::number(today.year()));
    EXPECT_EQ(text("Lbl_year"), QString::number(today.year()));
    EXPECT_EQ(text("Txt_Month"), month);
    EXPECT_EQ(text("Lbl_Month"), month);
    EXPECT_EQ(text("Txt_day"), day);
    EXPECT_EQ(text("Lbl_Day"), day);
    EXPECT_EQ(text("Lbl_bank"), QStringLiteral("招商银行"));
    const QStringList parties{QStringLiteral("甲公司"), QStringLiteral("乙公司")};
    EXPECT_EQ(entries(combo("Cmb_RemitterFullName")), parties);
    EXPECT_EQ(entries(combo("Cmb_CheckTakerFullName")), parties);
    // Accounts are listed only after a name has been chosen, so the list starts empty although
    // accounts exist.
    EXPECT_TRUE(entries(combo("Cmb_RemitterAccount")).isEmpty());
    EXPECT_EQ(entries(combo("Cmb_BillClass")).size(), prog.count(QStringLiteral("BillClass")));
    EXPECT_EQ(text("Com_Printer"), DHL);
    EXPECT_TRUE(
        c<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Zovazivozazado_HL.jpg")));
    // The nine sized boxes take the row's sizes: the capitals 11 points, the others 9.
    EXPECT_EQ(c<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 11);
    EXPECT_EQ(c<QWidget>("Txt_RemitterFN")->font().pointSizeF(), 9);
    for (const char* tick : {"Chk_LeftDate", "Chk_Date", "Chk_BillClass"})
        EXPECT_TRUE(c<ui::CheckBox>(tick)->isSet()) << tick;
    // The adjuster lists its 30 items and starts locked.
    const QStringList items = entries(combo("Cmb_Position"));
    ASSERT_EQ(items.size(), 30);
    EXPECT_EQ(items.first(), QStringLiteral("锁定位置调整器"));
    // Indexes 8 and 15 pin the order of this window's items; frmcq_agri_reckon has the same number
    // of items in another order.
    EXPECT_EQ(items[8], QStringLiteral("左联人民币小写"));
    EXPECT_EQ(items[15], QStringLiteral("右联年"));
    EXPECT_EQ(items.last(), QStringLiteral("右联备注"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    // isVisibleTo() asks whether the box would show if the window did, so the check does not
    // depend on the dialog being on screen.
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Reckon, WithoutALayoutRowItSaysSoAndKeepsTheHandOverPending) {
    // Takes only this bank's rows out of use; 招商银行 keeps its own, which the second half of the
    // test relies on.
    prog.exec(QStringLiteral("update Reckon set 状态 = '0' where 开户银行 = ?"), {ICBC});
    pub().ReckonFromCheck = 1;
    engine::ChequeHandover h;
    h.source = 1;
    h.payee = QStringLiteral("收款单位");
    engine::offerHandover(h);
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过进帐单"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    // The flag has to stay at 1, because clearing it on a failed load would lose the cheque for
    // the next window.
    EXPECT_EQ(pub().ReckonFromCheck, 1);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(c<QWidget>(n)->isEnabled()) << n;
    // Entry still works.
    box("Txt_Money")->setText(QStringLiteral("5"));
    // Capitals are worked out from the typed text and need no layout row.
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("伍元整"));

    // The next load that finds its row takes the pending hand-over, also from the tree.
    w.reset();
    // Another bank's window takes the cheque offered before the first load: the hand-over is not
    // tied to a bank.
    open(QStringLiteral("招商银行"));
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    EXPECT_EQ(text("Txt_CheckTakerFullName"), QStringLiteral("收款单位"));
    EXPECT_EQ(text("Txt_CheckTakerFN"), QStringLiteral("收款单位"));
}

TEST_F(Reckon, OpensFilledOnBothPartsFromTheCashChequesButton) {
    // The bank is set before the cheque window is created, and the slip opened from its button
    // works with the same shared value.
    pub().CurrentBank = ICBC;
    std::unique_ptr<QDialog> cheque(createWindow(QStringLiteral("FrmCheck")));
    ASSERT_TRUE(cheque);
    // Takes the parent as an argument because the test reads from two windows, and w, which c()
    // searches, is not used here.
    const auto find = [](QWidget* in, const char* name) { return in->findChild<QWidget*>(u(name)); };
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Year"))->setText(QStringLiteral("2024"));
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Month"))->setText(QStringLiteral("03"));
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Day"))->setText(QStringLiteral("05"));
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_Payee"))->setText(QStringLiteral("某某贸易公司"));
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_BankName"))->setText(QStringLiteral("工行北京分行"));
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_Remitter"))->setText(QStringLiteral("6222"));
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Money"))->setText(QStringLiteral("234.50"));

    // The slip runs modally above the cheque; it is read and closed from inside its event loop.
    QMap<QString, QString> seen;
    double left = -1;
    bool opened = false;
    // The timer is queued before the click because the click does not return while the slip is
    // open. It fires inside the slip's event loop, reads the controls and closes the slip, which
    // lets the click finish. The captured locals outlive it, as they belong to the test body.
    QTimer::singleShot(0, [&] {
        // If another window is on top, opened stays false and the assertion after the click
        // reports it.
        auto* slip = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!slip || slip->objectName() != QStringLiteral("FrmReckon"))
            return;
        opened = true;
        for (const char* n : {"Txt_Year", "Lbl_year", "Txt_Month", "Lbl_Month", "Txt_day", "Lbl_Day",
                              "Lbl_RemitterAccount", "Lbl_RemitterA", "Txt_RemitterBank", "Txt_RemitterB",
                              "Txt_CheckTakerFullName", "Txt_CheckTakerFN", "Txt_Money",
                              "Txt_RemitterFullName", "Lbl_CheckTakerAccount", "Txt_CheckTakerBank"})
            seen[u(n)] = shownText(find(slip, n));
        seen[u("Lbl_Money")] = shownText(find(slip, "Lbl_Money"));
        // Kept as a number next to the texts, to show that the left part's amount control is
        // filled too and not just the amount box.
        left = qobject_cast<ui::PostInput*>(find(slip, "PostInput_M"))->value();
        slip->close();
    });
    qobject_cast<QAbstractButton*>(find(cheque.get(), "Cmd_Reckon"))->click();
    // Asserted first, since without a slip all the texts below would be empty and the checks on
    // empty boxes would pass for the wrong reason.
    ASSERT_TRUE(opened);
    EXPECT_EQ(seen["Txt_Year"] + seen["Txt_Month"] + seen["Txt_day"], QStringLiteral("20240305"));
    EXPECT_EQ(seen["Lbl_year"] + seen["Lbl_Month"] + seen["Lbl_Day"], QStringLiteral("20240305"));
    EXPECT_EQ(seen["Lbl_RemitterAccount"], QStringLiteral("6222"));
    EXPECT_EQ(seen["Lbl_RemitterA"], QStringLiteral("6222"));
    EXPECT_EQ(seen["Txt_RemitterBank"], QStringLiteral("工行北京分行"));
    EXPECT_EQ(seen["Txt_RemitterB"], QStringLiteral("工行北京分行"));
    EXPECT_EQ(seen["Txt_CheckTakerFullName"], QStringLiteral("某某贸易公司"));
    EXPECT_EQ(seen["Txt_CheckTakerFN"], QStringLiteral("某某贸易公司"));
    // The cheque hands over a number, not the typed text, so "234.50" arrives as "234.5".
    EXPECT_EQ(seen["Txt_Money"], QStringLiteral("234.5"));
    EXPECT_EQ(seen["Lbl_Money"], QStringLiteral("贰佰叁拾肆元伍角整"));
    EXPECT_EQ(left, 234.5);
    // Indexing a QMap with an unknown key gives an empty text, so names checked here must also
    // stand in the list read inside the timer.
    for (const char* n : {"Txt_RemitterFullName", "Lbl_CheckTakerAccount", "Txt_CheckTakerBank"})
        EXPECT_TRUE(seen[u(n)].isEmpty()) << n;
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    EXPECT_EQ(pub().CheckSource, 1);
}

// The cheque's date reaches the right part as the cheque has it, a month of one digit too, and the left
// part follows it as typing does: a part the slip's own check refuses (which it says, once) leaves the left
// part's as it was.
TEST_F(Reckon, TheLeftPartFollowsTheChequesDateAsTheRightPartTakesIt) {
    // The three parts are a plain year, a month of one digit and a day that is no number, so
    // taking over and refusing are seen in one load.
    engine::ChequeHandover h;
    h.source = 2;
    h.year = QStringLiteral("2024");
    h.month = QStringLiteral("5");
    h.day = QStringLiteral("1x");
    engine::offerHandover(h);
    pub().ReckonFromCheck = 1;
    pub().CheckSource = 2;
    open();
    // The refusal is told only after the load is over, so events have to run before the messages
    // are compared.
    afterEvents();
    // The right part shows 2024, 5 and 1x just as handed over. The left part takes 2024 and 5 but
    // refuses 1x, and so keeps the day of today's date that it was opened with.
    EXPECT_EQ(text("Txt_Year") + text("Txt_Month") + text("Txt_day"), QStringLiteral("202451x"));
    EXPECT_EQ(text("Lbl_year") + text("Lbl_Month") + text("Lbl_Day"),
              QStringLiteral("20245") + QDate::currentDate().toString(QStringLiteral("dd")));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入的日必须是数据型数据，请重输!")});
    EXPECT_EQ(pub().ReckonFromCheck, 0);
}

TEST_F(Reckon, TakesTheRealTimePaymentVoucherWholeButNothingOfAClosedCheque) {
    pub().ReckonFromCheck = 1;
    // The values are given in field order: source, year, month, day, drawer's account, paying
    // bank, payee, drawer's name, payee's account, payee's bank, amount, hasAmount. Most are
    // texts, so two swapped ones would still compile and only the checks below would tell.
    engine::ChequeHandover h{3,
                             QStringLiteral("2025"),
                             QStringLiteral("11"),
                             QStringLiteral("30"),
                             QStringLiteral("acc-1"),
                             QStringLiteral("付款行"),
                             QStringLiteral("收款人"),
                             QStringLiteral("付款人"),
                             QStringLiteral("acc-2"),
                             QStringLiteral("收款行"),
                             100,
                             true};
    engine::offerHandover(h);
    open();
    // Source 3 fills the boxes of both parties, including the three that a cheque of source 1 or 2
    // leaves empty.
    const QList<QPair<const char*, const char*>> both{{"Txt_RemitterFullName", "付款人"},
                                                      {"Txt_RemitterFN", "付款人"},
                                                      {"Lbl_RemitterAccount", "acc-1"},
                                                      {"Lbl_RemitterA", "acc-1"},
                                                      {"Txt_RemitterBank", "付款行"},
                                                      {"Txt_RemitterB", "付款行"},
                                                      {"Txt_CheckTakerFullName", "收款人"},
                                                      {"Txt_CheckTakerFN", "收款人"},
                                                      {"Lbl_CheckTakerAccount", "acc-2"},
                                                      {"Lbl_CheckTakerA", "acc-2"},
                                                      {"Txt_CheckTakerBank", "收款行"},
                                                      {"Txt_CheckTakerB", "收款行"},
                                                      {"Txt_Money", "100"},
                                                      {"Lbl_Money", "壹佰元整"}};
    for (const auto& [box, want] : both)
        EXPECT_EQ(text(box), u(want)) << box;

    // The cheque window closed: a flag still set copies nothing and is cleared.
    w.reset();
    engine::endHandover();
    // The flag is set without an offer behind it. Unlike a load without a layout row, this load
    // succeeds, so the flag is cleared and the date stays today's.
    pub().ReckonFromCheck = 1;
    open();
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    EXPECT_EQ(text("Txt_Year"), QString::number(QDate::currentDate().year()));
}

TEST_F(Reckon, RightPartEntriesShowOnTheLeftPartButNotBack) {
    // Two accounts under one name, each with its own bank, make it visible whether the bank
    // follows the name or the account.
    prog.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                             "('甲公司', 'A', 'X'), ('甲公司', 'B', 'Y')"));
    open();
    // Lists fill both parts, typed or picked.
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    for (const char* n : {"Txt_RemitterFullName", "Txt_RemitterFN"})
        EXPECT_EQ(text(n), QStringLiteral("甲公司")) << n;
    // Choosing the name takes its first account, A with bank X; picking account B afterwards
    // changes the bank to Y on both parts.
    for (const char* n : {"Lbl_RemitterAccount", "Lbl_RemitterA"})
        EXPECT_EQ(text(n), QStringLiteral("A")) << n;
    for (const char* n : {"Txt_RemitterBank", "Txt_RemitterB"})
        EXPECT_EQ(text(n), QStringLiteral("X")) << n;
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("B"));
    EXPECT_EQ(text("Lbl_RemitterA"), QStringLiteral("B"));
    EXPECT_EQ(text("Txt_RemitterB"), QStringLiteral("Y"));
    // This account is not in the payee table, so it shows that typed text reaches both parts as a
    // picked entry does.
    combo("Cmb_CheckTakerAccount")->setText(QStringLiteral("9"));
    EXPECT_EQ(text("Lbl_CheckTakerAccount"), QStringLiteral("9"));
    EXPECT_EQ(text("Lbl_CheckTakerA"), QStringLiteral("9"));
    combo("Cmb_BillClass")->pick(0);
    EXPECT_FALSE(text("Lbl_BillClass").isEmpty());
    EXPECT_EQ(text("Txt_BillC"), text("Lbl_BillClass"));

    // Boxes typed on the right part are copied at once; the checked ones only as a number or nothing.
    struct Copy {
        const char* source;
        const char* target;
        const char* typed;
        const char* shown;
        const char* message;
    };
    // The order counts, since each row starts from what the one before left behind. "3a" leaves
    // the copy at "3" from the row above it, and "2x" leaves the year empty because it had just
    // been cleared.
    const Copy copies[] = {
        {"Txt_CheckTakerBank", "Txt_CheckTakerB", "收款行", "收款行", nullptr},
        {"Txt_CheckCode", "Txt_CheckC", "No.1", "No.1", nullptr},
        {"Txt_Sheet", "Tx_Sheet", "3", "3", nullptr},
        {"Txt_Sheet", "Tx_Sheet", "3a", "3", "输入的票据张数必须是数据型数据，请重输!"},
        {"Txt_Sheet", "Tx_Sheet", "", "", nullptr},
        {"Txt_day", "Lbl_Day", "1", "1", nullptr},
        {"Txt_day", "Lbl_Day", "1x", "1", "输入的日必须是数据型数据，请重输!"},
        {"Txt_Month", "Lbl_Month", "11", "11", nullptr},
        {"Txt_Month", "Lbl_Month", "1a", "11", "输入的月份必须是数据型数据，请重输!"},
        {"Txt_Year", "Lbl_year", "", "", nullptr},
        {"Txt_Year", "Lbl_year", "2x", "", "输入的年份必须是数据型数据，请重输!"},
    };
    for (const Copy& k : copies) {
        // Messages are cleared for each row so that last() cannot return an earlier refusal; when
        // nothing was told it compares equal to an empty text.
        msgs.clear();
        typeInto(c<QWidget>(k.source), u(k.typed));
        afterEvents();
        EXPECT_EQ(text(k.target), u(k.shown)) << k.source << " " << k.typed;
        EXPECT_EQ(msgs.last(), k.message ? u(k.message) : QString()) << k.source << " " << k.typed;
    }
    // Typed on the left part, a text stays there.
    typeInto(c<QWidget>("Txt_CheckTakerB"), QStringLiteral("左联改"));
    box("Txt_CheckC")->setText(QStringLiteral("左号码"));
    typeInto(c<QWidget>("Txt_RemitterFN"), QStringLiteral("左名称"));
    EXPECT_EQ(text("Txt_CheckTakerBank"), QStringLiteral("收款行"));
    EXPECT_EQ(text("Txt_CheckCode"), QStringLiteral("No.1"));
    EXPECT_EQ(text("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    // The right part's name typed over is the left part's again.
    typeInto(c<QWidget>("Txt_RemitterFullName"), QStringLiteral("右名称"));
    EXPECT_EQ(text("Txt_RemitterFN"), QStringLiteral("右名称"));

    // Both amount controls follow the typed amount; emptying it clears both.
    box("Txt_Money")->setText(QStringLiteral("12.5"));
    EXPECT_EQ(value("PostInput_Money"), 12.5);
    EXPECT_EQ(value("PostInput_M"), 12.5);
    // An empty box has to reset both controls to 0, or the slip would keep showing the former
    // 12.5.
    box("Txt_Money")->setText(QString());
    EXPECT_EQ(value("PostInput_Money"), 0);
    EXPECT_EQ(value("PostInput_M"), 0);
}

TEST_F(Reckon, AmountInCapitalsFollowsTheWrittenAmountRules) {
    open();
    // The rows pin where 零 is written: once for a run of zeros (10005), before the 角 when the 元
    // digit is 0 (10.25), and before the 分 when the 角 is missing (100000.01). Below one 元, no 元 is
    // written, yet 0 itself reads 零元整. Half-typed forms such as ".5" and "12." count as numbers.
    const struct {
        const char* typed;
        const char* capitals;
    } rows[] = {
        {"105", "壹佰零伍元整"},
        {"10005", "壹万零伍元整"},
        {"12.5", "壹拾贰元伍角整"},
        {"10.25", "壹拾元零贰角伍分"},
        {"100000.01", "壹拾万元零壹分"},
        {"12.50", "壹拾贰元伍角整"},
        {"0", "零元整"},
        {"100000000", "壹亿元整"},
        {"12.00", "壹拾贰元整"},
        {"0.05", "零伍分"},
        {".5", "零伍角整"},
        {"12.", "壹拾贰元整"},
    };
    for (const auto& r : rows) {
        // Emptying the box first makes each amount start from nothing, so the capitals of the row
        // before cannot be taken for a fresh result.
        box("Txt_Money")->setText(QString());
        box("Txt_Money")->setText(u(r.typed));
        EXPECT_EQ(text("Lbl_Money"), u(r.capitals)) << r.typed;
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Reckon, AdjusterItemsWriteTheirOwnColumns) {
    open();
    // Reads the stored number of the DHL row, the type this window opens on, so each check shows
    // that typing in the adjuster reached the table.
    const auto row = [&](const char* column) { return rows().number(u(column), DHL); };
    const auto* form = static_cast<engine::VoucherForm*>(w.get());

    choose("左联月");
    EXPECT_EQ(text("Txt_up"), QStringLiteral("13.8"));
    EXPECT_EQ(text("Txt_Left"), QStringLiteral("40.5"));
    EXPECT_FALSE(box("Txt_Between")->isVisibleTo(w.get()));
    box("Txt_up")->setText(QStringLiteral("14"));
    // The item is the month, but its top is stored in 左联日期与上, a column named for the date as a
    // whole; its left position, 40.5, is shown separately.
    EXPECT_EQ(row("左联日期与上"), 14);
    EXPECT_EQ(form->positionItem(), QStringLiteral("左联月"));

    choose("左联人民币小写");
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("金额间距:"));
    EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
    // The guide lines start at the left part's amount control, PostInput_M, so the preview marks
    // the item that is being moved.
    EXPECT_EQ(form->previewGuideLines().corner, c<QWidget>("PostInput_M")->pos());
    EXPECT_EQ(form->previewGuideLines().color, QColor(0, 255, 0));
    box("Txt_Between")->setText(QStringLiteral("3.5"));
    EXPECT_EQ(row("左联人民币小写间距"), 3.5);

    choose("右联人民币小写");
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    choose("右联人民币大写");
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小"));
    // The same box means different things by item: cell spacing for the amount in figures, font
    // size for the capitals. The label tells which, and a new size reaches the preview at once.
    box("Txt_Between")->setText(QStringLiteral("12"));
    EXPECT_EQ(row("右联人民币大写字体大小"), 12);
    EXPECT_EQ(c<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12);

    choose("左联收款人开户银行");
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    // 0 is accepted and stored. -1 is refused after the event loop has run: it stays in the box
    // for correction while the row keeps 0.
    box("Txt_Zs")->setText(QStringLiteral("0"));
    EXPECT_EQ(row("左联收款人开户银行每行字数"), 0);
    box("Txt_Zs")->setText(QStringLiteral("-1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(text("Txt_Zs"), QStringLiteral("-1"));
    EXPECT_EQ(row("左联收款人开户银行每行字数"), 0);

    choose("整体位置调整");
    // A shift of the whole slip may be negative, so -12.5 is stored, while 400.1 goes beyond the
    // 400 limit and is refused with a message.
    box("Txt_Left")->setText(QStringLiteral("-12.5"));
    EXPECT_EQ(row("整体与左"), -12.5);
    box("Txt_Left")->setText(QStringLiteral("400.1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的位置值必须小于400毫米，请重输!"));

    // The lock keeps the item, greys the position boxes and hides the others.
    choose("右联备注");
    // Locking is itself an entry of the list but does not become the current item: positionItem()
    // still names 右联备注, while the box is disabled and the guide lines are gone.
    choose("锁定位置调整器");
    EXPECT_EQ(form->positionItem(), QStringLiteral("右联备注"));
    EXPECT_FALSE(box("Txt_up")->isEnabled());
    EXPECT_FALSE(form->previewGuideLines().drawn);
}

// The restore takes the set of the open row's printer type, and for three of them the bank's own set.
TEST_F(Reckon, RestoresTheSetOfTheTypeAndBank) {
    // Three columns are enough to tell the sets apart. For DHL, 中国工商银行 gives 13.8, 80 and 105 and
    // 中国银行 gives 10.8, 75 and 111, while 中国建设银行 and 招商银行 share 6.5, 90 and 135.
    const struct {
        QString type;
        const char* bank;
        double leftDateTop, remarkLeft, rightYearLeft;
    } cases[] = {
        {DHL, "北京农商银行", 7, 93, 136},        {DHL, "中国工商银行", 13.8, 80, 105},
        {DHL, "中国银行", 10.8, 75, 111},         {DHL, "中国建设银行", 6.5, 90, 135},
        {DHL, "招商银行", 6.5, 90, 135},          {DVL, "北京农商银行", 232.3, 158, 112},
        {DVL, "中国工商银行", 225, 175.5, 123.5}, {DVL, "中国建设银行", 240, 158.5, 118.5},
        {DVL, "中国银行", 232, 162.5, 121.5},     {IVR, "北京农商银行", 227, 177.5, 123.5},
        {IVR, "华夏银行", 227, 177.5, 123.5},     {LC, "中国银行", 86.5, 167, 216.6},
        {LL, "北京农商银行", 13.2, 167, 218},     {LR, "中国工商银行", 159.5, 167, 218},
    };
    for (const auto& k : cases) {
        const QString bank = u(k.bank);
        LayoutRows r = rows(bank);
        // The type is marked before opening, since the restore works on the row the window has
        // open.
        r.markOnly(k.type);
        // 1 and 5 occur nowhere in the expected values, so a column that was not rewritten is
        // noticed.
        r.set(QStringLiteral("左联日期与上"), 1, k.type);
        r.set(QStringLiteral("整体与左"), 5, k.type);
        open(bank);
        // Drops whatever was told while opening, so that the first message left is the restore
        // question.
        msgs.clear();
        msgs.answers = {ui::Answer::Ok};
        c<QPushButton>("Cmd_Hui")->click();
        // value(0) gives an empty entry when nothing was shown, so a missing question fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(msgs.shown.value(0).text,
                  QStringLiteral("是否恢复") + k.type + QStringLiteral("默认数据？"));
        const auto at = [&](const char* column) { return r.number(u(column), k.type); };
        EXPECT_EQ(at("左联日期与上"), k.leftDateTop) << k.bank << " " << k.type.toStdString();
        EXPECT_EQ(at("右联备注与左"), k.remarkLeft) << k.bank << " " << k.type.toStdString();
        EXPECT_EQ(at("右联年与左"), k.rightYearLeft) << k.bank << " " << k.type.toStdString();
        EXPECT_EQ(at("整体与左"), 0);
        // The restore replaces positions only; the row in use must remain the same type.
        EXPECT_EQ(r.markedType(), k.type);
        // Closes the window before the next case changes rows and marks, so no open window works
        // on them meanwhile.
        w.reset();
    }
    // The one place where the 中国工商银行 set puts the payee's bank apart from the drawer's.
    EXPECT_EQ(rows().number(u("右联出票人开户银行与上"), LR), 181.2);
    rows().markOnly(DHL);
    open();
    msgs.answers = {ui::Answer::Ok};
    c<QPushButton>("Cmd_Hui")->click();
    EXPECT_EQ(rows().number(u("右联出票人开户银行与上"), DHL), 32.7);
    EXPECT_EQ(rows().number(u("右联收款人开户银行与上"), DHL), 32.4);
}

TEST_F(Reckon, SwitchingThePrinterTypeMovesTheMarkAndThePreviewSizes) {
    // The DVL row gets a size of its own, 14 instead of the 11 shown for DHL, so the preview
    // proves which row it uses.
    rows().set(u("右联人民币大写字体大小"), 14, DVL);
    open();
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(DVL);
    // On Cancel the mark stays in the table and the list jumps back from the picked DVL to DHL;
    // otherwise the window would show a type it does not print with.
    EXPECT_EQ(rows().markedType(), DHL);
    EXPECT_EQ(text("Com_Printer"), DHL);
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(DVL);
    EXPECT_EQ(rows().markedType(), DVL);
    // Exactly one row of the bank may be in use, so moving the mark has to clear the old one as
    // well as set the new one.
    EXPECT_EQ(prog.count(u("Reckon"), u("开户银行 = ? and 状态 = '1'"), {ICBC}), 1);
    EXPECT_EQ(c<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_TRUE(
        c<QLabel>("Img_Format")->property("pictureFile").toString().endsWith(u("Zovazivozazado_ZL.jpg")));
    choose("右联年");
    EXPECT_EQ(static_cast<engine::VoucherForm*>(w.get())->previewGuideLines().color, QColor(255, 0, 0));
}

TEST_F(Reckon, SavesADrawerOrPayeeFromTheRightPart) {
    // Only the name is given, so the other columns of this row stay null.
    prog.exec(QStringLiteral("insert into payee (收款人全称) values ('ABC公司')"));
    open();
    // Cmd_Taker saves the payee's boxes, which are empty here, while Cmd_Payee below saves the
    // drawer's boxes.
    c<QPushButton>("Cmd_Taker")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("收款人全称不能为空，请重输！"));
    combo("Cmb_RemitterFullName")->setText(QStringLiteral("ABC公司"));
    c<QPushButton>("Cmd_Payee")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    // Letter case counts; the right part's boxes are stored without the blanks around them.
    combo("Cmb_RemitterFullName")->setText(QStringLiteral(" abc公司 "));
    combo("Cmb_RemitterAccount")->setText(QStringLiteral(""));
    typeInto(c<QWidget>("Txt_RemitterBank"), QStringLiteral(" 某银行"));
    c<QPushButton>("Cmd_Payee")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // Boxes left empty and columns the slip has no box for are stored as empty texts, not null; a
    // null would fail these comparisons.
    EXPECT_EQ(
        prog.count(u("payee"), u("收款人全称 = 'abc公司' and 收款人帐号 = '' and 收款人开户银行 = '某银行' "
                                 "and 收款人简称 = '' and 地址 = '' and 身份证 = '' and 备注 = ''")),
        1);
    // The saved name joins the drawer's list in the open window, its empty account included, but
    // not the payee's list.
    EXPECT_TRUE(entries(combo("Cmb_RemitterFullName")).contains(QStringLiteral("abc公司")));
    EXPECT_TRUE(entries(combo("Cmb_RemitterAccount")).contains(QString()));
    EXPECT_FALSE(entries(combo("Cmb_CheckTakerFullName")).contains(QStringLiteral("abc公司")));
    // Saving the same boxes again must find the row just written, which shows that the check looks
    // at the table and not at what was there on opening.
    c<QPushButton>("Cmd_Payee")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
}

// The three two-part slips whose right part's date the cashier types: a part that is no number is told in
// the words of a form of one part ("输入的日必须是数据型数据，请重输!"), and the left part's copy, where it
// takes typing of its own, names its part ("左联输入的日…").
TEST_F(Reckon, TheRightPartsDateIsRefusedInItsOwnWordsAndTheLeftPartsNamesItsPart) {
    // The right part's boxes come first, then the left part's with the same faulty texts, so the
    // messages differ only by the 左联 in front.
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } parts[] = {
        {"Txt_Year", "2x", "输入的年份必须是数据型数据，请重输!"},
        {"Txt_Month", "1a", "输入的月份必须是数据型数据，请重输!"},
        {"Txt_day", "1x", "输入的日必须是数据型数据，请重输!"},
        {"Lbl_year", "2x", "左联输入的年份必须是数据型数据，请重输!"},
        {"Lbl_Month", "1a", "左联输入的月份必须是数据型数据，请重输!"},
        {"Lbl_Day", "1x", "左联输入的日必须是数据型数据，请重输!"},
    };
    for (const char* window : {"FrmReckon", "frmcq_agri_reckon", "FrmReckon_wuhan"}) {
        SCOPED_TRACE(window);
        // The bank the tree gives for each window is set before it is created, so the load can
        // find its layout row.
        pub().CurrentBank = treeBankOf(u(window));
        w.reset(createWindow(u(window)));
        ASSERT_TRUE(w);
        for (const auto& p : parts) {
            auto* part = box(p.box);
            if (part->isReadOnly())
                continue; // the program's copy (deposit slip three's left part)
            SCOPED_TRACE(p.box);
            msgs.clear();
            typeInto(part, u(p.typed));
            afterEvents();
            // Comparing the whole list also proves that a refused entry on the right part does not
            // bring a second message from the left part.
            EXPECT_EQ(msgs.texts(), QStringList{u(p.message)});
            // Leaves a number in the box, so that a refused text of this part cannot raise a
            // message while the next part is checked.
            typeInto(part, u("1"));
            afterEvents();
        }
    }
}
