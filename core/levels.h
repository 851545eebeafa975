#pragma once

#include "core/colour.h"
#include "core/rect.h"

#include <array>
#include <span>
#include <string_view>

// The table of levels: everything that differs between the three levels, one record each,
// in the order of play. Nothing else in the program asks which level it is looking at.

inline constexpr int left_picture = 0;   // member 0 of a control array lies on Picture1
inline constexpr int right_picture = 1;  // member 1 lies on Picture2

// One difference: its hot-spot (the click area) and its marker (the circle) on each picture,
// indexed by left_picture / right_picture.
struct Difference {
    std::array<Rect, 2> hot_spot;
    std::array<Rect, 2> marker;
};

// Where a level's window layout differs from the other level windows'.
struct LevelLayout {
    Rect start_button;  // Command1, in twips from the client area's corner
    // Only for a level with a next level, which has a next_game_cmd: whether that button lies
    // above the start button, and whether it comes before it in the focus order.
    bool next_button_above_start = false;
    bool next_button_first_in_focus_order = false;
};

struct LevelRecord {
    int number;                               // 1, 2, 3 in the order of play
    std::string_view name;                    // "game_1" ...: the level's name, also its window's
    std::string_view caption;                 // window caption
    std::string_view start_caption;           // caption of the big start button Command1
    std::string_view left_picture;            // file name of the picture in Picture1
    std::string_view right_picture;           // file name of the picture in Picture2
    double default_time;                      // seconds, when no custom time is set
    std::span<const Difference> differences;  // k = 1 .. count, stored from index 0
    // progress_messages[v] is the text for v differences left; [0] is the completion text.
    std::span<const std::string_view> progress_messages;
    std::string_view time_out_message;
    // Finding every difference enables the way on to the next level; on the last level it
    // opens the victory screen instead.
    bool has_next_level;
    bool time_out_reveals_missed;   // circles the missed differences in green
    bool time_shown_black_on_load;  // the load routine sets the seconds display black
    LevelLayout layout;

    int difference_count() const { return static_cast<int>(differences.size()); }
    const Difference& difference(int k) const { return differences[static_cast<std::size_t>(k - 1)]; }
};

// Every marker: an outline circle, the largest one centred in its marker rectangle. A marker
// is drawn in this colour, or in green once a time-out has revealed its difference.
struct MarkerStyle {
    Colour colour;
    int border_width_px;
};
inline constexpr MarkerStyle marker_style{colour::red, 2};

inline constexpr int level_count = 3;
inline constexpr int picture_width_px = 493;
inline constexpr int picture_height_px = 441;

// The levels in the order of play; level(1) is the first.
std::span<const LevelRecord> levels();
const LevelRecord& level(int number);
