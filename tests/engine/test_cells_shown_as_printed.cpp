// What the amount control's boxes show is what the paper prints, in every voucher window with both a
// typed amount and an amount control: 0 shows and prints 0 0 0, an emptied box shows and prints nothing.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PostInput.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

TEST(AmountCells, TheBoxesShowWhatThePaperPrints) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Cancel; // no record question is answered with a row
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = treeBankOf(name, pub().CurrentBank);
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w)
            continue;
        const engine::AmountDesign& a = w->design().amount;
        auto* box = w->ctl<QLineEdit>(a.typedBox);
        auto* control = w->ctl<ui::PostInput>(a.control);
        if (!box || !control || !w->hasLayoutRow())
            continue;
        ++windows;
        for (const QString& typed : {QStringLiteral("0"), QStringLiteral("12."), QStringLiteral("0.5"),
                                     QStringLiteral("1234.50"), QString()}) {
            SCOPED_TRACE(name.toStdString() + " \"" + typed.toStdString() + "\"");
            box->setText(QStringLiteral("7"));
            box->setText(typed);
            const QString shown = control->boxedText().trimmed();
            w->printVoucher();
            QString printed;
            for (int i = 1; i <= w->moneyCells().count; ++i)
                printed += w->moneyCells().cells[i];
            EXPECT_EQ(shown, printed);
            if (typed == QStringLiteral("0")) {
                EXPECT_EQ(shown, QStringLiteral("000"));
            }
            if (typed.isEmpty()) {
                EXPECT_TRUE(shown.isEmpty());
            }
        }
    }
    EXPECT_GT(windows, 3);
}
