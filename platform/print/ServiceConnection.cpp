#include "platform/print/ServiceConnection.h"

#include "platform/reasons/FailureReasons.h"

#include <cerrno>
#include <cstring>

namespace print {

namespace {

QString systemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the service could not be reached, in libcups's words for the connect that just failed (it says so as
// "service unavailable"; errno is no guide by then, the library has closed the socket since), else in
// words of the program's own.
QString unreachable() {
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? QString::fromUtf8(cupsLastErrorString())
                                                                   : QStringLiteral("连接不上打印服务");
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
    if (why)
        return systemWords(why);
    const http_status_t status = httpGetStatus(m_http);
    // libcups words an end with no error noted (httpStatus(HTTP_STATUS_ERROR)) by errno of the moment,
    // which belongs to whatever failed last, here or anywhere else in the program.
    return status == HTTP_STATUS_ERROR ? reasons::closedConnection() : QString::fromUtf8(httpStatus(status));
}

bool ServiceConnection::broken() const {
    return !m_http || httpError(m_http) != 0 || httpGetStatus(m_http) == HTTP_STATUS_ERROR;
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
