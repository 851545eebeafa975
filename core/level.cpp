#include "core/level.h"

#include "core/test_password.h"
#include "core/time_value.h"

#include <stdexcept>

Level::Level(int level_number)
    : record_(level(level_number))
{
    rest_victor();
}

void Level::rest_victor()
{
    state_.phase = Phase::waiting;
    const double custom = read_time_value(state_.custom_time_text);
    state_.time_left = custom != 0 ? custom : record_.default_time;
    state_.diffs_left = static_cast<std::int16_t>(record_.difference_count());
    // A difference revealed in green in an earlier game is circled red when it is found later.
    state_.differences.assign(static_cast<std::size_t>(record_.difference_count()),
                              DifferenceState::not_found);
    state_.test_option_unlocked = false;
    state_.message = {};
    if (record_.time_shown_black_on_load)
        state_.time_colour = TimeColour::black;
    state_.blink_interval_ms = blink_interval_ms;
    state_.blink_red = 0;
}

void Level::start()
{
    if (state_.phase == Phase::waiting)
        state_.phase = Phase::running;
}

Level::Outcome Level::countdown_tick()
{
    if (state_.phase != Phase::running)
        return Outcome::none;  // a tick already queued when the countdown stopped
    // The test comes before the subtraction: the display shows 0 for a whole second.
    if (state_.time_left <= 0) {
        state_.phase = Phase::timed_out;
        if (record_.time_out_reveals_missed) {
            for (DifferenceState& d : state_.differences) {
                if (d == DifferenceState::not_found)
                    d = DifferenceState::revealed;
            }
        }
        return Outcome::time_out;
    }
    state_.time_left = subtract_seconds(state_.time_left, 1);
    return Outcome::none;
}

Level::Outcome Level::diff_hit(int k)
{
    if (k < 1 || k > record_.difference_count())
        throw std::out_of_range("no such difference");
    DifferenceState& d = state_.differences[static_cast<std::size_t>(k - 1)];
    if (d == DifferenceState::found)
        return Outcome::none;  // its hot-spots are gone: only a stray call gets here
    d = DifferenceState::found;
    --state_.diffs_left;
    return game_value_check();
}

void Level::picture_miss()
{
    if (state_.phase == Phase::running)
        state_.time_left = subtract_seconds(state_.time_left, penalty_seconds);
}

Level::Outcome Level::game_value_check()
{
    const int v = state_.diffs_left;
    if (v < 0 || v >= static_cast<int>(record_.progress_messages.size()))
        return Outcome::none;
    state_.message = record_.progress_messages[static_cast<std::size_t>(v)];
    if (v != 0)
        return Outcome::none;
    state_.phase = Phase::cleared;
    return record_.has_next_level ? Outcome::none : Outcome::victory;
}

void Level::blink_tick()
{
    if (state_.time_left <= blink_seconds && state_.blink_red == 0) {
        state_.time_colour = TimeColour::red;
        state_.blink_red = 1;
        // The fast blink, also below 10 seconds: a faster one there would flash some ten
        // times a second, a known hazard for photosensitive players.
        if (state_.time_left < fast_blink_seconds)
            state_.blink_interval_ms = fast_blink_interval_ms;
    } else {
        state_.time_colour = TimeColour::black;
        state_.blink_red = 0;
    }
}

void Level::unlock(std::string_view password_entry)
{
    state_.test_option_unlocked = test_password_ok(password_entry);
}

void Level::set_game_time(std::string entry)
{
    state_.custom_time_text = std::move(entry);
    rest_victor();
}
