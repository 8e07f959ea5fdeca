/*
 * Checks the page a payment voucher prints and the record the print leaves behind. layOut() writes
 * worked values into one printer type's layout row, open() brings up the form and fill() enters
 * the voucher, in that order, so that the form starts on the prepared row. After printVoucher(),
 * expected() rebuilds the page from the same row and expectPage() compares it with what the test
 * printer captured. Device points worked out by hand are asserted beside it, because a wrong
 * offset in expected() could otherwise hide the same error in the print. Later tests take groups
 * out of the expected page for switches, a missing amount or a blank password, and the last one
 * checks that failed prints store nothing.
 */
#include "PaymentFixture.h"

#include "engine/PrintMath.h"
#include "tests/support/ExpectedPage.h"
#include "tests/support/TestSupport.h"

#include <QSet>

namespace {

// kDotH and kLaserC are expected upright, kDotV and kInkR rotated. Paper orientation is a separate
// matter: the laser page is upright yet landscape.
const QString kDotH = u("针式打印机_横向靠左进纸");
const QString kDotV = u("针式打印机_纵向靠左进纸");
const QString kInkR = u("喷墨打印机_纵向靠右进纸");
const QString kLaserC = u("激光打印机_纵向居中进纸");

// The groups are the units without() can remove. Ticks on the counterfoil and on the face are kept
// apart because clearing ChK_Counterfoil removes the first and leaves the second.
enum Group { Info, StubDate, Stub, StubTick, FaceDate, FaceTick, Party, Capitals, Cells, Purpose, Password };

// One text of the page at its nominal place and size. The order of a list of these is the print
// order, so entries must be added in the sequence the voucher prints them.
struct Expected {
    Group group;
    QString text;
    double x, y; // layout units
    double size;
    int weight;
    bool mayFit = false;     // a text the print may fit to its place
    bool secondLine = false; // the second line of the text before it, `perPoint` further a point of size
    // Stays 0 where the line distance is fixed, as for the capitals. Otherwise it carries the
    // feed's sign, so a first line fitted to a smaller size also pulls its second line closer.
    double perPoint = 0;
};

// Both names are longer than their rows allow, to force a second line: at 10 a line the payer
// splits 10 and 4, at 8 a line the counterfoil payee splits 8 and 3.
const QString kPayer = u("北京某某科技发展有限责任公司"); // 14 characters
const QString kPayee = u("上海某某贸易有限公司乙");       // 11 characters

} // namespace

class PaymentPrintTest : public PaymentTest {
  protected:
    void SetUp() override {
        PaymentTest::SetUp();
        // At 600 dots per inch one layout unit is 20 dots, so the worked places come out as whole
        // dots: 60 gives 1200 and 169.1 gives 3382.
        printer.dpiX = printer.dpiY = 600;
        // The worked places put the password 270 units from the left, past the portrait sheet's right
        // edge, and the capitals on the payer's row, at its place on the dot-matrix row: those pages print
        // anyway. Upside down the long names run into the items beside and below them and print smaller.
        printEvenOffPaper(msgs);
        printEvenOverOthers(msgs);
    }

    // The row values of the worked examples, on the row of one printer type.
    void layOut(const QString& type) {
        // The form opens on the marked row, so this has to happen before open().
        rows().markOnly(type);
        // The overall offsets are 0 so that the other values are the final places. Columns not
        // listed keep what the fixture's row holds, which is why expected() reads its values back
        // from the row and does not repeat them.
        const struct {
            const char* column;
            double value;
        } values[] = {{"整体与左", 0},
                      {"整体与上", 0},
                      {"存根收款人每行字数", 8},
                      {"存根收款人字体大小", 10},
                      {"存根收款人与左", 20},
                      {"存根收款人与上", 60},
                      {"票面月与左", 100},
                      {"票面日与左", 150},
                      {"付款人全称每行字数", 10},
                      {"付款人全称字体大小", 12},
                      {"付款人全称与上", 42},
                      {"票面大写金额与上", 42},
                      {"票面大写金额每行字数", 8},
                      {"票面小写金额与左", 200},
                      {"小写金额字符间距", 5},
                      {"支票密码与左", 270},
                      {"支票密码间距", 3},
                      // The stub's figures and purpose below the worked payee's two lines.
                      {"存根金额与上", 80},
                      {"存根用途与上", 86}};
        for (const auto& v : values)
            setColumn(u(v.column), v.value, type);
    }

