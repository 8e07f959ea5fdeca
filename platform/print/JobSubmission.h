#pragma once

// A finished document handed to the print service as one job, straight from memory: no file of the
// program's stands between the page and the service, so no folder that is full and no file size limit
// can cut it short, and every write of it to the service is checked. The job counts only when the
// service answered the document itself and then, asked, still holds the job: a service that ends after
// reading the last byte, a connection closed before the answer, or a job the service dropped at once is no
// print. A job the service did not take is cancelled there, so nothing of it prints later unseen; what the
// service answered says why.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cups/cups.h>
#include <utility>

namespace print {

// What became of a document handed to the print service.
struct Submitted {
    bool whole = false; // the service took the whole document as a job, and holds it
    // Where it did not: the service's IPP status and its words, or, where the connection broke before it
    // answered, an internal error with the system's words for the break.
    int status = 0;
    QString answer;
    // The document went out whole, but the service did not say it had it, or did not keep it.
    enum class Lost {
        No,
        Unanswered, // no answer to the document; the job is cancelled or the service keeps none
        Left,       // no answer, and the job could not be cancelled: it may still print
        Dropped,    // answered, but the job was cancelled, aborted or gone when the service was asked
    };
    Lost lost = Lost::No;
    bool serviceGone = false; // Left: the service could not be reached to cancel it
    bool paused = false;      // taken whole, but its printer is paused: the job waits until it is resumed
};

using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

// Hands `document` (a PDF) to the print service as a job named `title` on `dest`, whose attributes the
// service answered with `info`, with the job options. Over a connection of its own: every answer and every
// break is this job's.
Submitted submitDocument(cups_dest_t* dest, cups_dinfo_t* info, const QByteArray& document,
                         const JobOptions& options, const QByteArray& title);

} // namespace print
