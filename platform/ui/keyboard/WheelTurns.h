#pragma once

namespace ui {

// What the mouse wheel turns: only the box that holds the focus. A wheel turned over a date picker, a
// list, a spinner or any other box the cashier is not in changes nothing in it and gives it no focus (the
// box she is typing in keeps it, with its edit and its composition); it goes on to what lies under the box
// (a grid that scrolls). Watches every box of the application from the first call on; the program calls
// it at start.
void wheelTurnsOnlyTheFocusedBox();

} // namespace ui