    void fill() {
        box("Txt_CheckCode")->setText(u("No.7"));
        box("Txt_AppendInfo")->setText(u("甲"));
        box("Txt_AppendInfo1")->setText(QString());
        box("Txt_AppendInfo2")->setText(u("乙"));
        box("Txt_Year")->setText(u("2012"));
        box("Txt_Month")->setText(u("05"));
        box("Txt_Day")->setText(u("12"));
        for (const char* t : {"Check1", "Check3", "Check7", "Check10"})
            tick(t)->setSet(true);
        combo("Cmb_Remitter")->setText(kPayer);
        combo("Cmb_Account1")->setText(u("6227001"));
        box("Txt_BankName")->setText(u("建行北京分行"));
        combo("Cmb_Payee")->setText(kPayee);
        combo("Cmb_Account2")->setText(u("95588"));
        box("Lbl_BankName")->setText(u("工行上海分行"));
        box("Txt_Money")->setText(u("1234.5"));
        combo("Cmb_Purpose")->setText(u("货款"));
        // The blanks around the password must not reach the page: expected() asks for the eight
        // digits alone.
        box("Txt_Psd")->setText(u(" 12345678 "));
    }

    // Every text of the filled voucher, in print order, at the places the open row gives.
    QList<Expected> expected(const QString& type) {
        // Offsets that the print adds itself change sign on a rotated feed; places taken from the
        // row do not. Every computed offset below is therefore multiplied by m.
        const double m = engine::isUprightFeed(type) ? 1 : -1;
        // The overall shift is added to each place without m.
        const double ol = number(u("整体与左"), type), ot = number(u("整体与上"), type);
        const auto at = [&](const QString& left, const QString& top) {
            return std::pair{number(left, type) + ol, number(top, type) + ot};
        };
        // Works for items whose two columns share one prefix. The date parts have a left column
        // each but one top column per side, so they call at() directly.
        const auto pos = [&](const QString& prefix) { return at(prefix + u("与左"), prefix + u("与上")); };
        QList<Expected> e;
        // A cell or a mark, in its own size; a text, which may be fitted to its place; a second line.
        const auto add = [&](Group g, const QString& t, std::pair<double, double> p, double size = 10,
                             int weight = 0) {
            e.append({g, t, p.first, p.second, size, weight});
        };
        const auto text = [&](Group g, const QString& t, std::pair<double, double> p, double size = 10,
                              int weight = 0) {
            e.append({g, t, p.first, p.second, size, weight, true});
        };
        const auto second = [&](Group g, const QString& t, std::pair<double, double> p, double perPoint,
                                double size = 10, int weight = 0) {
            e.append({g, t, p.first, p.second, size, weight, false, true, perPoint});
        };
        text(Info, u("甲"), pos(u("附加信息")));
        // An empty line is still expected as a text of its own; leaving it out would shift every
        // later entry against the printed page.
        text(Info, QString(), pos(u("附加信息第二行")));
        text(Info, u("乙"), pos(u("附加信息第三行")));
        const QString stubTop = u("存根日期与上");
        text(StubDate, u("2012"), at(u("存根年与左"), stubTop));
        text(StubDate, u("05"), at(u("存根月与左"), stubTop));
        text(StubDate, u("12"), at(u("存根日与左"), stubTop));
        auto p = pos(u("存根收款人"));
        text(Stub, kPayee.left(8), p);
        // At 10 points the second line sits 6 units back and 6 further down: from 20, 60 to 14, 66
        // upright, and to 26, 54 rotated.
        second(Stub, kPayee.mid(8), {p.first - m * 6, p.second + m * 0.6 * 10}, m * 0.6);
        // The counterfoil amount is padded to two decimals, although 1234.5 was typed.
        text(Stub, u("￥1234.50"), pos(u("存根金额")));
        text(Stub, u("货款"), pos(u("存根用途")));
        add(StubTick, u("√ "), pos(u("存根现金支票功能")));
        add(StubTick, u("√ "), pos(u("存根汇兑功能")));
        const QString faceTop = u("票面日期与上");
        text(FaceDate, u("贰零壹贰"), at(u("票面年与左"), faceTop));
        p = at(u("票面月与左"), faceTop);
        // The month is moved 3 units from its column: 100 becomes 103 upright and 97 rotated. Year
        // and day stay on theirs.
        text(FaceDate, u("零伍"), {p.first + m * 3, p.second});
        text(FaceDate, u("壹拾贰"), at(u("票面日与左"), faceTop));
        add(FaceTick, u("√ "), pos(u("票面转账支票功能")));
        add(FaceTick, u("√ "), pos(u("票面银行本票申请功能")));
        p = pos(u("付款人全称"));
        text(Party, kPayer.left(10), p, 12);
        // The payer's second line keeps its left edge and moves 0.4 units per point: 42 becomes
        // 46.8 at 12 points, or 37.2 rotated.
        second(Party, kPayer.mid(10), {p.first, p.second + m * 0.4 * 12}, m * 0.4, 12);
        text(Party, u("6227001"), pos(u("付款人账号")));
        text(Party, u("建行北京分行"), pos(u("付款行名称")), number(u("付款行名称字体大小"), type));
        text(Party, kPayee, pos(u("收款人全称")), number(u("收款人全称字体大小"), type));
        text(Party, u("95588"), pos(u("收款人账号")));
        text(Party, u("工行上海分行"), pos(u("收款行名称")), number(u("收款行名称字体大小"), type));
        const QString caps = u("壹仟贰佰叁拾肆元伍角整");
        const double capSize = number(u("票面大写金额字体大小"), type);
        p = pos(u("票面大写金额"));
        text(Capitals, caps.left(8), p, capSize, 700);
        // The capitals' second line is a fixed 9 units away whatever their font size, hence the 0
        // per point.
        second(Capitals, caps.mid(8), {p.first, p.second + m * 9}, 0, capSize, 700);
        p = pos(u("票面小写金额"));
        const double s = number(u("小写金额字符间距"), type);
        const QString cells = u("123450");
        // The figures are laid from the last digit leftwards, one spacing apart: with 200 and 5
        // the final 0 stands at 200 and the leading 1 at 175. A rotated feed runs the other way,
        // to 225.
        for (int k = 1; k <= 6; ++k)
            add(Cells, cells.mid(6 - k, 1), {p.first - m * s * (k - 1), p.second});
        // The currency mark takes the place after the sixth digit and 0.9 more: 200 - 30.9 = 169.1
        // upright, 230.9 rotated.
        add(Cells, u("￥"), {p.first - m * (0.9 + s * 6), p.second});
        text(Purpose, u("货款"), pos(u("票面用途")));
        p = pos(u("支票密码"));
        const double ps = number(u("支票密码间距"), type), psdSize = number(u("支票密码字体大小"), type);
        const QString psd = u("12345678");
        // The last character stands at the column's place and the others lead up to it: with 270
        // and 3 the first is at 249 upright and 291 rotated. Unlike the figures, these are added
        // in reading order.
        for (int k = 0; k < 8; ++k)
            add(Password, psd.mid(k, 1), {p.first - m * ps * (7 - k), p.second}, psdSize);
        return e;
    }

