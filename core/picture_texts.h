#pragma once

#include <array>

// Texts drawn into the game-over and victory pictures, in UTF-8, listed once for the picture
// generator and the font subset alike.
namespace picture_text {
inline constexpr const char* game_over_title = "遊戲結束！";
inline constexpr const char* game_over_line1 = "遊戲結束， 歡迎再續挑戰";
inline constexpr const char* game_over_line2 = "你還太嫩了，回家練練吧";
inline constexpr const char* back_to_title = "回主畫面";
inline constexpr const char* victory = "恭喜你！ 過關啦！！";

inline constexpr std::array all{game_over_title, game_over_line1, game_over_line2, back_to_title, victory};
}  // namespace picture_text
