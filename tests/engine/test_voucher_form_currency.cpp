// Engine options of the windows whose amount is in yuan while a tick is set and in another currency
// while it is clear, whose record keeps the typed amount or a constant, and whose characters-per-line
// box is measured like the others.
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PostInput.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The constructor runs load() itself, so the form is ready for use as soon as it exists, and
// whatever load() reads has to be in place before one is made.
class CurrencyForm : public VoucherForm {
  public:
    explicit CurrencyForm(const VoucherDesign& d) : VoucherForm(d) { load(); }
};

VoucherDesign currencyDesign() {
    VoucherDesign d;
    d.name = QStringLiteral("FrmCurrencyDemo");
    d.previewWidth = 6000;
    d.previewHeight = 3000;
    d.controls = {controlDef(ControlKind::TextBox, QStringLiteral("Txt_Money"), {}, 100, 3200, 1200, 300),
                  controlDef(ControlKind::TextArea, QStringLiteral("Lbl_Money"), QStringLiteral("Pic_Check"),
                             100, 100, 3000, 400),
                  controlDef(ControlKind::PostInput, QStringLiteral("PostInput_Money"),
                             QStringLiteral("Pic_Check"), 100, 600, 2700, 400),
                  controlDef(ControlKind::CheckBox, QStringLiteral("ChK_RMB"), QStringLiteral("Pic_Check"),
                             100, 1100, 255, 255),
                  controlDef(ControlKind::Button, QStringLiteral("Cmd_Hui"), {}, 1500, 3200, 1300, 375,
                             QStringLiteral("恢复默认位置"))};
    // Index 3 is ChK_RMB in the list above, so a control put in front of it would move the set
    // tick to another one. The tests start from this set tick.
    d.controls[3].checked = true;
    d.layout.table = QStringLiteral("democash");
    d.layout.keyColumn = QStringLiteral("开户银行");
    d.layout.noLayoutMessage = QStringLiteral("没有");
    d.adjuster.items = {lockItem(), textItem(QStringLiteral("大写"), QStringLiteral("Lbl_Money"),
                                             QStringLiteral("字体大小"))};
    // This is the tooltip that the last test finds on both Txt_Zs and UpDown_Zs.
    d.adjuster.boxToolTips[3] = QStringLiteral("单位为毫米");
    AmountDesign& m = d.amount;
    m.typedBox = QStringLiteral("Txt_Money");
    m.control = QStringLiteral("PostInput_Money");
    m.capitalsTarget = QStringLiteral("Lbl_Money");
    m.family = AmountFamily::TypedText;
    m.shortestBeforePrint = false;
    // While ChK_RMB is set the control shows ￥ and the capitals stand without a prefix. Once it is
    // clear, defaultMark and untickedCapitalsPrefix below take over: 12.5 then reads 美元壹拾贰元伍角整
    // beside a $.
    m.currencyTicks = {{QStringLiteral("ChK_RMB"), QStringLiteral("￥"), false, QString()}};
    m.defaultMark = QStringLiteral("$");
    m.untickedCapitalsPrefix = QStringLiteral("美元");
    d.history.table = QStringLiteral("demoinfo");
    d.history.columns = {
        recordColumn(QStringLiteral("金额"), ValueSource::TypedAmountOr, {}, QStringLiteral("0"))};
    return d;
}

class Currency : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the form goes first, while the database, the
    // scripted messages and the recording printer still exist. Keep w last.
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    std::unique_ptr<CurrencyForm> w;

    // The form is made at the very end because its constructor loads it: the bank, the printer
    // name and the table rows have to be there by then.
    void SetUp() override {
        fillUnitWords();
        pub().CurrentBank = QStringLiteral("甲银行");
        pub().PrinterName = printer.defaultName;
        prog.exec(QStringLiteral(
            "CREATE TABLE democash (开户银行 TEXT, 打印机类型 TEXT, 状态 TEXT, 整体与左 REAL,"
            " 整体与上 REAL, 大写与左 REAL, 大写与上 REAL, 大写字体大小 REAL, 大写每行字数 REAL)"));
        prog.exec(QStringLiteral("INSERT INTO democash VALUES ('甲银行', ?, '1', 0, 0, 10, 20, 12, 16)"),
                  {DotHorizontalLeft});
        prog.exec(QStringLiteral("CREATE TABLE demoinfo (金额 TEXT)"));
        w = std::make_unique<CurrencyForm>(currencyDesign());
    }
    // findChild gives null when no child has both this name and this type, and the callers
    // dereference the result at once, so a name must be paired with the type of its control.
    template <class T> T* c(const char* name) { return w->findChild<T*>(QString::fromUtf8(name)); }
    QString capitals() { return c<QPlainTextEdit>("Lbl_Money")->toPlainText(); }
    QString symbol() { return c<ui::PostInput>("PostInput_Money")->symbol(); }
};

} // namespace

TEST_F(Currency, TheClearedTickWritesItsPrefixAndTheControlFollowsTheTickFromTheLoad) {
    EXPECT_EQ(symbol(), QStringLiteral("￥"));
    c<QLineEdit>("Txt_Money")->setText(QStringLiteral("12.5"));
    EXPECT_EQ(capitals(), QStringLiteral("壹拾贰元伍角整"));
    // The tick began set, so this click clears it. The capitals change by the click alone, with no
    // new typing.
    c<ui::CheckBox>("ChK_RMB")->click();
    EXPECT_EQ(capitals(), QStringLiteral("美元壹拾贰元伍角整"));
    EXPECT_EQ(symbol(), QStringLiteral("$"));
    // Nothing to write in capitals leaves no lone prefix.
    c<QLineEdit>("Txt_Money")->setText(QString());
    EXPECT_TRUE(capitals().isEmpty());
    // Three decimals give no capitals either. The tick is still clear here, so a prefix written
    // regardless of the amount would show up.
    c<QLineEdit>("Txt_Money")->setText(QStringLiteral("1.234"));
    EXPECT_TRUE(capitals().isEmpty());
    c<ui::CheckBox>("ChK_RMB")->click();
    EXPECT_EQ(symbol(), QStringLiteral("￥"));
}

TEST_F(Currency, TheRecordKeepsTheTypedAmountOrTheConstant) {
    // The typed text is kept with its last zero (12.50), a bare point at the end is dropped (12.
    // becomes 12), and the empty box takes the constant 0 from the design.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"12.50", "12.50"}, {"", "0"}, {"12.", "12"}, {"0", "0"}};
    for (const auto& k : cases) {
        c<QLineEdit>("Txt_Money")->setText(QString::fromUtf8(k.typed));
        // Setting the list anew gives every print exactly one waiting Ok, whatever the round
        // before left over.
        msgs.answers = {ui::Answer::Ok};
        ASSERT_TRUE(w->printVoucher()) << k.typed;
        // The rounds share one table, so the newest rowid picks out the record of the print just
        // made.
        EXPECT_EQ(prog.scalar(QStringLiteral("SELECT 金额 FROM demoinfo ORDER BY rowid DESC LIMIT 1")),
                  QString::fromUtf8(k.stored))
            << k.typed;
    }
}

TEST_F(Currency, TheCharactersPerLineBoxCarriesTheGivenTooltip) {
    EXPECT_EQ(c<QLineEdit>("Txt_Zs")->toolTip(), QStringLiteral("单位为毫米"));
    EXPECT_EQ(c<QSpinBox>("UpDown_Zs")->toolTip(), QStringLiteral("单位为毫米"));
}
