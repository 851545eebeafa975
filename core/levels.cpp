/*
 * Defines the fixed data of the levels, one record each, and serves it as a whole or by level
 * number. A record joins the rectangles, messages, default time and flags that Level reads while
 * it applies its rules, so editing a row changes play without touching that class. Lookups give
 * references into one constant table, and Level keeps such a reference for as long as it lives.
 */
#include "core/levels.h"

#include <stdexcept>

namespace {

// Left and right rectangles are equal except where a table row says otherwise.
constexpr Difference same_on_both(Rect hot_spot, Rect marker)
{
    return {{hot_spot, hot_spot}, {marker, marker}};
}

constexpr Rect shifted(Rect r, int dx)
{
    // Only the left edge moves, so a hot-spot and its marker stay aligned when both are shifted by
    // the same dx.
    return {r.left + dx, r.top, r.width, r.height};
}

// Row order is the numbering of the differences: the first row is difference 1. Level::diff_hit
// stores its state at k - 1, so reordering rows renumbers them.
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
// Shares its left edge with the hot-spot but is 120 twips wider, ending at 5055 where the hot-spot
// ends at 4935.
constexpr Rect l3d2_marker{4440, 4800, 615, 375};
constexpr Rect l3d4_hot{600, 120, 495, 375};
// Surrounds the hot-spot by 120 twips on every side: 480 to 1215 across around 600 to 1095, and 0
// to 615 down around 120 to 495.
constexpr Rect l3d4_marker{480, 0, 735, 615};

// Rows 2 and 4 spell out both pictures because same_on_both cannot express the shift. A marker may
// start left of the origin, as the first row's -120 does, so coordinates must stay signed.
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

constexpr std::string_view completed = "恭喜遊戲過關";
constexpr std::string_view time_up = "糟糕！時間到了";

// Indexed by the number of differences left.
constexpr std::array<std::string_view, 3> level1_messages{
    completed,
    "還剩下1個囉！加油...",
    "還有2個唷,在找找....",
};

// Five texts serve five differences because the count is lowered before the lookup: the first hit
// leaves 4 and shows the last entry, and a count of 5 is never looked up by a hit.
constexpr std::array<std::string_view, 5> level2_messages{
    completed,
    "眼睛快瞎掉了...是吧?還有1個",
    "還剩下2個囉！加油...",
    "還有3個唷,再接再厲....",
    "恭喜第1個出現了...",
};

// Needs one entry for each count from 0 to 9. Level::game_value_check leaves the old message
// standing when a count has no entry, so a shorter array would silently lose the first texts of a
// game.
constexpr std::array<std::string_view, 10> level3_messages{
    completed,
    "把握最後時間，只剩下一個了！！！！",
    "倒數2個了...你剩下幾秒啊？",
    "還剩下1...2...3...3個耶！時間應該快到了",
    "剩下4個了...你時間真的夠嗎？",
    "看一下時間,你還剩下5個！！",
    "眼睛快瞎掉了...是吧?還有6個",
    "注意時間喔...還剩下7個問題",
    "好像還有8個喔",
    "被你發現第1個了",
};

// The start button covers both picture boxes and the gap between them; on the last level it
// is 30 twips narrower and lower, leaving two thin strips of the boxes uncovered.
constexpr Rect full_start_button{480, 480, 15135, 6735};

// The flags steer Level: has_next_level decides whether clearing the level yields
// Outcome::victory, time_out_reveals_missed whether missed differences turn to revealed, and
// time_shown_black_on_load whether a reset also resets the display's colour. The default time
// applies only while the custom time reads as 0. The last record names just the start button in
// its layout, leaving the next-button members at their defaults.
const std::array<LevelRecord, level_count> table{{
    {
        .number = 1,
        .name = "game_1",
        .caption = "我是第一關",
        .start_caption = "按我開始第一關遊戲",
        .left_picture = "level1_left.jpg",
        .right_picture = "level1_right.jpg",
        .default_time = 100,
        .differences = level1_differences,
        .progress_messages = level1_messages,
        .time_out_message = time_up,
        .has_next_level = true,
        .time_out_reveals_missed = true,
        .time_shown_black_on_load = false,
        .layout = {.start_button = full_start_button,
                   .next_button_above_start = false,
                   .next_button_first_in_focus_order = true},
    },
    {
        .number = 2,
        .name = "game_2",
        .caption = "我是第二關",
        .start_caption = "按我開始第二關遊戲",
        .left_picture = "level2_left.jpg",
        .right_picture = "level2_right.jpg",
        .default_time = 200,
        .differences = level2_differences,
        .progress_messages = level2_messages,
        .time_out_message = time_up,
        .has_next_level = true,
        .time_out_reveals_missed = true,
        .time_shown_black_on_load = false,
        .layout = {.start_button = full_start_button,
                   .next_button_above_start = true,
                   .next_button_first_in_focus_order = false},
    },
    {
        .number = 3,
        .name = "game_3",
        .caption = "我是第三關",
        .start_caption = "按我開始第三關遊戲",
        .left_picture = "level3_left.jpg",
        .right_picture = "level3_right.jpg",
        .default_time = 300,
        .differences = level3_differences,
        .progress_messages = level3_messages,
        .time_out_message = "糟糕！時間到了；因為這是最後一關，所以不會給你看答案喔！",
        .has_next_level = false,
        .time_out_reveals_missed = false,
        .time_shown_black_on_load = true,
        .layout = {.start_button = {480, 480, 15105, 6705}},
    },
}};

}  // namespace

std::span<const LevelRecord> levels()
{
    return table;
}

const LevelRecord& level(int number)
{
    // Rejects a bad number before it is turned into an index, so Level's constructor throws too
    // and no level exists without a record.
    if (number < 1 || number > level_count)
        throw std::out_of_range("no such level");
    return table[static_cast<std::size_t>(number - 1)];
}
