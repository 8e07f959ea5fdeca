/*
 * Holds one hand-over for the whole program, with the address of the window that offered it, until
 * it is ended or a new offer replaces it. Readers get a copy.
 */
#include "engine/Handover.h"

#include "engine/Amount.h"
#include "engine/ProgramContext.h"
#include "platform/ui/Twips.h"

#include <QDialog>
#include <QPointer>

namespace engine {

namespace {
std::optional<ChequeHandover> g_handover;
const QWidget* g_owner = nullptr; // compared only, never used: the owner may be gone
} // namespace

QString ChequeHandover::amountText() const {
    return hasAmount ? engine::amountText(amount) : QString();
}

void offerHandover(const ChequeHandover& h, const QWidget* owner) {
    g_handover = h;
    g_owner = owner;
}
void endHandover() {
    g_handover.reset();
    g_owner = nullptr;
}
void endHandoverOf(const QWidget* window) {
    if (window && window == g_owner)
        endHandover();
}

void openDepositSlip(QWidget* cheque, DepositSlip slip, const ChequeHandover& h) {
    // Flag and offer must stand before the slip opens: openAbove returns only after the slip has
    // closed.
    program().slipFromCheque(slip, h.source);
    offerHandover(h, cheque);
    if (slip == DepositSlip::One)
        openAbove(cheque, QStringLiteral("FrmReckoning"));
    else
        openAbove(cheque, program().bank() == QStringLiteral("重庆农村商业银行")
                              ? QStringLiteral("frmcq_agri_reckon")
                              : QStringLiteral("FrmReckon"));
}

void openAbove(QWidget* parent, const QString& window) {
    // The dialog may be destroyed while it runs, for instance with its parent; the pointer is then
    // null and the delete does nothing.
    QPointer<QDialog> w = program().createWindow(window, parent);
    if (!w)
        return;
    w->move(tw(10), tw(720));
    w->exec();
    delete w;
}
std::optional<ChequeHandover> pendingHandover() {
    return g_handover;
}

std::optional<ChequeHandover> takeHandover(int& flag) {
    if (flag != 1)
        return std::nullopt;
    // Cleared even when no hand-over is pending, so one setting of the flag serves one load.
    flag = 0;
    return g_handover;
}

} // namespace engine
