#pragma once

#include "platform/print/PrinterSystem.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace print {

// The way each queue's driver turns a landscape page onto the sheet, as its PPD says
// (`*LandscapeOrientation: Minus90` clockwise, anything else anticlockwise). A queue's PPD is read once
// and again only when the queue's mark changes: the mark is what the print system tells of the queue at
// no extra cost (its driver's make and model, the size and times of its PPD where the scheduler keeps it on
// this machine; not the time its state changed, which every job moves), so a queue given another driver
// is read anew. A PPD the print system could not give (it was busy) is asked for again at the next print.
class LandscapeTurns {
  public:
    LandscapeTurn of(const QString& queue, const QByteArray& mark);
    // The mark of a queue on this machine's scheduler: `known` followed by the size, time and file of its
    // PPD where that lies in the scheduler's folder (looked at, not read).
    static QByteArray markOf(const QString& queue, const QByteArray& known);

  private:
    struct Known {
        QByteArray mark;
        LandscapeTurn turn = LandscapeTurn::Anticlockwise;
    };
    QHash<QString, Known> m_known;
};

// The turn a PPD's text gives.
LandscapeTurn landscapeTurnInPpd(const QByteArray& ppd);

} // namespace print
