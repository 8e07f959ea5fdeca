// The page goes to the printer the cashier chose in 选择打印机, or nowhere. In every window a printer name
// that no installed printer has (one removed since it was chosen, one that differs only in letter case)
// is named before anything is asked, with where to choose another: nothing prints on any printer and
// nothing is kept. A name installed takes the page; no name chosen (the system had no default printer at
// the start) prints on the default printer, as the start-up takes it.
#include "tests/support/VoucherWindows.h"

using namespace Qt::StringLiterals;

class ChosenPrinter : public EveryWindowPrinting {};

TEST_F(ChosenPrinter, APrinterNotInstalledIsNamedAndNothingPrintsOrIsKept) {
    printer.installed = {u"Recording Printer"_s, u"前台打印机"_s};
    const struct {
        QString chosen;
        QString printedOn; // empty: none
    } cases[] = {
        {u"财务室打印机"_s, {}},
        {u"recording printer"_s, {}},
        {u"前台打印机"_s, u"前台打印机"_s},
        {QString(), u"Recording Printer"_s},
    };
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        for (const auto& k : cases) {
            SCOPED_TRACE(k.chosen.toStdString());
            const std::unique_ptr<engine::VoucherForm> w =
                openVoucherWindow(c.window, everywindow::bankOf(c.window));
            ASSERT_TRUE(w);
            for (const auto& [name, text] : c.fill)
                ASSERT_TRUE(everywindow::fillBox(w.get(), name, text)) << name.toStdString();
            const QString history = w->design().history.table;
            const int kept = history.isEmpty() ? 0 : prog.count(history);
            pub().PrinterName = k.chosen;
            printer.jobs.clear();
            msgs.clear();
            const bool printed = w->printVoucher();
            if (k.printedOn.isEmpty()) {
                EXPECT_FALSE(printed);
                EXPECT_EQ(
                    msgs.texts().join(u" | "_s).toStdString(),
                    u"打印失败：找不到打印机“%1”（没有安装或已删除），请在“选择打印机”中选择其它打印机。"_s
                        .arg(k.chosen)
                        .toStdString());
                EXPECT_TRUE(printer.jobs.isEmpty());
                if (!history.isEmpty()) {
                    EXPECT_EQ(prog.count(history), kept);
                }
            } else {
                EXPECT_TRUE(printed) << msgs.texts().join(u" | "_s).toStdString();
                ASSERT_EQ(printer.jobs.size(), 1);
                EXPECT_EQ(printer.lastJob().printer, k.printedOn);
                EXPECT_TRUE(printer.lastJob().ended);
                if (!history.isEmpty()) {
                    EXPECT_EQ(prog.count(history), kept + 1);
                }
            }
        }
    }
}

// A printer paused while the page went to it holds the page: the print counts in every window, its record
// kept where the window keeps one, and the cashier is told, after the record, that the voucher prints once
// the printer is resumed.
TEST_F(ChosenPrinter, APausedPrinterHoldsThePageAndSaysWhenItPrints) {
    printer.pausedAtEnd = true;
    pub().PrinterName = printer.defaultName;
    for (const everywindow::WindowCase& c : everywindow::cases()) {
        SCOPED_TRACE(c.window.toStdString());
        const std::unique_ptr<engine::VoucherForm> w = everywindow::openFilled(c);
        ASSERT_TRUE(w);
        const QString history = w->design().history.table;
        const int kept = history.isEmpty() ? 0 : prog.count(history);
        msgs.clear();
        EXPECT_TRUE(w->printVoucher());
        ASSERT_FALSE(msgs.shown.isEmpty());
        EXPECT_EQ(msgs.shown.last().text, u"打印机“Recording Printer”已暂停，凭证将在打印机恢复后打印。"_s);
        EXPECT_EQ(msgs.shown.last().icon, ui::Icon::Information);
        if (!history.isEmpty()) {
            EXPECT_EQ(prog.count(history), kept + 1);
        }
    }
}
