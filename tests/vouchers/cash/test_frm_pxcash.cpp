/*
 * Drives the 现金交款单 window through its widgets and checks what it shows, what it prints and what it
 * stores in cashinfo. The tests prepare the payee and pxcash tables first and open the window
 * afterwards, so that it loads with the prepared data. The print tests type one slip with fill(),
 * answer the save question through print() and compare the job with the list that page() works out
 * from the row's position columns. One test compares fixed dot values instead, so a mistake shared
 * by page() and the form would still show.
 */
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/cash/CashFixture.h"

#include <QDate>

class PxCashWindow : public PxCashTest {};

TEST_F(PxCashWindow, OpensWithAShortYearTheBankThePayeesAndTheRowsFonts) {
    // Four rows give one entry: 甲 is stored twice, and neither the null nor the empty name may
    // reach the list.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号) values ('甲', '1'), ('甲', '2'), "
                           "(null, '3'), ('', '4')"));
    setColumn(QStringLiteral("收款人户名字体大小"), 11);
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金交款单"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown("Txt_Year"), today.toString(QStringLiteral("yy")));
    EXPECT_EQ(shown("Txt_Month"), today.toString(QStringLiteral("MM")));
    EXPECT_EQ(shown("Txt_day"), today.toString(QStringLiteral("dd")));
    EXPECT_EQ(shown("Lbl_bank"), kFX);
    EXPECT_EQ(entries(combo("Cmb_PayeeFullName")), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(entries(combo("Cmb_PayeeAccount")), QStringList()); // none until a name is chosen
    EXPECT_EQ(box("Txt_PayeeFullName")->font().pointSizeF(), 11);
    EXPECT_EQ(find<QPlainTextEdit>("Lbl_Money")->font().pointSizeF(), 12);
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    EXPECT_TRUE(tick("Chk_Date")->isSet());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PxCashWindow, WithoutARowInUseItSaysSoAndKeepsTheRowOperationsOff) {
    tp.exec(QStringLiteral("insert into payee (收款人全称) values ('甲')"));
    // With every 状态 at '0' no row is in use. The payee list does not depend on such a row and must
    // still fill.
    tp.exec(QStringLiteral("update pxcash set 状态 = '0'"));
    open();
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("上次没有使用过单据"));
    EXPECT_EQ(entries(combo("Cmb_PayeeFullName")), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(shown("Com_Printer"), kDHL);
    for (const char* n : {"Cmd_Hui", "Img_Print", "Com_Printer", "Cmb_Position"})
        EXPECT_FALSE(find<QWidget>(n)->isEnabled()) << n;
    EXPECT_TRUE(find<QWidget>("Cmd_Payee")->isEnabled());
}

