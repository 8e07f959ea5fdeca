/*
 * Drives the slip window registered as FrmReckon against a temporary program and a recording
 * printer, and checks where texts land on the page, what the amount cells hold and when a record
 * is stored. A test marks one layout row, opens the window on it, fills the boxes, clicks print
 * and reads the last recorded job. Expected places are computed from the same Reckon row that the
 * window was opened on, so the checks follow the layout data and not fixed coordinates. User,
 * printer and bank reach the window through the shared pub() state, which has to be set before the
 * window is created.
 */
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The texts select a bank's layout row by printer type, so they must equal the stored ones to the
// character. DHL is expected to print upright, DVL turned by 180 degrees with its shifts mirrored.
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString ICBC = QStringLiteral("中国工商银行");
// Longer than a name line whose 每行字数 is below 20, so the rest has to go to a second line.
const QString kName = QStringLiteral("一二三四五六七八九十一二三四五六七八九十"); // 20 characters

class ReckonPrint : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    // Declared last and therefore destroyed first: the window goes before the printer, the
    // scripted messages and the program.
    std::unique_ptr<QDialog> w;

    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        // Cleared so that a flag left in the shared state by an earlier test cannot make the
        // window look for a cheque's data.
        pub().ReckonFromCheck = 0;
        fillUnitWords();
        // Two different offsets, neither of them zero: a place computed without them, or with left
        // and top swapped, would miss.
        prog.exec(QStringLiteral("update Reckon set 整体与左 = 2, 整体与上 = 1.5 where 开户银行 = ?"),
                  {ICBC});
    }
    LayoutRows rows() { return LayoutRows(prog, QStringLiteral("Reckon"), QStringLiteral("开户银行"), ICBC); }
    // The row is marked and the bank named before the window is created, as the window is to open
    // on them. The function returns void because ASSERT_TRUE needs that.
    void open(const QString& type) {
        rows().markOnly(type);
        pub().CurrentBank = ICBC;
        w.reset(createWindow(QStringLiteral("FrmReckon")));
        ASSERT_TRUE(w);
    }
    // The search goes by object name and by type together, so the name must belong to a line edit;
    // the two party banks are reached as plain QWidget in fill() instead.
    QLineEdit* box(const char* name) const { return w->findChild<QLineEdit*>(u(name)); }
    void setList(const char* name, const QString& text) {
        w->findChild<ui::ComboBox*>(u(name))->setText(text);
    }
    // Gives the items different texts, so that a text found on the page points to its item. The
    // sheet count 3 is the exception: the amount 1234 also draws a 3 in one of its cells.
    void fill() {
        box("Txt_Year")->setText(QStringLiteral("2024"));
        box("Txt_Month")->setText(QStringLiteral("03"));
        box("Txt_day")->setText(QStringLiteral("05"));
        setList("Cmb_RemitterFullName", kName);
        setList("Cmb_RemitterAccount", QStringLiteral("6222-1"));
        typeInto(w->findChild<QWidget*>(u("Txt_RemitterBank")), QStringLiteral("付款银行"));
        setList("Cmb_CheckTakerFullName", QStringLiteral("收款单位"));
        setList("Cmb_CheckTakerAccount", QStringLiteral("6222-2"));
        typeInto(w->findChild<QWidget*>(u("Txt_CheckTakerBank")), QStringLiteral("收款银行"));
        setList("Cmb_BillClass", QStringLiteral("转账支票"));
        box("Txt_Sheet")->setText(QStringLiteral("3"));
        box("Txt_CheckCode")->setText(QStringLiteral("No.77"));
        box("Txt_backup")->setText(QStringLiteral("备注文字"));
        box("Txt_Money")->setText(QStringLiteral("1234"));
    }
    // The answer is scripted before the click because the record question comes up while the click
    // is being handled. Cancel is the default, so a test that only looks at the page stores no
    // record.
    void print(ui::Answer record = ui::Answer::Cancel) {
        msgs.answers = {record};
        w->findChild<QToolButton*>(u("Img_Print"))->click();
        afterEvents(); // what the click refuses is told once it is over
    }
    double row(const QString& column, const QString& type) { return rows().number(column, type); }
    // The device place of a layout place of the open row, offsets included.
    QPoint at(const QString& type, const QString& left, const QString& top, double dx = 0, double dy = 0) {
        // The shifts are added in layout units and the sum is converted once. Adding a converted
        // shift to a converted place could end one dot off.
        return {engine::layoutToDevice(printer.dpiX, row(u("整体与左"), type) + row(left, type) + dx),
                engine::layoutToDevice(printer.dpiY, row(u("整体与上"), type) + row(top, type) + dy)};
    }
    // The texts of the last job drawn at a place.
    QStringList textsAt(QPoint p) const {
        // Compares whole device dots without tolerance, and returns a list because several texts
        // may share one place.
        QStringList out;
        for (const auto& t : printer.lastJob().texts)
            if (t.x == p.x() && t.y == p.y())
                out << t.text;
        return out;
    }
};

