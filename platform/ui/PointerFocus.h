#pragma once

// A button that takes the focus when the pointer moves over it (a voucher's print button). Only a pointer
// that really moves there gives it the focus: a move the window sees to another place than the one where
// it last saw the pointer, or the move that brings the pointer in from outside the window straight onto
// the button. An enter with no move (a popup, an input method's candidate bar, a message box
// or another window closing over a resting pointer) and a move Qt makes up where the pointer already is
// (as a widget under it hides) give nothing, so the cashier's next key goes to the box she was typing in.
// Nor does any move while the box with the focus holds an open input-method composition: she is picking a
// word there, and the keys that pick it (Space, a digit, Enter, Esc) are the input method's, never the
// button's.

class QWidget;

namespace ui {

void focusWithPointer(QWidget* button);

// Whether the pointer is moving the focus to such a button right now. The box the focus leaves is only
// crossed, not left by the cashier: what it refuses of what it shows is told at the click on the button, or
// once the cashier goes on from there by keys or a click (Refusals.h).
bool pointerMovesFocus();

// Whether `w` is such a button.
bool takesFocusWithPointer(const QWidget* w);

} // namespace ui
