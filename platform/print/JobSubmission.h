#pragma once

// A finished document handed to the print service as one job, straight from memory: no file of the
// program's stands between the page and the service, so no folder that is full and no file size limit
// can cut it short, and every write of it to the service is checked. What became of it is the service's own
// word: its answer to the document, and then what it says of the job when asked by its number. Where an
// answer does not come, is cut or cannot be read, or refuses the document (a refusal is no word on a job the
// service may keep and print all the same), the job is asked for again on a new connection until the
// service says or the main part of the print's bound ends: a job printing or printed counts; one not yet
// printing is cancelled, and counts as not printed once the service has confirmed it; one whose cancel the
// service refuses is asked after once more, and where it still waits it is the service's and counts, told as
// waiting there to print, as is one whose every cancel to the end the service turned down, leaving it
// waiting; one the service says is cancelled or aborted does not print; and where the service
// no longer knows the job, or says nothing to the end, nobody knows, and the job is left as it is. A job
// whose creation went unanswered or was answered with an internal error, or whose document could not go out
// in time, is looked for by its uuid (or its number) and cancelled in the reserve the bound keeps, so that
// none waits at the service for a document that never comes. What is told names the step that failed and
// how: the creation or the document refused, unanswered, unreadable, or the service unreachable.

#include "platform/print/PrintableArea.h"
#include "platform/print/ServiceVerdict.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace print {

// What became of a document handed to the print service.
struct Submitted {
    enum class Outcome {
        Printed,   // the service has the whole document as a job, which prints, has printed or waits (below)
        Refused,   // the service did not take it (`step` and `why` say how); nothing of it prints
        Cancelled, // it went out whole, an answer did not come, and the job, not yet printing, is cancelled
        Dropped,   // then the service said the job was cancelled there (not by the program) or aborted
        Unknown,   // it went out whole and the service said nothing of the job to the end of the wait, or
                   // no longer knows it (forgotten)
    };
    Outcome outcome = Outcome::Refused;
    // Refused: the step that failed, the job's creation or its document, and what became of its request: the
    // service's refusal (its status and words), or how no answer came (silent, closed, unreadable, not
    // asked, or unreachable). Where the document went out whole, the job the service kept was cancelled
    // since.
    enum class Step { Creation, Document };
    Step step = Step::Creation;
    Verdict why;
    // Refused: the service could not be reached (at once, or when asked again after a connection that broke,
    // or in the clean-up after a creation that went unanswered: `why` says how), or answered that it has no
    // such queue.
    bool serviceGone = false;
    bool queueGone = false;
    // Printed, Cancelled, Dropped, Unknown: what became of the answer to the whole document where it said
    // nothing of the job (it did not come, could not be read, or refused the document); none: it answered
    // for the job.
    std::optional<Verdict> documentAnswer;
    // Dropped: the service's words for the job's end. Unknown: the words of what became of the last question
    // about it, or, forgotten, the service's words.
    QString answer;
    // Unknown: the service said it has no such job, or has another under its number.
    bool forgotten = false;
    // Dropped: the job was cancelled at the service (else it was aborted).
    bool cancelledThere = false;
    // Printed: what holds the page back at the service. Its printer is paused; or the service holds the job
    // (a job-state-reasons keyword: job-hold-until-specified, ...), until `holdUntil` where it says so.
    bool paused = false;
    QByteArray heldFor;
    QByteArray holdUntil;
    // Printed: its answer lost, the service would not cancel it while it waited: it prints from there.
    // `cancelRefusal`: the service's words for the last cancel it turned down.
    bool kept = false;
    QString cancelRefusal;
};

using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

// Hands `document` (a PDF) to the print service as a job named `title` on the queue the service answered
// `queue` for, with the job options. Over connections of its own: every answer and every break is this
// job's. Every wait lies within what is left of the print's `bound`, the clean-up in its reserve.
// `printerState`: the queue's state as the print's first question found it (printer-state; 0 where not
// known), by which a job waiting behind another one is not taken for a job on a paused printer.
Submitted submitDocument(const DestinationInfo& queue, const QByteArray& document, const JobOptions& options,
                         const QByteArray& title, const ExchangeBound& bound, int printerState);

} // namespace print
