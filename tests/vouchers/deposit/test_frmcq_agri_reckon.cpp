/*
 * Opens the frmcq_agri_reckon window and checks it from outside: through its named controls, the
 * Reckon layout rows, scripted message boxes and a recording printer. Control runs from open(),
 * which marks one printer type's row, sets the bank and creates the window, to print(), which
 * scripts the reply and clicks; results are then read back as shown text, row values or drawn
 * texts. Layout rows, the pub() values and a cheque hand-over have to be in place before the
 * window is created, because loading is what picks them up.
 */
#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/PrintMath.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These texts are keys as well as labels: they pick the layout row of a printer type, appear in
// Com_Printer and are repeated in the restore question, so they must match the stored ones
// character by character.
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString IVR = QStringLiteral("喷墨打印机_纵向靠右进纸");
const QString Chongqing = QStringLiteral("重庆农村商业银行");

// Member order matters: members are destroyed in reverse, so the window goes first, while the
// printer, the scripted messages and the database it was opened with still exist.
class Chongqing_ : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    std::unique_ptr<QDialog> w;

    // pub() outlives a single test, so the user, printer and hand-over flag are set again here; a
    // flag left at 1 would make the next window look for a cheque's data.
    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        pub().ReckonFromCheck = 0;
        fillUnitWords();
    }
    // Runs before the members are destroyed, so a cheque offered in one test is withdrawn even
    // when an assertion ended that test early.
    void TearDown() override { engine::endHandover(); }

    // Limits the Reckon table to this bank's rows. A check through rows() looks at what was
    // stored, while text() looks at what the window shows.
    LayoutRows rows() {
        return LayoutRows(prog, QStringLiteral("Reckon"), QStringLiteral("开户银行"), Chongqing);
    }
    // The row mark and the bank are set before createWindow because the load chooses its row by
    // them. createWindow finishes before reset drops the previous dialog, so two windows exist for
    // a moment unless the test has called w.reset() itself.
    void open(const QString& type = DHL) {
        rows().markOnly(type);
        pub().CurrentBank = Chongqing;
        w.reset(createWindow(QStringLiteral("frmcq_agri_reckon")));
        ASSERT_TRUE(w);
    }
    // Looks a control up by object name and type. A wrong name or type records a failure and
    // yields null; the dialog owns the result, so it is good only until w is reset.
    template <class T> T* c(const char* name) const {
        T* x = w->findChild<T*>(u(name));
        EXPECT_TRUE(x) << name;
        return x;
    }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    QString text(const char* name) const { return shownText(c<QWidget>(name)); }
    ui::ComboBox* combo(const char* name) const { return c<ui::ComboBox>(name); }
    // The reply to the question about recording the slip is scripted before the click, as the
    // click itself may ask it. The default Cancel lets layout tests print without storing a slip.
    void print(ui::Answer record = ui::Answer::Cancel) {
        msgs.answers = {record};
        c<QToolButton>("Img_Print")->click();
        afterEvents(); // what the click refuses is told once it is over
    }
    // The texts of the last job drawn at a device place.
    QStringList textsAt(int x, int y) const {
        // Matches exact device coordinates within the last job only and keeps the drawing order;
        // an empty list means that nothing was drawn at that point.
        QStringList out;
        for (const auto& t : printer.lastJob().texts)
            if (t.x == x && t.y == y)
                out << t.text;
        return out;
    }
    // Every text differs from the others, so a field copied into the wrong box shows up. The
    // amount stays 12.5 even with withAmount false, which proves that hasAmount, not the number,
    // decides whether it is copied.
    engine::ChequeHandover cheque(int source, bool withAmount = true) const {
        engine::ChequeHandover h;
        h.source = source;
        h.year = u("2024");
        h.month = u("3");
        h.day = u("05");
        h.drawerAccount = u("6222-1");
        h.payingBank = u("付款行");
        h.payee = u("收款单位");
        h.drawerName = u("付款单位");
        h.payeeAccount = u("6222-2");
        h.payeeBank = u("收款行");
        h.amount = 12.5;
        h.hasAmount = withAmount;
        return h;
    }
};

} // namespace

