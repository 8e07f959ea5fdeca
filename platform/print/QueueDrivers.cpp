#include "platform/print/QueueDrivers.h"

#include <QFileInfo>
#include <atomic>

namespace print {

std::optional<QueueDrivers::Driver> QueueDrivers::of(ServiceConnection& service, const QString& queue,
                                                     std::shared_ptr<cups_dest_t> dest,
                                                     const QByteArray& mark, QString* why) {
    const std::lock_guard lock(m_lock);
    const auto known = m_known.constFind(queue);
    if (known != m_known.constEnd() && known->mark == mark)
        return known->driver;
    const std::optional<LandscapeTurn> turn = readLandscapeTurn(service, queue, why);
    if (!turn)
        return std::nullopt;
    std::optional<PrintableArea> area = readPrintableArea(service, std::move(dest), why);
    if (!area)
        return std::nullopt;
    const Driver driver{*turn, std::move(*area)};
    m_known.insert(queue, {mark, driver});
    return driver;
}

QByteArray QueueDrivers::markOf(const QString& queue, const ServiceAnswer& attributes) {
    static std::atomic<quint64> unsettled{0};
    QByteArray mark = attributes.keyword("printer-make-and-model");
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
    const int changed = attributes.integer("printer-config-change-time");
    const time_t current = attributes.date("printer-current-time");
    if (changed > 0 && current > 0 && changed < current)
        return mark + "|changed " + QByteArray::number(changed);
    return mark + "|unsettled " + QByteArray::number(++unsettled);
}

} // namespace print
