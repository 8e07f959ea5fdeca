#pragma once

// A connection of the program's own to the print service it prints through (where the print system's own
// calls reach it: cupsServer(), a socket or a host and port), for one piece of work. Every request on it
// is answered on it or breaks on it, so what broke is this connection's own word, never a library's
// last word about another request or an errno some earlier call left. No wait on it outlasts its bound: the
// service takes the connection, and answers each request (waitAnew), within it, or the request ends
// unanswered.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <cups/cups.h>
#include <initializer_list>
#include <memory>

namespace print {

class ServiceConnection {
  public:
    // Connects within the program's bound of a wait (or `waitMs`), which bounds each request on it too; no
    // wait on it lasts beyond `end` either.
    ServiceConnection();
    explicit ServiceConnection(QDeadlineTimer end, int waitMs = 0);
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    explicit operator bool() const { return m_http != nullptr; }
    http_t* get() const { return m_http; }
    // The requests from now on are answered within its bound of a wait from now (and by its end).
    void waitAnew();
    // Why it could not be made (or made again): libcups's words for the failed connection, or the
    // program's own where it gave none.
    QString failure() const { return m_failure; }
    // Why the last request on it ended without an answer: the program's words where the bound ran out, the
    // system's words for the break, the HTTP words for an end in HTTP alone, or, where the service closed it
    // and the system noted no error, words of the program's own.
    QString breakReason() const;
    // Whether the last request on it broke (it got no answer at all), rather than being answered.
    bool broken() const;
    // Connects anew after a break, for the next request; false (failure() says why) where the service
    // cannot be reached.
    bool reconnect();

  private:
    static int stillWaiting(http_t* http, void* self);
    bool boundSpent() const;

    http_t* m_http = nullptr;
    QDeadlineTimer m_end;
    int m_waitMs = 0; // none: the program's bound
    QDeadlineTimer m_bound;
    QString m_failure;
};

// The print service's answer to a question about a queue or a job: none where the connection broke, the
// bound ran out or what came back could not be read.
class ServiceAnswer {
  public:
    ServiceAnswer() = default;
    explicit ServiceAnswer(ipp_t* response);

    bool answered() const { return m_response != nullptr; }
    ipp_status_t status() const;
    bool refused() const { return status() > IPP_STATUS_OK_EVENTS_COMPLETE; }
    // The service's words for its status (its status message, else the status's name).
    QString words() const;
    // An attribute's first value; none (0, empty) where the answer does not hold it with a value.
    int integer(const char* name) const;
    bool truth(const char* name) const;
    QByteArray keyword(const char* name) const;
    QList<QByteArray> keywords(const char* name) const;
    QString text(const char* name) const;
    time_t date(const char* name) const;
    bool holds(const char* name) const; // with a value (an attribute given as "no value" is not held)

  private:
    ipp_attribute_t* find(const char* name) const;
    std::shared_ptr<ipp_t> m_response;
};

// The one way the program asks the service a question: the attributes named of a queue
// (Get-Printer-Attributes) or of a job by its number (Get-Job-Attributes), on `service`; and asks it to
// cancel a job (Cancel-Job).
ServiceAnswer askQueue(ServiceConnection& service, const QByteArray& queue,
                       std::initializer_list<const char*> wanted);
ServiceAnswer askJob(ServiceConnection& service, int job, std::initializer_list<const char*> wanted);
ServiceAnswer cancelJob(ServiceConnection& service, int job);

} // namespace print
