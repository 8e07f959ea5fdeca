/*
 * Drives the cheque endorsement window through its widgets and checks the results in three places:
 * the window itself, the CheckBook and payee tables, and the jobs kept by a recording printer. A
 * test first prepares its rows, then calls open(), because the window picks up its lists and its
 * marked layout row while it is being built. Expected positions are computed from the same table
 * the window prints from, so most print checks hold no fixed coordinates. A layout row is found by
 * bank and printer type, and the row whose 状态 is '1' is the one in use. Some tests change the
 * table and the open window's own copy of the row separately, so the two must be kept apart when
 * editing them.
 */
#include "engine/Capitals.h"
#include "engine/PrintMath.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VoucherWindowTest.h"
#include "vouchers/cheque/FrmCheck.h"
#include "vouchers/cheque/FrmCheckBook.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The printer type of the rows marked at the start. It is also the type the list falls back to
// when no row is marked, and the default row for value().
const QString DHL = QStringLiteral("针式打印机_横向靠左进纸");

// An endorsement window over a temporary database, with scripted messages and a recording printer.
class CheckBookTest : public VoucherWindowTest<FrmCheckBook> {
  protected:
    const QString bank = QStringLiteral("中国建设银行");

    // Sets the shared state the window reads on opening. The window is not built here, so that a
    // test can still change the database first.
    void SetUp() override {
        pub().CurrentBank = bank;
        pub().PrinterName = QStringLiteral("Recording Printer");
    }
    void open() { w = std::make_unique<FrmCheckBook>(); }

    void set(const char* name, const QString& t) { w->setTextOf(QString::fromUtf8(name), t); }
    void choose(const char* item) const { combo("Cmb_Position")->pick(QString::fromUtf8(item)); }

    // Builds a fresh accessor on every call, limited to this fixture's bank, so rows of other
    // banks are out of its reach.
    LayoutRows rows() {
        return {tp, QStringLiteral("CheckBook"), QStringLiteral("开户银行和支票类型"), bank};
    }
    // Reads the stored value from the table, not from the open window. That is what lets a test
    // tell a saved edit from one that is only displayed.
    double value(const QString& col, const QString& type = DHL) { return rows().number(col, type); }
    QString markedType() { return rows().markedType(); }
    // Device position of a layout column pair of the marked row, the overall offset included.
    QPoint at(const QString& left, const QString& top, double dx = 0, double dy = 0) {
        // The type is looked up once so that all the values come from the same row. Offset, column
        // and extra distance are added before the conversion, so rounding happens once: at 600 dpi
        // one unit is 20 pixels, and an offset of 1.5 adds 30.
        const QString t = markedType();
        return {
            engine::layoutToDevice(printer.dpiX, value(QStringLiteral("整体与左"), t) + value(left, t) + dx),
            engine::layoutToDevice(printer.dpiY, value(QStringLiteral("整体与上"), t) + value(top, t) + dy)};
    }
    // A text that was not printed gives (-1, -1), so the comparison fails with a readable value
    // instead of following a null pointer.
    QPoint printedAt(const QString& t) const {
        const auto* x = printer.find(t);
        return x ? QPoint(x->x, x->y) : QPoint(-1, -1);
    }
};

} // namespace