TEST_F(Chongqing_, OpensFromItsTreeNodeOnTheBanksRowWithItsOwnAdjusterOrder) {
    const NodeKeyEntry* node = findNodeKey(u("wz316"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->window, u("frmcq_agri_reckon"));
    EXPECT_EQ(node->bank, Chongqing);
    // LR is opened instead of the default DHL so that the type shown in Com_Printer has to come
    // from the marked row.
    open(LR);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("编辑打印进帐单"));
    EXPECT_EQ(text("Lbl_bank"), Chongqing);
    EXPECT_EQ(text("Com_Printer"), LR);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();

    // Four items stand together at indexes 11 to 14 in this window, which puts 右联年 at 17; in
    // FrmReckon it is at 15. The total stays 30 with 右联备注 last.
    const QStringList items = entries(combo("Cmb_Position"));
    ASSERT_EQ(items.size(), 30);
    const QStringList middle{u("左联收款人开户银行"), u("右联人民币大写"), u("右联人民币小写"),
                             u("左联票据种类")};
    EXPECT_EQ(items.mid(11, 4), middle);
    EXPECT_EQ(items[17], QStringLiteral("右联年"));
    EXPECT_EQ(items.last(), QStringLiteral("右联备注"));

    // The moved items keep their kind, columns and guide lines.
    const auto* form = static_cast<engine::VoucherForm*>(w.get());
    // The item is picked by text because its index differs between the windows. An item moved
    // without its columns would show another item's numbers here.
    combo("Cmb_Position")->pick(u("右联人民币小写"));
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("金额间距"));
    EXPECT_EQ(text("Txt_up"), QStringLiteral("194.2"));
    EXPECT_EQ(text("Txt_Left"), QStringLiteral("330.6"));
    EXPECT_EQ(text("Txt_Between"), QStringLiteral("5.2"));
    EXPECT_EQ(form->previewGuideLines().corner, c<QWidget>("PostInput_Money")->pos());
    EXPECT_EQ(form->previewGuideLines().color, QColor(0, 255, 0));
    combo("Cmb_Position")->pick(u("右联人民币大写"));
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小"));
    // Typing alone stores the value: no save button is clicked before the row is read back as 15.
    box("Txt_Zs")->setText(QStringLiteral("15"));
    EXPECT_EQ(rows().number(u("右联人民币大写每行字数"), LR), 15);
}

// What each cheque window hands over, and what it leaves alone; only a load that finds its row takes it.
TEST_F(Chongqing_, TakesTheChequeHandOverByItsSource) {
    // One hand-over and the texts expected from it; the control name comes first in each pair,
    // then the shown text.
    struct Case {
        int source;
        bool withAmount;
        QList<QPair<const char*, const char*>> want;
    };
    // Each value is listed for its right and its left control. The month stays "3" and the day
    // "05", so the texts arrive as handed over, without padding.
    const QList<QPair<const char*, const char*>> common{{"Txt_Year", "2024"},
                                                        {"Lbl_year", "2024"},
                                                        {"Txt_Month", "3"},
                                                        {"Lbl_Month", "3"},
                                                        {"Txt_day", "05"},
                                                        {"Lbl_Day", "05"},
                                                        {"Lbl_RemitterAccount", "6222-1"},
                                                        {"Lbl_RemitterA", "6222-1"},
                                                        {"Txt_RemitterBank", "付款行"},
                                                        {"Txt_RemitterB", "付款行"},
                                                        {"Txt_CheckTakerFullName", "收款单位"},
                                                        {"Txt_CheckTakerFN", "收款单位"}};
    // cheque() fills the drawer's name and the payee's account and bank for every source, so the
    // empty boxes expected here show that sources 1 and 2 leave them alone on purpose.
    const QList<QPair<const char*, const char*>> chequeOnly{
        {"Txt_RemitterFullName", ""}, {"Txt_RemitterFN", ""},     {"Lbl_CheckTakerAccount", ""},
        {"Lbl_CheckTakerA", ""},      {"Txt_CheckTakerBank", ""}, {"Txt_CheckTakerB", ""}};
    const QList<QPair<const char*, const char*>> payment{
        {"Txt_RemitterFullName", "付款单位"}, {"Txt_RemitterFN", "付款单位"},
        {"Lbl_CheckTakerAccount", "6222-2"},  {"Lbl_CheckTakerA", "6222-2"},
        {"Txt_CheckTakerBank", "收款行"},     {"Txt_CheckTakerB", "收款行"}};
    const QList<QPair<const char*, const char*>> amount{{"Txt_Money", "12.5"},
                                                        {"Lbl_Money", "壹拾贰元伍角整"}};
    const QList<QPair<const char*, const char*>> noAmount{{"Txt_Money", ""}, {"Lbl_Money", ""}};
    const Case cases[] = {
        {1, true, common + chequeOnly + amount},
        {2, true, common + chequeOnly + amount},
        {3, true, common + payment + amount},
        {1, false, common + chequeOnly + noAmount},
    };
    for (const Case& k : cases) {
        // Flag and offer are both renewed for each case, since the load before it cleared the flag
        // and endHandover() withdrew the offer.
        pub().ReckonFromCheck = 1;
        engine::offerHandover(cheque(k.source, k.withAmount));
        open();
        for (const auto& [name, shown] : k.want)
            EXPECT_EQ(text(name), u(shown)) << "source " << k.source << ": " << name;
        EXPECT_EQ(pub().ReckonFromCheck, 0) << k.source;
        w.reset();
        engine::endHandover();
    }

    // No row in use for the bank: the load says so, copies nothing and leaves the flag for the next load.
    prog.exec(QStringLiteral("update Reckon set 状态 = '0' where 开户银行 = ?"), {Chongqing});
    // The window is created directly from here on, because open() would mark a row again and so
    // undo the update above.
    pub().ReckonFromCheck = 1;
    engine::offerHandover(cheque(3));
    pub().CurrentBank = Chongqing;
    w.reset(createWindow(QStringLiteral("frmcq_agri_reckon")));
    ASSERT_TRUE(w);
    EXPECT_EQ(msgs.last(), QStringLiteral("上次没有使用过进帐单"));
    EXPECT_EQ(pub().ReckonFromCheck, 1);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    EXPECT_TRUE(text("Txt_Money").isEmpty());
    // Without a row there is nothing to restore, print with or adjust, so these four controls are
    // expected to be disabled.
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(c<QWidget>(n)->isEnabled()) << n;
}

