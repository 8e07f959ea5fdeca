#pragma once

// The boxes as an on-screen keyboard, a screen reader or any other assistive program sees them through
// the accessibility interfaces. What such a program writes into a box (its text inserted, deleted or
// replaced, or the box's value set) reaches the box as an input method's text does, so every box takes
// from it exactly what it takes from an input method: a box that takes no typing (one only the program
// writes, a disabled or a hidden one, a spinner that shows no text) takes nothing, and every other box
// judges it as its kind judges that text: several characters as their paste (a text of several lines or
// cells refused where the box holds one item, one past the box's limit refused whole, one that is no
// number, amount or date refused with the box's own message, what cannot be shown left out), one
// character as the key that types it. What the programs read (the text, the selection, the cursor, where
// a character stands) is what the box shows, as Qt's own interfaces read it; a spinner's value is set as
// its arrows set it, within its range.
//
// One factory serves every line box (a list's line and a date picker's line too), text area and spin box
// of the program, in front of Qt's own: Qt's write into a box as code does, past its rules.

namespace ui {

// Installs the boxes' interfaces for the application; once is enough, more changes nothing. Before any
// window is made: Qt keeps the interface it gave a box for the box's life.
void judgeAccessibleEdits();

} // namespace ui
