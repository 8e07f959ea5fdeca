#pragma once

// The one place where a box says why it refused what it was given (a key, a paste, a drop, a date left
// half typed, a print that finds a box it cannot take). The box judges at once and shows what it holds;
// the message is told afterwards, and only while it is true:
//  - once the cashier has stopped: the keys she types after the one refused, and after a click that
//    takes her to another box, go where the focus is (the box that refused, the next box after a Tab,
//    the box she clicked into) instead of into a message box opened under her fingers, where they would be
//    lost. The message comes when she has done nothing for the desktop's typing pause (no key, no move of
//    the pointer, no click, in whatever box of the program; Keyboard.h), never at a click, never between a
//    press and its release, never inside another message, over another window of the program that holds
//    her (a dialog, a popup list or calendar), over an input method's open composition or while another
//    program holds the activation: it waits until that is over (a refusal of another window than the
//    dialog's meanwhile is told in its turn), and then puts the focus back into the box that refused;
//  - judged again just before it is told, by the box's kind (BoxKind.h, stateOf): a box that has taken a
//    value since (she typed on and it took what she typed), or whose own judge no longer refuses it, is
//    told nothing. Each box has one refusal waiting, its latest; the refusals of several boxes, or of several
//    windows, are each told in turn;
//  - the one owner of where the keyboard goes after a refusal: once it is told, the keyboard goes back to
//    the box (giveKeyboardTo), and no box judges itself for the focus the program moved so (a box that
//    lost the focus to a message, or that the keyboard left for another box's refusal, says nothing of it:
//    keyboardMovedByProgram). A refusal that keeps what she typed for her to mend (a date's part kept as
//    typed: keepForMending) stays hers until she types over it: Tab, Shift+Tab and Enter stay in the box,
//    and her leaving it by a click into another control while it still holds the refused value tells it
//    again, the keyboard coming back to it with the value selected.

#include "platform/ui/keyboard/Keyboard.h" // typingPause: how long she must have stopped

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Says why `box` refused what it was given, with `caption` (the program's, messageCaption, when empty), as
// described above; then puts the focus back into the box where the cashier can reach it, and runs `told`.
// `stillTrue`, when given, is asked just before the message is told, besides whether the box's kind still
// refuses what it shows: a refusal that rests on other boxes (a day that the month makes none) is told
// only while they still make it one. Nothing is told for a box that is gone by then, or whose window has
// closed since.
void sayWhy(QWidget* box, const QString& text, const QString& caption = {}, std::function<void()> told = {},
            std::function<bool()> stillTrue = {});

// Whether a refusal is still to be told (of `box`, where one is given).
bool refusalWaiting(const QWidget* box = nullptr);
// Whether a refusal that is told once the cashier stops typing is waiting: one that waits for nothing else
// (a composition, a message, another window).
bool refusalDue();
// Whether a refusal of a box of `window` still stands, each judged again now: what the window does next
// (a print, a query) waits for it.
bool refusalStandsIn(const QWidget* window);
// The box's refusal still to be told emptied it or put back what it showed before (an amount emptied, a
// count reset, a key refused that leaves no trace): until it is told, what is typed, pasted, dropped or given
// into the box is refused with a beep, so the keys after the refused one make no other value of what is left;
// and its kind says it refused until then (BoxKind.h, refusedAsItWas).
void holdTyping(QWidget* box);

// The box's refusal still to be told keeps in the box what the cashier typed, for her to mend it (a date's
// part as she typed it): until she types over it, Tab, Shift+Tab and Enter in the box are refused, telling
// it again once it has been told, and a click that takes her into another control of the window tells it
// again once she stops, the keyboard coming back to the box then (above).
void keepForMending(QWidget* box);

// Gives the keyboard to the box a refusal names, as the program does once the refusal is told: no box
// judges itself for the focus moved so. Whatever judges an edit as the focus leaves a box asks
// keyboardMovedByProgram, true while the program moves the keyboard so.
void giveKeyboardTo(QWidget* box);
bool keyboardMovedByProgram();

// The cashier has stopped typing: what waits only for her pause is told as the event loop next turns,
// as once the pause has passed (a test, which stops at once, says so instead of waiting the pause out).
void typingStopped();

// A message of the program has closed: what waited for it can be told (Messages.cpp calls it).
void messagesClosed();

} // namespace ui
