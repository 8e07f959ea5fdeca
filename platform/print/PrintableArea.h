#pragma once

// What a queue's driver can print of the A4 sheet, as the print service itself answers for the queue: the
// media it lists with their margins, read into memory with the queue's other attributes. No file stands
// between (a copy of the driver's PPD in the temporary folder, as the print dialogs read it, is left empty
// without a word where that folder is full or not this user's), so the page is never laid out with margins
// the driver did not give: where the answer cannot be had, nothing prints.

#include "platform/print/ServiceConnection.h"

#include <QMarginsF>
#include <QString>
#include <cups/cups.h>
#include <memory>
#include <optional>

namespace print {

// The print service's answer for one queue, kept for the jobs that print on it (it names the queue by the
// entry it was asked for, which it keeps with it).
struct DestinationInfo {
    std::shared_ptr<cups_dest_t> dest;
    std::shared_ptr<cups_dinfo_t> info;
};

struct PrintableArea {
    QMarginsF sheetMm;    // what the driver cannot print, in millimetres on the upright sheet (l, t, r, b)
    DestinationInfo info; // the answer it was read from
};

// The printable A4 area of the queue `dest`, asked on `service`: none of its sheet cut off where the queue
// lists no media at all (a queue without a driver passes the page on as it is). Nothing, with *why, where
// the service gave no answer for the queue, or lists media but none that takes an A4 sheet.
std::optional<PrintableArea> readPrintableArea(ServiceConnection& service, std::shared_ptr<cups_dest_t> dest,
                                               QString* why);

} // namespace print