TEST_F(CheckBookTest, LoadShowsTodayTheBankTheNumbersAndTheRowInUse) {
    // Five payees but only two numbers: 110 is held twice and must be listed once, and the empty
    // and NULL numbers must not become entries.
    tp.exec(QStringLiteral(
        "INSERT INTO payee (收款人全称, 身份证) VALUES ('甲', '110'), ('乙', '110'), ('丙', '220'), "
        "('丁', ''), ('戊', NULL)"));
    open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(text("Txt_Year"), QString::number(today.year()));
    // Month and day are shown with two digits, so March appears as 03.
    EXPECT_EQ(text("Txt_Month"), padTwoDigits(QString::number(today.month())));
    EXPECT_EQ(text("Txt_Day"), padTwoDigits(QString::number(today.day())));
    EXPECT_EQ(text("Lbl_bank"), bank);
    EXPECT_EQ(text("CmbType"), QStringLiteral("现金支票"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(combo("Cmb_ID")->count(), 2);
    EXPECT_EQ(combo("Cmb_ID")->itemText(0), QStringLiteral("110"));
    EXPECT_EQ(combo("Cmb_ID")->itemText(1), QStringLiteral("220"));
    // Filling the list must not choose an entry: the number, its spaced strip and the kind of
    // document all start empty.
    EXPECT_EQ(text("Cmb_ID"), QString());
    EXPECT_EQ(text("Lbl_ID"), QString());
    EXPECT_EQ(text("CmbIDName"), QString());
    EXPECT_EQ(combo("CmbIDName")->count(), 3);
    EXPECT_EQ(text("Com_Printer"), DHL);
    // Only the end of the path is compared, so the folder of the pictures does not matter.
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Backbookprint_HL.jpg")));
    // The preview takes its font size from the row's 发证机关字体大小 column, which is 10 here.
    EXPECT_EQ(find<QPlainTextEdit>("Txt_Auth")->font().pointSizeF(), 10);
    EXPECT_TRUE(find<QCheckBox>("Chk_Date")->isChecked());
    EXPECT_EQ(w->size(), QSize(tw(13065), tw(8415)));
    // Places and sizes in twips, converted by tw() before comparing. Each position is relative to
    // the widget's parent, as QWidget::geometry() reports it.
    struct {
        const char* name;
        int left, top, width, height;
    } places[] = {{"Pic_Check", 120, 120, 12855, 4815},  {"Txt_left4", 1080, 3240, 3615, 315},
                  {"Txt_Auth", 7680, 3400, 1095, 285},   {"Lbl_ID", 5247, 3840, 3636, 375},
                  {"Frame_loc", 6600, 5040, 2655, 3255}, {"Frame_Print", 9480, 5040, 3495, 3255},
                  {"Cmd_id", 1680, 2400, 1455, 375}};
    for (const auto& p : places)
        EXPECT_EQ(find<QWidget>(p.name)->geometry(), QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height)))
            << p.name;
}

