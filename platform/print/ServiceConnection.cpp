#include "platform/print/ServiceConnection.h"

#include "platform/print/ServiceWait.h"
#include "platform/reasons/FailureReasons.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

namespace print {

namespace {

// How long each wait on the socket lasts before the bound is looked at again.
constexpr double kWaitStep = 0.25;

int msecondsLeft(const QDeadlineTimer& bound) {
    return int(qMax<qint64>(1, bound.remainingTime()));
}

// A wait this short is not halved: what is left of the main part goes to it whole.
constexpr qint64 kLeastHalf = 250;

// The share of the bound kept for the clean-up after a failure: a quarter.
constexpr qint64 kReserveShare = 4;

} // namespace

QString serviceAddress() {
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(QLatin1Char('/')) ? server
                                               : server + QLatin1Char(':') + QString::number(ippPort());
}

struct ExchangeBound::State {
    qint64 spent = 0;
    qint64 limit = 0;
    QElapsedTimer since;
    std::atomic<qint64> slowest{0};
    std::atomic<bool> cut{false};
};

ExchangeBound::ExchangeBound(qint64 spentMs, qint64 slowestMs) : m_state(std::make_shared<State>()) {
    m_state->spent = spentMs;
    m_state->limit = serviceWaitLimit();
    m_state->slowest = slowestMs;
    m_state->since.start();
}

qint64 ExchangeBound::waited() const {
    return m_state->spent + m_state->since.elapsed();
}

QDeadlineTimer ExchangeBound::end() const {
    if (m_state->cut)
        return QDeadlineTimer(0);
    return QDeadlineTimer(qMax<qint64>(0, m_state->limit - waited()));
}

QDeadlineTimer ExchangeBound::mainEnd() const {
    if (m_state->cut)
        return QDeadlineTimer(0);
    const qint64 main = m_state->limit - m_state->limit / kReserveShare;
    return QDeadlineTimer(qMax<qint64>(0, main - waited()));
}

qint64 ExchangeBound::slowest() const {
    return m_state->slowest;
}

void ExchangeBound::answeredAfter(qint64 milliseconds) const {
    qint64 known = m_state->slowest;
    while (milliseconds > known && !m_state->slowest.compare_exchange_weak(known, milliseconds)) {
    }
}

void ExchangeBound::cutShort() const {
    m_state->cut = true;
}

ServiceConnection::ServiceConnection(const ExchangeBound& bound, Waits waits)
    : m_exchange(bound), m_waits(waits) {
    connect();
}

void ServiceConnection::connect() {
    if (!startWait(Wait::Connection)) {
        m_unconnected = Verdict::unasked(m_exchange.waited());
        return;
    }
    // The address is taken apart by libcups as its own default connection takes it (a socket path, or a
    // host with the port).
    errno = 0;
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          msecondsLeft(m_bound), nullptr);
    if (!m_http) {
        m_unconnected = unconnected(errno);
        return;
    }
    m_unconnected.reset();
    // libcups waits a minute for each read and write where no timeout is set; here each wait is a short
    // step, after which the bound decides whether it goes on.
    httpSetTimeout(m_http, kWaitStep, &ServiceConnection::stillWaiting, this);
}

Verdict ServiceConnection::unconnected(int error) const {
    // A connection its wait cut short was taken by nothing that answers within it: a silence; one refused or
    // impossible, by nothing at all.
    return error == ETIMEDOUT ? Verdict::silent(m_exchange.waited()) : Verdict::unreachable(serviceAddress());
}

ServiceConnection::~ServiceConnection() {
    if (m_http)
        httpClose(m_http);
}

bool ServiceConnection::waitAnew() {
    return startWait(Wait::Request);
}

