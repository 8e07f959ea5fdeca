#pragma once

// A button that takes the focus when the pointer moves over it (a voucher's print button). Only a pointer
// that really moves there gives it the focus (Keyboard.h, pointerReallyMoved): an enter with no move (a
// popup, an input method's candidate bar, a message box or another window closing over a resting pointer)
// and a move Qt makes up where the pointer already is give nothing. Nor does any move while the box with
// the focus holds an open input-method composition: she is picking a word there, and the keys that pick it
// (Space, a digit, Enter, Esc) are the input method's, never the button's.
//
// The focus the pointer gives is the pointer's, not hers: the keys she types on are still meant for the box
// she was typing in. A key that types text, an arrow, Backspace or Delete typed while the button holds it
// goes back to that box, the cursor and the selection as she left them, and acts there as if typed there:
// it reaches her input method first (so letters compose in the box and their Space picks the word), then
// the box. Only a plain Space as the first key after the pointer gave the focus (or Enter, on a button its
// window makes default) presses the button; a Tab, a click or the program moving the focus ends the
// pointer's focus as any focus ends. The box is only crossed meanwhile: it is not told it lost the focus
// (it would end the edit she is in there), until she goes on from the button to another control, as if
// straight from the box, or presses the button (then before the button acts). A key held down since
// before, and the modifier keys alone, are no key of hers to send back.

class QWidget;

namespace ui {

void focusWithPointer(QWidget* button);

// Whether the pointer is moving the focus to such a button right now: the box the focus leaves is only
// crossed, not left by the cashier.
bool pointerMovesFocus();

// Whether `w` is such a button.
bool takesFocusWithPointer(const QWidget* w);

// Whether a button holds the focus the pointer gave it from `box` (or a box inside it, or the box it is
// inside), and so holds the keys she types into that box: nothing is to be told of the box meanwhile (the
// pointer crossing a button says nothing), for she is still in it.
bool pointerHoldsKeysOf(const QWidget* box);

} // namespace ui
