#include "tests/support/PrintRelay.h"

#include <QByteArray>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

using Request = PrintRelay::Request;

// The program's side of one connection, read as HTTP requests one after another (kept alive), so that
// each request's kind and its end are known: a head, then a body of a length given or in chunks.
class RequestStream {
  public:
    // What becomes of a request's end: it passes, it is kept back and the connection closes, or it is kept
    // back and the relay answers the request itself.
    enum class End { Pass, Close, Answer };
    // Takes bytes from the program and appends to *out what passes on to the service. At the end of each
    // request `atEnd` is asked with its kind; where it says to keep the end back, nothing more of it passes:
    // to close, false is returned; to answer, the request's bytes in *out are dropped, its end is noted
    // (answered()) and what follows goes on.
    bool feed(const char* data, qsizetype size, QByteArray* out,
              const std::function<End(std::optional<Request>)>& atEnd) {
        if (m_state != State::Head)
            m_start = 0; // the request under way began in an earlier piece
        const auto ended = [&](qsizetype requestStart) {
            const End end = atEnd(kind());
            if (end == End::Answer) {
                m_answered = true;
                out->truncate(requestStart);
            }
            return end;
        };
        for (qsizetype i = 0; i < size;) {
            switch (m_state) {
            case State::Head:
                m_line += data[i++];
                if (!m_line.endsWith("\r\n\r\n"))
                    break;
                readHead();
                m_start = out->size();
                if (m_chunked) {
                    m_state = State::ChunkSize;
                } else if (m_left > 0) {
                    m_state = State::Body;
                } else {
                    const End end = ended(m_start);
                    if (end == End::Close)
                        return false;
                    if (end == End::Answer) {
                        m_line.clear();
                        break;
                    }
                }
                out->append(m_line);
                m_line.clear();
                break;
            case State::Body: {
                const qsizetype n = std::min<qsizetype>(m_left, size - i);
                noteBody(data + i, n);
                if (n == m_left) { // the request's last byte is in this piece
                    out->append(data + i, n - 1);
                    const End end = ended(m_start);
                    if (end == End::Close)
                        return false;
                    if (end == End::Pass)
                        out->append(data[i + n - 1]);
                    m_state = State::Head;
                } else {
                    out->append(data + i, n);
                }
                m_left -= n;
                i += n;
                break;
            }
            case State::ChunkSize:
                m_line += data[i++];
                if (!m_line.endsWith("\r\n"))
                    break;
                m_left = m_line.left(m_line.indexOf(';') >= 0 ? m_line.indexOf(';') : m_line.size() - 2)
                             .trimmed()
                             .toLongLong(nullptr, 16);
                if (m_left == 0) {
                    m_state = State::Trailer; // the last chunk: the end follows
                    break;
                }
                out->append(m_line);
                m_line.clear();
                m_state = State::ChunkData;
                break;
            case State::ChunkData: {
                const qsizetype n = std::min<qsizetype>(m_left, size - i);
                noteBody(data + i, n);
                out->append(data + i, n);
                m_left -= n;
                i += n;
                if (m_left == 0) {
                    m_state = State::ChunkDataEnd;
                    m_left = 2; // its CR LF
                }
                break;
            }
            case State::ChunkDataEnd:
                out->append(data[i++]);
                if (--m_left == 0)
                    m_state = State::ChunkSize;
                break;
            case State::Trailer:
                m_line += data[i++];
                if (!m_line.endsWith("\r\n\r\n"))
                    break;
                {
                    const End end = ended(m_start);
                    if (end == End::Close)
                        return false;
                    if (end == End::Pass)
                        out->append(m_line);
                }
                m_line.clear();
                m_state = State::Head;
                break;
            }
        }
        return true;
    }

    // Whether the relay is to answer a request that ended in the last feed (once), and its request-id.
    bool answered() { return std::exchange(m_answered, false); }
    int requestId() const {
        return m_body.size() < 8 ? 0
                                 : int((quint8(m_body[4]) << 24) | (quint8(m_body[5]) << 16) |
                                       (quint8(m_body[6]) << 8) | quint8(m_body[7]));
    }

