#include "platform/print/JobSubmission.h"

#include "platform/print/ServiceWait.h"
#include "platform/reasons/FailureReasons.h"

#include <QThread>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <vector>

namespace print {

namespace {

bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The service's status and words in its answer.
void takeAnswer(Submitted* s, ipp_t* answer) {
    s->status = ippGetStatusCode(answer);
    ipp_attribute_t* message = ippFindAttribute(answer, "status-message", IPP_TAG_TEXT);
    s->answer = QString::fromUtf8(message ? ippGetString(message, 0, nullptr)
                                          : ippErrorString(ippGetStatusCode(answer)));
}

// The service's last answer on this thread, read at once: the next request puts its own in its place.
// Only for an answer libcups has just taken on the job's connection (a refused request, or an answer it
// read while the document was being written).
void takeLastAnswer(Submitted* s) {
    s->status = cupsLastError();
    s->answer = QString::fromUtf8(cupsLastErrorString());
}

// Why a request on the job's connection failed: the service's answer, or, where it got none (the
// connection broke or was closed), the break's own words. libcups words a break by errno of the moment.
void takeFailure(Submitted* s, const ServiceConnection& service) {
    if (!service.broken())
        return takeLastAnswer(s);
    s->status = IPP_STATUS_ERROR_INTERNAL;
    s->answer = service.breakReason();
}

// An answer in HTTP alone (no IPP in it), in the words and the IPP status libcups gives it.
void takeHttpAnswer(Submitted* s, http_status_t status) {
    switch (status) {
    case HTTP_STATUS_REQUEST_TOO_LARGE:
        s->status = IPP_STATUS_ERROR_REQUEST_VALUE;
        break;
    case HTTP_STATUS_UNAUTHORIZED:
        s->status = IPP_STATUS_ERROR_NOT_AUTHENTICATED;
        break;
    case HTTP_STATUS_FORBIDDEN:
        s->status = IPP_STATUS_ERROR_FORBIDDEN;
        break;
    case HTTP_STATUS_NOT_FOUND:
        s->status = IPP_STATUS_ERROR_NOT_FOUND;
        break;
    default:
        s->status = IPP_STATUS_ERROR_INTERNAL;
    }
    s->answer = QString::fromUtf8(httpStatus(status));
}

// Where a request broke before the service answered it, what the service says now on a connection of its
// own: whether it can be reached, and whether it still has the queue.
void askAfterBreak(const QByteArray& queue, const ExchangeBound& bound, Submitted* s) {
    ServiceConnection service(bound);
    const ServiceAnswer asked = askQueue(service, queue, {"printer-state"});
    s->serviceGone = !asked.answered() && !service.silent();
    s->queueGone = asked.answered() && asked.status() == IPP_STATUS_ERROR_NOT_FOUND;
}

// Where the answer to the job's creation did not come, the service may have made the job all the same: it is
// found by the program's uuid among this user's jobs of the queue that have not ended, and cancelled, so that
// no job waits there for a document that never comes. What the service says tells whether it can be reached
// (a service that takes the connection and says nothing is not answering, not gone), and whether it still
// has the queue.
void cancelUnmade(const QByteArray& queue, const QByteArray& uuid, const ExchangeBound& bound, Submitted* s) {
    ServiceConnection service(bound);
    const ServiceAnswer jobs = askOwnJobs(service, queue, {"job-id", "job-uuid"});
    if (!jobs.answered()) {
        s->serviceGone = !service.silent();
        if (service.silent())
            s->answer = service.breakReason(); // silent since the creation: named by the whole wait
        return;
    }
    s->queueGone = jobs.status() == IPP_STATUS_ERROR_NOT_FOUND;
    if (const int made = jobs.jobWith(uuid))
        cancelJob(service, made);
}

// The printer's pause and the service's hold of a job it has whole that does not print yet.
void takeWait(Submitted* s, ServiceConnection& service, const QByteArray& queue, int printerState,
              const ServiceAnswer& job) {
    if (job.integer("job-state") == IPP_JSTATE_HELD) {
        const QList<QByteArray> reasons = job.keywords("job-state-reasons");
        s->heldFor = reasons.value(0, "job-hold-until-specified");
        for (const QByteArray& r : reasons)
            if (r.contains("held") || r.contains("hold"))
                s->heldFor = r;
        s->holdUntil = job.keyword("job-hold-until");
        if (s->holdUntil == "no-hold")
            s->holdUntil.clear();
        return;
    }
    if (job.integer("job-state") != IPP_JSTATE_PENDING)
        return;
    // A job waiting on a paused printer says nothing of it itself. The queue's state as the print found it
    // says so where it was paused then; where it was printing another job then, that job is what this one
    // waits for. Only a printer that stood idle, and so would have begun the job, is asked again whether it
    // was paused since.
    if (printerState == IPP_PSTATE_STOPPED)
        s->paused = true;
    else if (printerState != IPP_PSTATE_PROCESSING)
        s->paused =
            askQueue(service, queue, {"printer-state"}).integer("printer-state") == IPP_PSTATE_STOPPED;
}

// The job's attributes that say what became of it, and which job it is.
ServiceAnswer askJobState(ServiceConnection& service, int job) {
    return askJob(service, job,
                  {"job-state", "job-state-reasons", "job-state-message", "job-hold-until",
                   "time-at-processing", "job-uuid"});
}

// Whether the service's answer about the job's number is about the program's job: the service keeps the
// uuid the program gave it. Another one is another job under the number, as after a service that lost its
// jobs and began its numbers again; an answer that names none is taken as the number's word.
bool aboutOurs(const ServiceAnswer& asked, const QByteArray& uuid) {
    return !asked.holds("job-uuid") || asked.keyword("job-uuid") == uuid;
}

// The service's words for how a job ended: its state message, else why (the job-state-reasons keyword that
// says who ended it, such as job-canceled-by-user or aborted-by-system), else the state.
QString endWords(const ServiceAnswer& job) {
    const QString said = job.text("job-state-message");
    if (!said.isEmpty())
        return said;
    const QList<QByteArray> reasons = job.keywords("job-state-reasons");
    for (const QByteArray& why : reasons)
        if (why.contains("cancel") || why.contains("abort"))
            return QString::fromUtf8(why);
    return QString::fromUtf8(ippEnumString("job-state", job.integer("job-state")));
}

bool printing(int state) {
    return state == IPP_JSTATE_PROCESSING || state == IPP_JSTATE_STOPPED || state == IPP_JSTATE_COMPLETED;
}

// What the service's answer to the document said, where it said nothing of the job: it never came (`words`
// say why), or it came as a refusal (`refused`: its status and words), which is no word on a job the service
// may keep and print all the same.
struct NoWord {
    QString words;
    std::optional<int> refused;
};

// What became of the job `job` (the program's `uuid`) on `queue`, whose whole document went out, the queue
// found in `printerState` at the print's start. `noWord`: the answer to the document said nothing of the job;
// none: it answered for it, and `first`, where it is still whole, is asked first. The job is asked for until
// the service says what became of it or the print's bound ends, on a new connection after each question that
// went unanswered.
Submitted settle(ServiceConnection* first, const QByteArray& queue, int job, const QByteArray& uuid,
                 const ExchangeBound& bound, int printerState, std::optional<NoWord> noWord) {
    Submitted s;
    const bool lost = noWord.has_value(); // no word on the job came with the document's answer
    const QString lostWords = lost ? noWord->words : QString();
    QString lastWords = lostWords; // what became of the last question that went unanswered
    bool cancelSent = false;       // the program asked the service to cancel the job
    std::optional<ServiceConnection> fresh;
    ServiceConnection* service = first && !first->broken() ? first : nullptr;
    bool unreachable = false; // the last time, the service could not be reached at all
    bool silent = false;      // the last time, it took the connection and said nothing
    const auto unanswered = [&](const QString& words) {
        lastWords = words;
        unreachable = false;
        silent = service->silent();
        service = nullptr;
    };
    for (bool again = false;; again = true) {
        if (again) {
            if (bound.end().hasExpired())
                break;
            QThread::msleep(std::min<qint64>(250, bound.end().remainingTime()));
        }
        if (!service) {
            // Each question waits half of what is left at most, so that one left unanswered leaves time to
            // ask again (a cancel whose answer is late is confirmed so).
            fresh.emplace(bound, ServiceConnection::Waits::LeavingTimeToAskAfter);
            if (!*fresh) {
                // A connection cut short by the end of the bound says nothing of the service.
                if (bound.end().hasExpired())
                    break;
                lastWords = fresh->failure();
                unreachable = true;
                silent = false;
                continue;
            }
            service = &*fresh;
        }
        const ServiceAnswer asked = askJobState(*service, job);
        if (!asked.answered() || (asked.refused() && asked.status() != IPP_STATUS_ERROR_NOT_FOUND)) {
            unanswered(asked.answered() ? asked.words() : service->breakReason());
            continue;
        }
        // A job the service no longer knows (it forgets an ended job where it keeps no history of them, and
        // all of them where it lost its jobs) may have printed before it was forgotten, or never: nobody
        // knows. Another job under its number is not cancelled in its place.
        if (asked.status() == IPP_STATUS_ERROR_NOT_FOUND || !aboutOurs(asked, uuid)) {
            s.outcome = Submitted::Outcome::Unknown;
            s.forgotten = true;
            s.answer =
                asked.status() == IPP_STATUS_ERROR_NOT_FOUND ? asked.words() : reasons::anotherJobUnder(job);
            return s;
        }
        // An answer that says nothing readable of the job's state is no word about it.
        if (!asked.holds("job-state")) {
            unanswered(reasons::noJobState());
            continue;
        }
        const int state = asked.integer("job-state");
        if (printing(state)) {
            s.outcome = Submitted::Outcome::Printed;
            return s;
        }
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            if (cancelSent) {
                // Cancelled by the program as it began to print: some of it, or all, may have come out.
                if (asked.holds("time-at-processing")) {
                    s.outcome = Submitted::Outcome::Unknown;
                    s.answer = reasons::cancelledAsItPrinted();
                    return s;
                }
                // Cancelled by the program, the service says so: it does not print, for the reason the
                // document's answer gave.
                s.outcome = noWord->refused ? Submitted::Outcome::Refused : Submitted::Outcome::Cancelled;
                s.status = noWord->refused.value_or(IPP_STATUS_ERROR_NOT_FOUND);
                s.answer = lostWords;
                return s;
            }
            // Ended there by someone else (cancelled at the service) or by the service itself.
            s.outcome = Submitted::Outcome::Dropped;
            s.cancelledThere = state == IPP_JSTATE_CANCELED;
            s.status = IPP_STATUS_ERROR_NOT_FOUND;
            s.answer = endWords(asked);
            return s;
        }
        // Waiting (pending or held): it counts where the service answered for it; else it is cancelled, so
        // that nothing prints that the cashier was not told of.
        if (!lost) {
            s.outcome = Submitted::Outcome::Printed;
            takeWait(&s, *service, queue, printerState, asked);
            return s;
        }
        cancelSent = true;
        const ServiceAnswer cancel = cancelJob(*service, job);
        if (!cancel.answered()) {
            unanswered(service->breakReason());
            continue;
        }
        if (!cancel.refused())
            continue; // asked again: the service says it is cancelled
        // Refused as not hers to cancel: it waits at the service, where it prints, and counts. Refused as no
        // longer possible (it ended or began to print since) or unknown: asked again. Any other refusal (the
        // service's internal error, an answer in HTTP alone from something between) says nothing of the job:
        // asked again too, on a new connection, and the cancel tried again while it still waits.
        const ipp_status_t refusal = cancel.status();
        if (refusal == IPP_STATUS_ERROR_FORBIDDEN || refusal == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
            refusal == IPP_STATUS_ERROR_NOT_AUTHENTICATED) {
            s.outcome = Submitted::Outcome::Printed;
            takeWait(&s, *service, queue, printerState, asked);
            return s;
        }
        if (refusal != IPP_STATUS_ERROR_NOT_POSSIBLE && refusal != IPP_STATUS_ERROR_NOT_FOUND)
            unanswered(cancel.words());
    }
    s.outcome = Submitted::Outcome::Unknown;
    // Silence to the end is named by the whole of the print's wait.
    s.answer = silent ? reasons::unansweredWithin(bound.waited()) : lastWords;
    s.serviceGone = unreachable;
    return s;
}

} // namespace

