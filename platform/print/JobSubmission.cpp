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

// What is told of a job whose creation went unanswered, after the clean-up that followed: the clean-up's word
// where the service could not be reached then, or said nothing then either (its silence, or a silence before
// the step it had no time for); else what became of the job's own request. A refusal is the service's own
// word on the creation, whatever the clean-up met.
Verdict afterCleanUp(const Verdict& request, const Verdict& cleanUp) {
    return request.isAnswer() || cleanUp.isAnswer() ? request : cleanUp.after(request);
}

// Where a request broke before the service answered it, what the service says now on a connection of its
// own, in the bound's reserve: whether it can be reached, and whether it still has the queue.
void askAfterBreak(const QByteArray& queue, const ExchangeBound& bound, Submitted* s) {
    ServiceConnection service(bound, ServiceConnection::Waits::ToTheEnd);
    const ServiceAnswer asked = askQueue(service, queue, {"printer-state"});
    if (!asked.answered() && asked.verdict().unreached()) {
        s->serviceGone = true;
        s->why = asked.verdict();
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

// What the service's answer to the document said, where it said nothing of the job: it never came or could
// not be read (the verdict says what became of it), or it came as a refusal (the verdict's status and
// words), which is no word on a job the service may keep and print all the same.
using NoWord = Verdict;

// The cancels the asking after sent, as far as the service said what became of them.
struct Cancels {
    bool sent = false;  // one went out
    bool kept = false;  // one was refused as the service's to keep (not hers, or not possible now) while the
                        // job waited
    bool taken = false; // one was taken
    bool open = false;  // the last one's refusal said nothing of the job, and the service has not said since
                        // that it still waits
};

// Whether a job whose document's answer said nothing of it counts as printed where the asking after ends
// without the service's last word on it (the job was last said to wait whenever a cancel went out):
//
//   sent  kept  taken  open   gives
//   no    -     -      -      unknown: nothing was asked of it, and the service said nothing to the end
//   yes   yes   any    any    printed: the service said it keeps the job, which waits there
//   yes   no    no     no     printed: every cancel turned down as doing nothing to it, the job waiting
//   yes   no    no     yes    unknown: the last refusal (an internal error, ...) says nothing of the job
//   yes   no    yes    any    unknown: a cancel took, and the service never said that the job ended
bool countsAsPrinted(const Cancels& c) {
    return c.kept || (c.sent && !c.taken && !c.open);
}

// What became of the job `job` (the program's `uuid`) on `queue`, whose whole document went out, the queue
// found in `printerState` at the print's start. `noWord`: the answer to the document said nothing of the job;
// none: it answered for it, and `first`, where it is still whole, is asked first. The job is asked for until
// the service says what became of it or the main part of the print's bound ends, on a new connection after
// each question that went unanswered; what must follow a cancel (whether it took, or, refused, whether the
// job still waits) is asked in the reserve.
Submitted settle(ServiceConnection* first, const QByteArray& queue, int job, const QByteArray& uuid,
                 const ExchangeBound& bound, int printerState, std::optional<NoWord> noWord) {
    Submitted s;
    s.step = Submitted::Step::Document;
    s.documentAnswer = noWord;
    const bool lost = noWord.has_value();      // no word on the job came with the document's answer
    Verdict last = lost ? *noWord : Verdict(); // what became of the last question left unanswered
    Cancels cancels;
    std::optional<ServiceAnswer> waiting; // the service's last word that the job waits
    std::optional<ServiceConnection> fresh;
    ServiceConnection* service = first && !first->broken() ? first : nullptr;
    const auto unanswered = [&](const Verdict& why) {
        last = why;
        service = nullptr;
    };
    // The waits of a question: half of what is left of the main part, so that one left unanswered leaves
    // time to ask again; once a cancel went out, to the end, for what became of it is to be known.
    const auto waits = [&] {
        return cancels.sent ? ServiceConnection::Waits::ToTheEnd : ServiceConnection::Waits::AskingAfter;
    };
    // Counted as printed, it waits at the service: paused or held as the service's last word on it says.
    const auto countedWaiting = [&](const ServiceAnswer& job) {
        s.outcome = Submitted::Outcome::Printed;
        s.kept = cancels.kept || cancels.sent;
        if (!service) {
            fresh.emplace(bound, ServiceConnection::Waits::ToTheEnd);
            service = &*fresh;
        }
        takeWait(&s, *service, queue, printerState, job);
        return s;
    };
    for (bool again = false;; again = true) {
        if (again) {
            // A moment between the questions, short beside what is left for them.
            const QDeadlineTimer part = cancels.sent ? bound.end() : bound.mainEnd();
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
            if (cancels.sent) {
                // Cancelled by the program as it began to print: some of it, or all, may have come out.
                if (asked.holds("time-at-processing")) {
                    s.outcome = Submitted::Outcome::Unknown;
                    s.answer = reasons::cancelledAsItPrinted();
                    return s;
                }
                // Cancelled by the program, the service says so: it does not print, for the reason the
                // document's answer gave (its refusal, or what became of it).
                s.outcome = noWord->kind == Verdict::Kind::Refused ? Submitted::Outcome::Refused
                                                                   : Submitted::Outcome::Cancelled;
                s.why = *noWord;
                return s;
            }
            // Ended there by someone else (cancelled at the service) or by the service itself.
            s.outcome = Submitted::Outcome::Dropped;
            s.cancelledThere = state == IPP_JSTATE_CANCELED;
            s.answer = endWords(asked);
            return s;
        }
        // Waiting (pending or held): it counts where the service answered for it, or where it would not let
        // the program cancel it; else it is cancelled, so that nothing prints that the cashier was not told
        // of.
        cancels.open = false;
        waiting = asked;
        if (!lost || cancels.kept)
            return countedWaiting(asked);
        // A cancel is sent only while the main part leaves time for it and for what must follow it.
        service->setWaits(ServiceConnection::Waits::Main);
        if (bound.mainEnd().hasExpired())
            break;
        cancels.sent = true;
        const ServiceAnswer cancel = cancelJob(*service, job);
        if (!cancel.answered()) {
            // Whether it took is not known until the job is asked after again.
            cancels.open = true;
            unanswered(cancel.verdict());
            continue;
        }
        if (!cancel.refused()) {
            cancels.taken = true;
            cancels.open = false;
            continue; // asked again: the service says it is cancelled
        }
        s.cancelRefusal = cancel.words();
        cancels.open = !leftAsItWas(cancel.status());
        // Refused as not hers to cancel, or as not possible now (it began to print since, or the service
        // keeps it): asked once more, from the reserve; still waiting, it is the service's, and prints from
        // there. No such job: asked again too. Any other refusal (the service's internal error, an answer in
        // HTTP alone from something between) says nothing of the job: asked again too, on a new connection,
        // and the cancel tried again while it still waits. Where none took to the end, the job waits there
        // as the service said last: it is the service's too.
        const ipp_status_t refusal = cancel.status();
        if (keeps(refusal)) {
            cancels.kept = true;
            continue;
        }
        if (refusal != IPP_STATUS_ERROR_NOT_FOUND)
            unanswered(cancel.verdict());
    }
    // The asking after ended without the service's last word on the job.
    if (waiting && countsAsPrinted(cancels))
        return countedWaiting(*waiting);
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
        s.why = service.verdict();
        s.serviceGone = s.why.unreached();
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
        // No document went out: nothing of it prints. An answer that names no job is none that could be
        // read. Where no answer came (or the service's internal error, or a server's error in HTTP alone from
        // something between that gave up), the service may have made the job: it is found and cancelled, and
        // what the service says then tells whether it can be reached. Where the bound left no time to ask,
        // nothing was made.
        const Verdict why =
            created.answered() && !created.refused() ? Verdict::unreadable() : created.verdict();
        s.why = why;
        if (why.kind == Verdict::Kind::Unasked ||
            (why.isAnswer() && created.status() != IPP_STATUS_ERROR_INTERNAL))
            return s;
        const Verdict cleanUp = cancelUnmade(dest->name, uuid, bound, &s);
        s.why = afterCleanUp(why, cleanUp);
        s.serviceGone = !cleanUp.isAnswer() && s.why.unreached();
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
        return settle(sent.answered() ? &service : nullptr, dest->name, job, uuid, bound, printerState,
                      sent.verdict());
    }
    // Not sent, or cut short: the service has no whole document, and no part of the page is left waiting
    // there. It is cancelled, in the reserve, over the connection as it stands, or anew where it broke.
    s.step = Submitted::Step::Document;
    s.why = sent.verdict();
    service.setWaits(ServiceConnection::Waits::ToTheEnd);
    if (s.why.kind == Verdict::Kind::Unasked) {
        // The bound left no time for the document: nothing of it went out.
        cancelJob(service, job);
        return s;
    }
    // Where the service answered before it had the whole document (it has no room for it, or it is too
    // large) or, the connection breaking under the writes, said why before it closed, that is its word.
    const bool broke = service.broken();
    if (!broke || service.reconnect())
        cancelJob(service, job);
    if (broke && (!sent.answered() || sent.status() == IPP_STATUS_ERROR_INTERNAL))
        askAfterBreak(dest->name, bound, &s);
    return s;
}

} // namespace print
