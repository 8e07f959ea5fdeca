// Options of the engine that some windows need and the others leave at their defaults: text printed
// character by character from an anchor, a second line placed by the characters-per-line value,
// a row-4 refusal that keeps the refused text, date boxes that take any text, and guide lines that are
// always red and run to the right edge except on the two left-fed types.
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <tuple>

using namespace engine;

namespace {

// As the constructor already loads the form, the tests finish the design and the table rows before
// they make one.
class DemoForm : public VoucherForm {
  public:
    explicit DemoForm(const VoucherDesign& d) : VoucherForm(d) { load(); }
};

// The design shared by the tests below. Some of them change it by position: the adjuster gets an
// entry inserted at index 1, and print item 1 has to stay the name.
VoucherDesign demoDesign() {
    VoucherDesign d;
    d.name = QStringLiteral("FrmDemo");
    d.previewWidth = 6000;
    d.previewHeight = 3000;
    // The kind is not set here, so these controls keep the default of ControlDef; the tests use
    // them as text boxes.
    for (const auto& [name, left, top] :
         {std::tuple{"Txt_No", 100, 100}, std::tuple{"Txt_Name", 100, 500}, std::tuple{"Txt_Year", 100, 900},
          std::tuple{"Txt_Month", 800, 900}, std::tuple{"Txt_Day", 1300, 900}}) {
        ControlDef c;
        c.name = QString::fromUtf8(name);
        c.parent = QStringLiteral("Pic_Check");
        c.left = left;
        c.top = top;
        d.controls << c;
    }
    d.layout.table = QStringLiteral("demoformat");
    d.layout.keyColumn = QStringLiteral("开户银行");
    d.layout.noLayoutMessage = QStringLiteral("没有");
    d.adjuster.items = {lockItem(), textItem(QStringLiteral("名称"), QStringLiteral("Txt_Name"),
                                             QStringLiteral("字体大小:"))};
    // With these two reset texts left null, a refused characters-per-line entry stays in its box:
    // the row-4 test reads back x and -1 unchanged.
    d.adjuster.zsResetNotNumber = QString();
    d.adjuster.zsResetNegative = QString();
    d.date.yearBox = QStringLiteral("Txt_Year");
    d.date.monthBox = QStringLiteral("Txt_Month");
    d.date.dayBox = QStringLiteral("Txt_Day");
    d.date.style = DateStyle::Free;
    PrintItem number;
    number.kind = PrintKind::Characters;
    number.source = QStringLiteral("Txt_No");
    number.leftColumn = QStringLiteral("号码与左");
    number.topColumn = QStringLiteral("号码与上");
    number.spacingColumn = QStringLiteral("号码间距");
    // On this type the last character stands at the anchor and the earlier ones run to its left;
    // on the types not listed the first character stands there.
    number.anchorLastOn = {DotHorizontalLeft};
    PrintItem name;
    name.source = QStringLiteral("Txt_Name");
    name.leftColumn = QStringLiteral("名称与左");
    name.topColumn = QStringLiteral("名称与上");
    name.fontSizeColumn = QStringLiteral("名称字体大小");
    name.perLineColumn = QStringLiteral("名称每行字数");
    // The drop of the second line grows with the characters-per-line value: with 4 in the row it
    // is 0.5 × 4 = 2 layout units, or 20 pixels at 300 dpi.
    name.secondDyPerLineCount = 0.5;
    d.print.items = {number, name};
    return d;
}

// Gives one bank two rows with equal measurements, so a difference between their prints comes from
// the printer type and not from the numbers. 状态 is '1' on the row that is open when a form loads,
// here the DotHorizontalLeft one.
void makeTable(TempProgram& prog) {
    prog.exec(QStringLiteral(
        "CREATE TABLE demoformat (开户银行 TEXT, 打印机类型 TEXT, 状态 TEXT, 整体与左 REAL, 整体与上 REAL,"
        " 号码与左 REAL, 号码与上 REAL, 号码间距 REAL, 名称与左 REAL, 名称与上 REAL, 名称字体大小 REAL,"
        " 名称每行字数 REAL)"));
    for (const QString& type : {DotHorizontalLeft, LaserVerticalLeft})
        prog.exec(QStringLiteral(
                      "INSERT INTO demoformat VALUES ('甲银行', ?, ?, 1, 2, 100, 50, 4.5, 20, 30, 12, 4)"),
                  {type, type == DotHorizontalLeft ? QStringLiteral("1") : QStringLiteral("0")});
}

// Gives the x of each text in the order asked for, not in the order printed. A text that was not
// printed gives -1, so the comparison fails with a readable list instead of dereferencing null.
QList<int> xsOf(const print::RecordingPrinterSystem& p, const QStringList& texts) {
    QList<int> xs;
    for (const QString& t : texts)
        xs << (p.find(t) ? p.find(t)->x : -1);
    return xs;
}

} // namespace