TEST_F(CheckBookTest, WithoutARowInUseNothingThatNeedsOneRuns) {
    // Takes the mark off all rows of this bank, so the window opens without a layout row to read
    // from or write to.
    tp.exec(QStringLiteral("UPDATE CheckBook SET 状态 = '0' WHERE 开户银行和支票类型 = ?"), {bank});
    open();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("上次没有使用过支票背书")});
    EXPECT_EQ(text("Com_Printer"), DHL);
    for (const char* name : {"Img_Print", "Cmd_Hui", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    // Called directly, past the disabled button, to show that printing checks for a row by itself
    // and starts no job.
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(CheckBookTest, NumberIsShownSpacedAndTheKindIsCopied) {
    tp.exec(QStringLiteral("INSERT INTO payee (收款人全称, 身份证) VALUES ('甲', '220')"));
    open();
    // Each character is followed by a blank, the last one too, so three characters give a strip of
    // six.
    combo("Cmb_ID")->setText(QStringLiteral("123"));
    EXPECT_EQ(text("Lbl_ID"), QStringLiteral("1 2 3 "));
    combo("Cmb_ID")->setText(QStringLiteral("12"));
    EXPECT_EQ(text("Lbl_ID"), QStringLiteral("1 2 "));
    combo("Cmb_ID")->pick(QStringLiteral("220"));
    EXPECT_EQ(text("Lbl_ID"), QStringLiteral("2 2 0 "));
    // An identity number of 18 characters shows whole in the strip in its own size, its blanks closed
    // up; only one of as many characters as the form prints is drawn smaller; a short one is spaced again.
    auto* shown = find<QLabel>("Lbl_ID");
    // Kept as the reference: the long number must leave this size alone, the longest one must
    // shrink it, and a short one must bring it back.
    const double size = shown->font().pointSizeF();
    combo("Cmb_ID")->setText(QStringLiteral("11010519491231002X"));
    EXPECT_EQ(text("Lbl_ID"), QStringLiteral("11010519491231002X"));
    // Measured with the label's current font, so this checks that the text really fits and not
    // merely that it was assigned.
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    EXPECT_EQ(shown->font().pointSizeF(), size);
    combo("Cmb_ID")->setText(QString(FrmCheckBook::MaxNumberLength, QLatin1Char('8')));
    EXPECT_EQ(text("Lbl_ID"), QString(FrmCheckBook::MaxNumberLength, QLatin1Char('8')));
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    EXPECT_LT(shown->font().pointSizeF(), size);
    combo("Cmb_ID")->setText(QStringLiteral("220"));
    EXPECT_EQ(text("Lbl_ID"), QStringLiteral("2 2 0 "));
    EXPECT_EQ(shown->font().pointSizeF(), size);
    // A picked entry and a freely typed one are both copied into Txt_IDName, the box whose text is
    // printed.
    combo("CmbIDName")->pick(QStringLiteral("护照"));
    EXPECT_EQ(text("Txt_IDName"), QStringLiteral("护照"));
    combo("CmbIDName")->setText(QStringLiteral("士兵证"));
    EXPECT_EQ(text("Txt_IDName"), QStringLiteral("士兵证"));
}

// Every printer type prints upright at the row's places; only the orientation and the anchoring of
// the identity number differ.
TEST_F(CheckBookTest, EveryPrinterTypePrintsUprightAtTheRowsPlaces) {
    // anchorFirst tells which end of the identity number stands at 号码与左: the first character on
    // the laser types, the last one on the others. The two types without rows come last and borrow
    // the same row in turn.
    const struct {
        QString type;
        int orientation;
        bool anchorFirst;
    } cases[] = {{DHL, 1, false},
                 {QStringLiteral("针式打印机_纵向靠左进纸"), 2, false},
                 {QStringLiteral("激光打印机_纵向居中进纸"), 2, true},
                 {QStringLiteral("激光打印机_纵向靠左进纸"), 2, true},
                 {QStringLiteral("激光打印机_纵向靠右进纸"), 2, true},
                 {QStringLiteral("喷墨打印机_纵向靠右进纸"), 2, false},
                 {QStringLiteral("喷墨打印机_纵向居中进纸"), 2, false},
                 {QStringLiteral("喷墨打印机_纵向靠左进纸"), 2, false}};
    // Two different resolutions make a mix-up of the axes visible; with equal ones it would pass
    // unnoticed.
    printer.dpiX = 600; // x follows the horizontal resolution, y the vertical one
    printer.dpiY = 300;
    // The turned-feed and inkjet sets put the date on the issuing authority's row, the laser ones the
    // month beside the day: those pages print anyway.
    printEvenOverOthers(msgs);
    const QString number = QStringLiteral("11010519491231002X");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // The two extra inkjet types have no rows of their own: the DotHorizontalLeft row takes the type.
        const bool extra = c.type.startsWith(QStringLiteral("喷墨打印机_纵向居中")) ||
                           c.type.startsWith(QStringLiteral("喷墨打印机_纵向靠左"));
        // Marks the row to be opened. An extra type has no row to mark yet, so the borrowed row is
        // marked under its usual type and renamed by the update below.
        rows().markOnly(extra ? DHL : c.type);
        // Offsets other than zero, one of them negative, make a print that leaves out the overall
        // offset miss every position.
        tp.exec(QStringLiteral("UPDATE CheckBook SET 打印机类型 = ?, 整体与左 = 1.5, 整体与上 = -2 WHERE "
                               "开户银行和支票类型 = ? AND 状态 = '1'"),
                {c.type, bank});
        open();
        // Guards the rest of the pass: with another row open, all the positions below would be
        // compared with the wrong columns.
        ASSERT_EQ(w->openPrinterType(), c.type);
        const char* boxes[] = {"Txt_left1",  "Txt_left2",  "Txt_left3",  "Txt_left4",
                               "Txt_right1", "Txt_right2", "Txt_right3", "Txt_IDName"};
        // mid(4) drops the "Txt_" prefix, so Txt_left1 receives "left1内容". Each box gets a text of
        // its own, which is how its print is found again.
        for (const char* b : boxes)
            set(b, QString::fromUtf8(b).mid(4) + QStringLiteral("内容"));
        set("Txt_Auth", QStringLiteral("北京市公安局海淀分局"));
        // The blanks around the number must not take up cells: exactly 18 characters are expected
        // below.
        combo("Cmb_ID")->setText(QStringLiteral(" ") + number + QStringLiteral(" "));
        // The recorder keeps the jobs of earlier passes, so the check is for one more job, not for
        // one in total.
        const int jobs = printer.jobs.size();
        ASSERT_TRUE(w->printVoucher());
        ASSERT_EQ(printer.jobs.size(), jobs + 1);
        const auto& job = printer.lastJob();
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.orientation, c.orientation);
        EXPECT_EQ(job.paperSize, 9);
        for (const auto& t : job.texts)
            EXPECT_EQ(t.font.escapement, 0) << t.text.toStdString();
        EXPECT_EQ(printedAt(QStringLiteral("left1内容")),
                  at(QStringLiteral("附加信息1与左"), QStringLiteral("附加信息1与上")));
        EXPECT_EQ(printedAt(QStringLiteral("left4内容")),
                  at(QStringLiteral("附加信息4与左"), QStringLiteral("附加信息4与上")));
        EXPECT_EQ(printedAt(QStringLiteral("right3内容")),
                  at(QStringLiteral("右信息3与左"), QStringLiteral("右信息3与上")));
        EXPECT_EQ(printedAt(QStringLiteral("IDName内容")),
                  at(QStringLiteral("证件名称与左"), QStringLiteral("证件名称与上")));
        EXPECT_EQ(printedAt(text("Txt_Month")), at(QStringLiteral("月与左"), QStringLiteral("日期与上")));
        EXPECT_EQ(printedAt(text("Txt_Year")), at(QStringLiteral("年与左"), QStringLiteral("日期与上")));
        EXPECT_EQ(printedAt(QStringLiteral("北京市公安局海淀分局")),
                  at(QStringLiteral("发证机关与左"), QStringLiteral("发证机关与上")));
        // The font height follows the vertical resolution, here 300.
        EXPECT_EQ(printer.find(QStringLiteral("北京市公安局海淀分局"))->font.height,
                  engine::printFontHeight(10, 300));
        // The number: one text per character, read left to right in its own order.
        QList<const print::RecordingPrinterSystem::Text*> cells;
        // Picks out the number's cells as one-character texts on the number's own row. The
        // pointers lead into the job's list and are used only before the next print.
        for (const auto& t : job.texts)
            if (t.text.size() == 1 && t.y == at(QStringLiteral("号码与左"), QStringLiteral("号码与上")).y())
                cells << &t;
        // Must hold before the loop below, which indexes cells by the position in the number.
        ASSERT_EQ(cells.size(), number.size());
        const double s = value(QStringLiteral("号码间距"), c.type);
        for (int k = 0; k < number.size(); ++k) {
            EXPECT_EQ(cells[k]->text, number.mid(k, 1));
            // With the first character anchored, the steps run from 0 to 17; with the last one
            // anchored, from -17 to 0. At a spacing of 4.03 the latter puts the first character
            // 68.51 units left of the anchor.
            const double steps = c.anchorFirst ? k : -(number.size() - 1 - k);
            // Each place is worked out from the anchor, not from the previous cell, so rounding
            // errors do not add up along the number.
            EXPECT_EQ(cells[k]->x, at(QStringLiteral("号码与左"), QStringLiteral("号码与上"), s * steps).x())
                << k;
        }
        for (const auto& m : msgs.shown) // no record question
            EXPECT_TRUE(isOverOthersQuestion(m.text)) << m.text.toStdString();
        // The window is closed before its row is renamed, and the next pass opens a new one.
        w.reset();
        // Gives the borrowed row its own type back. Without this the second extra type would find
        // no row to mark under DHL.
        if (extra)
            tp.exec(QStringLiteral("UPDATE CheckBook SET 打印机类型 = ? WHERE 打印机类型 = ?"),
                    {DHL, c.type});
    }
    // No history table gained a row.
    EXPECT_EQ(tp.count(QStringLiteral("checkinfo")), 0);
}

