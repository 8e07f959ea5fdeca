#pragma once

namespace ui {

// How the keyboard presses a button of the program (the print button, the buttons of every window and
// message box, a tick): by a plain Space, pressed and released on the button. Ctrl, Shift, Alt or Meta
// with Space are the input method's and the desktop's own keys (an input method on and off, full and half
// width, the next input method) and press nothing; neither does Select, a key held down and repeating, or
// the release of a Space that was pressed elsewhere or before the button had the focus. Enter presses
// only a button its window makes default (a message box's), and never with Ctrl, Shift, Alt or Meta.
// Watches every button of the application from the first call on; the program calls it at start.
void pressButtonsByPlainKeys();

} // namespace ui
