/*
 * Names the outcome of one request and gives it its words. Each factory fills a Verdict through
 * made(), the two that judge an answer adding its IPP status; after() settles which of two
 * outcomes in a row is told; words() then fetches the text from platform/reasons. Nothing is kept
 * between calls.
 */
#include "platform/print/ServiceVerdict.h"

#include "platform/reasons/FailureReasons.h"

#include <cups/cups.h>

namespace print {

namespace {
Verdict made(Verdict::Kind kind, qint64 waitedMs = 0, const QString& said = {}) {
    Verdict v;
    v.kind = kind;
    v.waited = waitedMs;
    v.said = said;
    return v;
}
} // namespace

// The class is what stands above the low byte: 0x0406 gives 0x04 and can be read, 0x0300 gives
// 0x03 and cannot. A negative number finds no case either.
bool Verdict::readableStatus(int status) {
    switch (status >> 8) {
    case 0x00:
    case 0x01:
    case 0x02:
    case 0x04:
    case 0x05:
    case 0x10:
        return true;
    default:
        return false;
    }
}

Verdict Verdict::answered(int status, const QString& words) {
    if (!readableStatus(status))
        return unreadable();
    // Where the words are only the status's number (libcups words a status it has no name for so), they are
    // the status's own.
    const bool numberOnly =
        words.isEmpty() || words == QString::fromUtf8(ippErrorString(ipp_status_t(status)));
    // IPP_STATUS_OK_EVENTS_COMPLETE (0x0007) is the last success, so an informational (0x01xx) or
    // redirection (0x02xx) status counts as Refused here, though readableStatus lets it through.
    Verdict v = made(status > IPP_STATUS_OK_EVENTS_COMPLETE ? Kind::Refused : Kind::Answered, 0,
                     numberOnly ? reasons::serviceStatus(status) : words);
    v.status = status;
    return v;
}

Verdict Verdict::refusedInHttp(int http) {
    ipp_status_t status;
    switch (http_status_t(http)) {
    // printFailure looks for IPP_STATUS_ERROR_REQUEST_ENTITY, which this is not; it knows such a
    // refusal by the HTTP words put in `said` below.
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
        // One that sends it elsewhere, which the program does not follow: the request was not done there.
        status = http >= HTTP_STATUS_MULTIPLE_CHOICES && http < HTTP_STATUS_BAD_REQUEST
                     ? IPP_STATUS_REDIRECTION_OTHER_SITE
                     : IPP_STATUS_ERROR_INTERNAL;
    }
    Verdict v = made(Kind::Refused, 0, QString::fromUtf8(httpStatus(http_status_t(http))));
    v.status = status;
    return v;
}

Verdict Verdict::closed() {
    return made(Kind::Closed);
}

Verdict Verdict::unreadable() {
    return made(Kind::Unreadable);
}

Verdict Verdict::silent(qint64 waitedMs) {
    return made(Kind::Silent, waitedMs);
}

Verdict Verdict::unreachable(const QString& server) {
    return made(Kind::Unreachable, 0, server);
}

Verdict Verdict::unasked(qint64 waitedMs) {
    return made(Kind::Unasked, waitedMs);
}

Verdict Verdict::after(const Verdict& before) const {
    if (kind != Kind::Unasked || before.kind == Kind::Answered || before.kind == Kind::Unasked)
        return *this;
    // Silent after 8000 ms, then Unasked at 20000 ms, becomes Silent with 20000; a refusal or a
    // break is passed on unchanged.
    Verdict v = before;
    if (v.kind == Kind::Silent)
        v.waited = waited;
    return v;
}

QString Verdict::words() const {
    switch (kind) {
    case Kind::Answered:
        // An answered request has words in `said` too, but a success needs no explaining.
        return {};
    case Kind::Refused:
        return !said.isEmpty() ? said : reasons::serviceStatus(status);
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