TEST_F(CheckBookTest, AuthoritySplitsByItsLineLengthAndTheDateFollowsItsTick) {
    // A size other than the usual 10, so that the font check on the second line proves the column
    // is used.
    tp.exec(QStringLiteral("UPDATE CheckBook SET 发证机关字体大小 = 12 WHERE 开户银行和支票类型 = ?"),
            {bank});
    open();
    // The first line takes perLine characters and the second takes all the rest, however many:
    // with 4, ten characters split into four and six, not into three lines. With 0 the first line
    // is empty and the whole text goes to the second.
    const struct {
        double perLine;
        QString text, first, second;
    } cases[] = {
        {10, QStringLiteral("一二三四五六七八九十"), QStringLiteral("一二三四五六七八九十"), QString()},
        {10, QStringLiteral("一二三四五六七八九十甲"), QStringLiteral("一二三四五六七八九十"),
         QStringLiteral("甲")},
        {4, QStringLiteral("一二三四五六七八九十"), QStringLiteral("一二三四"),
         QStringLiteral("五六七八九十")},
        {0, QStringLiteral("一二三"), QString(), QStringLiteral("一二三")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Changes the row held by the open window, which is what printing reads, so the cases need
        // no reopening. The table keeps its old line length.
        w->layoutRow()->setValue(QStringLiteral("发证机关每行字数"), c.perLine);
        set("Txt_Auth", c.text);
        find<QCheckBox>("Chk_Date")->setChecked(false);
        ASSERT_TRUE(w->printVoucher());
        const auto& job = printer.lastJob();
        EXPECT_FALSE(printer.find(text("Txt_Year")));
        EXPECT_FALSE(printer.find(text("Txt_Day")));
        const QPoint first = at(QStringLiteral("发证机关与左"), QStringLiteral("发证机关与上"));
        if (!c.first.isEmpty()) {
            EXPECT_EQ(printedAt(c.first), first);
        }
        if (!c.second.isEmpty()) {
            // The second line is lowered by 0.42 units per character of the line length, not by
            // the font size: 4.2 units for 10, 1.68 for 4 and none for 0.
            EXPECT_EQ(printedAt(c.second), at(QStringLiteral("发证机关与左"), QStringLiteral("发证机关与上"),
                                              0, 0.42 * c.perLine));
            EXPECT_EQ(printer.find(c.second)->font.height, engine::printFontHeight(12, printer.dpiY));
        }
        // Counts the texts that hold a piece of the authority. Every non-empty half contains at
        // least one of the three characters, so the total shows that no half is drawn twice and
        // that no third line appears.
        int drawn = 0;
        for (const auto& t : job.texts)
            drawn += t.text.contains(QChar(u'一')) || t.text.contains(QChar(u'五')) ||
                     t.text.contains(QChar(u'甲'));
        EXPECT_EQ(drawn, (c.first.isEmpty() ? 0 : 1) + (c.second.isEmpty() ? 0 : 1));
    }
}

TEST_F(CheckBookTest, NumberLongerThanTheFormIsRefusedAndAnUnshownNumberDoesNotPrint) {
    open();
    // The longest number accepted. Its digits are all alike, so they are counted instead of looked
    // up by text.
    combo("Cmb_ID")->setText(QString(28, QLatin1Char('7')));
    ASSERT_TRUE(w->printVoucher());
    int sevens = 0;
    for (const auto& t : printer.lastJob().texts)
        sevens += t.text == QStringLiteral("7");
    EXPECT_EQ(sevens, 28);

    combo("Cmb_ID")->setText(QString(29, QLatin1Char('7')));
    EXPECT_FALSE(w->printVoucher());
    // Lets pending events run before the message is read.
    afterEvents();
    // Still the one job of the 28-character number: the refusal comes before a job is started.
    EXPECT_EQ(printer.jobs.size(), 1);
    EXPECT_EQ(msgs.last(), QStringLiteral("证件号码不能超过28个字符，请重输！"));

    // A number of blanks, or one the preview does not show, prints nothing.
    combo("Cmb_ID")->setText(QStringLiteral("   "));
    ASSERT_TRUE(w->printVoucher());
    // An empty text may be recorded, but a text made only of blanks may not.
    for (const auto& t : printer.lastJob().texts) {
        if (!t.text.isEmpty()) {
            EXPECT_NE(t.text.trimmed(), QString()) << "blank cell";
        }
    }
    // The order matters: setting the number fills the strip, so the strip has to be cleared
    // afterwards. An empty strip then keeps the number off the paper although the box still holds
    // it.
    combo("Cmb_ID")->setText(QStringLiteral("123"));
    set("Lbl_ID", QString());
    ASSERT_TRUE(w->printVoucher());
    EXPECT_FALSE(printer.find(QStringLiteral("1")));
}

TEST_F(CheckBookTest, AdjusterItemsShowTheirBoxesAndStoreTheirColumns) {
    open();
    // The list says 证书名称 while the columns begin with 证件名称; positionItem() gives the name the
    // columns use.
    choose("证书名称");
    EXPECT_EQ(w->positionItem(), QStringLiteral("证件名称"));
    EXPECT_EQ(find<QLineEdit>("Txt_up")->text(), QStringLiteral("66.3"));
    EXPECT_EQ(find<QLineEdit>("Txt_Left")->text(), QStringLiteral("117.2"));
    // Setting the text is enough to store it, with no separate save.
    find<QLineEdit>("Txt_Left")->setText(QStringLiteral("120.5"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("证件名称与左")), 120.5);
    // Another bank keeps its own row.
    EXPECT_EQ(tp.scalar(QStringLiteral("SELECT 证件名称与左 FROM CheckBook WHERE 开户银行和支票类型 = "
                                       "'中国银行' AND 打印机类型 = ?"),
                        {DHL}),
              QStringLiteral("117.2"));

    // The parts of the date share one top, 日期与上, but each has its own left column, so moving the
    // month sideways leaves the year at 142.
    choose("月");
    find<QLineEdit>("Txt_up")->setText(QStringLiteral("30"));
    find<QLineEdit>("Txt_Left")->setText(QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("日期与上")), 30);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("月与左")), 20);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("年与左")), 142);

    // The issuing authority: font size and line length; the line length never rewrites the text.
    set("Txt_Auth", QStringLiteral("一二三四五六七八九十"));
    choose("发证机关");
    // isVisibleTo() is used because the window itself is not shown, and isVisible() would be false
    // for every child.
    EXPECT_TRUE(find<QWidget>("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_TRUE(find<QWidget>("Txt_Zs")->isVisibleTo(w.get()));
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("字体大小:"));
    EXPECT_EQ(text("Lbl_Zs"), QStringLiteral("每行字数"));
    // For this item the spacing box holds the font size. An edit goes both to the column and to
    // the preview's font.
    find<QLineEdit>("Txt_Between")->setText(QStringLiteral("14"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("发证机关字体大小")), 14);
    EXPECT_EQ(find<QPlainTextEdit>("Txt_Auth")->font().pointSizeF(), 14);
    find<QLineEdit>("Txt_Zs")->setText(QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("发证机关每行字数")), 4);
    EXPECT_EQ(text("Txt_Auth"), QStringLiteral("一二三四五六七八九十"));

    // Refusals keep the typed text and store nothing.
    const struct {
        const char* box;
        QString typed, message, column;
        double kept;
    } refusals[] = {
        {"Txt_Zs", QStringLiteral("-1"), QStringLiteral("每行字数必须大于0，请重输!"),
         QStringLiteral("发证机关每行字数"), 4},
        {"Txt_Zs", QStringLiteral("x"), QStringLiteral("输入的每行字数必须是数据型数据，请重输!"),
         QStringLiteral("发证机关每行字数"), 4},
        {"Txt_Between", QStringLiteral("x"), QStringLiteral("输入的间隔距必须是数据型数据，请重输!"),
         QStringLiteral("发证机关字体大小"), 14},
        {"Txt_Between", QStringLiteral("400.5"), QStringLiteral("输入的间隔距值必须小于400毫米，请重输!"),
         QStringLiteral("发证机关字体大小"), 14},
        {"Txt_Left", QStringLiteral("400.01"), QStringLiteral("输入的位置值必须小于400毫米，请重输!"),
         QStringLiteral("发证机关与左"), 150},
    };
    for (const auto& r : refusals) {
        msgs.clear();
        find<QLineEdit>(r.box)->setText(r.typed);
        afterEvents();
        EXPECT_EQ(msgs.texts(), QStringList{r.message}) << r.box;
        // The typed text stays in the box to be corrected, while the column keeps its last
        // accepted value.
        EXPECT_EQ(find<QLineEdit>(r.box)->text(), r.typed);
        EXPECT_DOUBLE_EQ(value(r.column), r.kept) << r.box;
    }

    // The number: its spacing, with the line-length row hidden.
    choose("号码");
    EXPECT_EQ(text("Lbl_DownMoney"), QStringLiteral("号码间距"));
    EXPECT_FALSE(find<QWidget>("Txt_Zs")->isVisibleTo(w.get()));
    EXPECT_EQ(find<QLineEdit>("Txt_Between")->text(), QStringLiteral("4.03"));
    // The spinner counts in tenths: 4.03 is held as 40, and one step up gives 41, so 4.1 is stored
    // and not 4.13.
    find<QSpinBox>("UpDown_Between")->stepUp();
    EXPECT_DOUBLE_EQ(value(QStringLiteral("号码间距")), 4.1);

    // Locking disables the position boxes and hides the spacing box, but the last chosen item is
    // remembered.
    choose("锁定位置调整器");
    EXPECT_FALSE(find<QWidget>("Txt_Left")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Txt_Between")->isVisibleTo(w.get()));
    EXPECT_EQ(w->positionItem(), QStringLiteral("号码"));
}

