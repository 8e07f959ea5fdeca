#include "platform/print/RecordingPrinter.h"
#include "platform/ui/messages/Messages.h"
#include "tests/vouchers/transfer/WireWindow.h"

#include <cstring>

// Two print rules of the wire-transfer windows: the digit cells are the figures as typed, and the payment
// code prints as each form takes it (one character a cell without the blanks around it, at most twenty;
// or whole, exactly as typed).

namespace {

using Texts = QList<print::RecordingPrinterSystem::Text>;

// What `with` draws that `without` does not, a text being its characters and its place.
QStringList added(const Texts& with, Texts without) {
    QStringList out;
    for (const auto& t : with) {
        const auto same = std::find_if(without.begin(), without.end(), [&](const auto& o) {
            return o.text == t.text && o.x == t.x && o.y == t.y;
        });
        if (same != without.end())
            without.erase(same);
        else
            out << t.text;
    }
    return out;
}

} // namespace

class WirePrintRules : public WireTest {
  protected:
    void SetUp() override { printEvenOffPaper(msgs); }
};

// The cells from the 分 cell outwards, as the page draws them, and the mark right after the last one;
// leading zeros fill no cell.
TEST_F(WirePrintRules, TheDigitCellsAreTheFiguresAsTyped) {
    const struct {
        const char *typed, *cells, *stored;
    } cases[] = {{".5", "05", "0.5"},     {"007", "007", "7"},   {"0.25", "520", "0.25"},
                 {"12.00", "0021", "12"}, {"12.", "0021", "12"}, {" 1234.5 ", "054321", "1234.5"}};
    WireWindow w;
    ASSERT_TRUE(w.window());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.type("Txt_Money", QString::fromUtf8(c.typed));
        msgs.answers = {ui::Answer::Ok};
        w.click("Img_Print");
        ASSERT_TRUE(printer.lastJob().ended);
        const Texts& texts = printer.lastJob().texts;
        const auto mark = std::find_if(texts.begin(), texts.end(),
                                       [](const auto& t) { return t.text == QStringLiteral("￥"); });
        ASSERT_NE(mark, texts.end());
        const int n = int(strlen(c.cells));
        ASSERT_GE(mark - texts.begin(), n);
        QString cells;
        for (auto t = mark - n; t != mark; ++t)
            cells += t->text;
        EXPECT_EQ(cells, QString::fromUtf8(c.cells));
        EXPECT_EQ(prog.scalar(QStringLiteral("select 金额 from TelCredenceInfo order by 序号 desc")),
                  QString::fromUtf8(c.stored));
    }
    // The box keeps what was typed, its point aside.
    EXPECT_EQ(w.text("Txt_Money"), QStringLiteral(" 1234.5 "));
}

// The code the page draws, against the same voucher without one; a code longer than the cells is refused
// before anything is asked or printed.
TEST_F(WirePrintRules, ThePaymentCodePrintsAsEachFormTakesIt) {
    const QString twenty = QStringLiteral("12345678901234567890");
    const struct {
        const char *window, *bank;
        QString typed;
        QStringList drawn;
        QString boxAfter;
    } cases[] = {
        // One character a cell, without the blanks around it; the box shows what printed.
        {"FrmTeleCredence", "中国工商银行", QStringLiteral(" 1234 "),
         QStringLiteral("1234").split(QString(), Qt::SkipEmptyParts), QStringLiteral("1234")},
        {"FrmTeleCredence", "中国工商银行", twenty, twenty.split(QString(), Qt::SkipEmptyParts), twenty},
        {"Frm_Load",
         "中国光大银行",
         QStringLiteral(" AB3 "),
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("3")},
         QStringLiteral("AB3")},
        // Whole, exactly as typed.
        {"FrmJSTele",
         "中国建设银行",
         QStringLiteral(" 1234 "),
         {QStringLiteral(" 1234 ")},
         QStringLiteral(" 1234 ")},
        {"FrmJSTele_fo",
         "中国建设银行",
         QStringLiteral(" 1234 "),
         {QStringLiteral(" 1234 ")},
         QStringLiteral(" 1234 ")},
        {"Frm_zs_proxy",
         "招商银行",
         QStringLiteral(" 1234 "),
         {QStringLiteral(" 1234 ")},
         QStringLiteral(" 1234 ")},
        {"Frm_dgproxy",
         "东莞银行",
         QStringLiteral(" 1234 "),
         {QStringLiteral(" 1234 ")},
         QStringLiteral(" 1234 ")},
        {"Frm_dgproxy",
         "东莞银行",
         twenty + QStringLiteral("12345"),
         {twenty + QStringLiteral("12345")},
         twenty + QStringLiteral("12345")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " \"" + c.typed.toStdString() + "\"");
        WireWindow w(QString::fromUtf8(c.bank), QString::fromUtf8(c.window));
        ASSERT_TRUE(w.window());
        w.type("Cmb_CheckTakerFullName", QStringLiteral("乙公司"));
        w.type("Txt_Money", QStringLiteral("12"));
        msgs.answers = {ui::Answer::Cancel};
        w.click("Img_Print");
        const Texts without = printer.lastJob().texts;
        w.type("Txt_Psd", c.typed);
        msgs.answers = {ui::Answer::Cancel};
        w.click("Img_Print");
        ASSERT_TRUE(printer.lastJob().ended);
        QStringList drawn = added(printer.lastJob().texts, without);
        drawn.removeAll(QString()); // the empty code the first page drew in its place
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(w.text("Txt_Psd"), c.boxAfter);
    }

    // Twenty-one characters are more than the cells take: refused before the record question, the box
    // as typed and the focus on it.
    for (const char* window : {"FrmTeleCredence", "Frm_Load"}) {
        SCOPED_TRACE(window);
        WireWindow w(QString::fromUtf8(std::string(window) == "Frm_Load" ? "中国光大银行" : "中国工商银行"),
                     QString::fromUtf8(window));
        ASSERT_TRUE(w.window());
        w.type("Txt_Psd", twenty + QStringLiteral("1 "));
        printer.jobs.clear();
        msgs.clear();
        w.click("Img_Print");
        EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("支付密码不能超过20个字符，请重输！")});
        EXPECT_TRUE(printer.jobs.isEmpty());
        EXPECT_EQ(w.text("Txt_Psd"), twenty + QStringLiteral("1 "));
        EXPECT_EQ(w.window()->focusWidget(), w.get("Txt_Psd"));
    }
    EXPECT_EQ(prog.count(QStringLiteral("TelCredenceInfo")), 0);
}