// Every item of both parts, with the texts fill() types, where the open row puts it, the overall offset
// added: each text in its own size or fitted to its place; the drawer's second line 0.42 units a point of
// the size its first line prints in further.
QList<ExpectedText> slipItems(const std::function<double(const QString&)>& row, double m) {
    // m is 1 for the upright feed and -1 for the turned one. It is needed only for the shift
    // between the two name lines, since the other places come from the row itself.
    const double ox = row(u("整体与左")), oy = row(u("整体与上"));
    // An item's place columns are its prefix followed by 与左 and 与上. Items without a size column of
    // their own keep the default of 9.
    const auto item = [&](const QString& prefix, const QString& text, double size = 9, int weight = 0) {
        return ExpectedText{text, ox + row(prefix + u("与左")), oy + row(prefix + u("与上")), size, weight,
                            true};
    };
    QList<ExpectedText> want;
    for (const QString& part : {u("左联"), u("右联")}) {
        // Year, month and day have a left column each but share this one top.
        const double top = oy + row(part + u("日期与上"));
        for (const auto& [text, left] :
             {std::pair{u("2024"), u("年与左")}, {u("03"), u("月与左")}, {u("05"), u("日与左")}})
            want << ExpectedText{text, ox + row(part + left), top, 9, 0, true};
        const QString drawer = part + u("出票人全称");
        const double perLine = row(drawer + u("每行字数"));
        const double size = row(drawer + u("字体大小"));
        // With a line length of 18, left(18) gives the first line and mid(18) the last two
        // characters. With 0 the first line is empty and the second holds the whole name.
        want << item(drawer, kName.left(int(perLine)), size);
        ExpectedText second = item(drawer, kName.mid(int(perLine)), size);
        // At size 10 the second line lies 4.2 units further; turned, m makes it 4.2 units back.
        second.y += m * 0.42 * size;
        // The second line is not fitted by itself. Its shift hangs on the size the first line
        // really prints in, so the shift per point is passed along as well.
        second.mayFit = false;
        second.secondLine = true;
        second.perPoint = m * 0.42;
        want << second;
        want << item(part + u("出票人帐号"), u("6222-1"))
             << item(part + u("出票人开户银行"), u("付款银行"), row(part + u("出票人开户银行字体大小")))
             << item(part + u("收款人全称"), u("收款单位"), row(part + u("收款人全称字体大小")))
             << item(part + u("收款人帐号"), u("6222-2"))
             << item(part + u("收款人开户银行"), u("收款银行"), row(part + u("收款人开户银行字体大小")))
             << item(part + u("票据种类"), u("转账支票")) << item(part + u("票据张数"), u("3"))
             << item(part + u("票据号码"), u("No.77"));
    }
    // The amount in capitals and the remark are expected on the right part alone, hence outside
    // the loop. Weight 700 is bold.
    want << item(u("右联人民币大写"), u("壹仟贰佰叁拾肆元整"), row(u("右联人民币大写字体大小")), 700)
         << item(u("右联备注"), u("备注文字"));
    return want;
}

} // namespace

TEST_F(ReckonPrint, BothPartsLandWhereTheOpenRowSaysInEitherFeed) {
    for (const QString& type : {DHL, DVL}) {
        const bool rotated = type == DVL;
        open(type);
        fill();
        print();
        ASSERT_FALSE(printer.jobs.isEmpty());
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.paperSize, 9);
        EXPECT_EQ(job.orientation, rotated ? 2 : 1);
        // Equal counts mean that as many fonts were released as were made for the job.
        EXPECT_EQ(job.fontsCreated, job.fontsDeleted);
        expectAmongThePage(
            printer, slipItems([&](const QString& c) { return row(c, type); }, rotated ? -1 : 1), rotated);
        // The window is closed before open() marks the next type, so no old window stays on a row
        // that is no longer in use.
        w.reset();
    }
}

