#pragma once

class QDialog;

namespace ui {

// A window of the program has neither a default nor a cancel button unless its description gives it
// one, as a Windows form: Enter presses no button and Esc does not close it (a Qt dialog does both on
// its own). Applies to the dialog's buttons as they stand.
void withoutDefaultButtons(QDialog* dialog);

} // namespace ui
