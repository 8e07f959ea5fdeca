// A line break typed into a box of several lines never reaches the paper: in every voucher window, each
// such box on the voucher gets two lines and the page is printed; no text drawn holds a line break, and
// the box's text lands joined.

#include "app/ModulePubvar.h"
#include "app/NodeKeyTable.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Messages.h"
#include "tests/support/TestSupport.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

bool hasLineBreak(const QString& text) {
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

} // namespace

TEST(LineBreaks, ATypedLineBreakNeverReachesThePaper) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentUser = u"admin"_s;
    pub().PrinterName = printer.defaultName;
    fillUnitWords();
    msgs.defaultAnswer = ui::Answer::Ok; // keep the record; print what runs off the paper too
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = u"中国农业银行"_s;
        for (const NodeKeyEntry& e : nodeKeyTable())
            if (e.window == name) {
                pub().CurrentBank = e.bank;
                break;
            }
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w || !w->hasLayoutRow())
            continue;
        const QList<QPlainTextEdit*> areas = w->control(w->design().preview)->findChildren<QPlainTextEdit*>();
        if (areas.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        ++windows;
        for (QPlainTextEdit* a : areas)
            a->setPlainText(u"甲\n乙"_s);
        const qsizetype jobs = printer.jobs.size();
        EXPECT_TRUE(w->printVoucher()) << msgs.last().toStdString();
        ASSERT_EQ(printer.jobs.size(), jobs + 1);
        bool joined = false;
        for (const auto& t : printer.lastJob().texts) {
            EXPECT_FALSE(hasLineBreak(t.text)) << t.text.toStdString();
            joined = joined || t.text.contains(u"甲乙"_s);
        }
        EXPECT_TRUE(joined);
    }
    EXPECT_GT(windows, 30);
}