bool ServiceConnection::startWait(Wait what) {
    const QDeadlineTimer part = m_waits == Waits::ToTheEnd ? m_exchange.end() : m_exchange.mainEnd();
    const qint64 left = part.remainingTime();
    const qint64 least = m_exchange.slowest();
    // A request whose answer could not come in what is left is not made. A connection is tried while any of
    // the bound is left: a refusal says at once that nothing is there, where taking the slowest answer for
    // its time would name the failure before it instead; what is asked over it is judged as a request.
    m_unasked = left <= 0 || (what == Wait::Request && left < least);
    if (m_unasked) {
        m_bound = QDeadlineTimer(0);
        return false;
    }
    qint64 wait = left;
    if (m_waits == Waits::AskingAfter && left > 2 * kLeastHalf)
        wait = qMax(left / 2, qMin(left, least));
    m_bound = QDeadlineTimer(wait);
    m_asked.start();
    if (m_http)
        httpSetTimeout(m_http, qMin(kWaitStep, qMax(0.01, double(wait) / 1000)),
                       &ServiceConnection::stillWaiting, this);
    return true;
}

void ServiceConnection::answeredNow() {
    if (m_asked.isValid())
        m_exchange.answeredAfter(m_asked.elapsed());
}

int ServiceConnection::stillWaiting(http_t* http, void* self) {
    auto* connection = static_cast<ServiceConnection*>(self);
    if (connection->boundSpent())
        return 0;
    // The last step ends with the wait, not a step after it.
    const qint64 left =
        std::min(connection->m_bound.remainingTime(), connection->m_exchange.end().remainingTime());
    if (left >= 0 && left < qint64(kWaitStep * 1000))
        httpSetTimeout(http, qMax(0.01, double(left) / 1000), &ServiceConnection::stillWaiting, self);
    return 1;
}

bool ServiceConnection::boundSpent() const {
    return m_bound.hasExpired() || m_exchange.end().hasExpired();
}

Verdict ServiceConnection::verdict() const {
    if (m_unconnected)
        return *m_unconnected;
    if (m_unasked)
        return Verdict::unasked(m_exchange.waited());
    const int why = httpError(m_http);
    const http_status_t status = httpGetStatus(m_http);
    // Silence is named by how long the exchange waited for the service in all.
    if ((why == ETIMEDOUT || why == EWOULDBLOCK || why == EAGAIN) && boundSpent())
        return Verdict::silent(m_exchange.waited());
    switch (why) {
    case 0:
        break;
    case ECONNREFUSED:
    case ENOENT:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case EADDRNOTAVAIL:
        // Connected again after a break (libcups does so itself), and nothing took it.
        return Verdict::unreachable(serviceAddress());
    case EINVAL:
    case EPROTO:
    case EBADMSG:
        // What came could not be read as an answer (libcups says so with these).
        return Verdict::unreadable();
    default:
        // Reset, or the pipe broken under a write: the service closed it.
        return Verdict::closed();
    }
    // libcups words an end with no error noted (httpStatus(HTTP_STATUS_ERROR)) by errno of the moment,
    // which belongs to whatever failed last, here or anywhere else in the program.
    if (status == HTTP_STATUS_ERROR)
        return Verdict::closed();
    // An error in HTTP alone, or an answer that sends the request elsewhere, which the program does not
    // follow: the service (or something between) answered, and did not do what was asked.
    if (status >= HTTP_STATUS_MULTIPLE_CHOICES)
        return Verdict::refusedInHttp(status);
    return Verdict::answered(IPP_STATUS_OK, {});
}

bool ServiceConnection::broken() const {
    return !m_http || m_unasked || httpError(m_http) != 0 || httpGetStatus(m_http) == HTTP_STATUS_ERROR;
}

bool ServiceConnection::reconnect() {
    if (!m_http || !startWait(Wait::Connection))
        return false;
    errno = 0;
    if (httpReconnect2(m_http, msecondsLeft(m_bound), nullptr) == 0) {
        m_unconnected.reset();
        return true;
    }
    m_unconnected = unconnected(errno);
    return false;
}

