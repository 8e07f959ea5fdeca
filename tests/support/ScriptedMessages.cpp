#include "tests/support/ScriptedMessages.h"

#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace ui {

Answer ScriptedMessages::show(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    const qint64 since = sinceSheActed();
    const OpenMessage open;
    shown.append({text, caption, buttons, icon, {}, false, since >= 0 && since < typingPause()});
    const qsizetype index = shown.size() - 1;
    if (QWidget* under = likeADesktop && readingMs <= 0 ? windowUnder() : nullptr) {
        QApplication::setActiveWindow(nullptr);
        QTimer::singleShot(0, under, [under] {
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(under);
        });
    }
    if (whileOpen)
        whileOpen();
    return readingMs > 0 ? read(index) : scripted(text, buttons);
}

Answer ScriptedMessages::scripted(const QString& text, Buttons buttons) {
    for (const auto& [key, answer] : standingAnswers)
        if (text.contains(key))
            return answer;
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (defaultAnswer == Answer::Ok && buttons == Buttons::YesNoDefaultNo)
        return Answer::No;
    if (defaultAnswer == Answer::Ok && (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel))
        return Answer::Yes;
    return defaultAnswer;
}

namespace {

// Writes down every key that reaches a message box's window, before anything of the program sees it (the
// filter installed last hears first): a key the box takes no answer from is written down too. A key that
// a widget of the box passes on to its parent is one key.
class KeysReaching : public QObject {
  public:
    explicit KeysReaching(QWidget* message) : m_message(message) { qApp->installEventFilter(this); }
    ~KeysReaching() override { qApp->removeEventFilter(this); }
    QStringList typed;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) {
            m_last = nullptr;
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !m_message || w->window() != m_message)
            return false;
        // The same key handed on from a widget to its parent, nothing else between.
        const bool passedOn = e == m_last && m_lastAt && w->isAncestorOf(m_lastAt);
        m_last = e;
        m_lastAt = w;
        if (passedOn)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString text = k->text();
        typed << (!text.isEmpty() && text.front().isPrint() && text != u" "
                      ? text
                      : QKeySequence(k->keyCombination()).toString());
        return false;
    }

  private:
    QPointer<QWidget> m_message; // gone with the window under it, where that goes first
    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_lastAt;
};

} // namespace

QWidget* ScriptedMessages::windowUnder() {
    // A message that opens as another has just closed, before the window manager has made the window
    // under them active again, opens over that window all the same, and it is made active after it.
    if (QWidget* active = QApplication::activeWindow())
        m_under = active;
    return likeADesktop ? m_under.data() : QApplication::activeWindow();
}

Answer ScriptedMessages::read(qsizetype index) {
    // The window under the box may go while she reads, and the box with it.
    const QPointer<QWidget> under = windowUnder();
    const Shown& message = shown[index];
    const OwnedDialog<QMessageBox> box =
        messageBox(under, message.text, message.caption, message.buttons, message.icon);
    const KeysReaching keys(box.get());
    // Her click at the end of her reading: on the script's answer, none taken where a key answered first.
    // An answer the box has no button for is given as the script says, the box closed.
    std::optional<Answer> clicked;
    QTimer::singleShot(readingMs, box.get(), [this, &box, &clicked, index] {
        clicked = scripted(shown[index].text, shown[index].buttons);
        if (QAbstractButton* b = buttonOf(*box, *clicked))
            b->click();
        else
            box->done(QMessageBox::NoButton);
    });
    // As a window manager makes a new window active.
    QTimer::singleShot(0, box.get(), [b = box.get()] { QApplication::setActiveWindow(b); });
    const int shownAs = box->exec();
    shown[index].keys = keys.typed;
    if (!box)
        return Answer::Cancel; // gone with the window under it, unanswered
    box->hide();
    shown[index].byKey = !clicked;
    if (under && !likeADesktop) {
        QApplication::setActiveWindow(under);
    } else if (under) {
        QTimer::singleShot(0, under, [under = under.data()] {
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(under);
        });
    }
    return clicked.value_or(answerOf(shownAs));
}

bool ScriptedMessages::askText(const QString& prompt, const QString& caption, bool, int, QString* text) {
    const OpenMessage open;
    prompts.append(prompt + QLatin1Char('|') + caption);
    if (whileOpen)
        whileOpen();
    if (textAnswers.isEmpty())
        return false;
    const QString t = textAnswers.takeFirst();
    if (text)
        *text = t;
    return true;
}

QStringList ScriptedMessages::texts() const {
    QStringList l;
    for (const Shown& s : shown)
        l << s.text;
    return l;
}

QStringList ScriptedMessages::toldWhileSheTypes() const {
    QStringList l;
    for (const Shown& s : shown)
        if (s.withinHerPace)
            l << s.text;
    return l;
}

QStringList ScriptedMessages::keysToMessages() const {
    QStringList l;
    for (const Shown& s : shown)
        for (const QString& k : s.keys)
            l << s.text + QStringLiteral(": ") + k;
    return l;
}

} // namespace ui
