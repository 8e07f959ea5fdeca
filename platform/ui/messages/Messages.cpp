#include "platform/ui/messages/Messages.h"

#include "platform/ui/boxes/InputFilter.h"
#include "platform/ui/boxes/Refusals.h"
#include "platform/ui/keyboard/Keyboard.h"
#include "platform/ui/messages/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>

namespace ui {

namespace {
QtMessages g_qt;
Messages* g_current = nullptr;
QString g_caption;
int g_open = 0; // messages open, one inside another where a message's caller asks again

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

// A button's letter is no shortcut: its caption without the mnemonic (是(&Y) shows 是, &OK shows OK, && an
// ampersand), as a translation writes it: the letter after an ampersand, or a letter in brackets after a
// caption in a script without such letters, with the blanks before the brackets.
QString noMnemonic(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const bool bracketed = (c == u'(' || c == u'\uFF08') && i + 3 < caption.size() &&
                               caption[i + 1] == u'&' && caption[i + 2] != u'&' &&
                               (caption[i + 3] == u')' || caption[i + 3] == u'\uFF09');
        if (bracketed) {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            i += 3;
        } else if (c == u'&') {
            if (++i < caption.size())
                out += caption[i];
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

OpenMessage::OpenMessage() {
    // From the first message on, an open one holds the keyboard.
    [[maybe_unused]] static const bool holding = (holdsKeyboard(Holder::Message, messageOpen), true);
    ++g_open;
}

OpenMessage::~OpenMessage() {
    if (--g_open == 0)
        messagesClosed();
}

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

OwnedDialog<QMessageBox> messageBox(QWidget* under, const QString& text, const QString& caption,
                                    Buttons buttons, Icon icon) {
    OwnedDialog<QMessageBox> box(new QMessageBox(under));
    box->setWindowTitle(caption);
    box->setText(text);
    switch (icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box->setIcon(QMessageBox::Critical);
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
    case Buttons::YesNoDefaultNo:
        std = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::RetryCancel:
        std = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    box->setStandardButtons(std);
    for (QAbstractButton* b : box->buttons())
        b->setText(noMnemonic(b->text()));
    if (buttons == Buttons::YesNoDefaultNo) {
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    // The box sizes itself to what its layout needs as it shows: the row of buttons, which spans it, asks
    // for the caption's room.
    if (auto* row = box->findChild<QDialogButtonBox*>()) {
        const QMargins margins = box->layout()->contentsMargins();
        row->setMinimumWidth(wholeCaptionWidth(caption) - margins.left() - margins.right());
    }
    // What she types on in its first half second, before she could have read it, is no answer.
    messageOpens(box.get());
    return box;
}

Answer answerOf(int shown) {
    switch (shown) {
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

QAbstractButton* buttonOf(const QMessageBox& box, Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return box.button(QMessageBox::Ok);
    case Answer::Cancel:
        return box.button(QMessageBox::Cancel);
    case Answer::Yes:
        return box.button(QMessageBox::Yes);
    case Answer::No:
        return box.button(QMessageBox::No);
    case Answer::Retry:
        return box.button(QMessageBox::Retry);
    }
    return nullptr;
}

Answer QtMessages::show(const QString& text, const QString& caption, Buttons buttons, Icon icon) {
    const OpenMessage open;
    const OwnedDialog<QMessageBox> box =
        messageBox(QApplication::activeWindow(), text, caption, buttons, icon);
    const int shown = box->exec();
    return box ? answerOf(shown) : Answer::Cancel; // gone with the window under it: unanswered
}

void QtMessages::beep() {
    QApplication::beep();
}

bool QtMessages::askText(const QString& prompt, const QString& caption, bool secret, int most,
                         QString* text) {
    const OpenMessage open;
    const OwnedDialog<QInputDialog> dialog(new QInputDialog(QApplication::activeWindow()));
    dialog->setWindowTitle(caption);
    dialog->setLabelText(prompt);
    dialog->setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    dialog->setOkButtonText(noMnemonic(dialog->okButtonText()));
    dialog->setCancelButtonText(noMnemonic(dialog->cancelButtonText()));
    if (auto* box = dialog->findChild<QLineEdit*>()) {
        filterInput(box, most);
        // The dialog keeps to what its layout needs: the line, which spans it, asks for the caption's room.
        const QStyle* style = dialog->style();
        box->setMinimumWidth(wholeCaptionWidth(caption) - style->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                             style->pixelMetric(QStyle::PM_LayoutRightMargin));
    }
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return false;
    if (text)
        *text = dialog->textValue();
    return true;
}

} // namespace ui
