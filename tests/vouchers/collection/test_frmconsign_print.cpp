#include "ConsignFixture.h"

#include "tests/support/ExpectedPage.h"

using namespace engine;

// Prints of either design: the same boxes land at each design's own columns.
class ConsignPrintTest : public ConsignTest, public ::testing::WithParamInterface<bool> {
  protected:
    ConsignPrintTest() : ConsignTest(GetParam() ? secondConsign() : firstConsign()) {}
    void SetUp() override {
        ConsignTest::SetUp();
        // The long names and purpose run into their neighbours and print smaller; the places the tests move
        // put the year on the month and the figures under the capitals: those pages print all the same.
        printEvenOverOthers(msgs);
    }

    // What each typed date holds: year, month as typed, day.
    static QStringList typedDate(int i) {
        return i == 0 ? QStringList{u("2024"), u("3"), u("18")} : QStringList{u("2024"), u("04"), u("1")};
    }
    QString mark(int i) const { return u(design.marks[i]); }

    void fill() {
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2024, 3, 5));
        for (int d = 0; d < design.dates.size(); ++d)
            for (int i = 0; i < 3; ++i)
                setText(design.dates[d].boxes[i], typedDate(d)[i]); // printed as typed
        for (const char* t : {"Chk_Tel", "Chk_T"})
            tick(t)->setSet(true);
        combo("Cmb_RemitterFullName")
            ->setText(u("北京某某科技有限公司财务部甲乙丙丁戊己庚辛")); // 21 characters
        combo("Cmb_RemitterAccount")->setText(u("6222000011112222"));
        setText("Txt_ProvinceOut", u("北京"));
        setText("Txt_CityOut", u("海淀区"));
        setText("Txt_RemitterBank", u("工商银行北京海淀支行中关村分理处营业部")); // 19
        combo("Cmb_PayeeFullName")->setText(u("上海某某贸易有限公司"));
        combo("Cmb_PayeeAccount")->setText(u("31001234"));
        setText("Txt_ProvinceIn", u("上海"));
        setText("Txt_CityIn", u("浦东新区"));
        setText("Txt_PayeeBank", u("建设银行浦东张江支行")); // 10 characters, 10 a line
        setText("Txt_Money", u("1234.5"));
        setText("Txt_Purpose", u("货款一二三四五六七八九十一二三四五六七八九十")); // 22
        setText("Txt_Receipt", u("发票"));
        setText("Txt_Num", u("3"));
        setText("Txt_Status", u("已发运"));
        setText("Txt_Bargain", u("HT-2024-01"));
        setText("Txt_Backup", u("无"));
    }

    // Every text of the filled voucher in print order, at the places the row of `type` gives. Turned,
    // only what an item adds to its own place runs the other way.
    QList<ExpectedText> expected(const QString& type, bool rotated, bool withDate = true) {
        const double m = rotated ? -1 : 1;
        const double ol = number(u("整体与左"), type), ot = number(u("整体与上"), type);
        QList<ExpectedText> e;
        const auto at = [&](const QString& left, const QString& top) {
            return std::pair{number(left, type) + ol, number(top, type) + ot};
        };
        // A text, in its own size or fitted to its place; a cell or a mark, always in its own.
        const auto add = [&](const QString& t, std::pair<double, double> p, double size = 10,
                             int weight = 0) {
            e.append({t, p.first, p.second, size, weight, true});
        };
        const auto fixed = [&](const QString& t, std::pair<double, double> p) {
            e.append({t, p.first, p.second, 10, 0});
        };
        const auto item = [&](const char* prefix) {
            return at(u(prefix) + u("与左"), u(prefix) + u("与上"));
        };
        const auto wrapped = [&](const char* prefix, const QString& first, const QString& second,
                                 int weight = 0) {
            const double size = number(u(prefix) + u("字体大小"), type);
            const auto p = item(prefix);
            add(first, p, size, weight);
            if (!second.isEmpty())
                e.append({second, p.first, p.second + m * 0.4 * size, size, weight, false, true, m * 0.4});
        };
        if (withDate) {
            add(u("2024"), at(u("年与左"), u("日期与上")));
            add(u("03"), at(u("月与左"), u("日期与上")));
            add(u("05"), at(u("日与左"), u("日期与上")));
        }
        fixed(u("√"), at(mark(1) + u("与左"), mark(1) + u("与上")));
        fixed(u("√"), at(mark(3) + u("与左"), mark(3) + u("与上")));
        wrapped("付款人全称", u("北京某某科技有限公司财务部甲乙丙丁戊己庚"), u("辛"));
        add(u("6222000011112222"), item("付款人帐号"));
        add(u("北京"), item("付款人地址_省"));
        wrapped("付款人地址_市县", u("海淀区"), {});
        wrapped("付款人开户行", u("工商银行北京海淀支行中关村分理处营业部"), {});
        wrapped("收款人全称", u("上海某某贸易有限公司"), {});
        add(u("31001234"), item("收款人帐号"));
        add(u("上海"), item("收款人地址_省"));
        wrapped("收款人地址_市县", u("浦东新区"), {});
        wrapped("收款人开户行", u("建设银行浦东张江支行"), {});
        wrapped("人民币大写", u("壹仟贰佰叁拾肆元伍角整"), {}, 700);
        const auto base = item("人民币小写");
        const double s = number(u("人民币小写间距"), type);
        const QString cells = u("123450");
        for (int k = 1; k <= 6; ++k)
            fixed(cells.mid(6 - k, 1), {base.first - m * s * (k - 1), base.second});
        fixed(u("￥"), {base.first - m * (0.6 + s * 6), base.second});
        // Where 款项内容 has no size of its own it prints whole on one line in the base font.
        if (design.purposeWrapped)
            wrapped("款项内容", u("货款一二三四五六七八九十一二三四五六七八"), u("九十"));
        else
            add(u("货款一二三四五六七八九十一二三四五六七八九十"), item("款项内容"));
        add(u("发票"), item("托收凭据名称"));
        add(u("3"), item("附寄单证张数"));
        add(u("已发运"), item("商品发运情况"));
        add(u("HT-2024-01"), item("合同名称号码"));
        add(u("无"), item("备注"));
        for (int d = 0; d < design.dates.size(); ++d)
            for (int i = 0; i < 3; ++i)
                add(typedDate(d)[i], at(u(design.dates[d].prefixes[i]) + u("与左"), u(design.dates[d].top)));
        return e;
    }
};

