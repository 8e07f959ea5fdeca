/*
 * Checks what the payment voucher hands to deposit slip one. The fixture fills the voucher,
 * presses its button and reads the slip's boxes while the slip is still open, then closes it. The
 * tests compare the map it brings back with the voucher's own values and look at the flags in
 * pub(), which live outside the window. One test covers a slip that copies nothing and leaves its
 * flag set.
 */
#include "PaymentFixture.h"

#include <QApplication>
#include <QMap>
#include <QTimer>

class PaymentHandoverTest : public PaymentTest {
  protected:
    // The values differ from box to box, so two fields handed over in exchange would show.
    void fill() {
        box("Txt_Year")->setText(u("2013"));
        box("Txt_Month")->setText(u("03"));
        box("Txt_Day")->setText(u("05"));
        combo("Cmb_Remitter")->setText(u("甲公司"));
        combo("Cmb_Account1")->setText(u("6227"));
        box("Txt_BankName")->setText(u("建行一支行"));
        combo("Cmb_Payee")->setText(u("乙公司"));
        combo("Cmb_Account2")->setText(u("9558"));
        box("Lbl_BankName")->setText(u("工行二支行"));
        box("Txt_Money")->setText(u("1234.50"));
    }

    // Presses "进帐单1" and reads deposit slip one from inside its modal loop, after `change` ran on it.
    QMap<QString, QString> openSlipOne(const std::function<void(engine::VoucherForm*)>& change = {}) {
        QMap<QString, QString> seen;
        // Queued before the click, because the click does not return until the slip is closed; the
        // slip's own event loop runs this. The locals captured by reference are still alive then.
        QTimer::singleShot(0, [&] {
            auto* slip = qobject_cast<engine::VoucherForm*>(QApplication::activeModalWidget());
            if (!slip || slip->objectName() != u("FrmReckoning"))
                return;
            // These are the slip's names, not the voucher's: its day box is Txt_day, the voucher's
            // is Txt_Day.
            for (const char* n : {"Txt_Year", "Txt_Month", "Txt_day", "Cmb_RemitterFullName",
                                  "Cmb_RemitterAccount", "Txt_RemitterBank", "Cmb_CheckTakerFullName",
                                  "Cmb_CheckTakerAccount", "Txt_CheckTakerBank", "Txt_Money"})
                seen[u(n)] = slip->textOf(u(n));
            seen[u("pos")] = u("%1,%2").arg(slip->x()).arg(slip->y());
            // Runs after the reading, so the map holds what the slip opened with, not the change.
            if (change)
                change(slip);
            // Ends the modal loop; without it the click below would not return.
            slip->close();
        });
        click("Cmd_Reckoning");
        return seen;
    }
};

TEST_F(PaymentHandoverTest, DepositSlipOneOpensWithTheVouchersPartiesAndAmount) {
    open();
    fill();
    QMap<QString, QString> seen = openSlipOne(
        [](engine::VoucherForm* slip) { slip->setTextOf(u("Cmb_CheckTakerFullName"), u("别的公司")); });
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(pub().CheckSource, 3);
    // The flag is back at 0 once the slip has taken the values; the test without a layout row
    // finds it still at 1.
    EXPECT_EQ(pub().ReckoningFromCheck, 0);
    const QMap<QString, QString> expected{
        {u("Txt_Year"), u("2013")},
        {u("Txt_Month"), u("03")},
        {u("Txt_day"), u("05")},
        {u("Cmb_RemitterFullName"), u("甲公司")},
        {u("Cmb_RemitterAccount"), u("6227")},
        {u("Txt_RemitterBank"), u("建行一支行")},
        {u("Cmb_CheckTakerFullName"), u("乙公司")},
        {u("Cmb_CheckTakerAccount"), u("9558")},
        {u("Txt_CheckTakerBank"), u("工行二支行")},
        {u("Txt_Money"), u("1234.5")},
    };
    // Walks the expected keys only, as the map read from the slip also holds "pos".
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(seen.value(it.key()), it.value()) << it.key().toStdString();

    // Nothing flows back, and a second press hands the voucher's values over again.
    EXPECT_EQ(text("Lbl_Payee"), u("乙公司"));
    seen = openSlipOne();
    EXPECT_EQ(seen.value(u("Cmb_CheckTakerFullName")), u("乙公司"));

    // Empty boxes give empty fields.
    combo("Cmb_Account1")->setText(QString());
    box("Txt_Money")->setText(QString());
    seen = openSlipOne();
    EXPECT_EQ(seen.value(u("Cmb_RemitterAccount")), QString());
    EXPECT_EQ(seen.value(u("Txt_Money")), QString());

    // Once the voucher is closed nothing is handed over any more.
    w->close();
    EXPECT_FALSE(engine::pendingHandover());
}

TEST_F(PaymentHandoverTest, ASlipWithoutALayoutRowCopiesNothingAndLeavesTheHandOverPending) {
    // Takes the mark off the slip's rows for this bank, so the slip opens with no layout row to
    // use.
    tp.exec(u("UPDATE Reckoning SET 状态 = '0' WHERE 开户银行 = ?"), {bank});
    open();
    fill();
    const QMap<QString, QString> seen = openSlipOne();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(msgs.last(), u("上次没有使用过进帐单"));
    EXPECT_NE(seen.value(u("Cmb_RemitterFullName")), u("甲公司"));
    EXPECT_EQ(pub().ReckoningFromCheck, 1);
    // Put back by hand, so that the pending flag does not reach a later test.
    pub().ReckoningFromCheck = 0;
}
