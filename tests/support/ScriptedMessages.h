#pragma once

#include "platform/ui/messages/Messages.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

// The tests' message service: records every message and answers from a script; with the script empty it
// gives the default answer (a question whose default is No: No).
class ScriptedMessages : public Messages {
  public:
    struct Shown {
        QString text;
        QString caption;
        Buttons buttons;
        Icon icon;
        QStringList keys;   // every key that reached it while it was open (readingMs), as typed
        bool byKey = false; // a key answered it, not the cashier's click at the end of her reading
        // Whether it was told within her pace: her last act less than the typing pause before it, as the
        // program's own clock measured it (ui::sinceSheActed).
        bool withinHerPace = false;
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
    // the program's own message box (ui::messageBox, the one QtMessages shows), a modal window over the
    // program's that holds the activation and the focus for that long, the program's event loop turning
    // and the keys typed meanwhile reaching it; it answers as it does for her: a key before it is up or
    // in its first half second is no answer, after that Space, Enter or Esc answer as on its buttons, a
    // letter never; her click at the end of her reading gives the scripted answer.
    int readingMs = 0;

    Answer show(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    void beep() override { ++beeps; }
    bool askText(const QString& prompt, const QString& caption, bool secret, int most,
                 QString* text) override;

    QStringList texts() const;
    // The messages told while she was still typing (Shown::withinHerPace). A loaded machine may stall the
    // tests longer than the pause after her last key, and the program then rightly takes her for stopped:
    // what was told after that is not counted.
    QStringList toldWhileSheTypes() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }
    // Every key that reached a message, "message: key" each.
    QStringList keysToMessages() const;

  private:
    Answer scripted(const QString& text, Buttons buttons);
    // The message shown[index] open for her reading time, as described at readingMs; the answer.
    Answer read(qsizetype index);
    // The window a message opens over: the active one, or (likeADesktop) the one the last message opened
    // over while none is active yet.
    QWidget* windowUnder();
    QPointer<QWidget> m_under;
};

// Installs a scripted service for the lifetime of the object.
class ScopedScriptedMessages : public ScriptedMessages {
  public:
    ScopedScriptedMessages() { setMessages(this); }
    ~ScopedScriptedMessages() override { setMessages(nullptr); }
};

} // namespace ui