TEST(VoucherFormOptions, CharactersStandFromTheirAnchorAndSecondLineFollowsTheLineLength) {
    TempProgram prog;
    makeTable(prog);
    pub().CurrentBank = QStringLiteral("甲银行");
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer; // 300 dpi: 10 pixels a layout unit
    DemoForm form(demoDesign());
    form.setTextOf(QStringLiteral("Txt_No"), QStringLiteral("1234"));
    form.setTextOf(QStringLiteral("Txt_Name"), QStringLiteral("甲乙丙丁戊己"));

    // Anchored by the last character: 4 at (1 + 100) units, each earlier one 4.5 units further left.
    ASSERT_TRUE(form.printVoucher());
    // The last character stands at (1 + 100) × 10 = 1010, and each step back takes 4.5 × 10 = 45
    // pixels: 965, 920, 875.
    EXPECT_EQ(xsOf(printer, {"1", "2", "3", "4"}), (QList<int>{875, 920, 965, 1010}));
    // The overall offset counts here too: (2 + 50) × 10 = 520.
    EXPECT_EQ(printer.find(QStringLiteral("4"))->y, 520);
    // The second line stands 0.5 × 4 characters below the first, whatever the font size.
    EXPECT_EQ(printer.find(QStringLiteral("甲乙丙丁"))->y, 320);
    // The first line is at (2 + 30) × 10 = 320 and the drop adds 20. Both lines start at the same
    // x, (1 + 20) × 10 = 210.
    EXPECT_EQ(printer.find(QStringLiteral("戊己"))->y, 340);
    EXPECT_EQ(printer.find(QStringLiteral("戊己"))->x, 210);

    // Anchored by the first character on any other type.
    ui::ScopedScriptedMessages confirm;
    auto* types = form.findChild<ui::ComboBox*>(QStringLiteral("Com_Printer"));
    // Picking the type opens the other row of the same bank. The assertion after it makes sure of
    // that, as the print below would otherwise still use the old row.
    types->pick(types->findText(LaserVerticalLeft));
    ASSERT_EQ(form.openPrinterType(), LaserVerticalLeft);
    ASSERT_TRUE(form.printVoucher());
    // The same anchor, 1010, now belongs to the first character, and the others follow to the
    // right in steps of 45.
    EXPECT_EQ(xsOf(printer, {"1", "2", "3", "4"}), (QList<int>{1010, 1055, 1100, 1145}));
}

