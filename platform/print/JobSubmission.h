#pragma once

// A finished document handed to the print service as one job, straight from memory: no file of the
// program's stands between the page and the service, so no folder that is full and no file size limit
// can cut it short, and every write of it to the service is checked. A job the service did not take
// whole is cancelled there; what the service answered says why.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cups/cups.h>
#include <utility>

namespace print {

// What became of a document handed to the print service.
struct Submitted {
    bool whole = false; // the service took the whole document as a job
    // Where it did not: the service's IPP status and its words, or, where the connection broke before it
    // answered, an internal error with the system's words for the break.
    int status = 0;
    QString answer;
    bool paused = false; // taken whole, but its printer is paused: the job waits until it is resumed
};

using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

// Hands `document` (a PDF) to the print service as a job named `title` on `dest`, with the job options.
Submitted submitDocument(cups_dest_t* dest, const QByteArray& document, const JobOptions& options,
                         const QByteArray& title);

} // namespace print