  private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailer };

    void readHead() {
        const QList<QByteArray> lines = m_line.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        m_method = first.value(0);
        m_path = first.value(1);
        m_chunked = false;
        m_left = 0;
        m_body.clear();
        for (const QByteArray& l : lines.mid(1)) {
            const qsizetype colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-length")
                m_left = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                m_chunked = true;
        }
    }
    // The first bytes of an IPP body name its operation, and its attributes what it asks for.
    void noteBody(const char* data, qsizetype n) {
        if (m_body.size() < kNoted)
            m_body.append(data, std::min<qsizetype>(n, kNoted - m_body.size()));
    }
    static constexpr qsizetype kNoted = 4096;
    std::optional<Request> kind() const {
        if (m_method == "GET" && m_path.endsWith(".ppd"))
            return Request::Driver;
        if (m_method != "POST" || m_body.size() < 4)
            return std::nullopt;
        const int operation = (quint8(m_body[2]) << 8) | quint8(m_body[3]);
        if (operation == IPP_OP_SEND_DOCUMENT)
            return Request::Document;
        if (operation == IPP_OP_CANCEL_JOB)
            return Request::Cancel;
        if (operation == IPP_OP_GET_JOB_ATTRIBUTES)
            return Request::JobAttributes;
        if (operation == IPP_OP_CREATE_JOB)
            return Request::CreateJob;
        if (operation == IPP_OP_GET_JOBS)
            return Request::Jobs;
        if (operation == IPP_OP_CUPS_GET_DEFAULT)
            return Request::DefaultPrinter;
        if (operation == IPP_OP_CUPS_GET_PRINTERS)
            return Request::Printers;
        if (operation == IPP_OP_GET_PRINTER_ATTRIBUTES)
            return m_body.contains("media-col-database") ? Request::Media : Request::PrinterAttributes;
        return std::nullopt;
    }

    State m_state = State::Head;
    QByteArray m_line;
    QByteArray m_method, m_path, m_body;
    bool m_chunked = false;
    qint64 m_left = 0;
    qsizetype m_start = 0; // where the request's bytes begin in this feed's *out
    bool m_answered = false;
};

// The length of the first whole HTTP response at the start of `bytes` (its head, and its body of the length
// given or in chunks), or -1 while it is not all there. An interim answer (100 Continue) is one too.
qsizetype wholeResponse(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    const qsizetype bodyStart = headEnd + 4;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    if (lines.value(0).split(' ').value(1).startsWith('1'))
        return bodyStart;
    qint64 length = 0;
    bool chunked = false;
    for (const QByteArray& l : lines.mid(1)) {
        const qsizetype colon = l.indexOf(':');
        const QByteArray name = l.left(colon).trimmed().toLower();
        const QByteArray value = l.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
            chunked = true;
    }
    if (!chunked)
        return bytes.size() >= bodyStart + length ? bodyStart + length : -1;
    for (qsizetype at = bodyStart;;) {
        const qsizetype lineEnd = bytes.indexOf("\r\n", at);
        if (lineEnd < 0)
            return -1;
        const qint64 size = bytes.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(nullptr, 16);
        if (size == 0) {
            const qsizetype end = bytes.indexOf("\r\n", lineEnd + 2);
            return end < 0 ? -1 : end + 2;
        }
        at = lineEnd + 2 + size + 2;
        if (at > bytes.size())
            return -1;
    }
}

// The body of a whole response, its chunks joined.
QByteArray bodyOf(const QByteArray& response) {
    const qsizetype bodyStart = response.indexOf("\r\n\r\n") + 4;
    if (!response.left(bodyStart).toLower().contains("transfer-encoding: chunked"))
        return response.mid(bodyStart);
    QByteArray body;
    for (qsizetype at = bodyStart;;) {
        const qsizetype lineEnd = response.indexOf("\r\n", at);
        const qint64 size =
            response.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(nullptr, 16);
        if (lineEnd < 0 || size == 0)
            return body;
        body += response.mid(lineEnd + 2, size);
        at = lineEnd + 2 + size + 2;
    }
}

