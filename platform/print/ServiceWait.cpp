#include "platform/print/ServiceWait.h"

#include "platform/print/ServiceConnection.h"
#include "platform/ui/Waiting.h"

#include <QByteArray>
#include <atomic>
#include <cups/cups.h>

namespace print {

namespace {

std::atomic<int> g_limit{kServiceWaitMs};
std::function<void(const QString&)> g_waitLine;

// A print the service answers at once shows no sign of waiting.
constexpr int kSignAfterMs = 250;
const char* const kWaitingForService = "正在等待打印服务回答……";

// What this thread's print calls reach, carried to the thread that does the work: libcups keeps them per
// thread.
struct ServiceSettings {
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    QByteArray user;

    static ServiceSettings ofThisThread() { return {cupsServer(), ippPort(), cupsEncryption(), cupsUser()}; }
    void apply() const {
        cupsSetServer(server.constData());
        ippSetPort(port);
        cupsSetEncryption(encryption);
        cupsSetUser(user.constData());
    }
};

// The main window's line, as it is when the sign shows or goes: the window may have gone meanwhile.
void showWaitLine(const QString& line) {
    if (g_waitLine)
        g_waitLine(line);
}

} // namespace

int serviceWaitLimit() {
    return g_limit;
}

int setServiceWaitLimit(int milliseconds) {
    return g_limit.exchange(milliseconds);
}

void setWaitLine(std::function<void(const QString&)> show) {
    g_waitLine = std::move(show);
}

void whileServiceAnswers(const std::function<void()>& work) {
    if (!ui::onWindowThread()) {
        work();
        return;
    }
    const ServiceSettings settings = ServiceSettings::ofThisThread();
    const ui::WaitSign sign(QString::fromUtf8(kWaitingForService), showWaitLine, kSignAfterMs);
    ui::whileWaiting([&] {
        settings.apply();
        work();
    });
}

bool endsWithinBound(std::function<void()> work, const ExchangeBound& bound) {
    return ui::endsWithin(
        [settings = ServiceSettings::ofThisThread(), work = std::move(work)] {
            settings.apply();
            work();
        },
        bound.end().remainingTime());
}

ServiceQuestion::ServiceQuestion(const ExchangeBound& bound, std::function<void()> work,
                                 std::function<void()> answered, std::function<void(const QString&)> showLine)
    : m_bound(std::make_unique<ExchangeBound>(bound)),
      m_sign(std::make_unique<ui::WaitSign>(QString::fromUtf8(kWaitingForService), std::move(showLine),
                                            kSignAfterMs)) {
    m_work = std::make_unique<ui::LooseWork>(
        [settings = ServiceSettings::ofThisThread(), work = std::move(work)] {
            settings.apply();
            work();
        },
        [this, answered = std::move(answered)] {
            m_sign.reset();
            if (answered)
                answered();
        });
}

void ServiceQuestion::cutShort() {
    m_bound->cutShort();
}

// What is still under way goes on by itself, cut short: no further request goes out, and each wait ends at
// its next step.
ServiceQuestion::~ServiceQuestion() {
    m_bound->cutShort();
    m_work.reset();
}

} // namespace print
