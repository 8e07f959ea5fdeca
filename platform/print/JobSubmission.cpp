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

// The service's status and words in its answer.
void takeAnswer(Submitted* s, const ServiceAnswer& answer) {
    s->status = answer.status();
    s->answer = answer.words();
}

// What is told of a job that went unanswered, after the clean-up that followed: the clean-up's word where
// the service could not be reached then, or said nothing then either (its silence, or a silence before the
// step it had no time for); else what became of the job's own request.
void takeUnanswered(Submitted* s, const Verdict& request, const Verdict& cleanUp) {
    s->status = IPP_STATUS_ERROR_INTERNAL;
    if (cleanUp.isAnswer()) {
        s->answer = request.words();
        return;
    }
    const Verdict last = cleanUp.after(request);
    s->serviceGone = last.unreached();
    s->answer = last.words();
}

// Where a request broke before the service answered it, what the service says now on a connection of its
// own, in the bound's reserve: whether it can be reached, and whether it still has the queue.
void askAfterBreak(const QByteArray& queue, const ExchangeBound& bound, Submitted* s) {
    ServiceConnection service(bound, ServiceConnection::Waits::ToTheEnd);
    const ServiceAnswer asked = askQueue(service, queue, {"printer-state"});
    if (!asked.answered() && asked.verdict().unreached()) {
        s->serviceGone = true;
        s->answer = asked.verdict().words();
    }
    s->queueGone = asked.answered() && asked.status() == IPP_STATUS_ERROR_NOT_FOUND;
}