// An IPP message as it goes on the wire; none where it cannot be written.
std::optional<QByteArray> ippBytes(ipp_t* ipp) {
    struct Writer {
        QByteArray data;
        static ssize_t write(void* self, ipp_uchar_t* buffer, size_t bytes) {
            static_cast<Writer*>(self)->data.append(reinterpret_cast<const char*>(buffer), qsizetype(bytes));
            return ssize_t(bytes);
        }
    } writer;
    ippSetState(ipp, IPP_STATE_IDLE);
    if (ippWriteIO(&writer, &Writer::write, 1, nullptr, ipp) != IPP_STATE_DATA)
        return std::nullopt;
    return writer.data;
}

// The response as `spoil` makes it, read and written again as IPP, with the length of its new body: Wordy,
// its words made 32,700 characters long (the status message, and a job's state message where it has one);
// Unstated, without the job's state; Stranger, the job's uuid another job's; InternalError, BadRequest and
// NotPossible, its status that error; Nameless, a status of no class.
QByteArray rewritten(const QByteArray& response, PrintRelay::Spoil spoil) {
    using Spoil = PrintRelay::Spoil;
    struct Reader {
        QByteArray data;
        qsizetype at = 0;
        static ssize_t read(void* self, ipp_uchar_t* buffer, size_t bytes) {
            auto* r = static_cast<Reader*>(self);
            const qsizetype n = std::min<qsizetype>(qsizetype(bytes), r->data.size() - r->at);
            memcpy(buffer, r->data.constData() + r->at, size_t(n));
            r->at += n;
            return n;
        }
    } reader{bodyOf(response)};
    ipp_t* ipp = ippNew();
    if (ippReadIO(&reader, &Reader::read, 1, nullptr, ipp) != IPP_STATE_DATA) {
        ippDelete(ipp);
        return response;
    }
    QByteArray words;
    while (words.size() < 32700)
        words += "The print service says so at length. ";
    words.truncate(32700);
    // Written anew, attribute by attribute, the words in their groups (each group once, in its order).
    ipp_t* out = ippNew();
    int minor = 0;
    const int major = ippGetVersion(ipp, &minor);
    ippSetVersion(out, major, minor);
    switch (spoil) {
    case Spoil::InternalError:
        ippSetStatusCode(out, IPP_STATUS_ERROR_INTERNAL);
        break;
    case Spoil::BadRequest:
        ippSetStatusCode(out, IPP_STATUS_ERROR_BAD_REQUEST);
        break;
    case Spoil::NotPossible:
        ippSetStatusCode(out, IPP_STATUS_ERROR_NOT_POSSIBLE);
        break;
    case Spoil::Nameless:
        ippSetStatusCode(out, ipp_status_t(0xe02b));
        break;
    default:
        ippSetStatusCode(out, ippGetStatusCode(ipp));
    }
    ippSetRequestId(out, ippGetRequestId(ipp));
    // Where words are not spoilt, they are said as they were.
    bool statusSaid = spoil != Spoil::Wordy, jobSaid = spoil != Spoil::Wordy;
    const auto endGroup = [&](ipp_tag_t group) {
        if (group == IPP_TAG_OPERATION && !std::exchange(statusSaid, true))
            ippAddString(out, group, IPP_TAG_TEXT, "status-message", nullptr, words.constData());
        if (group == IPP_TAG_JOB && !std::exchange(jobSaid, true))
            ippAddString(out, group, IPP_TAG_TEXT, "job-state-message", nullptr, words.constData());
    };
    ipp_tag_t group = IPP_TAG_ZERO;
    for (ipp_attribute_t* a = ippFirstAttribute(ipp); a; a = ippNextAttribute(ipp)) {
        if (ippGetGroupTag(a) != group) {
            endGroup(group);
            group = ippGetGroupTag(a);
        }
        const char* name = ippGetName(a);
        if (spoil == Spoil::Unstated && name && !strcmp(name, "job-state"))
            continue;
        if (spoil == Spoil::Stranger && name && !strcmp(name, "job-uuid")) {
            ippAddString(out, group, IPP_TAG_URI, name, nullptr,
                         "urn:uuid:00000000-0000-4000-8000-000000000000");
            continue;
        }
        if (spoil == Spoil::Wordy && name &&
            (!strcmp(name, "status-message") || !strcmp(name, "job-state-message"))) {
            (!strcmp(name, "status-message") ? statusSaid : jobSaid) = true;
            ippAddString(out, group, IPP_TAG_TEXT, name, nullptr, words.constData());
            continue;
        }
        ippCopyAttribute(out, a, 0);
    }
    endGroup(group);
    ippDelete(ipp);
    ipp = out;
    const std::optional<QByteArray> written = ippBytes(ipp);
    ippDelete(ipp);
    if (!written)
        return response;
    QByteArray head;
    for (const QByteArray& l : response.left(response.indexOf("\r\n\r\n")).split('\n')) {
        const QByteArray name = l.left(l.indexOf(':')).trimmed().toLower();
        if (name != "content-length" && name != "transfer-encoding")
            head += l.trimmed() + "\r\n";
    }
    return head + "Content-Length: " + QByteArray::number(written->size()) + "\r\n\r\n" + *written;
}

