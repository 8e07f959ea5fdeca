#include "platform/print/ServiceConnection.h"

#include "platform/print/ServiceWait.h"
#include "platform/reasons/FailureReasons.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

namespace print {

namespace {

QString systemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the service could not be reached, in libcups's words for the connect that just failed (it says so as
// "service unavailable"; errno is no guide by then, the library has closed the socket since), else in
// words of the program's own.
QString unreachable() {
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? QString::fromUtf8(cupsLastErrorString())
                                                                   : QStringLiteral("连接不上打印服务");
}

// How long each wait on the socket lasts before the bound is looked at again.
constexpr double kWaitStep = 0.25;

int msecondsLeft(const QDeadlineTimer& bound) {
    return int(qMax<qint64>(1, bound.remainingTime()));
}

// A wait this short is not halved: what is left of the bound goes to it whole.
constexpr qint64 kLeastHalf = 250;

} // namespace

ExchangeBound::ExchangeBound(qint64 spentMs) : m_spent(spentMs), m_limit(serviceWaitLimit()) {
    m_since.start();
}

qint64 ExchangeBound::waited() const {
    return m_spent + m_since.elapsed();
}

QDeadlineTimer ExchangeBound::end() const {
    return QDeadlineTimer(qMax<qint64>(0, m_limit - waited()));
}

QDeadlineTimer ExchangeBound::half() const {
    const qint64 left = qMax<qint64>(0, m_limit - waited());
    return QDeadlineTimer(left <= 2 * kLeastHalf ? left : left / 2);
}

ServiceConnection::ServiceConnection() {
    waitAnew();
    connect();
}

ServiceConnection::ServiceConnection(const ExchangeBound& bound, Waits waits)
    : m_exchange(bound), m_waits(waits) {
    waitAnew();
    connect();
}

void ServiceConnection::connect() {
    if (boundSpent()) {
        m_failure = reasons::unansweredWithin(m_exchange ? m_exchange->waited() : serviceWaitLimit());
        return;
    }
    // The address is taken apart by libcups as its own default connection takes it (a socket path, or a
    // host with the port).
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          msecondsLeft(m_bound), nullptr);
    if (!m_http) {
        m_failure = unreachable();
        return;
    }
    // libcups waits a minute for each read and write where no timeout is set; here each wait is a short
    // step, after which the bound decides whether it goes on.
    httpSetTimeout(m_http, kWaitStep, &ServiceConnection::stillWaiting, this);
}

ServiceConnection::~ServiceConnection() {
    if (m_http)
        httpClose(m_http);
}

bool ServiceConnection::waitAnew() {
    if (!m_exchange)
        m_bound = QDeadlineTimer(serviceWaitLimit());
    else
        m_bound = m_waits == Waits::ToTheEnd ? m_exchange->end() : m_exchange->half();
    m_unasked = boundSpent();
    return !m_unasked;
}

int ServiceConnection::stillWaiting(http_t*, void* self) {
    return !static_cast<ServiceConnection*>(self)->boundSpent();
}

bool ServiceConnection::boundSpent() const {
    return m_bound.hasExpired();
}

bool ServiceConnection::silent() const {
    if (!m_http)
        return false;
    if (m_unasked)
        return true;
    const int why = httpError(m_http);
    return (why == ETIMEDOUT || why == EWOULDBLOCK || why == EAGAIN) && boundSpent();
}

QString ServiceConnection::breakReason() const {
    if (!m_http)
        return m_failure;
    // Silence is named by how long the print waited for the service in all, from the click.
    if (silent())
        return reasons::unansweredWithin(m_exchange ? m_exchange->waited() : serviceWaitLimit());
    if (const int why = httpError(m_http))
        return systemWords(why);
    const http_status_t status = httpGetStatus(m_http);
    // libcups words an end with no error noted (httpStatus(HTTP_STATUS_ERROR)) by errno of the moment,
    // which belongs to whatever failed last, here or anywhere else in the program.
    return status == HTTP_STATUS_ERROR ? reasons::closedConnection() : QString::fromUtf8(httpStatus(status));
}

