/*
 * Drives the slip window registered as FrmReckoning from opening to printing, recording and
 * adjusting the layout. Data comes in by three ways: typed into the boxes, picked from the payee
 * lists, or taken over from a cheque through engine::offerHandover() together with the
 * ReckoningFromCheck flag. Flag, bank and offer have to be set before open(), because the window
 * reads them while it is being created. Results are read back from the shown texts, the scripted
 * messages, the recorded print jobs and the tables of the temporary program. checkPrint() compares
 * a whole page with the layout row, for the upright and the turned feed alike.
 */
#include "app/ModulePubvar.h"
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
#include "tests/support/ExpectedPage.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindows.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString ICBC = QStringLiteral("中国工商银行");

class Slip : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    // Declared after the program, messages and printer and so destroyed before them.
    std::unique_ptr<QDialog> w;

    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        fillUnitWords();
    }
    // An offer lives outside the fixture. Without this, one made by a test could fill the window
    // of the next.
    void TearDown() override { engine::endHandover(); }

    // No row is marked here: the window opens on the bank's row with 状态 1, which is the DHL row in
    // these tests unless one of them changes it.
    void open(const QString& bank = ICBC) {
        pub().CurrentBank = bank;
        w.reset(createWindow(QStringLiteral("FrmReckoning")));
        ASSERT_TRUE(w);
    }
    // Reports a missing or differently typed widget by its name before the caller uses the
    // pointer.
    template <class T> T* c(const char* name) const {
        T* x = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(x) << name;
        return x;
    }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    QString text(const char* name) const { return shownText(c<QWidget>(name)); }
    ui::ComboBox* combo(const char* name) const { return c<ui::ComboBox>(name); }
    // The number kept beside the typed text. The tests compare it separately, because text,
    // capitals and value could drift apart.
    double amountValue() const { return c<ui::PostInput>("PostInput_Money")->value(); }
    // The qualification is needed: inside the class the plain name would find this member and not
    // the helper.
    QStringList entries(const char* name) const { return ::entries(combo(name)); }
    // Reads the table directly, so a check with it shows what was stored and not what a box
    // displays.
    double rowValue(const QString& column, const QString& type = DHL, const QString& bank = ICBC) {
        return LayoutRows(prog, QStringLiteral("Reckoning"), QStringLiteral("开户银行"), bank)
            .number(column, type);
    }
    // pick() goes the way of a choice from the list, which has effects that typing through
    // setText() does not have.
    void choose(const char* entry) { combo("Cmb_Position")->pick(QString::fromUtf8(entry)); }
};

} // namespace