TEST(VoucherFormOptions, RowFourRefusalKeepsTheTextAndFreeDatesTakeAnyText) {
    TempProgram prog;
    makeTable(prog);
    pub().CurrentBank = QStringLiteral("甲银行");
    ui::ScopedScriptedMessages msgs;
    DemoForm form(demoDesign());
    auto* list = form.findChild<ui::ComboBox*>(QStringLiteral("Cmb_Position"));
    // Txt_Zs edits the item chosen in this list, so 名称 has to be picked before anything is typed;
    // the value then belongs to 名称每行字数.
    list->pick(list->findText(QStringLiteral("名称")));
    auto* zs = form.findChild<QLineEdit*>(QStringLiteral("Txt_Zs"));
    for (const QString& refused : {QStringLiteral("x"), QStringLiteral("-1")}) {
        // Cleared in every round, so the count of one below means one message for each refused
        // text.
        msgs.clear();
        zs->setText(refused);
        afterEvents();
        EXPECT_EQ(zs->text(), refused);
        EXPECT_EQ(msgs.shown.size(), 1);
        // The refused text stays in the box but does not reach the table: the open row still has
        // its 4.
        EXPECT_EQ(prog.scalar(QStringLiteral("select 名称每行字数 from demoformat where 状态 = '1'")),
                  QStringLiteral("4"));
    }
    // An accepted value is in the open row as soon as setText returns; no button is pressed.
    zs->setText(QStringLiteral("6"));
    EXPECT_EQ(prog.scalar(QStringLiteral("select 名称每行字数 from demoformat where 状态 = '1'")),
              QStringLiteral("6"));

    msgs.clear();
    // A month that is not a number raises no message under DateStyle::Free.
    form.setTextOf(QStringLiteral("Txt_Month"), QStringLiteral("三月"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    // The test writes nothing to the year box, so these four characters come from the load.
    EXPECT_EQ(form.textOf(QStringLiteral("Txt_Year")).size(), 4);
}

TEST(VoucherFormOptions, LeftGuideTypesRuleDrawsRedLinesToTheSideOfTheOpenRow) {
    TempProgram prog;
    makeTable(prog);
    pub().CurrentBank = QStringLiteral("甲银行");
    ui::ScopedScriptedMessages msgs;
    VoucherDesign d = demoDesign();
    // Put between the lock entry and the name entry, and before the form is made, since the
    // constructor builds the form from the design.
    d.adjuster.items.insert(1, overallItem(QStringLiteral("Pic_Check")));
    d.adjuster.guideRule = GuideRule::LeftGuideTypes;
    DemoForm form(d);
    auto* list = form.findChild<ui::ComboBox*>(QStringLiteral("Cmb_Position"));
    auto* preview = form.findChild<QWidget*>(QStringLiteral("Pic_Check"));
    // Picks by the visible text, so the positions of the entries in the list do not matter.
    const auto choose = [&](const char* text) { list->pick(list->findText(QString::fromUtf8(text))); };

    // An upright left-fed row: red, to the left edge, the whole-voucher lines from the top-left corner.
    choose("名称");
    EXPECT_EQ(form.previewGuideLines().color, QColor(255, 0, 0));
    EXPECT_FALSE(form.previewGuideLines().toRight);
    // The whole-voucher entry is checked through the guide lines of the window, while a single
    // item such as 名称 is checked through those of the preview.
    choose("整体位置调整");
    EXPECT_FALSE(form.windowGuideLines().toRight);
    EXPECT_EQ(form.windowGuideLines().corner, preview->pos());

    // Any other type of the open row (an upright laser row here): red still, to the right edge.
    auto* types = form.findChild<ui::ComboBox*>(QStringLiteral("Com_Printer"));
    types->pick(types->findText(LaserVerticalLeft));
    // The rule goes by the type of the open row, so the checks below mean something only once the
    // laser row is open.
    ASSERT_EQ(form.openPrinterType(), LaserVerticalLeft);
    choose("名称");
    EXPECT_EQ(form.previewGuideLines().color, QColor(255, 0, 0));
    EXPECT_TRUE(form.previewGuideLines().toRight);
    choose("整体位置调整");
    EXPECT_TRUE(form.windowGuideLines().toRight);
    // The corner moves from the top left of the preview to its top right. It is x plus the full
    // width, one pixel beyond what QRect::right() would give.
    EXPECT_EQ(form.windowGuideLines().corner, QPoint(preview->x() + preview->width(), preview->y()));
    EXPECT_EQ(form.windowGuideLines().color, QColor(255, 0, 0));
}

TEST(VoucherFormOptions, NullCharactersPerLineKeepsTheTextWholeOnTheFirstLine) {
    TempProgram prog;
    makeTable(prog);
    pub().CurrentBank = QStringLiteral("甲银行");
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer; // 300 dpi: 10 pixels a layout unit
    VoucherDesign d = demoDesign();
    // Item 1 is the name. Its second line now drops by 1 + 0.5 × the characters per line: 1 unit
    // for 0, and 3 units for 4.
    d.print.items[1].secondDy = 1; // the second line one unit lower, plus 0.5 a character per line
    // Null prints one whole line. Zero is a real length instead: the first line is empty and the
    // whole text goes to the second, at 320 + 10 = 330. With 4 the rest lands at 320 + 30 = 350.
    struct {
        QVariant perLine;
        QList<std::pair<QString, int>> lines; // text and y
    } cases[] = {{QVariant(), {{QStringLiteral("甲乙丙丁戊己"), 320}}},
                 {0, {{QString(), 320}, {QStringLiteral("甲乙丙丁戊己"), 330}}},
                 {4, {{QStringLiteral("甲乙丙丁"), 320}, {QStringLiteral("戊己"), 350}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perLine.toString().toStdString());
        // Without a where clause this changes both rows, so the open one is surely among them. The
        // form is made afterwards and loads the new value.
        prog.exec(QStringLiteral("UPDATE demoformat SET 名称每行字数 = ?"), {c.perLine});
        DemoForm form(d);
        form.setTextOf(QStringLiteral("Txt_Name"), QStringLiteral("甲乙丙丁戊己"));
        printer.jobs.clear();
        msgs.clear();
        ASSERT_TRUE(form.printVoucher());
        EXPECT_TRUE(msgs.shown.isEmpty());
        QList<std::pair<QString, int>> lines;
        // x = 210 is the name's place, (1 + 20) × 10, which separates its lines from other printed
        // texts. The empty first line of the zero case is recorded too and has to be kept.
        for (const auto& t : printer.lastJob().texts)
            if (t.x == 210)
                lines.append({t.text, t.y});
        EXPECT_EQ(lines, c.lines);
    }
}

// One design, printed upright and on the rotated feed with an overall offset of (1, 2): the offset is
// added everywhere by default; with subtractOverallWhenRotated it is subtracted on the rotated feed from
// every item, the digit cells, the currency mark and the characters included. Without its mark the
// amount prints the same cells.
TEST(VoucherFormOptions, OverallOffsetOnTheRotatedFeedIsAddedOrSubtracted) {
    TempProgram prog;
    makeTable(prog);
    // The order of this loop fixes the order of the new columns, and the insert below goes by
    // position: 200, 60 and 5 are left, top and spacing.
    for (const char* c : {"金额与左", "金额与上", "金额间距"})
        prog.exec(QStringLiteral("ALTER TABLE demoformat ADD COLUMN %1 REAL").arg(QString::fromUtf8(c)));
    prog.exec(
        QStringLiteral("INSERT INTO demoformat VALUES ('甲银行', ?, '0', 1, 2, 100, 50, 4.5, 20, 30, 12, "
                       "NULL, 200, 60, 5)"),
        {DotVerticalLeft});
    // The two rows from makeTable have null in the added columns until this update fills them, so
    // that all three types share the same measurements.
    prog.exec(QStringLiteral("UPDATE demoformat SET 金额与左 = 200, 金额与上 = 60, 金额间距 = 5"));
    pub().CurrentBank = QStringLiteral("甲银行");
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;

    VoucherDesign d = demoDesign();
    ControlDef money;
    money.name = QStringLiteral("Txt_Money");
    money.parent = QStringLiteral("Pic_Check");
    money.top = 1500;
    d.controls << money;
    d.amount.typedBox = money.name;
    PrintItem amount;
    amount.kind = PrintKind::Amount;
    amount.leftColumn = QStringLiteral("金额与左");
    amount.topColumn = QStringLiteral("金额与上");
    amount.spacingColumn = QStringLiteral("金额间距");
    d.print.items << amount;

    // Expected pixel positions for one print, at ten pixels a layout unit.
    struct Place {
        QList<int> numberXs; // W X Y Z
        int numberY;
        int nameX, nameY;
        QList<int> cellXs; // 分 cell first
        int markX, cellY;
    };
    // The 分 cell stands at (1 + 200) × 10 = 2010 and the higher digits go left by 50. 12 fills
    // four cells, 1 2 0 0, and the mark stands 9 pixels beyond the next place, 1810.
    const Place upright{{875, 920, 965, 1010}, 520, 210, 320, {2010, 1960, 1910, 1860}, 1801, 620};
    // The rotated feed runs the other way: cells go right from 2010 with the mark at 2210 + 9, and
    // characters go left from the first one at 1010, as this type is not in anchorLastOn.
    const Place rotatedAdded{{1010, 965, 920, 875}, 520, 210, 320, {2010, 2060, 2110, 2160}, 2219, 620};
    // Subtracting turns (1 + 100) × 10 into (100 - 1) × 10 = 990 and (2 + 50) × 10 into (50 - 2) ×
    // 10 = 480. Every x is 20 pixels less than in the row above, every y 40 less.
    const Place rotatedSubtracted{{990, 945, 900, 855}, 480, 190, 280, {1990, 2040, 2090, 2140}, 2199, 580};
    struct {
        QString type;
        bool subtract;
        Place expected;
    } cases[] = {{DotHorizontalLeft, false, upright},
                 {DotHorizontalLeft, true, upright},
                 {DotVerticalLeft, false, rotatedAdded},
                 {DotVerticalLeft, true, rotatedSubtracted}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + (c.subtract ? " subtracted" : " added"));
        // Each type has one row, so this leaves exactly one row open. It runs before the form is
        // made, which loads that row.
        prog.exec(
            QStringLiteral("UPDATE demoformat SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END"),
            {c.type});
        d.print.subtractOverallWhenRotated = c.subtract;
        DemoForm form(d);
        // Letters are used for the number because the amount prints digits: find() could take a
        // digit of one for a digit of the other.
        form.setTextOf(QStringLiteral("Txt_No"), QStringLiteral("WXYZ"));
        form.setTextOf(QStringLiteral("Txt_Name"), QStringLiteral("名称"));
        form.setTextOf(QStringLiteral("Txt_Money"), QStringLiteral("12"));
        printer.jobs.clear();
        ASSERT_TRUE(form.printVoucher());
        const Place& e = c.expected;
        EXPECT_EQ(xsOf(printer, {"W", "X", "Y", "Z"}), e.numberXs);
        EXPECT_EQ(printer.find(QStringLiteral("W"))->y, e.numberY);
        EXPECT_EQ(printer.find(QStringLiteral("名称"))->x, e.nameX);
        EXPECT_EQ(printer.find(QStringLiteral("名称"))->y, e.nameY);
        QList<int> cellXs;
        // Of the expected texts, only the cells and the mark stand at this height, so leaving out
        // the mark gives the cells in printing order, 分 first.
        for (const auto& t : printer.lastJob().texts)
            if (t.y == e.cellY && t.text != QStringLiteral("￥"))
                cellXs << t.x;
        EXPECT_EQ(cellXs, e.cellXs);
        ASSERT_TRUE(printer.find(QStringLiteral("￥")));
        EXPECT_EQ(printer.find(QStringLiteral("￥"))->x, e.markX);
        EXPECT_EQ(printer.find(QStringLiteral("￥"))->y, e.cellY);
    }

    // A form with its own printed "￥" takes the cells alone, at the same places.
    d.print.items.last().currencyMark = false;
    prog.exec(QStringLiteral("UPDATE demoformat SET 状态 = CASE WHEN 打印机类型 = ? THEN '1' ELSE '0' END"),
              {DotHorizontalLeft});
    // The design still has subtractOverallWhenRotated set from the last round; on an upright row
    // that changes nothing, as the second case above shows.
    DemoForm form(d);
    form.setTextOf(QStringLiteral("Txt_Money"), QStringLiteral("12"));
    printer.jobs.clear();
    ASSERT_TRUE(form.printVoucher());
    EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    QList<int> cellXs;
    for (const auto& t : printer.lastJob().texts)
        if (t.y == upright.cellY)
            cellXs << t.x;
    EXPECT_EQ(cellXs, upright.cellXs);
}
