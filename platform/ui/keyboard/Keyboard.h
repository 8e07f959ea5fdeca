#pragma once

// When the program may take the keyboard from the cashier, and where the keys she types meanwhile go. One
// watch hears every event of the application before any window or box does (one filter, made as the
// application starts) and keeps:
//  - her pace: when she last typed, moved the pointer, pressed or let go of a pointer button, turned the
//    wheel or came back to the program from another. The program takes the keyboard from her (a message
//    opens) only once she has stopped for the desktop's typing pause (after a click, for its double-click
//    interval too), never while a pointer button is held down, while she picks a word in an input
//    method's composition or in a popup, while another program holds the activation or another window of
//    the program holds her, nor over another message;
//  - a message's first half second on the screen: what she types before she could have read it reaches
//    the message but is no answer to it (a click on its button is);
//  - a key that went down in a message is the message's until it comes up: the key that answered it (a
//    Return, which closes it as it goes down) reaches the box under it neither repeated nor as it comes up,
//    so her first key after her answer goes into the box, however soon it comes;
//  - where the other parts of platform/ui hear the events they judge (the pointer's mark on 打印, the keys
//    that press a button, the wheel, an open composition, a box whose refusal holds its keys), in one
//    order, and the question each part that may hold the keyboard answers (a message open, a
//    composition): the parts register into the watch, which knows none of them.

#include <QCoreApplication>
#include <QPointF>
#include <QPointer>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace ui {

// How long the cashier must have done nothing before the program takes the keyboard, in milliseconds; by
// default (or given a negative) the desktop's keyboard input interval.
void setTypingPause(int ms);
int typingPause();

// Milliseconds since the cashier last typed, moved the pointer, pressed or let go of a pointer button,
// turned the wheel or came back to the program; -1 when she has stopped (sheStopped) or never acted.
qint64 sinceSheActed();
// Whether a pointer button is held down.
bool pointerHeld();
// The cashier has stopped: the program need not wait out her pause (a test, which stops at once, says so).
void sheStopped();

// Whether the program may take the keyboard now to tell her something about `box` (she has stopped for the
// typing pause, and for the desktop's double-click interval after a click): 0 when it may; else at
// least how many milliseconds to wait before asking again, and (*everything) whether whatever holds it
// back holds back anything the program would tell, or only what concerns `box` (a window of the program
// that is not in use). The parts that hold the keyboard (below) are asked first, in their order; then a
// popup, a pointer button held down, her pace, another program, another modal window.
int keyboardFreeIn(const QWidget* box, bool* everything = nullptr);

// The parts of the program that may hold the keyboard from it, in the order keyboardFreeIn asks them. Each
// registers its one question as it starts to be able to hold it (a part never registered holds nothing):
// whether it holds the keyboard now, against anything the program would tell.
enum class Holder {
    Message,     // a message of the program open (the refusal would open inside it)
    Composition, // an input method's open composition (a message would take it, and the Space that picks
                 // a word would close it unread)
};
using Holds = std::function<bool()>;
void holdsKeyboard(Holder part, Holds holds);

// `message`, a message box's window, opens now: the keys that reach it before it is up on the screen (the
// platform tells its window so) and in its first half second there are no answer to it, and a key that
// goes down in it reaches no other window until it comes up.
void messageOpens(QWidget* message);
constexpr int kReadingStartMs = 500;
// That first part of a message's time on the screen, in milliseconds: kReadingStartMs, or what it was set
// to (a test that runs the cashier's time quicker, as with setTypingPause; negative: kReadingStartMs).
void setReadingStart(int ms);
int readingStart();

// The parts that hear what the watch hears, in the order they hear it. Each returns true for an event it
// takes (no one else, the box included, sees it then).
enum class Hearing {
    Composition,  // an input method's open composition
    PointerFocus, // the pointer's mark on a button
    ButtonKeys,   // the keys that press a button
    Wheel,        // what the wheel turns
    HeldTyping,   // a box whose refusal holds what she types until she is told
};
using Hear = std::function<bool(QObject* watched, QEvent* e)>;
void hear(Hearing part, Hear hear);

// The application's one `Part`, made at the first call (`make`) and owned by the application: it hears
// every event the watch hears, in its turn, through its `bool heard(QObject* watched, QEvent* e)`. Null
// where it is not made yet and `make` is false, or where there is no application.
template <class Part> Part* partOf(Hearing turn, bool make = true) {
    static QPointer<Part> part;
    if (!part && make && qApp) {
        part = new Part;
        part->setParent(qApp);
        hear(turn, [p = part](QObject* watched, QEvent* e) { return p && p->heard(watched, e); });
    }
    return part;
}

// Whether a widget's mouse move, to `at` (global) at `timestamp`, is the copy of a move its window saw
// the pointer really make (to another place than where the window last saw it, or in from outside the
// window): a move Qt makes up where the pointer already is (a widget under it hiding) or an enter with no
// move is none.
bool pointerReallyMoved(QPointF at, quint64 timestamp);

// Whether the key is one that changes no text alone: Shift, Ctrl, Alt, Meta and the like, and the lock
// keys (the input method's and the desktop's own).
bool isModifierKey(int key);

} // namespace ui
