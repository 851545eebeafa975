#pragma once

#include "core/rect.h"

#include <array>

struct LevelRecord;

// Where the widgets of a level window lie, in twips from its client area's corner, in each of
// the window's two arrangements: the pictures side by side, as the window is designed, and one
// above the other, for a view taller than it is wide (a phone held upright), where each picture
// is then shown as wide as the view. The same widgets in both, with the same sizes; only their
// places and the window's size differ. Hot-spots and markers lie in their picture's own
// coordinates and so are the same in both.
enum class Arrangement { side_by_side, upright };

struct LevelWindowLayout {
    int client_width;
    int client_height;
    std::array<Rect, 2> pictures;  // Picture1, Picture2: indexed by left_picture / right_picture
    Rect time_text;
    Rect game_time_sec;
    Rect game_msg;
    Rect set_game_time;
    Rect exit_cmd;
    Rect next_game_cmd;  // on a level with a next level only
};

const LevelWindowLayout& level_window_layout(Arrangement arrangement);

// The start button Command1: over both pictures and the gap between them, cut at its right and
// bottom edges as the level's own design cuts it (the last level leaves two thin strips of the
// pictures uncovered). In the side-by-side arrangement it is the level's designed rectangle.
Rect start_button(Arrangement arrangement, const LevelRecord& level);