    // Works on its own copy, so the caller's full page can be reused, and the remaining entries
    // keep their order.
    static QList<Expected> without(QList<Expected> e, const QSet<Group>& gone) {
        e.removeIf([&](const Expected& x) { return gone.contains(x.group); });
        return e;
    }

    // The group is not passed on; it only serves without(). The leading :: is needed because this
    // member hides the free function of the same name.
    void expectPage(const QList<Expected>& e, bool rotated) {
        QList<ExpectedText> page;
        for (const Expected& x : e)
            page.append({x.text, x.x, x.y, x.size, x.weight, x.mayFit, x.secondLine, x.perPoint});
        ::expectPage(printer, page, rotated);
    }

    // The device point of the first text equal to t.
    QPoint at(const char* t) const {
        // A missing text gives -1, -1, which fails the comparison without following a null
        // pointer. A digit that occurs twice yields its first print: "1" is found in the figures,
        // not in the password.
        const auto* x = printer.find(u(t));
        return x ? QPoint(x->x, x->y) : QPoint(-1, -1);
    }

    // Reads the record with the highest 序号. The column name is pasted in quoted, since SQL cannot
    // bind an identifier as a parameter.
    QString record(const char* column) {
        return tp.scalar(u("SELECT \"%1\" FROM checkinfo ORDER BY 序号 DESC LIMIT 1").arg(u(column)));
    }
};