// A whole HTTP answer holding an IPP answer of the status given, to the request of that id.
QByteArray refusalAnswer(int status, int requestId) {
    ipp_t* ipp = ippNew();
    ippSetVersion(ipp, 2, 0);
    ippSetStatusCode(ipp, ipp_status_t(status));
    ippSetRequestId(ipp, requestId);
    ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr, "en");
    ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                 ippErrorString(ipp_status_t(status)));
    const QByteArray body = ippBytes(ipp).value_or(QByteArray());
    ippDelete(ipp);
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A whole HTTP answer that sends the request elsewhere, to an address where nothing listens.
const QByteArray kRedirect =
    "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: 0\r\n\r\n";

bool sendAll(int fd, const QByteArray& data) {
    for (qsizetype sent = 0; sent < data.size();) {
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

int connectTo(const QString& hostPort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(hostPort.section(QLatin1Char(':'), -1).toInt()));
    ::inet_pton(AF_INET, hostPort.section(QLatin1Char(':'), 0, 0).toLatin1().constData(), &a.sin_addr);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A connection of its own to the service at `server`, or null.
http_t* connectToService(const QString& server) {
    return httpConnect2(server.section(QLatin1Char(':'), 0, 0).toLatin1().constData(),
                        server.section(QLatin1Char(':'), -1).toInt(), nullptr, AF_INET,
                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
}

} // namespace

void aheadOfTheLoad() {
    (void)::setpriority(PRIO_PROCESS, ::gettid(), -10);
}

namespace {

// What the program sent on its connection, and when the kernel took it in: on a loaded machine the relay's
// thread may read it many milliseconds after the program sent it, and what it notes of a request is when
// the request came, not when the relay got to it. (The listener asks for the receive time stamps; where the
// kernel gives none, the time it is read.)
ssize_t receiveStamped(int fd, char* buffer, size_t size, std::chrono::steady_clock::time_point* came) {
    iovec part{buffer, size};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(fd, &message, 0);
    *came = std::chrono::steady_clock::now();
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); n > 0 && c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS)
            continue;
        timespec stamp;
        std::memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
        timespec wall;
        ::clock_gettime(CLOCK_REALTIME, &wall);
        const auto ago = std::chrono::seconds(wall.tv_sec - stamp.tv_sec) +
                         std::chrono::nanoseconds(wall.tv_nsec - stamp.tv_nsec);
        if (ago > std::chrono::nanoseconds(0) && ago < std::chrono::seconds(60))
            *came -= std::chrono::duration_cast<std::chrono::steady_clock::duration>(ago);
    }
    return n;
}

} // namespace

struct PrintRelay::Link {
    int client = -1;
    int service = -1;
};

