#include "platform/print/ServiceConnection.h"

#include <cerrno>
#include <cstring>

namespace print {

namespace {

QString systemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the service could not be reached, in libcups's words for the connect that just failed (it says so as
// "service unavailable"; errno is no guide by then, the library has closed the socket since).
QString unreachable() {
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
               ? QString::fromUtf8(cupsLastErrorString())
               : QString::fromUtf8(httpStatus(HTTP_STATUS_ERROR));
}

} // namespace

ServiceConnection::ServiceConnection() {
    // The address is taken apart by libcups as its own default connection takes it (a socket path, or a
    // host with the port).
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!m_http)
        m_failure = unreachable();
}

ServiceConnection::~ServiceConnection() {
    if (m_http)
        httpClose(m_http);
}

QString ServiceConnection::breakReason() const {
    if (!m_http)
        return m_failure;
    const int why = httpError(m_http);
    return why ? systemWords(why) : QString::fromUtf8(httpStatus(httpGetStatus(m_http)));
}

bool ServiceConnection::reconnect() {
    if (!m_http)
        return false;
    if (httpReconnect2(m_http, 30000, nullptr) == 0)
        return true;
    m_failure = unreachable();
    return false;
}

} // namespace print