TEST_F(Chongqing_, RestoresTheBanksSetOfTheOpenRowsType) {
    // The values 1, 2 and 5 are unlike the restored ones (159.5, 217.7 and 0), so a restore that
    // wrote nothing could not pass.
    rows().set(u("左联日期与上"), 1, LR);
    rows().set(u("右联备注与上"), 2, LR);
    rows().set(u("整体与左"), 5, LR);
    open(LR);
    msgs.answers = {ui::Answer::Cancel};
    c<QPushButton>("Cmd_Hui")->click();
    EXPECT_EQ(msgs.last(), QStringLiteral("是否恢复激光打印机_纵向靠右进纸默认数据？"));
    // Cancel must leave the row as it was: still the 1 set above.
    EXPECT_EQ(rows().number(u("左联日期与上"), LR), 1);

    msgs.answers = {ui::Answer::Ok};
    c<QPushButton>("Cmd_Hui")->click();
    // The two columns not altered above, 右联年与左 and 右联人民币小写与左, check that the set belongs to this
    // bank and type. The shift of the whole slip returns to 0 as well.
    const struct {
        const char* column;
        double value;
    } want[] = {{"左联日期与上", 159.5},
                {"右联备注与上", 217.7},
                {"右联年与左", 218},
                {"右联人民币小写与左", 330.6},
                {"整体与左", 0}};
    for (const auto& k : want)
        EXPECT_EQ(rows().number(u(k.column), LR), k.value) << k.column;
    EXPECT_EQ(rows().markedType(), LR);
}

