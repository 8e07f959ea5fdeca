// A voucher window stays open while its own print runs: a close asked for from inside one of the print's
// questions is refused, and the page and the record come out whole, as if nobody had asked.

#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/boxes/ComboBox.h"
#include "platform/ui/messages/Messages.h"
#include "tests/support/LayoutRows.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Scripted messages that let the test act while a message is up, as a user could.
class ActingMessages : public ui::ScopedScriptedMessages {
  public:
    std::function<void(const QString&)> whileShown;
    ui::Answer show(const QString& text, const QString& caption, ui::Buttons buttons,
                    ui::Icon icon) override {
        if (whileShown)
            whileShown(text);
        return ScriptedMessages::show(text, caption, buttons, icon);
    }
};

} // namespace

TEST(CloseDuringPrint, TheWindowRefusesToCloseUntilItsPrintEnds) {
    TempProgram tp;
    ActingMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentBank = u"中国工商银行"_s;
    pub().CurrentUser = u"admin"_s;
    fillUnitWords();
    // The payee runs off the paper on this row, so the print asks two questions.
    LayoutRows(tp, u"TelCredence"_s, u"开户银行"_s, pub().CurrentBank)
        .set(u"收款人全称与左"_s, 240, engine::DotHorizontalLeft);
    std::unique_ptr<QDialog> d(createWindow(u"FrmTeleCredence"_s));
    auto* w = qobject_cast<engine::VoucherForm*>(d.get());
    ASSERT_TRUE(w);
    w->findChild<ui::ComboBox*>(u"Cmb_CheckTakerFullName"_s)->setText(u"乙方贸易有限公司"_s);
    w->findChild<QLineEdit*>(u"Txt_Money"_s)->setText(u"1234.5"_s);

    QStringList refusedDuring;
    msgs.whileShown = [&](const QString& text) {
        if (!w->close())
            refusedDuring << text.left(6);
    };
    msgs.answers = {ui::Answer::Yes, ui::Answer::Ok};
    ASSERT_TRUE(w->printVoucher()) << msgs.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(refusedDuring, (QStringList{u"以下项目超出"_s, u"是否保存记录"_s}));
    EXPECT_EQ(msgs.shown.size(), 2); // no failure: the row stayed open under the items
    ASSERT_EQ(printer.jobs.size(), 1);
    EXPECT_TRUE(printer.lastJob().ended);
    EXPECT_TRUE(printer.find(u"乙方贸易有限公司"_s));
    EXPECT_TRUE(printer.find(u"壹仟贰佰叁拾肆元伍角整"_s));
    EXPECT_EQ(tp.count(u"TelCredenceInfo"_s), 1);
    EXPECT_TRUE(w->hasLayoutRow());

    // Once the print has ended the window closes as ever.
    msgs.whileShown = nullptr;
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->hasLayoutRow());
}
