/*
 * Drives the slip window registered as FrmReckon_wuhan, whose layout rows live in Reckon_wuhan and
 * which adds a spread bill number and a tick for 通过武汉电子支付系统. The tests go from the seeded rows
 * through the opening state and the previews to the printed page, the stored record and the
 * restoring of defaults. open() marks a row, names the bank and creates the window; print()
 * scripts the answer, clicks and lets pending events run. The last recorded job is then compared
 * with places computed from the row in use.
 */
#include "app/ModulePubvar.h"
#include "app/Utf8.h"
#include "app/WindowRegistry.h"
#include "engine/Handover.h"
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/Controls.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These texts pick a layout row by printer type and must match the stored ones exactly. The first
// two are the upright and the turned feed; LC, LL and LR are three feeds of one laser layout that
// differ in their tops.
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");
const QString DVL = QStringLiteral("针式打印机_纵向靠左进纸");
const QString LC = QStringLiteral("激光打印机_纵向居中进纸");
const QString LL = QStringLiteral("激光打印机_纵向靠左进纸");
const QString LR = QStringLiteral("激光打印机_纵向靠右进纸");
const QString ICBC = QStringLiteral("中国工商银行");
const QString Chongqing = QStringLiteral("重庆农村商业银行");

class ReckonWuhan : public ::testing::Test {
  protected:
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    // Destroyed before the members above it, so the window never outlives the program and printer
    // it works with.
    std::unique_ptr<QDialog> w;

    void SetUp() override {
        pub().CurrentUser = QStringLiteral("admin");
        pub().PrinterName = printer.defaultName;
        pub().ReckonFromCheck = 0;
        fillUnitWords();
        // Unequal offsets other than zero, so that a place computed without them is noticed.
        prog.exec(QStringLiteral("update Reckon_wuhan set 整体与左 = 2, 整体与上 = 1.5 where 开户银行 = ?"),
                  {ICBC});
    }
    // A hand-over is kept outside the fixture, so it is ended here and cannot reach the next
    // test's window.
    void TearDown() override { engine::endHandover(); }

    LayoutRows rows(const QString& bank = ICBC) {
        return LayoutRows(prog, QStringLiteral("Reckon_wuhan"), QStringLiteral("开户银行"), bank);
    }
    void open(const QString& type = DHL) {
        rows().markOnly(type);
        pub().CurrentBank = ICBC;
        w.reset(createWindow(QStringLiteral("FrmReckon_wuhan")));
        ASSERT_TRUE(w);
    }
    // A widget that is missing, or is not a T, is reported by its name, which the crash or
    // mismatch that follows would not tell.
    template <class T> T* c(const char* name) const {
        T* x = w->findChild<T*>(u(name));
        EXPECT_TRUE(x) << name;
        return x;
    }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    // Looks the widget up as a plain QWidget, so the same call reads labels, line edits and combo
    // boxes.
    QString text(const char* name) const { return shownText(c<QWidget>(name)); }
    void print(ui::Answer record = ui::Answer::Cancel) {
        msgs.answers = {record};
        c<QToolButton>("Img_Print")->click();
        afterEvents(); // what the click refuses is told once it is over
    }
    double row(const QString& column, const QString& type) { return rows().number(column, type); }
    // One prefix is enough, since an item's two place columns differ only in their ending. dx is
    // added in layout units before the conversion to dots.
    QPoint at(const QString& type, const QString& prefix, double dx = 0) {
        return {
            engine::layoutToDevice(printer.dpiX,
                                   row(u("整体与左"), type) + row(prefix + u("与左"), type) + dx),
            engine::layoutToDevice(printer.dpiY, row(u("整体与上"), type) + row(prefix + u("与上"), type))};
    }
    QStringList textsAt(QPoint p) const {
        QStringList out;
        for (const auto& t : printer.lastJob().texts)
            if (t.x == p.x() && t.y == p.y())
                out << t.text;
        return out;
    }
    // Counts whole texts over the entire page, wherever they stand; a digit inside a longer text
    // does not count.
    int count(const QString& text) const {
        int n = 0;
        for (const auto& t : printer.lastJob().texts)
            n += t.text == text;
        return n;
    }
};

} // namespace

