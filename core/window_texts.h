#pragma once

#include <array>

// The windows' own texts, in UTF-8; the level texts are in the table of levels.
namespace window_text {
inline constexpr const char* title = "找不同";  // shown on every message box and prompt
inline constexpr const char* password_prompt = "請輸入測試選項密碼";
inline constexpr const char* password_title = "Enter Password";
inline constexpr const char* time_prompt = "請輸入設定遊戲時間(秒)：";
inline constexpr const char* next_game = "前進下一關吧！";
inline constexpr const char* set_game_time = "Set Game Time";
inline constexpr const char* exit_game = "Exit Game";
inline constexpr const char* time_label = "剩餘時間(秒)：";
inline constexpr const char* start_caption = "我是主畫面喔";
inline constexpr const char* start_button = "開始遊戲";
inline constexpr const char* plain_caption = "Form1";  // game_over and game_end
inline constexpr const char* ok = "OK";
inline constexpr const char* cancel = "Cancel";

inline constexpr std::array all{
    title,      password_prompt, password_title, time_prompt,   next_game, set_game_time, exit_game,
    time_label, start_caption,   start_button,   plain_caption, ok,        cancel};
}  // namespace window_text
