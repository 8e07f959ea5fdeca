#pragma once

#include <QString>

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
// A message of the program open for the object's lifetime, as every Messages service holds one while it
// shows one; what waited for it may go on once the last has closed.
class OpenMessage {
  public:
    OpenMessage();
    ~OpenMessage();
    OpenMessage(const OpenMessage&) = delete;
    OpenMessage& operator=(const OpenMessage&) = delete;
};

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

} // namespace ui
