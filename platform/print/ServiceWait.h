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
class WaitSign;
class WorkThread;
} // namespace ui

namespace print {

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

// An exchange with the print service for a window that goes on taking her input while it lasts (the login,
// whose boxes are hers while the printers are read): begun on a thread of its own as the object is made,
// which reaches the service this thread reaches. The busy pointer and the line (given to `showLine`) show
// after the moment a print's wait shows them, and go once the exchange has ended; then `answered` runs
// here, from the event loop. Gone first, the object waits for the exchange to end, and nothing is answered.
// Without an application it runs at once, and answers before the object is made.
class ServiceQuestion {
  public:
    ServiceQuestion(std::function<void()> work, std::function<void()> answered,
                    std::function<void(const QString&)> showLine);
    ~ServiceQuestion();
    ServiceQuestion(const ServiceQuestion&) = delete;
    ServiceQuestion& operator=(const ServiceQuestion&) = delete;

  private:
    std::unique_ptr<ui::WaitSign> m_sign;
    std::unique_ptr<ui::WorkThread> m_thread; // goes first: the exchange has ended before the sign goes
};

} // namespace print
