#pragma once

#include <span>
#include <string_view>

// How the levels differ beyond their catalogue content: default time, the buttons and
// colours the load routine touches, what a time-out does, and the progress messages.
struct LevelRules {
    double default_time;
    bool has_next_game_cmd;
    bool load_sets_display_black;
    bool time_out_reveals_green;
    std::string_view time_out_message;
    // progress_messages[v] is the text for v differences left; [0] is the completion text.
    std::span<const std::string_view> progress_messages;
};

const LevelRules& level_rules(int level_number);
