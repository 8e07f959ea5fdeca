#pragma once

#include "platform/print/LandscapeTurns.h"
#include "platform/print/PrintableArea.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <mutex>
#include <optional>

namespace print {

// What each queue's driver says of the page, as the print service gives it: the printable area of its A4
// sheet (PrintableArea) and the way it turns a landscape page (LandscapeTurns). Read for a queue once, and
// again only when the queue's mark changes (markOf), and where it could not be read whole, at the next print.
class QueueDrivers {
  public:
    struct Driver {
        LandscapeTurn turn = LandscapeTurn::Clockwise;
        PrintableArea area;
    };
    // The driver of `queue`, whose entry in the print system is `dest` and whose mark is `mark`, asked on
    // `service` where it is not known under that mark; nothing, with *why, where it could not be read.
    std::optional<Driver> of(ServiceConnection& service, const QString& queue,
                             std::shared_ptr<cups_dest_t> dest, const QByteArray& mark, QString* why);
    // The mark of a queue, from what the service answered of it (printer-make-and-model,
    // printer-config-change-time and printer-current-time asked with askQueue): its
    // driver's make and model and the time the scheduler last changed its configuration (which a PPD replaced
    // under the same make and model changes too, wherever the scheduler keeps its files; a change in the very
    // second the scheduler answered in could follow unseen under the same time, so such an answer, like none,
    // marks the queue as never the same); and, for a scheduler on this machine, the size and times of its PPD
    // where this machine keeps it (a file edited in place; looked at, not read). Not the time its state
    // changed, which every job moves.
    static QByteArray markOf(const QString& queue, const ServiceAnswer& attributes);

  private:
    struct Known {
        QByteArray mark;
        Driver driver;
    };
    QHash<QString, Known> m_known;
    std::mutex m_lock; // a print's thread asks
};

} // namespace print