TEST_P(ConsignPrintTest, EveryTypePrintsTheWholeVoucherAtItsRowWithoutAQuestion) {
    // Some rows put texts off the paper (the laser rows below the landscape sheet, the turned ones left of
    // it), and some long texts run into their neighbours at every size: the page prints anyway, and nothing
    // else is asked.
    printEvenOffPaper(msgs);
    for (const QString& type : {DotHorizontalLeft, LaserVerticalCentre, LaserVerticalLeft, LaserVerticalRight,
                                DotVerticalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = type == DotVerticalLeft || type == InkjetVerticalRight;
        markOnly(type);
        setColumn(u("整体与左"), 5, type);
        setColumn(u("整体与上"), -3, type);
        printer.jobs.clear();
        open();
        fill();
        msgs.clear();
        ASSERT_TRUE(w->printVoucher());
        for (const auto& m : msgs.shown) // no record, no question
            EXPECT_TRUE(isOffPaperQuestion(m.text) || isOverOthersQuestion(m.text)) << m.text.toStdString();
        expectPage(printer, expected(type, rotated), rotated);
        EXPECT_EQ(printer.lastJob().orientation, type == DotHorizontalLeft ? 1 : 2);
        // Without 打印日期 the voucher date stays off the paper; the bank's date still prints.
        tick("Chk_Date")->setSet(false);
        ASSERT_TRUE(w->printVoucher());
        expectPage(printer, expected(type, rotated, false), rotated);
        w.reset();
    }
}

// The worked positions of the form: 360 pixels an inch for the date and the marks, 600 for the rest.
TEST_P(ConsignPrintTest, WorkedPositions) {
    const QString upright = DotHorizontalLeft, turned = DotVerticalLeft;
    for (const QString& type : {upright, turned}) {
        setColumn(u("整体与左"), 2, type);
        setColumn(u("整体与上"), 1, type);
        setColumn(u("年与左"), 100, type);
        setColumn(u("日期与上"), 20, type);
        setColumn(mark(0) + u("与左"), 40.5, type);
        setColumn(mark(0) + u("与上"), 12.25, type);
    }
    struct {
        QString type;
        int dpi;
        const char* text;
        int x, y;
    } cases[] = {{upright, 360, "2024", 1224, 252},
                 {upright, 360, "√", 510, 159},
                 {turned, 360, "2024", 1224, 252},
                 {turned, 360, "√", 510, 159}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " " + c.text);
        markOnly(c.type);
        printer.dpiX = printer.dpiY = c.dpi;
        open();
        find<ui::DatePicker>("DTPicker1")->setDate(QDate(2024, 3, 5));
        tick("Chk_Post")->setSet(true);
        ASSERT_TRUE(w->printVoucher());
        const auto* t = printer.find(u(c.text));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, c.x);
        EXPECT_EQ(t->y, c.y);
        w.reset();
    }

    printer.dpiX = printer.dpiY = 600;
    for (const QString& type : {upright, turned}) {
        SCOPED_TRACE(type.toStdString());
        const bool rotated = type == turned;
        markOnly(type);
        // The payer's name with no overall offset.
        setColumn(u("整体与左"), 0, type);
        setColumn(u("整体与上"), 0, type);
        setColumn(u("付款人全称与左"), 25, type);
        setColumn(u("付款人全称与上"), 30, type);
        setColumn(u("付款人全称字体大小"), 10, type);
        setColumn(u("付款人全称每行字数"), 2, type);
        open();
        combo("Cmb_RemitterFullName")->setText(u("甲乙丙"));
        ASSERT_TRUE(w->printVoucher());
        const auto* first = printer.find(u("甲乙"));
        const auto* second = printer.find(u("丙"));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(QPoint(first->x, first->y), QPoint(500, 600));
        EXPECT_EQ(QPoint(second->x, second->y), QPoint(500, rotated ? 520 : 680));
        w.reset();

        // The details and the last typed date with an overall offset of (2, -1); 款项内容 splits only
        // where it has a size and a line length of its own.
        const ConsignDesignCase::Date& date = design.dates.last();
        setColumn(u("整体与左"), 2, type);
        setColumn(u("整体与上"), -1, type);
        setColumn(u("款项内容与左"), 20, type);
        setColumn(u("款项内容与上"), 61, type);
        if (design.purposeWrapped) {
            setColumn(u("款项内容字体大小"), 10, type);
            setColumn(u("款项内容每行字数"), 2, type);
        }
        setColumn(u(date.prefixes[0]) + u("与左"), 150, type);
        setColumn(u(date.top), 181, type);
        open();
        setText("Txt_Purpose", u("货款甲"));
        setText(date.boxes[0], u("2031"));
        ASSERT_TRUE(w->printVoucher());
        const auto* year = printer.find(u("2031"));
        ASSERT_TRUE(year);
        EXPECT_EQ(QPoint(year->x, year->y), QPoint(3040, 3600));
        if (design.purposeWrapped) {
            const auto* p1 = printer.find(u("货款"));
            const auto* p2 = printer.find(u("甲"));
            ASSERT_TRUE(p1 && p2);
            EXPECT_EQ(QPoint(p1->x, p1->y), QPoint(440, 1200));
            EXPECT_EQ(QPoint(p2->x, p2->y), QPoint(440, rotated ? 1120 : 1280));
        } else {
            const auto* p = printer.find(u("货款甲"));
            ASSERT_TRUE(p);
            EXPECT_EQ(QPoint(p->x, p->y), QPoint(440, 1200));
        }
        w.reset();
    }
}

