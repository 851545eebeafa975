#include "level.h"
#include "time_value.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

// Catches any sequence of operations that breaks the level's invariants: the count left
// against the differences found, the four-part meaning of "found", a countdown running
// outside play, and a display out of step with time_left.
TEST(LevelRandomized, InvariantsHoldAfterEveryOperation)
{
    const std::string entries[] = {"", "0", "5", "12.5", "-3", "30秒", "abc", "19", "0.5", "7095"};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const int number = static_cast<int>(seed % 3) + 1;
        Level level(number);
        const int count = level.record().difference_count();
        std::set<int> found;
        bool running = false;
        for (int step = 0; step < 5000; ++step) {
            const int op = static_cast<int>(random() % 100);
            if (op < 5) {
                level.start();
                running = true;
            } else if (op < 45) {
                if (level.countdown_tick() == Level::Outcome::time_out) {
                    running = false;
                    level.rest_victor();
                    found.clear();
                }
            } else if (op < 60) {
                // Only a visible hot-spot can be clicked, and only once the start button is gone.
                const int k = static_cast<int>(random() % static_cast<unsigned>(count)) + 1;
                if (!level.command1_shown() && level.difference(k).hot_spot_shown[random() % 2]) {
                    found.insert(k);
                    const Level::Outcome outcome = level.diff_hit(k);
                    if (static_cast<int>(found.size()) == count) {
                        running = false;
                        ASSERT_EQ(outcome, number == 3 ? Level::Outcome::victory : Level::Outcome::none);
                        if (number == 3 || random() % 2 == 0) {  // victory, or next_game_cmd
                            level.rest_victor();
                            found.clear();
                        }
                    }
                }
            } else if (op < 75) {
                if (!level.command1_shown())
                    level.picture_miss();
            } else if (op < 92) {
                level.blink_tick();
            } else if (op < 96) {
                level.unlock(entries[random() % std::size(entries)]);
            } else {
                level.set_game_time(entries[random() % std::size(entries)]);
                running = false;
                found.clear();
            }

            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            ASSERT_EQ(level.diffs_left(), count - static_cast<int>(found.size()));
            for (int k = 1; k <= count; ++k) {
                const Level::DifferenceView& d = level.difference(k);
                const bool half_found = d.marker[0].shown || d.marker[1].shown
                    || !d.hot_spot_shown[0] || !d.hot_spot_shown[1];
                if (found.count(k) != 0) {
                    ASSERT_TRUE(d.found()) << k;
                } else {
                    ASSERT_FALSE(half_found) << k;
                }
            }
            ASSERT_EQ(level.timer1_enabled(), running);
            ASSERT_EQ(level.game_time_sec_text(), time_value_text(level.time_left()));
            ASSERT_TRUE(level.blink_red() == 0 || level.blink_red() == 1);
        }
    }
}

}  // namespace