bool ServiceConnection::takeAnotherWay(http_status_t status, const char* method, const QByteArray& resource) {
    if (!m_http || (status != HTTP_STATUS_UNAUTHORIZED && status != HTTP_STATUS_UPGRADE_REQUIRED))
        return false;
    httpFlush(m_http);
    if (status == HTTP_STATUS_UNAUTHORIZED && cupsDoAuthentication(m_http, method, resource.constData()) != 0)
        return false;
    if (!reconnect())
        return false;
    if (status == HTTP_STATUS_UPGRADE_REQUIRED)
        return httpEncryption(m_http, HTTP_ENCRYPTION_REQUIRED) == 0;
    return true;
}

ServiceAnswer::ServiceAnswer(const Verdict& none) : m_none(none) {}

ServiceAnswer::ServiceAnswer(ipp_t* response) : m_response(response, ippDelete) {
    // A status of no class a service answers with is bytes read as one, not an answer.
    if (m_response && !Verdict::readableStatus(ippGetStatusCode(response))) {
        m_response.reset();
        m_none = Verdict::unreadable();
    }
}

Verdict ServiceAnswer::verdict() const {
    return answered() ? Verdict::answered(status(), words()) : m_none;
}

ipp_status_t ServiceAnswer::status() const {
    return m_response ? ippGetStatusCode(m_response.get()) : IPP_STATUS_ERROR_INTERNAL;
}

QString ServiceAnswer::words() const {
    return Verdict::answered(status(), text("status-message")).said;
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

// Whether an answer in HTTP alone asks for the request another way: who asks (401), over encryption (426).
bool asksAnotherWay(http_status_t status) {
    return status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_UPGRADE_REQUIRED;
}

// The request sent, its body after it, and its answer read, every wait on the connection's bound. libcups's
// own calls first wait a second, which no bound cuts short, for the service to let a request's body follow
// (Expect: 100-continue); here the length is known and everything is sent at once. Where the service wants
// to know who asks, or wants the connection encrypted, libcups has already done what it asks as it read
// that answer; the caller sends the request again as libcups sends it. *whole: every byte went out.
ipp_t* sendOnce(ServiceConnection& service, ipp_t* request, const QByteArray& resource,
                const QByteArray& body, bool* whole) {
    http_t* http = service.get();
    *whole = false;
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(request) + size_t(body.size()));
    if (httpPost(http, resource.constData()) != 0)
        return nullptr;
    ippSetState(request, IPP_STATE_IDLE);
    ipp_state_t state;
    do
        state = ippWrite(http, request);
    while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    if (state != IPP_STATE_DATA)
        return nullptr;
    // A byte counts as sent once it has left for the service. The service may answer before it has the
    // whole body (it has no room for it, or it is too large): the writes end there, and that answer is read,
    // as is what it said before it closed a connection that broke under them.
    qsizetype sent = 0;
    while (sent < body.size()) {
        const qsizetype chunk = std::min<qsizetype>(body.size() - sent, 64 * 1024);
        if (httpWrite2(http, body.constData() + sent, size_t(chunk)) < 0)
            break;
        sent += chunk;
        if (sent < body.size() && httpWait(http, 0))
            break;
    }
    *whole = sent == body.size() && httpFlushWrite(http) >= 0;
    return cupsGetResponse(http, resource.constData());
}

// What the request got: the service's answer in IPP, a refusal in HTTP alone (from the service, or from
// something between), or none, with what became of it.
ServiceAnswer answerOf(ServiceConnection& service, ipp_t* response) {
    if (response) {
        service.answeredNow();
        return ServiceAnswer(response);
    }
    Verdict v = service.verdict();
    if (v.kind == Verdict::Kind::Refused) {
        // A refusal in HTTP alone is an answer too, with its status as libcups gives it.
        service.answeredNow();
        ipp_t* refusal = ippNew();
        ippSetStatusCode(refusal, ipp_status_t(v.status));
        ippAddString(refusal, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                     v.said.toUtf8().constData());
        return ServiceAnswer(refusal);
    }
    // No answer, and no break noted: the connection ended before an answer came; or an answer came in HTTP
    // (200, or another the program does not follow) that held nothing that could be read as one.
    if (v.kind == Verdict::Kind::Answered)
        v = httpGetStatus(service.get()) >= HTTP_STATUS_OK ? Verdict::unreadable() : Verdict::closed();
    return ServiceAnswer(v);
}