TEST_F(ReckonWuhan, SeededRowsOfTheThirtyThreeBanks) {
    // 33 banks with six rows each make 198 rows, of which one for each bank is in use.
    EXPECT_EQ(prog.count(u("Reckon_wuhan")), 33 * 6);
    EXPECT_EQ(prog.count(u("Reckon_wuhan"), u("开户银行 = '重庆农村商业银行'")), 0);
    EXPECT_EQ(prog.count(u("Reckon_wuhan"), u("状态 = '1'")), 33);
    EXPECT_EQ(rows(u("中国建设银行")).markedType(), DHL);
    // The laser sets differ only in their tops, by one and two form heights.
    const QStringList tops =
        prog.scalar(u("select group_concat(name, '|') from pragma_table_info('Reckon_wuhan') "
                      "where name like '%与上' and name <> '整体与上'"))
            .split(u'|');
    // That is 25 top columns; the query leaves out the overall offset 整体与上.
    EXPECT_EQ(tops.size(), 29 - 6 + 2);
    for (const QString& top : tops) {
        // LL is the base. The tick's top, for example, is 47 there, so the LC row has to hold 47 +
        // 73 = 120 and the LR row 47 + 146 = 193.
        const double left = row(top, LL);
        EXPECT_DOUBLE_EQ(row(top, LC), left + 73) << top.toStdString();
        EXPECT_DOUBLE_EQ(row(top, LR), left + 146) << top.toStdString();
    }
    EXPECT_DOUBLE_EQ(rows(u("中国建设银行")).number(u("左联票据号码间距"), DVL), 5);
    EXPECT_DOUBLE_EQ(rows(u("中国建设银行")).number(u("通过武汉电子支付系统与左"), DHL), 155);
}

