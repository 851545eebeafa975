/*
 * Keeps each level's texts, picture names and difference rectangles in constant tables and hands
 * them out without copying. The records hold spans into the per-level arrays, so those arrays need
 * static storage, which namespace scope gives them. Callers walk the whole catalogue or fetch one
 * record by its number, then pass a marker rectangle on to get the circle to draw.
 */
#include "level_catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Left and right rectangles are equal except where a table row says otherwise.
constexpr Difference same_on_both(Rect hot_spot, Rect marker)
{
    return {{hot_spot, hot_spot}, {marker, marker}};
}

// Moves a rectangle sideways only: shifting l3d2_hot by 120 takes its left from 4440 to 4560 and
// keeps top and size.
constexpr Rect shifted(Rect r, int dx) { return {r.left + dx, r.top, r.width, r.height}; }

constexpr std::array<Difference, 3> level1_differences{{
    same_on_both({4320, 600, 375, 375}, {4200, 600, 495, 375}),
    same_on_both({720, 240, 1215, 375}, {600, 240, 1455, 375}),
    same_on_both({360, 4560, 375, 375}, {360, 4440, 495, 495}),
}};

constexpr std::array<Difference, 5> level2_differences{{
    same_on_both({4680, 0, 375, 375}, {4560, 0, 615, 375}),
    same_on_both({3720, 5520, 495, 375}, {3720, 5520, 615, 375}),
    same_on_both({6240, 5520, 375, 375}, {6120, 5400, 495, 495}),
    same_on_both({3960, 1200, 495, 375}, {3840, 1080, 735, 615}),
    same_on_both({2760, 5640, 495, 375}, {2640, 5520, 735, 615}),
}};

// On level 3, differences 2 and 4 sit 120 twips further right on the right picture.
constexpr Rect l3d2_hot{4440, 4800, 495, 375};
constexpr Rect l3d2_marker{4440, 4800, 615, 375};
constexpr Rect l3d4_hot{600, 120, 495, 375};
constexpr Rect l3d4_marker{480, 0, 735, 615};

constexpr std::array<Difference, 10> level3_differences{{
    same_on_both({0, 1680, 375, 375}, {-120, 1680, 615, 375}),
    {{l3d2_hot, shifted(l3d2_hot, 120)}, {l3d2_marker, shifted(l3d2_marker, 120)}},
    same_on_both({6120, 5880, 375, 375}, {6000, 5760, 495, 495}),
    {{l3d4_hot, shifted(l3d4_hot, 120)}, {l3d4_marker, shifted(l3d4_marker, 120)}},
    same_on_both({4560, 6240, 375, 375}, {4440, 6120, 615, 495}),
    same_on_both({6360, 4320, 615, 615}, {6360, 4200, 615, 735}),
    same_on_both({5640, 1200, 375, 375}, {5640, 1200, 375, 375}),
    same_on_both({4920, 600, 495, 495}, {4920, 480, 495, 615}),
    same_on_both({3960, 960, 375, 255}, {3840, 840, 615, 495}),
    same_on_both({240, 3360, 375, 375}, {240, 3240, 375, 495}),
}};

// A record's position must be its number minus one, because level() indexes by number and never
// searches.
const std::array<LevelRecord, level_count> catalogue{{
    {1, "game_1", "我是第一關", "按我開始第一關遊戲", "level1_left.jpg", "level1_right.jpg",
     level1_differences},
    {2, "game_2", "我是第二關", "按我開始第二關遊戲", "level2_left.jpg", "level2_right.jpg",
     level2_differences},
    {3, "game_3", "我是第三關", "按我開始第三關遊戲", "level3_left.jpg", "level3_right.jpg",
     level3_differences},
}};

}  // namespace

bool LevelRecord::is_last() const { return number == level_count; }

Rect marker_circle(const Rect& marker)
{
    // The shorter side sets the diameter and half the surplus goes before the circle. For {4200,
    // 600, 495, 375} the diameter is 375 and the left edge 4200 + 120 / 2 = 4260, with the top
    // still 600.
    const int diameter = std::min(marker.width, marker.height);
    return {marker.left + (marker.width - diameter) / 2, marker.top + (marker.height - diameter) / 2,
            diameter, diameter};
}

std::span<const LevelRecord> level_catalogue() { return catalogue; }

const LevelRecord& level(int number)
{
    // Must precede the cast below: number 0 would otherwise become a huge unsigned index.
    if (number < 1 || number > level_count)
        throw std::out_of_range("no such level");
    return catalogue[static_cast<std::size_t>(number - 1)];
}
