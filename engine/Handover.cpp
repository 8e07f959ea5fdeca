#include "engine/Handover.h"

#include "engine/Amount.h"

namespace engine {

namespace {
std::optional<ChequeHandover> g_handover;
}

QString ChequeHandover::amountText() const {
    return hasAmount ? engine::amountText(amount) : QString();
}

void offerHandover(const ChequeHandover& h) {
    g_handover = h;
}
void endHandover() {
    g_handover.reset();
}
std::optional<ChequeHandover> pendingHandover() {
    return g_handover;
}

std::optional<ChequeHandover> takeHandover(int& flag) {
    if (flag != 1)
        return std::nullopt;
    flag = 0;
    return g_handover;
}

} // namespace engine
