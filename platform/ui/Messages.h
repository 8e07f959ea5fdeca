#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ui {

// YesNoDefaultNo: a question whose safe answer is No, which Enter and Esc give.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Every message box of the program goes through this service, so tests can answer and read them; so
// does the beep with which a box refuses a key.
class Messages {
  public:
    virtual ~Messages() = default;
    virtual Answer show(const QString& text, const QString& caption, Buttons buttons, Icon icon) = 0;
    virtual void beep() = 0;
    // Asks for a line of text (masked when secret) of at most `most` characters, in a box guarded as
    // every box is (InputFilter.h); false when cancelled.
    virtual bool askText(const QString& prompt, const QString& caption, bool secret, int most,
                         QString* text) = 0;
};

Messages& messages();
void setMessages(Messages* m); // null restores the Qt implementation
// Whether a message of the program is open: shown, or being answered (a box's refusal waits for it).
bool messageOpen();

// The caption of the program's messages, set once at start: the boxes of platform/ui give it to what they
// say of their own (a paste refused, a date no calendar has), as every other message of the program has
// it.
void setMessageCaption(const QString& caption);
const QString& messageCaption();

// Convenience: the usual OK box and the OK/Cancel question.
void inform(const QString& text, const QString& caption, Icon icon = Icon::None);
bool confirm(const QString& text, const QString& caption); // OK/Cancel with the question icon; true on OK
// Yes/No with the question icon and No the default; true on Yes.
bool askDefaultNo(const QString& text, const QString& caption);

class QtMessages : public Messages {
  public:
    Answer show(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    void beep() override;
    bool askText(const QString& prompt, const QString& caption, bool secret, int most,
                 QString* text) override;
};

// Records every message and answers from a script; with the script empty it gives the default answer
// (a question whose default is No: No).
class ScriptedMessages : public Messages {
  public:
    struct Shown {
        QString text;
        QString caption;
        Buttons buttons;
        Icon icon;
        QStringList keys;   // every key that reached it while it was open (readingMs), as typed
        bool byKey = false; // a key answered it, not the cashier's click at the end of her reading
    };
    QList<Shown> shown;
    QList<Answer> answers;
    Answer defaultAnswer = Answer::Ok;
    // A message whose text holds the key is answered so every time it is shown, and the script is left
    // for the others (a question that some pages ask and others do not).
    QList<QPair<QString, Answer>> standingAnswers;
    QList<QString> textAnswers; // for askText; an empty list means "cancelled"
    QList<QString> prompts;
    int beeps = 0;
    // As a message box on a desktop with a window manager: while the box is open the window under it is
    // not active, and once the box has closed the window manager makes it active again only when events
    // are next processed, the focus coming back to it then (offscreen Qt gives it back at once). Whatever
    // the message's caller does with the focus in between happens in a window that is not active.
    bool likeADesktop = false;
    // Runs while each message is open, as a desktop's event loop runs under a message box (its timers,
    // what was posted): for what the program does meanwhile.
    std::function<void()> whileOpen;
    // How long she reads each message, in milliseconds. 0: it is answered the moment it opens. Else it is
    // a modal window of its own over the program's, which holds the activation and the focus, for that
    // long (the program's event loop turning, the keys typed meanwhile reaching it), with a button for
    // each answer, the default one holding the focus; it is answered as a message box of the program is
    // (Keyboard.h, messageOpens): a key in its first half second is no answer, a plain Space or Enter on
    // it after that gives the default (Esc the escape answer, where it has one), and her click at the end
    // of her reading gives the scripted one.
    int readingMs = 0;

    Answer show(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    void beep() override { ++beeps; }
    bool askText(const QString& prompt, const QString& caption, bool secret, int most,
                 QString* text) override;

    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }
    // Every key that reached a message, "message: key" each.
    QStringList keysToMessages() const;

  private:
    Answer scripted(const QString& text, Buttons buttons);
    // The message shown[index] open for her reading time, as described at readingMs; the answer.
    Answer read(qsizetype index);
};

// Installs a scripted service for the lifetime of the object.
class ScopedScriptedMessages : public ScriptedMessages {
  public:
    ScopedScriptedMessages() { setMessages(this); }
    ~ScopedScriptedMessages() override { setMessages(nullptr); }
};

} // namespace ui
