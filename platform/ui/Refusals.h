#pragma once

// The one place where a box says why it refused what it was given (a key, a paste, a drop, a date left
// half typed, a print that finds a box it cannot take). The box judges at once and shows what it holds;
// the message is told afterwards, and only while it is true:
//  - once the event that caused it has been handled, never from inside it (a drop is over, a click has
//    pressed and released, the program a text was dragged from is not held up);
//  - never inside another message, over another window of the program that holds the cashier (a dialog,
//    a popup list or calendar) or over an input method's open composition: it waits until that is over
//    (a refusal of another window than the dialog's meanwhile is told in its turn);
//  - once the cashier has stopped typing: the keys she types after the one refused go where the focus is
//    (the box that refused, or the next box after a Tab) instead of into a message box opened under her
//    fingers, where they would be lost; the message comes when no key has come for the desktop's keyboard
//    interval, and then puts the focus back into the box that refused;
//  - judged again just before it is told: a box whose text has changed since (she typed on and it took
//    what she typed), or whose own judge no longer refuses it, is told nothing. Each box has one refusal
//    waiting, its latest; the refusals of several boxes, or of several windows, are each told in turn;
//  - a box the pointer only crossed on its way to the print button (the focus moved to the button with
//    it) is not left yet: its refusal is told at the click there, or once the cashier goes on from there to
//    another control of the window by keys or a click.

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Says why `box` refused what it was given, with `caption` (the program's, messageCaption, when empty), as
// described above; then puts the focus back into the box where the cashier can reach it, and runs `told`.
// `stillTrue`, when given, is asked just before the message is told, besides whether the box's text is
// still the one refused: a refusal that rests on other boxes (a day that the month makes none) is told
// only while they still make it one. Nothing is told for a box that is gone by then, or whose window has
// closed since.
void sayWhy(QWidget* box, const QString& text, const QString& caption = {}, std::function<void()> told = {},
            std::function<bool()> stillTrue = {});

// Whether a refusal is still to be told (of `box`, where one is given).
bool refusalWaiting(const QWidget* box = nullptr);
// Whether a refusal that is told once the cashier stops typing is waiting: one that neither waits for
// the cashier to go on from the print button nor for a composition, a message or another window to close.
bool refusalDue();
// Whether a refusal of a box of `window` still stands, each judged again now: what the window does next
// (a print, a query) waits for it. One the pointer only crossed is told now: the cashier has gone on.
bool refusalStandsIn(const QWidget* window);
// The box's refusal still to be told emptied it or put back what it showed before (an amount emptied, a
// count reset): until it is told, what is typed, pasted, dropped or given into the box is refused with a
// beep, so the keys after the refused one make no other value of what is left.
void holdTyping(QWidget* box);

// How long the cashier must have typed nothing before a refusal is told, in milliseconds; by default (or
// given a negative) the desktop's keyboard input interval.
void setTypingPause(int ms);
int typingPause();

// The cashier has stopped typing: what waits only for her pause is told as the event loop next turns,
// as once the pause has passed (a test, which stops at once, says so instead of waiting the pause out).
void typingStopped();

// A message of the program has closed: what waited for it can be told (Messages.cpp calls it).
void messagesClosed();

} // namespace ui
