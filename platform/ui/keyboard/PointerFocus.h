#pragma once

// The pointer's mark on a button (a voucher's print button): the look the desktop gives a button the pointer
// is on, its hover, never the keyboard focus nor its frame. The keyboard stays in the box she is typing in,
// whatever the pointer does: her input method hears her keys first there, Tab goes on from there, the
// window's activation lost and regained gives it back.
//
// Only a pointer that really moves onto the button marks it (Keyboard.h, pointerReallyMoved): an enter
// with no move (a popup, an input method's candidate bar, a message box or another window closing over a
// resting pointer) and a move Qt makes up where the pointer already is give nothing; nor does a move while
// the box with the focus holds an open input-method composition, or while the button's window is not the
// active one. The mark lasts while the pointer is on the button; the pointer leaving it, a click anywhere
// (on the button it presses the button, as ever), Esc or the window losing the activation end it.
//
// The mark is a look and nothing else: no key presses the button because the pointer is on it. Every key,
// Space and Enter included, is the box's as if the pointer had never moved (the blank inside a name she
// is typing is a blank); a key presses the button only where it holds the keyboard focus (ButtonKeys.h).

class QWidget;

namespace ui {

// `button` is marked by the pointer as described above.
void markWithPointer(QWidget* button);

// Whether the pointer's mark is on `button` now: it shows the hover look.
bool pointerMarks(const QWidget* button);

} // namespace ui
