#pragma once

#include "platform/print/PrinterSystem.h"
#include "platform/print/ServiceConnection.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace print {

// The way a queue turns a landscape page onto the sheet, as its own filters turn it: cups-filters' pdftopdf
// turns the page before the driver sees it, anticlockwise only where the PPD says
// `*LandscapeOrientation: Plus90`, and clockwise where it says Minus90, Any or nothing (measured through the
// sample LaserJet driver's queues, scripts/printqueue.sh, with Debian 12's cups-filters 1.28).

// The turn a PPD's text gives, its lines ending in LF, CR LF or a bare CR.
LandscapeTurn landscapeTurnInPpd(const QByteArray& ppd);

// The turn of the queue, its PPD read from the print service on `service` into memory: no copy of it in the
// temporary folder, which a full disk or another user's folder would leave empty without a word. Nothing,
// with *why (the service's or the system's words), where the service did not give it whole.
std::optional<LandscapeTurn> readLandscapeTurn(ServiceConnection& service, const QString& queue,
                                               QString* why);

} // namespace print
