#pragma once

// What became of one request to the print service, as the program tells it, and the words for each: the
// print, the login and 选择打印机 take a failed exchange's verdict from here (ServiceConnection::verdict and
// ServiceAnswer::verdict judge it), so a service that is silent, refuses, closes the connection or cannot
// be reached is told alike wherever it is asked.

#include <QString>

namespace print {

struct Verdict {
    enum class Kind {
        Answered,    // it answered, and the answer says it did what was asked
        Refused,     // it answered with an error status, in IPP or in HTTP alone, or sent the request
                     // elsewhere (which the program does not follow)
        Closed,      // the connection ended before any answer came (closed at once, or reset)
        Unreadable,  // what came back could not be read (scrambled, cut short, or of a status of no class)
        Silent,      // the connection stood and nothing came before the wait ended
        Unreachable, // no connection could be made: nothing takes it where the service is looked for
        Unasked,     // not asked: the bound was spent, or too little of it was left for an answer to come
    };
    Kind kind = Kind::Unasked;
    int status = 0; // Answered, Refused: the IPP status (an answer in HTTP alone as libcups maps it)
    QString said;   // Answered, Refused: the service's words; Unreachable: where the service was looked for
    qint64 waited = 0; // Silent, Unasked: how long the whole exchange had waited, in milliseconds

    // An answer in IPP with its status and the service's words for it (none, or only its number: the words
    // are the status's own); one whose status is of no class a service answers with is unreadable.
    static Verdict answered(int status, const QString& words);
    // Whether an IPP status is of a class a service answers with (successful, informational, redirection,
    // client or server error, or the CUPS's own): anything else is bytes that could not be read as one.
    static bool readableStatus(int status);
    // An answer in HTTP alone with an error status, or one that sends the request elsewhere (which the
    // program does not follow), from the service or from something between: its IPP status as libcups gives
    // it (a redirection's, for one sent elsewhere), its words HTTP's.
    static Verdict refusedInHttp(int httpStatus);
    static Verdict closed();
    static Verdict unreadable();
    static Verdict silent(qint64 waitedMs);
    static Verdict unreachable(const QString& server);
    static Verdict unasked(qint64 waitedMs);

    bool isAnswer() const { return kind == Kind::Answered || kind == Kind::Refused; }
    // Nothing there holds a connection: the service has stopped, or something at its address takes a
    // connection and drops it. Told as a service that cannot be reached.
    bool unreached() const { return kind == Kind::Unreachable || kind == Kind::Closed; }
    // The service was there and said nothing that could be taken in time.
    bool unanswered() const {
        return kind == Kind::Silent || kind == Kind::Unreadable || kind == Kind::Unasked;
    }
    // A step not taken because the bound ran out is what failed before it, where something did: a silence
    // before it is named by the time waited to the end.
    Verdict after(const Verdict& before) const;
    // The words for it, the bracket of a message: the service's own for a refusal, the time waited for a
    // silence, where the service was looked for when it cannot be reached; one wording for each other way.
    QString words() const;
};

} // namespace print
