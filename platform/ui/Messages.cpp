#include "platform/ui/Messages.h"

#include "platform/ui/InputFilter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Refusals.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace ui {

namespace {
QtMessages g_qt;
Messages* g_current = nullptr;
QString g_caption;
int g_open = 0; // messages open, one inside another where a message's caller asks again

// A message open for its lifetime; what waited for it may go on once the last has closed.
class OpenMessage {
  public:
    OpenMessage() { ++g_open; }
    ~OpenMessage() {
        if (--g_open == 0)
            messagesClosed();
    }
    OpenMessage(const OpenMessage&) = delete;
    OpenMessage& operator=(const OpenMessage&) = delete;
};

// A window manager draws a box's caption in its title bar, beside the window's icon and buttons, and cuts
// what does not fit ("Kes… 打印"). The width that shows it whole: the caption at the title font the
// platform gives, bold as title bars draw it, and room for the icon and three buttons, each about as wide
// as the bar is high, with the gaps around them.
int wholeCaptionWidth(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 4;
    return metrics.horizontalAdvance(caption) + 5 * bar;
}
} // namespace

void setMessageCaption(const QString& caption) {
    g_caption = caption;
}
const QString& messageCaption() {
    return g_caption;
}

Messages& messages() {
    return g_current ? *g_current : g_qt;
}
void setMessages(Messages* m) {
    g_current = m;
}

bool messageOpen() {
    return g_open > 0;
}

void inform(const QString& text, const QString& caption, Icon icon) {
    messages().show(text, caption, Buttons::Ok, icon);
}

bool confirm(const QString& text, const QString& caption) {
    return messages().show(text, caption, Buttons::OkCancel, Icon::Question) == Answer::Ok;
}

bool askDefaultNo(const QString& text, const QString& caption) {
    return messages().show(text, caption, Buttons::YesNoDefaultNo, Icon::Question) == Answer::Yes;
}

