// History columns that take the amount: the amount control's value (AmountText) or the typed text as it
// stands, with a constant for an empty box (TypedAmountOr).
#include "engine/VoucherForm.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class AmountForm : public VoucherForm {
  public:
    // Loading in the constructor means the boxes of the design can be looked up as soon as the
    // form exists.
    explicit AmountForm(const VoucherDesign& d) : VoucherForm(d) { load(); }
};

VoucherDesign amountDesign() {
    VoucherDesign d;
    d.name = QStringLiteral("FrmAmountDemo");
    d.previewWidth = 6000;
    d.previewHeight = 3000;
    d.controls = {controlDef(ControlKind::TextBox, QStringLiteral("Txt_Money"), {}, 100, 3200, 1200, 285),
                  controlDef(ControlKind::PostInput, QStringLiteral("PostInput_Money"),
                             QStringLiteral("Pic_Check"), 100, 100, 2700, 420)};
    d.layout.table = QStringLiteral("demoformat");
    d.layout.keyColumn = QStringLiteral("开户银行");
    d.layout.noLayoutMessage = QStringLiteral("没有");
    d.adjuster.items = {lockItem()};
    d.amount.typedBox = QStringLiteral("Txt_Money");
    d.amount.control = QStringLiteral("PostInput_Money");
    d.amount.family = AmountFamily::TypedText;
    d.amount.shortestBeforePrint = false;
    d.history.table = QStringLiteral("demoinfo");
    // The three columns take the same amount in three ways: its value, the typed text with "0" for
    // an empty box, and the typed text with no constant given. 序号 is not listed, so the table
    // numbers the rows itself.
    d.history.columns = {
        recordColumn(QStringLiteral("值"), ValueSource::AmountText),
        recordColumn(QStringLiteral("金额"), ValueSource::TypedAmountOr, {}, QStringLiteral("0")),
        recordColumn(QStringLiteral("备注"), ValueSource::TypedAmountOr)};
    return d;
}

} // namespace

TEST(VoucherRecords, TheTypedAmountIsKeptAsItStandsOrTheConstantWhenEmpty) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    // Both tables are made before the form, whose design names them; demoformat stays without
    // rows.
    prog.exec(QStringLiteral("CREATE TABLE demoformat (开户银行 TEXT, 打印机类型 TEXT, 状态 TEXT)"));
    prog.exec(
        QStringLiteral("CREATE TABLE demoinfo (序号 INTEGER PRIMARY KEY, 值 TEXT, 金额 TEXT, 备注 TEXT)"));
    AmountForm w(amountDesign());
    auto* money = w.findChild<QLineEdit*>(QStringLiteral("Txt_Money"));
    ASSERT_TRUE(money);
    // An empty box and a typed "0" both keep 0 in 金额; only 值 and 备注 tell them apart.
    const struct {
        QString typed, value, kept;
    } cases[] = {
        {QStringLiteral("12.50"), QStringLiteral("12.5"), QStringLiteral("12.50")},
        {QStringLiteral("0012"), QStringLiteral("12"), QStringLiteral("0012")},
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
        {QString(), QString(), QStringLiteral("0")},
    };
    // Rows pile up from case to case, so the query sorts by 序号 downwards to read the one just
    // saved.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        money->setText(c.typed);
        ASSERT_TRUE(w.saveRecordRow());
        // Typed "0012" reads back as "12|0012|0012" and an empty box as "|0|". ifnull makes a NULL
        // in 备注 show as NULL, so the column must hold empty text; a NULL in 值 or 金额 would turn the
        // whole joined string into NULL.
        EXPECT_EQ(prog.scalar(QStringLiteral("select 值 || '|' || 金额 || '|' || ifnull(备注, 'NULL') from "
                                             "demoinfo order by 序号 desc")),
                  c.value + u'|' + c.kept + u'|' + (c.typed.isEmpty() ? QString() : c.kept));
    }
}