TEST_F(PaymentPrintTest, UprightPageLandsOnTheWorkedPointsAndTheRecordFollows) {
    layOut(kDotH);
    open();
    fill();
    // Drops whatever opening and filling reported, so the last message belongs to the print.
    msgs.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(msgs.shown.last().text, u("是否保存记录"));
    expectPage(expected(kDotH), false);
    EXPECT_EQ(printer.lastJob().orientation, 1);
    // The worked device points at 600 dots per inch.
    EXPECT_EQ(at("上海某某贸易有限"), QPoint(400, 1200));
    // (20 - 6) * 20 = 280 and (60 + 6) * 20 = 1320.
    EXPECT_EQ(at("公司乙"), QPoint(280, 1320));
    EXPECT_EQ(at("零伍").x(), 2060);
    EXPECT_EQ(at("壹拾贰").x(), 3000);
    EXPECT_EQ(at("北京某某科技发展有限").y(), 840);
    // (42 + 0.4 * 12) * 20 = 936.
    EXPECT_EQ(at("责任公司").y(), 936);
    EXPECT_EQ(at("壹仟贰佰叁拾肆元").y(), 840);
    EXPECT_EQ(at("伍角整").y(), 1020);
    EXPECT_EQ(at("0").x(), 4000);
    EXPECT_EQ(at("1").x(), 3500);
    EXPECT_EQ(at("￥").x(), 3382);
    EXPECT_EQ(at("8").x(), 5400);
    // The password is printed last, so its first digit is eight texts from the end. Looking up "1"
    // would find the figure instead. 249 * 20 = 4980.
    EXPECT_EQ(printer.lastJob().texts[printer.lastJob().texts.size() - 8].x, 4980);
    // 10 points at 600 dots per inch are 83.3 dots, held as a negative height.
    EXPECT_EQ(printer.lastJob().texts[0].font.height, -83);

    ASSERT_EQ(tp.count(u("checkinfo")), 1);
    EXPECT_EQ(record("号码"), u("No.7"));
    EXPECT_EQ(record("支票类型"), QString());
    // A null and an empty QString compare equal, so the column's type is asked for as well: it
    // must hold an empty text, not NULL.
    EXPECT_EQ(tp.scalar(u("SELECT typeof(支票类型) FROM checkinfo")), u("text"));
    EXPECT_EQ(record("出票人帐号"), kPayer);
    // The three lines are stored joined without a separator, and the empty middle one leaves no
    // trace.
    EXPECT_EQ(record("附加信息"), u("甲乙"));
    EXPECT_EQ(record("开户银行"), bank);
    EXPECT_EQ(record("日期"), u("20120512"));
    EXPECT_EQ(record("票面收款人"), kPayee);
    EXPECT_EQ(record("存根收款人"), kPayee);
    // The record keeps the amount as typed, while the page shows 1234.50.
    EXPECT_EQ(record("金额"), u("1234.5"));
    EXPECT_EQ(record("用途"), u("货款"));
    EXPECT_EQ(record("操作员"), u("admin"));
    EXPECT_EQ(record("是否费票"), u("正常"));
    // The password is printed, never stored.
    EXPECT_EQ(tp.count(u("checkinfo"), u("附加信息 LIKE '%1234%' OR 号码 LIKE '%1234%'")), 0);

    // Cancel at the question: the same page, no record.
    msgs.answers = {ui::Answer::Cancel};
    // Declining the record does not make the print a failure: the call still returns true.
    ASSERT_TRUE(w->printVoucher());
    expectPage(expected(kDotH), false);
    EXPECT_EQ(tp.count(u("checkinfo")), 1);
}

