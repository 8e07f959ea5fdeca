/*
 * Tests two banks' cash slip windows, FrmJz_cash and Frm_MSCash, which keep their layouts in the
 * one table jz_Cash. JzCashTest holds the shared steps, and the fixtures JzCash and MsCash add
 * only the choice of bank. Expected pages are computed by page() from the stored row, so a test
 * may change columns first and still compare the print with them. The remaining tests cover
 * restoring defaults, the limits of the amount, saving a paying unit and the position adjuster.
 */
#include "tests/support/ExpectedPage.h"
#include "tests/vouchers/cash/BankCashFixture.h"
#include "vouchers/cash/FrmJz_cash.h"
#include "vouchers/cash/Frm_MSCash.h"

#include <QLabel>

namespace {

const QString kJinzhou = QStringLiteral("锦州银行");
const QString kMinsheng = QStringLiteral("中国民生银行");

// Each window's one default set, for every printer type: (column, Jinzhou, Minsheng).
struct JzDefault {
    const char* column;
    double jinzhou, minsheng;
};
// The size and line length of 缴款单位全称 are left out on purpose: a restore does not touch them, so
// the tests check those two columns separately.
const JzDefault kDefaults[] = {
    {"整体与上", 0, 0},
    {"整体与左", 0, 0},
    {"日期与上", 21.6, 16.8},
    {"年与左", 138, 165.9},
    {"月与左", 156, 183.9},
    {"日与左", 168, 195.9},
    {"缴款单位全称与上", 33.6, 24},
    {"缴款单位全称与左", 96, 48},
    {"缴款单位帐号与上", 33.6, 33.6},
    {"缴款单位帐号与左", 168, 48},
    {"缴款单位开户银行与上", 43.5, 43.2},
    {"缴款单位开户银行与左", 96, 48},
    {"款项来源与上", 53.4, 33.6},
    {"款项来源与左", 96, 124.8},
    {"人民币大写与上", 63.9, 55.6},
    {"人民币大写与左", 84, 52.8},
    {"人民币大写字体大小", 12, 12},
    {"人民币大写每行字数", 16, 16},
    {"人民币小写与上", 69, 59.5},
    {"人民币小写与左", 219, 207},
    {"人民币小写间距", 4.7, 6.4},
};

} // namespace

