#pragma once

#include "core/level_state.h"
#include "core/levels.h"

#include <string>
#include <string_view>

// One level's rules, applied to its state. The window shows the state and forwards the
// player's events and its timers' ticks; time moves only when a caller ticks.
//
// Invariants between operations: diffs_left is the count of differences minus those found;
// no difference is found or revealed while the level waits; the countdown runs only in the
// running phase.
class Level {
public:
    // What the window must do after an operation; the level has done every step before it.
    enum class Outcome {
        none,
        // The countdown ran out and the missed differences are revealed: show the time-out
        // message, then move to the game-over screen and call rest_victor.
        time_out,
        // The last level is cleared: move to the victory screen and call rest_victor.
        victory,
    };

    static constexpr int countdown_interval_ms = 1000;
    static constexpr int blink_interval_ms = 500;
    static constexpr int fast_blink_interval_ms = 150;
    // The seconds display blinks with this many seconds left or fewer, and fast with fewer
    // than fast_blink_seconds.
    static constexpr double blink_seconds = 30;
    static constexpr double fast_blink_seconds = 20;
    static constexpr double penalty_seconds = 5;

    // A level in its starting state, as its window's creation leaves it.
    explicit Level(int level_number);

    const LevelRecord& record() const { return record_; }
    const LevelState& state() const { return state_; }

    // The load routine: the one place that puts the level into its starting state. It keeps
    // the custom time, and, unless the level loads it black, the seconds display's colour.
    void rest_victor();
    void start();                                  // the start button
    Outcome countdown_tick();                      // one second of the countdown
    Outcome diff_hit(int k);                       // either hot-spot of difference k
    void picture_miss();                           // a picture where no hot-spot is
    Outcome game_value_check();                    // after each hit
    void blink_tick();                             // one step of the seconds display's blink
    void unlock(std::string_view password_entry);  // the password prompt's answer
    void set_game_time(std::string entry);         // the time prompt's answer; Cancel gives ""

private:
    const LevelRecord& record_;
    LevelState state_;
};