// The digit cells end in the 分 digit at 人民币小写与左, each one step further out, the mark 0.6 beyond.
TEST_P(ConsignPrintTest, AmountCellsAndMarkUprightAndTurned) {
    printer.dpiX = printer.dpiY = 300; // 10 pixels a layout unit
    const struct {
        const char* typed;
        const char* cells;
    } amounts[] = {{"1234.5", "123450"}, {"1234", "123400"}, {"0.05", "005"}, {"12.30", "1230"},
                   {"12.3", "1230"},     {"12.", "1200"},    {".5", "50"},    {"12.5", "1250"},
                   {"0", "000"},         {" 12 ", "1200"}};
    printEvenOffPaper(msgs); // turned, the capitals of the longer amounts run past the paper's left edge
    for (const QString& type : {DotHorizontalLeft, InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        const double m = type == DotHorizontalLeft ? 1 : -1;
        markOnly(type);
        setColumn(u("整体与左"), 0, type);
        setColumn(u("人民币小写与左"), 100, type);
        setColumn(u("人民币小写间距"), 5, type);
        open();
        for (const auto& a : amounts) {
            SCOPED_TRACE(a.typed);
            setText("Txt_Money", u(a.typed));
            printer.jobs.clear();
            ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u("|")).toStdString();
            const auto& texts = printer.lastJob().texts;
            const QString cells = u(a.cells);
            const int c = int(cells.size());
            int i = 0;
            while (i < texts.size() && texts[i].text != u("￥"))
                ++i;
            ASSERT_LT(i, texts.size());
            ASSERT_GE(i, c);
            for (int k = 1; k <= c; ++k) {
                const auto& t = texts[i - c + k - 1];
                EXPECT_EQ(t.text, cells.mid(c - k, 1));
                EXPECT_EQ(t.x, engine::layoutToDevice(300, 100 - m * 5 * (k - 1)));
            }
            EXPECT_EQ(texts[i].x, engine::layoutToDevice(300, 100 - m * (5 * c + 0.6)));
        }
        // "12." prints and stays as its whole number.
        setText("Txt_Money", u("12."));
        ASSERT_TRUE(w->printVoucher());
        EXPECT_EQ(text("Txt_Money"), u("12"));
        EXPECT_TRUE(printer.find(u("壹拾贰元整")));
        // No amount: neither cells nor mark.
        setText("Txt_Money", QString());
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        EXPECT_FALSE(printer.find(u("￥")));
        w.reset();
    }
}

