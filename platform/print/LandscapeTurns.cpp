#include "platform/print/LandscapeTurns.h"

#include <QUrl>
#include <cups/cups.h>

namespace print {

namespace {

// The PPD of a queue: empty for a queue without one; none, with *why, where the service did not give it
// whole.
std::optional<QByteArray> ppdOf(ServiceConnection& service, const QString& queue, QString* why) {
    if (!service.waitAnew()) {
        *why = service.verdict().words();
        return std::nullopt;
    }
    http_t* http = service.get();
    const QByteArray path = "/printers/" + QUrl::toPercentEncoding(queue) + ".ppd";
    http_status_t status = HTTP_STATUS_ERROR;
    // An answer that asks for another way (who asks, 401; encryption, 426) is answered as libcups answers
    // it, once: it authenticates, or encrypts the connection, and the file is asked for again.
    for (bool again = false;; again = true) {
        httpClearFields(http);
        if (const char* auth = httpGetAuthString(http))
            httpSetField(http, HTTP_FIELD_AUTHORIZATION, auth);
        if (httpGet(http, path.constData()) != 0) {
            *why = service.verdict().words();
            return std::nullopt;
        }
        while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
        }
        if (again || !service.takeAnotherWay(status, "GET", path))
            break;
    }
    // No answer: the connection's verdict says what became of it, as it stands (nothing more is read).
    if (status == HTTP_STATUS_ERROR) {
        *why = service.verdict().words();
        return std::nullopt;
    }
    service.answeredNow();
    if (status == HTTP_STATUS_NOT_FOUND) {
        httpFlush(http);
        return QByteArray();
    }
    if (status != HTTP_STATUS_OK) {
        *why = QString::fromUtf8(httpStatus(status));
        httpFlush(http);
        return std::nullopt;
    }
    QByteArray text;
    char buffer[32 * 1024];
    ssize_t n;
    while ((n = httpRead2(http, buffer, sizeof buffer)) > 0)
        text.append(buffer, n);
    // A body read to its end leaves the connection waiting for the next request; one cut short does not.
    if (n < 0 || httpGetState(http) != HTTP_STATE_WAITING) {
        *why = service.verdict().words();
        return std::nullopt;
    }
    return text;
}

} // namespace

LandscapeTurn landscapeTurnInPpd(const QByteArray& ppd) {
    static const QByteArray keyword = "*LandscapeOrientation:";
    for (qsizetype at = ppd.indexOf(keyword); at >= 0; at = ppd.indexOf(keyword, at + 1)) {
        if (at > 0 && ppd[at - 1] != '\n' && ppd[at - 1] != '\r')
            continue; // not at the start of a line
        qsizetype end = at + keyword.size();
        while (end < ppd.size() && ppd[end] != '\n' && ppd[end] != '\r')
            ++end;
        const QByteArray value = ppd.mid(at + keyword.size(), end - at - keyword.size()).trimmed();
        return value == "Plus90" ? LandscapeTurn::Anticlockwise : LandscapeTurn::Clockwise;
    }
    return LandscapeTurn::Clockwise;
}

std::optional<LandscapeTurn> readLandscapeTurn(ServiceConnection& service, const QString& queue,
                                               QString* why) {
    QString failure;
    const std::optional<QByteArray> ppd = ppdOf(service, queue.section(QLatin1Char('/'), 0, 0), &failure);
    if (!ppd) {
        if (why)
            *why = failure;
        return std::nullopt;
    }
    return landscapeTurnInPpd(*ppd);
}

} // namespace print
