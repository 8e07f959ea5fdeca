#include "platform/print/JobSubmission.h"

#include "platform/print/ServiceConnection.h"

#include <algorithm>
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

// What the service says of the job when asked.
struct JobState {
    bool answered = false; // it answered the question
    int state = 0;         // its IPP job-state; 0: it holds no such job
    QString words;         // why it holds none, or how the job ended (its state message, else the state)
};

JobState askJob(http_t* http, int job) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                     job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-state", "job-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(http, request, "/jobs/");
    JobState s;
    if (!response)
        return s;
    const ipp_status_t status = ippGetStatusCode(response);
    ipp_attribute_t* message = ippFindAttribute(response, "status-message", IPP_TAG_TEXT);
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        s.answered = true;
        s.words = QString::fromUtf8(message ? ippGetString(message, 0, nullptr) : ippErrorString(status));
    } else if (!failed(status)) {
        ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        ipp_attribute_t* how = ippFindAttribute(response, "job-state-message", IPP_TAG_TEXT);
        s.answered = state != nullptr;
        s.state = state ? ippGetInteger(state, 0) : 0;
        const QString said = how ? QString::fromUtf8(ippGetString(how, 0, nullptr)) : QString();
        s.words = !said.isEmpty() ? said : QString::fromUtf8(ippEnumString("job-state", s.state));
    }
    ippDelete(response);
    return s;
}

bool ended(int state) {
    return state == 0 || state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED;
}

// Whether the scheduler holds the queue's jobs back now (cupsdisable): its printer state is "stopped".
bool paused(http_t* http, const char* queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const QByteArray resource = QByteArray("/printers/") + queue;
    ipp_t* response = cupsDoRequest(http, request, resource.constData());
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    ippDelete(response);
    return stopped;
}

// The document went out whole and the service said nothing of it (the connection ended first, or the
// answer to the question after it never came): the job is looked for over a connection made anew. One
// the service finished has printed and counts; any other is cancelled, so that nothing prints later
// without the cashier knowing; where that cannot be done she is told the job may still print.
void settleUnanswered(Submitted* s, ServiceConnection& service, cups_dest_t* dest, int job) {
    s->lost = Submitted::Lost::Unanswered;
    s->status = IPP_STATUS_ERROR_INTERNAL;
    s->answer = service.breakReason();
    if (!service.reconnect()) {
        s->lost = Submitted::Lost::Left;
        s->serviceGone = true;
        return;
    }
    // Whether what the service says of the job settles it: done (it printed and counts) or ended unprinted.
    const auto settled = [&] {
        const JobState asked = askJob(service.get(), job);
        if (asked.answered && asked.state == IPP_JSTATE_COMPLETED) {
            s->whole = true;
            s->lost = Submitted::Lost::No;
            return true;
        }
        return asked.answered && ended(asked.state);
    };
    if (settled())
        return;
    const ipp_status_t cancelled = cupsCancelDestJob(service.get(), dest, job);
    if (cancelled == IPP_STATUS_OK || cancelled == IPP_STATUS_ERROR_NOT_FOUND)
        return;
    // Refused as no longer possible: the job ended between the question and the cancel.
    if (cancelled == IPP_STATUS_ERROR_NOT_POSSIBLE && settled())
        return;
    s->lost = Submitted::Lost::Left;
    s->serviceGone = cancelled == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    takeFailure(s, service);
}

} // namespace

Submitted submitDocument(cups_dest_t* dest, cups_dinfo_t* info, const QByteArray& document,
                         const JobOptions& options, const QByteArray& title) {
    Submitted s;
    ServiceConnection service;
    if (!service) {
        s.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        s.answer = service.failure();
        return s;
    }
    http_t* http = service.get();
    const QByteArray resource = QByteArray("/printers/") + dest->name;
    std::vector<cups_option_t> cupsOptions;
    for (const auto& [name, value] : options)
        cupsOptions.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});

    int job = 0;
    if (failed(cupsCreateDestJob(http, dest, info, &job, title.constData(), int(cupsOptions.size()),
                                 cupsOptions.data())) ||
        job == 0) {
        takeFailure(&s, service);
        return s;
    }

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
        // Every byte written: the service's own answer to the document decides, and then whether it
        // still holds the job it names.
        if (ipp_t* answer = cupsGetResponse(http, resource.constData())) {
            const bool refused = failed(ippGetStatusCode(answer));
            if (refused)
                takeAnswer(&s, answer);
            ippDelete(answer);
            if (!refused) {
                const JobState asked = askJob(http, job);
                if (!asked.answered) {
                    settleUnanswered(&s, service, dest, job);
                    if (!s.whole)
                        return s;
                } else if (ended(asked.state)) {
                    s.lost = Submitted::Lost::Dropped;
                    s.status = IPP_STATUS_ERROR_NOT_FOUND;
                    s.answer = asked.words;
                    cupsCancelDestJob(http, dest, job);
                    return s;
                }
                s.whole = true;
            }
        } else if (const http_status_t answered = httpGetStatus(http); answered >= HTTP_STATUS_BAD_REQUEST) {
            takeHttpAnswer(&s, answered); // an answer in HTTP alone: a refusal
        } else {
            settleUnanswered(&s, service, dest, job);
            return s;
        }
    } else if (status != HTTP_STATUS_ERROR) {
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
    if (s.whole) {
        s.paused = paused(http, dest->name);
        return s;
    }
    // No part of the page is left waiting: over the connection as it stands, or anew where it broke.
    if (status == HTTP_STATUS_ERROR || httpGetStatus(http) == HTTP_STATUS_ERROR)
        service.reconnect();
    cupsCancelDestJob(http, dest, job);
    return s;
}

} // namespace print