// The base class depends on Window, so inherited members must be reached through this->. A bare
// name would not be looked up in the base when the template is defined.
template <class Window> class JzCashTest : public BankCashTest<Window> {
  protected:
    // page() expects exactly these texts, so a change here has to be made there as well. The
    // amount is not built into page(): its capitals and cells are passed in by the caller.
    void fill(const QString& amount) {
        this->type("txt_Year", QStringLiteral("2024"));
        this->type("txt_Month", QStringLiteral("03"));
        this->type("txt_Day", QStringLiteral("05"));
        this->type("Cmb_RemitterFullName", QStringLiteral("甲方贸易公司"));
        this->type("Cmb_RemitterAccount", QStringLiteral("6222001"));
        this->type("Txt_RemitterBank", QStringLiteral("城南支行"));
        this->type("Cmb_Source", QStringLiteral("营业款"));
        this->type("Txt_Money", amount);
    }
    // value picks one bank's figure out of a JzDefault, which lets both windows share this check.
    // The rows are spoiled first, then one is restored and compared column by column.
    template <class Value> void expectRestore(Value value) {
        this->rows().markOnly(engine::LaserVerticalLeft);
        // There is no condition, so the rows of both banks are changed. That is what lets the
        // count at the end show which rows the restore reached.
        this->tp.exec(
            QStringLiteral("update jz_Cash set 年与左 = 1, 整体与上 = 2, 缴款单位全称字体大小 = 15, "
                           "缴款单位全称每行字数 = 9"));
        this->open();
        // The restore asks before it writes, so the answer has to be ready before the click.
        this->msgs.answers = {ui::Answer::Ok};
        this->click("Cmd_Hui");
        for (const JzDefault& d : kDefaults)
            EXPECT_DOUBLE_EQ(this->number(d.column, engine::LaserVerticalLeft), value(d)) << d.column;
        EXPECT_EQ(this->number("缴款单位全称字体大小", engine::LaserVerticalLeft), 15);
        EXPECT_EQ(this->number("缴款单位全称每行字数", engine::LaserVerticalLeft), 9);
        // Two banks with six rows each make 12. Only the open row got its own 年与左 back, which
        // leaves 11 at 1.
        EXPECT_EQ(this->tp.count(QStringLiteral("jz_Cash"), QStringLiteral("年与左 = 1")), 11);
    }
    // The filled slip as the row of `type` places it: the payer's name split after its characters per line
    // in its own size, the capitals likewise in bold, the digit cells from the 分 cell outwards and no mark.
    QList<ExpectedText> page(const QString& type, const QString& capitals, const QStringList& cells) {
        const bool turned = type == engine::DotVerticalLeft || type == engine::InkjetVerticalRight;
        // On a turned page both the second line and the next digit cell lie in the opposite
        // direction, so their steps change sign.
        const double m = turned ? -1 : 1;
        const auto v = [&](const char* c) { return this->rows().number(QString::fromUtf8(c), type); };
        const double ox = v("整体与左"), oy = v("整体与上");
        QList<ExpectedText> e;
        const auto at = [&](const QString& text, const char* left, const char* top, double dx = 0,
                            double dy = 0, double size = 10, int weight = 0) {
            e << ExpectedText{text, ox + v(left) + dx, oy + v(top) + dy, size, weight};
        };
        const auto wrapped = [&](const QString& text, const char* prefix, int weight) {
            const QString p = QString::fromUtf8(prefix);
            // The byte arrays are named so that the UTF-8 text outlives the calls to at(), which
            // takes plain char pointers.
            const QByteArray left = (p + QStringLiteral("与左")).toUtf8(),
                             top = (p + QStringLiteral("与上")).toUtf8();
            const double size = v((p + QStringLiteral("字体大小")).toUtf8());
            const int perLine = int(v((p + QStringLiteral("每行字数")).toUtf8()));
            at(text.left(perLine), left, top, 0, 0, size, weight);
            // A text that just fills the line stays on one line. With 4 a line, 甲方贸易公司 becomes
            // 甲方贸易 and 公司, and at size 11 the second part is moved by 0.4 × 11 = 4.4.
            if (text.size() > perLine)
                at(text.mid(perLine), left, top, 0, m * 0.4 * size, size, weight);
        };
        at(QStringLiteral("2024"), "年与左", "日期与上");
        at(QStringLiteral("03"), "月与左", "日期与上");
        at(QStringLiteral("05"), "日与左", "日期与上");
        wrapped(QStringLiteral("甲方贸易公司"), "缴款单位全称", 0);
        at(QStringLiteral("6222001"), "缴款单位帐号与左", "缴款单位帐号与上");
        at(QStringLiteral("城南支行"), "缴款单位开户银行与左", "缴款单位开户银行与上");
        at(QStringLiteral("营业款"), "款项来源与左", "款项来源与上");
        wrapped(capitals, "人民币大写", 700);
        const double s = v("人民币小写间距");
        // cells runs from the highest digit to the 分 digit, so i = 1 takes the last one and does
        // not shift it. With a spacing of 4.7, i = 3 lies 9.4 to the left, or to the right when
        // turned.
        for (int i = 1; i <= cells.size(); ++i)
            at(cells[cells.size() - i], "人民币小写与左", "人民币小写与上", -m * s * (i - 1));
        return e;
    }
};

class JzCash : public JzCashTest<FrmJz_cash> {
  protected:
    // Both fixtures name the same table; the bank in 开户银行 tells their rows apart.
    void SetUp() override { useBank(kJinzhou, QStringLiteral("jz_Cash")); }
};