TEST_F(PxCashWindow, APayeeListsItsAccountsAndItsBankIsTyped) {
    // The banks X, Y, Z and W are bait: if a pick looked the bank up, one of them would replace
    // the text typed below.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲', null, 'X'), ('甲', 'A1', 'Y'), ('甲', 'A2', 'Z'), ('乙', null, 'W')"));
    open();
    type("Txt_PayeeBank", QStringLiteral("手填开户行"));
    combo("Cmb_PayeeFullName")->pick(QStringLiteral("甲"));
    EXPECT_EQ(shown("Txt_PayeeFullName"), QStringLiteral("甲"));
    EXPECT_TRUE(shown("Txt_PayeeAccount").isEmpty()); // the first row's account is null
    EXPECT_EQ(entries(combo("Cmb_PayeeAccount")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    combo("Cmb_PayeeAccount")->pick(QStringLiteral("A2"));
    EXPECT_EQ(shown("Txt_PayeeAccount"), QStringLiteral("A2"));
    EXPECT_EQ(shown("Txt_PayeeBank"), QStringLiteral("手填开户行")); // never looked up
    // 乙 has a single row with a null account, so the list and the A2 left on the slip by the pick
    // before must both be emptied.
    combo("Cmb_PayeeFullName")->pick(QStringLiteral("乙"));
    EXPECT_TRUE(entries(combo("Cmb_PayeeAccount")).isEmpty());
    EXPECT_TRUE(shown("Txt_PayeeAccount").isEmpty());
    type("Cmb_PayeeAccount", QStringLiteral("999"));
    EXPECT_EQ(shown("Txt_PayeeAccount"), QStringLiteral("999"));
    type("Cmb_PayeeFullName", QStringLiteral("新公司"));
    EXPECT_EQ(shown("Txt_PayeeFullName"), QStringLiteral("新公司"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
}

namespace {
// Entry i here and entry i of kCountPrefixes belong together: fill() types into the box and page()
// reads the position columns with that prefix. Both loops run to 11, so a new count needs an entry
// in each array and a higher bound in each loop.
const char* const kCountBoxes[] = {"Txt_Hunred",   "Txt_Fifty",    "Txt_Twenty", "Txt_Ten",
                                   "Txt_Five",     "Txt_Two",      "Txt_One",    "Txt_Five_Jiao",
                                   "Txt_Two_Jiao", "Txt_One_Jiao", "Txt_Fen"};
const char* const kCountPrefixes[] = {"壹佰元", "伍拾元", "贰拾元", "拾元", "伍元", "贰元",
                                      "壹元",   "伍角",   "贰角",   "壹角", "零分"};
const QString kPayee = QStringLiteral("阜新某某贸易有限公司");
} // namespace

class PxCashPrint : public PxCashTest {
  protected:
    void fill(const QString& amount) {
        type("Txt_Year", QStringLiteral("09"));
        type("Txt_Month", QStringLiteral("3"));
        type("Txt_day", QStringLiteral("5"));
        type("Cmb_PayeeFullName", kPayee);
        type("Cmb_PayeeAccount", QStringLiteral("6228-01"));
        type("Txt_PayeeBank", QStringLiteral("城南支行"));
        type("Txt_Source", QStringLiteral("营业款"));
        // Each box gets its own number, 1张 to 11张, so two swapped boxes would show on the page.
        // Index 3, Txt_Ten, is the empty one.
        for (int i = 0; i < 11; ++i)
            type(kCountBoxes[i], i == 3 ? QString() : QStringLiteral("%1张").arg(i + 1)); // one left empty
        type("Txt_Money", amount);
    }
    void print(ui::Answer answer = ui::Answer::Cancel) {
        // Set before the click, because the save question comes up while the click is handled.
        msgs.answers = {answer};
        click("Img_Print");
    }
    // What the filled slip prints on the row of `type`.
    QList<ExpectedText> page(const QString& type, const QStringList& cells) {
        // Turned pages run the other way, so m flips the sign of every step worked out below: to a
        // second line, to the next cell and to the mark.
        const double m = type == kDVL || type == kIVR ? -1 : 1;
        const auto v = [&](const char* c) { return number(QString::fromUtf8(c), type); };
        const double ox = v("整体与左"), oy = v("整体与上");
        // A text, in its own size or fitted to its place; the cells and the mark keep theirs.
        const auto at = [&](const QString& text, const QString& prefix, double dx = 0, double dy = 0,
                            double size = 10, int weight = 0) {
            return ExpectedText{text,
                                ox + number(prefix + QStringLiteral("与左"), type) + dx,
                                oy + number(prefix + QStringLiteral("与上"), type) + dy,
                                size,
                                weight,
                                true};
        };
        const auto cell = [&](const QString& text, double dx) {
            ExpectedText t = at(text, QStringLiteral("人民币小写"), dx);
            t.mayFit = false;
            return t;
        };
        const auto date = [&](const char* text, const char* left) {
            return ExpectedText{QString::fromUtf8(text), ox + v(left), oy + v("日期与上"), 10, 0};
        };
        QList<ExpectedText> e{date("09", "年与左"), date("3", "月与左"), date("5", "日与左")};
        const auto wrapped = [&](const QString& text, const QString& prefix, int weight) {
            const double size = number(prefix + QStringLiteral("字体大小"), type);
            const int perLine = int(number(prefix + QStringLiteral("每行字数"), type));
            e << at(text.left(perLine), prefix, 0, 0, size, weight);
            if (text.size() > perLine) {
                // The distance to the second line depends on the printed size, 0.4 for each point,
                // so it is also handed over as perPoint. The ten characters of kPayee at 6 a line
                // and 11 points give 阜新某某贸易 and, 4.4 further on, 有限公司.
                ExpectedText second = at(text.mid(perLine), prefix, 0, m * 0.4 * size, size, weight);
                second.mayFit = false;
                second.secondLine = true;
                second.perPoint = m * 0.4;
                e << second;
            }
        };
        wrapped(kPayee, QStringLiteral("收款人户名"), 0);
        e << at(QStringLiteral("6228-01"), QStringLiteral("收款人帐号"))
          << at(QStringLiteral("城南支行"), QStringLiteral("收款人开户行"))
          << at(QStringLiteral("营业款"), QStringLiteral("款项来源"));
        // Read back from the window, so page() must be called while the filled slip is still open.
        // It compares the print with the screen, not with a fixed wording.
        wrapped(shown("Lbl_Money"), QStringLiteral("人民币大写"), 700);
        const double s = v("人民币小写间距");
        const int c = int(cells.size());
        // Counts from the last cell: 1234.5 has six cells, so i = 1 puts the final 0 at the
        // column's own place and i = 6 puts the 1 five spacings away.
        for (int i = 1; i <= c; ++i)
            e << cell(cells[c - i], -m * s * (i - 1));
        // The mark stands 0.9 beyond c whole spacings; an amount without cells gets no mark.
        if (c > 0)
            e << cell(QStringLiteral("￥"), -m * (0.9 + s * c));
        for (int i = 0; i < 11; ++i) // an empty box leaves nothing visible at its place
            e << at(i == 3 ? QString() : QStringLiteral("%1张").arg(i + 1),
                    QString::fromUtf8(kCountPrefixes[i]));
        return e;
    }
};

TEST_F(PxCashPrint, UprightAndTurnedPagesOfEveryItem) {
    // The laser row puts the 分 cell past the landscape paper's right edge and the turned rows put every
    // count at the payee's place: printed anyway. Capitals split after four characters would reach the
    // account, and print smaller.
    printEvenOffPaper(msgs);
    printEvenOverOthers(msgs);
    const QStringList cells{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("0")};
    // kDHL is upright on portrait paper, kLC upright on landscape, kDVL and kIVR turned on
    // landscape, which covers both signs of m and both orientations.
    for (const QString& type : {kDHL, kLC, kDVL, kIVR}) {
        SCOPED_TRACE(type.toStdString());
        // The row in use and its columns must be in the table before open(), so each round opens
        // the window anew.
        rows().markOnly(type);
        // An overall offset moves every item alike; short line lengths split the name and the capitals.
        setColumn(QStringLiteral("整体与左"), 2, type);
        setColumn(QStringLiteral("整体与上"), 1.5, type);
        setColumn(QStringLiteral("人民币大写每行字数"), 4, type);
        setColumn(QStringLiteral("收款人户名每行字数"), 6, type);
        setColumn(QStringLiteral("收款人户名字体大小"), 11, type);
        open();
        fill(QStringLiteral("1234.5"));
        print();
        EXPECT_EQ(printer.lastJob().orientation, type == kDHL ? 1 : 2);
        expectPage(printer, page(type, cells), type == kDVL || type == kIVR);
    }
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 0);
}

TEST_F(PxCashPrint, WorkedExampleAt600Dpi) {
    // At 600 dpi one layout unit is 20 dots here, so the expected values can be worked out by
    // hand.
    printer.dpiX = printer.dpiY = 600;
    setColumn(QStringLiteral("人民币小写与左"), 150);
    setColumn(QStringLiteral("人民币小写间距"), 4.5);
    setColumn(QStringLiteral("人民币大写与上"), 70);
    setColumn(QStringLiteral("人民币大写每行字数"), 8);
    open();
    fill(QStringLiteral("1234.5"));
    print();
    const auto& texts = printer.lastJob().texts;
    QList<int> xs;
    QStringList drawn;
    int capitalsY = -1, secondY = -1;
    for (const auto& t : texts) {
        if (t.y == 20 * 58) { // the figures' top, 58 layout units
            xs << t.x;
            drawn << t.text;
        }
        if (t.font.weight == 700) {
            (capitalsY < 0 ? capitalsY : secondY) = t.y;
            // The capitals are 12 points high: 12 * 600 / 72 = 100 dots.
            EXPECT_EQ(t.font.height, -100);
        }
    }
    EXPECT_EQ(drawn,
              (QStringList{QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                           QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("￥")}));
    // The 分 cell is at 150 * 20 = 3000 and each cell 4.5 * 20 = 90 dots further left. The mark is
    // 0.9 + 6 * 4.5 = 27.9 units away, or 558 dots: 3000 - 558 = 2442.
    EXPECT_EQ(xs, (QList<int>{3000, 2910, 2820, 2730, 2640, 2550, 2442}));
    EXPECT_EQ(capitalsY, 1400);
    // The second line is 0.4 * 12 = 4.8 units below the first: 1400 + 96.
    EXPECT_EQ(secondY, 1496);
}

TEST_F(PxCashPrint, TheRecordIsStoredAfterThePageAsTyped) {
    open();
    fill(QStringLiteral("12.50"));
    print(ui::Answer::Ok);
    EXPECT_EQ(msgs.shown.first().text, QStringLiteral("是否保存记录"));
    ASSERT_EQ(tp.count(QStringLiteral("cashinfo")), 1);
    const struct {
        const char* column;
        QString value;
    } stored[] = {{"开户银行", kFX},
                  {"日期", QStringLiteral("20090305")}, // the century before the short year, padded
                  {"收款人户名", kPayee},
                  {"收款人账号", QStringLiteral("6228-01")},
                  {"收款人开户行", QStringLiteral("城南支行")},
                  {"缴款人", QString()},
                  {"款项来源", QStringLiteral("营业款")},
                  {"金额", QStringLiteral("12.50")},
                  {"操作员", QStringLiteral("admin")}};
    for (const auto& c : stored)
        EXPECT_EQ(recorded(c.column), c.value) << c.column;
    // Asked in SQL because a null QString equals an empty one, so comparing recorded() values
    // could not tell the null 号码 from the empty 缴款人.
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo"), QStringLiteral("号码 is null and 缴款人 = ''")), 1);

    // An empty amount is kept as 0 and prints neither cells nor mark; the counts print as typed.
    type("Txt_Money", QString());
    print(ui::Answer::Ok);
    EXPECT_EQ(recorded("金额"), QStringLiteral("0"));
    // The earlier job did print the mark, so this holds only if find() looks at the latest job.
    EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    EXPECT_TRUE(printer.find(QStringLiteral("11张")));

    // Cancel prints without a record; unticked, the date is left off.
    tick("Chk_Date")->setSet(false);
    print(ui::Answer::Cancel);
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 2);
    EXPECT_FALSE(printer.find(QStringLiteral("09")));
    EXPECT_TRUE(printer.find(kPayee.left(20)));

    // A print that fails, at its end or midway, keeps no record and says why.
    printer.failEnd = true;
    print(ui::Answer::Ok);
    EXPECT_TRUE(msgs.last().startsWith(QStringLiteral("打印失败：")));
    // Switched off first, so that the next failure can come only from the fifth-text setting.
    printer.failEnd = false;
    printer.failAtText = 5;
    print(ui::Answer::Ok);
    EXPECT_TRUE(printer.lastJob().aborted);
    EXPECT_EQ(printer.lastJob().fontsCreated, printer.lastJob().fontsDeleted);
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 2);
}
