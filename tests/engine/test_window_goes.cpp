// A voucher window that goes while it is shown, with the cashier in the middle of an edit (as when the
// program quits around it), ends that edit while its engine still stands: the amount box drops its
// leading zeros as the focus leaves it, and the engine shows what it takes. Run under the sanitizers,
// anything the window's boxes did after the engine was gone is reported.
#include "tests/support/VoucherWindows.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

class WindowGoes : public EveryWindowPrinting {};

TEST_F(WindowGoes, MidEditInTheAmountWithTheFocusThere) {
    int amounts = 0;
    for (const QString& name : registeredWindows()) {
        std::unique_ptr<engine::VoucherForm> w = openVoucherWindow(name, everywindow::bankOf(name));
        if (!w)
            continue;
        SCOPED_TRACE(name.toStdString());
        auto* box = w->findChild<QLineEdit*>(w->design().amount.typedBox);
        if (w->design().amount.typedBox.isEmpty() || !box || !box->isEnabled())
            continue;
        ++amounts;
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        box->setFocus();
        QTest::keyClicks(box, u"0012"_s);
        ASSERT_EQ(box->text(), u"0012"_s);
        QPointer<QLineEdit> watched(box);
        QString shownAsItWent;
        QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { shownAsItWent = t; });
        w.reset();
        EXPECT_FALSE(watched);
        EXPECT_EQ(shownAsItWent, u"12"_s);
    }
    EXPECT_EQ(amounts, 39);
}
