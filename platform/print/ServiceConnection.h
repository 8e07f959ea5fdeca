#pragma once

// A connection of the program's own to the print service it prints through (where the print system's own
// calls reach it: cupsServer(), a socket or a host and port), for one piece of work. Every request on it
// is answered on it or breaks on it, so what broke is this connection's own word, never a library's
// last word about another request or an errno some earlier call left. No wait on it outlasts its bound: the
// service takes the connection, and answers each request (waitAnew), within it, or the request ends
// unanswered.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <cups/cups.h>
#include <initializer_list>
#include <memory>
#include <optional>

namespace print {

// The program's one bound (serviceWaitLimit) of a print's whole exchange with the print service: every
// request and every asking after, together, counted from the click. The time she takes over a question the
// print asks her in between is hers, not the service's wait: what was waited before it is given as spent.
class ExchangeBound {
  public:
    explicit ExchangeBound(qint64 spentMs = 0);
    // How long the print has waited for the service so far.
    qint64 waited() const;
    // When the bound runs out (expired once it has).
    QDeadlineTimer end() const;
    // Half of what is left, or all of it once little is: the wait of a request after which, unanswered, the
    // program still asks the service what became of the job.
    QDeadlineTimer half() const;

  private:
    qint64 m_spent = 0;
    qint64 m_limit = 0;
    QElapsedTimer m_since;
};

class ServiceConnection {
  public:
    // Connects within the program's bound of a wait, which bounds each request on it too, each its own.
    ServiceConnection();
    // One of a print's connections: it connects, and each request on it is answered, within what is left of
    // the print's bound; `ToTheEnd`, each wait may take all of it, `LeavingTimeToAskAfter`, half of it.
    enum class Waits { ToTheEnd, LeavingTimeToAskAfter };
    explicit ServiceConnection(const ExchangeBound& bound, Waits waits = Waits::ToTheEnd);
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    explicit operator bool() const { return m_http != nullptr; }
    http_t* get() const { return m_http; }
    // The next request is answered within its bound of a wait from now; false, and the request is not to be
    // made, where the print's bound has run out.
    bool waitAnew();
    // Why it could not be made (or made again): libcups's words for the failed connection, or the
    // program's own where it gave none.
    QString failure() const { return m_failure; }
    // Why the last request on it ended without an answer: the program's words where the bound ran out, the
    // system's words for the break, the HTTP words for an end in HTTP alone, or, where the service closed it
    // and the system noted no error, words of the program's own.
    QString breakReason() const;
    // Whether the last request on it broke (it got no answer at all), rather than being answered.
    bool broken() const;
    // Whether the last request on it got no answer because its wait ran out while the connection stood (the
    // service took the connection and said nothing), or was not made because the print's bound had run out.
    bool silent() const;
    // Whether its wait has run out: no request is made on it then.
    bool boundSpent() const;
    // Connects anew after a break, for the next request; false (failure() says why) where the service
    // cannot be reached.
    bool reconnect();

  private:
    void connect();
    static int stillWaiting(http_t* http, void* self);

    http_t* m_http = nullptr;
    std::optional<ExchangeBound> m_exchange; // none: each wait the program's whole bound
    Waits m_waits = Waits::ToTheEnd;
    QDeadlineTimer m_bound;
    bool m_unasked = false; // the last request was not made: the print's bound had run out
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
    // The number of the job whose uuid is `uuid` among the jobs a list of them (Get-Jobs) holds; 0 where
    // none.
    int jobWith(const QByteArray& uuid) const;

  private:
    ipp_attribute_t* find(const char* name) const;
    std::shared_ptr<ipp_t> m_response;
};

// The one way the program asks the service a question: the attributes named of a queue
// (Get-Printer-Attributes), of a job by its number (Get-Job-Attributes), or of this user's jobs of a queue
// that have not ended (Get-Jobs), on `service`; and asks it to cancel a job (Cancel-Job). Nothing is asked
// once the connection's bound has run out.
ServiceAnswer askQueue(ServiceConnection& service, const QByteArray& queue,
                       std::initializer_list<const char*> wanted);
ServiceAnswer askJob(ServiceConnection& service, int job, std::initializer_list<const char*> wanted);
ServiceAnswer askOwnJobs(ServiceConnection& service, const QByteArray& queue,
                         std::initializer_list<const char*> wanted);
ServiceAnswer cancelJob(ServiceConnection& service, int job);

} // namespace print
