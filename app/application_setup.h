#pragma once

class QApplication;

// What every program that runs the game's windows does once its application object exists:
// the program's names, the window icon (given after the first frame), the bundled font, and a
// quit policy under which only the game ends the program (windows are hidden, not closed, as
// the game moves on).
void set_up_application(QApplication& app);