Answer QtMessages::show(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    const OpenMessage open;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    QMessageBox::StandardButtons std;
    switch (buttons) {
    case Buttons::Ok:
        std = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        std = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        std = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::RetryCancel:
        std = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    case Buttons::YesNoDefaultNo:
        std = QMessageBox::Yes | QMessageBox::No;
        break;
    }
    box.setStandardButtons(std);
    if (buttons == Buttons::YesNoDefaultNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    // The box sizes itself to what its layout needs as it shows: the row of buttons, which spans it, asks
    // for the caption's room.
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        const QMargins margins = box.layout()->contentsMargins();
        row->setMinimumWidth(wholeCaptionWidth(caption) - margins.left() - margins.right());
    }
    // What she types on in its first half second, before she could have read it, is no answer.
    messageOpens(&box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

void QtMessages::beep() {
    QApplication::beep();
}

bool QtMessages::askText(const QString& prompt, const QString& caption, bool secret, int most,
                         QString* text) {
    const OpenMessage open;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    if (auto* box = dialog.findChild<QLineEdit*>()) {
        filterInput(box, most);
        // The dialog keeps to what its layout needs: the line, which spans it, asks for the caption's room.
        const QStyle* style = dialog.style();
        box->setMinimumWidth(wholeCaptionWidth(caption) - style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                             style->pixelMetric(QStyle::PM_LayoutRightMargin));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (text)
        *text = dialog.textValue();
    return true;
}

Answer ScriptedMessages::show(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    const OpenMessage open;
    shown.append({text, caption, buttons, icon, {}, false});
    const qsizetype index = shown.size() - 1;
    if (QWidget* under = likeADesktop && readingMs <= 0 ? QApplication::activeWindow() : nullptr) {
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

// The answers of a kind of message, as its buttons stand, with the one Enter gives (the button with the
// focus) and the one Esc gives, where it has one.
struct Choices {
    QList<QPair<Answer, QString>> buttons;
    Answer byDefault;
    std::optional<Answer> byEscape;
};
Choices choicesOf(Buttons buttons) {
    const QPair<Answer, QString> ok{Answer::Ok, QStringLiteral("确定")},
        cancel{Answer::Cancel, QStringLiteral("取消")}, yes{Answer::Yes, QStringLiteral("是")},
        no{Answer::No, QStringLiteral("否")}, retry{Answer::Retry, QStringLiteral("重试")};
    switch (buttons) {
    case Buttons::Ok:
        return {{ok}, Answer::Ok, Answer::Ok};
    case Buttons::OkCancel:
        return {{ok, cancel}, Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {{yes, no}, Answer::Yes, std::nullopt};
    case Buttons::YesNoCancel:
        return {{yes, no, cancel}, Answer::Yes, Answer::Cancel};
    case Buttons::RetryCancel:
        return {{retry, cancel}, Answer::Retry, Answer::Cancel};
    case Buttons::YesNoDefaultNo:
        return {{yes, no}, Answer::No, Answer::No};
    }
    return {{ok}, Answer::Ok, Answer::Ok};
}

// A message she reads: its text, a button for each answer, the default one holding the focus, and Esc
// giving the escape answer where it has one (nothing else). Every key that reaches it is written down
// before anything of the program sees it.
class ReadingBox : public QDialog {
  public:
    ReadingBox(QWidget* under, const ScriptedMessages::Shown& message)
        : QDialog(under), m_choices(choicesOf(message.buttons)) {
        setWindowModality(Qt::ApplicationModal);
        setWindowTitle(message.caption);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(message.text, this));
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        for (const auto& [given, caption] : m_choices.buttons) {
            auto* b = new QPushButton(caption, this);
            b->setAutoDefault(false);
            row->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, given = given] { answer(given); });
            if (given == m_choices.byDefault) {
                b->setDefault(true);
                m_default = b;
            }
        }
        qApp->installEventFilter(this);
    }
    void answer(Answer a) {
        m_answer = a;
        accept();
    }
    Answer answered() const { return m_answer; }
    QPushButton* defaultButton() const { return m_default; }
    QStringList keys;

    void reject() override {
        if (m_choices.byEscape)
            answer(*m_choices.byEscape);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != this)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString text = k->text();
        keys << (!text.isEmpty() && text.front().isPrint() && text != u" "
                     ? text
                     : QKeySequence(k->keyCombination()).toString());
        return false;
    }

  private:
    Choices m_choices;
    Answer m_answer = Answer::Cancel;
    QPushButton* m_default = nullptr;
};

} // namespace

Answer ScriptedMessages::read(qsizetype index) {
    QWidget* under = QApplication::activeWindow();
    ReadingBox box(under, shown[index]);
    // Her click at the end of her reading: the script's answer, none taken where a key answered first.
    bool byKey = true;
    QTimer::singleShot(readingMs, &box, [this, &box, &byKey, index] {
        byKey = false;
        box.answer(scripted(shown[index].text, shown[index].buttons));
    });
    QTimer::singleShot(0, &box, [&box] {
        QApplication::setActiveWindow(&box);
        if (QPushButton* b = box.defaultButton())
            b->setFocus(Qt::OtherFocusReason);
    });
    messageOpens(&box);
    box.exec();
    box.hide();
    shown[index].keys = box.keys;
    shown[index].byKey = byKey;
    if (under && !likeADesktop) {
        QApplication::setActiveWindow(under);
    } else if (under) {
        QTimer::singleShot(0, under, [under] {
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(under);
        });
    }
    return box.answered();
}

bool ScriptedMessages::askText(const QString& prompt, const QString& caption, bool, int, QString* text) {
    const OpenMessage open;
    prompts.append(prompt + QLatin1Char('|') + caption);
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

QStringList ScriptedMessages::keysToMessages() const {
    QStringList l;
    for (const Shown& s : shown)
        for (const QString& k : s.keys)
            l << s.text + QStringLiteral(": ") + k;
    return l;
}

} // namespace ui
