#include "platform/print/JobSubmission.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace print {

namespace {

// The service's last answer, read at once: the next request puts its own in its place.
void takeAnswer(Submitted* s) {
    s->status = cupsLastError();
    s->answer = QString::fromUtf8(cupsLastErrorString());
}

bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// Whether the scheduler holds the queue's jobs back now (cupsdisable): its printer state is "stopped".
bool paused(const char* queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const QByteArray resource = QByteArray("/printers/") + queue;
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource.constData());
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    ippDelete(response);
    return stopped;
}

} // namespace

Submitted submitDocument(cups_dest_t* dest, const QByteArray& document, const JobOptions& options,
                         const QByteArray& title) {
    Submitted s;
    std::vector<cups_option_t> cupsOptions;
    for (const auto& [name, value] : options)
        cupsOptions.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});

    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) {
        takeAnswer(&s);
        return s;
    }
    int job = 0;
    if (failed(cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job, title.constData(),
                                 int(cupsOptions.size()), cupsOptions.data())) ||
        job == 0) {
        takeAnswer(&s);
        cupsFreeDestInfo(info);
        return s;
    }

    http_status_t status = cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job, title.constData(),
                                                 CUPS_FORMAT_PDF, 0, nullptr, 1);
    int writeError = status == HTTP_STATUS_ERROR ? errno : 0;
    qsizetype sent = 0;
    while (status == HTTP_STATUS_CONTINUE && sent < document.size()) {
        const qsizetype chunk = std::min<qsizetype>(document.size() - sent, 64 * 1024);
        status = cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.constData() + sent, size_t(chunk));
        if (status == HTTP_STATUS_CONTINUE)
            sent += chunk;
        else if (status == HTTP_STATUS_ERROR)
            writeError = errno;
    }
    if (status == HTTP_STATUS_CONTINUE) {
        // Every byte written: the service's answer to the whole document decides.
        s.whole = !failed(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info));
        if (!s.whole)
            takeAnswer(&s);
    } else if (status != HTTP_STATUS_ERROR) {
        // The service answered before it had the whole document (it has no room for it, or it is too
        // large for it): that answer, which libcups has taken already, says why.
        takeAnswer(&s);
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
    } else {
        // The connection broke under the writes; the service may still have said why before it closed.
        const ipp_status_t answered = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
        if (failed(answered) && answered != IPP_STATUS_ERROR_INTERNAL) {
            takeAnswer(&s);
        } else {
            s.status = IPP_STATUS_ERROR_INTERNAL;
            s.answer = writeError ? QString::fromLocal8Bit(std::strerror(writeError))
                                  : QString::fromUtf8(httpStatus(HTTP_STATUS_ERROR));
        }
    }
    if (s.whole)
        s.paused = paused(dest->name);
    else
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, job); // no part of the page is left waiting
    cupsFreeDestInfo(info);
    return s;
}

} // namespace print