// As libcups sends a request (and its body): it authenticates, or encrypts the connection, as the answer it
// just read asked, and sends it again.
ipp_t* sendAsLibcups(http_t* http, ipp_t* request, const QByteArray& resource, const QByteArray& body,
                     bool* whole) {
    if (body.isEmpty()) {
        *whole = true;
        return cupsDoRequest(http, request, resource.constData());
    }
    http_status_t status =
        cupsSendRequest(http, request, resource.constData(), ippLength(request) + size_t(body.size()));
    ippDelete(request);
    for (qsizetype sent = 0; status == HTTP_STATUS_CONTINUE && sent < body.size();) {
        const qsizetype chunk = std::min<qsizetype>(body.size() - sent, 64 * 1024);
        status = cupsWriteRequestData(http, body.constData() + sent, size_t(chunk));
        if (status == HTTP_STATUS_CONTINUE)
            sent += chunk;
        *whole = sent == body.size();
    }
    return status == HTTP_STATUS_CONTINUE ? cupsGetResponse(http, resource.constData()) : nullptr;
}

ServiceAnswer send(ServiceConnection& service, ipp_t* request, const QByteArray& resource,
                   const QByteArray& body = {}, bool* whole = nullptr) {
    bool sentWhole = false;
    ipp_t* response = sendOnce(service, request, resource, body, &sentWhole);
    if (!response && asksAnotherWay(httpGetStatus(service.get())) && !service.broken()) {
        response = sendAsLibcups(service.get(), request, resource, body, &sentWhole);
    } else {
        ippDelete(request);
    }
    if (whole)
        *whole = sentWhole;
    return answerOf(service, response);
}

ServiceAnswer ask(ServiceConnection& service, ipp_op_t operation, const char* target, const QByteArray& path,
                  std::initializer_list<const char*> wanted, const std::function<void(ipp_t*)>& more = {}) {
    if (!service || !service.waitAnew())
        return ServiceAnswer(service.verdict());
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    path.constData());
    ipp_t* request = ippNewRequest(operation);
    if (target)
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, target, nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (more)
        more(request);
    if (wanted.size() > 0) {
        const std::vector<const char*> names(wanted);
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()),
                      nullptr, names.data());
    }
    // A question about a queue goes to the queue, one about a job to the jobs, one about the service to it.
    const QByteArray resource = !target                          ? QByteArray("/")
                                : !strcmp(target, "printer-uri") ? path
                                                                 : QByteArray("/jobs/");
    return send(service, request, resource);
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

ServiceAnswer askDefaultPrinter(ServiceConnection& service) {
    return ask(service, IPP_OP_CUPS_GET_DEFAULT, nullptr, "/", {"printer-name"});
}

ServiceAnswer cancelJob(ServiceConnection& service, int job) {
    return ask(service, IPP_OP_CANCEL_JOB, "job-uri", "/jobs/" + QByteArray::number(job), {});
}

ServiceAnswer createJob(ServiceConnection& service, const QByteArray& queueUri, const QByteArray& title,
                        int optionCount, cups_option_t* options) {
    if (!service || !service.waitAnew())
        return ServiceAnswer(service.verdict());
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    httpSeparateURI(HTTP_URI_CODING_ALL, queueUri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                    sizeof host, &port, resource, sizeof resource);
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_SUBSCRIPTION);
    return send(service, request, QByteArray(resource));
}

ServiceAnswer sendWith(ServiceConnection& service, ipp_t* request, const QByteArray& resource,
                       const QByteArray& body, bool* whole) {
    *whole = false;
    if (!service || !service.waitAnew()) {
        ippDelete(request);
        return ServiceAnswer(service.verdict());
    }
    return send(service, request, resource, body, whole);
}

} // namespace print
