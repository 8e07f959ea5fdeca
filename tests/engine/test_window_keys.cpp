// Keys in every voucher window as a cashier presses them: Enter in a box presses no button (Qt would press
// the first one, 恢复默认位置 in some windows) and Esc does not close the window with what was typed.
#include "app/ModulePubvar.h"
#include "app/WindowRegistry.h"
#include "engine/VoucherForm.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/ui/Messages.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(WindowKeys, EnterAndEscChangeNothingInAnyVoucherWindow) {
    TempProgram prog;
    ui::ScopedScriptedMessages msgs;
    print::ScopedRecordingPrinter printers;
    int windows = 0;
    for (const QString& name : registeredWindows()) {
        pub().CurrentBank = treeBankOf(name);
        std::unique_ptr<QDialog> d(createWindow(name));
        auto* w = qobject_cast<engine::VoucherForm*>(d.get());
        if (!w)
            continue;
        ++windows;
        SCOPED_TRACE(name.toStdString());
        w->show();
        QApplication::setActiveWindow(w);
        msgs.clear();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            QTest::keyClick(box, Qt::Key_Escape);
        }
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->result(), 0);
    }
    EXPECT_GT(windows, 0);
}