// The worked examples of the slip: the digit cells and "￥" of both parts in either feed, at 300 dpi.
TEST_F(Chongqing_, AmountCellsAndMarkOfBothPartsInEitherFeed) {
    // Both types get round numbers before any window opens: the shift is 0, the 分 digit is at 20
    // or 40, and cells are 3 apart.
    for (const QString& type : {DHL, IVR}) {
        rows().set(u("整体与左"), 0, type);
        rows().set(u("左联人民币小写与左"), 20, type);
        rows().set(u("左联人民币小写间距"), 3, type);
        rows().set(u("右联人民币小写与左"), 40, type);
        rows().set(u("右联人民币小写间距"), 3, type);
    }
    const struct {
        // Upright, cells run left from the 分 digit: 20, 17, 14, 11. The next cell would be 8, and
        // the mark stands 0.6 before it at 7.4, or 0.9 before it at 7.1 for "12.50". Turned, they
        // run right: 29 + 3 + 0.9 = 32.9.
        QString type;
        const char* typed;
        QList<double> leftCells; // the 分 digit first
        double leftMark;
        QList<double> rightCells;
        double rightMark;
    } cases[] = {
        {DHL, "12", {20, 17, 14, 11}, 7.4, {40, 37, 34, 31}, 27.1},
        {DHL, "12.5", {20, 17, 14, 11}, 7.4, {40, 37, 34, 31}, 27.1},
        {DHL, "12.50", {20, 17, 14, 11}, 7.1, {40, 37, 34, 31}, 27.1},
        {IVR, "12", {20, 23, 26, 29}, 32.9, {40, 43, 46, 49}, 52.9},
        {IVR, "12.5", {20, 23, 26, 29}, 32.9, {40, 43, 46, 49}, 52.9},
        {IVR, "12.50", {20, 23, 26, 29}, 32.9, {40, 43, 46, 49}, 52.9},
    };
    // Digits are listed in cell order, 分 first: 12.5 is 1250 分, read backwards as 0, 5, 2, 1, and
    // 12 is 1200 分, read as 0, 0, 2, 1.
    const QString digits[] = {u("0"), u("5"), u("2"), u("1")};
    const QString whole[] = {u("0"), u("0"), u("2"), u("1")};
    for (const auto& k : cases) {
        const std::string what = k.type.toStdString() + " " + k.typed;
        // The window is reopened only when the type changes, so successive amounts are typed over
        // each other in the same window.
        if (!w || static_cast<engine::VoucherForm*>(w.get())->openPrinterType() != k.type)
            open(k.type);
        box("Txt_Money")->setText(u(k.typed));
        print();
        ASSERT_FALSE(printer.jobs.isEmpty()) << what;
        // QByteArray compares the characters; comparing k.typed with a literal directly would
        // compare addresses.
        const bool plain = QByteArray(k.typed) == "12";
        for (const QString& part : {u("左联"), u("右联")}) {
            const int y =
                engine::layoutToDevice(printer.dpiY, rows().number(part + u("人民币小写与上"), k.type));
            const bool left = part == u("左联");
            const QList<double>& cells = left ? k.leftCells : k.rightCells;
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(textsAt(engine::layoutToDevice(printer.dpiX, cells[i]), y)
                                .contains(plain ? whole[i] : digits[i]))
                    << what << " " << part.toStdString() << " cell " << i;
            EXPECT_TRUE(textsAt(engine::layoutToDevice(printer.dpiX, left ? k.leftMark : k.rightMark), y)
                            .contains(u("￥")))
                << what << " " << part.toStdString();
        }
        // The device places of the left part's cells and mark in the turned example.
        if (k.type == IVR) {
            // At this resolution one layout unit is 10 device dots, so 20, 23, 26 and 29 become
            // 200 to 290 and the mark's 32.9 becomes 329. A size of 1 also rules out a digit drawn
            // twice.
            const int y = engine::layoutToDevice(printer.dpiY, rows().number(u("左联人民币小写与上"), IVR));
            for (int x : {200, 230, 260, 290})
                EXPECT_EQ(textsAt(x, y).size(), 1) << what << " " << x;
            EXPECT_EQ(textsAt(329, y), QStringList{u("￥")}) << what;
        }
    }
}

// A wrapped name's second line stands 0.42 × its size lower upright and higher turned.
TEST_F(Chongqing_, SecondLineOfAWrappedItemAndTheBoldCapitals) {
    // Fifteen characters at ten per line break into ten and five.
    const QString name = u("一二三四五六七八九十一二三四五");
    for (const QString& type : {DHL, DVL}) {
        rows().set(u("整体与上"), 0, type);
        rows().set(u("左联出票人全称与上"), 50, type);
        rows().set(u("左联出票人全称字体大小"), 12, type);
        rows().set(u("左联出票人全称每行字数"), 10, type);
        open(type);
        combo("Cmb_RemitterFullName")->setText(name);
        box("Txt_Money")->setText(u("1234"));
        print();
        // The printed left edge is the item's own column plus the shift of the whole slip; the
        // vertical shift was set to 0 above, so 50 prints at 500.
        const int x = engine::layoutToDevice(printer.dpiX, rows().number(u("左联出票人全称与左"), type) +
                                                               rows().number(u("整体与左"), type));
        EXPECT_EQ(textsAt(x, 500), QStringList{name.left(10)}) << type.toStdString();
        // Size 12 gives 0.42 × 12 = 5.04: upright 55.04 rounds to 550, turned 44.96 rounds to 450.
        EXPECT_EQ(textsAt(x, type == DHL ? 550 : 450), QStringList{name.mid(10)}) << type.toStdString();
        const auto capitals = printer.find(u("壹仟贰佰叁拾肆元整"));
        ASSERT_TRUE(capitals) << type.toStdString();
        EXPECT_EQ(capitals->font.weight, 700);
        // Escapement counts tenths of a degree, so 1800 is text turned by 180 degrees.
        EXPECT_EQ(capitals->font.escapement, type == DHL ? 0 : 1800);
        w.reset();
    }
}

