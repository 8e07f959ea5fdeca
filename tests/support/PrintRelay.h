#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The calling thread, and the threads and programs it starts from then on, go before the other tests' on a
// loaded machine (where the tests may raise them: as root). The relay's threads do: what it notes of a request
// is when it came. So does a test that holds the program's print to its bound measured from outside: the
// program's own work between its waits (drawing the page, the event loop's turns) counts in no bound, and a
// machine running dozens of other tests beside it could make it as long as the margin the bound leaves.
void aheadOfTheLoad();

// A stand-in between the program and a print service (a test's own scheduler): it passes every
// connection through to the service byte for byte, and can do to one request what a service that ends,
// loses its connection or changes its mind does to it, and to its answer what a line that loses, delays,
// garbles or cuts it does. The program reaches it as it reaches a service, by
// its address (ScopedPrintServer(relay.server())). Its work runs on threads of its own, so the program's
// blocking calls are answered while the test waits in them.
class PrintRelay {
  public:
    // The requests it can tell apart.
    enum class Request {
        Document,          // IPP Send-Document: the page of a job
        PrinterAttributes, // IPP Get-Printer-Attributes of anything but the media
        Media,             // IPP Get-Printer-Attributes asking for the media a queue has, with their margins
        Driver,            // HTTP GET of a queue's PPD
        Cancel,            // IPP Cancel-Job
        JobAttributes,     // IPP Get-Job-Attributes: what became of a job
        CreateJob,         // IPP Create-Job
        Jobs,              // IPP Get-Jobs: the jobs of a queue
        DefaultPrinter,    // IPP CUPS-Get-Default: the service's default printer
        Printers,          // IPP CUPS-Get-Printers: the list of printers
    };
    static constexpr int kRequests = 10;

    // Relays to `service` ("127.0.0.1:port").
    explicit PrintRelay(const QString& service);
    ~PrintRelay();
    PrintRelay(const PrintRelay&) = delete;
    PrintRelay& operator=(const PrintRelay&) = delete;

    bool started(QString* why) const;
    // Where it listens, as cupsSetServer takes it: "127.0.0.1:port".
    QString server() const;

    // What the relay does once it has closed a connection (closeAtEndOf).
    enum class Then {
        Serving, // it relays the next connections as before
        Down,    // it takes no connection (see down()), as a service that has gone
        Closing, // it takes every connection and closes it at once, unanswered, as an address where the
                 // service has gone but something still takes connections for it; up() relays again
    };
    // The next such request is taken whole from the program, but its last bytes never reach the service
    // and both connections close: the program has sent everything and gets no answer, as from a service
    // that ended after reading the request.
    void closeAtEndOf(Request request, Then then = Then::Serving);
    // The next such request goes through whole; as the service's answer to it comes back, `act` runs (on
    // the relay's thread) before the answer is passed on.
    void beforeAnswerTo(Request request, std::function<void()> act);
    // The next such request is held back whole until `act` has run (on the relay's thread), then goes
    // through: what happens meanwhile at the service happens before the request reaches it.
    void beforeSending(Request request, std::function<void()> act);
    // What becomes of the service's answer to a request on its way back to the program.
    enum class Spoil {
        Lost,        // it never arrives: both connections close as it comes back (the service has answered)
        Late,        // it arrives whole, a while after the service gave it
        Garbled,     // it arrives scrambled (neither its HTTP nor its IPP can be read), and both connections
                     // close
        Cut,         // its first half arrives, then both connections close
        Wordy,       // its words (its status message, a job's state message) are 32,700 characters long
        Unstated,    // it is read whole and well, but without the job's state (job-state)
        Stranger,    // it is about another job under the number: the job's uuid is another's
        ServerError, // in its place a server's error in HTTP alone (500, no IPP), as from something between
                     // the program and the service that gives up; both connections close
        InternalError, // its IPP status server-error-internal-error, the rest as the service gave it (a proxy
                       // or a service in trouble that has done what was asked all the same)
        BadRequest,    // its IPP status client-error-bad-request, the rest as the service gave it
        NotPossible,   // its IPP status client-error-not-possible, the rest as the service gave it
        Withheld,      // it never arrives, and the connection stays open: the service said nothing
        Nameless,      // its IPP status one no status class holds (0xe02b), as a scrambled answer may read
    };
    // The next such request goes through whole; as the service's answer to it comes back, `act` runs (on the
    // relay's thread), and then the answer reaches the program as `spoil` makes it (Late: `lateMs` later).
    void spoilAnswerTo(Request request, Spoil spoil, std::function<void()> act = {}, int lateMs = 0);
    // The next such request is taken whole from the program but never reaches the service: the relay answers
    // it itself with the IPP status `status` (as a service that will not do it), and the connection goes on.
    void refuseInstead(Request request, int status);
    // The same, but answered in HTTP alone with a redirect elsewhere (302 Found), as something between the
    // program and the service that sends it on to another address.
    void redirectInstead(Request request);
    // Stops taking connections and ends those it holds, as a service that has gone; up() takes them again
    // at the same address (and relays them, after Then::Closing).
    void down();
    bool up();
    // Stays at its address and from now on closes every connection at once, unanswered, those it holds too
    // (Then::Closing); up() relays again.
    void closeEvery();
    // Stays at its address and from now on takes every connection and reads all that comes on it, but
    // passes nothing on and answers nothing, as a service that hangs (the connections it relays already go
    // on); up() relays again.
    void answerNothing();
    // How many times a request of this kind has gone to the service (whole or not), or, while it answers
    // nothing, has come to it.
    int seen(Request request) const;
    // When the last request of any kind the relay tells apart came to it whole: when the kernel took in its
    // end, however late the relay read it.
    std::chrono::steady_clock::time_point lastRequestAt() const;

  private:
    struct Rule {
        Request request = Request::Document;
        bool close = false;
        Then then = Then::Serving;
        std::function<void()> act;
        std::optional<Spoil> spoil;
        int lateMs = 0;
        bool beforeSend = false;
        int refusal = 0;       // refuseInstead: the status it answers with
        bool redirect = false; // redirectInstead
    };
    struct Link;
    bool listen();
    void acceptLoop();
    void pump(const std::shared_ptr<Link>& link);
    // Reads the program's side of the link until it closes, and answers nothing.
    void hold(const std::shared_ptr<Link>& link);
    // The rule armed for the request, taken (it acts once); none: pass it on.
    std::optional<Rule> takeRule(Request request, std::chrono::steady_clock::time_point came);

    QString m_service;
    int m_port = 0;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_closing{false}; // Then::Closing: every connection is closed as it comes
    std::atomic<bool> m_silent{false};  // answerNothing(): every connection is read and never answered
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::list<Rule> m_rules;
    std::list<std::shared_ptr<Link>> m_links;
    std::list<std::thread> m_pumps;
    int m_seen[kRequests] = {};
    std::chrono::steady_clock::time_point m_lastRequest;
    QString m_why;
};

// Cancels every job of the queue on the print service at `server` ("127.0.0.1:port"), over a connection
// of its own (so from any thread); with `purge` the service forgets them too. False when it refused.
bool cancelEveryJob(const QString& server, const QString& queue, bool purge);
// The jobs of the queue on the service at `server` that have not finished (pending, held, printing or
// stopped), by number.
QList<int> unfinishedJobs(const QString& server, const QString& queue);
// Lets every held job of the queue on the service at `server` go on, as a release in the service's own tools
// does. False when it refused one.
bool releaseEveryJob(const QString& server, const QString& queue);
