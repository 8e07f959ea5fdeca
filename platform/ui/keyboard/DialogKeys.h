#pragma once

class QDialog;

namespace ui {

// A window of the program has neither a default nor a cancel button unless its description gives it
// one, as a Windows form: Enter presses no button and Esc does not close it (a Qt dialog does both on
// its own). Applies to the dialog's buttons as they stand. A window that holds nothing Esc could throw
// away may still close on it, as on the close box.
enum class Escape { Kept, Closes };
void withoutDefaultButtons(QDialog* dialog, Escape escape = Escape::Kept);

} // namespace ui