Submitted submitDocument(const DestinationInfo& queue, const QByteArray& document, const JobOptions& options,
                         const QByteArray& title, const ExchangeBound& bound, int printerState) {
    Submitted s;
    // The job and its document leave time, unanswered, to ask the service what became of them.
    ServiceConnection service(bound, ServiceConnection::Waits::LeavingTimeToAskAfter);
    cups_dest_t* dest = queue.dest.get();
    cups_dinfo_t* info = queue.info.get();
    if (!service) {
        s.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        s.answer = service.failure();
        s.serviceGone = true;
        return s;
    }
    http_t* http = service.get();
    const QByteArray resource = QByteArray("/printers/") + dest->name;
    std::vector<cups_option_t> cupsOptions;
    for (const auto& [name, value] : options)
        cupsOptions.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    // The job's own name at the service, by which an answer about its number is known to be about it.
    QByteArray uuid = "urn:uuid:" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    cupsOptions.push_back({const_cast<char*>("job-uuid"), uuid.data()});

    int job = 0;
    service.waitAnew();
    if (failed(cupsCreateDestJob(http, dest, info, &job, title.constData(), int(cupsOptions.size()),
                                 cupsOptions.data())) ||
        job == 0) {
        // No document went out: nothing of it prints. Where no answer came (or a server's error in HTTP
        // alone, from something between that gave up), the service may have made the job: it is found and
        // cancelled, and what the service says then tells what failed.
        s.unanswered = service.broken() || cupsLastError() == IPP_STATUS_ERROR_INTERNAL ||
                       httpGetStatus(http) >= HTTP_STATUS_SERVER_ERROR;
        takeFailure(&s, service);
        if (s.unanswered)
            cancelUnmade(dest->name, uuid, bound, &s);
        return s;
    }

    service.waitAnew();
    http_status_t status =
        cupsStartDestDocument(http, dest, info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1);
    qsizetype sent = 0;
    while (status == HTTP_STATUS_CONTINUE && sent < document.size()) {
        const qsizetype chunk = std::min<qsizetype>(document.size() - sent, 64 * 1024);
        status = cupsWriteRequestData(http, document.constData() + sent, size_t(chunk));
        if (status == HTTP_STATUS_CONTINUE)
            sent += chunk;
    }
    if (status == HTTP_STATUS_CONTINUE) {
        // Every byte written: the service's own answer to the document says what became of the job it
        // names. An answer that refuses it, in IPP or in HTTP alone (as from something between the program
        // and the service, which may have passed the document on), and one that does not come, say nothing
        // of a job the service may keep and print all the same: the job is asked after.
        if (ipp_t* answer = cupsGetResponse(http, resource.constData())) {
            const ipp_status_t answered = ippGetStatusCode(answer);
            takeAnswer(&s, answer);
            ippDelete(answer);
            if (!failed(answered))
                return settle(&service, dest->name, job, uuid, bound, printerState, std::nullopt);
            return settle(&service, dest->name, job, uuid, bound, printerState, NoWord{s.answer, s.status});
        }
        if (const http_status_t answered = httpGetStatus(http); answered >= HTTP_STATUS_BAD_REQUEST) {
            takeHttpAnswer(&s, answered);
            return settle(nullptr, dest->name, job, uuid, bound, printerState, NoWord{s.answer, s.status});
        }
        return settle(nullptr, dest->name, job, uuid, bound, printerState, NoWord{service.breakReason(), {}});
    }
    if (status != HTTP_STATUS_ERROR) {
        // The service answered before it had the whole document (it has no room for it, or it is too
        // large for it): that answer, which libcups has taken already, says why.
        takeLastAnswer(&s);
        ippDelete(cupsGetResponse(http, resource.constData()));
    } else {
        // The connection broke under the writes; the service may still have said why before it closed.
        s.status = IPP_STATUS_ERROR_INTERNAL;
        s.answer = service.breakReason();
        if (ipp_t* answer = cupsGetResponse(http, resource.constData())) {
            if (failed(ippGetStatusCode(answer)))
                takeAnswer(&s, answer);
            ippDelete(answer);
        } else if (const http_status_t answered = httpGetStatus(http); answered >= HTTP_STATUS_BAD_REQUEST) {
            takeHttpAnswer(&s, answered);
        }
    }
    // Cut short: the service has no whole document, and no part of the page is left waiting there. Cancelled
    // over the connection as it stands, or anew where it broke.
    const bool broke = status == HTTP_STATUS_ERROR || httpGetStatus(http) == HTTP_STATUS_ERROR;
    if (broke && service.reconnect())
        cancelJob(service, job);
    else if (!broke)
        cancelJob(service, job);
    if (broke && s.status == IPP_STATUS_ERROR_INTERNAL)
        askAfterBreak(dest->name, bound, &s);
    return s;
}

} // namespace print
