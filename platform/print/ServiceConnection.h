#pragma once

// A connection of the program's own to the print service it prints through (where the print system's own
// calls reach it: cupsServer(), a socket or a host and port), for one piece of work. Every request on it
// is answered on it or breaks on it, so what broke is this connection's own word, never a library's
// last word about another request or an errno some earlier call left.

#include <QString>
#include <cups/cups.h>

namespace print {

class ServiceConnection {
  public:
    ServiceConnection();
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    explicit operator bool() const { return m_http != nullptr; }
    http_t* get() const { return m_http; }
    // Why it could not be made (or made again): libcups's words for the failed connection, or the
    // program's own where it gave none.
    QString failure() const { return m_failure; }
    // Why the last request on it ended without an answer: the system's words for the break, the HTTP words
    // for an end in HTTP alone, or, where the service closed it and the system noted no error, words of the
    // program's own.
    QString breakReason() const;
    // Whether the last request on it broke (it got no answer at all), rather than being answered.
    bool broken() const;
    // Connects anew after a break, for the next request; false (failure() says why) where the service
    // cannot be reached.
    bool reconnect();

  private:
    http_t* m_http = nullptr;
    QString m_failure;
};

} // namespace print
