#pragma once

class QApplication;

// Sets the application up as the program runs: its name and icon, Chinese, the program's fonts, the
// caption of its messages, the keys that press its buttons and what assistive programs may write into its
// boxes. The tests set theirs up so too.
void setUpApplication(QApplication& app);

// Shows the first window and runs the program until it ends.
int runProgram(QApplication& app);
