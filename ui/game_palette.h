#pragma once

#include <QPalette>

// The colours the game's windows and dialogs are drawn in: a light face with black text, the
// toolkit's classic light palette, whatever palette the desktop theme sets. The seconds
// display's black and red, the message line and the captions are made to be read on that
// face; on a dark desktop palette they would not be. Every role of every group is set, so
// nothing of the desktop's palette shows through, not even after a theme change at run time.
// Set on each window and dialog; its children take it from there.
QPalette game_palette();
