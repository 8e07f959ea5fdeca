#include "platform/print/LandscapeTurns.h"

#include <QFile>
#include <QFileInfo>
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
    for (qsizetype at = ppd.indexOf("*LandscapeOrientation:"); at >= 0;
         at = ppd.indexOf("*LandscapeOrientation:", at + 1)) {
        if (at > 0 && ppd[at - 1] != '\n' && ppd[at - 1] != '\r')
            continue; // not at the start of a line
        const qsizetype end = ppd.indexOf('\n', at);
        const QByteArray value = ppd.mid(at + 22, end < 0 ? -1 : end - at - 22).trimmed();
        return value == "Minus90" ? LandscapeTurn::Clockwise : LandscapeTurn::Anticlockwise;
    }
    return LandscapeTurn::Anticlockwise;
}

QByteArray LandscapeTurns::markOf(const QString& queue, const QByteArray& known) {
    QByteArray mark = known;
    const QByteArray server = cupsServer();
    if (server.startsWith('/') || server == "localhost") {
        const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
        const QFileInfo ppd(root + QStringLiteral("/ppd/") + queue.section(QLatin1Char('/'), 0, 0) +
                            QStringLiteral(".ppd"));
        if (ppd.exists())
            mark += '|' + QByteArray::number(ppd.size()) + '|' +
                    QByteArray::number(ppd.lastModified().toMSecsSinceEpoch()) + '|' +
                    QByteArray::number(qulonglong(ppd.metadataChangeTime().toMSecsSinceEpoch()));
    }
    return mark;
}

LandscapeTurn LandscapeTurns::of(const QString& queue, const QByteArray& mark) {
    const auto known = m_known.constFind(queue);
    if (known != m_known.constEnd() && known->mark == mark)
        return known->turn;
    const std::optional<QByteArray> ppd = ppdOf(queue.section(QLatin1Char('/'), 0, 0));
    if (!ppd)
        return known != m_known.constEnd() ? known->turn : LandscapeTurn::Anticlockwise;
    const LandscapeTurn turn = landscapeTurnInPpd(*ppd);
    m_known.insert(queue, {mark, turn});
    return turn;
}

} // namespace print
