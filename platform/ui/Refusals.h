#pragma once

// The one place where a box says why it refused what it was given (a key, a paste, a drop, a date left
// half typed, a print that finds a box it cannot take). The box judges at once and shows what it holds;
// the message is told afterwards, so that:
//  - it is told once the event that caused it has been handled, never from inside it (a drop is over, a
//    click has pressed and released, the program a text was dragged from is not held up);
//  - it never opens inside another message: a refusal that arises while a message is open waits until the
//    message has closed; the refusals that arise from one event are told once, the first of them (a
//    print stops at the first box that cannot take what it shows); the same refusal of the same box,
//    arising again before it is told, is told once;
//  - it waits until the cashier has stopped typing: the keys she types after the one refused go where the
//    focus is (the box that refused, or the next box after a Tab) instead of into a message box opened
//    under her fingers, where they would be lost; the message comes when no key has come for the
//    desktop's keyboard interval, and then puts the focus back into the box that refused.

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Says why `box` refused what it was given, with `caption` (the program's, messageCaption, when empty), as
// described above; then puts the focus back into the box where the cashier can reach it, and runs `told`.
// Nothing is told for a box that is gone by then, or whose window has closed since.
void sayWhy(QWidget* box, const QString& text, const QString& caption = {}, std::function<void()> told = {});

// Whether a refusal is still to be told (of `box`, where one is given).
bool refusalWaiting(const QWidget* box = nullptr);
// Whether a refusal of a box of `window` is still to be told: what the window does next (a print, a
// query) waits for it.
bool refusalWaitingIn(const QWidget* window);
// The box's refusal still to be told put back what it showed before (an amount emptied, a date shown as it
// was): until it is told, a character typed or given into the box is refused with a beep, so the keys after
// the refused one make no other amount or date of what is left.
void holdTyping(QWidget* box);
// Whether a refusal is being told right now: its message is open, or the focus is going back to its box
// (the program moves it, not the cashier).
bool tellingRefusal();

// How long the cashier must have typed nothing before a refusal is told, in milliseconds; by default the
// desktop's keyboard input interval.
void setTypingPause(int ms);
int typingPause();

// A message of the program has closed: what waited for it can be told (Messages.cpp calls it).
void messagesClosed();

} // namespace ui
