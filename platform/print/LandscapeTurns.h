#pragma once

#include "platform/print/PrinterSystem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace print {

// The way each queue turns a landscape page onto the sheet, as its own filters turn it: cups-filters'
// pdftopdf turns the page before the driver sees it, anticlockwise only where the PPD says
// `*LandscapeOrientation: Plus90`, and clockwise where it says Minus90, Any or nothing (measured through
// the sample LaserJet driver's queues, scripts/printqueue.sh, with Debian 12's cups-filters 1.28). A
// queue's PPD is read once and again only when the queue's mark changes: its driver's make and model, the
// time the scheduler last changed the queue's configuration (which a PPD replaced under the same make and
// model changes too, wherever the scheduler keeps its files), and, for a scheduler on this machine, the
// size and times of the PPD file where this machine keeps it (a file edited in place). Not the time its
// state changed, which every job moves. The PPD is read from the print service into memory; where the
// service does not give it whole the turn is not known (and asked for again at the next print).
class LandscapeTurns {
  public:
    // Nothing, with *why (the service's or the system's words), where the queue's PPD could not be read.
    std::optional<LandscapeTurn> of(const QString& queue, const QByteArray& mark, QString* why);
    // The mark of a queue: `known` followed, for a scheduler on this machine, by the size and times of its
    // PPD where this machine keeps it (looked at, not read), and by the scheduler's time of the queue's
    // last change of configuration (one request).
    static QByteArray markOf(const QString& queue, const QByteArray& known);

  private:
    struct Known {
        QByteArray mark;
        LandscapeTurn turn = LandscapeTurn::Clockwise;
    };
    QHash<QString, Known> m_known;
};

// The turn a PPD's text gives, its lines ending in LF, CR LF or a bare CR.
LandscapeTurn landscapeTurnInPpd(const QByteArray& ppd);

} // namespace print
