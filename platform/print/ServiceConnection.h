#pragma once

// A connection of the program's own to the print service it prints through (where the print system's own
// calls reach it: cupsServer(), a socket or a host and port), for one piece of work. Every request on it
// is answered on it or breaks on it, so what broke is this connection's own word, never a library's
// last word about another request or an errno some earlier call left. No wait on it outlasts its bound: the
// service takes the connection, and answers each request (waitAnew), within it, or the request ends
// unanswered.

#include "platform/print/ServiceVerdict.h"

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

// Where the print service is looked for, as she would be told it: its socket, or its host and port.
QString serviceAddress();

// The program's one bound (serviceWaitLimit) of an exchange with the print service: of a print's, every
// request and every asking after together, counted from the click; of a look at the printers, from its start.
// Its last part is kept for the clean-up a failure needs (a job made without its document found and
// cancelled, a job the service would not cancel asked after once more), so that the exchange, clean-up
// included, ends within it. The time she takes over a question the print asks her in between is hers, not the
// service's wait: what was waited before it is given as spent. Copies are one bound.
class ExchangeBound {
  public:
    // `spentMs`: waited already; `slowestMs`: the slowest answer the service gave meanwhile.
    explicit ExchangeBound(qint64 spentMs = 0, qint64 slowestMs = 0);
    // How long the exchange has waited for the service so far.
    qint64 waited() const;
    // When the bound runs out (expired once it has, or once it is cut short).
    QDeadlineTimer end() const;
    // When its main part runs out: the rest is the reserve for the clean-up.
    QDeadlineTimer mainEnd() const;
    // The slowest answer of the exchange so far, in milliseconds: a request with less time than that left
    // for its answer is not made, for its answer could not come in time.
    qint64 slowest() const;
    void answeredAfter(qint64 milliseconds) const;
    // Ends the exchange now: every wait ends at its next step and no further request goes out (the window it
    // was for has gone).
    void cutShort() const;

  private:
    struct State;
    std::shared_ptr<State> m_state;
};

class ServiceConnection {
  public:
    // How long each request on it may wait for its answer, within its exchange's bound: to the bound's end
    // (a look of its own, or the clean-up after a failure); to the end of the bound's main part; or half of
    // what is left of that, so that a question left unanswered leaves time to ask again.
    enum class Waits { ToTheEnd, Main, AskingAfter };
    // It connects within the wait a request would have, and each request on it is answered within its own.
    ServiceConnection(const ExchangeBound& bound, Waits waits);
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    explicit operator bool() const { return m_http != nullptr; }
    http_t* get() const { return m_http; }
    const ExchangeBound& bound() const { return m_exchange; }
    // The waits of the requests from now on.
    void setWaits(Waits waits) { m_waits = waits; }
    // The next request is answered within its wait from now; false, and the request is not to be made, where
    // the bound has run out or what is left of its part is less than the slowest answer so far.
    bool waitAnew();
    // The request made since waitAnew was answered (in any way): the time it took counts toward the slowest.
    void answeredNow();
    // What became of the connection and of the last request on it, as the program tells it: the one judge of
    // a break (ServiceVerdict.h). Answered where nothing failed.
    Verdict verdict() const;
    // Whether the last request on it got no answer at all (its verdict is none).
    bool broken() const;
    // Connects anew after a break, for the next request; false (verdict() says why) where it cannot.
    bool reconnect();
    // Where the answer `status` to a request of ours (`method` on `resource`) asks for another way (who asks,
    // 401; encryption, 426), does what it asks as libcups does, for the request to be made again: true where
    // it could. For a request in HTTP alone (the PPD's download): an IPP request is sent again through
    // libcups's own calls, which do this themselves (sendAsLibcups).
    bool takeAnotherWay(http_status_t status, const char* method, const QByteArray& resource);

  private:
    enum class Wait { Connection, Request };
    bool startWait(Wait what);
    void connect();
    Verdict unconnected(int error) const;
    bool boundSpent() const;
    static int stillWaiting(http_t* http, void* self);

    http_t* m_http = nullptr;
    ExchangeBound m_exchange;
    Waits m_waits = Waits::Main;
    QDeadlineTimer m_bound;               // the wait of the request under way
    QElapsedTimer m_asked;                // since the request under way was made
    bool m_unasked = false;               // the last request was not made: too little of the bound was left
    std::optional<Verdict> m_unconnected; // why it could not be made (or made again)
};

// The print service's answer to a question about a queue or a job: none where the connection broke, the
// bound ran out or what came back could not be read.
class ServiceAnswer {
  public:
    // None, for the verdict given (of the connection it was to come on).
    explicit ServiceAnswer(const Verdict& none = {});
    explicit ServiceAnswer(ipp_t* response);

    bool answered() const { return m_response != nullptr; }
    ipp_status_t status() const;
    bool refused() const { return status() > IPP_STATUS_OK_EVENTS_COMPLETE; }
    // The service's words for its status (its status message, else the status's name).
    QString words() const;
    // What became of the question: answered or refused, in the service's words, or what became of it.
    Verdict verdict() const;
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
    Verdict m_none;
};

// The one way the program asks the service a question: the attributes named of a queue
// (Get-Printer-Attributes), of a job by its number (Get-Job-Attributes), or of this user's jobs of a queue
// that have not ended (Get-Jobs), and its default printer (CUPS-Get-Default), on `service`; and asks it to
// make a job (Create-Job) and to cancel one (Cancel-Job). Nothing is asked where the connection's wait
// leaves no time for an answer. Each is sent without libcups's second of waiting for 100 Continue, which no
// bound cuts short; only an answer that asks for another way (authentication, 401; encryption, 426) is
// answered by sending it again as libcups sends it, which does what it asks.
ServiceAnswer askQueue(ServiceConnection& service, const QByteArray& queue,
                       std::initializer_list<const char*> wanted);
ServiceAnswer askJob(ServiceConnection& service, int job, std::initializer_list<const char*> wanted);
ServiceAnswer askOwnJobs(ServiceConnection& service, const QByteArray& queue,
                         std::initializer_list<const char*> wanted);
ServiceAnswer askDefaultPrinter(ServiceConnection& service);
ServiceAnswer cancelJob(ServiceConnection& service, int job);
// The job, named `title`, on the queue the service answers at `queueUri` (its printer-uri-supported), with
// the options as libcups encodes a job's options.
ServiceAnswer createJob(ServiceConnection& service, const QByteArray& queueUri, const QByteArray& title,
                        int optionCount, cups_option_t* options);
// Sends `request` on `service` to `resource`, with `body` after it (a document): each write checked, the
// service's answer to it taken (one it gives before it has the whole body ends the writes). Takes the
// request. Where the service asks for another way, none is taken and the caller sends it as libcups does.
// *whole: whether every byte of the body went out.
ServiceAnswer sendWith(ServiceConnection& service, ipp_t* request, const QByteArray& resource,
                       const QByteArray& body, bool* whole);

} // namespace print
