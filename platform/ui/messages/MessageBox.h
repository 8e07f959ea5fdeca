#pragma once

#include "platform/ui/messages/Messages.h"
#include "platform/ui/messages/OwnedDialog.h"

#include <QMessageBox>

class QAbstractButton;

namespace ui {

// The program's box for a message, over `under`: its caption, text and icon, a button for each answer of
// `buttons` with the default and escape buttons of its kind, wide enough to show its whole caption in a
// title bar. A letter is no answer: no button carries a mnemonic (Qt's Chinese 是(&Y) would take a `y`
// typed on), so only a click on a button, or Space, Enter or Esc, answers it, and none of these in its
// first half second on the screen (messageOpens). Shown with exec(); answerOf reads what that returns. The
// window under it may delete it first, as its child (OwnedDialog.h). QtMessages shows it, and so do the
// tests' messages while she reads one.
OwnedDialog<QMessageBox> messageBox(QWidget* under, const QString& text, const QString& caption,
                                    Buttons buttons, Icon icon);
// The answer of what a message box's exec() returned: Cancel for none of its buttons.
Answer answerOf(int shown);
// The button of a message box that gives `answer`; null where it has none.
QAbstractButton* buttonOf(const QMessageBox& box, Answer answer);

} // namespace ui