// The digit cells of both parts and the mark, from the typed text, in either feed.
TEST_F(ReckonPrint, AmountCellsAndMarkFromTheTypedText) {
    // The cells follow the typed text: 1234 gains two zeros for the missing decimals, 12.5 gains
    // one, and .5 fills two cells with no zero in front.
    const struct {
        const char* typed;
        const char* cells; // highest digit first, the 分 digit last; empty: nothing printed
        double leftGap;    // the left part's upright gap; every other gap is 0.9
    } cases[] = {
        {"1234", "123400", 0.6}, {"12.5", "1250", 0.6}, {"12.05", "1205", 0.9},
        {".5", "50", 0.6},       {"12.", "1200", 0.6},  {"", "", 0.6},
    };
    for (const QString& type : {DHL, DVL}) {
        const double m = type == DVL ? -1 : 1;
        open(type);
        for (const auto& k : cases) {
            const std::string what = type.toStdString() + " " + k.typed;
            // Emptied first so that each case starts without an amount; setting a line edit to the
            // text it already holds signals no change.
            box("Txt_Money")->setText(QString());
            box("Txt_Money")->setText(u(k.typed));
            print();
            const QString cells = u(k.cells);
            const int n = int(cells.size());
            int marks = 0;
            for (const auto& t : printer.lastJob().texts)
                marks += t.text == QStringLiteral("￥");
            // One mark for each part, and none when the amount is empty.
            EXPECT_EQ(marks, n > 0 ? 2 : 0) << what;
            for (const QString& part : {u("左联"), u("右联")}) {
                const QString left = part + u("人民币小写与左"), top = part + u("人民币小写与上");
                const double s = row(part + u("人民币小写间距"), type);
                // Cells are counted from the last digit, which stands at the item's own place. For
                // 123400, i = 3 takes mid(3, 1), the 4, two spacings to the left, or to the right
                // when turned.
                for (int i = 1; i <= n; ++i)
                    EXPECT_TRUE(textsAt(at(type, left, top, -m * s * (i - 1))).contains(cells.mid(n - i, 1)))
                        << what << " " << part.toStdString() << " cell " << i;
                if (n == 0)
                    continue;
                const double gap = part == u("左联") && m > 0 ? k.leftGap : 0.9;
                const double x = row(u("整体与左"), type) + row(left, type);
                // The mark stands beyond the highest digit: with a gap of 0.6, a spacing of 5 and
                // six cells it is 30.6 units from the item. The gap is taken off first on purpose,
                // because floating-point terms grouped another way can round to the neighbouring
                // dot.
                const QPoint mark{engine::layoutToDevice(printer.dpiX, (x - m * gap) - m * s * n),
                                  at(type, left, top).y()};
                EXPECT_TRUE(textsAt(mark).contains(QStringLiteral("￥")))
                    << what << " " << part.toStdString();
            }
        }
        w.reset();
    }
    EXPECT_TRUE(msgs.texts().filter(QStringLiteral("打印失败")).isEmpty())
        << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ReckonPrint, LineLengthsZeroAndNull) {
    const QString perLine = u("右联出票人全称每行字数");
    const QString drawer = u("右联出票人全称");
    // Zero and null are different cases: zero splits the name before its first character, null
    // does not split it at all.
    rows().set(perLine, 0, DHL);
    open(DHL);
    fill();
    print();
    // 0: nothing on the first line, the whole name on the second, 0.42 × the size it prints in lower (it
    // runs into the payee beside it, and prints smaller).
    const auto* name = printer.find(kName);
    ASSERT_TRUE(name);
    const double size = sizeOfPrinted(-name->font.height, row(drawer + u("字体大小"), DHL), printer.dpiY);
    EXPECT_TRUE(textsAt(at(DHL, drawer + u("与左"), drawer + u("与上"), 0, 0.42 * size)).contains(kName));
    // Passes whether an empty text was drawn at the first line's place or none at all.
    for (const QString& t : textsAt(at(DHL, drawer + u("与左"), drawer + u("与上"))))
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    // Null: the whole name on its first line.
    w.reset();
    rows().set(perLine, QVariant(), DHL);
    open(DHL);
    fill();
    print();
    EXPECT_TRUE(textsAt(at(DHL, drawer + u("与左"), drawer + u("与上"))).contains(kName));
    EXPECT_TRUE(printer.lastJob().ended);
}

