#include "platform/print/LandscapeTurns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cups/cups.h>
#include <optional>
#include <unistd.h>
// The driver's PPD is only to be had through the PPD calls, which CUPS marks as going.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace print {

namespace {

// The PPD of a queue as the print system gives it: from the scheduler's folder where this user may read
// it, else fetched; empty for a queue without one, none where the print system gave no answer.
std::optional<QByteArray> ppdOf(const QString& queue) {
    time_t modified = 0;
    char path[1024] = "";
    const http_status_t status =
        cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), &modified, path, sizeof path);
    if (status == HTTP_STATUS_NOT_FOUND)
        return QByteArray();
    if (status != HTTP_STATUS_OK)
        return std::nullopt;
    QFile f(QString::fromLocal8Bit(path));
    const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    ::unlink(path); // a copy, or a link to the scheduler's own file
    return text;
}

} // namespace

#pragma GCC diagnostic pop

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

LandscapeTurn LandscapeTurns::of(const QString& queue, const QByteArray& mark) {
    const auto known = m_known.constFind(queue);
    if (known != m_known.constEnd() && known->mark == mark)
        return known->turn;
    const std::optional<QByteArray> ppd = ppdOf(queue.section(QLatin1Char('/'), 0, 0));
    if (!ppd)
        return known != m_known.constEnd() ? known->turn : landscapeTurnInPpd({});
    const LandscapeTurn turn = landscapeTurnInPpd(*ppd);
    m_known.insert(queue, {mark, turn});
    return turn;
}

} // namespace print
