#pragma once

#include <QIcon>

// The game's icon for every window: the PNG sizes of desktop/icons, compiled in. A size is
// decoded only when the window system first asks for it, so a start-up on a platform that
// shows no window icons decodes none, and no icon plugin is loaded.
QIcon window_icon();