TEST_F(Slip, OpensFromTheTreeWithTodayTheBankItsListsAndItsRow) {
    // The rows cover a name with two accounts, a name without an account, an empty name and a null
    // name. Two distinct names must be left in the lists.
    prog.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号) values ('甲公司', '111'), ('甲公司', '222'), "
        "('乙公司', null), ('', '999'), (null, '888')"));
    open(QStringLiteral("中国建设银行"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("编辑打印进帐单一"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text("Txt_Year"), QString::number(today.year()));
    // Month and day are shown with two digits, so March appears as 03.
    EXPECT_EQ(text("Txt_Month"), padTwoDigits(QString::number(today.month())));
    EXPECT_EQ(text("Txt_day"), padTwoDigits(QString::number(today.day())));
    EXPECT_EQ(text("Lbl_bank"), QStringLiteral("中国建设银行"));
    // One list of parties for both sides, each name once, none empty; no accounts until a name is chosen
    // (not the account of the row kept without a name).
    const QStringList parties{QStringLiteral("甲公司"), QStringLiteral("乙公司")};
    EXPECT_EQ(entries("Cmb_RemitterFullName"), parties);
    EXPECT_EQ(entries("Cmb_CheckTakerFullName"), parties);
    EXPECT_EQ(entries("Cmb_RemitterAccount"), QStringList());
    EXPECT_TRUE(text("Cmb_RemitterFullName").isEmpty());
    EXPECT_TRUE(text("Cmb_RemitterAccount").isEmpty());
    EXPECT_EQ(entries("Cmb_BillClass").size(), prog.count(QStringLiteral("BillClass")));
    EXPECT_EQ(entries("Cmb_BillClass").value(0), QStringLiteral("转账支票"));
    EXPECT_EQ(text("Com_Printer"), DHL);
    // The preview picture has to belong to the feed of the opened row; the print test below
    // expects another file after the feed is changed.
    EXPECT_TRUE(c<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_HL.jpg")));
    EXPECT_EQ(c<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12);
    EXPECT_TRUE(c<ui::CheckBox>("Chk_Date")->isSet());
    EXPECT_TRUE(c<ui::CheckBox>("Chk_BillClass")->isSet());
    EXPECT_TRUE(c<QWidget>("Cmd_Hui")->isEnabled());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Slip, WithoutALayoutRowItSaysSoKeepsTheHandOverAndWritesNothing) {
    // Takes all the bank's rows out of use, so there is none for the window to open on.
    prog.exec(QStringLiteral("update Reckoning set 状态 = '0' where 开户银行 = ?"), {ICBC});
    pub().ReckoningFromCheck = 1;
    // A complete offer is made although the window cannot use it, to show that it is neither
    // copied nor dropped.
    engine::offerHandover({1,
                           QStringLiteral("2024"),
                           QStringLiteral("03"),
                           QStringLiteral("05"),
                           QStringLiteral("6222"),
                           QStringLiteral("付款行"),
                           QStringLiteral("收款单位"),
                           {},
                           {},
                           {},
                           12.5,
                           true});
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过进帐单"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    // The flag stays set here, whereas a window that opens on a row clears it, as the tests below
    // check.
    EXPECT_EQ(pub().ReckoningFromCheck, 1);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    // What needs a layout row is switched off: restoring, printing, the feed and the adjuster.
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(c<QWidget>(n)->isEnabled()) << n;
    // Closed explicitly because the check after it is that closing leaves no record behind.
    w->close();
    EXPECT_EQ(prog.count(QStringLiteral("ReckoningInfo")), 0);
}

TEST_F(Slip, TakesOverAFilledCashCheque) {
    pub().ReckoningFromCheck = 1;
    pub().CheckSource = 1;
    // A cheque knows the payee's name and the payer's account and bank; the three members given as
    // {} are the ones it does not have, and their boxes must stay empty.
    engine::offerHandover({1,
                           QStringLiteral("2024"),
                           QStringLiteral("03"),
                           QStringLiteral("05"),
                           QStringLiteral("6222 0001"),
                           QStringLiteral("工行北京分行"),
                           QStringLiteral("某某贸易公司"),
                           {},
                           {},
                           {},
                           12.50,
                           true});
    open();
    // The flag is used up by the opening, so a slip opened later starts empty.
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
    EXPECT_EQ(text("Txt_Year"), QStringLiteral("2024"));
    EXPECT_EQ(text("Txt_Month"), QStringLiteral("03"));
    EXPECT_EQ(text("Txt_day"), QStringLiteral("05"));
    EXPECT_EQ(text("Cmb_CheckTakerFullName"), QStringLiteral("某某贸易公司"));
    // The name goes to the entry list and to the box on the picture; the account below is likewise
    // checked in both places.
    EXPECT_EQ(text("Txt_CheckTakerFullName"), QStringLiteral("某某贸易公司"));
    EXPECT_EQ(text("Cmb_RemitterAccount"), QStringLiteral("6222 0001"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), QStringLiteral("6222 0001"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("工行北京分行"));
    // The amount is handed over as a number, so 12.50 arrives without its trailing zero.
    EXPECT_EQ(text("Txt_Money"), QStringLiteral("12.5"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹拾贰元伍角整"));
    EXPECT_EQ(amountValue(), 12.5);
    for (const char* n :
         {"Cmb_RemitterFullName", "Txt_RemitterFullName", "Cmb_CheckTakerAccount", "Txt_CheckTakerBank"})
        EXPECT_TRUE(text(n).isEmpty()) << n;
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Slip, TakesOverAllTenBoxesOfARealTimePaymentVoucher) {
    pub().ReckoningFromCheck = 1;
    // The members go by position: after the date come the payer's account and bank, the payee's
    // name, the payer's name, and then the payee's account and bank. The distinct texts show a
    // swapped pair at once.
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
    EXPECT_EQ(text("Txt_RemitterFullName"), QStringLiteral("付款人"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), QStringLiteral("acc-1"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("付款行"));
    EXPECT_EQ(text("Txt_CheckTakerFullName"), QStringLiteral("收款人"));
    EXPECT_EQ(text("Lbl_CheckTakerAccount"), QStringLiteral("acc-2"));
    EXPECT_EQ(text("Txt_CheckTakerBank"), QStringLiteral("收款行"));
    EXPECT_EQ(text("Txt_Money"), QStringLiteral("100"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹佰元整"));
}

TEST_F(Slip, AFlagLeftFromAClosedChequeCopiesNothing) {
    pub().ReckoningFromCheck = 1;
    engine::offerHandover({1,
                           QStringLiteral("2024"),
                           QStringLiteral("03"),
                           QStringLiteral("05"),
                           {},
                           {},
                           QStringLiteral("收款单位"),
                           {},
                           {},
                           {},
                           5,
                           true});
    // Withdrawn while the flag is still set, as happens when the cheque window has closed in the
    // meantime.
    engine::endHandover();
    open();
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    // Today's year and not the offered 2024: without an offer the window keeps its usual opening
    // state.
    EXPECT_EQ(text("Txt_Year"), QString::number(QDate::currentDate().year()));
}

TEST_F(Slip, TypedAmountInCapitals) {
    open();
    struct Row {
        const char* typed;
        const char* capitals;
        double value;
    };
    // The rows pin down where 零 and 整 go. 12.5 ends in 整 because there is no 分, while 12.05 has 零
    // for the empty 角 and no 整. 10.5 takes a 零 after 元 because its unit digit is zero, and 12.5
    // takes none. Several zeros in a row give a single 零, as in 10005.
    const Row rows[] = {
        {"1", "壹元整", 1},
        {"105", "壹佰零伍元整", 105},
        {"1010", "壹仟零壹拾元整", 1010},
        {"10005", "壹万零伍元整", 10005},
        {"100000", "壹拾万元整", 100000},
        {"100100", "壹拾万零壹佰元整", 100100},
        {"1000001", "壹佰万零壹元整", 1000001},
        {"100010000", "壹亿零壹万元整", 100010000},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整", 123456789},
        {"12.5", "壹拾贰元伍角整", 12.5},
        {"10.5", "壹拾元零伍角整", 10.5},
        {"0.5", "零伍角整", 0.5},
        {"1234.5", "壹仟贰佰叁拾肆元伍角整", 1234.5},
        {"10.25", "壹拾元零贰角伍分", 10.25},
        {"12.05", "壹拾贰元零伍分", 12.05},
        {"10.05", "壹拾元零伍分", 10.05},
        {"0.05", "零伍分", 0.05},
        {"0.15", "零壹角伍分", 0.15},
        {"12.0", "壹拾贰元整", 12},
        {"12.00", "壹拾贰元整", 12},
        {"12345678.12", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元壹角贰分", 12345678.12},
        {" 10.5", "壹拾元零伍角整", 10.5},
        // Written-amount rules: no 零分 after a 角, zero is 零元整, no stray 万 after 亿, a dangling
        // point or leading zeros change nothing.
        {"12.50", "壹拾贰元伍角整", 12.5},
        {"0", "零元整", 0},
        {"100000000", "壹亿元整", 100000000},
        {"100001000", "壹亿零壹仟元整", 100001000},
        {"12.", "壹拾贰元整", 12},
        {"012", "壹拾贰元整", 12},
    };
    QLineEdit* money = box("Txt_Money");
    for (const Row& r : rows) {
        // Emptied first, so that each amount arrives as a fresh entry and nothing of the one
        // before can pass for its result.
        money->setText(QString());
        money->setText(QString::fromUtf8(r.typed));
        EXPECT_EQ(text("Lbl_Money"), QString::fromUtf8(r.capitals)) << r.typed;
        // Compared with a small tolerance, since values such as 12345678.12 have no exact binary
        // form.
        EXPECT_DOUBLE_EQ(amountValue(), r.value) << r.typed;
    }
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Slip, RefusedOrEmptiedAmountsClearWhatWouldPrint) {
    open();
    QLineEdit* money = box("Txt_Money");
    // One value of each refused kind: not a number, negative, and one digit more than the slip has
    // cells for.
    for (const auto& [refused, message] :
         {std::pair{"12a", "金额应是数据，请重输！"}, std::pair{"-5", "金额应是数据，请重输！"},
          std::pair{"1000000000", "金额超出本凭证可填写的位数，最大为 999999999.99，请重输！"}}) {
        // A good amount goes in first, so that there are capitals and a value for the refusal to
        // clear.
        money->setText(QStringLiteral("12"));
        msgs.clear();
        money->setText(QString::fromUtf8(refused));
        // The message is told after the change has been handled, so pending events must run before
        // the messages are counted.
        afterEvents();
        ASSERT_EQ(msgs.shown.size(), 1) << refused;
        EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(message));
        EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
        EXPECT_TRUE(money->text().isEmpty()) << refused;
        EXPECT_TRUE(text("Lbl_Money").isEmpty()) << refused;
        EXPECT_EQ(amountValue(), 0) << refused;
    }
    money->setText(QStringLiteral("12"));
    msgs.clear();
    // Too many decimals are treated differently from the cases above: the text stays in the box
    // for correcting, and just the capitals go.
    money->setText(QStringLiteral("12.345"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入金额应只有两位小数，请重输!"));
    EXPECT_EQ(money->text(), QStringLiteral("12.345"));
    EXPECT_TRUE(text("Lbl_Money").isEmpty());
    // The value decides: a third decimal that is zero is no decimal of it.
    msgs.clear();
    money->setText(QStringLiteral("12.500"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_FALSE(text("Lbl_Money").isEmpty());
    money->setText(QStringLiteral("12"));
    // Emptying the box is no error; it takes the capitals and the value with it.
    money->setText(QString());
    EXPECT_TRUE(text("Lbl_Money").isEmpty());
    EXPECT_EQ(amountValue(), 0);

    // Nine digits and two decimals fill the slip's cells; a tenth digit is refused at its key.
    money->setText(QStringLiteral("123456789"));
    money->setFocus();
    // Behind the ninth digit, so that the keys sent next are appended.
    money->setCursorPosition(9);
    QTest::keyClicks(money, QStringLiteral(".99"));
    EXPECT_EQ(money->text(), QStringLiteral("123456789.99"));
    msgs.clear();
    // By key, too, the text with three decimals stays, and the empty capitals show that it is not
    // taken as an amount.
    QTest::keyClick(money, Qt::Key_9); // a third decimal is told, and nothing of it shows
    afterEvents();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("输入金额应只有两位小数，请重输!")});
    EXPECT_EQ(money->text(), QStringLiteral("123456789.999"));
    EXPECT_TRUE(text("Lbl_Money").isEmpty());
    money->setText(QStringLiteral("123456789"));
    // Put back behind the last digit, since the next key has to make the number 1234567890.
    money->setCursorPosition(9);
    msgs.clear();
    // Typing the digit differs from setting the whole text: above, setText() with ten digits left
    // the box empty, here the nine digits before the key remain.
    QTest::keyClick(money, Qt::Key_0);
    afterEvents();
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("金额超出本凭证可填写的位数，最大为 999999999.99，请重输！")});
    // The tenth digit leaves no trace: the nine stay, with their capitals.
    EXPECT_EQ(money->text(), QStringLiteral("123456789"));
    EXPECT_EQ(text("Lbl_Money"), QStringLiteral("壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"));
}

// Fills every box, prints, and compares each drawn text with the place the open row gives it: each text
// in its own size or fitted to its place, the name's second line 0.4 units a point of the size its first
// line prints in further; the cells and the mark in their own.
static void checkPrint(const print::RecordingPrinterSystem& printer, const QString& type, bool rotated,
                       const std::function<double(const QString&)>& row) {
    // The job just printed; a caller has to print with the given type before each call.
    const auto& job = printer.lastJob();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.paperSize, 9);
    EXPECT_EQ(job.orientation, type == DHL ? 1 : 2);
    EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
    // Turns the sign of shifts inside an item. The item places need no such factor, because the
    // row of the turned feed has its own.
    const double m = rotated ? -1 : 1;
    const QString P = QStringLiteral("右联");
    const QString name = QStringLiteral("一二三四五六七八九十一二三四五六七八九十"); // 20 characters
    const double perLine = row(P + QStringLiteral("出票人全称每行字数"));
    const double nameSize = row(P + QStringLiteral("出票人全称字体大小"));
    const double capsSize = row(P + QStringLiteral("人民币大写字体大小"));
    const double s = row(P + QStringLiteral("人民币小写间距"));
    const double ox = row(QStringLiteral("整体与左")), oy = row(QStringLiteral("整体与上"));
    // Column names are put together from the part, the item and 与左 or 与上. Items without a size
    // column print at the default of 10.
    const auto at = [&](const QString& text, const QString& item, double size = 10, int weight = 0) {
        return ExpectedText{text,
                            ox + row(P + item + QStringLiteral("与左")),
                            oy + row(P + item + QStringLiteral("与上")),
                            size,
                            weight,
                            true};
    };
    const double dateTop = oy + row(P + QStringLiteral("日期与上"));
    // In the upright row used here a name line holds 18 characters, so the second line consists of
    // the last two, 九十.
    ExpectedText second = at(name.mid(int(perLine)), QStringLiteral("出票人全称"), nameSize);
    // At size 10 that is 4 units lower, or 4 units higher on the turned feed.
    second.y += m * 0.4 * nameSize;
    // The second line takes over the size of the first, so it is not fitted separately. The shift
    // per point lets its place follow when the first line prints smaller.
    second.mayFit = false;
    second.secondLine = true;
    second.perPoint = m * 0.4;
    QList<ExpectedText> want{
        {QStringLiteral("2024"), ox + row(P + QStringLiteral("年与左")), dateTop, 10, 0, true},
        {QStringLiteral("03"), ox + row(P + QStringLiteral("月与左")), dateTop, 10, 0, true},
        {QStringLiteral("05"), ox + row(P + QStringLiteral("日与左")), dateTop, 10, 0, true},
        at(name.left(int(perLine)), QStringLiteral("出票人全称"), nameSize),
        second,
        at(QStringLiteral("6222-1"), QStringLiteral("出票人帐号")),
        at(QStringLiteral("收款单位"), QStringLiteral("收款人全称"),
           row(P + QStringLiteral("收款人全称字体大小"))),
        at(QStringLiteral("6222-2"), QStringLiteral("收款人帐号")),
        at(QStringLiteral("收款银行"), QStringLiteral("收款人开户银行"),
           row(P + QStringLiteral("收款人开户银行字体大小"))),
        at(QStringLiteral("壹仟贰佰叁拾肆元整"), QStringLiteral("人民币大写"), capsSize, 700),
        at(QStringLiteral("转账支票"), QStringLiteral("票据种类")),
        at(QStringLiteral("3"), QStringLiteral("票据张数")),
        at(QStringLiteral("No.77"), QStringLiteral("票据号码")),
        at(QStringLiteral("备注文字"), QStringLiteral("备注")),
    };
    // 1234 fills six cells; the 分 digit stands at the item's place, the mark beyond the first digit.
    const QStringList cells{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0")};
    // Moves the place sideways and rules out fitting, as cells and mark have to keep their own
    // size.
    const auto cell = [&](const QString& text, double dx) {
        ExpectedText c = at(text, QStringLiteral("人民币小写"));
        c.x += dx;
        c.mayFit = false;
        return c;
    };
    // With the upright row's spacing of 4.9 the first digit stands 5 × 4.9 = 24.5 units left of
    // the item's place, and the last, k = 6, exactly on it.
    for (int k = 1; k <= 6; ++k)
        want << cell(cells[k - 1], -m * s * (6 - k));
    // Six spacings and the gap: 0.9 + 6 × 4.9 = 30.3 units from the item's place, to the left when
    // upright and to the right when turned.
    want << cell(QStringLiteral("￥"), -m * (0.9 + s * 6));
    expectAmongThePage(printer, want, rotated);
}

TEST_F(Slip, PrintsUprightAndRotatedAtTheRowsPlaces) {
    // Written to the bank's rows of all types, so the offsets also count after the change of feed
    // below. They differ from zero and from each other, so leaving one out shows.
    prog.exec(QStringLiteral("update Reckoning set 整体与左 = 2, 整体与上 = 1.5 where 开户银行 = ?"), {ICBC});
    open();
    box("Txt_Year")->setText(QStringLiteral("2024"));
    box("Txt_Month")->setText(QStringLiteral("03"));
    box("Txt_day")->setText(QStringLiteral("05"));
    combo("Cmb_RemitterFullName")->setText(QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
    combo("Cmb_RemitterAccount")->setText(QStringLiteral("6222-1"));
    combo("Cmb_CheckTakerFullName")->setText(QStringLiteral("收款单位"));
    combo("Cmb_CheckTakerAccount")->setText(QStringLiteral("6222-2"));
    box("Txt_CheckTakerBank")->setText(QStringLiteral("收款银行"));
    combo("Cmb_BillClass")->pick(QStringLiteral("转账支票"));
    box("Txt_Sheet")->setText(QStringLiteral("3"));
    box("Txt_CheckCode")->setText(QStringLiteral("No.77"));
    box("Txt_backup")->setText(QStringLiteral("备注文字"));
    box("Txt_Money")->setText(QStringLiteral("1234"));
    EXPECT_EQ(text("Lbl_BillClass"), QStringLiteral("转账支票"));

    // Declines the record question, so that the empty record table can be checked after the page.
    msgs.answers = {ui::Answer::Cancel};
    c<QToolButton>("Img_Print")->click();
    ASSERT_EQ(printer.jobs.size(), 1);
    // The twenty-character drawer's second line would run onto the account: it prints smaller, and only the
    // record question is asked.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("是否保存记录")});
    // The reader is bound to the printed type, so the expected places come from that type's row
    // even if another is in use.
    checkPrint(printer, DHL, false, [this](const QString& col) { return rowValue(col, DHL); });
    EXPECT_EQ(prog.count(QStringLiteral("ReckoningInfo")), 0);

    // Rotated feed: switch the row in use, then print turned by 180° with the offsets mirrored.
    msgs.answers = {ui::Answer::Ok};
    combo("Com_Printer")->pick(DVL);
    EXPECT_EQ(
        prog.scalar(QStringLiteral("select 打印机类型 from Reckoning where 开户银行 = ? and 状态 = '1'"),
                    {ICBC}),
        DVL);
    // Choosing the feed must move the mark, not add one: two rows in use would leave it open which
    // of them the window reads.
    EXPECT_EQ(prog.count(QStringLiteral("Reckoning"), QStringLiteral("开户银行 = ? and 状态 = '1'"), {ICBC}),
              1);
    EXPECT_TRUE(c<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Zovazivozazado_ZL.jpg")));
    // Scripted again before the click, since the answer set earlier was Ok and would store a
    // record.
    msgs.answers = {ui::Answer::Cancel};
    c<QToolButton>("Img_Print")->click();
    ASSERT_EQ(printer.jobs.size(), 2);
    checkPrint(printer, DVL, true, [this](const QString& col) { return rowValue(col, DVL); });

    // Unticked, neither the date nor the bill class is drawn.
    c<ui::CheckBox>("Chk_Date")->setSet(false);
    c<ui::CheckBox>("Chk_BillClass")->setSet(false);
    msgs.answers = {ui::Answer::Cancel};
    c<QToolButton>("Img_Print")->click();
    ASSERT_EQ(printer.jobs.size(), 3);
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
    EXPECT_FALSE(printer.find(QStringLiteral("转账支票")));
    // The bill number has no tick, so finding it shows that the page was drawn and the two items
    // alone are gone.
    EXPECT_TRUE(printer.find(QStringLiteral("No.77")));
}

TEST_F(Slip, RecordsThePrintedSlip) {
    // A bank other than the usual one, so the record must take its bank from the opened window.
    open(QStringLiteral("华夏银行"));
    // Single digits, which the stored date must pad to 0305. The year is left as the window opened
    // it.
    box("Txt_Month")->setText(QStringLiteral("3"));
    box("Txt_day")->setText(QStringLiteral("5"));
    // Both kinds of quotation mark are in the name; either could end a literal early if the text
    // were pasted into a statement.
    combo("Cmb_RemitterFullName")->setText(QStringLiteral("O'Brien \"甲\""));
    box("Txt_CheckTakerBank")->setText(QStringLiteral(" 收款行 "));
    box("Txt_Money")->setText(QStringLiteral("35.50"));
    box("Txt_Sheet")->setText(QStringLiteral("2"));
    msgs.answers = {ui::Answer::Ok};
    c<QToolButton>("Img_Print")->click();
    ASSERT_EQ(printer.jobs.size(), 1);
    ASSERT_EQ(prog.count(QStringLiteral("ReckoningInfo")), 1);
    const auto col = [&](const char* c) {
        // The column name stands in double quotes, which mark an identifier in SQL, so any column
        // can be read this way.
        return prog.scalar(QStringLiteral("select \"%1\" from ReckoningInfo").arg(QString::fromUtf8(c)));
    };
    EXPECT_EQ(col("开户银行"), QStringLiteral("华夏银行"));
    EXPECT_EQ(col("日期"), QString::number(QDate::currentDate().year()) + QStringLiteral("0305"));
    EXPECT_EQ(col("出票人全称"), QStringLiteral("O'Brien \"甲\""));
    // A party's bank is kept without the blanks at its ends.
    EXPECT_EQ(col("收款人开户银行"), QStringLiteral("收款行"));
    EXPECT_EQ(col("金额"), QStringLiteral("35.5"));
    EXPECT_EQ(col("票据张数"), QStringLiteral("2"));
    EXPECT_EQ(col("操作员"), QStringLiteral("admin"));
    // What was left blank is stored in two ways: 类型 as null, the number and the remark as empty
    // texts.
    EXPECT_EQ(prog.count(QStringLiteral("ReckoningInfo"),
                         QStringLiteral("类型 is null and 号码 = '' and 备注 = ''")),
              1);

    // A print that fails keeps no record.
    printer.failEnd = true;
    msgs.answers = {ui::Answer::Ok};
    c<QToolButton>("Img_Print")->click();
    EXPECT_EQ(prog.count(QStringLiteral("ReckoningInfo")), 1);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
}

TEST_F(Slip, RestoresTheBanksOwnDefaults) {
    const QString perLine = QStringLiteral("右联出票人全称每行字数");
    // Without a type in the condition this changes the bank's rows of all feeds; the checks then
    // look at the one that is open.
    prog.exec(QStringLiteral(
        "update Reckoning set 右联出票人全称每行字数 = 30, 整体与左 = 7 where 开户银行 = '北京农商银行'"));
    open(QStringLiteral("北京农商银行"));
    // Declined first: the question must name the open feed, and the changed value 30 must survive.
    msgs.answers = {ui::Answer::Cancel};
    c<QPushButton>("Cmd_Hui")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复") + DHL + QStringLiteral("默认数据？"));
    EXPECT_EQ(rowValue(perLine, DHL, QStringLiteral("北京农商银行")), 30);
    msgs.answers = {ui::Answer::Ok};
    c<QPushButton>("Cmd_Hui")->click();
    // The default belongs to the bank: this row goes back to 12, while the usual test bank has 18
    // in the same column.
    EXPECT_EQ(rowValue(perLine, DHL, QStringLiteral("北京农商银行")), 12);
    EXPECT_EQ(rowValue(QStringLiteral("整体与左"), DHL, QStringLiteral("北京农商银行")), 0);
    // The restored row must still be the one in use; otherwise the next opening would find no
    // layout.
    EXPECT_EQ(
        prog.scalar(
            QStringLiteral("select 状态 from Reckoning where 开户银行 = '北京农商银行' and 打印机类型 = ?"),
            {DHL}),
        QStringLiteral("1"));
}

TEST_F(Slip, AdjusterItemsOfTheSlip) {
    open();
    choose("出票人全称");
    auto* frame = c<QGroupBox>("Frame_loc");
    EXPECT_EQ(frame->title(), QStringLiteral("出票人全称位置"));
    // The cast is needed because createWindow() hands the window out as a plain QDialog.
    const auto& guide = static_cast<engine::VoucherForm*>(w.get())->previewGuideLines();
    EXPECT_TRUE(guide.drawn);
    EXPECT_EQ(guide.color, QColor(0, 255, 0));
    // The guide lines start at the corner of the box that belongs to the chosen item, so they move
    // with the choice.
    EXPECT_EQ(guide.corner, c<QWidget>("Txt_RemitterFullName")->pos());
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    // For a name the two lower boxes hold the letter size and the line length, here 10 and 18.
    EXPECT_EQ(text("Txt_Between"), QStringLiteral("10"));
    EXPECT_EQ(text("Txt_Zs"), QStringLiteral("18"));
    // A field without lower boxes leaves them showing; their edits store nothing.
    choose("出票人帐号");
    EXPECT_EQ(frame->title(), QStringLiteral("出票人帐号位置"));
    EXPECT_TRUE(box("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_TRUE(box("Txt_Zs")->isVisibleTo(w.get()));
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    // The account has no line length, so this edit has no column to go to. The name chosen before
    // must keep its 18 and not receive the 5.
    box("Txt_Zs")->setText(QStringLiteral("5"));
    EXPECT_EQ(rowValue(QStringLiteral("右联出票人全称每行字数")), 18);
    choose("人民币小写");
    // For the amount cells the same box means the spacing, so its caption changes and the line
    // length is hidden.
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_FALSE(box("Txt_Zs")->isVisibleTo(w.get()));
    EXPECT_EQ(text("Txt_Between"), QStringLiteral("4.9"));
    choose("整体位置调整");
    // Choosing the overall adjustment leaves the frame's title as the item before set it.
    EXPECT_EQ(frame->title(), QStringLiteral("人民币小写位置"));
    choose("月");
    box("Txt_up")->setText(QStringLiteral("30"));
    // The month has no top of its own: the edit goes to the shared date column and so moves year,
    // month and day together.
    EXPECT_EQ(rowValue(QStringLiteral("右联日期与上")), 30);
    choose("人民币大写");
    box("Txt_Between")->setText(QStringLiteral("14"));
    // One edit has two effects: the column is stored and the preview of the capitals changes to
    // the same size at once.
    EXPECT_EQ(rowValue(QStringLiteral("右联人民币大写字体大小")), 14);
    EXPECT_EQ(c<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 14);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();

    // A refused line length stays in the box for correcting; the column keeps its value.
    box("Txt_Zs")->setText(QStringLiteral("-1"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(text("Txt_Zs"), QStringLiteral("-1"));
    box("Txt_Zs")->setText(QStringLiteral("x"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("输入的每行字数必须是数据型数据，请重输!"));
    EXPECT_EQ(text("Txt_Zs"), QStringLiteral("x"));
    // Neither refused text reached the table, although both stayed in the box.
    EXPECT_EQ(rowValue(QStringLiteral("右联人民币大写每行字数")), 16);
    // Zero is accepted and stored, while the -1 above was refused.
    box("Txt_Zs")->setText(QStringLiteral("0"));
    EXPECT_EQ(rowValue(QStringLiteral("右联人民币大写每行字数")), 0);
    // Just above the limit of 400, so the comparison has to look at the decimals.
    box("Txt_Between")->setText(QStringLiteral("400.01"));
    afterEvents();
    EXPECT_EQ(msgs.last(), QStringLiteral("必须小于400毫米，请重输!"));
}

TEST_F(Slip, TypedChecksOfDateAndBillCount) {
    open();
    struct Case {
        const char* box;
        const char* message;
    };
    for (const Case& k : {Case{"Txt_Year", "输入的年份必须是数据型数据，请重输!"},
                          Case{"Txt_Month", "输入的月份必须是数据型数据，请重输!"},
                          Case{"Txt_day", "输入的日必须是数据型数据，请重输!"},
                          Case{"Txt_Sheet", "输入的票据张数必须是数据型数据，请重输!"}}) {
        msgs.clear();
        // Refused but left in the box, unlike an amount with letters, which is removed.
        box(k.box)->setText(QStringLiteral("1a"));
        afterEvents();
        ASSERT_EQ(msgs.shown.size(), 1) << k.box;
        EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(k.message));
        EXPECT_EQ(text(k.box), QStringLiteral("1a"));
        // Emptying and correcting the box must stay silent, which is why the count is still 1
        // after the good entry.
        box(k.box)->setText(QString());
        box(k.box)->setText(QStringLiteral("12"));
        EXPECT_EQ(msgs.shown.size(), 1) << k.box;
    }
}

TEST_F(Slip, PartiesArePickedAndSaved) {
    // The same name has two accounts and one null, and the second name has an empty account, so
    // the lists must leave out rows without an account.
    prog.exec(QStringLiteral(
        "insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
        "('甲公司', 'A', 'X'), ('甲公司', 'B', 'Y'), ('甲公司', null, 'Z'), ('乙公司', '', 'W')"));
    open();
    // Picking a name fills in its first account and that account's bank, and offers the name's
    // other accounts.
    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(text("Cmb_RemitterAccount"), QStringLiteral("A"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), QStringLiteral("A"));
    EXPECT_EQ(entries("Cmb_RemitterAccount"), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("X"));
    EXPECT_EQ(text("Txt_RemitterFullName"), QStringLiteral("甲公司"));
    // The bank follows the account and not just the name, so the second account brings Y in place
    // of X.
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("B"));
    EXPECT_EQ(text("Txt_RemitterBank"), QStringLiteral("Y"));
    EXPECT_EQ(text("Lbl_RemitterAccount"), QStringLiteral("B"));
    // Typing only mirrors.
    combo("Cmb_CheckTakerFullName")->setText(QStringLiteral("甲公司"));
    EXPECT_EQ(text("Txt_CheckTakerFullName"), QStringLiteral("甲公司"));
    // The typed name exists in the table, yet no bank is fetched for it; that happens on picking.
    EXPECT_TRUE(text("Txt_CheckTakerBank").isEmpty());

    // The payee side: a party stored as a drawer is refused; a new one is stored trimmed.
    c<QPushButton>("Cmd_Taker")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("数据已存在，不能再保存！"));
    // Blanks around all three texts, in front, behind or both, so the stored row shows whether
    // each one was trimmed.
    combo("Cmb_CheckTakerFullName")->setText(QStringLiteral(" 丙公司 "));
    combo("Cmb_CheckTakerAccount")->setText(QStringLiteral(" 9988 "));
    box("Txt_CheckTakerBank")->setText(QStringLiteral("丙银行 "));
    c<QPushButton>("Cmd_Taker")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("数据保存成功！"));
    // Also fixes what the unfilled columns get: empty texts, except for 省, which stays null.
    EXPECT_EQ(
        prog.count(
            QStringLiteral("payee"),
            QStringLiteral("收款人全称 = '丙公司' and 收款人帐号 = '9988' and 收款人开户银行 = '丙银行' "
                           "and 收款人简称 = '' and 地址 = '' and 身份证 = '' and 备注 = '' and 省 is null")),
        1);
    EXPECT_TRUE(entries("Cmb_CheckTakerFullName").contains(QStringLiteral("丙公司")));
    EXPECT_TRUE(entries("Cmb_CheckTakerAccount").contains(QStringLiteral("9988")));
    // Saving refreshes the lists of its own side; the drawer's list does not yet have the new
    // name.
    EXPECT_FALSE(entries("Cmb_RemitterFullName").contains(QStringLiteral("丙公司")));
    // A name made of blanks counts as empty and is refused before anything is saved.
    combo("Cmb_RemitterFullName")->setText(QStringLiteral("  "));
    c<QPushButton>("Cmd_Payee")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("出票人全称不能为空，请重输！"));
}

TEST_F(Slip, OpensFilledFromTheCashChequesButton) {
    pub().CurrentBank = ICBC;
    std::unique_ptr<QDialog> cheque(createWindow(QStringLiteral("FrmCheck")));
    ASSERT_TRUE(cheque);
    // Takes the window as an argument because two of them are open at once, the cheque and the
    // slip.
    const auto find = [&](QWidget* in, const char* name) {
        return in->findChild<QWidget*>(QString::fromUtf8(name));
    };
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Year"))->setText(QStringLiteral("2024"));
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Month"))->setText(QStringLiteral("03"));
    // The cheque writes this name with a capital D and the slip with a small one. Object names are
    // matched with regard to case, so they cannot be interchanged.
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Day"))->setText(QStringLiteral("05"));
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_Payee"))->setText(QStringLiteral("某某贸易公司"));
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_BankName"))->setText(QStringLiteral("工行北京分行"));
    // The cheque's Cmb_Remitter holds the account, which must arrive in the slip's account box and
    // not as the drawer's name.
    qobject_cast<ui::ComboBox*>(find(cheque.get(), "Cmb_Remitter"))->setText(QStringLiteral("6222"));
    qobject_cast<QLineEdit*>(find(cheque.get(), "Txt_Money"))->setText(QStringLiteral("1234.50"));

    // The slip runs modally above the cheque; it is read and closed from inside its event loop.
    QMap<QString, QString> seen;
    bool opened = false;
    // Queued before the click, because the click does not return until the modal slip is closed.
    // The timer then fires inside the slip's own event loop.
    QTimer::singleShot(0, [&] {
        auto* slip = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no modal window, or a different one on top, nothing is read and opened stays false,
        // which ends the test at the assertion below.
        if (!slip || slip->objectName() != QStringLiteral("FrmReckoning"))
            return;
        opened = true;
        for (const char* n : {"Txt_Year", "Txt_Month", "Txt_day", "Lbl_RemitterAccount", "Txt_RemitterBank",
                              "Txt_CheckTakerFullName", "Txt_Money", "Txt_RemitterFullName"})
            seen[QString::fromUtf8(n)] = qobject_cast<QLineEdit*>(find(slip, n))->text();
        seen[QStringLiteral("Lbl_Money")] =
            qobject_cast<QPlainTextEdit*>(find(slip, "Lbl_Money"))->toPlainText();
        // Ends the modal loop, so that the click below can return.
        slip->close();
    });
    qobject_cast<QAbstractButton*>(find(cheque.get(), "Cmd_Reckoning"))->click();
    // Stops here if the slip was not found, since the map would be empty and the checks after it
    // would mislead.
    ASSERT_TRUE(opened);
    EXPECT_EQ(seen["Txt_Year"] + seen["Txt_Month"] + seen["Txt_day"], QStringLiteral("20240305"));
    EXPECT_EQ(seen["Lbl_RemitterAccount"], QStringLiteral("6222"));
    EXPECT_EQ(seen["Txt_RemitterBank"], QStringLiteral("工行北京分行"));
    EXPECT_EQ(seen["Txt_CheckTakerFullName"], QStringLiteral("某某贸易公司"));
    EXPECT_EQ(seen["Txt_Money"], QStringLiteral("1234.5"));
    EXPECT_EQ(seen["Lbl_Money"], QStringLiteral("壹仟贰佰叁拾肆元伍角整"));
    // The cheque has no drawer's name to give, so this box stays empty after a real hand-over too.
    EXPECT_TRUE(seen["Txt_RemitterFullName"].isEmpty());
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
}

// The two banks have no entry box: the cashier types them on the picture. Tab from the first box reaches
// both, the drawer's first, before 打印, as everything else she types only on the picture.
TEST_F(Slip, TabReachesTheTwoBanksBeforeThePrintButton) {
    open();
    w->show();
    QApplication::setActiveWindow(w.get());
    // The window must be shown and active before the tab order is read, so the test waits for it
    // and stops if that does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const auto* form = dynamic_cast<engine::VoucherForm*>(w.get());
    ASSERT_TRUE(form);
    QStringList ring;
    // The ring is turned into object names, so that positions can be compared and a failure can
    // print the whole order.
    for (const QWidget* c : tabRing(*form))
        ring << c->objectName();
    const qsizetype print = ring.indexOf(u"Img_Print");
    ASSERT_GE(print, 0) << ring.join(u' ').toStdString();
    EXPECT_LT(ring.indexOf(u"Txt_RemitterBank"), ring.indexOf(u"Txt_CheckTakerBank"))
        << ring.join(u' ').toStdString();
    // Needed besides the comparison above: indexOf() gives -1 for a missing name, and -1 would
    // pass as coming first.
    EXPECT_GE(ring.indexOf(u"Txt_RemitterBank"), 0) << ring.join(u' ').toStdString();
    EXPECT_LT(ring.indexOf(u"Txt_CheckTakerBank"), print) << ring.join(u' ').toStdString();
}
