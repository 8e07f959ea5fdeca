#include "platform/print/ServiceVerdict.h"

#include "platform/reasons/FailureReasons.h"

#include <cups/cups.h>

namespace print {

Verdict Verdict::answered(int status, const QString& words) {
    Verdict v;
    v.kind = status > IPP_STATUS_OK_EVENTS_COMPLETE ? Kind::Refused : Kind::Answered;
    v.status = status;
    v.said = words;
    return v;
}

Verdict Verdict::refusedInHttp(int http) {
    ipp_status_t status;
    switch (http_status_t(http)) {
    case HTTP_STATUS_REQUEST_TOO_LARGE:
        status = IPP_STATUS_ERROR_REQUEST_VALUE;
        break;
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
        status = IPP_STATUS_ERROR_NOT_AUTHENTICATED;
        break;
    case HTTP_STATUS_FORBIDDEN:
        status = IPP_STATUS_ERROR_FORBIDDEN;
        break;
    case HTTP_STATUS_NOT_FOUND:
        status = IPP_STATUS_ERROR_NOT_FOUND;
        break;
    default:
        status = IPP_STATUS_ERROR_INTERNAL;
    }
    Verdict v;
    v.kind = Kind::Refused;
    v.status = status;
    v.said = QString::fromUtf8(httpStatus(http_status_t(http)));
    return v;
}

Verdict Verdict::closed() {
    Verdict v;
    v.kind = Kind::Closed;
    return v;
}

Verdict Verdict::unreadable() {
    Verdict v;
    v.kind = Kind::Unreadable;
    return v;
}

Verdict Verdict::silent(qint64 waitedMs) {
    Verdict v;
    v.kind = Kind::Silent;
    v.waited = waitedMs;
    return v;
}

Verdict Verdict::unreachable(const QString& server) {
    Verdict v;
    v.kind = Kind::Unreachable;
    v.said = server;
    return v;
}

Verdict Verdict::unasked(qint64 waitedMs) {
    Verdict v;
    v.kind = Kind::Unasked;
    v.waited = waitedMs;
    return v;
}

Verdict Verdict::after(const Verdict& before) const {
    if (kind != Kind::Unasked || before.kind == Kind::Answered || before.kind == Kind::Unasked)
        return *this;
    Verdict v = before;
    if (v.kind == Kind::Silent)
        v.waited = waited;
    return v;
}

QString Verdict::words() const {
    switch (kind) {
    case Kind::Answered:
        return {};
    case Kind::Refused:
        return !said.isEmpty() ? said : QString::fromUtf8(ippErrorString(ipp_status_t(status)));
    case Kind::Closed:
        return reasons::closedConnection();
    case Kind::Unreadable:
        return reasons::unreadableAnswer();
    case Kind::Silent:
        return reasons::unansweredWithin(waited);
    case Kind::Unreachable:
        return reasons::stoppedService(said);
    case Kind::Unasked:
        return reasons::tooSlowToAsk(waited);
    }
    return {};
}

} // namespace print
