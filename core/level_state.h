#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a level stands in its turn of play.
enum class Phase {
    waiting,    // loaded: the start button covers the pictures, the countdown is stopped
    running,    // the countdown runs; hits and misses count
    cleared,    // every difference found: the countdown is stopped
    timed_out,  // the countdown ran out; the level is reset once the player has seen it
};

enum class DifferenceState {
    not_found,
    found,     // circled in red on both pictures; its hot-spots are gone
    revealed,  // missed at a time-out: circled in green, its hot-spots still in place
};

// The colour of the seconds display: the toolkit's label colour until a blink tick (or the
// last level's load routine) sets one.
enum class TimeColour { standard, black, red };

// Everything about a level that changes while it is played. Two states are equal when the
// player could not tell them apart on the level's screen.
struct LevelState {
    double time_left = 0;          // seconds; fractional or negative after a custom time
    std::int16_t diffs_left = 0;   // differences not yet found
    std::int16_t blink_red = 0;    // 1 while the blink shows the seconds display red
    std::string custom_time_text;  // the last custom time entered; kept through resets

    Phase phase = Phase::waiting;
    std::vector<DifferenceState> differences;  // difference k at index k - 1
    std::string_view message;                  // the message line under the pictures
    bool test_option_unlocked = false;         // the "Set Game Time" button is shown
    int blink_interval_ms = 0;
    TimeColour time_colour = TimeColour::standard;

    DifferenceState difference(int k) const { return differences.at(static_cast<std::size_t>(k - 1)); }
    int found_count() const
    {
        return static_cast<int>(std::count(differences.begin(), differences.end(), DifferenceState::found));
    }

    bool operator==(const LevelState&) const = default;
};