bool ServiceConnection::broken() const {
    return !m_http || m_unasked || httpError(m_http) != 0 || httpGetStatus(m_http) == HTTP_STATUS_ERROR;
}

bool ServiceConnection::reconnect() {
    if (!m_http || !waitAnew())
        return false;
    if (httpReconnect2(m_http, msecondsLeft(m_bound), nullptr) == 0)
        return true;
    m_failure = unreachable();
    return false;
}

ServiceAnswer::ServiceAnswer(ipp_t* response) : m_response(response, ippDelete) {}

ipp_status_t ServiceAnswer::status() const {
    return m_response ? ippGetStatusCode(m_response.get()) : IPP_STATUS_ERROR_INTERNAL;
}

QString ServiceAnswer::words() const {
    const QString said = text("status-message");
    return !said.isEmpty() ? said : QString::fromUtf8(ippErrorString(status()));
}

ipp_attribute_t* ServiceAnswer::find(const char* name) const {
    if (!m_response)
        return nullptr;
    ipp_attribute_t* a = ippFindAttribute(m_response.get(), name, IPP_TAG_ZERO);
    if (!a || ippGetCount(a) < 1)
        return nullptr;
    const ipp_tag_t tag = ippGetValueTag(a);
    return tag == IPP_TAG_NOVALUE || tag == IPP_TAG_UNKNOWN || tag == IPP_TAG_NOTSETTABLE ||
                   tag == IPP_TAG_DELETEATTR || tag == IPP_TAG_ADMINDEFINE
               ? nullptr
               : a;
}

bool ServiceAnswer::holds(const char* name) const {
    return find(name) != nullptr;
}

int ServiceAnswer::integer(const char* name) const {
    ipp_attribute_t* a = find(name);
    const ipp_tag_t tag = a ? ippGetValueTag(a) : IPP_TAG_ZERO;
    return tag == IPP_TAG_INTEGER || tag == IPP_TAG_ENUM ? ippGetInteger(a, 0) : 0;
}

bool ServiceAnswer::truth(const char* name) const {
    ipp_attribute_t* a = find(name);
    return a && ippGetValueTag(a) == IPP_TAG_BOOLEAN && ippGetBoolean(a, 0);
}

QByteArray ServiceAnswer::keyword(const char* name) const {
    ipp_attribute_t* a = find(name);
    const char* s = a ? ippGetString(a, 0, nullptr) : nullptr;
    return s ? QByteArray(s) : QByteArray();
}

QList<QByteArray> ServiceAnswer::keywords(const char* name) const {
    QList<QByteArray> all;
    if (ipp_attribute_t* a = find(name))
        for (int i = 0; i < ippGetCount(a); ++i)
            if (const char* s = ippGetString(a, i, nullptr))
                all << QByteArray(s);
    return all;
}

QString ServiceAnswer::text(const char* name) const {
    return QString::fromUtf8(keyword(name));
}

time_t ServiceAnswer::date(const char* name) const {
    ipp_attribute_t* a = find(name);
    return a && ippGetValueTag(a) == IPP_TAG_DATE ? ippDateToTime(ippGetDate(a, 0)) : 0;
}

int ServiceAnswer::jobWith(const QByteArray& uuid) const {
    if (!m_response)
        return 0;
    // Each job is a group of its own; a group's attributes follow one another.
    int id = 0;
    bool ours = false;
    for (ipp_attribute_t* a = ippFirstAttribute(m_response.get()); a;
         a = ippNextAttribute(m_response.get())) {
        const char* name = ippGetName(a);
        if (!name || ippGetGroupTag(a) != IPP_TAG_JOB) {
            if (ours && id > 0)
                return id;
            id = 0;
            ours = false;
            continue;
        }
        if (!strcmp(name, "job-id") && ippGetValueTag(a) == IPP_TAG_INTEGER)
            id = ippGetInteger(a, 0);
        else if (!strcmp(name, "job-uuid"))
            ours = ippGetString(a, 0, nullptr) && uuid == ippGetString(a, 0, nullptr);
    }
    return ours ? id : 0;
}

