// A stray key never acts on a voucher: Enter presses no button (the restore button least of all) and Esc
// does not close the window, whichever control has the focus. Checked on every registered voucher window.
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Messages.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

TEST(VoucherKeys, EnterAndEscapeLeaveEveryVoucherWindowAsItWas) {
    TempProgram tp;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printer;
    pub().CurrentUser = QStringLiteral("admin");
    fillUnitWords();
    // A key that opened a window would wait in its modal loop: the window is closed and counted.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a key opened " << m->objectName().toStdString();
            m->close();
        }
    });
    watchdog.start(50);
    int checked = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = QStringLiteral("中国建设银行");
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        ++checked;
        w->show();
        msgs.clear();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus)
                continue;
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Return);
            QTest::keyClick(b, Qt::Key_Escape);
            ASSERT_TRUE(w->isVisible()) << b->objectName().toStdString();
        }
        for (const auto& m : msgs.shown)
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_TRUE(printer.jobs.isEmpty());
    }
    EXPECT_GT(checked, 3);
}
