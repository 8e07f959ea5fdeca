#include "platform/print/LandscapeTurns.h"

#include "platform/print/ServiceConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <atomic>
#include <cups/cups.h>

namespace print {

namespace {

// The PPD of a queue read from the print service straight into memory: no copy of it in the temporary
// folder, which a full disk or another user's folder would leave empty without a word. Empty for a queue
// without one; none, with *why, where the service did not give it whole.
std::optional<QByteArray> ppdOf(const QString& queue, QString* why) {
    ServiceConnection service;
    if (!service) {
        *why = service.failure();
        return std::nullopt;
    }
    http_t* http = service.get();
    const QByteArray path = "/printers/" + QUrl::toPercentEncoding(queue) + ".ppd";
    httpClearFields(http);
    if (httpGet(http, path.constData()) != 0) {
        *why = service.breakReason();
        return std::nullopt;
    }
    http_status_t status;
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (status == HTTP_STATUS_NOT_FOUND)
        return QByteArray();
    if (status != HTTP_STATUS_OK) {
        *why = status == HTTP_STATUS_ERROR ? service.breakReason() : QString::fromUtf8(httpStatus(status));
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
        *why = service.breakReason();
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

namespace {

// The scheduler's time of the queue's last change of configuration (lpadmin giving it another PPD is
// one), with what tells it apart from the next: a change in the very second the scheduler answered in
// could follow unseen under the same time, so such an answer, like none, marks the queue as never the
// same and it is read again at the next print.
QByteArray configurationChange(const QString& queue) {
    static std::atomic<quint64> unsettled{0};
    const QByteArray name = queue.toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-config-change-time", "printer-current-time"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, ("/printers/" + name).constData());
    ipp_attribute_t* changed = ippFindAttribute(response, "printer-config-change-time", IPP_TAG_INTEGER);
    ipp_attribute_t* now = ippFindAttribute(response, "printer-current-time", IPP_TAG_DATE);
    QByteArray mark;
    if (changed && now && ippGetInteger(changed, 0) < ippDateToTime(ippGetDate(now, 0)))
        mark = "|changed " + QByteArray::number(ippGetInteger(changed, 0));
    else
        mark = "|unsettled " + QByteArray::number(++unsettled);
    ippDelete(response);
    return mark;
}

} // namespace

QByteArray LandscapeTurns::markOf(const QString& queue, const QByteArray& known) {
    QByteArray mark = known;
    const QString name = queue.section(QLatin1Char('/'), 0, 0);
    const QByteArray server = cupsServer();
    if (server.startsWith('/') || server == "localhost") {
        // A PPD file edited where it lies changes its size or times and nothing else.
        const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
        const QFileInfo ppd(root + QStringLiteral("/ppd/") + name + QStringLiteral(".ppd"));
        if (ppd.exists())
            mark += '|' + QByteArray::number(ppd.size()) + '|' +
                    QByteArray::number(ppd.lastModified().toMSecsSinceEpoch()) + '|' +
                    QByteArray::number(qulonglong(ppd.metadataChangeTime().toMSecsSinceEpoch()));
        else
            mark += "|no file";
    }
    // A scheduler on this machine need not keep its files where they are looked for (one started with a
    // folder of its own: the file looked at is then another queue's, or none), and one on another machine
    // shows none: the time it last changed the queue's configuration tells a new PPD wherever it lies.
    return mark + configurationChange(name);
}

std::optional<LandscapeTurn> LandscapeTurns::of(const QString& queue, const QByteArray& mark, QString* why) {
    const auto known = m_known.constFind(queue);
    if (known != m_known.constEnd() && known->mark == mark)
        return known->turn;
    QString failure;
    const std::optional<QByteArray> ppd = ppdOf(queue.section(QLatin1Char('/'), 0, 0), &failure);
    if (!ppd) {
        if (why)
            *why = failure;
        return std::nullopt;
    }
    const LandscapeTurn turn = landscapeTurnInPpd(*ppd);
    m_known.insert(queue, {mark, turn});
    return turn;
}

} // namespace print
