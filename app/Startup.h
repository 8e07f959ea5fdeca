#pragma once

class QApplication;

// Shows the first window and runs the program until it ends.
int runProgram(QApplication& app);