class MsCash : public JzCashTest<Frm_MSCash> {
  protected:
    void SetUp() override { useBank(kMinsheng, QStringLiteral("jz_Cash")); }
};

TEST_F(JzCash, EachBankHasSixRowsOfItsWindowsSetAndTheNameStartsAtTen) {
    // rows(key) reaches either bank's rows, so one test under one window can check both seeded
    // sets.
    for (const QString& key : {kJinzhou, kMinsheng}) {
        EXPECT_EQ(tp.count(QStringLiteral("jz_Cash"), QStringLiteral("开户银行 = ?"), {key}), 6);
        EXPECT_EQ(rows(key).markedType(), engine::DotHorizontalLeft);
        for (const QString& type : kSlipTypes) {
            for (const JzDefault& d : kDefaults)
                EXPECT_DOUBLE_EQ(rows(key).number(QString::fromUtf8(d.column), type),
                                 key == kJinzhou ? d.jinzhou : d.minsheng)
                    << d.column;
            EXPECT_EQ(rows(key).number(QStringLiteral("缴款单位全称字体大小"), type), 10);
            EXPECT_EQ(rows(key).number(QStringLiteral("缴款单位全称每行字数"), type), 20);
        }
    }
}

// Each window restores its own set into the open row, whatever its printer type, and leaves the name's
// size and line length, the bank's other rows and the other bank's rows as they were.
TEST_F(JzCash, ARestoreLeavesTheNamesSizeAndLineLengthAndTheOtherRows) {
    expectRestore([](const JzDefault& d) { return d.jinzhou; });
}
TEST_F(MsCash, ARestoreLeavesTheNamesSizeAndLineLengthAndTheOtherRows) {
    expectRestore([](const JzDefault& d) { return d.minsheng; });
}

TEST_F(JzCash, PrintsWithoutAMarkAndAsksNothingUprightAndTurned) {
    // 1234.5 fills six cells, because the 分 place is made up with a 0.
    const QStringList cells{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("0")};
    for (const QString& type : {engine::DotHorizontalLeft, engine::LaserVerticalCentre,
                                engine::DotVerticalLeft, engine::InkjetVerticalRight}) {
        SCOPED_TRACE(type.toStdString());
        // The window of the previous round is closed before the rows are changed for the next
        // type.
        w.reset();
        rows().markOnly(type);
        // An overall offset moves every item alike; short lines split the name and the capitals.
        rows().set(QStringLiteral("整体与左"), 2, type);
        rows().set(QStringLiteral("整体与上"), 1.5, type);
        rows().set(QStringLiteral("缴款单位全称每行字数"), 4, type);
        rows().set(QStringLiteral("缴款单位全称字体大小"), 11, type);
        // The capitals have 11 characters, so 6 a line gives 壹仟贰佰叁拾 and then 肆元伍角整.
        rows().set(QStringLiteral("人民币大写每行字数"), 6, type);
        open();
        fill(QStringLiteral("1234.5"));
        // Only messages raised by the print itself should count, so earlier ones are dropped.
        msgs.shown.clear();
        click("Img_Print");
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
        const bool turned = type == engine::DotVerticalLeft || type == engine::InkjetVerticalRight;
        // Orientation and turning are separate matters: LaserVerticalCentre prints with
        // orientation 2 but its texts are not turned.
        EXPECT_EQ(printer.lastJob().orientation, type == engine::DotHorizontalLeft ? 1 : 2);
        expectPage(printer, page(type, QStringLiteral("壹仟贰佰叁拾肆元伍角整"), cells), turned);
        EXPECT_FALSE(printer.find(QStringLiteral("￥")));
    }
    EXPECT_EQ(tp.count(QStringLiteral("cashinfo")), 0);
}