PrintRelay::PrintRelay(const QString& service) : m_service(service) {
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        m_why = QStringLiteral("no pipe for the relay");
        return;
    }
    if (!listen())
        return;
    m_acceptor = std::thread([this] { acceptLoop(); });
}

PrintRelay::~PrintRelay() {
    m_stopping = true;
    down();
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& t : m_pumps)
        t.join();
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

bool PrintRelay::started(QString* why) const {
    if (!m_acceptor.joinable() && why)
        *why = m_why;
    return m_acceptor.joinable();
}

QString PrintRelay::server() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

bool PrintRelay::listen() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Asked of the listener, which its connections take on: the kernel starts stamping what comes in a
    // while after the first socket asks, and the program's first request would otherwise come unstamped.
    ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(m_port));
    socklen_t size = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        m_why = QStringLiteral("the relay cannot listen: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_port = ntohs(a.sin_port);
    m_listener = fd;
    return true;
}

void PrintRelay::acceptLoop() {
    aheadOfTheLoad();
    while (!m_stopping) {
        int listener = -1;
        {
            std::lock_guard lock(m_mutex);
            listener = m_listener;
        }
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {listener, POLLIN, 0}};
        if (::poll(fds, listener >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            char c;
            (void)!::read(m_wake[0], &c, 1);
            continue; // taken down, up again, or ending: the listener is read anew
        }
        if (listener < 0 || !(fds[1].revents & POLLIN))
            continue;
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        if (m_closing) {
            ::close(client);
            continue;
        }
        auto link = std::make_shared<Link>();
        link->client = client;
        if (m_silent) {
            std::lock_guard lock(m_mutex);
            m_links.push_back(link);
            m_pumps.emplace_back([this, link] { hold(link); });
            continue;
        }
        link->service = connectTo(m_service);
        if (link->service < 0) {
            ::close(client);
            continue;
        }
        std::lock_guard lock(m_mutex);
        m_links.push_back(link);
        m_pumps.emplace_back([this, link] { pump(link); });
    }
}

void PrintRelay::down() {
    std::lock_guard lock(m_mutex);
    if (m_listener >= 0) {
        // Shut first: the accept thread's poll holds the socket until it wakes, and a close alone would leave
        // it listening meanwhile, taking a connection only to reset it once the poll lets go.
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_listener = -1;
    }
    // Ends every connection: each pump sees it and lets its link go.
    for (const auto& link : m_links) {
        ::shutdown(link->client, SHUT_RDWR);
        ::shutdown(link->service, SHUT_RDWR);
    }
    if (m_wake[1] >= 0)
        (void)!::write(m_wake[1], "x", 1);
}

bool PrintRelay::up() {
    m_closing = false;
    m_silent = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_listener >= 0)
            return true; // at its address already: it relays from now on
    }
    if (!listen())
        return false;
    (void)!::write(m_wake[1], "x", 1);
    return true;
}

void PrintRelay::closeEvery() {
    m_closing = true;
    std::lock_guard lock(m_mutex);
    for (const auto& link : m_links) {
        ::shutdown(link->client, SHUT_RDWR);
        ::shutdown(link->service, SHUT_RDWR);
    }
}

void PrintRelay::answerNothing() {
    m_silent = true;
}

void PrintRelay::closeAtEndOf(Request request, Then then) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.close = true;
    rule.then = then;
    m_rules.push_back(std::move(rule));
}

void PrintRelay::beforeAnswerTo(Request request, std::function<void()> act) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.act = std::move(act);
    m_rules.push_back(std::move(rule));
}

void PrintRelay::beforeSending(Request request, std::function<void()> act) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.act = std::move(act);
    rule.beforeSend = true;
    m_rules.push_back(std::move(rule));
}

void PrintRelay::refuseInstead(Request request, int status) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.refusal = status;
    m_rules.push_back(std::move(rule));
}

void PrintRelay::redirectInstead(Request request) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.redirect = true;
    m_rules.push_back(std::move(rule));
}