TEST_F(PaymentPrintTest, RotatedPagesTurnEveryTextAndMirrorTheAddedOffsets) {
    for (const QString& type : {kDotV, kInkR}) {
        SCOPED_TRACE(type.toStdString());
        layOut(type);
        open();
        fill();
        msgs.defaultAnswer = ui::Answer::Cancel;
        ASSERT_TRUE(w->printVoucher());
        expectPage(expected(type), true);
        EXPECT_EQ(printer.lastJob().orientation, 2);
        // The same offsets with their signs turned: (20 + 6) * 20 = 520 and (60 - 6) * 20 = 1080.
        EXPECT_EQ(at("公司乙"), QPoint(520, 1080));
        EXPECT_EQ(at("零伍").x(), 1940);
        // The payer's second line, 744 at its own 12 points, as far above as the size it prints in puts it.
        const auto* payer = printer.find(u("北京某某科技发展有限"));
        ASSERT_TRUE(payer);
        // The expected place follows the size read back from the first line's font. Had the name
        // been fitted to 9 points, the line would stand at 42 - 3.6 = 38.4, or 768 dots.
        EXPECT_EQ(at("责任公司").y(),
                  engine::layoutToDevice(600, 42 - 0.4 * sizeOfPrinted(-payer->font.height, 12, 600)));
        EXPECT_EQ(at("伍角整").y(), 660);
        EXPECT_EQ(at("1").x(), 4500);
        EXPECT_EQ(at("￥").x(), 4618);
        EXPECT_EQ(at("1").y(), at("0").y());
        // The password reads in typing order with its last character at its place.
        const auto& texts = printer.lastJob().texts;
        EXPECT_EQ(texts[texts.size() - 8].x, 5820);
        EXPECT_EQ(texts.last().x, 5400);
        // Closes the form, so the next round opens a new one on the newly marked row.
        w.reset();
    }
    // A laser row prints upright, landscape.
    layOut(kLaserC);
    open();
    fill();
    ASSERT_TRUE(w->printVoucher());
    expectPage(expected(kLaserC), false);
    // Landscape paper alone does not turn the texts; the row's feed decides that.
    EXPECT_EQ(printer.lastJob().orientation, 2);
}