TEST_F(ReckonWuhan, OpensWithItsListTheTickClearAndNoClosedChequesData) {
    // A flag left set by a cheque window that has closed since: nothing is copied, the flag is cleared.
    pub().ReckonFromCheck = 1;
    open();
    EXPECT_EQ(w->windowTitle(), u("编辑打印进帐单三"));
    EXPECT_EQ(pub().ReckonFromCheck, 0);
    EXPECT_TRUE(text("Txt_CheckTakerFullName").isEmpty());
    EXPECT_TRUE(text("Txt_Money").isEmpty());
    EXPECT_EQ(text("Txt_Year"), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(c<ui::CheckBox>("Check1")->isChecked());
    auto* list = c<ui::ComboBox>("Cmb_Position");
    ASSERT_EQ(list->count(), 31);
    EXPECT_EQ(list->itemText(12), u("右联人民币大写"));
    EXPECT_EQ(list->itemText(16), u("左联票据号码"));
    EXPECT_EQ(list->itemText(27), u("通过武汉电子支付系统"));
    EXPECT_EQ(list->itemText(30), u("右联备注"));

    // The bill numbers are spacing items captioned as such; the tick has the two place boxes only.
    for (const char* item : {"左联票据号码", "右联票据号码"}) {
        list->pick(u(item));
        EXPECT_EQ(text("Lbl_DownMoney"), u("间距")) << item;
        EXPECT_EQ(text("Txt_Between"), u("5")) << item;
        // The window is not shown in this test, so isVisible() would be false for all its widgets;
        // isVisibleTo() asks whether the box would show together with the window.
        EXPECT_FALSE(c<QWidget>("Txt_Zs")->isVisibleTo(w.get())) << item;
    }
    list->pick(u("通过武汉电子支付系统"));
    EXPECT_EQ(text("Txt_Left"), u("155"));
    EXPECT_FALSE(c<QWidget>("Txt_Between")->isVisibleTo(w.get()));
    // Typing in the place box writes to the layout row at once, without a separate step for
    // saving.
    box("Txt_Left")->setText(u("156"));
    EXPECT_DOUBLE_EQ(row(u("通过武汉电子支付系统与左"), DHL), 156);
    // Choosing the tick's item and moving it must not tick it.
    EXPECT_FALSE(c<ui::CheckBox>("Check1")->isChecked());
}

TEST_F(ReckonWuhan, BillNumberSpreadsOnBothPreviews) {
    open();
    box("Txt_code_in")->setText(u("123"));
    // Up to here the strips differ: Txt_CheckC puts four blanks after each character,
    // Txt_CheckCode three. Eight digits bring both down to two.
    EXPECT_EQ(text("Txt_CheckC"), u("1    2    3    "));
    EXPECT_EQ(text("Txt_CheckCode"), u("1   2   3   "));
    // A bill number of eight digits shows whole in the previews' own size, spread less.
    box("Txt_code_in")->setText(u("12345678"));
    EXPECT_EQ(text("Txt_CheckC"), u("1  2  3  4  5  6  7  8  "));
    EXPECT_EQ(text("Txt_CheckCode"), u("1  2  3  4  5  6  7  8  "));
    for (const char* strip : {"Txt_CheckC", "Txt_CheckCode"}) {
        auto* l = c<QLabel>(strip);
        // The width is measured with the label's own font, and the next check ties that font to
        // the entry box's size. The number must fit by closer spacing and not by smaller letters.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << strip;
        EXPECT_EQ(l->font().pointSizeF(), c<QWidget>("Txt_code_in")->font().pointSizeF()) << strip;
    }
    box("Txt_code_in")->setText(QString());
    EXPECT_TRUE(text("Txt_CheckC").isEmpty());
    EXPECT_TRUE(text("Txt_CheckCode").isEmpty());
}

// The worked examples: amount 12 with its mark, the tick and the bill number " 123 ", upright and turned.
TEST_F(ReckonWuhan, AmountTickAndBillNumberUprightAndTurned) {
    for (const QString& type : {DHL, DVL}) {
        const double m = type == DVL ? -1 : 1;
        const std::string what = type.toStdString();
        open(type);
        box("Txt_Money")->setText(u("12"));
        // The blanks at both ends are typed on purpose; the digits must still stand one, two and
        // three steps from the column.
        box("Txt_code_in")->setText(u(" 123 "));
        c<ui::CheckBox>("Check1")->setChecked(true);
        print();
        ASSERT_FALSE(printer.jobs.isEmpty());
        EXPECT_TRUE(printer.lastJob().ended) << what;
        for (const QString& part : {u("左联"), u("右联")}) {
            const QString amount = part + u("人民币小写");
            const double s = row(amount + u("间距"), type);
            const QString cells = u("1200");
            // Counted from the last digit: of 1200, i = 3 takes mid(1, 1), the 2, two spacings
            // from the item's place.
            for (int i = 1; i <= 4; ++i)
                EXPECT_TRUE(textsAt(at(type, amount, -m * s * (i - 1))).contains(cells.mid(4 - i, 1)))
                    << what << " cell " << i;
            const double gap = part == u("左联") && m > 0 ? 0.6 : 0.9;
            // Four cells are filled, so the mark stands four spacings plus the gap away from the
            // item.
            EXPECT_TRUE(textsAt(at(type, amount, -m * (gap + 4 * s))).contains(u("￥"))) << what;

            const QString number = part + u("票据号码");
            const double step = row(number + u("间距"), type);
            // The right part's bill count may share the column, so only the number is looked for.
            EXPECT_FALSE(textsAt(at(type, number)).contains(u("1"))) << what << " not at the column itself";
            // The first character stands one step in and not at the column. With a step of 5 the
            // three lie at 5, 10 and 15, or at the same distances the other way when turned.
            // Comparing the whole list also rules out a second text there.
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(textsAt(at(type, number, m * step * i)), QStringList{QString::number(i)})
                    << what << " character " << i;
        }
        EXPECT_EQ(count(u("1")), 2 + 2) << what; // the amount's leading cell and the number's first character
        // Drawn with the trailing blank, and without a part in its column name, so it has one
        // place on the page.
        EXPECT_EQ(textsAt(at(type, u("通过武汉电子支付系统"))), QStringList{u("√ ")}) << what;

        c<ui::CheckBox>("Check1")->setChecked(false);
        print();
        EXPECT_EQ(count(u("√ ")), 0) << what;
        w.reset();
    }
}

TEST_F(ReckonWuhan, RecordKeepsTheTypedNumberAndALongNumberIsRefused) {
    open();
    box("Txt_Money")->setText(u("12"));
    // The record must lose the blanks but keep the leading zeros, so the number is handled as
    // text.
    box("Txt_code_in")->setText(u(" 0012 "));
    print(ui::Answer::Ok);
    ASSERT_EQ(prog.count(u("ReckoningInfo")), 1);
    EXPECT_EQ(prog.scalar(u("select 号码 from ReckoningInfo")), u("0012"));

    // Remembered so that the check below can tell that the refused number started no job.
    const int jobs = int(printer.jobs.size());
    box("Txt_code_in")->setText(QString(21, u'7'));
    msgs.answers = {ui::Answer::Ok};
    c<QToolButton>("Img_Print")->click();
    afterEvents();
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_EQ(msgs.shown.last().text, u("票据号码不能超过20个字符，请重输！"));
    EXPECT_EQ(printer.jobs.size(), jobs);
    EXPECT_EQ(prog.count(u("ReckoningInfo")), 1);

    // Twenty characters fit.
    box("Txt_code_in")->setText(QString(20, u'7'));
    print();
    // Twenty characters on each of two parts, each drawn as a text of its own.
    EXPECT_EQ(count(u("7")), 2 * 20);
}

TEST_F(ReckonWuhan, RestoresItsOwnSetOfTheOpenType) {
    open(LL);
    // Two columns are spoiled so that the restoring has something to put back; the 332 checked at
    // the end was not touched and must still match the defaults.
    rows().set(u("右联票据号码间距"), 9, LL);
    rows().set(u("通过武汉电子支付系统与上"), 1, LL);
    msgs.answers = {ui::Answer::Ok};
    c<QPushButton>("Cmd_Hui")->click();
    // Read from the table and not from the boxes, so this shows that the stored row itself was put
    // back.
    EXPECT_DOUBLE_EQ(row(u("右联票据号码间距"), LL), 5);
    EXPECT_DOUBLE_EQ(row(u("通过武汉电子支付系统与上"), LL), 47);
    EXPECT_DOUBLE_EQ(row(u("右联人民币小写与左"), LL), 332);
}
