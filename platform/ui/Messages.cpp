#include "platform/ui/Messages.h"

#include "platform/ui/InputFilter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace ui {

namespace {
QtMessages g_qt;
Messages* g_current = nullptr;
QString g_caption;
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
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    if (auto* box = dialog.findChild<QLineEdit*>())
        filterInput(box, most);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (text)
        *text = dialog.textValue();
    return true;
}

Answer ScriptedMessages::show(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    shown.append({text, caption, buttons, icon});
    if (QWidget* under = likeADesktop ? QApplication::activeWindow() : nullptr) {
        QApplication::setActiveWindow(nullptr);
        QTimer::singleShot(0, under, [under] {
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(under);
        });
    }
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

bool ScriptedMessages::askText(const QString& prompt, const QString& caption, bool, int, QString* text) {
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

} // namespace ui
