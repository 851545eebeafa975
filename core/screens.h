#pragma once

#include "core/rect.h"
#include "core/window_texts.h"

#include <array>
#include <string_view>

// The table of the windows that are not levels: the title, game-over and victory screens, one
// record each. The levels have their own table (levels.h).

struct ScreenRecord {
    std::string_view name;     // the window's name: "Start", "game_over", "game_end"
    std::string_view caption;  // window caption
    Rect client_area;          // in twips from the screen's top-left corner
    // File name of the picture the window shows from its top-left corner; empty for none.
    std::string_view picture;
    // What takes the click that leaves the screen, and where it lies, in twips from the client
    // area's corner: the title's start button, game over's invisible label over the picture's
    // words "回主畫面", and on the victory screen an area over the whole window.
    std::string_view click_area_name;
    Rect click_area;
};

// Both screen pictures are painted at this size; a window shows as much of its picture as its
// client area holds.
inline constexpr int screen_picture_width_px = 626;
inline constexpr int screen_picture_height_px = 604;

namespace screen {

inline constexpr ScreenRecord title{
    .name = "Start",
    .caption = window_text::start_caption,
    .client_area = {7200, 2265, 4680, 3195},
    .picture = {},
    .click_area_name = "Command1",
    .click_area = {1560, 1200, 1455, 495},
};

inline constexpr ScreenRecord game_over{
    .name = "game_over",
    .caption = window_text::plain_caption,
    .client_area = {5640, 570, 9390, 9015},
    .picture = "game_over.jpg",
    .click_area_name = "Label1",
    .click_area = {6240, 8160, 2415, 615},
};

inline constexpr ScreenRecord victory = [] {
    ScreenRecord record{
        .name = "game_end",
        .caption = window_text::plain_caption,
        .client_area = {5640, 195, 9330, 8970},
        .picture = "game_end.jpg",
        .click_area_name = "click_area",
        .click_area = {},
    };
    record.click_area = {0, 0, record.client_area.width, record.client_area.height};
    return record;
}();

inline constexpr std::array all{&title, &game_over, &victory};

}  // namespace screen