void PrintRelay::spoilAnswerTo(Request request, Spoil spoil, std::function<void()> act, int lateMs) {
    std::lock_guard lock(m_mutex);
    Rule rule;
    rule.request = request;
    rule.act = std::move(act);
    rule.spoil = spoil;
    rule.lateMs = lateMs;
    m_rules.push_back(std::move(rule));
}

int PrintRelay::seen(Request request) const {
    std::lock_guard lock(m_mutex);
    return m_seen[int(request)];
}

std::chrono::steady_clock::time_point PrintRelay::lastRequestAt() const {
    std::lock_guard lock(m_mutex);
    return m_lastRequest;
}

std::optional<PrintRelay::Rule> PrintRelay::takeRule(Request request, std::chrono::steady_clock::time_point came) {
    std::lock_guard lock(m_mutex);
    ++m_seen[int(request)];
    m_lastRequest = came;
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it)
        if (it->request == request) {
            Rule rule = *it;
            m_rules.erase(it);
            return rule;
        }
    return std::nullopt;
}

void PrintRelay::pump(const std::shared_ptr<Link>& link) {
    aheadOfTheLoad();
    RequestStream requests;
    std::function<void()> beforeAnswer; // the act waiting for the answer to the request just passed on
    std::optional<Rule> spoiling;       // and what becomes of that answer
    QByteArray answer;                  // of which this much has come from the service
    bool close = false;
    Then then = Then::Serving;
    int refusal = 0;       // the status the relay answers the request just ended with itself
    bool redirect = false; // or it sends it elsewhere
    using End = RequestStream::End;
    std::chrono::steady_clock::time_point came; // when what is being read came
    const auto atEnd = [&](std::optional<Request> kind) {
        if (!kind)
            return End::Pass;
        const std::optional<Rule> rule = takeRule(*kind, came);
        if (!rule)
            return End::Pass;
        if (rule->close) {
            close = true;
            then = rule->then;
            return End::Close;
        }
        if (rule->refusal || rule->redirect) {
            refusal = rule->refusal;
            redirect = rule->redirect;
            return End::Answer;
        }
        if (rule->beforeSend) {
            rule->act();
            return End::Pass;
        }
        beforeAnswer = rule->act;
        if (rule->spoil)
            spoiling = rule;
        return End::Pass;
    };
    bool withheld = false; // an answer was withheld: nothing more comes from the service
    // The whole answer, spoilt; false where the connections are to close.
    const auto spoilt = [&](const QByteArray& whole) {
        switch (*spoiling->spoil) {
        case Spoil::Lost:
            return false;
        case Spoil::Late:
            std::this_thread::sleep_for(std::chrono::milliseconds(spoiling->lateMs));
            return sendAll(link->client, whole);
        case Spoil::Garbled: {
            QByteArray scrambled = whole;
            for (char& c : scrambled)
                c = char(c ^ 0x5a);
            sendAll(link->client, scrambled);
            return false;
        }
        case Spoil::Cut:
            sendAll(link->client, whole.left(whole.size() / 2));
            return false;
        case Spoil::Wordy:
        case Spoil::Unstated:
        case Spoil::Stranger:
        case Spoil::InternalError:
        case Spoil::BadRequest:
        case Spoil::NotPossible:
        case Spoil::Nameless:
            return sendAll(link->client, rewritten(whole, *spoiling->spoil));
        case Spoil::Withheld:
            withheld = true;
            return true;
        case Spoil::ServerError:
            sendAll(link->client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"
                                  "Connection: close\r\n\r\n");
            return false;
        }
        return false;
    };
    char buffer[64 * 1024];
    for (bool open = true; open;) {
        // Once an answer is withheld, the program's side stays open whatever the service does meanwhile.
        pollfd fds[2] = {{link->client, POLLIN, 0}, {withheld ? -1 : link->service, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = receiveStamped(link->client, buffer, sizeof buffer, &came);
            QByteArray out;
            open = n > 0 && requests.feed(buffer, n, &out, atEnd);
            if (open && requests.answered()) {
                // The service got part of the request and is left with it: the next requests go to it over
                // a connection of their own, and the program gets the relay's answer.
                const int service = connectTo(m_service);
                {
                    std::lock_guard lock(m_mutex);
                    ::close(link->service);
                    link->service = service;
                }
                open = service >= 0 &&
                       sendAll(link->client,
                               redirect ? kRedirect : refusalAnswer(refusal, requests.requestId()));
            }
            if (!sendAll(link->service, out))
                open = false;
        }
        if (open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::recv(link->service, buffer, sizeof buffer, 0);
            if (n > 0 && beforeAnswer) {
                beforeAnswer();
                beforeAnswer = nullptr;
            }
            if (n > 0 && spoiling) {
                // Gathered whole (an interim answer passes as it is), then spoilt.
                answer.append(buffer, n);
                for (qsizetype whole; spoiling && (whole = wholeResponse(answer)) > 0;) {
                    const QByteArray first = answer.left(whole);
                    answer.remove(0, whole);
                    if (first.startsWith("HTTP/1.1 1") || first.startsWith("HTTP/1.0 1")) {
                        open = sendAll(link->client, first);
                        continue;
                    }
                    open = spoilt(first) && sendAll(link->client, answer);
                    answer.clear();
                    spoiling.reset();
                }
                continue;
            }
            open = n > 0 && sendAll(link->client, QByteArray(buffer, n));
        }
    }
    // Gone before the program sees the end of its connection, so that it finds nothing when it calls again.
    if (close && then == Then::Down)
        down();
    if (close && then == Then::Closing)
        closeEvery();
    std::lock_guard lock(m_mutex);
    m_links.remove(link);
    ::close(link->client);
    ::close(link->service);
}

void PrintRelay::hold(const std::shared_ptr<Link>& link) {
    aheadOfTheLoad();
    // Each request is told apart, as it would have gone to the service, and goes nowhere.
    RequestStream requests;
    std::chrono::steady_clock::time_point came; // when what is being read came
    const auto atEnd = [this, &came](std::optional<Request> kind) {
        if (kind) {
            std::lock_guard lock(m_mutex);
            ++m_seen[int(*kind)];
            m_lastRequest = came;
        }
        return RequestStream::End::Pass;
    };
    char buffer[64 * 1024];
    for (;;) {
        pollfd fd = {link->client, POLLIN, 0};
        if (::poll(&fd, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        const ssize_t n = receiveStamped(link->client, buffer, sizeof buffer, &came);
        if (n <= 0)
            break;
        QByteArray passed;
        requests.feed(buffer, n, &passed, atEnd);
    }
    std::lock_guard lock(m_mutex);
    m_links.remove(link);
    ::close(link->client);
}

bool cancelEveryJob(const QString& server, const QString& queue, bool purge) {
    http_t* http = connectToService(server);
    if (!http)
        return false;
    const int cancelled = cupsCancelJob2(http, queue.toUtf8().constData(), CUPS_JOBID_ALL, purge ? 1 : 0);
    httpClose(http);
    return cancelled == IPP_STATUS_OK;
}

bool releaseEveryJob(const QString& server, const QString& queue) {
    bool released = true;
    http_t* http = connectToService(server);
    if (!http)
        return false;
    for (int job : unfinishedJobs(server, queue)) {
        ipp_t* request = ippNewRequest(IPP_OP_RELEASE_JOB);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d",
                         job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippDelete(cupsDoRequest(http, request, "/jobs/"));
        released = released &&
                   (cupsLastError() == IPP_STATUS_OK || cupsLastError() == IPP_STATUS_ERROR_NOT_POSSIBLE);
    }
    httpClose(http);
    return released;
}

QList<int> unfinishedJobs(const QString& server, const QString& queue) {
    QList<int> ids;
    http_t* http = connectToService(server);
    if (!http)
        return ids;
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(http, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    for (int i = 0; i < n; ++i)
        ids << jobs[i].id;
    cupsFreeJobs(n, jobs);
    httpClose(http);
    return ids;
}