namespace {

// The service's answer in HTTP alone (no IPP in it), as the IPP status libcups gives it.
ipp_status_t statusOfHttp(http_status_t status) {
    switch (status) {
    case HTTP_STATUS_REQUEST_TOO_LARGE:
        return IPP_STATUS_ERROR_REQUEST_VALUE;
    case HTTP_STATUS_UNAUTHORIZED:
        return IPP_STATUS_ERROR_NOT_AUTHENTICATED;
    case HTTP_STATUS_FORBIDDEN:
        return IPP_STATUS_ERROR_FORBIDDEN;
    case HTTP_STATUS_NOT_FOUND:
        return IPP_STATUS_ERROR_NOT_FOUND;
    default:
        return IPP_STATUS_ERROR_INTERNAL;
    }
}

// The request sent and its answer read, every wait on the connection's bound. libcups's own calls first wait
// a second, which no bound cuts short, for the service to let a request's body follow (Expect:
// 100-continue); a question has nothing to follow, so it is sent without that, and only where the service
// wants to know who asks is it sent again as libcups sends it, which answers that. Takes the request.
ipp_t* send(ServiceConnection& service, ipp_t* request, const QByteArray& resource) {
    http_t* http = service.get();
    ipp_t* response = nullptr;
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(request));
    if (httpPost(http, resource.constData()) == 0) {
        ippSetState(request, IPP_STATE_IDLE);
        ipp_state_t state;
        do
            state = ippWrite(http, request);
        while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
        if (state == IPP_STATE_DATA)
            response = cupsGetResponse(http, resource.constData());
    }
    if (!response && httpGetStatus(http) == HTTP_STATUS_UNAUTHORIZED && !service.broken())
        return cupsDoRequest(http, request, resource.constData());
    ippDelete(request);
    return response;
}

ServiceAnswer ask(ServiceConnection& service, ipp_op_t operation, const char* target, const QByteArray& path,
                  std::initializer_list<const char*> wanted, const std::function<void(ipp_t*)>& more = {}) {
    if (!service || !service.waitAnew())
        return {};
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    path.constData());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, target, nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (more)
        more(request);
    if (wanted.size() > 0) {
        const std::vector<const char*> names(wanted);
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()),
                      nullptr, names.data());
    }
    // A question about a queue goes to the queue, one about a job to the jobs.
    const QByteArray resource = !strcmp(target, "printer-uri") ? path : QByteArray("/jobs/");
    if (ipp_t* response = send(service, request, resource))
        return ServiceAnswer(response);
    // A refusal in HTTP alone is an answer too; a connection that broke, a bound run out or an answer that
    // could not be read is none.
    const http_status_t status = httpGetStatus(service.get());
    if (service.broken() || status < HTTP_STATUS_BAD_REQUEST)
        return {};
    ipp_t* refusal = ippNew();
    ippSetStatusCode(refusal, statusOfHttp(status));
    ippAddString(refusal, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, httpStatus(status));
    return ServiceAnswer(refusal);
}

} // namespace

ServiceAnswer askQueue(ServiceConnection& service, const QByteArray& queue,
                       std::initializer_list<const char*> wanted) {
    return ask(service, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", "/printers/" + queue, wanted);
}

ServiceAnswer askJob(ServiceConnection& service, int job, std::initializer_list<const char*> wanted) {
    return ask(service, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", "/jobs/" + QByteArray::number(job), wanted);
}

ServiceAnswer askOwnJobs(ServiceConnection& service, const QByteArray& queue,
                         std::initializer_list<const char*> wanted) {
    return ask(service, IPP_OP_GET_JOBS, "printer-uri", "/printers/" + queue, wanted, [](ipp_t* request) {
        ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    });
}

ServiceAnswer cancelJob(ServiceConnection& service, int job) {
    return ask(service, IPP_OP_CANCEL_JOB, "job-uri", "/jobs/" + QByteArray::number(job), {});
}

} // namespace print