// The slip keeps an amount as typed, but leading zeros are no part of it: they fill no cell, and seven
// places before the point are all its cells hold, whatever zeros lead them.
TEST_F(JzCash, LeadingZerosTakeNoCells) {
    open();
    auto* cells = find<ui::PostInput>("PostInput_Money");
    type("Txt_Money", QStringLiteral("00001234567"));
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
    // Seven digits before the point, then two zeros for 角 and 分, fill nine cells.
    EXPECT_EQ(cells->boxedText(), QStringLiteral("123456700"));
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹佰贰拾叁万肆仟伍佰陆拾柒元整"));
    // Without its zeros this is 12345678, eight places and one too many. The amount is refused,
    // and the box, the capitals and the cells are all emptied.
    type("Txt_Money", QStringLiteral("000012345678"));
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("金额超出本凭证可填写的位数，最大为 9999999.99，请重输！")});
    EXPECT_TRUE(shown("Txt_Money").isEmpty());
    EXPECT_TRUE(shown("Lbl_Money").isEmpty());
    EXPECT_TRUE(cells->boxedText().trimmed().isEmpty());
}

TEST_F(MsCash, PrintsItsOwnRowAndWhatTheBoxesShow) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("现金缴款单"));
    EXPECT_EQ(shown("Lbl_bank"), kMinsheng);
    fill(QStringLiteral("12."));
    // This replaces the bank that fill() typed, so the expected page needs the same change below.
    type("Txt_RemitterBank", QStringLiteral("民生银行城南支行"));
    click("Img_Print");
    // "12." prints as 12, in capitals and cells; a typed bank prints as the box holds it.
    EXPECT_EQ(shown("Lbl_Money"), QStringLiteral("壹拾贰元整"));
    QList<ExpectedText> e =
        page(engine::DotHorizontalLeft, QStringLiteral("壹拾贰元整"),
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")});
    // Index 5 is the bank only while the name takes one line: three date parts, name and account
    // come before it. Its six characters fit the seeded 20 a line.
    e[5].text = QStringLiteral("民生银行城南支行");
    expectPage(printer, e, false);
    EXPECT_TRUE(msgs.shown.isEmpty());

    // Unticked, the date is left off.
    tick("Chk_Date")->setSet(false);
    click("Img_Print");
    EXPECT_FALSE(printer.find(QStringLiteral("2024")));
}