TEST_F(ReckonPrint, UntickedDatesAndBillClassStayOffThePaper) {
    open(DHL);
    fill();
    w->findChild<ui::CheckBox*>(u("Chk_LeftDate"))->setSet(false);
    print();
    int years = 0;
    for (const auto& t : printer.lastJob().texts)
        years += t.text == QStringLiteral("2024");
    EXPECT_EQ(years, 1); // the right part's only
    // Chk_LeftDate is still off here, so this step takes away the one date that was left.
    w->findChild<ui::CheckBox*>(u("Chk_Date"))->setSet(false);
    w->findChild<ui::CheckBox*>(u("Chk_BillClass"))->setSet(false);
    print();
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
    EXPECT_FALSE(printer.find(QStringLiteral("转账支票")));
    // An item that no tick governs must still be there; otherwise an empty page would satisfy the
    // two checks above.
    EXPECT_TRUE(printer.find(QStringLiteral("No.77")));
}

TEST_F(ReckonPrint, TheTwoFurtherInkjetTypesPrintTurned) {
    open(DVL);
    // Written over the type of the row that open() has just marked. The window is then created
    // anew, so that it opens on the changed row.
    prog.exec(
        QStringLiteral(
            "update Reckon set 打印机类型 = '喷墨打印机_纵向居中进纸' where 开户银行 = ? and 状态 = '1'"),
        {ICBC});
    w.reset();
    pub().CurrentBank = ICBC;
    w.reset(createWindow(QStringLiteral("FrmReckon")));
    fill();
    print();
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(printer.lastJob().orientation, 2);
    // Escapement counts tenths of a degree, so 1800 is a text turned by 180 degrees.
    for (const auto& t : printer.lastJob().texts)
        EXPECT_EQ(t.font.escapement, 1800) << t.text.toStdString();
}

TEST_F(ReckonPrint, TheRecordIsWrittenOnlyAfterThePageWentOut) {
    open(DHL);
    fill();
    // A single digit and a trailing zero on purpose: the record below must hold 20240305 and 12.5.
    box("Txt_Month")->setText(QStringLiteral("3"));
    box("Txt_Money")->setText(QStringLiteral("12.50"));

    // The job fails at its end although Ok is scripted, so it is the failure and not the answer
    // that keeps the record out.
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_EQ(prog.count(u("ReckoningInfo")), 0);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));

    printer.failEnd = false;
    print(ui::Answer::Cancel);
    EXPECT_EQ(prog.count(u("ReckoningInfo")), 0);
    // The question is the last message shown: declining it stores nothing and brings up nothing
    // further.
    EXPECT_EQ(msgs.shown.value(msgs.shown.size() - 1).text, QStringLiteral("是否保存记录"));

    print(ui::Answer::Ok);
    ASSERT_EQ(prog.count(u("ReckoningInfo")), 1);
    const auto col = [&](const char* c) {
        return prog.scalar(QStringLiteral("select \"%1\" from ReckoningInfo").arg(u(c)));
    };
    const struct {
        const char* column;
        QString value;
    } want[] = {
        {"开户银行", ICBC},
        {"日期", u("20240305")},
        {"出票人全称", kName},
        {"出票人帐号", u("6222-1")},
        {"出票人开户银行", u("付款银行")},
        {"收款人全称", u("收款单位")},
        {"收款人帐号", u("6222-2")},
        {"收款人开户银行", u("收款银行")},
        {"金额", u("12.5")},
        {"票据种类", u("转账支票")},
        {"票据张数", u("3")},
        {"号码", u("No.77")},
        {"备注", u("备注文字")},
        {"操作员", u("admin")},
    };
    for (const auto& k : want)
        EXPECT_EQ(col(k.column), k.value) << k.column;
    // Asked with "is null" because the column must hold null and not an empty text.
    EXPECT_EQ(prog.count(u("ReckoningInfo"), u("类型 is null")), 1);
}

TEST_F(ReckonPrint, ARowWhoseTypePrintsNothingSaysSoAndKeepsNoRecord) {
    rows().markOnly(DHL);
    // A type the window cannot print. Unlike the failing end above, this stops before any job is
    // started, which the empty job list shows.
    prog.exec(QStringLiteral("update Reckon set 打印机类型 = '未知打印机' where 开户银行 = ? and 状态 = '1'"),
              {ICBC});
    pub().CurrentBank = ICBC;
    w.reset(createWindow(QStringLiteral("FrmReckon")));
    fill();
    print(ui::Answer::Ok);
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    EXPECT_EQ(prog.count(u("ReckoningInfo")), 0);
}