TEST_F(CheckBookTest, RestoreWritesTheOpenTypesSetAndSwitchMovesTheMark) {
    open();
    const QString laserLeft = QStringLiteral("激光打印机_纵向靠左进纸");
    // No answer is scripted, so the question about the change is accepted and the mark moves to
    // the picked type.
    combo("Com_Printer")->pick(laserLeft);
    EXPECT_EQ(markedType(), laserLeft);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Backbookprint_ZL.jpg")));
    // The old mark must be removed along with setting the new one: a bank has exactly one row in
    // use.
    EXPECT_EQ(tp.count(QStringLiteral("CheckBook"), QStringLiteral("开户银行和支票类型 = ? AND 状态 = '1'"),
                       {bank}),
              1);

    // Spoils all rows of the bank, so that a restore reaching beyond the open type would show up
    // in the others.
    tp.exec(
        QStringLiteral(
            "UPDATE CheckBook SET 整体与左 = 5, 月与左 = 1, 右信息3与上 = 1 WHERE 开户银行和支票类型 = ?"),
        {bank});
    // The update above bypasses the window, so its own copy of the row is given the same offset
    // before the restore.
    w->layoutRow()->setValue(QStringLiteral("整体与左"), 5);
    // Drops the question asked by the switch, leaving only the one from the restore to compare.
    msgs.clear();
    click("Cmd_Hui");
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("是否恢复") + laserLeft + QStringLiteral("默认数据？")});
    EXPECT_DOUBLE_EQ(value(QStringLiteral("整体与左"), laserLeft), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("月与左"), laserLeft), 158.4);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("右信息3与上"), laserLeft), 45);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("月与左"), DHL), 1); // other rows untouched
    EXPECT_EQ(markedType(), laserLeft);
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Backbookprint_ZL.jpg")));

    // Cancelled: nothing changes and the list shows the row in use again.
    msgs.answers = {ui::Answer::Cancel};
    combo("Com_Printer")->pick(QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(markedType(), laserLeft);
    EXPECT_EQ(text("Com_Printer"), laserLeft);

    // Gives the target row a size of its own before the switch, so the preview font checked at the
    // end proves that the new row was loaded.
    tp.exec(QStringLiteral("UPDATE CheckBook SET 发证机关字体大小 = 16 WHERE 开户银行和支票类型 = ? AND "
                           "打印机类型 = '喷墨打印机_纵向靠右进纸'"),
            {bank});
    // The scripted Cancel was used up by the first attempt, so the same pick now goes through.
    combo("Com_Printer")->pick(QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_EQ(markedType(), QStringLiteral("喷墨打印机_纵向靠右进纸"));
    EXPECT_TRUE(find<QLabel>("Img_Format")
                    ->property("pictureFile")
                    .toString()
                    .endsWith(QStringLiteral("Backbookprint_ZR.jpg")));
    EXPECT_EQ(find<QPlainTextEdit>("Txt_Auth")->font().pointSizeF(), 16);
}

TEST_F(CheckBookTest, SavedNumberGoesOntoTheChosenPayee) {
    tp.exec(
        QStringLiteral("INSERT INTO payee (收款人全称, 收款人帐号, 身份证) VALUES ('甲公司', '1', '110'), "
                       "('乙', '2', ''), ('乙', '3', NULL), ('丙', '4', '330')"));
    open();
    // Counted before any save, to show later that saving updates payees and adds none.
    const int payees = tp.count(QStringLiteral("payee"));
    // Makes one attempt and returns only the messages that attempt produced.
    const auto save = [&](const QString& number, const QString& payee) {
        msgs.clear();
        combo("Cmb_ID")->setText(number);
        combo("Cmb_Payee")->setText(payee);
        click("Cmd_id");
        return msgs.texts();
    };
    // The four refusals: an empty number, a number some payee already has, no payee, and a name
    // that is not among the payees. None of them may write to the table.
    EXPECT_EQ(save(QString(), QStringLiteral("乙")), QStringList{QStringLiteral("号码不能为空，请重输！")});
    EXPECT_EQ(save(QStringLiteral("110"), QStringLiteral("乙")),
              QStringList{QStringLiteral("数据已存在，不能再保存！")});
    EXPECT_EQ(save(QStringLiteral("220"), QString()),
              QStringList{QStringLiteral("请先选择号码所属的收款人！")});
    EXPECT_EQ(save(QStringLiteral("220"), QStringLiteral("无此人")),
              QStringList{QStringLiteral("请先选择号码所属的收款人！")});
    EXPECT_EQ(tp.count(QStringLiteral("payee"), QStringLiteral("身份证 = '220'")), 0);

    // A leading blank is part of the number; both rows of the payee get it, no row is added.
    EXPECT_EQ(save(QStringLiteral(" 220"), QStringLiteral("乙")),
              QStringList{QStringLiteral("数据保存成功！")});
    // One row of 乙 had an empty number and the other NULL; both count as having none, so both are
    // filled without a question.
    EXPECT_EQ(tp.count(QStringLiteral("payee"), QStringLiteral("收款人全称 = '乙' AND 身份证 = ' 220'")), 2);
    EXPECT_EQ(tp.count(QStringLiteral("payee")), payees);
    // The list entry appears without the leading blank, while the table and the edit box keep it.
    EXPECT_EQ(combo("Cmb_ID")->itemText(combo("Cmb_ID")->count() - 1), QStringLiteral("220"));
    EXPECT_EQ(text("Cmb_ID"), QStringLiteral(" 220"));

    // Replacing a payee's number asks first.
    msgs.answers = {ui::Answer::Cancel};
    // 丙 already has 330, so the question names both numbers, and Cancel leaves the old one stored.
    const QStringList asked = save(QStringLiteral("440"), QStringLiteral("丙"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("收款人“丙”已有证件号码“330”，是否改为“440”？")});
    EXPECT_EQ(tp.scalar(QStringLiteral("SELECT 身份证 FROM payee WHERE 收款人全称 = '丙'")),
              QStringLiteral("330"));
    // No scripted answer is left, so the same question is now accepted and the number replaced.
    save(QStringLiteral("440"), QStringLiteral("丙"));
    EXPECT_EQ(tp.scalar(QStringLiteral("SELECT 身份证 FROM payee WHERE 收款人全称 = '丙'")),
              QStringLiteral("440"));
}

TEST_F(CheckBookTest, TheCashChequesButtonOpensItOnTheChequesBank) {
    FrmCheck cheque;
    QString seen;
    QPoint place;
    // Scheduled before the click, because the click does not return while the modal window is
    // open. The timer fires inside that window's event loop.
    QTimer::singleShot(0, [&] {
        // If no dialog is open, seen stays empty and the comparison below fails.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Name, bank and place are copied while the dialog is still open, so nothing is read
            // from it after the click returns.
            seen = d->objectName() + QLatin1Char('|') +
                   d->findChild<QLabel*>(QStringLiteral("Lbl_bank"))->text();
            place = d->pos();
            // Ends the modal loop; without it the click below would wait forever.
            d->reject();
        }
    });
    cheque.findChild<QAbstractButton*>(QStringLiteral("Cmd_Backbook"))->click();
    EXPECT_EQ(seen, QStringLiteral("FrmCheckBook|") + bank);
    EXPECT_EQ(place, QPoint(tw(10), tw(720)));
    EXPECT_EQ(pub().CheckSource, 0);
}