TEST_F(MsCash, ThePayingUnitComesFromThePayeesAndIsSavedWithItsAccountOnly) {
    // One name with two accounts and a null one: the account list must offer A1 and A2 and leave
    // the null out.
    tp.exec(QStringLiteral("insert into payee (收款人全称, 收款人帐号, 收款人开户银行) values "
                           "('甲公司', 'A1', '甲行'), ('甲公司', 'A2', '乙行'), ('甲公司', null, '丙行')"));
    tp.exec(QStringLiteral("insert into purpose (用途) values ('营业款'), (''), ('备用金')"));
    // Set before open(), since the name box is expected to open in the size stored in its row.
    rows().set(QStringLiteral("缴款单位全称字体大小"), 14, engine::DotHorizontalLeft);
    open();
    EXPECT_EQ(find<QLineEdit>("Txt_RemitterFullName")->font().pointSizeF(), 14);
    EXPECT_EQ(entries(combo("Cmb_Source")),
              (QStringList{QStringLiteral("营业款"), QStringLiteral("备用金")}));
    combo("Cmb_Source")->pick(QStringLiteral("备用金"));
    EXPECT_EQ(shown("txt_Source"), QStringLiteral("备用金"));

    combo("Cmb_RemitterFullName")->pick(QStringLiteral("甲公司"));
    EXPECT_EQ(entries(combo("Cmb_RemitterAccount")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_EQ(shown("Lbl_RemitterAccount"), QStringLiteral("A1"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("甲行"));
    combo("Cmb_RemitterAccount")->pick(QStringLiteral("A2"));
    EXPECT_EQ(shown("Txt_RemitterBank"), QStringLiteral("乙行"));

    // Each call readies a fresh Ok, clicks Cmd_Taker and returns the last message, whether the
    // save was refused or done.
    const auto save = [&] {
        msgs.answers = {ui::Answer::Ok};
        click("Cmd_Taker");
        return msgs.last();
    };
    type("Txt_RemitterFullName", QString());
    EXPECT_EQ(save(), QStringLiteral("缴款单位全称不能为空，请重输！"));
    // The duplicate test is on the name as it would be stored.
    type("Txt_RemitterFullName", QStringLiteral(" 甲公司 "));
    // Without its blanks the name equals the 甲公司 already in payee, so the save must be refused.
    EXPECT_EQ(save(), QStringLiteral("数据已存在，不能再保存！"));
    type("Txt_RemitterFullName", QStringLiteral(" 丁公司 "));
    type("Lbl_RemitterAccount", QStringLiteral(" D1 "));
    type("Txt_RemitterBank", QStringLiteral("丁行"));
    EXPECT_EQ(save(), QStringLiteral("数据保存成功！"));
    // The name and account are stored without their outer blanks, and the bank column stays null
    // although 丁行 was typed.
    EXPECT_EQ(
        tp.count(QStringLiteral("payee"),
                 QStringLiteral("收款人全称 = '丁公司' and 收款人帐号 = 'D1' and 收款人开户银行 is null")),
        1);
    // Three rows inserted above plus the one saved make 4, so the two refused saves added nothing.
    EXPECT_EQ(tp.count(QStringLiteral("payee")), 4);
    // The new name and account must appear in the lists without the window being opened again.
    EXPECT_TRUE(entries(combo("Cmb_RemitterFullName")).contains(QStringLiteral("丁公司")));
    EXPECT_TRUE(entries(combo("Cmb_RemitterAccount")).contains(QStringLiteral("D1")));
}

TEST_F(JzCash, TheAdjusterMovesAndSizesThePayersName) {
    open();
    EXPECT_EQ(entries(combo("Cmb_Position")),
              (QStringList{QStringLiteral("锁定位置调整器"), QStringLiteral("整体位置调整"),
                           QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"),
                           QStringLiteral("缴款单位全称"), QStringLiteral("缴款单位帐号"),
                           QStringLiteral("缴款单位开户银行"), QStringLiteral("款项来源"),
                           QStringLiteral("人民币大写"), QStringLiteral("人民币小写")}));
    // For this item Txt_Between holds the font size and Txt_Zs the characters per line, starting
    // from the seeded 10 and 20.
    pickItem("缴款单位全称");
    EXPECT_EQ(find<QLabel>("Lbl_DownMoney")->text(), QStringLiteral("字体大小"));
    EXPECT_EQ(shown("Txt_Between"), QStringLiteral("10"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("20"));
    type("Txt_Between", QStringLiteral("16"));
    type("Txt_Zs", QStringLiteral("12"));
    type("Txt_Left", QStringLiteral("90.5"));
    // Each typed value must already be in the row at this point, with no separate save step.
    EXPECT_EQ(number("缴款单位全称字体大小"), 16);
    EXPECT_EQ(number("缴款单位全称每行字数"), 12);
    EXPECT_EQ(number("缴款单位全称与左"), 90.5);
    EXPECT_EQ(find<QLineEdit>("Txt_RemitterFullName")->font().pointSizeF(), 16);
    // A refused characters-per-line text stays in its box and writes nothing.
    msgs.answers = {ui::Answer::Ok};
    type("Txt_Zs", QStringLiteral("-1"));
    EXPECT_EQ(msgs.last(), QStringLiteral("每行字数必须大于0，请重输!"));
    EXPECT_EQ(shown("Txt_Zs"), QStringLiteral("-1"));
    EXPECT_EQ(number("缴款单位全称每行字数"), 12);

    pickItem("缴款单位开户银行");
    type("Txt_up", QStringLiteral("44"));
    EXPECT_EQ(number("缴款单位开户银行与上"), 44);
    // This item has neither a size nor a spacing column, so the box for them has to disappear.
    EXPECT_FALSE(find<QWidget>("Txt_Between")->isVisible());
}
