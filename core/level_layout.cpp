#include "core/level_layout.h"

#include "core/levels.h"

#include <algorithm>

namespace {

// The window as designed.
constexpr LevelWindowLayout side_by_side{
    .client_width = 15825,
    .client_height = 8535,
    .pictures = {Rect{480, 480, 7455, 6735}, Rect{8160, 480, 7455, 6735}},
    .time_text = {480, 7440, 2175, 375},
    .game_time_sec = {2640, 7440, 1455, 375},
    .game_msg = {480, 7920, 7335, 375},
    .set_game_time = {480, 120, 1335, 255},
    .exit_cmd = {13920, 8040, 1695, 375},
    .next_game_cmd = {9600, 7320, 6015, 495},
};

// One above the other, with the gap between them the design's, narrow margins so that the
// pictures take the view's width, and the rows below them packed as tightly as the design packs
// its own: the time with Exit Game beside it, the message line, then the next-level button with
// the test option's button before it. The seconds display overlaps the end of its caption as
// designed.
constexpr int margin = 120;
constexpr int gap = 225;
constexpr int row_gap = 105;
constexpr int picture_width = 7455;
constexpr int picture_height = 6735;
constexpr int right_edge = margin + picture_width;
constexpr int time_row = margin + 2 * picture_height + gap + margin;
constexpr int message_row = time_row + 375 + row_gap;
constexpr int button_row = message_row + 375 + row_gap;

constexpr LevelWindowLayout upright{
    .client_width = right_edge + margin,
    .client_height = button_row + 495 + margin,
    .pictures = {Rect{margin, margin, picture_width, picture_height},
                 Rect{margin, margin + picture_height + gap, picture_width, picture_height}},
    .time_text = {margin, time_row, 2175, 375},
    .game_time_sec = {margin + 2160, time_row, 1455, 375},
    .game_msg = {margin, message_row, 7335, 375},
    .set_game_time = {margin, button_row + (495 - 255) / 2, 1335, 255},
    .exit_cmd = {right_edge - 1695, time_row, 1695, 375},
    .next_game_cmd = {right_edge - 6015, button_row, 6015, 495},
};

Rect united(const Rect& a, const Rect& b)
{
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

const LevelWindowLayout& level_window_layout(Arrangement arrangement)
{
    return arrangement == Arrangement::upright ? upright : side_by_side;
}

Rect start_button(Arrangement arrangement, const LevelRecord& level)
{
    const auto covered = [](const LevelWindowLayout& layout) {
        return united(layout.pictures[left_picture], layout.pictures[right_picture]);
    };
    const Rect designed_cover = covered(side_by_side);
    const Rect& designed = level.layout.start_button;
    const Rect cover = covered(level_window_layout(arrangement));
    const int cut_right = designed_cover.right() - designed.right();
    const int cut_bottom = designed_cover.bottom() - designed.bottom();
    const int cut_left = designed.left - designed_cover.left;
    const int cut_top = designed.top - designed_cover.top;
    return {cover.left + cut_left, cover.top + cut_top, cover.width - cut_left - cut_right,
            cover.height - cut_top - cut_bottom};
}
