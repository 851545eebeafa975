#pragma once

#include "colour.h"
#include "level_catalogue.h"
#include "level_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One level's rules and state, and everything the rules change on its screen. The window
// layer only displays this and forwards events; time moves only when a caller ticks.
//
// Invariants between operations: diffs_left == count - found differences; a difference is
// found exactly when both its markers are shown and both hot-spots hidden; Timer1 is enabled
// only while the level is running; game_time_sec_text == time_value_text(time_left).
class Level {
public:
    // What the window layer must do after an operation; the core has done every step before.
    enum class Outcome {
        none,
        // Countdown ended: markers revealed; show the time-out message box, then show
        // game_over, hide this level, call rest_victor.
        time_out,
        // Last difference of the last level: show game_end, hide this level, call rest_victor.
        victory,
    };

    struct Marker {
        bool shown = false;
        Colour colour = colour::red;
    };

    // The screen state of difference k, indexed by left_picture / right_picture.
    struct DifferenceView {
        std::array<Marker, 2> marker;
        std::array<bool, 2> hot_spot_shown{true, true};

        bool found() const
        {
            return marker[0].shown && marker[1].shown && !hot_spot_shown[0] && !hot_spot_shown[1];
        }
    };

    static constexpr int timer1_interval_ms = 1000;
    static constexpr int blink_interval_ms = 500;
    static constexpr int fast_blink_interval_ms = 150;
    static constexpr int timer2_created_interval_ms = 1000;
    static constexpr double penalty_seconds = 5;

    // Creates the level's screen state and runs the load routine, as the window's creation does.
    explicit Level(int level_number);

    const LevelRecord& record() const { return record_; }
    const LevelRules& rules() const { return rules_; }

    // The load routine: the one place that puts the level into its starting state.
    void load();
    void rest_victor();
    void start();                        // click on Command1
    Outcome countdown_tick();            // tick of Timer1
    Outcome diff_hit(int k);             // click on either hot-spot of difference k
    void picture_miss();                 // click on a picture that no hot-spot takes
    Outcome game_value_check();
    void blink_tick();                   // tick of Timer2
    void unlock(std::string_view password_entry);   // after a double-click on the background
    void set_game_time(std::string entry);          // after the time prompt; Cancel gives ""

    // Level state.
    double time_left() const { return time_left_; }
    std::int16_t diffs_left() const { return diffs_left_; }
    std::int16_t blink_red() const { return blink_red_; }
    const std::string& custom_time_text() const { return custom_time_text_; }

    // Screen state.
    bool command1_shown() const { return command1_shown_; }
    bool timer1_enabled() const { return timer1_enabled_; }
    int timer2_interval_ms() const { return timer2_interval_ms_; }
    const std::string& game_time_sec_text() const { return game_time_sec_text_; }
    // Empty until a blink tick (or level 3's load routine) sets a colour: the toolkit default.
    std::optional<Colour> game_time_sec_colour() const { return game_time_sec_colour_; }
    const std::string& game_msg() const { return game_msg_; }
    bool next_game_cmd_enabled() const { return next_game_cmd_enabled_; }
    bool set_game_time_shown() const { return set_game_time_shown_; }
    const DifferenceView& difference(int k) const;
    int found_count() const;

private:
    void show_time();

    const LevelRecord& record_;
    const LevelRules& rules_;

    double time_left_ = 0;
    std::int16_t diffs_left_ = 0;
    std::int16_t blink_red_ = 0;
    std::string custom_time_text_;

    bool command1_shown_ = true;
    bool timer1_enabled_ = true;  // the window creates both timers enabled
    int timer2_interval_ms_ = timer2_created_interval_ms;
    std::string game_time_sec_text_ = "0";
    std::optional<Colour> game_time_sec_colour_;
    std::string game_msg_;
    bool next_game_cmd_enabled_ = true;
    bool set_game_time_shown_ = true;
    std::vector<DifferenceView> differences_;
};