TEST_F(Chongqing_, BillClassFollowsItsTickOnBothParts) {
    open();
    combo("Cmb_BillClass")->setText(u("转账支票"));
    box("Txt_Sheet")->setText(u("2"));
    print();
    int classes = 0;
    for (const auto& t : printer.lastJob().texts)
        classes += t.text == u("转账支票");
    EXPECT_EQ(classes, 2);
    // Only the class text depends on the tick; the sheet count typed above must still print on
    // both parts.
    c<ui::CheckBox>("Chk_BillClass")->setSet(false);
    print();
    EXPECT_FALSE(printer.find(u("转账支票")));
    int counts = 0;
    for (const auto& t : printer.lastJob().texts)
        counts += t.text == u("2");
    // A lower bound, since another text on the slip may also read "2".
    EXPECT_GE(counts, 2);
}

TEST_F(Chongqing_, RecordsThePrintedSlipOnlyAfterThePageWentOut) {
    open();
    box("Txt_Year")->setText(u("2024"));
    box("Txt_Month")->setText(u("3"));
    box("Txt_day")->setText(u("5"));
    combo("Cmb_RemitterFullName")->setText(u("付款单位"));
    combo("Cmb_CheckTakerFullName")->setText(u("收款单位"));
    box("Txt_Money")->setText(u("12.50"));

    // The reply is Ok here too, so the missing record can only come from the failed end of the
    // page, not from a refusal to store.
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_EQ(prog.count(u("ReckoningInfo")), 0);
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));

    printer.failEnd = false;
    print(ui::Answer::Ok);
    ASSERT_EQ(prog.count(u("ReckoningInfo")), 1);
    // Reads one column of the single stored slip, which is why the count is asserted before it is
    // used.
    const auto col = [&](const char* c) {
        return prog.scalar(QStringLiteral("select \"%1\" from ReckoningInfo").arg(u(c)));
    };
    EXPECT_EQ(col("开户银行"), Chongqing);
    // The stored date is padded, 3 and 5 becoming 0305, and "12.50" is stored as 12.5.
    EXPECT_EQ(col("日期"), u("20240305"));
    EXPECT_EQ(col("金额"), u("12.5"));
    EXPECT_EQ(col("出票人全称"), u("付款单位"));
    EXPECT_EQ(col("收款人全称"), u("收款单位"));
    EXPECT_EQ(col("操作员"), u("admin"));
}

// Each part prints its own payee account box; the left part's follows the right part's, typed over
// there as filled from the list.
TEST_F(Chongqing_, EachPartPrintsItsOwnPayeeAccount) {
    open();
    // The list fills both parts with 6222-2 first; if the left part followed only the list, it
    // would still print that number after the right box is typed over.
    combo("Cmb_CheckTakerAccount")->setText(u("6222-2"));
    box("Lbl_CheckTakerAccount")->setText(u("6222-9"));
    print();
    // Adds no shift of the whole slip, so these places hold only while the row's 整体 values are 0.
    const auto place = [&](const char* part) {
        const QString prefix = u(part) + u("收款人帐号");
        return QPoint{engine::layoutToDevice(printer.dpiX, rows().number(prefix + u("与左"), DHL)),
                      engine::layoutToDevice(printer.dpiY, rows().number(prefix + u("与上"), DHL))};
    };
    EXPECT_EQ(textsAt(place("左联").x(), place("左联").y()), QStringList{u("6222-9")});
    EXPECT_EQ(textsAt(place("右联").x(), place("右联").y()), QStringList{u("6222-9")});
}
