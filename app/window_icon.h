#pragma once

#include <QIcon>

class QApplication;

// The game's icon for every window: the small PNG sizes of desktop/icons, compiled in.
QIcon window_icon();

// Gives every window the icon once the first window has finished its first paint: the icon is
// no part of the first frame, and handing its sizes to the window system before the window is
// mapped only delays the frame.
void set_window_icon_after_first_paint(QApplication& app);