// Where the answer to the job's creation did not come, the service may have made the job all the same: it is
// found by the program's uuid among this user's jobs of the queue that have not ended, and cancelled, in the
// bound's reserve, so that no job waits there for a document that never comes. What the service says then
// tells whether it can be reached, and whether it still has the queue: the verdict of that look.
Verdict cancelUnmade(const QByteArray& queue, const QByteArray& uuid, const ExchangeBound& bound,
                     Submitted* s) {
    ServiceConnection service(bound, ServiceConnection::Waits::ToTheEnd);
    const ServiceAnswer jobs = askOwnJobs(service, queue, {"job-id", "job-uuid"});
    if (!jobs.answered())
        return jobs.verdict();
    s->queueGone = jobs.status() == IPP_STATUS_ERROR_NOT_FOUND;
    if (const int made = jobs.jobWith(uuid))
        cancelJob(service, made);
    return jobs.verdict();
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

// A refusal of a cancel that says the service keeps the job: not hers to cancel, or not possible now.
bool keeps(ipp_status_t refusal) {
    return refusal == IPP_STATUS_ERROR_FORBIDDEN || refusal == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
           refusal == IPP_STATUS_ERROR_NOT_AUTHENTICATED || refusal == IPP_STATUS_ERROR_NOT_POSSIBLE;
}

// A refusal of a cancel by which the service did nothing to the job: the request's fault, or the service
// busy. Its internal error may come from something between that passed the cancel on, or from a service
// that did it all the same; no such job says the job has gone.
bool leftAsItWas(ipp_status_t refusal) {
    return (refusal >= IPP_STATUS_ERROR_BAD_REQUEST && refusal < IPP_STATUS_ERROR_INTERNAL &&
            refusal != IPP_STATUS_ERROR_NOT_FOUND) ||
           refusal == IPP_STATUS_ERROR_BUSY;
}

// What the service's answer to the document said, where it said nothing of the job: it never came (the
// verdict says what became of it), or it came as a refusal (`refused`: its status and words), which is no
// word on a job the service may keep and print all the same.
struct NoWord {
    Verdict verdict;
    std::optional<int> refused;
};

// What became of the job `job` (the program's `uuid`) on `queue`, whose whole document went out, the queue
// found in `printerState` at the print's start. `noWord`: the answer to the document said nothing of the job;
// none: it answered for it, and `first`, where it is still whole, is asked first. The job is asked for until
// the service says what became of it or the main part of the print's bound ends, on a new connection after
// each question that went unanswered; what must follow a cancel (whether it took, or, refused, whether the
// job still waits) is asked in the reserve.
Submitted settle(ServiceConnection* first, const QByteArray& queue, int job, const QByteArray& uuid,
                 const ExchangeBound& bound, int printerState, std::optional<NoWord> noWord) {
    Submitted s;
    const bool lost = noWord.has_value(); // no word on the job came with the document's answer
    const QString lostWords = lost ? noWord->verdict.words() : QString();
    Verdict last = lost ? noWord->verdict : Verdict(); // what became of the last question left unanswered
    bool cancelSent = false;                           // the program asked the service to cancel the job
    bool cancelRefused = false;                        // and the service would not, the job waiting
    bool cancelTaken = false;                          // the service took a cancel
    bool cancelOpen = false; // whether the last cancel took is not known, and the service has not said since
                             // that the job still waits
    std::optional<ServiceConnection> fresh;
    ServiceConnection* service = first && !first->broken() ? first : nullptr;
    const auto unanswered = [&](const Verdict& why) {
        last = why;
        service = nullptr;
    };
    // The waits of a question: half of what is left of the main part, so that one left unanswered leaves
    // time to ask again; once a cancel went out, to the end, for what became of it is to be known.
    const auto waits = [&] {
        return cancelSent ? ServiceConnection::Waits::ToTheEnd : ServiceConnection::Waits::AskingAfter;
    };
    for (bool again = false;; again = true) {
        if (again) {
            // A moment between the questions, short beside what is left for them.
            const QDeadlineTimer part = cancelSent ? bound.end() : bound.mainEnd();
            if (part.hasExpired())
                break;
            QThread::msleep(std::min<qint64>(250, part.remainingTime() / 4));
        }
        if (!service) {
            fresh.emplace(bound, waits());
            if (!*fresh) {
                const Verdict why = fresh->verdict();
                // A connection not made for the bound's end is the silence (or the slowness) before it.
                if (why.kind == Verdict::Kind::Unasked) {
                    last = why.after(last);
                    break;
                }
                last = why;
                continue;
            }
            service = &*fresh;
        }
        service->setWaits(waits());
        const ServiceAnswer asked = askJobState(*service, job);
        if (!asked.answered() || (asked.refused() && asked.status() != IPP_STATUS_ERROR_NOT_FOUND)) {
            const Verdict why = asked.verdict();
            if (why.kind == Verdict::Kind::Unasked) {
                last = why.after(last);
                break;
            }
            unanswered(why);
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
            unanswered(Verdict::answered(IPP_STATUS_ERROR_INTERNAL, reasons::noJobState()));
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
        // Waiting (pending or held): it counts where the service answered for it, or where it would not let
        // the program cancel it; else it is cancelled, so that nothing prints that the cashier was not told
        // of.
        cancelOpen = false;
        if (!lost || cancelRefused) {
            s.outcome = Submitted::Outcome::Printed;
            s.kept = cancelRefused;
            takeWait(&s, *service, queue, printerState, asked);
            return s;
        }
        // A cancel is sent only while the main part leaves time for it and for what must follow it.
        service->setWaits(ServiceConnection::Waits::Main);
        if (bound.mainEnd().hasExpired())
            break;
        cancelSent = true;
        const ServiceAnswer cancel = cancelJob(*service, job);
        cancelTaken = cancelTaken || !cancel.refused();
        cancelOpen = cancel.refused() && !leftAsItWas(cancel.status());
        if (!cancel.answered()) {
            unanswered(cancel.verdict());
            continue;
        }
        if (!cancel.refused())
            continue; // asked again: the service says it is cancelled
        // Refused as not hers to cancel, or as not possible now (it began to print since, or the service
        // keeps it): asked once more, from the reserve; still waiting, it is the service's, and prints from
        // there. No such job: asked again too. Any other refusal (the service's internal error, an answer in
        // HTTP alone from something between) says nothing of the job: asked again too, on a new connection,
        // and the cancel tried again while it still waits. Where none took to the end, the job waits there
        // as the service said last: it is the service's too.
        const ipp_status_t refusal = cancel.status();
        if (keeps(refusal)) {
            cancelRefused = true;
            continue;
        }
        if (refusal != IPP_STATUS_ERROR_NOT_FOUND)
            unanswered(cancel.verdict());
    }
    // The service would not cancel the job as it waited, and said nothing more of it since; or no cancel took
    // and the service's last word was that it waits: it keeps it.
    if (cancelRefused || (cancelSent && !cancelTaken && !cancelOpen)) {
        s.outcome = Submitted::Outcome::Printed;
        s.kept = true;
        return s;
    }
    s.outcome = Submitted::Outcome::Unknown;
    s.answer = last.words();
    return s;
}

// The job's name at the service, and the queue's address for its requests: its printer-uri-supported.
QByteArray queueUri(const cups_dest_t* dest) {
    if (const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options))
        return uri;
    char own[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, own, sizeof own, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", dest->name);
    return own;
}

QByteArray resourceOf(const QByteArray& uri) {
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return "/";
    return resource;
}

} // namespace

Submitted submitDocument(const DestinationInfo& queue, const QByteArray& document, const JobOptions& options,
                         const QByteArray& title, const ExchangeBound& bound, int printerState) {
    Submitted s;
    // The job and its document leave time, unanswered, to ask the service what became of them.
    ServiceConnection service(bound, ServiceConnection::Waits::AskingAfter);
    const cups_dest_t* dest = queue.dest.get();
    if (!service) {
        // Nothing went out: the service is not there, or the bound left no time to ask it.
        const Verdict why = service.verdict();
        s.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        s.answer = why.words();
        s.serviceGone = why.unreached();
        s.unanswered = !s.serviceGone;
        return s;
    }
    std::vector<cups_option_t> cupsOptions;
    for (const auto& [name, value] : options)
        cupsOptions.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    // The job's own name at the service, by which an answer about its number is known to be about it.
    QByteArray uuid = "urn:uuid:" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    cupsOptions.push_back({const_cast<char*>("job-uuid"), uuid.data()});
    const QByteArray uri = queueUri(dest);

    const ServiceAnswer created = createJob(service, uri, title, int(cupsOptions.size()), cupsOptions.data());
    const int job = created.integer("job-id");
    if (!created.answered() || created.refused() || job == 0) {
        // No document went out: nothing of it prints. Where no answer came (or the service's internal error,
        // or a server's error in HTTP alone from something between that gave up), the service may have made
        // the job: it is found and cancelled, and what the service says then tells what failed. Where the
        // bound left no time to ask, nothing was made.
        const Verdict why = created.verdict();
        if (why.kind == Verdict::Kind::Unasked) {
            s.unanswered = true;
            s.status = IPP_STATUS_ERROR_INTERNAL;
            s.answer = why.words();
            return s;
        }
        s.unanswered = !created.answered() || created.status() == IPP_STATUS_ERROR_INTERNAL;
        if (!s.unanswered) {
            takeAnswer(&s, created);
            return s;
        }
        takeUnanswered(&s, why, cancelUnmade(dest->name, uuid, bound, &s));
        return s;
    }

    // The document, whole from memory, its length known: every byte checked as it goes.
    ipp_t* request = ippNewRequest(IPP_OP_SEND_DOCUMENT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
    bool whole = false;
    const ServiceAnswer sent = sendWith(service, request, resourceOf(uri), document, &whole);
    if (whole) {
        // Every byte written: the service's own answer to the document says what became of the job it
        // names. An answer that refuses it, in IPP or in HTTP alone (as from something between the program
        // and the service, which may have passed the document on), and one that does not come, say nothing
        // of a job the service may keep and print all the same: the job is asked after.
        if (sent.answered() && !sent.refused())
            return settle(&service, dest->name, job, uuid, bound, printerState, std::nullopt);
        if (sent.answered())
            return settle(&service, dest->name, job, uuid, bound, printerState,
                          NoWord{sent.verdict(), int(sent.status())});
        return settle(nullptr, dest->name, job, uuid, bound, printerState, NoWord{sent.verdict(), {}});
    }
    // Not sent, or cut short: the service has no whole document, and no part of the page is left waiting
    // there. It is cancelled, in the reserve, over the connection as it stands, or anew where it broke.
    const Verdict why = sent.verdict();
    service.setWaits(ServiceConnection::Waits::ToTheEnd);
    if (why.kind == Verdict::Kind::Unasked) {
        // The bound left no time for the document: nothing of it went out.
        s.unanswered = true;
        s.status = IPP_STATUS_ERROR_INTERNAL;
        s.answer = why.words();
        cancelJob(service, job);
        return s;
    }
    if (sent.answered()) {
        // The service answered before it had the whole document (it has no room for it, or it is too large)
        // or, the connection breaking under the writes, said why before it closed.
        takeAnswer(&s, sent);
    } else {
        s.status = IPP_STATUS_ERROR_INTERNAL;
        s.answer = why.words();
    }
    const bool broke = service.broken();
    if (!broke || service.reconnect())
        cancelJob(service, job);
    if (broke && s.status == IPP_STATUS_ERROR_INTERNAL)
        askAfterBreak(dest->name, bound, &s);
    return s;
}

} // namespace print
