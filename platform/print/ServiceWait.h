#pragma once

// How a print waits for the print service. Every question, the job, its document and every answer go to the
// service on a thread of their own, so the window's thread goes on turning its event loop: the windows
// repaint and timers tick, while what she types, clicks or turns on a window that was open when the wait
// began is not taken (a window that opens meanwhile, such as a message, takes hers). After a moment the busy
// pointer shows, and a line saying that the program waits for the print service. No wait outlasts the
// program's bound (serviceWaitLimit): the library's own waits (a minute for each request) never come into it.
// The waiting itself is the program's one way of waiting (platform/ui/Waiting.h); what is the print
// service's own here is the line and what the thread must reach (the service this thread reaches).

#include <QString>
#include <functional>
#include <memory>

namespace ui {
class LooseWork;
class WaitSign;
} // namespace ui

namespace print {

class ExchangeBound;

// The longest the program waits, in milliseconds: for the service to take a connection or to answer one
// request, and for a print's whole exchange with it (ExchangeBound), every request and every asking after.
constexpr int kServiceWaitMs = 20000;
int serviceWaitLimit();
// For tests: another bound; the one in force before is returned.
int setServiceWaitLimit(int milliseconds);

// Runs `work`, the exchange with the print service, on a thread of its own that reaches the service this
// thread reaches (its server, port, encryption and user), while this thread waits as told above; returns once
// it has ended. Without an application, or on a thread of the program's own (where a ServiceQuestion runs
// it), it runs here.
void whileServiceAnswers(const std::function<void()>& work);

// Where the line saying that the program waits for the print service is shown (the main window's status bar);
// an empty line takes it away. None: no line.
void setWaitLine(std::function<void(const QString&)> show);

// Runs `work`, a part of an exchange that libcups waits in by itself (its second of waiting for 100 Continue,
// its own connection made again after a break, which no bound cuts short), on a thread of its own that
// reaches the service this thread reaches, and waits for it until `bound` ends: true where it ended by then.
// Where it has not, it is left to end by itself on its own connection (it owns all it touches) and the
// exchange goes on without it.
bool endsWithinBound(std::function<void()> work, const ExchangeBound& bound);

// An exchange with the print service for a window that goes on taking her input while it lasts (the login,
// whose boxes are hers while the printers are read): begun on a thread of its own as the object is made,
// which reaches the service this thread reaches, within `bound`. The busy pointer and the line (given to
// `showLine`) show after the moment a print's wait shows them, and go once the exchange has ended; then
// `answered` runs here, from the event loop. Gone first (the window closed), the object cuts the exchange
// short and does not wait for it: it ends by itself on its own connection, owning all it touches, and
// nothing is answered. Without an application it runs at once, and answers before the object is made.
class ServiceQuestion {
  public:
    ServiceQuestion(const ExchangeBound& bound, std::function<void()> work, std::function<void()> answered,
                    std::function<void(const QString&)> showLine);
    ~ServiceQuestion();
    ServiceQuestion(const ServiceQuestion&) = delete;
    ServiceQuestion& operator=(const ServiceQuestion&) = delete;

    // Ends the exchange now, as the object's end does, the answer still told once it has ended.
    void cutShort();

  private:
    std::unique_ptr<ExchangeBound> m_bound;
    std::unique_ptr<ui::WaitSign> m_sign;
    std::unique_ptr<ui::LooseWork> m_work;
};

} // namespace print
