#pragma once

#include "colour.h"
#include "rect.h"

#include <array>
#include <span>
#include <string_view>

// The fixed content of the three levels: texts, pictures and differences. Read-only.

inline constexpr int left_picture = 0;   // member 0 of a control array lies on Picture1
inline constexpr int right_picture = 1;  // member 1 lies on Picture2

// One difference: its hot-spot (the click area) and its marker (the circle) on each picture,
// indexed by left_picture / right_picture.
struct Difference {
    std::array<Rect, 2> hot_spot;
    std::array<Rect, 2> marker;
};

struct LevelRecord {
    int number;                        // 1, 2, 3 in the order of play
    std::string_view screen;           // "game_1" ...
    std::string_view caption;          // window caption
    std::string_view start_caption;    // caption of the big start button Command1
    std::string_view left_picture;     // resource name of the picture in Picture1
    std::string_view right_picture;    // resource name of the picture in Picture2
    std::span<const Difference> differences;  // k = 1 .. count, stored from index 0

    int difference_count() const { return static_cast<int>(differences.size()); }
    const Difference& difference(int k) const { return differences[static_cast<std::size_t>(k - 1)]; }
    bool is_last() const;
};

// Every marker: an outline circle, the largest one centred in its marker rectangle.
struct MarkerStyle {
    Colour colour;
    int border_width_px;
};
inline constexpr MarkerStyle marker_style{colour::red, 2};

// The circle of a marker rectangle: a square of side min(width, height), centred.
Rect marker_circle(const Rect& marker);

inline constexpr int level_count = 3;
inline constexpr int picture_width_px = 493;
inline constexpr int picture_height_px = 441;

// The levels in the order of play; level(1) is the first, level(3) the last.
std::span<const LevelRecord> level_catalogue();
const LevelRecord& level(int number);