TEST_P(ConsignPrintTest, MarksPrintInAnyCombination) {
    open();
    const char* ticks[] = {"Chk_Post", "Chk_Tel", "Chk_P", "Chk_T"};
    for (int set = 0; set < 16; ++set) {
        SCOPED_TRACE(set);
        for (int i = 0; i < 4; ++i)
            tick(ticks[i])->setSet(set & (1 << i));
        printer.jobs.clear();
        ASSERT_TRUE(w->printVoucher());
        QList<QPoint> marks;
        for (const auto& t : printer.lastJob().texts)
            if (t.text == u("√"))
                marks << QPoint(t.x, t.y);
        QList<QPoint> want;
        for (int i = 0; i < 4; ++i)
            if (set & (1 << i))
                want << QPoint(engine::layoutToDevice(300, number(mark(i) + u("与左"), DotVerticalLeft)),
                               engine::layoutToDevice(300, number(mark(i) + u("与上"), DotVerticalLeft)));
        EXPECT_EQ(marks, want);
    }
}

// An empty 每行字数 keeps a text whole on its first line; 0 puts all of it on the second.
TEST_P(ConsignPrintTest, CharactersPerLineNullAndZero) {
    const QString type = DotHorizontalLeft;
    markOnly(type);
    setColumn(u("收款人全称每行字数"), QVariant(), type);
    setColumn(u("付款人开户行每行字数"), 0, type);
    open();
    combo("Cmb_PayeeFullName")->setText(u("上海某某贸易有限公司第一分公司"));
    setText("Txt_RemitterBank", u("工行"));
    ASSERT_TRUE(w->printVoucher());
    const auto* name = printer.find(u("上海某某贸易有限公司第一分公司"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y, engine::layoutToDevice(300, number(u("收款人全称与上"), type)));
    const auto* bankName = printer.find(u("工行"));
    ASSERT_TRUE(bankName);
    EXPECT_EQ(bankName->y, engine::layoutToDevice(300, number(u("付款人开户行与上"), type) + 4));
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
}

// A row whose printer type prints nothing says why and sends nothing.
TEST_P(ConsignPrintTest, AnUnknownPrinterTypeExplainsItselfAndPrintsNothing) {
    tp.exec(u("UPDATE %1 SET 打印机类型 = '打印机' WHERE 状态 = '1'").arg(table));
    open();
    msgs.clear();
    EXPECT_FALSE(w->printVoucher());
    EXPECT_FALSE(msgs.shown.isEmpty());
    for (const auto& j : printer.jobs)
        EXPECT_FALSE(j.ended);
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, ConsignPrintTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FrmConsign1" : "FrmConsign"; });