TEST_F(PaymentPrintTest, EachSwitchLeavesOutItsItems) {
    layOut(kDotH);
    open();
    fill();
    msgs.defaultAnswer = ui::Answer::Cancel;
    // Computed once for all cases: the switches change what is printed, not the layout row.
    const QList<Expected> all = expected(kDotH);
    const struct {
        const char* tick;
        bool set;
        QSet<Group> gone;
    } cases[] = {
        {"ChK_Counterfoil", false, {Info, StubDate, Stub, StubTick}},
        {"ChK_CounterfoilDate", false, {StubDate}},
        {"Chk_Date", false, {FaceDate}},
        {"Chk_CapticalMoney", false, {Capitals}},
        {"Chk_LowerMoney", false, {Cells}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        tick(c.tick)->setSet(c.set);
        ASSERT_TRUE(w->printVoucher());
        expectPage(without(all, c.gone), false);
        // Puts the switch back, so each case leaves out its own items and none of the previous
        // case's.
        tick(c.tick)->setSet(!c.set);
    }
    // Both counterfoil switches cleared: nothing of the counterfoil; the face starts in the base font.
    tick("ChK_Counterfoil")->setSet(false);
    tick("ChK_CounterfoilDate")->setSet(false);
    for (const char* t : {"Check1", "Check3", "Check7", "Check10"})
        tick(t)->setSet(false);
    ASSERT_TRUE(w->printVoucher());
    expectPage(without(all, {Info, StubDate, Stub, StubTick, FaceTick}), false);
    // With the counterfoil gone, the year of the face must be the very first text of the job.
    EXPECT_EQ(printer.lastJob().texts.first().text, u("贰零壹贰"));
}

TEST_F(PaymentPrintTest, TheClosingMarkAndTheDollarKeepTheMarksPlace) {
    layOut(kDotH);
    open();
    fill();
    msgs.defaultAnswer = ui::Answer::Cancel;
    tick("Check_usd")->setSet(true);
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(at("$").x(), 3382);
    EXPECT_FALSE(printer.find(u("￥")));
    EXPECT_TRUE(printer.find(u("$1234.50")));
    // The currency word counts towards the 8 characters a line, so two fewer of the amount fit
    // than in the upright page test.
    EXPECT_TRUE(printer.find(u("美元壹仟贰佰叁拾")));

    tick("Check_FK")->setSet(true);
    // The password also contains a 1; it is emptied so that the search below can only meet a
    // figure.
    box("Txt_Psd")->setText(QString());
    // Emptied first so that entering the same amount again is a real change and the conversion
    // runs with the tick set.
    box("Txt_Money")->setText(QString());
    box("Txt_Money")->setText(u("1234.5")); // the conversion under the tick empties the texts
    // Removes the earlier page, which still holds the figures and capitals that must now be
    // absent.
    printer.jobs.clear();
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(at("$").x(), 3382);
    for (const auto& t : printer.lastJob().texts) {
        EXPECT_NE(t.text, u("1"));
        EXPECT_FALSE(t.text.contains(u("仟")));
    }
    EXPECT_FALSE(printer.find(u("$1234.50")));
}

TEST_F(PaymentPrintTest, WithoutAnAmountNothingPrintsInTheFiguresAndNoneIsStored) {
    layOut(kDotH);
    open();
    fill();
    box("Txt_Money")->setText(QString());
    ASSERT_TRUE(w->printVoucher());
    // The counterfoil amount and the capitals are empty, the figures print nothing at all.
    QList<Expected> e = without(expected(kDotH), {Cells});
    for (Expected& x : e)
        if (x.text == u("￥1234.50") || x.group == Capitals)
            x.text.clear();
    // An empty second line of the capitals is not drawn.
    for (qsizetype i = e.size() - 1; i >= 0; --i)
        if (e[i].group == Capitals) {
            e.removeAt(i);
            break;
        }
    expectPage(e, false);
    // Printing must not fill the empty box with a zero.
    EXPECT_EQ(text("Txt_Money"), QString());
    EXPECT_EQ(record("金额"), QString());
}

TEST_F(PaymentPrintTest, APasswordOfMoreThanTwentyCharactersIsRefusedBeforeAnythingHappens) {
    layOut(kDotH);
    open();
    fill();
    // The limit counts the trimmed text: 24 characters are entered and 20 remain, the longest that
    // is accepted.
    box("Txt_Psd")->setText(u("  12345678901234567890  ")); // twenty without the blanks
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(printer.lastJob().texts.last().text, u("0"));
    // A longer password grows away from its last character, which stays at 270 units, 5400 dots.
    EXPECT_EQ(printer.lastJob().texts.last().x, 5400);
    EXPECT_EQ(tp.count(u("checkinfo")), 1);

    box("Txt_Psd")->setText(u("123456789012345678901"));
    msgs.clear();
    // Messages and jobs are emptied first, so the checks below see the refused attempt alone.
    printer.jobs.clear();
    EXPECT_FALSE(w->printVoucher());
    afterEvents();
    ASSERT_EQ(msgs.shown.size(), 1); // no record question
    EXPECT_EQ(msgs.last(), u("支票密码不能超过20个字符，请重输！"));
    EXPECT_EQ(msgs.shown[0].caption, MessageTitle);
    EXPECT_TRUE(printer.jobs.isEmpty());
    // The one record is from the accepted print above.
    EXPECT_EQ(tp.count(u("checkinfo")), 1);

    // Blanks alone print nothing.
    box("Txt_Psd")->setText(u("   "));
    msgs.defaultAnswer = ui::Answer::Cancel;
    ASSERT_TRUE(w->printVoucher());
    expectPage(without(expected(kDotH), {Password}), false);
}

TEST_F(PaymentPrintTest, TheRecordIsStoredOnlyAfterThePageWentOut) {
    layOut(kDotH);
    open();
    fill();
    // Breaks off in the middle of the page: the job must be aborted, every font it created
    // deleted, and no record written.
    printer.failAtText = 5;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_TRUE(msgs.last().startsWith(u("打印失败：")));
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_EQ(tp.count(u("checkinfo")), 0);
    printer.failAtText = -1;
    // Here the job does not even start, and again no record may appear.
    printer.failStart = true;
    EXPECT_FALSE(w->printVoucher());
    EXPECT_EQ(tp.count(u("checkinfo")), 0);

    // A one-digit month is stored padded.
    printer.failStart = false;
    // The date is stored as eight digits, so an unpadded month would shorten it to 2012512.
    box("Txt_Month")->setText(u("5"));
    ASSERT_TRUE(w->printVoucher());
    EXPECT_EQ(record("日期"), u("20120512"));
}
