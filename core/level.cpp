#include "level.h"

#include "test_password.h"
#include "time_value.h"

#include <algorithm>
#include <stdexcept>

Level::Level(int level_number)
    : record_(level(level_number)),
      rules_(level_rules(level_number)),
      differences_(static_cast<std::size_t>(record_.difference_count()))
{
    load();
}

void Level::load()
{
    timer1_enabled_ = false;
    command1_shown_ = true;
    const double custom = read_time_value(custom_time_text_);
    time_left_ = custom != 0 ? custom : rules_.default_time;
    show_time();
    diffs_left_ = static_cast<std::int16_t>(record_.difference_count());
    for (DifferenceView& d : differences_) {
        // A reset also turns every marker red again, so a difference revealed in green in an
        // earlier game is circled red when it is found later.
        d.marker = {};
        d.hot_spot_shown = {true, true};
    }
    if (rules_.has_next_game_cmd)
        next_game_cmd_enabled_ = false;
    set_game_time_shown_ = false;
    game_msg_.clear();
    if (rules_.load_sets_display_black)
        game_time_sec_colour_ = colour::black;
    timer2_interval_ms_ = blink_interval_ms;
    blink_red_ = 0;
}

void Level::rest_victor() { load(); }

void Level::start()
{
    command1_shown_ = false;
    timer1_enabled_ = true;
}

Level::Outcome Level::countdown_tick()
{
    if (!timer1_enabled_)
        return Outcome::none;  // a tick already queued when the countdown stopped
    if (time_left_ <= 0) {
        timer1_enabled_ = false;
        if (rules_.time_out_reveals_green) {
            for (DifferenceView& d : differences_) {
                if (!d.marker[left_picture].shown) {
                    for (Marker& m : d.marker) {
                        m.colour = colour::green;
                        m.shown = true;
                    }
                }
            }
        }
        return Outcome::time_out;
    }
    time_left_ = subtract_seconds(time_left_, 1);
    show_time();
    return Outcome::none;
}

Level::Outcome Level::diff_hit(int k)
{
    if (k < 1 || k > record_.difference_count())
        throw std::out_of_range("no such difference");
    DifferenceView& d = differences_[static_cast<std::size_t>(k - 1)];
    d.marker[left_picture].shown = true;
    d.marker[right_picture].shown = true;
    d.hot_spot_shown = {false, false};
    --diffs_left_;
    return game_value_check();
}

void Level::picture_miss()
{
    if (!timer1_enabled_)
        return;
    time_left_ = subtract_seconds(time_left_, penalty_seconds);
    show_time();
}

Level::Outcome Level::game_value_check()
{
    const int v = diffs_left_;
    if (v < 0 || v >= static_cast<int>(rules_.progress_messages.size()))
        return Outcome::none;
    game_msg_ = std::string(rules_.progress_messages[static_cast<std::size_t>(v)]);
    if (v != 0)
        return Outcome::none;
    timer1_enabled_ = false;
    if (record_.is_last())
        return Outcome::victory;
    next_game_cmd_enabled_ = true;
    return Outcome::none;
}

void Level::blink_tick()
{
    if (time_left_ <= 30 && blink_red_ == 0) {
        game_time_sec_colour_ = colour::red;
        blink_red_ = 1;
        // Below 10 seconds the blink stays at 150 ms: a faster one would flash about ten
        // times a second, a known hazard for photosensitive players.
        if (time_left_ < 20)
            timer2_interval_ms_ = fast_blink_interval_ms;
    } else {
        game_time_sec_colour_ = colour::black;
        blink_red_ = 0;
    }
}

void Level::unlock(std::string_view password_entry)
{
    set_game_time_shown_ = test_password_ok(password_entry);
}

void Level::set_game_time(std::string entry)
{
    custom_time_text_ = std::move(entry);
    load();
}

const Level::DifferenceView& Level::difference(int k) const
{
    if (k < 1 || k > record_.difference_count())
        throw std::out_of_range("no such difference");
    return differences_[static_cast<std::size_t>(k - 1)];
}

int Level::found_count() const
{
    return static_cast<int>(std::count_if(differences_.begin(), differences_.end(),
                                          [](const DifferenceView& d) { return d.found(); }));
}

void Level::show_time() { game_time_sec_text_ = time_value_text(time_left_); }
